/*
 * Chooses the language and owns the translators of the program and of Qt. At start the command
 * line decides before the desktop's languages; SpracheLaden then looks for the translation file,
 * and SpracheMitUebersetzer swaps translators, core function and amount form together. German is
 * the fallback and needs no file. Installing does nothing without an application object, so
 * InstallierenInAnwendung must be called again once one exists.
 */
#include "programmsprache.h"

#include "datenordner.h"
#include "sprache.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

namespace {

QString gSprache = QStringLiteral("de");
// The program loads them once at start, before a second thread runs, and never changes them
// afterwards, so reading them from any thread is safe; only tests load another language.
QTranslator* gProgramm = nullptr;
QTranslator* gQt = nullptr;

QString sprachteil(const QString& code) {
    // Keeps the leading letters only: "en_GB" and "EN-us" both give "en", and a text that starts
    // with a digit gives an empty code.
    qsizetype ende = 0;
    while (ende < code.size() && code[ende].isLetter())
        ++ende;
    return code.left(ende).toLower();
}

std::string coreUebersetzer(const char* kontext, const char* text) {
    return Uebersetzt(kontext, text).toStdString();
}

Betragsform formVon(const QString& sprache) {
    // Starts as the German form, which stays for languages not named below.
    Betragsform f;
    if (sprache == QLatin1String("en")) {
        f.Komma = '.';
        f.Vor = "€";
        f.Nach.clear();
    } else if (sprache == QLatin1String("nl")) {
        f.Vor = "€ ";
        f.Nach.clear();
    }
    return f;
}

// Qt's own translation of its dialogs into this language, where the desktop has it (Debian
// package qt6-translations-l10n); nullptr where not.
QTranslator* qtsUebersetzer(const QString& sprache) {
    // Freed automatically when loading fails; on success the caller takes ownership.
    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(QStringLiteral("qtbase_") + sprache,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return qt.release();
}

} // namespace

QStringList UebersetzteSprachen() {
    return QString::fromLatin1(TAMBLO_SPRACHEN).split(QLatin1Char(','));
}

bool SpracheBekannt(const QString& verlangt) {
    const QString s = sprachteil(verlangt);
    return s == QLatin1String("de") || UebersetzteSprachen().contains(s);
}

QString WaehleSprache(const QString& verlangt, const QStringList& desktopSprachen) {
    const QStringList bekannt = UebersetzteSprachen();
    // An explicit wish shuts out the desktop's list: an unknown code gives German, not the next
    // desktop language.
    if (!verlangt.isEmpty()) {
        const QString s = sprachteil(verlangt);
        return bekannt.contains(s) ? s : QStringLiteral("de");
    }
    // The first match wins: with French known and Portuguese not, "pt_BR", "fr_FR" gives "fr".
    for (const QString& d : desktopSprachen) {
        const QString s = sprachteil(d);
        if (s == QLatin1String("de") || bekannt.contains(s))
            return s;
    }
    return QStringLiteral("de");
}

QString SpracheAusBefehlszeile(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        // As the last argument the option has no value, and the empty result counts as no wish at
        // the caller.
        if (std::strcmp(argv[i], "--sprache") == 0 || std::strcmp(argv[i], "-sprache") == 0)
            return i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        // The prefix is 10 characters long, so argv[i] + 10 is the value: "--sprache=en" gives
        // "en".
        if (std::strncmp(argv[i], "--sprache=", 10) == 0)
            return QString::fromLocal8Bit(argv[i] + 10);
    }
    return {};
}

bool SpracheLaden(const QString& sprache, const QString& ordner) {
    if (!UebersetzteSprachen().contains(sprache)) {
        // Any code outside the list switches to German, but only "de" itself counts as success.
        SpracheMitUebersetzer(QStringLiteral("de"), nullptr);
        return sprache == QLatin1String("de");
    }
    auto programm = std::make_unique<QTranslator>();
    const QString wo =
        ordner.isEmpty() ? ProgrammDatenordner() + QStringLiteral("translations") : ordner;
    if (!programm->load(QStringLiteral("tamblo_") + sprache, wo)) {
        // Resets to German rather than keeping the previous language, so AktuelleSprache matches
        // the texts shown.
        SpracheMitUebersetzer(QStringLiteral("de"), nullptr);
        return false;
    }
    SpracheMitUebersetzer(sprache, programm.release());
    return true;
}

