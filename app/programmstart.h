#pragma once

class QWidget;

// Before the application object exists: picks the X11 platform unless the
// user chose one (the program moves the cursor, which Wayland forbids), and
// makes a failed start (no display) end with a message and status 1 instead
// of an abort.
void ProgrammVorbereiten();
// After it exists: application name, typefaces, normal message handling, the
// translations handed to the application.
void ProgrammEinrichten();
// Shows a top-level window centred on the desktop by its outer size.
void ZentriertZeigen(QWidget& fenster);
