#include "traeger.h"

#include "bild.h"
#include "ersatzzeiger.h"
#include "geldflaechen.h"
#include "machpaus.h"
#include "nennwerte.h"
#include "plattform.h"
#include "standbild.h"
#include "stueck.h"
#include "tablett.h"
#include "zufall.h"
#include "zugang.h"

#include <QGuiApplication>

TTraeger::TTraeger(QWidget* tisch, const TTablett& tablett, TGeldflaechen& flaechen, Zufall& zufall)
    : QObject(tisch), FTisch(tisch), FTablett(tablett), FFlaechen(flaechen), FZufall(zufall),
      FGeldschieber(new TBild(tisch)), FAblagePause(new TMachPause(this)),
      FRueckkehrPause(new TMachPause(this)), FHaltePause(new TMachPause(this)) {
    setObjectName(QStringLiteral("Traeger"));
    FGeldschieber->setObjectName(QStringLiteral("Geldschieber"));
    FGeldschieber->SetAutoSize(true);
    FGeldschieber->setGeometry(560, 569, 105, 105);
    FGeldschieber->SetTransparent(true);
    FGeldschieber->hide();
    FGeldschieber->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers, int,
                                        int) { GeldschieberMouseDown(s, b); };
    FGeldschieber->OnMouseMove = [this](QObject* s, Qt::KeyboardModifiers, int, int) {
        GeldschieberMouseMove(s);
    };
    FGeldschieber->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers, int,
                                      int) { GeldschieberMouseUp(s, b); };
    AlsSchmuck(FGeldschieber);
    FStandbild = new TStandbild(tisch);
    AlsSchmuck(FStandbild);
}

TTraeger::~TTraeger() = default;

bool TTraeger::AblageLaeuft() const {
    return FAblage.has_value() || FRueckkehrPause->Wartet();
}

void TTraeger::NennwertAusgelegt(int index) {
    FZug.IstSchein = Nennwerte[index].IstSchein;
}

// Taking money from the tray: the proxy follows the cursor, and the drop makes
// a laid piece in the learner's area.

void TTraeger::TablettMouseDown(int index, Qt::MouseButton Button) {
    if (Button != Qt::LeftButton)
        return;
    vomTablettNehmen(index, true);
}

void TTraeger::vomTablettNehmen(int index, bool mausFangen) {
    // A drop still making its piece lays it now, so that the take begun here is not
    // ended by it.
    ablageVollenden();
    TBild* tablett = FTablett.Bild(index);
    FGeldschieber->SetPicture(tablett->Bilder());
    FGeldschieber->move(tablett->pos());
    FGeldschieber->show();
    FZug.IstSchein = Nennwerte[index].IstSchein;
    // The take keeps its own denomination, whatever a payout or a second press on
    // the proxy does meanwhile.
    FZug.SchieberIndex = index;
    // The tray lets go of the button; from now on the proxy gets every move
    // and the learner's release.
    if (mausFangen)
        FGeldschieber->grabMouse();
    schieberGreifen(tablett);
    FFlaechen.RueckgeldMit(index);
}

void TTraeger::schieberGreifen(QWidget* c) {
    const QPoint p = Plattform::Aktuell().GetCursorPos();
    FZug.GriffX = p.x();
    FZug.GriffY = p.y();
    FZug.VersatzX = p.x() - c->x();
    FZug.VersatzY = p.y() - c->y();
    FZug.SchieberAktiv = true;
}

void TTraeger::schieberBewegen(QWidget* c) {
    if (!FZug.SchieberAktiv)
        return;
    const QPoint p = Plattform::Aktuell().GetCursorPos();
    c->setGeometry(p.x() - FZug.VersatzX, p.y() - FZug.VersatzY, c->width(), c->height());
}

void TTraeger::GeldschieberMouseDown(QObject* Sender, Qt::MouseButton) {
    // The proxy also shows each coin of the customer's payment for a moment. Pressed
    // then, with no take from the tray under way, it has nothing to give: a piece
    // dropped from it would be money the change total never counted.
    if (!FZug.SchieberAktiv)
        return;
    schieberGreifen(static_cast<QWidget*>(Sender));
}

void TTraeger::GeldschieberMouseMove(QObject* Sender) {
    FZug.SchieberBewegt = true;
    schieberBewegen(static_cast<QWidget*>(Sender));
}

void TTraeger::GeldschieberMouseUp(QObject*, Qt::MouseButton) {
    FGeldschieber->releaseMouse();
    // One take, one drop: a second release (the other button let go as well), a
    // release while the drop still makes its piece, or one without a take finds
    // nothing to lay down.
    if (!FZug.SchieberAktiv || FAblage)
        return;
    ablageWaehlen();
    ablegen(false);
}

