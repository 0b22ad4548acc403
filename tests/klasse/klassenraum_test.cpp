// The room's configuration file as the admin writes it: what is read, and
// what is refused with a message naming the file.
#include "klassenraum.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Dienst, Tls and Klassen count only when Brauchbar is true; refused cases leave them empty
// because the test returns before reading them.
struct Fall {
    const char* Name;
    const char* Inhalt;
    bool Brauchbar;
    const char* Dienst;
    const char* Tls;
    QStringList Klassen;
};

class Konfiguration : public ::testing::TestWithParam<Fall> {};

} // namespace

TEST_P(Konfiguration, GelesenOderAbgelehnt) {
    const Fall& f = GetParam();
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("klassenraum.conf"));
    QFile out(datei);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(f.Inhalt);
    // Closing flushes the buffered bytes; without it LiesKlassenraum could find an empty file.
    out.close();
    QString fehler;
    const std::optional<Klassenraum> k = LiesKlassenraum(datei, &fehler);
    // Has to be an ASSERT: after a mere EXPECT the lines below would dereference an empty
    // optional.
    ASSERT_EQ(k.has_value(), f.Brauchbar) << qPrintable(fehler);
    if (!f.Brauchbar) {
        EXPECT_TRUE(fehler.contains(datei)) << qPrintable(fehler);
        return;
    }
    EXPECT_TRUE(fehler.isEmpty());
    EXPECT_EQ(k->Dienst, QString::fromUtf8(f.Dienst));
    EXPECT_EQ(k->Tls, QString::fromUtf8(f.Tls));
    EXPECT_EQ(k->Klassen, f.Klassen);
    // libpq gets the service and the TLS mode as values of their own keywords.
    const PgParameter p = k->Verbindungsparameter();
    // The checks go by position, so service must stay the first parameter and sslmode the second.
    EXPECT_EQ(p.at(0), (std::pair<QByteArray, QByteArray>{"service", f.Dienst}));
    EXPECT_EQ(p.at(1), (std::pair<QByteArray, QByteArray>{"sslmode", f.Tls}));
}

// In TlsVorgabe the missing TLS key yields verify-full, and "4a, 4a , 3c" becomes 4a and 3c:
// blanks trimmed, the duplicate dropped, the order kept. Quotes keep the comma inside "Bären, 2".
// A list of only a comma and blanks counts as no class and is refused, as is a service name with a
// blank or an equals sign.
INSTANTIATE_TEST_SUITE_P(
    Klassenraum, Konfiguration,
    ::testing::Values(
        Fall{"vollstaendig",
             "[Server]\nDienst=tamblo\nTLS=require\n[Raum]\nKlassen=4a, 4b\n",
             true,
             "tamblo",
             "require",
             {"4a", "4b"}},
        Fall{"TlsVorgabe",
             "[Server]\nDienst=schule.raum-12\n[Raum]\nKlassen=4a, 4a , 3c\n",
             true,
             "schule.raum-12",
             "verify-full",
             {"4a", "3c"}},
        Fall{"Umlaute",
             "[Server]\nDienst=t\n[Raum]\nKlassen=\"Bären, 2\", Füchse\n",
             true,
             "t",
             "verify-full",
             {"Bären, 2", "Füchse"}},
        Fall{"DienstMitLeerzeichen",
             "[Server]\nDienst=tamblo host=evil\n[Raum]\nKlassen=4a\n",
             false,
             "",
             "",
             {}},
        Fall{
            "DienstMitGleich", "[Server]\nDienst=\"x=y\"\n[Raum]\nKlassen=4a\n", false, "", "", {}},
        Fall{"OhneDienst", "[Raum]\nKlassen=4a\n", false, "", "", {}},
        Fall{
            "FalscheTls", "[Server]\nDienst=t\nTLS=immer\n[Raum]\nKlassen=4a\n", false, "", "", {}},
        Fall{"OhneKlassen", "[Server]\nDienst=t\n[Raum]\nKlassen= , \n", false, "", "", {}}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.Name); });

// A missing file also gives no room, but unlike a refused one it leaves the message empty. The
// text put in beforehand proves that the call clears it.
TEST(Klassenraum, OhneDateiKeineMeldung) {
    QTemporaryDir ordner;
    QString fehler = QStringLiteral("alt");
    EXPECT_FALSE(LiesKlassenraum(ordner.filePath(QStringLiteral("fehlt.conf")), &fehler));
    EXPECT_TRUE(fehler.isEmpty());
}
