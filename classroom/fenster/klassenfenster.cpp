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
    : QWidget(parent), FServer(new TServerfaden(std::move(server), this)), FHeute(heute) {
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
    connect(einlesen, &QPushButton::clicked, this, [this] { listeWaehlen(); });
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
    connect(FCsv, &QPushButton::clicked, this, [this] { speichernUnter(QStringLiteral("CSV")); });
    connect(FPdf, &QPushButton::clicked, this, [this] { speichernUnter(QStringLiteral("PDF")); });
    connect(FServer, &TServerfaden::Bereit, this, &TKlassenfenster::Bereit);
    connect(FServer, &TServerfaden::Zeitueberschreitung, this, [this] {
        //: The school's server gave no answer in time. „Klasse“ and „Zeitraum“ are the
        //: window's two choices.
        melde(tr("Der Server der Schule antwortet nicht. Tamblo fragt ihn wieder, wenn Sie "
                 "Klasse oder Zeitraum wechseln."));
    });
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

namespace {

// The classes on the server, or why they could not be read.
struct Klassenliste {
    QStringList Namen;
    QString Meldung;
};

} // namespace

void TKlassenfenster::Neu() {
    fragt();
    FServer->Frage<Klassenliste>(
        [](TPgVerbindung& server) {
            Klassenliste k;
            if (!server.Verbinde()) {
                //: %1 is the server's own message (often in English).
                k.Meldung =
                    tr("Der Server der Schule antwortet nicht: %1").arg(server.LetzterFehler());
                return k;
            }
            const PgAntwort a = server.Fuehre("SELECT name FROM tamblo.klassen ORDER BY name");
            if (!a.Gut) {
                //: %1 is the server's own message (often in English).
                k.Meldung = tr("Die Klassen lassen sich nicht lesen: %1").arg(a.Fehler);
                return k;
            }
            for (std::size_t z = 0; z < a.Zeilen.size(); ++z)
                k.Namen << a.TextIn(z, 0);
            return k;
        },
        [this](Klassenliste k) {
            if (!k.Meldung.isEmpty()) {
                melde(k.Meldung);
                return;
            }
            const QString gewaehlt = FKlassen->currentText();
            {
                const QSignalBlocker still(FKlassen);
                FKlassen->clear();
                FKlassen->addItems(k.Namen);
                if (const int i = k.Namen.indexOf(gewaehlt); i >= 0)
                    FKlassen->setCurrentIndex(i);
            }
            zeigeTabelle();
        });
}

void TKlassenfenster::zeigeTabelle() {
    FModell->removeRows(0, FModell->rowCount());
    FZeilen.clear();
    FKlasse = FKlassen->currentText();
    const int frage = ++FTabellenfrage;
    if (FKlassen->currentIndex() < 0) {
        tabelleFuellen({});
        //: „Klassenliste einlesen“ must read as the button "Klassenliste &einlesen…".
        melde(tr("Auf dem Server gibt es noch keine Klasse. „Klassenliste einlesen“ legt sie "
                 "an."));
        return;
    }
    fragt();
    const Zeitraumgrenzen g = GrenzenVon(static_cast<Zeitraum>(FZeitraum->currentIndex()), FHeute);
    using Antwort = std::pair<std::optional<std::vector<Klassenzeile>>, QString>;
    FServer->Frage<Antwort>(
        [klasse = FKlasse, g](TPgVerbindung& server) {
            Antwort a;
            a.first = Klassentabelle(server, klasse, g.Spanne.VonMs, g.Spanne.BisMs, &a.second);
            return a;
        },
        [this, frage](Antwort a) {
            // A newer question (another class, another span) is under way.
            if (frage != FTabellenfrage)
                return;
            if (!a.first) {
                tabelleFuellen({});
                //: %1 is the reason, often the server's own message (in English).
                melde(tr("Die Klasse lässt sich nicht lesen: %1").arg(a.second));
                return;
            }
            tabelleFuellen(std::move(*a.first));
            //: %1 is the class's name ("4a"). „Klassenliste einlesen“ must read as the button
            //: "Klassenliste &einlesen…".
            melde(FZeilen.empty() ? tr("In der Klasse %1 steht noch niemand. „Klassenliste "
                                       "einlesen“ trägt die Namen ein.")
                                        .arg(FKlasse)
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
    FCsv->setEnabled(!FZeilen.empty());
    FPdf->setEnabled(FKlassen->currentIndex() >= 0 && !FZeilen.empty());
    FAnsehen->setEnabled(!gewaehlterName().isEmpty());
    zeigeDiagramme();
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

void TKlassenfenster::ZeigeLernstand(const QString& lernender) {
    fragt();
    FServer->Frage<Lernstandkopie>(
        [klasse = FKlasse, lernender](TPgVerbindung& server) {
            return KopiereLernstand(server, klasse, lernender);
        },
        [this, klasse = FKlasse, lernender](Lernstandkopie kopie) {
            QString fehler;
            TLernstandFenster* seite =
                LernstandSeite(kopie, klasse, lernender, FHeute, this, &fehler);
            if (!seite) {
                //: %1 is the learner's name, %2 the reason.
                melde(tr("Der Lernstand von %1 lässt sich nicht lesen: %2").arg(lernender, fehler));
                return;
            }
            melde(QString());
            seite->resize(seite->sizeHint().expandedTo(size()));
            seite->move(pos() + QPoint(40, 40));
            seite->show();
            FLetzteSeite = seite;
        });
}

void TKlassenfenster::SpeichereCsv(const QString& pfad, Fertig fertig) {
    QStringList namen;
    for (const Klassenzeile& k : FZeilen)
        namen << k.Name;
    fragt();
    using Antwort = std::pair<bool, QString>;
    FServer->Frage<Antwort>(
        [pfad, klasse = FKlasse, namen](TPgVerbindung& server) {
            Antwort a{false, QString()};
            a.first = SchreibeNurFuerMich(pfad, [&](QIODevice& datei) {
                return SchreibeKlassenCsv(server, klasse, namen, datei, Bytereihenfolge::MitMarke,
                                          &a.second);
            });
            return a;
        },
        [this, fertig = std::move(fertig)](Antwort a) {
            if (!a.first && !a.second.isEmpty()) {
                //: %1 is the reason, often the server's own message (in English).
                melde(tr("Die Klasse lässt sich nicht lesen: %1").arg(a.second));
            } else {
                melde(QString());
            }
            if (fertig)
                fertig(a.first);
        },
        // Every exercise of the class, written as it comes: far more than a table.
        6 * TServerfaden::StandardGeduldMs);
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
    auto* vorschau = new TKlassenimport(datei, LiesKlassenlisteCsv(f.readAll()), this);
    vorschau->setAttribute(Qt::WA_DeleteOnClose);
    connect(vorschau, &QDialog::accepted, this, [this, vorschau] {
        fragt();
        using Antwort = std::pair<std::optional<int>, QString>;
        FServer->Frage<Antwort>(
            [mitglieder = vorschau->Gelesen().Mitglieder](TPgVerbindung& server) {
                Antwort a;
                a.first = ImportiereKlassenliste(server, mitglieder, &a.second);
                return a;
            },
            [this](Antwort a) {
                if (!a.first) {
                    melde(QString());
                    //: %1 is the reason, often the server's own message (in English).
                    ZeigeWarnung(this, tr("Klassenliste einlesen"),
                                 tr("Die Klassenliste wurde nicht eingelesen: %1").arg(a.second));
                    return;
                }
                QString text;
                if (*a.first == 1) {
                    //: After reading a class list: one name was new on the server.
                    text = tr("1 Name neu eingetragen.");
                } else {
                    //: After reading a class list: %1 names (0, or 2 and more) were new on
                    //: the server.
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
}
