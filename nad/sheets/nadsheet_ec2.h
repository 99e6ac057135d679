#pragma once
// Which entries of the EN 1992 part of a national-annex set a program shows (the sheet and the
// EC2 printouts): 33 flags, one per mask position of part 2.

constexpr int NAD_EC2_POSITIONS = 33;

// Sets the 33 flags: by the masks of the registered program (position 30 switched on when
// neither 30 nor 31 is relevant), else by the program number, all with "show all rules".
void Set_NAD_EC2_Visibility();
int NAD_EC2_Visible(int position);  // 0 outside 0..32
