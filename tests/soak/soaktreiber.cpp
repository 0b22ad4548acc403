/*
 * Turns random numbers into mouse, key, timer and window input on the real main window, and
 * describes each step in a text for the log. Schritt runs the next planned step if there is one
 * and otherwise draws a new one; longer actions, such as laying out exact change, are planned as
 * many small steps. Bursts are timers whose input arrives while the program waits in a pause, and
 * they draw from their own random stream. NeuerLauf has to come before the first Schritt on a
 * window, and Ausklingen after each Schritt, so that the table is at rest when it is checked.
 */
#include "soaktreiber.h"
#include "geldflaechen.h"
#include "traeger.h"

#include "../geldorakel.h"

#include "bild.h"
#include "dialogbeantworter.h"
#include "geldtisch.h"
#include "machpaus.h"
#include "mainform.h"
#include "soakmodell.h"
#include "stueck.h"
#include "wuerfel.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {
QString knopf(Qt::MouseButton b) {
    return b == Qt::LeftButton ? QStringLiteral("left") : QStringLiteral("right");
}
QString punkt(QPoint p) {
    return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
}
} // namespace

// The main stream is held by pointer because schubEreignis exchanges it for the burst stream for a
// while. Both streams and the answerer are only borrowed and must outlive the driver.
SoakTreiber::SoakTreiber(Wuerfel& wuerfel, Wuerfel& schubWuerfel, DialogBeantworter& beantworter)
    : FWuerfel(&wuerfel), FSchubWuerfel(schubWuerfel), FBeantworter(beantworter) {}

void SoakTreiber::NeuerLauf(TMainForm* fenster, SoakModell* modell) {
    FFenster = fenster;
    FModell = modell;
    // Planned steps hold pointers to buttons of the window that has gone, so none may survive into
    // the new run.
    FGeplant.clear();
    // Buttons still down when the last window closed are let go on the new one.
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
        if (gehalten(b))
            QTest::mouseRelease(FFenster->windowHandle(), b, {}, QPoint(700, 700));
    }
    FGehalten = Qt::NoButton;
}

// Puts the cursor where the event will happen, so that code asking for the cursor position and
// code reading the event see the same point.
void SoakTreiber::cursor(QPoint p) {
    QCursor::setPos(FFenster->mapToGlobal(p));
}

// A random point inside the widget. The geometry counts from the widget's parent and is used as
// window coordinates, which fits parents that start at the window's top left corner.
QPoint SoakTreiber::imWidget(const QWidget* w) {
    // An empty widget still gets a range of one, so the draw has a valid bound.
    const QRect r = w->geometry();
    QPoint p(r.left() + FWuerfel->Bis(std::max(1, r.width())),
             r.top() + FWuerfel->Bis(std::max(1, r.height())));
    // A piece can reach past the edge of the window. With a width of 800, a point at 812 becomes
    // 799.
    p.setX(std::clamp(p.x(), 0, FFenster->width() - 1));
    p.setY(std::clamp(p.y(), 0, FFenster->height() - 1));
    return p;
}

QPoint SoakTreiber::tablettPunkt(int index) const {
    // The right edge: the fanned notes lie partly under one another.
    const QRect r = FFenster->Tisch->Tablett()[index]->geometry();
    return {r.right() - 8, r.center().y()};
}

