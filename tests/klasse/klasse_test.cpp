// The class record on a real PostgreSQL server: the admin's set-up and its
// migration, sending exercises once however often they are sent, names of any
// text, a connection ended in the middle of a transaction, the outbox of a
// learner's record emptied onto the server, also when the server was away, and
// the teacher's class table from the server's sums.
#include "../uebungszeile.h"
#include "klassenabfrage.h"
#include "klassenimportplan.h"
#include "klassenlisteholen.h"
#include "klassenschema.h"
#include "klassensender.h"
#include "klassenspeicher.h"
#include "klassentest.h"
#include "lernstandspeicher.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <unistd.h>

using namespace Klassentest;

namespace {

// A trigger `name` that runs `schritt` (PL/pgSQL) before each row inserted into the exercises;
// the test drops it again with DROP TRIGGER name.
bool VorJedemEinfuegen(TPgVerbindung& admin, const char* name, const char* schritt) {
    const QString n = QString::fromLatin1(name);
    const QByteArray funktion =
        QStringLiteral("CREATE FUNCTION tamblo.%1() RETURNS trigger"
                       " LANGUAGE plpgsql AS $$ BEGIN %2 RETURN NEW; END $$")
            .arg(n, QString::fromLatin1(schritt))
            .toUtf8();
    const QByteArray ausloeser = QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON tamblo.uebungen"
                                                " FOR EACH ROW EXECUTE FUNCTION tamblo.%1()")
                                     .arg(n)
                                     .toUtf8();
    return admin.Fuehre(funktion.constData()).Gut && admin.Fuehre(ausloeser.constData()).Gut;
}

const QString Pc = QStringLiteral("pc");

} // namespace

// The command runs again without harm, and leaves a newer schema alone.
TEST_F(Klasse, EinrichtungNochmalUndNeuererStand) {
    TPgVerbindung admin(Server().Als("postgres"));
    QString fehler;
    EXPECT_EQ(RichteKlassenraumEin(admin, &fehler), Einrichtung::SchonDa) << qPrintable(fehler);
    EXPECT_EQ(KlassenSchemaVersion(admin), KlassenVersion);
    EXPECT_EQ(SchemaPassend(admin), Serverfehler::Keiner);

    TPgVerbindung zukunft(Server().Als("postgres", "postgres"));
    ASSERT_TRUE(zukunft.Verbinde());
    ASSERT_TRUE(zukunft.Fuehre("CREATE DATABASE zukunft").Gut);
    TPgVerbindung neu(Server().Als("postgres", "zukunft"));
    ASSERT_EQ(RichteKlassenraumEin(neu, &fehler), Einrichtung::Angelegt) << qPrintable(fehler);
    ASSERT_TRUE(neu.Fuehre("UPDATE tamblo.version SET version = version + 1").Gut);
    ASSERT_TRUE(neu.Fuehre("DROP TABLE tamblo.uebungen CASCADE").Gut);
    EXPECT_EQ(RichteKlassenraumEin(neu, &fehler), Einrichtung::Neuer);
    EXPECT_EQ(KlassenSchemaVersion(neu), KlassenVersion + 1);
    EXPECT_EQ(SchemaPassend(neu), Serverfehler::SchemaNeu);
    EXPECT_EQ(neu.Fuehre("SELECT to_regclass('tamblo.uebungen') IS NULL").TextIn(0, 0), "t");
    TPgVerbindung leer(Server().Als("postgres", "postgres"));
    EXPECT_EQ(SchemaPassend(leer), Serverfehler::SchemaAlt);
}

