/*
 * Runs a dialog of two pages: a list of names narrowed by class and typed letters, then the chosen
 * name shown large until a timer accepts the dialog. A change of class, text or member list goes
 * through fuelleNamen, which refills the model and sets the highlight, and then through
 * markierungGeaendert, which brings the button, status line and screen reader texts into line with
 * it. waehleAus stores the choice and turns the page; zurueckZurListe undoes both. Klasse() and
 * Name() answer from the stored choice if there is one and otherwise from the widgets, so the
 * order in which the choice is stored and cleared matters.
 */
#include "klassenwahl.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

// Names a child reads at a glance: half as large again as the desktop's text.
QFont gross(QFont schrift, qreal mal) {
    // A font set in pixels has a point size of -1, so the unit in use is the one scaled: 10 pt
    // times 1.5 gives 15 pt.
    if (schrift.pointSizeF() > 0)
        schrift.setPointSizeF(schrift.pointSizeF() * mal);
    else
        schrift.setPixelSize(qRound(schrift.pixelSize() * mal));
    return schrift;
}

// A message a screen reader speaks at once, without the focus moving. Orca
// speaks an object of the role Notification the moment it shows (its name,
// without the role's when it lies in a status bar); it drops a changed label
// or description. Both are of no size: nothing of them is seen.
class TWahlMeldung : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Qt asks the factory about objects of other classes too; nullptr leaves those to their usual
// interfaces.
QAccessibleInterface* meldungsZugang(const QString&, QObject* objekt) {
    if (auto* meldung = qobject_cast<TWahlMeldung*>(objekt))
        return new QAccessibleWidget(meldung, QAccessible::Notification);
    return nullptr;
}

} // namespace

