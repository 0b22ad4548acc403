#pragma once

#include "geldflaechen.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class TMachPause;
class TStueck;
class TTablett;
class TTraeger;
class Zufall;

// The customer's payment laid out in the area "Geld vom Schuldner": the
// largest denomination first, one piece after another with a short pause
// each, so the learner sees it build up. A coin is shown on the proxy for a
// moment unless a take keeps the proxy to itself; a note lies flat, and the
// tray shows it turned while its piece is made. It adds each piece to the
// payment's total through the areas.
class TZahlung : public QObject {
    Q_OBJECT

public:
    TZahlung(QObject* eltern, TTablett& tablett, TGeldflaechen& flaechen, TTraeger& traeger,
             Zufall& zufall);
    ~TZahlung() override;

    // Lays the payment out; Gelegt follows the last piece. A payout under way ends first.
    void Auslegen(double betrag);
    // Ends a payout under way; the piece being made goes unshown.
    void Abbrechen();
    // Whether the payment is still being laid out.
    bool Laeuft() const { return FAktiv; }

signals:
    // The customer's payment lies complete.
    void Gelegt();

private:
    struct Zahlungsstueck : Werdendesstueck {
        Bildsatz Aufrecht; // a note's tray picture, turned while the piece is made
    };

    void naechstesStueck();
    void stueckLegen(int index);
    void stueckVollenden();

    TTablett& FTablett;
    TGeldflaechen& FFlaechen;
    TTraeger& FTraeger;
    Zufall& FZufall;
    TMachPause* FPause;
    std::vector<int> FFolge;
    std::size_t FPos = 0;
    bool FAktiv = false;
    std::optional<Zahlungsstueck> FStueck;
};
