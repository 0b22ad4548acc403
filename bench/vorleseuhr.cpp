// A voice module for the reading-aloud benchmark: the program's own module (VORLESE_MODUL)
// behind it, with the moment each sentence is handed to it noted down, on the clock of
// NowMs (ereignisse.h).
#include "vorlesemodul.h"

#include <QLibrary>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace {

std::mutex sperre;
std::vector<double> zeiten;

double jetztMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

class TUhrAusgabe : public Sprachausgabe {
public:
    explicit TUhrAusgabe(Sprachausgabe* echt) : FEcht(echt) {}
    bool Spricht(const QString& sprache, QString* warum) override {
        return FEcht->Spricht(sprache, warum);
    }
    void Sage(const QString& satz) override {
        {
            const std::lock_guard<std::mutex> halten(sperre);
            zeiten.push_back(jetztMs());
        }
        FEcht->Sage(satz);
    }
    bool BildschirmleserLaeuft() override { return FEcht->BildschirmleserLaeuft(); }

private:
    std::unique_ptr<Sprachausgabe> FEcht;
};

} // namespace

extern "C" Q_DECL_EXPORT const char* tamblo_modul_schnittstelle() {
    return VorleseSchnittstelle;
}

extern "C" Q_DECL_EXPORT Sprachausgabe* tamblo_sprachausgabe_machen() {
    QLibrary echt(QStringLiteral(VORLESE_MODUL));
    const auto machen = reinterpret_cast<SprachausgabeMachen>(echt.resolve(SprachausgabeFunktion));
    if (!machen) {
        std::fprintf(stderr, "vorleseuhr: %s\n", qPrintable(echt.errorString()));
        std::abort();
    }
    return new TUhrAusgabe(machen());
}

// The moments of the sentences handed over so far, from the `ab`-th on, into `ziel`
// (at most `platz`); returns how many there are from `ab` on.
extern "C" Q_DECL_EXPORT std::size_t tamblo_bench_vorlesezeiten(std::size_t ab, double* ziel,
                                                                std::size_t platz) {
    const std::lock_guard<std::mutex> halten(sperre);
    const std::size_t n = zeiten.size() > ab ? zeiten.size() - ab : 0;
    for (std::size_t i = 0; i < n && i < platz; ++i)
        ziel[i] = zeiten[ab + i];
    return n;
}
