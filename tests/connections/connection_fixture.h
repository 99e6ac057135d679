#pragma once
// Common ground of the connection tests: the three rule regimes (no national-annex record; a
// record with the national-annex flag 0; a record with flag 1) and a plain connection record.

#include "connections/connection.h"
#include "connections/messages.h"
#include "nad/nadec5.h"

#include <cstring>
#include <utility>
#include <gtest/gtest.h>

enum Regime { NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1 };

// The same joint entered the other way round: every member's values exchanged.
inline EC5_Connection Swapped(EC5_Connection c)
{
    std::swap(c.mat1, c.mat2);
    std::swap(c.grade1, c.grade2);
    std::swap(c.t1, c.t2);
    std::swap(c.alpha1, c.alpha2);
    std::swap(c.eps1, c.eps2);
    std::swap(c.service_class_1, c.service_class_2);
    std::swap(c.gamma_M1, c.gamma_M2);
    return c;
}

inline const char *Regime_Name(Regime r)
{
    return r == NO_ANNEX ? "no annex" : r == ANNEX_FLAG0 ? "annex flag 0" : "annex flag 1";
}

class Connection_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Use(NO_ANNEX);
        Reset_Connection_Notes();
    }
    void TearDown() override
    {
        EC5_NAD_Parameters = nullptr;
        Reset_Connection_Notes();
    }
    void Use(Regime r)
    {
        Init_NAD_EC5(&record_);
        record_.national_annex = r == ANNEX_FLAG1 ? 1 : 0;
        EC5_NAD_Parameters = r == NO_ANNEX ? nullptr : &record_;
    }
    // A nail of 4 x 100 mm through two members of solid softwood of 60 and 80 mm in single shear,
    // service class 1, medium-term; both members take the density 350 from the user values.
    static EC5_Connection Nail_Connection()
    {
        EC5_Connection c;
        std::memset(&c, 0, sizeof c);
        c.type = 0;
        c.d = 4.0;
        c.dk = 8.0;
        c.l = 100.0;
        c.shear_planes = 1;
        c.n = 1;
        c.mat1 = 0;
        c.mat2 = 0;
        c.grade1 = -999;
        c.grade2 = -999;
        c.t1 = 60.0;
        c.t2 = 80.0;
        c.service_class_1 = 1;
        c.service_class_2 = 1;
        c.load_duration = 2;
        c.fu_k = 600.0;
        c.dw = -1.0;
        c.angle = 90.0;
        c.steel_kind = 1;
        c.spruce_fir_pine = 1;
        c.user_values[21] = 350.0;
        return c;
    }
    NAD_EC5_Parameters record_;
};
