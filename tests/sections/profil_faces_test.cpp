// The prism of a profile as solid faces, read back as another program reads the file: every face
// closed and facing out of the material, the prism's volume by the divergence theorem equal to
// area x length (by hand), ends with their holes, and input that gives no prism writes nothing.

#include "sections/profil_faces.h"
#include "sections/profil_outline.h"
#include "sections/profil_plate_models.h"
#include "sections/dwqb.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace profil_faces_test {

struct Face {
    int count = 0, attr = 0, kind = 0;  // kind 1 side, 0 end
    std::array<double, 3> normal{};
    std::vector<std::array<double, 3>> points;
    std::vector<int> flags;
};

// The faces of the file as its records give them; false where a record is malformed.
bool read_faces(FILE *f, std::vector<Face> &faces)
{
    std::rewind(f);
    faces.clear();
    Face face;
    while (std::fscanf(f, "%d %d %d", &face.count, &face.attr, &face.kind) == 3) {
        if (std::fscanf(f, "%lf %lf %lf", &face.normal[0], &face.normal[1], &face.normal[2]) != 3)
            return false;
        face.points.clear();
        face.flags.clear();
        for (int i = 0; i < face.count; ++i) {
            int flag = 0;
            double p[3], n[3];
            if (std::fscanf(f, "%d %lf %lf %lf %lf %lf %lf", &flag, &p[0], &p[1], &p[2], &n[0], &n[1], &n[2]) != 7)
                return false;
            face.points.push_back({p[0], p[1], p[2]});
            face.flags.push_back(flag);
        }
        faces.push_back(face);
    }
    return std::feof(f) != 0;
}

// Newell's area vector of the face's vertex loop (the joining edges of an end face run there and
// back, so the holes count with their own winding).
std::array<double, 3> area_vector(const Face &face)
{
    std::array<double, 3> a{};
    const size_t n = face.points.size();
    for (size_t i = 0; i < n; ++i) {
        const auto &p = face.points[i], &q = face.points[(i + 1) % n];
        a[0] += (p[1] - q[1]) * (p[2] + q[2]);
        a[1] += (p[2] - q[2]) * (p[0] + q[0]);
        a[2] += (p[0] - q[0]) * (p[1] + q[1]);
    }
    return {a[0] / 2, a[1] / 2, a[2] / 2};
}

