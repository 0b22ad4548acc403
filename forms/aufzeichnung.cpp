#include "aufzeichnung.h"

#include "datenordner.h"
#include "klassenraummodul.h"
#include "lernstandschreiber.h"
#include "modulzugang.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <memory>
#include <utility>

namespace {

// How often a busy file is tried again, and after how long the window hears of it.
constexpr int WiederholenMs = 100;
constexpr int GeduldMs = 5000;

} // namespace

// The record's side of TAufzeichnung, living on its thread: everything here runs
// there, the module's loading included.
class TSchreibstube : public QObject {
public:
    using Melden = std::function<void(int bis, const QString& meldung, bool haengt)>;

    TSchreibstube(QString datei, QString modul, std::optional<Klassenraum> raum, QString klasse,
                  Melden melden)
        : FDatei(std::move(datei)), FModul(std::move(modul)), FRaum(std::move(raum)),
          FKlasse(std::move(klasse)), FMelden(std::move(melden)) {}

    ~TSchreibstube() override {
        // The end of the run: one more try for what waits, in order, then the writer
        // goes (on this thread, where its connections were made). A file still busy
        // after SQLite's own wait is not waited for once per exercise.
        if (FSchreiber) {
            for (const Auftrag& a : FWarten)
                if (a.Uebung && FSchreiber->Speichere(*a.Uebung) == Schreibergebnis::Belegt)
                    break;
        }
        FSchreiber.reset();
    }

    // One job for the record, done in the order handed over: an exercise to store, the
    // learner's choice of aimed drawing or of reading aloud to keep, or the learner's aimed
    // practice to read.
    struct Auftrag {
        QString Lernender;
        std::optional<Uebungseintrag> Uebung;
        std::optional<bool> Gezielt;
        std::optional<bool> Vorlesen;
        std::function<void(std::optional<Lernziel>)> Antwort; // called on this thread
    };

    // A failure here reports nothing by itself; its text waits in FMeldung until the first
    // exercise is worked off.
    void Bereiten() { bereit(); }

    void Nimm(Auftrag auftrag) {
        FWarten.push_back(std::move(auftrag));
        arbeite();
    }

private:
    // Makes the writer on first use and afterwards answers from FSchreiber or FAus. A failed load
    // is final for this object, so its message arises once and the module is not looked for again
    // with each exercise.
    bool bereit() {
        if (FSchreiber)
            return true;
        if (FAus)
            return false;
        const char* name = FRaum ? KlassenraumModul : LernstandSchreiberModul;
        const QString datei = FModul.isEmpty() ? ProgrammModul(QString::fromLatin1(name)) : FModul;
        const Modulzugang z =
            ModulFunktion(datei, FRaum ? KlassenraumSchnittstelle : LernstandSchreiberSchnittstelle,
                          FRaum ? KlassenSchreiberFunktion : LernstandSchreiberFunktion);
        if (FRaum) {
            if (const auto machen = reinterpret_cast<KlassenSchreiberMachen>(z.Funktion))
                FSchreiber.reset(machen(FDatei, *FRaum, FKlasse));
        } else if (const auto machen = reinterpret_cast<LernstandSchreiberMachen>(z.Funktion)) {
            FSchreiber.reset(machen(FDatei));
        }
        if (FSchreiber)
            return true;
        FAus = true;
        const QString teil = QString::fromLatin1(name);
        FMeldung = z.Stand == Modulstand::AndereVersion
                       //: %1 is the module's file name, %2 the version it was made for.
                       ? QCoreApplication::translate(
                             "TAufzeichnung",
                             "Dein Lernstand kann nicht gespeichert werden: Ein Teil von Tamblo "
                             "(%1) gehört zu einer anderen Version (%2). Du kannst weiter üben, "
                             "aber deine Übungen werden nicht aufgeschrieben.")
                             .arg(teil, z.Gefunden)
                       : QCoreApplication::translate(
                             "TAufzeichnung",
                             "Dein Lernstand kann nicht gespeichert werden: Ein Teil von Tamblo "
                             "fehlt (%1). Du kannst weiter üben, aber deine Übungen werden "
                             "nicht aufgeschrieben.")
                             .arg(teil);
        return false;
    }

