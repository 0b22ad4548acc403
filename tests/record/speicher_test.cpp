// Storing exercises and reading them back, the file's form on disk, and a
// file of the first layout opened by today's program.
#include "lernstandabfrage.h"
#include "lernstandschema.h"
#include "lernstandspeicher.h"
#include "lernstandtest.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <random>
#include <sys/stat.h>
#include <vector>

using namespace Lernstandtest;

namespace {

std::vector<Uebungseintrag> alleVon(const QString& datei, const QString& lernender) {
    TLernstandAbfrage abfrage(datei);
    std::vector<Uebungseintrag> alle;
    EXPECT_TRUE(abfrage.JedeUebung(lernender, [&](const Uebungseintrag& e) {
        alle.push_back(e);
        return true;
    }));
    return alle;
}

int modus(const QString& pfad) {
    struct stat st {};
    if (::stat(QFile::encodeName(pfad).constData(), &st) != 0)
        return -1;
    return static_cast<int>(st.st_mode & 07777);
}

// Builds a file from SQL text with the sqlite3 shell, as an older program
// would have left it.
void baueAusSql(const QString& sqlDatei, const QString& datei) {
    QProcess shell;
    shell.setStandardInputFile(sqlDatei);
    shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), datei});
    ASSERT_TRUE(shell.waitForStarted())
        << "the sqlite3 shell is needed to build the fixture: scripts/install-deps.sh installs it";
    ASSERT_TRUE(shell.waitForFinished(30000));
    ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
}

const QString Fixture = QStringLiteral(LERNSTAND_FIXTURES "/lernstand-v1.sql");

// Names that must come back as they went in, and never become SQL.
const QStringList SeltsameNamen = {
    QStringLiteral("Anna"),
    QStringLiteral("Jörg Ümlaut-Straße"),
    QStringLiteral("x'); DROP TABLE uebungen; --"),
    QStringLiteral("Zeile 1\nZeile 2; \"zitiert\""),
    QStringLiteral("名前 🪙"),
    QString(),
};

} // namespace

// Every field of every exercise comes back as stored, names of any kind
// included; the file appears only with the first exercise, where the
// application's data folder says, and only the stored learners are listed.
TEST(Speicher, LiestZurueckWasGespeichertWurde) {
    Datenordner ordner;
    TLernstandSpeicher speicher;
    EXPECT_EQ(speicher.Datei(), ordner.Datei());
    EXPECT_FALSE(QFileInfo::exists(ordner.Tamblo())) << "opened before the first exercise";

    std::vector<Uebungseintrag> gespeichert;
    qint64 zeit = 1700000000000;
    for (const QString& name : SeltsameNamen) {
        Uebungseintrag richtig = Uebung(name, 1355, 2000, "5E 1E 20C 20C 5C", zeit += 1000, 2);
        Uebungseintrag zuWenig = Uebung(name, 730, 1000, "2E 50C", zeit += 1000, 1);
        zuWenig.Art = Legeart::Maus;
        zuWenig.DauerMs = 0;
        Uebungseintrag zuViel =
            Uebung(name, 4321, 100000, "500E 200E 200E 50E 5E 2E 1E 1E 1E", zeit += 1000, 6);
        zuViel.Art = Legeart::Beides;
        zuViel.DauerMs = 3600000;
        Uebungseintrag abgelehnt = Uebung(name, 150, 200, "50C", zeit += 1000, 3);
        abgelehnt.Abgelehnt = true;
        Uebungseintrag viele = Uebung(name, 0, 500, "", zeit += 1000, 4);
        viele.Gelegt[0] = 500; // 500 one-cent coins: counts beyond one byte
        Beurteile(viele);
        for (const Uebungseintrag& e : {richtig, zuWenig, zuViel, abgelehnt, viele}) {
            ASSERT_EQ(speicher.Speichere(e), Speicherergebnis::Gespeichert);
            gespeichert.push_back(e);
        }
    }
    EXPECT_EQ(speicher.NimmMeldung(), QString());

    for (const QString& name : SeltsameNamen) {
        std::vector<Uebungseintrag> erwartet;
        for (const Uebungseintrag& e : gespeichert) {
            if (e.Lernender == name)
                erwartet.push_back(e);
        }
        EXPECT_EQ(alleVon(ordner.Datei(), name), erwartet) << name.toStdString();
    }
    EXPECT_EQ(gespeichert[1].Ergebnis, Urteil::ZuWenig);
    EXPECT_EQ(gespeichert[2].Ergebnis, Urteil::ZuViel);

    TLernstandAbfrage abfrage(ordner.Datei());
    QStringList namen = SeltsameNamen;
    namen.sort();
    EXPECT_EQ(abfrage.Lernende(), std::optional<QStringList>(namen));
    EXPECT_TRUE(alleVon(ordner.Datei(), QStringLiteral("Niemand")).empty());
}

