// The server checks every exercise a room sends: each kind of row that no trainer makes is
// refused with its reason while the good ones around it arrive once; the sender keeps a
// refused one on the machine, apart, and goes on; a row that the superuser writes by hand
// is passed over and counted by the teacher's table, page and CSV; and the sums stay what
// the exercises add up to, whatever is added, changed or deleted.
#include "klassenabfrage.h"
#include "klassencsv.h"
#include "klassenregeln.h"
#include "klassenspeicher.h"
#include "klassentest.h"
#include "lernstandspeicher.h"

#include <QBuffer>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

using namespace Klassentest;

namespace {

struct Faelschung {
    const char* Name;
    std::function<void(Uebungseintrag&)> Aendern;
    const char* Grund;
};

const qint64 Jetzt = QDateTime::currentMSecsSinceEpoch();

const Faelschung Faelschungen[] = {
    {"Level99", [](Uebungseintrag& e) { e.Level = 99; }, Abweisung::Level},
    {"Level0", [](Uebungseintrag& e) { e.Level = 0; }, Abweisung::Level},
    {"RechnungUeberDemLevel",
     [](Uebungseintrag& e) {
         e.Level = 1;
         e.RechnungCent = 5000;
         e.ZahlungCent = 5000;
         Beurteile(e);
     },
     Abweisung::Betrag},
    {"RechnungNegativ", [](Uebungseintrag& e) { e.RechnungCent = -1; }, Abweisung::Betrag},
    {"ZahlungUnterRechnung",
     [](Uebungseintrag& e) {
         e.ZahlungCent = e.RechnungCent - 1;
         Beurteile(e);
     },
     Abweisung::Betrag},
    {"RueckgeldUeberZehnEuro",
     [](Uebungseintrag& e) {
         e.ZahlungCent = e.RechnungCent + 1001;
         Beurteile(e);
     },
     Abweisung::Betrag},
    {"ZeitMorgen", [](Uebungseintrag& e) { e.ZeitMs = Jetzt + 86'400'000; }, Abweisung::Zeit},
    {"Zeit2090", [](Uebungseintrag& e) { e.ZeitMs = 3'786'912'000'000; }, Abweisung::Zeit},
    {"Zeit1970", [](Uebungseintrag& e) { e.ZeitMs = 0; }, Abweisung::Zeit},
    {"DauerNegativ", [](Uebungseintrag& e) { e.DauerMs = -5; }, Abweisung::Dauer},
    {"DauerZweiTage", [](Uebungseintrag& e) { e.DauerMs = 2 * 86'400'000LL; }, Abweisung::Dauer},
    {"StueckeNegativ", [](Uebungseintrag& e) { e.Gelegt[3] = -2; }, Abweisung::Stuecke},
    {"DifferenzFalsch", [](Uebungseintrag& e) { e.DifferenzCent += 1; }, Abweisung::Rueckgeld},
    {"UrteilFalsch",
     [](Uebungseintrag& e) {
         e.Ergebnis = e.Ergebnis == Urteil::Richtig ? Urteil::ZuViel : Urteil::Richtig;
     },
     Abweisung::Rueckgeld},
    {"WenigsteFalsch", [](Uebungseintrag& e) { e.Wenigste[0] += 5; }, Abweisung::Rueckgeld},
    {"AbgelehntObwohlFalsch",
     [](Uebungseintrag& e) {
         e.Gelegt = WenigsteStuecke(e.FaelligCent() + 1);
         Beurteile(e);
         e.Abgelehnt = true;
     },
     Abweisung::Rueckgeld},
};

// A good exercise of `name`, now.
Uebungseintrag gute(const QString& name, unsigned saat) {
    Uebungseintrag e = Zufaellige(name, 1, saat).front();
    e.ZeitMs = Jetzt - 60'000;
    return e;
}

} // namespace

