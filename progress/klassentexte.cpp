/*
 * Supplies the column headings and the cell texts of the class table. Both lists have eight
 * entries in the same order, and the table's sort values follow that order too, so a column has to
 * be changed in all of them together.
 */
#include "klassentexte.h"

#include "lernstandtexte.h"

#include <QDateTime>
#include <QLocale>

QStringList KlassenSpaltennamen() {
    return {QStringLiteral("Name"),           QStringLiteral("Übungen"),
            QStringLiteral("Richtig"),        QStringLiteral("Mit wenigsten Stücken"),
            QStringLiteral("Zu viel"),        QStringLiteral("Zu wenig"),
            QStringLiteral("Zeit pro Übung"), QStringLiteral("Zuletzt geübt")};
}

// The two shares have different bases: with 10 judged, 8 right and 6 of those with fewest pieces,
// they are 8 of 10 and 6 of 8.
QStringList KlassenzeileTexte(const Klassenzeile& k) {
    const QLocale ort;
    return {
        k.Name,
        ort.toString(k.Beurteilt),
        ProzentText(int(k.Richtig), int(k.Beurteilt)),
        ProzentText(int(k.RichtigWenigste), int(k.Richtig)),
        ort.toString(k.ZuViel),
        ort.toString(k.ZuWenig),
        SekundenText(k.MittlereDauerMs(), k.Beurteilt == 0),
        k.ZuletztMs
            ? ort.toString(QDateTime::fromMSecsSinceEpoch(*k.ZuletztMs), QLocale::ShortFormat)
            : QStringLiteral("noch nie"),
    };
}
