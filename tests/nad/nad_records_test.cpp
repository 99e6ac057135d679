// Blocks of the national-annex records: round trips to the byte, every older version from a small
// fixture, damaged blocks.

#include "nad/nadec0.h"
#include "nad/nadec2.h"
#include "nad/nadec3.h"
#include "nad/nadec69.h"
#include "nad/nadranges.h"
#include "nad_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using nadtest::In;
using nadtest::written;

namespace {

// ---- EC0 ----

NAD_EC0_Parameters ec0_sample()
{
    NAD_EC0_Parameters p;
    Init_NAD_EC0(&p);
    p.gamma_F_building[0][1][0] = 1.45;
    p.psi_building[6][3] = 0.25;
    p.psi_rail_bridge[30][2] = 0.95;
    p.a_tracks[2] = 0.55;
    return p;
}

TEST(EC0Block, WriteReadWriteGivesTheSameBytes)
{
    NAD_EC0_Parameters p = ec0_sample(), q;
    std::string a = written([&](FILE *f) { Write_NAD_EC0(f, &p); });
    Init_NAD_EC0(&q);
    In in(a);
    Read_NAD_EC0(in.get(), &q, 1);
    EXPECT_EQ(q.version, 5);
    EXPECT_EQ(Compare_NAD_EC0(&p, &q), 0);
    EXPECT_EQ(written([&](FILE *f) { Write_NAD_EC0(f, &q); }), a);
    // 28 + 12 + 1 + 60 + 53 lines, the psi2E values on a last line without line end.
    EXPECT_EQ(std::count(a.begin(), a.end(), '\n'), 154);
    EXPECT_NE(a.back(), '\n');
}

TEST(EC0Block, EveryFactorTheSheetAcceptedReadsBackExactly)
{
    // Three decimals, as the sheets accept them: two decimals once made 1.49 of 1.485 and 0.12
    // of 0.125. Two-decimal values keep their old bytes.
    NAD_EC0_Parameters p = ec0_sample(), q;
    p.gamma_F_building[0][0][0] = 1.485;
    p.gamma_F_building[3][6][1] = 0.905;
    p.psi_building[2][0] = 0.125;
    p.psi_building[11][3] = 0.333;
    p.gamma_F_bridge[1][14][0] = 1.355;
    p.psi_footbridge[3][1] = 0.405;
    p.a_tracks[1] = 0.7125;
    const std::string a = written([&](FILE *f) { Write_NAD_EC0(f, &p); });
    Init_NAD_EC0(&q);
    In in(a);
    ASSERT_EQ(Read_NAD_EC0(in.get(), &q, 1), 1);
    const double *pv = &p.gamma_F_building[0][0][0], *qv = &q.gamma_F_building[0][0][0];
    for (int i = 0; i < 383; ++i)
        EXPECT_EQ(qv[i], pv[i]) << i;
    EXPECT_EQ(a.substr(0, 12), " 1.485 1.00\n") << a.substr(0, 40);
    EXPECT_NE(a.find(" 0.125 "), std::string::npos);
    EXPECT_NE(a.find(" 1.45 0.00\n"), std::string::npos);  // an old value, old bytes
    EXPECT_EQ(written([&](FILE *f) { Write_NAD_EC0(f, &q); }), a);
}

// A version-3 block: 14 bridge kinds without pedestrian traffic, no psi2E.
TEST(EC0Block, Version3BlockGivesPedestrianTheRoadFactors)
{
    std::string text;
    for (int i = 0; i < 28; ++i)
        text += " 1.11 0.22\n";
    for (int i = 0; i < 12; ++i)
        text += " 0.10 0.20 0.30\n";
    text += " 3\n";
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 14; ++k)
            text += " " + std::to_string(s + 1) + "." + (k < 10 ? "0" : "") + std::to_string(k) +
                    " 0.50\n";
    for (int i = 0; i < 53; ++i)
        text += " 0.33 0.44 0.55\n";
    NAD_EC0_Parameters p;
    Init_NAD_EC0(&p);
    In in(text);
    Read_NAD_EC0(in.get(), &p, 1);
    EXPECT_EQ(p.version, 3);
    for (int s = 0; s < 4; ++s) {
        EXPECT_DOUBLE_EQ(p.gamma_F_bridge[s][6][0], s + 1 + 0.06);    // road traffic (kind 7)
        EXPECT_DOUBLE_EQ(p.gamma_F_bridge[s][7][0], s + 1 + 0.06);    // pedestrian = road
        EXPECT_DOUBLE_EQ(p.gamma_F_bridge[s][8][0], s + 1 + 0.07);    // rail 11-31 = 8th read
        EXPECT_DOUBLE_EQ(p.gamma_F_bridge[s][14][0], s + 1 + 0.13);   // earthquake = 14th read
    }
    EXPECT_DOUBLE_EQ(p.a_tracks[2], 0.55);
    EXPECT_DOUBLE_EQ(p.psi_building[0][3], 0.3);  // psi2E kept
    EXPECT_DOUBLE_EQ(p.psi_building[0][2], 0.30);
}

