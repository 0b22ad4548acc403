#pragma once

#include <QMargins>

class QRect;
class QWidget;

// The frame the window manager has put around a window on the screen; empty
// while Qt does not know it.
QMargins Rahmen(const QWidget* fenster);

// Centres a top-level window in an area of the screen by its outer size,
// frame included. The frame is known only once the window is on the screen:
// until then `schaetzung` (the frame of another window of the program, say)
// stands in for it, and as soon as the frame is known the window is centred
// once more, unless something has moved it in the meantime. Called before
// the window is first shown, the point it is moved to is its frame's corner.
void AussenZentrieren(QWidget* fenster, const QRect& bereich, const QMargins& schaetzung = {});