TKlassenwahl::TKlassenwahl(const QStringList& klassen, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Klassenwahl"));
    setWindowTitle(tr("Tamblo – Wer übt?"));

    FSeiten = new QStackedWidget(this);
    auto* listenSeite = new QWidget(FSeiten);

    auto* frage = new QLabel(tr("Wer übt?"), listenSeite);
    frage->setFont(gross(font(), 2.0));

    FKlassenwahl = new QComboBox(listenSeite);
    FKlassenwahl->setObjectName(QStringLiteral("Klasse"));
    FKlassenwahl->addItems(klassen);
    FKlassenwahl->setFont(gross(font(), 1.5));
    FKlassenwahl->setAccessibleName(tr("Klasse"));
    auto* klasseText = new QLabel(tr("&Klasse:"), listenSeite);
    klasseText->setBuddy(FKlassenwahl);

    FSuche = new QLineEdit(listenSeite);
    FSuche->setObjectName(QStringLiteral("NameSuchen"));
    FSuche->setFont(gross(font(), 1.5));
    FSuche->setPlaceholderText(tr("Anfang des Namens tippen"));
    FSuche->setAccessibleName(tr("Name suchen"));
    FSuche->setClearButtonEnabled(true);
    // The filter sees the arrow keys before the field does, so the highlight moves while the focus
    // stays here.
    FSuche->installEventFilter(this);
    auto* sucheText = new QLabel(tr("&Name:"), listenSeite);
    sucheText->setBuddy(FSuche);

    FNamenModell = new QStringListModel(this);
    FNamen = new QListView(listenSeite);
    FNamen->setObjectName(QStringLiteral("Namen"));
    FNamen->setModel(FNamenModell);
    FNamen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FNamen->setFont(gross(font(), 1.5));
    FNamen->setAccessibleName(tr("Namen der Klasse"));
    // Measured after setFont above, so that the eight rows are rows of the enlarged text.
    FNamen->setMinimumHeight(FNamen->fontMetrics().height() * 8);
    FNamen->setMinimumWidth(FNamen->fontMetrics().averageCharWidth() * 26);

    FStand = new QLabel(listenSeite);
    FStand->setObjectName(QStringLiteral("Stand"));
    FStand->setWordWrap(true);
    // Kept apart from the label, which shows the message that no name fits for a while;
    // markierungGeaendert then puts this text back.
    FServerStand = tr("Die Namensliste wird geladen …");
    FStand->setText(FServerStand);

    auto* knoepfe = new QDialogButtonBox(listenSeite);
    FUeben = knoepfe->addButton(tr("Üben"), QDialogButtonBox::AcceptRole);
    FUeben->setObjectName(QStringLiteral("Ueben"));
    FUeben->setDefault(true);
    FUeben->setEnabled(false);
    QPushButton* beenden = knoepfe->addButton(tr("Beenden"), QDialogButtonBox::RejectRole);
    beenden->setObjectName(QStringLiteral("Beenden"));
    // With autoDefault on, Beenden would become the default button on getting the focus, and Enter
    // would leave the dialog.
    beenden->setAutoDefault(false);

    auto* spalte = new QVBoxLayout(listenSeite);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(frage);
    spalte->addWidget(klasseText);
    spalte->addWidget(FKlassenwahl);
    spalte->addWidget(sucheText);
    spalte->addWidget(FSuche);
    spalte->addWidget(FNamen, 1);
    spalte->addWidget(FStand);
    spalte->addWidget(knoepfe);

    // The chosen name, large, before the trainer opens: whose hour it is.
    auto* nameSeite = new QWidget(FSeiten);
    FGrosserName = new QLabel(nameSeite);
    FGrosserName->setObjectName(QStringLiteral("GewaehlterName"));
    FGrosserName->setFont(gross(font(), 4.0));
    FGrosserName->setAlignment(Qt::AlignCenter);
    FGrosserName->setWordWrap(true);
    // A label takes no focus by default; without it the Enter key would not reach the event filter
    // while the name is shown.
    FGrosserName->setFocusPolicy(Qt::StrongFocus);
    FGrosserName->installEventFilter(this);
    FGleichLos = new QLabel(nameSeite);
    FGleichLos->setObjectName(QStringLiteral("GleichLos"));
    FGleichLos->setFont(gross(font(), 1.5));
    FGleichLos->setAlignment(Qt::AlignCenter);
    FGleichLos->setWordWrap(true);
    FGleichLos->setText(tr("Gleich geht es los. Nicht du? Dann drück Esc."));
    auto* mitte = new QVBoxLayout(nameSeite);
    mitte->addStretch(1);
    mitte->addWidget(FGrosserName);
    mitte->addWidget(FGleichLos);
    mitte->addStretch(1);

    // The static runs the installation once per process, however many dialogs are made, and before
    // the first TWahlMeldung exists.
    static const bool meldungenBenannt = [] {
        QAccessible::installFactory(meldungsZugang);
        return true;
    }();
    (void)meldungenBenannt;
    // A child of the dialog and not of a page: the stack hides the page that is not current, and a
    // message in it would be hidden too.
    auto* leiste = new QStatusBar(this);
    leiste->setSizeGripEnabled(false);
    leiste->setGeometry(0, 0, 0, 0);
    FMeldung = new TWahlMeldung(leiste);
    FMeldung->setObjectName(QStringLiteral("Meldung"));
    FMeldung->setGeometry(0, 0, 0, 0);
    FMeldung->hide();

    // The order fixes the page numbers: 0 is the list, 1 the large name. ZeigtGewaehlten,
    // waehleAus and zurueckZurListe count on it.
    FSeiten->addWidget(listenSeite);
    FSeiten->addWidget(nameSeite);
    auto* rahmen = new QVBoxLayout(this);
    rahmen->addWidget(FSeiten);

    FZeigen.setSingleShot(true);
    FZeigen.setInterval(Zeigedauer);
    connect(&FZeigen, &QTimer::timeout, this, &QDialog::accept);

    // Connected only now that all widgets exist: addItems above already changes the current index,
    // and fuelleNamen reads the search field and writes to the list and the status label.
    connect(FKlassenwahl, &QComboBox::currentIndexChanged, this, [this] { fuelleNamen(true); });
    connect(FSuche, &QLineEdit::textChanged, this, [this] { fuelleNamen(true); });
    // The selection model belongs to the model set above; another setModel would replace it and
    // leave this connection without effect.
    connect(FNamen->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (FFuellt)
            return;
        // Moved in the list itself, by a click or its own keys.
        if (FNamen->hasFocus() || FNamen->viewport()->underMouse())
            FVonHand = true;
        markierungGeaendert();
    });
    connect(FNamen, &QListView::activated, this, [this] { waehleAus(); });
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] { waehleAus(); });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    FSuche->setFocus();
}

