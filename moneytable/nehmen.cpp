// Taking money from the tray: the proxy follows the cursor and the drop
// makes a placed piece in the learner's area.
#include "bild.h"
#include "geldtisch.h"
#include "machpaus.h"
#include "plattform.h"
#include "standbild.h"
#include "stueck.h"
#include "zufall.h"

void TGeldtisch::TablettMouseDown(int index, Qt::MouseButton Button) {
    if (Button != Qt::LeftButton)
        return;
    vomTablettNehmen(index, true);
}

void TGeldtisch::vomTablettNehmen(int index, bool mausFangen) {
    // A drop still making its piece lays it now, so that the take begun here is not
    // ended by it.
    ablageVollenden();
    TBild* tablett = FTablett[index];
    const Nennwert& n = Nennwerte[index];
    FGeldschieber->SetPicture(tablett->Bilder());
    FGeldschieber->move(tablett->pos());
    FGeldschieber->show();
    FZug.IstSchein = n.IstSchein;
    FRegister.GeldKennung = Suffix(n);
    // The take keeps its own denomination, whatever a payout or a second press on
    // the proxy does meanwhile.
    FZug.SchieberIndex = index;
    // The tray lets go of the button; from now on the proxy gets every move
    // and the learner's release.
    if (mausFangen)
        FGeldschieber->grabMouse();
    schieberGreifen(tablett);
    setzeRueckgeld(MitStueck(FRueckgeld, index));
}

void TGeldtisch::schieberGreifen(QWidget* c) {
    const QPoint p = Plattform::Aktuell().GetCursorPos();
    FZug.GriffX = p.x();
    FZug.GriffY = p.y();
    FZug.VersatzX = p.x() - c->x();
    FZug.VersatzY = p.y() - c->y();
    FZug.SchieberAktiv = true;
}

void TGeldtisch::schieberBewegen(QWidget* c) {
    if (!FZug.SchieberAktiv)
        return;
    const QPoint p = Plattform::Aktuell().GetCursorPos();
    c->setGeometry(p.x() - FZug.VersatzX, p.y() - FZug.VersatzY, c->width(), c->height());
}

void TGeldtisch::GeldschieberMouseDown(QObject* Sender, Qt::MouseButton) {
    // The proxy also shows each coin of the customer's payment for a moment. Pressed
    // then, with no take from the tray under way, it has nothing to give: a piece
    // dropped from it would be money the change total never counted.
    if (!FZug.SchieberAktiv)
        return;
    schieberGreifen(static_cast<QWidget*>(Sender));
}

void TGeldtisch::GeldschieberMouseMove(QObject* Sender) {
    FZug.SchieberBewegt = true;
    schieberBewegen(static_cast<QWidget*>(Sender));
}

void TGeldtisch::GeldschieberMouseUp(QObject*, Qt::MouseButton) {
    FGeldschieber->releaseMouse();
    // One take, one drop: a second release (the other button let go as well), a
    // release while the drop still makes its piece, or one without a take finds
    // nothing to lay down.
    if (!FZug.SchieberAktiv || FAblage)
        return;
    ablageWaehlen();
    ablegen(false);
}

void TGeldtisch::ablageWaehlen() {
    Plattform& pl = Plattform::Aktuell();
    const int links = pl.FensterLinksOben(window()).x();
    const int mitte = Mitte();
    const int flaecheOben = FDeinGeld->y();
    const int flaecheBreite = FDeinGeld->width();
    if (!Nennwerte[FZug.SchieberIndex].IstSchein) {
        const int z = FZufall.Random(50) + 20;
        if (FGeldschieber->x() > flaecheBreite - 50)
            pl.SetCursorPos({links + 50 + z, mitte});
        else
            pl.SetCursorPos({links + 100 + z, mitte});
    } else {
        if (FZug.VersatzY < flaecheOben - 50) {
            const int z1 = FZufall.Random(80) + 20;
            const QPoint p = pl.GetCursorPos();
            const int x = pl.ClientZuBildschirm(window(), p).x() - links;
            pl.SetCursorPos({x + z1, mitte + z1});
        }
        if (FGeldschieber->x() > flaecheBreite - 280) {
            const int z2 = FZufall.Random(80) + 20;
            pl.SetCursorPos({links + 150 + z2, mitte + z2});
        }
    }
    FGeldschieber->hide();
    const QPoint p = pl.GetCursorPos();
    FZug.AblageLinks = p.x() - FZug.VersatzX;
    FZug.AblageOben = p.y() - FZug.VersatzY - flaecheOben;
}

void TGeldtisch::ablegen(bool perTaste) {
    // The new piece is named and given the proxy's picture now; it is shown a moment
    // later, once the table has repainted. Until then the take is under way.
    FRegister.GeldKennung = Suffix(Nennwerte[FZug.SchieberIndex]);
    Ablage a;
    a.Stueck = neuesStueck(true);
    a.Bild = FGeldschieber->Bilder();
    a.Index = FZug.SchieberIndex;
    a.Links = FZug.AblageLinks;
    a.Oben = FZug.AblageOben;
    a.PerTaste = perTaste;
    FAblage = a;
    FAblagePause->Pause(10, [this] { ablageVollenden(); });
}

void TGeldtisch::ablageVollenden() {
    if (!FAblage)
        return;
    FAblagePause->Abbrechen();
    const Ablage a = *FAblage;
    FAblage.reset();
    TStueck* stueck = a.Stueck;
    stueck->SetPicture(a.Bild);
    stueck->move(a.Links, FDeinGeld->y() + a.Oben);
    stueck->OnMouseDown = [this, stueck](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int,
                                         int) { StueckMouseDown(stueck, b); };
    stueck->OnMouseMove = [this, stueck](QObject*, Qt::KeyboardModifiers, int, int) {
        StueckMouseMove(stueck);
    };
    stueck->OnMouseUp = [this, stueck](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int,
                                       int) { StueckMouseUp(stueck, b); };
    stueck->SetTransparent(!Nennwerte[a.Index].IstSchein);
    stueck->raise();
    stueck->show();
    FRegister.BildListe.push_back(stueck->objectName().toStdString());
    FZug.SchieberAktiv = false;
    FZug.SchieberBewegt = false;
    emit StueckGelegt(a.Index, a.PerTaste);
    vorgemerkteZuruecknehmen();
    // The mouse's drop sends the cursor back to the spot of the press a moment later,
    // so that the next take can begin at once. A take begun meanwhile has its own spot.
    if (!a.PerTaste) {
        FRueckkehrPause->Pause(100, [this] {
            Plattform::Aktuell().SetCursorPos({FZug.GriffX, FZug.GriffY});
        });
    }
}

void TGeldtisch::ablageAbbrechen() {
    // The piece being made belongs to the table that is cleared; the take under way
    // ends with it, and its release lays nothing.
    FAblagePause->Abbrechen();
    if (FAblage) {
        delete FAblage->Stueck.data();
        FAblage.reset();
    }
    FVorgemerkteRuecknahmen = 0;
    if (FZug.SchieberAktiv) {
        FGeldschieber->releaseMouse();
        FGeldschieber->hide();
    }
    FZug.SchieberAktiv = false;
    FZug.SchieberBewegt = false;
    FZug.StueckAktiv = false;
}
