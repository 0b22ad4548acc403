#pragma once

// A small RTF reader without Qt. It reads exactly this subset:
//
//  - Groups { }, control words with a number, and control symbols; \{ \} \\ as characters.
//  - Paragraphs: \par (also "\" before a line end), \page, \sect and \row end a
//    paragraph; \line becomes U+2028, \tab, \cell and \nestcell become "\t".
//  - Characters: \b \i \ul (0 turns them off), \ulnone, underline variants such as
//    \uld count as \ul, \fsN (half points), \fN with {\fonttbl}, \deffN, \cfN with
//    {\colortbl}, \plain.
//  - Paragraph format: \ql \qc \qr \qj, \liN \riN \fiN (twips), \pard.
//  - Text: \'hh and bytes from 0x80 up in code page 1252 (0x81, 0x8D, 0x8F, 0x90 and
//    0x9D become U+0081 etc., as on Windows), \uN with \ucN (skip N substitute
//    characters; a negative N counts +65536; surrogate pairs are joined, lone
//    halves become U+FFFD), \~ \- \_, \emdash \endash \bullet \lquote
//    \rquote \ldblquote \rdblquote \enspace \emspace. Control characters below 0x20
//    (except tab), 0x7F and line ends within the text are skipped.
//  - Skipped: {\* ...} groups, pictures, objects, headers and footers,
//    footnotes, {\info}, {\stylesheet}, list and field instructions and similar
//    destinations; \binN skips N bytes.
//
// Not read: tables as tables, lists, styles, spacing, background colours,
// pictures, and code pages other than 1252 (\ansicpg is skipped). Unknown control
// words are skipped. Numbers after control words are capped at ±10^9, \fs is limited
// to 2..800 and indents to ±31680 twips.
//
// Errors (a result with Ok = false and a German message): the data do not begin
// with "{\rtf", the groups are nested deeper than MaxTiefe, or the data end
// before the outermost group is closed. Whatever follows the outermost group is
// not read. The reader does not throw (except when out of memory), does not
// recurse, and needs time and memory linear in the length of the data.

#include "rtfmodell.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rtf {

class TRtfLeser {
public:
    static constexpr std::size_t MaxTiefe = 1000;

    static TErgebnis Lesen(std::string_view daten);

private:
    enum class TZiel { Text, Ueberspringen, Schrifttabelle, Farbtabelle };

    // What a group saves when it opens and gets back when it closes.
    struct TZustand {
        bool Fett = false;
        bool Kursiv = false;
        bool Unterstrichen = false;
        int Halbpunkte = 24;
        int Schrift = -1; // -1: the font from \deff
        int Farbe = -1;   // -1: default colour
        int Ersatzzeichen = 1;
        TZiel Ziel = TZiel::Text;
        TAusrichtung Ausrichtung = TAusrichtung::Links;
        int EinzugLinks = 0;
        int EinzugRechts = 0;
        int EinzugErsteZeile = 0;
    };

    explicit TRtfLeser(std::string_view daten) : FDaten(daten) {}

    TErgebnis Ausfuehren();
    void Steuerwort();
    void Steuersymbol(char zeichen);
    void Wort(std::string_view wort, bool hatZahl, int zahl);
    void Textbyte(unsigned char byte);
    void Unicode(int zahl);
    void Zeichen(char32_t zeichen);
    void AbsatzBeenden();
    void SchriftEintragen();
    void FarbeEintragen();
    bool ErsatzzeichenSchlucken();
    bool GleichesZeichenformat(const TZustand& a, const TZustand& b) const;

    std::string_view FDaten;
    std::size_t FPos = 0;
    std::vector<TZustand> FStapel;
    TZustand FZustand;
    TDokument FDokument;
    TAbsatz FAbsatz;
    TZustand FLaufFormat; // character format of the last run of FAbsatz
    std::map<int, std::string> FSchriften;
    int FStandardSchrift = 0;
    std::vector<std::optional<TFarbe>> FFarben;
    int FRot = 0;
    int FGruen = 0;
    int FBlau = 0;
    bool FFarbeAngegeben = false;
    int FSchriftNummer = -1;
    std::string FSchriftName;
    int FErsatzRest = 0;
    char32_t FHoheHaelfte = 0;
};

} // namespace rtf
