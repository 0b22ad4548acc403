// The class record on a real PostgreSQL server: the admin's set-up, the
// roles' rights as the server enforces them, sending exercises once however
// often they are sent, names of any text, a connection ended in the middle of
// a transaction, and the outbox of a learner's record emptied onto the server,
// also when the server was away.
#include "../uebungszeile.h"
#include "../zufallsuebung.h"
#include "klassenabfrage.h"
#include "klassenlisteholen.h"
#include "klassenschema.h"
#include "klassensender.h"
#include "klassenspeicher.h"
#include "klassentest.h"
#include "lernstandspeicher.h"

#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <unistd.h>

using namespace Klassentest;

namespace {

class Klasse : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Server().Bereit()) << qPrintable(Server().Fehler()); }
};

std::vector<Ausgangseintrag> stapelVon(const QString& klasse,
                                       const std::vector<Uebungseintrag>& u) {
    std::vector<Ausgangseintrag> stapel;
    qint64 zeile = 0;
    for (const Uebungseintrag& e : u)
        stapel.push_back({++zeile, klasse, e});
    return stapel;
}

std::vector<Uebungseintrag> zufaellige(const QString& name, int anzahl, unsigned saat) {
    std::mt19937 zufall(saat);
    std::vector<Uebungseintrag> alle;
    for (int i = 0; i < anzahl; ++i) {
        Uebungseintrag e = ZufaelligeUebung(zufall, name);
        e.ZeitMs = 1'760'000'000'000 + i * 1000; // distinct, so that the server's order is ours
        alle.push_back(e);
    }
    return alle;
}

// A record file of a test's own, with the learner's exercises in its outbox.
struct Raumrechner {
    QTemporaryDir Ordner;
    QString Datei() const { return Ordner.filePath(QStringLiteral("lernstand.sqlite")); }
};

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

// Runs the sender's rounds until it reports an empty outbox; false after `frist` ms.
bool sendeBisLeer(TKlassenSender& sender, int fristMs, std::vector<bool>* erreicht = nullptr) {
    QEventLoop schleife;
    bool leer = false;
    const auto verbindung =
        QObject::connect(&sender, &TKlassenSender::Stand, &schleife, [&](bool ok, qint64 wartend) {
            if (erreicht)
                erreicht->push_back(ok);
            if (ok && wartend == 0) {
                leer = true;
                schleife.quit();
            }
        });
    QTimer::singleShot(fristMs, &schleife, &QEventLoop::quit);
    sender.Anstossen();
    schleife.exec();
    QObject::disconnect(verbindung);
    return leer;
}

} // namespace

// The command runs again without harm, and leaves a newer schema alone.
TEST_F(Klasse, EinrichtungNochmalUndNeuererStand) {
    TPgVerbindung admin(Server().Als("postgres"));
    QString fehler;
    EXPECT_EQ(RichteKlassenraumEin(admin, &fehler), Einrichtung::SchonDa) << qPrintable(fehler);
    EXPECT_EQ(KlassenSchemaVersion(admin), KlassenVersion);

    TPgVerbindung zukunft(Server().Als("postgres", "postgres"));
    ASSERT_TRUE(zukunft.Verbinde());
    ASSERT_TRUE(zukunft.Fuehre("CREATE DATABASE zukunft").Gut);
    TPgVerbindung neu(Server().Als("postgres", "zukunft"));
    ASSERT_EQ(RichteKlassenraumEin(neu, &fehler), Einrichtung::Angelegt) << qPrintable(fehler);
    ASSERT_TRUE(neu.Fuehre("UPDATE tamblo.version SET version = version + 1").Gut);
    ASSERT_TRUE(neu.Fuehre("DROP TABLE tamblo.uebungen").Gut);
    EXPECT_EQ(RichteKlassenraumEin(neu, &fehler), Einrichtung::Neuer);
    EXPECT_EQ(KlassenSchemaVersion(neu), KlassenVersion + 1);
    EXPECT_EQ(neu.Fuehre("SELECT to_regclass('tamblo.uebungen') IS NULL").TextIn(0, 0), "t");
}

