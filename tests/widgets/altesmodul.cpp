// A store module left from another version of the program: it answers an older
// interface id, and its writer must never be made.
#include <QtGlobal>

#include <cstdlib>

extern "C" Q_DECL_EXPORT const char* tamblo_modul_schnittstelle() {
    return "de.tamblo.Lernstandschreiber/1";
}

extern "C" Q_DECL_EXPORT void* tamblo_lernstand_schreiber(const void*) {
    std::abort();
}
