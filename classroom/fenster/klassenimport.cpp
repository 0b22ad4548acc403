#include "klassenimport.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>
#include <QVBoxLayout>

TKlassenimport::TKlassenimport(const QString& datei, Importplan plan, QWidget* parent)
    : QDialog(parent), FPlan(std::move(plan)) {
    setObjectName(QStringLiteral("Klassenimport"));
    //: The title of the preview of a class list read from a CSV file.
    setWindowTitle(tr("Klassenliste einlesen"));
    auto* spalte = new QVBoxLayout(this);

    const auto anzahl = FPlan.Mitglieder.size();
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

    auto* namen = new QStandardItemModel(0, 2, this);
    //: The columns of the preview: the learner's name and the school class ("4a").
    namen->setHorizontalHeaderLabels({tr("Name"), tr("Klasse")});
    for (const Klassenmitglied& m : FPlan.Mitglieder) {
        //: In the preview, after a class not yet on the server.
        const QString klasse =
            FPlan.NeueKlassen.contains(m.Klasse) ? tr("%1 (neu)").arg(m.Klasse) : m.Klasse;
        namen->appendRow({new QStandardItem(m.Name), new QStandardItem(klasse)});
    }
    auto* tabelle = new QTableView(this);
    tabelle->setObjectName(QStringLiteral("Vorschau"));
    //: The screen reader's name of the table of names to be read.
    tabelle->setAccessibleName(tr("Namen, die eingelesen werden"));
    tabelle->setModel(namen);
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->verticalHeader()->hide();
    // The names take the room; the classes are short.
    tabelle->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tabelle->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    spalte->addWidget(tabelle, 2);

    for (const QString& klasse : FPlan.NeueKlassen) {
        //: A box in the preview: %1 is a class that is not on the school's server yet.
        auto* neu =
            new QCheckBox(tr("Die Klasse „%1“ gibt es noch nicht: anlegen").arg(klasse), this);
        neu->setObjectName(QStringLiteral("Anlegen"));
        neu->setProperty("klasse", klasse);
        connect(neu, &QCheckBox::toggled, this, &TKlassenimport::pruefen);
        FNeu.push_back(neu);
        spalte->addWidget(neu);
    }

    if (!FPlan.Fehler.empty()) {
        auto* fehlerKopf = new QLabel(tr("Diese Zeilen werden nicht eingelesen:"), this);
        spalte->addWidget(fehlerKopf);
        QStringList zeilen;
        for (const CsvZeilenfehler& f : FPlan.Fehler) {
            //: A line of the file that is not read: %1 is its number, %2 why.
            zeilen << tr("Zeile %1: %2").arg(f.Zeile).arg(f.Text);
        }
        auto* fehler = new QListView(this);
        fehler->setObjectName(QStringLiteral("Fehler"));
        //: The screen reader's name of the list of lines that are not read.
        fehler->setAccessibleName(tr("Zeilen, die nicht eingelesen werden"));
        fehler->setModel(new QStringListModel(zeilen, fehler));
        fehler->setEditTriggers(QAbstractItemView::NoEditTriggers);
        fehler->setWordWrap(true);
        spalte->addWidget(fehler, 1);
    }

    auto* knoepfe = new QDialogButtonBox(this);
    //: Takes the names shown onto the school's server.
    FEinlesen = knoepfe->addButton(tr("Einlesen"), QDialogButtonBox::AcceptRole);
    FEinlesen->setObjectName(QStringLiteral("Einlesen"));
    knoepfe->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);

    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);
    pruefen();
    resize(560, 480);
}

QStringList TKlassenimport::Anlegen() const {
    QStringList klassen;
    for (const QCheckBox* neu : FNeu)
        if (neu->isChecked())
            klassen << neu->property("klasse").toString();
    return klassen;
}

void TKlassenimport::pruefen() {
    FEinlesen->setEnabled(!ZuImportieren(FPlan, Anlegen()).empty() || !Anlegen().isEmpty());
}
