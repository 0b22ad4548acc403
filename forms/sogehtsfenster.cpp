// "So geht's" in the main window: the sitting offers it and gives its steps, the
// window puts the exercise back on the table and lets TSoGehts show the counting up
// once the payment lies; then the learner lays the same exercise again.
#include "ansage.h"
#include "beschriftung.h"
#include "geldtisch.h"
#include "mainform.h"
#include "sogehts.h"

#include <QPushButton>

void TMainForm::soGehtsVerdrahten() {
    connect(SoGehts, &TSoGehts::Gewuenscht, this, [this] { soGehtsBeginnen(); });
    connect(Tisch, &TGeldtisch::ZahlungGelegt, this, [this] {
        if (FSitzung.Stand() == Phase::Vorfuehrung)
            SoGehts->Abspielen();
    });
    connect(SoGehts, &TSoGehts::Gesagt, Ansage, &TAnsage::Sagen);
    connect(SoGehts, &TSoGehts::Beendet, this, [this] {
        FSitzung.SoGehtsBeendet();
        FUebungsuhr.start();
        PruefenBtn->setFocus(Qt::OtherFocusReason);
    });
}

void TMainForm::soGehtsBeginnen() {
    std::vector<Vorfuehrschritt> schritte = FSitzung.SoGehtsBeginnen();
    if (schritte.empty())
        return;
    // The exercise as it was: its amounts, and its payment laid out again by the timer.
    Tisch->Leeren();
    RechnungsbetragLabel->SetCaption(QString::fromStdString(FSitzung.RechnungText()));
    KundeGibtBetragLabel->SetCaption(QString::fromStdString(FSitzung.ZahlungText()));
    SoGehts->Vorbereiten(std::move(schritte));
}
