#pragma once

#include <QFont>

// The program's one typeface at a character height in pixels.
QFont Schrift(int pixel, bool fett);

// Before the application object exists: lets fontconfig read its configuration
// on a thread of its own while the program connects to the display. Reading
// it is a third of the program's start, and the first text waits for it.
void SchriftenVorladen();

// After it exists, before the first text: waits for that reading, then maps the
// typeface the layout was drawn with onto one Debian ships.
void SchriftenEinrichten();