// Picks where the mouse goes, weighted towards places where money can move, and appends the name
// of the place to the log text. A range without a target falls through to the next that has one: a
// draw of 40 with no placed piece goes to a payout piece, and without those to the learner's side
// of the table.
QPoint SoakTreiber::zielPunkt(QString* was) {
    QList<TBild*> gelegt, gezahlt;
    for (TStueck* b : FFenster->Tisch->findChildren<TStueck*>(Qt::FindDirectChildrenOnly)) {
        // Hidden pieces are left out, since a press at their place would reach whatever lies there
        // instead.
        if (b->isVisible())
            (b->IstRueckgeld() ? gelegt : gezahlt).append(b);
    }
    const int k = FWuerfel->Bis(100);
    if (k < 30) {
        const int i = FWuerfel->Bis(15);
        *was = QStringLiteral(" on tray %1").arg(FFenster->Tisch->Tablett()[i]->objectName());
        return imWidget(FFenster->Tisch->Tablett()[i]);
    }
    if (k < 52 && !gelegt.isEmpty()) {
        TBild* b = gelegt[FWuerfel->Bis(gelegt.size())];
        *was = QStringLiteral(" on placed %1").arg(b->objectName());
        return imWidget(b);
    }
    if (k < 60 && !gezahlt.isEmpty()) {
        TBild* b = gezahlt[FWuerfel->Bis(gezahlt.size())];
        *was = QStringLiteral(" on payout %1").arg(b->objectName());
        return imWidget(b);
    }
    if (k < 70) {
        *was = QStringLiteral(" on MeineSeite");
        return imWidget(FFenster->Tisch->Flaechen()->DeinGeld());
    }
    if (k < 75) {
        *was = QStringLiteral(" on MeineSeite2");
        return imWidget(FFenster->Tisch->Flaechen()->GeldVomSchuldner());
    }
    // The proxy is a target only while it shows; otherwise draws from 75 to 81 end up anywhere in
    // the window.
    if (k < 82 && FFenster->Tisch->Traeger()->Geldschieber()->isVisible()) {
        *was = QStringLiteral(" on the proxy");
        return imWidget(FFenster->Tisch->Traeger()->Geldschieber());
    }
    *was = QStringLiteral(" anywhere");
    return {FWuerfel->Bis(FFenster->width()), FWuerfel->Bis(FFenster->height())};
}

QString SoakTreiber::drucken(QPoint p, Qt::MouseButton b) {
    cursor(p);
    // Noted before the press is sent, because its handling can process further events and a burst
    // arriving then has to know that the button is down.
    FGehalten |= b;
    QTest::mousePress(FFenster->windowHandle(), b, {}, p);
    return QStringLiteral("press %1 at %2").arg(knopf(b), punkt(p));
}

QString SoakTreiber::loslassen(QPoint p, Qt::MouseButton b) {
    cursor(p);
    // Cleared before the release is sent for the same reason: a drop pauses, and input in that
    // pause must see the button as up.
    FGehalten &= ~Qt::MouseButtons(b);
    QTest::mouseRelease(FFenster->windowHandle(), b, {}, p);
    return QStringLiteral("release %1 at %2").arg(knopf(b), punkt(p));
}

QString SoakTreiber::bewegen(QPoint p) {
    cursor(p);
    QTest::mouseMove(FFenster->windowHandle(), p);
    return QStringLiteral("move to %1").arg(punkt(p));
}

// Sends complete clicks and ends with the button up, so FGehalten does not change. It is only used
// while no button is held.
QString SoakTreiber::doppelklick(QPoint p, Qt::MouseButton b) {
    cursor(p);
    QTest::mouseDClick(FFenster->windowHandle(), b, {}, p);
    return QStringLiteral("double click %1 at %2").arg(knopf(b), punkt(p));
}

QString SoakTreiber::mausSchritt() {
    QString was;
    const QPoint p = zielPunkt(&was);
    const int w = FWuerfel->Bis(100);
    // With a button down, moves and releases are likely and a press of the second button is rare,
    // so that many drags come to an end.
    if (FGehalten != Qt::NoButton) {
        if (w < 45)
            return bewegen(p) + was;
        // With both buttons down there is nothing left to press, so every draw that is not a move
        // is a release.
        if (w < 85 || (gehalten(Qt::LeftButton) && gehalten(Qt::RightButton))) {
            Qt::MouseButton b = gehalten(Qt::LeftButton) ? Qt::LeftButton : Qt::RightButton;
            // With both buttons down either may go first; with only the right one down the draw
            // changes nothing.
            if (gehalten(Qt::RightButton) && FWuerfel->Chance(0.5))
                b = Qt::RightButton;
            // A drop pauses before its piece shows: input may arrive meanwhile.
            if (b == Qt::LeftButton && FFenster->Tisch->Traeger()->Zug().SchieberAktiv &&
                FWuerfel->Chance(0.25))
                schubPlanen(130);
            return loslassen(p, b) + was;
        }
    } else if (w < 3) {
        return doppelklick(p, FWuerfel->Chance(0.7) ? Qt::LeftButton : Qt::RightButton) + was;
    } else if (w < 15) {
        return bewegen(p) + was;
    }
    Qt::MouseButton b = FWuerfel->Chance(0.7) ? Qt::LeftButton : Qt::RightButton;
    // A button that is already down cannot be pressed again, so the other one is taken. Both being
    // down has been dealt with above.
    if (gehalten(b))
        b = b == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton;
    return drucken(p, b) + was;
}