    // The loading fault comes first; otherwise the writer is asked. Taking the text empties
    // FMeldung, so it is passed on once.
    QString nimmMeldung() {
        QString meldung = std::exchange(FMeldung, QString());
        if (meldung.isEmpty() && FSchreiber)
            meldung = FSchreiber->NimmMeldung();
        return meldung;
    }

    void arbeite() {
        while (!FWarten.empty()) {
            Auftrag& a = FWarten.front();
            if (!a.Uebung) {
                // Reading and keeping the choice wait behind the exercises before them, and
                // are tried once: a busy file answers nothing, and play goes on as it was.
                if (a.Gezielt && bereit())
                    FSchreiber->SetzeGezielt(a.Lernender, *a.Gezielt);
                if (a.Vorlesen && bereit())
                    FSchreiber->SetzeVorlesen(a.Lernender, *a.Vorlesen);
                if (a.Antwort)
                    a.Antwort(bereit() ? FSchreiber->LiesLernziel(a.Lernender) : std::nullopt);
                FWarten.pop_front();
                continue;
            }
            if (!FVersuchtSeit.isValid()) {
                FVersuchtSeit.start();
                FHaengtGemeldet = false;
            }
            if (bereit()) {
                if (FSchreiber->Speichere(*a.Uebung) == Schreibergebnis::Belegt) {
                    belegt();
                    return;
                }
            }
            FWarten.pop_front();
            FVersuchtSeit.invalidate();
            FMelden(++FErledigt, nimmMeldung(), false);
        }
    }

    // Reports a hanging file once per entry, at the first busy try 5000 ms or more after that
    // entry's first one, with FErledigt unchanged because nothing was finished. The retries go on
    // regardless.
    void belegt() {
        if (!FHaengtGemeldet && FVersuchtSeit.elapsed() >= GeduldMs) {
            FHaengtGemeldet = true;
            FMelden(FErledigt, nimmMeldung(), true);
        }
        if (!FNochmal) {
            // Created here, on the worker's thread, because a QTimer has to be started on the
            // thread it belongs to.
            FNochmal = new QTimer(this);
            FNochmal->setSingleShot(true);
            FNochmal->setInterval(WiederholenMs);
            connect(FNochmal, &QTimer::timeout, this, [this] { arbeite(); });
        }
        FNochmal->start();
    }

    QString FDatei;
    QString FModul;
    std::optional<Klassenraum> FRaum;
    QString FKlasse;
    Melden FMelden;
    std::unique_ptr<TLernstandSchreiber> FSchreiber;
    bool FAus = false;
    QString FMeldung;
    std::deque<Auftrag> FWarten;
    int FErledigt = 0;
    // Since the first try of the exercise first in line.
    QElapsedTimer FVersuchtSeit;
    bool FHaengtGemeldet = false;
    QTimer* FNochmal = nullptr;
};

namespace {

// Hands a job to the record's thread, behind those handed before.
void geben(TSchreibstube* stube, TSchreibstube::Auftrag auftrag) {
    QMetaObject::invokeMethod(
        stube, [stube, a = std::move(auftrag)]() mutable { stube->Nimm(std::move(a)); },
        Qt::QueuedConnection);
}

} // namespace

TAufzeichnung::TAufzeichnung(QString datei, QString lernender, QString modul)
    : TAufzeichnung(std::move(datei), std::move(lernender), std::nullopt, QString(),
                    std::move(modul)) {}

TAufzeichnung::TAufzeichnung(QString datei, QString lernender, Klassenraum raum, QString klasse,
                             QString modul)
    : TAufzeichnung(std::move(datei), std::move(lernender),
                    std::optional<Klassenraum>(std::move(raum)), std::move(klasse),
                    std::move(modul)) {
    // The sender starts now, not with the first check.
    QMetaObject::invokeMethod(
        FStube, [s = FStube] { s->Bereiten(); }, Qt::QueuedConnection);
}