void TTraeger::ablageWaehlen() {
    Plattform& pl = Plattform::Aktuell();
    QWidget* fenster = FTisch->window();
    const int links = pl.FensterLinksOben(fenster).x();
    const int mitte = FFlaechen.Mitte();
    const int flaecheOben = FFlaechen.DeinGeld()->y();
    const int flaecheBreite = FFlaechen.DeinGeld()->width();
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
            const int x = pl.ClientZuBildschirm(fenster, p).x() - links;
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

void TTraeger::ablegen(bool perTaste) {
    // The new piece is named and given the proxy's picture now; it is shown a moment
    // later, once the table has repainted. Until then the take is under way.
    Ablage a;
    a.Stueck = FFlaechen.NeuesStueck(TStueck::Seite::Rueckgeld, FZug.SchieberIndex);
    a.Bild = FGeldschieber->Bilder();
    a.Index = FZug.SchieberIndex;
    a.Links = FZug.AblageLinks;
    a.Oben = FZug.AblageOben;
    a.PerTaste = perTaste;
    FAblage = a;
    FAblagePause->Pause(10, [this] { ablageVollenden(); });
}

void TTraeger::ablageVollenden() {
    if (!FAblage)
        return;
    FAblagePause->Abbrechen();
    const Ablage a = *FAblage;
    FAblage.reset();
    TStueck* stueck = a.Stueck;
    stueck->OnMouseDown = [this, stueck](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int,
                                         int) { StueckMouseDown(stueck, b); };
    stueck->OnMouseMove = [this, stueck](QObject*, Qt::KeyboardModifiers, int, int) {
        StueckMouseMove(stueck);
    };
    stueck->OnMouseUp = [this, stueck](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int,
                                       int) { StueckMouseUp(stueck, b); };
    FFlaechen.Hinlegen(a);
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

void TTraeger::Abbrechen() {
    // The piece being made belongs to the table that is cleared; the take under way
    // ends with it, and its release lays nothing.
    FAblagePause->Abbrechen();
    if (FAblage) {
        delete FAblage->Stueck.data();
        FAblage.reset();
    }
    FVorgemerkteRuecknahmen = 0;
    FHaltePause->Abbrechen();
    if (FZug.SchieberAktiv) {
        FGeldschieber->releaseMouse();
        FGeldschieber->hide();
    }
    FZug.SchieberAktiv = false;
    FZug.SchieberBewegt = false;
    FZug.StueckAktiv = false;
    FStandbild->Verwerfen();
}

// Laid pieces: dragged again, pushed back into the area when released too high
// or too far right, removed by a right press.

void TTraeger::stueckGreifen(TStueck* p) {
    const QPoint c = Plattform::Aktuell().GetCursorPos();
    FZug.VersatzX = c.x() - p->x();
    FZug.VersatzY = c.y() - p->y();
    FZug.StueckAktiv = true;
    if (!FZug.EntfernenAngefordert)
        return;

    std::string rest = p->objectName().toStdString();
    p->hide();
    p->deleteLater(); // once its own mouse handling has finished
    const auto strich = rest.find('_');
    if (strich != std::string::npos)
        rest.erase(0, strich + 1);
    const int index = NennwertZuCodeanfang(rest);
    FZug.EntfernenAngefordert = false;
    FFlaechen.RueckgeldOhne(index);
    if (index >= 0)
        emit StueckZurueckgenommen(index);
}

void TTraeger::stueckBewegen(TStueck* p) {
    if (!FZug.StueckAktiv)
        return;
    const QPoint c = Plattform::Aktuell().GetCursorPos();
    p->setGeometry(c.x() - FZug.VersatzX, c.y() - FZug.VersatzY, p->width(), p->height());
    FZug.StueckLinks = p->x();
    FZug.StueckOben = p->y();
}

void TTraeger::StueckMouseDown(TStueck* Stueck, Qt::MouseButton Button) {
    if (FZug.SchieberBewegt)
        return;
    if (Button == Qt::LeftButton) {
        stueckGreifen(Stueck);
        // Beneath the piece the area stays as it is until the release.
        FStandbild->Aufnehmen(Stueck, FFlaechen.DeinGeld()->geometry());
        if (Plattform::Aktuell().FingerSpielt()) {
            FHalteStart = Plattform::Aktuell().GetCursorPos();
            QPointer<TStueck> stueck(Stueck);
            FHaltePause->Pause(HaltenMs, [this, stueck] {
                if (!stueck || !FZug.StueckAktiv)
                    return;
                // Held: the drag begun becomes a right press.
                FZug.StueckAktiv = false;
                StueckMouseDown(stueck, Qt::RightButton);
            });
        }
    } else if (Button == Qt::RightButton) {
        FStandbild->Verwerfen();
        FZug.EntfernenAngefordert = true;
        stueckGreifen(Stueck);
        FZug.StueckAktiv = false;
    }
}

void TTraeger::StueckMouseMove(TStueck* Stueck) {
    if (FZug.SchieberBewegt)
        return;
    if (FHaltePause->Wartet() &&
        (Plattform::Aktuell().GetCursorPos() - FHalteStart).manhattanLength() > HaltenSpielraum)
        FHaltePause->Abbrechen();
    FGeldschieber->hide();
    stueckBewegen(Stueck);
}

void TTraeger::StueckMouseUp(TStueck* Stueck, Qt::MouseButton Button) {
    if (Button != Qt::LeftButton)
        return;
    FHaltePause->Abbrechen();
    // Taken back by holding it: the finger's release finds nothing to lay.
    if (!Stueck->isVisible())
        return;
    FStandbild->Verwerfen();
    FZug.StueckAktiv = false;
    Stueck->raise();

    Plattform& pl = Plattform::Aktuell();
    const int mitte = FFlaechen.Mitte();
    const int flaecheOben = FFlaechen.DeinGeld()->y();
    const int flaecheBreite = FFlaechen.DeinGeld()->width();
    // Moves cursor and piece together to the target and clicks there.
    const auto schieben = [&](auto ziel) {
        pl.LinksDrueckenAmCursor(Stueck);
        stueckGreifen(Stueck);
        const QPoint p0 = pl.GetCursorPos();
        pl.SetCursorPos(ziel(p0));
        stueckBewegen(Stueck);
        pl.LinksLoslassenAmCursor(Stueck);
    };
    if (!FZug.IstSchein && FZug.StueckOben < flaecheOben - 50)
        schieben([&](QPoint p0) { return QPoint(p0.x(), mitte); });
    if (!FZug.IstSchein && FZug.StueckLinks > flaecheBreite - 80)
        schieben([&](QPoint p0) { return QPoint(p0.x() - 320, mitte); });
    if (FZug.IstSchein && FZug.StueckOben < flaecheOben - 30)
        schieben([](QPoint p0) { return QPoint(p0.x(), p0.y() + 90); });
    if (FZug.IstSchein && FZug.StueckLinks > flaecheBreite - 50)
        schieben([](QPoint p0) { return QPoint(p0.x() - 102, p0.y()); });
}

// Keyboard play: the tray's selection takes money and gives it back through
// the very routines the mouse uses.

void TTraeger::Vorlegen(int index, int links, int oben) {
    if (FZug.SchieberAktiv)
        return;
    ablageVollenden();
    Ablage a;
    a.Stueck = FFlaechen.NeuesStueck(TStueck::Seite::Rueckgeld, index);
    a.Bild = FTablett.Bild(index)->Bilder();
    a.Index = index;
    a.Links = links;
    a.Oben = oben;
    a.PerTaste = true;
    FFlaechen.RueckgeldMit(index);
    FAblage = a;
    FAblagePause->Pause(10, [this] { ablageVollenden(); });
}

void TTraeger::PerTasteLegen(int index) {
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    // A piece still being made lies down first, and this one after it: a second
    // key or a screen reader's second action may come within the drop's pause.
    if (FAblage)
        ablageVollenden();
    // The mouse is busy with a take; the key leaves it alone.
    if (FZug.SchieberAktiv)
        return;
    TBild* tablett = FTablett.Bild(index);
    TBild* deinGeld = FFlaechen.DeinGeld();
    // A press on the middle of the tray picture and a drop into the middle of
    // the learner's area, with a stand-in for the cursor: the drop rules place
    // the piece as for the mouse, and the learner's pointer stays put. The
    // grab point belongs to the mouse, whose drop may be about to send the
    // cursor back to it.
    const int griffX = FZug.GriffX;
    const int griffY = FZug.GriffY;
    {
        Ersatzzeiger zeiger(tablett->mapToGlobal(tablett->rect().center()));
        vomTablettNehmen(index, false);
        zeiger.Setzen(deinGeld->mapToGlobal(deinGeld->rect().center()));
        GeldschieberMouseMove(FGeldschieber);
        ablageWaehlen();
    }
    FZug.GriffX = griffX;
    FZug.GriffY = griffY;
    ablegen(true);
}

void TTraeger::PerTasteZuruecknehmen() {
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    // A piece is being made and not yet listed, and while the take moves the pieces
    // ignore presses: the key is meant for the piece that is about to lie there.
    if (FAblage) {
        ++FVorgemerkteRuecknahmen;
        return;
    }
    zuletztGelegtesZuruecknehmen();
}

void TTraeger::zuletztGelegtesZuruecknehmen() {
    if (TStueck* stueck = FFlaechen.ZuletztGelegtes())
        StueckMouseDown(stueck, Qt::RightButton);
}

void TTraeger::vorgemerkteZuruecknehmen() {
    // Asked for while the mouse was free: a button pressed since changes nothing.
    for (; FVorgemerkteRuecknahmen > 0; --FVorgemerkteRuecknahmen)
        zuletztGelegtesZuruecknehmen();
}
