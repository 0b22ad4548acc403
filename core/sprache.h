#pragma once

#include <initializer_list>
#include <string>

// The language of the texts made here: a translator the program sets at start
// (without one the German texts stand as written) and the way an amount is
// written around its number. Knows nothing about Qt; the program hands in a
// translator that asks its translation files.

// How an amount is written around its number: "9,02 €", "€9.02", "€ 9,02".
// The number itself keeps its digits; only the decimal comma may change.
struct Betragsform {
    char Komma = ',';
    std::string Vor;
    std::string Nach = " €";
};

// The German form "9,02 €", also that of French, Italian and Spanish.
Betragsform DeutscheBetragsform();

using Uebersetzer = std::string (*)(const char* kontext, const char* text);

// Set once at start, before a second thread runs. nullptr: the German texts.
void SetzeSprache(Uebersetzer uebersetzer, const Betragsform& form);

// Counts the calls of SetzeSprache: a text kept from an earlier call is stale when
// this has moved on.
unsigned Sprachstand();

// The text in the current language (UTF-8). The translation tools read the
// calls of this function like Qt's translate().
std::string Uebersetze(const char* kontext, const char* text);

// Puts the values in place of %1, %2 ... %9, each once and left to right; a
// value that itself holds "%2" is not looked at again.
std::string Einsetzen(const std::string& text, std::initializer_list<std::string> werte);

// An amount text with its currency in the current form: "9,02" gives "9,02 €",
// "€9.02" or "€ 9,02".
std::string MitWaehrung(const std::string& betragText);
