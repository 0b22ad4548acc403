/*
 * Asks who is practising: the dialog narrows a member list by class and search text and is
 * accepted only while a name is selected. The classes are fixed on construction, whereas the
 * members arrive later through ZeigeListe, which may be called again as fresher data comes in.
 * Each new list, class or search text leads to fuelleNamen, which rebuilds the visible names from
 * FMitglieder and keeps the selection where it can. ServerWeg changes just the status text, so
 * names already shown stay usable. Klasse and Name read the widgets directly; no separate copy of
 * the choice is held.
 */
#include "klassenwahl.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Names a child reads at a glance: half as large again as the desktop's text.
QFont gross(QFont schrift, qreal mal) {
    // A font sized in pixels reports a point size of -1, so scaling that would give no usable
    // size. With 1.5, 10 pt becomes 15 pt, and 15 px becomes 22.5, rounded to 23 px.
    if (schrift.pointSizeF() > 0)
        schrift.setPointSizeF(schrift.pointSizeF() * mal);
    else
        schrift.setPixelSize(qRound(schrift.pixelSize() * mal));
    return schrift;
}

} // namespace

TKlassenwahl::TKlassenwahl(const QStringList& klassen, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Klassenwahl"));
    setWindowTitle(tr("Tamblo – Wer übt?"));

    auto* frage = new QLabel(tr("Wer übt?"), this);
    frage->setFont(gross(font(), 2.0));

    FKlassenwahl = new QComboBox(this);
    FKlassenwahl->setObjectName(QStringLiteral("Klasse"));
    FKlassenwahl->addItems(klassen);
    FKlassenwahl->setFont(gross(font(), 1.5));
    FKlassenwahl->setAccessibleName(tr("Klasse"));
    auto* klasseText = new QLabel(tr("&Klasse:"), this);
    klasseText->setBuddy(FKlassenwahl);

    FSuche = new QLineEdit(this);
    FSuche->setObjectName(QStringLiteral("NameSuchen"));
    FSuche->setFont(gross(font(), 1.5));
    FSuche->setPlaceholderText(tr("Anfang des Namens tippen"));
    FSuche->setAccessibleName(tr("Name suchen"));
    FSuche->setClearButtonEnabled(true);
    // The filter sees key presses before the line edit does, so the arrows can move the list while
    // the focus stays here.
    FSuche->installEventFilter(this);
    auto* sucheText = new QLabel(tr("&Name:"), this);
    sucheText->setBuddy(FSuche);

    FNamen = new QListWidget(this);
    FNamen->setObjectName(QStringLiteral("Namen"));
    FNamen->setFont(gross(font(), 1.5));
    FNamen->setAccessibleName(tr("Namen der Klasse"));
    FNamen->setMinimumHeight(FNamen->fontMetrics().height() * 8);
    FNamen->setMinimumWidth(FNamen->fontMetrics().averageCharWidth() * 26);

    FStand = new QLabel(this);
    FStand->setObjectName(QStringLiteral("Stand"));
    FStand->setWordWrap(true);
    FStand->setText(tr("Die Namensliste wird geladen …"));

    auto* knoepfe = new QDialogButtonBox(this);
    FUeben = knoepfe->addButton(tr("Üben"), QDialogButtonBox::AcceptRole);
    FUeben->setObjectName(QStringLiteral("Ueben"));
    FUeben->setDefault(true);
    FUeben->setEnabled(false);
    QPushButton* beenden = knoepfe->addButton(tr("Beenden"), QDialogButtonBox::RejectRole);
    beenden->setObjectName(QStringLiteral("Beenden"));
    // Otherwise this button would become the default on taking the focus, and Enter would then
    // close the dialog without a choice.
    beenden->setAutoDefault(false);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(frage);
    spalte->addWidget(klasseText);
    spalte->addWidget(FKlassenwahl);
    spalte->addWidget(sucheText);
    spalte->addWidget(FSuche);
    spalte->addWidget(FNamen, 1);
    spalte->addWidget(FStand);
    spalte->addWidget(knoepfe);

    // Connected after addItems, so filling the classes does not run fuelleNamen before FNamen and
    // FUeben exist.
    connect(FKlassenwahl, &QComboBox::currentIndexChanged, this, [this] { fuelleNamen(); });
    connect(FSuche, &QLineEdit::textChanged, this, [this] { fuelleNamen(); });
    connect(FNamen, &QListWidget::currentRowChanged, this,
            [this](int zeile) { FUeben->setEnabled(zeile >= 0); });
    connect(FNamen, &QListWidget::itemActivated, this, [this] { waehleAus(); });
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] { waehleAus(); });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    FSuche->setFocus();
}

