// The help view: the maximized window shows the help text beside the table;
// on a smaller screen the help button opens the PDF help instead. Both files
// are looked for in the folder current at start, then in the program's own
// data folder.
#include "bild.h"
#include "bilder.h"
#include "datenordner.h"
#include "machpaus.h"
#include "mainform.h"
#include "plattform.h"
#include "rtfdokument.h"
#include "zeilen.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
const QString Fuenf(5, QLatin1Char(' '));
}

QString TMainForm::hilfeDatei(const char* name) const {
    // The folder that was current at start first, then the program's own.
    return ErsteFundstelle({QString::fromStdString(Zustand.Verzeichnis), Datenordner},
                           QLatin1String(name));
}

void TMainForm::HilfeBtnClick(QObject*) {
    Plattform& pl = Plattform::Aktuell();
    const int rand = pl.BildschirmBreite() - pl.FensterBreite(this);
    if (rand >= 800)
        pl.PostMaximieren(this);
    else
        pl.DateiOeffnen(hilfeDatei("Hilfe.pdf"));
    // The commands are queued: the window is still in its old state here.
    if (pl.IsZoomed(this))
        pl.PostWiederherstellen(this);
}

void TMainForm::FormResize(QObject*) {
    Plattform& pl = Plattform::Aktuell();
    if (!pl.IsZoomed(this)) {
        RichEdit1->hide();
        LogoImage->hide();
        return;
    }
    hilfePlatzieren();
    if (LogoImage->Picture().isNull())
        LogoImage->SetPicture(LadeProgrammbild(QStringLiteral("logo.jpg")));
    LogoImage->show();
    RichEdit1->show();

    const QString rtf = hilfeDatei("Hilfe.rtf");
    if (QFileInfo::exists(rtf)) {
        QString fehler;
        if (!RtfDateiLaden(rtf, RichEdit1->document(), &fehler)) {
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), fehler,
                            QMessageBox::Ok, this);
            box.exec();
            return;
        }
    } else {
        ZeilenAnhaengen(RichEdit1, QStringLiteral("\r\n") + QString(15, QLatin1Char(' ')) +
                                       QStringLiteral("Die Datei Hilfe.rtf fehlt! Deshalb kann "
                                                      "die Hilfe nicht angezeigt werden!"));
        pl.DateiOeffnen(hilfeDatei("Hilfe.pdf"));
    }
    MachPause1->Pause(200);
    if (MemoIstRot(Memo1))
        ZeileEinfuegen(RichEdit1, 0, Fuenf + Zeile(Memo1, 0).trimmed());
    else
        ZeileEinfuegen(RichEdit1, 1, Fuenf + Zeile(Memo1, 0));
    ErstesZeichenWaehlen(RichEdit1);
}

void TMainForm::hilfePlatzieren() {
    LogoImage->move(Memo1->x() + Memo1->width() / 2, Memo1->y() + Memo1->height() + 2);
    RichEdit1->setGeometry(Memo1->x() + Memo1->width(), ToolBar1->y() + ToolBar1->height() - 2,
                           Plattform::Aktuell().FensterBreite(this) - Memo1->width(), 676);
}

void TMainForm::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    // The frame of a maximized window can change after its size did.
    if (RichEdit1->isVisible())
        hilfePlatzieren();
}

void TMainForm::groesseGeaendert() {
    FGroessePruefen = false;
    const bool maximiert = Plattform::Aktuell().IsZoomed(this);
    // Maximizing sends the new state and the new size apart; act once both are in.
    if (maximiert && size() == NormaleGroesse)
        return;
    if (maximiert == FWarMaximiert && size() == FLetzteGroesse)
        return;
    FWarMaximiert = maximiert;
    FLetzteGroesse = size();
    FormResize(this);
}
