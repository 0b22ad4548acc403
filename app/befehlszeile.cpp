/*
 * Turns the program's arguments into an Aufruf in two passes, one on either side of the
 * application object's making. The first looks only for a call for help and, finding one, prints
 * and ends. The second takes --vorlesen out by hand, leaves the rest to QCommandLineParser and
 * then checks the values. Input it cannot accept goes to abbrechen, which does not return, so a
 * caller that gets an Aufruf back has one whose values passed the checks.
 */
#include "befehlszeile.h"

#include "anmeldename.h"
#include "programmsprache.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The macro only marks the literal for translation and leaves it German; text() looks up the
// translation when the help is printed.
const char* const Hilfetext = QT_TRANSLATE_NOOP(
    "Befehlszeile",
    "Aufruf: tamblo [--lernende NAME] [--gezielt an|aus] [--vorlesen [aus]] [--sprache CODE]\n"
    "\n"
    "Tamblo: Rückgeld in Euro geben üben.\n"
    "\n"
    "Optionen:\n"
    "  --lernende NAME  Jede geprüfte Übung kommt in den Lernstand dieses Kindes. Ohne\n"
    "                   die Option ist es der Lernstand des angemeldeten Benutzers; so\n"
    "                   bekommt jedes Kind an einem gemeinsamen Konto seinen eigenen.\n"
    "  --gezielt an|aus Gezieltes Üben an oder aus: Übungen, die auf das zielen, was\n"
    "                   dem Kind noch schwerfällt. Die Wahl bleibt im Lernstand.\n"
    "  --vorlesen [aus] Liest jede Übung, jedes gelegte Stück und die Prüfung vor\n"
    "                   (mit „aus“: nicht); die Wahl bleibt im Lernstand. Ohne Wahl\n"
    "                   liest Tamblo vor, nur neben einem Bildschirmleser nicht. Der\n"
    "                   Knopf „Vorlesen“ (F5) liest immer vor.\n"
    "  --sprache CODE   Spricht die Sprache CODE (de, en, fr, nl, it oder es) statt der\n"
    "                   des Desktops; einen anderen Code lehnt es ab (Status 2).\n"
    "  -h, --help       Zeigt diese Hilfe.\n"
    "\n"
    "Strg+L im Fenster öffnet den Lernstand (tamblo-lernstand).\n");

// Used by the help, which runs before an application object exists; QCoreApplication::translate
// relies on translators installed on that object.
QString text(const char* deutsch) {
    return Uebersetzt("Befehlszeile", deutsch);
}

// Callers go on without a return after it, so it must never come back.
[[noreturn]] void abbrechen(const QString& text) {
    std::fprintf(stderr, "tamblo: %s\n%s\n", qPrintable(text),
                 qPrintable(QCoreApplication::translate("Befehlszeile",
                                                        "„tamblo --help“ zeigt, was geht.")));
    std::exit(2);
}

} // namespace

void HilfeZeigenFallsVerlangt(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return;
        // Compares whole words without regard to their place: in "--lernende -h" the -h still asks
        // for help. After "--" it no longer counts.
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(text(Hilfetext).toLocal8Bit().constData(), stdout);
            std::exit(0);
        }
    }
}

