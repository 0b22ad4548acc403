// Keyboard play of the money table: the tray's selection takes money and
// gives it back through the very routines the mouse uses.
#include "bild.h"
#include "ersatzzeiger.h"
#include "geldtisch.h"
#include "stueck.h"

#include <QGuiApplication>

void TGeldtisch::PerTasteLegen(int index) {
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    // A piece still being made lies down first, and this one after it: a second
    // key or a screen reader's second action may come within the drop's pause.
    if (FAblage)
        ablageVollenden();
    // The mouse is busy with a take; the key leaves it alone.
    if (FZug.SchieberAktiv)
        return;
    TBild* tablett = FTablett[index];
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
        zeiger.Setzen(FDeinGeld->mapToGlobal(FDeinGeld->rect().center()));
        GeldschieberMouseMove(FGeldschieber);
        ablageWaehlen();
    }
    FZug.GriffX = griffX;
    FZug.GriffY = griffY;
    ablegen(true);
}

void TGeldtisch::PerTasteZuruecknehmen() {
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

void TGeldtisch::zuletztGelegtesZuruecknehmen() {
    for (auto name = FRegister.BildListe.rbegin(); name != FRegister.BildListe.rend(); ++name) {
        auto* stueck =
            findChild<TStueck*>(QString::fromStdString(*name), Qt::FindDirectChildrenOnly);
        // A removed piece is hidden until it goes.
        if (!stueck || stueck->isHidden() || !stueck->IstRueckgeld())
            continue;
        StueckMouseDown(stueck, Qt::RightButton);
        return;
    }
}

void TGeldtisch::vorgemerkteZuruecknehmen() {
    // Asked for while the mouse was free: a button pressed since changes nothing.
    for (; FVorgemerkteRuecknahmen > 0; --FVorgemerkteRuecknahmen)
        zuletztGelegtesZuruecknehmen();
}
