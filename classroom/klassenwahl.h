#pragma once

#include "klassenliste.h"

#include <QDialog>
#include <QStringList>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Wer übt?": a child chooses its class and its name before the trainer opens.
// Names are large; typing filters them (any part of the name, upper or lower
// case alike), Up and Down move through what is left, Enter or a double click
// chooses, Escape ends the program instead. It shows the lists it is given and
// says where they come from; fetching them is the caller's business.
class TKlassenwahl : public QDialog {
    Q_OBJECT
public:
    explicit TKlassenwahl(const QStringList& klassen, QWidget* parent = nullptr);

    enum class Quelle {
        Server, // just now from the school's server
        Kopie,  // as the server gave them last; it is asked meanwhile
        Weg,    // the server does not answer; the last copy stays
    };
    // Shows the class lists; the chosen class and any typed text stay.
    void ZeigeListe(const std::vector<Klassenmitglied>& mitglieder, Quelle quelle);
    // The server did not answer: the lists shown stay, and the status says so.
    void ServerWeg();

    QString Klasse() const;
    QString Name() const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void fuelleNamen();
    void waehleAus();

    std::vector<Klassenmitglied> FMitglieder;
    QComboBox* FKlassenwahl;
    QLineEdit* FSuche;
    QListWidget* FNamen;
    QLabel* FStand;
    QPushButton* FUeben;
    bool FHatListe = false;
};
