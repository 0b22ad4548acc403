#include "klassenfenster.h"

#include "dateiausgabe.h"
#include "diagrammansicht.h"
#include "diagrammbau.h"
#include "klassenbericht.h"
#include "klassencsv.h"
#include "klassendiagramme.h"
#include "klassenimport.h"
#include "klassentexte.h"
#include "lernstandfenster.h"
#include "lernstandtexte.h"
#include "lernstandvomserver.h"
#include "pgverbindung.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A cell that shows `text` and sorts by `wert`.
QStandardItem* zelle(const QString& text, const QVariant& wert) {
    auto* z = new QStandardItem(text);
    z->setData(wert, Qt::UserRole);
    z->setEditable(false);
    return z;
}

QPushButton* knopf(const QString& text, const char* name, QWidget* eltern) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QLatin1String(name));
    QString ohneKuerzel = text;
    ohneKuerzel.remove(QLatin1Char('&'));
    k->setAccessibleName(ohneKuerzel);
    return k;
}

} // namespace

TKlassenfenster::TKlassenfenster(PgParameter server, QDate heute, QWidget* parent)
    : QWidget(parent), FServer(std::make_unique<TPgVerbindung>(std::move(server))), FHeute(heute) {
    setObjectName(QStringLiteral("Klassenfenster"));
    setWindowTitle(QStringLiteral("Klassen-Lernstand – Tamblo"));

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
    auto* einlesen = knopf(QStringLiteral("Klassenliste &einlesen…"), "ListeEinlesen", this);

    auto* zeile = new QHBoxLayout;
    zeile->addWidget(klasseText);
    zeile->addWidget(FKlassen, 1);
    zeile->addSpacing(12);
    zeile->addWidget(zeitraumText);
    zeile->addWidget(FZeitraum, 1);
    zeile->addStretch();
    zeile->addWidget(einlesen);

    FModell = new QStandardItemModel(0, Klassenspalten, this);
    FModell->setHorizontalHeaderLabels(KlassenSpaltennamen());
    FModell->setSortRole(Qt::UserRole);
    FAnsicht = new QTableView(this);
    FAnsicht->setObjectName(QStringLiteral("Klassentabelle"));
    FAnsicht->setAccessibleName(QStringLiteral("Lernende der Klasse"));
    FAnsicht->setAccessibleDescription(
        QStringLiteral("Eingabe oder Doppelklick zeigt den ganzen Lernstand."));
    FAnsicht->setModel(FModell);
    FAnsicht->setSortingEnabled(true);
    FAnsicht->sortByColumn(SpalteName, Qt::AscendingOrder);
    FAnsicht->verticalHeader()->hide();
    FAnsicht->setSelectionBehavior(QAbstractItemView::SelectRows);
    FAnsicht->setSelectionMode(QAbstractItemView::SingleSelection);
    FAnsicht->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FAnsicht->horizontalHeader()->setSectionResizeMode(SpalteName, QHeaderView::Stretch);
    FAnsicht->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* diagramme = new QWidget(this);
    FUebungen = new TDiagrammansicht(diagramme);
    FUebungen->setObjectName(QStringLiteral("KlassenUebungen"));
    FAnteil = new TDiagrammansicht(diagramme);
    FAnteil->setObjectName(QStringLiteral("KlassenAnteil"));
    auto* nebeneinander = new QHBoxLayout(diagramme);
    nebeneinander->setContentsMargins(0, 0, 0, 0);
    nebeneinander->addWidget(FUebungen, 3);
    nebeneinander->addWidget(FAnteil, 2);

    FSeiten = new QTabWidget(this);
    FSeiten->setObjectName(QStringLiteral("Seiten"));
    FSeiten->addTab(FAnsicht, QStringLiteral("&Tabelle"));
    FSeiten->addTab(diagramme, QStringLiteral("&Diagramme"));

    FAnsehen = knopf(QStringLiteral("Lernstand &ansehen"), "LernstandAnsehen", this);
    FCsv = knopf(QStringLiteral("Als &CSV speichern…"), "CsvSpeichern", this);
    FPdf = knopf(QStringLiteral("Als &PDF speichern…"), "PdfSpeichern", this);
    auto* schliessen = knopf(QStringLiteral("Schl&ießen"), "Schliessen", this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(FAnsehen);
    knoepfe->addWidget(FCsv);
    knoepfe->addWidget(FPdf);
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen);

    FStand = new QLabel(this);
    FStand->setObjectName(QStringLiteral("Stand"));
    FStand->setWordWrap(true);
    FStand->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(zeile);
    spalte->addWidget(FSeiten, 1);
    spalte->addWidget(FStand);
    spalte->addLayout(knoepfe);

    setTabOrder(FKlassen, FZeitraum);
    setTabOrder(FZeitraum, einlesen);
    setTabOrder(einlesen, FSeiten);
    setTabOrder(FSeiten, FAnsicht);
    setTabOrder(FAnsicht, FAnsehen);
    setTabOrder(FAnsehen, FCsv);
    setTabOrder(FCsv, FPdf);
    setTabOrder(FPdf, schliessen);

    connect(FKlassen, &QComboBox::currentIndexChanged, this, [this] { zeigeTabelle(); });
    connect(FZeitraum, &QComboBox::currentIndexChanged, this, [this] { zeigeTabelle(); });
    connect(einlesen, &QPushButton::clicked, this, [this] {
        const QString datei =
            QFileDialog::getOpenFileName(this, QStringLiteral("Klassenliste einlesen"), QString(),
                                         QStringLiteral("CSV-Dateien (*.csv);;Alle Dateien (*)"));
        if (!datei.isEmpty())
            ListeEinlesen(datei);
    });
    // Enter on the line under the cursor, selected or not, or a double click.
    connect(FAnsicht, &QAbstractItemView::activated, this, [this](const QModelIndex& i) {
        if (i.isValid())
            ZeigeLernstand(FModell->item(i.row(), SpalteName)->text());
    });
    connect(FAnsicht->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { FAnsehen->setEnabled(!gewaehlterName().isEmpty()); });
    connect(FAnsehen, &QPushButton::clicked, this, [this] {
        if (const QString name = gewaehlterName(); !name.isEmpty())
            ZeigeLernstand(name);
    });
    connect(FCsv, &QPushButton::clicked, this,
            [this] { speichernUnter(QStringLiteral("CSV"), &TKlassenfenster::SpeichereCsv); });
    connect(FPdf, &QPushButton::clicked, this,
            [this] { speichernUnter(QStringLiteral("PDF"), &TKlassenfenster::SpeicherePdf); });
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    FAnsehen->setEnabled(false);
    FCsv->setEnabled(false);
    FPdf->setEnabled(false);
    resize(940, 600);
}

