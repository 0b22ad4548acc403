/*
 * Builds the main window at fixed pixel positions, connects its signals, and runs its start-up,
 * settings dialog and size handling. The constructor goes in a fixed order: start values, then
 * controls, then wiring, because each stage uses what the one before it made. After that, control
 * comes from events: the first paint starts the first exercise, a one-second timer lays out
 * payments, and clicks go to the handler methods. Exercise state lives in FSitzung, and the
 * controls show what it holds. Work that would disturb a running paint or resize event is put off
 * with zero-length single-shot timers.
 */
#include "mainform.h"

#include "sogehts.h"

#include "ansage.h"
#include "aufzeichnung.h"
#include "beschriftung.h"
#include "betrag.h"
#include "bild.h"
#include "datenordner.h"
#include "eingabetaste.h"
#include "einstellp.h"
#include "geldtisch.h"
#include "grundflaeche.h"
#include "machpaus.h"
#include "meldung.h"
#include "plattform.h"
#include "programmbilder.h"
#include "programmsprache.h"
#include "schriften.h"
#include "tablettwahl.h"
#include "tamblo_version.h"
#include "textfelder.h"
#include "webseite.h"
#include "zeitzufall.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

namespace {

TBeschriftung* beschriftung(QWidget* eltern, const char* name, int links, int oben, int hoehe,
                            int pixel, const QString& text) {
    // Passing the parent hands ownership to Qt: the form deletes its labels and buttons, so the
    // destructor needs no code for them.
    auto* l = new TBeschriftung(eltern, hoehe);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(Schrift(pixel, true));
    l->move(links, oben);
    l->SetCaption(text);
    return l;
}

QPushButton* knopf(QWidget* eltern, const char* name, int links, int oben, int breite, int hoehe,
                   const QString& text, const QString& glyphe) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setGeometry(links, oben, breite, hoehe);
    k->setFont(Schrift(13, true));
    const QIcon icon = LadeGlyphe(glyphe);
    k->setIcon(icon);
    // An icon that holds no picture has an empty size list, and first() must not be called on
    // that. Such a button keeps the style's icon size and shows its text alone.
    if (!icon.availableSizes().isEmpty())
        k->setIconSize(icon.availableSizes().first());
    EingabetasteDrueckt(k);
    return k;
}

QString betragsText(double betrag) {
    return QString::fromStdString(SummenText(betrag));
}

} // namespace

// FZufall is declared before FSitzung in the class, so it is already set when the sitting is given
// *FZufall. Swapping the two declarations would dereference an empty pointer here. A null argument
// selects the time-seeded source.
TMainForm::TMainForm(QWidget* parent, std::unique_ptr<Zufall> zufall)
    : QWidget(parent), FZufall(zufall ? std::move(zufall) : std::make_unique<ZeitZufall>()),
      FSitzung(*FZufall) {
    ZugangEinrichten();
    setObjectName("MainForm");
    setWindowTitle(QStringLiteral("Tamblo V.") + QLatin1String(TambloVersion));
    setWindowIcon(LadeFenstersymbol());
    setFont(Schrift(11, false));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    setMinimumSize(NormaleGroesse);
    // The window is still hidden, so Qt holds the resize event back until it is shown. resizeEvent
    // uses Werkzeugleiste and Tisch, which do not exist yet at this point.
    resize(NormaleGroesse);
    // Before the components: the money table draws from the random source it seeds.
    FormCreate(this);
    // verdrahten dereferences the controls made here, so the two calls cannot change places.
    erzeugeKomponenten();
    verdrahten();
    zugaenglichMachen();
}

// Defined here because the header only forward-declares TAufzeichnung, and destroying the
// unique_ptr to it needs the complete type.
TMainForm::~TMainForm() = default;

