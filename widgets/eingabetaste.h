#pragma once

class QAbstractButton;
class QKeyEvent;

// Makes Enter and Return press the button while it has the keyboard focus,
// as buttons do on the desktop the program comes from, also outside dialogs
// and without taking on the look of a default button. Space keeps working
// as before. A held key presses once: its repeats do nothing, so a child who
// leans on Enter does not run through exercise after exercise.
void EingabetasteDrueckt(QAbstractButton* knopf);

// Whether a key press only repeats a key held down. Qt marks repeats, but
// on X11 it can take one for a new press while it is busy; the window
// system gives a repeat the time of the release just before it, and that
// is checked as well.
bool IstTastenwiederholung(const QKeyEvent* e);
