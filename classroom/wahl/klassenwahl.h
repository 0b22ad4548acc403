#pragma once

#include "klassenmitglied.h"
#include "klassenraummodul.h"

#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;
class QStringListModel;

// "Wer übt?": a child chooses its class and its name before the trainer opens.
// Names are large. Typing keeps the names that begin with the letters typed
// (upper or lower case, accents alike) and highlights the first of them; Up
// and Down move the highlight; Enter or a double click chooses the highlighted
// name, and nothing when no name begins so. The chosen name is then shown
// large for a moment before the dialog closes: Escape goes back to the list,
// Enter goes on at once. Escape in the list ends the program instead. A screen
// reader hears the highlighted name as it moves, that no name fits, and the
// chosen name. It shows the lists it is given and says where they come from;
// fetching them is the caller's business.
class TKlassenwahl : public QDialog, public Klassenwahlfenster {
    Q_OBJECT
public:
    explicit TKlassenwahl(const QStringList& klassen, QWidget* parent = nullptr);

    // As the trainer drives it through the module tamblo-klassenwahl.
    QWidget* Fenster() override { return this; }
    void ZeigeListe(const std::vector<Klassenmitglied>& mitglieder, bool vomServer) override {
        ZeigeListe(mitglieder, vomServer ? Quelle::Server : Quelle::Kopie);
    }

    enum class Quelle {
        Server, // just now from the school's server
        Kopie,  // as the server gave them last; it is asked meanwhile
        Weg,    // the server does not answer; the last copy stays
    };
    // Shows the class lists; the chosen class and any typed text stay, and so
    // does a name the child moved to by hand while it is still shown.
    void ZeigeListe(const std::vector<Klassenmitglied>& mitglieder, Quelle quelle);
    // The server did not answer: the lists shown stay, and the status says so, with
    // `grund` for the adults after it when given.
    void ServerWeg(const QString& grund = {}) override;

    // How long the chosen name is shown before the dialog closes.
    void SetzeZeigedauer(int ms) { FZeigen.setInterval(ms); }
    static constexpr int Zeigedauer = 2000;

    // The chosen class and name; while the list shows, the highlighted ones.
    QString Klasse() const override;
    QString Name() const override;
    // Whether the chosen name is being shown large.
    bool ZeigtGewaehlten() const;
    // The message a screen reader was given last: that no name fits, or the
    // chosen name shown large; empty before the first.
    QString Gesagt() const;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void fuelleNamen(bool ersterTreffer);
    void markierungGeaendert();
    void waehleAus();
    void zurueckZurListe();
    void sagen(const QString& text);

    std::vector<Klassenmitglied> FMitglieder;
    QStackedWidget* FSeiten;
    QComboBox* FKlassenwahl;
    QLineEdit* FSuche;
    // The names of the chosen class that begin with what was typed.
    QStringListModel* FNamenModell;
    QListView* FNamen;
    // The list is being filled: its current row moves, but not by the child.
    bool FFuellt = false;
    QLabel* FStand;
    QPushButton* FUeben;
    QLabel* FGrosserName;
    QLabel* FGleichLos;
    QWidget* FMeldung;
    QTimer FZeigen;
    QString FGewaehlteKlasse;
    QString FGewaehlterName;
    QString FServerStand;
    bool FHatListe = false;
    bool FVonHand = false;
};