void TMainForm::erzeugeKomponenten() {
    // Every label and the logo lie beneath the money table, so that a piece dragged
    // over them passes above; the controls made after the table lie above it.
    RueckgeldBetragLabel = beschriftung(this, "RueckgeldBetragLabel", 259, 454, 20, 16, {});
    BetragInHandLabel = beschriftung(this, "BetragInHandLabel", 627, 454, 20, 16, {});
    RueckgeldTitel = beschriftung(this, "Label1", 44, 454, 20, 16, tr("Rückgeld für Schuldner:"));
    ImHandTitel = beschriftung(this, "Label2", 417, 454, 20, 16, tr("Er hat dir Geld gegeben: "));
    RechnungTitel =
        beschriftung(this, "Label3", 77, 45, 20, 16, QString::fromStdString(RechnungTitelText()));
    KundeGibtTitel =
        beschriftung(this, "Label4", 516, 45, 20, 16, QString::fromStdString(ZahlungTitelText()));
    // The two amounts are placeholders that give the labels a caption; uebungAuslegen replaces
    // both with those of the drawn exercise.
    RechnungsbetragLabel = beschriftung(this, "RechnungsbetragLabel", 79, 70, 37, 32,
                                        QString::fromStdString(AnzeigeText("66,80")));
    RechnungsbetragLabel->SetFarben(QColor(0, 255, 0), Qt::black);
    KundeGibtBetragLabel = beschriftung(this, "KundeGibtBetragLabel", 517, 70, 37, 32,
                                        QString::fromStdString(AnzeigeText("70,00")));
    KundeGibtBetragLabel->SetFarben(QColor(0, 255, 0), Qt::black);

    // Shown only with the help; its picture is decoded when the help first shows it.
    LogoImage = new TBild(this);
    LogoImage->setObjectName(QStringLiteral("LogoImage"));
    LogoImage->SetAutoSize(true);
    LogoImage->move(0, 611);
    LogoImage->hide();

    Tisch = new TGeldtisch(this, *FZufall);

    StatistikMemo = new QPlainTextEdit(this);
    StatistikMemo->setObjectName("Memo1");
    StatistikMemo->setGeometry(-1, 682, 727, 25);
    StatistikMemo->setFont(Schrift(13, true));
    // Editable, as a memo is; Tab moves on to the next control rather than into the text.
    StatistikMemo->setTabChangesFocus(true);
    HellerGrund(StatistikMemo);
    AuswahlNurMitFokus(StatistikMemo);
    StatistikMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    StatistikMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StatistikMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StatistikMemo->document()->setDocumentMargin(2);

    PruefenBtn = knopf(this, "PruefenBtn", 48, 642, 201, 33, tr("Dem Schuldner geben"),
                       QStringLiteral("pruefen.bmp"));
    // Takes the check button and the table, so both must have been created by now.
    SoGehts = new TSoGehts(this, PruefenBtn, *Tisch);

    // The table is stretched over the whole client area in resizeEvent. A tool bar created before
    // it would end up underneath.
    erzeugeWerkzeugleiste();

    // Created at the start although hidden, because NeuBitBtnClick writes into its lines as soon
    // as an exercise begins in a maximized window.
    HilfeText = new QTextEdit(this);
    HilfeText->setObjectName("RichEdit1");
    HilfeText->setGeometry(528, 616, 185, 57);
    HilfeText->setReadOnly(true);
    HilfeText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HilfeText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HilfeText->setLineWrapMode(QTextEdit::NoWrap);
    HellerGrund(HilfeText);
    AuswahlNurMitFokus(HilfeText);
    HilfeText->hide();

    FStatistikPause = new TMachPause(this);
    FHilfePause = new TMachPause(this);

    // The timer runs from here on, but its timeouts are delivered by the event loop, so none is
    // missed before verdrahten connects it.
    AuszahlTimer = new QTimer(this);
    AuszahlTimer->setObjectName("Timer1");
    AuszahlTimer->setInterval(1000);
    AuszahlTimer->start();

    Ansage = new TAnsage(this);
}

