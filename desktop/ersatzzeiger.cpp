#include "ersatzzeiger.h"

namespace {
Ersatzzeiger* aktiv = nullptr;
}

Ersatzzeiger::Ersatzzeiger(QPoint start) : FPosition(start), FVorher(aktiv) {
    aktiv = this;
}

Ersatzzeiger::~Ersatzzeiger() {
    aktiv = FVorher;
}

Ersatzzeiger* Ersatzzeiger::Aktiv() {
    return aktiv;
}
