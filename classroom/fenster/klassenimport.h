#pragma once

#include "klassenimportplan.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QPushButton;

// "Klassenliste einlesen": the preview of a class list read from CSV and held against the
// server, before anything there changes. Shows every line that goes in (name and class),
// one clear reason for each line refused, and each class not on the server yet with a box
// to agree to make it; "Einlesen" takes the lines shown, without those of a new class not
// agreed to, "Abbrechen" nothing. The reading and the writing are the caller's.
class TKlassenimport : public QDialog {
    Q_OBJECT
public:
    TKlassenimport(const QString& datei, Importplan plan, QWidget* parent = nullptr);

    const Importplan& Plan() const { return FPlan; }
    // The new classes the teacher agreed to make.
    QStringList Anlegen() const;

private:
    void pruefen();

    Importplan FPlan;
    std::vector<QCheckBox*> FNeu;
    QPushButton* FEinlesen = nullptr;
};
