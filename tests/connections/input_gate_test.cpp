// Every quantity a connection record carries is refused where it leaves what its formula can
// carry, at Check_Connection and at the routines that take the same quantity, with the family's
// code (162; 4 for a diameter that is not positive): the reviews' records, each of which was
// verified (code 0) with a capacity computed from it before.

#include "connection_fixture.h"
#include "connections/axial.h"
#include "connections/axial_params.h"
#include "connections/capacity.h"
#include "connections/check.h"
#include "connections/exact.h"
#include "connections/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace input_gate_test {

namespace {

constexpr int STEEL_PLATE = 12, C24 = 5;

class Input_Gate : public Connection_Test {
protected:
    // Bolt M12 (f_u,k 400 given in the record) through a 10 mm steel plate as member 1 into C24
    // 80 mm, l 100, washer 40, exact method, partial factors 1.3 / 1.3 / 1.1, k_mod from the
    // classes.
    static EC5_Connection Bolt_Plate()
    {
        EC5_Connection c = Nail_Connection();
        c.type = 30;
        c.d = 12;
        c.dk = 0;
        c.l = 100;
        c.dw = 40;
        c.fu_k = 400;
        c.steel_grade = -1;
        c.mat1 = STEEL_PLATE, c.grade1 = -1;
        c.mat2 = 0, c.grade2 = C24;
        c.t1 = 10;
        c.t2 = 80;
        c.method = 1;
        c.gamma_M1 = c.gamma_M2 = 1.3;
        c.gamma_Ms = 1.1;
        c.kmod_from_classes = 1;
        return c;
    }
    static int Code(const EC5_Connection &c)
    {
        EC5_Connection_Result r;
        std::memset(&r, 0, sizeof r);
        return Check_Connection(c, &r);
    }
};

struct Bad_Record {
    const char *name;
    std::function<void(EC5_Connection &)> set;
};

// f_u,k -400 gave F_v,Rk 9 005 N with code 0 (the hinge modes NaN and passed over), 0 gave a
// "verified" joint of no capacity, 1e300 an axial value of 6.7e301 N under the older rules; k_mod
// -0.5 given in the record was replaced by the class value (F_v,Rd 12 032.6 N); moisture, counts,
// angles and thicknesses out of any member's range were taken as they came.
TEST_F(Input_Gate, CheckConnectionRefusesWhatNoFormulaCarries)
{
    const Bad_Record records[] = {
        {"f_u,k -400", [](EC5_Connection &c) { c.fu_k = -400; }},
        {"f_u,k 0", [](EC5_Connection &c) { c.fu_k = 0; }},
        {"f_u,k 1e300", [](EC5_Connection &c) { c.fu_k = 1e300; }},
        {"f_u,k 2000.1", [](EC5_Connection &c) { c.fu_k = 2000.1; }},
        {"k_mod -0.5 given", [](EC5_Connection &c) { c.kmod_from_classes = 0, c.kmod = -0.5; }},
        {"k_mod 1.2 given", [](EC5_Connection &c) { c.kmod_from_classes = 0, c.kmod = 1.2; }},
        {"moisture -5", [](EC5_Connection &c) { c.moisture = -5; }},
        {"moisture 1e9", [](EC5_Connection &c) { c.moisture = 1e9; }},
        {"n 0", [](EC5_Connection &c) { c.n = 0; }},
        {"n -3", [](EC5_Connection &c) { c.n = -3; }},
        {"axis angle -10", [](EC5_Connection &c) { c.angle = -10; }},
        {"axis angle 200", [](EC5_Connection &c) { c.angle = 200; }},
        {"member angle 400", [](EC5_Connection &c) { c.alpha2 = 400; }},
        {"t1 1e9", [](EC5_Connection &c) { c.t1 = 1e9; }},
        {"t2 1e9", [](EC5_Connection &c) { c.t2 = 1e9; }},
        {"t2 3000.1", [](EC5_Connection &c) { c.t2 = 3000.1; }},
        {"l 1e9", [](EC5_Connection &c) { c.l = 1e9; }},
        {"d 1e9", [](EC5_Connection &c) { c.d = 1e9; }},
        {"washer 1e9", [](EC5_Connection &c) { c.dw = 1e9; }},
        {"gamma_M1 -1", [](EC5_Connection &c) { c.gamma_M1 = -1; }},
    };
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        ASSERT_EQ(Code(Bolt_Plate()), 0) << Regime_Name(regime);
        for (const Bad_Record &b : records)
            for (int method : {0, 1, 2}) {
                EC5_Connection c = Bolt_Plate();
                c.method = method;
                b.set(c);
                EXPECT_EQ(Code(c), CONNECTION_ERROR_INPUT) << b.name << ", method " << method << ", "
                                                           << Regime_Name(regime);
            }
    }
}

