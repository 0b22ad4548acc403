#include "mainform.h"

#include "beschriftung.h"
#include "bild.h"
#include "bilder.h"
#include "datenordner.h"
#include "eingabetaste.h"
#include "einstellp.h"
#include "machpaus.h"
#include "nennwerte.h"
#include "plattform.h"
#include "schriften.h"
#include "standbild.h"
#include "textfelder.h"
#include "webseite.h"
#include "zeitzufall.h"
#include "zugaenglich.h"

#include <QDir>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

TMainForm* MainForm = nullptr;
Uebungszustand Zustand;

namespace {

TBeschriftung* beschriftung(QWidget* eltern, const char* name, int links, int oben, int hoehe,
                            int pixel, const QString& text) {
    auto* l = new TBeschriftung(eltern, hoehe);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(Schrift(pixel, true));
    l->move(links, oben);
    l->SetCaption(text);
    return l;
}

TBild* bild(QWidget* eltern, const char* name, int links, int oben, const QString& datei) {
    auto* b = new TBild(eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->SetAutoSize(true);
    b->move(links, oben);
    if (!datei.isEmpty())
        b->SetPicture(LadeProgrammbild(datei));
    return b;
}

TBild* gestreckt(QWidget* eltern, const char* name, int links, int oben, int breite, int hoehe,
                 const QString& datei) {
    auto* b = new TBild(eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->SetStretch(true);
    b->SetBounds(links, oben, breite, hoehe);
    b->SetPicture(LadeProgrammbild(datei));
    return b;
}

QPushButton* knopf(QWidget* eltern, const char* name, int links, int oben, int breite, int hoehe,
                   const QString& text, const QString& glyphe) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setGeometry(links, oben, breite, hoehe);
    k->setFont(Schrift(13, true));
    const QIcon icon = LadeGlyphe(glyphe);
    k->setIcon(icon);
    if (!icon.availableSizes().isEmpty())
        k->setIconSize(icon.availableSizes().first());
    EingabetasteDrueckt(k);
    return k;
}

} // namespace

TMainForm::TMainForm(QWidget* parent, std::unique_ptr<Zufall> zufall)
    : QWidget(parent), FZufall(std::move(zufall)) {
    ZugangEinrichten();
    MainForm = this;
    setObjectName("MainForm");
    setWindowTitle(QStringLiteral("Tamblo V.1.51"));
    setWindowIcon(LadeFenstersymbol());
    setFont(Schrift(11, false));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    setMinimumSize(NormaleGroesse);
    resize(NormaleGroesse);
    erzeugeKomponenten();
    FormCreate(this);
    // The settings dialog comes right after the window and lives as long: the
    // first exercise reads its level.
    FEinstellForm = new TEinstellForm(this);
    EinstellForm = FEinstellForm;
}

TMainForm::~TMainForm() {
    FormDestroy(this);
    if (EinstellForm == FEinstellForm)
        EinstellForm = nullptr;
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::erzeugeKomponenten() {
    RueckgeldBetragLabel = beschriftung(this, "RueckgeldBetragLabel", 259, 454, 20, 16, {});
    BetragInHandLabel = beschriftung(this, "BetragInHandLabel", 627, 454, 20, 16, {});
    Label1 =
        beschriftung(this, "Label1", 44, 454, 20, 16, QStringLiteral("Rückgeld für Schuldner:"));
    Trennung1 = bild(this, "Trennung1", 2, 127, QStringLiteral("trennung.jpg"));
    MeineSeite2 = bild(this, "MeineSeite2", 375, 477, QStringLiteral("meineseite2.jpg"));
    Image1 = bild(this, "Image1", 2, 440, QStringLiteral("trennung.jpg"));
    erzeugeTablett();
    MeineSeite = bild(this, "MeineSeite", 0, 477, QStringLiteral("meineseite.jpg"));
    Label2 =
        beschriftung(this, "Label2", 417, 454, 20, 16, QStringLiteral("Er hat dir Geld gegeben: "));
    Label3 = beschriftung(this, "Label3", 77, 45, 20, 16, QStringLiteral("Jemand schuldet dir:"));
    Label4 = beschriftung(this, "Label4", 516, 45, 20, 16, QStringLiteral("Schuldner gibt dir:"));
    RechnungsbetragLabel =
        beschriftung(this, "RechnungsbetragLabel", 79, 70, 37, 32, QStringLiteral("  66,80 €  "));
    RechnungsbetragLabel->SetFarben(QColor(0, 255, 0), Qt::black);
    KundeGibtBetragLabel =
        beschriftung(this, "KundeGibtBetragLabel", 517, 70, 37, 32, QStringLiteral("  70,00 €  "));
    KundeGibtBetragLabel->SetFarben(QColor(0, 255, 0), Qt::black);

    Geldschieber = bild(this, "Geldschieber", 560, 569, {});
    Geldschieber->resize(105, 105);
    Geldschieber->SetTransparent(true);
    Geldschieber->hide();

    // Shown only with the help; its picture is decoded when the help first shows it.
    LogoImage = bild(this, "LogoImage", 0, 611, {});
    LogoImage->hide();

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(-1, 682, 727, 25);
    Memo1->setFont(Schrift(13, true));
    // Editable, as a memo is; Tab moves on to the next control rather than into the text.
    Memo1->setTabChangesFocus(true);
    HellerGrund(Memo1);
    AuswahlNurMitFokus(Memo1);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->document()->setDocumentMargin(2);

    PruefenBtn = knopf(this, "PruefenBtn", 48, 642, 201, 33, QStringLiteral("Dem Schuldner geben"),
                       QStringLiteral("pruefen.bmp"));

    erzeugeWerkzeugleiste();

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setGeometry(528, 616, 185, 57);
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    HellerGrund(RichEdit1);
    AuswahlNurMitFokus(RichEdit1);
    RichEdit1->hide();

    Standbild = new TStandbild(this);

    MachPause1 = new TMachPause(this);
    MachPause1->setObjectName("MachPause1");
    MachPause1->SetInterval(1000);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    Timer1->start();

    using TablettHandler =
        void (TMainForm::*)(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int);
    static constexpr TablettHandler tablettHandler[AnzahlNennwerte] = {
        &TMainForm::Cent1MouseDown,   &TMainForm::Cent2MouseDown,   &TMainForm::Cent5MouseDown,
        &TMainForm::Cent10MouseDown,  &TMainForm::Cent20MouseDown,  &TMainForm::Cent50MouseDown,
        &TMainForm::Euro1MouseDown,   &TMainForm::Euro2MouseDown,   &TMainForm::Euro5MouseDown,
        &TMainForm::Euro10MouseDown,  &TMainForm::Euro20MouseDown,  &TMainForm::Euro50MouseDown,
        &TMainForm::Euro100MouseDown, &TMainForm::Euro200MouseDown, &TMainForm::Euro500MouseDown,
    };
    for (int i = 0; i < AnzahlNennwerte; ++i) {
        Tablett[i]->OnMouseDown =
            [this, h = tablettHandler[i]](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m,
                                          int x, int y) { (this->*h)(s, b, m, x, y); };
    }
    Geldschieber->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m,
                                       int x, int y) { GeldschieberMouseDown(s, b, m, x, y); };
    Geldschieber->OnMouseMove = [this](QObject* s, Qt::KeyboardModifiers m, int x, int y) {
        GeldschieberMouseMove(s, m, x, y);
    };
    Geldschieber->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x,
                                     int y) { GeldschieberMouseUp(s, b, m, x, y); };

    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(Timer1); });
    connect(PruefenBtn, &QPushButton::clicked, this, [this] { PruefenBtnClick(PruefenBtn); });

    setTabOrder(PruefenBtn, HilfeBtn);
    setTabOrder(HilfeBtn, zuTrelmoBtn);
    setTabOrder(zuTrelmoBtn, BitBtn1);
    setTabOrder(BitBtn1, NeuBitBtn);
    setTabOrder(NeuBitBtn, BeendenBtn);
    setTabOrder(BeendenBtn, Memo1);
    setTabOrder(Memo1, RichEdit1);
    tastenspielEinrichten();
    ZugaenglichMachen(*this);
}