TEST(EC0Block, DamagedVersionLineKeepsBridgeFactorsAndVersion2)
{
    NAD_EC0_Parameters p = ec0_sample();
    std::string a = written([&](FILE *f) { Write_NAD_EC0(f, &p); });
    size_t at = a.find(" 5\n");
    ASSERT_NE(at, std::string::npos);
    a.replace(at, 3, " x\n");
    NAD_EC0_Parameters q;
    Init_NAD_EC0(&q);
    q.gamma_F_bridge[0][0][0] = 9.0;
    In in(a);
    Read_NAD_EC0(in.get(), &q, 1);
    EXPECT_EQ(q.version, 2);
    EXPECT_DOUBLE_EQ(q.gamma_F_building[0][1][0], 1.45);
    EXPECT_DOUBLE_EQ(q.gamma_F_bridge[0][0][0], 9.0);
}

TEST(EC0Block, OldFileHeaderVersion0ReadsOnlyThePersistentSituation)
{
    std::string text = "\n Lastfaktoren 0\n";
    for (int i = 0; i < 7; ++i)
        text += " 2.00 0.50\n";
    for (int i = 0; i < 12; ++i)
        text += " 0.10 0.20 0.30\n";
    text += " 5\n";
    NAD_EC0_Parameters p;
    Init_NAD_EC0(&p);
    In in(text);
    Read_NAD_EC0(in.get(), &p, 0);
    EXPECT_DOUBLE_EQ(p.gamma_F_building[0][6][0], 2.0);
    EXPECT_DOUBLE_EQ(p.gamma_F_building[1][0][0], 1.0);  // accidental: default
    EXPECT_DOUBLE_EQ(p.psi_building[11][0], 0.1);
    EXPECT_EQ(p.version, 5);
}

TEST(EC0Block, CompareToleratesOneTenThousandth)
{
    NAD_EC0_Parameters a = ec0_sample(), b = a;
    b.psi_footbridge[6][2] += 0.00005;
    EXPECT_EQ(Compare_NAD_EC0(&a, &b), 0);
    b.psi_footbridge[6][2] += 0.001;
    EXPECT_EQ(Compare_NAD_EC0(&a, &b), 1);
    b = a;
    b.version = 3;
    EXPECT_EQ(Compare_NAD_EC0(&a, &b), 0);
    const NAD_EC0_Parameters src = ec0_sample();
    Copy_NAD_EC0(&b, &src);
    EXPECT_EQ(b.version, 3);
}

// EN 1990 Table A1.1 (recommended psi) and Table A1.2(B) (gamma): spot checks of the defaults.
TEST(EC0Block, DefaultsAreTheRecommendedValuesOfEN1990)
{
    NAD_EC0_Parameters p;
    Init_NAD_EC0(&p);
    EXPECT_DOUBLE_EQ(p.gamma_F_building[0][0][0], 1.35);
    EXPECT_DOUBLE_EQ(p.gamma_F_building[0][1][0], 1.5);
    EXPECT_DOUBLE_EQ(p.psi_building[2][0], 1.0);  // storage: psi0 1.0
    EXPECT_DOUBLE_EQ(p.psi_building[8][0], 0.6);  // wind: psi0 0.6
    EXPECT_DOUBLE_EQ(p.psi_rail_bridge[0][1], -0.1);
}

