/*
 * Each timer tick handles at most one thing: an open popup first, otherwise the active modal
 * dialog, which goes to the routine for its type or is simply closed. For a box titled Information
 * or Warnung the model is called twice, before the answer so that it can fix its verdict and
 * afterwards with the outcome, so that order must stay. The choices are drawn from FWuerfel, so an
 * added or dropped draw shifts the ones that follow.
 */
#include "dialogbeantworter.h"

#include "einstellp.h"
#include "soakmodell.h"
#include "wuerfel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

DialogBeantworter::DialogBeantworter(Wuerfel& wuerfel)
    : FWuerfel(wuerfel), FTimer(new QTimer(this)) {
    FTimer->setInterval(5);
    connect(FTimer, &QTimer::timeout, this, &DialogBeantworter::nachsehen);
    FTimer->start();
}

void DialogBeantworter::nachsehen() {
    // An answer can run events that bring this timer round again.
    if (FBeschaeftigt)
        return;
    // A context menu (the right button on the memo or the help panel) is let go.
    if (QWidget* menue = QApplication::activePopupWidget()) {
        menue->close();
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    FBeschaeftigt = true;
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        meldungBeantworten(box);
    else if (auto* einstellung = qobject_cast<TEinstellForm*>(modal))
        einstellungBeantworten(einstellung);
    else
        modal->close();
    FBeschaeftigt = false;
}

void DialogBeantworter::meldungBeantworten(QMessageBox* box) {
    ++Meldungen;
    const bool pruefung = box->windowTitle() == QLatin1String("Information") ||
                          box->windowTitle() == QLatin1String("Warnung");
    if (FModell && pruefung)
        FModell->MeldungGesehen(box);
    QAbstractButton* ja = nullptr;
    QAbstractButton* nein = nullptr;
    QAbstractButton* ok = nullptr;
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) {
        if (b->text() == QLatin1String("&Ja"))
            ja = b;
        else if (b->text() == QLatin1String("&Nein"))
            nein = b;
        else if (b->text() == QLatin1String("OK"))
            ok = b;
    }
    // The draws fall through when a button is missing: a 7 on a box without &Nein ends at Escape,
    // and so does a 3 on a box that has none of the three buttons.
    const int wahl = FWuerfel.Bis(10);
    if (wahl < 6 && (ja || ok))
        (ja ? ja : ok)->click();
    else if (wahl < 8 && nein)
        nein->click();
    else if (wahl < 9)
        QTest::keyClick(box, Qt::Key_Escape);
    else
        box->close();
    // Escape and close leave it to the box which button counts as clicked, so the outcome is read
    // from the box and not from the draw. Without a &Ja button both flags come out false.
    const bool bestaetigt = ja && box->clickedButton() == ja;
    LetzteAbgelehnt = ja && !bestaetigt;
    if (FModell && pruefung)
        FModell->Beantwortet(bestaetigt);
}

void DialogBeantworter::einstellungBeantworten(TEinstellForm* d) {
    ++Einstellungen;
    if (FWuerfel.Chance(0.3)) {
        // Escape closes nothing in this dialog.
        QTest::keyClick(d, Qt::Key_Escape);
        if (!d->isVisible() && FModell && FModell->Fehler.isEmpty())
            FModell->Fehler = QStringLiteral("Escape closed the settings dialog");
    }
    const int aenderungen = FWuerfel.Bis(4);
    for (int i = 0; i < aenderungen && d->isVisible(); ++i) {
        if (FWuerfel.Chance(0.2)) {
            QCheckBox* c = d->AutomatischHoherSchalten;
            // A check box reacts only on its indicator and label, so the click goes near the left
            // edge; the centre of a wide one could miss.
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
        } else {
            QRadioButton* r = d->LevelKnoepfe()[FWuerfel.Bis(6)];
            QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
        }
    }
    // If the dialog is already closed by now, LetzteEinstellung keeps its earlier value.
    if (!d->isVisible())
        return;
    const int wahl = FWuerfel.Bis(10);
    if (wahl < 5) {
        QTest::mouseClick(d->OkBtn, Qt::LeftButton);
        LetzteEinstellung = Einstellung::Ok;
    } else if (wahl < 7) {
        QTest::keyClick(d, Qt::Key_Return);
        LetzteEinstellung = Einstellung::Ok;
    } else {
        d->close(); // as the title bar's close box does
        LetzteEinstellung = Einstellung::Geschlossen;
    }
}
