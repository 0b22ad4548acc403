// Reading aloud in the main window: the button "Vorlesen" beside the amounts (and F5) reads
// the exercise on the table; with "Alles vorlesen" on, each new exercise, each piece laid or
// taken back with the new total, the check's verdict and the steps of "So geht's" are read
// too. The voice lives on a thread of its own (vorleser.h), made on first use.
#include "aufzeichnung.h"
#include "betrag.h"
#include "geldtisch.h"
#include "mainform.h"
#include "programmsprache.h"
#include "schriften.h"
#include "sogehts.h"
#include "vorlesen.h"
#include "vorleser.h"

#include <QCheckBox>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>

namespace {

// A loudspeaker with two sound waves, drawn in `farbe` at 1:1 and for dense screens: the
// style's own icons would bring the icon themes' machinery in at start.
QIcon lautsprecher(const QColor& farbe) {
    QIcon symbol;
    for (const int faktor : {1, 2}) {
        QPixmap bild(20 * faktor, 20 * faktor);
        bild.setDevicePixelRatio(faktor);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(farbe);
        QPainterPath koerper;
        koerper.moveTo(2, 7);
        koerper.lineTo(6, 7);
        koerper.lineTo(11, 3);
        koerper.lineTo(11, 17);
        koerper.lineTo(6, 13);
        koerper.lineTo(2, 13);
        koerper.closeSubpath();
        p.drawPath(koerper);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(farbe, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(8, 6, 6, 8), -50 * 16, 100 * 16);
        p.drawArc(QRectF(7, 3, 10, 14), -55 * 16, 110 * 16);
        p.end();
        symbol.addPixmap(bild);
    }
    return symbol;
}

} // namespace

void TMainForm::vorlesenVerdrahten() {
    //: The button that reads the exercise aloud, for children who cannot read yet.
    VorlesenBtn = new QPushButton(tr("Vorlesen"), this);
    VorlesenBtn->setObjectName(QStringLiteral("VorlesenBtn"));
    VorlesenBtn->setFont(Schrift(13, true));
    VorlesenBtn->setIcon(lautsprecher(VorlesenBtn->palette().color(QPalette::ButtonText)));
    VorlesenBtn->setIconSize(QSize(20, 20));
    // In the free space between the two amounts; none of the form's controls moves.
    VorlesenBtn->setGeometry(283, 66, 150, 33);
    VorlesenBtn->setAccessibleName(tr("Vorlesen"));
    VorlesenBtn->setAccessibleDescription(tr("Liest die Übung vor (F5)."));
    VorlesenBtn->setToolTip(VorlesenBtn->accessibleDescription());
    connect(VorlesenBtn, &QPushButton::clicked, this, [this] { aufgabeVorlesen(); });
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, [this] { aufgabeVorlesen(); });

    //: Reads each exercise, each piece laid and the verdict aloud by itself.
    VorlesenWahl = new QCheckBox(tr("Alles vorlesen"), this);
    VorlesenWahl->setObjectName(QStringLiteral("VorlesenWahl"));
    VorlesenWahl->setFont(Schrift(11, false));
    // Under the button, above the line over the money.
    VorlesenWahl->setGeometry(290, 101, 143, 22);
    VorlesenWahl->setAccessibleDescription(
        tr("Liest jede Übung, jedes gelegte Stück und das Ergebnis von selbst vor."));
    VorlesenWahl->setToolTip(VorlesenWahl->accessibleDescription());
    vorleseWahlZeigen();
    connect(VorlesenWahl, &QCheckBox::toggled, this, [this](bool an) { vorleseWahlGeaendert(an); });

    connect(Tisch, &TGeldtisch::ZahlungGelegt, this, [this] { vorlesen(aufgabeSatz()); });
    connect(SoGehts, &TSoGehts::Gesagt, this, [this](const QString&, const QString& gesprochen) {
        vorlesen(gesprochen.toStdString());
    });
}

TVorleser* TMainForm::vorleser() {
    if (!FVorleser) {
        FVorleser = new TVorleser(AktuelleSprache(), FVorleseModul, this);
        connect(FVorleser, &TVorleser::Stimme, this, [this](bool da, const QString& warum) {
            VorlesenBtn->setEnabled(da);
            VorlesenWahl->setEnabled(da);
            if (!da) {
                VorlesenBtn->setToolTip(warum);
                VorlesenWahl->setToolTip(warum);
            }
        });
        connect(FVorleser, &TVorleser::Bildschirmleser, this, [this](bool laeuft) {
            FBildschirmleser = laeuft;
            vorleseWahlZeigen();
        });
    }
    return FVorleser;
}

void TMainForm::VorlesenVorgeben(bool an) {
    FVorlesenGewaehlt = an;
    FVorleseWahl = Wahlstand::Bekannt;
    FVorlesenBehalten = true;
    vorleseWahlZeigen();
}

bool TMainForm::vorleseWahlBekannt() {
    // Without a record (yet) nobody chose.
    if (FVorleseWahl == Wahlstand::Bekannt || !FAufzeichnung)
        return true;
    if (FVorleseWahl == Wahlstand::Gefragt)
        return false;
    FVorleseWahl = Wahlstand::Gefragt;
    FAufzeichnung->LiesLernziel([this](const std::optional<Lernziel>& ziel) {
        // Chosen in the window meanwhile: that choice stands.
        if (FVorleseWahl != Wahlstand::Gefragt)
            return;
        FVorleseWahl = Wahlstand::Bekannt;
        if (ziel)
            FVorlesenGewaehlt = ziel->Vorlesen;
        vorleseWahlZeigen();
        vorlesen(aufgabeSatz());
    });
    return false;
}

void TMainForm::vorleseWahlZeigen() {
    const QSignalBlocker still(VorlesenWahl);
    VorlesenWahl->setChecked(FVorlesenGewaehlt.value_or(!FBildschirmleser));
}

void TMainForm::vorleseWahlGeaendert(bool an) {
    FVorlesenGewaehlt = an;
    FVorleseWahl = Wahlstand::Bekannt;
    FVorlesenBehalten = false;
    if (FAufzeichnung)
        FAufzeichnung->SetzeVorlesen(an);
    if (an)
        aufgabeVorlesen();
}

void TMainForm::vorlesen(const std::string& satz) {
    if (satz.empty() || !vorleseWahlBekannt() || FVorlesenGewaehlt == false)
        return;
    vorleser()->Sage(QString::fromStdString(satz), FVorlesenGewaehlt
                                                       ? TVorleser::Anlass::Ausdruecklich
                                                       : TVorleser::Anlass::VonSelbst);
}

std::string TMainForm::aufgabeSatz() const {
    const Uebungszustand& u = FSitzung.Uebung();
    return AufgabeVorlesen(AufCent(u.Rechnungsbetrag), AufCent(u.KundeGibtBetrag));
}

void TMainForm::aufgabeVorlesen() {
    vorleser()->Sage(QString::fromStdString(aufgabeSatz()), TVorleser::Anlass::Ausdruecklich);
}
