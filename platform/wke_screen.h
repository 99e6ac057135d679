#pragma once
// The raster side of the environment's window library on Linux: one virtual screen on which
// every px... call draws, a palette of 256 colour indices, raster fonts, pictures from the data
// directory and the saving and restoring of screen rectangles.
//
// The screen is one process-wide image of NPIXEL_X x NPIXEL_Y pixels (1024 x 768 until a
// presenter sets the real size) guarded by one mutex, so that the busy animation's worker may
// draw while the main thread does. Coordinates are screen pixels, origin top left, y downwards;
// rectangles are given by inclusive corners in any order. Nothing is ever written outside the
// image or outside the clip viewport: parts of a shape beyond them are cut, and coordinates of
// any size are accepted.
//
// Choices of this library (callers only pass them on):
// - Colour indices 0..15 are the sixteen colours of the classic system palette (0 black,
//   7 light grey, 8 dark grey, 15 white); 16 is the menu colour (255, 251, 240); 17..255 are
//   handed out by Nearest_RGB_Color, one per distinct colour, until the palette is full, and
//   then the nearest entry is returned. An index not yet handed out shows mid grey.
//   Negative indices are interface colours: -1 desktop (212, 208, 200), -2 window text (black),
//   -3 window (white), -4 shadow (128, 128, 128), -5 light (white), -6 grey text (128, 128,
//   128), -7 title (0, 0, 128), -8 title text (white), -9 highlight (0, 0, 160), -10 frame
//   (64, 64, 64). Any other index (the sentinel -10000 among them) leaves the colour unchanged.
// - Line styles of pxSLn: 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot; any other
//   value is solid. A pattern is 32 bits, the most significant first, one bit per pixel along
//   the line; the pattern runs on over consecutive lines and starts again with each pxSLn or
//   pxSULn.
// - Fill patterns (pxSUFA): 16 rows of 16 bits, the most significant bit leftmost, anchored at
//   the screen's origin; set bits are drawn, clear bits leave the screen as it is.
// - Raster fonts: id 0 has fixed cells of 8 pixels (a text of n characters is 8n - 3 pixels
//   wide); 4096 normal (DejaVu Sans, 12 pixels), 4097 (11), 4098 smaller (10), 4099 (12),
//   4100 (14), 4101 (16), 4102 (11). The style bits 0x70000 are removed before a font is
//   selected; an unknown id (one with any other bit set among them) selects 4096 and warns once.
// - Text alignment codes 201..228 are 200 + vertical + horizontal: horizontal 1 left, 2
//   centre, 4 right; vertical 0 top, 8 middle, 16 bottom, 24 baseline. pxBTxt also takes the
//   directions 0 (left to right), 256 (upwards), 512 (upside down) and 1024 (downwards), added
//   to the alignment code.
// - Graphic texts (pxGBTt, pxQGTX) use the character height of pxChH in pixels, the width
//   factor of pxExpF, the extra spacing of pxSpac (a fraction of the height) and the angle of
//   pxOrnt: the text runs at pi - angle against the screen's x axis, counter-clockwise as the
//   eye sees it (pi: left to right, pi/2: upwards).
// - Texts are code page 850 bytes with the program's Greek letters and signs (platform/codepage.h).

#include <QString>
#include <string>
#include <vector>

class QImage;

// ---- screen ---------------------------------------------------------------------------------

extern int NPIXEL_X;
extern int NPIXEL_Y;

// Sets the screen size (clamped to 16..8192 each); the screen is cleared to the desktop colour
// and the drawing state returns to its start.
void WKE_Screen_Init(int width, int height);
// A copy of the screen.
QImage WKE_Screen_Copy();
// The colour of one pixel as 0xRRGGBB (0 outside the screen).
unsigned WKE_Screen_Pixel(int x, int y);
// Writes the screen to a PNG file; 0 on success.
int WKE_Screen_Save_PNG(const char *path);
// Test support: screen 1024 x 768, palette, fonts, state, trace and picture cache back to start.
void WKE_Screen_Reset();

// The trace records each px call as one line: the name and its arguments, integers as "%d",
// other numbers as "%g", texts in double quotes. Off at the start.
void WKE_Trace_Enable(bool on);
// The recorded lines; read it while no other thread draws.
const std::vector<std::string> &WKE_Trace();
void WKE_Trace_Clear();

// Called (outside the mutex) after pxFlsh and whenever a buffered drawing ends, so that a
// presenter can show the screen. Null removes it.
void WKE_Set_Flush_Handler(void (*handler)());

// ---- colours --------------------------------------------------------------------------------

