#pragma once

// Das Ergebnis des RTF-Lesers: eine Liste von Absätzen mit ihren Textläufen.
// Reine Daten ohne Qt; das Übertragen in ein QTextDocument macht rtfdokument.h.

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

// Ein Stück Text mit durchgehend gleicher Zeichenformatierung.
// Der Text ist UTF-8; "\t" steht für einen Tabulator, U+2028 für einen
// Zeilenumbruch innerhalb des Absatzes (\line).
struct TLauf {
    std::string Text;
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    int Halbpunkte = 24;         // Schriftgröße in halben Punkten (\fs)
    std::optional<TFarbe> Farbe; // leer: die Standardfarbe der Anzeige
    std::string Schriftart;      // leer: die Standardschrift der Anzeige
};

// Einzüge in Twips (1/1440 Zoll), wie sie in der Datei stehen. Halbpunkte ist die
// Schriftgröße am Absatzende; sie bestimmt die Höhe eines leeren Absatzes.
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

// Ok ist falsch, wenn die Datei nicht gelesen werden konnte; Fehler sagt dann
// auf Deutsch, warum, und Dokument ist leer.
struct TErgebnis {
    bool Ok = false;
    std::string Fehler;
    TDokument Dokument;
};

} // namespace rtf
