#pragma once

#include <QString>

#include <cmath>
#include <vector>

// An oracle for tests, in whole cents: what an amount, a label, a piece or
// a breakdown must be, worked out from the denominations' face values alone.
// It shares no code with the program, so an expected value never comes
// from the code under test.
namespace Orakel {

// The face values in cents, in the tray's order: 1 cent first, 500 euros last.
inline constexpr long long NennwertCent[15] = {1,   2,    5,    10,   20,    50,    100,  200,
                                               500, 1000, 2000, 5000, 10000, 20000, 50000};
// The denomination codes in the same order.
inline constexpr const char* NennwertCode[15] = {"1C",  "2C",  "5C",   "10C",  "20C",
                                                 "50C", "1E",  "2E",   "5E",   "10E",
                                                 "20E", "50E", "100E", "200E", "500E"};

// The amount in whole cents; an amount of euros held as a double lies
// within a tiny fraction of a cent of it.
inline long long Cent(double euro) {
    return std::llround(euro * 100.0);
}
inline bool AufDenCent(double euro, long long cent) {
    return std::fabs(euro * 100.0 - static_cast<double>(cent)) < 1e-3;
}

// "12,5", "0,05", "1000": a decimal comma, no trailing zeros.
inline QString BetragText(long long cent) {
    const long long a = cent < 0 ? -cent : cent;
    QString s = QString::number(a / 100);
    const long long c = a % 100;
    if (c % 10 != 0)
        s += QStringLiteral(",%1").arg(c, 2, 10, QLatin1Char('0'));
    else if (c != 0)
        s += QStringLiteral(",%1").arg(c / 10);
    return cent < 0 ? QStringLiteral("-") + s : s;
}
// "17,35 €": the running totals.
inline QString SummenText(long long cent) {
    return BetragText(cent) + QStringLiteral(" €");
}

// The fewest pieces for the amount, largest first, as tray indices.
inline std::vector<int> Stueckelung(long long cent) {
    std::vector<int> stuecke;
    for (int i = 14; i >= 0; --i) {
        for (; cent >= NennwertCent[i]; cent -= NennwertCent[i])
            stuecke.push_back(i);
    }
    return stuecke;
}

// The face value of a piece named "img<n>_<code>", or -1.
inline long long CentVonName(const QString& name) {
    const int strich = name.indexOf(QLatin1Char('_'));
    if (strich < 0)
        return -1;
    const QString code = name.mid(strich + 1);
    for (int i = 0; i < 15; ++i) {
        if (code == QLatin1String(NennwertCode[i]))
            return NennwertCent[i];
    }
    return -1;
}

} // namespace Orakel
