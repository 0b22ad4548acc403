// The check of the learner's change.
#include "eingabetaste.h"
#include "geldtisch.h"
#include "mainform.h"
#include "pruefung.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

bool frageNeueUebung(QWidget* eltern) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"),
                    QString::fromUtf8(RichtigText), QMessageBox::NoButton, eltern);
    QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(ja);
    box.setEscapeButton(nein);
    EingabetasteDrueckt(ja);
    EingabetasteDrueckt(nein);
    box.exec();
    return box.clickedButton() == ja;
}

void warne(QWidget* eltern, const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warnung"), QString::fromStdString(text),
                    QMessageBox::NoButton, eltern);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    EingabetasteDrueckt(ok);
    box.exec();
}

} // namespace

void TMainForm::PruefenBtnClick(QObject* Sender) {
    // The check works on its own copy of the change: the customer's total
    // may still be growing behind the dialogs.
    const double g = Tisch->Rueckgeld();
    const double r = FUebung.Rechnungsbetrag;
    const double k = FUebung.KundeGibtBetrag;

    if (RueckgeldStimmt(g, r, k)) {
        if (!frageNeueUebung(this))
            return;
        ++FUebung.AnzahlUebungen;
        ++FUebung.LevelZaehler;
    }
    if (RueckgeldZuViel(g, r, k)) {
        ++FUebung.AnzahlUebungen;
        ++FUebung.LevelZaehler;
        ++FUebung.AnzahlZuViel;
        warne(this, ZuVielText(RueckgeldDifferenz(g, r, k)));
    }
    if (RueckgeldZuWenig(g, r, k)) {
        ++FUebung.AnzahlUebungen;
        ++FUebung.LevelZaehler;
        ++FUebung.AnzahlZuWenig;
        warne(this, ZuWenigText(RueckgeldDifferenz(g, r, k)));
    }
    NeuBitBtnClick(Sender);
}