// A server of the first version, with exercises and one row no program writes, is brought up
// to date in one run: the sums hold the exercises of before, the row that makes no sense is
// kept and counted apart, the rights are the new ones.
TEST_F(Klasse, VonStandEinsMitDenUebungenVonVorher) {
    TPgVerbindung admin(Server().Als("postgres", "postgres"));
    ASSERT_TRUE(admin.Verbinde());
    ASSERT_TRUE(admin.Fuehre("CREATE DATABASE stand1").Gut);
    TPgVerbindung alt(Server().Als("postgres", "stand1"));
    ASSERT_TRUE(alt.Verbinde());
    for (const char* sql : {
             "CREATE SCHEMA tamblo",
             "CREATE TABLE tamblo.version (version integer NOT NULL)",
             "INSERT INTO tamblo.version VALUES (1)",
             "CREATE TABLE tamblo.klassen (id integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
             " name text NOT NULL UNIQUE CHECK (name <> ''))",
             "CREATE TABLE tamblo.lernende (id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
             " klasse_id integer NOT NULL REFERENCES tamblo.klassen (id), name text NOT NULL"
             " CHECK (name <> ''), UNIQUE (klasse_id, name))",
             "CREATE TABLE tamblo.uebungen (kennung uuid PRIMARY KEY, lernende_id bigint NOT NULL"
             " REFERENCES tamblo.lernende (id), zeit_ms bigint NOT NULL, level smallint NOT NULL"
             " CHECK (level BETWEEN 1 AND 6), rechnung_cent bigint NOT NULL CHECK (rechnung_cent"
             " >= 0), zahlung_cent bigint NOT NULL CHECK (zahlung_cent >= 0), gelegt bytea NOT"
             " NULL, gelegt_stuecke integer NOT NULL CHECK (gelegt_stuecke >= 0), urteil"
             " smallint NOT NULL CHECK (urteil IN (0, 1, 2)), differenz_cent bigint NOT NULL,"
             " abgelehnt boolean NOT NULL, dauer_ms bigint NOT NULL CHECK (dauer_ms >= 0),"
             " legeart smallint NOT NULL CHECK (legeart IN (0, 1, 2)), wenigste bytea NOT NULL,"
             " wenigste_stuecke integer NOT NULL CHECK (wenigste_stuecke >= 0), eingetroffen"
             " timestamptz NOT NULL DEFAULT now())",
             "INSERT INTO tamblo.klassen (name) VALUES ('Alt')",
             "INSERT INTO tamblo.lernende (klasse_id, name) SELECT id, 'Ida' FROM tamblo.klassen",
             // Right with one 20-cent coin, too little with a 10-cent one, and one whose
             // verdict does not follow from its pieces.
             "INSERT INTO tamblo.uebungen SELECT gen_random_uuid(), 1, 1765000000000 + g, 1, 480,"
             " 500, CASE WHEN g % 2 = 0 THEN '\\x0401'::bytea ELSE '\\x0301'::bytea END, 1,"
             " CASE WHEN g % 2 = 0 THEN 0 ELSE 2 END, CASE WHEN g % 2 = 0 THEN 0 ELSE -10 END,"
             " false, 1000, 0, '\\x0401', 1 FROM generate_series(1, 10) g",
             "INSERT INTO tamblo.uebungen SELECT gen_random_uuid(), 1, 1765000000000, 2, 480, 500,"
             " '\\x0401', 1, 1, 0, false, 1000, 0, '\\x0401', 1",
         })
        ASSERT_TRUE(alt.Fuehre(sql).Gut) << sql << qPrintable(alt.LetzterFehler());
    QString fehler;
    EXPECT_EQ(RichteKlassenraumEin(alt, &fehler), Einrichtung::Angelegt) << qPrintable(fehler);
    EXPECT_EQ(KlassenSchemaVersion(alt), KlassenVersion);
    const PgAntwort tage = alt.Fuehre("SELECT level, anzahl, richtig, zu_wenig_10, unstimmig"
                                      " FROM tamblo.tage ORDER BY level");
    ASSERT_TRUE(tage.Gut) << qPrintable(tage.Fehler);
    ASSERT_EQ(tage.Zeilen.size(), 2u);
    EXPECT_EQ(tage.TextIn(0, 0) + tage.TextIn(0, 4), QStringLiteral("01")); // the odd one
    EXPECT_EQ(tage.TextIn(1, 0) + ' ' + tage.TextIn(1, 1) + ' ' + tage.TextIn(1, 2) + ' ' +
                  tage.TextIn(1, 3),
              QStringLiteral("1 10 5 5"));
    EXPECT_EQ(alt.Fuehre("SELECT count(*) FROM tamblo.uebungen").TextIn(0, 0), "11");
    // None of them a repeat, and no class with aimed practice.
    EXPECT_EQ(alt.Fuehre("SELECT count(*) FROM tamblo.uebungen WHERE wiederholung").TextIn(0, 0),
              "0");
    EXPECT_EQ(alt.Fuehre("SELECT bool_or(gezielt) FROM tamblo.klassen").TextIn(0, 0), "f");
    // Its rows now go with their learner.
    ASSERT_TRUE(alt.Fuehre("DELETE FROM tamblo.lernende").Gut) << qPrintable(alt.LetzterFehler());
    EXPECT_EQ(alt.Fuehre("SELECT count(*) FROM tamblo.uebungen").TextIn(0, 0), "0");
    EXPECT_EQ(alt.Fuehre("SELECT count(*) FROM tamblo.tage").TextIn(0, 0), "0");
}

