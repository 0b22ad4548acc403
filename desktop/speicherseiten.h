#pragma once

#include <cstddef>
#include <vector>

// Lets the memory pages of read-only data that the program file brings (embedded
// pictures, say) go from the process once they have been read: they stop counting
// in its resident size, and the system reads them in again from the file should they
// be touched once more. Only whole pages inside [anfang, anfang + laenge) go. Does
// nothing where the system cannot; the data stays readable either way.
void NurGeleseneSeitenFreigeben(const void* anfang, std::size_t laenge);

// A stretch of this process's memory.
struct Speicherbereich {
    const void* Anfang;
    std::size_t Laenge;
};

// The parts of the loaded file (the program or a library) that holds `adresse` which the
// process only ever reads: its code and constants, never a part the loader or the program has
// written to. Those are the stretches NurGeleseneSeitenFreigeben may be given. Empty when no
// loaded file holds the address.
std::vector<Speicherbereich> NurGeleseneTeile(const void* adresse);

// Whether [anfang, anfang + laenge) lies wholly inside one of `teile`.
bool LiegtIn(const std::vector<Speicherbereich>& teile, const void* anfang, std::size_t laenge);