constexpr int BLACK_CI = 0;
constexpr int WHITE_CI = 15;
constexpr int BUTTON_CI = 7;
constexpr int MENUE_CI = 16;

// The index of exactly (r, g, b) when the palette holds it or has room for it, else of the
// nearest colour (components are clamped to 0..255).
int Nearest_RGB_Color(int r, int g, int b);
// The same rule: every toolkit colour keeps its exact shade while there is room.
int Nearest_Color_Index(int r, int g, int b);
// The components of an index (interface colours too); 0 for an unknown index.
void pxQCR(int index, int *r, int *g, int *b);
// The colour index of an interface colour (-1 desktop): the index itself.
int GetWKEColor(int interface_colour);

void pxFgc(int index);
void pxBgc(int index);
int pxQFgc();
int pxQBgc();

// ---- clip, buffer, raster operation ---------------------------------------------------------

// The clip viewport (cut to the screen); drawing outside it leaves the screen unchanged.
void pxView(int x0, int y0, int x1, int y1);
void pxQVwp(int *x0, int *y0, int *x1, int *y1);
// Drawing-buffer mode: -1 buffered, 0 direct (any other value counts as buffered and is returned
// as given); returns the previous mode. Ending a buffered phase shows the screen (flush handler).
int pxBuff(int mode);
void pxFlsh();
// Fills the viewport with the background colour.
void pxCls();
// Raster operation: 3 XOR (the pixel's colour is XORed with the drawing colour), any other
// value copies. Returns nothing.
void pxSBop(int op);

// ---- lines and areas ------------------------------------------------------------------------

void pxLine(int x0, int y0, int x1, int y1);
// A line of the given width in pixels (below 1 counts 1), solid, with square ends.
void pxTkLn(int x0, int y0, int x1, int y1, int width);
void pxDot(int x, int y);
void pxSLn(int style);
void pxSULn(unsigned pattern);
// Filled rectangle in the foreground colour (and fill pattern).
void pxRect(int x0, int y0, int x1, int y1);
// Filled polygon of n points (n < 3 or null arrays draw nothing; at most 100000 points).
void pxFill(int n, const int *xs, const int *ys);
// Fill pattern of 16 rows (low 16 bits each) for pxFill and pxRect; null is solid.
void pxSUFA(const int *rows);
// Fill style: 0 solid (the user pattern is dropped).
void pxSFA(int style);
// A one-bit picture in the foreground colour over the rectangle: rows of bits, most significant
// first, each row row_bytes long (0: every row reads the first). Set bits are drawn.
void pxMask(int x0, int y0, int x1, int y1, const unsigned char *bits, int row_bytes);

// ---- raster fonts and texts -----------------------------------------------------------------

// Selects a raster font (style bits removed) and keeps the previous one on a stack of 64.
void Pop_RFont(int font);
// Returns to the font before the last Pop_RFont (nothing when the stack is empty).
void Push_RFont();
// Selects a font without keeping the previous one (pxSFnt is the same call).
void Set_RFont(int font);
void pxSFnt(int font);
int Get_RFont();
// Metrics of the current raster font: line height, mean character width and spacing.
extern int RFONT_HEIGHT;
extern int RFONT_WIDTH;
extern int RFONT_SPACE;

// Text with its baseline starting at (x, y); len < 0 takes the whole text. Null draws nothing;
// a text is cut at 4096 bytes.
void pxText(int x, int y, const char *text, int len);
// Text placed in the box by the alignment code (plus direction).
void pxBTxt(int x0, int y0, int x1, int y1, const char *text, int len, int align);
// Extent of a text in the current raster font: box[0..3] = left, top, right, bottom relative
// to the start of the baseline (left is 0, top negative).
void pxQTxX(const char *text, int len, int box[4]);

// Graphic text state: the height is kept within 0..1000 pixels, the factor within 0.01..40, the
// spacing within -1..10. A height, factor, spacing or angle that is no finite number is not
// taken: the state keeps its value. The mode of pxOrnt is not used.
void pxChH(double height);
void pxExpF(double factor);
void pxSpac(double spacing);
void pxOrnt(double angle, int mode);
// Graphic text placed in the box by the alignment code, turned by the orientation.
void pxGBTt(int x0, int y0, int x1, int y1, const char *text, int len, int align);
// Extent of a graphic text before turning: left, top, right, bottom as for pxQTxX.
void pxQGTX(const char *text, int len, int box[4]);

