#include "platform/oliview/olv_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <jpeglib.h>
#include <jerror.h>
#include <png.h>
#include <vector>

namespace {

// ---- Scaling down by the mean of the source pixels that fall on each target pixel ----------

// The sums of the target row being made and where the source pixels go. Every buffer is
// allocated before the first row comes in.
class BoxScaler {
public:
    BoxScaler(QSize source, QSize target, QImage &out)
        : sw_(source.width()), sh_(source.height()), tw_(target.width()), th_(target.height()), out_(out),
          column_(size_t(sw_)), per_column_(size_t(tw_), 0), sums_(size_t(tw_) * kSums, 0)
    {
        for (int x = 0; x < sw_; ++x) {
            column_[size_t(x)] = int(std::int64_t(x) * tw_ / sw_);
            ++per_column_[size_t(column_[size_t(x)])];
        }
    }

    // One source row of RGBA bytes, rows in order from the top.
    void add_row(int y, const unsigned char *rgba)
    {
        const int ty = int(std::int64_t(y) * th_ / sh_);
        if (ty != row_) {
            write_row();
            row_ = ty;
        }
        ++rows_;
        for (int x = 0; x < sw_; ++x) {
            std::uint64_t *s = &sums_[size_t(column_[size_t(x)]) * kSums];
            const unsigned char *p = rgba + size_t(x) * 4;
            // Each colour weighed by its alpha: a transparent pixel gives no colour to its
            // neighbours, only its transparency.
            s[0] += std::uint64_t(p[0]) * p[3];
            s[1] += std::uint64_t(p[1]) * p[3];
            s[2] += std::uint64_t(p[2]) * p[3];
            s[3] += p[3];
            s[4] += p[0];
            s[5] += p[1];
            s[6] += p[2];
        }
    }

    // Writes the last row; whether every pixel is opaque.
    bool finish()
    {
        write_row();
        return opaque_;
    }

private:
    void write_row()
    {
        if (row_ < 0 || rows_ == 0)
            return;
        QRgb *line = reinterpret_cast<QRgb *>(out_.scanLine(row_));
        for (int tx = 0; tx < tw_; ++tx) {
            const std::uint64_t n = std::uint64_t(per_column_[size_t(tx)]) * rows_;
            std::uint64_t *s = &sums_[size_t(tx) * kSums];
            if (n == 0) {
                line[tx] = qRgba(255, 255, 255, 0);
                opaque_ = false;
                continue;
            }
            const int a = int((s[3] + n / 2) / n);
            // The colour is the alpha-weighed mean; where every pixel is transparent, the plain
            // mean (it is not seen, but stays the picture's own).
            const std::uint64_t weight = s[3] > 0 ? s[3] : n;
            const std::uint64_t *c = s[3] > 0 ? s : s + 4;
            line[tx] = qRgba(int((c[0] + weight / 2) / weight), int((c[1] + weight / 2) / weight),
                             int((c[2] + weight / 2) / weight), a);
            opaque_ = opaque_ && a == 255;
            std::fill(s, s + kSums, 0);
        }
        rows_ = 0;
    }

