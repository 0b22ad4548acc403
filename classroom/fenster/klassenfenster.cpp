#include "klassenfenster.h"

#include "dateiausgabe.h"
#include "diagrammansicht.h"
#include "diagrammbau.h"
#include "kindaktionen.h"
#include "klassenbericht.h"
#include "klassencsv.h"
#include "klassendiagramme.h"
#include "klassenimport.h"
#include "klassenkoennenseite.h"
#include "klassenmeldungen.h"
#include "klassenschema.h"
#include "klassentexte.h"
#include "lernstandfenster.h"
#include "lernstandtexte.h"
#include "lernstandvomserver.h"
#include "pgverbindung.h"
#include "serverfaden.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The model's columns: the class, then the table's own (klassentexte.h).
constexpr int SpalteDerKlasse = 0;
constexpr int Versatz = 1;

// A cell that shows `text` and sorts by `wert`.
QStandardItem* zelle(const QString& text, const QVariant& wert) {
    auto* z = new QStandardItem(text);
    z->setData(wert, Qt::UserRole);
    z->setEditable(false);
    return z;
}

QString ohneKuerzel(QString text) {
    return text.remove(QLatin1Char('&'));
}

QPushButton* knopf(const QString& text, const char* name, QWidget* eltern) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QLatin1String(name));
    k->setAccessibleName(ohneKuerzel(text));
    return k;
}

// What the server said when the window asked for the teacher's classes.
struct Klassenstand {
    QStringList Klassen;
    std::vector<Abweisungszeile> Abweisungen;
    QString Meldung;
};

} // namespace

