// Aimed practice in the record: the estimate of a learner's skills counted in each
// exercise's own transaction, counted from the exercises of an older file, the choice
// of aimed drawing kept, and all of it gone with the learner.
#include "lernstandspeicher.h"
#include "lernstandtest.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Lernstandtest;

namespace {

Koennensstand gezaehlt(std::initializer_list<Uebungseintrag> uebungen) {
    Koennensstand k;
    for (const Uebungseintrag& e : uebungen)
        Zaehle(k, e.RechnungCent, e.ZahlungCent, e.Gelegt);
    return k;
}

} // namespace

// Each stored exercise is counted into its own learner's estimate; a right answer
// declined with "Nein" and a repeat after "So geht's" are kept but not counted.
TEST(Lernziel, SchaetzungWirdMitJederUebungGezaehlt) {
    Datenordner ordner;
    TLernstandSpeicher speicher;
    const Uebungseintrag a1 = Uebung(QStringLiteral("Anna"), 437, 500, "50C 10C"); // 3 ct short
    const Uebungseintrag a2 = Uebung(QStringLiteral("Anna"), 1237, 1507, "2E 50C 20C");
    Uebungseintrag abgelehnt = Uebung(QStringLiteral("Anna"), 499, 500, "1C");
    abgelehnt.Abgelehnt = true;
    Uebungseintrag wiederholt = Uebung(QStringLiteral("Anna"), 437, 500, "50C 10C 2C 1C");
    wiederholt.Wiederholung = true;
    const Uebungseintrag b1 = Uebung(QStringLiteral("Ben"), 700, 1000, "1E 1E 1E");
    for (const Uebungseintrag& e : {a1, abgelehnt, a2, wiederholt, b1})
        ASSERT_EQ(speicher.Speichere(e), Speicherergebnis::Gespeichert);

    const std::optional<Lernziel> anna = speicher.LiesLernziel(QStringLiteral("Anna"));
    ASSERT_TRUE(anna);
    EXPECT_EQ(anna->Koennen, gezaehlt({a1, a2}));
    EXPECT_EQ(anna->Koennen.Uebungen, 2);
    EXPECT_EQ(anna->Koennen[Faehigkeit::Cent].Falsch, 1);
    EXPECT_EQ(anna->Gezielt, std::nullopt);
    const std::optional<Lernziel> ben = speicher.LiesLernziel(QStringLiteral("Ben"));
    ASSERT_TRUE(ben);
    EXPECT_EQ(ben->Koennen, gezaehlt({b1}));
    EXPECT_EQ(ben->Koennen[Faehigkeit::Wenigste].Falsch, 1); // 3 € as three 1 €
    // A learner the record does not know: nothing answered yet.
    EXPECT_EQ(speicher.LiesLernziel(QStringLiteral("Cem")), Lernziel{});

    // Read back through the file as the exercises were committed, and the repeat is marked.
    Direkt direkt(ordner.Datei());
    EXPECT_EQ(NachgezaehltesKoennen(direkt.Db(), QStringLiteral("Anna")), anna->Koennen);
    EXPECT_EQ(
        direkt.Wert(QStringLiteral("SELECT count(*) FROM uebungen WHERE wiederholung = 1")).toInt(),
        1);
}

