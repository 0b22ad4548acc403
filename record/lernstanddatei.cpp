#include "lernstanddatei.h"

#include "koennenzeilen.h"

#include "lernstandort.h"

#include "lernstandschema.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// SQLite's primary result codes that the record tells apart.
constexpr int SqlitePerm = 3;
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteReadonly = 8;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteCantopen = 14;
constexpr int SqliteNotadb = 26;

// How long a connection waits for another one that is writing (a second
// trainer of the same learner) before a statement gives up.
const QString Wartezeit = QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000");

std::atomic<int> verbindungsnummer{0};

QString ordnerVon(const QString& pfad) {
    return QDir::toNativeSeparators(QFileInfo(pfad).absolutePath());
}

// The messages are read by the child practising (the trainer's window, addressed with "du")
// and by parents and teachers (the progress window).

QString ordnerMeldung(const QString& ordner) {
    //: %1 is a folder's path. Read by the child practising: informal "you".
    return QCoreApplication::translate(
               "Lernstanddatei",
               "Tamblo kann den Lernstand nicht speichern: Der Ordner „%1“ lässt sich nicht "
               "anlegen oder nicht beschreiben. Du kannst weiter üben, aber diesmal werden die "
               "Übungen nicht aufgeschrieben.")
        .arg(ordner);
}

QString vollMeldung(const QString& ordner) {
    //: %1 is a folder's path; the disk is full. Read by the child practising: informal "you".
    return QCoreApplication::translate(
               "Lernstanddatei",
               "Tamblo kann den Lernstand nicht weiter speichern, weil der Speicherplatz im "
               "Ordner „%1“ voll ist. Alles bisher Gespeicherte bleibt erhalten. Du kannst "
               "weiter üben, aber diesmal werden die Übungen nicht mehr aufgeschrieben.")
        .arg(ordner);
}

QString beiseiteMeldung(bool fremd, const QString& datei, const QString& neuerName,
                        const QString& ordner) {
    if (fremd) {
        //: %1 is a file's name, %2 the name it was given, %3 the folder of both. The file
        //: was not a record of Tamblo's.
        return QCoreApplication::translate(
                   "Lernstanddatei",
                   "Die Datei „%1“ gehörte nicht zu Tamblo. Sie wurde nicht gelöscht, sondern "
                   "unter dem Namen „%2“ im Ordner „%3“ aufgehoben. Tamblo hat einen neuen, "
                   "leeren Lernstand begonnen.")
            .arg(datei, neuerName, ordner);
    }
    //: %1 is the record file's name, %2 the name it was given, %3 the folder of both.
    return QCoreApplication::translate(
               "Lernstanddatei",
               "Die Lernstand-Datei „%1“ war beschädigt. Sie wurde nicht gelöscht, sondern "
               "unter dem Namen „%2“ im Ordner „%3“ aufgehoben. Tamblo hat einen neuen, leeren "
               "Lernstand begonnen.")
        .arg(datei, neuerName, ordner);
}

QString nichtBeiseiteMeldung(const QString& datei, const QString& ordner) {
    //: %1 is the record file's name, %2 its folder.
    return QCoreApplication::translate(
               "Lernstanddatei",
               "Die Lernstand-Datei „%1“ im Ordner „%2“ ist beschädigt oder gehört nicht zu "
               "Tamblo, lässt sich aber nicht umbenennen. Tamblo lässt sie unverändert; "
               "diesmal werden die Übungen nicht aufgeschrieben.")
        .arg(datei, ordner);
}

QString neuereMeldung(const QString& pfad) {
    //: %1 is the record file's path.
    return QCoreApplication::translate(
               "Lernstanddatei",
               "Der Lernstand in „%1“ stammt von einer neueren Tamblo-Version. Diese Version "
               "lässt ihn unverändert; diesmal werden die Übungen nicht aufgeschrieben. Bitte "
               "Tamblo aktualisieren.")
        .arg(pfad);
}

