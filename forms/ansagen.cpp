// What the main window says to a screen reader at the moments that matter,
// through its TAnsage: the exercise's two amounts once the customer's payment
// lies (one message for the whole payout, none for its single pieces), and the
// change total after each piece the learner lays or takes back, by key, by
// mouse or through the screen reader's action. The focus stays where it is.
// The sentences are the sitting's. With reading aloud on, each piece is read aloud too.
#include "ansage.h"
#include "betrag.h"
#include "geldtisch.h"
#include "mainform.h"
#include "vorlesen.h"

void TMainForm::ansagenVerdrahten() {
    connect(Tisch, &TGeldtisch::ZahlungGelegt, this,
            [this] { Ansage->Sagen(QString::fromStdString(FSitzung.ZahlungGelegt())); });
    connect(Tisch, &TGeldtisch::StueckGelegt, this, [this](int index, bool perTaste) {
        // A piece "So geht's" lays has its step's sentence instead.
        const std::string satz = FSitzung.StueckGelegt(index, perTaste, Tisch->Rueckgeld());
        if (satz.empty())
            return;
        Ansage->Sagen(QString::fromStdString(satz));
        vorlesen(StueckVorlesen(index, true, AufCent(Tisch->Rueckgeld())));
    });
    connect(Tisch, &TGeldtisch::StueckZurueckgenommen, this, [this](int index) {
        Ansage->Sagen(
            QString::fromStdString(FSitzung.StueckZurueckgenommen(index, Tisch->Rueckgeld())));
        vorlesen(StueckVorlesen(index, false, AufCent(Tisch->Rueckgeld())));
    });
}
