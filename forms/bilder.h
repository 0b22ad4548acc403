#pragma once

#include <QIcon>
#include <QImage>

// The program's embedded pictures by file name ("euro5.jpg", "cent1.bmp").
QImage LadeProgrammbild(const QString& name);
// A button glyph: the colour of its bottom-left pixel shows through.
QIcon LadeGlyphe(const QString& name);
// The window icon, with its background left out as for the glyphs.
QIcon LadeFenstersymbol();