QString treiberMeldung() {
    //: A part of Qt is not installed; the Debian package's name stays as it is. Read by the
    //: child practising: informal "you".
    return QCoreApplication::translate(
        "Lernstanddatei",
        "Tamblo kann den Lernstand nicht speichern, weil der SQLite-Treiber von Qt fehlt "
        "(Debian-Paket libqt6sql6-sqlite). Du kannst weiter üben, aber diesmal werden die "
        "Übungen nicht aufgeschrieben.");
}

QString lesefehlerMeldung(const QString& pfad) {
    //: %1 is the record file's path.
    return QCoreApplication::translate("Lernstanddatei",
                                       "Der Lernstand in „%1“ lässt sich nicht lesen.")
        .arg(pfad);
}

// Runs one statement without values; false on an error, which is kept.
bool fuehreAus(const QSqlDatabase& db, const QString& sql, QSqlError& fehler) {
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    fehler = q.lastError();
    return false;
}

// The first column of the first row of a statement without values; an
// invalid value on an error, which is kept.
QVariant ersterWert(const QSqlDatabase& db, const QString& sql, QSqlError& fehler) {
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        fehler = q.lastError();
        return {};
    }
    if (!q.next()) {
        fehler = q.lastError();
        return {};
    }
    return q.value(0);
}

struct Kopfzahlen {
    bool Gelesen = false;
    int Anwendung = 0;
    int Version = 0;
    int Eintraege = 0;      // rows of sqlite_schema
    int UnsereTabellen = 0; // of LernstandTabellen()
};

Kopfzahlen leseKopfzahlen(const QSqlDatabase& db, QSqlError& fehler) {
    Kopfzahlen k;
    const QVariant a = ersterWert(db, QStringLiteral("PRAGMA application_id"), fehler);
    const QVariant v = ersterWert(db, QStringLiteral("PRAGMA user_version"), fehler);
    const QVariant e = ersterWert(db, QStringLiteral("SELECT count(*) FROM sqlite_schema"), fehler);
    if (!a.isValid() || !v.isValid() || !e.isValid())
        return k;
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?"));
    for (const char* tabelle : LernstandTabellen()) {
        q.addBindValue(QString::fromLatin1(tabelle));
        if (!q.exec() || !q.next()) {
            fehler = q.lastError();
            return k;
        }
        k.UnsereTabellen += q.value(0).toInt();
    }
    k.Anwendung = a.toInt();
    k.Version = v.toInt();
    k.Eintraege = e.toInt();
    k.Gelesen = true;
    return k;
}

// The same, read in one snapshot. Outside a transaction each statement reads the file as it is
// at its own moment: a second trainer that makes the file and commits its layout between two of
// them gives numbers of two states (its application id still 0 beside its version already set),
// and a sound file would look like another program's and be moved aside under the trainer.
Kopfzahlen leseKopfzahlenAufEinmal(const QSqlDatabase& db, QSqlError& fehler) {
    if (!fuehreAus(db, QStringLiteral("BEGIN"), fehler))
        return {};
    const Kopfzahlen k = leseKopfzahlen(db, fehler);
    QSqlError egal;
    if (!fuehreAus(db, QStringLiteral("COMMIT"), egal))
        fuehreAus(db, QStringLiteral("ROLLBACK"), egal);
    return k;
}

} // namespace

QString TLernstandDatei::StandardPfad() {
    return LernstandStandardDatei();
}

TLernstandDatei::TLernstandDatei(QString pfad, Dateizweck zweck)
    : FPfad(std::move(pfad)), FZweck(zweck),
      FVerbindung(QStringLiteral("tamblo-lernstand-%1-%2")
                      // The counter's address tells apart the copies of this code in one
                      // process (the program's own and a loaded module's), which share
                      // Qt's list of connection names.
                      .arg(reinterpret_cast<quintptr>(&verbindungsnummer), 0, 16)
                      .arg(verbindungsnummer.fetch_add(1))) {}