// A batch sent twice is stored once; names of any text arrive as typed; an exercise of a
// learner the room's classes do not have is refused, with its reason, and the rest arrive.
TEST_F(Klasse, EinmalGespeichertUndNamenWieGetippt) {
    const QString klasse = QStringLiteral("4b; DROP TABLE tamblo.uebungen; --");
    const std::vector<QString> namen = {
        QStringLiteral("O'Brien"), QStringLiteral("Jörg \"Jo\" Müller"), QStringLiteral("a;b;c"),
        QStringLiteral("x'); DELETE FROM tamblo.lernende; --"), QStringLiteral("$1 \\x00 ß€")};
    TrageEin(klasse, namen);
    std::vector<Uebungseintrag> alle;
    for (std::size_t i = 0; i < namen.size(); ++i)
        for (const Uebungseintrag& e : Zufaellige(namen[i], 4, static_cast<unsigned>(10 + i)))
            alle.push_back(e);
    const qint64 basis = alle.front().ZeitMs;
    for (std::size_t i = 0; i < alle.size(); ++i)
        alle[i].ZeitMs = basis + static_cast<qint64>(i);
    const auto stapel = StapelVon(klasse, alle);

    TPgVerbindung raum(Server().Als("raum"));
    for (int mal = 0; mal < 2; ++mal) {
        const Sendebericht b = SendeUebungen(raum, stapel, Pc);
        ASSERT_EQ(b.Ergebnis, Sendeergebnis::Gesendet) << qPrintable(b.Fehler);
        EXPECT_TRUE(b.Abweisungen.empty());
    }
    EXPECT_EQ(UebungenDerKlasse(klasse), alle);

    std::vector<Uebungseintrag> fremd = Zufaellige(QStringLiteral("Nicht auf der Liste"), 2, 99);
    fremd.push_back(Zufaellige(namen[0], 1, 98)[0]);
    const Sendebericht b = SendeUebungen(raum, StapelVon(klasse, fremd), Pc);
    ASSERT_EQ(b.Ergebnis, Sendeergebnis::Gesendet) << qPrintable(b.Fehler);
    EXPECT_EQ(b.Abweisungen, (std::vector<AbgewieseneUebung>{{1, QStringLiteral("lernende")},
                                                             {2, QStringLiteral("lernende")}}));
    EXPECT_EQ(ZeilenMitKennung(fremd[0].Kennung), 0);
    EXPECT_EQ(ZeilenMitKennung(fremd[2].Kennung), 1);
}

