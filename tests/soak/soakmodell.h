#pragma once

#include <QColor>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

class QKeyEvent;
class QMessageBox;
class TBild;
class TMainForm;
class TStueck;

// The soak's own account of what its events did to the money table, and
// the invariants checked against the program's state. It watches every
// mouse press the widgets receive (real or injected): a left press on a
// tray picture takes that denomination, a right press on a placed piece
// while no take is moving removes it; and every key on the tray's
// selection. A take-back by key that comes while a dropped piece is being
// made is meant for that piece, and counts once it lies. The program's random
// source reports each new exercise, which starts the account afresh. Drives
// nothing.
class SoakModell : public QObject {
    Q_OBJECT

public:
    explicit SoakModell(TMainForm* fenster);
    ~SoakModell() override;

    // The generator has cleared the table and is drawing a new exercise.
    void NeueUebung();

    // A message box of the check is up; compares it with the verdict the
    // account expects. Afterwards Beantwortet says how it was answered.
    void MeldungGesehen(const QMessageBox* box);
    void Beantwortet(bool ja);

    // The change total and its label; safe to call inside any handler.
    QString PruefeGeld() const;
    // Every invariant; only when no handler is running.
    QString PruefeAlles() const;

    int Uebung() const { return FUebung; }
    // The widget that received the last press from outside, for failure reports.
    QString LetzterDruck;
    long long Cent() const { return FCent; }
    // The change due in the current exercise, in cents.
    long long FaelligeCent() const;
    // A failure found while events were handled; empty while all is well.
    QString Fehler;

    static bool IstStueck(const QObject* o);
    // A piece of the learner's, not of the customer's payment.
    static bool IstGelegt(const TBild* stueck);

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override;

private:
    // A key on the tray: Return and Space take the selected denomination,
    // Backspace and Delete give back the learner's piece laid last.
    void tasteAufDerKasse(const QKeyEvent* k);
    // Takes the learner's piece laid last that still lies off the account.
    void zuletztGelegtesZurueck();
    QString pruefeStuecke() const;
    QString pruefeAuszahlung() const;
    QString pruefeLevel() const;
    QString pruefeStatistik() const;

    TMainForm* FFenster;
    int FUebung = 0;
    int FLevel = 0; // the level checked when the current exercise was drawn
    long long FCent = 0;
    long long FCentBeimPruefen = 0;
    int FVorgemerkt = 0; // take-backs by key waiting for the piece being made
    enum class Urteil { Keins, Richtig, ZuViel, ZuWenig } FUrteil = Urteil::Keins;
    int FUebungen = 0, FZuViel = 0, FZuWenig = 0;
    // The statistics line and its colour, read right after the generator wrote
    // them: the learner may type into the memo later.
    QString FStatistikText;
    QColor FStatistikFarbe;
    QSet<QString> FEntfernt;
    QHash<const QObject*, int> FStueckUebung; // exercise in which each child was created
};
