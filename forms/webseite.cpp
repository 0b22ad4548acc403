/*
 * Tries three sources in order: a non-empty TAMBLO_WEBSEITE, tamblo.html in the program's data
 * folder if it exists, then the installed folder's page without checking.
 */
#include "webseite.h"

#include "datenordner.h"

#include <QFileInfo>

QUrl Webseite() {
    const QString gesetzt = QStringLiteral(TAMBLO_WEBSEITE);
    if (!gesetzt.isEmpty())
        return QUrl(gesetzt);
    const QString ordner = ProgrammDatenordner();
    const QString seite = ordner + QStringLiteral("tamblo.html");
    if (!ordner.isEmpty() && QFileInfo::exists(seite))
        return QUrl::fromLocalFile(QFileInfo(seite).canonicalFilePath());
    return QUrl::fromLocalFile(InstallierterDatenordner() + QStringLiteral("tamblo.html"));
}
