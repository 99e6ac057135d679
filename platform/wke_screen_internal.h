#pragma once
// Shared state of the virtual screen, for the files of this layer only.

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QTransform>
#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace wke_screen {

// Most rectangles Save_Screen_Rectangle keeps: as many as the saved mouse positions.
constexpr size_t kMaxSavedRectangles = 64;

struct Screen {
    std::recursive_mutex mutex;
    QImage image;  // Format_RGB32
    // The last screen of another size, kept when no larger than the default screen: a caller that
    // switches between two sizes (a reset to the default and its own) reuses both screens instead
    // of allocating one anew at each switch. Never handed out.
    QImage spare;
    std::array<QRgb, 256> palette{};
    int allocated = 17;  // indices below are in use
    int fg = 0, bg = 15;
    QRect view;  // clip viewport, always inside the image
    int buffer_mode = 0;
    int raster_op = 0;
    unsigned line_pattern = 0xFFFFFFFFu;
    int line_phase = 0;
    bool fill_pattern = false;
    std::array<uint16_t, 16> fill_rows{};
    bool trace_on = false;
    std::vector<std::string> trace;
    // raster fonts
    int font = 4096;
    std::vector<int> font_stack;
    // graphic text
    double char_height = 12.0, expansion = 1.0, spacing = 0.0, orientation = 0.0;
    bool fixed_metric = false;
    std::vector<std::vector<unsigned char>> saved;
    size_t saves_dropped = 0;  // saves beyond kMaxSavedRectangles, restored as nothing
    void (*flush_handler)() = nullptr;
};

Screen &S();
using Lock = std::lock_guard<std::recursive_mutex>;

// Appends one trace line when the trace is on (printf format).
void trace(const char *format, ...) __attribute__((format(printf, 1, 2)));
// A text as it appears in the trace: in double quotes, at most 200 bytes.
std::string quoted(const char *text, int len);

// Colour of an index; false for an unknown one.
bool colour_of(int index, QRgb *rgb);
// Sets one pixel in the drawing colour (XOR when the raster operation says so), when it lies in
// the viewport; with pattern the fill pattern decides.
void plot(int x, int y, QRgb colour, bool pattern);
// Plots every pixel of the mask (alpha >= 128) placed with its top left at (ox, oy).
void composite(const QImage &mask, int ox, int oy, QRgb colour, bool pattern);
// Fills a polygon given in doubles (any size, cut at the viewport).
void fill_polygon(const std::vector<QPointF> &points, QRgb colour, bool pattern);
// The rectangle between the corners (x0, y0) and (x1, y1), given in any order, cut at bounds; an
// empty QRect where they do not meet. No width is formed before the cut, so corners of any size
// give their true part (QRect's own intersection overflows on a width beyond INT_MAX).
QRect cut_rect(long long x0, long long y0, long long x1, long long y1, const QRect &bounds);
// A one-pixel line in the given colour following the line pattern.
void line(long long x0, long long y0, long long x1, long long y1, QRgb colour);
// The text length to use: len < 0 or beyond the terminator counts to the terminator; at most
// 4096 bytes; 0 for null.
int text_length(const char *text, int len);
// Drops the cached pictures and warnings.
void reset_pictures();
// Resets raster and graphic fonts.
void reset_fonts();
// Resets the ruler.
void reset_ruler();

}  // namespace wke_screen
