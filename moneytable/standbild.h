#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

// While the learner drags a placed piece, nothing beneath it in the
// learner's area changes. This widget stands in for all of it: it paints,
// once, the window's background and every control and piece below the
// dragged one within the area into one picture, and lies right under the
// dragged piece. Being opaque, it spares Qt painting the layers it covers, so
// a move repaints one picture and the piece, however many pieces lie in the
// area. What the screen shows stays the same to the pixel. Mouse input passes
// through it; it takes no focus.
class TStandbild : public QWidget {
public:
    explicit TStandbild(QWidget* fenster);

    // Paints what lies beneath stueck within bereich (client coordinates) and
    // shows it right under stueck. Not on a fractional scale.
    void Aufnehmen(QWidget* stueck, const QRect& bereich);
    // Hides it and lets go of the picture; the layers beneath paint again.
    void Verwerfen();
    bool Aktiv() const { return isVisible(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap FBild;
};
