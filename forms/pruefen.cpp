// The check of the learner's change, and the exercise it hands to the record.
#include "aufzeichnung.h"
#include "betrag.h"
#include "eingabetaste.h"
#include "geldtisch.h"
#include "mainform.h"
#include "meldung.h"
#include "pruefung.h"

#include <QCoreApplication>

#include <QMessageBox>
#include <QPushButton>

namespace {

bool frageNeueUebung(QWidget* eltern) {
    QMessageBox box(QMessageBox::Information,
                    QCoreApplication::translate("TMainForm", "Information"),
                    QString::fromStdString(RichtigText()), QMessageBox::NoButton, eltern);
    QPushButton* ja =
        box.addButton(QCoreApplication::translate("TMainForm", "&Ja"), QMessageBox::YesRole);
    QPushButton* nein =
        box.addButton(QCoreApplication::translate("TMainForm", "&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(ja);
    box.setEscapeButton(nein);
    EingabetasteDrueckt(ja);
    EingabetasteDrueckt(nein);
    box.exec();
    return box.clickedButton() == ja;
}

void warne(QWidget* eltern, const std::string& text) {
    WarnungZeigen(eltern, QCoreApplication::translate("TMainForm", "Warnung"),
                  QString::fromStdString(text));
}

} // namespace

void TMainForm::PruefenBtnClick(QObject* Sender) {
    // The check works on its own copy of the change: the customer's total
    // may still be growing behind the dialogs.
    const double g = Tisch->Rueckgeld();
    const double r = FUebung.Rechnungsbetrag;
    const double k = FUebung.KundeGibtBetrag;
    Uebungseintrag eintrag = eintragDerPruefung();

    if (RueckgeldStimmt(g, r, k)) {
        // Stored with the answer: a right change declined with "Nein" is no judged exercise.
        const bool ja = frageNeueUebung(this);
        eintrag.Abgelehnt = !ja;
        aufzeichnen(eintrag);
        if (!ja) {
            lernstandMeldungZeigen();
            return;
        }
        ++FUebung.AnzahlUebungen;
        ++FUebung.LevelZaehler;
    }
    // A wrong change is stored before the learner is told.
    if (RueckgeldZuViel(g, r, k)) {
        ++FUebung.AnzahlUebungen;
        ++FUebung.LevelZaehler;
        ++FUebung.AnzahlZuViel;
        aufzeichnen(eintrag);
        warne(this, ZuVielText(RueckgeldDifferenz(g, r, k)));
    }
    if (RueckgeldZuWenig(g, r, k)) {
        ++FUebung.AnzahlUebungen;
        ++FUebung.LevelZaehler;
        ++FUebung.AnzahlZuWenig;
        aufzeichnen(eintrag);
        warne(this, ZuWenigText(RueckgeldDifferenz(g, r, k)));
    }
    lernstandMeldungZeigen();
    NeuBitBtnClick(Sender);
}

Uebungseintrag TMainForm::eintragDerPruefung() const {
    Uebungseintrag e = NeuerEintrag();
    e.Level = FUebung.Level;
    e.RechnungCent = AufCent(FUebung.Rechnungsbetrag);
    e.ZahlungCent = AufCent(FUebung.KundeGibtBetrag);
    // The pieces the change total counted, as the check judged them.
    e.Gelegt = Tisch->GezaehlteStuecke();
    e.DauerMs = FUebungsuhr.isValid() ? FUebungsuhr.elapsed() : 0;
    e.Art = FPerTasteGelegt ? (FPerMausGelegt ? Legeart::Beides : Legeart::Tasten) : Legeart::Maus;
    Beurteile(e);
    return e;
}

void TMainForm::aufzeichnen(const Uebungseintrag& eintrag) {
    if (FAufzeichnung)
        FAufzeichnung->Speichere(eintrag);
}

void TMainForm::lernstandMeldungZeigen() {
    const QString meldung = FAufzeichnung ? FAufzeichnung->NimmMeldung() : QString();
    if (!meldung.isEmpty())
        WarnungZeigen(this, tr("Lernstand"), meldung);
}
