#pragma once

#include "nennwerte.h"

#include <QWidget>

#include <array>

class TBild;
class TGeldflaechen;
class TTablett;
class TTablettwahl;
class TTraeger;
class TZahlung;
class Zufall;

// The money table, put together from its parts and wired: the tray of the
// fifteen denominations (TTablett), the two areas with their pieces and
// totals (TGeldflaechen), the carrying of money by mouse and by key
// (TTraeger), the keyboard's selection mark on the tray (TTablettwahl) and
// the customer's payment laid out (TZahlung). It reports to its window
// through signals and knows neither the invoice nor the check.
//
// It lies at its window's client origin and covers the whole client area:
// its children's places are client pixels of the window. It paints nothing
// itself; the window's labels lie beneath it and the window's buttons, memo
// and help panel above it. A screen reader finds its children as the
// window's own.
class TGeldtisch : public QWidget {
    Q_OBJECT

public:
    TGeldtisch(QWidget* fenster, Zufall& zufall);
    ~TGeldtisch() override;

    // The program's pictures a new table shows, in the order it asks for them.
    static QStringList Bildnamen();

    TGeldflaechen* Flaechen() const { return FFlaechen; }
    TTraeger* Traeger() const { return FTraeger; }
    TZahlung* Zahlung() const { return FZahlung; }
    TTablettwahl* Tablettwahl() const { return FTablettwahl; }

    // The tray pictures in the order of Nennwerte.
    const std::array<TBild*, AnzahlNennwerte>& Tablett() const;
    // The learner's change laid so far, in euros.
    double Rueckgeld() const;
    // The pieces the change total counts: those lying, and the one a take under way carries.
    std::array<int, AnzahlNennwerte> GezaehlteStuecke() const;

    // Lays the customer's payment out; ZahlungGelegt follows the last piece.
    void ZahlungAuslegen(double betrag);
    // Clears the table for a new exercise: ends a payout and a take under way,
    // frees every piece and sets both totals to 0.
    void Leeren();
    // Takes the learner's change off the table (a take under way ends); the payment stays.
    void RueckgeldLeeren();

signals:
    void RueckgeldGeaendert(double betrag);
    void ImHandGeaendert(double betrag);
    // A learner's piece of the denomination lies in the area; laid by key (or
    // through a screen reader) or by the mouse.
    void StueckGelegt(int index, bool perTaste);
    // A learner's piece of the denomination was taken back.
    void StueckZurueckgenommen(int index);
    // The customer's payment lies complete.
    void ZahlungGelegt();
    // Escape on the tray: the keyboard leaves the table.
    void KasseVerlassen();

private:
    TGeldflaechen* FFlaechen;
    TTablett* FTablett;
    TTraeger* FTraeger;
    TTablettwahl* FTablettwahl;
    TZahlung* FZahlung;
};
