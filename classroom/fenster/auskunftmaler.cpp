/*
 * Paints one child's stored exercises as a report on a paged device: a heading, a paragraph saying
 * what is stored, then a table with one row per exercise. TAuskunftMaler::Male drives it from top
 * to bottom with one QPainter, which it shares with a TBerichtSeiten that keeps the current height
 * on the page. Each table row is laid out twice, first only to measure it and then to paint it,
 * because a page change has to happen before anything of the row is drawn. The helpers at the top
 * turn single fields of an exercise into cell text.
 */
#include "auskunftmaler.h"

#include "berichtseiten.h"
#include "lernstandtexte.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>

namespace {

// The declined case is tested first, so such a row shows that sentence and DifferenzCent is not
// looked at.
QString ergebnisText(const Uebungseintrag& e) {
    if (e.Abgelehnt)
        //: In the table of a child's data: a right answer declined with "Nein".
        return QCoreApplication::translate("Auskunftmaler", "richtig, mit „Nein“ abgelehnt");
    return DifferenzText(e.DifferenzCent);
}

QString artText(Legeart a) {
    switch (a) {
    case Legeart::Maus:
        return QCoreApplication::translate("Auskunftmaler", "Maus");
    case Legeart::Tasten:
        return QCoreApplication::translate("Auskunftmaler", "Tasten");
    case Legeart::Beides:
        return QCoreApplication::translate("Auskunftmaler", "Maus und Tasten");
    }
    // Reached only by a value outside the three cases; the cell then stays empty.
    return {};
}

} // namespace

// The strings and the date are taken over, but the exercises are kept as a reference: the caller's
// vector must outlive this object and stay unchanged while Male runs.
TAuskunftMaler::TAuskunftMaler(QString klasse, QString name,
                               const std::vector<Uebungseintrag>& uebungen, qint64 uebersprungen,
                               QDateTime erstellt)
    : FKlasse(std::move(klasse)), FName(std::move(name)), FUebungen(uebungen),
      FUebersprungen(uebersprungen), FErstellt(std::move(erstellt)) {}

