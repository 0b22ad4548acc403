#pragma once

#include "pgparameter.h"
#include "zeitraum.h"

#include <QDate>
#include <QWidget>

class QComboBox;
class QLabel;
class QStandardItemModel;
class QTableView;
class TPgVerbindung;

// "Klassen-Lernstand": the teacher's view of a class on the school's server,
// with the teacher's login. A table of the class's learners over a span
// (exercises, share right, with fewest pieces, too much, too little, mean
// time, last practised), sortable by each column; the class lists read from
// CSV after a preview. A server that does not answer is said in the window.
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

    QStandardItemModel* Tabelle() const { return FModell; }

private:
    void zeigeTabelle();
    void melde(const QString& text);

    std::unique_ptr<TPgVerbindung> FServer;
    QDate FHeute;
    QComboBox* FKlassen;
    QComboBox* FZeitraum;
    QTableView* FAnsicht;
    QStandardItemModel* FModell;
    QLabel* FStand;
};
