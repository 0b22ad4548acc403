#pragma once

#include "uebungseintrag.h"

#include <QDateTime>
#include <QString>

#include <vector>

class QPagedPaintDevice;

// One child's data as the school's server keeps it, on paper or as PDF, to hand to the
// parents: who (name and class), what is kept of each exercise, when the paper was made, and
// every exercise in a table, oldest first, its head again on every page. Knows nothing of
// files or the server.
class TAuskunftMaler {
public:
    // `uebersprungen`: rows on the server that make no sense and are not in the table.
    TAuskunftMaler(QString klasse, QString name, const std::vector<Uebungseintrag>& uebungen,
                   qint64 uebersprungen, QDateTime erstellt);

    // False when the device cannot be painted on.
    bool Male(QPagedPaintDevice& geraet);

private:
    QString FKlasse;
    QString FName;
    const std::vector<Uebungseintrag>& FUebungen;
    qint64 FUebersprungen;
    QDateTime FErstellt;
};
