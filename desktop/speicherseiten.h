#pragma once

#include <cstddef>

// Lets the memory pages of read-only data that the program file brings (embedded
// pictures, say) go from the process once they have been read: they stop counting
// in its resident size, and the system reads them in again from the file should they
// be touched once more. Only whole pages inside [anfang, anfang + laenge) go. Does
// nothing where the system cannot; the data stays readable either way.
void NurGeleseneSeitenFreigeben(const void* anfang, std::size_t laenge);