// Each forged row between two good ones: the good arrive once, the forged not at all, each
// with its reason, noted on the server per machine for the teacher.
TEST_F(Klasse, FalscheZeilenWerdenMitGrundAbgewiesen) {
    const QString klasse = QStringLiteral("Faelschung");
    TrageEin(klasse, {QStringLiteral("Ida")});
    TrageEin(QStringLiteral("Faelschung fremd"), {QStringLiteral("Ole")}, "lehrerin2", "raum2");
    std::vector<Ausgangseintrag> stapel;
    std::vector<Uebungseintrag> gut;
    std::vector<AbgewieseneUebung> erwartet;
    unsigned saat = 1;
    const auto dazu = [&](const QString& k, const Uebungseintrag& e) {
        stapel.push_back({static_cast<qint64>(stapel.size() + 1), k, e});
    };
    for (const Faelschung& f : Faelschungen) {
        gut.push_back(gute(QStringLiteral("Ida"), saat++));
        dazu(klasse, gut.back());
        Uebungseintrag falsch = gute(QStringLiteral("Ida"), saat++);
        f.Aendern(falsch);
        dazu(klasse, falsch);
        erwartet.push_back({static_cast<qint64>(stapel.size()), QString::fromLatin1(f.Grund)});
    }
    // A learner of a class the room does not practise: forged, however good the exercise.
    dazu(QStringLiteral("Faelschung fremd"), gute(QStringLiteral("Ole"), saat++));
    erwartet.push_back(
        {static_cast<qint64>(stapel.size()), QString::fromLatin1(Abweisung::Lernende)});
    gut.push_back(gute(QStringLiteral("Ida"), saat++));
    dazu(klasse, gut.back());

    TPgVerbindung raum(Server().Als("raum"));
    for (int mal = 0; mal < 2; ++mal) {
        const Sendebericht b = SendeUebungen(raum, stapel, QStringLiteral("pc-7"));
        ASSERT_EQ(b.Ergebnis, Sendeergebnis::Gesendet) << qPrintable(b.Fehler);
        ASSERT_EQ(b.Abweisungen.size(), erwartet.size());
        for (std::size_t i = 0; i < erwartet.size(); ++i)
            EXPECT_EQ(b.Abweisungen[i], erwartet[i])
                << (i < std::size(Faelschungen) ? Faelschungen[i].Name : "Lernende");
    }
    std::vector<Uebungseintrag> da = UebungenDerKlasse(klasse);
    std::sort(gut.begin(), gut.end(), [](const Uebungseintrag& a, const Uebungseintrag& b) {
        return std::pair(a.ZeitMs, a.Kennung.toRfc4122()) <
               std::pair(b.ZeitMs, b.Kennung.toRfc4122());
    });
    EXPECT_EQ(da, gut);
    EXPECT_EQ(AlsBesitzer("SELECT count(*) FROM tamblo.abweisungen WHERE rechner = 'pc-7'"),
              QString::number(erwartet.size()));

    // The teacher sees them per machine and reason, and no learner's name.
    TPgVerbindung lehrerin(Server().Als("lehrerin"));
    QString fehler;
    const auto abgewiesen = AbweisungenMeinerKlassen(lehrerin, &fehler);
    ASSERT_TRUE(abgewiesen) << qPrintable(fehler);
    qint64 vonPc7 = 0;
    for (const Abweisungszeile& z : *abgewiesen)
        if (z.Rechner == QLatin1String("pc-7"))
            vonPc7 += z.Anzahl;
    EXPECT_EQ(vonPc7, static_cast<qint64>(erwartet.size()));
    EXPECT_TRUE(SummenStimmen(&fehler)) << qPrintable(fehler);
}

// The server reads the pieces as the trainer packs them, and refuses any other bytes.
TEST_F(Klasse, StueckzahlenWieDerLernstand) {
    struct Fall {
        const char* Bytes;
        const char* Gelesen; // NULL as ""
    } faelle[] = {
        {"", "{0,0,0,0,0,0,0,0,0,0,0,0,0,0,0}"},
        {"0401", "{0,0,0,0,1,0,0,0,0,0,0,0,0,0,0}"},
        {"000202ac02", "{2,0,300,0,0,0,0,0,0,0,0,0,0,0,0}"},
        {"0400", ""},         // a count of 0
        {"0401 0301", ""},    // not rising
        {"0f01", ""},         // no denomination 15
        {"0481", ""},         // a number cut off
        {"04ffffffff7f", ""}, // too large
    };
    for (const Fall& f : faelle) {
        const QString hex = QString::fromLatin1(f.Bytes).remove(QLatin1Char(' '));
        const QString gelesen =
            AlsBesitzer("SELECT coalesce(tamblo.stueckzahlen(decode($1, 'hex'))::text, '')",
                        TPgWerte().Text(hex));
        EXPECT_EQ(gelesen, QString::fromLatin1(f.Gelesen)) << f.Bytes;
    }
}

