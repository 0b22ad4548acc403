#include "stueckmaler.h"

#include "bild.h"
#include "drehebild.h"
#include "nennwerte.h"
#include "programmbilder.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The program's picture of a denomination: "cent1.bmp" ... "euro2.bmp", "euro5.jpg" ...
// "euro500.jpg".
QString bildname(int nennwert) {
    const Nennwert& n = Nennwerte[nennwert];
    if (n.IstSchein)
        return QStringLiteral("euro%1.jpg").arg(n.Cent / 100);
    return n.Cent < 100 ? QStringLiteral("cent%1.bmp").arg(n.Cent)
                        : QStringLiteral("euro%1.bmp").arg(n.Cent / 100);
}

// The picture as the row shows it: notes on their side, coins without their white ground.
Bildsatz zeigbild(int nennwert) {
    const Bildsatz satz = LadeProgrammbild(bildname(nennwert));
    if (Nennwerte[nennwert].IstSchein)
        return DreheBild(satz);
    return satz.Umgewandelt(DurchsichtigMachen);
}

// The 2-euro coin, the largest coin, sets the scale. A note on its side is about as high as
// that coin at 84 % of the coins' scale, and so lies beside the coins without towering over them.
constexpr qreal ZweiEuroHoehe = 82;
constexpr qreal ScheinFaktor = 0.84;
constexpr qreal Luecke = 4;        // between kinds
constexpr qreal Faecherung = 0.45; // how much of a piece shows under the next of its kind
constexpr qreal EngsteFaecherung = 0.12;

} // namespace

TStueckmaler::TStueckmaler(qreal hoehe) : FMassstab(hoehe / ZweiEuroHoehe) {}

qreal TStueckmaler::Hoehe() const {
    qreal h = 0;
    for (int i = 0; i < AnzahlNennwerte; ++i)
        h = std::max(h, Groesse(i).height());
    return h;
}

QSizeF TStueckmaler::Groesse(int nennwert) const {
    // Sizes from the pictures themselves, so the row follows the generator.
    const QSizeF s = LadeProgrammbild(bildname(nennwert)).Einfach().size();
    if (!Nennwerte[nennwert].IstSchein)
        return s * FMassstab;
    return QSizeF(s.height(), s.width()) * (FMassstab * ScheinFaktor);
}

std::vector<TStueckmaler::Lage> TStueckmaler::lagen(const Stueckzahlen& zahlen,
                                                    qreal breite) const {
    // Natural places first: each piece of a kind after the first shows Faecherung of the one under
    // it.
    struct Schritt {
        int Nennwert;
        bool Gleich; // of the kind before it
    };
    std::vector<Schritt> folge;
    for (int i = AnzahlNennwerte - 1; i >= 0; --i)
        for (int n = 0; n < zahlen[i]; ++n)
            folge.push_back({i, n > 0});
    std::vector<Lage> l;
    if (folge.empty())
        return l;
    const auto setze = [&](qreal faecher) {
        l.clear();
        qreal x = 0;
        for (std::size_t k = 0; k < folge.size(); ++k) {
            if (k > 0) {
                const qreal vorher = Groesse(folge[k - 1].Nennwert).width();
                x += folge[k].Gleich ? vorher * faecher : vorher + Luecke;
            }
            l.push_back({folge[k].Nennwert, x});
        }
        return x + Groesse(folge.back().Nennwert).width();
    };
    qreal ganz = setze(Faecherung);
    // Too wide: pieces of one kind move closer, down to a sliver each.
    for (qreal f = Faecherung - 0.03; ganz > breite && f >= EngsteFaecherung; f -= 0.03)
        ganz = setze(f);
    return l;
}

qreal TStueckmaler::Breite(const Stueckzahlen& zahlen, qreal breite) const {
    const std::vector<Lage> l = lagen(zahlen, breite);
    if (l.empty())
        return 0;
    return l.back().X + Groesse(l.back().Nennwert).width();
}

const QImage& TStueckmaler::bild(int nennwert, qreal dichte) {
    const quint64 schluessel =
        (quint64(nennwert) << 32) | quint64(std::lround(std::max<qreal>(dichte, 1) * 100));
    if (auto it = FFertig.constFind(schluessel); it != FFertig.constEnd())
        return *it;
    const Bildsatz satz = zeigbild(nennwert);
    const QSizeF logisch = Groesse(nennwert);
    const QSize geraet(std::max(1, int(std::lround(logisch.width() * dichte))),
                       std::max(1, int(std::lround(logisch.height() * dichte))));
    // Above 100 % from the twice-size picture: shrinking it keeps the edges sharp.
    QImage quelle = dichte > 1 && satz.HatDoppelt() ? satz.Doppelt() : QImage();
    if (quelle.isNull())
        quelle = satz.Einfach();
    QImage fertig = quelle.scaled(geraet, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fertig.setDevicePixelRatio(geraet.width() / logisch.width());
    return *FFertig.insert(schluessel, fertig);
}

void TStueckmaler::Male(QPainter& p, QPointF ort, const Stueckzahlen& zahlen, qreal dichte,
                        qreal breite) {
    const qreal hoehe = Hoehe();
    for (const Lage& l : lagen(zahlen, breite)) {
        const QSizeF s = Groesse(l.Nennwert);
        const QImage& b = bild(l.Nennwert, dichte);
        p.drawImage(QRectF(QPointF(ort.x() + l.X, ort.y() + (hoehe - s.height()) / 2), s), b);
    }
}
