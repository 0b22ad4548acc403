#pragma once

#include "vorfuehrung.h"

#include <QObject>
#include <QString>

#include <vector>

class QEvent;
class QLabel;
class QPushButton;
class QWidget;
class TGeldtisch;
class TMachPause;

// "So geht's" on the money table: the button that offers it after a wrong answer, the
// line beside it, and the showing itself. Each step's sentence shows in the line and
// goes to a screen reader; its pieces are laid one by one from the tray into "Dein
// Geld" as keyboard play lays them, the pointer left where it is, with a pause between
// them. A key or a press anywhere in the window skips to the end. At the end the
// learner's pieces go, and the learner lays the change again.
//
// It holds no rule of its own: the sitting decides when it is offered and gives the
// steps; the window puts the exercise back and tells it when the payment lies.
class TSoGehts : public QObject {
    Q_OBJECT

public:
    // Makes the button and the line as children of the window, beside `neben` (the
    // check's button), in the window's free space.
    TSoGehts(QWidget* fenster, QWidget* neben, TGeldtisch& tisch);
    ~TSoGehts() override;

    QPushButton* Knopf() const { return FKnopf; }
    QLabel* Zeile() const { return FZeile; }

    // Shows the button or hides it; the line goes with a hidden button unless a
    // showing is under way or has just ended.
    void Anbieten(bool an);
    // The steps to show once the payment lies; the button goes, and the showing is under
    // way: a key or press skips it from now on.
    void Vorbereiten(std::vector<Vorfuehrschritt> schritte);
    // The payment lies: the steps begin. Nothing when none are prepared. When the learner
    // laid a piece meanwhile (a screen reader's action), the showing ends at once with its
    // last line, and her pieces stay.
    void Abspielen();
    // Jumps to the end of a showing under way.
    void Ueberspringen();
    // Ends a showing under way without its end: a new exercise is on the table.
    void Abbrechen();
    bool Laeuft() const { return FLaeuft; }
    // Hides the line of a showing that has ended.
    void ZeileWeg();

    // Milliseconds between two pieces, after a step, and on a step without pieces.
    static constexpr int ZwischenStueckenMs = 450;
    static constexpr int NachSchrittMs = 900;
    static constexpr int BemerkungMs = 2200;
    // How long the change shown stays before the learner lays it again.
    static constexpr int AmEndeMs = 1800;
    // The margin around the pieces laid, in client pixels.
    static constexpr int Rand = 14;
    // Below the area's caption.
    static constexpr int Oben = 26;

signals:
    // The button was pressed: the window puts the exercise back and prepares the steps.
    void Gewuenscht();
    // A step's sentence for a screen reader, and as it is read aloud.
    void Gesagt(const QString& satz, const QString& gesprochen);
    // The showing is over and the learner's pieces are gone: the same exercise is laid again.
    void Beendet();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void schritt();
    void stueck();
    void stueckLiegt();
    void ende();
    // The last step's line and sentence.
    void letzteZeile();
    // Stops the pauses and the skipping; no step follows.
    void anhalten();

    QWidget* FFenster;
    TGeldtisch& FTisch;
    QPushButton* FKnopf;
    QLabel* FZeile;
    TMachPause* FPause;
    std::vector<Vorfuehrschritt> FSchritte;
    std::size_t FSchritt = 0;
    std::size_t FStueck = 0;
    // Where the next piece goes: client pixels across (-1: the start of a row), pixels
    // below the area's top, and the height of the row so far.
    int FLinks = -1;
    int FOben = Oben;
    int FZeilenhoehe = 0;
    bool FLaeuft = false;   // from the button pressed to the end
    bool FBegonnen = false; // the payment lies and the steps began
    bool FWartetAufStueck = false;
};
