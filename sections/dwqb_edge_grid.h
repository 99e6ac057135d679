#pragma once
// A grid of cells over the edges of plane polygons, for the searches of the section outline that
// ask which edges lie near a point or an edge: each edge is filed under the cells it passes
// through (not the cells of its box, which a long slanted edge would fill by the square of its
// length), so that the grid takes memory linear in the edges and their lengths over the cells.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <vector>

// A grid of square cells over a box, each cell listing the items that pass through it (filed in
// one array, cell after cell: first counted, then filled).
class DWQB_Edge_Grid {
  public:
    DWQB_Edge_Grid(double y0, double z0, double y1, double z1, size_t items, double margin)
        : y0_(y0 - margin), z0_(z0 - margin), margin_(margin)
    {
        const double w = y1 - y0 + 2 * margin, h = z1 - z0 + 2 * margin;
        // about one item per cell, at most 4096 cells along a side
        cell_ = std::sqrt(w * h / static_cast<double>(std::max<size_t>(items, 1)));
        cell_ = std::fmax(cell_, std::fmax(w, h) / 4096);
        if (!(cell_ > 0))
            cell_ = std::fmax(std::fmax(w, h), 1.0);
        ny_ = static_cast<int>(w / cell_) + 1, nz_ = static_cast<int>(h / cell_) + 1;
        start_.assign(static_cast<size_t>(ny_) * nz_ + 1, 0);
    }

    // files the items' segments (widened by the margin) under every cell they pass through
    template <class Segment> void file(int n, Segment segment)
    {
        double ay, az, by, bz;
        for (int k = 0; k < n; ++k) {
            segment(k, ay, az, by, bz);
            for_segment_cells(ay, az, by, bz, [&](size_t c) { ++start_[c + 1]; });
        }
        std::partial_sum(start_.begin(), start_.end(), start_.begin());
        items_.resize(start_.back());
        std::vector<size_t> fill(start_.begin(), start_.end() - 1);
        for (int k = 0; k < n; ++k) {
            segment(k, ay, az, by, bz);
            for_segment_cells(ay, az, by, bz, [&](size_t c) { items_[fill[c]++] = k; });
        }
    }

    template <class F> void for_segment_cells(double ay, double az, double by, double bz, F f) const
    {
        const double ylo = std::fmin(ay, by), yhi = std::fmax(ay, by);
        const int i0 = col(ylo - margin_), i1 = col(yhi + margin_);
        for (int i = i0; i <= i1; ++i) {
            // the stretch of the segment within the column, its heights widened by the margin
            const double c0 = y0_ + i * cell_ - margin_, c1 = c0 + cell_ + 2 * margin_;
            double zlo, zhi;
            if (yhi - ylo <= 0) {
                zlo = std::fmin(az, bz), zhi = std::fmax(az, bz);
            } else {
                const double u0 = std::fmax(0.0, std::fmin(1.0, (c0 - ay) / (by - ay)));
                const double u1 = std::fmax(0.0, std::fmin(1.0, (c1 - ay) / (by - ay)));
                const double za = az + u0 * (bz - az), zb = az + u1 * (bz - az);
                zlo = std::fmin(za, zb), zhi = std::fmax(za, zb);
            }
            const int j0 = row(zlo - margin_), j1 = row(zhi + margin_);
            for (int j = j0; j <= j1; ++j)
                f(static_cast<size_t>(i) * nz_ + j);
        }
    }

    // the cell of a point (the nearest one for a point outside the box)
    size_t cell_of(double y, double z) const { return static_cast<size_t>(col(y)) * nz_ + row(z); }
    const int *begin(size_t c) const { return items_.data() + start_[c]; }
    const int *end(size_t c) const { return items_.data() + start_[c + 1]; }

  private:
    int col(double y) const
    {
        const double c = (y - y0_) / cell_;
        return !(c > 0) ? 0 : (c >= ny_ - 1 ? ny_ - 1 : static_cast<int>(c));
    }
    int row(double z) const
    {
        const double c = (z - z0_) / cell_;
        return !(c > 0) ? 0 : (c >= nz_ - 1 ? nz_ - 1 : static_cast<int>(c));
    }
    double y0_, z0_, margin_, cell_ = 1;
    int ny_ = 1, nz_ = 1;
    std::vector<size_t> start_;
    std::vector<int> items_;
};