// The choices of aimed drawing and of reading aloud are kept apart, per learner, and
// nobody's choice stays nobody's.
TEST(Lernziel, WahlDesGezieltenUebensBleibt) {
    Datenordner ordner;
    {
        TLernstandSpeicher speicher;
        ASSERT_TRUE(speicher.SetzeGezielt(QStringLiteral("Anna"), true));
        ASSERT_TRUE(speicher.SetzeGezielt(QStringLiteral("Ben"), false));
        ASSERT_TRUE(speicher.SetzeVorlesen(QStringLiteral("Ben"), true));
        ASSERT_TRUE(speicher.SetzeVorlesen(QStringLiteral("Cem"), false));
        ASSERT_EQ(speicher.Speichere(Uebung(QStringLiteral("Anna"), 437, 500, "50C 10C 2C 1C")),
                  Speicherergebnis::Gespeichert);
    }
    TLernstandSpeicher speicher;
    EXPECT_EQ(speicher.LiesLernziel(QStringLiteral("Anna"))->Gezielt, true);
    EXPECT_EQ(speicher.LiesLernziel(QStringLiteral("Ben"))->Gezielt, false);
    EXPECT_EQ(speicher.LiesLernziel(QStringLiteral("Anna"))->Vorlesen, std::nullopt);
    EXPECT_EQ(speicher.LiesLernziel(QStringLiteral("Ben"))->Vorlesen, true);
    const std::optional<Lernziel> cem = speicher.LiesLernziel(QStringLiteral("Cem"));
    ASSERT_TRUE(cem);
    EXPECT_EQ(cem->Vorlesen, false);
    EXPECT_EQ(cem->Gezielt, std::nullopt);
    EXPECT_EQ(speicher.LiesLernziel(QStringLiteral("Anna"))->Koennen.Uebungen, 1);
    ASSERT_TRUE(speicher.SetzeGezielt(QStringLiteral("Anna"), std::nullopt));
    EXPECT_EQ(speicher.LiesLernziel(QStringLiteral("Anna"))->Gezielt, std::nullopt);

    // Deleting the learner deletes the estimate and the choice with the exercises.
    ASSERT_TRUE(speicher.SetzeGezielt(QStringLiteral("Anna"), true));
    ASSERT_TRUE(speicher.LoescheLernenden(QStringLiteral("Anna")));
    EXPECT_EQ(speicher.LiesLernziel(QStringLiteral("Anna")), Lernziel{});
    Direkt direkt(ordner.Datei());
    EXPECT_EQ(direkt.Wert(QStringLiteral("SELECT count(*) FROM koennen")).toInt(), 0);
}

// A file of layout 4 (as the program before aimed practice left it) gets the estimate
// of each learner counted from the exercises already there, in the order they were
// checked, in the step that brings it up to date.
TEST(Lernziel, AelteresDateiBekommtDieSchaetzungAusIhrenUebungen) {
    Datenordner ordner;
    std::vector<Uebungseintrag> alt;
    {
        TLernstandSpeicher speicher;
        qint64 zeit = 1718000000000;
        for (const char* gelegt : {"50C 10C", "50C 10C 2C 1C", "50C 10C 1C 1C 1C", "1E 50C 10C"})
            alt.push_back(Uebung(QStringLiteral("Anna"), 437, 500, gelegt, zeit += 60000));
        // stored out of order: the count follows the time of the check
        for (int i : {1, 0, 3, 2})
            ASSERT_EQ(speicher.Speichere(alt[i]), Speicherergebnis::Gespeichert);
    }
    {
        // Back to layout 4, as that program's file would be.
        Direkt direkt(ordner.Datei(), false);
        QSqlQuery q(direkt.Db());
        for (const char* sql :
             {"ALTER TABLE lernende DROP COLUMN vorlesen", "DROP TABLE klassenwahl",
              "DROP TABLE koennen", "ALTER TABLE lernende DROP COLUMN gezielt",
              "ALTER TABLE lernende DROP COLUMN gezaehlt",
              "ALTER TABLE uebungen DROP COLUMN wiederholung", "PRAGMA user_version = 4"})
            ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
    }
    TLernstandSpeicher speicher;
    const std::optional<Lernziel> anna = speicher.LiesLernziel(QStringLiteral("Anna"));
    ASSERT_TRUE(anna);
    EXPECT_EQ(anna->Koennen, gezaehlt({alt[0], alt[1], alt[2], alt[3]}));
    EXPECT_EQ(anna->Koennen.Uebungen, 4);
    EXPECT_EQ(speicher.NimmMeldung(), QString());
}
