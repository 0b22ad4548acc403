#pragma once

#include "nennwerte.h"
#include "stueck.h"
#include "uebungszustand.h"

#include <QObject>
#include <QStringList>

#include <array>

class QWidget;
class TBild;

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
    // The piece is shown now and joins the register's list.
    void Hinlegen(TStueck* stueck);
    const Stueckregister& Register() const { return FRegister; }
    // The learner's pieces lying in the area now, counted by denomination.
    std::array<int, AnzahlNennwerte> GelegteStuecke() const;
    // The learner's piece laid last that still lies there, or nullptr.
    TStueck* ZuletztGelegtes() const;

    // Both areas shown, once the customer's payment lies.
    void Zeigen();
    // Frees every piece and sets both totals to 0.
    void Leeren();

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
