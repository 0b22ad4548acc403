#pragma once

#include "../stueckcodes.h"
#include "koennen.h"
#include "lernstandspeicher.h"
#include "nennwerte.h"
#include "stueckzahlblob.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <string>
#include <sys/mount.h>
#include <utility>

// What the record's tests share: a temporary data folder that XDG_DATA_HOME
// points at, exercises written piece by piece, a connection of the test's own
// to look into a file, and mounts that make a folder read-only or small.

namespace Lernstandtest {

// Whether the test program could unshare its mounts from the rest of the machine.
extern bool EigenerMountNamensraum;

// A fresh folder for one test, named by XDG_DATA_HOME while it lives; the
// record lies in its tamblo/ folder.
class Datenordner {
public:
    Datenordner()
        : FAlt(qgetenv("XDG_DATA_HOME")), FHatteAlt(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", FOrdner.path().toUtf8());
    }
    ~Datenordner() {
        if (FHatteAlt)
            qputenv("XDG_DATA_HOME", FAlt);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    Datenordner(const Datenordner&) = delete;
    Datenordner& operator=(const Datenordner&) = delete;

    QString Pfad() const { return FOrdner.path(); }
    QString Tamblo() const { return FOrdner.filePath(QStringLiteral("tamblo")); }
    QString Datei() const { return Tamblo() + QStringLiteral("/lernstand.sqlite"); }

private:
    QTemporaryDir FOrdner;
    QByteArray FAlt;
    bool FHatteAlt;
};

// Counts per denomination from codes; an unknown code fails the test.
inline Stueckzahlen Stuecke(const std::string& codes) {
    const std::optional<Stueckzahlen> z = StueckeAusCodes(codes);
    EXPECT_TRUE(z.has_value()) << "no denomination in " << codes;
    return z.value_or(Stueckzahlen{});
}

// A checked exercise: the learner laid `gelegt` for invoice and payment.
inline Uebungseintrag Uebung(const QString& lernender, qint64 rechnung, qint64 zahlung,
                             const std::string& gelegt, qint64 zeitMs = 1718000000000,
                             int level = 1) {
    Uebungseintrag e = NeuerEintrag();
    e.Lernender = lernender;
    e.ZeitMs = zeitMs;
    e.Level = level;
    e.RechnungCent = rechnung;
    e.ZahlungCent = zahlung;
    e.Gelegt = Stuecke(gelegt);
    e.DauerMs = 4321;
    e.Art = Legeart::Tasten;
    Beurteile(e);
    return e;
}

// The estimate of a learner's skills counted anew from the exercises of the file, in the
// order they were committed: what the stored estimate must be.
inline Koennensstand NachgezaehltesKoennen(const QSqlDatabase& db, const QString& lernender) {
    Koennensstand k;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT rechnung_cent, zahlung_cent, gelegt FROM uebungen WHERE "
                             "abgelehnt = 0 AND wiederholung = 0 AND lernende_id = (SELECT id "
                             "FROM lernende WHERE name = ?) ORDER BY id"));
    q.bindValue(0, lernender);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    while (q.next()) {
        Stueckzahlen gelegt{};
        EXPECT_TRUE(EntpackeStueckzahlen(q.value(2).toByteArray(), gelegt));
        Zaehle(k, q.value(0).toLongLong(), q.value(1).toLongLong(), gelegt);
    }
    return k;
}

