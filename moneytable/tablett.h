#pragma once

#include "nennwerte.h"

#include <QObject>
#include <QStringList>

#include <array>

class QWidget;
class TBild;

// The tray: the fifteen denominations' pictures on the table, the coins in the
// upper row and the notes fanned out in the lower one, each named for a
// screen reader. It reports a mouse press on a picture and does nothing else
// with it: a take is the carrier's business, and the payout turns a note's
// picture for a moment while its piece is made.
class TTablett : public QObject {
    Q_OBJECT

public:
    // Makes the pictures as children of the table, in the order they are drawn.
    explicit TTablett(QWidget* tisch);

    // The program's pictures the tray shows, in the order it asks for them.
    static QStringList Bildnamen();

    // The pictures in the order of Nennwerte.
    const std::array<TBild*, AnzahlNennwerte>& Bilder() const { return FBilder; }
    TBild* Bild(int index) const { return FBilder[index]; }

signals:
    // A mouse button went down on the picture of the denomination (index into Nennwerte).
    void Gedrueckt(int index, Qt::MouseButton knopf);

private:
    std::array<TBild*, AnzahlNennwerte> FBilder{};
};