// What each role may do, as the server answers it: refused is SQLSTATE 42501.
TEST_F(Klasse, RechteDerRollen) {
    TrageEin(QStringLiteral("Rechte"), {QStringLiteral("Ida")});
    TPgVerbindung raum(Server().Als("raum"));
    const auto stapel =
        stapelVon(QStringLiteral("Rechte"), zufaellige(QStringLiteral("Ida"), 3, 1));
    ASSERT_EQ(SendeUebungen(raum, stapel).Ergebnis, Sendeergebnis::Gesendet)
        << qPrintable(raum.LetzterFehler());

    struct Fall {
        const char* Login;
        const char* Sql;
        bool Erlaubt;
    };
    const Fall faelle[] = {
        {"raum", "SELECT name FROM tamblo.klassen", true},
        {"raum", "SELECT name FROM tamblo.lernende", true},
        {"raum", "SELECT count(*) FROM tamblo.uebungen", false},
        {"raum", "SELECT kennung FROM tamblo.uebungen", false},
        {"raum", "UPDATE tamblo.uebungen SET level = 1", false},
        {"raum", "DELETE FROM tamblo.uebungen", false},
        {"raum", "TRUNCATE tamblo.uebungen", false},
        {"raum", "INSERT INTO tamblo.klassen (name) VALUES ('Fremd')", false},
        {"raum", "UPDATE tamblo.lernende SET name = 'X'", false},
        {"raum", "DELETE FROM tamblo.lernende", false},
        {"raum", "CREATE TABLE tamblo.eigen (x int)", false},
        {"lehrerin", "SELECT count(*) FROM tamblo.uebungen", true},
        {"lehrerin", "INSERT INTO tamblo.klassen (name) VALUES ('Neu')", true},
        {"lehrerin", "UPDATE tamblo.klassen SET name = 'Neu2' WHERE name = 'Neu'", true},
        {"lehrerin", "DELETE FROM tamblo.klassen WHERE name = 'Neu2'", true},
        {"lehrerin", "UPDATE tamblo.uebungen SET level = 1", false},
        {"lehrerin", "DELETE FROM tamblo.uebungen", false},
        {"lehrerin", "UPDATE tamblo.version SET version = 9", false},
    };
    for (const Fall& f : faelle) {
        TPgVerbindung v(Server().Als(f.Login));
        ASSERT_TRUE(v.Verbinde()) << qPrintable(v.LetzterFehler());
        const PgAntwort a = v.Fuehre(f.Sql);
        EXPECT_EQ(a.Gut, f.Erlaubt) << f.Login << ": " << f.Sql << " " << qPrintable(a.Fehler);
        if (!f.Erlaubt) {
            EXPECT_EQ(a.SqlState, QStringLiteral("42501")) << f.Login << ": " << f.Sql;
        }
    }
    EXPECT_EQ(UebungenDerKlasse(QStringLiteral("Rechte")).size(), 3u);
}

