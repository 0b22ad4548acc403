#pragma once

#include "klassenmitglied.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QStandardItemModel;
class QTreeView;
class TServerfaden;

// The page "Was schon sitzt" of the teacher's window: each skill of counting up with the
// number of children it sits in, those the children are learning and miss first
// (Schwaechen), and under each the
// children in whom it does not sit yet, the weakest first, with their estimate; several
// classes each under its own name. Counted from every exercise of the classes on the server
// (klassenkoennen.h), read when the page is shown. For one class, the teacher's switch for
// aimed practice in it, which the rooms' machines take over with the next class list.
class TKlassenKoennen : public QWidget {
    Q_OBJECT
public:
    using Melden = std::function<void(const QString&)>;

    TKlassenKoennen(TServerfaden* server, Melden melde, QWidget* parent = nullptr);

    // The classes and their learners to show: read from the server now while the page is
    // seen, else when it is shown next.
    void Setze(const QStringList& klassen, std::vector<Klassenmitglied> lernende);

    QCheckBox* GezieltWahl;
    QTreeView* Baum;
    QStandardItemModel* Modell() const { return FModell; }

signals:
    // The page shows what the server said last.
    void Gelesen();

protected:
    void showEvent(QShowEvent* e) override;

private:
    struct Antwort;
    void lies();
    void zeige(const Antwort& a);
    void wahlZeigen(std::optional<bool> an);
    void gezieltGewaehlt(bool an);

    TServerfaden* FServer;
    Melden FMelde;
    QLabel* FErklaerung;
    QStandardItemModel* FModell;
    QStringList FKlassen;
    std::vector<Klassenmitglied> FLernende;
    bool FVeraltet = false;
    // Counts the questions: only the answer to the last one is shown.
    int FFrage = 0;
};