// Clicks a button of the window, waits for what follows and checks how many exercises came of it.
// The expectation is set only for clicks whose effect is known; a difference goes into the model's
// Fehler.
QString SoakTreiber::knopfSchritt(QWidget* knopfWidget, const QString& name) {
    // The step puts itself back at the front and releases one button now. With both held, two
    // calls release and the third clicks.
    if (FGehalten != Qt::NoButton) {
        // A child lets go before clicking elsewhere.
        FGeplant.push_front([this, knopfWidget, name] { return knopfSchritt(knopfWidget, name); });
        const Qt::MouseButton b = gehalten(Qt::LeftButton) ? Qt::LeftButton : Qt::RightButton;
        QString was;
        return loslassen(zielPunkt(&was), b) + was;
    }
    const QPoint p = knopfWidget->mapTo(FFenster, knopfWidget->rect().center());
    // The counters before the click, so that only what this click caused is judged afterwards.
    const int uebungVorher = FModell->Uebung();
    const int schubVorher = Schubereignisse;
    const int meldungenVorher = FBeantworter.Meldungen;
    // Without the reset, an OK from an earlier settings dialog would be taken for the answer to
    // this one.
    FBeantworter.LetzteEinstellung = DialogBeantworter::Einstellung::Keine;
    // An open context menu takes the click for itself and closes.
    const bool menue = QApplication::activePopupWidget() != nullptr;
    cursor(p);
    QTest::mouseClick(FFenster->windowHandle(), Qt::LeftButton, {}, p);
    // The generator may pause before it draws the new exercise.
    warten(false);
    // A menu, a burst or an earlier failure makes the count of exercises say nothing about this
    // click.
    if (menue || Schubereignisse != schubVorher || !FModell->Fehler.isEmpty())
        return QStringLiteral("click ") + name;

    // With nothing else in between, each button starts a known number of exercises.
    int erwartet = -1;
    // The value -1 stays for clicks without a firm expectation, such as closing the window or a
    // check that brought up no box. Settings count one only after OK, and a check counts none only
    // when the praise was declined.
    if (knopfWidget == FFenster->NeuBitBtn)
        erwartet = 1;
    else if (knopfWidget == FFenster->EinstellungBtn)
        erwartet = FBeantworter.LetzteEinstellung == DialogBeantworter::Einstellung::Ok ? 1 : 0;
    else if (knopfWidget == FFenster->PruefenBtn && FBeantworter.Meldungen != meldungenVorher)
        erwartet = FBeantworter.LetzteAbgelehnt ? 0 : 1;
    else if (knopfWidget == FFenster->zuTrelmoBtn || knopfWidget == FFenster->HilfeBtn)
        erwartet = 0;
    // If exercise 7 was running, a click on NeuBitBtn must leave 8; both 7 and 9 are failures.
    if (erwartet >= 0 && FModell->Uebung() != uebungVorher + erwartet) {
        const QWidget* griff = QWidget::mouseGrabber();
        FModell->Fehler =
            QStringLiteral("click on %1 started %2 exercises, expected %3 (mouse grab: %4, "
                           "take active: %5, proxy %6, last press went to %7)")
                .arg(name)
                .arg(FModell->Uebung() - uebungVorher)
                .arg(erwartet)
                .arg(griff ? griff->objectName() : QStringLiteral("none"))
                .arg(FFenster->Tisch->Traeger()->Zug().SchieberAktiv ? QStringLiteral("yes")
                                                                     : QStringLiteral("no"))
                .arg(FFenster->Tisch->Traeger()->Geldschieber()->isVisible()
                         ? QStringLiteral("shown")
                         : QStringLiteral("hidden"))
                .arg(FModell->LetzterDruck);
    }
    return QStringLiteral("click ") + name;
}

