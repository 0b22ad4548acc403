// The learner's placed pieces: dragged again, pushed back into the area
// when released too high or too far right, removed with the right button.
#include "geldtisch.h"
#include "plattform.h"
#include "standbild.h"
#include "stueck.h"

// Starts a drag, or removes the piece if EntfernenAngefordert is set. The offset mixes screen and
// client pixels, which cancels out when moving: cursor 500 and piece 120 give 380, so cursor 510
// puts the piece at 130.
void TGeldtisch::stueckGreifen(TStueck* p) {
    const QPoint c = Plattform::Aktuell().GetCursorPos();
    FZug.VersatzX = c.x() - p->x();
    FZug.VersatzY = c.y() - p->y();
    FZug.StueckAktiv = true;
    if (!FZug.EntfernenAngefordert)
        return;

    std::string rest = p->objectName().toStdString();
    // Hidden at once, so that GelegteStuecke skips it while its deletion is pending.
    p->hide();
    p->deleteLater(); // once its own mouse handling has finished
    const auto strich = rest.find('_');
    if (strich != std::string::npos)
        rest.erase(0, strich + 1);
    const int index = NennwertZuCodeanfang(rest);
    FZug.EntfernenAngefordert = false;
    // The total is lowered before the signal, so that its slots read the new amount.
    setzeRueckgeld(OhneStueck(FRueckgeld, index));
    if (index >= 0)
        emit StueckZurueckgenommen(index);
}

void TGeldtisch::stueckBewegen(TStueck* p) {
    if (!FZug.StueckAktiv)
        return;
    const QPoint c = Plattform::Aktuell().GetCursorPos();
    p->setGeometry(c.x() - FZug.VersatzX, c.y() - FZug.VersatzY, p->width(), p->height());
    FZug.StueckLinks = p->x();
    FZug.StueckOben = p->y();
}

void TGeldtisch::StueckMouseDown(TStueck* Stueck, Qt::MouseButton Button) {
    // Once the proxy has moved, pieces ignore presses until the drop lies or is cancelled.
    if (FZug.SchieberBewegt)
        return;
    if (Button == Qt::LeftButton) {
        stueckGreifen(Stueck);
        // Beneath the piece the area stays as it is until the release.
        FStandbild->Aufnehmen(Stueck, FDeinGeld->geometry());
    } else if (Button == Qt::RightButton) {
        FStandbild->Verwerfen();
        // Set before the call, which tests and clears it.
        FZug.EntfernenAngefordert = true;
        stueckGreifen(Stueck);
        // stueckGreifen has switched dragging on; without this, later moves would go on moving the
        // hidden piece.
        FZug.StueckAktiv = false;
    }
}

void TGeldtisch::StueckMouseMove(TStueck* Stueck) {
    if (FZug.SchieberBewegt)
        return;
    FGeldschieber->hide();
    stueckBewegen(Stueck);
}

void TGeldtisch::StueckMouseUp(TStueck* Stueck, Qt::MouseButton Button) {
    if (Button != Qt::LeftButton)
        return;
    FStandbild->Verwerfen();
    FZug.StueckAktiv = false;
    Stueck->raise();

    Plattform& pl = Plattform::Aktuell();
    const int mitte = Mitte();
    const int flaecheOben = FDeinGeld->y();
    const int flaecheBreite = FDeinGeld->width();
    // Moves cursor and piece together to the target and clicks there.
    const auto schieben = [&](auto ziel) {
        pl.LinksDrueckenAmCursor(Stueck);
        // Takes a fresh offset and sets StueckAktiv again, without which stueckBewegen would do
        // nothing. The piece then shifts exactly as far as the cursor.
        stueckGreifen(Stueck);
        const QPoint p0 = pl.GetCursorPos();
        pl.SetCursorPos(ziel(p0));
        stueckBewegen(Stueck);
        pl.LinksLoslassenAmCursor(Stueck);
    };
    // With the area's top at 477 the limit is 427 here, and 447 when IstSchein is set. Each push
    // updates StueckLinks and StueckOben, so the next test sees the new place.
    if (!FZug.IstSchein && FZug.StueckOben < flaecheOben - 50)
        schieben([&](QPoint p0) { return QPoint(p0.x(), mitte); });
    if (!FZug.IstSchein && FZug.StueckLinks > flaecheBreite - 80)
        schieben([&](QPoint p0) { return QPoint(p0.x() - 320, mitte); });
    if (FZug.IstSchein && FZug.StueckOben < flaecheOben - 30)
        schieben([](QPoint p0) { return QPoint(p0.x(), p0.y() + 90); });
    if (FZug.IstSchein && FZug.StueckLinks > flaecheBreite - 50)
        schieben([](QPoint p0) { return QPoint(p0.x() - 102, p0.y()); });
}
