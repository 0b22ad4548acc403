#pragma once

#include "pgparameter.h"
#include "pgverbindung.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QThread;

// A step the server's thread hands back to the window's thread.
using TServerschritt = std::function<void()>;

// The connection to the school's server on a thread of its own (TServerfaden's).
class TServerarbeiter : public QObject {
    Q_OBJECT
public:
    explicit TServerarbeiter(PgParameter server) : FVerbindung(std::move(server)) {}
    TPgVerbindung& Verbindung() { return FVerbindung; }

signals:
    void Beantwortet(const TServerschritt& schritt);

private:
    TPgVerbindung FVerbindung;
};

// The teacher's questions to the school's server, asked on a thread of their own: the
// window hands a question over and goes on, and the answer comes back to the window's
// thread, in the order asked. A server that gives no answer within the question's
// patience is given up: Zeitueberschreitung says so, answers still due are dropped,
// and the next question starts on a fresh connection and thread, while the old thread
// ends by itself whenever libpq lets it go.
class TServerfaden : public QObject {
    Q_OBJECT
public:
    // Within the teacher's connection's time-out (connect_timeout 10 s, Klassenserver).
    static constexpr int StandardGeduldMs = 8000;

    explicit TServerfaden(PgParameter server, QObject* eltern = nullptr);
    ~TServerfaden() override;

    // Runs `frage` with the connection on the server's thread, then `antwort` with
    // its result on this object's thread.
    template <typename R>
    void Frage(std::function<R(TPgVerbindung&)> frage, std::function<void(R)> antwort,
               int geduldMs = StandardGeduldMs) {
        TServerarbeiter* a = gestellt(geduldMs);
        QMetaObject::invokeMethod(
            a,
            [a, frage = std::move(frage), antwort = std::move(antwort)] {
                auto ergebnis = std::make_shared<R>(frage(a->Verbindung()));
                emit a->Beantwortet([antwort, ergebnis] { antwort(std::move(*ergebnis)); });
            },
            Qt::QueuedConnection);
    }

    // Whether a question waits for its answer.
    bool Fragt() const { return FOffen > 0; }

signals:
    // Every question asked so far is answered or given up.
    void Bereit();
    // The server gave no answer in time; the questions still open are given up.
    void Zeitueberschreitung();

private:
    TServerarbeiter* gestellt(int geduldMs);
    void beantwortet(const TServerschritt& schritt);
    void aufgeben();

    PgParameter FServer;
    QThread* FFaden = nullptr;
    TServerarbeiter* FArbeiter = nullptr;
    int FOffen = 0;
    int FGeduldMs = 0;
    QTimer FGeduld;
};