// A batch sent twice is stored once; names of any text arrive as typed; an
// exercise of a learner the list does not know is not stored and is named.
TEST_F(Klasse, EinmalGespeichertUndNamenWieGetippt) {
    const QString klasse = QStringLiteral("4b; DROP TABLE tamblo.uebungen; --");
    const std::vector<QString> namen = {
        QStringLiteral("O'Brien"), QStringLiteral("Jörg \"Jo\" Müller"), QStringLiteral("a;b;c"),
        QStringLiteral("x'); DELETE FROM tamblo.lernende; --"), QStringLiteral("$1 \\x00 ß€")};
    TrageEin(klasse, namen);
    std::vector<Uebungseintrag> alle;
    for (std::size_t i = 0; i < namen.size(); ++i)
        for (const Uebungseintrag& e : zufaellige(namen[i], 4, static_cast<unsigned>(10 + i)))
            alle.push_back(e);
    for (std::size_t i = 0; i < alle.size(); ++i)
        alle[i].ZeitMs = 1'760'000'000'000 + static_cast<qint64>(i);
    const auto stapel = stapelVon(klasse, alle);

    TPgVerbindung raum(Server().Als("raum"));
    for (int mal = 0; mal < 2; ++mal) {
        const Sendebericht b = SendeUebungen(raum, stapel);
        ASSERT_EQ(b.Ergebnis, Sendeergebnis::Gesendet) << qPrintable(b.Fehler);
        EXPECT_TRUE(b.OhneLernenden.empty());
    }
    EXPECT_EQ(UebungenDerKlasse(klasse), alle);

    std::vector<Uebungseintrag> fremd = zufaellige(QStringLiteral("Nicht auf der Liste"), 2, 99);
    fremd.push_back(zufaellige(namen[0], 1, 98)[0]);
    const Sendebericht b = SendeUebungen(raum, stapelVon(klasse, fremd));
    ASSERT_EQ(b.Ergebnis, Sendeergebnis::Gesendet) << qPrintable(b.Fehler);
    EXPECT_EQ(b.OhneLernenden, (std::vector<qint64>{1, 2}));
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
    std::vector<Uebungseintrag> u = zufaellige(QStringLiteral("Kai"), 5, 7);
    u.back().DauerMs = 424242;
    const auto stapel = stapelVon(QStringLiteral("Abbruch"), u);

    TPgVerbindung::Parameter p = Server().Als("raum");
    p.emplace_back("application_name", "abbruch");
    TPgVerbindung raum(p);
    Sendebericht bericht;
    std::thread sendet([&] { bericht = SendeUebungen(raum, stapel); });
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

    const Sendebericht nochmal = SendeUebungen(raum, stapel);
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
    const std::vector<Uebungseintrag> u = zufaellige(QStringLiteral("Ida"), 400, 11);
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
    const bool leer = sendeBisLeer(sender, 120000);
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
    std::vector<Uebungseintrag> u = zufaellige(QStringLiteral("Lea"), 30, 3);
    {
        TLernstandSpeicher ohne(rechner.Datei());
        for (int i = 0; i < 5; ++i)
            ASSERT_EQ(ohne.Speichere(zufaellige(QStringLiteral("Lea"), 1, 50 + i)[0]),
                      Speicherergebnis::Gespeichert);
    }
    TLernstandSpeicher speicher(rechner.Datei());
    speicher.SchreibeInAusgang(QStringLiteral("Ausgang"));
    for (const Uebungseintrag& e : u)
        ASSERT_EQ(speicher.Speichere(e), Speicherergebnis::Gespeichert);

    TAusgang ausgang(rechner.Datei());
    EXPECT_EQ(ausgang.Wartend(), 30);
    TKlassenSender sender(rechner.Datei(), Server().Als("raum"));
    ASSERT_TRUE(sendeBisLeer(sender, 30000));
    EXPECT_EQ(ausgang.Wartend(), 0);
    EXPECT_EQ(UebungenDerKlasse(QStringLiteral("Ausgang")), u);
}

// More exercises than a batch whose learner is not (yet) on the class list come first: they
// stay in the outbox and hold up none of those behind them; once the learner is added, they go
// too.
TEST_F(Klasse, UnbekannteHaltenDenAusgangNichtAuf) {
    const QString klasse = QStringLiteral("Vorbei");
    TrageEin(klasse, {QStringLiteral("Lea")});
    Raumrechner rechner;
    TLernstandSpeicher speicher(rechner.Datei());
    speicher.SchreibeInAusgang(klasse);
    const std::vector<Uebungseintrag> fremd = zufaellige(QStringLiteral("Neu"), 450, 7);
    const std::vector<Uebungseintrag> lea = zufaellige(QStringLiteral("Lea"), 20, 8);
    ASSERT_EQ(speicher.SpeichereAlle(fremd), Speicherergebnis::Gespeichert);
    ASSERT_EQ(speicher.SpeichereAlle(lea), Speicherergebnis::Gespeichert);

    TKlassenSender sender(rechner.Datei(), Server().Als("raum"));
    qint64 wartend = -1;
    QEventLoop schleife;
    QObject::connect(&sender, &TKlassenSender::Stand, &schleife, [&](bool ok, qint64 w) {
        if (ok && w >= 0) {
            wartend = w;
            schleife.quit();
        }
    });
    QTimer::singleShot(30000, &schleife, &QEventLoop::quit);
    sender.Anstossen();
    schleife.exec();
    EXPECT_EQ(wartend, 450);
    EXPECT_EQ(UebungenDerKlasse(klasse), lea);

    TrageEin(klasse, {QStringLiteral("Neu")});
    ASSERT_TRUE(sendeBisLeer(sender, 30000));
    EXPECT_EQ(UebungenDerKlasse(klasse).size(), fremd.size() + lea.size());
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
    const std::vector<Uebungseintrag> u = zufaellige(QStringLiteral("Ben"), 12, 4);
    for (const Uebungseintrag& e : u)
        ASSERT_EQ(speicher.Speichere(e), Speicherergebnis::Gespeichert);
    std::vector<bool> erreicht;
    EXPECT_FALSE(sendeBisLeer(sender, 1500, &erreicht));
    ASSERT_FALSE(erreicht.empty());
    EXPECT_FALSE(erreicht.front());

    ASSERT_TRUE(Server().Starte()) << qPrintable(Server().Fehler());
    EXPECT_TRUE(sendeBisLeer(sender, 60000));
    EXPECT_EQ(UebungenDerKlasse(QStringLiteral("Weg")), u);
}

