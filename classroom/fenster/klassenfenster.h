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
class QToolButton;
class TDiagrammansicht;
class TKindaktionen;
class TKlassenKoennen;
class TLernstandFenster;
class TServerfaden;

// "Klassen-Lernstand": the teacher's view of her classes on the school's server, with her
// own login: the server shows her only the classes she teaches. A table of the learners of
// one class, or of all of hers with a column for the class, over a span (exercises, share
// right, with fewest pieces, too much, too little, mean time, last practised), sortable by
// each column, read from the server's sums, and the charts; what sits in the class, with
// the switch for aimed practice (klassenkoennenseite.h); one learner's whole page opened
// from the table; one child's data for the parents as CSV or PDF, or the child deleted; the
// class saved as CSV (every exercise) or as a PDF report; class lists read from CSV after a
// preview. F5 reads everything again. Under the table it says how many rows on the server
// make no sense, and how many exercises the rooms' machines had refused. The server is
// asked on a thread of its own (TServerfaden): the window says that it asks, and goes on;
// a server that does not answer, or not in time, is said in the window, each cause in its
// own sentence. Its dialogs open without a nested event loop.
class TKlassenfenster : public QWidget {
    Q_OBJECT
public:
    using Fertig = std::function<void(bool gut)>;

    TKlassenfenster(PgParameter server, QDate heute, QWidget* parent = nullptr);
    ~TKlassenfenster() override;

    // Reads the classes and the table again from the server.
    void Neu();
    // Reads a class list from the CSV file, holds it against the server, shows the
    // preview and, once the teacher confirms, adds it on the server.
    void ListeEinlesen(const QString& datei);

    // Opens the learner's page, from the server (lernstandvomserver.h), once it is
    // read; the reason is said in the window when it could not be.
    void ZeigeLernstand(const QString& klasse, const QString& lernender);
    // The page opened last, while it is open.
    TLernstandFenster* LetzteSeite() const;

    // The chosen learner of the table, and what the teacher does with her.
    TKindaktionen* Kind() const { return FKind; }

    // The classes' exports; `fertig` hears false, with nothing left half-written under the
    // name, when the server could not be read or the file not written. Mode 0600.
    void SpeichereCsv(const QString& pfad, Fertig fertig = {});
    bool SpeicherePdf(const QString& pfad);

    // Whether a question to the server waits for its answer.
    bool Fragt() const;

    QStandardItemModel* Tabelle() const { return FModell; }
    QString Meldung() const;
    QString Hinweise() const;
    TDiagrammansicht* UebungenAnsicht() const { return FUebungen; }
    TDiagrammansicht* AnteilAnsicht() const { return FAnteil; }
    TKlassenKoennen* WasSitzt() const { return FWasSitzt; }
    QTabWidget* Seiten() const { return FSeiten; }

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
    void hinweise();
    // The classes chosen: one, or every one of hers.
    QStringList gewaehlteKlassen() const;
    bool mehrereKlassen() const;
    // The learner of the line chosen, as class and name; empty when none is.
    std::pair<QString, QString> gewaehlt() const;
    QString spanneText() const;
    QString vorschlag(const QString& endung) const;
    // Asks where to save the classes as `art` ("CSV", "PDF") and saves them there; a warning
    // when it could not.
    void speichernUnter(const QString& art);

    TServerfaden* FServer;
    TKindaktionen* FKind;
    // Counts the table's questions: only the answer to the last one is shown.
    int FTabellenfrage = 0;
    bool FSortiertVonHand = false;
    QPointer<TLernstandFenster> FLetzteSeite;
    QDate FHeute;
    QComboBox* FKlassen;
    QComboBox* FZeitraum;
    QTabWidget* FSeiten;
    QTableView* FAnsicht;
    QStandardItemModel* FModell;
    TDiagrammansicht* FUebungen;
    TDiagrammansicht* FAnteil;
    TKlassenKoennen* FWasSitzt;
    QPushButton* FAnsehen;
    QToolButton* FDaten;
    QPushButton* FLoeschen;
    QPushButton* FCsv;
    QPushButton* FPdf;
    QLabel* FStand;
    QLabel* FHinweise;
    // The classes the teacher teaches, the lines as last read, for the charts and the
    // exports, and what the server said besides.
    QStringList FMeine;
    QStringList FGezeigt;
    std::vector<Klassenzeile> FZeilen;
    std::vector<Abweisungszeile> FAbweisungen;
    QString FLetzterOrdner;
};
