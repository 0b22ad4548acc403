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
    //: The title of the teacher's window of a class's progress.
    setWindowTitle(tr("Klassen-Lernstand – Tamblo"));

    FKlassen = new QComboBox(this);
    FKlassen->setObjectName(QStringLiteral("Klasse"));
    //: The screen reader's name of the choice of class (a school class).
    FKlassen->setAccessibleName(tr("Klasse"));
    auto* klasseText = new QLabel(tr("&Klasse:"), this);
    klasseText->setBuddy(FKlassen);
    FZeitraum = new QComboBox(this);
    FZeitraum->setObjectName(QStringLiteral("Zeitraum"));
    //: The screen reader's name of the choice of span (this week, this month, all).
    FZeitraum->setAccessibleName(tr("Zeitraum"));
    for (int i = 0; i < AnzahlZeitraeume; ++i)
        FZeitraum->addItem(ZeitraumName(static_cast<Zeitraum>(i)));
    auto* zeitraumText = new QLabel(tr("&Zeitraum:"), this);
    zeitraumText->setBuddy(FZeitraum);
    //: Reads a list of names and classes from a CSV file onto the school's server.
    auto* einlesen = knopf(tr("Klassenliste &einlesen…"), "ListeEinlesen", this);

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
    //: The screen reader's name of the table of the class's learners.
    FAnsicht->setAccessibleName(tr("Lernende der Klasse"));
    //: The screen reader's description of the table: the Enter key or a double click on a
    //: learner opens that learner's whole progress.
    FAnsicht->setAccessibleDescription(tr("Eingabe oder Doppelklick zeigt den ganzen Lernstand."));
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
    //: A tab: the class as a table.
    FSeiten->addTab(FAnsicht, tr("&Tabelle"));
    //: A tab: the class as charts.
    FSeiten->addTab(diagramme, tr("&Diagramme"));

    //: Opens the whole progress of the learner chosen in the table.
    FAnsehen = knopf(tr("Lernstand &ansehen"), "LernstandAnsehen", this);
    FCsv = knopf(tr("Als &CSV speichern…"), "CsvSpeichern", this);
    FPdf = knopf(tr("Als &PDF speichern…"), "PdfSpeichern", this);
    auto* schliessen = knopf(tr("Schl&ießen"), "Schliessen", this);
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
        //: The file dialog's filters; "(*.csv)", ";;" and "(*)" stay as they are.
        const QString filter = tr("CSV-Dateien (*.csv);;Alle Dateien (*)");
        const QString datei =
            QFileDialog::getOpenFileName(this, tr("Klassenliste einlesen"), QString(), filter);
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
    //: The file name offered when saving: %1 is the class's name ("4a"), %2 today's date
    //: (2026-12-14), %3 the file name extension ("csv", "pdf").
    return tr("Klasse %1 %2.%3").arg(klasse, FHeute.toString(Qt::ISODate), endung);
}

