#pragma once

#include "bildsatz.h"

#include <QIcon>

// An icon for a button or the window from a picture set: every pixel of the colour of the
// picture's bottom-left pixel shows through. On a screen with more than one device pixel per
// logical pixel it draws from the twice-size picture, which it asks for only then; its size is
// that of the 1:1 picture. Disabled and selected forms come from the style, as for any icon.
QIcon GlyphenSymbol(const Bildsatz& bild);
