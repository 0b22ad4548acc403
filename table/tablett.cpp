// Taking money from the tray: the proxy follows the cursor and the drop
// makes a placed piece in the learner's area.
#include "beschriftung.h"
#include "betrag.h"
#include "bild.h"
#include "machpaus.h"
#include "mainform.h"
#include "nennwerte.h"
#include "plattform.h"
#include "zufall.h"

#include <QPlainTextEdit>

int TMainForm::Mitte() const {
    return Plattform::Aktuell().FensterLinksOben(this).y() + MeineSeite->y() +
           MeineSeite->height() / 2;
}

void SchieberGreifen(QWidget* C) {
    const QPoint p = Plattform::Aktuell().GetCursorPos();
    Zustand.GriffX = p.x();
    Zustand.GriffY = p.y();
    Zustand.VersatzX = p.x() - C->x();
    Zustand.VersatzY = p.y() - C->y();
    Zustand.SchieberAktiv = true;
}

void SchieberBewegen(QWidget* C) {
    if (!Zustand.SchieberAktiv)
        return;
    const QPoint p = Plattform::Aktuell().GetCursorPos();
    C->setGeometry(p.x() - Zustand.VersatzX, p.y() - Zustand.VersatzY, C->width(), C->height());
}

void TMainForm::tablettGreifen(int index, QObject* Sender, Qt::MouseButton Button) {
    if (Button != Qt::LeftButton)
        return;
    vomTablettNehmen(index, static_cast<TBild*>(Sender), true);
}

void TMainForm::vomTablettNehmen(int index, TBild* tablett, bool mausFangen) {
    const Nennwert& n = Nennwerte[index];
    Geldschieber->SetPicture(tablett->Bilder());
    Geldschieber->move(tablett->pos());
    Geldschieber->show();
    Zustand.IstSchein = n.IstSchein;
    Zustand.GeldKennung = Suffix(n);
    // The take keeps its own denomination, whatever a payout or a second press on
    // the proxy does meanwhile. It counts in this exercise: a drop after the next one
    // has begun (a key can check the answer while the button is held) lays no piece.
    Zustand.SchieberKennung = Zustand.GeldKennung;
    Zustand.SchieberIstSchein = Zustand.IstSchein;
    FSchieberUebung = FUebungsNummer;
    // The tray lets go of the button; from now on the proxy gets every move
    // and the learner's release.
    if (mausFangen)
        Geldschieber->grabMouse();
    GeldschieberMouseDown(tablett, Qt::LeftButton, Qt::NoModifier, 0, 0);
    Zustand.RueckgeldBetrag = static_cast<double>(Zustand.RueckgeldBetrag + n.Wert);
    RueckgeldBetragLabel->SetCaption(QString::fromStdString(SummenText(Zustand.RueckgeldBetrag)));
}

void TMainForm::GeldschieberMouseDown(QObject* Sender, Qt::MouseButton, Qt::KeyboardModifiers, int,
                                      int) {
    // The proxy also shows each coin of the customer's payment for a moment. Pressed
    // then, with no take from the tray under way, it has nothing to give: a piece
    // dropped from it would be money the change total never counted.
    if (Sender == Geldschieber && !Zustand.SchieberAktiv)
        return;
    SchieberGreifen(static_cast<QWidget*>(Sender));
}

void TMainForm::GeldschieberMouseMove(QObject* Sender, Qt::KeyboardModifiers, int, int) {
    Zustand.SchieberBewegt = true;
    SchieberBewegen(static_cast<QWidget*>(Sender));
}

void TMainForm::GeldschieberMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    Geldschieber->releaseMouse();
    // One take, one drop: a second release (the other button let go as well) or a
    // release without a take finds nothing to lay down.
    if (!Zustand.SchieberAktiv)
        return;
    ablageWaehlen();
    ablegen();
    Plattform::Aktuell().SetCursorPos({Zustand.GriffX, Zustand.GriffY});
}

