#pragma once

#include "lernstandbericht.h"
#include "uebungseintrag.h"
#include "zeitraum.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <vector>

// The texts of the progress window, its PDF and its print-out: dates
// ("Mo 14.12."), shares ("80 %"), seconds ("12,3 s"), amounts with a decimal
// comma as the trainer writes them ("0,5 € zu viel"), the figures of a report
// with their comparison, and what a screen reader says of the pieces. The words
// are translated (context "Lernstandtexte"; German as written here); dates and
// numbers are written as the language spoken writes them (SprachlicheZahlen()),
// amounts in its form. Holds no state and draws nothing.

// "Mo 14.12."
QString TagKurz(QDate tag);
// "Mo 14.12.2026"
QString TagLang(QDate tag);
// "Mi 16.12. 15:30", with the year when it is not that of `heute`.
QString Zeitpunkt(qint64 ms, QDate heute);
// The label of a chart section: "Mo 14.12." for a day, the Monday "14.12." for
// a week, "Dez. 2026" for a month.
QString AbschnittName(const Abschnitt& a, Einteilung e);
// "Übungen pro Tag", "Übungen pro Woche", "Übungen pro Monat".
QString UebungenProText(Einteilung e);

// "80 %", rounded to whole percent; "–" when there is nothing to divide by.
QString ProzentText(int teil, int ganz);
// "12,3 s"; "–" for none.
QString SekundenText(qint64 ms, bool keine = false);
// "2,7 €", "0,05 €", "10 €": the trainer's amount text. Every amount in euros that
// the progress and the class windows, their reports and their read-outs show is made here.
QString EuroText(qint64 cent);
// "0,5 € zu viel", "0,05 € zu wenig", "stimmt".
QString DifferenzText(qint64 differenzCent);
// Every piece by its spoken name, largest first: "2 Euro, 50 Cent, 50 Cent";
// "nichts" for no piece.
QString StueckeSprechtext(const Stueckzahlen& zahlen);

// "Diese Woche: Mo 14.12.2026 bis So 20.12.2026"; the span's name alone without days.
QString SpanneText(Zeitraum raum, QDate erster, QDate letzter);
// The report's span; for Alles the days with exercises.
QString SpanneText(const TLernstandBericht& b);
// The friendly sentence for a span without exercises.
QString LeerText(const TLernstandBericht& b);
// Said once for Alles, in place of every comparison.
QString KeinDavorText();
// The sentence for a record that holds no learner at all.
QString KeinLernstandText();

// One figure of a report: the tile's title, its value, a line under it, the
// comparison with the span before (empty for Alles), and all of it as one
// sentence for a screen reader.
struct Kennzahltext {
    QString Titel;
    QString Wert;
    QString Zusatz;
    QString Vergleich;
    QString Sprechtext;
};

// Exercises, share right, time per exercise, share right with the fewest pieces.
std::vector<Kennzahltext> Kennzahltexte(const TLernstandBericht& b);

// The kinds of error as rows of a small table: "zu wenig" and "zu viel" by
// difference: "1–9 ct", "10–99 ct", "ab 1 €" (1 euro and more).
QStringList FehlergroessenNamen();
// "Woche davor: 2 × zu wenig, 1 × zu viel"; empty for Alles.
QString FehlerVergleich(const TLernstandBericht& b);
// "Woche davor: Level 1 80 %, Level 2 50 %"; empty for Alles.
QString LevelVergleich(const TLernstandBericht& b);

// A wrong exercise: "Mi 16.12. 15:30 – 0,5 € zu viel".
QString FehlerKopf(const Uebungseintrag& e, QDate heute);
// "Level 2 · Rechnung 7,3 € · bezahlt mit 10 € · Rückgeld 2,7 €".
QString FehlerAngaben(const Uebungseintrag& e);
// All of it, with the pieces, for a screen reader.
QString FehlerSprechtext(const Uebungseintrag& e, QDate heute);
// The words of a wrong exercise's pieces, in the list and on paper: before the pieces laid,
// before the fewest pieces for that change, and in place of no pieces at all.
struct Stueckworte {
    QString Gelegt;
    QString Wenigste;
    QString Nichts;
};
Stueckworte FehlerStueckworte();

// Under a report's heading: "Erstellt am 14.12.2026 um 15:30 Uhr mit Tamblo".
QString ErstelltText(const QDateTime& erstellt);
