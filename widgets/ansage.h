#pragma once

#include "zugang.h"

#include <QWidget>

// A short message a screen reader speaks at once, wherever the focus is and
// without moving it: "1 Euro gelegt. Rückgeld 1 €." Nothing of it is seen.
//
// Qt 6.4 has no call for such a message, so it takes a means Orca already
// presents. Orca drops a changed name of a label ("Ignoring event type due to
// role" in its debug log), and speaks a changed name or description only on
// the object that has the focus, a tray entry or a button that must keep its
// own name. It does speak an object with the role Notification the moment the
// object appears (the state "showing", which Qt's bridge sends on each show):
// its name, after the role's name ("Benachrichtigung …") unless it lies
// within a status bar. So the message is a notification in a status bar,
// both of no size: each message names the notification anew and shows it
// again.
class TAnsage : public QWidget, public TZugangsquelle {
    Q_OBJECT

public:
    explicit TAnsage(QWidget* fenster);

    // Speaks the text; the same text again is spoken again.
    void Sagen(const QString& text);
    // The message spoken last; empty before the first.
    QString Text() const;
    // The notification that carries the message.
    QWidget* Meldung() const { return FMeldung; }

    QAccessibleInterface* ErzeugeZugang() override;

private:
    QWidget* FMeldung;
};