TKlassenfenster::TKlassenfenster(PgParameter server, QDate heute, QWidget* parent)
    : QWidget(parent), FServer(new TServerfaden(std::move(server), this)), FHeute(heute) {
    setObjectName(QStringLiteral("Klassenfenster"));
    //: The title of the teacher's window of a class's progress.
    setWindowTitle(tr("Klassen-Lernstand – Tamblo"));
    FKind = new TKindaktionen(FServer, this, [this](const QString& text) { melde(text); });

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
    //: Reads everything again from the school's server; F5 does the same.
    auto* neu = knopf(tr("Neu lesen"), "NeuLesen", this);
    neu->setToolTip(tr("Liest alles neu vom Server der Schule (F5)."));
    //: Reads a list of names and classes from a CSV file onto the school's server.
    auto* einlesen = knopf(tr("Klassenliste &einlesen…"), "ListeEinlesen", this);

    auto* zeile = new QHBoxLayout;
    zeile->addWidget(klasseText);
    zeile->addWidget(FKlassen, 1);
    zeile->addSpacing(12);
    zeile->addWidget(zeitraumText);
    zeile->addWidget(FZeitraum, 1);
    zeile->addStretch();
    zeile->addWidget(neu);
    zeile->addWidget(einlesen);

    FModell = new QStandardItemModel(0, Versatz + Klassenspalten, this);
    FModell->setHorizontalHeaderLabels(QStringList{KlassenspalteText()} + KlassenSpaltennamen());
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
    FAnsicht->sortByColumn(Versatz + SpalteName, Qt::AscendingOrder);
    FAnsicht->verticalHeader()->hide();
    FAnsicht->setSelectionBehavior(QAbstractItemView::SelectRows);
    FAnsicht->setSelectionMode(QAbstractItemView::SingleSelection);
    FAnsicht->setContextMenuPolicy(Qt::ActionsContextMenu);
    FAnsicht->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FAnsicht->horizontalHeader()->setSectionResizeMode(Versatz + SpalteName, QHeaderView::Stretch);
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
    FWasSitzt = new TKlassenKoennen(
        FServer, [this](const QString& text) { melde(text); }, this);
    //: A tab: the steps of counting up that sit in the class's children, and those that do
    //: not yet.
    FSeiten->addTab(FWasSitzt, tr("&Was schon sitzt"));

    //: Opens the whole progress of the learner chosen in the table.
    FAnsehen = knopf(tr("Lernstand &ansehen"), "LernstandAnsehen", this);
    //: A menu of the chosen learner's data for the parents: as CSV or as PDF.
    FDaten = new QToolButton(this);
    FDaten->setObjectName(QStringLiteral("DatenDesKindes"));
    FDaten->setText(tr("Daten des Ki&ndes"));
    FDaten->setAccessibleName(ohneKuerzel(FDaten->text()));
    FDaten->setToolTip(tr("Alles, was der Server zu diesem Kind speichert, für die Eltern."));
    FDaten->setPopupMode(QToolButton::InstantPopup);
    FDaten->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* datenMenue = new QMenu(FDaten);
    //: In the menu of a child's data.
    QAction* datenCsv = datenMenue->addAction(tr("Als CSV speichern…"));
    QAction* datenPdf = datenMenue->addAction(tr("Als PDF speichern…"));
    FDaten->setMenu(datenMenue);
    //: Deletes the chosen learner with every exercise of hers, after a question.
    FLoeschen = knopf(tr("Kind &löschen…"), "KindLoeschen", this);
    //: Saves the classes shown as a CSV file or a PDF report.
    FCsv = knopf(tr("Als &CSV speichern…"), "CsvSpeichern", this);
    FPdf = knopf(tr("Als &PDF speichern…"), "PdfSpeichern", this);
    auto* schliessen = knopf(tr("Schl&ießen"), "Schliessen", this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(FAnsehen);
    knoepfe->addWidget(FDaten);
    knoepfe->addWidget(FLoeschen);
    knoepfe->addStretch();
    knoepfe->addWidget(FCsv);
    knoepfe->addWidget(FPdf);
    knoepfe->addWidget(schliessen);

    // The same for the line under the mouse: its menu.
    auto* ansehenAktion = new QAction(ohneKuerzel(FAnsehen->text()), FAnsicht);
    auto* loeschenAktion = new QAction(ohneKuerzel(FLoeschen->text()), FAnsicht);
    loeschenAktion->setShortcut(QKeySequence::Delete);
    loeschenAktion->setShortcutContext(Qt::WidgetShortcut);
    FAnsicht->addActions({ansehenAktion, datenCsv, datenPdf, loeschenAktion});

    FStand = new QLabel(this);
    FStand->setObjectName(QStringLiteral("Stand"));
    FStand->setWordWrap(true);
    FStand->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FHinweise = new QLabel(this);
    FHinweise->setObjectName(QStringLiteral("Hinweise"));
    FHinweise->setWordWrap(true);
    FHinweise->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FHinweise->hide();

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(zeile);
    spalte->addWidget(FSeiten, 1);
    spalte->addWidget(FHinweise);
    spalte->addWidget(FStand);
    spalte->addLayout(knoepfe);

    setTabOrder(FKlassen, FZeitraum);
    setTabOrder(FZeitraum, neu);
    setTabOrder(neu, einlesen);
    setTabOrder(einlesen, FSeiten);
    setTabOrder(FSeiten, FAnsicht);
    setTabOrder(FAnsicht, FAnsehen);
    setTabOrder(FAnsehen, FDaten);
    setTabOrder(FDaten, FLoeschen);
    setTabOrder(FLoeschen, FCsv);
    setTabOrder(FCsv, FPdf);
    setTabOrder(FPdf, schliessen);

    connect(FKlassen, &QComboBox::currentIndexChanged, this, [this] { zeigeTabelle(); });
    connect(FZeitraum, &QComboBox::currentIndexChanged, this, [this] { zeigeTabelle(); });
    connect(neu, &QPushButton::clicked, this, &TKlassenfenster::Neu);
    connect(FAnsicht->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this] { FSortiertVonHand = true; });
    auto* f5 = new QShortcut(QKeySequence::Refresh, this);
    connect(f5, &QShortcut::activated, this, &TKlassenfenster::Neu);
    connect(einlesen, &QPushButton::clicked, this, [this] { listeWaehlen(); });
    // Enter on the line under the cursor, selected or not, or a double click.
    connect(FAnsicht, &QAbstractItemView::activated, this, [this](const QModelIndex& i) {
        if (i.isValid())
            ZeigeLernstand(FModell->item(i.row(), SpalteDerKlasse)->text(),
                           FModell->item(i.row(), Versatz + SpalteName)->text());
    });
    const auto mitGewaehltem = [this](auto tun) {
        return [this, tun] {
            const auto [klasse, name] = gewaehlt();
            if (!name.isEmpty())
                tun(klasse, name);
        };
    };
    connect(FAnsicht->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const bool einer = !gewaehlt().second.isEmpty();
        for (QWidget* w : std::initializer_list<QWidget*>{FAnsehen, FDaten, FLoeschen})
            w->setEnabled(einer);
    });
    const auto ansehen =
        mitGewaehltem([this](const QString& k, const QString& n) { ZeigeLernstand(k, n); });
    const auto loeschen =
        mitGewaehltem([this](const QString& k, const QString& n) { FKind->Loeschen(k, n); });
    connect(FAnsehen, &QPushButton::clicked, this, ansehen);
    connect(ansehenAktion, &QAction::triggered, this, ansehen);
    connect(FLoeschen, &QPushButton::clicked, this, loeschen);
    connect(loeschenAktion, &QAction::triggered, this, loeschen);
    connect(datenCsv, &QAction::triggered, this,
            mitGewaehltem([this](const QString& k, const QString& n) {
                FKind->DatenSpeichern(k, n, QStringLiteral("CSV"));
            }));
    connect(datenPdf, &QAction::triggered, this,
            mitGewaehltem([this](const QString& k, const QString& n) {
                FKind->DatenSpeichern(k, n, QStringLiteral("PDF"));
            }));
    connect(FKind, &TKindaktionen::Geloescht, this, [this] {
        const QString gesagt = Meldung();
        zeigeTabelle();
        // What was said of the deletion stays once the table is read again.
        connect(
            FServer, &TServerfaden::Bereit, this, [this, gesagt] { melde(gesagt); },
            Qt::SingleShotConnection);
    });
    connect(FCsv, &QPushButton::clicked, this, [this] { speichernUnter(QStringLiteral("CSV")); });
    connect(FPdf, &QPushButton::clicked, this, [this] { speichernUnter(QStringLiteral("PDF")); });
    connect(FServer, &TServerfaden::Bereit, this, &TKlassenfenster::Bereit);
    connect(FServer, &TServerfaden::Zeitueberschreitung, this, [this] {
        //: The school's server gave no answer in time. „Neu lesen“ is the button of that name.
        melde(tr("Der Server der Schule antwortet nicht. „Neu lesen“ (F5) fragt ihn wieder."));
    });
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    for (QWidget* w : std::initializer_list<QWidget*>{FAnsehen, FDaten, FLoeschen, FCsv, FPdf})
        w->setEnabled(false);
    resize(980, 620);
}