// ---- EC2 ----

NAD_EC2_Parameters ec2_sample()
{
    NAD_EC2_Parameters p;
    Init_NAD_EC2(&p);
    p.v_min = 0.035;
    p.nu_V = 0.675;
    p.spare_b = 0.125;
    p.spare_c = 2.5;
    p.national_annex = 1;
    p.cmin_dur[5] = 2.5;
    p.P_inf_post = 0.85;
    // Read as the file holds them, for a national set too (they were once forced to 1.0).
    p.k_hsc_section = 1.05;
    p.k_m_hsc = 0.9;
    p.gamma_M_fi = 1.1;
    // Values a sheet accepts that six decimals do not hold.
    p.alpha_cc = 6.0 / 7.0;
    p.k1_redist = 0.8333333333;
    p.br_k5_stress = 0.7125;
    p.gamma_c_2[3] = 1.0 / 3.0 + 1.0;
    return p;
}

TEST(EC2Block, WriteReadWriteGivesTheSameBytesAndEveryMember)
{
    NAD_EC2_Parameters p = ec2_sample(), q;
    std::string a = written([&](FILE *f) { Write_NAD_EC2(f, &p); });
    In in(a);
    ASSERT_EQ(Read_NAD_EC2(in.get(), &q), 1);
    EXPECT_EQ(q.version, 20);
    EXPECT_EQ(Compare_NAD_EC2(&p, &q), 0);
    EXPECT_DOUBLE_EQ(q.spare_b, 0.125);  // the value after nu_1l is carried through
    EXPECT_DOUBLE_EQ(q.P_inf_post, 0.85);
    EXPECT_EQ(written([&](FILE *f) { Write_NAD_EC2(f, &q); }), a);
    // Every value reads back exactly, not to six decimals.
    const std::vector<NAD_Value_Rule> written_rules = NAD_EC2_Value_Rules(&p), read_rules = NAD_EC2_Value_Rules(&q);
    ASSERT_EQ(written_rules.size(), read_rules.size());
    for (size_t i = 0; i < read_rules.size(); ++i)
        EXPECT_EQ(*read_rules[i].value, *written_rules[i].value) << read_rules[i].name;
    EXPECT_EQ(q.gamma_M_fi, 1.1);
    EXPECT_EQ(q.k_hsc_section, 1.05);
    EXPECT_EQ(q.k_m_hsc, 0.9);
    EXPECT_EQ(q.alpha_cc, 6.0 / 7.0);
    EXPECT_NE(a.find(" 0.8333333333 "), std::string::npos) << a;
    EXPECT_NE(a.find(" 1.500000 1.150000"), std::string::npos) << a;  // the old format where it holds
}

TEST(EC2Block, FreshRecordHasEveryPrestressFactorSet)
{
    NAD_EC2_Parameters p;
    std::memset(&p, 0x7f, sizeof p);
    Init_NAD_EC2(&p);
    // EN 1992-1-1, 5.10.9(1)P: r_inf = 0.9 for post-tensioning.
    EXPECT_DOUBLE_EQ(p.P_inf_post, 0.9);
    EXPECT_STREQ(p.situation_name[0], "st\x84ndig/ver\x84nderlich");
}

// Items 1 to 24 of a block: the first seven lines of a current block.
std::string ec2_head(const NAD_EC2_Parameters &p)
{
    std::string a = written([&](FILE *f) { Write_NAD_EC2(f, &p); });
    size_t pos = 0;
    for (int i = 0; i < 7; ++i)
        pos = a.find('\n', pos) + 1;
    return a.substr(0, pos);
}