void TMainForm::ablageWaehlen() {
    Plattform& pl = Plattform::Aktuell();
    const int links = pl.FensterLinksOben(this).x();
    const int mitte = Mitte();
    const int flaecheOben = MeineSeite->y();
    const int flaecheBreite = MeineSeite->width();
    if (!Zustand.SchieberIstSchein) {
        const int z = Zufallsquelle().Random(50) + 20;
        if (Geldschieber->x() > flaecheBreite - 50)
            pl.SetCursorPos({links + 50 + z, mitte});
        else
            pl.SetCursorPos({links + 100 + z, mitte});
    } else {
        if (Zustand.VersatzY < flaecheOben - 50) {
            const int z1 = Zufallsquelle().Random(80) + 20;
            const QPoint p = pl.GetCursorPos();
            const int x = pl.ClientZuBildschirm(this, p).x() - links;
            pl.SetCursorPos({x + z1, mitte + z1});
        }
        if (Geldschieber->x() > flaecheBreite - 280) {
            const int z2 = Zufallsquelle().Random(80) + 20;
            pl.SetCursorPos({links + 150 + z2, mitte + z2});
        }
    }
    Geldschieber->hide();
    const QPoint p = pl.GetCursorPos();
    Zustand.AblageLinks = p.x() - Zustand.VersatzX;
    Zustand.AblageOben = p.y() - Zustand.VersatzY - flaecheOben;
}

void TMainForm::ablegen() {
    ++FAblagenImGange;
    NeuesImage(Zustand.AblageLinks, Zustand.AblageOben);
    --FAblagenImGange;
    Zustand.SchieberAktiv = false;
    Zustand.SchieberBewegt = false;
    vorgemerkteZuruecknehmen();
    MachPause1->Pause(100);
}

void TMainForm::NeuesImage(int L, int T) {
    Zustand.GeldKennung = Zustand.SchieberKennung;
    TBild* stueck = NeuesStueck(Geldschieber->Bilder(), Zustand.SchieberIstSchein, L,
                                MeineSeite->y() + T, FSchieberUebung);
    if (!stueck)
        return;
    stueck->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x,
                                 int y) { myTestDown(s, b, m, x, y); };
    stueck->OnMouseMove = [this](QObject* s, Qt::KeyboardModifiers m, int x, int y) {
        myTestMove(s, m, x, y);
    };
    stueck->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x,
                               int y) { myTestUp(s, b, m, x, y); };
}

void TMainForm::Cent1MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int,
                               int) {
    tablettGreifen(0, Sender, Button);
}
void TMainForm::Cent2MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int,
                               int) {
    tablettGreifen(1, Sender, Button);
}
void TMainForm::Cent5MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int,
                               int) {
    tablettGreifen(2, Sender, Button);
}
void TMainForm::Cent10MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int,
                                int) {
    tablettGreifen(3, Sender, Button);
}
void TMainForm::Cent20MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int,
                                int) {
    tablettGreifen(4, Sender, Button);
}
void TMainForm::Cent50MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int,
                                int) {
    tablettGreifen(5, Sender, Button);
}
void TMainForm::Euro1MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int,
                               int) {
    tablettGreifen(6, Sender, Button);
}
void TMainForm::Euro2MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int,
                               int) {
    tablettGreifen(7, Sender, Button);
}
void TMainForm::Euro5MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int,
                               int) {
    tablettGreifen(8, Sender, Button);
}
void TMainForm::Euro10MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int,
                                int) {
    tablettGreifen(9, Sender, Button);
}
void TMainForm::Euro20MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int,
                                int) {
    tablettGreifen(10, Sender, Button);
}
void TMainForm::Euro50MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int,
                                int) {
    tablettGreifen(11, Sender, Button);
}
void TMainForm::Euro100MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers,
                                 int, int) {
    tablettGreifen(12, Sender, Button);
}
void TMainForm::Euro200MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers,
                                 int, int) {
    tablettGreifen(13, Sender, Button);
}
void TMainForm::Euro500MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers,
                                 int, int) {
    tablettGreifen(14, Sender, Button);
}
