/*
 * Makes names for pieces and compares them without regard to ASCII case.
 */
#include "uebungszustand.h"

std::string NaechsterBildname(Stueckregister& z) {
    const std::string k = "img" + std::to_string(z.BildNummer);
    // The number moves on only once the last name used it: the first call gives "img0_1C" for
    // "_1C", the next finds "img0" there and takes 1.
    if (z.LetzterBildname.find(k) != std::string::npos)
        ++z.BildNummer;
    z.LetzterBildname = "img" + std::to_string(z.BildNummer) + z.GeldKennung;
    return z.LetzterBildname;
}

namespace {
char kleinAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

bool GleicherName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (kleinAscii(a[i]) != kleinAscii(b[i]))
            return false;
    }
    return true;
}