TEST(EC2Block, Version3BlockScalesVMinAndTakesTorsionFromShear)
{
    NAD_EC2_Parameters p = ec2_sample();
    std::string text = ec2_head(p) + " 3\n 1 0.45 0\n 1 0.12 2 0.003\n 2 0.4 1\n";
    NAD_EC2_Parameters q;
    In in(text);
    ASSERT_EQ(Read_NAD_EC2(in.get(), &q), 1);
    EXPECT_EQ(q.version, 3);
    EXPECT_DOUBLE_EQ(q.v_min, 0.035 * 1.5);
    EXPECT_DOUBLE_EQ(q.nu_T, 0.675);
    EXPECT_DOUBLE_EQ(q.nu_l_torsion, q.nu_l);
    EXPECT_DOUBLE_EQ(q.nu_1l, 0.45);
    EXPECT_DOUBLE_EQ(q.As_min_column, 0.12);
    EXPECT_DOUBLE_EQ(q.eps_c_factor, 0.4);
    EXPECT_DOUBLE_EQ(q.K_span[1], 1.3);  // not in a version-3 block
    EXPECT_DOUBLE_EQ(q.gamma_c_2[3], 1.2);
    // EN 1992-1-1 5.10.9(1)P: r_sup 1.05 / r_inf 0.95 (pre-tensioned), 1.10 / 0.90
    // (post-tensioned), for a block of any age.
    EXPECT_DOUBLE_EQ(q.P_sup_pre, 1.05);
    EXPECT_DOUBLE_EQ(q.P_inf_pre, 0.95);
    EXPECT_DOUBLE_EQ(q.P_sup_post, 1.1);
    EXPECT_DOUBLE_EQ(q.P_inf_post, 0.9);
}

std::string ec2_tail_7_to_12(bool version12)
{
    std::string t = " 1.1 1.2 1.3 1.4 0.5\n 0.85 0.7 0.7\n 1.5\n";
    t += version12 ? " 0.11 0.45 1.0 0.26 w1 w2 0.003 0.0016\n"
                   : " 0.11 0.45 1.0 0.26 1.1 1.2 0.003 0.0016\n";
    t += " 1.5 1.15 1.5 1.15 1.5 1.15 1.3 1.0\n";
    return t;
}

TEST(EC2Block, Version12WordsAreNeverConverted)
{
    NAD_EC2_Parameters p = ec2_sample();
    std::string text = ec2_head(p) + " 12\n 1 0.45 word\n 1 0.12 2 0.003\n 2 0.4 1\n" +
                       ec2_tail_7_to_12(true) + " 0 1\n 0.1 0.2 0.3 0.4\n 0.75 0.75\n 3 1.1\n" +
                       " 1.3\n 0.9\n 1 16\n 0.6\n";
    NAD_EC2_Parameters q;
    In in(text);
    ASSERT_EQ(Read_NAD_EC2(in.get(), &q), 1);
    EXPECT_EQ(q.version, 12);
    EXPECT_DOUBLE_EQ(q.spare_c, 0);      // the word after cot_theta_max
    EXPECT_DOUBLE_EQ(q.spare_b, 0);      // the word after nu_1l
    EXPECT_DOUBLE_EQ(q.gamma_c_sls, 1.0);
    EXPECT_DOUBLE_EQ(q.As_min_beam_lower, 0.0016);
    EXPECT_DOUBLE_EQ(q.gamma_c[3], 1.3);
    EXPECT_EQ(q.national_annex, 1);
    EXPECT_DOUBLE_EQ(q.interface_nu[3], 0.4);
    EXPECT_DOUBLE_EQ(q.lambda_lim, 16);
    EXPECT_DOUBLE_EQ(q.spare_a, 0.6);
    EXPECT_DOUBLE_EQ(q.k_hsc_section, 1.1);  // the file's, national set or not
    EXPECT_DOUBLE_EQ(q.k_m_hsc, 0.9);
    EXPECT_DOUBLE_EQ(q.br_k1_shear, 0.15);  // bridge items come with version 15
}

