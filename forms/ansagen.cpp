// What the main window says to a screen reader at the moments that matter,
// through its TAnsage: the exercise's two amounts once the customer's payment
// lies (one message for the whole payout, none for its single pieces), and the
// change total after each piece the learner lays or takes back, by key, by
// mouse or through the screen reader's action. The focus stays where it is.
// The texts are the window's own headings and amounts.
#include "ansage.h"
#include "beschriftung.h"
#include "betrag.h"
#include "geldtisch.h"
#include "mainform.h"
#include "nennwerte.h"
#include "sprechnamen.h"

namespace {

// "Jemand schuldet dir:" and "  6,35 €  " -> "Jemand schuldet dir 6,35 €."
QString betragSatz(const TBeschriftung* titel, const TBeschriftung* betrag) {
    QString satz = titel->text().trimmed();
    if (satz.endsWith(QLatin1Char(':')))
        satz = satz.chopped(1).trimmed(); // French writes a space before the colon
    return satz + QLatin1Char(' ') + betrag->text().trimmed() + QLatin1Char('.');
}

// "1 Euro gelegt. Rückgeld 1 €." from "%1 gelegt. Rückgeld %2."
QString rueckgeldSatz(int index, const QString& satz, double rueckgeld) {
    return satz.arg(QString::fromStdString(Sprechname(Nennwerte[index])),
                    QString::fromStdString(SummenText(rueckgeld)));
}

} // namespace

void TMainForm::ansagenVerdrahten() {
    connect(Tisch, &TGeldtisch::ZahlungGelegt, this, [this] {
        Ansage->Sagen(betragSatz(RechnungTitel, RechnungsbetragLabel) + QLatin1Char(' ') +
                      betragSatz(KundeGibtTitel, KundeGibtBetragLabel));
    });
    connect(Tisch, &TGeldtisch::StueckGelegt, this, [this](int index, bool) {
        Ansage->Sagen(rueckgeldSatz(index, tr("%1 gelegt. Rückgeld %2."), Tisch->Rueckgeld()));
    });
    connect(Tisch, &TGeldtisch::StueckZurueckgenommen, this, [this](int index) {
        Ansage->Sagen(
            rueckgeldSatz(index, tr("%1 zurückgenommen. Rückgeld %2."), Tisch->Rueckgeld()));
    });
}