void TKlassenwahl::ZeigeListe(const std::vector<Klassenmitglied>& mitglieder, Quelle quelle) {
    // Both members are set before the switch because ServerWeg picks its text from them.
    FMitglieder = mitglieder;
    FHatListe = true;
    switch (quelle) {
    case Quelle::Server:
        FStand->clear();
        break;
    case Quelle::Kopie:
        FStand->setText(tr("Die Namensliste wird vom Server der Schule geholt …"));
        break;
    case Quelle::Weg:
        ServerWeg();
        break;
    }
    fuelleNamen();
}

// An empty list counts as none: practising is offered only when there are names to choose from.
void TKlassenwahl::ServerWeg() {
    FStand->setText(FHatListe && !FMitglieder.empty()
                        ? tr("Der Server der Schule antwortet gerade nicht. Du kannst "
                             "trotzdem üben; deine Übungen werden gesendet, sobald er "
                             "wieder da ist.")
                        : tr("Der Server der Schule antwortet gerade nicht, und es "
                             "gibt noch keine Namensliste auf diesem Rechner. Bitte "
                             "sag deiner Lehrerin oder deinem Lehrer Bescheid."));
}

void TKlassenwahl::fuelleNamen() {
    // Read before clear(), which removes the current item and with it the name to restore.
    const QString gewaehlt = Name();
    const QString klasse = FKlassenwahl->currentText();
    const QString suche = FSuche->text().trimmed();
    FNamen->clear();
    for (const Klassenmitglied& m : FMitglieder) {
        // The comparison is exact, case included: a member of "4A" does not appear under "4a".
        if (m.Klasse != klasse)
            continue;
        if (!suche.isEmpty() && !m.Name.contains(suche, Qt::CaseInsensitive))
            continue;
        FNamen->addItem(m.Name);
    }
    // The name chosen before stays chosen while it is shown; else the first.
    const QList<QListWidgetItem*> gleich = FNamen->findItems(gewaehlt, Qt::MatchExactly);
    // A name that also occurs in a newly chosen class stays selected; of equal names the first is
    // taken.
    if (!gleich.isEmpty())
        FNamen->setCurrentItem(gleich.first());
    else if (FNamen->count() > 0)
        FNamen->setCurrentRow(0);
    // Needed when the list was empty and stays empty: the current row remains -1, so no signal
    // updates the button.
    FUeben->setEnabled(FNamen->currentRow() >= 0);
}

// Shared by the button and by activating a name; without a current row the dialog stays open.
void TKlassenwahl::waehleAus() {
    if (FNamen->currentRow() >= 0)
        accept();
}

QString TKlassenwahl::Klasse() const {
    return FKlassenwahl->currentText();
}

QString TKlassenwahl::Name() const {
    const QListWidgetItem* item = FNamen->currentItem();
    return item ? item->text() : QString();
}

bool TKlassenwahl::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Up and Down in the search field walk through the names left.
    if (objekt == FSuche && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Down || taste == Qt::Key_Up) {
            const int zeile = FNamen->currentRow() + (taste == Qt::Key_Down ? 1 : -1);
            // Up on row 0 gives -1 and Down on the last row gives count(), so the selection stops
            // at the ends instead of wrapping. In an empty list Down gives 0, which is not below a
            // count of 0.
            if (zeile >= 0 && zeile < FNamen->count())
                FNamen->setCurrentRow(zeile);
            // Swallowed even when the selection could not move, so the line edit never handles
            // these two keys.
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}
