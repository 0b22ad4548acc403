#pragma once

#include <QString>
#include <QStringList>

// Where the program's own files lie: the help files and the page about the
// program. The folder is found relative to the program file, so an install
// into any prefix, a DESTDIR tree and the build tree all work alike.

// The data folder with a trailing "/": <program folder>/../share/tamblo once
// installed, <build folder>/share in the build tree; empty when neither exists.
QString ProgrammDatenordner();
// Where an install puts the data folder, <program folder>/../share/tamblo with a
// trailing "/", whether or not it exists.
QString InstallierterDatenordner();

// The file of a module of ours that the program loads while it runs ("name.so"):
// <program folder>/../lib/<...>/tamblo/ once installed, beside the program in the
// build tree; empty when neither holds it. Also before the application object exists.
QString ProgrammModul(const QString& name);

// The path of `name` in the first folder of `ordner` that holds it; when none
// does, in the last folder looked in. Empty entries are skipped; every folder
// ends with "/".
QString ErsteFundstelle(const QStringList& ordner, const QString& name);
