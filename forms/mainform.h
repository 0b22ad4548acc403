#pragma once

#include "nennwerte.h"
#include "uebungszustand.h"
#include "zufall.h"

#include <QWidget>

#include <array>
#include <memory>

class Bildsatz;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QTimer;
class TBeschriftung;
class TBild;
class TEinstellForm;
class TStandbild;
class TTablettwahl;
class TMachPause;

// The main window: its fixed layout of labels, pictures, buttons and tool
// bar, and the handlers that run an exercise on it. The handlers ask the
// exercise logic for values and decisions and show the results; the level
// and the step-up option live in the settings dialog.
class TMainForm : public QWidget {
    Q_OBJECT

public:
    // The random source seeded from the time of day at creation, unless one is
    // handed in (tests script it).
    explicit TMainForm(QWidget* parent = nullptr, std::unique_ptr<Zufall> zufall = nullptr);
    ~TMainForm() override;

    // Components, in creation order.
    TBeschriftung* RueckgeldBetragLabel;
    TBeschriftung* BetragInHandLabel;
    TBeschriftung* Label1;
    TBild* Trennung1;
    TBild* MeineSeite2;
    TBild* Image1;
    TBild* Euro5;
    TBild* Euro10;
    TBild* Euro20;
    TBild* Euro50;
    TBild* Euro500;
    TBild* Euro200;
    TBild* Euro100;
    TBild* Cent1;
    TBild* Cent2;
    TBild* Cent5;
    TBild* Cent10;
    TBild* Cent20;
    TBild* Cent50;
    TBild* Euro1;
    TBild* Euro2;
    TBild* MeineSeite;
    TBeschriftung* Label2;
    TBeschriftung* Label3;
    TBeschriftung* Label4;
    TBeschriftung* RechnungsbetragLabel;
    TBeschriftung* KundeGibtBetragLabel;
    TBild* Geldschieber;
    TBild* LogoImage;
    QPlainTextEdit* Memo1;
    QPushButton* PruefenBtn;
    QWidget* ToolBar1;
    QPushButton* BeendenBtn;
    QPushButton* NeuBitBtn;
    QPushButton* BitBtn1;
    QPushButton* zuTrelmoBtn;
    QPushButton* HilfeBtn;
    QTextEdit* RichEdit1;
    TMachPause* MachPause1;
    // Stands in for the learner's area beneath a dragged piece.
    TStandbild* Standbild;
    QTimer* Timer1;

    // The tray picture of each denomination, in the order of Nennwerte.
    std::array<TBild*, AnzahlNennwerte> Tablett{};

    // The program's own data folder, where the help is looked for after the
    // folder that was current at start (FormCreate notes both); may be empty.
    QString Datenordner;
    // The tray's keyboard selection, the last stop of the tab order.
    TTablettwahl* Tablettwahl = nullptr;