void TKlassenfenster::Neu() {
    const QString gewaehlt = FKlassen->currentText();
    if (!FServer->Verbinde()) {
        //: %1 is the server's own message (often in English).
        melde(tr("Der Server der Schule antwortet nicht: %1").arg(FServer->LetzterFehler()));
        return;
    }
    const PgAntwort a = FServer->Fuehre("SELECT name FROM tamblo.klassen ORDER BY name");
    if (!a.Gut) {
        //: %1 is the server's own message (often in English).
        melde(tr("Die Klassen lassen sich nicht lesen: %1").arg(a.Fehler));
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
        //: „Klassenliste einlesen“ must read as the button "Klassenliste &einlesen…".
        fertig(tr("Auf dem Server gibt es noch keine Klasse. „Klassenliste einlesen“ legt sie "
                  "an."));
        return;
    }
    const Zeitraumgrenzen g = GrenzenVon(static_cast<Zeitraum>(FZeitraum->currentIndex()), FHeute);
    QString fehler;
    auto zeilen = Klassentabelle(*FServer, FKlasse, g.Spanne.VonMs, g.Spanne.BisMs, &fehler);
    if (!zeilen) {
        //: %1 is the reason, often the server's own message (in English).
        fertig(tr("Die Klasse lässt sich nicht lesen: %1").arg(fehler));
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
    //: %1 is the class's name ("4a"). „Klassenliste einlesen“ must read as the button
    //: "Klassenliste &einlesen…".
    fertig(FZeilen.empty() ? tr("In der Klasse %1 steht noch niemand. „Klassenliste einlesen“ "
                                "trägt die Namen ein.")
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
    //: %1 is the file format: CSV or PDF.
    const QString titel = tr("Als %1 speichern").arg(art);
    //: The save dialog's title; %1 is the file format: CSV or PDF.
    const QString frage = tr("Klasse als %1 speichern").arg(art);
    //: The save dialog's filter: %1 is the file format (CSV, PDF), %2 its extension (csv, pdf);
    //: "(*.%2)" stays as it is.
    const QString filter = tr("%1-Dateien (*.%2)").arg(art, endung);
    WaehleZieldatei(this, FLetzterOrdner, frage, vorschlag(endung), filter, endung,
                    [this, titel, speichern](const QString& pfad) {
                        const QString vorher = Meldung();
                        if ((this->*speichern)(pfad))
                            return;
                        // A server that could not be read has said so in the window meanwhile.
                        const QString grund = Meldung() != vorher ? Meldung() : QString();
                        //: %1 is the file's path; %2 is empty or two line breaks and the reason.
                        ZeigeWarnung(
                            this, titel,
                            tr("Die Datei „%1“ ließ sich nicht schreiben.%2")
                                .arg(QDir::toNativeSeparators(pfad),
                                     grund.isEmpty() ? QString() : QStringLiteral("\n\n") + grund));
                    });
}

TLernstandFenster* TKlassenfenster::ZeigeLernstand(const QString& lernender) {
    QString fehler;
    TLernstandFenster* seite =
        LernstandVomServer(*FServer, FKlasse, lernender, FHeute, this, &fehler);
    if (!seite) {
        //: %1 is the learner's name, %2 the reason.
        melde(tr("Der Lernstand von %1 lässt sich nicht lesen: %2").arg(lernender, fehler));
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
    if (!gut && !fehler.isEmpty()) {
        //: %1 is the reason, often the server's own message (in English).
        melde(tr("Die Klasse lässt sich nicht lesen: %1").arg(fehler));
    }
    return gut;
}

bool TKlassenfenster::SpeicherePdf(const QString& pfad) {
    if (FKlasse.isEmpty())
        return false;
    //: The title of the class's PDF report; %1 is the class's name ("4a").
    return SchreibeA4Pdf(pfad, tr("Lernstand der Klasse %1").arg(FKlasse),
                         [this](QPagedPaintDevice& pdf) {
                             return TKlassenberichtMaler(FKlasse, spanneText(), FZeilen,
                                                         QDateTime::currentDateTime())
                                 .Male(pdf);
                         });
}

void TKlassenfenster::ListeEinlesen(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        //: %1 is the file's path.
        const QString text = tr("„%1“ lässt sich nicht lesen.").arg(datei);
        QMessageBox::warning(this, tr("Klassenliste einlesen"), text);
        return;
    }
    TKlassenimport vorschau(datei, LiesKlassenlisteCsv(f.readAll()), this);
    if (vorschau.exec() != QDialog::Accepted)
        return;
    QString fehler;
    const std::optional<int> neu =
        ImportiereKlassenliste(*FServer, vorschau.Gelesen().Mitglieder, &fehler);
    if (!neu) {
        //: %1 is the reason, often the server's own message (in English).
        const QString text = tr("Die Klassenliste wurde nicht eingelesen: %1").arg(fehler);
        QMessageBox::warning(this, tr("Klassenliste einlesen"), text);
        return;
    }
    QString text;
    if (*neu == 1) {
        //: After reading a class list: one name was new on the server.
        text = tr("1 Name neu eingetragen.");
    } else {
        //: After reading a class list: %1 names (0, or 2 and more) were new on the server.
        text = tr("%1 Namen neu eingetragen.").arg(*neu);
    }

    Neu();
    melde(text);
}
