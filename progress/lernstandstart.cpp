#include "lernstandstart.h"

#include "csvausgabe.h"
#include "lernstandabfrage.h"
#include "lernstandfenster.h"
#include "lernstandspeicher.h"
#include "programmbilder.h"
#include "programmsprache.h"
#include "tamblo_version.h"
#include "zentrieren.h"
#include "zugang.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const char* const Programm = "tamblo-lernstand";

void fehlerAus(const QString& text) {
    std::fprintf(stderr, "%s: %s\n", Programm, text.toLocal8Bit().constData());
}

// Before the application object exists: a start without a display ends with a
// German message and status 1 instead of Qt's abort.
void startMeldung(QtMsgType typ, const QMessageLogContext&, const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    if (typ != QtFatalMsg)
        return;
    if (text.contains(QLatin1String("platform plugin"))) {
        //: On the terminal; „tamblo-lernstand --csv“ is a command and stays as it is.
        fehlerAus(Uebersetzt("Lernstandstart",
                             "Das Fenster braucht eine grafische Anzeige (X11 oder Wayland) und "
                             "konnte keine öffnen. Ohne Anzeige schreibt "
                             "„tamblo-lernstand --csv“ den Lernstand als CSV."));
    } else {
        //: On the terminal: the window could not open, for a reason other than a missing display.
        fehlerAus(Uebersetzt("Lernstandstart", "Das Programm konnte nicht starten."));
    }
    std::fflush(stderr);
    std::_Exit(1);
}

// The options' names are the command line's words and stay German in every language; their
// descriptions and the names of their values are translated.
struct Optionen {
    QCommandLineOption Lernende{
        QStringLiteral("lernende"),
        //: --help: the option --lernende NAME. NAME must read as the value's name below.
        QCoreApplication::translate("Lernstandstart",
                                    "Zeigt zuerst den Lernstand von NAME; mit --csv nur "
                                    "dessen Übungen."),
        //: --help: the value of --lernende, a learner's name; in capitals.
        QCoreApplication::translate("Lernstandstart", "NAME")};
    QCommandLineOption Zeitraum{
        QStringLiteral("zeitraum"),
        //: --help: the option --zeitraum ZEITRAUM. The values woche, monat and alles are
        //: words of the command line and stay as they are.
        QCoreApplication::translate("Lernstandstart",
                                    "Zeigt zuerst diesen Zeitraum: woche (Vorgabe), monat "
                                    "oder alles."),
        //: --help: the value of --zeitraum, a span; in capitals.
        QCoreApplication::translate("Lernstandstart", "ZEITRAUM")};
    QCommandLineOption Csv{
        QStringLiteral("csv"),
        //: --help: the option --csv; --lernende stays as it is.
        QCoreApplication::translate("Lernstandstart",
                                    "Schreibt den Lernstand als CSV (UTF-8, Semikolon, ohne "
                                    "Byte-Order-Mark) auf die Standardausgabe, ohne Fenster: "
                                    "alle Lernenden, wenn --lernende fehlt.")};
    QCommandLineOption Datei{
        QStringLiteral("datei"),
        //: --help: the option --datei PFAD. PFAD must read as the value's name below; the
        //: path in brackets stays as it is.
        QCoreApplication::translate("Lernstandstart",
                                    "Liest den Lernstand aus PFAD statt aus der Datei im "
                                    "Datenordner (~/.local/share/tamblo/lernstand.sqlite)."),
        //: --help: the value of --datei, a file's path; in capitals.
        QCoreApplication::translate("Lernstandstart", "PFAD")};
    QCommandLineOption Klassen{
        QStringLiteral("klassen"),
        //: --help: the option --klassen, for teachers; "man tamblo-klassenraum-einrichten"
        //: is a command and stays as it is.
        QCoreApplication::translate("Lernstandstart",
                                    "Zeigt den Lernstand der Klassen auf dem Server der Schule, "
                                    "mit der Anmeldung der Lehrkraft (siehe man "
                                    "tamblo-klassenraum-einrichten).")};
    QCommandLineOption Dienst{
        QStringLiteral("dienst"),
        //: --help: the option --dienst NAME, a PostgreSQL service; the option, file names and
        //: PGSERVICE stay as they are.
        QCoreApplication::translate("Lernstandstart",
                                    "Mit --klassen: der Dienst aus pg_service.conf; sonst der "
                                    "aus /etc/tamblo/klassenraum.conf oder PGSERVICE."),
        QCoreApplication::translate("Lernstandstart", "NAME")};
    QCommandLineOption Sprache{
        QStringLiteral("sprache"),
        //: --help: the option --sprache CODE; the codes stay as they are.
        QCoreApplication::translate("Lernstandstart",
                                    "Spricht die Sprache CODE (de, en, fr, nl, it oder es) statt "
                                    "der des Desktops; einen anderen Code lehnt es ab (Status 2)."),
        QCoreApplication::translate("Lernstandstart", "CODE")};
    QCommandLineOption Hilfe{{QStringLiteral("h"), QStringLiteral("help")},
                             //: --help: the option --help.
                             QCoreApplication::translate("Lernstandstart", "Zeigt diese Hilfe.")};
    QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")},
                               //: --help: the option --version.
                               QCoreApplication::translate("Lernstandstart", "Zeigt die Version.")};

    QList<QCommandLineOption> Alle() const {
        return {Lernende, Zeitraum, Csv, Datei, Klassen, Dienst, Sprache, Hilfe, Version};
    }
};