    // Handlers.
    void FormCreate(QObject* Sender);
    void FormPaint(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void BeendenBtnClick(QObject* Sender);
    void zuTrelmoBtnClick(QObject* Sender);
    void NeuBitBtnClick(QObject* Sender);
    void BitBtn1Click(QObject* Sender);
    void PruefenBtnClick(QObject* Sender);
    void Timer1Timer(QObject* Sender);
    void HilfeBtnClick(QObject* Sender);
    void FormResize(QObject* Sender);

    // The customer's payment, piece by piece, largest first.
    void BerechneUndVerschiebDasGeld();
    void Cent1automatischVerschieben();
    void Cent2automatischVerschieben();
    void Cent5automatischVerschieben();
    void Cent10automatischVerschieben();
    void Cent20automatischVerschieben();
    void Cent50automatischVerschieben();
    void Euro1automatischVerschieben();
    void Euro2automatischVerschieben();
    void Euro5automatischVerschieben();
    void Euro10automatischVerschieben();
    void Euro20automatischVerschieben();
    void Euro50automatischVerschieben();
    void Euro100automatischVerschieben();
    void Euro200automatischVerschieben();
    void Euro500automatischVerschieben();
    // One payout piece: left at X, top Y below the top of the customer's area, with the
    // picture the proxy carries for it. False when a new exercise began during its pause,
    // which ends the piece unshown.
    bool NeuesImageAuto(int X, int Y, const Bildsatz& bild, bool istSchein);

    // Taking money from the tray: a left press on a tray picture.
    void Cent1MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                        int Y);
    void Cent2MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                        int Y);
    void Cent5MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                        int Y);
    void Cent10MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    void Cent20MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    void Cent50MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    void Euro1MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                        int Y);
    void Euro2MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                        int Y);
    void Euro5MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                        int Y);
    void Euro10MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    void Euro20MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    void Euro50MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                         int X, int Y);
    void Euro100MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                          int X, int Y);
    void Euro200MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                          int X, int Y);
    void Euro500MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                          int X, int Y);
    void GeldschieberMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                               int X, int Y);
    void GeldschieberMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void GeldschieberMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                             int X, int Y);
    // A placed piece in the learner's area: left at L, top T below the area's top.
    void NeuesImage(int L, int T);

    // The handlers of every placed piece.
    void myTestDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                    int Y);
    void myTestMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void myTestUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                  int Y);

    // Keyboard play: takes the denomination (index into Nennwerte) from the tray
    // and lays it into the learner's area as a drop into the middle of the area
    // would, without moving the pointer; nothing while the mouse is busy.
    void PerTasteLegen(int index);
    // Keyboard play: removes the learner's piece laid last, as a right press on
    // it would; nothing when none is left or the mouse is busy. Asked for while a
    // piece is being made, it waits for that piece and takes it back once it lies.
    void PerTasteZuruecknehmen();

    // The screen height the program drops money at: the window's outer top plus
    // the middle of the learner's area in client coordinates.
    int Mitte() const;

    // Puts a piece made at run time above every picture, beneath the controls.
    void ObenAufLegen(QWidget* stueck);

    Zufall& Zufallsquelle() { return *FZufall; }

    // The client size of the window when it is not maximized.
    static constexpr QSize NormaleGroesse{726, 708};

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    void erzeugeKomponenten();
    void erzeugeTablett();
    void erzeugeWerkzeugleiste();
    QString hilfeDatei(const char* name) const;
    void groesseGeaendert();
    void hilfePlatzieren();
    void groesseSpaeterPruefen();
    // Makes one piece at run time from a copy of the picture, at a client position, after the
    // short pause that lets the table repaint; names and lists it. The piece belongs to the
    // exercise numbered uebung: nullptr, and no piece, when another one is on the table after
    // the pause.
    TBild* NeuesStueck(const Bildsatz& bild, bool istSchein, int links, int oben, unsigned uebung);
    void tablettGreifen(int index, QObject* Sender, Qt::MouseButton Button);
    // A take from a tray picture; the mouse take also captures the mouse for the proxy.
    void vomTablettNehmen(int index, TBild* tablett, bool mausFangen);
    // The drop rules: move the cursor where the piece goes and note the place.
    void ablageWaehlen();
    // Lays the piece at the noted place and ends the take, with its pause.
    void ablegen();
    // The take-backs by key that waited for the piece just laid.
    void vorgemerkteZuruecknehmen();
    void tastenspielEinrichten();
    void muenzeAuszahlen(int index);
    void scheinAuszahlen(int index);
    void inDieHandZaehlen(long double wert);

    TEinstellForm* FEinstellForm = nullptr;
    bool FErsterStartGeplant = false;
    bool FGroessePruefen = false;
    bool FWarMaximiert = false;
    QSize FLetzteGroesse = NormaleGroesse;
    // Counts the exercises begun; a payout ends when a new one begins.
    unsigned FUebungsNummer = 0;
    // The exercise in which the take under way began: its denomination was counted there.
    unsigned FSchieberUebung = 0;
    // Drops whose piece is being made (its pause runs), and the take-backs by key
    // asked for meanwhile: they belong to that piece and follow once it lies.
    int FAblagenImGange = 0;
    int FVorgemerkteRuecknahmen = 0;

    std::unique_ptr<Zufall> FZufall;
};

// The one main window and the exercise state of the run.
extern TMainForm* MainForm;
extern Uebungszustand Zustand;

// Destroys every piece listed in BildListe that still exists, then empties the list.
void AlleBilderFreigeben();

// The proxy and the placed pieces follow the cursor by these.
void SchieberGreifen(QWidget* C);
void SchieberBewegen(QWidget* C);
void StueckGreifen(QWidget* P);
void StueckBewegen(QWidget* P);

// Whether the memo's font colour is the pure red of a statistics line with wrong answers.
bool MemoIstRot(const QPlainTextEdit* memo);