// The buttons sit 24 pixels apart: the first starts at 25 and is 112 wide, so it ends at 137 and
// the next starts at 161. The last one ends at 705, inside the normal width of 726. A wider
// caption or a new button means moving the ones to its right.
void TMainForm::erzeugeWerkzeugleiste() {
    Werkzeugleiste = new TGrundflaeche(this);
    Werkzeugleiste->setObjectName("ToolBar1");
    Werkzeugleiste->setGeometry(0, 0, NormaleGroesse.width(), 33);
    Werkzeugleiste->setAutoFillBackground(true);
    QPalette p = Werkzeugleiste->palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    Werkzeugleiste->setPalette(p);

    BeendenBtn = knopf(Werkzeugleiste, "BeendenBtn", 25, 2, 112, 28, tr("  Beenden"),
                       QStringLiteral("beenden.bmp"));
    BeendenBtn->setToolTip(tr("Beendet das Programm"));
    NeuBitBtn = knopf(Werkzeugleiste, "NeuBitBtn", 161, 2, 128, 28, tr("Neue Übung"),
                      QStringLiteral("neu.bmp"));
    EinstellungBtn = knopf(Werkzeugleiste, "BitBtn1", 313, 2, 120, 28, tr("Einstellung"),
                           QStringLiteral("einstellung.bmp"));
    zuTrelmoBtn = knopf(Werkzeugleiste, "zuTrelmoBtn", 457, 2, 112, 28, tr("Webseite"),
                        QStringLiteral("web.bmp"));
    zuTrelmoBtn->setToolTip(
        tr("Besuche die Webseite von Tamblo und erfahre mehr über das Programm!"));
    HilfeBtn = knopf(Werkzeugleiste, "HilfeBtn", 593, 2, 112, 28, tr("  Hilfe       "),
                     QStringLiteral("hilfe.bmp"));
}

void TMainForm::verdrahten() {
    connect(BeendenBtn, &QPushButton::clicked, this, [this] { BeendenBtnClick(BeendenBtn); });
    connect(NeuBitBtn, &QPushButton::clicked, this, [this] { NeuBitBtnClick(NeuBitBtn); });
    connect(EinstellungBtn, &QPushButton::clicked, this,
            [this] { EinstellungBtnClick(EinstellungBtn); });
    connect(zuTrelmoBtn, &QPushButton::clicked, this, [this] { zuTrelmoBtnClick(zuTrelmoBtn); });
    connect(HilfeBtn, &QPushButton::clicked, this, [this] { HilfeBtnClick(HilfeBtn); });
    connect(PruefenBtn, &QPushButton::clicked, this, [this] { PruefenBtnClick(PruefenBtn); });
    connect(AuszahlTimer, &QTimer::timeout, this, [this] { AuszahlTimerTimer(AuszahlTimer); });

    // Both totals start with empty captions and get their text solely from these two signals of
    // the table.
    connect(Tisch, &TGeldtisch::RueckgeldGeaendert, this,
            [this](double betrag) { RueckgeldBetragLabel->SetCaption(betragsText(betrag)); });
    connect(Tisch, &TGeldtisch::ImHandGeaendert, this,
            [this](double betrag) { BetragInHandLabel->SetCaption(betragsText(betrag)); });
    connect(Tisch, &TGeldtisch::ZahlungGelegt, this, [this] { PruefenBtn->setVisible(true); });
    connect(Tisch, &TGeldtisch::KasseVerlassen, this,
            [this] { PruefenBtn->setFocus(Qt::OtherFocusReason); });
    ansagenVerdrahten();
    soGehtsVerdrahten();
    // The tab order below uses VorlesenBtn and VorlesenWahl, which erzeugeKomponenten does not
    // create, so the wiring calls have to stay ahead of it.
    vorlesenVerdrahten();

    // Each call puts its second widget directly behind its first, so the pairs must link end to
    // end and run in this order. After the check button and the one beside it, Tab walks the tool
    // bar from right to left, from HilfeBtn to BeendenBtn.
    setTabOrder(PruefenBtn, SoGehts->Knopf());
    setTabOrder(SoGehts->Knopf(), HilfeBtn);
    setTabOrder(HilfeBtn, zuTrelmoBtn);
    setTabOrder(zuTrelmoBtn, EinstellungBtn);
    setTabOrder(EinstellungBtn, NeuBitBtn);
    setTabOrder(NeuBitBtn, BeendenBtn);
    setTabOrder(BeendenBtn, StatistikMemo);
    // What was added to the form comes after its own controls.
    setTabOrder(StatistikMemo, VorlesenBtn);
    setTabOrder(VorlesenBtn, VorlesenWahl);
    setTabOrder(VorlesenWahl, HilfeText);
    // The last stop of the tab order: Shift+Tab on "Dem Schuldner geben" reaches it.
    setTabOrder(HilfeText, Tisch->Tablettwahl());

    auto* lernstand = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    connect(lernstand, &QShortcut::activated, this, [this] { LernstandZeigen(); });
}

