#pragma once
// Drawing in sheet units into the current sheet area: the sheet transform (origin, rotation,
// scale) from sheet units to the area's content pixels, and lines, rectangles, circles, arcs
// and polygons made of view-area items in the sheet's text colour (fills in its background
// colour).

// Point (x, y) to content pixels: x' = cos a (s x - X0) + sin a (s y - Y0),
// y' = cos a (s y - Y0) - sin a (s x - X0); items round half away from zero.
void Set_Sheet_Transform(double x_origin, double y_origin, double angle, double scale);
double Get_Sheet_Scale();
// Only lines and polygons look at the flag: any value other than 1 leaves them out.
void Set_Sheet_Draw_Flag(int flag);
void Sheet_to_Pixel(double *x, double *y);
void Pixel_to_Sheet(double *x, double *y);
double Sheet_Pixel_Distance(double x0, double y0, double x1, double y1);

void Draw_Sheet_Line(double x0, double y0, double x1, double y1);
void Draw_Sheet_Rect(double x0, double y0, double x1, double y1);
void Fill_Sheet_Rect(double x0, double y0, double x1, double y1);
void Draw_Sheet_Circle(double cx, double cy, double r);
void Draw_Sheet_Arc(double cx, double cy, double r, double a0, double a1);  // degrees
void Draw_Sheet_Polygon(int n, const double *xs, const double *ys);
// Returns the number of rectangles added; the angle step (degrees) into step when given.
int Fill_Sheet_Circle(double cx, double cy, double r, double *step = nullptr);

// The n points are converted now and kept (one polygon at a time: a later call replaces them);
// an owner-drawn item at the content origin fills them in the background colour of this call.
void Fill_Sheet_Polygon(int n, const double *xs, const double *ys);
// Dimension figure between P0 and P1 as three line items (the draw flag is not consulted):
// the dimension line P0-P1 lengthened by 5 pixels beyond both ends, and at each end an extension
// line across it reaching 5 pixels to one side and e pixels to the other (for P0 left of P1
// on the screen, whose y grows downwards: 5 pixels up and e pixels down). Type 3 first maps both points, type 0 P0 only and type 1 P1
// only, back through the inverse of the sheet rotation and scale (pixel offsets to sheet
// units); any other type takes the points as sheet units. Coincident points draw nothing.
void Draw_Sheet_Dimension(int type, double x0, double y0, double x1, double y1, double e);

// Back to the default transform and draw flag (test support).
void Sheet_Drawing_Reset();
