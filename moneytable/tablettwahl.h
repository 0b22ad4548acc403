#pragma once

#include "nennwerte.h"
#include "zugang.h"

#include <QWidget>

#include <array>
#include <functional>

class TBild;

// The tray as one stop of the keyboard focus: a selection mark that the
// arrow keys move over the fifteen denominations in their arrangement on the
// screen (coins in the upper row, notes in the lower). Enter or Space asks
// to lay the selected denomination into the learner's area, Backspace or
// Delete to take back the piece laid last, Escape to leave the tray; what
// that does with the money is the owner's business (the handlers below).
//
// The widget is the mark itself: a frame around the selected tray picture,
// drawn only while the widget has the focus. It lets every mouse event
// through, so the mouse never notices it.
class TTablettwahl : public QWidget, public TZugangsquelle {
    Q_OBJECT

public:
    // The tray pictures in the order of Nennwerte.
    TTablettwahl(QWidget* eltern, const std::array<TBild*, AnzahlNennwerte>& tablett);

    // The selected denomination, an index into Nennwerte.
    int Index() const { return FIndex; }
    void SetzeIndex(int index);
    const std::array<TBild*, AnzahlNennwerte>& Tablett() const { return FTablett; }
    // The denominations in reading order: the coin row from the left, then the note row.
    std::array<int, AnzahlNennwerte> Lesefolge() const;

    std::function<void(int index)> OnLegen;
    std::function<void()> OnZuruecknehmen;
    std::function<void()> OnVerlassen;

    // The width of the frame around the picture.
    static constexpr int Rand = 6;

    // What a screen reader sees of it: a list named "Kasse" whose fifteen entries
    // are the denominations in reading order (tablettzugang.cpp).
    QAccessibleInterface* ErzeugeZugang() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void platzieren();
    void auswahlMelden();

    std::array<TBild*, AnzahlNennwerte> FTablett;
    int FIndex;
};