// An id is stored once: the same exercise again is refused, nothing of it is
// written (not even its new learner: one transaction), and the record stays on.
TEST(Speicher, KennungEinmaligUndJedeUebungEineTransaktion) {
    Datenordner ordner;
    TLernstandSpeicher speicher;
    Uebungseintrag e = Uebung(QStringLiteral("Anna"), 730, 1000, "2E 50C 20C");
    ASSERT_EQ(speicher.Speichere(e), Speicherergebnis::Gespeichert);

    Uebungseintrag wieder = e;
    wieder.Lernender = QStringLiteral("Ben");
    EXPECT_EQ(speicher.Speichere(wieder), Speicherergebnis::Ungueltig);
    EXPECT_EQ(speicher.Speichere(e), Speicherergebnis::Ungueltig);
    EXPECT_FALSE(speicher.IstAus());
    EXPECT_EQ(speicher.NimmMeldung(), QString());

    Direkt direkt(ordner.Datei());
    ASSERT_TRUE(direkt.Offen());
    EXPECT_EQ(direkt.Wert(QStringLiteral("SELECT count(*) FROM uebungen")).toInt(), 1);
    EXPECT_EQ(direkt.Wert(QStringLiteral("SELECT group_concat(name) FROM lernende")).toString(),
              QStringLiteral("Anna"));
    EXPECT_EQ(direkt.Wert(QStringLiteral("SELECT kennung FROM uebungen")).toByteArray(),
              e.Kennung.toRfc4122());

    // Each exercise is committed when Speichere returns: another connection
    // sees it at once, not at the end of some longer transaction.
    QSet<QUuid> kennungen{e.Kennung};
    for (int i = 2; i <= 30; ++i) {
        const Uebungseintrag n = Uebung(QStringLiteral("Anna"), 730, 1000, "2E 50C 20C");
        kennungen.insert(n.Kennung);
        ASSERT_EQ(speicher.Speichere(n), Speicherergebnis::Gespeichert);
        ASSERT_EQ(direkt.Wert(QStringLiteral("SELECT count(*) FROM uebungen")).toInt(), i);
    }
    EXPECT_EQ(kennungen.size(), 30);
    EXPECT_EQ(direkt.Wert(QStringLiteral("SELECT count(DISTINCT kennung) FROM uebungen")).toInt(),
              30);
}

// Entries that break a rule are refused without touching the file or
// turning the record off.
TEST(Speicher, UnstimmigeEintraegeWerdenAbgewiesen) {
    Datenordner ordner;
    TLernstandSpeicher speicher;
    const Uebungseintrag gut = Uebung(QStringLiteral("Anna"), 730, 1000, "2E 50C 20C");
    const std::vector<std::pair<const char*, std::function<void(Uebungseintrag&)>>> faelle = {
        {"no id", [](Uebungseintrag& e) { e.Kennung = QUuid(); }},
        {"level 0", [](Uebungseintrag& e) { e.Level = 0; }},
        {"level 7", [](Uebungseintrag& e) { e.Level = 7; }},
        {"negative invoice", [](Uebungseintrag& e) { e.RechnungCent = -1; }},
        {"negative count", [](Uebungseintrag& e) { e.Gelegt[3] = -1; }},
        {"negative time taken", [](Uebungseintrag& e) { e.DauerMs = -1; }},
        {"verdict not the difference's", [](Uebungseintrag& e) { e.Ergebnis = Urteil::ZuViel; }},
        {"difference not the pieces'", [](Uebungseintrag& e) { e.DifferenzCent = 1; }},
        {"fewest pieces wrong", [](Uebungseintrag& e) { e.Wenigste[0] = 1; }},
        {"a wrong answer declined",
         [](Uebungseintrag& e) {
             e.Gelegt[0] = 1;
             Beurteile(e);
             e.Abgelehnt = true;
         }},
    };
    for (const auto& [was, aendere] : faelle) {
        Uebungseintrag e = gut;
        aendere(e);
        EXPECT_EQ(speicher.Speichere(e), Speicherergebnis::Ungueltig) << was;
    }
    EXPECT_FALSE(QFileInfo::exists(ordner.Datei()));
    EXPECT_EQ(speicher.Speichere(gut), Speicherergebnis::Gespeichert);
    EXPECT_EQ(speicher.NimmMeldung(), QString());
}

