#pragma once

// Ein kleiner RTF-Leser ohne Qt. Er liest genau diese Teilmenge:
//
//  - Gruppen { }, Steuerwörter mit Zahl und Steuersymbole; \{ \} \\ als Zeichen.
//  - Absätze: \par (auch "\" vor Zeilenende), \page, \sect und \row beenden einen
//    Absatz; \line wird U+2028, \tab, \cell und \nestcell werden "\t".
//  - Zeichen: \b \i \ul (mit 0 aus), \ulnone, Unterstreich-Varianten wie \uld
//    gelten als \ul, \fsN (halbe Punkte), \fN mit {\fonttbl}, \deffN, \cfN mit
//    {\colortbl}, \plain.
//  - Absatzformat: \ql \qc \qr \qj, \liN \riN \fiN (Twips), \pard.
//  - Text: \'hh und Bytes ab 0x80 in Codepage 1252 (0x81, 0x8D, 0x8F, 0x90 und
//    0x9D werden wie bei Windows U+0081 usw.), \uN mit \ucN (N Ersatzzeichen
//    überspringen; negatives N zählt +65536; Surrogatpaare werden verbunden,
//    einzelne Hälften werden U+FFFD), \~ \- \_, \emdash \endash \bullet \lquote
//    \rquote \ldblquote \rdblquote \enspace \emspace. Steuerzeichen unter 0x20
//    (außer Tabulator), 0x7F und Zeilenenden im Text werden übergangen.
//  - Übersprungen: {\* ...}-Gruppen, Bilder, Objekte, Kopf- und Fußzeilen,
//    Fußnoten, {\info}, {\stylesheet}, Listen- und Feldbefehle und ähnliche
//    Ziele; \binN überspringt N Bytes.
//
// Nicht gelesen werden Tabellen als Tabellen, Listen, Stile, Abstände,
// Hintergrundfarben, Bilder und andere Codepages als 1252 (\ansicpg wird
// übergangen). Unbekannte Steuerwörter werden übergangen. Zahlen nach Steuerwörtern
// werden bei ±10^9 gekappt, \fs auf 2..800 und Einzüge auf ±31680 Twips begrenzt.
//
// Fehler (Ergebnis mit Ok = false und deutscher Meldung): die Daten beginnen
// nicht mit "{\rtf", die Gruppen sind tiefer als MaxTiefe verschachtelt, oder die
// Daten enden, bevor die äußerste Gruppe geschlossen ist. Was nach der äußersten
// Gruppe folgt, wird nicht gelesen. Der Leser wirft nicht (außer bei Speichermangel),
// rekursiert nicht und braucht Zeit und Speicher linear zur Länge der Daten.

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

    // Was eine Gruppe beim Öffnen sichert und beim Schließen zurückbekommt.
    struct TZustand {
        bool Fett = false;
        bool Kursiv = false;
        bool Unterstrichen = false;
        int Halbpunkte = 24;
        int Schrift = -1; // -1: die Schrift aus \deff
        int Farbe = -1;   // -1: Standardfarbe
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
    TZustand FLaufFormat; // Zeichenformat des letzten Laufs von FAbsatz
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
