#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <deque>
#include <functional>
#include <vector>

class DialogBeantworter;
class QWidget;
class SoakModell;
class TMainForm;
class Wuerfel;

// Makes the random input of a soak: presses, moves, releases and double
// clicks of both buttons on tray pictures, placed and payout pieces, the
// two areas, the proxy and anywhere in the window; clicks on the tool-bar
// buttons and on "Dem Schuldner geben"; keys on the focused widget or in
// the statistics memo; timer ticks; maximize and restore; now and then the
// exact change laid out, with the mouse or the keys. Some steps bring a burst of
// further events that arrive while the program pauses (drop, piece,
// payout, help view). Input goes through the window as the windowing
// system delivers it, so mouse grabs and modal dialogs apply. Checks
// nothing itself.
class SoakTreiber : public QObject {
    Q_OBJECT

public:
    // Bursts draw from their own stream: when they fire depends on timing.
    SoakTreiber(Wuerfel& wuerfel, Wuerfel& schubWuerfel, DialogBeantworter& beantworter);

    void NeuerLauf(TMainForm* fenster, SoakModell* modell);
    // One step; returns what it did.
    QString Schritt();
    // Lets pending bursts and queued work run out.
    void Ausklingen();
    // Called with a description after every event of a burst.
    std::function<void(const QString&)> NachSchubEreignis;

    int Schuebe = 0;
    int Schubereignisse = 0;

private:
    QString mausSchritt();
    QString knopfSchritt(QWidget* knopf, const QString& name);
    QString maximierenSchritt();
    QString tasteSchritt();
    QString taste(Qt::Key k, Qt::KeyboardModifiers mod, const QString& name);
    // Plans the pieces laid with the keys on the tray's selection.
    void mitTastenLegen(const std::vector<int>& stuecke);
    QString genauesRueckgeld();
    QString drucken(QPoint p, Qt::MouseButton b);
    QString loslassen(QPoint p, Qt::MouseButton b);
    QString bewegen(QPoint p);
    QString doppelklick(QPoint p, Qt::MouseButton b);
    QPoint zielPunkt(QString* was);
    QPoint imWidget(const QWidget* w);
    QPoint tablettPunkt(int index) const;
    void cursor(QPoint p);
    void schubPlanen(int hoechstensMs);
    // Lets every step that waits in a pause run, and the bursts too when asked.
    void warten(bool schuebe);
    void schubEreignis();
    bool gehalten(Qt::MouseButton b) const { return (FGehalten & b) != 0; }

    Wuerfel* FWuerfel; // the stream in use: the steps' or the bursts'
    Wuerfel& FSchubWuerfel;
    DialogBeantworter& FBeantworter;
    TMainForm* FFenster = nullptr;
    SoakModell* FModell = nullptr;
    Qt::MouseButtons FGehalten;
    int FOffeneSchuebe = 0;
    std::deque<std::function<QString()>> FGeplant;
};
