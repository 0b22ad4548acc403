#include "speicherseiten.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

void NurGeleseneSeitenFreigeben(const void* anfang, std::size_t laenge) {
    const auto seite = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    if (seite == 0 || laenge == 0)
        return;
    const auto von = reinterpret_cast<std::uintptr_t>(anfang);
    const std::uintptr_t erste = (von + seite - 1) / seite * seite;
    const std::uintptr_t ende = (von + laenge) / seite * seite;
    if (ende <= erste)
        return;
    // The pages belong to a read-only mapping of the program file: dropping them loses
    // nothing, the next read brings the file's bytes back.
    madvise(reinterpret_cast<void*>(erste), ende - erste, MADV_DONTNEED);
}