TLernstandDatei::~TLernstandDatei() {
    trenne();
    if (QSqlDatabase::contains(FVerbindung))
        QSqlDatabase::removeDatabase(FVerbindung);
}

QSqlDatabase TLernstandDatei::Verbindung() const {
    return QSqlDatabase::database(FVerbindung, false);
}

bool TLernstandDatei::Oeffne() {
    switch (FZustand) {
    case Zustand::Offen:
        return true;
    case Zustand::Aus:
        return false;
    case Zustand::Zu:
        break;
    }
    return FZweck == Dateizweck::Schreiben ? oeffneZumSchreiben() : oeffneZumLesen();
}

void TLernstandDatei::Abschalten(const QString& meldung) {
    trenne();
    FZustand = Zustand::Aus;
    melde(meldung);
}

QString TLernstandDatei::NimmMeldung() {
    QString m;
    m.swap(FMeldung);
    return m;
}

int TLernstandDatei::SqliteCode(const QSqlError& fehler) {
    bool zahl = false;
    const int code = fehler.nativeErrorCode().toInt(&zahl);
    return zahl ? code & 0xff : 0;
}

QString TLernstandDatei::MeldungFuer(const QSqlError& fehler) const {
    switch (SqliteCode(fehler)) {
    case SqliteFull:
        return vollMeldung(ordner());
    case SqlitePerm:
    case SqliteReadonly:
    case SqliteCantopen:
        return ordnerMeldung(ordner());
    case SqliteCorrupt:
    case SqliteNotadb:
        //: %1 is the record file's path.
        return QCoreApplication::translate(
                   "Lernstanddatei",
                   "Die Lernstand-Datei „%1“ hat sich beim Schreiben als beschädigt gezeigt. "
                   "Diesmal werden keine Übungen mehr aufgeschrieben; beim nächsten Start prüft "
                   "Tamblo die Datei und legt sie, wenn nötig, beiseite.")
            .arg(FPfad);
    case SqliteBusy:
    case SqliteLocked:
        //: %1 is the record file's path; another Tamblo (a second window) is writing to it.
        //: Read by the child practising: informal "you".
        return QCoreApplication::translate("Lernstanddatei",
                                           "Der Lernstand in „%1“ ist gerade von einem anderen "
                                           "Tamblo belegt. Deine Übungen werden aufgeschrieben, "
                                           "sobald er wieder frei ist.")
            .arg(FPfad);
    default:
        //: %1 is the record file's path, %2 SQLite's own message (in English). Read by the
        //: child practising: informal "you".
        return QCoreApplication::translate(
                   "Lernstanddatei",
                   "Tamblo kann den Lernstand in „%1“ nicht speichern (%2). Du kannst weiter "
                   "üben, aber diesmal werden die Übungen nicht aufgeschrieben.")
            .arg(FPfad, fehler.text());
    }
}

QString TLernstandDatei::ordner() const {
    return ordnerVon(FPfad);
}

void TLernstandDatei::melde(const QString& meldung) {
    // One message at a time: the first reason is the one the user needs.
    if (FMeldung.isEmpty())
        FMeldung = meldung;
}

bool TLernstandDatei::verbinde(bool nurLesen) {
    QSqlDatabase db = QSqlDatabase::contains(FVerbindung)
                          ? QSqlDatabase::database(FVerbindung, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FVerbindung);
    if (!db.isValid()) {
        FLetzterFehler = QSqlError();
        return false;
    }
    db.setDatabaseName(FPfad);
    db.setConnectOptions(nurLesen ? Wartezeit + QStringLiteral(";QSQLITE_OPEN_READONLY")
                                  : Wartezeit);
    if (db.open())
        return true;
    FLetzterFehler = db.lastError();
    return false;
}

void TLernstandDatei::trenne() {
    if (!QSqlDatabase::contains(FVerbindung))
        return;
    QSqlDatabase db = QSqlDatabase::database(FVerbindung, false);
    db.close();
}