// The help, from the options themselves.
QString hilfeText(const Optionen& o) {
    //: The head of --help: %1 is the program's name, tamblo-lernstand. Keep the line breaks:
    //: lines of at most 78 characters, an empty line before "Optionen:".
    QString t = QCoreApplication::translate("Lernstandstart",
                                            "Aufruf: %1 [Optionen]\n\n"
                                            "Zeigt den Lernstand aus Tamblo: wie viele Übungen, "
                                            "wie viele richtig,\nwie schnell, welche Fehler, für "
                                            "diese Woche, diesen Monat oder alles.\n\nOptionen:\n")
                    .arg(QLatin1String(Programm));
    for (const QCommandLineOption& opt : o.Alle()) {
        QStringList namen;
        for (const QString& n : opt.names())
            namen << (n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n;
        QString kopf = namen.join(QStringLiteral(", "));
        if (!opt.valueName().isEmpty())
            kopf += QLatin1Char(' ') + opt.valueName();
        t += QStringLiteral("  %1\n").arg(kopf);
        // Wrapped at 78 columns, indented by six.
        QString zeile;
        for (const QString& wort : opt.description().split(QLatin1Char(' '))) {
            if (!zeile.isEmpty() && zeile.size() + 1 + wort.size() > 72) {
                t += QStringLiteral("      ") + zeile + QLatin1Char('\n');
                zeile.clear();
            }
            zeile += (zeile.isEmpty() ? QString() : QStringLiteral(" ")) + wort;
        }
        t += QStringLiteral("      ") + zeile + QLatin1Char('\n');
    }
    //: The end of --help; "-style Fusion" is an option and stays as it is. Keep the line breaks.
    t += QCoreApplication::translate(
        "Lernstandstart", "\nDazu gelten die allgemeinen Optionen von Qt, etwa -style Fusion.\n");
    return t;
}

// Whether the command line asks for something without a window. Read before
// any application object exists, which decides between the two kinds.
bool ohneFenster(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--")
            break;
        // The values of these two could look like anything.
        if (a == "--lernende" || a == "--datei" || a == "--zeitraum" || a == "--dienst" ||
            a == "-lernende" || a == "-datei" || a == "-zeitraum" || a == "-dienst") {
            ++i;
            continue;
        }
        if (a == "--csv" || a == "-csv" || a == "--help" || a == "-help" || a == "-h" ||
            a == "--version" || a == "-version" || a == "-v")
            return true;
    }
    return false;
}

int csvAusgeben(const QString& datei, const QString& lernender, bool einer) {
    int status = 0;
    if (const QString m = TLernstandSpeicher::PruefeFuerLeser(datei); !m.isEmpty()) {
        fehlerAus(m);
        status = 1;
    }
    TLernstandAbfrage abfrage(datei);
    const std::optional<QStringList> namen = abfrage.Lernende();
    if (!namen) {
        fehlerAus(abfrage.NimmMeldung());
        return 1;
    }
    QStringList wer = *namen;
    if (einer) {
        if (!namen->contains(lernender)) {
            //: On the terminal; %1 is the name given with --lernende.
            fehlerAus(QCoreApplication::translate("Lernstandstart",
                                                  "Von „%1“ ist kein Lernstand aufgeschrieben.")
                          .arg(lernender));
            return 1;
        }
        wer = {lernender};
    }
    QFile aus;
    if (!aus.open(stdout, QIODevice::WriteOnly)) {
        //: On the terminal: the CSV could not be written to standard output.
        fehlerAus(QCoreApplication::translate("Lernstandstart",
                                              "Die Standardausgabe lässt sich nicht beschreiben."));
        return 1;
    }
    const bool gut = SchreibeCsvFuer(abfrage, wer, aus, Bytereihenfolge::OhneMarke) && aus.flush();
    if (!gut) {
        const QString m = abfrage.NimmMeldung();
        //: On the terminal: the CSV written to standard output is incomplete.
        fehlerAus(m.isEmpty()
                      ? QCoreApplication::translate(
                            "Lernstandstart", "Der Lernstand ließ sich nicht vollständig ausgeben.")
                      : m);
        return 1;
    }
    return status;
}

} // namespace

