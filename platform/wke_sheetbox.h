#pragma once
// The raised box of the window library's property sheets, drawn on the virtual screen: a face in
// the button colour with a light upper-left and a dark lower-right edge, two pixels each.
void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1);