TKlassenfenster::~TKlassenfenster() = default;

void TKlassenfenster::melde(const QString& text) {
    FStand->setText(text);
    FStand->setVisible(!text.isEmpty());
}

QString TKlassenfenster::Meldung() const {
    return FStand->text();
}

QString TKlassenfenster::Hinweise() const {
    return FHinweise->text();
}

void TKlassenfenster::hinweise() {
    qint64 unstimmig = 0;
    for (const Klassenzeile& k : FZeilen)
        unstimmig += k.Unstimmig;
    QStringList teile;
    if (const QString u = UnstimmigText(unstimmig); !u.isEmpty())
        teile << u;
    if (const QString a = AbweisungenText(FAbweisungen); !a.isEmpty())
        teile << a;
    FHinweise->setText(teile.join(QLatin1Char('\n')));
    FHinweise->setVisible(!teile.isEmpty());
}

bool TKlassenfenster::mehrereKlassen() const {
    return FMeine.size() > 1 && FKlassen->currentIndex() == 0;
}

QStringList TKlassenfenster::gewaehlteKlassen() const {
    if (FKlassen->currentIndex() < 0)
        return {};
    return mehrereKlassen() ? FMeine : QStringList{FKlassen->currentText()};
}

std::pair<QString, QString> TKlassenfenster::gewaehlt() const {
    const QModelIndex i = FAnsicht->currentIndex();
    if (!i.isValid() || !FAnsicht->selectionModel()->isRowSelected(i.row(), {}))
        return {};
    return {FModell->item(i.row(), SpalteDerKlasse)->text(),
            FModell->item(i.row(), Versatz + SpalteName)->text()};
}