// Until one of the two set-up methods has run, FAufzeichnung is null: checks are judged but not
// stored, and nachDemSchreiben runs its callback at once with an empty message. Both methods fill
// the same member, so a later call replaces the record of an earlier one.
void TMainForm::LernstandEinrichten(const QString& datei, const QString& lernender,
                                    const QString& modul) {
    FAufzeichnung = std::make_unique<TAufzeichnung>(datei, lernender, modul);
}

void TMainForm::KlassenLernstandEinrichten(const QString& datei, const QString& lernender,
                                           const Klassenraum& raum, const QString& klasse) {
    FAufzeichnung = std::make_unique<TAufzeichnung>(datei, lernender, raum, klasse);
}

// Without a record there is no learner to name, and the progress program is started with the
// language alone.
void TMainForm::LernstandZeigen() {
    QStringList argumente;
    if (FAufzeichnung)
        argumente << QStringLiteral("--lernende") << FAufzeichnung->Lernender();
    // In the language the trainer speaks, which --sprache may have chosen over the desktop's.
    argumente << QStringLiteral("--sprache") << AktuelleSprache();
    if (Plattform::Aktuell().ProgrammStarten(QStringLiteral("tamblo-lernstand"), argumente))
        return;
    WarnungZeigen(this, tr("Lernstand"),
                  tr("Das Fenster „Lernstand“ lässt sich nicht öffnen: Das "
                     "Programm tamblo-lernstand fehlt neben Tamblo."));
}

// Runs from the constructor before any control exists, so it must not touch the widgets.
void TMainForm::FormCreate(QObject*) {
    Uebungszustand& uebung = FSitzung.Uebung();
    uebung.AnzahlUebungen = 0;
    uebung.LevelZaehler = 0;
    uebung.AnzahlZuViel = 0;
    uebung.AnzahlZuWenig = 0;
    QString verzeichnis = QDir::currentPath();
    // The stored folder ends in a slash so that a file name can be appended directly: "/home/a"
    // becomes "/home/a/", while the root "/" stays as it is.
    if (!verzeichnis.endsWith(QLatin1Char('/')))
        verzeichnis += QLatin1Char('/');
    uebung.Verzeichnis = verzeichnis.toStdString();
    FDatenordner = ProgrammDatenordner();
}

void TMainForm::ErsteUebungStarten(QObject*) {
    // Called from every paint. ErsterStart stays true until the deferred block below has run, so
    // the second flag is what stops paints in between from starting another exercise.
    if (!FSitzung.Uebung().ErsterStart || FErsterStartGeplant)
        return;
    // Set before the exercise is started, so a repaint caused by that work finds the flag already
    // up.
    FErsterStartGeplant = true;
    // The first exercise is drawn in this very paint: the controls painted after the window
    // show its amounts, never the sample ones. Nothing here waits or makes a window.
    NeuBitBtnClick(this);
    // Moving the window belongs outside a paint: once it has returned.
    QTimer::singleShot(0, this, [this] {
        Plattform& pl = Plattform::Aktuell();
        const QPoint oben = pl.FensterLinksOben(this);
        // The window keeps its left edge if the screen is at least two window widths wide,
        // otherwise it goes to 2. With a width of 726 the limit is 1452: a 1366 pixel screen gives
        // 2, a 1920 pixel screen leaves the edge alone. The top becomes 1 either way.
        int links = oben.x();
        if (pl.BildschirmBreite() < 2 * pl.FensterBreite(this))
            links = 2;
        move(links, 1);
        FSitzung.Uebung().ErsterStart = false;
    });
}