double dot(const std::array<double, 3> &a, const std::array<double, 3> &b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Volume enclosed by the faces, each taken on the side of its written normal (the normal is what
// a viewer reads; the start face lists its ring in the ring's own order): the sum of
// (P0 . n) |A| / 3. Also counts the faces whose plane is not the one their normal gives (within
// the five decimals of the file).
double enclosed_volume(const std::vector<Face> &faces, int &skew)
{
    double v = 0;
    skew = 0;
    for (const Face &f : faces) {
        const std::array<double, 3> a = area_vector(f);
        const double la = std::sqrt(dot(a, a)), ln = std::sqrt(dot(f.normal, f.normal));
        if (!(la > 0 && ln > 0) || std::fabs(std::fabs(dot(a, f.normal)) / (la * ln) - 1) > 1e-6) {
            ++skew;
            continue;
        }
        v += dot(f.points[0], f.normal) / ln * la / 3;
    }
    return v;
}

class ProfilFaces : public ::testing::Test {
protected:
    void SetUp() override
    {
        DWQB_Init();
        DWQB_Extended_Results = 1;
        Clear_Outline_Store();
        file = std::tmpfile();
    }
    void TearDown() override
    {
        std::fclose(file);
        Clear_Outline_Store();
        DWQB_Extended_Results = 0;
        DWQB_Init();
    }
    FILE *file = nullptr;
};

}  // namespace profil_faces_test

using profil_faces_test::Face;
using profil_faces_test::ProfilFaces;

// A box 20 x 10 with walls 1 thick (area 20 x 10 - 18 x 8 = 56, by hand), 3 units long along a
// turned member axis: the outer ring's sides and the hole's, two ends with the hole joined in,
// every face in the plane its normal gives, the volume 56 x 0.01^2 x 3.
TEST_F(ProfilFaces, BoxPrismIsClosedAndFacesOut)
{
    Section_Model *m = New_Box_Model(20, 10, 1, 1);
    ASSERT_NE(m, nullptr);
    const double c = std::cos(0.3), s = std::sin(0.3);
    const double axes[9] = {c, s, 0, -s, c, 0, 0, 0, 1};
    const double S[3] = {1, 2, 3}, E[3] = {1 + 3 * c, 2 + 3 * s, 3};
    Write_Section_Outline_Graphic(m, file, 7, 0, S, E, axes);
    Free_Section_Model(m);
    std::vector<Face> faces;
    ASSERT_TRUE(read_faces(file, faces));
    int sides = 0, ends = 0;
    for (const Face &f : faces) {
        EXPECT_EQ(f.attr, 7);
        (f.kind == 1 ? sides : ends) += 1;
    }
    EXPECT_EQ(ends, 2);
    ASSERT_GE(sides, 8);
    int skew = 0;
    const double volume = profil_faces_test::enclosed_volume(faces, skew);
    EXPECT_EQ(skew, 0);
    EXPECT_NEAR(volume / (56 * 1e-4 * 3), 1, 1e-3);  // the file's five decimals
    EXPECT_EQ(faces[faces.size() - 1].points.size(), faces[faces.size() - 2].points.size());
}

// A flat bar entered point by point, its ring given clockwise: the store turns it, and the prism
// still faces out (volume 2 x 10 x 0.01^2 x 1).
TEST_F(ProfilFaces, RingEnteredClockwise)
{
    ASSERT_EQ(Begin_Outline(1, 0), 1);
    Next_Outline_Ring();
    for (const auto &p : {std::array<double, 2>{0, 0}, {0, 10}, {2, 10}, {2, 0}})
        Add_Outline_Point(p[0], p[1], 0);
    Close_Outline_Ring(1);
    ASSERT_EQ(Finish_Outline(), 1);
    const double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const double S[3] = {0, 0, 0}, E[3] = {1, 0, 0};
    Write_Section_Outline_Graphic(nullptr, file, 1, 0, S, E, axes);
    std::vector<Face> faces;
    ASSERT_TRUE(read_faces(file, faces));
    ASSERT_EQ(faces.size(), 6u);
    int skew = 0;
    EXPECT_NEAR(profil_faces_test::enclosed_volume(faces, skew), 20e-4, 1e-12);
    EXPECT_EQ(skew, 0);
    EXPECT_EQ(faces[4].normal[0], -0.01);
    EXPECT_EQ(faces[5].normal[0], 0.01);
    EXPECT_EQ(Get_Outline_Polygon_Count(), 0);  // the store is cleared
}

// A point, an axis or a direction that is not a finite number gives no prism: nothing is written
// (no "nan" coordinates for the viewer), and the store is cleared all the same.
TEST_F(ProfilFaces, NonFiniteInputWritesNothing)
{
    const double good_axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, good_S[3] = {0, 0, 0}, good_E[3] = {1, 0, 0};
    for (int which = 0; which < 15; ++which) {
        double axes[9], S[3], E[3];
        std::copy(good_axes, good_axes + 9, axes);
        std::copy(good_S, good_S + 3, S);
        std::copy(good_E, good_E + 3, E);
        double *slot = which < 9 ? &axes[which] : which < 12 ? &S[which - 9] : &E[which - 12];
        *slot = which % 2 ? NAN : INFINITY;
        Section_Model *m = New_Flat_Model(10, 2);
        ASSERT_NE(m, nullptr);
        FILE *f = std::tmpfile();
        Write_Section_Outline_Graphic(m, f, 1, 0, S, E, axes);
        EXPECT_EQ(std::ftell(f), 0) << which;
        std::fclose(f);
        Free_Section_Model(m);
        EXPECT_EQ(Get_Outline_Polygon_Count(), 0) << which;
    }
}
