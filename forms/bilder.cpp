#include "bilder.h"

#include "bild.h"
#include "jpegleser.h"

#include <QPixmap>

QImage LadeProgrammbild(const QString& name) {
    return LadeBild(QStringLiteral(":/bilder/") + name);
}

QIcon LadeGlyphe(const QString& name) {
    const QImage bild = LadeProgrammbild(name);
    if (bild.isNull())
        return {};
    return QIcon(QPixmap::fromImage(DurchsichtigMachen(bild)));
}

QIcon LadeFenstersymbol() {
    return LadeGlyphe(QStringLiteral("icon.bmp"));
}
