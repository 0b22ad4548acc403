#include "berichtmaler.h"

#include "diagramme.h"
#include "lernstandtexte.h"
#include "stueckmaler.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <memory>

namespace {

constexpr qreal Zoll = 96; // logical units per inch

QFont schrift(qreal pixel, bool fett = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(static_cast<int>(pixel));
    f.setBold(fett);
    return f;
}

// Paints page after page, top to bottom, in logical units.
class Seiten {
public:
    Seiten(QPainter& p, QPagedPaintDevice& g, QRectF flaeche, QString fuss)
        : FP(p), FGeraet(g), FFlaeche(flaeche), FFuss(std::move(fuss)) {
        FY = FFlaeche.top();
    }

    qreal Breite() const { return FFlaeche.width(); }
    qreal Links() const { return FFlaeche.left(); }
    qreal Y() const { return FY; }
    void Weiter(qreal dy) { FY += dy; }

    // Room for `hoehe` more on this page, or a new page.
    void Platz(qreal hoehe) {
        if (FY + hoehe <= unten() || FY == FFlaeche.top())
            return;
        fuss();
        FGeraet.newPage();
        ++FSeite;
        FY = FFlaeche.top();
    }

    // A paragraph wrapped to `breite`, painted with its top left at `ort` unless only
    // measured; returns its height.
    qreal Absatz(const QString& text, const QFont& f, const QColor& farbe, QPointF ort,
                 qreal breite, bool malen = true) {
        QTextLayout satz(text, f, FP.device());
        QTextOption o;
        o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        satz.setTextOption(o);
        satz.beginLayout();
        qreal h = 0;
        for (QTextLine z = satz.createLine(); z.isValid(); z = satz.createLine()) {
            z.setLineWidth(breite);
            z.setPosition(QPointF(0, h));
            h += z.height();
        }
        satz.endLayout();
        if (malen) {
            FP.setPen(farbe);
            satz.draw(&FP, ort);
        }
        return h;
    }

    // A paragraph across the page that moves the position on, after making room for it.
    void Zeile(const QString& text, const QFont& f, const QColor& farbe, qreal danach = 4) {
        const QPointF ort(Links(), 0);
        Platz(Absatz(text, f, farbe, ort, Breite(), false));
        FY += Absatz(text, f, farbe, QPointF(Links(), FY), Breite()) + danach;
    }

    void Ende() { fuss(); }

private:
    qreal unten() const { return FFlaeche.bottom() - 24; }
    void fuss() {
        FP.setPen(QColor(0x55, 0x55, 0x55));
        FP.setFont(schrift(10));
        FP.drawText(QRectF(FFlaeche.left(), FFlaeche.bottom() - 16, FFlaeche.width(), 16),
                    Qt::AlignRight | Qt::AlignVCenter,
                    QStringLiteral("%1 – Seite %2").arg(FFuss).arg(FSeite));
    }

    QPainter& FP;
    QPagedPaintDevice& FGeraet;
    QRectF FFlaeche;
    QString FFuss;
    qreal FY = 0;
    int FSeite = 1;
};

// A chart laid out at the target's size and painted there as vectors.
void maleDiagramm(QPainter& p, QChart* diagramm, const QRectF& ziel) {
    QGraphicsScene szene;
    szene.addItem(diagramm); // the scene owns it now
    diagramm->setGeometry(QRectF(QPointF(0, 0), ziel.size()));
    if (QGraphicsLayout* l = diagramm->layout()) {
        l->activate();
        ZeitachseBeschriften(diagramm, diagramm->plotArea().width());
        l->invalidate();
        l->activate();
    }
    szene.setSceneRect(QRectF(QPointF(0, 0), ziel.size()));
    szene.render(&p, ziel, szene.sceneRect());
}

} // namespace

TBerichtMaler::TBerichtMaler(const TLernstandBericht& bericht, QDateTime erstellt)
    : FBericht(bericht), FErstellt(std::move(erstellt)) {}

