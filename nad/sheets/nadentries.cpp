#include "nadentries.h"

#include "nadprint.h"

#include <initializer_list>

int Parameter_Group_Used(int)
{
    return 1;
}

namespace {

int Count_Used(std::initializer_list<int> groups)
{
    int used = 0;
    for (int group : groups)
        used += Parameter_Group_Used(group);
    return used;
}

} // namespace

int Count_NAD_EC0_Groups() { return Count_Used({988, 989, 998, 999}); }

int Count_NAD_EC2_Groups()
{
    return Count_Used({41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99});
}

int Count_NAD_EC3_Groups() { return Count_Used({211, 212, 213, 214}); }
int Count_NAD_EC5_Groups() { return Count_Used({221, 222, 224, 225}); }

// Masonry has no parameter group that a program can ask for.
int Count_NAD_EC6_Groups() { return 0; }

int Count_NAD_EC9_Groups() { return Count_Used({261, 262}); }

void Print_NAD_Load_Factors(FILE *f)
{
    const bool material_part_used = Count_NAD_EC2_Groups() || Count_NAD_EC3_Groups() ||
                                    Count_NAD_EC5_Groups() || Count_NAD_EC6_Groups() ||
                                    Count_NAD_EC9_Groups();
    if (material_part_used)
        Print_NAD_EC0(f);
}

void Print_NAD_Parameters(FILE *f)
{
    if (Count_NAD_EC2_Groups()) Print_NAD_EC2(f);
    if (Count_NAD_EC3_Groups()) Print_NAD_EC3(f);
    if (Count_NAD_EC5_Groups()) Print_NAD_EC5(f);
    if (Count_NAD_EC6_Groups()) Print_NAD_EC6(f);
    if (Count_NAD_EC9_Groups()) Print_NAD_EC9(f);
}
