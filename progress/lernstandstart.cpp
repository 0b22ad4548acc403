#include "lernstandstart.h"

#include "csvausgabe.h"
#include "klassenfenster.h"
#include "klassenraum.h"
#include "lernstandabfrage.h"
#include "lernstandfenster.h"
#include "lernstandspeicher.h"
#include "programmbilder.h"
#include "tamblo_version.h"
#include "zentrieren.h"
#include "zugang.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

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
    if (text.contains(QLatin1String("platform plugin")))
        fehlerAus(
            QStringLiteral("Das Fenster braucht eine grafische Anzeige (X11 oder Wayland) und "
                           "konnte keine öffnen. Ohne Anzeige schreibt "
                           "„tamblo-lernstand --csv“ den Lernstand als CSV."));
    else
        fehlerAus(QStringLiteral("Das Programm konnte nicht starten."));
    std::fflush(stderr);
    std::_Exit(1);
}

struct Optionen {
    QCommandLineOption Lernende{QStringLiteral("lernende"),
                                QStringLiteral("Zeigt zuerst den Lernstand von NAME; mit --csv nur "
                                               "dessen Übungen."),
                                QStringLiteral("NAME")};
    QCommandLineOption Zeitraum{
        QStringLiteral("zeitraum"),
        QStringLiteral("Zeigt zuerst diesen Zeitraum: woche (Vorgabe), monat "
                       "oder alles."),
        QStringLiteral("ZEITRAUM")};
    QCommandLineOption Csv{QStringLiteral("csv"),
                           QStringLiteral("Schreibt den Lernstand als CSV (UTF-8, Semikolon, ohne "
                                          "Byte-Order-Mark) auf die Standardausgabe, ohne Fenster: "
                                          "alle Lernenden, wenn --lernende fehlt.")};
    QCommandLineOption Datei{
        QStringLiteral("datei"),
        QStringLiteral("Liest den Lernstand aus PFAD statt aus der Datei im "
                       "Datenordner (~/.local/share/tamblo/lernstand.sqlite)."),
        QStringLiteral("PFAD")};
    QCommandLineOption Klassen{
        QStringLiteral("klassen"),
        QStringLiteral("Zeigt den Lernstand der Klassen auf dem Server der Schule, mit der "
                       "Anmeldung der Lehrkraft (siehe man tamblo-klassenraum-einrichten).")};
    QCommandLineOption Dienst{
        QStringLiteral("dienst"),
        QStringLiteral("Mit --klassen: der Dienst aus pg_service.conf; sonst der aus "
                       "/etc/tamblo/klassenraum.conf oder PGSERVICE."),
        QStringLiteral("NAME")};
    QCommandLineOption Hilfe{{QStringLiteral("h"), QStringLiteral("help")},
                             QStringLiteral("Zeigt diese Hilfe.")};
    QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Zeigt die Version.")};

    QList<QCommandLineOption> Alle() const {
        return {Lernende, Zeitraum, Csv, Datei, Klassen, Dienst, Hilfe, Version};
    }
};

// German help, from the options themselves.
QString hilfeText(const Optionen& o) {
    QString t = QStringLiteral("Aufruf: %1 [Optionen]\n\n"
                               "Zeigt den Lernstand aus Tamblo: wie viele Übungen, wie viele "
                               "richtig,\nwie schnell, welche Fehler, für diese Woche, diesen "
                               "Monat oder alles.\n\nOptionen:\n")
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
    t += QStringLiteral("\nDazu gelten die allgemeinen Optionen von Qt, etwa -style Fusion.\n");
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
    if (QFileInfo::exists(datei)) {
        TLernstandSpeicher speicher(datei);
        speicher.Oeffne();
        if (const QString m = speicher.NimmMeldung(); !m.isEmpty()) {
            fehlerAus(m);
            status = 1;
        }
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
            fehlerAus(QStringLiteral("Von „%1“ ist kein Lernstand aufgeschrieben.").arg(lernender));
            return 1;
        }
        wer = {lernender};
    }
    QFile aus;
    if (!aus.open(stdout, QIODevice::WriteOnly)) {
        fehlerAus(QStringLiteral("Die Standardausgabe lässt sich nicht beschreiben."));
        return 1;
    }
    const bool gut = SchreibeCsvFuer(abfrage, wer, aus, Bytereihenfolge::OhneMarke) && aus.flush();
    if (!gut) {
        const QString m = abfrage.NimmMeldung();
        fehlerAus(m.isEmpty()
                      ? QStringLiteral("Der Lernstand ließ sich nicht vollständig ausgeben.")
                      : m);
        return 1;
    }
    return status;
}