QString SoakTreiber::tasteSchritt() {
    // Keys go to the focused widget: Return and Space press a button, Tab and
    // Shift+Tab move on; on the tray the arrows choose, Return and Space lay
    // money, Backspace and Delete take it back, Escape leaves. Now and then the
    // learner clicks into the statistics memo first and types there.
    struct Taste {
        Qt::Key Key;
        Qt::KeyboardModifiers Mod;
        const char* Name;
    };
    static const Taste tasten[] = {
        {Qt::Key_Return, {}, "Return"},
        {Qt::Key_Space, {}, "Space"},
        {Qt::Key_Tab, {}, "Tab"},
        {Qt::Key_Escape, {}, "Escape"},
        {Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Left, {}, "Left"},
        {Qt::Key_Right, {}, "Right"},
        {Qt::Key_Up, {}, "Up"},
        {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Home, {}, "Home"},
        {Qt::Key_End, Qt::ControlModifier, "Ctrl+End"},
        {Qt::Key_Backspace, {}, "Backspace"},
        {Qt::Key_Delete, {}, "Delete"},
    };
    // The click ends with a release of the left button, which would cut a running drag short, so
    // it waits until no button is held.
    if (FGehalten == Qt::NoButton && FWuerfel->Chance(0.25)) {
        const QPoint p = imWidget(FFenster->StatistikMemo);
        cursor(p);
        QTest::mouseClick(FFenster->windowHandle(), Qt::LeftButton, {}, p);
    }
    const Taste& t = tasten[FWuerfel->Bis(static_cast<int>(std::size(tasten)))];
    return taste(t.Key, t.Mod, QLatin1String(t.Name));
}

QString SoakTreiber::taste(Qt::Key k, Qt::KeyboardModifiers mod, const QString& name) {
    // A learner at the keyboard has the window in front; after a dialog the
    // offscreen platform does not bring it back by itself.
    if (!FFenster->isActiveWindow()) {
        // Activation arrives as an event, so it is processed before the key is sent; otherwise the
        // key could find no widget with the focus.
        FFenster->activateWindow();
        QApplication::processEvents();
    }
    QTest::keyClick(FFenster->windowHandle(), k, mod);
    // Read after the key was handled, so the log shows where the next key will go.
    QWidget* fokus = QApplication::focusWidget();
    return QStringLiteral("key %1 (focus then on %2)")
        .arg(name, fokus ? fokus->objectName() : QStringLiteral("nothing"));
}

// Plans one step for each key instead of sending them at once, so the table is checked between the
// keys.
void SoakTreiber::mitTastenLegen(const std::vector<int>& stuecke) {
    // Into the tray one step back from the check button, then each piece by
    // its row and place: coins from 2 euros (left) to 1 cent, notes from
    // 50 euros to the fanned 100, 200 and 500.
    FGeplant.push_back([this] {
        FFenster->PruefenBtn->setFocus();
        return taste(Qt::Key_Tab, Qt::ShiftModifier, QStringLiteral("Shift+Tab"));
    });
    // Column of each note counted from the left, indexed by denomination minus 8: the 5 stands
    // fourth, the 50 first.
    static constexpr int Scheinplatz[7] = {3, 2, 1, 0, 4, 5, 6}; // 5, 10, 20, 50, 100, 200, 500
    for (int i : stuecke) {
        const bool schein = i >= 8;
        // Coins run the other way from their index: index 7, the 2 euros, is at place 0 and index
        // 0, the cent, at place 7.
        const int platz = schein ? Scheinplatz[i - 8] : 7 - i;
        // Each piece starts from a fixed end of the tray, so the place the last one left selected
        // does not matter.
        FGeplant.push_back([this, schein] {
            return taste(schein ? Qt::Key_End : Qt::Key_Home, Qt::ControlModifier,
                         schein ? QStringLiteral("Ctrl+End") : QStringLiteral("Ctrl+Home"));
        });
        // Steps from that end to the place. The 10 euro note, index 9, is at place 2: Ctrl+End,
        // then 6 - 2 = 4 times Left. The 50 cents, index 5, take Ctrl+Home and twice Right.
        for (int s = 0; s < (schein ? 6 - platz : platz); ++s) {
            FGeplant.push_back([this, schein] {
                return taste(schein ? Qt::Key_Left : Qt::Key_Right, {},
                             schein ? QStringLiteral("Left") : QStringLiteral("Right"));
            });
        }
        FGeplant.push_back([this] { return taste(Qt::Key_Return, {}, QStringLiteral("Return")); });
    }
    // Now and then one piece too many, taken back.
    if (FWuerfel->Chance(0.4)) {
        // Space takes the denomination still selected and Backspace gives it back, so the exact
        // sum stands again before the check.
        FGeplant.push_back([this] { return taste(Qt::Key_Space, {}, QStringLiteral("Space")); });
        FGeplant.push_back(
            [this] { return taste(Qt::Key_Backspace, {}, QStringLiteral("Backspace")); });
    }
    FGeplant.push_back([this] { return taste(Qt::Key_Escape, {}, QStringLiteral("Escape")); });
}