// The sender keeps an exercise the server refuses on the machine, with the reason, sends it
// never again, and sends everything behind it.
TEST_F(Klasse, AbgewieseneBleibenAufDemRechner) {
    const QString klasse = QStringLiteral("Beiseite");
    TrageEin(klasse, {QStringLiteral("Lea")});
    Raumrechner rechner;
    TLernstandSpeicher speicher(rechner.Datei());
    speicher.SchreibeInAusgang(klasse);
    std::vector<Uebungseintrag> gut;
    for (int i = 0; i < 6; ++i) {
        gut.push_back(gute(QStringLiteral("Lea"), 100 + static_cast<unsigned>(i)));
        gut.back().ZeitMs += i;
    }
    Uebungseintrag morgen = gute(QStringLiteral("Lea"), 200);
    morgen.ZeitMs = Jetzt + 86'400'000;
    ASSERT_EQ(speicher.SpeichereAlle({gut[0], gut[1], morgen, gut[2]}),
              Speicherergebnis::Gespeichert);
    // The class "Niemandes" is not on the server at all.
    TLernstandSpeicher fremd(rechner.Datei());
    fremd.SchreibeInAusgang(QStringLiteral("Niemandes"));
    const Uebungseintrag ohneKlasse = gute(QStringLiteral("Lea"), 201);
    ASSERT_EQ(fremd.Speichere(ohneKlasse), Speicherergebnis::Gespeichert);
    ASSERT_EQ(speicher.SpeichereAlle({gut[3], gut[4], gut[5]}), Speicherergebnis::Gespeichert);

    TKlassenSender sender(rechner.Datei(), Server().Als("raum"));
    ASSERT_TRUE(SendeBisLeer(sender, 60000));
    TAusgang ausgang(rechner.Datei());
    EXPECT_EQ(ausgang.Wartend(), 0);
    EXPECT_EQ(ausgang.Abgewiesen(), 2);
    EXPECT_EQ(UebungenDerKlasse(klasse), gut);
    // Another round sends nothing more.
    ASSERT_TRUE(SendeBisLeer(sender, 60000));
    EXPECT_EQ(AlsBesitzer("SELECT count(*) FROM tamblo.abweisungen WHERE kennung = ANY"
                          " ($1::uuid[])",
                          TPgWerte().Texte({morgen.Kennung.toString(QUuid::WithoutBraces),
                                            ohneKlasse.Kennung.toString(QUuid::WithoutBraces)})),
              QStringLiteral("2"));

    // Kept with the server's reason, in the machine's record.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("b"));
        db.setDatabaseName(rechner.Datei());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(
            q.exec(QStringLiteral("SELECT klasse, grund FROM abgewiesen ORDER BY uebung_id")));
        QStringList gruende;
        while (q.next())
            gruende << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
        EXPECT_EQ(gruende, (QStringList{QStringLiteral("Beiseite:zeit"),
                                        QStringLiteral("Niemandes:lernende")}));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("b"));
}

