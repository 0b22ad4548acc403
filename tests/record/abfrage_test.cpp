// The progress window's questions against a small record with known
// counts, deleting a learner, and the CSV export read back.
#include "../uebungszeile.h"
#include "lernstandabfrage.h"
#include "lernstandcsv.h"
#include "lernstandspeicher.h"
#include "lernstandtest.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <vector>

using namespace Lernstandtest;

namespace {

// Milliseconds of a local time in Europe/Berlin (the test program's zone).
qint64 lokal(int jahr, int monat, int tag, int stunde, int minute) {
    // QDateTime built from a date and a time alone is in the process's local zone, while the
    // result counts from the epoch in UTC. So 10 June 00:30 gives the milliseconds of 9 June 22:30
    // UTC, and a query that cut days in UTC would put that exercise on the wrong day.
    return QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute)).toMSecsSinceEpoch();
}

// Anna in two weeks of June 2024 (summer time, UTC+2), and Ben once.
//  #  day, time      level  verdict
//  1  Mon 10, 09:00  1      right, fewest pieces
//  2  Mon 10, 09:05  1      5 ct too little
//  3  Mon 10, 09:10  1      right, declined with "Nein"
//  4  Mon 10, 00:30  2      right, one piece more than the fewest (22:30 UTC the day before)
//  5  Wed 12, 14:00  2      50 ct too much
//  6  Wed 12, 14:10  2      1 EUR too much
//  7  Mon 17, 10:00  3      1,50 EUR too little
//  8  Mon 17, 10:05  3      right, fewest pieces
// Made when asked, not at start-up: local times need the test program's zone.
std::vector<Uebungszeile> fixture() {
    // Amounts are in cents and durations in milliseconds; the flag at the end marks an exercise
    // declined with "Nein". In the second row 20,00 - 13,55 leaves 6,45 due, and 5 + 1 + 0,20 +
    // 0,20 lays 6,40, hence 5 ct too little. Changing a row means recounting the expected figures
    // in the tests below.
    return {
        {"Anna", lokal(2024, 6, 10, 9, 0), 1, 730, 1000, "2E 50C 20C", 10000, false},
        {"Anna", lokal(2024, 6, 10, 9, 5), 1, 1355, 2000, "5E 1E 20C 20C", 20000, false},
        {"Anna", lokal(2024, 6, 10, 9, 10), 1, 150, 200, "50C", 5000, true},
        {"Anna", lokal(2024, 6, 10, 0, 30), 2, 1355, 2000, "5E 1E 10C 10C 20C 5C", 30000, false},
        {"Anna", lokal(2024, 6, 12, 14, 0), 2, 730, 1000, "2E 1E 20C", 40000, false},
        {"Anna", lokal(2024, 6, 12, 14, 10), 2, 730, 1000, "2E 1E 50C 20C", 50000, false},
        {"Anna", lokal(2024, 6, 17, 10, 0), 3, 4321, 5000, "5E 20C 5C 2C 2C", 60000, false},
        {"Anna", lokal(2024, 6, 17, 10, 5), 3, 4321, 5000, "5E 1E 50C 20C 5C 2C 2C", 15000, false},
        {"Ben", lokal(2024, 6, 10, 12, 0), 1, 730, 1000, "2E", 7000, false},
    };
}

// Every test starts from the same stored record. FGespeichert keeps the entries in the order of
// fixture(), so index i is exercise #i+1 of the table above.
class Abfrage : public ::testing::Test {
protected:
    void SetUp() override {
        // Opened without a path, while the tests read from FOrdner.Datei(): both have to lead to
        // the same file. The store is destroyed when SetUp ends, before a test body runs.
        TLernstandSpeicher speicher;
        for (const Uebungszeile& z : fixture()) {
            const std::optional<Uebungseintrag> e = EintragAus(z);
            // A fatal failure in SetUp keeps gtest from running the test body, so no test counts
            // against a half-filled record.
            ASSERT_TRUE(e.has_value()) << z.Gelegt;
            ASSERT_EQ(speicher.Speichere(*e), Speicherergebnis::Gespeichert);
            FGespeichert.push_back(*e);
        }
    }