// The connection is ended by the server while the batch's transaction is
// open: nothing of it arrives, the sender hears of a lost connection, and the
// same batch sent again arrives once.
TEST_F(Klasse, VerbindungMittenInDerTransaktionBeendet) {
    TrageEin(QStringLiteral("Abbruch"), {QStringLiteral("Kai")});
    TPgVerbindung admin(Server().Als("postgres"));
    ASSERT_TRUE(admin.Verbinde());
    // The batch's last exercise waits inside its INSERT, long after the others.
    ASSERT_TRUE(VorJedemEinfuegen(admin, "langsam",
                                  "IF NEW.dauer_ms = 424242 THEN PERFORM pg_sleep(30); END IF;"));
    std::vector<Uebungseintrag> u = Zufaellige(QStringLiteral("Kai"), 5, 7);
    u.back().DauerMs = 424242;
    const auto stapel = StapelVon(QStringLiteral("Abbruch"), u);

    TPgVerbindung::Parameter p = Server().Als("raum");
    p.emplace_back("application_name", "abbruch");
    TPgVerbindung raum(p);
    Sendebericht bericht;
    std::thread sendet([&] { bericht = SendeUebungen(raum, stapel, QStringLiteral("pc")); });
    bool beendet = false;
    for (int i = 0; i < 200 && !beendet; ++i) {
        const PgAntwort a = admin.Fuehre(
            "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE application_name ="
            " 'abbruch' AND wait_event = 'PgSleep'");
        beendet = a.Gut && !a.Zeilen.empty() && a.TextIn(0, 0) == QLatin1String("t");
        if (!beendet)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    sendet.join();
    ASSERT_TRUE(admin.Fuehre("DROP TRIGGER langsam ON tamblo.uebungen").Gut);
    ASSERT_TRUE(beendet);
    EXPECT_EQ(bericht.Ergebnis, Sendeergebnis::NichtErreicht) << qPrintable(bericht.Fehler);
    EXPECT_TRUE(UebungenDerKlasse(QStringLiteral("Abbruch")).empty());

    const Sendebericht nochmal = SendeUebungen(raum, stapel, QStringLiteral("pc"));
    EXPECT_EQ(nochmal.Ergebnis, Sendeergebnis::Gesendet) << qPrintable(nochmal.Fehler);
    EXPECT_EQ(UebungenDerKlasse(QStringLiteral("Abbruch")), u);
}

// A server that ends every transaction of the room's machine once it has run for 150 ms, and
// rows that take at least 2 ms each: a full batch can never get through, but the sender's
// batches shrink after each cut until they fit, and the whole outbox arrives, each exercise once.
TEST_F(Klasse, ImmerWiederAbgebrocheneStapelWerdenKleiner) {
    const QString klasse = QStringLiteral("Zaeh");
    TrageEin(klasse, {QStringLiteral("Ida")});
    TPgVerbindung admin(Server().Als("postgres"));
    ASSERT_TRUE(admin.Verbinde());
    ASSERT_TRUE(VorJedemEinfuegen(admin, "zaeh",
                                  "IF current_setting('application_name') = 'zaeh' THEN"
                                  " PERFORM pg_sleep(0.002); END IF;"));
    Raumrechner rechner;
    TLernstandSpeicher speicher(rechner.Datei());
    speicher.SchreibeInAusgang(klasse);
    const std::vector<Uebungseintrag> u = Zufaellige(QStringLiteral("Ida"), 400, 11);
    ASSERT_EQ(speicher.SpeichereAlle(u), Speicherergebnis::Gespeichert);

    std::atomic<bool> fertig = false;
    std::atomic<int> beendet = 0;
    std::thread waechter([&] {
        TPgVerbindung w(Server().Als("postgres"));
        while (!fertig) {
            if (w.Verbinde()) {
                const PgAntwort a =
                    w.Fuehre("SELECT count(*) FILTER (WHERE pg_terminate_backend(pid)) FROM"
                             " pg_stat_activity WHERE application_name = 'zaeh'"
                             " AND xact_start < clock_timestamp() - interval '150 milliseconds'");
                if (a.Gut && !a.Zeilen.empty())
                    beendet += static_cast<int>(a.ZahlIn(0, 0));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    TPgVerbindung::Parameter p = Server().Als("raum");
    p.emplace_back("application_name", "zaeh");
    TKlassenSender sender(rechner.Datei(), p);
    const bool leer = SendeBisLeer(sender, 120000);
    fertig = true;
    waechter.join();
    EXPECT_TRUE(admin.Fuehre("DROP TRIGGER zaeh ON tamblo.uebungen").Gut);
    EXPECT_TRUE(leer);
    EXPECT_GT(beendet.load(), 0);
    EXPECT_EQ(UebungenDerKlasse(klasse), u);
}

// The outbox of a learner's record: what the store puts there reaches the
// server with every value, and the outbox is empty afterwards. A record kept
// without a class fills no outbox.
TEST_F(Klasse, AusgangGehtAufDenServer) {
    TrageEin(QStringLiteral("Ausgang"), {QStringLiteral("Lea")});
    Raumrechner rechner;
    std::vector<Uebungseintrag> u = Zufaellige(QStringLiteral("Lea"), 30, 3);
    {
        TLernstandSpeicher ohne(rechner.Datei());
        for (int i = 0; i < 5; ++i)
            ASSERT_EQ(ohne.Speichere(Zufaellige(QStringLiteral("Lea"), 1, 50 + i)[0]),
                      Speicherergebnis::Gespeichert);
    }
    TLernstandSpeicher speicher(rechner.Datei());
    speicher.SchreibeInAusgang(QStringLiteral("Ausgang"));
    for (const Uebungseintrag& e : u)
        ASSERT_EQ(speicher.Speichere(e), Speicherergebnis::Gespeichert);

    TAusgang ausgang(rechner.Datei());
    EXPECT_EQ(ausgang.Wartend(), 30);
    TKlassenSender sender(rechner.Datei(), Server().Als("raum"));
    ASSERT_TRUE(SendeBisLeer(sender, 30000));
    EXPECT_EQ(ausgang.Wartend(), 0);
    EXPECT_EQ(UebungenDerKlasse(QStringLiteral("Ausgang")), u);
}

// The server is away when the exercises are stored: the sender says so
// without a message per exercise, keeps them, and sends each once when the
// server is back.
TEST_F(Klasse, ServerWegUndWieder) {
    TrageEin(QStringLiteral("Weg"), {QStringLiteral("Ben")});
    Raumrechner rechner;
    TLernstandSpeicher speicher(rechner.Datei());
    speicher.SchreibeInAusgang(QStringLiteral("Weg"));
    TKlassenSender sender(rechner.Datei(), Server().Als("raum"));

    ASSERT_TRUE(Server().Stoppe()) << qPrintable(Server().Fehler());
    const std::vector<Uebungseintrag> u = Zufaellige(QStringLiteral("Ben"), 12, 4);
    for (const Uebungseintrag& e : u)
        ASSERT_EQ(speicher.Speichere(e), Speicherergebnis::Gespeichert);
    std::vector<bool> erreicht;
    EXPECT_FALSE(SendeBisLeer(sender, 1500, &erreicht));
    ASSERT_FALSE(erreicht.empty());
    EXPECT_FALSE(erreicht.front());

    ASSERT_TRUE(Server().Starte()) << qPrintable(Server().Fehler());
    EXPECT_TRUE(SendeBisLeer(sender, 60000));
    EXPECT_EQ(UebungenDerKlasse(QStringLiteral("Weg")), u);
}

// The teacher's class table over days of the school's time zone, from the server's sums:
// per learner the counts of the span, the last exercise of all, a learner who never
// practised with zeros, a class of another teacher not at all.
TEST_F(Klasse, KlassentabelleZaehltJeLernenden) {
    const QString klasse = QStringLiteral("Tabelle");
    TrageEin(klasse, {QStringLiteral("Mia"), QStringLiteral("Ben"), QStringLiteral("Nie")});
    TrageEin(QStringLiteral("Tabelle 2"), {QStringLiteral("Ada")});
    TrageEin(QStringLiteral("Fremde Tabelle"), {QStringLiteral("Ole")}, "lehrerin2", "raum2");
    // 2025-12-06 06:26:40 UTC, 07:26:40 in Berlin: the span is that day in Berlin.
    constexpr qint64 T = 1'765'002'400'000;
    const QDate tag(2025, 12, 6);
    const Uebungszeile zeilen[] = {
        // Mia: right with fewest, right with more, too much by 2 ct, too little by 1 EUR,
        // a right one declined, and one right the day before.
        {"Mia", T + 1000, 1, 480, 500, "20C", 4000, false},
        {"Mia", T + 2000, 1, 480, 500, "10C 10C", 6000, false},
        {"Mia", T + 3000, 2, 480, 500, "20C 2C", 8000, false},
        {"Mia", T + 4000, 3, 300, 500, "1E", 2000, false},
        {"Mia", T + 5000, 1, 480, 500, "20C", 1000, true},
        {"Mia", T - 86'400'000, 1, 480, 500, "20C", 1000, false},
        // Ben: one too little by 10 ct, the last of all the day after.
        {"Ben", T + 6000, 1, 480, 500, "10C", 3000, false},
        {"Ben", T + 90'000'000, 1, 480, 500, "20C", 3000, false},
    };
    std::vector<Ausgangseintrag> stapel;
    for (const Uebungszeile& z : zeilen) {
        std::optional<Uebungseintrag> e = EintragAus(z);
        ASSERT_TRUE(e);
        stapel.push_back({static_cast<qint64>(stapel.size() + 1), klasse, *e});
    }
    TPgVerbindung raum(Server().Als("raum"));
    ASSERT_EQ(SendeUebungen(raum, stapel, Pc).Ergebnis, Sendeergebnis::Gesendet);

    TPgVerbindung lehrerin(Server().Als("lehrerin"));
    QString fehler;
    const QStringList beide = {klasse, QStringLiteral("Tabelle 2"),
                               QStringLiteral("Fremde Tabelle")};
    const auto tabelle = Klassentabelle(lehrerin, beide, tag, tag, &fehler);
    ASSERT_TRUE(tabelle) << qPrintable(fehler);
    const std::vector<Klassenzeile> erwartet = {
        {klasse, QStringLiteral("Ben"), 1, 0, 0, 0, 1, 3000, 0, T + 90'000'000},
        {klasse, QStringLiteral("Mia"), 4, 2, 1, 1, 1, 20000, 0, T + 5000},
        {klasse, QStringLiteral("Nie"), 0, 0, 0, 0, 0, 0, 0, std::nullopt},
        {QStringLiteral("Tabelle 2"), QStringLiteral("Ada"), 0, 0, 0, 0, 0, 0, 0, std::nullopt},
    };
    EXPECT_EQ(*tabelle, erwartet);
    // Every day: Mia's day before and Ben's day after count too.
    const auto alles = Klassentabelle(lehrerin, {klasse}, QDate(), QDate(), &fehler);
    ASSERT_TRUE(alles) << qPrintable(fehler);
    EXPECT_EQ(alles->at(0).Beurteilt, 2);
    EXPECT_EQ(alles->at(1).Beurteilt, 5);
    const std::optional<QStringList> meine = MeineKlassen(lehrerin, &fehler);
    ASSERT_TRUE(meine) << qPrintable(fehler);
    EXPECT_TRUE(meine->contains(klasse) && meine->contains(QStringLiteral("Tabelle 2")));
    EXPECT_FALSE(meine->contains(QStringLiteral("Fremde Tabelle")));

    // The learners' login may not read it.
    EXPECT_FALSE(Klassentabelle(raum, {klasse}, tag, tag, &fehler));
    EXPECT_EQ(raum.LetzteArt(), Serverfehler::KeinRecht);
    EXPECT_TRUE(SummenStimmen(&fehler)) << qPrintable(fehler);
}

// A learner's exercises come back page by page, each once and whole, also where many share
// one moment and a page ends among them; the reader may stop early.
TEST_F(Klasse, JedeUebungEinesLernendenSeitenweise) {
    const QString klasse = QStringLiteral("Seiten");
    TrageEin(klasse, {QStringLiteral("Viel")});
    std::vector<Uebungseintrag> alle = Zufaellige(QStringLiteral("Viel"), 12'001, 11);
    for (std::size_t i = 0; i < alle.size(); ++i)
        alle[i].ZeitMs = 1'765'000'000'000 + qint64(i % 4); // four moments only
    TPgVerbindung raum(Server().Als("raum"));
    for (std::size_t ab = 0; ab < alle.size(); ab += 2000) {
        const std::vector<Uebungseintrag> teil(alle.begin() + qsizetype(ab),
                                               alle.begin() +
                                                   qsizetype(std::min(ab + 2000, alle.size())));
        ASSERT_EQ(SendeUebungen(raum, StapelVon(klasse, teil), QStringLiteral("pc")).Ergebnis,
                  Sendeergebnis::Gesendet);
    }

    TPgVerbindung lehrerin(Server().Als("lehrerin"));
    std::vector<Uebungseintrag> gelesen;
    QString fehler;
    ASSERT_TRUE(JedeUebungVon(
        lehrerin, klasse, QStringLiteral("Viel"),
        [&](const Uebungseintrag& e) {
            gelesen.push_back(e);
            return true;
        },
        nullptr, &fehler))
        << qPrintable(fehler);
    const auto ordnung = [](const Uebungseintrag& x, const Uebungseintrag& y) {
        return std::pair(x.ZeitMs, x.Kennung.toRfc4122()) <
               std::pair(y.ZeitMs, y.Kennung.toRfc4122());
    };
    EXPECT_TRUE(std::is_sorted(gelesen.begin(), gelesen.end(), ordnung));
    std::sort(alle.begin(), alle.end(), ordnung);
    EXPECT_EQ(gelesen, alle);

    int genommen = 0;
    EXPECT_FALSE(JedeUebungVon(
        lehrerin, klasse, QStringLiteral("Viel"),
        [&](const Uebungseintrag&) { return ++genommen < 3; }, nullptr, &fehler));
    EXPECT_EQ(genommen, 3);
    EXPECT_TRUE(fehler.isEmpty());
    // The learners' login may not read exercises.
    EXPECT_FALSE(JedeUebungVon(
        raum, klasse, QStringLiteral("Viel"), [](const Uebungseintrag&) { return true; }, nullptr,
        &fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

// A list adds the agreed new classes and their learners once, in one transaction; a class the
// teacher did not agree to make is left out; the learners' login is refused and adds nothing.
TEST_F(Klasse, KlassenlisteImportieren) {
    const std::vector<Klassenmitglied> liste = {
        {QStringLiteral("Import 1"), QStringLiteral("O'Brien; Kai")},
        {QStringLiteral("Import 1"), QStringLiteral("x'); DROP TABLE tamblo.lernende; --")},
        {QStringLiteral("Import 2"), QStringLiteral("Zoë \"Z\"")},
    };
    const QStringList beide = {QStringLiteral("Import 1"), QStringLiteral("Import 2")};
    TPgVerbindung raum(Server().Als("raum"));
    QString fehler;
    EXPECT_FALSE(ImportiereKlassenliste(raum, liste, beide, &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("permission denied"))) << qPrintable(fehler);

    TPgVerbindung lehrerin(Server().Als("lehrerin"));
    EXPECT_EQ(ImportiereKlassenliste(lehrerin, liste, {QStringLiteral("Import 1")}, &fehler), 2)
        << qPrintable(fehler);
    EXPECT_EQ(ImportiereKlassenliste(lehrerin, liste, beide, &fehler), 1) << qPrintable(fehler);
    EXPECT_EQ(ImportiereKlassenliste(lehrerin, liste, beide, &fehler), 0) << qPrintable(fehler);
    // The room sees the lists once the administration assigns it the classes.
    for (const QString& k : beide)
        TrageEin(k, {});
    const auto gelesen = HoleKlassenliste(raum, beide, &fehler);
    ASSERT_TRUE(gelesen) << qPrintable(fehler);
    std::vector<Klassenmitglied> sortiert = liste;
    SortiereKlassenliste(sortiert);
    EXPECT_EQ(gelesen->Mitglieder, sortiert);
    EXPECT_EQ(gelesen->Bekannt, beide);
    // A class another teacher teaches is not made again, nor added to.
    TrageEin(QStringLiteral("Import fremd"), {QStringLiteral("Ole")}, "lehrerin2", "raum2");
    EXPECT_FALSE(ImportiereKlassenliste(lehrerin,
                                        {{QStringLiteral("Import fremd"), QStringLiteral("Eve")}},
                                        {QStringLiteral("Import fremd")}, &fehler));
    EXPECT_EQ(AlsBesitzer("SELECT count(*) FROM tamblo.lernende l JOIN tamblo.klassen k ON k.id ="
                          " l.klasse_id WHERE k.name = 'Import fremd'"),
              QStringLiteral("1"));
}
