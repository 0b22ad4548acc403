#pragma once

#include "pruefserver.h"
#include "uebungseintrag.h"

#include <QString>

#include <vector>

// What the class tests share: the test program's one server, a class list
// written as the teacher writes it, and the exercises the server holds, read
// back as entries.
namespace Klassentest {

// The server of this test program, started once before the first test.
TPruefServer& Server();

// Puts the learners into the class (both made if new), as the teacher's login.
void TrageEin(const QString& klasse, const std::vector<QString>& namen);

// Every exercise of the class on the server, oldest first, read as the teacher.
std::vector<Uebungseintrag> UebungenDerKlasse(const QString& klasse);

// How many rows the server holds for one exercise id.
int ZeilenMitKennung(const QUuid& kennung);

} // namespace Klassentest