QString TKlassenfenster::spanneText() const {
    const auto raum = static_cast<Zeitraum>(FZeitraum->currentIndex());
    const Zeitraumgrenzen g = GrenzenVon(raum, FHeute);
    return SpanneText(raum, g.Erster, g.Letzter);
}

QString TKlassenfenster::vorschlag(const QString& endung) const {
    QString klasse = FGezeigt.join(QLatin1Char(' '));
    klasse.replace(QLatin1Char('/'), QLatin1Char('-'));
    //: The file name offered when saving: %1 is the class's name ("4a"), %2 today's date
    //: (2026-12-14), %3 the file name extension ("csv", "pdf").
    return tr("Klasse %1 %2.%3").arg(klasse, FHeute.toString(Qt::ISODate), endung);
}

TLernstandFenster* TKlassenfenster::LetzteSeite() const {
    return FLetzteSeite;
}

bool TKlassenfenster::Fragt() const {
    return FServer->Fragt();
}

void TKlassenfenster::fragt() {
    //: Shown while the window waits for the school's server.
    melde(tr("Tamblo fragt den Server der Schule …"));
}

void TKlassenfenster::Neu() {
    fragt();
    FServer->Frage<Klassenstand>(
        [](TPgVerbindung& server) {
            Klassenstand k;
            if (const Serverfehler schema = SchemaPassend(server); schema != Serverfehler::Keiner) {
                k.Meldung = ServerMeldung(schema, server.LetzterFehler());
                return k;
            }
            QString fehler;
            const std::optional<QStringList> klassen = MeineKlassen(server, &fehler);
            if (!klassen) {
                //: %1 is the reason.
                k.Meldung =
                    tr("Die Klassen lassen sich nicht lesen: %1").arg(FrageFehler(server, fehler));
                return k;
            }
            k.Klassen = *klassen;
            // The refusals are a note; a server that cannot say them still shows the classes.
            k.Abweisungen =
                AbweisungenMeinerKlassen(server, &fehler).value_or(std::vector<Abweisungszeile>{});
            return k;
        },
        [this](Klassenstand k) {
            if (!k.Meldung.isEmpty()) {
                melde(k.Meldung);
                return;
            }
            const QString gewaehlt = FKlassen->currentText();
            FMeine = k.Klassen;
            FAbweisungen = std::move(k.Abweisungen);
            {
                const QSignalBlocker still(FKlassen);
                FKlassen->clear();
                if (FMeine.size() > 1)
                    FKlassen->addItem(AlleKlassenText());
                FKlassen->addItems(FMeine);
                if (const int i = FKlassen->findText(gewaehlt); i >= 0)
                    FKlassen->setCurrentIndex(i);
            }
            zeigeTabelle();
        });
}