// The teacher's class table over a span: per learner the counts of the span,
// the last exercise of all, a learner who never practised with zeros. The
// expected figures are the hand-built lines' own.
TEST_F(Klasse, KlassentabelleZaehltJeLernenden) {
    const QString klasse = QStringLiteral("Tabelle");
    TrageEin(klasse, {QStringLiteral("Mia"), QStringLiteral("Ben"), QStringLiteral("Nie")});
    constexpr qint64 T = 1'765'000'000'000; // inside the span [T, T + 1 day)
    const Uebungszeile zeilen[] = {
        // Mia: right with fewest, right with more, too much by 2 ct, too little by 1 EUR,
        // a right one declined, and one right before the span.
        {"Mia", T + 1000, 1, 480, 500, "20C", 4000, false},
        {"Mia", T + 2000, 1, 480, 500, "10C 10C", 6000, false},
        {"Mia", T + 3000, 2, 480, 500, "20C 2C", 8000, false},
        {"Mia", T + 4000, 3, 300, 500, "1E", 2000, false},
        {"Mia", T + 5000, 1, 480, 500, "20C", 1000, true},
        {"Mia", T - 1000, 1, 480, 500, "20C", 1000, false},
        // Ben: one too little by 10 ct, the last of all after the span.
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
    ASSERT_EQ(SendeUebungen(raum, stapel).Ergebnis, Sendeergebnis::Gesendet);

    TPgVerbindung lehrerin(Server().Als("lehrerin"));
    QString fehler;
    const auto tabelle = Klassentabelle(lehrerin, klasse, T, T + 86'400'000, &fehler);
    ASSERT_TRUE(tabelle) << qPrintable(fehler);
    const std::vector<Klassenzeile> erwartet = {
        {QStringLiteral("Ben"), 1, 0, 0, 0, 1, 3000, T + 90'000'000},
        {QStringLiteral("Mia"), 4, 2, 1, 1, 1, 20000, T + 5000},
        {QStringLiteral("Nie"), 0, 0, 0, 0, 0, 0, std::nullopt},
    };
    EXPECT_EQ(*tabelle, erwartet);

    // The learners' login may not read it.
    EXPECT_FALSE(Klassentabelle(raum, klasse, T, T + 86'400'000, &fehler));
}

// A learner's exercises come back page by page, each once and whole, also where many share
// one moment and a page ends among them; the reader may stop early.
TEST_F(Klasse, JedeUebungEinesLernendenSeitenweise) {
    const QString klasse = QStringLiteral("Seiten");
    TrageEin(klasse, {QStringLiteral("Viel")});
    std::vector<Uebungseintrag> alle = zufaellige(QStringLiteral("Viel"), 12'001, 11);
    for (std::size_t i = 0; i < alle.size(); ++i)
        alle[i].ZeitMs = 1'765'000'000'000 + qint64(i % 4); // four moments only
    TPgVerbindung raum(Server().Als("raum"));
    for (std::size_t ab = 0; ab < alle.size(); ab += 2000) {
        const std::vector<Uebungseintrag> teil(alle.begin() + qsizetype(ab),
                                               alle.begin() +
                                                   qsizetype(std::min(ab + 2000, alle.size())));
        ASSERT_EQ(SendeUebungen(raum, stapelVon(klasse, teil)).Ergebnis, Sendeergebnis::Gesendet);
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
        &fehler))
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
        [&](const Uebungseintrag&) { return ++genommen < 3; }, &fehler));
    EXPECT_EQ(genommen, 3);
    EXPECT_TRUE(fehler.isEmpty());
    // The learners' login may not read exercises.
    EXPECT_FALSE(JedeUebungVon(
        raum, klasse, QStringLiteral("Viel"), [](const Uebungseintrag&) { return true; }, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

// An imported list adds classes and learners once, in one transaction; the
// learners' login is refused and adds nothing.
TEST_F(Klasse, KlassenlisteImportieren) {
    const std::vector<Klassenmitglied> liste = {
        {QStringLiteral("Import 1"), QStringLiteral("O'Brien; Kai")},
        {QStringLiteral("Import 1"), QStringLiteral("x'); DROP TABLE tamblo.lernende; --")},
        {QStringLiteral("Import 2"), QStringLiteral("Zoë \"Z\"")},
    };
    TPgVerbindung raum(Server().Als("raum"));
    QString fehler;
    EXPECT_FALSE(ImportiereKlassenliste(raum, liste, &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("permission denied"))) << qPrintable(fehler);

    TPgVerbindung lehrerin(Server().Als("lehrerin"));
    EXPECT_EQ(ImportiereKlassenliste(lehrerin, liste, &fehler), 3) << qPrintable(fehler);
    EXPECT_EQ(ImportiereKlassenliste(lehrerin, liste, &fehler), 0) << qPrintable(fehler);
    const auto gelesen =
        HoleKlassenliste(raum, {QStringLiteral("Import 1"), QStringLiteral("Import 2")}, &fehler);
    ASSERT_TRUE(gelesen) << qPrintable(fehler);
    std::vector<Klassenmitglied> sortiert = liste;
    SortiereKlassenliste(sortiert);
    EXPECT_EQ(*gelesen, sortiert);
}

// TLS as the room's configuration asks for it: with verify-full and the
// school's CA the connection is encrypted; a CA that did not sign the
// server's certificate is refused before any exercise leaves the machine.
TEST(KlasseTls, VerifyFullMitDerSchulCa) {
    const int port = 20000 + static_cast<int>(::getpid() % 20000);
    TPruefServer tls(port);
    ASSERT_TRUE(tls.Bereit()) << qPrintable(tls.Fehler());
    QTemporaryDir ordner;
    const QString dienste = ordner.filePath(QStringLiteral("pg_service.conf"));
    QFile f(dienste);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[schule]\nhost=127.0.0.1\nport=%1\ndbname=tamblo\nuser=raum\n"
                           "sslrootcert=%2\n\n[fremd]\nhost=127.0.0.1\nport=%1\ndbname=tamblo\n"
                           "user=raum\nsslrootcert=%3\n")
                .arg(port)
                .arg(tls.Ca(), ordner.filePath(QStringLiteral("fremd.crt")))
                .toUtf8());
    f.close();
    // Another CA, made like the school's but not the one that signed.
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                   "/CN=Fremd", "-keyout", ordner.filePath(QStringLiteral("fremd.key")), "-out",
                   ordner.filePath(QStringLiteral("fremd.crt"))});
    ASSERT_TRUE(openssl.waitForFinished(60000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAll().constData();
    qputenv("PGSERVICEFILE", dienste.toUtf8());
    Klassenraum raum;
    raum.Dienst = QStringLiteral("schule");
    ASSERT_EQ(raum.Tls, QStringLiteral("verify-full"));
    TPgVerbindung schule(raum.Verbindungsparameter());
    ASSERT_TRUE(schule.Verbinde()) << qPrintable(schule.LetzterFehler());
    const PgAntwort ssl = schule.Fuehre("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()");
    ASSERT_TRUE(ssl.Gut) << qPrintable(ssl.Fehler);
    EXPECT_EQ(ssl.TextIn(0, 0), QStringLiteral("t"));

    raum.Dienst = QStringLiteral("fremd");
    TPgVerbindung fremd(raum.Verbindungsparameter());
    EXPECT_FALSE(fremd.Verbinde());
    EXPECT_TRUE(fremd.LetzterFehler().contains(QStringLiteral("certificate")))
        << qPrintable(fremd.LetzterFehler());
    qunsetenv("PGSERVICEFILE");
}
