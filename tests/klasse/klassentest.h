#pragma once

#include "ausgang.h"
#include "klassensender.h"
#include "pruefserver.h"
#include "uebungseintrag.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Names and messages in a failure's output as text.
inline void PrintTo(const QString& text, std::ostream* aus) {
    *aus << '"' << text.toStdString() << '"';
}

// What the class tests share: the test program's one server, a class list
// written as the teacher writes it, the exercises the server holds, read
// back as entries, and a room's machine of a test's own.
namespace Klassentest {

// The server of this test program, started once before the first test.
TPruefServer& Server();

class Klasse : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Server().Bereit()) << qPrintable(Server().Fehler()); }
};

// Puts the learners into the class (both made if new), as the teacher's login `lehrkraft`,
// who then teaches it; the administration assigns the class to the room `raum`.
void TrageEin(const QString& klasse, const std::vector<QString>& namen,
              const char* lehrkraft = "lehrerin", const char* raum = "raum");

// Every exercise of the class on the server, oldest first, read as the teacher "lehrerin".
std::vector<Uebungseintrag> UebungenDerKlasse(const QString& klasse);

// How many rows the server holds for one exercise id, as the owner sees it.
int ZeilenMitKennung(const QUuid& kennung);

// One value of a statement run as the owner, as text; empty on failure.
QString AlsBesitzer(const char* sql, const TPgWerte& werte = {});

// The outbox entries of the exercises, rows numbered from 1, all of the class.
std::vector<Ausgangseintrag> StapelVon(const QString& klasse, const std::vector<Uebungseintrag>& u);

// `anzahl` exercises of `name` drawn from `saat`, a second apart from ten days ago on, so
// that the server's order is theirs.
std::vector<Uebungseintrag> Zufaellige(const QString& name, int anzahl, unsigned saat);

// A record file of a test's own, as a room's machine keeps one.
struct Raumrechner {
    QTemporaryDir Ordner;
    QString Datei() const { return Ordner.filePath(QStringLiteral("lernstand.sqlite")); }
};

// Runs the sender's rounds until it reports an empty outbox; false after `frist` ms.
bool SendeBisLeer(TKlassenSender& sender, int fristMs, std::vector<bool>* erreicht = nullptr);

// Whether the sums per learner, day and level are what the exercises add up to now.
bool SummenStimmen(QString* unterschied);

} // namespace Klassentest
