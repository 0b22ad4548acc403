// What a screen reader finds on the main window, through Qt's accessibility
// bridge: German names for the buttons and the tool bar, the four amounts
// named with their headings ("Rückgeld für Schuldner: 2,5 €"), so that each
// change of an amount is reported as a change of its name, the statistics
// line and the help text by their names, and the logo left out. The money
// table names its own parts; its children count as the window's. Changes
// nothing a sighted user sees.
#include "beschriftung.h"
#include "bild.h"
#include "mainform.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

QAccessibleInterface* TMainForm::ErzeugeZugang() {
    return new TBehaelterZugang(this, QAccessible::Window);
}

void TMainForm::zugaenglichMachen() {
    // Captions padded with spaces for their look are named without them.
    for (QPushButton* k :
         {PruefenBtn, BeendenBtn, NeuBitBtn, EinstellungBtn, zuTrelmoBtn, HilfeBtn})
        k->setAccessibleName(k->text().trimmed());
    SetzeZugangsrolle(Werkzeugleiste, QAccessible::ToolBar);
    Werkzeugleiste->setAccessibleName(tr("Werkzeugleiste"));
    AlsSchmuck(LogoImage);

    for (auto [betrag, titel] :
         {std::pair{RueckgeldBetragLabel, RueckgeldTitel},
          std::pair{BetragInHandLabel, ImHandTitel}, std::pair{RechnungsbetragLabel, RechnungTitel},
          std::pair{KundeGibtBetragLabel, KundeGibtTitel}})
        betrag->SetzeUeberschrift(titel->text().trimmed());

    StatistikMemo->setAccessibleName(tr("Statistik"));
    HilfeText->setAccessibleName(tr("Hilfetext"));
}