// The ranges' edges are accepted: they are sizes that members and fasteners have.
TEST_F(Input_Gate, CheckConnectionAcceptsTheEdgesOfTheRanges)
{
    const Bad_Record records[] = {
        {"f_u,k 2000", [](EC5_Connection &c) { c.fu_k = 2000; }},
        {"k_mod 1.1 given", [](EC5_Connection &c) { c.kmod_from_classes = 0, c.kmod = 1.1; }},
        {"k_mod 0: from the classes", [](EC5_Connection &c) { c.kmod_from_classes = 0, c.kmod = 0; }},
        {"k_mod -0.5 ignored beside the classes", [](EC5_Connection &c) { c.kmod = -0.5; }},
        {"moisture 0", [](EC5_Connection &c) { c.moisture = 0; }},
        {"moisture 100", [](EC5_Connection &c) { c.moisture = 100; }},
        {"axis angle 180", [](EC5_Connection &c) { c.angle = 180; }},
        {"t2 3000", [](EC5_Connection &c) { c.t2 = 3000, c.l = 3000; }},
        {"f_u,k -400 beside a steel grade", [](EC5_Connection &c) { c.steel_grade = 0, c.fu_k = -400; }},
    };
    Use(ANNEX_FLAG0);
    for (const Bad_Record &b : records) {
        EC5_Connection c = Bolt_Plate();
        b.set(c);
        EXPECT_EQ(Code(c), 0) << b.name;
    }
}

// Calc_Johansen_Timber took f_u,k -400 for a bolt d 12 in C24 60 / 80 (4 942 N) and a nail d 4
// (879 N): a negative yield moment, NaN hinge modes and an embedding mode reported as if valid.
// Refused with 162, capacity 0, as are f_u,k 0 and 1e300 and thicknesses of 1e9 mm, in the
// characteristic routine and its design twin, and in the thick-plate pair.
TEST_F(Input_Gate, JohansenRoutinesRefuseAYieldMomentThatIsNone)
{
    Use(ANNEX_FLAG0);
    struct Case {
        int type;
        double d, fu, t1, t2;
    };
    const Case cases[] = {{30, 12, -400, 60, 80}, {0, 4, -400, 60, 80}, {30, 12, 0, 60, 80},
                          {30, 12, 1e300, 60, 80}, {30, 12, 400, 1e9, 80}, {30, 12, 400, 60, 1e9}};
    for (const Case &k : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << k.type << " fu " << k.fu << " t " << k.t1 << "/" << k.t2);
        EC5_Connection_Result r;
        std::memset(&r, 0, sizeof r);
        Calc_Johansen_Timber(1, 1, k.d, k.t1 + k.t2, 90, 0, 0, 1, 0, k.type, 0, 0, k.t1, k.t2, 350, 350, 0, 0, C24, C24,
                             k.fu, nullptr, nullptr, &r);
        EXPECT_EQ(r.code, CONNECTION_ERROR_INPUT);
        EXPECT_EQ(r.Fv_Rk, 0.0);
        std::memset(&r, 0, sizeof r);
        EXPECT_EQ(Calc_Johansen_Timber_Design(1.3, 1.3, 1.1, 0.8, 0.8, 1, k.d, k.t1 + k.t2, 90, 0, 0, 1, 0, k.type, 0, 0,
                                              k.t1, k.t2, 350, 350, 0, 0, C24, C24, k.fu, nullptr, nullptr, &r),
                  CONNECTION_ERROR_INPUT);
        EXPECT_EQ(r.Fv_Rd, 0.0);
        // The timber beside a thick plate: the thicker of the two members.
        const double t = std::max(k.t1, k.t2);
        std::memset(&r, 0, sizeof r);
        Calc_Thick_Plate_Capacity(1, k.d, k.type, 0, 0, 0, 1, 0, t, 350, 0, C24, k.fu, &r);
        EXPECT_EQ(r.code, CONNECTION_ERROR_INPUT);
        EXPECT_EQ(r.Fv_Rk, 0.0);
        EXPECT_EQ(Calc_Thick_Plate_Capacity_Design(1.3, 1.3, 1.1, 0.8, k.d, k.type, 0, 0, 0, 1, 0, t, 350, 0, C24,
                                                   k.fu, &r),
                  CONNECTION_ERROR_INPUT);
    }
    // k_mod above the largest of EN 1995-1-1 Table 3.1 in the design twin.
    EC5_Connection_Result r;
    std::memset(&r, 0, sizeof r);
    EXPECT_EQ(Calc_Johansen_Timber_Design(1.3, 1.3, 1.1, 1.2, 0.8, 1, 12, 140, 90, 0, 0, 1, 0, 30, 0, 0, 60, 80, 350,
                                          350, 0, 0, C24, C24, 400, nullptr, nullptr, &r),
              CONNECTION_ERROR_INPUT);
    // The sound record still gives its value.
    std::memset(&r, 0, sizeof r);
    Calc_Johansen_Timber(1, 1, 12, 140, 90, 0, 0, 1, 0, 30, 0, 0, 60, 80, 350, 350, 0, 0, C24, C24, 400, nullptr,
                         nullptr, &r);
    EXPECT_EQ(r.code, 0);
    EXPECT_GT(r.Fv_Rk, 0.0);
}

