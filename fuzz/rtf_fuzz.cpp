// libFuzzer target for the RTF reader. Besides crashes and sanitizer errors it checks
// what every result must keep to: either a document or a message, valid UTF-8
// without line ends, sizes, colours and indents within their limits.

#include "../tests/rtf/ist_utf8.h"
#include "rtfleser.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void Pruefen(bool bedingung, const char* was) {
    if (!bedingung) {
        std::fprintf(stderr, "Ergebnis verletzt: %s\n", was);
        std::abort();
    }
}

bool FarbeOk(int wert) {
    return wert >= 0 && wert <= 255;
}

bool EinzugOk(int twips) {
    return twips >= -31680 && twips <= 31680;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view eingabe(reinterpret_cast<const char*>(daten), groesse);
    const rtf::TErgebnis ergebnis = rtf::TRtfLeser::Lesen(eingabe);
    Pruefen(ergebnis.Ok == ergebnis.Fehler.empty(), "Ok genau ohne Meldung");
    Pruefen(ergebnis.Ok || ergebnis.Dokument.Absaetze.empty(), "Fehler ohne Dokument");
    std::size_t textLaenge = 0;
    for (const rtf::TAbsatz& absatz : ergebnis.Dokument.Absaetze) {
        Pruefen(EinzugOk(absatz.EinzugLinks) && EinzugOk(absatz.EinzugRechts) &&
                    EinzugOk(absatz.EinzugErsteZeile),
                "Einzug in Grenzen");
        for (const rtf::TLauf& lauf : absatz.Laeufe) {
            Pruefen(!lauf.Text.empty(), "kein leerer Lauf");
            Pruefen(IstUtf8(lauf.Text), "Text ist UTF-8");
            Pruefen(lauf.Text.find_first_of("\r\n") == std::string::npos, "keine Zeilenenden");
            Pruefen(IstUtf8(lauf.Schriftart) && lauf.Schriftart.size() <= 104,
                    "Schriftname kurz und UTF-8");
            Pruefen(lauf.Halbpunkte >= 2 && lauf.Halbpunkte <= 800, "Schriftgröße in Grenzen");
            Pruefen(!lauf.Farbe || (FarbeOk(lauf.Farbe->Rot) && FarbeOk(lauf.Farbe->Gruen) &&
                                    FarbeOk(lauf.Farbe->Blau)),
                    "Farbe in Grenzen");
            textLaenge += lauf.Text.size();
        }
    }
    // Each input byte gives at most one character of at most 4 bytes.
    Pruefen(textLaenge <= 4 * groesse, "Text wächst linear");
    Pruefen(ergebnis.Dokument.Absaetze.size() <= groesse, "Absätze wachsen linear");
    return 0;
}