    // As a member it is constructed before SetUp opens the store, and it outlives the query
    // objects local to the test bodies.
    Datenordner FOrdner;
    std::vector<Uebungseintrag> FGespeichert;
};

QDate juni(int tag) {
    return QDate(2024, 6, tag);
}

// Anna's figures for the whole fixture. The declined #3 appears only in the last column of its
// day; it is missing from the levels, the judged count, the durations and the right answers.
Kennzahlen beideWochen() {
    Kennzahlen k;
    // After the day come right, too much, too little and declined. 10 June has #1 and #4 right, #2
    // too little and #3 declined: 2, 0, 1, 1.
    k.ProTag = {{juni(10), 2, 0, 1, 1}, {juni(12), 0, 2, 0, 0}, {juni(17), 1, 0, 1, 0}};
    // Each row holds the first day of the group, the level, the exercises judged and those right.
    // By week, #4 from Monday and #5 and #6 from Wednesday fall together under Monday the 10th:
    // level 2, three judged, one right.
    k.ProLevel = {{juni(10), 1, 2, 1}, {juni(10), 2, 3, 1}, {juni(17), 3, 2, 1}};
    // Mistakes are sorted by size into three classes. The 5 ct of #2 land in the first, the 50 ct
    // of #5 in the second, and both the 1 EUR of #6 and the 1,50 EUR of #7 in the third, so
    // exactly 1 EUR already belongs to the largest class.
    k.Fehler.ZuWenig = {1, 0, 1};
    k.Fehler.ZuViel = {0, 1, 1};
    k.Beurteilt = 7;
    // 10 + 20 + 30 + 40 + 50 + 60 + 15 seconds; the 5 seconds of the declined exercise are left
    // out.
    k.DauerSummeMs = 225000;
    k.Richtig = 3;
    // #1 and #8. #4 is right as well but uses six pieces where five would do.
    k.RichtigMitWenigsten = 2;
    return k;
}

} // namespace

