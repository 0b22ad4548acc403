#include "datenordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The program file's folder; before the application object exists (the language is
// chosen before it) from the kernel's link to the running program.
QString programmOrdner() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
}

// Relative to the program file: the installed layout first, then the build tree.
QStringList kandidaten() {
    const QString programm = programmOrdner();
    return {programm + QStringLiteral("/" TAMBLO_DATEN_RELATIV),
            programm + QStringLiteral("/share")};
}

} // namespace

QString ProgrammDatenordner() {
    for (const QString& ordner : kandidaten()) {
        if (QFileInfo(ordner).isDir())
            return QDir::cleanPath(ordner) + QLatin1Char('/');
    }
    return {};
}

QString ProgrammModul(const QString& name) {
    const QString programm = programmOrdner();
    const QString datei = name + QStringLiteral(".so");
    for (const QString& ordner :
         {programm + QStringLiteral("/" TAMBLO_MODULE_RELATIV "/"), programm + QLatin1Char('/')}) {
        if (QFileInfo(ordner + datei).isFile())
            return QDir::cleanPath(ordner + datei);
    }
    return {};
}

QString InstallierterDatenordner() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" TAMBLO_DATEN_RELATIV "/");
}

QString ErsteFundstelle(const QStringList& ordner, const QString& name) {
    QString zuletzt;
    for (const QString& o : ordner) {
        if (o.isEmpty())
            continue;
        zuletzt = o + name;
        if (QFileInfo::exists(zuletzt))
            return zuletzt;
    }
    return zuletzt;
}