TEST(EC2Block, NationalVersion16BlockGetsTheNationalPrestressFactors)
{
    NAD_EC2_Parameters p = ec2_sample();
    std::string text = ec2_head(p) + " 16\n 1 0.45 0\n 1 0.12 2 0.003\n 2 0.4 1\n" +
                       ec2_tail_7_to_12(false) + " 0 1\n 0.1 0.2 0.3 0.4\n 0.75 0.75\n 3 1.1\n" +
                       " 1.3\n 0.9\n 1 16\n 0.6\n" +
                       " 0.85 1 0.15 0.0525 0.12 1 1.75 1 0.6 0.85 0.1 0.002\n 2 2 2\n" +
                       " 0.6 0.45 0.8 1 0.65\n";
    NAD_EC2_Parameters q;
    In in(text);
    ASSERT_EQ(Read_NAD_EC2(in.get(), &q), 1);
    EXPECT_EQ(q.version, 16);
    EXPECT_DOUBLE_EQ(q.P_inf_pre, 0.95);
    EXPECT_DOUBLE_EQ(q.P_inf_post, 0.9);
    EXPECT_DOUBLE_EQ(q.gamma_c_2[3], 1.3);
    EXPECT_DOUBLE_EQ(q.br_k1_shear, 0.12);
    EXPECT_DOUBLE_EQ(q.br_cot_theta_max, 1.75);
    EXPECT_DOUBLE_EQ(q.gamma_c_sls, 1.1);
}

// A national block of version 8 carries neither the limit slenderness (version 11) nor the
// bridge values (version 15): they are the German annex's (DIN EN 1992-1-1/NA 5.8.3.1(1)
// lambda_lim 16/sqrt(n); k5 0.65 as the German set holds it), never EN's 10.78 and 0.75 under the
// annex's name; what the block carries is the file's. A recommended block keeps EN's.
TEST(EC2Block, WhatANationalBlockLacksIsItsAnnexs)
{
    for (const int national : {0, 1}) {
        NAD_EC2_Parameters p = ec2_sample();
        std::string text = ec2_head(p) + " 8\n 1 0.45 0\n 1 0.12 2 0.003\n 2 0.4 1\n" + ec2_tail_7_to_12(false) +
                           " 0 " + std::to_string(national) + "\n 0.1 0.2 0.3 0.4\n 0.75 0.75\n 3 1.1\n";
        NAD_EC2_Parameters q;
        In in(text);
        ASSERT_EQ(Read_NAD_EC2(in.get(), &q), 1);
        SCOPED_TRACE(national);
        EXPECT_EQ(q.version, 8);
        EXPECT_DOUBLE_EQ(q.alpha_cc, 0.85);      // the file's
        EXPECT_DOUBLE_EQ(q.k_hsc_section, 1.1);  // the file's
        EXPECT_DOUBLE_EQ(q.lambda_lim, national ? 16 : 10.78);
        EXPECT_DOUBLE_EQ(q.br_k5_stress, national ? 0.65 : 0.75);
        EXPECT_DOUBLE_EQ(q.k_m_hsc, national ? 1.0 : 0.95);
    }
}

TEST(EC2Block, DamagedOrHostileBlocksStopTheReadWithDefaultsBehind)
{
    NAD_EC2_Parameters p = ec2_sample();
    std::string good = written([&](FILE *f) { Write_NAD_EC2(f, &p); });
    const std::string cases[] = {
        "", " 2 2 x", " 2 2 2 2 2 2 2 2 2 nan", " 2 2 2 2 2 2 2 2 2 1e999",
        good.substr(0, good.size() / 2), std::string(5000, '9'),
        " 99999999999999999999 2"};
    for (const std::string &c : cases) {
        NAD_EC2_Parameters q;
        In in(c);
        EXPECT_EQ(Read_NAD_EC2(in.get(), &q), 0) << c.substr(0, 40);
        EXPECT_DOUBLE_EQ(q.gamma_c[0], 1.5);
        EXPECT_DOUBLE_EQ(q.theta0_inv, 200);
    }
}

TEST(EC2Block, StandardsEditionSwitchChoosesTheInterfaceValues)
{
    NAD_EC2_Parameters p;
    EXPECT_EQ(Get_Standards_Edition_Flag(), 1);
    Init_NAD_EC2_for_Standard(4, &p);
    EXPECT_DOUBLE_EQ(p.gamma_c[3], 1.2);
    Init_NAD_EC2_for_Standard(1, &p);
    EXPECT_DOUBLE_EQ(p.gamma_c[3], 1.3);
    EXPECT_DOUBLE_EQ(p.alpha_cc, 0.85);
    EXPECT_EQ(p.mode_k2, 1);
    EXPECT_DOUBLE_EQ(p.interface_nu[0], 0.7);
    Set_Standards_Edition_Flag(0);
    Init_NAD_EC2_for_Standard(1, &p);
    EXPECT_DOUBLE_EQ(p.interface_nu[0], 0.6);
    Set_Standards_Edition_Flag(1);
}

