/*
 * Builds spoken names by choosing a translatable pattern and filling in the number. A piece's name
 * is first resolved to a denomination, which then takes the same path.
 */
#include "sprechnamen.h"

#include "sprache.h"

std::string EuroSprechname(long long euro) {
    // One has texts of its own: other languages say "1 centime" but "2 centimes".
    return euro == 1 ? Uebersetze("Sprechnamen", "1 Euro")
                     : Einsetzen(Uebersetze("Sprechnamen", "%1 Euro"), {std::to_string(euro)});
}

std::string CentSprechname(long long cent) {
    return cent == 1 ? Uebersetze("Sprechnamen", "1 Cent")
                     : Einsetzen(Uebersetze("Sprechnamen", "%1 Cent"), {std::to_string(cent)});
}

std::string Sprechname(const Nennwert& n) {
    if (n.IstSchein)
        return Einsetzen(Uebersetze("Sprechnamen", "Schein %1 Euro"),
                         {std::to_string(n.Cent / 100)});
    // Cent holds whole cents: 50 takes the cent wording, 200 becomes 2 euros.
    return n.Cent < 100 ? CentSprechname(n.Cent) : EuroSprechname(n.Cent / 100);
}

std::string StueckSprechname(const std::string& stueckName) {
    const auto strich = stueckName.find('_');
    if (strich == std::string::npos)
        return {};
    // Cuts at the first "_", so a second one would stay in the code being compared.
    const std::string code = stueckName.substr(strich + 1);
    for (const Nennwert& n : Nennwerte) {
        if (code == n.Code)
            return Sprechname(n);
    }
    return {};
}