void TKlassenfenster::zeigeTabelle() {
    FModell->removeRows(0, FModell->rowCount());
    FZeilen.clear();
    FGezeigt = gewaehlteKlassen();
    const int frage = ++FTabellenfrage;
    FAnsicht->setColumnHidden(SpalteDerKlasse, !mehrereKlassen());
    // Until the teacher sorts by a column herself: several classes by class, one by name.
    if (!FSortiertVonHand)
        FAnsicht->horizontalHeader()->setSortIndicator(
            mehrereKlassen() ? SpalteDerKlasse : Versatz + SpalteName, Qt::AscendingOrder);
    if (FGezeigt.isEmpty()) {
        tabelleFuellen({});
        //: The teacher teaches no class on the server yet. „Klassenliste einlesen“ must read as
        //: the button "Klassenliste &einlesen…".
        melde(tr("Ihnen ist auf dem Server noch keine Klasse zugeordnet. Die Administration "
                 "ordnet Ihnen Klassen zu, oder „Klassenliste einlesen“ legt eine an."));
        return;
    }
    fragt();
    const Zeitraumgrenzen g = GrenzenVon(static_cast<Zeitraum>(FZeitraum->currentIndex()), FHeute);
    using Antwort = std::pair<std::optional<std::vector<Klassenzeile>>, QString>;
    FServer->Frage<Antwort>(
        [klassen = FGezeigt, g](TPgVerbindung& server) {
            Antwort a;
            QString fehler;
            a.first = Klassentabelle(server, klassen, g.Erster, g.Letzter, &fehler);
            if (!a.first)
                a.second = FrageFehler(server, fehler);
            return a;
        },
        [this, frage](Antwort a) {
            // A newer question (another class, another span) is under way.
            if (frage != FTabellenfrage)
                return;
            if (!a.first) {
                tabelleFuellen({});
                //: %1 is the reason.
                melde(tr("Die Klasse lässt sich nicht lesen: %1").arg(a.second));
                return;
            }
            tabelleFuellen(std::move(*a.first));
            //: %1 is the class's name ("4a"). „Klassenliste einlesen“ must read as the button
            //: "Klassenliste &einlesen…".
            melde(FZeilen.empty() ? tr("In der Klasse %1 steht noch niemand. „Klassenliste "
                                       "einlesen“ trägt die Namen ein.")
                                        .arg(FGezeigt.join(QStringLiteral(", ")))
                                  : QString());
        });
}

void TKlassenfenster::tabelleFuellen(std::vector<Klassenzeile> zeilen) {
    FZeilen = std::move(zeilen);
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
        // The class column sorts by class, then name.
        QList<QStandardItem*> reihe{
            zelle(k.Klasse, k.Klasse.toLower() + QChar(0) + k.Name.toLower())};
        for (int s = 0; s < Klassenspalten; ++s) {
            reihe << zelle(texte[s], werte[s]);
            if (s != SpalteName)
                reihe.back()->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        FModell->appendRow(reihe);
    }
    FAnsicht->sortByColumn(FAnsicht->horizontalHeader()->sortIndicatorSection(),
                           FAnsicht->horizontalHeader()->sortIndicatorOrder());
    FCsv->setEnabled(!FZeilen.empty());
    FPdf->setEnabled(!FZeilen.empty());
    const bool einer = !gewaehlt().second.isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{FAnsehen, FDaten, FLoeschen})
        w->setEnabled(einer);
    zeigeDiagramme();
    hinweise();
    std::vector<Klassenmitglied> lernende;
    for (const Klassenzeile& k : FZeilen)
        lernende.push_back({k.Klasse, k.Name});
    FWasSitzt->Setze(FGezeigt, std::move(lernende));
}

