#include "nennwerte.h"

const std::array<Nennwert, AnzahlNennwerte> Nennwerte = {{
    {0.01L, 1, "1C", false, "Cent1", "cent1.bmp", 100, -1},
    {0.02L, 2, "2C", false, "Cent2", "cent2.bmp", 100, -1},
    {0.05L, 5, "5C", false, "Cent5", "cent5.bmp", 100, -1},
    {0.1L, 10, "10C", false, "Cent10", "cent10.bmp", 100, -1},
    {0.2L, 20, "20C", false, "Cent20", "cent20.bmp", 100, -1},
    {0.5L, 50, "50C", false, "Cent50", "cent50.bmp", 100, -1},
    {1.0L, 100, "1E", false, "Euro1", "euro1.bmp", 100, -1},
    {2.0L, 200, "2E", false, "Euro2", "euro2.bmp", 100, -1},
    {5.0L, 500, "5E", true, "Euro5", "euro5.jpg", 40, -1},
    {10.0L, 1000, "10E", true, "Euro10", "euro10.jpg", 40, -1},
    {20.0L, 2000, "20E", true, "Euro20", "euro20.jpg", 40, -1},
    {50.0L, 5000, "50E", true, "Euro50", "euro50.jpg", 40, -1},
    {100.0L, 10000, "100E", true, "Euro100", "euro100.jpg", 80, 30},
    {200.0L, 20000, "200E", true, "Euro200", "euro200.jpg", 40, 20},
    {500.0L, 50000, "500E", true, "Euro500", "euro500.jpg", 50, 10},
}};

std::string Suffix(const Nennwert& n) {
    return std::string("_") + n.Code;
}

int NennwertZuCodeanfang(const std::string& text) {
    for (int i = 0; i < AnzahlNennwerte; ++i) {
        if (text.rfind(Nennwerte[i].Code, 0) == 0)
            return i;
    }
    return -1;
}
