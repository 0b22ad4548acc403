#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The trainer's command line. Qt's own options (-style, -platform ...) are the
// application object's business; this reads what is left:
//   --lernende NAME   the learner whose record the checks go into (default: the login name)
//   --gezielt an|aus  aimed drawing on or off for the learner, kept in the record
//   --vorlesen [aus]  reading aloud on (alone, or "an") or off
//   --help, -h        the help, in German, then the program ends
// A name is kept as it is written; it is data, whatever characters it holds.

// Before the application object exists, so that it works without a display: with
// --help or -h, prints the help to standard output and ends the program with status 0.
void HilfeZeigenFallsVerlangt(int argc, char** argv);

struct Aufruf {
    QString Lernender;
    bool LernendeGenannt = false; // named with --lernende, not the login name
    std::optional<bool> Gezielt;  // --gezielt an or aus; nothing: the record's choice
    std::optional<bool> Vorlesen; // --vorlesen, --vorlesen an or aus
};

// After the application object has taken its own options. A command line it cannot
// read prints a German message to standard error and ends the program with status 2.
Aufruf AufrufLesen(const QStringList& argumente);
