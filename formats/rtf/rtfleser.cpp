/*
 * Turns RTF bytes into paragraphs and runs in one forward pass. Ausfuehren takes the bytes one by
 * one: braces save and restore the formatting state on a stack, a backslash goes to Steuerwort,
 * other bytes to Textbyte. Characters from escapes, Unicode words and plain bytes meet in Zeichen,
 * which appends them to the current run or font name or drops them, depending on the destination
 * of the open group. Fonts and colours are looked up when a run starts, so their tables must come
 * before the text that uses them.
 */
#include "rtfleser.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace rtf {

namespace {

constexpr std::int64_t ZahlGrenze = 1'000'000'000; // larger numbers are capped to this
constexpr std::size_t WortLaenge = 32;             // there are no longer control words
// Counted in UTF-8 bytes and tested before a character is added, so a name can end up slightly
// longer but is never cut inside a character.
constexpr std::size_t SchriftnameLaenge = 100;
constexpr int EinzugGrenze = 31680; // 22 inches in twips
// Stands in for lone surrogate halves and for numbers outside the Unicode range.
constexpr char32_t Ersatz = 0xFFFD;

// Code page 1252 differs from Latin-1 only in 0x80..0x9F.
constexpr std::array<char16_t, 32> Cp1252Mitte = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes outside the table have the same number in Unicode. Example: 0x93 takes entry 19, the
// opening quote U+201C, while 0xE4 stays U+00E4.
char32_t AusCp1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return Cp1252Mitte[byte - 0x80];
    }
    return byte;
}

// Appends z as one to four UTF-8 bytes; U+20AC becomes E2 82 AC. It does not check z: Unicode()
// has to keep surrogates and values above 0x10FFFF away, or the text would no longer be valid
// UTF-8.
void Utf8Anhaengen(std::string& text, char32_t z) {
    if (z < 0x80) {
        text += static_cast<char>(z);
    } else if (z < 0x800) {
        text += static_cast<char>(0xC0 | (z >> 6));
        text += static_cast<char>(0x80 | (z & 0x3F));
    } else if (z < 0x10000) {
        text += static_cast<char>(0xE0 | (z >> 12));
        text += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (z & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (z >> 18));
        text += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (z & 0x3F));
    }
}

