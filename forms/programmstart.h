#pragma once

class QWidget;

// Before the application object exists: picks the X11 platform unless the
// user chose one (the program moves the cursor, which Wayland forbids).
void ProgrammVorbereiten();
// After it exists: application name, typefaces.
void ProgrammEinrichten();
// Shows a top-level window centred on the desktop.
void ZentriertZeigen(QWidget& fenster);
