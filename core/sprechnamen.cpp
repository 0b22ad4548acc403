#include "sprechnamen.h"

#include "sprache.h"

std::string Sprechname(const Nennwert& n) {
    // The code is the number followed by C (cent) or E (euro).
    std::string code = n.Code;
    const char einheit = code.back();
    code.pop_back();
    // One has texts of its own: other languages say "1 centime" but "2 centimes".
    if (code == "1")
        return einheit == 'C' ? Uebersetze("Sprechnamen", "1 Cent")
                              : Uebersetze("Sprechnamen", "1 Euro");
    if (einheit == 'C')
        return Einsetzen(Uebersetze("Sprechnamen", "%1 Cent"), {code});
    return Einsetzen(n.IstSchein ? Uebersetze("Sprechnamen", "Schein %1 Euro")
                                 : Uebersetze("Sprechnamen", "%1 Euro"),
                     {code});
}

std::string StueckSprechname(const std::string& stueckName) {
    const auto strich = stueckName.find('_');
    if (strich == std::string::npos)
        return {};
    const std::string code = stueckName.substr(strich + 1);
    for (const Nennwert& n : Nennwerte) {
        if (code == n.Code)
            return Sprechname(n);
    }
    return {};
}
