// The exercise generator: a new exercise on the main window.
#include "beschriftung.h"
#include "betrag.h"
#include "einstellp.h"
#include "generator.h"
#include "machpaus.h"
#include "mainform.h"
#include "plattform.h"
#include "standbild.h"
#include "zeilen.h"
#include "zufall.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {
const QColor Rot(255, 0, 0);
const QColor Schwarz(0, 0, 0);

void setzeSchriftfarbe(QPlainTextEdit* memo, const QColor& farbe) {
    QPalette p = memo->palette();
    p.setColor(QPalette::Text, farbe);
    memo->setPalette(p);
}
} // namespace

bool MemoIstRot(const QPlainTextEdit* memo) {
    return memo->palette().color(QPalette::Text) == Rot;
}

void TMainForm::NeuBitBtnClick(QObject*) {
    Zustand.AuszahlungFaellig = false;

    if (EinstellForm->AutomatischHoherSchalten->isChecked()) {
        if (const int neu = LevelSchritt(EinstellForm->Level(), Zustand.LevelZaehler))
            EinstellForm->SetzeLevel(neu);
    }

    if (Zustand.AnzahlUebungen > 0) {
        const Statistikzeile zeile =
            StatistikZeile(Zustand.AnzahlUebungen, Zustand.AnzahlZuViel, Zustand.AnzahlZuWenig);
        setzeSchriftfarbe(Memo1, zeile.Rot ? Rot : Schwarz);
        Memo1->setPlainText(QString::fromStdString(zeile.Text));
        ErstesZeichenWaehlen(Memo1);
    }

    if (Plattform::Aktuell().IsZoomed(this)) {
        const QString zeile = Zeile(Memo1, 0).trimmed();
        if (!Memo1->toPlainText().trimmed().isEmpty()) {
            const QString fuenf(5, QLatin1Char(' '));
            if (MemoIstRot(Memo1)) {
                ZeileErsetzen(RichEdit1, 0, fuenf + zeile);
                MachPause1->Pause(100);
                ZeileErsetzen(RichEdit1, 1, fuenf);
            } else {
                ZeileErsetzen(RichEdit1, 1, fuenf + zeile);
            }
        }
        ErstesZeichenWaehlen(RichEdit1);
    }

    // From here on the table belongs to the new exercise. Whatever the pause above let
    // happen still counted in the old one: a piece made for it, or taken from the tray
    // before the totals go back to 0, is not laid on the new table.
    ++FUebungsNummer;
    // A take-back by key that waited for a piece of the old table has nothing left to take.
    FVorgemerkteRuecknahmen = 0;
    Standbild->Verwerfen();
    AlleBilderFreigeben();

    Zustand.BetragInHand = 0;
    BetragInHandLabel->SetCaption(QString::fromStdString(SummenText(0)));
    Zustand.RueckgeldBetrag = 0;
    RueckgeldBetragLabel->SetCaption(QString::fromStdString(SummenText(0)));

    const Level& level = Levels[EinstellForm->Level() - 1];
    const Rechnung rechnung = ZieheRechnung(Zufallsquelle(), level.Grenze);
    setWindowTitle(QString::fromUtf8(level.Titel));
    Zustand.Rechnungsbetrag = rechnung.Betrag;
    RechnungsbetragLabel->SetCaption(QString::fromStdString(AnzeigeText(rechnung.Text)));

    const int regel = Zufallsquelle().Random(8);
    const Zahlung zahlung = BerechneZahlung(Zustand.Rechnungsbetrag, regel);
    Zustand.KundeGibtBetrag = zahlung.Betrag;
    KundeGibtBetragLabel->SetCaption(QString::fromStdString(zahlung.Anzeige));

    Zustand.AuszahlungFaellig = true;
    PruefenBtn->setFocus();
}