// Fixed test metric: every raster font has a constant advance and height (font 0: advance 8,
// width 8n - 3, height 13; others: advance = pixel size / 2, height = pixel size + 3), and a
// graphic character is 0.6 * height * factor wide plus the spacing between characters; glyphs
// are drawn as filled boxes of the character cells. Off at the start.
void WKE_Set_Fixed_Metric(bool on);
bool WKE_Fixed_Metric();
// The pixel size of the font that draws raster font id (style bits ignored).
int WKE_Font_Pixel_Size(int font);

// Replaces the decoder of 8-bit texts; null restores the built-in one, which reads them through
// the program's code-page table (Codepage_Decode, platform/codepage.h).
void WKE_Set_Text_Decoder(QString (*decode)(const char *bytes, int len));
// The text the screen shows for len bytes (len < 0: up to the zero), through the decoder in force;
// also for the sheets' titles and comments.
QString WKE_Decode_Text(const char *bytes, int len);

// ---- pictures ---------------------------------------------------------------------------------

// Pictures are files under DATA ("\" read as "/", letter case ignored). Each is drawn in its
// own size, placed in the target rectangle by the alignment code (0 counts as 201, top left)
// and cut at it; the flag argument is not used. A transparent colour (r, g, b) leaves the
// pixels of that colour unchanged; r < 0 draws every pixel. A picture that cannot be found or
// read draws a framed, crossed placeholder over the rectangle and warns once per name.
void pxDrawDIB(const char *file, int x0, int y0, int x1, int y1);
void pxDrawTransparentDIB(const char *file, int x0, int y0, int x1, int y1, int align, int flag,
                          int r, int g, int b);
// Only the source rectangle (sx, sy) of sw x sh pixels (-1: to the picture's end).
void pxDrawPartialTransparentDIB(const char *file, int sx, int sy, int sw, int sh, int x0, int y0,
                                 int x1, int y1, int align, int flag, int r, int g, int b);
// The size of a picture; 0 when it cannot be read.
int WKE_Picture_Size(const char *file, int *width, int *height);
// The path a picture name resolves to (empty when none).
std::string WKE_Resolve_Picture(const char *file);
// Number of warnings about pictures so far.
int WKE_Picture_Warnings();

// A one-bit picture: width, height, bytes per row (0: every row reads the first), rows with the
// most significant bit first.
struct Button_Raster {
    int width;
    int height;
    int bytes_per_row;
    const unsigned char *rows;
};
// A layered tree-view image: per layer a colour index and a one-bit raster.
struct TreeView_Image {
    int layer_count;
    const int *colours;  // one per layer; null: every layer in the caller's colour
    int reserved;
    const Button_Raster *layers;
};
// Draws the layers centred on (cx, cy); a layer without its own colour takes colour.
void Draw_TreeViewImage(const TreeView_Image *image, int cx, int cy, int colour);

// ---- saving and restoring the screen ----------------------------------------------------------

// Bytes needed to save the rectangle (its part on the screen).
int pxQSvR(int x0, int y0, int x1, int y1);
// Saves the rectangle into buffer (of at least pxQSvR bytes); restores it from there to the
// place it was saved from. A buffer that pxSvRc did not fill is ignored.
void pxSvRc(int x0, int y0, int x1, int y1, void *buffer);
void pxStRc(const void *buffer);
// A stack of saved rectangles kept by the library: Restore_Screen_Rectangle puts back the last
// one saved and drops it (nothing when none is saved).
void Save_Screen_Rectangle(int x0, int y0, int x1, int y1);
void Restore_Screen_Rectangle();

// ---- the ruler ----------------------------------------------------------------------------------

// Rulers (scales in the caller's model units) in bands around a viewport. Type: sum of 1 top,
// 2 bottom, 4 left, 8 right (0 none). Colours: band, ticks and numbers (an index the palette does
// not know leaves that colour as it was), and the length of the small ticks in pixels (1..100).
// Viewport: band width in pixels (4..200) and the rectangle the bands surround (any size).
// Transform: model x / y to screen x / y and back (null ones leave the previous). Draw_Lineal
// draws the selected bands with ticks at steps of 1, 2 or 5 times a power of ten, the numbered
// ones at least 50 pixels apart, labelled in raster font 4098.
typedef int (*Lineal_To_Screen)(float);
typedef float (*Lineal_To_Model)(int);
void Set_Lineal_Type(int type);
void Set_Lineal_Color(int band, int ticks, int small_tick);
void Set_Lineal_Viewport(int band_width, int x0, int y0, int x1, int y1);
void Set_Lineal_Transform(Lineal_To_Screen x_to_screen, Lineal_To_Screen y_to_screen,
                          Lineal_To_Model x_to_model, Lineal_To_Model y_to_model);
void Draw_Lineal();