    int sw_, sh_, tw_, th_;
    QImage &out_;
    std::vector<int> column_;                 // target column of each source column
    std::vector<std::uint64_t> per_column_;   // source columns of each target column
    // Of each target pixel of the row: R, G, B times alpha, alpha, and R, G, B.
    static constexpr size_t kSums = 7;
    std::vector<std::uint64_t> sums_;
    int row_ = -1;
    std::uint64_t rows_ = 0;
    bool opaque_ = true;
};

// A new image of the target size; std::bad_alloc when there is no memory for it (QImage says
// so only by being null).
QImage new_image(QSize size)
{
    QImage out(size, QImage::Format_ARGB32);
    if (out.isNull())
        throw std::bad_alloc();
    return out;
}

void finish_format(QImage &out, bool opaque)
{
    // The same bytes: an opaque picture goes into the PDF file without an alpha mask.
    if (opaque)
        out.reinterpretAsFormat(QImage::Format_RGB32);
}

// ---- PNG a row at a time -------------------------------------------------------------------

struct PngSource {
    const unsigned char *data;
    size_t size, pos;
};

struct PngRead {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngSource src{nullptr, 0, 0};
    char error[160] = "";
    png_uint_32 width = 0, height = 0;
    int interlace = 0, depth = 0, colour = 0, passes = 1;
    size_t row_bytes = 0;
    // A palette picture is read as its indices, a byte each, and given its colours here: libpng
    // gives an index beyond the palette black, a colour the file does not give.
    bool indexed = false;
    int palette_entries = 0;
    unsigned char colours[256][4] = {};
    ~PngRead()
    {
        if (png)
            png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

void png_read_bytes(png_structp png, png_bytep out, png_size_t n)
{
    PngSource *s = static_cast<PngSource *>(png_get_io_ptr(png));
    if (n > s->size - s->pos)
        png_error(png, "Daten zu kurz");
    std::memcpy(out, s->data + s->pos, n);
    s->pos += n;
}

void png_failed(png_structp png, png_const_charp message)
{
    PngRead *r = static_cast<PngRead *>(png_get_error_ptr(png));
    std::snprintf(r->error, sizeof r->error, "%s", message ? message : "");
    png_longjmp(png, 1);
}

void png_warned(png_structp, png_const_charp) {}

// The colours of a palette picture's indices, with the transparency its tRNS chunk gives them.
void png_palette_colours(PngRead &r)
{
    png_colorp palette = nullptr;
    png_get_PLTE(r.png, r.info, &palette, &r.palette_entries);
    png_bytep alpha = nullptr;
    int alphas = 0;
    if (!png_get_tRNS(r.png, r.info, &alpha, &alphas, nullptr))
        alphas = 0;
    r.palette_entries = std::min(std::max(r.palette_entries, 0), 256);
    for (int k = 0; k < r.palette_entries; ++k) {
        r.colours[k][0] = palette[k].red;
        r.colours[k][1] = palette[k].green;
        r.colours[k][2] = palette[k].blue;
        r.colours[k][3] = k < alphas ? alpha[k] : 255;
    }
}

// A row of palette indices as RGBA; false at an index beyond the palette.
bool png_indexed_row(const PngRead &r, const unsigned char *indices, unsigned char *rgba)
{
    for (png_uint_32 x = 0; x < r.width; ++x) {
        if (indices[x] >= r.palette_entries)
            return false;
        std::memcpy(rgba + size_t(x) * 4, r.colours[indices[x]], 4);
    }
    return true;
}

const char kPngNoColour[] = "Farbe au\xE1" "erhalb der Farbtabelle";

// The header, with the conversions to 8-bit RGBA set (to indices of a byte for a palette).
// Only plain data between setjmp and the calls that may jump back to it.
bool png_open(PngRead &r)
{
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, png_failed, png_warned);
    if (!r.png)
        return false;
    r.info = png_create_info_struct(r.png);
    if (!r.info)
        return false;
    if (setjmp(png_jmpbuf(r.png)))
        return false;
    png_set_read_fn(r.png, &r.src, png_read_bytes);
    png_read_info(r.png, r.info);
    png_get_IHDR(r.png, r.info, &r.width, &r.height, &r.depth, &r.colour, &r.interlace, nullptr, nullptr);
    r.indexed = r.colour == PNG_COLOR_TYPE_PALETTE;
    if (r.indexed) {
        png_set_packing(r.png);
        png_palette_colours(r);
    } else {
        png_set_expand(r.png);
        png_set_strip_16(r.png);
        png_set_gray_to_rgb(r.png);
        png_set_filler(r.png, 0xff, PNG_FILLER_AFTER);
    }
    r.passes = png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    if (png_get_channels(r.png, r.info) != (r.indexed ? 1 : 4) || png_get_bit_depth(r.png, r.info) != 8)
        png_error(r.png, "Farbformat nicht lesbar");
    r.row_bytes = png_get_rowbytes(r.png, r.info);
    return true;
}

// Whether a picture of source pixels may be read: every format is held to one budget, as its
// rows cost time whether they are held or scaled as they come.
bool within_budget(QSize source, std::string *why)
{
    if (double(source.width()) * double(source.height()) <= OLV_MAX_SOURCE_PIXELS)
        return true;
    if (why)
        *why = "zu viele Bildpunkte (" + std::to_string(source.width()) + " x " + std::to_string(source.height()) +
               ")";
    return false;
}

void say(std::string *why, const std::string &text)
{
    if (why)
        *why = text;
}

// The rows of a picture that is not interlaced, straight into the scaler.
bool png_rows(PngRead &r, unsigned char *row, unsigned char *rgba, BoxScaler &scaler)
{
    if (setjmp(png_jmpbuf(r.png)))
        return false;
    for (png_uint_32 y = 0; y < r.height; ++y) {
        png_read_row(r.png, row, nullptr);
        if (r.indexed && !png_indexed_row(r, row, rgba)) {
            std::snprintf(r.error, sizeof r.error, "%s", kPngNoColour);
            return false;
        }
        scaler.add_row(int(y), r.indexed ? rgba : row);
    }
    return true;
}

// An interlaced picture comes in passes over the whole picture: every row is held until the last.
bool png_passes(PngRead &r, std::vector<png_bytep> &rows)
{
    if (setjmp(png_jmpbuf(r.png)))
        return false;
    for (int pass = 0; pass < r.passes; ++pass)
        png_read_rows(r.png, rows.data(), nullptr, r.height);
    return true;
}

bool is_png(const unsigned char *bytes, size_t size) { return size >= 8 && png_sig_cmp(bytes, 0, 8) == 0; }

QImage read_png(const unsigned char *bytes, size_t size, QSize target, std::string *why)
{
    PngRead r;
    r.src = PngSource{bytes, size, 0};
    auto failed = [&] {
        say(why, r.error[0] ? std::string("PNG: ") + r.error : "PNG nicht lesbar");
        return QImage();
    };
    if (!png_open(r))
        return failed();
    const QSize source(int(std::min<png_uint_32>(r.width, INT32_MAX)), int(std::min<png_uint_32>(r.height, INT32_MAX)));
    if (!within_budget(source, why))
        return QImage();
    target = target.boundedTo(source);
    QImage out = new_image(target);
    BoxScaler scaler(source, target, out);
    if (r.interlace == PNG_INTERLACE_NONE) {
        std::vector<unsigned char> row(r.row_bytes), rgba(r.indexed ? size_t(r.width) * 4 : 0);
        if (!png_rows(r, row.data(), rgba.data(), scaler))
            return failed();
    } else {
        std::vector<unsigned char> whole(r.row_bytes * r.height);
        std::vector<png_bytep> rows(r.height);
        for (png_uint_32 y = 0; y < r.height; ++y)
            rows[y] = &whole[size_t(y) * r.row_bytes];
        if (!png_passes(r, rows))
            return failed();
        std::vector<unsigned char> rgba(r.indexed ? size_t(r.width) * 4 : 0);
        for (png_uint_32 y = 0; y < r.height; ++y) {
            if (r.indexed && !png_indexed_row(r, rows[y], rgba.data())) {
                std::snprintf(r.error, sizeof r.error, "%s", kPngNoColour);
                return failed();
            }
            scaler.add_row(int(y), r.indexed ? rgba.data() : rows[y]);
        }
    }
    finish_format(out, scaler.finish());
    return out;
}

// ---- JPEG a row at a time ------------------------------------------------------------------

struct JpegRead {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = "";
    bool created = false;
    ~JpegRead()
    {
        if (created)
            jpeg_destroy_decompress(&info);
    }
};

[[noreturn]] void jpeg_failed(j_common_ptr c)
{
    JpegRead *r = static_cast<JpegRead *>(c->client_data);
    (*c->err->format_message)(c, r->message);
    std::longjmp(r->jump, 1);
}

// A warning is mostly a picture read short or damaged ("premature end of data segment"): the
// decoder would go on with rows of grey that the file did not give. Only the warnings after
// which every pixel is the file's own are let pass: bytes between markers or after the
// picture, and an unusual header.
void jpeg_message(j_common_ptr c, int level)
{
    if (level >= 0)
        return;
    switch (c->err->msg_code) {
    case JWRN_EXTRANEOUS_DATA:
    case JWRN_TOO_MUCH_DATA:
    case JWRN_ADOBE_XFORM:
    case JWRN_JFIF_MAJOR:
        return;
    default:
        jpeg_failed(c);
    }
}

// Memory the decoder may take for one picture: that of a picture of OLV_MAX_SOURCE_PIXELS
// held whole, as the other formats are.
constexpr long kJpegMemory = long(OLV_MAX_SOURCE_PIXELS) * 4;

bool jpeg_open(JpegRead &r, const unsigned char *bytes, size_t size)
{
    r.info.err = jpeg_std_error(&r.errors);
    r.errors.error_exit = jpeg_failed;
    r.errors.emit_message = jpeg_message;
    r.info.client_data = &r;
    if (setjmp(r.jump))
        return false;
    jpeg_create_decompress(&r.info);
    r.created = true;
    jpeg_mem_src(&r.info, bytes, static_cast<unsigned long>(size));
    r.info.mem->max_memory_to_use = kJpegMemory;
    jpeg_read_header(&r.info, TRUE);
    const bool cmyk = r.info.jpeg_color_space == JCS_CMYK || r.info.jpeg_color_space == JCS_YCCK;
    r.info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    return true;
}

// The decoder gives a half, a quarter or an eighth of the pixels for a fraction of the time:
// the smallest of them that still has the pixels of the target.
bool jpeg_scale(JpegRead &r, QSize source, QSize target)
{
    if (setjmp(r.jump))
        return false;
    for (unsigned denom : {8u, 4u, 2u})
        if ((std::int64_t(source.width()) + denom - 1) / denom >= target.width() &&
            (std::int64_t(source.height()) + denom - 1) / denom >= target.height()) {
            r.info.scale_num = 1;
            r.info.scale_denom = denom;
            break;
        }
    jpeg_calc_output_dimensions(&r.info);
    return true;
}

bool jpeg_rows(JpegRead &r, unsigned char *row, BoxScaler &scaler)
{
    if (setjmp(r.jump))
        return false;
    jpeg_start_decompress(&r.info);
    const bool cmyk = r.info.out_color_space == JCS_CMYK;
    while (r.info.output_scanline < r.info.output_height) {
        const int y = int(r.info.output_scanline);
        JSAMPROW rows[1] = {row};
        jpeg_read_scanlines(&r.info, rows, 1);
        // CMYK as written by the common programs, inverted: the colour is the ink's share of white.
        for (JDIMENSION x = 0; cmyk && x < r.info.output_width; ++x) {
            unsigned char *p = row + size_t(x) * 4;
            const int k = p[3];
            p[0] = static_cast<unsigned char>(p[0] * k / 255);
            p[1] = static_cast<unsigned char>(p[1] * k / 255);
            p[2] = static_cast<unsigned char>(p[2] * k / 255);
            p[3] = 255;
        }
        scaler.add_row(y, row);
    }
    jpeg_finish_decompress(&r.info);
    return true;
}

bool is_jpeg(const unsigned char *bytes, size_t size)
{
    return size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

QImage read_jpeg(const unsigned char *bytes, size_t size, QSize target, std::string *why)
{
    std::unique_ptr<JpegRead> r(new JpegRead);
    auto failed = [&] {
        say(why, r->message[0] ? std::string("JPEG: ") + r->message : "JPEG nicht lesbar");
        return QImage();
    };
    if (!jpeg_open(*r, bytes, size))
        return failed();
    const QSize source(int(std::min<JDIMENSION>(r->info.image_width, INT32_MAX)),
                       int(std::min<JDIMENSION>(r->info.image_height, INT32_MAX)));
    if (source.isEmpty()) {
        say(why, "JPEG nicht lesbar");
        return QImage();
    }
    if (!within_budget(source, why))
        return QImage();
    target = target.boundedTo(source);
    if (!jpeg_scale(*r, source, target))
        return failed();
    const QSize decoded(int(r->info.output_width), int(r->info.output_height));
    target = target.boundedTo(decoded);
    QImage out = new_image(target);
    BoxScaler scaler(decoded, target, out);
    std::vector<unsigned char> row(size_t(decoded.width()) * 4);
    if (!jpeg_rows(*r, row.data(), scaler))
        return failed();
    finish_format(out, scaler.finish());
    return out;
}

// ---- BMP: the rows the file gives, checked against its header ------------------------------

unsigned le16(const unsigned char *p) { return unsigned(p[0]) | unsigned(p[1]) << 8; }
std::uint32_t le32(const unsigned char *p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

struct BmpHeader {
    std::int64_t width = 0, height = 0;  // height below 0: the rows from the top down
    unsigned bits = 0;
    std::uint32_t compression = 0, offset = 0, info_size = 0;
};

enum : std::uint32_t { kBmpRgb = 0, kBmpRle8 = 1, kBmpRle4 = 2, kBmpBitfields = 3 };

bool is_bmp(const unsigned char *bytes, size_t size) { return size >= 2 && bytes[0] == 'B' && bytes[1] == 'M'; }

bool bmp_header(const unsigned char *b, size_t size, BmpHeader &h)
{
    if (size < 26 || !is_bmp(b, size))
        return false;
    h.offset = le32(b + 10);
    h.info_size = le32(b + 14);
    if (h.info_size == 12) {  // the old form: 16-bit sizes, no compression
        h.width = le16(b + 18);
        h.height = le16(b + 20);
        h.bits = le16(b + 24);
    } else if (h.info_size >= 40 && size >= 34) {
        h.width = std::int32_t(le32(b + 18));
        h.height = std::int32_t(le32(b + 22));
        h.bits = le16(b + 28);
        h.compression = le32(b + 30);
    } else {
        return false;
    }
    return h.width > 0 && h.height != 0 && h.height > -std::int64_t(INT32_MAX);
}

// Rows of a run-length coded picture that its runs fill, each up to its width, before the
// runs end. A row left before its end, or pixels skipped by a move, are pixels the file does
// not give: the rows before them are all it gives.
std::int64_t bmp_rle_rows(const unsigned char *b, size_t size, const BmpHeader &h)
{
    const std::int64_t rows = h.height;
    std::int64_t y = 0, x = 0;
    size_t at = h.offset;
    while (y < rows) {
        if (at + 2 > size)
            return y;
        const unsigned count = b[at], code = b[at + 1];
        at += 2;
        if (count > 0) {
            x += count;  // a run of count pixels of one value
        } else if (code == 0 || code == 1) {  // the row's end, the picture's end
            if (x < h.width)
                return y;
            ++y;
            x = 0;
            if (code == 1)
                return y >= rows ? rows : y;
        } else if (code == 2) {
            return y;
        } else {
            x += code;
            const size_t bytes = h.compression == kBmpRle8 ? code : (code + 1) / 2;
            at += bytes + (bytes & 1);
            if (at > size)
                return y;
        }
    }
    return rows;
}

// The rows the bytes give of the picture; -1 for a form the header does not describe.
std::int64_t bmp_rows_given(const unsigned char *b, size_t size, const BmpHeader &h)
{
    const std::int64_t rows = h.height < 0 ? -h.height : h.height;
    switch (h.compression) {
    case kBmpRgb:
    case kBmpBitfields: {
        const std::uint64_t stride = (std::uint64_t(h.width) * h.bits + 31) / 32 * 4;
        const std::uint64_t have = size > h.offset ? size - h.offset : 0;
        return stride == 0 ? -1 : std::int64_t(std::min<std::uint64_t>(std::uint64_t(rows), have / stride));
    }
    case kBmpRle8:
    case kBmpRle4:
        return h.height < 0 ? -1 : bmp_rle_rows(b, size, h);
    default:
        return -1;
    }
}

// The colours of the table of a picture of colour indices: as many as its header says, else as
// many as its indices can name.
unsigned bmp_colours(const unsigned char *b, size_t size, const BmpHeader &h)
{
    const unsigned named = 1u << h.bits;
    const std::uint32_t said = h.info_size >= 40 && size >= 50 ? le32(b + 46) : 0;
    return said == 0 || said > named ? named : unsigned(said);
}

// The colour index of pixel x of a row of indices of bits each.
unsigned bmp_index(const unsigned char *row, std::int64_t x, unsigned bits)
{
    const std::uint64_t bit = std::uint64_t(x) * bits;
    return unsigned(row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
}

// Whether every index the runs of a run-length coded picture give names one of its colours;
// the runs are known to fill every row.
bool bmp_rle_colours_given(const unsigned char *b, size_t size, const BmpHeader &h, unsigned colours)
{
    const bool four = h.compression == kBmpRle4;
    std::int64_t y = 0;
    size_t at = h.offset;
    while (y < h.height && at + 2 <= size) {
        const unsigned count = b[at], code = b[at + 1];
        at += 2;
        if (count > 0) {
            // One value, or with four bits two that take turns.
            if ((four ? code >> 4 : code) >= colours || (four && count > 1 && (code & 15) >= colours))
                return false;
        } else if (code == 0) {
            ++y;
        } else if (code == 1) {
            return true;
        } else if (code > 2) {
            const size_t bytes = four ? (code + 1) / 2 : code;
            if (at + bytes > size)
                return true;  // the rows are whole: not reached
            for (unsigned k = 0; k < code; ++k)
                if ((four ? bmp_index(b + at, k, 4) : b[at + k]) >= colours)
                    return false;
            at += bytes + (bytes & 1);
        }
    }
    return true;
}

// Whether every pixel of a picture of colour indices names a colour of its table: a pixel of a
// colour beyond it gets a colour of Qt's own. Its rows are known to be whole.
bool bmp_colours_given(const unsigned char *b, size_t size, const BmpHeader &h)
{
    if (h.bits > 8 || h.bits == 0)
        return true;
    const unsigned colours = bmp_colours(b, size, h);
    if (colours >= (1u << h.bits))
        return true;
    if (h.compression == kBmpRle8 || h.compression == kBmpRle4)
        return bmp_rle_colours_given(b, size, h, colours);
    const std::int64_t rows = h.height < 0 ? -h.height : h.height;
    const std::uint64_t stride = (std::uint64_t(h.width) * h.bits + 31) / 32 * 4;
    for (std::int64_t y = 0; y < rows; ++y) {
        const unsigned char *row = b + h.offset + std::uint64_t(y) * stride;
        for (std::int64_t x = 0; x < h.width; ++x)
            if (bmp_index(row, x, h.bits) >= colours)
                return false;
    }
    return true;
}

// ---- GIF: every block of the file whole, every pixel of its first picture coded ------------

bool is_gif(const unsigned char *bytes, size_t size) { return size >= 6 && std::memcmp(bytes, "GIF8", 4) == 0; }

// Skips a chain of data blocks; false when it runs past the end.
bool gif_skip_blocks(const unsigned char *b, size_t size, size_t &at)
{
    while (at < size) {
        const size_t n = b[at++];
        if (n == 0)
            return true;
        at += n;
    }
    return false;
}

// The first picture of a GIF, the one that is drawn.
struct GifPicture {
    size_t code_size_at = 0;    // its LZW code size, the data blocks after it
    std::uint64_t pixels = 0;   // width x height
    unsigned colours = 0;       // entries of the colour table it is drawn with
    int transparent = -1;       // the colour index that stands for transparency
};

// The number of entries of a colour table its flags announce, 0 without one.
unsigned gif_colours(unsigned char flags) { return (flags & 0x80) ? 2u << (flags & 7) : 0u; }

// Whether the file holds a picture and ends with its end mark, every block within the bytes;
// first receives the first picture.
bool gif_whole(const unsigned char *b, size_t size, GifPicture &first)
{
    if (size < 13)
        return false;
    size_t at = 13;
    const unsigned global = gif_colours(b[10]);
    at += size_t(3) * global;
    bool picture = false;
    int transparent = -1;
    while (at < size) {
        const unsigned char kind = b[at++];
        if (kind == 0x3B)
            return picture;
        if (kind == 0x21) {
            if (at >= size)
                return false;
            const unsigned char label = b[at++];
            // The control extension before the first picture: its transparent colour.
            if (label == 0xF9 && !picture && at + 5 <= size && b[at] >= 4 && (b[at + 1] & 1))
                transparent = b[at + 4];
        } else if (kind == 0x2C) {
            if (at + 9 > size)
                return false;
            const unsigned char flags = b[at + 8];
            const unsigned local = gif_colours(flags);
            if (!picture) {
                first.pixels = std::uint64_t(le16(b + at + 4)) * le16(b + at + 6);
                first.colours = local > 0 ? local : global;
                first.transparent = transparent;
            }
            at += 9 + size_t(3) * local;
            if (!picture)
                first.code_size_at = at;
            ++at;  // the code size
            picture = true;
        } else {
            return false;
        }
        if (!gif_skip_blocks(b, size, at))
            return false;
    }
    return false;
}

enum class GifPixels { Whole, Short, Damaged, NoColour };

// Counts the pixels the LZW codes of a picture give, up to the picture's own count: a GIF whose
// codes end early, or whose data blocks end before its end code, leaves pixels that Qt's reader
// fills with a colour of its own. A code not yet defined is damage; a colour beyond the colour
// table (other than the transparent one) is no colour of the file. given receives the pixels.
GifPixels gif_pixels(const unsigned char *b, const GifPicture &p, std::uint64_t &given)
{
    given = 0;
    const unsigned min_bits = b[p.code_size_at];
    if (min_bits < 1 || min_bits > 8 || p.pixels == 0)
        return GifPixels::Damaged;
    constexpr unsigned kMaxBits = 12, kCodes = 1u << kMaxBits;
    const unsigned clear = 1u << min_bits, end = clear + 1;
    unsigned bits = min_bits + 1, next = clear + 2;
    int previous = -1;
    std::vector<std::uint16_t> length(kCodes, 1);  // pixels each code stands for
    size_t at = p.code_size_at + 1, left_in_block = 0;
    std::uint32_t buffer = 0;
    unsigned buffered = 0;
    while (given < p.pixels) {
        while (buffered < bits) {
            if (left_in_block == 0) {
                left_in_block = b[at++];
                if (left_in_block == 0)
                    return GifPixels::Short;  // the blocks end before the codes do
            }
            buffer |= std::uint32_t(b[at++]) << buffered;
            buffered += 8;
            --left_in_block;
        }
        const unsigned code = buffer & ((1u << bits) - 1);
        buffer >>= bits;
        buffered -= bits;
        if (code == clear) {
            bits = min_bits + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end)
            return GifPixels::Short;
        unsigned pixels;
        if (code < clear) {
            if (code >= p.colours && int(code) != p.transparent)
                return GifPixels::NoColour;
            pixels = 1;
        } else if (previous >= 0 && code < next) {
            pixels = length[code];
        } else if (previous >= 0 && code == next) {
            pixels = length[size_t(previous)] + 1u;  // the previous string and its own first pixel
        } else {
            return GifPixels::Damaged;
        }
        if (previous >= 0 && next < kCodes) {
            length[next] = static_cast<std::uint16_t>(length[size_t(previous)] + 1);
            ++next;
            if (next == (1u << bits) && bits < kMaxBits)
                ++bits;
        }
        previous = int(code);
        given += pixels;
    }
    given = p.pixels;
    return GifPixels::Whole;
}

// Whether the GIF gives every pixel of the picture that is drawn; why says what is missing.
bool gif_given_whole(const unsigned char *b, size_t size, std::string *why)
{
    GifPicture first;
    if (!gif_whole(b, size, first)) {
        say(why, "GIF: Daten zu kurz oder besch\x84" "digt");
        return false;
    }
    std::uint64_t given = 0;
    switch (gif_pixels(b, first, given)) {
    case GifPixels::Whole:
        return true;
    case GifPixels::Short:
        say(why, "GIF: Daten zu kurz (" + std::to_string(given) + " von " + std::to_string(first.pixels) +
                     " Bildpunkten)");
        return false;
    case GifPixels::Damaged:
        say(why, "GIF: Bilddaten besch\x84" "digt");
        return false;
    case GifPixels::NoColour:
        say(why, "GIF: Farbe au\xE1" "erhalb der Farbtabelle");
        return false;
    }
    return false;
}

// ---- Formats read whole by Qt --------------------------------------------------------------

// Whether the bytes give every row of the picture; why says what is missing.
bool qt_format_whole(const unsigned char *bytes, size_t size, std::string *why)
{
    if (is_bmp(bytes, size)) {
        BmpHeader h;
        if (!bmp_header(bytes, size, h)) {
            say(why, "BMP: Kopf nicht lesbar");
            return false;
        }
        const std::int64_t rows = h.height < 0 ? -h.height : h.height;
        const std::int64_t given = bmp_rows_given(bytes, size, h);
        if (given < 0) {
            say(why, "BMP: Bildform nicht lesbar");
            return false;
        }
        if (given < rows) {
            say(why, "BMP: Daten zu kurz (" + std::to_string(given) + " von " + std::to_string(rows) + " Zeilen)");
            return false;
        }
        if (!bmp_colours_given(bytes, size, h)) {
            say(why, "BMP: Farbe au\xE1" "erhalb der Farbtabelle");
            return false;
        }
        return true;
    }
    if (is_gif(bytes, size))
        return gif_given_whole(bytes, size, why);
    // The other formats Qt knows say nothing of a short read: they are not drawn.
    say(why, "Bildformat nicht lesbar");
    return false;
}

QImage read_with_qt(const unsigned char *bytes, size_t size, QSize target, std::string *why)
{
    if (!qt_format_whole(bytes, size, why))
        return QImage();
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), int(size));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QSize source = reader.size();
    source.setHeight(std::abs(source.height()));  // a BMP from the top down says its height below 0
    if (source.isEmpty()) {
        say(why, "Bildformat nicht lesbar");
        return QImage();
    }
    if (!within_budget(source, why))
        return QImage();
    const QImage whole = reader.read();
    if (whole.isNull() || whole.size() != source) {
        // Qt says a failed allocation only by a null image: where the pixels would not fit in
        // memory, it is one.
        if (whole.isNull() && QImage(source, QImage::Format_ARGB32).isNull())
            throw std::bad_alloc();
        say(why, "Bilddaten nicht lesbar");
        return QImage();
    }
    target = target.boundedTo(whole.size());
    QImage out = new_image(target);
    BoxScaler scaler(whole.size(), target, out);
    std::vector<unsigned char> row(size_t(whole.width()) * 4);
    for (int y = 0; y < whole.height(); ++y) {
        // A row at a time in one format: QImage::pixel for each pixel costs many times more.
        const QImage line = whole.copy(0, y, whole.width(), 1).convertToFormat(QImage::Format_ARGB32);
        if (line.isNull())
            throw std::bad_alloc();
        const QRgb *pixels = reinterpret_cast<const QRgb *>(line.constScanLine(0));
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb c = pixels[x];
            unsigned char *p = &row[size_t(x) * 4];
            p[0] = static_cast<unsigned char>(qRed(c));
            p[1] = static_cast<unsigned char>(qGreen(c));
            p[2] = static_cast<unsigned char>(qBlue(c));
            p[3] = static_cast<unsigned char>(qAlpha(c));
        }
        scaler.add_row(y, row.data());
    }
    finish_format(out, scaler.finish());
    return out;
}

}  // namespace

QSize Olv_Picture_Size(const unsigned char *bytes, size_t size)
{
    if (!bytes || size == 0 || size > (1u << 30))
        return QSize();
    BmpHeader bmp;
    if (bmp_header(bytes, size, bmp))
        return bmp.width <= INT32_MAX ? QSize(int(bmp.width), int(std::abs(bmp.height))) : QSize();
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), int(size));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize s = reader.size();
    return s.width() > 0 && s.height() > 0 ? s : QSize();
}

QSize Olv_Picture_Target(QSize source, double w_cm, double h_cm)
{
    auto side = [](int pixels, double cm) {
        const double at_dpi = std::ceil(cm / 2.54 * OLV_PICTURE_DPI);
        return std::max(1.0, std::min(double(std::max(1, pixels)), std::isfinite(at_dpi) ? at_dpi : 1.0));
    };
    double w = side(source.width(), w_cm), h = side(source.height(), h_cm);
    if (w * h > OLV_MAX_PICTURE_PIXELS) {
        const double s = std::sqrt(OLV_MAX_PICTURE_PIXELS / (w * h));
        w = std::max(1.0, std::floor(w * s));
        h = std::max(1.0, std::floor(h * s));
    }
    return QSize(int(w), int(h));
}

QImage Olv_Picture_Read(const unsigned char *bytes, size_t size, QSize target, std::string *why)
{
    if (!bytes || size == 0 || size > (1u << 30) || target.isEmpty()) {
        say(why, "keine Bilddaten");
        return QImage();
    }
    if (is_png(bytes, size))
        return read_png(bytes, size, target, why);
    if (is_jpeg(bytes, size))
        return read_jpeg(bytes, size, target, why);
    return read_with_qt(bytes, size, target, why);
}