TEST_F(Abfrage, KennzahlenFuerSpannen) {
    Kennzahlen tageweise = beideWochen();
    // Only the grouping by level depends on the raster. By day, level 2 splits into #4 on the 10th
    // (one judged, one right) and #5 and #6 on the 12th (two judged, none right); all other
    // figures stay the same.
    tageweise.ProLevel = {
        {juni(10), 1, 2, 1}, {juni(10), 2, 1, 1}, {juni(12), 2, 2, 0}, {juni(17), 3, 2, 1}};

    Kennzahlen nur17 = {};
    nur17.ProTag = {{juni(17), 1, 0, 1, 0}};
    nur17.ProLevel = {{juni(17), 3, 2, 1}};
    nur17.Fehler.ZuWenig = {0, 0, 1};
    nur17.Beurteilt = 2;
    nur17.DauerSummeMs = 75000;
    nur17.Richtig = 1;
    nur17.RichtigMitWenigsten = 1;

    Kennzahlen ben = {};
    ben.ProTag = {{juni(10), 0, 0, 1, 0}};
    ben.ProLevel = {{juni(10), 1, 1, 0}};
    // 70 ct too little falls into the middle class, like the 50 ct of #5.
    ben.Fehler.ZuWenig = {0, 1, 0};
    ben.Beurteilt = 1;
    ben.DauerSummeMs = 7000;

    struct Fall {
        const char* Was;
        const char* Name;
        Zeitspanne Spanne;
        Raster Art;
        Kennzahlen Erwartet;
    };
    const std::vector<Fall> faelle = {
        {"both weeks by week", "Anna", Zeitspanne::LokaleTage(juni(10), juni(17)), Raster::Woche,
         beideWochen()},
        {"both weeks by day", "Anna", Zeitspanne::LokaleTage(juni(10), juni(17)), Raster::Tag,
         tageweise},
        {"one day", "Anna", Zeitspanne::LokaleTage(juni(17), juni(17)), Raster::Woche, nur17},
        {"a day without exercises", "Anna", Zeitspanne::LokaleTage(juni(11), juni(11)),
         Raster::Woche, Kennzahlen{}},
        {"Ben alone", "Ben", Zeitspanne::LokaleTage(juni(1), juni(30)), Raster::Woche, ben},
        {"an unknown learner", "Cem", Zeitspanne::LokaleTage(juni(1), juni(30)), Raster::Woche,
         Kennzahlen{}},
        {"an exact span ends before its end", "Anna",
         Zeitspanne{lokal(2024, 6, 17, 10, 0), lokal(2024, 6, 17, 10, 5)}, Raster::Woche,
         [] {
             // The span starts exactly at #7 and ends exactly at #8. The start is included and the
             // end is not, so only #7 with its 60 seconds counts.
             Kennzahlen k;
             k.ProTag = {{juni(17), 0, 0, 1, 0}};
             k.ProLevel = {{juni(17), 3, 1, 0}};
             k.Fehler.ZuWenig = {0, 0, 1};
             k.Beurteilt = 1;
             k.DauerSummeMs = 60000;
             return k;
         }()},
    };
    TLernstandAbfrage abfrage(FOrdner.Datei());
    for (const Fall& f : faelle) {
        const std::optional<Kennzahlen> k =
            abfrage.Zahlen(QString::fromUtf8(f.Name), f.Spanne, f.Art);
        ASSERT_TRUE(k.has_value()) << f.Was;
        // The parts are compared before the whole so that a failure shows which figure is off; the
        // last comparison also covers the fields not listed singly.
        EXPECT_EQ(k->ProTag, f.Erwartet.ProTag) << f.Was;
        EXPECT_EQ(k->ProLevel, f.Erwartet.ProLevel) << f.Was;
        EXPECT_EQ(k->Fehler, f.Erwartet.Fehler) << f.Was;
        // Catches differences in the remaining fields, such as the sum of durations and the counts
        // of right answers.
        EXPECT_EQ(*k, f.Erwartet) << f.Was;
        // One millisecond more is no longer whole days: that span is summed from its
        // exercises one by one instead of from the sums per day, and must agree.
        const std::optional<Kennzahlen> einzeln = abfrage.Zahlen(
            QString::fromUtf8(f.Name), Zeitspanne{f.Spanne.VonMs - 1, f.Spanne.BisMs}, f.Art);
        // The extra millisecond lies before the start, where the fixture has no exercise, so the
        // expected figures need no change. For the whole weeks it reaches into Sunday 9 June,
        // which must not add an empty day or week.
        ASSERT_TRUE(einzeln.has_value()) << f.Was;
        EXPECT_EQ(*einzeln, f.Erwartet) << f.Was << ", exercise by exercise";
    }
    EXPECT_EQ(beideWochen().MittlereDauerMs(), 32143); // 225000 / 7 = 32142.86
    // With nothing judged the mean is 0 instead of a division by zero.
    EXPECT_EQ(Kennzahlen{}.MittlereDauerMs(), 0);
    EXPECT_EQ(abfrage.NimmMeldung(), QString());
}

