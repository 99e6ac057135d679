// The grillage of separate joists under a layer across against closed forms at its limits.

#include "floor/balkenrost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace balkenrost_test {

namespace {

Balkenrost rost(int n, double D_quer, std::vector<double> felder, bool durchlaufend = false)
{
    Balkenrost r;
    r.balken = n;
    r.e = 0.625;
    r.EI = 500;
    r.GA = 2500;
    r.D_quer = D_quer;
    r.felder = std::move(felder);
    r.durchlaufend = durchlaufend;
    return r;
}

// One Timoshenko joist, l^3 / (48 EI) + l / (4 GA); two joists, whose layer between them only
// tilts (a span on two supports), each alone; a rigid layer over three joists shares the load
// equally; over four, loaded at the second (0.5 e off the middle), it moves and tilts: 1/4 +
// 0.5^2 / (2 (0.5^2 + 1.5^2)) = 0.3 of one joist; a layer of no stiffness leaves the load on one
// joist. A layer of 1e9 kNm^2/m is rigid but for a few 1e-5.
TEST(Grillage, LimitsOfTheLayerAcross)
{
    const double einzeln = 1000 * (64.0 / (48 * 500.0) + 4.0 / (4 * 2500.0));
    struct Fall {
        int n;
        double D;
        double w;
    };
    for (const Fall &f : {Fall{1, 100, einzeln}, Fall{2, 100, einzeln}, Fall{3, 1e9, einzeln / 3},
                          Fall{4, 1e9, 0.3 * einzeln}, Fall{5, 0, einzeln}}) {
        SCOPED_TRACE(f.n);
        EXPECT_NEAR(Balkenrost_w(rost(f.n, f.D, {4.0})), f.w, 1e-4 * einzeln);
    }
}

// Two equal spans over a rigid line, one joist rigid in shear: the largest deflection under a
// moving load is 0.7247 of the simply supported span's at a = 0.4687 l (Maxwell-Betti influence
// line of the continuous beam); with l2 / l1 = 0.5, 0.6367 at 0.4536 l1.
TEST(Grillage, ContinuousBeamOverARigidLine)
{
    Balkenrost r = rost(1, 0, {4.0, 4.0}, true);
    r.GA = 0;
    const double w0 = 1000 * 64.0 / (48 * 500.0);
    EXPECT_NEAR(Balkenrost_w(r), 0.7247 * w0, 2e-4 * w0);
    r.felder = {4.0, 2.0};
    EXPECT_NEAR(Balkenrost_w(r), 0.6367 * w0, 2e-4 * w0);
    // Not continuous: each span simply supported.
    r.durchlaufend = false;
    EXPECT_NEAR(Balkenrost_w(r), w0, 1e-9 * w0);
}

// A long beam on an elastic bedding k under a point load deflects P beta / (2 k), beta =
// (k / (4 EI))^(1/4), far from its ends (Hetenyi, Beams on Elastic Foundation, 1946). Three joists
// under a layer: translation and tilt have no bedding (the middle joist's share 1/3 of one joist
// alone); the mode (1, -2, 1) / sqrt(6), the middle joist's share 2/3, moves the middle joist by
// 3 / sqrt(6) against the outer ones, which the layer of two spans e resists as a simply supported
// beam of 2 e under a load at its middle, 6 D / e^3: bedding k = 6 D / e^3 * 9 / 6 = 9 D / e^3.
TEST(Grillage, BeamOnElasticFoundationFarFromItsEnds)
{
    Balkenrost r = rost(3, 0, {40.0});
    r.GA = 0;
    r.e = 1.0;
    r.D_quer = 100;
    const double k = 9 * r.D_quer / (r.e * r.e * r.e);
    const double beta = std::pow(k / (4 * r.EI), 0.25);
    const double gebettet = 1000 * beta / (2 * k);
    const double starr = 1000 * 40.0 * 40.0 * 40.0 / (48 * r.EI);
    EXPECT_NEAR(Balkenrost_w(r), starr / 3 + 2.0 / 3 * gebettet, 1e-6 * starr);
}

// Where the bedding of a mode meets k = 4 GA^2 / EI, the Timoshenko beam's two fractions share one
// root: the deflection stays smooth in the layer's stiffness through that point (three joists,
// k = 9 D / e^3).
TEST(Grillage, SmoothThroughTheDoubleRoot)
{
    Balkenrost r = rost(3, 0, {4.0});
    const double D = 4 * r.GA * r.GA / r.EI * std::pow(r.e, 3) / 9;
    double w[3];
    for (int i = 0; i < 3; ++i) {
        r.D_quer = D * (1 + 1e-3 * (i - 1));
        w[i] = Balkenrost_w(r);
    }
    EXPECT_NEAR(w[1], 0.5 * (w[0] + w[2]), 1e-7 * w[1]);
    EXPECT_GT(w[0], w[1]);
    EXPECT_GT(w[1], w[2]);
}

}  // namespace

}  // namespace balkenrost_test