void TMainForm::erzeugeTablett() {
    // Where each tray picture lies, in creation order: later ones cover earlier
    // ones where they overlap (100, 200 and 500 euros fanned over one another).
    // A width marks a note that is stretched to its box instead of sizing itself.
    struct Platz {
        int index, links, oben, breite, hoehe;
    };
    static constexpr Platz plaetze[AnzahlNennwerte] = {
        {8, 376, 235, 102, 184}, {9, 256, 235, 98, 184}, {10, 136, 235, 101, 184},
        {11, 16, 235, 0, 0},     {14, 608, 235, 0, 0},   {13, 568, 235, 0, 0},
        {12, 520, 235, 0, 0},    {0, 632, 157, 0, 0},    {1, 565, 156, 0, 0},
        {2, 484, 150, 0, 0},     {3, 404, 151, 0, 0},    {4, 325, 152, 0, 0},
        {5, 226, 144, 0, 0},     {6, 124, 144, 0, 0},    {7, 24, 142, 0, 0},
    };
    for (const Platz& p : plaetze) {
        const Nennwert& n = Nennwerte[p.index];
        const QString datei = QString::fromLatin1(n.Bild);
        Tablett[p.index] = p.breite
                               ? gestreckt(this, n.Name, p.links, p.oben, p.breite, p.hoehe, datei)
                               : bild(this, n.Name, p.links, p.oben, datei);
    }
    TBild** const namen[AnzahlNennwerte] = {&Cent1,  &Cent2,  &Cent5,   &Cent10,  &Cent20,
                                            &Cent50, &Euro1,  &Euro2,   &Euro5,   &Euro10,
                                            &Euro20, &Euro50, &Euro100, &Euro200, &Euro500};
    for (int i = 0; i < AnzahlNennwerte; ++i)
        *namen[i] = Tablett[i];
}