// The span before has the same length and ends where the span begins.
TEST_F(Abfrage, ZahlenMitDerSpanneDavor) {
    TLernstandAbfrage abfrage(FOrdner.Datei());
    // Seven days from the 11th to the 17th, deliberately not starting on a Monday: the span before
    // runs from the 4th to the 10th and takes in #1 to #4, while #5 to #8 fall into the current
    // one.
    const Zeitspanne woche = Zeitspanne::LokaleTage(juni(11), juni(17));
    EXPECT_EQ(woche.Davor().VonMs, Zeitspanne::LokaleTage(juni(4), juni(10)).VonMs);
    EXPECT_EQ(woche.Davor().BisMs, woche.VonMs);

    const std::optional<Vergleich> v = abfrage.ZahlenMitDavor(QStringLiteral("Anna"), woche);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->Jetzt.ProTag,
              (std::vector<Tageszahlen>{{juni(12), 0, 2, 0, 0}, {juni(17), 1, 0, 1, 0}}));
    EXPECT_EQ(v->Jetzt.Beurteilt, 4);
    EXPECT_EQ(v->Davor.ProTag, (std::vector<Tageszahlen>{{juni(10), 2, 0, 1, 1}}));
    EXPECT_EQ(v->Davor.Beurteilt, 3);
    EXPECT_EQ(v->Davor.Richtig, 2);
    EXPECT_EQ(v->Davor.RichtigMitWenigsten, 1);
    // #1, #2 and #4 with 10 + 20 + 30 seconds; the declined #3 is left out here too.
    EXPECT_EQ(v->Davor.DauerSummeMs, 60000);
}

TEST_F(Abfrage, LetzteFehlerMitStueckenUndWenigsten) {
    TLernstandAbfrage abfrage(FOrdner.Datei());
    const Zeitspanne alles = Zeitspanne::LokaleTage(juni(1), juni(30));

    // The limit counts from the newest mistake backwards. #8 is the latest exercise but right, so
    // the list starts with #7 and then #6.
    const auto zwei = abfrage.LetzteFehler(QStringLiteral("Anna"), alles, 2);
    ASSERT_TRUE(zwei.has_value());
    ASSERT_EQ(zwei->size(), 2u);
    EXPECT_EQ((*zwei)[0], FGespeichert[6]);
    // The entry comes back with its pieces, not just its amounts: 5,29 laid against 6,79 due, and
    // beside it the fewest pieces that make up 6,79.
    EXPECT_EQ((*zwei)[0].Gelegt, Stuecke("5E 20C 5C 2C 2C"));
    EXPECT_EQ((*zwei)[0].Wenigste, Stuecke("5E 1E 50C 20C 5C 2C 2C"));
    EXPECT_EQ((*zwei)[1], FGespeichert[5]);

    const auto alle = abfrage.LetzteFehler(QStringLiteral("Anna"), alles, 10);
    ASSERT_TRUE(alle.has_value());
    // The right answers are missing, including #4 with its extra piece and the declined #3:
    // neither counts as a mistake.
    EXPECT_EQ(*alle, (std::vector<Uebungseintrag>{FGespeichert[6], FGespeichert[5], FGespeichert[4],
                                                  FGespeichert[1]}));

    const auto mittwoch = abfrage.LetzteFehler(QStringLiteral("Anna"),
                                               Zeitspanne::LokaleTage(juni(12), juni(12)), 10);
    ASSERT_TRUE(mittwoch.has_value());
    EXPECT_EQ(*mittwoch, (std::vector<Uebungseintrag>{FGespeichert[5], FGespeichert[4]}));
    // A limit of 0 means no entries, not "no limit".
    EXPECT_EQ(abfrage.LetzteFehler(QStringLiteral("Anna"), alles, 0)->size(), 0u);
}