TAufzeichnung::TAufzeichnung(QString datei, QString lernender, std::optional<Klassenraum> raum,
                             QString klasse, QString modul)
    : FLernender(std::move(lernender)) {
    // Called on the worker's thread; the queued call brings the result to the thread of this
    // object, so FErledigt, FMeldung and FWartend need no lock.
    const auto melden = [this](int bis, const QString& meldung, bool haengt) {
        QMetaObject::invokeMethod(
            this, [this, bis, meldung, haengt] { erledigt(bis, meldung, haengt); },
            Qt::QueuedConnection);
    };
    // Has no parent, since Qt does not move an object with a parent to another thread.
    FStube = new TSchreibstube(std::move(datei), std::move(modul), std::move(raum),
                               std::move(klasse), melden);
    FStube->moveToThread(&FFaden);
    // The deferred delete runs on the worker's thread as it ends, so wait() in the destructor
    // returns only after ~TSchreibstube has made its last tries.
    QObject::connect(&FFaden, &QThread::finished, FStube, &QObject::deleteLater);
    FFaden.setObjectName(QStringLiteral("Lernstand"));
    FFaden.start();
}

TAufzeichnung::~TAufzeichnung() {
    FFaden.quit();
    FFaden.wait();
}

void TAufzeichnung::Speichere(Uebungseintrag eintrag) {
    eintrag.Lernender = FLernender;
    ++FUebergeben;
    geben(FStube, {FLernender, std::move(eintrag), std::nullopt, std::nullopt, nullptr});
}

void TAufzeichnung::SetzeGezielt(bool an) {
    geben(FStube, {FLernender, std::nullopt, an, std::nullopt, nullptr});
}

void TAufzeichnung::SetzeVorlesen(bool an) {
    geben(FStube, {FLernender, std::nullopt, std::nullopt, an, nullptr});
}

void TAufzeichnung::LiesLernziel(std::function<void(const std::optional<Lernziel>&)> antwort) {
    // The answer comes back to this object's thread; gone with it, it is dropped.
    QPointer<TAufzeichnung> hier(this);
    auto zurueck = [hier, antwort = std::move(antwort)](std::optional<Lernziel> ziel) {
        if (!hier)
            return;
        QMetaObject::invokeMethod(
            hier.data(),
            [hier, antwort, ziel = std::move(ziel)] {
                if (hier)
                    antwort(ziel);
            },
            Qt::QueuedConnection);
    };
    geben(FStube, {FLernender, std::nullopt, std::nullopt, std::nullopt, std::move(zurueck)});
}

// With three entries handed over and two done, the callback is kept with Bis 3 and runs once
// erledigt reports 3. With nothing outstanding it runs at once, inside this call.
void TAufzeichnung::Danach(std::function<void(const QString& meldung)> danach) {
    if (FErledigt >= FUebergeben) {
        danach(std::exchange(FMeldung, QString()));
        return;
    }
    FWartend.push_back({FUebergeben, std::move(danach)});
}

void TAufzeichnung::erledigt(int bis, const QString& meldung, bool haengt) {
    FErledigt = bis;
    // Messages gather here, one per line, until a callback takes them.
    if (!meldung.isEmpty())
        FMeldung = FMeldung.isEmpty() ? meldung : FMeldung + QLatin1Char('\n') + meldung;
    // The due callbacks are taken out of FWartend before any runs, because one of them may call
    // Danach and change the list. The first gets the gathered message, the others an empty one. A
    // hanging file releases them all, whatever their Bis.
    std::vector<Wartend> faellig;
    for (auto it = FWartend.begin(); it != FWartend.end();) {
        if (haengt || it->Bis <= FErledigt) {
            faellig.push_back(std::move(*it));
            it = FWartend.erase(it);
        } else {
            ++it;
        }
    }
    for (Wartend& w : faellig)
        w.Danach(std::exchange(FMeldung, QString()));
}