void TMainForm::erzeugeWerkzeugleiste() {
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setGeometry(0, 0, NormaleGroesse.width(), 33);
    ToolBar1->setAutoFillBackground(true);
    QPalette p = ToolBar1->palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    ToolBar1->setPalette(p);

    BeendenBtn = knopf(ToolBar1, "BeendenBtn", 25, 2, 112, 28, QStringLiteral("  Beenden"),
                       QStringLiteral("beenden.bmp"));
    BeendenBtn->setToolTip(QStringLiteral("Beendet das Programm"));
    NeuBitBtn = knopf(ToolBar1, "NeuBitBtn", 161, 2, 128, 28, QStringLiteral("Neue Übung"),
                      QStringLiteral("neu.bmp"));
    BitBtn1 = knopf(ToolBar1, "BitBtn1", 313, 2, 120, 28, QStringLiteral("Einstellung"),
                    QStringLiteral("einstellung.bmp"));
    zuTrelmoBtn = knopf(ToolBar1, "zuTrelmoBtn", 457, 2, 112, 28, QStringLiteral("Webseite"),
                        QStringLiteral("web.bmp"));
    zuTrelmoBtn->setToolTip(
        QStringLiteral("Besuche die Webseite von Tamblo und erfahre mehr über das Programm!"));
    HilfeBtn = knopf(ToolBar1, "HilfeBtn", 593, 2, 112, 28, QStringLiteral("  Hilfe       "),
                     QStringLiteral("hilfe.bmp"));

    connect(BeendenBtn, &QPushButton::clicked, this, [this] { BeendenBtnClick(BeendenBtn); });
    connect(NeuBitBtn, &QPushButton::clicked, this, [this] { NeuBitBtnClick(NeuBitBtn); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(BitBtn1); });
    connect(zuTrelmoBtn, &QPushButton::clicked, this, [this] { zuTrelmoBtnClick(zuTrelmoBtn); });
    connect(HilfeBtn, &QPushButton::clicked, this, [this] { HilfeBtnClick(HilfeBtn); });
}

void TMainForm::FormCreate(QObject*) {
    Zustand.RueckgeldBetrag = 0;
    Zustand.BetragInHand = 0;
    Zustand.BildNummer = 0;
    Zustand.AnzahlUebungen = 0;
    Zustand.LevelZaehler = 0;
    Zustand.AnzahlZuViel = 0;
    Zustand.AnzahlZuWenig = 0;
    if (!FZufall)
        FZufall = std::make_unique<ZeitZufall>();
    QString verzeichnis = QDir::currentPath();
    if (!verzeichnis.endsWith(QLatin1Char('/')))
        verzeichnis += QLatin1Char('/');
    Zustand.Verzeichnis = verzeichnis.toStdString();
    Datenordner = ProgrammDatenordner();
    Zustand.BildListe.clear();
}

void TMainForm::FormPaint(QObject*) {
    if (!Zustand.ErsterStart)
        return;
    Plattform& pl = Plattform::Aktuell();
    const QPoint oben = pl.FensterLinksOben(this);
    int links = oben.x();
    if (pl.BildschirmBreite() < 2 * pl.FensterBreite(this))
        links = 2;
    move(links, 1);
    NeuBitBtnClick(this);
    Zustand.ErsterStart = false;
}

void TMainForm::FormDestroy(QObject*) {
    Zustand.BildListe.clear();
}

void TMainForm::BeendenBtnClick(QObject*) {
    close();
}

void TMainForm::zuTrelmoBtnClick(QObject*) {
    Plattform::Aktuell().AdresseOeffnen(Webseite());
}

void TMainForm::BitBtn1Click(QObject*) {
    if (EinstellForm->exec() == QDialog::Accepted)
        NeuBitBtnClick(BitBtn1);
}

void TMainForm::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    // The first paint starts the first exercise, once the paint has returned:
    // moving the window and changing captions belong outside a paint.
    if (Zustand.ErsterStart && !FErsterStartGeplant) {
        FErsterStartGeplant = true;
        QTimer::singleShot(0, this, [this] { FormPaint(this); });
    }
}

void TMainForm::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    ToolBar1->resize(width(), ToolBar1->height()); // the tool bar spans the window
    // The user cannot resize the window; only maximizing changes its size.
    if (!isMaximized() && !isFullScreen() && size() != NormaleGroesse) {
        QTimer::singleShot(0, this, [this] {
            if (!isMaximized() && !isFullScreen())
                resize(NormaleGroesse);
        });
    }
    groesseSpaeterPruefen();
}

void TMainForm::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        groesseSpaeterPruefen();
}

void TMainForm::groesseSpaeterPruefen() {
    if (FGroessePruefen)
        return;
    FGroessePruefen = true;
    QTimer::singleShot(0, this, [this] { groesseGeaendert(); });
}

void AlleBilderFreigeben() {
    for (const std::string& name : Zustand.BildListe) {
        const auto kinder = MainForm->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* w : kinder) {
            if (GleicherName(w->objectName().toStdString(), name)) {
                delete w;
                break;
            }
        }
    }
    Zustand.BildListe.clear();
}
