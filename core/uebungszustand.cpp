#include "uebungszustand.h"

std::string NaechsterBildname(Uebungszustand& z) {
    const std::string k = "img" + std::to_string(z.BildNummer);
    if (z.LetzterBildname.find(k) != std::string::npos)
        ++z.BildNummer;
    z.LetzterBildname = "img" + std::to_string(z.BildNummer) + z.GeldKennung;
    return z.LetzterBildname;
}
