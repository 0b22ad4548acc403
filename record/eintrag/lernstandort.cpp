/*
 * Joins the platform's data folder and the file name, creating neither.
 */
#include "lernstandort.h"

#include <QDir>
#include <QStandardPaths>

QString LernstandStandardDatei() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("lernstand.sqlite"));
}
