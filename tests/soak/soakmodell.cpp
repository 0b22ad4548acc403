/*
 * Keeps a second account of the money table in whole cents, built from the events the application
 * delivers, and compares it with what the window holds and shows. The event filter books takes and
 * take-backs as the input passes by, and NeueUebung sets the account back when an exercise is
 * drawn. A check runs through three steps in order: the filter keeps the total at the click,
 * MeldungGesehen derives the verdict from it, and Beantwortet turns the verdict into expected
 * counters. The Pruefe functions only read; they return an empty text when all agrees and
 * otherwise the first difference.
 */
#include "soakmodell.h"
#include "geldflaechen.h"
#include "traeger.h"

#include "../geldorakel.h"

#include "beschriftung.h"
#include "bild.h"
#include "eingabetaste.h"
#include "einstellp.h"
#include "geldtisch.h"
#include "mainform.h"
#include "stueck.h"
#include "tablettwahl.h"
#include "tamblo_version.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {
// Upper amount in euros for each level, indexed by level minus one: level 3 reads entry 2 and
// gives 100.
constexpr int LevelGrenze[6] = {10, 50, 100, 200, 500, 1000};

// The statistics line after n judged exercises, v with too much and w with too
// little change, and whether it is red: the texts as the program must write them.
std::pair<QString, bool> erwarteteStatistik(int n, int v, int w) {
    // Both parts are built up front, since the line with two kinds of mistakes needs both and the
    // line with one kind picks one of them.
    const QString zuViel = QStringLiteral("%1 mal ZU VIEL").arg(v);
    const QString zuWenig = QStringLiteral("%1 mal ZU WENIG").arg(w);
    if (v > 0 && w > 0)
        return {QStringLiteral("   Du hast %1 Übungen gemacht. Dabei %2 und %3 dem Kunden gegeben!")
                    .arg(n)
                    .arg(zuViel, zuWenig),
                true};
    // Just one of the two counts is above zero here, because the case with both has returned
    // already. With n = 5, v = 0, w = 2 the line names 5 exercises and "2 mal ZU WENIG".
    if (v > 0 || w > 0)
        return {QStringLiteral("                     Du hast %1 Übungen gemacht. Dabei %2 dem "
                               "Kunden gegeben!")
                    .arg(n)
                    .arg(v > 0 ? zuViel : zuWenig),
                true};
    // Without mistakes the line is black, and a single exercise takes the singular.
    // pruefeStatistik does not ask for n = 0; it handles that case before calling.
    return {n == 1 ? QStringLiteral(" Du hast 1 Übung gemacht.")
                   : QStringLiteral(" Du hast %1 Übungen gemacht.").arg(n),
            false};
}
} // namespace

// The filter sits on the application and not on the window, because presses and keys are delivered
// to the child widgets and would pass a filter on the window by.
SoakModell::SoakModell(TMainForm* fenster) : FFenster(fenster) {
    qApp->installEventFilter(this);
    // The moment a dropped piece lies: the take-backs asked for meanwhile are its.
    connect(fenster->Tisch, &TGeldtisch::StueckGelegt, this, [this] {
        // Each waiting key gives back one piece. With two waiting, the first takes the piece that
        // has just been laid and the second the one laid before it, since the first is by then
        // noted in FEntfernt.
        for (; FVorgemerkt > 0; --FVorgemerkt)
            zuletztGelegtesZurueck();
    });
}

SoakModell::~SoakModell() {
    qApp->removeEventFilter(this);
}

bool SoakModell::IstStueck(const QObject* o) {
    return qobject_cast<const TStueck*>(o) != nullptr;
}

// Null and pictures that are no TStueck, such as those of the tray, give false, so callers may
// pass the result of a failed lookup.
bool SoakModell::IstGelegt(const TBild* stueck) {
    const auto* s = qobject_cast<const TStueck*>(stueck);
    return s && s->IstRueckgeld();
}

