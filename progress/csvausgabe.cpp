#include "csvausgabe.h"

#include "lernstandabfrage.h"

#include <QIODevice>

#include <cstring>

namespace {

// Passes bytes on to another device, leaving out everything up to and including
// the first line end: the header row that each learner's CSV begins with.
class TOhneKopf : public QIODevice {
public:
    explicit TOhneKopf(QIODevice& ziel) : FZiel(ziel) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* daten, qint64 laenge) override {
        qint64 ab = 0;
        if (!FKopfVorbei) {
            // The header's fields hold no line break, so its end is the first LF.
            const void* lf = std::memchr(daten, '\n', static_cast<std::size_t>(laenge));
            if (!lf)
                return laenge;
            ab = static_cast<const char*>(lf) - daten + 1;
            FKopfVorbei = true;
        }
        const qint64 rest = laenge - ab;
        if (rest > 0 && FZiel.write(daten + ab, rest) != rest)
            return -1;
        return laenge;
    }

private:
    QIODevice& FZiel;
    bool FKopfVorbei = false;
};

} // namespace

bool SchreibeCsvFuer(TLernstandAbfrage& abfrage, const QStringList& lernende, QIODevice& ziel,
                     Bytereihenfolge marke) {
    if (lernende.isEmpty()) {
        // No learner: the header alone, as for a learner without exercises.
        return SchreibeLernstandCsv(abfrage, QString(), ziel, marke);
    }
    for (qsizetype i = 0; i < lernende.size(); ++i) {
        if (i == 0) {
            if (!SchreibeLernstandCsv(abfrage, lernende[i], ziel, marke))
                return false;
            continue;
        }
        TOhneKopf ohneKopf(ziel);
        if (!SchreibeLernstandCsv(abfrage, lernende[i], ohneKopf, Bytereihenfolge::OhneMarke))
            return false;
    }
    return true;
}
