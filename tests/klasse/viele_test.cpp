// Thirty machines of a room at once, each a process with its own record file
// and outbox, each storing a thousand exercises of its learner while its
// sender sends them: afterwards the server holds every printed exercise
// exactly once. The same with the server stopped in the middle of the run and
// started again a minute later (KLASSEN_PAUSE_S seconds), and with the
// senders' connections ended by the server again and again (a busy one every
// 100 ms), in the middle of their transactions too. And one machine killed
// again and again while it stores and sends.
#include "ausgang.h"
#include "klassentest.h"
#include "lernstandabfrage.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <thread>

using namespace Klassentest;

namespace {

constexpr int Rechner = 30;
constexpr int JeRechner = 1000;

struct Lauf {
    QSet<QString> Gedruckt; // every id a writer printed once stored
    int Fehlgeschlagen = 0;
    QString Meldungen;
};

// Starts the thirty writers with `pauseMs` after each exercise, calls
// `waehrenddessen` while they run, and collects what they printed.
Lauf laufen(const QString& klasse, int pauseMs, const std::function<void()>& waehrenddessen) {
    std::vector<QString> namen;
    for (int i = 0; i < Rechner; ++i)
        namen.push_back(QStringLiteral("Kind %1").arg(i + 1));
    TrageEin(klasse, namen);
    QTemporaryDir ordner;
    std::vector<std::unique_ptr<QProcess>> schreiber;
    for (int i = 0; i < Rechner; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), ordner.filePath(QString::number(i)));
        env.insert(QStringLiteral("PGHOST"), Server().Ordner());
        env.insert(QStringLiteral("PGPORT"), QString::number(Server().Port()));
        env.insert(QStringLiteral("PGPORT"), QString::number(Server().Port()));
        env.insert(QStringLiteral("PGDATABASE"), QStringLiteral("tamblo"));
        env.insert(QStringLiteral("PGUSER"), QStringLiteral("raum"));
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(KLASSEN_SCHREIBER),
                 {QString::number(JeRechner), klasse, namen[static_cast<std::size_t>(i)],
                  QString::number(pauseMs)});
        schreiber.push_back(std::move(p));
    }
    if (waehrenddessen)
        waehrenddessen();
    Lauf lauf;
    for (auto& p : schreiber) {
        const bool fertig = p->waitForFinished(900000);
        for (const QByteArray& zeile : p->readAllStandardOutput().split('\n'))
            if (!zeile.isEmpty())
                lauf.Gedruckt.insert(QString::fromLatin1(zeile));
        if (!fertig || p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0) {
            ++lauf.Fehlgeschlagen;
            lauf.Meldungen += QString::fromLocal8Bit(p->readAllStandardError());
        }
    }
    return lauf;
}

// Every printed id on the server exactly once, and nothing else of the class.
void pruefeJedeGenauEinmal(const QString& klasse, const Lauf& lauf) {
    EXPECT_EQ(lauf.Fehlgeschlagen, 0) << qPrintable(lauf.Meldungen);
    EXPECT_EQ(lauf.Gedruckt.size(), Rechner * JeRechner);
    TPgVerbindung lehrerin(Server().Als("lehrerin"));
    ASSERT_TRUE(lehrerin.Verbinde());
    const PgAntwort a = lehrerin.Fuehre(
        "SELECT u.kennung, l.name FROM tamblo.uebungen u JOIN tamblo.lernende l ON l.id ="
        " u.lernende_id JOIN tamblo.klassen k ON k.id = l.klasse_id WHERE k.name = $1",
        TPgWerte().Text(klasse));
    ASSERT_TRUE(a.Gut) << qPrintable(a.Fehler);
    QSet<QString> aufDemServer;
    QHash<QString, int> jeKind;
    for (std::size_t z = 0; z < a.Zeilen.size(); ++z) {
        aufDemServer.insert(a.TextIn(z, 0));
        ++jeKind[a.TextIn(z, 1)];
    }
    EXPECT_EQ(a.Zeilen.size(), static_cast<std::size_t>(Rechner * JeRechner));
    EXPECT_EQ(aufDemServer, lauf.Gedruckt);
    EXPECT_EQ(jeKind.size(), Rechner);
    for (auto it = jeKind.cbegin(); it != jeKind.cend(); ++it)
        EXPECT_EQ(it.value(), JeRechner) << qPrintable(it.key());
}

class Viele : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Server().Bereit()) << qPrintable(Server().Fehler()); }
};

} // namespace

TEST_F(Viele, DreissigRechnerJeTausend) {
    QElapsedTimer uhr;
    uhr.start();
    const Lauf lauf = laufen(QStringLiteral("Viele"), 0, {});
    std::printf("30 x 1000 exercises stored and sent in %.1f s\n", uhr.elapsed() / 1000.0);
    pruefeJedeGenauEinmal(QStringLiteral("Viele"), lauf);
}

