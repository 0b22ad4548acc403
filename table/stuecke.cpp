// The learner's placed pieces: dragged again, pushed back into the area
// when released too high or too far right, removed with the right button.
#include "beschriftung.h"
#include "betrag.h"
#include "bild.h"
#include "mainform.h"
#include "nennwerte.h"
#include "plattform.h"
#include "standbild.h"

// Stores how far the cursor lies from the piece's corner; StueckBewegen subtracts it again, so the
// grabbed point stays under the cursor: cursor x 500 and piece x 120 give 380, and a cursor at 510
// puts the piece at 130. With EntfernenAngefordert set, the call goes on to remove the piece.
void StueckGreifen(QWidget* P) {
    const QPoint c = Plattform::Aktuell().GetCursorPos();
    Zustand.VersatzX = c.x() - P->x();
    Zustand.VersatzY = c.y() - P->y();
    Zustand.StueckAktiv = true;
    if (!Zustand.EntfernenAngefordert)
        return;

    std::string rest = P->objectName().toStdString();
    P->hide();
    P->deleteLater(); // once its own mouse handling has finished
    // The denomination follows the first underscore; a name without one is looked up whole.
    const auto strich = rest.find('_');
    if (strich != std::string::npos)
        rest.erase(0, strich + 1);
    const int index = NennwertZuCodeanfang(rest);
    long double betrag = Zustand.RueckgeldBetrag;
    // A negative index leaves the total as it is, though the piece still goes.
    if (index >= 0)
        betrag -= Nennwerte[index].Wert;
    Zustand.RueckgeldBetrag = static_cast<double>(RundeStellen(2, static_cast<double>(betrag)));
    MainForm->RueckgeldBetragLabel->SetCaption(
        QString::fromStdString(SummenText(Zustand.RueckgeldBetrag)));
    // Left set, it would make the next left press remove its piece too.
    Zustand.EntfernenAngefordert = false;
}

void StueckBewegen(QWidget* P) {
    if (!Zustand.StueckAktiv)
        return;
    const QPoint c = Plattform::Aktuell().GetCursorPos();
    P->setGeometry(c.x() - Zustand.VersatzX, c.y() - Zustand.VersatzY, P->width(), P->height());
    // myTestUp judges by these two whether to push the piece back.
    Zustand.StueckLinks = P->x();
    Zustand.StueckOben = P->y();
}

void TMainForm::myTestDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int,
                           int) {
    if (Zustand.SchieberBewegt)
        return;
    auto* stueck = static_cast<QWidget*>(Sender);
    if (Button == Qt::LeftButton) {
        StueckGreifen(stueck);
        // Beneath the piece the area stays as it is until the release.
        Standbild->Aufnehmen(stueck, MeineSeite->geometry());
    } else if (Button == Qt::RightButton) {
        Standbild->Verwerfen();
        // Set before the grab, which reads it to choose removal. The grab also turns StueckAktiv
        // on, so that is cleared afterwards.
        Zustand.EntfernenAngefordert = true;
        StueckGreifen(stueck);
        Zustand.StueckAktiv = false;
    }
}

void TMainForm::myTestMove(QObject* Sender, Qt::KeyboardModifiers, int, int) {
    if (Zustand.SchieberBewegt)
        return;
    Geldschieber->hide();
    StueckBewegen(static_cast<QWidget*>(Sender));
}

void TMainForm::myTestUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int, int) {
    if (Button != Qt::LeftButton)
        return;
    auto* stueck = static_cast<QWidget*>(Sender);
    Standbild->Verwerfen();
    Zustand.StueckAktiv = false;
    ObenAufLegen(stueck);

    Plattform& pl = Plattform::Aktuell();
    const int mitte = Mitte();
    const int flaecheOben = MeineSeite->y();
    const int flaecheBreite = MeineSeite->width();
    // Moves cursor and piece together to the target and clicks there.
    const auto schieben = [&](auto ziel) {
        pl.LinksDrueckenAmCursor(stueck);
        // Must come before the cursor jumps: it takes the offset at the old position and turns
        // StueckAktiv back on, without which StueckBewegen does nothing.
        StueckGreifen(stueck);
        const QPoint p0 = pl.GetCursorPos();
        pl.SetCursorPos(ziel(p0));
        StueckBewegen(stueck);
        pl.LinksLoslassenAmCursor(stueck);
    };
    if (!Zustand.IstSchein && Zustand.StueckOben < flaecheOben - 50)
        schieben([&](QPoint p0) { return QPoint(p0.x(), mitte); });
    // Sees the position left by the push above. In an area 400 wide, a coin at x 340 is past 320
    // and lands at 20.
    if (!Zustand.IstSchein && Zustand.StueckLinks > flaecheBreite - 80)
        schieben([&](QPoint p0) { return QPoint(p0.x() - 320, mitte); });
    // With the area's top at 300, a note at y 260 is above 270 and moves down to 350.
    if (Zustand.IstSchein && Zustand.StueckOben < flaecheOben - 30)
        schieben([](QPoint p0) { return QPoint(p0.x(), p0.y() + 90); });
    if (Zustand.IstSchein && Zustand.StueckLinks > flaecheBreite - 50)
        schieben([](QPoint p0) { return QPoint(p0.x() - 102, p0.y()); });
}
