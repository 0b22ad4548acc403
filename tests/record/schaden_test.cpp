// Faults of the file and the folder: damaged and foreign files are moved
// aside with their bytes intact, an unwritable, uncreatable or full folder
// turns the record off with one message, and nothing stored before is lost.
#include "lernstandabfrage.h"
#include "lernstandspeicher.h"
#include "lernstandtest.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

using namespace Lernstandtest;

namespace {

QByteArray zufallsbytes(int anzahl, unsigned saat) {
    std::mt19937 zufall(saat);
    QByteArray b(anzahl, Qt::Uninitialized);
    for (char& c : b)
        c = static_cast<char>(zufall());
    return b;
}

// A real record of `anzahl` exercises, closed, so that all of it lies in the file itself.
QByteArray echterLernstand(int anzahl) {
    Datenordner ordner;
    {
        TLernstandSpeicher speicher;
        for (int i = 0; i < anzahl; ++i) {
            const Uebungseintrag e = Uebung(QStringLiteral("Anna"), 100 + i, 10000, "50E 20E 10E",
                                            1718000000000 + 60000LL * i);
            if (speicher.Speichere(e) != Speicherergebnis::Gespeichert)
                return {};
        }
    }
    return Inhalt(ordner.Datei());
}

// An SQLite database of some other program.
QByteArray fremdeDatenbank() {
    Datenordner ordner;
    const QString datei = ordner.Pfad() + QStringLiteral("/fremd.sqlite");
    {
        Direkt direkt(datei, false);
        QSqlQuery q(direkt.Db());
        if (!q.exec(QStringLiteral("CREATE TABLE kunden (id INTEGER PRIMARY KEY, name TEXT)")) ||
            !q.exec(QStringLiteral("INSERT INTO kunden (name) VALUES ('Meier'), ('Schulz')")))
            return {};
    }
    return Inhalt(datei);
}

int anzahlUebungen(const QString& datei) {
    Direkt direkt(datei);
    return direkt.Wert(QStringLiteral("SELECT count(*) FROM uebungen")).toInt();
}

QStringList dateienIn(const QString& ordner) {
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// Whatever lies in the record's place that is not a sound record of ours is
// renamed, never deleted, beside it under a dated name; a new record begins,
// and there is exactly one message, naming the old file and its folder.
TEST(Schaden, BeschaedigteOderFremdeDateiWirdBeiseitegelegt) {
    const QByteArray echt = echterLernstand(300);
    ASSERT_GT(echt.size(), 8 * 4096);
    const QByteArray kopfUndMuell = echt.left(100) + zufallsbytes(echt.size() - 100, 7);
    // Header, schema and the last pages intact, one page in the middle overwritten:
    // only a check of the whole file finds it.
    QByteArray mitte = echt;
    mitte.replace(4 * 4096, 4096, zufallsbytes(4096, 3));
    struct Fall {
        const char* Was;
        QByteArray Inhalt;
        const char* Art; // the word in the new name
    };
    const std::vector<Fall> faelle = {
        {"random bytes", zufallsbytes(8192, 1), "beschaedigt"},
        {"a short text", QByteArray("Das ist kein Lernstand.\n"), "beschaedigt"},
        {"a real record cut to half its size", echt.left(echt.size() / 2), "beschaedigt"},
        {"a real record's header, then random bytes", kopfUndMuell, "beschaedigt"},
        {"a real record with a page in the middle overwritten", mitte, "beschaedigt"},
        {"another program's SQLite database", fremdeDatenbank(), "fremd"},
    };
    const QRegularExpression neuerName(
        QStringLiteral("^lernstand\\.sqlite\\.(beschaedigt|fremd)-\\d{4}-\\d\\d-\\d\\d_\\d{6}$"));

    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Was);
        ASSERT_FALSE(fall.Inhalt.isEmpty());
        Datenordner ordner;
        ASSERT_TRUE(QDir().mkpath(ordner.Tamblo()));
        ASSERT_TRUE(Schreibe(ordner.Datei(), fall.Inhalt));

        TLernstandSpeicher speicher;
        ASSERT_EQ(speicher.Speichere(Uebung(QStringLiteral("Anna"), 730, 1000, "2E 50C 20C")),
                  Speicherergebnis::Gespeichert);
        const QString meldung = speicher.NimmMeldung();
        EXPECT_EQ(speicher.Speichere(Uebung(QStringLiteral("Anna"), 730, 1000, "2E 50C")),
                  Speicherergebnis::Gespeichert);
        EXPECT_EQ(speicher.NimmMeldung(), QString()) << "a second message";

        QStringList beiseite;
        for (const QString& name : dateienIn(ordner.Tamblo())) {
            if (name.startsWith(QStringLiteral("lernstand.sqlite.")))
                beiseite << name;
        }
        ASSERT_EQ(beiseite.size(), 1) << beiseite.join(QLatin1Char(' ')).toStdString();
        const auto treffer = neuerName.match(beiseite[0]);
        ASSERT_TRUE(treffer.hasMatch()) << beiseite[0].toStdString();
        EXPECT_EQ(treffer.captured(1), QLatin1String(fall.Art));
        EXPECT_TRUE(Inhalt(ordner.Tamblo() + QLatin1Char('/') + beiseite[0]) == fall.Inhalt)
            << "the old bytes were changed";

        EXPECT_TRUE(meldung.contains(beiseite[0])) << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(ordner.Tamblo())) << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(QStringLiteral("neuen, leeren Lernstand")))
            << meldung.toStdString();

        EXPECT_EQ(anzahlUebungen(ordner.Datei()), 2);
        EXPECT_EQ(Direkt(ordner.Datei()).Integritaet(), QStringLiteral("ok"));
    }
}

