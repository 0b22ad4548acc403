/*
 * Makes finished texts from source texts: a replaceable function pointer translates, placeholders
 * take values, and amounts get the stored currency form. Pointer, form and counter are plain
 * globals without locking, changed together by SetzeSprache.
 */
#include "sprache.h"

#include <vector>

namespace {
Uebersetzer gUebersetzer = nullptr;
Betragsform gForm;
unsigned gSprachstand = 0;
} // namespace

Betragsform DeutscheBetragsform() {
    return {};
}

void SetzeSprache(Uebersetzer uebersetzer, const Betragsform& form) {
    gUebersetzer = uebersetzer;
    gForm = form;
    ++gSprachstand;
}

unsigned Sprachstand() {
    return gSprachstand;
}

std::string Uebersetze(const char* kontext, const char* text) {
    return gUebersetzer ? gUebersetzer(kontext, text) : std::string(text);
}

std::string Einsetzen(const std::string& text, std::initializer_list<std::string> werte) {
    const std::vector<std::string> w(werte);
    std::string aus;
    aus.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            // With two values "%3" gives n = 2, fails the bound below and stays in the text as
            // written, as does a "%" at the very end.
            const size_t n = static_cast<size_t>(text[i + 1] - '1');
            if (n < w.size()) {
                aus += w[n];
                ++i;
                continue;
            }
        }
        aus += text[i];
    }
    return aus;
}

std::string MitWaehrung(const std::string& betragText) {
    std::string zahl = betragText;
    // Changes each comma, so the number must come without grouping commas.
    for (char& c : zahl) {
        if (c == ',')
            c = gForm.Komma;
    }
    return gForm.Vor + zahl + gForm.Nach;
}
