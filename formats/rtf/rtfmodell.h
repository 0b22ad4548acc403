#pragma once

// The result of the RTF reader: a list of paragraphs with their runs of text.
// Plain data without Qt; rtfdokument.h carries it over into a QTextDocument.

#include <optional>
#include <string>
#include <vector>

namespace rtf {

enum class TAusrichtung { Links, Mitte, Rechts, Blocksatz };

struct TFarbe {
    int Rot = 0;
    int Gruen = 0;
    int Blau = 0;
    bool operator==(const TFarbe&) const = default;
};

// A piece of text with the same character formatting throughout.
// The text is UTF-8; "\t" stands for a tab, U+2028 for a line break
// within the paragraph (\line).
struct TLauf {
    std::string Text;
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    int Halbpunkte = 24;         // font size in half points (\fs)
    std::optional<TFarbe> Farbe; // empty: the view's default colour
    std::string Schriftart;      // empty: the view's default font
};

// Indents in twips (1/1440 inch), as they stand in the file. Halbpunkte is the
// font size at the end of the paragraph; it sets the height of an empty paragraph.
struct TAbsatz {
    TAusrichtung Ausrichtung = TAusrichtung::Links;
    int Halbpunkte = 24;
    int EinzugLinks = 0;
    int EinzugRechts = 0;
    int EinzugErsteZeile = 0;
    std::vector<TLauf> Laeufe;
};

struct TDokument {
    std::vector<TAbsatz> Absaetze;
};

// Ok is false when the file could not be read; Fehler then says why, in German,
// and Dokument is empty.
struct TErgebnis {
    bool Ok = false;
    std::string Fehler;
    TDokument Dokument;
};

} // namespace rtf
