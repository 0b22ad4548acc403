#include "betrag.h"

#include "sprache.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

// The C locale, for the C library's conversions: with it they read and write a point
// whatever locale the process runs in. Set for the calling thread only, and only for
// the one call. (libstdc++'s to_chars and from_chars for long double would do the same,
// but bring along their own tables and code, a fifth of a megabyte at every start.)
locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

// The longest beginning of s that is a number in plain or scientific notation, as
// "12.37", "-0.5" or "1e-3"; empty when s begins with none.
std::string zahlAmAnfang(const std::string& s) {
    size_t i = 0;
    if (i < s.size() && s[i] == '-')
        ++i;
    const auto ziffern = [&] {
        const size_t von = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        return i - von;
    };
    size_t anzahl = ziffern();
    if (i < s.size() && s[i] == '.') {
        ++i;
        anzahl += ziffern();
    }
    if (anzahl == 0)
        return {};
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '-' || s[j] == '+'))
            ++j;
        if (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            i = j;
            ziffern();
        }
    }
    return s.substr(0, i);
}

} // namespace

std::string BetragText(long double x) {
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    if (x == 0)
        return "0";

    // Enough digits that the 16th is the true one; then round by it. printf writes them
    // exactly; in the C locale its point stays a point.
    char buf[160];
    const locale_t vorher = uselocale(cLocale());
    const int laenge = std::snprintf(buf, sizeof buf, "%.99Le", std::fabs(x));
    uselocale(vorher);
    const char* ende = buf + laenge;
    std::string ziffern;
    const char* p = buf;
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            ziffern += *p;
    }
    ++p;
    if (*p == '+')
        ++p;
    int exponent = 0;
    std::from_chars(p, ende, exponent);

    std::string d = ziffern.substr(0, 15);
    if (ziffern[15] >= '5') {
        int i = 14;
        while (i >= 0 && d[i] == '9') {
            d[i] = '0';
            --i;
        }
        if (i < 0) {
            d.insert(d.begin(), '1');
            d.pop_back();
            ++exponent;
        } else {
            ++d[i];
        }
    }
    d.erase(d.find_last_not_of('0') + 1);

    const int vorKomma = exponent + 1;
    std::string ganz, bruch;
    if (vorKomma <= 0) {
        ganz = "0";
        bruch = std::string(static_cast<size_t>(-vorKomma), '0') + d;
    } else if (vorKomma >= static_cast<int>(d.size())) {
        ganz = d + std::string(static_cast<size_t>(vorKomma) - d.size(), '0');
    } else {
        ganz = d.substr(0, static_cast<size_t>(vorKomma));
        bruch = d.substr(static_cast<size_t>(vorKomma));
    }
    std::string s = x < 0 ? "-" : "";
    s += ganz;
    if (!bruch.empty())
        s += "," + bruch;
    return s;
}

std::string ZweiStellenKappen(const std::string& s) {
    const auto komma = s.find(',');
    if (komma == std::string::npos || s.size() <= komma + 3)
        return s;
    return s.substr(0, komma + 3);
}

namespace {

template <typename T> EuroCent zerlege(T x) {
    EuroCent e;
    std::string s = ZweiStellenKappen(BetragText(x));
    auto komma = s.find(',');
    if (komma != std::string::npos)
        s.erase(komma);
    e.Euro = LiesGanzzahl(s);

    const long double xe = x;
    const T bruch = static_cast<T>(xe - std::trunc(xe));
    const double c = RundeStellenBank(2, static_cast<double>(bruch));

    std::string t = ZweiStellenKappen(BetragText(c));
    komma = t.find(',');
    if (komma != std::string::npos)
        t = t.substr(komma + 1);
    e.Cent = LiesGanzzahl(t);
    if (t.size() == 1)
        e.Cent *= 10; // a single digit counts tenths
    return e;
}

} // namespace

EuroCent ZerlegeBetrag(float x) {
    return zerlege(x);
}
EuroCent ZerlegeBetrag(double x) {
    return zerlege(x);
}

long double Runden(long double x) {
    // Beyond 2^62 every long double is whole already.
    if (!(std::fabs(x) < 4.6e18L))
        return x;
    const long double t = std::trunc(x);
    const long double bruch = x - t;
    const std::int64_t a = static_cast<std::int64_t>(t);
    const std::int64_t b = static_cast<std::int64_t>(std::trunc(2 * bruch));
    return static_cast<long double>(a + b);
}

long double RundeStellen(int n, long double x) {
    const long double p = std::pow(10.0L, static_cast<long double>(n));
    return Runden(x * p) / p;
}

double RundeStellenBank(int n, double x) {
    const double p = std::pow(10.0, n);
    const long double v = static_cast<long double>(x) * p;
    const long double ganz = std::nearbyint(v); // the default mode rounds ties to even
    return static_cast<double>(ganz / p);
}

long double LiesBetrag(const std::string& s) {
    std::string t = s;
    for (char& c : t) {
        if (c == ',')
            c = '.';
    }
    // Read in the C locale, where the point is the decimal point. Text that does not
    // begin with a number reads 0.
    const std::string zahl = zahlAmAnfang(t);
    return zahl.empty() ? 0 : strtold_l(zahl.c_str(), nullptr, cLocale());
}

int LiesGanzzahl(const std::string& s) {
    size_t i = 0;
    bool negativ = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        negativ = s[i] == '-';
        ++i;
    }
    std::int64_t wert = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        if (wert < INT32_MAX)
            wert = wert * 10 + (s[i] - '0');
    }
    if (wert > INT32_MAX)
        wert = INT32_MAX;
    return static_cast<int>(negativ ? -wert : wert);
}

long long AufCent(double euro) {
    return std::llround(static_cast<long double>(euro) * 100);
}

std::string SummenText(long double x) {
    return MitWaehrung(BetragText(x));
}

std::string AnzeigeText(const std::string& betragText) {
    return "  " + MitWaehrung(betragText) + "  ";
}
