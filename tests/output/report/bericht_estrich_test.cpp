// The screed's own weight in the report's input section is the weight the calculation takes:
// thickness times weight per cm. A record filled without the window's display of that product
// (estrich_g) printed "g = 0.000" there, beside results whose mass holds the screed.

#include <string>

#include "bericht_fixture.h"
#include "floor/floor_fixtures.h"

namespace {
using namespace berichttest;

TEST(BerichtEstrich, EigengewichtWieGerechnet)
{
    Module_Reset();
    // By hand: 50 mm x 0.22 kN/m^2 per cm = 1.100 kN/m^2; with the 0.5 kN/m^2 of the table 1.600.
    for (double angezeigt : {0.0, 1.1, 7.0}) {
        DECK61_DATA d;
        floor_fixtures::balkenlage<1>(d, 5, 100, 240, 625, 5000, {4.0}, 0.5);
        floor_fixtures::estrich_quer(d);
        d.estrich_g = angezeigt;
        Rechnen(d);
        const std::string b = Bericht(d);
        EXPECT_NE(b.find("g = 1.100 kN/m"), std::string::npos) << angezeigt;
        EXPECT_NE(b.find("\\Estrich\xCEr = 1.100 kN/m\xCE/2\xCEr: \xB2g + g\xCE\\Estrich\xCEr = 1.600"), std::string::npos)
            << angezeigt;
        // The mass line of the results takes the same weight.
        EXPECT_NE(b.find("(0.500 + 1.100)"), std::string::npos) << angezeigt;
        Module_Reset();
    }
}

}  // namespace
