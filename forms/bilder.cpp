/*
 * Builds picture sets from embedded files, and icons from those sets; the double-size picture is
 * passed as a function instead of being loaded here.
 */
#include "bilder.h"

#include "glyphensymbol.h"
#include "jpegleser.h"

Bildsatz LadeProgrammbild(const QString& name) {
    const QString ordner = QStringLiteral(":/bilder/");
    const QString doppelt =
        name.left(name.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@2x.png");
    return Bildsatz(LadeBild(ordner + name), [pfad = ordner + doppelt] { return LadeBild(pfad); });
}

QIcon LadeGlyphe(const QString& name) {
    return GlyphenSymbol(LadeProgrammbild(name));
}

QIcon LadeFenstersymbol() {
    return LadeGlyphe(QStringLiteral("icon.bmp"));
}
