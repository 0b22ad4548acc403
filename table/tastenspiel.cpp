// Keyboard play of the money table: the tray's selection takes money and
// gives it back through the very routines the mouse uses.
#include "bild.h"
#include "ersatzzeiger.h"
#include "mainform.h"
#include "tablettwahl.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QTextEdit>

void TMainForm::tastenspielEinrichten() {
    Tablettwahl = new TTablettwahl(this, Tablett);
    // Above the tray and the areas, beneath the proxy and every piece.
    Tablettwahl->stackUnder(Geldschieber);
    Tablettwahl->OnLegen = [this](int index) { PerTasteLegen(index); };
    Tablettwahl->OnZuruecknehmen = [this] { PerTasteZuruecknehmen(); };
    Tablettwahl->OnVerlassen = [this] { PruefenBtn->setFocus(Qt::OtherFocusReason); };
    // The last stop of the tab order: Shift+Tab on "Dem Schuldner geben" reaches it.
    setTabOrder(RichEdit1, Tablettwahl);
}

void TMainForm::PerTasteLegen(int index) {
    // The mouse is busy with a take or a piece; the key leaves it alone.
    if (Zustand.SchieberAktiv || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    TBild* tablett = Tablett[index];
    // A press on the middle of the tray picture and a drop into the middle of
    // the learner's area, with a stand-in for the cursor: the drop rules place
    // the piece as for the mouse, and the learner's pointer stays put. The
    // grab point belongs to the mouse, whose drop may be pausing right now.
    const int griffX = Zustand.GriffX;
    const int griffY = Zustand.GriffY;
    {
        Ersatzzeiger zeiger(tablett->mapToGlobal(tablett->rect().center()));
        vomTablettNehmen(index, tablett, false);
        zeiger.Setzen(MeineSeite->mapToGlobal(MeineSeite->rect().center()));
        GeldschieberMouseMove(Geldschieber, Qt::NoModifier, 0, 0);
        ablageWaehlen();
    }
    Zustand.GriffX = griffX;
    Zustand.GriffY = griffY;
    ablegen();
}

void TMainForm::PerTasteZuruecknehmen() {
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    // A piece is being made and not yet listed, and while the take moves the pieces
    // ignore presses: the key is meant for the piece that is about to lie there.
    if (FAblagenImGange > 0) {
        ++FVorgemerkteRuecknahmen;
        return;
    }
    for (auto name = Zustand.BildListe.rbegin(); name != Zustand.BildListe.rend(); ++name) {
        auto* stueck = findChild<TBild*>(QString::fromStdString(*name), Qt::FindDirectChildrenOnly);
        // The learner's pieces carry mouse handlers; a removed one is hidden until it goes.
        if (!stueck || stueck->isHidden() || !stueck->OnMouseDown)
            continue;
        myTestDown(stueck, Qt::RightButton, Qt::NoModifier, 0, 0);
        return;
    }
}

void TMainForm::vorgemerkteZuruecknehmen() {
    // An outer drop still making its piece takes them over when its piece lies.
    if (FAblagenImGange > 0)
        return;
    for (; FVorgemerkteRuecknahmen > 0; --FVorgemerkteRuecknahmen)
        PerTasteZuruecknehmen();
}