// ---- EC3 ----

TEST(EC3Block, WriteReadWriteGivesTheSameBytes)
{
    NAD_EC3_Parameters p, q;
    Init_NAD_EC3_National(&p);
    p.ec3_8.gamma_Mf[2] = 1.25;
    std::string a = written([&](FILE *f) { Write_NAD_EC3(f, &p); });
    In in(a);
    EXPECT_EQ(Read_NAD_EC3(in.get(), &q, 1), 0);
    EXPECT_EQ(q.ec3_1.version, 5);
    EXPECT_EQ(q.ec3_8.version, 4);
    q.national_annex = 1;
    EXPECT_EQ(Compare_NAD_EC3(&p, &q), 0);
    EXPECT_DOUBLE_EQ(q.ec3_1.e0_elastic[0], 900);  // DIN EN 1993-1-1/NA Table NA.2, curve a0
    EXPECT_DOUBLE_EQ(q.ec3_1.e0_plastic[0], 300);  // EN 1993-1-1 Table 5.1, curve a0, plastic
    EXPECT_EQ(written([&](FILE *f) { Write_NAD_EC3(f, &q); }), a);
}

TEST(EC3Block, OlderAndIncompleteBlocks)
{
    // EC3-1 of version 1 keeps the later members at their defaults.
    {
        In in(" EC3-1 Parameter\n 1 1.05 1.1 1.2 1.0 1.0 1.15\n EC3-8 Parameter\n 0 1.3 1 1 1 1.1 1.1\n");
        NAD_EC3_Parameters q;
        Read_NAD_EC3(in.get(), &q, 1);
        EXPECT_EQ(q.ec3_1.version, 1);
        EXPECT_DOUBLE_EQ(q.ec3_1.gamma_M2_acc, 1.15);
        EXPECT_EQ(q.ec3_1.ltb_apply_f, 0);
        EXPECT_DOUBLE_EQ(q.ec3_1.e0_elastic[0], 350);
        EXPECT_DOUBLE_EQ(q.ec3_8.gamma_M3, 1.3);
        EXPECT_DOUBLE_EQ(q.ec3_8.eta, 1.2);
    }
    // A block without the EC3-8 header leaves the EC3-8 defaults.
    {
        NAD_EC3_Parameters p;
        Init_NAD_EC3_National(&p);
        std::string a = written([&](FILE *f) { Write_NAD_EC3(f, &p); });
        a = a.substr(0, a.find(" EC3-8"));
        In in(a);
        NAD_EC3_Parameters q;
        Read_NAD_EC3(in.get(), &q, 1);
        EXPECT_DOUBLE_EQ(q.ec3_1.gamma_M1, 1.1);
        EXPECT_EQ(q.ec3_8.version, 0);
        EXPECT_DOUBLE_EQ(q.ec3_8.gamma_M3, 1.25);
    }
    // Old combined file with only the EC3-8 header: flag, EC3-1 data, six connection factors.
    {
        In in("\n EC3-8 Parameter\n 1\n 0 1.0 1.1 1.25\n 1.3 1.0 1.0 1.0 1.1 1.2\n#NAD\n");
        NAD_EC3_Parameters q;
        Read_NAD_EC3(in.get(), &q, 0);
        EXPECT_EQ(q.national_annex, 1);
        EXPECT_DOUBLE_EQ(q.ec3_1.gamma_M1, 1.1);
        EXPECT_DOUBLE_EQ(q.ec3_8.gamma_M3, 1.3);
        EXPECT_DOUBLE_EQ(q.ec3_8.gamma_M3_ser, 1.2);
    }
}

// ---- EC6 and EC9 ----