void TKlassenwahl::ZeigeListe(const std::vector<Klassenmitglied>& mitglieder, Quelle quelle) {
    // List and flag are set before the switch, because ServerWeg picks its text by them.
    FMitglieder = mitglieder;
    FHatListe = true;
    switch (quelle) {
    case Quelle::Server:
        FServerStand.clear();
        break;
    case Quelle::Kopie:
        FServerStand = tr("Die Namensliste wird vom Server der Schule geholt …");
        break;
    case Quelle::Weg:
        // ServerWeg refills the list itself, hence the return.
        ServerWeg();
        return;
    }
    fuelleNamen(false);
}

void TKlassenwahl::ServerWeg(const QString& grund) {
    // Asks for members of any class, not just of the chosen one.
    FServerStand = FHatListe && !FMitglieder.empty()
                       ? tr("Der Server der Schule antwortet gerade nicht. Du kannst "
                            "trotzdem üben; deine Übungen werden gesendet, sobald er "
                            "wieder da ist.")
                       : tr("Der Server der Schule antwortet gerade nicht, und es "
                            "gibt noch keine Namensliste auf diesem Rechner. Bitte "
                            "sag deiner Lehrerin oder deinem Lehrer Bescheid.");
    if (!grund.isEmpty())
        FServerStand += QLatin1Char('\n') + grund;
    fuelleNamen(false);
}

// Rebuilds the names shown, in the order of FMitglieder, and sets the highlight. With false, a
// name reached by hand is found again by its text: if Ben is second in Ada, Ben and the new list
// is Ada, Anna, Ben, the highlight goes from row 0-based 1 to 2. Name() has to be read before the
// model is refilled, since that drops the current row.
void TKlassenwahl::fuelleNamen(bool ersterTreffer) {
    // A name the child moved to by hand stays while it is shown, when only the
    // list changed; typed letters and another class point to the first that fits.
    const QString vonHand = !ersterTreffer && FVonHand ? Name() : QString();
    if (ersterTreffer)
        FVonHand = false;
    const QString klasse = FKlassenwahl->currentText();
    const QString getippt = FSuche->text().trimmed();
    QStringList namen;
    for (const Klassenmitglied& m : FMitglieder)
        if (m.Klasse == klasse && NameBeginntMit(m.Name, getippt))
            namen << m.Name;
    {
        // setCurrentIndex below emits currentRowChanged; the flag keeps that from counting as a
        // move by the child and from updating the texts halfway. It falls back at the end of the
        // block, on every way out.
        const QScopedValueRollback fuellt(FFuellt, true);
        FNamenModell->setStringList(namen);
        const int gleich = vonHand.isEmpty() ? -1 : namen.indexOf(vonHand);
        if (gleich >= 0)
            FNamen->setCurrentIndex(FNamenModell->index(gleich));
        else if (!namen.isEmpty())
            FNamen->setCurrentIndex(FNamenModell->index(0));
        else
            FVonHand = false;
    }
    // Called directly, as the signals were held back above and an empty list has no row to report.
    markierungGeaendert();
}

void TKlassenwahl::markierungGeaendert() {
    const QString name = Name();
    FUeben->setEnabled(!name.isEmpty());
    if (FNamen->currentIndex().isValid())
        FNamen->scrollTo(FNamen->currentIndex());
    const QString getippt = FSuche->text().trimmed();
    QString beschreibung = name;
    // Before the first list arrives, or with nothing typed, an empty list is no failed search: the
    // server status stays and nothing is spoken.
    if (name.isEmpty() && FHatListe && !getippt.isEmpty()) {
        //: %1 is what the child typed; no name of the class begins with it.
        beschreibung = tr("Kein Name beginnt mit „%1“.").arg(getippt);
        FStand->setText(beschreibung);
    } else {
        FStand->setText(FServerStand);
    }
    // The search field keeps the focus and describes what it points to. A
    // screen reader hears the highlighted name from the list itself (Qt tells
    // it the current row); that none fits is told as a message of its own.
    FSuche->setAccessibleDescription(beschreibung);
    if (name.isEmpty() && !beschreibung.isEmpty())
        sagen(beschreibung);
}