TKlassenfenster::~TKlassenfenster() = default;

void TKlassenfenster::melde(const QString& text) {
    FStand->setText(text);
    FStand->setVisible(!text.isEmpty());
}

QString TKlassenfenster::Meldung() const {
    return FStand->text();
}

QString TKlassenfenster::gewaehlterName() const {
    const QModelIndex i = FAnsicht->currentIndex();
    if (!i.isValid() || !FAnsicht->selectionModel()->isRowSelected(i.row(), {}))
        return {};
    return FModell->item(i.row(), SpalteName)->text();
}

QString TKlassenfenster::spanneText() const {
    const auto raum = static_cast<Zeitraum>(FZeitraum->currentIndex());
    const Zeitraumgrenzen g = GrenzenVon(raum, FHeute);
    return SpanneText(raum, g.Erster, g.Letzter);
}

QString TKlassenfenster::vorschlag(const QString& endung) const {
    QString klasse = FKlasse;
    klasse.replace(QLatin1Char('/'), QLatin1Char('-'));
    return QStringLiteral("Klasse %1 %2.%3").arg(klasse, FHeute.toString(Qt::ISODate), endung);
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
    FZeilen.clear();
    FKlasse = FKlassen->currentText();
    const auto fertig = [this](const QString& meldung) {
        FCsv->setEnabled(!FZeilen.empty());
        FPdf->setEnabled(FKlassen->currentIndex() >= 0 && meldung.isEmpty());
        FAnsehen->setEnabled(!gewaehlterName().isEmpty());
        zeigeDiagramme();
        melde(meldung);
    };
    if (FKlassen->currentIndex() < 0) {
        fertig(QStringLiteral("Auf dem Server gibt es noch keine Klasse. „Klassenliste "
                              "einlesen“ legt sie an."));
        return;
    }
    const Zeitraumgrenzen g = GrenzenVon(static_cast<Zeitraum>(FZeitraum->currentIndex()), FHeute);
    QString fehler;
    auto zeilen = Klassentabelle(*FServer, FKlasse, g.Spanne.VonMs, g.Spanne.BisMs, &fehler);
    if (!zeilen) {
        fertig(QStringLiteral("Die Klasse lässt sich nicht lesen: %1").arg(fehler));
        return;
    }
    FZeilen = std::move(*zeilen);
    for (const Klassenzeile& k : FZeilen) {
        const QStringList texte = KlassenzeileTexte(k);
        const QVariant werte[Klassenspalten] = {
            k.Name.toLower(),
            k.Beurteilt,
            k.Beurteilt > 0 ? double(k.Richtig) / double(k.Beurteilt) : -1.0,
            k.Richtig > 0 ? double(k.RichtigWenigste) / double(k.Richtig) : -1.0,
            k.ZuViel,
            k.ZuWenig,
            k.MittlereDauerMs(),
            k.ZuletztMs.value_or(-1),
        };
        QList<QStandardItem*> reihe;
        for (int s = 0; s < Klassenspalten; ++s) {
            reihe << zelle(texte[s], werte[s]);
            if (s != SpalteName)
                reihe.back()->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        FModell->appendRow(reihe);
    }
    FAnsicht->sortByColumn(FAnsicht->horizontalHeader()->sortIndicatorSection(),
                           FAnsicht->horizontalHeader()->sortIndicatorOrder());
    fertig(FZeilen.empty() ? QStringLiteral("In der Klasse %1 steht noch niemand. „Klassenliste "
                                            "einlesen“ trägt die Namen ein.")
                                 .arg(FKlasse)
                           : QString());
}

void TKlassenfenster::zeigeDiagramme() {
    const TDiagrammfarben farben = TDiagrammfarben::Aus(palette());
    FUebungen->Zeige(KlassenUebungenDiagramm(FZeilen, farben, font()),
                     KlassenUebungenBeschreibung(FZeilen));
    FAnteil->Zeige(KlassenAnteilDiagramm(FZeilen, farben, font()),
                   KlassenAnteilBeschreibung(FZeilen));
}

void TKlassenfenster::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange) {
        const TDiagrammfarben farben = TDiagrammfarben::Aus(palette());
        for (TDiagrammansicht* a : {FUebungen, FAnteil})
            if (a->chart())
                Einfaerben(a->chart(), farben);
    }
}

