#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <sys/types.h>

// Halts a PostgreSQL server and every process of it with SIGSTOP, as a machine that
// hangs, or lets it go on with SIGCONT. `daten` is the server's data folder (with
// postmaster.pid). True when every process was signalled.
inline bool HalteServerAn(const QString& daten, bool anhalten) {
    QFile pidDatei(daten + QStringLiteral("/postmaster.pid"));
    if (!pidDatei.open(QIODevice::ReadOnly))
        return false;
    const pid_t postmaster = pidDatei.readLine().trimmed().toInt();
    if (postmaster <= 0)
        return false;
    const int signal = anhalten ? SIGSTOP : SIGCONT;
    bool getan = ::kill(postmaster, signal) == 0;
    // Its children: each connection's backend and the server's helpers.
    for (const QString& eintrag : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool zahl = false;
        const pid_t pid = eintrag.toInt(&zahl);
        if (!zahl)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces, so read after its ")".
        const QByteArray zeile = stat.readAll();
        const QList<QByteArray> felder = zeile.mid(zeile.lastIndexOf(')') + 2).split(' ');
        if (felder.size() > 1 && felder[1].toInt() == postmaster)
            getan = ::kill(pid, signal) == 0 && getan;
    }
    return getan;
}
