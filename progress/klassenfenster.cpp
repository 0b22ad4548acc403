#include "klassenfenster.h"

#include "klassenabfrage.h"
#include "klassenimport.h"
#include "lernstandtexte.h"
#include "pgverbindung.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

enum Spalte { Name, Uebungen, Richtig, Wenigste, ZuViel, ZuWenig, Zeit, Zuletzt, Spalten };

// A cell that shows `text` and sorts by `wert`.
QStandardItem* zelle(const QString& text, const QVariant& wert) {
    auto* z = new QStandardItem(text);
    z->setData(wert, Qt::UserRole);
    z->setEditable(false);
    return z;
}

} // namespace

TKlassenfenster::TKlassenfenster(PgParameter server, QDate heute, QWidget* parent)
    : QWidget(parent), FServer(std::make_unique<TPgVerbindung>(std::move(server))), FHeute(heute) {
    setObjectName(QStringLiteral("Klassenfenster"));
    setWindowTitle(QStringLiteral("Klassen-Lernstand"));

    FKlassen = new QComboBox(this);
    FKlassen->setObjectName(QStringLiteral("Klasse"));
    FKlassen->setAccessibleName(QStringLiteral("Klasse"));
    auto* klasseText = new QLabel(QStringLiteral("&Klasse:"), this);
    klasseText->setBuddy(FKlassen);
    FZeitraum = new QComboBox(this);
    FZeitraum->setObjectName(QStringLiteral("Zeitraum"));
    FZeitraum->setAccessibleName(QStringLiteral("Zeitraum"));
    for (int i = 0; i < AnzahlZeitraeume; ++i)
        FZeitraum->addItem(ZeitraumName(static_cast<Zeitraum>(i)));
    auto* zeitraumText = new QLabel(QStringLiteral("&Zeitraum:"), this);
    zeitraumText->setBuddy(FZeitraum);
    auto* einlesen = new QPushButton(QStringLiteral("Klassenliste &einlesen …"), this);
    einlesen->setObjectName(QStringLiteral("ListeEinlesen"));

    auto* zeile = new QHBoxLayout;
    zeile->addWidget(klasseText);
    zeile->addWidget(FKlassen, 1);
    zeile->addSpacing(12);
    zeile->addWidget(zeitraumText);
    zeile->addWidget(FZeitraum, 1);
    zeile->addStretch();
    zeile->addWidget(einlesen);

    FModell = new QStandardItemModel(0, Spalten, this);
    FModell->setHorizontalHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Übungen"), QStringLiteral("Richtig"),
         QStringLiteral("Mit wenigsten Stücken"), QStringLiteral("Zu viel"),
         QStringLiteral("Zu wenig"), QStringLiteral("Zeit pro Übung"),
         QStringLiteral("Zuletzt geübt")});
    FModell->setSortRole(Qt::UserRole);
    FAnsicht = new QTableView(this);
    FAnsicht->setObjectName(QStringLiteral("Klassentabelle"));
    FAnsicht->setAccessibleName(QStringLiteral("Lernende der Klasse"));
    FAnsicht->setModel(FModell);
    FAnsicht->setSortingEnabled(true);
    FAnsicht->sortByColumn(Name, Qt::AscendingOrder);
    FAnsicht->verticalHeader()->hide();
    FAnsicht->setSelectionBehavior(QAbstractItemView::SelectRows);
    FAnsicht->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FAnsicht->horizontalHeader()->setSectionResizeMode(Name, QHeaderView::Stretch);
    FAnsicht->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    FStand = new QLabel(this);
    FStand->setObjectName(QStringLiteral("Stand"));
    FStand->setWordWrap(true);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(zeile);
    spalte->addWidget(FAnsicht, 1);
    spalte->addWidget(FStand);

    connect(FKlassen, &QComboBox::currentIndexChanged, this, [this] { zeigeTabelle(); });
    connect(FZeitraum, &QComboBox::currentIndexChanged, this, [this] { zeigeTabelle(); });
    connect(einlesen, &QPushButton::clicked, this, [this] {
        const QString datei =
            QFileDialog::getOpenFileName(this, QStringLiteral("Klassenliste einlesen"), QString(),
                                         QStringLiteral("CSV-Dateien (*.csv);;Alle Dateien (*)"));
        if (!datei.isEmpty())
            ListeEinlesen(datei);
    });
    resize(860, 520);
}

TKlassenfenster::~TKlassenfenster() = default;

