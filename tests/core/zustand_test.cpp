#include "uebungszustand.h"

#include <gtest/gtest.h>

namespace {

TEST(NaechsterBildname, ZaehltUeberAlleArtenUndUebungenHoch) {
    Stueckregister z;
    z.GeldKennung = "_2E";
    EXPECT_EQ(NaechsterBildname(z), "img0_2E");
    z.GeldKennung = "_50C";
    EXPECT_EQ(NaechsterBildname(z), "img1_50C");
    z.BildListe.clear(); // a new exercise does not reset the numbers
    z.GeldKennung = "_500E";
    EXPECT_EQ(NaechsterBildname(z), "img2_500E");
    for (int i = 3; i < 12; ++i)
        EXPECT_EQ(NaechsterBildname(z), "img" + std::to_string(i) + "_500E");
    EXPECT_EQ(z.BildNummer, 11);
    EXPECT_EQ(z.LetzterBildname, "img11_500E");
}

// Run under tr_TR.UTF-8 too, where a locale-aware tolower or toupper would
// pair "I" with a dotless i.
TEST(GleicherName, IgnoriertNurDieGrossschreibungVonAbisZ) {
    const struct {
        const char* a;
        const char* b;
        bool gleich;
    } faelle[] = {
        {"img12_1C", "img12_1C", true},
        {"img12_1C", "IMG12_1C", true},
        {"img12_1C", "img12_1c", true},
        {"Img7_500E", "iMG7_500e", true},
        {"img12_1C", "\xc4\xb0MG12_1C", false}, // capital dotted I
        {"img12_1C", "\xc4\xb1mg12_1C", false}, // dotless i
        {"\xc4\xb1mg12_1C", "IMG12_1C", false},
        {"img12_1C", "img12_10C", false},
        {"img12_1C", "img12_1C ", false},
        {"img1_2E", "img12_E", false},
        {"", "", true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(GleicherName(f.a, f.b), f.gleich) << f.a << " / " << f.b;
}

} // namespace