QString SoakTreiber::maximierenSchritt() {
    // The delay reaches past the pause, so some of the burst input comes during it and some after.
    if (FWuerfel->Chance(0.3))
        schubPlanen(250); // the help view pauses 200 ms
    if (FWuerfel->Chance(0.3))
        return knopfSchritt(FFenster->HilfeBtn, QStringLiteral("Hilfe"));
    if (FFenster->isMaximized()) {
        FFenster->showNormal();
        return QStringLiteral("restore");
    }
    FFenster->showMaximized();
    return QStringLiteral("maximize");
}

// Random clicks would seldom hit the right sum, so this step fills the gap between the account and
// the change due and usually plans a check after it.
QString SoakTreiber::genauesRueckgeld() {
    const long long fehlt = FModell->FaelligeCent() - FModell->Cent();
    // With too much on the table, adding pieces cannot help, and with a button held the clicks
    // would not be plain ones; the check is pressed as it stands.
    if (fehlt < 0 || FGehalten != Qt::NoButton)
        return knopfSchritt(FFenster->PruefenBtn, QStringLiteral("Dem Schuldner geben"));
    long long rest = fehlt;
    std::vector<int> stuecke;
    // Largest denomination first. 663 cents become 5 euros, 1 euro, 50, 10, 2 and 1 cent. If 30
    // pieces are not enough, the rest stays open and the change is too little.
    for (int i = 14; i >= 0; --i) {
        while (rest >= Orakel::NennwertCent[i] && stuecke.size() < 30) {
            stuecke.push_back(i);
            rest -= Orakel::NennwertCent[i];
        }
    }
    const bool mitTasten = FWuerfel->Chance(0.5);
    if (mitTasten)
        mitTastenLegen(stuecke);
    // The list is empty when the keys lay the pieces; otherwise they would be laid twice.
    for (int i : mitTasten ? std::vector<int>() : stuecke) {
        FGeplant.push_back([this, i] {
            // Worked out when the step runs, because the window may have changed its size since it
            // was planned.
            const QPoint p = tablettPunkt(i);
            cursor(p);
            QTest::mouseClick(FFenster->windowHandle(), Qt::LeftButton, {}, p);
            return QStringLiteral("take %1 at %2")
                .arg(FFenster->Tisch->Tablett()[i]->objectName(), punkt(p));
        });
    }
    // In the other cases the right change is left lying, and later random input meets it.
    if (FWuerfel->Chance(0.8)) {
        FGeplant.push_back([this] {
            return knopfSchritt(FFenster->PruefenBtn, QStringLiteral("Dem Schuldner geben"));
        });
    }
    return QStringLiteral("lay out the exact change: %1 cents in %2 pieces%3")
        .arg(fehlt)
        .arg(stuecke.size())
        .arg(mitTasten ? QStringLiteral(" by keys") : QString());
}

QString SoakTreiber::Schritt() {
    if (!FGeplant.empty()) {
        // Taken out of the queue before it runs, since a step may put itself back at the front.
        auto schritt = std::move(FGeplant.front());
        FGeplant.pop_front();
        return schritt();
    }
    // One draw in a thousandth scale picks the action. Plain mouse input has the largest share
    // with 680; closing the window has only 4, so that a run lasts long enough to build up a
    // state.
    const int w = FWuerfel->Bis(1000);
    if (w < 680)
        return mausSchritt();
    if (w < 760) {
        // A payout pauses before every piece.
        if (FFenster->Uebung().AuszahlungFaellig && FWuerfel->Chance(0.4))
            schubPlanen(80);
        FFenster->AuszahlTimerTimer(FFenster->AuszahlTimer);
        return QStringLiteral("timer tick");
    }
    if (w < 790)
        return knopfSchritt(FFenster->NeuBitBtn, QStringLiteral("Neue Übung"));
    if (w < 810)
        return knopfSchritt(FFenster->EinstellungBtn, QStringLiteral("Einstellung"));
    if (w < 818)
        return knopfSchritt(FFenster->zuTrelmoBtn, QStringLiteral("Webseite"));
    if (w < 822)
        return knopfSchritt(FFenster->BeendenBtn, QStringLiteral("Beenden"));
    if (w < 860)
        return knopfSchritt(FFenster->PruefenBtn, QStringLiteral("Dem Schuldner geben"));
    if (w < 885)
        return genauesRueckgeld();
    if (w < 905)
        return maximierenSchritt();
    if (w < 925)
        return tasteSchritt();
    // Planned before the mouse step, so the timers can already fire while that step is being
    // handled.
    schubPlanen(FWuerfel->Chance(0.5) ? 15 : 120);
    return mausSchritt() + QStringLiteral(" with a burst");
}