void TKlassenfenster::melde(const QString& text) {
    FStand->setText(text);
}

void TKlassenfenster::Neu() {
    const QString gewaehlt = FKlassen->currentText();
    if (!FServer->Verbinde()) {
        melde(QStringLiteral("Der Server der Schule antwortet nicht: %1")
                  .arg(FServer->LetzterFehler()));
        return;
    }
    const PgAntwort a = FServer->Fuehre("SELECT name FROM tamblo.klassen ORDER BY name");
    if (!a.Gut) {
        melde(QStringLiteral("Die Klassen lassen sich nicht lesen: %1").arg(a.Fehler));
        return;
    }
    QStringList klassen;
    for (std::size_t z = 0; z < a.Zeilen.size(); ++z)
        klassen << a.TextIn(z, 0);
    {
        const QSignalBlocker still(FKlassen);
        FKlassen->clear();
        FKlassen->addItems(klassen);
        if (const int i = klassen.indexOf(gewaehlt); i >= 0)
            FKlassen->setCurrentIndex(i);
    }
    zeigeTabelle();
}

void TKlassenfenster::zeigeTabelle() {
    FModell->removeRows(0, FModell->rowCount());
    if (FKlassen->currentIndex() < 0) {
        melde(QStringLiteral("Auf dem Server gibt es noch keine Klasse. „Klassenliste einlesen“ "
                             "legt sie an."));
        return;
    }
    const Zeitraumgrenzen g = GrenzenVon(static_cast<Zeitraum>(FZeitraum->currentIndex()), FHeute);
    QString fehler;
    const auto zeilen =
        Klassentabelle(*FServer, FKlassen->currentText(), g.Spanne.VonMs, g.Spanne.BisMs, &fehler);
    if (!zeilen) {
        melde(QStringLiteral("Die Klasse lässt sich nicht lesen: %1").arg(fehler));
        return;
    }
    const QLocale ort;
    for (const Klassenzeile& k : *zeilen) {
        const qint64 mittel = k.MittlereDauerMs();
        const double richtig = k.Beurteilt > 0 ? double(k.Richtig) / double(k.Beurteilt) : -1;
        const double wenigste = k.Richtig > 0 ? double(k.RichtigWenigste) / double(k.Richtig) : -1;
        QList<QStandardItem*> reihe = {
            zelle(k.Name, k.Name.toLower()),
            zelle(ort.toString(k.Beurteilt), k.Beurteilt),
            zelle(ProzentText(int(k.Richtig), int(k.Beurteilt)), richtig),
            zelle(ProzentText(int(k.RichtigWenigste), int(k.Richtig)), wenigste),
            zelle(ort.toString(k.ZuViel), k.ZuViel),
            zelle(ort.toString(k.ZuWenig), k.ZuWenig),
            zelle(SekundenText(mittel, k.Beurteilt == 0), mittel),
            zelle(k.ZuletztMs ? ort.toString(QDateTime::fromMSecsSinceEpoch(*k.ZuletztMs),
                                             QLocale::ShortFormat)
                              : QStringLiteral("noch nie"),
                  k.ZuletztMs.value_or(-1)),
        };
        for (int s = Uebungen; s < Spalten; ++s)
            reihe[s]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FModell->appendRow(reihe);
    }
    FAnsicht->sortByColumn(FAnsicht->horizontalHeader()->sortIndicatorSection(),
                           FAnsicht->horizontalHeader()->sortIndicatorOrder());
    melde(QString());
}

void TKlassenfenster::ListeEinlesen(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, QStringLiteral("Klassenliste einlesen"),
                             QStringLiteral("„%1“ lässt sich nicht lesen.").arg(datei));
        return;
    }
    TKlassenimport vorschau(datei, LiesKlassenlisteCsv(f.readAll()), this);
    if (vorschau.exec() != QDialog::Accepted)
        return;
    QString fehler;
    const std::optional<int> neu =
        ImportiereKlassenliste(*FServer, vorschau.Gelesen().Mitglieder, &fehler);
    if (!neu) {
        QMessageBox::warning(
            this, QStringLiteral("Klassenliste einlesen"),
            QStringLiteral("Die Klassenliste wurde nicht eingelesen: %1").arg(fehler));
        return;
    }
    melde(*neu == 1 ? QStringLiteral("1 Name neu eingetragen.")
                    : QStringLiteral("%1 Namen neu eingetragen.").arg(*neu));
    const QString text = FStand->text();
    Neu();
    melde(text);
}