Aufruf AufrufLesen(const QStringList& alle) {
    // --vorlesen takes "an" or "aus" after it, or stands alone for "an": more than Qt's
    // parser knows of an option, so it is read first.
    QStringList argumente;
    // Stays empty when the option is absent, which is different from "aus". If the option is
    // repeated, the last one wins.
    std::optional<bool> vorlesen;
    // Starts at 0 because the parser expects the program name as its first entry.
    for (int i = 0; i < alle.size(); ++i) {
        const QString& a = alle[i];
        if (a == QLatin1String("--")) {
            // The "--" goes along with the rest, so the parser takes what follows as plain words,
            // even a "--vorlesen".
            argumente << alle.mid(i);
            break;
        }
        if (a == QLatin1String("--vorlesen") || a.startsWith(QLatin1String("--vorlesen="))) {
            // Everything after the first "=": "--vorlesen=aus" gives "aus", while "--vorlesen" and
            // "--vorlesen=" give an empty value, which counts as "an".
            QString wert = a.section(QLatin1Char('='), 1);
            // The next word is consumed only if it is exactly "an" or "aus". In "--vorlesen Anna"
            // reading aloud is on and "Anna" stays for the parser, to be refused below as a stray
            // word.
            if (!a.contains(QLatin1Char('=')) && i + 1 < alle.size() &&
                (alle[i + 1] == QLatin1String("an") || alle[i + 1] == QLatin1String("aus")))
                wert = alle[++i];
            if (wert.isEmpty() || wert == QLatin1String("an"))
                vorlesen = true;
            else if (wert == QLatin1String("aus"))
                vorlesen = false;
            else
                abbrechen(QCoreApplication::translate(
                              "Befehlszeile", "Nach --vorlesen kommt „an“, „aus“ oder nichts, "
                                              "nicht „%1“.")
                              .arg(wert));
            continue;
        }
        argumente << a;
    }
    QCommandLineParser befehlszeile;
    const QCommandLineOption lernende(QStringLiteral("lernende"), QString(),
                                      QStringLiteral("NAME"));
    // Declared so that the parser accepts the option with its value; Aufruf carries no language.
    const QCommandLineOption sprache(QStringLiteral("sprache"), QString(), QStringLiteral("CODE"));
    const QCommandLineOption gezielt(QStringLiteral("gezielt"), QString(),
                                     QStringLiteral("an|aus"));
    befehlszeile.addOption(lernende);
    befehlszeile.addOption(sprache);
    befehlszeile.addOption(gezielt);
    // parse() reports failure instead of ending the program itself, which leaves the wording and
    // the status to abbrechen.
    if (!befehlszeile.parse(argumente)) {
        // Names arrive without their dashes, so the length picks them: "x" is shown as "-x", "foo"
        // as "--foo".
        if (const QStringList unbekannt = befehlszeile.unknownOptionNames(); !unbekannt.isEmpty())
            abbrechen(
                QCoreApplication::translate("Befehlszeile", "Die Option „%1%2“ gibt es nicht.")
                    .arg(unbekannt.first().size() > 1 ? QStringLiteral("--") : QStringLiteral("-"),
                         unbekannt.first()));
        // All three options take a value, so a failure without an unknown name means that one is
        // missing.
        abbrechen(QCoreApplication::translate(
            "Befehlszeile", "Nach --lernende, --gezielt oder --sprache fehlt ein Wert."));
    }
    if (!befehlszeile.positionalArguments().isEmpty())
        abbrechen(
            QCoreApplication::translate("Befehlszeile", "Mit „%1“ weiß Tamblo nichts anzufangen.")
                .arg(befehlszeile.positionalArguments().first()));
    Aufruf aufruf;
    aufruf.Vorlesen = vorlesen;
    if (befehlszeile.isSet(lernende)) {
        aufruf.Lernender = befehlszeile.value(lernende);
        aufruf.LernendeGenannt = true;
        // Trimming serves the check only: " Anna " keeps its blanks, while a name of nothing but
        // blanks is refused.
        if (aufruf.Lernender.trimmed().isEmpty())
            abbrechen(
                QCoreApplication::translate("Befehlszeile", "Der Name nach --lernende ist leer."));
    } else {
        aufruf.Lernender = Anmeldename();
    }
    // Without the option Gezielt stays empty, and main then leaves the learner's setting alone.
    if (befehlszeile.isSet(gezielt)) {
        const QString wert = befehlszeile.value(gezielt);
        if (wert == QLatin1String("an"))
            aufruf.Gezielt = true;
        else if (wert == QLatin1String("aus"))
            aufruf.Gezielt = false;
        else
            abbrechen(QCoreApplication::translate(
                          "Befehlszeile", "Nach --gezielt kommt „an“ oder „aus“, nicht „%1“.")
                          .arg(wert));
    }
    return aufruf;
}
