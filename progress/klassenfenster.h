#pragma once

#include "klassenabfrage.h"
#include "pgparameter.h"
#include "zeitraum.h"

#include <QDate>
#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class TDiagrammansicht;
class TLernstandFenster;
class TPgVerbindung;

// "Klassen-Lernstand": the teacher's view of a class on the school's server,
// with the teacher's login. A table of the class's learners over a span
// (exercises, share right, with fewest pieces, too much, too little, mean
// time, last practised), sortable by each column, and the class's charts; one
// learner's whole page opened from the table; the class saved as CSV (every
// exercise) or as a PDF report; the class lists read from CSV after a preview.
// A server that does not answer is said in the window. Its dialogs open
// without a nested event loop, except the class list's preview.
class TKlassenfenster : public QWidget {
    Q_OBJECT
public:
    TKlassenfenster(PgParameter server, QDate heute, QWidget* parent = nullptr);
    ~TKlassenfenster() override;

    // Reads the classes and the table again from the server.
    void Neu();
    // Reads a class list from the CSV file, shows the preview and, once the
    // teacher confirms, adds it on the server.
    void ListeEinlesen(const QString& datei);

    // The learner's page, from the server (lernstandvomserver.h); nullptr, with
    // the reason said in the window, when it could not be read.
    TLernstandFenster* ZeigeLernstand(const QString& lernender);

    // The class's exports; false, with nothing left half-written under the name,
    // when the server could not be read or the file not written. Mode 0600.
    bool SpeichereCsv(const QString& pfad);
    bool SpeicherePdf(const QString& pfad);

    QStandardItemModel* Tabelle() const { return FModell; }
    QString Meldung() const;
    TDiagrammansicht* UebungenAnsicht() const { return FUebungen; }
    TDiagrammansicht* AnteilAnsicht() const { return FAnteil; }

protected:
    void changeEvent(QEvent* e) override;

private:
    void zeigeTabelle();
    void zeigeDiagramme();
    void melde(const QString& text);
    QString gewaehlterName() const;
    QString spanneText() const;
    QString vorschlag(const QString& endung) const;
    // Asks where to save the class as `art` ("CSV", "PDF") and saves it there; a warning
    // when it could not.
    void speichernUnter(const QString& art, bool (TKlassenfenster::*speichern)(const QString&));

    std::unique_ptr<TPgVerbindung> FServer;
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
