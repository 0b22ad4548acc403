#pragma once

#include "klassenabfrage.h"

#include <QDateTime>
#include <QString>

#include <vector>

class QPagedPaintDevice;

// The class's report for the teacher's folder, on paper or as PDF: the class, the span, when
// it was made, the table of the learners (its head again on every page) and the class's two
// charts in colours for white paper. Knows nothing of files, dialogs or printers.
class TKlassenberichtMaler {
public:
    // `spanne`: the span as the window names it ("Diese Woche: …").
    TKlassenberichtMaler(QString klasse, QString spanne, const std::vector<Klassenzeile>& zeilen,
                         QDateTime erstellt);

    // False when the device cannot be painted on.
    bool Male(QPagedPaintDevice& geraet);

private:
    QString FKlasse;
    QString FSpanne;
    const std::vector<Klassenzeile>& FZeilen;
    QDateTime FErstellt;
};
