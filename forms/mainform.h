#pragma once

#include "uebungszustand.h"

#include <QWidget>

#include <array>
#include <memory>

class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QTimer;
class TBeschriftung;
class TBild;
class TMachPause;
class Zufall;

// The main window: its fixed layout of labels, pictures, buttons and tool
// bar, and the handlers that run an exercise on it. The handlers ask the
// exercise logic for values and decisions and show the results; the level
// and the step-up option live in the settings dialog.
class TMainForm : public QWidget {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);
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
    QTimer* Timer1;

    // The tray picture of each denomination, in the order of Nennwerte.
    std::array<TBild*, 15> Tablett{};

    // Handlers.
    void FormCreate(QObject* Sender);
    void FormPaint(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void BeendenBtnClick(QObject* Sender);
    void zuTrelmoBtnClick(QObject* Sender);
    void NeuBitBtnClick(QObject* Sender);
    void BitBtn1Click(QObject* Sender);
    void PruefenBtnClick(QObject* Sender);

    // Replaces the random source (tests script it).
    void SetzeZufall(std::unique_ptr<Zufall> zufall);
    Zufall& Zufallsquelle() { return *FZufall; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void erzeugeKomponenten();
    void erzeugeWerkzeugleiste();

    std::unique_ptr<Zufall> FZufall;
};

// The one main window and the exercise state of the run.
extern TMainForm* MainForm;
extern Uebungszustand Zustand;

// Destroys every piece listed in BildListe that still exists, then empties the list.
void AlleBilderFreigeben();

// Whether the memo's font colour is the pure red of a statistics line with wrong answers.
bool MemoIstRot(const QPlainTextEdit* memo);