// Each amount is turned into cents before the subtraction, so no binary fraction gets into the
// difference. A customer giving 20.00 for a bill of 13.37 is due 663.
long long SoakModell::FaelligeCent() const {
    return Orakel::Cent(FFenster->Uebung().KundeGibtBetrag) -
           Orakel::Cent(FFenster->Uebung().Rechnungsbetrag);
}

void SoakModell::NeueUebung() {
    ++FUebung;
    FCent = 0;
    // Take-backs still waiting belong to the old exercise. Left standing, they would be booked
    // against the first piece dropped in the new one.
    FVorgemerkt = 0;
    // The generator writes the statistics line before it draws the new exercise
    // (with the window maximized and the line red, a pause comes between; the
    // soak types nothing during it).
    FStatistikText = FFenster->StatistikMemo->toPlainText();
    FStatistikFarbe = FFenster->StatistikMemo->palette().color(QPalette::Text);
    // Read now because the checked level can change in the settings dialog later, while the
    // caption has to go on matching the exercise that was drawn.
    FLevel = FFenster->Level();
}

// Runs before the target sees the event, so the state read here is the one the program is about to
// act on. A condition tested after the handler could already have changed.
bool SoakModell::eventFilter(QObject* ziel, QEvent* e) {
    switch (e->type()) {
    case QEvent::ChildAdded:
        // The child is still under construction when this event arrives, so it cannot be asked yet
        // whether it is a piece. Every child is therefore entered by its plain pointer.
        if (ziel == FFenster->Tisch)
            FStueckUebung.insert(static_cast<QChildEvent*>(e)->child(), FUebung);
        break;
    case QEvent::ChildRemoved:
        // Keeps the table free of dead pointers, whose addresses may be given to later objects.
        if (ziel == FFenster->Tisch)
            FStueckUebung.remove(static_cast<QChildEvent*>(e)->child());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A double click reaches a picture as one more press.
        const auto* m = static_cast<QMouseEvent*>(e);
        // Input that comes through the window system, as the soak's own does, is marked
        // spontaneous; events the program sends itself are not.
        if (e->spontaneous()) {
            LetzterDruck = QStringLiteral("%1 (%2)").arg(
                ziel->objectName(), QString::fromLatin1(ziel->metaObject()->className()));
        }
        // The program's own clicks (the push of a piece) are meant for pieces.
        if (!e->spontaneous() && qobject_cast<QAbstractButton*>(ziel) && Fehler.isEmpty()) {
            const QWidget* modal = QApplication::activeModalWidget();
            Fehler = QStringLiteral("an injected press reached the button %1 at %2,%3 (modal "
                                    "dialog open: %4)")
                         .arg(ziel->objectName())
                         .arg(m->globalPosition().x())
                         .arg(m->globalPosition().y())
                         .arg(modal ? modal->windowTitle() : QStringLiteral("none"));
        }
        auto* bild = qobject_cast<TBild*>(ziel);
        if (!bild || bild->parent() != FFenster->Tisch)
            break;
        // Tray pictures and denominations share one index from 0 to 14, so the position of the
        // picture gives its value.
        for (int i = 0; i < 15; ++i) {
            if (FFenster->Tisch->Tablett()[i] == bild && m->button() == Qt::LeftButton)
                FCent += Orakel::NennwertCent[i];
        }
        // A removed piece can get a second press before it is gone, for instance from a double
        // click. The name in FEntfernt makes sure that a 50 cent piece takes 50 off the account
        // and not 100.
        if (IstGelegt(bild) && m->button() == Qt::RightButton &&
            !FFenster->Tisch->Traeger()->Zug().SchieberBewegt &&
            !FEntfernt.contains(bild->objectName())) {
            // Names stay in this set for the life of the model, across exercises, so the account
            // relies on a piece's name not being used again in the same window.
            FEntfernt.insert(bild->objectName());
            FCent -= Orakel::CentVonName(bild->objectName());
        }
        break;
    }
    case QEvent::KeyPress:
        if (ziel == FFenster->Tisch->Tablettwahl())
            tasteAufDerKasse(static_cast<QKeyEvent*>(e));
        [[fallthrough]];
    // The total is kept at the moment of the click, because the box is read only later, when the
    // dialog answerer finds it. Several events on the button simply overwrite each other; the last
    // one before the check counts.
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
        // The button checks on the release of a click, of Space, or on Return.
        if (ziel == FFenster->PruefenBtn)
            FCentBeimPruefen = FCent;
        break;
    default:
        break;
    }
    // False hands the event on, so the program reacts just as it would without the model.
    return false;
}

