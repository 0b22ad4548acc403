// Reading aloud in the main window: the button "Vorlesen" beside the amounts (and F5) reads
// the exercise on the table; with reading aloud on, each new exercise, each piece laid or
// taken back with the new total, the check's verdict and the steps of "So geht's" are read
// too. The voice lives on a thread of its own (vorleser.h), made on first use.
#include "betrag.h"
#include "geldtisch.h"
#include "mainform.h"
#include "programmsprache.h"
#include "schriften.h"
#include "sogehts.h"
#include "vorlesen.h"
#include "vorleser.h"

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

    connect(Tisch, &TGeldtisch::ZahlungGelegt, this, [this] {
        if (FVorlesen)
            aufgabeVorlesen();
    });
    connect(SoGehts, &TSoGehts::Gesagt, this, [this](const QString&, const QString& gesprochen) {
        vorlesen(gesprochen.toStdString());
    });
}

TVorleser* TMainForm::vorleser() {
    if (!FVorleser) {
        FVorleser = new TVorleser(AktuelleSprache(), FVorleseModul, this);
        connect(FVorleser, &TVorleser::Stimme, this, [this](bool da, const QString& warum) {
            VorlesenBtn->setEnabled(da);
            if (!da)
                VorlesenBtn->setToolTip(warum);
        });
    }
    return FVorleser;
}

void TMainForm::VorlesenVorgeben(bool an) {
    FVorlesen = an;
}

void TMainForm::vorlesen(const std::string& satz) {
    if (FVorlesen && !satz.empty())
        vorleser()->Sage(QString::fromStdString(satz));
}

void TMainForm::aufgabeVorlesen() {
    const Uebungszustand& u = FSitzung.Uebung();
    vorleser()->Sage(QString::fromStdString(
        AufgabeVorlesen(AufCent(u.Rechnungsbetrag), AufCent(u.KundeGibtBetrag))));
}