// A read-only data folder, empty or holding a record: storing fails once
// with one message, then returns at once; the record there is left as it was.
TEST(Schaden, SchreibgeschuetzterOrdner) {
    for (const int vorher : {0, 3}) {
        SCOPED_TRACE(vorher ? "folder holding a record" : "empty folder");
        Datenordner ordner;
        ASSERT_TRUE(QDir().mkpath(ordner.Tamblo()));
        if (vorher > 0) {
            TLernstandSpeicher speicher;
            for (int i = 0; i < vorher; ++i) {
                ASSERT_EQ(speicher.Speichere(Uebung(QStringLiteral("Anna"), 730, 1000, "2E")),
                          Speicherergebnis::Gespeichert);
            }
        }
        const QStringList dateien = dateienIn(ordner.Tamblo());
        const QByteArray inhalt = Inhalt(ordner.Datei());
        {
            const Einhaengung nurLesen = Einhaengung::NurLesen(ordner.Tamblo());
            ASSERT_EQ(nurLesen.Fehler(), "");
            ASSERT_FALSE(KannDarinSchreiben(ordner.Tamblo()))
                << "the folder is still writable for this process; the test would prove nothing";

            TLernstandSpeicher speicher;
            EXPECT_EQ(speicher.Speichere(Uebung(QStringLiteral("Anna"), 730, 1000, "2E")),
                      Speicherergebnis::Fehlgeschlagen);
            const QString meldung = speicher.NimmMeldung();
            EXPECT_TRUE(meldung.contains(ordner.Tamblo())) << meldung.toStdString();
            EXPECT_TRUE(speicher.IstAus());
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(speicher.Speichere(Uebung(QStringLiteral("Anna"), 730, 1000, "2E")),
                          Speicherergebnis::Aus);
            }
            EXPECT_FALSE(speicher.Oeffne());
            EXPECT_EQ(speicher.NimmMeldung(), QString());
        }
        EXPECT_EQ(dateienIn(ordner.Tamblo()), dateien);
        EXPECT_TRUE(Inhalt(ordner.Datei()) == inhalt);
        if (vorher > 0) {
            EXPECT_EQ(anzahlUebungen(ordner.Datei()), vorher);
        }
    }
}