// The folder, the file and its -wal and -shm companions are the user's
// alone, whatever the umask, and a file found readable by others is closed to them.
TEST(Speicher, DateienGehoerenNurDemBenutzer) {
    Datenordner ordner;
    const mode_t alteMaske = ::umask(0);
    {
        TLernstandSpeicher speicher;
        ASSERT_EQ(speicher.Speichere(Uebung(QStringLiteral("Anna"), 730, 1000, "2E 50C 20C")),
                  Speicherergebnis::Gespeichert);
        EXPECT_EQ(modus(ordner.Tamblo()), 0700);
        for (const char* endung : {"", "-wal", "-shm"}) {
            EXPECT_TRUE(QFileInfo::exists(ordner.Datei() + QLatin1String(endung))) << endung;
            EXPECT_EQ(modus(ordner.Datei() + QLatin1String(endung)), 0600) << endung;
        }
    }
    ASSERT_EQ(::chmod(QFile::encodeName(ordner.Datei()).constData(), 0644), 0);
    {
        TLernstandSpeicher speicher;
        ASSERT_EQ(speicher.Speichere(Uebung(QStringLiteral("Anna"), 730, 1000, "2E 50C 20C")),
                  Speicherergebnis::Gespeichert);
        EXPECT_EQ(modus(ordner.Datei()), 0600);
    }
    ::umask(alteMaske);
}

// No column is declared REAL and no value of any column is one: money and
// times are whole numbers.
TEST(Speicher, KeineGleitkommazahlenInDerDatei) {
    Datenordner ordner;
    {
        TLernstandSpeicher speicher;
        qint64 zeit = 1700000000000;
        for (const char* gelegt : {"2E 50C 20C", "2E", "500E 500E", "", "1C 1C 1C 2C 5C 10C"}) {
            Uebungseintrag e =
                Uebung(QStringLiteral("Anna"), 73099, 100000, gelegt, zeit += 86400123, 6);
            e.DauerMs = 987654321;
            ASSERT_EQ(speicher.Speichere(e), Speicherergebnis::Gespeichert) << gelegt;
        }
    }
    Direkt direkt(ordner.Datei());
    ASSERT_TRUE(direkt.Offen());
    int spaltenGeprueft = 0;
    for (const QString& tabelle : {QStringLiteral("lernende"), QStringLiteral("uebungen")}) {
        QSqlQuery spalten(direkt.Db());
        ASSERT_TRUE(spalten.exec(QStringLiteral("PRAGMA table_info(%1)").arg(tabelle)));
        while (spalten.next()) {
            const QString spalte = spalten.value(1).toString();
            const QString typ = spalten.value(2).toString().toUpper();
            EXPECT_TRUE(typ == QLatin1String("INTEGER") || typ == QLatin1String("TEXT") ||
                        typ == QLatin1String("BLOB"))
                << tabelle.toStdString() << "." << spalte.toStdString() << " is "
                << typ.toStdString();
            const QString sql =
                QStringLiteral("SELECT count(*) FROM %1 WHERE typeof(\"%2\") NOT IN "
                               "('integer', 'text', 'blob', 'null')")
                    .arg(tabelle, spalte);
            EXPECT_EQ(direkt.Wert(sql).toInt(), 0)
                << tabelle.toStdString() << "." << spalte.toStdString();
            ++spaltenGeprueft;
        }
    }
    EXPECT_EQ(spaltenGeprueft, 5 + 17);
    EXPECT_EQ(direkt.Wert(QStringLiteral("SELECT count(*) FROM uebungen")).toInt(), 5);
}

