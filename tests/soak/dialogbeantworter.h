#pragma once

#include <QObject>
#include <QString>

class QMessageBox;
class TEinstellForm;
class QTimer;
class SoakModell;
class Wuerfel;

// Answers every modal dialog that comes up during a soak, at random but
// from a seeded stream: the check's boxes with Ja, Nein, OK, Escape or the
// title bar's close; the settings dialog after a few changes with OK, the
// Return key or the title bar's close. Tells the model what it saw and
// notes a dialog that did not behave. Closes context menus. Polls every
// few milliseconds, also inside nested event loops; opens nothing itself.
class DialogBeantworter : public QObject {
    Q_OBJECT

public:
    explicit DialogBeantworter(Wuerfel& wuerfel);

    void SetzeModell(SoakModell* modell) { FModell = modell; }

    enum class Einstellung { Keine, Ok, Geschlossen };
    // How the settings dialog was closed last; Keine until it is read again.
    Einstellung LetzteEinstellung = Einstellung::Keine;
    int Meldungen = 0;
    // The last box was the praise of a correct answer, and it was not confirmed.
    bool LetzteAbgelehnt = false;
    int Einstellungen = 0;

private:
    void nachsehen();
    void meldungBeantworten(QMessageBox* box);
    void einstellungBeantworten(TEinstellForm* dialog);

    Wuerfel& FWuerfel;
    SoakModell* FModell = nullptr;
    QTimer* FTimer;
    bool FBeschaeftigt = false;
};
