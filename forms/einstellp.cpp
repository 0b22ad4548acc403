#include "einstellp.h"

#include "betrag.h"
#include "eingabetaste.h"
#include "generator.h"
#include "schriften.h"
#include "zentrieren.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

TEinstellForm::TEinstellForm(QWidget* parent) : QDialog(parent) {
    setObjectName("EinstellForm");
    setWindowTitle(tr("Einstellung"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(394, 262);
    setFont(Schrift(11, false));

    // The object names are those the dialog's controls have always had.
    OkBtn = new QPushButton(tr("OK"), this);
    OkBtn->setObjectName("Button1");
    OkBtn->setGeometry(156, 229, 75, 25);
    OkBtn->setDefault(true);
    OkBtn->setAutoDefault(true);
    EingabetasteDrueckt(OkBtn);
    connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(OkBtn); });

    LevelGruppe = new QGroupBox(tr("Level"), this);
    LevelGruppe->setObjectName("GroupBox1");
    LevelGruppe->setGeometry(24, 64, 345, 145);
    LevelGruppe->setFont(Schrift(13, true));

    struct Platz {
        int links, oben, breite;
    };
    const Platz plaetze[6] = {{16, 24, 145},  {184, 24, 137}, {16, 64, 153},
                              {184, 64, 153}, {16, 104, 145}, {184, 104, 153}};
    QRadioButton** knoepfe[6] = {&bis10, &bis50, &bis100, &bis200, &bis500, &bis1000};
    // The group keeps exactly one level checked; its ids are the levels.
    FLevelGruppe = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        const int grenze = Levels[i].Grenze;
        auto* k = new QRadioButton(
            tr("Beträge bis %1").arg(QString::fromStdString(SummenText(grenze))), LevelGruppe);
        k->setObjectName(QStringLiteral("bis%1").arg(grenze));
        k->setGeometry(plaetze[i].links, plaetze[i].oben, plaetze[i].breite, 17);
        k->setFont(Schrift(13, true));
        FLevelGruppe->addButton(k, Levels[i].Nummer);
        *knoepfe[i] = k;
    }
    bis10->setChecked(true);

    AutomatischHoherSchalten =
        new QCheckBox(tr("Level automatisch in 5er Schritten höher schalten"), this);
    AutomatischHoherSchalten->setObjectName("AutomatischHoherSchalten");
    AutomatischHoherSchalten->setGeometry(16, 24, 361, 17);
    AutomatischHoherSchalten->setFont(Schrift(13, true));
    AutomatischHoherSchalten->setChecked(true);

    setTabOrder(OkBtn, bis10);
    setTabOrder(bis10, bis50);
    setTabOrder(bis50, bis100);
    setTabOrder(bis100, bis200);
    setTabOrder(bis200, bis500);
    setTabOrder(bis500, bis1000);
    setTabOrder(bis1000, AutomatischHoherSchalten);
}

std::array<QRadioButton*, 6> TEinstellForm::LevelKnoepfe() const {
    return {bis10, bis50, bis100, bis200, bis500, bis1000};
}

int TEinstellForm::Level() const {
    return FLevelGruppe->checkedId();
}

void TEinstellForm::SetzeLevel(int level) {
    FLevelGruppe->button(level)->setChecked(true);
}

void TEinstellForm::OkBtnClick(QObject*) {
    done(QDialog::Accepted);
}

void TEinstellForm::keyPressEvent(QKeyEvent* e) {
    // There is no cancel button, so Escape closes nothing.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    // Enter held on "Einstellung" opens the dialog once and does not close it again.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && IstTastenwiederholung(e)) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TEinstellForm::setVisible(bool visible) {
    // Centred on the screen the first time; later openings keep their place.
    // Placed before its window exists, so the point is the frame's corner;
    // until its own frame is known, the main window's stands in for it.
    if (visible && !FSchonGezeigt) {
        FSchonGezeigt = true;
        if (const QScreen* s = screen())
            AussenZentrieren(this, s->geometry(), Rahmen(parentWidget()));
    }
    QDialog::setVisible(visible);
}
