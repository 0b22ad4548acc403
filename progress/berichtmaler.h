#pragma once

#include "lernstandbericht.h"

#include <QDateTime>

class QPagedPaintDevice;

// A report for a parents' or a teacher's folder, on paper or as PDF: the
// learner's name, the span, when it was made, the figures with their
// comparison, the three charts in colours for white paper, and the last wrong
// exercises with the pieces drawn. Lays out A4 or any other page the device
// has, in logical units of 1/96 inch whatever the device's resolution; turns
// to a new page where the next part does not fit. Knows nothing of files,
// dialogs or printers: the caller opens the device and closes it.
class TBerichtMaler {
public:
    // `erstellt`: the moment the report says it was made.
    TBerichtMaler(const TLernstandBericht& bericht, QDateTime erstellt);

    // False when the device cannot be painted on.
    bool Male(QPagedPaintDevice& geraet);

private:
    const TLernstandBericht& FBericht;
    QDateTime FErstellt;
};
