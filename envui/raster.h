#pragma once
// Drawing of technical sketches in world coordinates on the window library's screen: one world
// transform (origin, rotation, x and y scale), the current line width and style, and routines
// for dots, lines, bars, rectangles, circles, polygons, arrows, axis crosses, dimension lines
// with their measured lengths, texts, text fields and the zoom-frame animation of the popup
// menus. Everything is drawn at once in the current colour, fill style and raster font.
//
// Module state, one per process, not reentrant.

// ---- transform and state ----

// The range of pixel coordinates every drawing routine takes.
constexpr double Pixel_Coordinate_Range = 1.0e9;
// The part of the pixel line from (x0, y0) to (x1, y1) that lies within +-Pixel_Coordinate_Range,
// in place, so that a line far off the screen keeps its direction instead of being bent by
// cutting each end's coordinates on their own. False when no part lies inside or a coordinate
// is no finite number (such a line is not drawn).
bool Clip_to_Pixel_Range(double &x0, double &y0, double &x1, double &y1);

void Set_World_Transform(double origin_x, double origin_y, double angle, double x_scale, double y_scale);
double Get_World_X_Scale();
double Get_World_Y_Scale();
// World point to pixels in place, unrounded.
void World_to_Pixel(double *x, double *y);
// Both pointers: as World_to_Pixel. Only one: the value times its scale (a length).
void World_to_Pixel_Partial(double *x, double *y);
// Pixels to the world point in place. A zero scale gives 0 for that component before turning.
void Pixel_to_World(double *x, double *y);
double World_Distance_in_Pixels(double x1, double y1, double x2, double y2);
void Set_World_Line_Width(int pixels);
void Set_World_Line_Style(int style);
int Get_World_Line_Style();

// ---- lines and areas ----
// A point, line or area with a coordinate that is no finite number is not drawn (no part of it);
// a line reaching far off the screen is cut where it leaves the pixel range, keeping its
// direction.

void Draw_World_Dot(double x, double y);
void Draw_World_Line(double x0, double y0, double x1, double y1);
// A rectangle of the given world width centred on the segment; pattern: 16 rows or null.
void Fill_World_Bar(double x0, double y0, double x1, double y1, double width, const int *pattern);
void Draw_World_Rect(double x0, double y0, double x1, double y1);
void Draw_World_Rect_Centred(double cx, double cy, double width, double height);
void Fill_World_Rect(double x0, double y0, double x1, double y1);
void Fill_World_Rect_Centred(double cx, double cy, double width, double height);
// Fills with the desktop colour and keeps the foreground colour.
void Erase_World_Rect(double x0, double y0, double x1, double y1);
void Draw_World_Circle(double cx, double cy, double radius);
void Fill_World_Circle(double cx, double cy, double radius);
// Closed outline and fill of n points (fewer than 2, resp. 3, points or null arrays draw nothing).
void Draw_World_Polygon(int n, const double *xs, const double *ys);
void Fill_World_Polygon(int n, const double *xs, const double *ys);
// Arrow from (x0, y0) to the tip (x1, y1); filled head when filled is 1, else two barbs.
void Draw_World_Arrow(double x0, double y0, double x1, double y1, double head_length, double head_width,
                      int filled);
void Draw_Axis_Cross(double x, double y, const char *x_label, const char *y_label, double x_length,
                     double y_length, double angle, double scale);
void Draw_Axis_Cross_Ex(double x, double y, const char *x_label, const char *y_label, double ignored,
                        double x_length, double y_length, double angle, double scale);
// Mode 0: y0 and y1 are pixels; mode 1: x0 and x1 are pixels; otherwise all are world values.
void Draw_Dimension_Line(int mode, double x0, double y0, double x1, double y1, const char *text,
                         const char *small_text, double extension);
// The dimension line labelled with the segment's length (metres read as centimetres below 1).
void Draw_Dimension(int mode, double x0, double y0, double x1, double y1, double extension);
// The label texts Draw_Dimension writes for a length (both empty below 0.01). Returns 1 when
// something is drawn.
int Dimension_Texts(double length, char text[32], char small_text[8]);

// ---- texts at a world point (raster font id with style bits) ----

void Draw_World_Text(double x, double y, const char *text, int font);
void Draw_World_Text_Heavy(double x, double y, const char *text, int font);
void Draw_World_Text_Styled(double x, double y, const char *text, int font, int heavy);
void Draw_World_Text_Right(double x, double y, const char *text, int font);
void Draw_World_Text_Aligned(double x, double y, const char *text, int font, int vertical_mode,
                             int horizontal_mode);
int Get_Text_Width_with_Margin(const char *text, int font);

// ---- screen text fields (pixels, 8 pixels per character, y the baseline) ----

void Fill_Text_Field(int x, int y, double characters, int colour);
void Clear_Text_Field(int x, int y, double characters);
void Draw_Colored_Text(int x, int y, const char *text, int font, int colour);
// State -1 draws in colour -6, state 0 in -1, any other in -9.
void Draw_Text_Field(int x, int y, const char *text, int font, int state);

// ---- fill patterns and animation ----

void Set_Dot_Fill_Pattern();
void Set_Wave_Fill_Pattern();
void Set_Line_Fill_Pattern();
void Animate_Zoom_Frame(int x0, int y0, int x1, int y1, int X0, int Y0, int X1, int Y1);

// Test support: transform, width and style back to their start values.
void Raster_Drawing_Reset();
