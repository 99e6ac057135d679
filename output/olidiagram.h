#pragma once
// Diagrams of the drawing writer: a value diagram along a member, a chart with axes in a
// drawing block of its own, an x-y curve diagram, the block end with its end switch, and two
// filled curve diagrams fitted into a box of the current block.
//
// Input that cannot be drawn (no stations or points, values or sizes that are not finite
// numbers, empty ranges) draws nothing: no division by zero and no NaN coordinate reaches
// the list. The x-y curve diagram says so in a message where its sizes are not finite numbers
// above 0 or no point has finite coordinates.

#include <cstdio>

struct OliPlot_MemberDiagramData {
    char name[12];
    int pattern;           // fill pattern of the area; negative: no pattern record
    double x1, y1, x2, y2;  // member axis, model units
    int reference_line;    // 1: a dashed line beside the axis
    int kind;              // copied with the record, not read by the drawing
    int n;                 // number of stations
    double *stations;      // distances from (x1, y1) along the axis (owned)
    double *values;        // diagram values (owned)
    double scale;          // model length per value unit
    double text_offset;    // cm of paper beyond the ordinate ends
    int decimals;
    int flip;              // 1: positive values to the -y side of the member frame
};

struct OliPlot_ChartData {
    double width, height;                        // cm
    double margin1, margin2, margin3, margin4;   // cm: beyond y max, beyond x max, before y min,
                                                 // before x min
    double x_min, x_max, y_min, y_max;
    int arrangement;   // 1: x forward; other values reverse x (the x label right-aligned)
    int side;          // 0: y forward; other values reverse y (the y label below its axis)
    double x_step, y_step;  // tick distances; <= 0 no ticks
    int grid;
    char x_label[100];  // written as text, never as a format
    char y_label[100];
};

// Defaults and n stations and values, all 0. A count of 0 or less, or above
// OLIPLOT_MAX_STATIONS, gives no stations (n 0, no arrays): never a block of memory beyond
// what a member diagram can show.
constexpr int OLIPLOT_MAX_STATIONS = 100000;
void OliPlot_MemberDiagramInit(OliPlot_MemberDiagramData *d, int n);
void OliPlot_MemberDiagramCopy(OliPlot_MemberDiagramData *dst,
                               const OliPlot_MemberDiagramData *src);
void OliPlot_MemberDiagramFree(OliPlot_MemberDiagramData *d);
void OliPlot_MemberDiagram(const OliPlot_MemberDiagramData *d);

OliPlot_ChartData *OliPlot_ChartInit(OliPlot_ChartData *c);
// 0 after drawing; 1 when a range is empty or the chart cannot be drawn: nothing drawn, the end
// switch off until the next chart, the drawing writer without a stream until the next block, and
// the reason said in a message and, as one line of text, in the list. Any range of finite
// numbers whose end lies above its start is drawn, however small or far from zero: the drawing is
// scaled from the point where its axes cross. The numbers of the y axis stand beside it on its
// x min side (left with arrangement 1, right in the reversed window); the axis titles stand
// beyond the ends of their axes, running away from them. Numbers and titles too wide for the
// margin where they stand (with the list's 0.5 cm clip border) widen that margin, narrowing the
// axes, with a message; a chart too narrow for them is not drawn (1, a message).
int OliPlot_Chart(FILE *stream, const OliPlot_ChartData *c);
void OliPlot_End();
int OliPlot_EndSwitch();
void OliPlot_Diagram(FILE *stream, int n, const double *x, const double *y, int x_direction,
                     int y_direction, double width, double height);
// 1 when drawn, else 0 (a member or height that is no finite number also says so). The caller's
// values are never changed.
int OliPlot_BoxCurve(double x1, double y1, double x2, double y2, const double *positions,
                     const double *values, int n, const char *text1, const char *text2,
                     double h);
int OliPlot_BoxCurveEven(double x1, double y1, double x2, double y2, double first, double last,
                         const double *values, int n, const char *text1, const char *text2,
                         double h);
// Tick step and decimals of a box curve for the value range r; step 0 when no ticks.
double OliPlot_BoxCurveTickStep(double r, int *decimals);
// Decimals of chart tick numbers for a tick step (at most OLIPLOT_MAX_TICK_DECIMALS); numbers that
// need more than 15 are drawn with an exponent and the same last digit.
constexpr int OLIPLOT_MAX_TICK_DECIMALS = 340;
int OliPlot_ChartTickDecimals(double step);

// Test support: the end switch back on.
void OliPlot_DiagramResetModule();
