#pragma once

#include <QFont>

// The program's one typeface at a character height in pixels.
QFont Schrift(int pixel, bool fett);

// Maps the typeface the layout was drawn with onto one Debian ships.
void SchriftenEinrichten();
