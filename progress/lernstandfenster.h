#pragma once

#include "lernstandabfrage.h"
#include "lernstandbericht.h"
#include "zugang.h"

#include <QDate>
#include <QWidget>

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class TWasSitzt;
class TDiagrammansicht;
class TFehlerliste;
class TKennzahlKachel;

// The progress window "Lernstand – Tamblo": a learner and a span chosen at
// the top; the learner's figures for the span beside those of the span
// before, the exercises per section, the share right per level and the kinds
// of error as charts, and the last wrong exercises with the pieces drawn; the
// whole record of the learner saved as CSV, the figures as a PDF report or
// printed, and the learner's record deleted after asking. Opens the record's
// store first when the file exists (so a damaged file is moved aside and an
// older layout brought up to date, with the store's one message shown), then
// reads only aggregated figures. Never creates a record file by looking.
// Every control has a name for screen readers, in the user's language, and a place in the tab
// order; Escape closes the window. Its dialogs are modal to the window and
// open without a nested event loop: what follows an answer runs when it comes.
class TLernstandFenster : public QWidget, public TZugangsquelle {
    Q_OBJECT

public:
    // `datei`: the record file. `wunsch`: the learner to show first (when the
    // record has one of that name; else the login name's, else the first).
    // `heute`: the day the spans are counted from.
    // `raum`: the span shown first. `geprueft`: the store opened on another thread
    // (PruefeImHintergrund); its message comes from there. The window is built, and a sound
    // file read, while the check runs.
    TLernstandFenster(QString datei, const QString& wunsch, QDate heute = QDate::currentDate(),
                      QWidget* parent = nullptr, Zeitraum raum = Zeitraum::DieseWoche,
                      std::future<QString> geprueft = {});

    // Opens the record's store on a thread of its own, which checks the whole file and so takes
    // its time on a large record: the store's message, empty when there is none. Needs the
    // application object (for Qt's SQLite driver).
    static std::future<QString> PruefeImHintergrund(const QString& datei);
    ~TLernstandFenster() override;

    QComboBox* LernendeWahl;
    QComboBox* ZeitraumWahl;
    QLabel* MeldungLabel; // the store's message, hidden when there is none
    QLabel* SpanneLabel;  // "Diese Woche: Mo 14.12.2026 bis So 20.12.2026"
    QTabWidget* Reiter;   // "Übersicht" (Seiten) and "Was schon sitzt"
    QStackedWidget* Seiten;
    QLabel* LeerLabel; // in place of the figures when there are none
    std::array<TKennzahlKachel*, 4> Kacheln{};
    QLabel* KeinDavorLabel;
    TDiagrammansicht* UebungenAnsicht;
    TDiagrammansicht* LevelAnsicht;
    TDiagrammansicht* FehlerAnsicht;
    QLabel* LevelDavorLabel;
    QLabel* FehlerDavorLabel;
    QLabel* FehlerUeberschrift;
    TFehlerliste* Fehlerliste;
    QLabel* KeineFehlerLabel;
    QPushButton* CsvKnopf;
    QPushButton* PdfKnopf;
    QPushButton* DruckenKnopf;
    QPushButton* LoeschenKnopf;
    QPushButton* SchliessenKnopf;
    TWasSitzt* WasSitzt;

    // The figures shown now; none while no learner is chosen or reading failed.
    const std::optional<TLernstandBericht>& Bericht() const { return FBericht; }
    // Whether the figures are on screen (not a sentence in their place).
    bool ZeigtZahlen() const;
    const QString& Datei() const { return FDatei; }

    // What the buttons do once a file is chosen; false, with nothing left
    // half-written under the name, when the file could not be written. The
    // file is the user's alone (mode 0600).
    bool SpeichereCsv(const QString& pfad);
    bool SpeicherePdf(const QString& pfad);

public slots:
    // Reads the learners and the figures again, keeping the learner chosen while it is there.
    void Neuladen();

signals:
    // After each reading, once the window shows what it read.
    void Gelesen();
    // The choice of aimed drawing was written (or not) to the record.
    void GezieltGespeichert(bool gut);

public:
    // A window, as a screen reader expects a top-level window to be.
    QAccessibleInterface* ErzeugeZugang() override;

protected:
    void changeEvent(QEvent* e) override;

private:
    void aufbauen();
    // `melden`: say so when the wanted learner is not in the record (asked for on the command
    // line, not the one just deleted).
    void ladeLernende(const QString& wunsch, bool melden);
    void zeigeZahlen();
    void einfaerben();
    // Shows what the check running on its thread says once it is done, and reads again then.
    // Once the check is done: its message, and the file read again when it had something
    // to say, or for `nochmal` (the learner wished for) when the first reading failed.
    void pruefungAbwarten(std::future<QString> pruefung, std::optional<QString> nochmal);
    void meldung(const QString& text);
    // Reading failed; `text` says why, when there is something to say.
    void lesefehler(const QString& text);
    QString lernender() const;
    QString vorschlag(const QString& endung) const;
    void csvSpeichern();
    void pdfSpeichern();
    void drucken();
    void loeschen();
    void gezieltSpeichern(bool an);

    QString FDatei;
    QDate FHeute;
    std::unique_ptr<TLernstandAbfrage> FAbfrage;
    std::optional<TLernstandBericht> FBericht;
    QStringList FMeldungen;
    // The check still running while the window shows what it read.
    std::future<QString> FPruefung;
    // Reading before the check is done: messages wait, and a failure means reading again.
    bool FVorlaeufig = false;
    bool FVorlaeufigGescheitert = false;
    QString FLetzterOrdner;
    std::vector<std::future<void>> FGezieltGeschrieben;
};
