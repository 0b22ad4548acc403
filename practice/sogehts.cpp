/*
 * Plays a worked example on the money table as a chain of pauses and signals, so the window stays
 * responsive throughout. Vorbereiten() stores the steps and arms skipping, and Abspielen() starts
 * them once the payment lies. From there schritt() shows a step's text, stueck() has the carrier
 * lay one piece, and the carrier's signal leads to stueckLiegt(), which pauses before the next
 * piece or step. FSchritt and FStueck hold the place in that chain. Skipping, cancelling and the
 * normal end all stop it through anhalten().
 */
#include "sogehts.h"

#include "bild.h"
#include "geldflaechen.h"
#include "geldtisch.h"
#include "machpaus.h"
#include "schriften.h"
#include "textfelder.h"
#include "traeger.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

TSoGehts::TSoGehts(QWidget* fenster, QWidget* neben, TGeldtisch& tisch)
    : QObject(fenster), FFenster(fenster), FTisch(tisch),
      FKnopf(new QPushButton(tr("So geht's"), fenster)), FZeile(new QLabel(fenster)),
      FPause(new TMachPause(this)) {
    FKnopf->setObjectName(QStringLiteral("SoGehtsBtn"));
    FKnopf->setAccessibleName(tr("So geht's"));
    FKnopf->setAccessibleDescription(
        tr("Zeigt auf dem Tisch, wie man vom Preis bis zur Zahlung hochzählt."));
    FKnopf->setToolTip(FKnopf->accessibleDescription());
    FKnopf->setFont(neben->font());
    FKnopf->setGeometry(neben->x() + neben->width() + 12, neben->y(), 120, neben->height());
    FKnopf->hide();

    FZeile->setObjectName(QStringLiteral("SoGehtsZeile"));
    // The window stays white in a dark theme too: black on white, as the form's own texts.
    HellerGrund(FZeile);
    FZeile->setFont(Schrift(14, true));
    FZeile->setWordWrap(true);
    FZeile->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The line takes what is left of the window: with the button at x 122 and a window 800 wide,
    // it starts at 122 + 120 + 10 = 252 and is 800 - 252 - 8 = 540 wide.
    const int links = FKnopf->x() + FKnopf->width() + 10;
    FZeile->setGeometry(links, neben->y() - 4, fenster->width() - links - 8, neben->height() + 8);
    FZeile->hide();

    connect(FKnopf, &QPushButton::clicked, this, [this] { emit Gewuenscht(); });
    connect(FTisch.Traeger(), &TTraeger::StueckGelegt, this, [this] {
        // Only a piece that stueck() asked for may advance the showing; the signal at another time
        // must not move FStueck on.
        if (FLaeuft && FWartetAufStueck)
            stueckLiegt();
    });
}

TSoGehts::~TSoGehts() {
    qApp->removeEventFilter(this);
}

void TSoGehts::Anbieten(bool an) {
    // During a showing the button stays hidden whatever is asked, so it has to be offered again
    // afterwards.
    FKnopf->setVisible(an && !FLaeuft);
}

void TSoGehts::ZeileWeg() {
    if (!FLaeuft)
        FZeile->hide();
}

void TSoGehts::Vorbereiten(std::vector<Vorfuehrschritt> schritte) {
    FPause->Abbrechen();
    FSchritte = std::move(schritte);
    FSchritt = FStueck = 0;
    FLinks = -1;
    FOben = Oben;
    FZeilenhoehe = 0;
    FKnopf->hide();
    FZeile->clear();
    FZeile->show();
    if (FSchritte.empty())
        return;
    // From now on, while the payment is laid again too, any key or press in the program
    // skips; the event does nothing else.
    FLaeuft = true;
    FBegonnen = false;
    qApp->installEventFilter(this);
}

void TSoGehts::Abspielen() {
    // A second call while the steps run would start a second chain on the same counters.
    if (!FLaeuft || FBegonnen)
        return;
    FBegonnen = true;
    // The learner laid a piece meanwhile, through a screen reader's action that no key or
    // press carries: she lays the change herself, and her pieces stay.
    if (FTisch.Rueckgeld() != 0) {
        // The text must be read before anhalten() clears the steps. ende() is not used here
        // because it would empty the learner's change.
        letzteZeile();
        anhalten();
        emit Beendet();
        return;
    }
    schritt();
}