// A learner's whole record goes, and nobody else's.
TEST_F(Abfrage, LernendenLoeschen) {
    TLernstandAbfrage abfrage(FOrdner.Datei());
    EXPECT_EQ(abfrage.Lernende(), QStringList({QStringLiteral("Anna"), QStringLiteral("Ben")}));

    TLernstandSpeicher speicher;
    EXPECT_TRUE(speicher.LoescheLernenden(QStringLiteral("Anna")));
    // Deleting a learner who has no exercises succeeds as well.
    EXPECT_TRUE(speicher.LoescheLernenden(QStringLiteral("Niemand")));

    // The query object was in use before the deletion and has to show the new state without being
    // made anew.
    EXPECT_EQ(abfrage.Lernende(), QStringList({QStringLiteral("Ben")}));
    const Zeitspanne alles = Zeitspanne::LokaleTage(juni(1), juni(30));
    EXPECT_EQ(abfrage.Zahlen(QStringLiteral("Anna"), alles), Kennzahlen{});
    EXPECT_EQ(abfrage.Zahlen(QStringLiteral("Ben"), alles)->Beurteilt, 1);
    // Counts the table's rows by SQL, past the query class, so rows of Anna's left behind would
    // show even if the queries hid them. The one row is Ben's.
    Direkt direkt(FOrdner.Datei());
    EXPECT_EQ(direkt.Wert(QStringLiteral("SELECT count(*) FROM uebungen")).toInt(), 1);

    // Anna may begin again.
    EXPECT_EQ(speicher.Speichere(Uebung(QStringLiteral("Anna"), 730, 1000, "2E 50C 20C")),
              Speicherergebnis::Gespeichert);
    EXPECT_EQ(abfrage.Lernende(), QStringList({QStringLiteral("Anna"), QStringLiteral("Ben")}));
}

// Before the first exercise there is no file: every answer is empty, and
// asking makes no file.
TEST(AbfrageOhneDatei, LeereAntworten) {
    Datenordner ordner;
    TLernstandAbfrage abfrage;
    // An optional without a value never equals a list, so this demands an empty answer and not a
    // failed one.
    EXPECT_EQ(abfrage.Lernende(), QStringList());
    const Zeitspanne alles = Zeitspanne::LokaleTage(juni(1), juni(30));
    EXPECT_EQ(abfrage.Zahlen(QStringLiteral("Anna"), alles), Kennzahlen{});
    EXPECT_EQ(abfrage.LetzteFehler(QStringLiteral("Anna"), alles, 5)->size(), 0u);
    int n = 0;
    // Walking through no exercises is a success in which the callback is not called once.
    EXPECT_TRUE(abfrage.JedeUebung(QStringLiteral("Anna"), [&](const Uebungseintrag&) {
        ++n;
        return true;
    }));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(abfrage.NimmMeldung(), QString());
    EXPECT_FALSE(QFileInfo::exists(ordner.Tamblo()));

    // Once the store has made the file, the same object reads it.
    TLernstandSpeicher speicher;
    ASSERT_EQ(speicher.Speichere(Uebung(QStringLiteral("Anna"), 730, 1000, "2E 50C 20C")),
              Speicherergebnis::Gespeichert);
    EXPECT_EQ(abfrage.Lernende(), QStringList({QStringLiteral("Anna")}));
}

namespace {

// Reads CSV as RFC 4180 has it: fields split at ';', quoted fields may hold
// ';', line breaks and doubled quotes; records end with CR LF.
std::vector<QStringList> leseCsv(const QString& text, bool* sauber) {
    // Records are collected in `saetze` only at their CR LF; an unfinished last one is reported
    // through `sauber` and not returned.
    std::vector<QStringList> saetze;
    QStringList satz;
    QString feld;
    bool inAnfuehrung = false;
    *sauber = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inAnfuehrung) {
            // This has to be tested before the closing quote, or the first half of a doubled quote
            // would end the field. From "Ma""ya" the reader gets Ma"ya; the extra ++i skips the
            // second quote.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                feld += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                inAnfuehrung = false;
            } else {
                feld += c;
            }
        } else if (c == QLatin1Char('"') && feld.isEmpty()) {
            // A quote opens a quoted field only at its start; after other text it falls through to
            // the branch for bare quotes.
            inAnfuehrung = true;
        } else if (c == QLatin1Char(';')) {
            satz << feld;
            feld.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                   text[i + 1] == QLatin1Char('\n')) {
            // Ends the last field and the record together, since no ';' follows the last field.
            // The ++i below steps over the LF, which would otherwise count as a bare line break.
            satz << feld;
            feld.clear();
            saetze.push_back(satz);
            satz.clear();
            ++i;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            *sauber = false; // a bare quote or line break outside quotes
            feld += c;
        } else {
            feld += c;
        }
    }
    // After a complete CR LF the field and the record are both empty, so anything left over, or a
    // quote still open, means the text broke off.
    if (!feld.isEmpty() || !satz.isEmpty() || inAnfuehrung)
        *sauber = false; // the last record did not end with CR LF
    return saetze;
}

} // namespace