// Held keys that repeat and keys with Ctrl, Shift or Alt are not booked. The keypad flag is masked
// out first, because the Enter key of the number pad carries it and is meant to count.
void SoakModell::tasteAufDerKasse(const QKeyEvent* k) {
    if (IstTastenwiederholung(k) || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return;
    // The keys leave the money alone while the mouse holds a button or a take runs.
    const bool mausFrei = QGuiApplication::mouseButtons() == Qt::NoButton;
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (mausFrei && !FFenster->Tisch->Traeger()->Zug().SchieberAktiv)
            FCent += Orakel::NennwertCent[FFenster->Tisch->Tablettwahl()->Index()];
        break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (!mausFrei)
            break;
        // While a dropped piece is being made, neither listed nor shown, the key waits
        // for it; otherwise it presses the piece laid last, which ignores presses
        // while a take moves.
        if (FFenster->Tisch->Traeger()->StueckEntsteht())
            ++FVorgemerkt;
        else if (!FFenster->Tisch->Traeger()->Zug().SchieberBewegt)
            zuletztGelegtesZurueck();
        break;
    default:
        break;
    }
}

void SoakModell::zuletztGelegtesZurueck() {
    const auto& liste = FFenster->Tisch->Flaechen()->Register().BildListe;
    // Walks from the newest entry to the oldest, since the register holds the pieces in the order
    // they were laid.
    for (auto n = liste.rbegin(); n != liste.rend(); ++n) {
        const QString name = QString::fromStdString(*n);
        const auto* b = FFenster->Tisch->findChild<TBild*>(name, Qt::FindDirectChildrenOnly);
        // Skips names without a widget, the customer's pieces and pieces already booked as
        // removed. If nothing is left, the loop runs out and the account stays as it was.
        if (!b || !IstGelegt(b) || FEntfernt.contains(name))
            continue;
        FEntfernt.insert(name);
        FCent -= Orakel::CentVonName(name);
        return;
    }
}

void SoakModell::MeldungGesehen(const QMessageBox* box) {
    const long long faellig = FaelligeCent();
    // Positive means too much was given: 700 cents at the click with 663 due leaves 37, which is
    // ZuViel.
    const long long differenz = FCentBeimPruefen - faellig;
    FUrteil = differenz == 0 ? Urteil::Richtig : differenz > 0 ? Urteil::ZuViel : Urteil::ZuWenig;
    QString titel = QStringLiteral("Warnung");
    QString text = QStringLiteral("Rückgeld ist FALSCH! ") +
                   Orakel::BetragText(std::llabs(differenz)) +
                   (differenz > 0 ? QStringLiteral(" € zu viel!") : QStringLiteral(" € zu wenig!"));
    if (FUrteil == Urteil::Richtig) {
        titel = QStringLiteral("Information");
        text = QStringLiteral("Sehr gut! das Rückgeld stimmt!  Eine neue Übung machen?");
    }
    // The first failure is kept, as later ones are often only its consequences.
    if (Fehler.isEmpty() && (box->windowTitle() != titel || box->text() != text)) {
        Fehler = QStringLiteral("check of %1 cents given, %2 due: expected \"%3\" / \"%4\", "
                                "got \"%5\" / \"%6\"")
                     .arg(FCentBeimPruefen)
                     .arg(faellig)
                     .arg(titel, text, box->windowTitle(), box->text());
    }
}

