// Visibility of the EN 1992 entries by program and masks.

#include "nad/sheets/nadsheet_ec2.h"

#include "nad/nadapp.h"

#include <initializer_list>

namespace {

int visible[NAD_EC2_POSITIONS];

struct Program_Row {
    std::initializer_list<int> programs;
    std::initializer_list<int> positions;
};

const Program_Row rows[] = {
    {{32}, {0, 1, 2, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29, 30}},
    {{33, 84}, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, 30}},
    {{50, 54}, {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 30, 31}},
    {{56}, {0, 1, 2, 3, 4, 10, 14, 18, 24, 26, 30}},
    {{58}, {0, 2, 3, 4, 6, 10, 14, 18, 21, 24, 30}},
    {{94}, {0, 1, 2, 3, 4, 8, 18, 25, 26, 30}},
    {{103}, {0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26, 30}},
    {{104}, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 30}},
    {{105}, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26, 30}},
    {{114}, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31}},
    {{115}, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31}},
    {{121}, {0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 30}},
    {{220}, {0, 1, 2, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25, 30}},
    {{242}, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 30}},
};

}  // namespace

void Set_NAD_EC2_Visibility()
{
    for (int &v : visible)
        v = 1;
    if (NAD_Application_Has_Masks()) {
        for (int i = 0; i < NAD_EC2_POSITIONS; ++i)
            visible[i] = NAD_Parameter_Relevant(2, i) ? 1 : 0;
        // Every program needs one of the two rule sets: without either, the building rules.
        if (!visible[30] && !visible[31])
            visible[30] = 1;
        return;
    }
    const int program = Select_NAD_Application();
    if (NAD_Show_All_Rules())
        return;
    for (int &v : visible)
        v = 0;
    for (const Program_Row &row : rows)
        for (int p : row.programs)
            if (p == program) {
                for (int pos : row.positions)
                    visible[pos] = 1;
                return;
            }
    visible[0] = visible[2] = visible[30] = 1;
}

int NAD_EC2_Visible(int position)
{
    return position >= 0 && position < NAD_EC2_POSITIONS ? visible[position] : 0;
}