void SpracheZumStartLaden(int argc, char** argv, const char* programm) {
    const QString verlangt = SpracheAusBefehlszeile(argc, argv);
    const bool bekannt = verlangt.isEmpty() || SpracheBekannt(verlangt);
    // An unknown wish is left out here, so the message about it below appears in the desktop's
    // language before the program ends with code 2.
    const QString sprache =
        WaehleSprache(bekannt ? verlangt : QString(), QLocale::system().uiLanguages());
    if (!SpracheLaden(sprache))
        std::fprintf(stderr, "%s: Die Übersetzung „%s“ fehlt; %s spricht Deutsch.\n", programm,
                     qPrintable(sprache), programm);
    if (!bekannt) {
        const QString sprachen =
            (QStringList{QStringLiteral("de")} + UebersetzteSprachen()).join(QStringLiteral(", "));
        //: On standard error, for --sprache with a code the program does not speak. %1 the
        //: code as given, %2 the program ("tamblo"), %3 the codes it speaks ("de, en, fr").
        const QString satz = Uebersetzt("Programmsprache", "%2 spricht die Sprache „%1“ nicht. "
                                                           "Es spricht: %3.")
                                 .arg(verlangt, QString::fromLocal8Bit(programm), sprachen);
        std::fprintf(stderr, "%s: %s\n", programm, qPrintable(satz));
        std::exit(2);
    }
    // Without a wish the desktop's regional settings stay in force. The language in use is taken,
    // not the one asked for, so a fallback to German sets German formats.
    if (!verlangt.isEmpty())
        QLocale::setDefault(QLocale(AktuelleSprache()));
}

void SpracheMitUebersetzer(const QString& sprache, QTranslator* programm) {
    auto* app = QCoreApplication::instance();
    // The references let the loop clear the globals themselves. Each old translator leaves the
    // application before it is deleted, so programm must not be the one already held.
    for (QTranslator*& alt : {std::ref(gProgramm), std::ref(gQt)}) {
        if (alt && app)
            QCoreApplication::removeTranslator(alt);
        delete alt;
        alt = nullptr;
    }
    gSprache = sprache;
    gProgramm = programm;
    if (sprache != QLatin1String("de"))
        gQt = qtsUebersetzer(sprache);
    // The core function reads gProgramm through Uebersetzt, so the global is set first. Each call
    // also advances Sprachstand, even for the same language.
    SetzeSprache(gProgramm ? coreUebersetzer : nullptr, formVon(sprache));
    InstallierenInAnwendung();
}

void QtsDeutschLaden() {
    // SpracheMitUebersetzer loads no Qt texts for German; they are added here, at most once until
    // the next language change.
    if (gSprache != QLatin1String("de") || gQt)
        return;
    gQt = qtsUebersetzer(QStringLiteral("de"));
    InstallierenInAnwendung();
}

void InstallierenInAnwendung() {
    if (!QCoreApplication::instance())
        return;
    // Qt asks the translator installed last first, so the program's own goes second and wins where
    // both know a text.
    if (gQt)
        QCoreApplication::installTranslator(gQt);
    if (gProgramm)
        QCoreApplication::installTranslator(gProgramm);
}

QString AktuelleSprache() {
    return gSprache;
}

QLocale SprachlicheZahlen() {
    if (gSprache == QLatin1String("de"))
        return QLocale(QLocale::German, QLocale::Germany);
    const QLocale sprache(gSprache);
    // Keeps regional formats when the languages agree: for "en", a default of en_GB is used as it
    // is, while a default of fr_FR gives way to plain English.
    return QLocale().language() == sprache.language() ? QLocale() : sprache;
}

QString Uebersetzt(const char* kontext, const char* text) {
    if (gProgramm) {
        // A null result means the text was not found, so the source text is used.
        const QString t = gProgramm->translate(kontext, text);
        if (!t.isNull())
            return t;
    }
    return QString::fromUtf8(text);
}

QString SprachDateiname(const QString& name, const QString& sprache) {
    if (sprache == QLatin1String("de"))
        return name;
    const QFileInfo info(name);
    // Only the last suffix is split off and a folder would be dropped: "a.b.html" with "fr" gives
    // "a.b_fr.html".
    return info.completeBaseName() + QLatin1Char('_') + sprache + QLatin1Char('.') + info.suffix();
}
