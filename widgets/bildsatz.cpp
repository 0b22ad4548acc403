/*
 * Holds a picture and, behind a shared pointer, a recipe for its double-size form that runs at the
 * first call of Doppelt and serves every copy.
 */
#include "bildsatz.h"

namespace {
int gemacht = 0;
}

Bildsatz::Bildsatz(const QImage& einfach) : FEinfach(einfach) {}

Bildsatz::Bildsatz(const QImage& einfach, Rezept doppelt) : FEinfach(einfach) {
    if (doppelt && !einfach.isNull())
        FDoppelt = std::make_shared<Doppel>(Doppel{std::move(doppelt), {}});
}

bool Bildsatz::HatDoppelt() const {
    return FDoppelt && (FDoppelt->rezept || !FDoppelt->bild.isNull());
}

bool Bildsatz::DoppeltGemacht() const {
    return FDoppelt && !FDoppelt->bild.isNull();
}

QImage Bildsatz::Doppelt() const {
    if (!FDoppelt)
        return {};
    if (FDoppelt->rezept) {
        // The recipe is taken out before it runs, so it runs only once even if its picture is
        // rejected, and what it captured can be released afterwards.
        const Rezept rezept = std::move(FDoppelt->rezept);
        FDoppelt->rezept = nullptr;
        QImage bild = rezept();
        ++gemacht;
        if (bild.size() == FEinfach.size() * 2) {
            bild.setDevicePixelRatio(2);
            FDoppelt->bild = bild;
        }
    }
    return FDoppelt->bild;
}

Bildsatz Bildsatz::Umgewandelt(const std::function<QImage(const QImage&)>& f) const {
    if (!HatDoppelt())
        return Bildsatz(f(FEinfach));
    // The copy shares its double-size picture with this set, so the source's is made only once for
    // both.
    const Bildsatz quelle = *this;
    return Bildsatz(f(FEinfach), [quelle, f] { return f(quelle.Doppelt()); });
}

int Bildsatz::AnzahlGemacht() {
    return gemacht;
}
