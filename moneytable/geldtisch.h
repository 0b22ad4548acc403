#pragma once

#include "bildsatz.h"
#include "nennwerte.h"
#include "uebungszustand.h"
#include "ziehzustand.h"
#include "zugang.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class TBild;
class TMachPause;
class TStandbild;
class TStueck;
class TTablettwahl;
class Zufall;

// The money table: the tray of the fifteen denominations, the learner's area
// "Dein Geld" and the customer's area "Geld vom Schuldner", the proxy that
// carries a take from the tray, the pieces laid in both areas, the keyboard's
// selection mark on the tray and the stand-in beneath a dragged piece.
//
// The learner takes money from the tray by mouse, by key or through a screen
// reader's action, drags laid pieces about and takes them back; the table
// lays the customer's payment out when asked. It keeps the running total of
// each area and reports every change through signals. What an amount means
// for the exercise is not its business: it knows neither the invoice nor the
// check. Every wait of its own is a pause step (no event loop runs inside a
// handler), and Leeren ends whatever is under way.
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

    // The tray pictures in the order of Nennwerte.
    const std::array<TBild*, AnzahlNennwerte>& Tablett() const { return FTablett; }
    TBild* DeinGeld() const { return FDeinGeld; }
    TBild* GeldVomSchuldner() const { return FGeldVomSchuldner; }
    TBild* Geldschieber() const { return FGeldschieber; }
    TTablettwahl* Tablettwahl() const { return FTablettwahl; }
    TStandbild* Standbild() const { return FStandbild; }

    // The learner's change laid so far and the customer's payment laid so far, in euros.
    double Rueckgeld() const { return FRueckgeld; }
    double ImHand() const { return FImHand; }
    // The learner's pieces lying in the table now, counted by denomination.
    std::array<int, AnzahlNennwerte> GelegteStuecke() const;
    // The pieces the change total counts: those lying, and the one a take under way carries.
    std::array<int, AnzahlNennwerte> GezaehlteStuecke() const;
    const Ziehzustand& Zug() const { return FZug; }
    const Stueckregister& Register() const { return FRegister; }
    // Whether the customer's payment is still being laid out.
    bool ZahlungLaeuft() const { return FZahlungAktiv; }
    // Whether a drop is still making its piece or pausing before the cursor goes back.
    bool AblageLaeuft() const;
    // Whether a dropped piece is being made: named, not yet shown nor listed.
    bool StueckEntsteht() const { return FAblage.has_value(); }

    // Lays the customer's payment out, the largest denomination first, one piece
    // after another with a short pause each. ZahlungGelegt follows the last.
    void ZahlungAuslegen(double betrag);
    // One piece of the payment; `danach` runs once it lies.
    void ZahlungsstueckLegen(int index, std::function<void()> danach = {});
    // Clears the table for a new exercise: ends a payout and a take under way,
    // frees every piece and sets both totals to 0.
    void Leeren();

    // Keyboard play: takes the denomination (index into Nennwerte) from the tray
    // and lays it into the learner's area as a drop into the middle of the area
    // would, without moving the pointer; nothing while the mouse is busy.
    void PerTasteLegen(int index);
    // Keyboard play: takes back the learner's piece laid last, as a right press
    // on it would; nothing when none is left or the mouse is busy. Asked for
    // while a dropped piece is being made, it waits for that piece and takes it
    // back once it lies.
    void PerTasteZuruecknehmen();

    // The mouse handlers of the tray pictures, the proxy and the learner's pieces.
    void TablettMouseDown(int index, Qt::MouseButton Button);
    void GeldschieberMouseDown(QObject* Sender, Qt::MouseButton Button);
    void GeldschieberMouseMove(QObject* Sender);
    void GeldschieberMouseUp(QObject* Sender, Qt::MouseButton Button);
    void StueckMouseDown(TStueck* Stueck, Qt::MouseButton Button);
    void StueckMouseMove(TStueck* Stueck);
    void StueckMouseUp(TStueck* Stueck, Qt::MouseButton Button);

    // The screen height the table drops money at: the window's outer top plus
    // the middle of the learner's area in client pixels.
    int Mitte() const;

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
    struct Ablage {
        QPointer<TStueck> Stueck;
        Bildsatz Bild;
        int Index = -1;
        int Links = 0, Oben = 0;
        bool PerTaste = false;
    };
    struct Zahlungsstueck {
        QPointer<TStueck> Stueck;
        Bildsatz Bild;
        int Index = -1;
        int Links = 0, Oben = 0;
        Bildsatz Aufrecht; // a note's tray picture, turned while the piece is made
        std::function<void()> Danach;
    };

    void erzeugeTeile();
    void zugaenglichMachen();
    void setzeRueckgeld(double betrag);
    void setzeImHand(double betrag);

    // Taking and dropping.
    void vomTablettNehmen(int index, bool mausFangen);
    void schieberGreifen(QWidget* c);
    void schieberBewegen(QWidget* c);
    void ablageWaehlen();
    void ablegen(bool perTaste);
    void ablageVollenden();
    void ablageAbbrechen();
    void vorgemerkteZuruecknehmen();
    void zuletztGelegtesZuruecknehmen();

    // Placed pieces.
    void stueckGreifen(TStueck* p);
    void stueckBewegen(TStueck* p);

    // The payment.
    void naechstesZahlungsstueck();
    void zahlungsstueckVollenden();
    void zahlungAbbrechen();

    // A new piece, hidden and named, sized to its picture and see-through until it lies.
    TStueck* neuesStueck(bool rueckgeld);
    void alleBilderFreigeben();

    Zufall& FZufall;
    Ziehzustand FZug;
    Stueckregister FRegister;
    double FRueckgeld = 0;
    double FImHand = 0;

    TBild* FTrennung1 = nullptr;
    TBild* FGeldVomSchuldner = nullptr;
    TBild* FTrennung2 = nullptr;
    std::array<TBild*, AnzahlNennwerte> FTablett{};
    TBild* FDeinGeld = nullptr;
    TBild* FGeldschieber = nullptr;
    TTablettwahl* FTablettwahl = nullptr;
    TStandbild* FStandbild = nullptr;

    // A dropped piece waits a moment before it is shown; the mouse's drop then
    // waits before the cursor goes back to the tray.
    TMachPause* FAblagePause;
    TMachPause* FRueckkehrPause;
    std::optional<Ablage> FAblage;
    int FVorgemerkteRuecknahmen = 0;

    TMachPause* FZahlungPause;
    std::vector<int> FZahlungsfolge;
    std::size_t FZahlungsPos = 0;
    bool FZahlungAktiv = false;
    std::optional<Zahlungsstueck> FZahlungsstueck;
};
