#pragma once

#include "sitzung.h"
#include "zufall.h"
#include "zugang.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

struct Klassenraum;

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QTimer;
class TAnsage;
class TAufzeichnung;
class TBeschriftung;
class TBild;
class TEinstellForm;
class TGeldtisch;
class TMachPause;
class TSoGehts;
class TVorleser;

// The main window: its fixed layout of amounts, headings, money table,
// buttons, tool bar and statistics line, and the help panel of the maximized
// window. It builds and wires them: the money table reports what the learner
// does to the sitting (Sitzung), which decides every step, and the window shows
// what it decided. The settings dialog shows and changes the sitting's level and
// step-up option, and is built the first time it opens. No dialog is waited for:
// each answers through its signal.
class TMainForm : public QWidget, public TZugangsquelle {
    Q_OBJECT

public:
    // The random source seeded from the time of day at creation, unless one is
    // handed in (tests script it).
    explicit TMainForm(QWidget* parent = nullptr, std::unique_ptr<Zufall> zufall = nullptr);
    ~TMainForm() override;

    // The amounts and their headings. The object names are the ones screen
    // readers and tests have always seen (Label1 ... Label4).
    TBeschriftung* RueckgeldBetragLabel;
    TBeschriftung* BetragInHandLabel;
    TBeschriftung* RueckgeldTitel;
    TBeschriftung* ImHandTitel;
    TBeschriftung* RechnungTitel;
    TBeschriftung* KundeGibtTitel;
    TBeschriftung* RechnungsbetragLabel;
    TBeschriftung* KundeGibtBetragLabel;
    TBild* LogoImage;
    TGeldtisch* Tisch;
    QPlainTextEdit* StatistikMemo;
    QPushButton* PruefenBtn;
    // "So geht's" beside it, offered after a wrong answer (sogehtsfenster.cpp).
    TSoGehts* SoGehts;
    QWidget* Werkzeugleiste;
    QPushButton* BeendenBtn;
    QPushButton* NeuBitBtn;
    QPushButton* EinstellungBtn;
    QPushButton* zuTrelmoBtn;
    QPushButton* HilfeBtn;
    // Reads the exercise aloud (F5), beside the amounts.
    QPushButton* VorlesenBtn;
    // "Alles vorlesen": each exercise, piece and verdict read by itself.
    QCheckBox* VorlesenWahl;
    // The help text beside the table in the maximized window.
    QTextEdit* HilfeText;
    // Ticks every second; lays out the customer's payment once one is due.
    QTimer* AuszahlTimer;
    // What a screen reader says when the amounts are there and after each piece
    // laid or taken back (ansagen.cpp); nothing of it is seen.
    TAnsage* Ansage;

    // The settings dialog; nullptr until it first opens.
    TEinstellForm* EinstellForm() const { return FEinstellForm; }
    // The level (1 ... 6) and whether it steps up by itself every five judged exercises.
    int Level() const { return FSitzung.Level(); }
    void SetzeLevel(int level) { FSitzung.SetzeLevel(level); }
    bool AutomatischHoeher() const { return FSitzung.AutomatischHoeher(); }
    void SetzeAutomatischHoeher(bool an) { FSitzung.SetzeAutomatischHoeher(an); }
    Uebungszustand& Uebung() { return FSitzung.Uebung(); }
    const Sitzung& Sitzungsstand() const { return FSitzung; }
    Zufall& Zufallsquelle() { return *FZufall; }
    // The program's own data folder, where the help is looked for after the
    // folder that was current at start (FormCreate notes both); may be empty.
    const QString& Datenordner() const { return FDatenordner; }
    void SetzeDatenordner(const QString& ordner) { FDatenordner = ordner; }

    // Handlers.
    void FormCreate(QObject* Sender);
    // The first paint: starts the first exercise within it, then moves the window up.
    void ErsteUebungStarten(QObject* Sender);
    void BeendenBtnClick(QObject* Sender);
    void zuTrelmoBtnClick(QObject* Sender);
    // The exercise generator: a new exercise on the table.
    void NeuBitBtnClick(QObject* Sender);
    void EinstellungBtnClick(QObject* Sender);
    // The check of the learner's change.
    void PruefenBtnClick(QObject* Sender);
    void AuszahlTimerTimer(QObject* Sender);
    void HilfeBtnClick(QObject* Sender);
    void FormResize(QObject* Sender);

    QAccessibleInterface* ErzeugeZugang() override;

