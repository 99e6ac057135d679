#pragma once
// Pictures embedded in an output list, read at the size they are printed at.

#include <QImage>
#include <QSize>
#include <cstddef>
#include <string>

// Finest resolution a picture is held at: more than a printer shows of a photograph.
constexpr double OLV_PICTURE_DPI = 300;
// Pixels one picture may take once read: an A4 page at OLV_PICTURE_DPI.
constexpr double OLV_MAX_PICTURE_PIXELS = 2480.0 * 3508.0;
// Pixels a picture may have in its file, whatever its format: read a row at a time or whole,
// each of them costs time, and a picture read whole holds them all.
constexpr double OLV_MAX_SOURCE_PIXELS = 64e6;

// The pixel size of the picture in bytes from its header, without reading its pixels; empty
// when the bytes are no picture Qt knows.
QSize Olv_Picture_Size(const unsigned char *bytes, size_t size);

// The pixels a picture printed w x h cm is held at: at most OLV_PICTURE_DPI of its printed size
// and at most its own pixels on each side, together at most OLV_MAX_PICTURE_PIXELS (keeping the
// shape); at least one on each side.
QSize Olv_Picture_Target(QSize source, double w_cm, double h_cm);

// Reads the picture scaled to target, as Format_RGB32, or Format_ARGB32 where it is
// transparent: the formats the PDF writer and the screen take without a conversion of their
// own. PNG and JPEG are read a row at a time (an interlaced PNG whole), BMP and GIF whole; each
// at most OLV_MAX_SOURCE_PIXELS. A picture is read only when the file gives every row of it
// (the decoder's error, a BMP's data against the rows of its header, a GIF's blocks up to its
// end mark): other formats, whose reader does not tell a short read, are not read. A null
// image with the reason in why (German, code page 850) when the picture cannot be read;
// std::bad_alloc when the memory for it cannot be had.
QImage Olv_Picture_Read(const unsigned char *bytes, size_t size, QSize target, std::string *why);