// A wrong answer counts however its box was closed, but a right one only when confirmed: declining
// the praise leaves the exercise open and the counters untouched.
void SoakModell::Beantwortet(bool ja) {
    switch (FUrteil) {
    case Urteil::Richtig:
        if (ja)
            ++FUebungen;
        break;
    case Urteil::ZuViel:
        ++FUebungen;
        ++FZuViel;
        break;
    case Urteil::ZuWenig:
        ++FUebungen;
        ++FZuWenig;
        break;
    case Urteil::Keins:
        break;
    }
    // Cleared so that a second call without a new box counts nothing.
    FUrteil = Urteil::Keins;
}

QString SoakModell::PruefeGeld() const {
    // The program's total is a floating-point number, so it is compared to the cent; the report
    // prints 17 digits, enough to show a tiny deviation.
    if (!Orakel::AufDenCent(FFenster->Tisch->Rueckgeld(), FCent)) {
        return QStringLiteral("change total %1 but the denominations taken less those removed "
                              "come to %2 cents")
            .arg(FFenster->Tisch->Rueckgeld(), 0, 'g', 17)
            .arg(FCent);
    }
    // Every piece on the learner's side was counted where it lies, so giving
    // pieces back can never take the total below zero.
    if (FCent < 0)
        return QStringLiteral("the change total went below zero: %1 cents").arg(FCent);
    const QString label = FFenster->RueckgeldBetragLabel->Caption();
    if (label != Orakel::SummenText(FCent))
        return QStringLiteral("change label shows \"%1\", expected \"%2\"")
            .arg(label, Orakel::SummenText(FCent));
    // The dialog may not exist yet, and then there are no buttons to count.
    if (const TEinstellForm* einstellung = FFenster->EinstellForm()) {
        int an = 0;
        for (const QRadioButton* k : einstellung->LevelKnoepfe())
            an += k->isChecked() ? 1 : 0;
        if (an != 1)
            return QStringLiteral("%1 level radio buttons are checked").arg(an);
    }
    return {};
}

QString SoakModell::PruefeAlles() const {
    // All five checks run before the loop starts; the order decides which difference is reported,
    // and the money comes first because the others build on it.
    for (const QString& f :
         {PruefeGeld(), pruefeStuecke(), pruefeAuszahlung(), pruefeLevel(), pruefeStatistik()}) {
        if (!f.isEmpty())
            return f;
    }
    return {};
}

QString SoakModell::pruefeStuecke() const {
    const auto& liste = FFenster->Tisch->Flaechen()->Register().BildListe;
    for (const TStueck* b : FFenster->Tisch->findChildren<TStueck*>(Qt::FindDirectChildrenOnly)) {
        const QString name = b->objectName();
        const bool gelistet =
            std::find(liste.begin(), liste.end(), name.toStdString()) != liste.end();
        // An unlisted piece is accepted only if the account saw its removal and it is hidden
        // already; it may still be waiting to be deleted.
        if (!gelistet && !(FEntfernt.contains(name) && b->isHidden()))
            return QStringLiteral("piece %1 is neither listed nor removed").arg(name);
        // A piece whose creation was not seen gets -1, which matches no exercise and is reported
        // as soon as it is visible.
        const int uebung = FStueckUebung.value(b, -1);
        if (uebung != FUebung && b->isVisible())
            return QStringLiteral("piece %1 of exercise %2 is still on the table in exercise %3")
                .arg(name)
                .arg(uebung)
                .arg(FUebung);
    }
    return {};
}

