#include "befehlszeile.h"

#include "anmeldename.h"

#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* const Hilfetext =
    "Aufruf: tamblo [--lernende NAME]\n"
    "\n"
    "Tamblo: Rückgeld in Euro geben üben.\n"
    "\n"
    "Optionen:\n"
    "  --lernende NAME  Jede geprüfte Übung kommt in den Lernstand dieses Kindes. Ohne\n"
    "                   die Option ist es der Lernstand des angemeldeten Benutzers; so\n"
    "                   bekommt jedes Kind an einem gemeinsamen Konto seinen eigenen.\n"
    "  -h, --help       Zeigt diese Hilfe.\n"
    "\n"
    "Strg+L im Fenster öffnet den Lernstand (tamblo-lernstand).\n";

[[noreturn]] void abbrechen(const QString& text) {
    std::fprintf(stderr, "tamblo: %s\n„tamblo --help“ zeigt, was geht.\n", qPrintable(text));
    std::exit(2);
}

} // namespace

void HilfeZeigenFallsVerlangt(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Hilfetext, stdout);
            std::exit(0);
        }
    }
}

Aufruf AufrufLesen(const QStringList& argumente) {
    QCommandLineParser befehlszeile;
    const QCommandLineOption lernende(QStringLiteral("lernende"), QString(),
                                      QStringLiteral("NAME"));
    befehlszeile.addOption(lernende);
    if (!befehlszeile.parse(argumente)) {
        if (const QStringList unbekannt = befehlszeile.unknownOptionNames(); !unbekannt.isEmpty())
            abbrechen(
                QStringLiteral("Die Option „%1%2“ gibt es nicht.")
                    .arg(unbekannt.first().size() > 1 ? QStringLiteral("--") : QStringLiteral("-"),
                         unbekannt.first()));
        abbrechen(QStringLiteral("Nach --lernende fehlt der Name."));
    }
    if (!befehlszeile.positionalArguments().isEmpty())
        abbrechen(QStringLiteral("Mit „%1“ weiß Tamblo nichts anzufangen.")
                      .arg(befehlszeile.positionalArguments().first()));
    Aufruf aufruf;
    if (befehlszeile.isSet(lernende)) {
        aufruf.Lernender = befehlszeile.value(lernende);
        if (aufruf.Lernender.trimmed().isEmpty())
            abbrechen(QStringLiteral("Der Name nach --lernende ist leer."));
    } else {
        aufruf.Lernender = Anmeldename();
    }
    return aufruf;
}