TEST(Csv, ZurueckGelesen) {
    Datenordner ordner;
    // A quote, a semicolon and a line break in one name: each of them forces quoting, and the
    // quote must also be doubled.
    const QString name = QStringLiteral("Ma\"ya; die\nGroße");
    Uebungseintrag richtig = Uebung(name, 730, 1000, "2E 50C 20C", lokal(2024, 6, 10, 9, 0), 1);
    richtig.DauerMs = 10000;
    // A winter date, one hour from UTC where the June date is two; the export must give back 18:30
    // local time all the same.
    Uebungseintrag falsch =
        Uebung(name, 4321, 5000, "5E 20C 5C 2C 2C", lokal(2024, 12, 24, 18, 30), 3);
    falsch.DauerMs = 61234;
    falsch.Art = Legeart::Maus;
    Uebungseintrag abgelehnt =
        Uebung(name, 98765, 100000, "10E 2E 20C 10C 5C", lokal(2025, 1, 2, 7, 5), 6);
    // The shortest duration here: 5 ms must appear as 0,005 and not be rounded to zero.
    abgelehnt.DauerMs = 5;
    abgelehnt.Abgelehnt = true;
    abgelehnt.Art = Legeart::Beides;
    {
        TLernstandSpeicher speicher;
        // Stored with the December exercise ahead of the June one, so the order of the export must
        // come from the time and not from the order of storing.
        for (const Uebungseintrag& e : {falsch, richtig, abgelehnt})
            ASSERT_EQ(speicher.Speichere(e), Speicherergebnis::Gespeichert);
        // A second learner, whose exercise must not turn up in the export: the header and three
        // records make the 4 expected below.
        ASSERT_EQ(speicher.Speichere(Uebung(QStringLiteral("Anna"), 1, 2, "1C")),
                  Speicherergebnis::Gespeichert);
    }

    TLernstandAbfrage abfrage;
    QBuffer mitMarke;
    mitMarke.open(QIODevice::WriteOnly);
    ASSERT_TRUE(SchreibeLernstandCsv(abfrage, name, mitMarke, Bytereihenfolge::MitMarke));
    QBuffer ohneMarke;
    ohneMarke.open(QIODevice::WriteOnly);
    ASSERT_TRUE(SchreibeLernstandCsv(abfrage, name, ohneMarke, Bytereihenfolge::OhneMarke));

    const QByteArray marke("\xEF\xBB\xBF");
    ASSERT_TRUE(mitMarke.data().startsWith(marke));
    EXPECT_FALSE(ohneMarke.data().startsWith(marke));
    // Apart from the three bytes of the UTF-8 mark both exports are identical byte for byte, so
    // reading back one of them is enough.
    EXPECT_EQ(mitMarke.data().mid(3), ohneMarke.data());

    bool sauber = false;
    const std::vector<QStringList> saetze = leseCsv(QString::fromUtf8(ohneMarke.data()), &sauber);
    EXPECT_TRUE(sauber);
    ASSERT_EQ(saetze.size(), 4u);
    const QStringList kopf = {
        QStringLiteral("Kennung"),
        QStringLiteral("Zeitpunkt"),
        QStringLiteral("Name"),
        QStringLiteral("Level"),
        QStringLiteral("Rechnung (€)"),
        QStringLiteral("Zahlung (€)"),
        QStringLiteral("Rückgeld fällig (€)"),
        QStringLiteral("Gelegt"),
        QStringLiteral("Gelegte Stücke"),
        QStringLiteral("Ergebnis"),
        QStringLiteral("Differenz (€)"),
        QStringLiteral("Mit „Nein“ abgelehnt"),
        QStringLiteral("Dauer (s)"),
        QStringLiteral("Gelegt mit"),
        QStringLiteral("Wenigste Stücke"),
        QStringLiteral("Anzahl wenigste Stücke"),
        QStringLiteral("Fähigkeiten"),
        QStringLiteral("Fehler bei"),
        QStringLiteral("Wiederholung nach „So geht's“"),
    };
    EXPECT_EQ(saetze[0], kopf);
    // The steps of counting up from the invoice to the payment. From 43,21 to 50,00 they are 9 ct
    // to 43,30, 70 ct to 44,00, 1 EUR to 45,00 and 5 EUR to 50,00. From 7,30 to 10,00 the first
    // and the last fall away, so that record lists fewer.
    const QString cent = QStringLiteral("Cent bis zum nächsten Zehner");
    const QString zehner = QStringLiteral("Zehner bis zum Euro");
    const QString euro = QStringLiteral("Euro bis zum nächsten Schein");
    const QString schein = QStringLiteral("Scheine bis zur Zahlung");
    const QString wenigste = QStringLiteral("Rückgeld mit den wenigsten Stücken");
    const QString und = QStringLiteral(" / ");
    // The identifiers come from the entries in memory, so the comparison also shows that storing
    // and exporting keep them unchanged.
    const auto kennung = [](const Uebungseintrag& e) {
        return e.Kennung.toString(QUuid::WithoutBraces);
    };
    // Oldest first.
    EXPECT_EQ(saetze[1],
              QStringList({kennung(richtig), "10.06.2024 09:00:00", name, "1", "7,30", "10,00",
                           "2,70", "1 × 2 €, 1 × 50 ct, 1 × 20 ct", "3", "richtig", "0,00", "nein",
                           "10,000", "Tasten", "1 × 2 €, 1 × 50 ct, 1 × 20 ct", "3",
                           zehner + und + euro + und + wenigste, "", "nein"}));
    // The difference is laid minus due: 5,29 - 6,79 = -1,50. The 9 ct and the 5 EUR are laid
    // correctly, but 20 ct stand in for 70 ct and the 1 EUR is missing, so the mistakes are put
    // down to the tens and the euros.
    EXPECT_EQ(
        saetze[2],
        QStringList({kennung(falsch), "24.12.2024 18:30:00", name, "3", "43,21", "50,00", "6,79",
                     "1 × 5 €, 1 × 20 ct, 1 × 5 ct, 2 × 2 ct", "5", "zu wenig", "-1,50", "nein",
                     "61,234", "Maus", "1 × 5 €, 1 × 1 €, 1 × 50 ct, 1 × 20 ct, 1 × 5 ct, 2 × 2 ct",
                     "7", cent + und + zehner + und + euro + und + schein + und + wenigste,
                     zehner + und + euro, "nein"}));
    // Declining does not change the verdict: the pieces make up the 12,35 due, so the result stays
    // "richtig" with no mistakes, and only the column for "Nein" says "ja".
    EXPECT_EQ(saetze[3],
              QStringList({kennung(abgelehnt), "02.01.2025 07:05:00", name, "6", "987,65",
                           "1000,00", "12,35", "1 × 10 €, 1 × 2 €, 1 × 20 ct, 1 × 10 ct, 1 × 5 ct",
                           "5", "richtig", "0,00", "ja", "0,005", "Maus und Tasten",
                           "1 × 10 €, 1 × 2 €, 1 × 20 ct, 1 × 10 ct, 1 × 5 ct", "5",
                           cent + und + zehner + und + euro + und + schein + und + wenigste, "",
                           "nein"}));
}
