#include "zentrieren.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

QPoint linksOben(const QSize& aussen, const QRect& bereich) {
    QRect r(QPoint(0, 0), aussen);
    r.moveCenter(bereich.center());
    return r.topLeft();
}

// Watches a shown window until its frame is known, then centres it by its
// outer size; lets go at once when the window has been moved from where it
// was put, and after two seconds without a frame (no window manager, or one
// that draws none). Qt tells a widget nothing when only its frame changes,
// so besides its move and paint events a short timer looks again.
class Nachzentrieren : public QObject {
public:
    Nachzentrieren(QWidget* fenster, const QRect& bereich, QPoint gesetzt)
        : QObject(fenster), FFenster(fenster), FBereich(bereich), FGesetzt(gesetzt) {
        FUhr.setInterval(20);
        connect(&FUhr, &QTimer::timeout, this, &Nachzentrieren::pruefen);
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override {
        if (ziel != FFenster)
            return false;
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
            pruefen();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void pruefen() {
        // Not a look at the frame before the window is on the screen (see Rahmen).
        const QWindow* w = FFenster->windowHandle();
        if (!FFenster->isVisible() || !w || !w->isExposed())
            return;
        if (!FUhr.isActive()) {
            FUhr.start();
            FSeitDemZeigen.start();
        }
        // A window not yet created takes the point for its frame, one already
        // created for its client area.
        const bool amPlatz = FFenster->frameGeometry().topLeft() == FGesetzt ||
                             FFenster->geometry().topLeft() == FGesetzt;
        const bool bekannt = !Rahmen(FFenster).isNull();
        if (amPlatz && !bekannt && FSeitDemZeigen.elapsed() < 2000)
            return;
        FFenster->removeEventFilter(this);
        FUhr.stop();
        if (amPlatz && bekannt)
            FFenster->move(linksOben(FFenster->frameGeometry().size(), FBereich));
        deleteLater();
    }

    QWidget* FFenster;
    QRect FBereich;
    QPoint FGesetzt;
    QTimer FUhr;
    QElapsedTimer FSeitDemZeigen;
};

} // namespace

QMargins Rahmen(const QWidget* fenster) {
    // Asked before the window manager has taken the window, Qt works out a
    // wrong frame (the client area alone, one pixel, or a frame at the
    // client's corner) and keeps it until the window is next configured.
    const QWindow* w = fenster ? fenster->windowHandle() : nullptr;
    if (!w || !fenster->isVisible() || !w->isExposed())
        return {};
    const QRect aussen = fenster->frameGeometry();
    const QRect innen = fenster->geometry();
    if (!aussen.contains(innen) || innen.top() <= aussen.top())
        return {};
    return {innen.left() - aussen.left(), innen.top() - aussen.top(),
            aussen.right() - innen.right(), aussen.bottom() - innen.bottom()};
}

void AussenZentrieren(QWidget* fenster, const QRect& bereich, const QMargins& schaetzung) {
    const QMargins rahmen = Rahmen(fenster);
    const QPoint ziel =
        linksOben(fenster->size().grownBy(rahmen.isNull() ? schaetzung : rahmen), bereich);
    fenster->move(ziel);
    if (rahmen.isNull())
        new Nachzentrieren(fenster, bereich, ziel);
}