void TSoGehts::schritt() {
    if (FSchritt >= FSchritte.size()) {
        FPause->Pause(AmEndeMs, [this] { ende(); });
        return;
    }
    const Vorfuehrschritt& s = FSchritte[FSchritt];
    FZeile->setText(QString::fromStdString(s.Text));
    emit Gesagt(QString::fromStdString(s.Satz), QString::fromStdString(s.Gesprochen));
    FStueck = 0;
    if (s.Stuecke.empty()) {
        ++FSchritt;
        // A remark that closes the list waits just 1 ms, because the next call to schritt() adds
        // AmEndeMs anyway: it stays about 1.8 seconds, not 2.2 + 1.8.
        FPause->Pause(FSchritt >= FSchritte.size() ? 1 : BemerkungMs, [this] { schritt(); });
        return;
    }
    stueck();
}

void TSoGehts::stueck() {
    const int index = FSchritte[FSchritt].Stuecke[FStueck];
    // Side by side from the left, in rows, so that each piece can be seen.
    const QWidget* flaeche = FTisch.Flaechen()->DeinGeld();
    const QSize groesse = FTisch.Tablett()[index]->size();
    const int anfang = flaeche->x() + Rand;
    if (FLinks < 0)
        FLinks = anfang;
    // For an area at x 100 that is 300 wide, a row runs from 114 to 386. Pieces 120 wide go to 114
    // and 241; the third would start at 368 and end at 488, so it wraps. If the row was 60 high,
    // FOben goes from 26 to 93. A piece wider than the area is still laid at the start of a row,
    // without skipping a row first.
    if (FLinks + groesse.width() > flaeche->x() + flaeche->width() - Rand && FLinks > anfang) {
        FLinks = anfang;
        FOben += FZeilenhoehe + Rand / 2;
        FZeilenhoehe = 0;
    }
    // Set before the call, so that a signal sent from inside Vorlegen() counts too.
    FWartetAufStueck = true;
    FTisch.Traeger()->Vorlegen(index, FLinks, FOben);
    FLinks += groesse.width() + Rand / 2;
    FZeilenhoehe = std::max(FZeilenhoehe, groesse.height());
}

void TSoGehts::stueckLiegt() {
    FWartetAufStueck = false;
    // With two pieces, the first makes FStueck 1 and the second piece follows; the second makes it
    // 2 and the step is over. schritt() sets it back to 0.
    if (++FStueck < FSchritte[FSchritt].Stuecke.size()) {
        FPause->Pause(ZwischenStueckenMs, [this] { stueck(); });
        return;
    }
    ++FSchritt;
    FPause->Pause(NachSchrittMs, [this] { schritt(); });
}

void TSoGehts::letzteZeile() {
    if (FSchritte.empty())
        return;
    const Vorfuehrschritt& letzter = FSchritte.back();
    FZeile->setText(QString::fromStdString(letzter.Text));
    emit Gesagt(QString::fromStdString(letzter.Satz), QString::fromStdString(letzter.Gesprochen));
}

void TSoGehts::Ueberspringen() {
    if (!FLaeuft)
        return;
    letzteZeile();
    ende();
}

void TSoGehts::anhalten() {
    // A pause left pending could call stueck() after the steps are cleared and index an empty
    // list.
    FPause->Abbrechen();
    qApp->removeEventFilter(this);
    FWartetAufStueck = false;
    FLaeuft = false;
    FBegonnen = false;
    FSchritte.clear();
}

void TSoGehts::Abbrechen() {
    anhalten();
    FZeile->hide();
}

void TSoGehts::ende() {
    // Stopping comes first: a receiver of Beendet may prepare new steps, which a later anhalten()
    // would wipe out.
    anhalten();
    FTisch.RueckgeldLeeren();
    emit Beendet();
}

bool TSoGehts::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (FLaeuft) {
        switch (ereignis->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            // Only what reaches this program's window; a dialog elsewhere is left alone.
            if (objekt->isWidgetType() &&
                static_cast<QWidget*>(objekt)->window() == FFenster->window()) {
                // This also removes the filter, so one key or press is swallowed and the next
                // reaches its widget as usual.
                Ueberspringen();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}
