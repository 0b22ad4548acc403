#pragma once

#include "uebungseintrag.h"
#include "wenigstestuecke.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

class TLernstandAbfrage;

// A learner's record as CSV text that German office programs open as it is:
// UTF-8, ';' between fields, a header row, dates as "16.12.2026 15:30:00"
// (local time), amounts with a decimal comma ("12,37"), pieces as
// "1 × 10 €, 2 × 50 ct", lines ending in CR LF. A field holding ';', a quote,
// a CR or a LF is put in quotes, its quotes doubled. Writes text only.

// Whether the text begins with a UTF-8 byte-order mark. A file saved for
// office programs gets one: without it, spreadsheet programs on Windows take
// the text for their 8-bit code page and garble umlauts and "€". Standard
// output read by scripts gets none.
enum class Bytereihenfolge {
    MitMarke,
    OhneMarke,
};

// The header row, and one exercise's fields in the same order.
QStringList LernstandCsvKopf();
QStringList LernstandCsvFelder(const Uebungseintrag& e);

// The mark when asked for, then the header row.
bool SchreibeCsvAnfang(QIODevice& ziel, Bytereihenfolge marke);
// One row: the fields quoted where needed, ';' between them, CR LF at the end.
bool SchreibeCsvZeile(QIODevice& ziel, const QStringList& felder);

// Writes every exercise of the learner, oldest first, one row each. False
// when the record could not be read or the device did not take every byte.
bool SchreibeLernstandCsv(TLernstandAbfrage& abfrage, const QString& lernender, QIODevice& ziel,
                          Bytereihenfolge marke);

// The header row, and one exercise's fields in the same order.
QStringList LernstandCsvKopf();
QStringList LernstandCsvFelder(const Uebungseintrag& e);

// The mark when asked for, then the header row.
bool SchreibeCsvAnfang(QIODevice& ziel, Bytereihenfolge marke);
// One row: the fields quoted where needed, ';' between them, CR LF at the end.
bool SchreibeCsvZeile(QIODevice& ziel, const QStringList& felder);

// "1 × 10 €, 2 × 50 ct", largest first; empty for no pieces.
QString StueckzahlenText(const Stueckzahlen& zahlen);

// A cell of text from outside (a name, a class) as a spreadsheet shows it: one that
// begins with "=", "+", "-", "@", a tab or a carriage return would be read as a formula,
// so it gets a leading apostrophe and stays text.
QString TextZelle(const QString& text);

// "12,37", "0,05", "-1,00": whole cents with a decimal comma, always two decimals.
QString CentText(qint64 cent);
