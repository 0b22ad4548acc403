#pragma once

#include "wenigstestuecke.h"

#include <QByteArray>

// How the record file holds counts per denomination: for each denomination
// with pieces, in table order, one byte with its index (0 = 1 cent ... 14 =
// 500 euros) and then the count as an unsigned LEB128 number (seven bits a
// byte, low bits first, the high bit set on every byte but the last). No
// pieces give an empty blob; change of a few denominations takes a few bytes.

// Never a null array, so that it is bound as a blob, even when empty.
QByteArray PackeStueckzahlen(const Stueckzahlen& zahlen);

// False, with the counts untouched, for a blob this format cannot have made:
// an index out of range or not rising, a zero or oversized count, a cut number.
bool EntpackeStueckzahlen(const QByteArray& blob, Stueckzahlen& zahlen);
