// Runs the class record's tests inside a QCoreApplication named "tamblo", with
// one PostgreSQL server of their own, started before the first test and
// stopped and removed after the last.
#include "klassentest.h"

#include "../zufallsuebung.h"
#include "klassenregeln.h"
#include "klassenspeicher.h"
#include "stueckzahlblob.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

#include <random>

#include <gtest/gtest.h>

#include <memory>

namespace Klassentest {

namespace {

// Set by ServerUmgebung::SetUp and emptied by its TearDown, so it is null during static
// initialization and in main outside RUN_ALL_TESTS.
std::unique_ptr<TPruefServer> server;

// GoogleTest takes ownership of the registered environment, which is why main creates it with a
// bare new.
class ServerUmgebung : public ::testing::Environment {
public:
    // With TLS on 127.0.0.1 as well, for the tests that connect as a school's machines do.
    void SetUp() override { server = std::make_unique<TPruefServer>(TPruefServer::FreierPort()); }
    void TearDown() override { server.reset(); }
};

} // namespace

// Valid only between SetUp and TearDown. The tests share this one server, so whatever a test
// leaves in the database is visible to the next; hence their distinct class names.
TPruefServer& Server() {
    return *server;
}

// May be called again for the same class, even with no names, just to assign the room. The ASSERT
// macros leave only this function: after a failure the calling test runs on, with the failure
// recorded.
void TrageEin(const QString& klasse, const std::vector<QString>& namen, const char* lehrkraft,
              const char* raum) {
    TPgVerbindung lehrerin(Server().Als(lehrkraft));
    ASSERT_TRUE(lehrerin.Verbinde()) << qPrintable(lehrerin.LetzterFehler());
    const PgAntwort k =
        lehrerin.Fuehre("SELECT tamblo.klasse_anlegen($1)", TPgWerte().Text(klasse));
    ASSERT_TRUE(k.Gut) << qPrintable(k.Fehler);
    // The administration lets the room practise the class.
    TPgVerbindung verwaltung(Server().Als("verwaltung"));
    // If the connection fails, an empty answer takes the place of the query's, and the assertion
    // below prints the connection's error.
    const PgAntwort r =
        verwaltung.Verbinde()
            ? verwaltung.Fuehre("INSERT INTO tamblo.raeume (raum, klasse_id) SELECT"
                                " $2, id FROM tamblo.klassen WHERE name = $1"
                                " ON CONFLICT DO NOTHING",
                                TPgWerte().Text(klasse).Text(QString::fromLatin1(raum)))
            : PgAntwort{};
    ASSERT_TRUE(r.Gut) << qPrintable(verwaltung.LetzterFehler());
    for (const QString& name : namen) {
        const PgAntwort l = lehrerin.Fuehre(
            "INSERT INTO tamblo.lernende (klasse_id, name) SELECT id, $2 FROM tamblo.klassen "
            "WHERE name = $1 ON CONFLICT DO NOTHING",
            TPgWerte().Text(klasse).Text(name));
        ASSERT_TRUE(l.Gut) << qPrintable(l.Fehler);
    }
}

// Ordered by time, then identifier, so a test can compare the result with its own list by ==,
// provided that list is in the same order. A failed connection gives an empty list.
std::vector<Uebungseintrag> UebungenDerKlasse(const QString& klasse) {
    TPgVerbindung lehrerin(Server().Als("lehrerin"));
    std::vector<Uebungseintrag> alle;
    if (!lehrerin.Verbinde())
        return alle;
    const PgAntwort a = lehrerin.Fuehre(
        "SELECT u.kennung, u.zeit_ms, u.level, u.rechnung_cent, u.zahlung_cent, u.gelegt,"
        " u.urteil, u.differenz_cent, u.abgelehnt, u.dauer_ms, u.legeart, u.wenigste, l.name,"
        " u.gelegt_stuecke, u.wenigste_stuecke"
        " FROM tamblo.uebungen u JOIN tamblo.lernende l ON l.id = u.lernende_id"
        " JOIN tamblo.klassen k ON k.id = l.klasse_id WHERE k.name = $1"
        " ORDER BY u.zeit_ms, u.kennung",
        TPgWerte().Text(klasse));
    EXPECT_TRUE(a.Gut) << qPrintable(a.Fehler);
    // The column numbers follow the order of the SELECT list; a column inserted in the middle
    // shifts all those after it.
    for (std::size_t z = 0; z < a.Zeilen.size(); ++z) {
        Uebungseintrag e;
        e.Kennung = QUuid::fromString(a.TextIn(z, 0));
        e.ZeitMs = a.ZahlIn(z, 1);
        e.Level = static_cast<int>(a.ZahlIn(z, 2));
        e.RechnungCent = a.ZahlIn(z, 3);
        e.ZahlungCent = a.ZahlIn(z, 4);
        EXPECT_TRUE(EntpackeStueckzahlen(a.BytesIn(z, 5), e.Gelegt));
        e.Ergebnis = static_cast<Urteil>(a.ZahlIn(z, 6));
        e.DifferenzCent = a.ZahlIn(z, 7);
        e.Abgelehnt = a.TextIn(z, 8) == QLatin1String("t");
        e.DauerMs = a.ZahlIn(z, 9);
        e.Art = static_cast<Legeart>(a.ZahlIn(z, 10));
        EXPECT_TRUE(EntpackeStueckzahlen(a.BytesIn(z, 11), e.Wenigste));
        e.Lernender = a.TextIn(z, 12);
        // The table stores the piece counts beside the packed pieces, so both are checked to
        // agree.
        EXPECT_EQ(a.ZahlIn(z, 13), AnzahlStuecke(e.Gelegt));
        EXPECT_EQ(a.ZahlIn(z, 14), AnzahlStuecke(e.Wenigste));
        alle.push_back(e);
    }
    return alle;
}

// Returns -1 when the connection or query fails, so a failure can't pass for a count of 0.
int ZeilenMitKennung(const QUuid& kennung) {
    TPgVerbindung admin(Server().Als("postgres"));
    if (!admin.Verbinde())
        return -1;
    const PgAntwort a =
        admin.Fuehre("SELECT count(*) FROM tamblo.uebungen WHERE kennung = $1::uuid",
                     TPgWerte().Text(kennung.toString(QUuid::WithoutBraces)));
    return a.Gut ? static_cast<int>(a.ZahlIn(0, 0)) : -1;
}

// Returns the first cell of the first row, or an empty string if the connection or query fails or
// no row comes back.
QString AlsBesitzer(const char* sql, const TPgWerte& werte) {
    TPgVerbindung admin(Server().Als("postgres"));
    if (!admin.Verbinde())
        return {};
    const PgAntwort a = admin.Fuehre(sql, werte);
    EXPECT_TRUE(a.Gut) << sql << ": " << qPrintable(a.Fehler);
    return a.Gut && !a.Zeilen.empty() && !a.Zeilen[0].empty() ? a.TextIn(0, 0) : QString();
}

// Rows are numbered from 1 in the order given; a refusal names its exercise by this number, so the
// first of the list is refused as 1.
std::vector<Ausgangseintrag> StapelVon(const QString& klasse,
                                       const std::vector<Uebungseintrag>& u) {
    std::vector<Ausgangseintrag> stapel;
    qint64 zeile = 0;
    for (const Uebungseintrag& e : u)
        stapel.push_back({++zeile, klasse, e});
    return stapel;
}

// The start is fixed at the first call, so two calls give the same times: entry 0 at the start,
// entry 5 five seconds later. Tests that join several lists in one class set the times anew.
std::vector<Uebungseintrag> Zufaellige(const QString& name, int anzahl, unsigned saat) {
    // Within the school years kept, and before the server's clock.
    static const qint64 anfang = QDateTime::currentMSecsSinceEpoch() - 10 * 86'400'000LL;
    std::mt19937 zufall(saat);
    std::vector<Uebungseintrag> alle;
    for (int i = 0; i < anzahl; ++i) {
        Uebungseintrag e = ZufaelligeUebung(zufall, name);
        e.ZeitMs = anfang + i * 1000;
        alle.push_back(e);
    }
    return alle;
}

// Returns true only if the sender reports the server reached and nothing waiting before the time
// is up. The optional list collects whether each report reached the server.
bool SendeBisLeer(TKlassenSender& sender, int fristMs, std::vector<bool>* erreicht) {
    QEventLoop schleife;
    bool leer = false;
    // Connected before the sender is nudged, so that no report is missed. With the loop as
    // context, the lambda runs in the loop's thread and may touch these locals.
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
    // The sender outlives this call and may be used for another, while the lambda refers to locals
    // that end here.
    QObject::disconnect(verbindung);
    return leer;
}

// EXCEPT works one way only, so both differences are added: a day kept as 4 but recomputed as 5
// counts 2, a day missing from the table counts 1. A failed query gives an empty text, which is
// not "0" either.
bool SummenStimmen(QString* unterschied) {
    // The sums kept, against the same sums made from scratch; both ways.
    const std::string neu = "SELECT * FROM (" + Tagessummen("tamblo.uebungen") + ") x";
    const std::string sql = "SELECT (SELECT count(*) FROM (SELECT * FROM tamblo.tage EXCEPT " +
                            neu + ") a) + (SELECT count(*) FROM (" + neu +
                            " EXCEPT SELECT * FROM tamblo.tage) b)";
    const QString zahl = AlsBesitzer(sql.c_str());
    if (unterschied)
        *unterschied = zahl;
    return zahl == QLatin1String("0");
}

} // namespace Klassentest

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Created after GoogleTest has taken its own flags out of argv, and alive until all tests are
    // done, since the event loops in SendeBisLeer need it.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tamblo"));
    ::testing::AddGlobalTestEnvironment(new Klassentest::ServerUmgebung);
    return RUN_ALL_TESTS();
}