bool IstBuchstabe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// Returns -1 for anything but a hex digit, which Steuersymbol uses to recognise a malformed
// escape.
int HexWert(char c) {
    if (IstZiffer(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

int Begrenzt(std::int64_t zahl, int unten, int oben) {
    return static_cast<int>(std::clamp<std::int64_t>(zahl, unten, oben));
}

// Destinations whose content is not part of the visible text.
constexpr auto UebersprungeneZiele = std::to_array<std::string_view>({"annotation",
                                                                      "atnauthor",
                                                                      "atnid",
                                                                      "author",
                                                                      "bkmkend",
                                                                      "bkmkstart",
                                                                      "colorschememapping",
                                                                      "comment",
                                                                      "datastore",
                                                                      "do",
                                                                      "docvar",
                                                                      "fldinst",
                                                                      "filetbl",
                                                                      "fontemb",
                                                                      "fontfile",
                                                                      "footer",
                                                                      "footerf",
                                                                      "footerl",
                                                                      "footerr",
                                                                      "footnote",
                                                                      "generator",
                                                                      "header",
                                                                      "headerf",
                                                                      "headerl",
                                                                      "headerr",
                                                                      "info",
                                                                      "latentstyles",
                                                                      "listoverridetable",
                                                                      "listtable",
                                                                      "mmathPr",
                                                                      "nonshppict",
                                                                      "objdata",
                                                                      "object",
                                                                      "pgdsctbl",
                                                                      "pict",
                                                                      "pn",
                                                                      "private",
                                                                      "revtbl",
                                                                      "rsidtbl",
                                                                      "shp",
                                                                      "stylesheet",
                                                                      "tc",
                                                                      "template",
                                                                      "themedata",
                                                                      "userprops",
                                                                      "xmlnstbl"});

// All these words set the same single flag, so the kind of line is lost. "ulnone" is missing on
// purpose of the lookup: Wort handles it separately, as it switches off whatever its number.
constexpr auto UnterstreichWoerter = std::to_array<std::string_view>(
    {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd",
     "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"});

struct TBenanntesZeichen {
    std::string_view Wort;
    char32_t Zeichen;
};

// Wort searches this table last, after the formatting words. The characters then pass through
// Zeichen like ordinary text and take the current format.
constexpr auto BenannteZeichen = std::to_array<TBenanntesZeichen>({
    {"tab", U'\t'},
    {"cell", U'\t'},
    {"nestcell", U'\t'},
    {"line", 0x2028},
    {"emdash", 0x2014},
    {"endash", 0x2013},
    {"bullet", 0x2022},
    {"lquote", 0x2018},
    {"rquote", 0x2019},
    {"ldblquote", 0x201C},
    {"rdblquote", 0x201D},
    {"enspace", 0x2002},
    {"emspace", 0x2003},
    {"qmspace", 0x2005},
    {"zwnj", 0x200C},
});

// Compares exactly, with upper and lower case distinct, as RTF control words are case-sensitive.
template <std::size_t N>
bool Enthaelt(const std::array<std::string_view, N>& liste, std::string_view wort) {
    return std::find(liste.begin(), liste.end(), wort) != liste.end();
}

} // namespace

// Builds a fresh reader for each call, so no fonts, colours or state carry over. daten is only
// viewed and has to stay alive until the call returns.
TErgebnis TRtfLeser::Lesen(std::string_view daten) {
    TRtfLeser leser(daten);
    return leser.Ausfuehren();
}

TErgebnis TRtfLeser::Ausfuehren() {
    TErgebnis ergebnis;
    constexpr std::string_view Kopf = "{\\rtf";
    // A letter after the header means another, longer control word: "{\rtf1" is accepted, "{\rtfx"
    // is not. substr shortens itself on short data, so a file of two bytes simply fails the
    // comparison.
    if (FDaten.substr(0, Kopf.size()) != Kopf ||
        (FDaten.size() > Kopf.size() && IstBuchstabe(FDaten[Kopf.size()]))) {
        ergebnis.Fehler = "Die Datei ist keine RTF-Datei.";
        return ergebnis;
    }
    // Only the brace is stepped over; the word "rtf" itself then runs through Steuerwort and is
    // ignored there as unknown.
    FPos = 1; // the outermost group is open; FStapel holds only the inner ones
    while (FPos < FDaten.size()) {
        const char c = FDaten[FPos++];
        switch (c) {
        case '{':
            if (FStapel.size() >= MaxTiefe) {
                ergebnis.Fehler = "Die RTF-Datei ist zu tief verschachtelt (mehr als " +
                                  std::to_string(MaxTiefe) + " Gruppen ineinander).";
                return ergebnis;
            }
            // The inner group starts with a copy of the outer state, so formatting and a skipped
            // destination are inherited.
            FStapel.push_back(FZustand);
            FErsatzRest = 0;
            break;
        case '}':
            FErsatzRest = 0;
            // Must run before the state is restored, while the destination still says font table.
            // It also catches a last font entry that has no semicolon.
            if (FZustand.Ziel == TZiel::Schrifttabelle) {
                SchriftEintragen();
            }
            if (FStapel.empty()) {
                // Text after the last \par still becomes a paragraph, but a file that ends right
                // after \par gets no extra empty one. A waiting surrogate half counts as text,
                // because AbsatzBeenden turns it into a character.
                if (FHoheHaelfte != 0 || !FAbsatz.Laeufe.empty()) {
                    AbsatzBeenden();
                }
                ergebnis.Ok = true;
                // The document is handed over only here, so a failed result carries no half-read
                // paragraphs.
                ergebnis.Dokument = std::move(FDokument);
                return ergebnis;
            }
            FZustand = FStapel.back();
            FStapel.pop_back();
            break;
        case '\\':
            Steuerwort();
            break;
        // Bare line ends only break up the file; they are neither text nor counted as substitute
        // characters.
        case '\r':
        case '\n':
            break;
        default:
            if (!ErsatzzeichenSchlucken()) {
                Textbyte(static_cast<unsigned char>(c));
            }
            break;
        }
    }
    ergebnis.Fehler = "Die RTF-Datei ist unvollständig: Sie endet, bevor alle Gruppen "
                      "geschlossen sind.";
    return ergebnis;
}

void TRtfLeser::Steuerwort() {
    // A backslash as the very last byte: the main loop then ends too and reports the file as
    // incomplete.
    if (FPos >= FDaten.size()) {
        return;
    }
    if (!IstBuchstabe(FDaten[FPos])) {
        Steuersymbol(FDaten[FPos++]);
        return;
    }
    const std::size_t anfang = FPos;
    while (FPos < FDaten.size() && IstBuchstabe(FDaten[FPos])) {
        ++FPos;
    }
    const std::string_view wort = FDaten.substr(anfang, FPos - anfang);
    bool negativ = false;
    // The minus belongs to the word only when a digit follows; otherwise it stays in the data as
    // text.
    if (FPos + 1 < FDaten.size() && FDaten[FPos] == '-' && IstZiffer(FDaten[FPos + 1])) {
        negativ = true;
        ++FPos;
    }
    bool hatZahl = false;
    std::int64_t zahl = 0;
    while (FPos < FDaten.size() && IstZiffer(FDaten[FPos])) {
        hatZahl = true;
        // Further digits are read but no longer added. The value can reach at most 9,999,999,999
        // here, well within 64 bits, and the cap below makes it fit an int.
        if (zahl < ZahlGrenze) {
            zahl = zahl * 10 + (FDaten[FPos] - '0');
        }
        ++FPos;
    }
    zahl = std::min(zahl, ZahlGrenze);
    // Exactly one space ends a control word and is part of it; a second one is text. "\b  x"
    // therefore yields " x".
    if (FPos < FDaten.size() && FDaten[FPos] == ' ') {
        ++FPos;
    }
    // Handled here and not in Wort, because the bytes must be jumped over even inside a skipped
    // group: a brace among them would upset the nesting.
    if (wort == "bin") {
        // Binary data never belong to the text; an N too large stops at the end of the data.
        if (hatZahl && !negativ) {
            FPos += static_cast<std::size_t>(
                std::min<std::int64_t>(zahl, static_cast<std::int64_t>(FDaten.size() - FPos)));
        }
        ErsatzzeichenSchlucken();
        return;
    }
    // A whole control word with its number counts as one substitute character. The swallowing
    // comes first so that an overlong word is counted as well.
    if (ErsatzzeichenSchlucken() || wort.size() > WortLaenge) {
        return;
    }
    Wort(wort, hatZahl, static_cast<int>(negativ ? -zahl : zahl));
}

void TRtfLeser::Steuersymbol(char zeichen) {
    if (zeichen == '\'') {
        int wert = -1;
        // On a malformed or cut-off escape FPos stays put, so the characters after the quote are
        // read again as normal data.
        if (FPos + 1 < FDaten.size()) {
            const int hoch = HexWert(FDaten[FPos]);
            const int tief = HexWert(FDaten[FPos + 1]);
            if (hoch >= 0 && tief >= 0) {
                wert = hoch * 16 + tief;
                FPos += 2;
            }
        }
        // The swallowing is tested first, so a malformed escape also uses up one substitute
        // character.
        if (!ErsatzzeichenSchlucken() && wert >= 0) {
            Zeichen(AusCp1252(static_cast<unsigned char>(wert)));
        }
        return;
    }
    // Marks the whole group as skipped; the closing brace brings the old destination back.
    if (zeichen == '*') {
        FZustand.Ziel = TZiel::Ueberspringen;
        return;
    }
    if (ErsatzzeichenSchlucken()) {
        return;
    }
    switch (zeichen) {
    case '\\':
    case '{':
    case '}':
        Zeichen(static_cast<unsigned char>(zeichen));
        break;
    case '~':
        Zeichen(0x00A0);
        break;
    case '-':
        Zeichen(0x00AD);
        break;
    case '_':
        Zeichen(0x2011);
        break;
    case '\r':
    case '\n':
        // With a CR LF pair the CR ends the paragraph here and the main loop drops the LF, so only
        // one paragraph ends.
        Wort("par", false, 0);
        break;
    default:
        break;
    }
}

void TRtfLeser::Wort(std::string_view wort, bool hatZahl, int zahl) {
    if (FZustand.Ziel == TZiel::Ueberspringen) {
        return;
    }
    if (wort == "fonttbl") {
        FZustand.Ziel = TZiel::Schrifttabelle;
        FSchriftNummer = -1;
        FSchriftName.clear();
        return;
    }
    if (wort == "colortbl") {
        FZustand.Ziel = TZiel::Farbtabelle;
        FFarbeAngegeben = false;
        FRot = FGruen = FBlau = 0;
        return;
    }
    if (Enthaelt(UebersprungeneZiele, wort)) {
        FZustand.Ziel = TZiel::Ueberspringen;
        return;
    }
    // Stands before the table branches so that font names can contain Unicode characters too.
    if (wort == "u") {
        if (hatZahl) {
            Unicode(zahl);
        }
        return;
    }
    if (wort == "uc") {
        FZustand.Ersatzzeichen = hatZahl ? std::clamp(zahl, 0, 1000) : 1;
        return;
    }
    if (FZustand.Ziel == TZiel::Schrifttabelle) {
        if (wort == "f") {
            // Enters the font before this one, which matters for tables that list fonts without a
            // group for each.
            SchriftEintragen();
            FSchriftNummer = hatZahl ? zahl : 0;
        }
        // Words that describe a font must not reach the text formatting below.
        return;
    }
    if (FZustand.Ziel == TZiel::Farbtabelle) {
        const int anteil = std::clamp(zahl, 0, 255);
        if (wort == "red") {
            FRot = anteil;
        } else if (wort == "green") {
            FGruen = anteil;
        } else if (wort == "blue") {
            FBlau = anteil;
        } else {
            // Other words leave FFarbeAngegeben alone; only a real component turns an entry from
            // "default colour" into a colour.
            return;
        }
        FFarbeAngegeben = true;
        return;
    }

    // A switch without a number means on: \b and \b1 turn bold on, \b0 turns it off.
    const bool an = !hatZahl || zahl != 0;
    if (wort == "par" || wort == "page" || wort == "sect" || wort == "row") {
        AbsatzBeenden();
    } else if (wort == "b") {
        FZustand.Fett = an;
    } else if (wort == "i") {
        FZustand.Kursiv = an;
    } else if (wort == "ulnone") {
        FZustand.Unterstrichen = false;
    } else if (Enthaelt(UnterstreichWoerter, wort)) {
        FZustand.Unterstrichen = an;
    } else if (wort == "fs") {
        // A missing, zero or negative size falls back to 24 half points, 12 points. \fs1 is raised
        // to 2 and \fs2000 lowered to 800.
        FZustand.Halbpunkte = (hatZahl && zahl > 0) ? std::min(zahl, 800) : 24;
        FZustand.Halbpunkte = std::max(FZustand.Halbpunkte, 2);
    } else if (wort == "f") {
        FZustand.Schrift = hatZahl ? std::max(zahl, -1) : 0;
    } else if (wort == "deff") {
        FStandardSchrift = zahl;
    } else if (wort == "cf") {
        FZustand.Farbe = std::max(zahl, -1);
    } else if (wort == "plain") {
        const TZustand frisch;
        FZustand.Fett = frisch.Fett;
        FZustand.Kursiv = frisch.Kursiv;
        FZustand.Unterstrichen = frisch.Unterstrichen;
        FZustand.Halbpunkte = frisch.Halbpunkte;
        FZustand.Schrift = frisch.Schrift;
        FZustand.Farbe = frisch.Farbe;
    } else if (wort == "pard") {
        FZustand.Ausrichtung = TAusrichtung::Links;
        FZustand.EinzugLinks = FZustand.EinzugRechts = FZustand.EinzugErsteZeile = 0;
    } else if (wort == "ql") {
        FZustand.Ausrichtung = TAusrichtung::Links;
    } else if (wort == "qc") {
        FZustand.Ausrichtung = TAusrichtung::Mitte;
    } else if (wort == "qr") {
        FZustand.Ausrichtung = TAusrichtung::Rechts;
    } else if (wort == "qj") {
        FZustand.Ausrichtung = TAusrichtung::Blocksatz;
    } else if (wort == "li") {
        FZustand.EinzugLinks = Begrenzt(zahl, -EinzugGrenze, EinzugGrenze);
    } else if (wort == "ri") {
        FZustand.EinzugRechts = Begrenzt(zahl, -EinzugGrenze, EinzugGrenze);
    } else if (wort == "fi") {
        FZustand.EinzugErsteZeile = Begrenzt(zahl, -EinzugGrenze, EinzugGrenze);
    } else {
        for (const auto& benannt : BenannteZeichen) {
            if (benannt.Wort == wort) {
                Zeichen(benannt.Zeichen);
                break;
            }
        }
    }
}

void TRtfLeser::Textbyte(unsigned char byte) {
    // Only a plain semicolon ends a table entry; one written as \'3b goes straight to Zeichen and
    // becomes part of the font name.
    if (byte == ';' && FZustand.Ziel == TZiel::Schrifttabelle) {
        SchriftEintragen();
    } else if (byte == ';' && FZustand.Ziel == TZiel::Farbtabelle) {
        FarbeEintragen();
    } else {
        Zeichen(AusCp1252(byte));
    }
}

void TRtfLeser::Unicode(int zahl) {
    FErsatzRest = FZustand.Ersatzzeichen;
    std::int64_t wert = zahl;
    // RTF writes numbers above 32767 as negative 16-bit values: -3913 becomes 61623, U+F0B7.
    if (wert < 0) {
        wert += 65536;
    }
    if (wert < 0 || wert > 0x10FFFF) {
        Zeichen(Ersatz);
        return;
    }
    const auto z = static_cast<char32_t>(wert);
    if (z >= 0xDC00 && z <= 0xDFFF && FHoheHaelfte != 0) {
        // Example: -10179 and -8704 are the halves 0xD83D and 0xDE00; 0x10000 + (0x3D << 10) +
        // 0x200 gives U+1F600.
        const char32_t voll = 0x10000 + ((FHoheHaelfte - 0xD800) << 10) + (z - 0xDC00);
        // Cleared before the call, or Zeichen would take the half for a lone one and add U+FFFD.
        FHoheHaelfte = 0;
        Zeichen(voll);
    } else if (z >= 0xD800 && z <= 0xDBFF) {
        if (FHoheHaelfte != 0) {
            Zeichen(Ersatz); // the previous half stayed alone
        }
        // Nothing is written yet; the half waits for the next character or the end of the
        // paragraph.
        FHoheHaelfte = z;
    } else if (z >= 0xD800 && z <= 0xDFFF) {
        Zeichen(Ersatz);
    } else {
        Zeichen(z);
    }
}

void TRtfLeser::Zeichen(char32_t zeichen) {
    // Any other character arriving now proves that the waiting high half is alone. Clearing it
    // first keeps the inner call from doing the same again.
    if (FHoheHaelfte != 0) {
        FHoheHaelfte = 0;
        Zeichen(Ersatz);
    }
    if ((zeichen < 0x20 && zeichen != U'\t') || zeichen == 0x7F) {
        return;
    }
    if (FZustand.Ziel == TZiel::Schrifttabelle) {
        if (FSchriftName.size() < SchriftnameLaenge) {
            Utf8Anhaengen(FSchriftName, zeichen);
        }
        return;
    }
    // Characters in the colour table and in skipped groups end here.
    if (FZustand.Ziel != TZiel::Text) {
        return;
    }
    // A new run starts only when the character format really differs, so changes that cancel out
    // before the next character do not split the text. The empty check comes first because
    // FLaufFormat may still describe the previous paragraph.
    if (FAbsatz.Laeufe.empty() || !GleichesZeichenformat(FLaufFormat, FZustand)) {
        TLauf lauf;
        lauf.Fett = FZustand.Fett;
        lauf.Kursiv = FZustand.Kursiv;
        lauf.Unterstrichen = FZustand.Unterstrichen;
        lauf.Halbpunkte = FZustand.Halbpunkte;
        // The default font is resolved now, not when the state is set, so \deff may come after
        // \plain but not after the text.
        const int schrift = FZustand.Schrift >= 0 ? FZustand.Schrift : FStandardSchrift;
        if (const auto it = FSchriften.find(schrift); it != FSchriften.end()) {
            lauf.Schriftart = it->second;
        }
        // An index beyond the table leaves the run without a colour, just like an entry that gave
        // none.
        if (FZustand.Farbe >= 0 && static_cast<std::size_t>(FZustand.Farbe) < FFarben.size()) {
            lauf.Farbe = FFarben[static_cast<std::size_t>(FZustand.Farbe)];
        }
        FAbsatz.Laeufe.push_back(std::move(lauf));
        FLaufFormat = FZustand;
    }
    Utf8Anhaengen(FAbsatz.Laeufe.back().Text, zeichen);
}

void TRtfLeser::AbsatzBeenden() {
    // Has to happen before the paragraph is moved away, so that U+FFFD lands in the paragraph the
    // half belongs to.
    if (FHoheHaelfte != 0) {
        FHoheHaelfte = 0;
        Zeichen(Ersatz);
    }
    // The format in force at the end of the paragraph counts for all of it. In "{\qc Text}\par"
    // the group has already closed, so the paragraph keeps the outer alignment.
    FAbsatz.Ausrichtung = FZustand.Ausrichtung;
    FAbsatz.Halbpunkte = FZustand.Halbpunkte;
    FAbsatz.EinzugLinks = FZustand.EinzugLinks;
    FAbsatz.EinzugRechts = FZustand.EinzugRechts;
    FAbsatz.EinzugErsteZeile = FZustand.EinzugErsteZeile;
    FDokument.Absaetze.push_back(std::move(FAbsatz));
    // Gives the moved-from paragraph a defined, empty state for the next text.
    FAbsatz = TAbsatz();
}

// Stores the collected name without outer spaces and starts over. Calling it again with nothing
// collected does no harm, so semicolon, \f and closing brace can each call it. A number that
// appears twice keeps the later name.
void TRtfLeser::SchriftEintragen() {
    if (FSchriftNummer >= 0 && !FSchriftName.empty()) {
        const auto anfang = FSchriftName.find_first_not_of(' ');
        const auto ende = FSchriftName.find_last_not_of(' ');
        if (anfang != std::string::npos) {
            FSchriften[FSchriftNummer] = FSchriftName.substr(anfang, ende - anfang + 1);
        }
    }
    FSchriftNummer = -1;
    FSchriftName.clear();
}

void TRtfLeser::FarbeEintragen() {
    if (FFarbeAngegeben) {
        FFarben.push_back(TFarbe{FRot, FGruen, FBlau});
    } else {
        // An empty entry still takes its place, or later indexes would shift.
        // "{\colortbl;\red255;}" gives entry 0 no colour and entry 1 red, so \cf1 is red.
        FFarben.push_back(std::nullopt);
    }
    FFarbeAngegeben = false;
    FRot = FGruen = FBlau = 0;
}

// Uses up one pending substitute and tells the caller to drop its unit; with none pending it
// changes nothing.
bool TRtfLeser::ErsatzzeichenSchlucken() {
    if (FErsatzRest > 0) {
        --FErsatzRest;
        return true;
    }
    return false;
}

// Compares only what a run stores. Alignment and indents are left out because they belong to the
// paragraph and must not split a run.
bool TRtfLeser::GleichesZeichenformat(const TZustand& a, const TZustand& b) const {
    return a.Fett == b.Fett && a.Kursiv == b.Kursiv && a.Unterstrichen == b.Unterstrichen &&
           a.Halbpunkte == b.Halbpunkte && a.Schrift == b.Schrift && a.Farbe == b.Farbe;
}

} // namespace rtf
