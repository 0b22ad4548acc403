// The exercise generator: a new exercise on the main window.
#include "beschriftung.h"
#include "betrag.h"
#include "geldtisch.h"
#include "generator.h"
#include "machpaus.h"
#include "mainform.h"
#include "plattform.h"
#include "sitzung.h"
#include "sogehts.h"
#include "tamblo_version.h"
#include "zeilen.h"

#include <QCoreApplication>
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

QString levelTitel(const Level& level, const QString& name) {
    //: %1 the version, %2 the level's number, %3 its bound with the currency ("10 €")
    const QString titel = QCoreApplication::translate("TMainForm", "Tamblo V.%1 - Level%2 = bis %3")
                              .arg(QLatin1String(TambloVersion))
                              .arg(level.Nummer)
                              .arg(QString::fromStdString(SummenText(level.Grenze)));
    if (name.isEmpty())
        return titel;
    //: The window's title: %1 the caption with the level, %2 the name of the child practising.
    return QCoreApplication::translate("TMainForm", "%1 – %2").arg(titel, name);
}
} // namespace

bool MemoIstRot(const QPlainTextEdit* memo) {
    return memo->palette().color(QPalette::Text) == Rot;
}

void TMainForm::NeuBitBtnClick(QObject*) {
    // A run still waiting in its pause gives way to this one.
    FStatistikPause->Abbrechen();
    const std::optional<Statistikzeile> statistik = FSitzung.NeueUebungBeginnen();
    if (statistik) {
        setzeSchriftfarbe(StatistikMemo, statistik->Rot ? Rot : Schwarz);
        StatistikMemo->setPlainText(QString::fromStdString(statistik->Text));
        ErstesZeichenWaehlen(StatistikMemo);
    }

    if (Plattform::Aktuell().IsZoomed(this)) {
        // The memo's first line, as the learner may have changed it.
        const QString zeile = Zeile(StatistikMemo, 0).trimmed();
        if (!StatistikMemo->toPlainText().trimmed().isEmpty()) {
            const QString fuenf(5, QLatin1Char(' '));
            if (statistik && statistik->Rot) {
                // The red line stands alone in the panel's first line; a moment later the
                // second line is blanked, and only then does the table change.
                ZeileErsetzen(HilfeText, 0, fuenf + zeile);
                FStatistikPause->Pause(100, [this, fuenf] {
                    ZeileErsetzen(HilfeText, 1, fuenf);
                    ErstesZeichenWaehlen(HilfeText);
                    uebungAuslegen();
                });
                return;
            }
            ZeileErsetzen(HilfeText, 1, fuenf + zeile);
        }
        ErstesZeichenWaehlen(HilfeText);
    }
    uebungAuslegen();
}

void TMainForm::uebungAuslegen() {
    // The pieces of the last exercise go, both totals show 0; a showing of "So geht's"
    // under way belonged to it.
    SoGehts->Abbrechen();
    Tisch->Leeren();
    FSitzung.UebungZiehen();
    setWindowTitle(levelTitel(FSitzung.UebungsLevel(), FNameImTitel));
    RechnungsbetragLabel->SetCaption(QString::fromStdString(FSitzung.RechnungText()));
    KundeGibtBetragLabel->SetCaption(QString::fromStdString(FSitzung.ZahlungText()));
    FUebungsuhr.start();
    PruefenBtn->setFocus();
}
