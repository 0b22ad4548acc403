#pragma once

#include "zugang.h"

#include <QLabel>

// A label that takes the width of its text at a fixed height (6 pixels
// wide when empty), on a background of its own colour. A screen reader finds
// it named by its text, after a heading when it has one ("Rückgeld für
// Schuldner: 2,5 €"), so that each new text is reported as a new name.
class TBeschriftung : public QLabel, public TZugangsquelle {
    Q_OBJECT

public:
    TBeschriftung(QWidget* parent, int hoehe);
    void SetCaption(const QString& text);
    QString Caption() const { return text(); }
    void SetFarben(const QColor& schrift, const QColor& hintergrund);

    // The text a screen reader says before the label's own, from its heading.
    void SetzeUeberschrift(const QString& ueberschrift) { FUeberschrift = ueberschrift; }
    const QString& Ueberschrift() const { return FUeberschrift; }

    QAccessibleInterface* ErzeugeZugang() override;

private:
    QString FUeberschrift;
};
