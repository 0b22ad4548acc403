/*
 * Fills the pages from top to bottom in one pass: heading lines, the table, then the charts.
 * TBerichtSeiten keeps the position that all steps share; each block is measured, gets its room
 * from Platz, is painted at Y() and is then passed over with Weiter. Keep that order, since Platz
 * can move the position to a new page.
 */
#include "klassenbericht.h"

#include "berichtseiten.h"
#include "klassendiagramme.h"
#include "klassentexte.h"
#include "lernstandtexte.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

// FZeilen stays a reference to the caller's vector, so that vector must live until Male has
// returned.
TKlassenberichtMaler::TKlassenberichtMaler(QString klasse, QString spanne,
                                           const std::vector<Klassenzeile>& zeilen,
                                           QDateTime erstellt)
    : FKlasse(std::move(klasse)), FSpanne(std::move(spanne)), FZeilen(zeilen),
      FErstellt(std::move(erstellt)) {}

bool TKlassenberichtMaler::Male(QPagedPaintDevice& geraet) {
    QPainter p;
    const QRectF flaeche = BeginneBericht(p, geraet);
    if (flaeche.isEmpty())
        return false;
    //: The report's heading and the footer of each page; %1 is the class's name ("4a").
    const QString titel =
        QCoreApplication::translate("Klassenbericht", "Lernstand der Klasse %1").arg(FKlasse);
    TBerichtSeiten s(p, geraet, flaeche, titel);
    s.Zeile(titel, BerichtSchrift(24, true), BerichtSchwarz, 2);
    s.Zeile(FSpanne, BerichtSchrift(14), BerichtSchwarz, 2);
    s.Zeile(ErstelltText(FErstellt), BerichtSchrift(11), BerichtGrau, 14);
    // The return below also protects the table: kopfzeile reads texte.front(), which needs at
    // least one row.
    if (FZeilen.empty()) {
        s.Zeile(
            QCoreApplication::translate("Klassenbericht", "Die Klasse hat noch keine Lernenden."),
            BerichtSchrift(14), BerichtSchwarz);

        s.Ende();
        return p.end();
    }

    // The table: each figure's column as wide as its widest text, the name the rest.
    const QFont kopfSchrift = BerichtSchrift(10, true);
    const QFont zellSchrift = BerichtSchrift(11);
    // Heads and cells are matched by index alone, so both lists need Klassenspalten entries in the
    // same order.
    const QStringList kopf = KlassenSpaltennamen();
    std::vector<QStringList> texte;
    for (const Klassenzeile& k : FZeilen)
        texte.push_back(KlassenzeileTexte(k));
    const qreal rand = 6;
    std::vector<qreal> breite(Klassenspalten, 0);
    for (int sp = SpalteUebungen; sp < Klassenspalten; ++sp) {
        // A head of two words may wrap; a figure never does.
        for (const QString& wort : kopf[sp].split(QLatin1Char(' ')))
            breite[sp] = std::max(breite[sp], QFontMetricsF(kopfSchrift).horizontalAdvance(wort));
        for (const QStringList& t : texte)
            breite[sp] = std::max(breite[sp], QFontMetricsF(zellSchrift).horizontalAdvance(t[sp]));
        breite[sp] += 2 * rand;
    }
    qreal zahlen = 0;
    for (int sp = SpalteUebungen; sp < Klassenspalten; ++sp)
        zahlen += breite[sp];
    // The name takes what the figures leave, but at least 120: of 700 with 450 for figures it gets
    // 250.
    breite[SpalteName] = std::max<qreal>(s.Breite() - zahlen, 120);
    // Returns the row's height, that of its tallest cell plus padding, and leaves Y() alone. With
    // `malen` false it only measures, so a caller can ask for room first.
    const auto zeile = [&](const QStringList& t, const QFont& f, bool malen) {
        qreal h = 0, x = s.Links();
        for (int sp = 0; sp < Klassenspalten; ++sp) {
            const qreal innen = breite[sp] - 2 * rand;
            h = std::max(h, s.Absatz(t[sp], f, BerichtSchwarz, QPointF(), innen, false));
            if (malen) {
                // Figures to the right, as in the window; a shorter text moved by its width.
                const qreal text = std::min(innen, QFontMetricsF(f).horizontalAdvance(t[sp]));
                // With x = 100, a width of 60 and a text of 20, the text starts at 134 and ends at
                // 154, 6 before the column's edge.
                const qreal links = sp == SpalteName ? x + rand : x + breite[sp] - rand - text;
                s.Absatz(t[sp], f, BerichtSchwarz, QPointF(links, s.Y() + 3),
                         sp == SpalteName ? innen : text + 1);
            }
            x += breite[sp];
        }
        return h + 6;
    };
    const auto linie = [&](qreal y, qreal dicke) {
        p.setPen(QPen(QColor(0x99, 0x99, 0x99), dicke));
        p.drawLine(QPointF(s.Links(), y), QPointF(s.Links() + s.Breite(), y));
    };
    const auto kopfzeile = [&] {
        const qreal h = zeile(kopf, kopfSchrift, false);
        // Room for the first learner's row is asked for too, so that the head does not stand alone
        // at the foot of a page.
        s.Platz(h + zeile(texte.front(), zellSchrift, false));
        zeile(kopf, kopfSchrift, true);
        s.Weiter(h);
        linie(s.Y(), 1.2);
    };
    kopfzeile();
    for (const QStringList& t : texte) {
        const qreal h = zeile(t, zellSchrift, false);
        const qreal vorher = s.Y();
        s.Platz(h);
        // A smaller Y() means that Platz began a new page, so the head goes in before the row. The
        // height h still holds, as the column widths never change.
        if (s.Y() < vorher)
            kopfzeile();
        zeile(t, zellSchrift, true);
        s.Weiter(h);
        linie(s.Y(), 0.5);
    }
    s.Weiter(16);

    // The charts, one across the page each, as tall as the class needs.
    const TDiagrammfarben farben = TDiagrammfarben::Papier();
    const QFont diagrammSchrift = BerichtSchrift(11);
    // 3 learners give 156, raised to 200; 10 give 310; 30 give 750, cut to 700.
    const qreal hoehe = std::clamp<qreal>(90 + 22.0 * qreal(FZeilen.size()), 200, 700);
    s.Platz(hoehe);
    MaleDiagramm(p, KlassenUebungenDiagramm(FZeilen, farben, diagrammSchrift),
                 QRectF(s.Links(), s.Y(), s.Breite(), hoehe));
    s.Weiter(hoehe + 10);
    s.Platz(hoehe);
    MaleDiagramm(p, KlassenAnteilDiagramm(FZeilen, farben, diagrammSchrift),
                 QRectF(s.Links(), s.Y(), s.Breite(), hoehe));
    s.Weiter(hoehe);
    // Must come before p.end(), after which the painter that s works with is no longer active.
    s.Ende();
    return p.end();
}
