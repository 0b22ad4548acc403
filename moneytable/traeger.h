#pragma once

#include "geldflaechen.h"
#include "ziehzustand.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <optional>

class QWidget;
class TBild;
class TMachPause;
class TStandbild;
class TStueck;
class TTablett;
class Zufall;

// Carrying money on the table. A take from the tray rides on the proxy
// `Geldschieber` under the cursor and becomes a piece in the learner's area
// where it is dropped, by the drop rules that place coins and notes; a laid
// piece is dragged again, pushed back into the area when released too high
// or too far right, and taken back by a right press. Keys take and give back
// through the same routines, with a stand-in for the cursor, so the pointer
// stays put. A finger plays as the mouse does: a tap lays, a drag carries, and
// pressing and holding a laid piece takes it back as the right button does; the
// platform keeps the cursor where the finger is and moves no pointer back.
//
// It keeps the drag's state and changes the learner's total through the
// areas. Each wait of its own is a pause step: a dropped piece is shown a
// moment later, and the cursor goes back to the tray a moment after that.
// Of the customer's payment it knows only that the payout shows a coin on
// the proxy while nothing is carried, and names the kind of money it lays.
class TTraeger : public QObject {
    Q_OBJECT

public:
    // Makes the proxy and the stand-in beneath a dragged piece as children of the table.
    TTraeger(QWidget* tisch, const TTablett& tablett, TGeldflaechen& flaechen, Zufall& zufall);
    ~TTraeger() override;

    TBild* Geldschieber() const { return FGeldschieber; }
    TStandbild* Standbild() const { return FStandbild; }
    const Ziehzustand& Zug() const { return FZug; }
    // Whether a take from the tray is under way: the proxy is the take's.
    bool Traegt() const { return FZug.SchieberAktiv; }
    // Whether a drop is still making its piece or pausing before the cursor goes back.
    bool AblageLaeuft() const;
    // Whether a dropped piece is being made: named, not yet shown nor listed.
    bool StueckEntsteht() const { return FAblage.has_value(); }

    // The payout lays a piece of the denomination out. A laid piece released
    // out of place is pushed back by the rules of the kind of money taken or
    // laid out last.
    void NennwertAusgelegt(int index);

    // Keyboard play: takes the denomination from the tray and lays it into the
    // learner's area as a drop into the middle of the area would, without
    // moving the pointer; nothing while the mouse is busy.
    void PerTasteLegen(int index);
    // Keyboard play: takes back the learner's piece laid last, as a right press
    // on it would; nothing when none is left or the mouse is busy. Asked for
    // while a dropped piece is being made, it waits for that piece and takes it
    // back once it lies.
    void PerTasteZuruecknehmen();

    // Lays a piece of the denomination into the learner's area at the place given (client
    // pixels across, pixels below the area's top), as a drop would, with no drop rule and
    // no pointer: what a showing of the change lays. StueckGelegt follows.
    void Vorlegen(int index, int links, int oben);

    // Ends a take under way and a piece being made, and lets go of a dragged piece.
    void Abbrechen();

    // How long a finger holds a laid piece to take it back, and how far it may wander
    // meanwhile (logical pixels).
    static constexpr int HaltenMs = 600;
    static constexpr int HaltenSpielraum = 12;

    // The mouse handlers of the tray pictures, the proxy and the learner's pieces.
    void TablettMouseDown(int index, Qt::MouseButton Button);
    void GeldschieberMouseDown(QObject* Sender, Qt::MouseButton Button);
    void GeldschieberMouseMove(QObject* Sender);
    void GeldschieberMouseUp(QObject* Sender, Qt::MouseButton Button);
    void StueckMouseDown(TStueck* Stueck, Qt::MouseButton Button);
    void StueckMouseMove(TStueck* Stueck);
    void StueckMouseUp(TStueck* Stueck, Qt::MouseButton Button);

signals:
    // A learner's piece of the denomination lies in the area; laid by key (or
    // through a screen reader) or by the mouse.
    void StueckGelegt(int index, bool perTaste);
    // A learner's piece of the denomination was taken back.
    void StueckZurueckgenommen(int index);

private:
    struct Ablage : Werdendesstueck {
        bool PerTaste = false;
    };

    // Taking and dropping.
    void vomTablettNehmen(int index, bool mausFangen);
    void schieberGreifen(QWidget* c);
    void schieberBewegen(QWidget* c);
    void ablageWaehlen();
    void ablegen(bool perTaste);
    void ablageVollenden();
    void vorgemerkteZuruecknehmen();
    void zuletztGelegtesZuruecknehmen();

    // Laid pieces.
    void stueckGreifen(TStueck* p);
    void stueckBewegen(TStueck* p);

    QWidget* FTisch;
    const TTablett& FTablett;
    TGeldflaechen& FFlaechen;
    Zufall& FZufall;
    Ziehzustand FZug;
    TBild* FGeldschieber;
    TStandbild* FStandbild;

    TMachPause* FAblagePause;
    TMachPause* FRueckkehrPause;
    // A finger held on a laid piece: when it still holds, the piece goes back.
    TMachPause* FHaltePause;
    QPoint FHalteStart;
    std::optional<Ablage> FAblage;
    int FVorgemerkteRuecknahmen = 0;
};