void TMainForm::BeendenBtnClick(QObject*) {
    close();
}

void TMainForm::zuTrelmoBtnClick(QObject*) {
    Plattform::Aktuell().AdresseOeffnen(Webseite());
}

void TMainForm::EinstellungBtnClick(QObject*) {
    // Built when it first opens, and kept: the start pays nothing for its controls.
    if (!FEinstellForm) {
        // The connection is made once, together with the dialog. Made at every opening, it would
        // run einstellungBeendet several times for one closing.
        FEinstellForm = new TEinstellForm(this);
        connect(FEinstellForm, &QDialog::finished, this,
                [this](int ergebnis) { einstellungBeendet(ergebnis); });
    }
    // Filled in at every opening, since the level can have stepped up since the dialog was last
    // shown. open() returns at once, and the answer arrives in einstellungBeendet.
    FEinstellForm->SetzeLevel(FSitzung.Level());
    FEinstellForm->AutomatischHoherSchalten->setChecked(FSitzung.AutomatischHoeher());
    FEinstellForm->open();
}

// Both values go into the sitting before NeuBitBtnClick, so the new exercise starts with them.
// After any other closing the exercise on the table stays.
void TMainForm::einstellungBeendet(int ergebnis) {
    // What the learner chose counts however the dialog was closed; only OK starts anew.
    FSitzung.SetzeLevel(FEinstellForm->Level());
    FSitzung.SetzeAutomatischHoeher(FEinstellForm->AutomatischHoherSchalten->isChecked());
    if (ergebnis == QDialog::Accepted)
        NeuBitBtnClick(EinstellungBtn);
}

// The sitting is asked once a second, so a payment can appear up to a second after it falls due.
void TMainForm::AuszahlTimerTimer(QObject*) {
    if (FSitzung.ZahlungFaellig())
        Tisch->ZahlungAuslegen(FSitzung.Uebung().KundeGibtBetrag);
}

void TMainForm::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    ErsteUebungStarten(this);
}

void TMainForm::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The tool bar spans the window, and the money table covers its client area.
    Werkzeugleiste->resize(width(), Werkzeugleiste->height());
    Tisch->setGeometry(rect());
    // The user cannot resize the window; only maximizing changes its size.
    if (!isMaximized() && !isFullScreen() && size() != NormaleGroesse) {
        // The minimum size already prevents shrinking, so this undoes growth. The state is tested
        // again because the window may have been maximized before the timer fires. The resize
        // triggers this handler once more, but the size then equals NormaleGroesse and no further
        // timer is set.
        QTimer::singleShot(0, this, [this] {
            if (!isMaximized() && !isFullScreen())
                resize(NormaleGroesse);
        });
    }
    groesseSpaeterPruefen();
}

void TMainForm::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // A change of window state and the resize that goes with it can come in either order, so both
    // handlers ask for the same deferred check.
    if (e->type() == QEvent::WindowStateChange)
        groesseSpaeterPruefen();
}

// Merges several requests into one: maximizing can call this from both changeEvent and
// resizeEvent, yet groesseGeaendert is scheduled once, after the events under way. The flag has to
// be cleared when that check runs, or later size changes would be ignored.
void TMainForm::groesseSpaeterPruefen() {
    if (FGroessePruefen)
        return;
    FGroessePruefen = true;
    QTimer::singleShot(0, this, [this] { groesseGeaendert(); });
}
