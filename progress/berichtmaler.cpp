/*
 * Paints a learner's progress report from top to bottom onto a paged device. The painter is shared
 * by the page helper `s`, the charts and the piece painter, while `s` alone keeps the vertical
 * position. Larger blocks follow one pattern: measure if the height depends on text, ask for room
 * with Platz(), paint at s.Y(), then move on with Weiter(). A report without data ends after its
 * heading and a short notice.
 */
#include "berichtmaler.h"

#include "berichtseiten.h"
#include "diagramme.h"
#include "lernstandtexte.h"
#include "stueckmaler.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>

#include <memory>

TBerichtMaler::TBerichtMaler(const TLernstandBericht& bericht, QDateTime erstellt)
    : FBericht(bericht), FErstellt(std::move(erstellt)) {}

bool TBerichtMaler::Male(QPagedPaintDevice& geraet) {
    QPainter p;
    const QRectF flaeche = BeginneBericht(p, geraet);
    // No usable area counts as failure, and nothing is painted. Otherwise the result is that of
    // p.end().
    if (flaeche.isEmpty())
        return false;

    const TLernstandBericht& b = FBericht;
    const TDiagrammfarben farben = TDiagrammfarben::Papier();
    //: The report's heading and the footer of each page; %1 is the learner's name.
    const QString titel =
        QCoreApplication::translate("Berichtmaler", "Lernstand von %1").arg(b.Lernender());
    TBerichtSeiten s(p, geraet, flaeche, titel);

    s.Zeile(titel, BerichtSchrift(24, true), BerichtSchwarz, 2);
    s.Zeile(SpanneText(b), BerichtSchrift(14), BerichtSchwarz, 2);
    s.Zeile(ErstelltText(FErstellt), BerichtSchrift(11), BerichtGrau, 14);

    if (b.Leer()) {
        s.Zeile(LeerText(b), BerichtSchrift(14), BerichtSchwarz);
        s.Ende();
        return p.end();
    }

    // The figures as four boxes side by side.
    const std::vector<Kennzahltext> zahlen = Kennzahltexte(b);
    const qreal luecke = 8;
    // The gaps lie only between boxes: four boxes on a width of 500 get (500 - 3 * 8) / 4 = 119
    // each and start at 0, 127, 254 and 381, so the last ends exactly at 500. The division relies
    // on at least one figure.
    const qreal kasten = (s.Breite() - luecke * (zahlen.size() - 1)) / zahlen.size();
    struct Teil {
        QString Text;
        QFont Schrift;
        QColor Farbe;
    };
    const auto teile = [&](const Kennzahltext& k) {
        std::vector<Teil> t = {{k.Titel, BerichtSchrift(11), BerichtGrau},
                               {k.Wert, BerichtSchrift(22, true), BerichtSchwarz},
                               {k.Zusatz, BerichtSchrift(11), BerichtSchwarz}};
        // The comparison is left out when it has no text, so boxes can differ in natural height.
        if (!k.Vergleich.isEmpty())
            t.push_back({k.Vergleich, BerichtSchrift(11), BerichtGrau});
        return t;
    };
    // Paints a box's parts from `oben` (or only measures them); returns the box's height.
    const auto kastenInhalt = [&](const Kennzahltext& k, qreal x, qreal oben, bool malen) {
        // Text keeps 6 units from the top and bottom and 8 from each side. Parts of 12, 24 and 12
        // give a box of 6 + 48 + 6 = 60, wherever `oben` lies, since it is subtracted again at the
        // end. Measuring and painting share this code so that the two cannot drift apart.
        qreal y = oben + 6;
        for (const Teil& t : teile(k))
            y += s.Absatz(t.Text, t.Schrift, t.Farbe, QPointF(s.Links() + x + 8, y), kasten - 16,
                          malen);
        return y + 6 - oben;
    };
    // The first pass only measures. The tallest box sets the height of all frames, which must be
    // known before room is asked for and the first frame is drawn.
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
        s.Zeile(KeinDavorText(), BerichtSchrift(12), BerichtSchwarz, 10);

    // The charts: the exercises across the page, the levels and the errors beside each other.
    const QFont diagrammSchrift = BerichtSchrift(11);
    s.Platz(260);
    MaleDiagramm(p, UebungenDiagramm(b, farben, diagrammSchrift),
                 QRectF(s.Links(), s.Y(), s.Breite(), 250));
    s.Weiter(258);
    const qreal halb = (s.Breite() - luecke) / 2;
    // One request covers both charts, so they stand side by side on the same page. On a width of
    // 500 each is 246 wide, and the right one starts at 254.
    s.Platz(240);
    MaleDiagramm(p, LevelDiagramm(b, farben, diagrammSchrift), QRectF(s.Links(), s.Y(), halb, 230));
    MaleDiagramm(p, FehlerDiagramm(b, farben, diagrammSchrift),
                 QRectF(s.Links() + halb + luecke, s.Y(), halb, 230));
    s.Weiter(234);
    if (b.HatDavor()) {
        const QString links = LevelVergleich(b);
        const QString rechts = FehlerVergleich(b);
        const QPointF linksOrt(s.Links(), s.Y());
        const QPointF rechtsOrt(s.Links() + halb + luecke, s.Y());
        // Both texts share one row, so the longer one decides its height.
        const qreal h =
            std::max(s.Absatz(links, BerichtSchrift(11), BerichtGrau, linksOrt, halb, false),
                     s.Absatz(rechts, BerichtSchrift(11), BerichtGrau, rechtsOrt, halb, false));
        s.Platz(h);
        // The points are built anew because Platz() may have moved s.Y(); linksOrt and rechtsOrt
        // served the measuring only.
        s.Absatz(links, BerichtSchrift(11), BerichtGrau, QPointF(s.Links(), s.Y()), halb);
        s.Absatz(rechts, BerichtSchrift(11), BerichtGrau, QPointF(s.Links() + halb + luecke, s.Y()),
                 halb);
        s.Weiter(h + 10);
    }

    // The last wrong exercises, each with its pieces.
    if (!b.Fehler().empty()) {
        s.Platz(60);
        //: The heading of the last wrong exercises.
        s.Zeile(QCoreApplication::translate("Berichtmaler", "Die letzten Fehler"),
                BerichtSchrift(16, true), BerichtSchwarz, 6);
        TStueckmaler maler(30);
        const qreal dichte = 3; // pictures at three pixels per unit: sharp on paper
        const QFont wortSchrift = BerichtSchrift(11);
        const qreal spalte = 100;
        const auto [gelegt, wenigste, nichts] = FehlerStueckworte();
        for (const Uebungseintrag& e : b.Fehler()) {
            // Measured without painting, so the empty point has no effect; a long heading may wrap
            // and need more height.
            const qreal kopf = s.Absatz(FehlerKopf(e, b.Heute()), BerichtSchrift(12, true),
                                        BerichtSchwarz, QPointF(), s.Breite(), false);
            // Room for the whole entry is asked for at once, so that its heading is not parted
            // from its two rows of pieces. With a heading of 16 and rows of 30, that is 16 + 20 +
            // 60 + 12 = 108; the fixed amounts allow for the details and the gaps.
            s.Platz(kopf + 20 + 2 * maler.Hoehe() + 12);
            s.Zeile(FehlerKopf(e, b.Heute()), BerichtSchrift(12, true), BerichtSchwarz, 0);
            s.Zeile(FehlerAngaben(e), BerichtSchrift(11), BerichtSchwarz, 2);
            // The learner's pieces come first, then the fewest possible. The pairs hold pointers
            // into `e`, which outlives the loop, so the piece lists are not copied.
            for (const auto& [wort, stuecke] :
                 {std::pair{gelegt, &e.Gelegt}, std::pair{wenigste, &e.Wenigste}}) {
                // Pen and font are set for each row, since `s` and `maler` use the same painter
                // and may leave other settings behind.
                p.setPen(BerichtSchwarz);
                p.setFont(wortSchrift);
                p.drawText(QRectF(s.Links(), s.Y(), spalte, maler.Hoehe()),
                           Qt::AlignLeft | Qt::AlignVCenter, wort);
                // Without pieces a word takes the place of the pictures, in the same column and at
                // the same row height, so the advance below fits both cases.
                if (AnzahlStuecke(*stuecke) == 0)
                    p.drawText(
                        QRectF(s.Links() + spalte, s.Y(), s.Breite() - spalte, maler.Hoehe()),
                        Qt::AlignLeft | Qt::AlignVCenter, nichts);

                else
                    maler.Male(p, QPointF(s.Links() + spalte, s.Y()), *stuecke, dichte,
                               s.Breite() - spalte);
                s.Weiter(maler.Hoehe() + 2);
            }
            s.Weiter(10);
        }
    }
    // The page helper finishes while the painter is still active; p.end() then closes the output,
    // and its result tells the caller whether that worked.
    s.Ende();
    return p.end();
}