void FensterprogrammEinrichten() {
    QApplication::setDesktopFileName(QStringLiteral("tamblo"));
    QApplication::setWindowIcon(LadeFenstersymbol());
    QtsDeutschLaden();
    ZugangEinrichten();
}

int LernstandStarten(int argc, char* argv[], const std::function<void(TLernstandFenster&)>& gebaut,
                     const Klassenstart& klassen) {
    SpracheZumStartLaden(argc, argv, Programm);
    std::unique_ptr<QCoreApplication> app;
    if (ohneFenster(argc, argv)) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        qInstallMessageHandler(startMeldung);
        app = std::make_unique<QApplication>(argc, argv);
        qInstallMessageHandler(nullptr);
    }
    InstallierenInAnwendung();
    QCoreApplication::setApplicationName(QStringLiteral("tamblo"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(TambloVersion));

    Optionen o;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(o.Alle());
    if (!parser.parse(QCoreApplication::arguments())) {
        const QStringList unbekannt = parser.unknownOptionNames();
        if (!unbekannt.isEmpty()) {
            //: On the terminal: %1 is the option given, %2 the program's name
            //: (tamblo-lernstand); "%2 --help" is a command.
            fehlerAus(
                QCoreApplication::translate(
                    "Lernstandstart", "Unbekannte Option „%1“. „%2 --help“ zeigt, was es gibt.")
                    .arg(unbekannt.constFirst(), QLatin1String(Programm)));
        } else {
            //: On the terminal: %1 is Qt's message on what is wrong, %2 the program's name
            //: (tamblo-lernstand); "%2 --help" is a command.
            fehlerAus(QCoreApplication::translate("Lernstandstart",
                                                  "Die Kommandozeile stimmt nicht (%1). „%2 "
                                                  "--help“ zeigt, was es gibt.")
                          .arg(parser.errorText(), QLatin1String(Programm)));
        }
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        //: On the terminal: %1 is the argument given, %2 the program's name (tamblo-lernstand);
        //: "%2 --help" is a command.
        fehlerAus(
            QCoreApplication::translate(
                "Lernstandstart", "Unerwartetes Argument „%1“. „%2 --help“ zeigt, was es gibt.")
                .arg(parser.positionalArguments().constFirst(), QLatin1String(Programm)));
        return 2;
    }
    if (parser.isSet(o.Hilfe)) {
        std::fputs(hilfeText(o).toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parser.isSet(o.Version)) {
        std::printf("%s %s\n", Programm, TambloVersion);
        return 0;
    }
    const QString zeitraumWort = parser.value(o.Zeitraum);
    const QStringList zeitraumWoerter = {QStringLiteral("woche"), QStringLiteral("monat"),
                                         QStringLiteral("alles")};
    const int zeitraum = parser.isSet(o.Zeitraum) ? zeitraumWoerter.indexOf(zeitraumWort) : 0;
    if (zeitraum < 0) {
        //: On the terminal: %1 is the span given with --zeitraum. woche, monat and alles are
        //: words of the command line and stay as they are.
        fehlerAus(
            QCoreApplication::translate(
                "Lernstandstart", "Unbekannter Zeitraum „%1“: möglich sind woche, monat und alles.")
                .arg(zeitraumWort));

        return 2;
    }
    const QString datei =
        parser.isSet(o.Datei) ? parser.value(o.Datei) : TLernstandSpeicher::StandardDatei();
    const bool einer = parser.isSet(o.Lernende);
    const QString lernender = einer ? parser.value(o.Lernende) : QString();
    if (parser.isSet(o.Klassen)) {
        if (!klassen) {
            //: On the terminal: this build of the program has no class window.
            fehlerAus(QCoreApplication::translate("Lernstandstart",
                                                  "Das Klassenfenster fehlt in diesem Programm."));
            return 1;
        }
        if (parser.isSet(o.Csv))
            return klassen(parser.value(o.Dienst), true);
        FensterprogrammEinrichten();
        return klassen(parser.value(o.Dienst), false);
    }
    if (parser.isSet(o.Csv))
        return csvAusgeben(datei, lernender, einer);

    // The store checks the file on a thread of its own while the window is made.
    std::future<QString> geprueft = TLernstandFenster::PruefeImHintergrund(datei);
    FensterprogrammEinrichten();
    TLernstandFenster fenster(datei, lernender, QDate::currentDate(), nullptr,
                              static_cast<Zeitraum>(zeitraum), std::move(geprueft));
    if (gebaut)
        gebaut(fenster);
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect platz = s->availableGeometry();
        fenster.resize(fenster.size().boundedTo(platz.size() * 0.95));
        AussenZentrieren(&fenster, platz);
    }
    fenster.show();
    return QApplication::exec();
}