// The plate routines and the axial and fastener routines take the record: the same refusals.
TEST_F(Input_Gate, RecordRoutinesRefuseAlike)
{
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0}) {
        Use(regime);
        for (double fu : {-400.0, 0.0, 1e300}) {
            SCOPED_TRACE(::testing::Message() << Regime_Name(regime) << " fu " << fu);
            EC5_Connection c = Bolt_Plate();
            c.fu_k = fu;
            EC5_Connection_Result r;
            std::memset(&r, 0, sizeof r);
            r.rho2 = 350;
            r.kmod2 = 0.8;
            Calc_Johansen_Steel(c, &r);
            EXPECT_EQ(r.code, CONNECTION_ERROR_INPUT);
            EXPECT_EQ(r.Fv_Rk, 0.0);
            EXPECT_EQ(Calc_Johansen_Steel_Design(c, &r), CONNECTION_ERROR_INPUT);
            std::memset(&r, 0, sizeof r);
            r.rho1 = r.rho2 = 350;
            r.kmod1 = r.kmod2 = 0.8;
            const double F = regime == NO_ANNEX ? Calc_Axial_Capacity_DIN(c, 80, 2.5, &r)
                                                : Calc_Axial_Capacity_EC5(c, 80, 2.5, &r);
            EXPECT_EQ(F, 0.0);
            EXPECT_EQ(r.code, CONNECTION_ERROR_INPUT);
        }
        EC5_Connection c = Bolt_Plate();
        c.kmod_from_classes = 0;
        c.kmod = -0.5;
        EC5_Connection_Result r;
        Calc_Fastener_Capacity(c, &r);
        EXPECT_EQ(r.code, CONNECTION_ERROR_INPUT);
        // The withdrawal parameter of nails reads the moisture content: within 0 .. 100 % only.
        EXPECT_GT(Calc_Fax_Nail(0, 12, 0, 0, 350), 0.0);
        for (double moisture : {-5.0, 100.5, 1e9})
            EXPECT_EQ(Calc_Fax_Nail(0, moisture, 0, 0, 350), 0.0) << moisture;
        for (auto set : {+[](EC5_Connection &x) { x.moisture = -5; }, +[](EC5_Connection &x) { x.n = 0; },
                         +[](EC5_Connection &x) { x.t2 = 1e9; }}) {
            c = Bolt_Plate();
            set(c);
            EXPECT_EQ(Axial_Input_Code(c, 80, 2.5), CONNECTION_ERROR_INPUT);
        }
    }
}

}  // namespace

}  // namespace input_gate_test
