// Writers at once and writers killed: every exercise whose id a writer
// printed after its commit is in the file exactly once, and the file stays sound.
#include "lernstandspeicher.h"
#include "lernstandtest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

#include <random>

using namespace Lernstandtest;

namespace {

const QString Schreiber = QStringLiteral(LERNSTAND_SCHREIBER);

// The ids on the complete lines a writer printed; a line cut by a kill is no id.
QStringList gedruckteKennungen(const QByteArray& ausgabe) {
    QStringList ids;
    const QList<QByteArray> zeilen = ausgabe.split('\n');
    // The part after the last line break is not a complete line.
    for (qsizetype i = 0; i + 1 < zeilen.size(); ++i)
        ids << QString::fromLatin1(zeilen[i]);
    return ids;
}

QSet<QString> kennungenIn(const Direkt& direkt, int* zeilen) {
    QSet<QString> ids;
    QSqlQuery q(direkt.Db());
    *zeilen = 0;
    if (!q.exec(QStringLiteral("SELECT kennung FROM uebungen")))
        return ids;
    while (q.next()) {
        ids.insert(QUuid::fromRfc4122(q.value(0).toByteArray()).toString(QUuid::WithoutBraces));
        ++*zeilen;
    }
    return ids;
}

} // namespace

// Two trainers of the same learner store at the same time, from an empty
// folder on: both make it through the start (the first makes the file, the
// second waits), and every exercise is stored exactly once.
TEST(Gleichzeitig, ZweiSchreiberDesselbenLernenden) {
    Datenordner ordner;
    constexpr int jeder = 500;
    QProcess a, b;
    for (QProcess* p : {&a, &b})
        p->start(Schreiber, {QString::number(jeder), QStringLiteral("Kai"), QStringLiteral("1")});
    QStringList alle;
    QSet<QString> vonA;
    for (QProcess* p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        const QStringList ids = gedruckteKennungen(p->readAllStandardOutput());
        EXPECT_EQ(ids.size(), jeder);
        alle << ids;
        if (p == &a)
            vonA = QSet<QString>(ids.begin(), ids.end());
    }
    const QSet<QString> verschieden(alle.begin(), alle.end());
    EXPECT_EQ(verschieden.size(), 2 * jeder);

    Direkt direkt(ordner.Datei(), false);
    ASSERT_TRUE(direkt.Offen());
    EXPECT_EQ(direkt.Integritaet(), QStringLiteral("ok"));
    int zeilen = 0;
    EXPECT_EQ(kennungenIn(direkt, &zeilen), verschieden);
    EXPECT_EQ(zeilen, 2 * jeder);
    EXPECT_EQ(direkt.Wert(QStringLiteral("SELECT count(*) FROM lernende")).toInt(), 1);
    // Each writer counted its exercise into the estimate in the exercise's own transaction,
    // after the other's: the estimate is that of every exercise in the order of committing.
    TLernstandSpeicher leser(ordner.Datei());
    const std::optional<Lernziel> kai = leser.LiesLernziel(QStringLiteral("Kai"));
    ASSERT_TRUE(kai);
    EXPECT_EQ(kai->Koennen, NachgezaehltesKoennen(direkt.Db(), QStringLiteral("Kai")));

    // They really wrote at the same time, a millisecond apart: in the order
    // of storing, the writer changes many times.
    QSqlQuery q(direkt.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT kennung FROM uebungen ORDER BY id")));
    int wechsel = -1;
    bool vorige = false;
    while (q.next()) {
        const bool a = vonA.contains(
            QUuid::fromRfc4122(q.value(0).toByteArray()).toString(QUuid::WithoutBraces));
        if (wechsel < 0 || a != vorige)
            ++wechsel;
        vorige = a;
    }
    EXPECT_GE(wechsel, 50) << "the two writers hardly overlapped";
}

// A writer killed with SIGKILL at random moments, 60 times, from its start
// (making the file) to the middle of storing: after each kill the file
// passes PRAGMA integrity_check and holds every id printed so far, once.
TEST(Gleichzeitig, GetoeteterSchreiberVerliertNichts) {
    Datenordner ordner;
    const unsigned saat = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(saat));
    std::mt19937 zufall(saat);

    QSet<QString> gedruckt;
    int mitAusgabe = 0;
    constexpr int runden = 60;
    for (int runde = 0; runde < runden; ++runde) {
        SCOPED_TRACE("round " + std::to_string(runde));
        QProcess p;
        p.start(Schreiber, {QStringLiteral("0"), QStringLiteral("Kai")});
        ASSERT_TRUE(p.waitForStarted(10000));
        QThread::msleep(std::uniform_int_distribution<int>(0, 250)(zufall));
        p.kill();
        ASSERT_TRUE(p.waitForFinished(10000));
        const QStringList ids = gedruckteKennungen(p.readAllStandardOutput());
        const QByteArray fehler = p.readAllStandardError();
        ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
        if (!ids.isEmpty())
            ++mitAusgabe;
        for (const QString& id : ids) {
            ASSERT_FALSE(gedruckt.contains(id)) << "printed twice: " << id.toStdString();
            gedruckt.insert(id);
        }

        if (!QFileInfo::exists(ordner.Datei()))
            continue; // killed before it made the file
        Direkt direkt(ordner.Datei(), false);
        ASSERT_TRUE(direkt.Offen());
        ASSERT_EQ(direkt.Integritaet(), QStringLiteral("ok"));
        int zeilen = 0;
        const QSet<QString> imFile = kennungenIn(direkt, &zeilen);
        ASSERT_EQ(imFile.size(), zeilen) << "an id stored twice";
        for (const QString& id : gedruckt)
            ASSERT_TRUE(imFile.contains(id)) << "printed but lost: " << id.toStdString();
        // The estimate holds exactly the exercises that are there, none half counted.
        if (zeilen > 0) {
            ASSERT_EQ(direkt.Wert(QStringLiteral("SELECT gezaehlt FROM lernende")).toLongLong(),
                      NachgezaehltesKoennen(direkt.Db(), QStringLiteral("Kai")).Uebungen);
        }
    }
    // A test whose writer never got to store would prove nothing.
    EXPECT_GE(mitAusgabe, runden / 4);
    EXPECT_GT(gedruckt.size(), 100);

    // No kill made the next start take the file for damaged.
    const QStringList dateien = QDir(ordner.Tamblo()).entryList(QDir::Files);
    for (const QString& d : dateien)
        EXPECT_FALSE(d.startsWith(QStringLiteral("lernstand.sqlite."))) << d.toStdString();
    TLernstandSpeicher speicher;
    EXPECT_EQ(speicher.Speichere(Uebung(QStringLiteral("Kai"), 730, 1000, "2E 50C 20C")),
              Speicherergebnis::Gespeichert);
    EXPECT_EQ(speicher.NimmMeldung(), QString());
}
