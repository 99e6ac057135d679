#pragma once
// A grid of cells over the edges of plane polygons, for the searches of the section outline that
// ask which edges lie near a point or an edge: each edge is filed under the cells it passes
// through (not the cells of its box, which a long slanted edge would fill by the square of its
// length), so that the grid takes memory linear in the edges and their lengths over the cells.
//
// The side of a cell follows from the edges themselves: about as many cells over the box as edges,
// but never longer than the edges' mean length, so that a few edges far off (a wall a million
// away) do not put all the others into one cell. Where the cells so sized would be many more than
// the edges (a sparse box), the cells are hashed into a table of buckets about twice the cells
// that the edges pass: memory stays linear in the edges however large the box.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <vector>

// A grid of square cells over a box, each cell listing the items that pass through it (filed in
// one array, bucket after bucket: first counted, then filled). Two cells may share a bucket where
// the grid is hashed, and a long item may be filed twice in one: a caller that must see an item
// once marks those it has seen.
class DWQB_Edge_Grid {
  public:
    // the box of the items, their count, their total length and the margin by which each is
    // widened when it is filed
    DWQB_Edge_Grid(double y0, double z0, double y1, double z1, size_t items, double length, double margin)
    {
        reset(y0, z0, y1, z1, items, length, margin);
    }
    // an empty grid, for one kept from one use to the next (reset, then file): its tables keep
    // their memory
    DWQB_Edge_Grid() = default;

    void reset(double y0, double z0, double y1, double z1, size_t items, double length, double margin)
    {
        y0_ = y0 - margin, z0_ = z0 - margin, margin_ = margin, mask_ = 0;
        const double w = y1 - y0 + 2 * margin, h = z1 - z0 + 2 * margin, n = static_cast<double>(std::max<size_t>(items, 1));
        const double size = std::fmax(w, h);
        // about one item per cell of the box, no longer than an item's mean length, but not so
        // short that the items pass many more cells than they are (nor below the margin, nor so
        // small that a cell's number along a side leaves 40 bits)
        cell_ = std::fmin(std::sqrt(w * h / n), length / n);
        cell_ = std::fmax(cell_, length / (16 * n));
        cell_ = std::fmax(cell_, std::fmax(4 * margin, size * 0x1p-40));
        if (!(cell_ > 0) || !std::isfinite(cell_))
            cell_ = size > 0 && std::isfinite(size) ? size : 1.0;
        ny_ = static_cast<int64_t>(w / cell_) + 1, nz_ = static_cast<int64_t>(h / cell_) + 1;
        // the cells the items pass: their lengths over the cells along both axes, and their ends
        const double passed = 2 * length / cell_ + 4 * n + 16;
        if (static_cast<double>(ny_) * static_cast<double>(nz_) <= 2 * passed) {
            buckets_ = static_cast<size_t>(ny_ * nz_);
        } else {
            size_t b = 64;
            while (static_cast<double>(b) < passed)
                b *= 2;
            buckets_ = b, mask_ = b - 1;
        }
    }

    // files the items' segments (widened by the margin) under every cell they pass through: the
    // items of bucket c end up at start_[c + 1] .. start_[c + 2], in the items' order
    template <class Segment> void file(int n, Segment segment)
    {
        start_.assign(buckets_ + 2, 0);
        double ay, az, by, bz;
        size_t filed = 0;
        for (int k = 0; k < n; ++k) {
            segment(k, ay, az, by, bz);
            for_segment_cells(ay, az, by, bz, [&](size_t c) { ++start_[c + 1], ++filed; });
            if (filed > static_cast<size_t>(INT32_MAX))
                throw std::length_error("DWQB_Edge_Grid: too many cells passed");
        }
        std::partial_sum(start_.begin(), start_.end(), start_.begin());
        items_.resize(start_.back());
        // each bucket filled from its end backwards, the items taken last to first
        for (int k = n - 1; k >= 0; --k) {
            segment(k, ay, az, by, bz);
            for_segment_cells(ay, az, by, bz, [&](size_t c) { items_[--start_[c + 1]] = k; });
        }
    }

    // calls f with the bucket of every cell that the segment, widened by the margin, passes (its ends
    // are numbers)
    template <class F> void for_segment_cells(double ay, double az, double by, double bz, F f) const
    {
        const double ylo = std::min(ay, by), yhi = std::max(ay, by);
        const int64_t i0 = col(ylo - margin_), i1 = col(yhi + margin_);
        for (int64_t i = i0; i <= i1; ++i) {
            // the stretch of the segment within the column, its heights widened by the margin
            const double c0 = y0_ + static_cast<double>(i) * cell_ - margin_, c1 = c0 + cell_ + 2 * margin_;
            double zlo, zhi;
            if (yhi - ylo <= 0) {
                zlo = std::min(az, bz), zhi = std::max(az, bz);
            } else {
                const double u0 = std::max(0.0, std::min(1.0, (c0 - ay) / (by - ay)));
                const double u1 = std::max(0.0, std::min(1.0, (c1 - ay) / (by - ay)));
                const double za = az + u0 * (bz - az), zb = az + u1 * (bz - az);
                zlo = std::min(za, zb), zhi = std::max(za, zb);
            }
            const int64_t j0 = row(zlo - margin_), j1 = row(zhi + margin_);
            for (int64_t j = j0; j <= j1; ++j)
                f(bucket(i, j));
        }
    }

    // calls f with the bucket of every cell that meets the box [ylo, yhi] x [zlo, zhi]
    template <class F> void for_box_cells(double ylo, double zlo, double yhi, double zhi, F f) const
    {
        for (int64_t i = col(ylo); i <= col(yhi); ++i)
            for (int64_t j = row(zlo); j <= row(zhi); ++j)
                f(bucket(i, j));
    }

    // the cell of a point (the nearest one for a point outside the box): its column and row, and
    // the top of a row
    int64_t col(double y) const
    {
        const double c = (y - y0_) / cell_;
        return !(c > 0) ? 0 : (c >= static_cast<double>(ny_ - 1) ? ny_ - 1 : static_cast<int64_t>(c));
    }
    int64_t row(double z) const
    {
        const double c = (z - z0_) / cell_;
        return !(c > 0) ? 0 : (c >= static_cast<double>(nz_ - 1) ? nz_ - 1 : static_cast<int64_t>(c));
    }
    int64_t rows() const { return nz_; }
    double row_top(int64_t j) const { return z0_ + static_cast<double>(j + 1) * cell_; }
    double col_left(int64_t i) const { return y0_ + static_cast<double>(i) * cell_; }
    size_t bucket(int64_t i, int64_t j) const
    {
        if (!mask_)
            return static_cast<size_t>(i * nz_ + j);
        uint64_t h = static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(j) * 0xC2B2AE3D27D4EB4Full;
        h ^= h >> 29;
        return static_cast<size_t>(h) & mask_;
    }
    size_t cell_of(double y, double z) const { return bucket(col(y), row(z)); }
    const int *begin(size_t c) const { return items_.data() + start_[c + 1]; }
    const int *end(size_t c) const { return items_.data() + start_[c + 2]; }

  private:
    double y0_ = 0, z0_ = 0, margin_ = 0, cell_ = 1;
    int64_t ny_ = 1, nz_ = 1;
    size_t buckets_ = 1, mask_ = 0;
    std::vector<uint32_t> start_;
    std::vector<int> items_;
};