QString SoakModell::pruefeAuszahlung() const {
    if (FUebung == 0)
        return {};
    long long gezahlt = 0;
    for (const TStueck* b : FFenster->Tisch->findChildren<TStueck*>(Qt::FindDirectChildrenOnly)) {
        if (!b->IstRueckgeld() && b->isVisible())
            gezahlt += Orakel::CentVonName(b->objectName());
    }
    const Uebungszustand& u = FFenster->Uebung();
    // The payout is all or nothing here: zero while it is due, the full amount afterwards. Called
    // in the middle of a payout, this would report the missing pieces, so the pauses must have run
    // out first.
    const long long soll = u.AuszahlungFaellig ? 0 : Orakel::Cent(u.KundeGibtBetrag);
    const QString wie = u.AuszahlungFaellig ? QStringLiteral("before the payout")
                                            : QStringLiteral("after the payout");
    if (gezahlt != soll)
        return QStringLiteral("%1 the customer's pieces come to %2 cents, expected %3")
            .arg(wie)
            .arg(gezahlt)
            .arg(soll);
    const QString label = FFenster->BetragInHandLabel->Caption();
    if (label != Orakel::SummenText(soll))
        return QStringLiteral("%1 the customer's label shows \"%2\", expected \"%3\"")
            .arg(wie, label, Orakel::SummenText(soll));
    // Pieces, label and running total are held against the same amount, so a difference between
    // any two of them shows.
    if (!Orakel::AufDenCent(FFenster->Tisch->Flaechen()->ImHand(), soll))
        return QStringLiteral("%1 the customer's total is %2, expected %3 cents")
            .arg(wie)
            .arg(FFenster->Tisch->Flaechen()->ImHand(), 0, 'g', 17)
            .arg(soll);
    return {};
}

QString SoakModell::pruefeLevel() const {
    if (FUebung == 0)
        return {};
    // Has to come before the caption is built, because level 0 would read in front of the first
    // entry of LevelGrenze.
    if (FLevel == 0)
        return QStringLiteral("no level was checked when exercise %1 was drawn").arg(FUebung);
    const QString titel = QStringLiteral("Tamblo V.%1 - Level%2 = bis %3 €")
                              .arg(QLatin1String(TambloVersion))
                              .arg(FLevel)
                              .arg(LevelGrenze[FLevel - 1]);
    if (FFenster->windowTitle() != titel)
        return QStringLiteral("caption \"%1\", expected \"%2\"")
            .arg(FFenster->windowTitle(), titel);
    return {};
}

QString SoakModell::pruefeStatistik() const {
    const Uebungszustand& u = FFenster->Uebung();
    // The counters are compared directly, so a wrong one is found even when the written line
    // happens to look right.
    if (u.AnzahlUebungen != FUebungen || u.AnzahlZuViel != FZuViel || u.AnzahlZuWenig != FZuWenig) {
        return QStringLiteral("counters %1/%2/%3 (judged/too much/too little), expected %4/%5/%6")
            .arg(u.AnzahlUebungen)
            .arg(u.AnzahlZuViel)
            .arg(u.AnzahlZuWenig)
            .arg(FUebungen)
            .arg(FZuViel)
            .arg(FZuWenig);
    }
    if (FUebungen == 0) {
        // No line is written before the first judged exercise. The soak's keys
        // put at most spaces and line breaks into the editable memo.
        const QString text = FFenster->StatistikMemo->toPlainText();
        return text.trimmed().isEmpty()
                   ? QString()
                   : QStringLiteral("statistics line \"%1\" before any check").arg(text);
    }
    // The stored line dates from the start of the current exercise while the counters are current.
    // They fit together because a check that raises a counter is followed by a new exercise.
    const auto [zeile, rot] = erwarteteStatistik(FUebungen, FZuViel, FZuWenig);
    if (FStatistikText != zeile)
        return QStringLiteral("statistics line \"%1\", expected \"%2\"").arg(FStatistikText, zeile);
    if (FStatistikFarbe != (rot ? QColor(255, 0, 0) : QColor(0, 0, 0)))
        return QStringLiteral("statistics line in %1").arg(FStatistikFarbe.name());
    return {};
}