void TKlassenfenster::zeigeDiagramme() {
    const TDiagrammfarben farben = TDiagrammfarben::Aus(palette());
    const std::vector<Klassenzeile> zeilen = mehrereKlassen() ? MitKlasseImNamen(FZeilen) : FZeilen;
    FUebungen->Zeige(KlassenUebungenDiagramm(zeilen, farben, font()),
                     KlassenUebungenBeschreibung(zeilen));
    FAnteil->Zeige(KlassenAnteilDiagramm(zeilen, farben, font()),
                   KlassenAnteilBeschreibung(zeilen));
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

void TKlassenfenster::speichernUnter(const QString& art) {
    const QString endung = art.toLower();
    //: %1 is the file format: CSV or PDF.
    const QString titel = tr("Als %1 speichern").arg(art);
    //: The save dialog's title; %1 is the file format: CSV or PDF.
    const QString frage = tr("Klasse als %1 speichern").arg(art);
    //: The save dialog's filter: %1 is the file format (CSV, PDF), %2 its extension (csv, pdf);
    //: "(*.%2)" stays as it is.
    const QString filter = tr("%1-Dateien (*.%2)").arg(art, endung);
    WaehleZieldatei(this, FLetzterOrdner, frage, vorschlag(endung), filter, endung,
                    [this, titel, endung](const QString& pfad) {
                        const QString vorher = Meldung();
                        const Fertig fertig = [this, titel, pfad, vorher](bool gut) {
                            if (gut)
                                return;
                            // A server that could not be read has said so in the window.
                            const QString grund = Meldung() != vorher ? Meldung() : QString();
                            //: %1 is the file's path; %2 is empty or two line breaks and the
                            //: reason.
                            ZeigeWarnung(this, titel,
                                         tr("Die Datei „%1“ ließ sich nicht schreiben.%2")
                                             .arg(QDir::toNativeSeparators(pfad),
                                                  grund.isEmpty()
                                                      ? QString()
                                                      : QStringLiteral("\n\n") + grund));
                        };
                        if (endung == QLatin1String("csv"))
                            SpeichereCsv(pfad, fertig);
                        else
                            fertig(SpeicherePdf(pfad));
                    });
}

void TKlassenfenster::ZeigeLernstand(const QString& klasse, const QString& lernender) {
    fragt();
    FServer->Frage<Lernstandkopie>(
        [klasse, lernender](TPgVerbindung& server) {
            return KopiereLernstand(server, klasse, lernender);
        },
        [this, klasse, lernender](Lernstandkopie kopie) {
            QString fehler;
            TLernstandFenster* seite =
                LernstandSeite(kopie, klasse, lernender, FHeute, this, &fehler);
            if (!seite) {
                //: %1 is the learner's name, %2 the reason.
                melde(tr("Der Lernstand von %1 lässt sich nicht lesen: %2").arg(lernender, fehler));
                return;
            }
            melde(kopie.Uebersprungen > 0
                      //: %1 is the learner's name, %2 how many rows on the server made no sense.
                      ? tr("Im Lernstand von %1 fehlen Einträge des Servers, die keinen Sinn "
                           "ergeben: %2.")
                            .arg(lernender)
                            .arg(kopie.Uebersprungen)
                      : QString());
            seite->resize(seite->sizeHint().expandedTo(size()));
            seite->move(pos() + QPoint(40, 40));
            seite->show();
            FLetzteSeite = seite;
        });
}

void TKlassenfenster::SpeichereCsv(const QString& pfad, Fertig fertig) {
    std::vector<Klassenmitglied> lernende;
    for (const Klassenzeile& k : FZeilen)
        lernende.push_back({k.Klasse, k.Name});
    fragt();
    struct Antwort {
        bool Gut = false;
        QString Fehler;
        qint64 Uebersprungen = 0;
    };
    FServer->Frage<Antwort>(
        [pfad, lernende](TPgVerbindung& server) {
            Antwort a;
            a.Gut = SchreibeNurFuerMich(pfad, [&](QIODevice& datei) {
                return SchreibeKlassenCsv(server, lernende, datei, Bytereihenfolge::MitMarke,
                                          &a.Uebersprungen, &a.Fehler);
            });
            if (!a.Gut && !a.Fehler.isEmpty())
                a.Fehler = FrageFehler(server, a.Fehler);
            return a;
        },
        [this, fertig = std::move(fertig)](Antwort a) {
            if (!a.Gut && !a.Fehler.isEmpty()) {
                //: %1 is the reason.
                melde(tr("Die Klasse lässt sich nicht lesen: %1").arg(a.Fehler));
            } else {
                //: After saving the class's CSV: %1 rows made no sense and were left out.
                melde(a.Uebersprungen > 0 ? tr("Einträge des Servers, die keinen Sinn ergaben "
                                               "und in der Datei fehlen: %1.")
                                                .arg(a.Uebersprungen)
                                          : QString());
            }
            if (fertig)
                fertig(a.Gut);
        },
        // Every exercise of the class, written as it comes: far more than a table.
        6 * TServerfaden::StandardGeduldMs);
}

bool TKlassenfenster::SpeicherePdf(const QString& pfad) {
    if (FGezeigt.isEmpty())
        return false;
    const QString klassen = FGezeigt.join(QStringLiteral(", "));
    const std::vector<Klassenzeile> zeilen = mehrereKlassen() ? MitKlasseImNamen(FZeilen) : FZeilen;
    //: The title of the class's PDF report; %1 is the class's name ("4a").
    return SchreibeA4Pdf(
        pfad, tr("Lernstand der Klasse %1").arg(klassen), [&](QPagedPaintDevice& pdf) {
            return TKlassenberichtMaler(klassen, spanneText(), zeilen, QDateTime::currentDateTime())
                .Male(pdf);
        });
}

void TKlassenfenster::listeWaehlen() {
    //: The file dialog's filters; "(*.csv)", ";;" and "(*)" stay as they are.
    auto* dialog = new QFileDialog(this, tr("Klassenliste einlesen"), QString(),
                                   tr("CSV-Dateien (*.csv);;Alle Dateien (*)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& datei) {
        if (!datei.isEmpty())
            ListeEinlesen(datei);
    });
    dialog->open();
}

void TKlassenfenster::ListeEinlesen(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        //: %1 is the file's path.
        ZeigeWarnung(this, tr("Klassenliste einlesen"),
                     tr("„%1“ lässt sich nicht lesen.").arg(datei));
        return;
    }
    KlassenlistenImport gelesen = LiesKlassenlisteCsv(f.readAll());
    QStringList klassen;
    for (const Klassenmitglied& m : gelesen.Mitglieder)
        if (!klassen.contains(m.Klasse))
            klassen << m.Klasse;
    fragt();
    using Bestand = std::pair<std::optional<Klassenbestand>, QString>;
    FServer->Frage<Bestand>(
        [klassen](TPgVerbindung& server) {
            Bestand b;
            QString fehler;
            b.first = LiesKlassenbestand(server, klassen, &fehler);
            if (!b.first)
                b.second = FrageFehler(server, fehler);
            return b;
        },
        [this, datei, gelesen = std::move(gelesen)](Bestand b) {
            if (!b.first) {
                melde(QString());
                //: %1 is the reason.
                ZeigeWarnung(this, tr("Klassenliste einlesen"),
                             tr("Die Klassenliste wurde nicht eingelesen: %1").arg(b.second));
                return;
            }
            melde(QString());
            auto* vorschau = new TKlassenimport(datei, PlaneImport(gelesen, *b.first), this);
            vorschau->setAttribute(Qt::WA_DeleteOnClose);
            connect(vorschau, &QDialog::accepted, this, [this, vorschau] {
                fragt();
                using Antwort = std::pair<std::optional<int>, QString>;
                const QStringList anlegen = vorschau->Anlegen();
                FServer->Frage<Antwort>(
                    [mitglieder = ZuImportieren(vorschau->Plan(), anlegen),
                     anlegen](TPgVerbindung& server) {
                        Antwort a;
                        QString fehler;
                        a.first = ImportiereKlassenliste(server, mitglieder, anlegen, &fehler);
                        if (!a.first)
                            a.second = FrageFehler(server, fehler);
                        return a;
                    },
                    [this](Antwort a) {
                        if (!a.first) {
                            melde(QString());
                            //: %1 is the reason.
                            ZeigeWarnung(
                                this, tr("Klassenliste einlesen"),
                                tr("Die Klassenliste wurde nicht eingelesen: %1").arg(a.second));
                            return;
                        }
                        QString text;
                        if (*a.first == 1) {
                            //: After reading a class list: one name was new on the server.
                            text = tr("1 Name neu eingetragen.");
                        } else {
                            //: After reading a class list: %1 names (0, or 2 and more) were new
                            //: on the server.
                            text = tr("%1 Namen neu eingetragen.").arg(*a.first);
                        }
                        Neu();
                        // Said once the table is read again.
                        connect(
                            FServer, &TServerfaden::Bereit, this, [this, text] { melde(text); },
                            Qt::SingleShotConnection);
                    });
            });
            vorschau->open();
        });
}
