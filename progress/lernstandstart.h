#pragma once

#include <QString>

#include <functional>

class TLernstandFenster;

// With --klassen: opens the teacher's class window on the service named (empty: the
// room's) and runs it, or with --csv writes the classes' CSV without a window; returns the
// exit status.
using Klassenstart = std::function<int(const QString& dienst, bool csv)>;

// The program tamblo-lernstand from its command line to its end: help and
// messages in the user's language (German as written), --lernende NAME, --datei PFAD, and --csv,
// which writes the record as CSV to standard output without a byte-order mark and without any
// window, so that it runs with no display at all (a QCoreApplication then,
// never a QApplication). Otherwise it opens the progress window and runs until
// it closes. Returns the exit status: 0 done, 1 a fault (no display, a record
// that cannot be read, output that could not be written), 2 a wrong command line.
//
// `gebaut` is called with the window once it is built and before it shows (the bench
// watches its first paint); nothing for the program itself. `klassen` opens the class
// window, which lies above this layer.
int LernstandStarten(int argc, char* argv[],
                     const std::function<void(TLernstandFenster&)>& gebaut = {},
                     const Klassenstart& klassen = {});

// What a window of tamblo-lernstand needs before it is made: the desktop's name and icon,
// Qt's own texts in the user's language, the accessibility of our widgets.
void FensterprogrammEinrichten();
