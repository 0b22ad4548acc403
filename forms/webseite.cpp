#include "webseite.h"

#include <QCoreApplication>
#include <QFileInfo>

QUrl Webseite() {
    const QString gesetzt = QStringLiteral(TAMBLO_WEBSEITE);
    if (!gesetzt.isEmpty())
        return QUrl(gesetzt);
    const QString programm = QCoreApplication::applicationDirPath();
    const QString kandidaten[] = {
        programm + QStringLiteral("/../share/tamblo/tamblo.html"),
        programm + QStringLiteral("/share/tamblo.html"),
    };
    for (const QString& pfad : kandidaten) {
        if (QFileInfo::exists(pfad))
            return QUrl::fromLocalFile(QFileInfo(pfad).canonicalFilePath());
    }
    return QUrl::fromLocalFile(kandidaten[0]);
}
