#pragma once

#include <QObject>
#include <QPoint>
#include <QStringList>

#include <optional>

class QWidget;
class QUrl;

// What the program needs from the desktop beyond ordinary widgets: the
// screen cursor, mouse presses and releases injected at the cursor, the
// window's outer position, the screen width, the maximized state with
// posted maximize and restore, and opening a document or web address.
// The one place that talks to the windowing system; tests replace it.
//
// Every position and width it takes or gives is in logical pixels, the
// units of the layout, whatever the screen's scale. The windowing system
// works in device pixels; Qt's window system layer converts between the two
// for the cursor, the window frame and the screen, rounding to the nearest
// pixel. A cursor set to a point therefore reads back as that very point at
// 125 %, 150 % and 200 % too, and drops, pushes and the cursor's way back
// to the tray come out in the same logical pixels as at 100 %.
class Plattform : public QObject {
    Q_OBJECT

public:
    ~Plattform() override;

    // The instance in use; by default the real desktop.
    static Plattform& Aktuell();
    // Puts another instance in place (tests); nullptr puts the real one back.
    static void Setze(Plattform* plattform);

    // The screen cursor, or the stand-in while one lives (ersatzzeiger.h);
    // an override must honour the stand-in as well. While a finger or a pen plays
    // (FingerVerfolgen), the cursor is where it touched last, and setting it moves
    // nothing on the screen: there is no pointer to send back.
    virtual QPoint GetCursorPos();
    virtual void SetCursorPos(QPoint p);

    // From now on, watches the program's mouse events: one that a touch or a pen made
    // puts the cursor at its point until the next one a mouse makes. Once is enough.
    void FingerVerfolgen();
    // Whether a finger or a pen played last.
    bool FingerSpielt() const { return FFinger.has_value(); }

    // Press or release of the left button at the cursor, for the given
    // widget. The event is queued: it reaches the widget after the running
    // handler has returned, at the cursor position of that moment. It is
    // dropped when the widget is gone or hidden, or a modal dialog is open.
    virtual void LinksDrueckenAmCursor(QWidget* empfaenger);
    virtual void LinksLoslassenAmCursor(QWidget* empfaenger);

    // The outer top-left corner of a top-level window (frame included).
    virtual QPoint FensterLinksOben(const QWidget* fenster);
    // A client point of the window in screen coordinates.
    virtual QPoint ClientZuBildschirm(const QWidget* fenster, QPoint p);

    virtual int BildschirmBreite();
    // The outer width of a top-level window, frame included.
    virtual int FensterBreite(const QWidget* fenster);
    virtual bool IsZoomed(const QWidget* fenster);
    // Queued, so the state changes after the running handler has returned.
    virtual void PostMaximieren(QWidget* fenster);
    virtual void PostWiederherstellen(QWidget* fenster);

    // Opens a local file with the desktop's program for it; never through
    // a shell. The result is not reported.
    virtual void DateiOeffnen(const QString& pfad);
    virtual void AdresseOeffnen(const QUrl& adresse);

    // Starts another program of ours, installed beside this one, with the arguments as
    // they are (no shell reads them); it runs on when this one ends. False when it is
    // not there or does not start.
    virtual bool ProgrammStarten(const QString& name, const QStringList& argumente);

protected:
    Plattform() = default;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void klickEinspeisen(bool druecken, QWidget* empfaenger);

    std::optional<QPoint> FFinger;
    bool FVerfolgt = false;
    bool FEigenerKlick = false;
};
