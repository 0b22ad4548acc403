#pragma once

#include "klassenlistecsv.h"

#include <QDialog>

// "Klassenliste einlesen": the preview of a class list read from CSV, before
// anything reaches the server. Shows every good line (name and class) and one
// clear error for each bad one; "Einlesen" takes the good lines, "Abbrechen"
// nothing. The reading and the writing are the caller's.
class TKlassenimport : public QDialog {
    Q_OBJECT
public:
    TKlassenimport(const QString& datei, KlassenlistenImport gelesen, QWidget* parent = nullptr);

    const KlassenlistenImport& Gelesen() const { return FGelesen; }

private:
    KlassenlistenImport FGelesen;
};
