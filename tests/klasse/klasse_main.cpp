// Runs the class record's tests inside a QCoreApplication named "tamblo", with
// one PostgreSQL server of their own, started before the first test and
// stopped and removed after the last.
#include "klassentest.h"

#include "klassenspeicher.h"
#include "stueckzahlblob.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace Klassentest {

namespace {

// Null until SetUp has run and again after TearDown, so Server() may be called only from tests,
// not from static initialisers.
std::unique_ptr<TPruefServer> server;

class ServerUmgebung : public ::testing::Environment {
public:
    void SetUp() override { server = std::make_unique<TPruefServer>(); }
    // Ends the server inside RUN_ALL_TESTS, while the QCoreApplication in main still exists; left
    // to static destruction, it would outlive the application.
    void TearDown() override { server.reset(); }
};

} // namespace

TPruefServer& Server() {
    return *server;
}

// Can be called again for the same class to add learners later, since rows already there are
// skipped. A failed ASSERT leaves only this function; the calling test runs on.
void TrageEin(const QString& klasse, const std::vector<QString>& namen) {
    TPgVerbindung lehrerin(Server().Als("lehrerin"));
    ASSERT_TRUE(lehrerin.Verbinde()) << qPrintable(lehrerin.LetzterFehler());
    const PgAntwort k = lehrerin.Fuehre(
        "INSERT INTO tamblo.klassen (name) VALUES ($1) ON CONFLICT (name) DO NOTHING",
        TPgWerte().Text(klasse));
    ASSERT_TRUE(k.Gut) << qPrintable(k.Fehler);
    for (const QString& name : namen) {
        // The class id is looked up by name in the same statement. Both texts travel as
        // parameters, so quotes and semicolons in a name stay plain text.
        const PgAntwort l = lehrerin.Fuehre(
            "INSERT INTO tamblo.lernende (klasse_id, name) SELECT id, $2 FROM tamblo.klassen "
            "WHERE name = $1 ON CONFLICT DO NOTHING",
            TPgWerte().Text(klasse).Text(name));
        ASSERT_TRUE(l.Gut) << qPrintable(l.Fehler);
    }
}

// Gives the exercises by time, then by id, so a test can compare the whole vector with what it
// sent if its times ascend. A failed login also yields an empty vector.
std::vector<Uebungseintrag> UebungenDerKlasse(const QString& klasse) {
    TPgVerbindung lehrerin(Server().Als("lehrerin"));
    std::vector<Uebungseintrag> alle;
    if (!lehrerin.Verbinde())
        return alle;
    // The values are read by position below: a column added or moved here shifts the indices
    // there.
    const PgAntwort a = lehrerin.Fuehre(
        "SELECT u.kennung, u.zeit_ms, u.level, u.rechnung_cent, u.zahlung_cent, u.gelegt,"
        " u.urteil, u.differenz_cent, u.abgelehnt, u.dauer_ms, u.legeart, u.wenigste, l.name,"
        " u.gelegt_stuecke, u.wenigste_stuecke"
        " FROM tamblo.uebungen u JOIN tamblo.lernende l ON l.id = u.lernende_id"
        " JOIN tamblo.klassen k ON k.id = l.klasse_id WHERE k.name = $1"
        " ORDER BY u.zeit_ms, u.kennung",
        TPgWerte().Text(klasse));
    EXPECT_TRUE(a.Gut) << qPrintable(a.Fehler);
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
        // The piece counts have columns of their own; each must agree with the counts unpacked
        // from the bytes beside it.
        EXPECT_EQ(a.ZahlIn(z, 13), AnzahlStuecke(e.Gelegt));
        EXPECT_EQ(a.ZahlIn(z, 14), AnzahlStuecke(e.Wenigste));
        alle.push_back(e);
    }
    return alle;
}

// Gives -1 when the server could not be asked, so that a failure is not taken for 0 rows.
int ZeilenMitKennung(const QUuid& kennung) {
    TPgVerbindung lehrerin(Server().Als("lehrerin"));
    if (!lehrerin.Verbinde())
        return -1;
    const PgAntwort a =
        lehrerin.Fuehre("SELECT count(*) FROM tamblo.uebungen WHERE kennung = $1::uuid",
                        TPgWerte().Text(kennung.toString(QUuid::WithoutBraces)));
    return a.Gut ? static_cast<int>(a.ZahlIn(0, 0)) : -1;
}

} // namespace Klassentest

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Comes after InitGoogleTest, which takes its own flags out of argv, and outlives the tests,
    // whose event loops and timers need it.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tamblo"));
    ::testing::AddGlobalTestEnvironment(new Klassentest::ServerUmgebung);
    return RUN_ALL_TESTS();
}