bool TLernstandDatei::legeDateiAn() {
    // Made here with mode 0600 before SQLite opens it: SQLite gives a new
    // file 0644 less the umask, and its -wal and -shm take the file's mode.
    // O_EXCL: the descriptor is only ever one of a file made just now, never
    // one of a record that a connection may hold open (see oeffneZumSchreiben).
    const QByteArray name = QFile::encodeName(FPfad);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno == EEXIST)
        return true;
    Abschalten(errno == ENOSPC || errno == EDQUOT ? vollMeldung(ordner())
                                                  : ordnerMeldung(ordner()));
    return false;
}

TLernstandDatei::Pruefung TLernstandDatei::pruefeInhalt() {
    const QSqlDatabase db = Verbindung();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA quick_check"))) {
        const int code = SqliteCode(q.lastError());
        if (code == SqliteCorrupt || code == SqliteNotadb)
            return Pruefung::Beschaedigt;
        FLetzterFehler = q.lastError();
        return Pruefung::Fehler;
    }
    if (!q.next()) {
        const int code = SqliteCode(q.lastError());
        if (code == SqliteCorrupt || code == SqliteNotadb || code == 0)
            return Pruefung::Beschaedigt;
        FLetzterFehler = q.lastError();
        return Pruefung::Fehler;
    }
    if (q.value(0).toString() != QLatin1String("ok") || q.next())
        return Pruefung::Beschaedigt;
    q.finish();

    QSqlError fehler;
    const Kopfzahlen k = leseKopfzahlenAufEinmal(db, fehler);
    if (!k.Gelesen) {
        const int code = SqliteCode(fehler);
        if (code == SqliteCorrupt || code == SqliteNotadb)
            return Pruefung::Beschaedigt;
        FLetzterFehler = fehler;
        return Pruefung::Fehler;
    }
    if (k.Anwendung == LernstandAnwendung) {
        if (k.Version > LernstandVersion)
            return Pruefung::Neuer;
        if (k.Version == 0)
            return k.Eintraege == 0 ? Pruefung::Neu : Pruefung::Beschaedigt;
        // An older layout has fewer tables; the steps bring it up to date.
        if (k.Version == LernstandVersion &&
            k.UnsereTabellen != static_cast<int>(LernstandTabellen().size()))
            return Pruefung::Beschaedigt;
        return Pruefung::Bereit;
    }
    if (k.Anwendung == 0 && k.Version == 0 && k.Eintraege == 0)
        return Pruefung::Neu;
    return Pruefung::Fremd;
}

