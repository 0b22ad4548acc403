/*
 * Turns text into centred or fitted vector outlines, so painters can scale, shift and fill
 * lettering like other shapes, and supplies the fonts and mixed colours for it.
 */
#include "malhilfe.h"

#include <QTransform>

#include <algorithm>

QFont Malhilfe::Schrift(double pixel, bool fett, bool schmal) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // Rounds to the nearest whole pixel, at least 1, because Qt rejects a pixel size of zero or
    // less.
    f.setPixelSize(std::max(1, static_cast<int>(pixel + 0.5)));
    f.setBold(fett);
    if (schmal) {
        f.setStretch(QFont::Condensed);
    }
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QPainterPath Malhilfe::TextMittig(const QString& text, const QFont& schrift, QPointF mitte) {
    QPainterPath pfad;
    pfad.addText(0, 0, schrift, text);
    const QRectF box = pfad.boundingRect();
    return pfad.translated(mitte - box.center());
}

QPainterPath Malhilfe::TextEingepasst(const QString& text, const QFont& schrift, QPointF mitte,
                                      double breite, double hoehe) {
    QPainterPath pfad;
    pfad.addText(0, 0, schrift, text);
    const QRectF box = pfad.boundingRect();
    // One factor for both directions keeps the letters' proportions; the tighter side decides. The
    // text must have ink, as both box sides are divisors.
    const double faktor = std::min(breite / box.width(), hoehe / box.height());
    QTransform t;
    // Applied to the points in reverse: ink centre to the origin, scale, then move to mitte.
    t.translate(mitte.x(), mitte.y());
    t.scale(faktor, faktor);
    t.translate(-box.center().x(), -box.center().y());
    return t.map(pfad);
}

QColor Malhilfe::Mische(const QColor& a, const QColor& b, double t) {
    const double s = 1.0 - t;
    return QColor::fromRgbF(static_cast<float>(a.redF() * s + b.redF() * t),
                            static_cast<float>(a.greenF() * s + b.greenF() * t),
                            static_cast<float>(a.blueF() * s + b.blueF() * t),
                            static_cast<float>(a.alphaF() * s + b.alphaF() * t));
}
