#pragma once
// The preview of a component: its picture (or drawing) on a light green panel over the screen of
// the window library, with the name as a caption at the bottom right.

// Draws the panel (7, 42)-(NPIXEL_X - 8, NPIXEL_Y - 8) in the colour nearest RGB (235, 245, 225),
// then the picture name + ".BMP" (looked up as every picture of the window library, letter case
// ignored) centred in (5, 40)-(NPIXEL_X - 6, NPIXEL_Y - 6), or, when there is no such picture,
// the drawing name + ".RPC" at (x, y); then the name in the colour nearest RGB (170, 170, 170) at
// (NPIXEL_X - 71, NPIXEL_Y - 10). Nothing for a null or empty name.
void Draw_Preview_Picture(const char *name, int x, int y);