// Starts one to six timers, each with its own delay up to the given number of milliseconds. They
// fire in whichever event loop is running then, also in one nested inside a pause.
void SoakTreiber::schubPlanen(int hoechstensMs) {
    ++Schuebe;
    const int anzahl = FWuerfel->Von(1, 6);
    for (int i = 0; i < anzahl; ++i) {
        ++FOffeneSchuebe;
        QTimer::singleShot(FWuerfel->Von(0, hoechstensMs), this, [this] {
            // Counted down first and in any case, also when the event is then skipped, because
            // warten goes by this number to end.
            --FOffeneSchuebe;
            schubEreignis();
        });
    }
}

void SoakTreiber::schubEreignis() {
    // Nothing is sent before the first run, to a closed window, or after a failure, where more
    // input would blur the state being reported.
    if (!FFenster || !FFenster->isVisible() || !FModell->Fehler.isEmpty())
        return;
    ++Schubereignisse;
    // The mouse helpers draw through FWuerfel, so the exchange makes them use the burst stream,
    // and the moment a burst fires does not shift the main sequence. Bursts inside bursts undo
    // their exchanges in reverse order.
    Wuerfel* vorher = FWuerfel;
    FWuerfel = &FSchubWuerfel;
    QString was;
    const int w = FWuerfel->Bis(100);
    QPushButton* knopfWidget = nullptr;
    if (w < 55) {
        was = mausSchritt();
    } else if (w < 75) {
        FFenster->AuszahlTimerTimer(FFenster->AuszahlTimer);
        was = QStringLiteral("timer tick");
    } else if (w < 85) {
        knopfWidget = FFenster->NeuBitBtn;
    } else if (w < 92) {
        knopfWidget = FFenster->PruefenBtn;
    } else if (w < 96) {
        if (FFenster->isMaximized())
            FFenster->showNormal();
        else
            FFenster->showMaximized();
        was = QStringLiteral("maximize or restore");
    } else {
        knopfWidget = FFenster->HilfeBtn;
    }
    // Clicks directly and not through knopfSchritt, which would wait inside the burst and plan
    // steps into the main queue.
    if (knopfWidget) {
        // With the left button down a click cannot begin, so this burst event only lets go and the
        // click is dropped.
        if (gehalten(Qt::LeftButton)) {
            QString wo;
            was = loslassen(zielPunkt(&wo), Qt::LeftButton) + wo;
        } else {
            const QPoint p = knopfWidget->mapTo(FFenster, knopfWidget->rect().center());
            cursor(p);
            QTest::mouseClick(FFenster->windowHandle(), Qt::LeftButton, {}, p);
            was = QStringLiteral("click ") + knopfWidget->objectName();
        }
    }
    FWuerfel = vorher;
    // Called with the main stream back in place, right after the burst input and possibly still
    // inside a pause of the program.
    if (NachSchubEreignis)
        NachSchubEreignis(was);
}

// Runs the event loop until nothing is pending, or for about a minute. With schuebe false, bursts
// still to come are left out, as after a button click, where only that click's own effects are
// awaited.
void SoakTreiber::warten(bool schuebe) {
    QElapsedTimer uhr;
    uhr.start();
    // Every step that waits in a pause: a drop's piece and its cursor's way back, the
    // payout's pieces, the generator's and the help view's pauses; the bursts as well.
    // A dialog open waits for its answer, which the dialog answerer gives.
    const auto wartet = [this, schuebe] {
        if (schuebe && FOffeneSchuebe > 0)
            return true;
        if (QApplication::activeModalWidget())
            return true;
        // Searched anew in each round, because pauses can come and go while events are processed.
        const QList<TMachPause*> pausen = FFenster->findChildren<TMachPause*>();
        return std::any_of(pausen.cbegin(), pausen.cend(),
                           [](const TMachPause* p) { return p->Wartet(); });
    };
    // Sleeps until an event arrives, so the time limit is tested only between events; the
    // answerer's polling keeps these coming.
    while (wartet() && uhr.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void SoakTreiber::Ausklingen() {
    warten(true);
    // A push of a released piece injects a click that may push again: a
    // child's next input comes after such a chain has run out.
    for (int i = 0; i < 25; ++i) {
        QCoreApplication::processEvents();
        // Processing events does not by itself carry out every deleteLater, so these deletions are
        // asked for explicitly. Otherwise removed pieces could still be found as children of the
        // table.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