void TKlassenfenster::speichernUnter(const QString& art,
                                     bool (TKlassenfenster::*speichern)(const QString&)) {
    const QString endung = art.toLower();
    const QString titel = QStringLiteral("Als %1 speichern").arg(art);
    WaehleZieldatei(this, FLetzterOrdner, QStringLiteral("Klasse als %1 speichern").arg(art),
                    vorschlag(endung), QStringLiteral("%1-Dateien (*.%2)").arg(art, endung), endung,
                    [this, titel, speichern](const QString& pfad) {
                        const QString vorher = Meldung();
                        if ((this->*speichern)(pfad))
                            return;
                        // A server that could not be read has said so in the window meanwhile.
                        const QString grund = Meldung() != vorher ? Meldung() : QString();
                        ZeigeWarnung(
                            this, titel,
                            QStringLiteral("Die Datei „%1“ ließ sich nicht schreiben.%2")
                                .arg(QDir::toNativeSeparators(pfad),
                                     grund.isEmpty() ? QString() : QStringLiteral("\n\n") + grund));
                    });
}

TLernstandFenster* TKlassenfenster::ZeigeLernstand(const QString& lernender) {
    QString fehler;
    TLernstandFenster* seite =
        LernstandVomServer(*FServer, FKlasse, lernender, FHeute, this, &fehler);
    if (!seite) {
        melde(QStringLiteral("Der Lernstand von %1 lässt sich nicht lesen: %2")
                  .arg(lernender, fehler));
        return nullptr;
    }
    seite->resize(seite->sizeHint().expandedTo(size()));
    seite->move(pos() + QPoint(40, 40));
    seite->show();
    return seite;
}

bool TKlassenfenster::SpeichereCsv(const QString& pfad) {
    QStringList namen;
    for (const Klassenzeile& k : FZeilen)
        namen << k.Name;
    QString fehler;
    const bool gut = SchreibeNurFuerMich(pfad, [&](QIODevice& datei) {
        return SchreibeKlassenCsv(*FServer, FKlasse, namen, datei, Bytereihenfolge::MitMarke,
                                  &fehler);
    });
    if (!gut && !fehler.isEmpty())
        melde(QStringLiteral("Die Klasse lässt sich nicht lesen: %1").arg(fehler));
    return gut;
}

bool TKlassenfenster::SpeicherePdf(const QString& pfad) {
    if (FKlasse.isEmpty())
        return false;
    return SchreibeA4Pdf(pfad, QStringLiteral("Lernstand der Klasse %1").arg(FKlasse),
                         [this](QPagedPaintDevice& pdf) {
                             return TKlassenberichtMaler(FKlasse, spanneText(), FZeilen,
                                                         QDateTime::currentDateTime())
                                 .Male(pdf);
                         });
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
    const QString text = *neu == 1 ? QStringLiteral("1 Name neu eingetragen.")
                                   : QStringLiteral("%1 Namen neu eingetragen.").arg(*neu);
    Neu();
    melde(text);
}