TEST(EC6EC9Blocks, RoundTripsAndOlderVersions)
{
    NAD_EC6_Parameters p6, q6;
    Init_NAD_EC6_National(&p6);
    std::string a = written([&](FILE *f) { Write_NAD_EC6(f, &p6); });
    {
        In in(a);
        Read_NAD_EC6(in.get(), &q6);
    }
    EXPECT_EQ(Compare_NAD_EC6(&p6, &q6), 1);  // 1 reports equality for these two records
    EXPECT_EQ(written([&](FILE *f) { Write_NAD_EC6(f, &q6); }), a);

    NAD_EC9_Parameters p9, q9;
    Init_NAD_EC9_National(&p9);
    p9.C2 = 1.35;
    std::string b = written([&](FILE *f) { Write_NAD_EC9(f, &p9); });
    {
        In in(b);
        Read_NAD_EC9(in.get(), &q9);
    }
    EXPECT_EQ(Compare_NAD_EC9(&p9, &q9), 1);
    EXPECT_EQ(written([&](FILE *f) { Write_NAD_EC9(f, &q9); }), b);

    {
        In in(" 3\n 0\n 1.2 1.3 1.4\n");
        Read_NAD_EC9(in.get(), &q9);
        EXPECT_DOUBLE_EQ(q9.gamma_M0, 1.2);
        EXPECT_DOUBLE_EQ(q9.gamma_M1, 1.2);
        EXPECT_DOUBLE_EQ(q9.gamma_M2, 1.3);
        EXPECT_DOUBLE_EQ(q9.gamma_Mp, 1.4);
    }
    {
        In in(" 2\n 1\n 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9\n 2.5\n");
        Read_NAD_EC9(in.get(), &q9);
        EXPECT_DOUBLE_EQ(q9.gamma_Mp_ser, 1.9);
        EXPECT_DOUBLE_EQ(q9.C2, 1.2);
    }
}

// A version-0 or short EC6 block never leaves a partial factor at 0 (a zero gamma_M would give an
// infinite design strength): the defaults of the flag read stand in.
TEST(EC6EC9Blocks, ShortEC6BlockKeepsDefaultFactors)
{
    NAD_EC6_Parameters q;
    {
        In in(" 0\n 1\n");
        Read_NAD_EC6(in.get(), &q);
        EXPECT_EQ(q.national_annex, 1);
        EXPECT_DOUBLE_EQ(q.gamma_M_accidental, 1.3);
        EXPECT_DOUBLE_EQ(q.gamma_M_sls, 1.0);
    }
    {
        In in(" 1\n 0\n 1.7 x");
        Read_NAD_EC6(in.get(), &q);
        EXPECT_DOUBLE_EQ(q.gamma_M_persistent, 1.7);
        EXPECT_DOUBLE_EQ(q.gamma_M_accidental, 1.5);
    }
}

}  // namespace

// ---- whole set ----

// Every value a sheet may accept reads back exactly from the set file, in every block: a third
// of 1e-7 added to each value leaves digits that neither six decimals ("%lf") nor two hold.
TEST(SetFileExactValues, EveryBlockReadsBackWhatWasWritten)
{
    NAD_Parameter_Set written_set{}, read_set{};
    Reset_NAD_Parameter_Set(&written_set);
    Init_NAD_Annex_Parts(&written_set, 1);
    for (const NAD_Value_Rule &rule : NAD_Value_Rules(&written_set))
        *rule.value += 1e-7 / 3.0;
    written_set.ec2.eps_c_factor = 1.0 / 3.0;
    Reset_NAD_Parameter_Set(&read_set);
    const std::string text = written([&](FILE *f) { Write_NAD_File(f, &written_set); });
    In in(text);
    ASSERT_EQ(Read_NAD_File(in.get(), &read_set), 1);
    const std::vector<NAD_Value_Rule> a = NAD_Value_Rules(&written_set), b = NAD_Value_Rules(&read_set);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(*b[i].value, *a[i].value) << b[i].name;
    EXPECT_EQ(read_set.ec2.eps_c_factor, 1.0 / 3.0);
    Free_WUSL_Tables(&written_set.ec1);
    Free_WUSL_Tables(&read_set.ec1);
}
