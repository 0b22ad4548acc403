#pragma once

#include "klassenabfrage.h"
#include "pgparameter.h"
#include "zeitraum.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class TDiagrammansicht;
class TLernstandFenster;
class TServerfaden;

// "Klassen-Lernstand": the teacher's view of a class on the school's server,
// with the teacher's login. A table of the class's learners over a span
// (exercises, share right, with fewest pieces, too much, too little, mean
// time, last practised), sortable by each column, and the class's charts; one
// learner's whole page opened from the table; the class saved as CSV (every
// exercise) or as a PDF report; the class lists read from CSV after a preview.
// The server is asked on a thread of its own (TServerfaden): the window says that it
// asks, and goes on; a server that does not answer, or not in time, is said in the
// window. Its dialogs open without a nested event loop.
class TKlassenfenster : public QWidget {
    Q_OBJECT
public:
    using Fertig = std::function<void(bool gut)>;

    TKlassenfenster(PgParameter server, QDate heute, QWidget* parent = nullptr);
    ~TKlassenfenster() override;

    // Reads the classes and the table again from the server.
    void Neu();
    // Reads a class list from the CSV file, shows the preview and, once the
    // teacher confirms, adds it on the server.
    void ListeEinlesen(const QString& datei);

    // Opens the learner's page, from the server (lernstandvomserver.h), once it is
    // read; the reason is said in the window when it could not be.
    void ZeigeLernstand(const QString& lernender);
    // The page opened last, while it is open.
    TLernstandFenster* LetzteSeite() const;

    // The class's exports; `fertig` hears false, with nothing left half-written under the
    // name, when the server could not be read or the file not written. Mode 0600.
    void SpeichereCsv(const QString& pfad, Fertig fertig = {});
    bool SpeicherePdf(const QString& pfad);

    // Whether a question to the server waits for its answer.
    bool Fragt() const;

    QStandardItemModel* Tabelle() const { return FModell; }
    QString Meldung() const;
    TDiagrammansicht* UebungenAnsicht() const { return FUebungen; }
    TDiagrammansicht* AnteilAnsicht() const { return FAnteil; }

signals:
    // Every question to the server is answered or given up.
    void Bereit();

protected:
    void changeEvent(QEvent* e) override;

private:
    void zeigeTabelle();
    void tabelleFuellen(std::vector<Klassenzeile> zeilen);
    void listeWaehlen();
    void fragt();
    void zeigeDiagramme();
    void melde(const QString& text);
    QString gewaehlterName() const;
    QString spanneText() const;
    QString vorschlag(const QString& endung) const;
    // Asks where to save the class as `art` ("CSV", "PDF") and saves it there; a warning
    // when it could not.
    void speichernUnter(const QString& art);

    TServerfaden* FServer;
    // Counts the table's questions: only the answer to the last one is shown.
    int FTabellenfrage = 0;
    QPointer<TLernstandFenster> FLetzteSeite;
    QDate FHeute;
    QComboBox* FKlassen;
    QComboBox* FZeitraum;
    QTabWidget* FSeiten;
    QTableView* FAnsicht;
    QStandardItemModel* FModell;
    TDiagrammansicht* FUebungen;
    TDiagrammansicht* FAnteil;
    QPushButton* FAnsehen;
    QPushButton* FCsv;
    QPushButton* FPdf;
    QLabel* FStand;
    // The class and its lines as last read, for the charts and the exports.
    QString FKlasse;
    std::vector<Klassenzeile> FZeilen;
    QString FLetzterOrdner;
};