bool TLernstandDatei::bringeAufStand() {
    const QSqlDatabase db = Verbindung();
    QSqlError fehler;
    // WAL with synchronous=NORMAL: a commit appends to the -wal file and
    // returns without waiting for the disk; only checkpoints wait. A commit
    // that returned survives a killed process (the operating system holds the
    // written pages), and costs well under a millisecond. Only a power cut may
    // lose the last commits, never the file's consistency.
    const QVariant modus = ersterWert(db, QStringLiteral("PRAGMA journal_mode = wal"), fehler);
    if (!modus.isValid())
        return scheitere(fehler);
    if (modus.toString().toLower() != QLatin1String("wal")) {
        Abschalten(ordnerMeldung(ordner()));
        return false;
    }
    if (!fuehreAus(db, QStringLiteral("PRAGMA synchronous = NORMAL"), fehler) ||
        !fuehreAus(db, QStringLiteral("PRAGMA foreign_keys = ON"), fehler))
        return scheitere(fehler);

    // The version is read again inside the write transaction: a second
    // trainer may have brought the file up to date meanwhile.
    if (!fuehreAus(db, QStringLiteral("BEGIN IMMEDIATE"), fehler))
        return scheitere(fehler);
    const auto zurueck = [&](const QSqlError& f) {
        QSqlError egal;
        fuehreAus(db, QStringLiteral("ROLLBACK"), egal);
        return scheitere(f);
    };
    const Kopfzahlen k = leseKopfzahlen(db, fehler);
    if (!k.Gelesen)
        return zurueck(fehler);
    if (k.Version > LernstandVersion) {
        QSqlError egal;
        fuehreAus(db, QStringLiteral("ROLLBACK"), egal);
        Abschalten(neuereMeldung(FPfad));
        return false;
    }
    if (k.Version < LernstandVersion) {
        for (const Migrationsschritt& schritt : Migrationsschritte()) {
            if (schritt.NachVersion <= k.Version)
                continue;
            for (const char* anweisung : schritt.Anweisungen) {
                if (!fuehreAus(db, QString::fromUtf8(anweisung), fehler))
                    return zurueck(fehler);
            }
        }
        // The estimate of aimed practice, counted from the exercises already there.
        if (k.Version >= 1 && k.Version < 5) {
            TKoennenZeilen zeilen(db);
            if (!zeilen.Bereit() || !zeilen.AllesNachrechnen())
                return zurueck(zeilen.Fehler());
        }
        // Pragmas take no bound values; both numbers are this program's own constants.
        if (!fuehreAus(db, QStringLiteral("PRAGMA application_id = %1").arg(LernstandAnwendung),
                       fehler) ||
            !fuehreAus(db, QStringLiteral("PRAGMA user_version = %1").arg(LernstandVersion),
                       fehler))
            return zurueck(fehler);
    }
    if (!fuehreAus(db, QStringLiteral("COMMIT"), fehler))
        return zurueck(fehler);
    return true;
}

bool TLernstandDatei::InTransaktion(const std::function<bool()>& schritte) {
    const QSqlDatabase db = Verbindung();
    QSqlError fehler;
    if (!fuehreAus(db, QStringLiteral("BEGIN IMMEDIATE"), fehler))
        return false;
    if (schritte() && fuehreAus(db, QStringLiteral("COMMIT"), fehler))
        return true;
    fuehreAus(db, QStringLiteral("ROLLBACK"), fehler);
    return false;
}

bool TLernstandDatei::scheitere(const QSqlError& fehler) {
    const int code = SqliteCode(fehler);
    if (code == SqliteBusy || code == SqliteLocked) {
        // Another connection is making, recovering or closing the file: the caller tries
        // again later.
        trenne();
        FLetzterFehler = fehler;
        return false;
    }
    Abschalten(MeldungFuer(fehler));
    return false;
}

bool TLernstandDatei::legeBeiseite(const QString& art, QString& neuerName) {
    const QString basis =
        FPfad + QLatin1Char('.') + art + QLatin1Char('-') +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
    QString ziel = basis;
    for (int n = 2; QFileInfo::exists(ziel) || QFileInfo::exists(ziel + QStringLiteral("-wal"));
         ++n)
        ziel = basis + QLatin1Char('-') + QString::number(n);
    const auto benenne = [](const QString& von, const QString& nach) {
        return ::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) ==
               0;
    };
    if (!benenne(FPfad, ziel))
        return false;
    // The -wal file goes along: left behind, a new file of the same name would
    // take its pages for its own. The -shm file is only an index of it.
    const QString wal = FPfad + QStringLiteral("-wal");
    if (QFileInfo::exists(wal) && !benenne(wal, ziel + QStringLiteral("-wal"))) {
        benenne(ziel, FPfad);
        return false;
    }
    const QString shm = FPfad + QStringLiteral("-shm");
    if (QFileInfo::exists(shm) && !benenne(shm, ziel + QStringLiteral("-shm")))
        QFile::remove(shm);
    neuerName = QFileInfo(ziel).fileName();
    return true;
}

void TLernstandDatei::schuetzeDateien() {
    for (const QString& endung : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QByteArray name = QFile::encodeName(FPfad + endung);
        ::chmod(name.constData(), 0600);
    }
}