bool TAuskunftMaler::Male(QPagedPaintDevice& geraet) {
    QPainter p;
    const QRectF flaeche = BeginneBericht(p, geraet);
    if (flaeche.isEmpty())
        return false;
    const QLocale ort;
    //: The heading of a child's data for the parents; %1 is the child's name, %2 the class.
    const QString titel =
        QCoreApplication::translate("Auskunftmaler", "Gespeicherte Daten von %1, Klasse %2")
            .arg(FName, FKlasse);
    TBerichtSeiten s(p, geraet, flaeche, titel);
    s.Zeile(titel, BerichtSchrift(22, true), BerichtSchwarz, 2);
    s.Zeile(ErstelltText(FErstellt), BerichtSchrift(11), BerichtGrau, 12);
    QString umfang;
    if (FUebungen.empty()) {
        //: %1 the child's name, %2 the class.
        umfang = QCoreApplication::translate(
                     "Auskunftmaler",
                     "Auf dem Server der Schule stehen zu %1 der Name und die Klasse %2, "
                     "aber keine Übung.")
                     .arg(FName, FKlasse);
    } else {
        // First and last day come from the ends of the vector, not from a search, so the exercises
        // must arrive sorted by time. The branch above guarantees that front() and back() exist.
        const QDate erste = QDateTime::fromMSecsSinceEpoch(FUebungen.front().ZeitMs).date();
        const QDate letzte = QDateTime::fromMSecsSinceEpoch(FUebungen.back().ZeitMs).date();
        //: %1 the child's name, %2 the class, %3 how many exercises, %4 and %5 the first and
        //: the last day.
        umfang = QCoreApplication::translate(
                     "Auskunftmaler",
                     "Auf dem Server der Schule stehen zu %1 der Name, die Klasse %2 und "
                     "%3 Übungen vom %4 bis zum %5. Zu jeder Übung sind gespeichert: wann "
                     "sie geprüft wurde, das Level, Rechnung und Zahlung, die gelegten "
                     "Münzen und Scheine, das Ergebnis, wie lange sie dauerte und ob mit "
                     "Maus oder Tasten gelegt wurde.")
                     .arg(FName, FKlasse, ort.toString(qint64(FUebungen.size())),
                          ort.toString(erste, QLocale::ShortFormat),
                          ort.toString(letzte, QLocale::ShortFormat));
    }
    s.Zeile(umfang, BerichtSchrift(12), BerichtSchwarz, 4);
    if (FUebersprungen > 0)
        //: %1 how many rows on the server could not be read as exercises.
        s.Zeile(QCoreApplication::translate(
                    "Auskunftmaler", "Einträge, die sich nicht als Übung lesen lassen und in der "
                                     "Tabelle fehlen: %1.")
                    .arg(FUebersprungen),
                BerichtSchrift(12), BerichtSchwarz, 4);
    s.Weiter(10);
    if (FUebungen.empty()) {
        // Without exercises the report ends after the text, with no table head, but it is closed
        // the same way as a full one.
        s.Ende();
        return p.end();
    }

    const QFont kopfSchrift = BerichtSchrift(9, true);
    const QFont zellSchrift = BerichtSchrift(9);
    const QStringList kopf = {
        //: Columns of the table of a child's exercises.
        QCoreApplication::translate("Auskunftmaler", "Geprüft"),
        QCoreApplication::translate("Auskunftmaler", "Level"),
        QCoreApplication::translate("Auskunftmaler", "Rechnung"),
        QCoreApplication::translate("Auskunftmaler", "Zahlung"),
        QCoreApplication::translate("Auskunftmaler", "Gelegt"),
        QCoreApplication::translate("Auskunftmaler", "Ergebnis"),
        QCoreApplication::translate("Auskunftmaler", "Dauer"),
        QCoreApplication::translate("Auskunftmaler", "Mit"),
    };
    // The cells stand in the same order as the titles in kopf and the shares in anteil; a new
    // column needs an entry in all three.
    const auto texte = [&](const Uebungseintrag& e) {
        return QStringList{
            ort.toString(QDateTime::fromMSecsSinceEpoch(e.ZeitMs), QLocale::ShortFormat),
            ort.toString(e.Level),
            EuroText(e.RechnungCent),
            EuroText(e.ZahlungCent),
            StueckeSprechtext(e.Gelegt),
            ergebnisText(e),
            SekundenText(e.DauerMs),
            artText(e.Art),
        };
    };
    // Fixed shares of the width: the pieces take the most.
    constexpr std::array<qreal, 8> anteil = {0.14, 0.06, 0.09, 0.09, 0.27, 0.17, 0.07, 0.11};
    // Space kept free left and right inside a cell. With a table 500 wide, the first column gets
    // 0.14 * 500 = 70 and its text 64.
    const qreal rand = 3;
    // Lays out one row at the current height and returns the height of its tallest cell plus 4,
    // which covers the 2 left above the text and 2 below. It does not move on by itself; with
    // malen false it serves only to measure.
    const auto zeile = [&](const QStringList& t, const QFont& f, bool malen) {
        qreal h = 0, x = s.Links();
        for (int sp = 0; sp < kopf.size(); ++sp) {
            const qreal breite = anteil[std::size_t(sp)] * s.Breite();
            h = std::max(h, s.Absatz(t[sp], f, BerichtSchwarz, QPointF(x + rand, s.Y() + 2),
                                     breite - 2 * rand, malen));
            x += breite;
        }
        return h + 4;
    };
    // Draws at the current height, so it is called after Weiter to land under the row.
    const auto linie = [&](qreal dicke) {
        p.setPen(QPen(QColor(0x99, 0x99, 0x99), dicke));
        p.drawLine(QPointF(s.Links(), s.Y()), QPointF(s.Links() + s.Breite(), s.Y()));
    };
    const auto kopfzeile = [&] {
        const qreal h = zeile(kopf, kopfSchrift, false);
        // Asks for 20 more than the head itself needs, so that the head does not end up right at
        // the foot of a page.
        s.Platz(h + 20);
        zeile(kopf, kopfSchrift, true);
        s.Weiter(h);
        linie(1);
    };
    kopfzeile();
    for (const Uebungseintrag& e : FUebungen) {
        const QStringList t = texte(e);
        const qreal h = zeile(t, zellSchrift, false);
        // Must be read before Platz, which may start a new page. A height that has become smaller,
        // say from 700 to 40, is the sign of that, and the head is then painted again before the
        // row.
        const qreal vorher = s.Y();
        s.Platz(h);
        if (s.Y() < vorher)
            kopfzeile();
        zeile(t, zellSchrift, true);
        s.Weiter(h);
        linie(0.3);
    }
    // Comes before p.end(), since s works with the same painter.
    s.Ende();
    return p.end();
}
