#include "lernstandfenster.h"

#include "berichtmaler.h"
#include "dateiausgabe.h"
#include "diagrammansicht.h"
#include "diagramme.h"
#include "eingabetaste.h"
#include "fehlerliste.h"
#include "kennzahlkachel.h"
#include "lernstandcsv.h"
#include "lernstandspeicher.h"
#include "lernstandtexte.h"
#include "wassitzt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <future>
#include <thread>

#include <pwd.h>
#include <unistd.h>

namespace {

// The desktop user's login name, as the trainer names its learner by default.
QString anmeldename() {
    // getpwuid gives null for a user id without a passwd entry; the USER variable then stands in.
    // Its result lies in static storage that a later call may overwrite, so the name is copied
    // into a QString at once.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

QLabel* ueberschrift(const QString& text, QWidget* eltern) {
    auto* l = new QLabel(text, eltern);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// std::launch::async forces a real thread; the default policy could put the check off until get(),
// where it would block the window. std::async copies the path, so the caller's string need not
// outlive the call.
std::future<QString> TLernstandFenster::PruefeImHintergrund(const QString& datei) {
    return std::async(std::launch::async, &TLernstandSpeicher::PruefeFuerLeser, datei);
}

// Takes one of three ways: a check still running means a provisional reading now and perhaps a
// second one later; a finished check only hands over its message; no check at all (an invalid
// future) means it runs here, before the reading.
TLernstandFenster::TLernstandFenster(QString datei, const QString& wunsch, QDate heute,
                                     QWidget* parent, Zeitraum raum, std::future<QString> geprueft)
    : QWidget(parent), FDatei(std::move(datei)), FHeute(heute) {
    setWindowTitle(tr("Lernstand – Tamblo"));
    aufbauen();
    {
        // aufbauen has already connected this box to zeigeZahlen. Without the blocker, a span
        // other than the first would run it, and emit Gelesen, before FAbfrage exists. The enum
        // value serves as the index because the entries were added in that order from 0.
        const QSignalBlocker sperre(ZeitraumWahl);
        ZeitraumWahl->setCurrentIndex(static_cast<int>(raum));
    }
    FAbfrage = std::make_unique<TLernstandAbfrage>(FDatei);
    // valid() must come first: wait_for on a future without a shared state is undefined. Waiting
    // zero seconds only asks whether the check is done.
    if (geprueft.valid() &&
        geprueft.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        // The check reads the whole file, the figures only a few rows: on years of
        // practice the window need not wait for it. A sound file of today's layout
        // is read at once. One that does not read as it should (an older layout to
        // bring up to date, a damaged file to move aside, or anything to say) is
        // read again once the check is done, and only then is anything said.
        FVorlaeufig = true;
        // While FVorlaeufig is set, a message only sets FVorlaeufigGescheitert. That includes the
        // one about an unknown wish: an older layout or a damaged file could be why the name is
        // missing, so it too leads to a second reading.
        ladeLernende(wunsch, true);
        FVorlaeufig = false;
        // The wish is handed on only when the first reading failed; nullopt means that the figures
        // on screen stand unless the check has something to say.
        pruefungAbwarten(std::move(geprueft),
                         FVorlaeufigGescheitert ? std::optional<QString>(wunsch) : std::nullopt);
        return;
    }
    // The store first, then the reading.
    meldung(geprueft.valid() ? geprueft.get() : TLernstandSpeicher::PruefeFuerLeser(FDatei));
    ladeLernende(wunsch, true);
}

// A std::future sends no signal, so a timer asks every 20 ms on the window's own thread, where
// widgets may be touched. The timer is a child of the window and ends with it.
void TLernstandFenster::pruefungAbwarten(std::future<QString> pruefung,
                                         std::optional<QString> nochmal) {
    FPruefung = std::move(pruefung);
    auto* uhr = new QTimer(this);
    uhr->setInterval(20);
    connect(uhr, &QTimer::timeout, this, [this, uhr, nochmal] {
        if (FPruefung.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        // The timer has to stop before get(), which leaves FPruefung invalid: another tick would
        // call wait_for on it. deleteLater is needed because this code runs inside the timer's own
        // signal.
        uhr->stop();
        uhr->deleteLater();
        const QString text = FPruefung.get();
        // The usual end: nothing to say and a first reading that worked. The figures stay and
        // Gelesen is not emitted a second time.
        if (text.isEmpty() && !nochmal)
            return;
        // The check found what the reading did not: the file it read may be gone aside.
        if (!text.isEmpty())
            meldung(text);
        FAbfrage = std::make_unique<TLernstandAbfrage>(FDatei);
        // After a failed first reading the box may be empty or stand on a fallback, so the
        // original wish is tried again. Otherwise Neuladen keeps the learner chosen by now, which
        // the user may have changed during the check.
        if (nochmal)
            ladeLernende(*nochmal, true);
        else
            Neuladen();
    });
    uhr->start();
}

TLernstandFenster::~TLernstandFenster() {
    for (std::future<void>& f : FGezieltGeschrieben)
        if (f.valid() && f.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            std::thread([f = std::move(f)]() mutable { f.wait(); }).detach();
    // A check still running is left to end on a thread of its own: the future of
    // std::async would wait for it here.
    if (FPruefung.valid() &&
        FPruefung.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        std::thread([pruefung = std::move(FPruefung)]() mutable { pruefung.wait(); }).detach();
}

void TLernstandFenster::aufbauen() {
    auto* haupt = new QVBoxLayout(this);

    auto* wahl = new QHBoxLayout;
    //: The label of the choice of learner (children who practise).
    auto* lernendeBeschriftung = new QLabel(tr("&Lernende:"), this);
    LernendeWahl = new QComboBox(this);
    //: The screen reader's name of the choice of learner.
    LernendeWahl->setAccessibleName(tr("Lernende"));
    LernendeWahl->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    LernendeWahl->setMinimumContentsLength(12);
    lernendeBeschriftung->setBuddy(LernendeWahl);
    //: The label of the choice of span (this week, this month, all).
    auto* zeitraumBeschriftung = new QLabel(tr("&Zeitraum:"), this);
    ZeitraumWahl = new QComboBox(this);
    ZeitraumWahl->setAccessibleName(tr("Zeitraum"));
    for (int z = 0; z < AnzahlZeitraeume; ++z)
        ZeitraumWahl->addItem(ZeitraumName(static_cast<Zeitraum>(z)), z);
    zeitraumBeschriftung->setBuddy(ZeitraumWahl);
    wahl->addWidget(lernendeBeschriftung);
    wahl->addWidget(LernendeWahl);
    wahl->addSpacing(24);
    wahl->addWidget(zeitraumBeschriftung);
    wahl->addWidget(ZeitraumWahl);
    wahl->addSpacing(24);
    SpanneLabel = new QLabel(this);
    SpanneLabel->setTextFormat(Qt::PlainText);
    wahl->addWidget(SpanneLabel, 1);
    haupt->addLayout(wahl);

    MeldungLabel = new QLabel(this);
    MeldungLabel->setTextFormat(Qt::PlainText);
    MeldungLabel->setWordWrap(true);
    MeldungLabel->setFrameShape(QFrame::StyledPanel);
    MeldungLabel->setMargin(8);
    MeldungLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MeldungLabel->hide();
    haupt->addWidget(MeldungLabel);

    Seiten = new QStackedWidget(this);
    LeerLabel = new QLabel(Seiten);
    LeerLabel->setTextFormat(Qt::PlainText);
    LeerLabel->setWordWrap(true);
    LeerLabel->setAlignment(Qt::AlignCenter);
    QFont gross = LeerLabel->font();
    gross.setPointSizeF(gross.pointSizeF() * 1.4);
    LeerLabel->setFont(gross);
    LeerLabel->setMargin(40);
    Seiten->addWidget(LeerLabel);

    auto* zahlen = new QWidget(Seiten);
    auto* nebeneinander = new QHBoxLayout(zahlen);
    nebeneinander->setContentsMargins(0, 0, 0, 0);
    auto* links = new QVBoxLayout;
    auto* kacheln = new QHBoxLayout;
    for (auto& k : Kacheln) {
        k = new TKennzahlKachel(zahlen);
        kacheln->addWidget(k, 1);
    }
    links->addLayout(kacheln);
    KeinDavorLabel = new QLabel(KeinDavorText(), zahlen);
    KeinDavorLabel->setWordWrap(true);
    links->addWidget(KeinDavorLabel);
    auto* diagramme = new QGridLayout;
    UebungenAnsicht = new TDiagrammansicht(zahlen);
    LevelAnsicht = new TDiagrammansicht(zahlen);
    FehlerAnsicht = new TDiagrammansicht(zahlen);
    LevelDavorLabel = new QLabel(zahlen);
    FehlerDavorLabel = new QLabel(zahlen);
    for (QLabel* l : {LevelDavorLabel, FehlerDavorLabel}) {
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    }
    diagramme->addWidget(UebungenAnsicht, 0, 0, 1, 2);
    diagramme->addWidget(LevelAnsicht, 1, 0);
    diagramme->addWidget(FehlerAnsicht, 1, 1);
    diagramme->addWidget(LevelDavorLabel, 2, 0);
    diagramme->addWidget(FehlerDavorLabel, 2, 1);
    diagramme->setRowStretch(0, 5);
    diagramme->setRowStretch(1, 5);
    links->addLayout(diagramme, 1);
    nebeneinander->addLayout(links, 3);

    auto* rechts = new QVBoxLayout;
    //: The heading of the list of the last wrong exercises.
    FehlerUeberschrift = ueberschrift(tr("Die letzten &Fehler"), zahlen);
    Fehlerliste = new TFehlerliste(zahlen);
    Fehlerliste->setAccessibleName(tr("Die letzten Fehler"));
    Fehlerliste->setMinimumWidth(380);
    FehlerUeberschrift->setBuddy(Fehlerliste);
    KeineFehlerLabel = new QLabel(tr("In diesem Zeitraum kein einziger Fehler."), zahlen);
    KeineFehlerLabel->setWordWrap(true);
    KeineFehlerLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    rechts->addWidget(FehlerUeberschrift);
    rechts->addWidget(Fehlerliste, 1);
    rechts->addWidget(KeineFehlerLabel, 1);
    nebeneinander->addLayout(rechts, 2);
    Seiten->addWidget(zahlen);
    // The figures of the span, and what already sits, over everything the learner did.
    Reiter = new QTabWidget(this);
    //: The tab of the progress window with the figures of the span chosen.
    Reiter->addTab(Seiten, tr("Ü&bersicht"));
    WasSitzt = new TWasSitzt(Reiter);
    //: The tab of the progress window with the skills of counting up and how well each sits.
    Reiter->addTab(WasSitzt, tr("&Was schon sitzt"));
    haupt->addWidget(Reiter, 1);
    connect(WasSitzt, &TWasSitzt::GezieltGewaehlt, this, [this](bool an) { gezieltSpeichern(an); });

    auto* knoepfe = new QHBoxLayout;
    CsvKnopf = new QPushButton(tr("Als &CSV speichern…"), this);
    PdfKnopf = new QPushButton(tr("Als &PDF speichern…"), this);
    DruckenKnopf = new QPushButton(tr("&Drucken…"), this);
    //: Deletes every exercise of the learner chosen, after asking.
    LoeschenKnopf = new QPushButton(tr("Lernstand lö&schen"), this);
    SchliessenKnopf = new QPushButton(tr("Schließen"), this);
    //: The screen reader's name of the button "Als &CSV speichern…".
    CsvKnopf->setAccessibleName(tr("Als CSV speichern…"));
    //: The screen reader's name of the button "Als &PDF speichern…".
    PdfKnopf->setAccessibleName(tr("Als PDF speichern…"));
    //: The screen reader's name of the button "&Drucken…".
    DruckenKnopf->setAccessibleName(tr("Drucken…"));
    //: The screen reader's name of the button "Lernstand lö&schen".
    LoeschenKnopf->setAccessibleName(tr("Lernstand löschen"));
    SchliessenKnopf->setAccessibleName(tr("Schließen"));
    for (QPushButton* k : {CsvKnopf, PdfKnopf, DruckenKnopf, LoeschenKnopf, SchliessenKnopf})
        EingabetasteDrueckt(k);
    for (QPushButton* k : {CsvKnopf, PdfKnopf, DruckenKnopf})
        knoepfe->addWidget(k);
    knoepfe->addStretch(1);
    knoepfe->addWidget(LoeschenKnopf);
    knoepfe->addSpacing(24);
    knoepfe->addWidget(SchliessenKnopf);
    haupt->addLayout(knoepfe);

    setTabOrder(LernendeWahl, ZeitraumWahl);
    // The tab bar itself: the tab widget, whose pages hold the controls below, would put
    // them after its last child.
    setTabOrder(ZeitraumWahl, Reiter->tabBar());
    setTabOrder(Reiter->tabBar(), Fehlerliste);
    setTabOrder(Fehlerliste, WasSitzt->GezieltWahl);
    setTabOrder(WasSitzt->GezieltWahl, WasSitzt->Faehigkeiten);
    setTabOrder(WasSitzt->Faehigkeiten, WasSitzt->Uebungen);
    setTabOrder(WasSitzt->Uebungen, CsvKnopf);
    setTabOrder(CsvKnopf, PdfKnopf);
    setTabOrder(PdfKnopf, DruckenKnopf);
    setTabOrder(DruckenKnopf, LoeschenKnopf);
    setTabOrder(LoeschenKnopf, SchliessenKnopf);

    connect(LernendeWahl, &QComboBox::currentIndexChanged, this, &TLernstandFenster::zeigeZahlen);
    connect(ZeitraumWahl, &QComboBox::currentIndexChanged, this, &TLernstandFenster::zeigeZahlen);
    connect(CsvKnopf, &QPushButton::clicked, this, &TLernstandFenster::csvSpeichern);
    connect(PdfKnopf, &QPushButton::clicked, this, &TLernstandFenster::pdfSpeichern);
    connect(DruckenKnopf, &QPushButton::clicked, this, &TLernstandFenster::drucken);
    connect(LoeschenKnopf, &QPushButton::clicked, this, &TLernstandFenster::loeschen);
    connect(SchliessenKnopf, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    resize(1200, 860);
}

void TLernstandFenster::gezieltSpeichern(bool an) {
    // Written on a thread of its own: another program may hold the file for a moment.
    const QString datei = FDatei;
    const QString name = lernender();
    QPointer<TLernstandFenster> hier(this);
    FGezieltGeschrieben.push_back(std::async(std::launch::async, [datei, name, an, hier] {
        bool gut = false;
        {
            TLernstandSpeicher speicher(datei);
            gut = speicher.SetzeGezielt(name, an);
        }
        QMetaObject::invokeMethod(qApp, [hier, gut] {
            if (!hier)
                return;
            if (!gut)
                hier->meldung(tr("Die Wahl „Gezielt üben“ ließ sich nicht speichern: Ein anderes "
                                 "Programm hält den Lernstand gerade fest. Versuch es gleich noch "
                                 "einmal."));
            emit hier->GezieltGespeichert(gut);
        });
    }));
}

// Messages gather in FMeldungen, one per line, and are not cleared when the window reads again.
void TLernstandFenster::meldung(const QString& text) {
    if (text.isEmpty())
        return;
    // The text is dropped, not kept: if the trouble is still there after the check, the second
    // reading reports it again.
    if (FVorlaeufig) {
        FVorlaeufigGescheitert = true;
        return;
    }
    // A file that stays unreadable gives the same text at every reading; it is shown once.
    if (FMeldungen.contains(text))
        return;
    FMeldungen << text;
    MeldungLabel->setText(FMeldungen.join(QLatin1Char('\n')));
    MeldungLabel->setAccessibleName(MeldungLabel->text());
    MeldungLabel->show();
}

// Sets the flag itself because meldung returns on an empty text before reaching it. A failed
// reading without a reason would otherwise pass for a good one and not be repeated after the
// check.
void TLernstandFenster::lesefehler(const QString& text) {
    if (FVorlaeufig)
        FVorlaeufigGescheitert = true;
    meldung(text);
}

// Gives a null string when no learner is chosen, which ladeLernende takes as no wish.
QString TLernstandFenster::lernender() const {
    return LernendeWahl->currentIndex() >= 0 ? LernendeWahl->currentText() : QString();
}

// Picks the wish, else the login name, else the first entry. With three names and neither of the
// first two among them, i goes from -1 through -1 to 0; with an empty list it stays -1. A failed
// reading is treated like an empty list once it has been reported.
void TLernstandFenster::ladeLernende(const QString& wunsch, bool melden) {
    const std::optional<QStringList> namen = FAbfrage->Lernende();
    if (!namen)
        lesefehler(FAbfrage->NimmMeldung());
    const QStringList liste = namen.value_or(QStringList());
    {
        // clear, addItems and setCurrentIndex can each change the current index, and each change
        // would start a reading. Blocked, they lead to the single call of zeigeZahlen below, which
        // also runs when the index ends up where it was.
        const QSignalBlocker sperre(LernendeWahl);
        LernendeWahl->clear();
        LernendeWahl->addItems(liste);
        int i = -1;
        if (!wunsch.isNull()) {
            i = liste.indexOf(wunsch);
            if (i < 0 && !liste.isEmpty() && melden) {
                //: %1 is the name asked for on the command line.
                meldung(tr("Von „%1“ ist kein Lernstand aufgeschrieben.").arg(wunsch));
            }
        }
        if (i < 0)
            i = liste.indexOf(anmeldename());
        if (i < 0 && !liste.isEmpty())
            i = 0;
        // An index of -1 leaves the box without a choice; zeigeZahlen then disables the controls
        // and shows the sentence for a missing record.
        LernendeWahl->setCurrentIndex(i);
    }
    zeigeZahlen();
}

// Keeps the learner by name, since the index may shift when the list changes. If the name is gone,
// the usual fallback applies without a message.
void TLernstandFenster::Neuladen() {
    ladeLernende(lernender(), false);
}

bool TLernstandFenster::ZeigtZahlen() const {
    return Seiten->currentIndex() == 1;
}

void TLernstandFenster::zeigeZahlen() {
    const QString name = lernender();
    const bool gewaehlt = LernendeWahl->currentIndex() >= 0;
    FBericht.reset();
    if (gewaehlt) {
        FBericht = TLernstandBericht::Lade(
            *FAbfrage, name, static_cast<Zeitraum>(ZeitraumWahl->currentData().toInt()), FHeute);
        if (!FBericht)
            lesefehler(FAbfrage->NimmMeldung());
    }
    LernendeWahl->setEnabled(gewaehlt);
    ZeitraumWahl->setEnabled(gewaehlt);
    CsvKnopf->setEnabled(gewaehlt);
    LoeschenKnopf->setEnabled(gewaehlt);
    PdfKnopf->setEnabled(FBericht.has_value());
    DruckenKnopf->setEnabled(FBericht.has_value());

    WasSitzt->setEnabled(gewaehlt);
    if (gewaehlt) {
        const std::optional<Lernziel> ziel = FAbfrage->LiesLernziel(name);
        WasSitzt->Zeige(
            ziel,
            [this, name](Faehigkeit f) {
                return FAbfrage->GeuebteUebungen(name, f, 20)
                    .value_or(std::vector<Uebungseintrag>());
            },
            FHeute);
    } else {
        WasSitzt->ZeigeLeer(KeinLernstandText());
    }

    if (!gewaehlt || !FBericht || FBericht->Leer()) {
        SpanneLabel->setText(FBericht ? SpanneText(*FBericht) : QString());
        LeerLabel->setText(!gewaehlt  ? KeinLernstandText()
                           : FBericht ? LeerText(*FBericht)
                                      : tr("Der Lernstand lässt sich gerade nicht lesen."));
        LeerLabel->setAccessibleName(LeerLabel->text());
        Seiten->setCurrentIndex(0);
        Fehlerliste->Zeige({}, FHeute);
        emit Gelesen();
        return;
    }
    const TLernstandBericht& b = *FBericht;
    SpanneLabel->setText(SpanneText(b));
    const std::vector<Kennzahltext> texte = Kennzahltexte(b);
    for (std::size_t i = 0; i < Kacheln.size() && i < texte.size(); ++i)
        Kacheln[i]->Zeige(texte[i]);
    KeinDavorLabel->setVisible(!b.HatDavor());
    const TDiagrammfarben farben = TDiagrammfarben::Aus(palette());
    UebungenAnsicht->Zeige(UebungenDiagramm(b, farben, font()), UebungenBeschreibung(b));
    LevelAnsicht->Zeige(LevelDiagramm(b, farben, font()), LevelBeschreibung(b));
    FehlerAnsicht->Zeige(FehlerDiagramm(b, farben, font()), FehlerBeschreibung(b));
    LevelDavorLabel->setText(LevelVergleich(b));
    FehlerDavorLabel->setText(FehlerVergleich(b));
    LevelDavorLabel->setVisible(b.HatDavor());
    FehlerDavorLabel->setVisible(b.HatDavor());
    Fehlerliste->Zeige(b.Fehler(), FHeute);
    Fehlerliste->setVisible(!b.Fehler().empty());
    KeineFehlerLabel->setVisible(b.Fehler().empty());
    Seiten->setCurrentIndex(1);
    emit Gelesen();
}

QAccessibleInterface* TLernstandFenster::ErzeugeZugang() {
    return new TBehaelterZugang(this, QAccessible::Window);
}

// Recolours the charts in place, without reading the file again. A view has no chart to colour
// until figures have been shown, hence the test.
void TLernstandFenster::einfaerben() {
    const TDiagrammfarben farben = TDiagrammfarben::Aus(palette());
    for (TDiagrammansicht* a : {UebungenAnsicht, LevelAnsicht, FehlerAnsicht}) {
        if (a->chart())
            Einfaerben(a->chart(), farben);
    }
}

// The charts get their colours from the palette when they are made, so a switch to another palette
// or style has to be passed on to them.
void TLernstandFenster::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange)
        einfaerben();
}

// A slash in the name would be read as a folder, so "A/B" on 2026-12-14 gives "Lernstand A-B
// 2026-12-14.csv". arg with three values fills all places in one pass; a "%2" inside the name is
// not replaced.
QString TLernstandFenster::vorschlag(const QString& endung) const {
    QString name = lernender();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    //: The file name offered when saving: %1 is the learner's name, %2 today's date
    //: (2026-12-14), %3 the file name extension ("csv", "pdf").
    return tr("Lernstand %1 %2.%3").arg(name, FHeute.toString(Qt::ISODate), endung);
}

// Works from FAbfrage and the learner, not from FBericht: the chosen span has no influence, and
// saving can be tried even when the figures could not be loaded.
bool TLernstandFenster::SpeichereCsv(const QString& pfad) {
    return SchreibeNurFuerMich(pfad, [this](QIODevice& datei) {
        return SchreibeLernstandCsv(*FAbfrage, lernender(), datei, Bytereihenfolge::MitMarke);
    });
}

// Writes the report on screen, with its span, and stamps it with the time of writing, not with
// FHeute.
bool TLernstandFenster::SpeicherePdf(const QString& pfad) {
    if (!FBericht)
        return false;
    //: The title of the PDF report; %1 is the learner's name.
    return SchreibeA4Pdf(
        pfad, tr("Lernstand von %1").arg(FBericht->Lernender()), [this](QPagedPaintDevice& pdf) {
            return TBerichtMaler(*FBericht, QDateTime::currentDateTime()).Male(pdf);
        });
}

void TLernstandFenster::csvSpeichern() {
    //: The file dialog's filter; "(*.csv)" stays as it is.
    const QString filter = tr("CSV-Dateien (*.csv)");
    // The last argument runs once a path is chosen. FLetzterOrdner is shared with pdfSpeichern, so
    // both buttons work with the same folder.
    WaehleZieldatei(
        this, FLetzterOrdner, tr("Lernstand als CSV speichern"), vorschlag(QStringLiteral("csv")),
        filter, QStringLiteral("csv"), [this](const QString& pfad) {
            if (SpeichereCsv(pfad))
                return;
            //: %1 is the file's path.
            const QString text =
                tr("Die Datei „%1“ ließ sich nicht schreiben.").arg(QDir::toNativeSeparators(pfad));
            ZeigeWarnung(this, tr("Als CSV speichern"), text);
        });
}

void TLernstandFenster::pdfSpeichern() {
    //: The file dialog's filter; "(*.pdf)" stays as it is.
    const QString filter = tr("PDF-Dateien (*.pdf)");
    WaehleZieldatei(
        this, FLetzterOrdner, tr("Lernstand als PDF speichern"), vorschlag(QStringLiteral("pdf")),
        filter, QStringLiteral("pdf"), [this](const QString& pfad) {
            // Uses the report the window holds when the path is chosen. If a reading has failed in
            // the meantime there is none, and the warning below appears.
            if (SpeicherePdf(pfad))
                return;
            //: %1 is the file's path.
            const QString text =
                tr("Die Datei „%1“ ließ sich nicht schreiben.").arg(QDir::toNativeSeparators(pfad));
            ZeigeWarnung(this, tr("Als PDF speichern"), text);
        });
}

void TLernstandFenster::drucken() {
    if (!FBericht)
        return;
    // The printer outlives the dialog: the connection below holds it, and goes with the dialog.
    auto drucker = std::make_shared<QPrinter>(QPrinter::HighResolution);
    drucker->setPageSize(QPageSize(QPageSize::A4));
    drucker->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    //: The print job's name; %1 is the learner's name.
    drucker->setDocName(tr("Lernstand von %1").arg(FBericht->Lernender()));
    auto* dialog = new QPrintDialog(drucker.get(), this);
    // Closing deletes the dialog, and with it the connection that holds the printer and the copied
    // report.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Lernstand drucken"));
    // The report of the moment the dialog opened, even if the window reads anew meanwhile.
    connect(dialog, &QDialog::accepted, this, [this, drucker, bericht = *FBericht] {
        if (!TBerichtMaler(bericht, QDateTime::currentDateTime()).Male(*drucker))
            ZeigeWarnung(this, tr("Drucken"), tr("Der Lernstand ließ sich nicht drucken."));
    });
    dialog->open();
}

void TLernstandFenster::loeschen() {
    if (LernendeWahl->currentIndex() < 0)
        return;
    // The name is fixed here and captured by value: the question and the deletion mean the same
    // learner even if the box changes before the answer.
    const QString name = lernender();
    //: The question before deleting; %1 is the learner's name.
    const QString text = tr("Wirklich den ganzen Lernstand von %1 löschen?").arg(name);
    auto* frage = new QMessageBox(QMessageBox::Question, tr("Lernstand löschen"), text,
                                  QMessageBox::NoButton, this);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    //: %1 is the learner's name.
    frage->setInformativeText(tr("Alle Übungen von %1 werden aus der Lernstand-Datei "
                                 "entfernt. Das lässt sich nicht rückgängig machen.")
                                  .arg(name));
    QPushButton* ja = frage->addButton(tr("&Ja"), QMessageBox::YesRole);
    QPushButton* nein = frage->addButton(tr("&Nein"), QMessageBox::NoRole);
    // No is the answer for Enter as well as for Escape, so removing the record takes a deliberate
    // choice of Yes.
    frage->setDefaultButton(nein);
    frage->setEscapeButton(nein);
    connect(frage, &QMessageBox::finished, this, [this, frage, ja, name] {
        // With buttons added by hand the dialog's result code says nothing dependable, so the
        // button itself is compared.
        if (frage->clickedButton() != ja)
            return;
        TLernstandSpeicher speicher(FDatei);
        if (!speicher.LoescheLernenden(name)) {
            const QString grund = speicher.NimmMeldung();
            //: %1 is the learner's name; %2 is empty or two line breaks and the reason.
            const QString text =
                tr("Der Lernstand von %1 ließ sich nicht löschen.%2")
                    .arg(name, grund.isEmpty() ? QString() : QStringLiteral("\n\n") + grund);
            ZeigeWarnung(this, tr("Lernstand löschen"), text);
        }
        // Runs after a failure too, so the window shows what the file now holds. After a deletion
        // the name is gone and another learner is chosen.
        Neuladen();
    });
    frage->open();
}