// A row the superuser writes by hand with a level of 99 (the table's rule dropped for it):
// the teacher's table counts it apart, her page and the class CSV pass over it and say so.
TEST_F(Klasse, HandgeschriebeneZeileWirdUebersprungen) {
    const QString klasse = QStringLiteral("Von Hand");
    TrageEin(klasse, {QStringLiteral("Max")});
    TPgVerbindung raum(Server().Als("raum"));
    const std::vector<Uebungseintrag> gut = {gute(QStringLiteral("Max"), 1),
                                             gute(QStringLiteral("Max"), 2)};
    ASSERT_EQ(SendeUebungen(raum, StapelVon(klasse, gut), QStringLiteral("pc")).Ergebnis,
              Sendeergebnis::Gesendet);
    TPgVerbindung admin(Server().Als("postgres"));
    ASSERT_TRUE(admin.Verbinde());
    for (const char* sql :
         {"ALTER TABLE tamblo.uebungen DROP CONSTRAINT uebungen_level_check",
          "INSERT INTO tamblo.uebungen (kennung, lernende_id, zeit_ms, level, rechnung_cent,"
          " zahlung_cent, gelegt, gelegt_stuecke, urteil, differenz_cent, abgelehnt, dauer_ms,"
          " legeart, wenigste, wenigste_stuecke) SELECT gen_random_uuid(), l.id,"
          " (extract(epoch FROM now()) * 1000)::bigint, 99, 480, 500, '\\x0401', 1, 0, 0, false,"
          " 1000, 0, '\\x0401', 1 FROM tamblo.lernende l WHERE l.name = 'Max'",
          "ALTER TABLE tamblo.uebungen ADD CONSTRAINT uebungen_level_check"
          " CHECK (level BETWEEN 1 AND 6) NOT VALID"})
        ASSERT_TRUE(admin.Fuehre(sql).Gut) << sql << qPrintable(admin.LetzterFehler());

    TPgVerbindung lehrerin(Server().Als("lehrerin"));
    QString fehler;
    const QDate heute = QDate::currentDate();
    const auto tabelle =
        Klassentabelle(lehrerin, {klasse}, heute.addDays(-1), heute.addDays(1), &fehler);
    ASSERT_TRUE(tabelle) << qPrintable(fehler);
    ASSERT_EQ(tabelle->size(), 1u);
    EXPECT_EQ(tabelle->front().Beurteilt, 2);
    EXPECT_EQ(tabelle->front().Unstimmig, 1);

    qint64 uebersprungen = 0;
    int gelesen = 0;
    ASSERT_TRUE(JedeUebungVon(
        lehrerin, klasse, QStringLiteral("Max"),
        [&](const Uebungseintrag&) {
            ++gelesen;
            return true;
        },
        &uebersprungen, &fehler))
        << qPrintable(fehler);
    EXPECT_EQ(gelesen, 2);
    EXPECT_EQ(uebersprungen, 1);

    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    uebersprungen = 0;
    ASSERT_TRUE(SchreibeKlassenCsv(lehrerin, {{klasse, QStringLiteral("Max")}}, csv,
                                   Bytereihenfolge::OhneMarke, &uebersprungen, &fehler))
        << qPrintable(fehler);
    EXPECT_EQ(csv.data().count("\r\n"), 3); // the header and the two good ones
    EXPECT_EQ(uebersprungen, 1);
    EXPECT_TRUE(SummenStimmen(&fehler)) << qPrintable(fehler);
}

// The sums after exercises stored, changed and deleted by the owner, a learner deleted and
// old exercises removed: what the exercises add up to.
TEST_F(Klasse, SummenBleibenWasDieUebungenErgeben) {
    const QString klasse = QStringLiteral("Summen");
    TrageEin(klasse, {QStringLiteral("Ann"), QStringLiteral("Bo")});
    TPgVerbindung raum(Server().Als("raum"));
    std::vector<Uebungseintrag> u = Zufaellige(QStringLiteral("Ann"), 40, 5);
    for (const Uebungseintrag& e : Zufaellige(QStringLiteral("Bo"), 40, 6))
        u.push_back(e);
    for (std::size_t i = 0; i < u.size(); ++i)
        u[i].ZeitMs = Jetzt - static_cast<qint64>(i) * 36'000'000; // ten hours apart
    ASSERT_EQ(SendeUebungen(raum, StapelVon(klasse, u), QStringLiteral("pc")).Ergebnis,
              Sendeergebnis::Gesendet);
    QString fehler;
    EXPECT_TRUE(SummenStimmen(&fehler)) << qPrintable(fehler);

    TPgVerbindung admin(Server().Als("postgres"));
    ASSERT_TRUE(admin.Verbinde());
    for (const char* sql : {
             "UPDATE tamblo.uebungen u SET level = 1 + (u.level % 6) FROM tamblo.lernende l"
             " WHERE l.id = u.lernende_id AND l.name = 'Ann' AND u.dauer_ms % 3 = 0",
             "DELETE FROM tamblo.uebungen u USING tamblo.lernende l WHERE l.id = u.lernende_id"
             " AND l.name = 'Ann' AND u.dauer_ms % 3 = 1",
         }) {
        ASSERT_TRUE(admin.Fuehre(sql).Gut) << qPrintable(admin.LetzterFehler());
        EXPECT_TRUE(SummenStimmen(&fehler)) << sql << " " << qPrintable(fehler);
    }
    TPgVerbindung lehrerin(Server().Als("lehrerin"));
    ASSERT_TRUE(LoescheLernende(lehrerin, klasse, QStringLiteral("Bo"), &fehler))
        << qPrintable(fehler);
    EXPECT_TRUE(SummenStimmen(&fehler)) << qPrintable(fehler);
}
