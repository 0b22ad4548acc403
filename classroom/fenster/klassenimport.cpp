#include "klassenimport.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TKlassenimport::TKlassenimport(const QString& datei, KlassenlistenImport gelesen, QWidget* parent)
    : QDialog(parent), FGelesen(std::move(gelesen)) {
    setObjectName(QStringLiteral("Klassenimport"));
    //: The title of the preview of a class list read from a CSV file.
    setWindowTitle(tr("Klassenliste einlesen"));
    auto* spalte = new QVBoxLayout(this);

    const auto anzahl = FGelesen.Mitglieder.size();
    const QString name = QFileInfo(datei).fileName();
    QString kopfText;
    if (anzahl == 1) {
        //: Above the one name read; %1 is the file's name.
        kopfText = tr("Aus „%1“ wird dieser Name eingelesen:").arg(name);
    } else {
        //: Above the names read; %1 is the file's name, %2 how many names (0, or 2 and more).
        kopfText =
            tr("Aus „%1“ werden diese %2 Namen eingelesen:").arg(name, QString::number(anzahl));
    }
    auto* kopf = new QLabel(kopfText, this);
    kopf->setObjectName(QStringLiteral("Kopf"));
    kopf->setWordWrap(true);
    spalte->addWidget(kopf);

    auto* tabelle = new QTableWidget(static_cast<int>(FGelesen.Mitglieder.size()), 2, this);
    tabelle->setObjectName(QStringLiteral("Vorschau"));
    //: The screen reader's name of the table of names to be read.
    tabelle->setAccessibleName(tr("Namen, die eingelesen werden"));
    //: The columns of the preview: the learner's name and the school class ("4a").
    tabelle->setHorizontalHeaderLabels({tr("Name"), tr("Klasse")});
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

    if (!FGelesen.Fehler.empty()) {
        auto* fehlerKopf = new QLabel(tr("Diese Zeilen werden nicht eingelesen:"), this);
        spalte->addWidget(fehlerKopf);
        auto* fehler = new QListWidget(this);
        fehler->setObjectName(QStringLiteral("Fehler"));
        //: The screen reader's name of the list of lines that are not read.
        fehler->setAccessibleName(tr("Zeilen, die nicht eingelesen werden"));
        for (const CsvZeilenfehler& f : FGelesen.Fehler) {
            //: A line of the file that is not read: %1 is its number, %2 why.
            fehler->addItem(tr("Zeile %1: %2").arg(f.Zeile).arg(f.Text));
        }
        spalte->addWidget(fehler, 1);
    }

    auto* knoepfe = new QDialogButtonBox(this);
    QPushButton* einlesen =
        //: Takes the names shown onto the school's server.
        knoepfe->addButton(tr("Einlesen"), QDialogButtonBox::AcceptRole);
    einlesen->setObjectName(QStringLiteral("Einlesen"));
    einlesen->setEnabled(!FGelesen.Mitglieder.empty());
    knoepfe->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);

    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);
    resize(560, 480);
}
