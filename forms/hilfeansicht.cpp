// The help view: the maximized window shows the help text beside the table;
// on a smaller screen the help button opens the PDF help instead. Both files
// are looked for in the folder current at start, then in the program's own
// data folder.
#include "bild.h"
#include "datenordner.h"
#include "machpaus.h"
#include "mainform.h"
#include "plattform.h"
#include "programmbilder.h"
#include "programmsprache.h"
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
    // The folder that was current at start first, then the program's own; the help of
    // the language spoken first, then the German one.
    const QStringList ordner{QString::fromStdString(FSitzung.Uebung().Verzeichnis), FDatenordner};
    const QString deutsch = QLatin1String(name);
    const QString eigene = SprachDateiname(deutsch, AktuelleSprache());
    if (eigene != deutsch) {
        const QString pfad = ErsteFundstelle(ordner, eigene);
        if (QFileInfo::exists(pfad))
            return pfad;
    }
    return ErsteFundstelle(ordner, deutsch);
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
        HilfeText->hide();
        LogoImage->hide();
        return;
    }
    hilfePlatzieren();
    if (LogoImage->Picture().isNull())
        LogoImage->SetPicture(LadeProgrammbild(SprachbildName(QStringLiteral("logo.jpg"))));
    LogoImage->show();
    HilfeText->show();

    const QString rtf = hilfeDatei("Hilfe.rtf");
    if (QFileInfo::exists(rtf)) {
        QString fehler;
        if (!RtfDateiLaden(rtf, HilfeText->document(), &fehler)) {
            auto* box =
                new QMessageBox(QMessageBox::Critical, tr("Fehler"), fehler, QMessageBox::Ok, this);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
            return;
        }
    } else {
        ZeilenAnhaengen(HilfeText, QStringLiteral("\r\n") + QString(15, QLatin1Char(' ')) +
                                       tr("Die Datei Hilfe.rtf fehlt! Deshalb kann "
                                          "die Hilfe nicht angezeigt werden!"));
        pl.DateiOeffnen(hilfeDatei("Hilfe.pdf"));
    }
    // The statistics line follows a moment later, once the panel shows; a newer
    // maximized size that comes first puts in its own line instead.
    FHilfePause->Abbrechen();
    FHilfePause->Pause(200, [this] { statistikInDieHilfe(); });
}

void TMainForm::statistikInDieHilfe() {
    if (MemoIstRot(StatistikMemo))
        ZeileEinfuegen(HilfeText, 0, Fuenf + Zeile(StatistikMemo, 0).trimmed());
    else
        ZeileEinfuegen(HilfeText, 1, Fuenf + Zeile(StatistikMemo, 0));
    ErstesZeichenWaehlen(HilfeText);
}

void TMainForm::hilfePlatzieren() {
    LogoImage->move(StatistikMemo->x() + StatistikMemo->width() / 2,
                    StatistikMemo->y() + StatistikMemo->height() + 2);
    HilfeText->setGeometry(StatistikMemo->x() + StatistikMemo->width(),
                           Werkzeugleiste->y() + Werkzeugleiste->height() - 2,
                           Plattform::Aktuell().FensterBreite(this) - StatistikMemo->width(), 676);
}

void TMainForm::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    // The frame of a maximized window can change after its size did.
    if (HilfeText->isVisible())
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
