#pragma once

#include "bildsatz.h"
#include "nennwerte.h"
#include "stueck.h"
#include "uebungszustand.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <array>

class QWidget;
class TBild;

// A piece on its way into an area: named and given its picture and place
// now, shown once the table has repainted.
struct Werdendesstueck {
    QPointer<TStueck> Stueck;
    Bildsatz Bild;
    int Index = -1;          // its denomination, an index into Nennwerte
    int Links = 0, Oben = 0; // client pixels; Oben below the top of its area
};

// The table's two areas: "Geld vom Schuldner", where the customer's payment
// lies, and "Dein Geld", where the learner lays the change, with the two lines
// that part them from the tray. It makes the pieces that lie in them and keeps
// the register of their names since the table was last cleared, and the
// running total of each area in euros, reported on every change. Who moves a
// piece, and why, is not its business.
class TGeldflaechen : public QObject {
    Q_OBJECT

public:
    // Makes the areas' pictures as children of the table, in the order they are drawn.
    explicit TGeldflaechen(QWidget* tisch);

    // The program's pictures the areas show, in the order they ask for them.
    static QStringList Bildnamen();

    TBild* DeinGeld() const { return FDeinGeld; }
    TBild* GeldVomSchuldner() const { return FGeldVomSchuldner; }

    // The learner's change laid so far and the customer's payment laid so far.
    double Rueckgeld() const { return FRueckgeld; }
    double ImHand() const { return FImHand; }
    // The change with one piece of the denomination more or less, and the payment with one more.
    void RueckgeldMit(int index);
    void RueckgeldOhne(int index);
    void ImHandMit(int index);

    // A new piece of the denomination for one of the areas: named from the
    // register, hidden, sized to its picture and see-through until it lies.
    TStueck* NeuesStueck(TStueck::Seite seite, int index);
    // Shows the piece in its area, above every other, and lists it in the register.
    void Hinlegen(const Werdendesstueck& w);
    const Stueckregister& Register() const { return FRegister; }
    // The learner's pieces lying in the area now, counted by denomination.
    std::array<int, AnzahlNennwerte> GelegteStuecke() const;
    // The learner's piece laid last that still lies there, or nullptr.
    TStueck* ZuletztGelegtes() const;

    // Both areas shown, once the customer's payment lies.
    void Zeigen();
    // Frees every piece and sets both totals to 0.
    void Leeren();
    // Frees the learner's pieces only and sets the change to 0; the payment stays.
    void RueckgeldLeeren();

    // The screen height money is dropped at: the window's outer top plus the
    // middle of the learner's area in client pixels.
    int Mitte() const;

signals:
    void RueckgeldGeaendert(double betrag);
    void ImHandGeaendert(double betrag);

private:
    void setzeRueckgeld(double betrag);
    void setzeImHand(double betrag);
    TStueck* stueckNamens(const std::string& name) const;

    QWidget* FTisch;
    TBild* FGeldVomSchuldner;
    TBild* FDeinGeld;
    Stueckregister FRegister;
    double FRueckgeld = 0;
    double FImHand = 0;
};
