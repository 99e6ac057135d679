// The plate model keeps a two-way cross-laminated plate's own build-up also when stiffnesses are
// given (they leave its torsion open), so the percentage of its own torsional stiffness enters the
// frequency there too, and the report prints it.

#include "bericht_fixture.h"

#include <string>

namespace {
using namespace berichttest;

TEST(BerichtDrillsteifigkeit, ZweiachsigeBspMitVorgegebenenSteifigkeitenNenntSie)
{
    for (int direkt : {0, 1}) {
        SCOPED_TRACE(direkt);
        double f[2] = {};
        std::string bytes;
        for (int i = 0; i < 2; ++i) {
            DECK61_DATA d;
            floor_fixtures::bsp_5x40<0>(d, 4000, {5.0}, 2.0);
            d.bsph_einachsig = 0;
            d.bsph_nue = 0.3;
            d.drillsteifigkeit = i == 0 ? 100 : 50;
            d.EI_direkt = direkt;
            d.EI_l_direkt = 3.0;
            d.EI_q_direkt = 1.0;
            Rechnen(d);
            f[i] = d.f;
            bytes = Bericht(d);
        }
        // The percentage enters the frequency ...
        EXPECT_GT(f[0] - f[1], 1e-3);
        // ... and is printed.
        EXPECT_NE(bytes.find("Drillsteifigkeit = 50.0 %"), std::string::npos);
    }
}

// The same plate with and without the tick: the plate model ignores the given values, so both
// give one frequency, under one printed percentage.
TEST(BerichtDrillsteifigkeit, VorgegebeneSteifigkeitenAendernDasPlattenmodellNicht)
{
    double f[2] = {};
    for (int direkt : {0, 1}) {
        DECK61_DATA d;
        floor_fixtures::bsp_5x40<0>(d, 4000, {5.0}, 2.0);
        d.drillsteifigkeit = 70;
        d.EI_direkt = direkt;
        d.EI_l_direkt = 3.0;
        d.EI_q_direkt = 1.0;
        Rechnen(d);
        f[direkt] = d.f;
    }
    EXPECT_EQ(f[0], f[1]);
}

}  // namespace