bool TLernstandDatei::oeffneZumSchreiben() {
    const QString ordnerPfad = QFileInfo(FPfad).absolutePath();
    if (!QFileInfo(ordnerPfad).isDir()) {
        if (!QDir().mkpath(ordnerPfad) || !QFileInfo(ordnerPfad).isDir()) {
            Abschalten(ordnerMeldung(ordner()));
            return false;
        }
        // Our own folder is the user's alone, like the file.
        ::chmod(QFile::encodeName(ordnerPfad).constData(), 0700);
    }

    // SQLite answers "busy" at once, without waiting, while another connection
    // recovers the -wal file of a killed writer or closes the file as the last
    // one. Opening then gives up at once, the record stays on, and the caller
    // tries again later: nothing here waits.
    QString beiseite;
    int verschoben = 0;
    for (;;) {
        if (!legeDateiAn())
            return false;
        // The file is looked into through SQLite alone, never through a descriptor of our
        // own: closing any descriptor of the file drops every lock this process holds on it,
        // those of the connections still writing included. Another program closing the file
        // would then take itself for the last one and delete the -wal and -shm files under
        // them. A file that is no database says so at SQLite's first read.
        if (!verbinde(false)) {
            Abschalten(FLetzterFehler.isValid() ? MeldungFuer(FLetzterFehler) : treiberMeldung());
            return false;
        }
        const Pruefung p = pruefeInhalt();
        switch (p) {
        case Pruefung::Bereit:
        case Pruefung::Neu:
            if (bringeAufStand()) {
                schuetzeDateien();
                FZustand = Zustand::Offen;
                melde(beiseite);
                return true;
            }
            break;
        case Pruefung::Beschaedigt:
        case Pruefung::Fremd: {
            trenne();
            const QString datei = QFileInfo(FPfad).fileName();
            QString neuerName;
            if (verschoben > 0 ||
                !legeBeiseite(p == Pruefung::Fremd ? QStringLiteral("fremd")
                                                   : QStringLiteral("beschaedigt"),
                              neuerName)) {
                Abschalten(nichtBeiseiteMeldung(datei, ordner()));
                return false;
            }
            ++verschoben;
            beiseite = beiseiteMeldung(p == Pruefung::Fremd, datei, neuerName, ordner());
            continue;
        }
        case Pruefung::Neuer:
            Abschalten(neuereMeldung(FPfad));
            return false;
        case Pruefung::Fehler:
            scheitere(FLetzterFehler);
            break;
        }
        return false;
    }
}

bool TLernstandDatei::oeffneZumLesen() {
    FLesenGescheitert = false;
    if (!QFileInfo(FPfad).isFile())
        return false;
    const auto nichtLesbar = [this](const QString& meldung) {
        trenne();
        FLesenGescheitert = true;
        if (!FLesefehlerGemeldet)
            melde(meldung);
        FLesefehlerGemeldet = true;
        return false;
    };
    if (!verbinde(true))
        return nichtLesbar(FLetzterFehler.isValid() ? lesefehlerMeldung(FPfad) : treiberMeldung());
    QSqlError fehler;
    const Kopfzahlen k = leseKopfzahlenAufEinmal(Verbindung(), fehler);
    if (!k.Gelesen)
        return nichtLesbar(lesefehlerMeldung(FPfad));
    if (k.Anwendung == LernstandAnwendung && k.Version == LernstandVersion &&
        k.UnsereTabellen == static_cast<int>(LernstandTabellen().size())) {
        FZustand = Zustand::Offen;
        return true;
    }
    if (k.Anwendung == LernstandAnwendung && k.Version > LernstandVersion)
        return nichtLesbar(neuereMeldung(FPfad));
    // A file that holds nothing yet is no fault: there is just nothing to read.
    if (k.Eintraege == 0) {
        trenne();
        return false;
    }
    return nichtLesbar(lesefehlerMeldung(FPfad));
}
