// Three counts of beams stand in the report of a beam floor in the plate model, and each says what
// it counts: the plate model's ten beams (a calculation model of the frequency, not the floor's
// beams), the beams that carry the point load for w, and the floor's beams the plan draws (its
// heading counts them).

#include "bericht_fixture.h"

#include <string>

namespace bericht_balkenzahlen_test {

namespace {
using namespace berichttest;

bool Kommt_Vor(const std::string &bytes, const std::string &text) { return bytes.find(text) != std::string::npos; }

#define IDX(x) "\xCE\\" x "\xCEr"

// C24 beams 120/240 mm at 625 mm, one span of 4.0 m, 5 m wide, no screed: the model's 10 beams,
// round(5.000 / 0.625) = 8 beams under the point load, and in the plan (by hand) the beams at
// y = 0, 0.625, ..., 4.375 m (8, the next at 5.000 m lies beyond b - 0.12 = 4.88 m) and the edge
// beam at 4.88 m: 9.
TEST(BerichtBalkenzahlen, EachCountSaysWhatItCounts)
{
    DECK61_DATA d;
    floor_fixtures::balkenlage<0>(d, 5, 120, 240, 625, 5000, {4.0}, 1.5);
    d.ausfuehrlich = 1;
    d.grafik_drucken = 1;
    Rechnen(d);
    const std::string bytes = Bericht(d);
    EXPECT_TRUE(Kommt_Vor(bytes, "Plattenmodell der Balkenlage: 10 Balken im Abstand a" IDX("r") " = 0.625 m "
                                 "(Rechenmodell der Eigenfrequenz, nicht die Balken der Decke)"))
        << bytes;
    EXPECT_TRUE(Kommt_Vor(bytes, "F\x81r w: 8 Balken \x81" "ber die Deckenbreite b = 5.000 m tragen die Einzellast "
                                 "(b / a" IDX("r") " = 8.000, gerundet)"))
        << bytes;
    EXPECT_TRUE(Kommt_Vor(bytes, "Grundriss Ma\xE1stab 1:"))
        << bytes;
    EXPECT_TRUE(Kommt_Vor(bytes, "\xCEr, gezeichnet: 9 Balken der Decke")) << bytes;
}

// A floor whose width is no whole number of spacings: 4.8 m at 700 mm, beams 100 mm wide. By hand
// the plan draws y = 0, 0.7, ..., 4.2 m (7; 4.9 m lies beyond 4.7 m) and the edge beam: 8.
TEST(BerichtBalkenzahlen, PlanCountOfAnUnevenFloor)
{
    DECK61_DATA d;
    floor_fixtures::balkenlage<0>(d, 5, 100, 240, 700, 4800, {4.0}, 1.5);
    d.ausfuehrlich = 1;
    d.grafik_drucken = 1;
    Rechnen(d);
    const std::string bytes = Bericht(d);
    EXPECT_TRUE(Kommt_Vor(bytes, "\xCEr, gezeichnet: 8 Balken der Decke")) << bytes.substr(0, 3000);
}

}  // namespace
}  // namespace bericht_balkenzahlen_test