// Hiding first makes the show a fresh event even if the last message is still up or has the same
// text. The name is set in between, so that it is in place when the message shows.
void TKlassenwahl::sagen(const QString& text) {
    FMeldung->hide();
    FMeldung->setAccessibleName(text);
    FMeldung->show();
}

QString TKlassenwahl::Gesagt() const {
    return FMeldung->accessibleName();
}

// The first call stores the choice and starts the timer; a second, while the large name shows,
// accepts at once.
void TKlassenwahl::waehleAus() {
    if (ZeigtGewaehlten()) {
        // Otherwise the timer could run out later and accept once more.
        FZeigen.stop();
        accept();
        return;
    }
    const QString name = Name();
    if (name.isEmpty())
        return;
    // Klasse() has to be read before FGewaehlterName is set: from then on it returns
    // FGewaehlteKlasse, which would still be empty.
    FGewaehlteKlasse = Klasse();
    FGewaehlterName = name;
    FGrosserName->setText(name);
    FGrosserName->setAccessibleName(name);
    FGrosserName->setAccessibleDescription(FGleichLos->text());
    // The page turns before the focus moves, as a label on a hidden page cannot take key presses.
    FSeiten->setCurrentIndex(1);
    FGrosserName->setFocus();
    sagen(QStringLiteral("%1. %2").arg(name, FGleichLos->text()));
    FZeigen.start();
}

void TKlassenwahl::zurueckZurListe() {
    // A timer left running would accept the dialog from the list page, with whatever name is
    // highlighted.
    FZeigen.stop();
    // With both cleared, Klasse() and Name() follow the widgets again.
    FGewaehlteKlasse.clear();
    FGewaehlterName.clear();
    FSeiten->setCurrentIndex(0);
    FSuche->setFocus();
    // The old text is selected, so the next child's first letter replaces it.
    FSuche->selectAll();
}

void TKlassenwahl::reject() {
    // Escape while the name is shown large: not this child; back to the list.
    if (ZeigtGewaehlten()) {
        zurueckZurListe();
        return;
    }
    QDialog::reject();
}

bool TKlassenwahl::ZeigtGewaehlten() const {
    return FSeiten->currentIndex() == 1;
}

// Tests the stored name, as Name() does, so both switch together. The choice is kept after accept,
// and the caller can read it once the dialog has closed.
QString TKlassenwahl::Klasse() const {
    return FGewaehlterName.isEmpty() ? FKlassenwahl->currentText() : FGewaehlteKlasse;
}

QString TKlassenwahl::Name() const {
    if (!FGewaehlterName.isEmpty())
        return FGewaehlterName;
    // Without a current row this gives an empty string, which the other methods take as no name.
    return FNamen->currentIndex().data().toString();
}

bool TKlassenwahl::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Up and Down in the search field walk through the names left.
    if (objekt == FSuche && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Down || taste == Qt::Key_Up) {
            // Without a current row row() is -1. The highlight stops at both ends: with three
            // names, Down on row 2 gives 3 and nothing moves.
            const int zeile = FNamen->currentIndex().row() + (taste == Qt::Key_Down ? 1 : -1);
            if (zeile >= 0 && zeile < FNamenModell->rowCount()) {
                // Set here because the focus is in the search field, so the row handler would not
                // take this for a move by hand.
                FVonHand = true;
                FNamen->setCurrentIndex(FNamenModell->index(zeile));
            }
            // Swallowed at the ends of the list too.
            return true;
        }
    }
    // Enter while the name is shown goes on at once.
    if (objekt == FGrosserName && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Space) {
            // The large name is showing, so waehleAus accepts instead of choosing again.
            waehleAus();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

#include "klassenwahl.moc"