// The file stays small: under 200 bytes an exercise once it holds many
// (the bench measures 100,000; the layout's cost per row shows long before).
TEST(Speicher, UnterZweihundertBytesJeUebung) {
    Datenordner ordner;
    constexpr int anzahl = 20000;
    {
        TLernstandSpeicher speicher;
        std::mt19937 zufall(5);
        for (int i = 0; i < anzahl; ++i) {
            Uebungseintrag e = NeuerEintrag();
            e.Lernender = QStringLiteral("Anna");
            e.ZeitMs = 1600000000000 + 90000LL * i;
            e.Level = 1 + static_cast<int>(zufall() % 6);
            e.RechnungCent = zufall() % 100000;
            e.ZahlungCent = e.RechnungCent + zufall() % 10000;
            e.Gelegt = WenigsteStuecke(e.FaelligCent() + static_cast<int>(zufall() % 3) - 1);
            e.DauerMs = zufall() % 120000;
            Beurteile(e);
            ASSERT_EQ(speicher.Speichere(e), Speicherergebnis::Gespeichert);
        }
    }
    const qint64 bytes = QFileInfo(ordner.Datei()).size() +
                         QFileInfo(ordner.Datei() + QStringLiteral("-wal")).size();
    EXPECT_LT(bytes / anzahl, 200) << bytes << " bytes for " << anzahl << " exercises";
}

