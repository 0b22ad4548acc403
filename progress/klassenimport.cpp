/*
 * Builds a modal preview of a class list that has already been parsed: a heading with the count, a
 * table of the names to be read, and a list of the rejected lines if there are any. The dialog
 * writes nothing itself; it only ends accepted or rejected. The caller runs it and, after
 * acceptance, passes the members it holds on to the server import. What the user confirms is
 * therefore exactly what gets imported.
 */
#include "klassenimport.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The parse result is moved into the dialog, so from here on only FGelesen may be read; `gelesen`
// is left moved from.
TKlassenimport::TKlassenimport(const QString& datei, KlassenlistenImport gelesen, QWidget* parent)
    : QDialog(parent), FGelesen(std::move(gelesen)) {
    setObjectName(QStringLiteral("Klassenimport"));
    setWindowTitle(QStringLiteral("Klassenliste einlesen"));
    auto* spalte = new QVBoxLayout(this);

    const auto anzahl = FGelesen.Mitglieder.size();
    const QString name = QFileInfo(datei).fileName();
    // Both values go into one arg() call, so a "%2" inside the file name stays as text and is not
    // replaced by the count.
    auto* kopf =
        new QLabel(anzahl == 1 ? QStringLiteral("Aus „%1“ wird dieser Name eingelesen:").arg(name)
                               : QStringLiteral("Aus „%1“ werden diese %2 Namen eingelesen:")
                                     .arg(name, QString::number(anzahl)),
                   this);
    kopf->setObjectName(QStringLiteral("Kopf"));
    kopf->setWordWrap(true);
    spalte->addWidget(kopf);

    auto* tabelle = new QTableWidget(static_cast<int>(FGelesen.Mitglieder.size()), 2, this);
    tabelle->setObjectName(QStringLiteral("Vorschau"));
    tabelle->setAccessibleName(QStringLiteral("Namen, die eingelesen werden"));
    tabelle->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Klasse")});
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->verticalHeader()->hide();
    // The names take the room; the classes are short.
    tabelle->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tabelle->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    for (int i = 0; i < tabelle->rowCount(); ++i) {
        const Klassenmitglied& m = FGelesen.Mitglieder[static_cast<std::size_t>(i)];
        tabelle->setItem(i, 0, new QTableWidgetItem(m.Name));
        tabelle->setItem(i, 1, new QTableWidgetItem(m.Klasse));
    }
    spalte->addWidget(tabelle, 2);

    // With no rejected lines neither the label nor the list exists, so a lookup of "Fehler" by
    // object name can find nothing.
    if (!FGelesen.Fehler.empty()) {
        auto* fehlerKopf =
            new QLabel(QStringLiteral("Diese Zeilen werden nicht eingelesen:"), this);
        spalte->addWidget(fehlerKopf);
        auto* fehler = new QListWidget(this);
        fehler->setObjectName(QStringLiteral("Fehler"));
        fehler->setAccessibleName(QStringLiteral("Zeilen, die nicht eingelesen werden"));
        for (const CsvZeilenfehler& f : FGelesen.Fehler)
            fehler->addItem(QStringLiteral("Zeile %1: %2").arg(f.Zeile).arg(f.Text));
        spalte->addWidget(fehler, 1);
    }

    auto* knoepfe = new QDialogButtonBox(this);
    QPushButton* einlesen =
        knoepfe->addButton(QStringLiteral("Einlesen"), QDialogButtonBox::AcceptRole);
    einlesen->setObjectName(QStringLiteral("Einlesen"));
    // A file without a single usable name can only be cancelled, though its rejected lines can
    // still be read here.
    einlesen->setEnabled(!FGelesen.Mitglieder.empty());
    knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);
    resize(560, 480);
}
