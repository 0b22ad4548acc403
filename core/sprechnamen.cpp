#include "sprechnamen.h"

std::string Sprechname(const Nennwert& n) {
    // The code is the number followed by C (cent) or E (euro).
    std::string code = n.Code;
    const char einheit = code.back();
    code.pop_back();
    std::string name = code + (einheit == 'C' ? " Cent" : " Euro");
    return n.IstSchein ? "Schein " + name : name;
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