// A file of the first layout, as the first program wrote it, keeps every row
// and takes new exercises; its version is today's.
TEST(Schema, DateiDerErstenVersionBleibtErhalten) {
    Datenordner ordner;
    ASSERT_TRUE(QDir().mkpath(ordner.Tamblo()));
    baueAusSql(Fixture, ordner.Datei());
    if (HasFatalFailure())
        return;

    TLernstandSpeicher speicher;
    ASSERT_EQ(speicher.Speichere(Uebung(QStringLiteral("Jörg"), 100, 200, "1E", 1718300000000)),
              Speicherergebnis::Gespeichert);
    EXPECT_EQ(speicher.NimmMeldung(), QString());

    {
        Direkt direkt(ordner.Datei());
        ASSERT_TRUE(direkt.Offen());
        EXPECT_EQ(direkt.Wert(QStringLiteral("PRAGMA user_version")).toInt(), LernstandVersion);
        EXPECT_EQ(direkt.Wert(QStringLiteral("PRAGMA application_id")).toInt(), LernstandAnwendung);
        EXPECT_EQ(direkt.Wert(QStringLiteral("SELECT count(*) FROM uebungen")).toInt(), 6);
        EXPECT_EQ(direkt.Integritaet(), QStringLiteral("ok"));
    }

    const std::vector<Uebungseintrag> anna = alleVon(ordner.Datei(), QStringLiteral("Anna"));
    ASSERT_EQ(anna.size(), 3u);
    EXPECT_EQ(anna[0].Kennung, QUuid(QStringLiteral("6f0e1a2b-3c4d-4e5f-8a1b-2c3d4e5f6071")));
    EXPECT_EQ(anna[0].ZeitMs, 1718000000000);
    EXPECT_EQ(anna[0].RechnungCent, 730);
    EXPECT_EQ(anna[0].Gelegt, Stuecke("2E 50C 20C"));
    EXPECT_EQ(anna[0].Wenigste, Stuecke("2E 50C 20C"));
    EXPECT_EQ(anna[1].Ergebnis, Urteil::ZuWenig);
    EXPECT_EQ(anna[1].DifferenzCent, -5);
    EXPECT_EQ(anna[1].Art, Legeart::Tasten);
    EXPECT_EQ(anna[1].Wenigste, Stuecke("5E 1E 20C 20C 5C"));
    EXPECT_TRUE(anna[2].Abgelehnt);
    for (const Uebungseintrag& e : anna)
        EXPECT_TRUE(IstStimmig(e)) << e.Kennung.toString().toStdString();

    const std::vector<Uebungseintrag> joerg = alleVon(ordner.Datei(), QStringLiteral("Jörg"));
    ASSERT_EQ(joerg.size(), 2u);
    EXPECT_EQ(joerg[0].Gelegt, Stuecke("10E"));
    EXPECT_EQ(joerg[0].Art, Legeart::Beides);
    EXPECT_EQ(joerg[0].Ergebnis, Urteil::ZuViel);
    EXPECT_TRUE(IstStimmig(joerg[0]));

    const std::vector<Uebungseintrag> maya =
        alleVon(ordner.Datei(), QStringLiteral("Ma'ya; \"die Große\""));
    ASSERT_EQ(maya.size(), 1u);
    EXPECT_EQ(maya[0].Gelegt, Stuecke("5E 5E 2E 20C 10C 5C"));
    EXPECT_TRUE(IstStimmig(maya[0]));

    // The sums per day begin with the exercises that were there and go on with
    // the new one: they agree with the exercises counted one by one.
    TLernstandAbfrage abfrage(ordner.Datei());
    const Zeitspanne alles{std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
    const Zeitspanne einzeln{alles.VonMs, alles.BisMs - 1}; // not whole days
    for (const char* name : {"Anna", "Jörg", "Ma'ya; \"die Große\""}) {
        const std::optional<Kennzahlen> tage =
            abfrage.Zahlen(QString::fromUtf8(name), alles, Raster::Tag);
        const std::optional<Kennzahlen> uebungen =
            abfrage.Zahlen(QString::fromUtf8(name), einzeln, Raster::Tag);
        ASSERT_TRUE(tage && uebungen) << name;
        EXPECT_EQ(*tage, *uebungen) << name;
    }
    const std::optional<Kennzahlen> k = abfrage.Zahlen(QStringLiteral("Anna"), alles, Raster::Tag);
    EXPECT_EQ(k->Beurteilt, 2); // the third was declined
    EXPECT_EQ(k->Richtig, 1);
    EXPECT_EQ(k->Fehler.ZuWenig, (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(abfrage.Zahlen(QStringLiteral("Jörg"), alles, Raster::Tag)->Beurteilt, 2);
}

// A file that a newer program wrote is left exactly as it is, is not moved
// aside, and keeps the record off for this run with one message.
TEST(Schema, DateiEinerNeuerenVersionBleibtUnberuehrt) {
    Datenordner ordner;
    ASSERT_TRUE(QDir().mkpath(ordner.Tamblo()));
    baueAusSql(Fixture, ordner.Datei());
    if (HasFatalFailure())
        return;
    {
        Direkt direkt(ordner.Datei(), false);
        ASSERT_TRUE(direkt.Offen());
        QSqlQuery q(direkt.Db());
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version = %1").arg(LernstandVersion + 1)));
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    }
    const QStringList vorher = QDir(ordner.Tamblo()).entryList(QDir::Files);
    const QByteArray inhalt = Inhalt(ordner.Datei());

    TLernstandSpeicher speicher;
    const Uebungseintrag e = Uebung(QStringLiteral("Anna"), 730, 1000, "2E 50C 20C");
    EXPECT_EQ(speicher.Speichere(e), Speicherergebnis::Fehlgeschlagen);
    const QString meldung = speicher.NimmMeldung();
    EXPECT_TRUE(meldung.contains(QStringLiteral("neueren Tamblo-Version")))
        << meldung.toStdString();
    EXPECT_EQ(speicher.Speichere(e), Speicherergebnis::Aus);
    EXPECT_EQ(speicher.NimmMeldung(), QString());

    EXPECT_EQ(Inhalt(ordner.Datei()), inhalt);
    EXPECT_EQ(QDir(ordner.Tamblo()).entryList(QDir::Files), vorher);

    TLernstandAbfrage abfrage(ordner.Datei());
    EXPECT_EQ(abfrage.Lernende(), std::nullopt);
    EXPECT_TRUE(abfrage.NimmMeldung().contains(QStringLiteral("neueren")));
    EXPECT_EQ(abfrage.Lernende(), std::nullopt);
    EXPECT_EQ(abfrage.NimmMeldung(), QString());
    EXPECT_EQ(Inhalt(ordner.Datei()), inhalt);
}
