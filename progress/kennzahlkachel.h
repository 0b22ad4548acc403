#pragma once

#include "lernstandtexte.h"
#include "zugang.h"

#include <QFrame>

class QLabel;

// One figure of the progress window as a tile: its title, the value large,
// a line under it and the comparison with the span before. A screen reader
// finds the tile as one label that says all of it in a sentence; the parts
// inside are decoration. Shows what it is given and computes nothing.
class TKennzahlKachel : public QFrame, public TZugangsquelle {
    Q_OBJECT

public:
    explicit TKennzahlKachel(QWidget* parent = nullptr);

    void Zeige(const Kennzahltext& text);

    QString Wert() const;
    QString Zusatz() const;
    QString Vergleich() const;

    QAccessibleInterface* ErzeugeZugang() override;

private:
    QLabel* FTitel;
    QLabel* FWert;
    QLabel* FZusatz;
    QLabel* FVergleich;
};