// The teacher's connection: the service named, else the room's, else libpq's
// own defaults (PGSERVICE, PGHOST ...); the TLS mode of the room's configuration.
PgParameter Klassenserver(const QString& dienst) {
    QString fehler;
    const std::optional<Klassenraum> raum = LiesKlassenraum(KlassenraumDatei(), &fehler);
    PgParameter p;
    if (!dienst.isEmpty())
        p.emplace_back("service", dienst.toUtf8());
    else if (raum)
        p.emplace_back("service", raum->Dienst.toUtf8());
    if (raum)
        p.emplace_back("sslmode", raum->Tls.toUtf8());
    p.emplace_back("connect_timeout", "5");
    p.emplace_back("application_name", "tamblo-lernstand");
    return p;
}

void deutscheDialoge(QApplication& app) {
    // Qt's own dialogs (files, printing, the buttons of message boxes) in German, where the
    // desktop has Qt's translations (Debian package qt6-translations-l10n).
    auto* t = new QTranslator(&app);
    if (t->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(t);
    else
        delete t;
}

} // namespace

int LernstandStarten(int argc, char* argv[], const std::function<void(TLernstandFenster&)>& gebaut,
                     const std::function<void(TKlassenfenster&)>& klassenGebaut) {
    std::unique_ptr<QCoreApplication> app;
    if (ohneFenster(argc, argv)) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        qInstallMessageHandler(startMeldung);
        app = std::make_unique<QApplication>(argc, argv);
        qInstallMessageHandler(nullptr);
    }
    QCoreApplication::setApplicationName(QStringLiteral("tamblo"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(TambloVersion));

    Optionen o;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(o.Alle());
    if (!parser.parse(QCoreApplication::arguments())) {
        const QStringList unbekannt = parser.unknownOptionNames();
        if (!unbekannt.isEmpty())
            fehlerAus(QStringLiteral("Unbekannte Option „%1“. „%2 --help“ zeigt, was es gibt.")
                          .arg(unbekannt.constFirst(), QLatin1String(Programm)));
        else
            fehlerAus(QStringLiteral("Die Kommandozeile stimmt nicht (%1). „%2 --help“ zeigt, "
                                     "was es gibt.")
                          .arg(parser.errorText(), QLatin1String(Programm)));
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        fehlerAus(QStringLiteral("Unerwartetes Argument „%1“. „%2 --help“ zeigt, was es gibt.")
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
        fehlerAus(QStringLiteral("Unbekannter Zeitraum „%1“: möglich sind woche, monat und alles.")
                      .arg(zeitraumWort));
        return 2;
    }
    const QString datei =
        parser.isSet(o.Datei) ? parser.value(o.Datei) : TLernstandSpeicher::StandardDatei();
    const bool einer = parser.isSet(o.Lernende);
    const QString lernender = einer ? parser.value(o.Lernende) : QString();
    if (parser.isSet(o.Csv))
        return csvAusgeben(datei, lernender, einer);

    if (parser.isSet(o.Klassen)) {
        auto& gui = static_cast<QApplication&>(*app);
        QApplication::setDesktopFileName(QStringLiteral("tamblo"));
        QApplication::setWindowIcon(LadeFenstersymbol());
        deutscheDialoge(gui);
        ZugangEinrichten();
        TKlassenfenster fenster(Klassenserver(parser.value(o.Dienst)), QDate::currentDate());
        if (klassenGebaut)
            klassenGebaut(fenster);
        if (const QScreen* s = QGuiApplication::primaryScreen())
            AussenZentrieren(&fenster, s->availableGeometry());
        fenster.show();
        fenster.Neu();
        return QApplication::exec();
    }

    // The store checks the file on a thread of its own while the window is made.
    std::future<QString> geprueft = TLernstandFenster::PruefeImHintergrund(datei);
    auto& gui = static_cast<QApplication&>(*app);
    QApplication::setDesktopFileName(QStringLiteral("tamblo"));
    QApplication::setWindowIcon(LadeFenstersymbol());
    deutscheDialoge(gui);
    ZugangEinrichten();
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
