#include "uebungszustand.h"

#include <gtest/gtest.h>

namespace {

TEST(NaechsterBildname, ZaehltUeberAlleArtenUndUebungenHoch) {
    Uebungszustand z;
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

} // namespace
