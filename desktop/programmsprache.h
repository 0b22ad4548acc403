#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

// The language the program speaks. German is the language its texts are written
// in; English, French, Dutch, Italian and Spanish come from translation files in
// the data folder (translations/tamblo_<code>.qm), Qt's own dialogs from Qt's.

// The codes of the translated languages (en, fr, nl, it, es), as the build names them.
QStringList UebersetzteSprachen();

// The language to speak: `verlangt` (the command line's --sprache) when given,
// German for a code we have no translation of; else the first of the desktop's
// languages ("fr-FR", "de", "en-IE" as QLocale::uiLanguages() gives them) that is
// German or translated; German when none is.
QString WaehleSprache(const QString& verlangt, const QStringList& desktopSprachen);

// Whether --sprache's value names a language the program speaks: German or a translated one
// ("fr", "fr_FR", "FR" all name French).
bool SpracheBekannt(const QString& verlangt);

// The value of --sprache CODE or --sprache=CODE in argv (before "--"), or empty.
QString SpracheAusBefehlszeile(int argc, char** argv);

// Loads the translations of `sprache` and sets the form of amounts ("€9.02" in
// English) for the texts core makes. Works before the application object exists;
// InstallierenInAnwendung() then hands the translations to it. German loads
// nothing. Returns false when a translation file was missing (the program then
// speaks German).
// `ordner` holds the .qm files; empty: translations/ in the data folder. Called again,
// it puts the new language in place of the old one.
bool SpracheLaden(const QString& sprache, const QString& ordner = {});

// At a program's start, before the application object exists: the language from
// --sprache or the desktop's, loaded with its translations and its form of amounts.
// Asked for by name, the language brings its numbers and dates along. A missing
// translation file is said on standard error under `programm`; the program then
// speaks German. A --sprache the program does not speak ends it with status 2, after
// the languages it speaks are said on standard error, in the desktop's language.
void SpracheZumStartLaden(int argc, char** argv, const char* programm);
void InstallierenInAnwendung();

// Speaks `sprache` with the texts of `programm` (taken over; nullptr: German texts),
// Qt's translations of that language and its form of amounts.
void SpracheMitUebersetzer(const QString& sprache, QTranslator* programm);

// Loads Qt's own German translations (file and print dialogs, standard buttons)
// too; only for German, the other languages bring them along.
void QtsDeutschLaden();

// The language loaded: "de", "en", "fr" ...
QString AktuelleSprache();

// Numbers and dates in the language spoken: Germany's for German, the desktop's own
// where it speaks that language (en_IE writes dates otherwise than en_US), else the
// language's.
QLocale SprachlicheZahlen();

// A text in the language loaded; the same as QCoreApplication::translate() once the
// application object exists, and usable before it does.
QString Uebersetzt(const char* kontext, const char* text);

// The file of a language: "Hilfe.rtf" becomes "Hilfe_fr.rtf" in French; German
// keeps the name.
QString SprachDateiname(const QString& name, const QString& sprache);
