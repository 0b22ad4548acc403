#pragma once

#include "bildsatz.h"

#include <QIcon>

// The program's embedded pictures by file name ("euro5.jpg", "cent1.bmp"), each with its
// twice-size form ("euro5@2x.png"), which is decoded only when a dense screen first needs it.
// Copies of one picture share its pixels.
Bildsatz LadeProgrammbild(const QString& name);
// Starts decoding these pictures on a thread of its own, in this order, so that the decoding
// overlaps the rest of the start (the typefaces, the window's controls); LadeProgrammbild then
// takes each as it is done. Once per run; later calls do nothing.
void ProgrammbilderVorladen(const QStringList& namen);
// The picture of that name in the language spoken, when the program has one
// ("meineseite_fr.jpg" for "meineseite.jpg"), else the name itself.
QString SprachbildName(const QString& name);
// The twice-size forms are not embedded: they lie in a resource file of their own,
// "bilder2x.rcc" in the program's data folder, which is opened only when the first one
// is needed. Without it a dense screen shows the 1:1 pictures scaled up.
// Registers `datei` as that file in place of the data folder's (tests take the build's);
// true when it is the registered one now. Only one file is ever registered.
bool DoppelbilderAnmelden(const QString& datei);
// Once the window has decoded the pictures it shows, lets the memory pages of the embedded
// files and of the JPEG reader's code go; a picture decoded later reads them in again.
void ProgrammbilderLoslassen();
// A button glyph: the colour of its bottom-left pixel shows through.
QIcon LadeGlyphe(const QString& name);
// The window icon, with its background left out as for the glyphs.
QIcon LadeFenstersymbol();