bool TBerichtMaler::Male(QPagedPaintDevice& geraet) {
    QPainter p;
    if (!p.begin(&geraet))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Whatever the device's resolution, the layout below counts in 1/96 inch.
    const qreal dpi = geraet.logicalDpiX();
    const qreal f = dpi / Zoll;
    p.scale(f, f);
    const QRect rand = geraet.pageLayout().paintRectPixels(static_cast<int>(dpi));
    const QRectF flaeche(QPointF(0, 0), QSizeF(rand.size()) / f);

    const TLernstandBericht& b = FBericht;
    const TDiagrammfarben farben = TDiagrammfarben::Papier();
    const QColor schwarz(Qt::black);
    const QColor grau(0x55, 0x55, 0x55);
    Seiten s(p, geraet, flaeche, QStringLiteral("Lernstand von %1").arg(b.Lernender()));

    s.Zeile(QStringLiteral("Lernstand von %1").arg(b.Lernender()), schrift(24, true), schwarz, 2);
    s.Zeile(SpanneText(b), schrift(14), schwarz, 2);
    s.Zeile(QStringLiteral("Erstellt am %1 um %2 Uhr mit Tamblo")
                .arg(Deutsch().toString(FErstellt.date(), QStringLiteral("d.M.yyyy")),
                     Deutsch().toString(FErstellt.time(), QStringLiteral("HH:mm"))),
            schrift(11), grau, 14);

    if (b.Leer()) {
        s.Zeile(LeerText(b), schrift(14), schwarz);
        s.Ende();
        return p.end();
    }

    // The figures as four boxes side by side.
    const std::vector<Kennzahltext> zahlen = Kennzahltexte(b);
    const qreal luecke = 8;
    const qreal kasten = (s.Breite() - luecke * (zahlen.size() - 1)) / zahlen.size();
    struct Teil {
        QString Text;
        QFont Schrift;
        QColor Farbe;
    };
    const auto teile = [&](const Kennzahltext& k) {
        std::vector<Teil> t = {{k.Titel, schrift(11), grau},
                               {k.Wert, schrift(22, true), schwarz},
                               {k.Zusatz, schrift(11), schwarz}};
        if (!k.Vergleich.isEmpty())
            t.push_back({k.Vergleich, schrift(11), grau});
        return t;
    };
    // Paints a box's parts from `oben` (or only measures them); returns the box's height.
    const auto kastenInhalt = [&](const Kennzahltext& k, qreal x, qreal oben, bool malen) {
        qreal y = oben + 6;
        for (const Teil& t : teile(k))
            y += s.Absatz(t.Text, t.Schrift, t.Farbe, QPointF(s.Links() + x + 8, y), kasten - 16,
                          malen);
        return y + 6 - oben;
    };
    qreal hoehe = 0;
    for (std::size_t i = 0; i < zahlen.size(); ++i)
        hoehe = std::max(hoehe, kastenInhalt(zahlen[i], i * (kasten + luecke), 0, false));
    s.Platz(hoehe);
    for (std::size_t i = 0; i < zahlen.size(); ++i) {
        const qreal x = i * (kasten + luecke);
        p.setPen(QPen(QColor(0xaa, 0xaa, 0xaa), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(s.Links() + x, s.Y(), kasten, hoehe), 4, 4);
        kastenInhalt(zahlen[i], x, s.Y(), true);
    }
    s.Weiter(hoehe + 10);
    if (!b.HatDavor())
        s.Zeile(KeinDavorText(), schrift(12), schwarz, 10);

    // The charts: the exercises across the page, the levels and the errors beside each other.
    const QFont diagrammSchrift = schrift(11);
    s.Platz(260);
    maleDiagramm(p, UebungenDiagramm(b, farben, diagrammSchrift),
                 QRectF(s.Links(), s.Y(), s.Breite(), 250));
    s.Weiter(258);
    const qreal halb = (s.Breite() - luecke) / 2;
    s.Platz(240);
    maleDiagramm(p, LevelDiagramm(b, farben, diagrammSchrift), QRectF(s.Links(), s.Y(), halb, 230));
    maleDiagramm(p, FehlerDiagramm(b, farben, diagrammSchrift),
                 QRectF(s.Links() + halb + luecke, s.Y(), halb, 230));
    s.Weiter(234);
    if (b.HatDavor()) {
        const QString links = LevelVergleich(b);
        const QString rechts = FehlerVergleich(b);
        const QPointF linksOrt(s.Links(), s.Y());
        const QPointF rechtsOrt(s.Links() + halb + luecke, s.Y());
        const qreal h = std::max(s.Absatz(links, schrift(11), grau, linksOrt, halb, false),
                                 s.Absatz(rechts, schrift(11), grau, rechtsOrt, halb, false));
        s.Platz(h);
        s.Absatz(links, schrift(11), grau, QPointF(s.Links(), s.Y()), halb);
        s.Absatz(rechts, schrift(11), grau, QPointF(s.Links() + halb + luecke, s.Y()), halb);
        s.Weiter(h + 10);
    }

    // The last wrong exercises, each with its pieces.
    if (!b.Fehler().empty()) {
        s.Platz(60);
        s.Zeile(QStringLiteral("Die letzten Fehler"), schrift(16, true), schwarz, 6);
        TStueckmaler maler(30);
        const qreal dichte = 3; // pictures at three pixels per unit: sharp on paper
        const QFont wortSchrift = schrift(11);
        const qreal spalte = 100;
        for (const Uebungseintrag& e : b.Fehler()) {
            const qreal kopf = s.Absatz(FehlerKopf(e, b.Heute()), schrift(12, true), schwarz,
                                        QPointF(), s.Breite(), false);
            s.Platz(kopf + 20 + 2 * maler.Hoehe() + 12);
            s.Zeile(FehlerKopf(e, b.Heute()), schrift(12, true), schwarz, 0);
            s.Zeile(FehlerAngaben(e), schrift(11), schwarz, 2);
            for (const auto& [wort, stuecke] :
                 {std::pair{QStringLiteral("gelegt:"), &e.Gelegt},
                  std::pair{QStringLiteral("am wenigsten:"), &e.Wenigste}}) {
                p.setPen(schwarz);
                p.setFont(wortSchrift);
                p.drawText(QRectF(s.Links(), s.Y(), spalte, maler.Hoehe()),
                           Qt::AlignLeft | Qt::AlignVCenter, wort);
                if (AnzahlStuecke(*stuecke) == 0)
                    p.drawText(
                        QRectF(s.Links() + spalte, s.Y(), s.Breite() - spalte, maler.Hoehe()),
                        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("nichts"));
                else
                    maler.Male(p, QPointF(s.Links() + spalte, s.Y()), *stuecke, dichte,
                               s.Breite() - spalte);
                s.Weiter(maler.Hoehe() + 2);
            }
            s.Weiter(10);
        }
    }
    s.Ende();
    return p.end();
}