    // From now on every check is stored for the learner in the record file; before
    // this call (as in tests) nothing is stored. The file is opened at the first check.
    // `modul` names the store's module file when it is not the installed one.
    void LernstandEinrichten(const QString& datei, const QString& lernender,
                             const QString& modul = QString());
    // The same on a room's machine: each check also goes to the class server.
    void KlassenLernstandEinrichten(const QString& datei, const QString& lernender,
                                    const Klassenraum& raum, const QString& klasse);
    // Aimed drawing on or off, as the command line chose: at once for this sitting, and kept
    // in the record with the first check. Without it, the record's choice holds from the
    // first check on (off until then).
    void GezieltVorgeben(bool an);
    // Reading aloud by itself on or off, as --vorlesen says: at once, and kept in the record
    // with the first check. Without it the learner's choice in the record holds, read with the
    // first exercise; where nobody chose, it is on unless a screen reader runs. `modul` the
    // speech module's file for tests (empty: beside the program).
    void VorlesenVorgeben(bool an);
    void SetzeVorleseModul(const QString& modul) { FVorleseModul = modul; }
    // Whose exercises these are: the name follows the level's caption in the title
    // from the next exercise on, so that a child sees at once whose machine it is.
    void LernendeImTitel(const QString& name) { FNameImTitel = name; }
    // Opens the progress window "Lernstand" for the learner (Ctrl+L).
    void LernstandZeigen();

    // The client size of the window when it is not maximized.
    static constexpr QSize NormaleGroesse{726, 708};

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    void erzeugeKomponenten();
    void einstellungBeendet(int ergebnis);
    void erzeugeWerkzeugleiste();
    void verdrahten();
    void ansagenVerdrahten();
    void soGehtsVerdrahten();
    void vorlesenVerdrahten();
    // Reads `satz` aloud when reading aloud by itself is on.
    void vorlesen(const std::string& satz);
    // The exercise on the table, read aloud whether reading by itself is on or not.
    void aufgabeVorlesen();
    std::string aufgabeSatz() const;
    TVorleser* vorleser();
    // Whether the learner's choice is known; asks the record for it the first time, and
    // reads the exercise when the answer says so.
    bool vorleseWahlBekannt();
    void vorleseWahlZeigen();
    void vorleseWahlGeaendert(bool an);
    // The exercise answered before back on the table, for "So geht's" to show.
    void soGehtsBeginnen();
    void zugaenglichMachen();
    // The second half of a new exercise: the table cleared, the invoice and the
    // payment drawn and shown.
    void uebungAuslegen();
    QString hilfeDatei(const char* name) const;
    void groesseGeaendert();
    void hilfePlatzieren();
    void groesseSpaeterPruefen();
    void statistikInDieHilfe();
    // Hands the checked exercise to the record, when there is one.
    void aufzeichnen(const Pruefdaten& daten);
    // Runs `danach` once the record holds what was handed to it, with its message.
    void nachDemSchreiben(std::function<void(const QString& meldung)> danach);
    void pruefdialogZeigen(const Pruefschritt& schritt, const QString& meldung);
    void beantwortet(bool ja, const QString& meldung);
    void lernstandMeldungZeigen(const QString& meldung);
    // Asks the record for the learner's aimed practice, behind the `bisher` exercises
    // handed over.
    void lernzielAbfragen(std::size_t bisher);

    std::unique_ptr<Zufall> FZufall;
    Sitzung FSitzung;
    QString FDatenordner;
    TEinstellForm* FEinstellForm = nullptr;
    // The generator's pause before the help panel's second line, and the help
    // view's before the statistics line goes into the panel.
    TMachPause* FStatistikPause;
    TMachPause* FHilfePause;
    std::unique_ptr<TAufzeichnung> FAufzeichnung;
    QString FNameImTitel;
    std::optional<bool> FGezieltVorgabe;
    // Reading aloud by itself as chosen (command line, record, the window); nullopt: nobody
    // chose, and it is on unless a screen reader runs.
    std::optional<bool> FVorlesenGewaehlt;
    enum class Wahlstand { Offen, Gefragt, Bekannt } FVorleseWahl = Wahlstand::Offen;
    // The command line's choice, to be kept in the record.
    bool FVorlesenBehalten = false;
    bool FBildschirmleser = false;
    QString FVorleseModul;
    TVorleser* FVorleser = nullptr;
    // Since the exercise's amounts showed.
    QElapsedTimer FUebungsuhr;
    bool FErsterStartGeplant = false;
    bool FGroessePruefen = false;
    bool FWarMaximiert = false;
    QSize FLetzteGroesse = NormaleGroesse;
};

// Whether the memo's font colour is the pure red of a statistics line with wrong answers.
bool MemoIstRot(const QPlainTextEdit* memo);
