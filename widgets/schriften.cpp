/*
 * Builds fonts of one family by pixel height and registers two substitute families for when it is
 * not installed.
 */
#include "schriften.h"

#include <QStringList>

namespace {
const QString Familie = QStringLiteral("MS Sans Serif");
}

QFont Schrift(int pixel, bool fett) {
    QFont f(Familie);
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

void SchriftenEinrichten() {
    QFont::insertSubstitutions(
        Familie, QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}