TEST_F(Viele, ServerMittenImLaufWegUndWieder) {
    const int pauseS = qEnvironmentVariableIsSet("KLASSEN_PAUSE_S")
                           ? qEnvironmentVariableIntValue("KLASSEN_PAUSE_S")
                           : 60;
    bool gestoppt = false, gestartet = false;
    const Lauf lauf = laufen(QStringLiteral("Pause"), 10, [&] {
        QThread::sleep(3);
        gestoppt = Server().Stoppe();
        QThread::sleep(static_cast<unsigned long>(pauseS));
        gestartet = Server().Starte();
    });
    ASSERT_TRUE(gestoppt && gestartet) << qPrintable(Server().Fehler());
    pruefeJedeGenauEinmal(QStringLiteral("Pause"), lauf);
}

TEST_F(Viele, VerbindungenImmerWiederBeendet) {
    std::atomic<bool> fertig = false;
    int beendet = 0;
    std::thread moerder([&] {
        TPgVerbindung admin(Server().Als("postgres"));
        while (!fertig) {
            if (admin.Verbinde()) {
                const PgAntwort a = admin.Fuehre(
                    "SELECT count(*) FILTER (WHERE pg_terminate_backend(pid)) FROM"
                    " (SELECT pid FROM pg_stat_activity WHERE application_name = 'tamblo'"
                    " AND state <> 'idle' ORDER BY random() LIMIT 1) AS einer");
                if (a.Gut && !a.Zeilen.empty())
                    beendet += static_cast<int>(a.ZahlIn(0, 0));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    const Lauf lauf = laufen(QStringLiteral("Beendet"), 2, [] {});
    fertig = true;
    moerder.join();
    std::printf("%d connections ended while busy\n", beendet);
    EXPECT_GT(beendet, 0);
    pruefeJedeGenauEinmal(QStringLiteral("Beendet"), lauf);
}

// A room's machine killed again and again at random moments while it stores and sends, then
// started once more to send what is left: every exercise its record holds is on the server
// exactly once, nothing the record lacks is there, every one it said was stored is kept, and
// the outbox is empty.
TEST_F(Viele, RechnerImmerWiederGetoetet) {
    const QString klasse = QStringLiteral("Abbruch");
    TrageEin(klasse, {QStringLiteral("Kim")});
    QTemporaryDir ordner;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), ordner.path());
    env.insert(QStringLiteral("PGHOST"), Server().Ordner());
    env.insert(QStringLiteral("PGPORT"), QString::number(Server().Port()));
    env.insert(QStringLiteral("PGDATABASE"), QStringLiteral("tamblo"));
    env.insert(QStringLiteral("PGUSER"), QStringLiteral("raum"));
    const auto starte = [&](int anzahl) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(KLASSEN_SCHREIBER),
                 {QString::number(anzahl), klasse, QStringLiteral("Kim"), QStringLiteral("3")});
        return p;
    };
    std::mt19937 zufall(std::random_device{}());
    QSet<QString> gedruckt;
    constexpr int Toetungen = 40;
    for (int i = 0; i < Toetungen; ++i) {
        std::unique_ptr<QProcess> p = starte(60);
        ASSERT_TRUE(p->waitForStarted());
        QThread::msleep(std::uniform_int_distribution<int>(20, 300)(zufall));
        p->kill();
        p->waitForFinished();
        for (const QByteArray& zeile : p->readAllStandardOutput().split('\n'))
            if (!zeile.isEmpty())
                gedruckt.insert(QString::fromLatin1(zeile));
    }
    std::unique_ptr<QProcess> rest = starte(0);
    ASSERT_TRUE(rest->waitForFinished(120000));
    ASSERT_EQ(rest->exitCode(), 0) << rest->readAllStandardError().constData();

    const QString datei = ordner.filePath(QStringLiteral("tamblo/lernstand.sqlite"));
    QSet<QString> lokal;
    TLernstandAbfrage abfrage(datei);
    ASSERT_TRUE(abfrage.JedeUebung(QStringLiteral("Kim"), [&](const Uebungseintrag& e) {
        lokal.insert(e.Kennung.toString(QUuid::WithoutBraces));
        return true;
    }));
    QSet<QString> auf;
    for (const Uebungseintrag& e : UebungenDerKlasse(klasse)) {
        EXPECT_FALSE(auf.contains(e.Kennung.toString(QUuid::WithoutBraces)));
        auf.insert(e.Kennung.toString(QUuid::WithoutBraces));
    }
    EXPECT_GT(gedruckt.size(), 0);
    EXPECT_TRUE(gedruckt.subtract(lokal).isEmpty()) << "stored, said so, and lost";
    EXPECT_EQ(auf, lokal);
    EXPECT_EQ(TAusgang(datei).Wartend(), 0);
    std::printf("%d kills, %lld exercises in the record, each once on the server\n", Toetungen,
                static_cast<long long>(lokal.size()));
}
