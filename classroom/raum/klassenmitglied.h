#pragma once

#include <QCollator>
#include <QString>

#include <vector>

// One learner on a class list, and how names are ordered and found for people. Qt Core
// only, for the chooser of the trainer and for the class record alike.
struct Klassenmitglied {
    QString Klasse;
    QString Name;
    friend bool operator==(const Klassenmitglied&, const Klassenmitglied&) = default;
};

// How names are ordered for people: as the user's locale sorts them, upper
// and lower case alike, numbers by their value ("4a" before "10a").
QCollator NamenOrdnung();

// Sorts learners by class, then name, in NamenOrdnung.
void SortiereKlassenliste(std::vector<Klassenmitglied>& mitglieder);

// Whether the name begins with the letters typed, as a child types them: upper
// and lower case alike, accents left out ("em" finds "Émile"), and either
// apostrophe for the other. Nothing typed begins every name.
bool NameBeginntMit(const QString& name, const QString& getippt);