// A connection of the test's own to a record file, apart from the library's.
class Direkt {
public:
    explicit Direkt(const QString& datei, bool nurLesen = true)
        : FName(QStringLiteral("test-direkt-%1").arg(naechste()++)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FName);
        db.setDatabaseName(datei);
        if (nurLesen)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        FOffen = db.open();
    }
    ~Direkt() {
        {
            QSqlDatabase db = QSqlDatabase::database(FName, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(FName);
    }
    Direkt(const Direkt&) = delete;
    Direkt& operator=(const Direkt&) = delete;

    bool Offen() const { return FOffen; }
    QSqlDatabase Db() const { return QSqlDatabase::database(FName, false); }

    // The first value of a statement, or the error's text in angle brackets.
    QVariant Wert(const QString& sql, std::initializer_list<QVariant> werte = {}) const {
        QSqlQuery q(Db());
        if (!q.prepare(sql))
            return QStringLiteral("<%1>").arg(q.lastError().text());
        int i = 0;
        for (const QVariant& w : werte)
            q.bindValue(i++, w);
        if (!q.exec() || !q.next())
            return QStringLiteral("<%1>").arg(q.lastError().text());
        return q.value(0);
    }

    // "ok", or what PRAGMA integrity_check found.
    QString Integritaet() const {
        QSqlQuery q(Db());
        if (!q.exec(QStringLiteral("PRAGMA integrity_check")))
            return q.lastError().text();
        QStringList zeilen;
        while (q.next())
            zeilen << q.value(0).toString();
        return zeilen.join(QLatin1Char('\n'));
    }

private:
    static std::atomic<int>& naechste() {
        static std::atomic<int> n{0};
        return n;
    }

    QString FName;
    bool FOffen = false;
};

inline QByteArray Inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool Schreibe(const QString& datei, const QByteArray& inhalt) {
    QFile f(datei);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size();
}

// Whether this process can make a file in the folder: as root, permission
// bits do not stop it, so a test that wants an unwritable folder checks here
// that it really has one.
inline bool KannDarinSchreiben(const QString& ordner) {
    const QString probe = ordner + QStringLiteral("/.probe");
    QFile f(probe);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.close();
    QFile::remove(probe);
    return true;
}

// A mount for the life of the object, gone however the test ends. The test
// program runs in a mount namespace of its own (see record_main.cpp), so
// nothing leaks out even when it crashes.
class Einhaengung {
public:
    // A tmpfs of `groesse` ("1m") at `ordner`.
    static Einhaengung Tmpfs(const QString& ordner, const char* groesse) {
        Einhaengung e(ordner);
        if (!e.FFehler.empty())
            return e;
        const std::string optionen = std::string("size=") + groesse + ",mode=0755";
        if (::mount("tamblo-test", e.FZiel.constData(), "tmpfs", 0, optionen.c_str()) == 0)
            e.FEingehaengt = true;
        else
            e.FFehler = std::strerror(errno);
        return e;
    }
    // The folder over itself, read-only.
    static Einhaengung NurLesen(const QString& ordner) {
        Einhaengung e(ordner);
        if (!e.FFehler.empty())
            return e;
        if (::mount(e.FZiel.constData(), e.FZiel.constData(), nullptr, MS_BIND, nullptr) != 0) {
            e.FFehler = std::strerror(errno);
            return e;
        }
        e.FEingehaengt = true;
        if (::mount(nullptr, e.FZiel.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                    nullptr) != 0)
            e.FFehler = std::strerror(errno);
        return e;
    }

    Einhaengung(Einhaengung&& o) noexcept
        : FZiel(std::move(o.FZiel)), FEingehaengt(std::exchange(o.FEingehaengt, false)),
          FFehler(std::move(o.FFehler)) {}
    ~Einhaengung() {
        if (FEingehaengt)
            ::umount2(FZiel.constData(), MNT_DETACH);
    }

    // Empty when the mount is in place; else why not, for the failure message.
    std::string Fehler() const {
        if (FFehler.empty())
            return {};
        return "cannot mount at " + FZiel.toStdString() + " (" + FFehler +
               "); this test needs root (CAP_SYS_ADMIN) to mount, and fails without it";
    }

private:
    explicit Einhaengung(const QString& ordner) : FZiel(QFile::encodeName(ordner)) {
        if (!EigenerMountNamensraum)
            FFehler = "no mount namespace of its own (unshare failed)";
    }

    QByteArray FZiel;
    bool FEingehaengt = false;
    std::string FFehler;
};

} // namespace Lernstandtest
