// The check of the learner's change: the sitting judges, the record is handed the
// exercise, and the dialog answers through its signal.
#include "aufzeichnung.h"
#include "eingabetaste.h"
#include "geldtisch.h"
#include "mainform.h"
#include "meldung.h"
#include "sogehts.h"
#include "vorlesen.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

void TMainForm::PruefenBtnClick(QObject*) {
    // How many exercises the record has been handed before this check, whatever it counts.
    const std::size_t vorher = FSitzung.Gezaehlt();
    // The check works on its own copy of the change: the customer's total
    // may still be growing behind the dialog.
    const Pruefschritt schritt = FSitzung.Pruefe(Tisch->Rueckgeld(), Tisch->GezaehlteStuecke(),
                                                 FUebungsuhr.isValid() ? FUebungsuhr.elapsed() : 0);
    if (schritt.Zeigen == Pruefschritt::Dialog::Keiner)
        return;
    // The verdict as judged, read aloud once its dialog shows.
    const std::string urteil = UrteilVorlesen(schritt.DifferenzCent);
    // What "So geht's" offered was for the exercise before.
    SoGehts->Anbieten(false);
    SoGehts->ZeileWeg();
    lernzielAbfragen(vorher);
    // A wrong change is stored before the learner is told, and every dialog shows once
    // the record holds what went before it.
    if (schritt.Aufzeichnen)
        aufzeichnen(*schritt.Aufzeichnen);
    nachDemSchreiben([this, schritt, urteil](const QString& meldung) {
        pruefdialogZeigen(schritt, meldung);
        vorlesen(urteil);
    });
}

void TMainForm::pruefdialogZeigen(const Pruefschritt& schritt, const QString& meldung) {
    const QString text = QString::fromStdString(schritt.Text);
    if (schritt.Zeigen == Pruefschritt::Dialog::Warnung) {
        QMessageBox* box = WarnungZeigen(this, tr("Warnung"), text);
        connect(box, &QDialog::finished, this, [this, meldung] { beantwortet(true, meldung); });
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Information, tr("Information"), text,
                                QMessageBox::NoButton, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* ja = box->addButton(tr("&Ja"), QMessageBox::YesRole);
    QPushButton* nein = box->addButton(tr("&Nein"), QMessageBox::NoRole);
    box->setDefaultButton(ja);
    box->setEscapeButton(nein);
    EingabetasteDrueckt(ja);
    EingabetasteDrueckt(nein);
    // Closed any other way than by "Ja" (Escape, the title bar), it is "Nein".
    connect(box, &QDialog::finished, this,
            [this, box, ja, meldung] { beantwortet(box->clickedButton() == ja, meldung); });
    box->open();
}

void TMainForm::beantwortet(bool ja, const QString& meldung) {
    const Antwortschritt schritt = FSitzung.Beantworte(ja);
    // What the record had to say before the check, after the check's dialog.
    lernstandMeldungZeigen(meldung);
    // A right change is stored with its answer: declined with "Nein", it is no judged
    // exercise. What the record says of it follows once it is stored.
    if (schritt.Aufzeichnen) {
        aufzeichnen(*schritt.Aufzeichnen);
        nachDemSchreiben([this](const QString& spaeter) { lernstandMeldungZeigen(spaeter); });
    }
    if (schritt.NeueUebung)
        NeuBitBtnClick(PruefenBtn);
    SoGehts->Anbieten(FSitzung.SoGehtsMoeglich());
}

void TMainForm::aufzeichnen(const Pruefdaten& daten) {
    if (!FAufzeichnung)
        return;
    Uebungseintrag e = NeuerEintrag();
    e.Level = daten.Level;
    e.RechnungCent = daten.RechnungCent;
    e.ZahlungCent = daten.ZahlungCent;
    e.Gelegt = daten.Gelegt;
    e.DauerMs = daten.DauerMs;
    e.Art = daten.Art;
    e.Abgelehnt = daten.Abgelehnt;
    e.Wiederholung = daten.Wiederholung;
    Beurteile(e);
    FAufzeichnung->Speichere(e);
}

void TMainForm::GezieltVorgeben(bool an) {
    FSitzung.SetzeGezielt(an);
    FGezieltVorgabe = an;
}

void TMainForm::lernzielAbfragen(std::size_t bisher) {
    if (!FAufzeichnung)
        return;
    if (FGezieltVorgabe)
        FAufzeichnung->SetzeGezielt(*std::exchange(FGezieltVorgabe, std::nullopt));
    if (std::exchange(FVorlesenBehalten, false) && FVorlesenGewaehlt)
        FAufzeichnung->SetzeVorlesen(*FVorlesenGewaehlt);
    // The record's estimate holds the exercises handed over so far; those after it are
    // counted into it again.
    FAufzeichnung->LiesLernziel([this, bisher](const std::optional<Lernziel>& ziel) {
        if (!ziel)
            return;
        FSitzung.SetzeKoennen(ziel->Koennen, bisher);
        FSitzung.SetzeGezielt(ziel->Gezielt.value_or(false));
    });
}

void TMainForm::nachDemSchreiben(std::function<void(const QString& meldung)> danach) {
    if (FAufzeichnung)
        FAufzeichnung->Danach(std::move(danach));
    else
        danach(QString());
}

void TMainForm::lernstandMeldungZeigen(const QString& meldung) {
    if (!meldung.isEmpty())
        WarnungZeigen(this, tr("Lernstand"), meldung);
}