// A data folder that cannot be made, below a plain file or in a read-only
// folder: one message, no crash, and later calls do nothing.
TEST(Schaden, OrdnerLaesstSichNichtAnlegen) {
    struct Fall {
        const char* Was;
        bool NurLesen;
    };
    for (const Fall& fall :
         {Fall{"below a plain file", false}, Fall{"in a read-only folder", true}}) {
        SCOPED_TRACE(fall.Was);
        Datenordner ordner;
        QString daten = ordner.Pfad() + QStringLiteral("/daten");
        ASSERT_TRUE(QDir().mkpath(daten));
        std::optional<Einhaengung> nurLesen;
        if (fall.NurLesen) {
            nurLesen.emplace(Einhaengung::NurLesen(daten));
            ASSERT_EQ(nurLesen->Fehler(), "");
        } else {
            ASSERT_TRUE(Schreibe(daten + QStringLiteral("/datei"), "x"));
            daten += QStringLiteral("/datei/unter");
        }
        qputenv("XDG_DATA_HOME", daten.toUtf8());
        const QString tamblo = daten + QStringLiteral("/tamblo");
        ASSERT_FALSE(QDir().mkpath(tamblo))
            << "the folder can be made by this process; the test would prove nothing";

        TLernstandSpeicher speicher;
        EXPECT_EQ(speicher.Datei(), tamblo + QStringLiteral("/lernstand.sqlite"));
        EXPECT_EQ(speicher.Speichere(Uebung(QStringLiteral("Anna"), 730, 1000, "2E")),
                  Speicherergebnis::Fehlgeschlagen);
        const QString meldung = speicher.NimmMeldung();
        EXPECT_TRUE(meldung.contains(tamblo)) << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(QStringLiteral("nicht anlegen"))) << meldung.toStdString();
        EXPECT_EQ(speicher.Speichere(Uebung(QStringLiteral("Anna"), 730, 1000, "2E")),
                  Speicherergebnis::Aus);
        EXPECT_EQ(speicher.NimmMeldung(), QString());
        EXPECT_FALSE(QFileInfo::exists(tamblo));
    }
}

// A full disk: the store that no longer fits fails with one message about
// the full folder, the record is off, and every exercise stored before is
// still there in a sound file.
TEST(Schaden, VollerDatentraeger) {
    Datenordner ordner;
    const QString klein = ordner.Pfad() + QStringLiteral("/klein");
    ASSERT_TRUE(QDir().mkpath(klein));
    const Einhaengung tmpfs = Einhaengung::Tmpfs(klein, "2m");
    ASSERT_EQ(tmpfs.Fehler(), "");
    qputenv("XDG_DATA_HOME", klein.toUtf8());

    TLernstandSpeicher speicher;
    std::vector<QUuid> gespeichert;
    for (int i = 0; i < 20; ++i) {
        const Uebungseintrag e = Uebung(QStringLiteral("Anna"), 730, 1000, "2E 50C 20C");
        ASSERT_EQ(speicher.Speichere(e), Speicherergebnis::Gespeichert);
        gespeichert.push_back(e.Kennung);
    }
    ASSERT_EQ(speicher.NimmMeldung(), QString());

    // Fill what is left of the disk.
    {
        QFile fueller(klein + QStringLiteral("/fueller"));
        ASSERT_TRUE(fueller.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (fueller.write(block) == block.size() && fueller.flush()) {
        }
    }

    Speicherergebnis ergebnis = Speicherergebnis::Gespeichert;
    for (int i = 0; i < 10000 && ergebnis == Speicherergebnis::Gespeichert; ++i) {
        const Uebungseintrag e = Uebung(QStringLiteral("Anna"), 730, 1000, "2E 50C 20C");
        ergebnis = speicher.Speichere(e);
        if (ergebnis == Speicherergebnis::Gespeichert)
            gespeichert.push_back(e.Kennung);
    }
    ASSERT_EQ(ergebnis, Speicherergebnis::Fehlgeschlagen);
    const QString meldung = speicher.NimmMeldung();
    EXPECT_TRUE(meldung.contains(QStringLiteral("voll"))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(klein + QStringLiteral("/tamblo"))) << meldung.toStdString();
    EXPECT_EQ(speicher.Speichere(Uebung(QStringLiteral("Anna"), 730, 1000, "2E")),
              Speicherergebnis::Aus);
    EXPECT_EQ(speicher.NimmMeldung(), QString());

    // Still full: the file is read as it lies.
    Direkt direkt(klein + QStringLiteral("/tamblo/lernstand.sqlite"));
    ASSERT_TRUE(direkt.Offen());
    EXPECT_EQ(direkt.Integritaet(), QStringLiteral("ok"));
    EXPECT_EQ(direkt.Wert(QStringLiteral("SELECT count(*) FROM uebungen")).toInt(),
              static_cast<int>(gespeichert.size()));
    for (const QUuid& k : gespeichert) {
        EXPECT_EQ(direkt
                      .Wert(QStringLiteral("SELECT count(*) FROM uebungen WHERE kennung = ?"),
                            {k.toRfc4122()})
                      .toInt(),
                  1);
    }
}
