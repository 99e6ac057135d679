#pragma once
// The cell system of the thin-walled and the extended analysis held in its envelope, and the
// elimination both roads solve it with (the same steps on a full matrix and on its envelope).

#include "support/memory.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

// The matrix of the cell system held in its envelope only: row i from its first non-zero column
// lo[i] to the last column hi[i] whose own first non-zero lies at or before row i. The matrix is
// symmetric in its pattern (two cells share a wall both ways), so the elimination without pivoting
// fills nothing outside it (George and Liu): the storage of a row of cells grows with the cells,
// not with their square, and it is one block of the analysis' tracked memory.
class DWQB_Cell_Envelope {
  public:
    DWQB_Cell_Envelope() = default;
    DWQB_Cell_Envelope(const DWQB_Cell_Envelope &) = delete;
    DWQB_Cell_Envelope &operator=(const DWQB_Cell_Envelope &) = delete;
    ~DWQB_Cell_Envelope() { Mem_Free(__FILE__, __LINE__, "null", values_); }
    // the envelope of n cells with the couplings (i, j), i != j, both ways; zeroed; false (and
    // nothing held) when the block could not be had
    bool make(int n, const std::vector<std::pair<int, int>> &couplings)
    {
        n_ = n;
        lo_.resize(n);
        for (int i = 0; i < n; ++i)
            lo_[i] = i;
        for (const auto &c : couplings) {
            lo_[c.first] = std::min(lo_[c.first], c.second);
            lo_[c.second] = std::min(lo_[c.second], c.first);
        }
        if (!lay_out()) {
            n_ = 0, lo_.clear(), hi_.clear(), start_.assign(1, 0);
            return false;
        }
        std::fill(values_, values_ + start_[n_], 0.0);
        return true;
    }
    // Adds v at (i, k), first widening the envelope to hold (i, k) and (k, i) where it does not
    // (the values held are kept); false (nothing added) when the wider block could not be had.
    bool add(int i, int k, double v)
    {
        if (!holds(i, k)) {
            const Saved before = save();
            lo_[std::max(i, k)] = std::min(lo_[std::max(i, k)], std::min(i, k));
            if (!restore(before))
                return false;
        }
        at(i, k) += v;
        return true;
    }
    // One more cell, coupled to none yet, its diagonal 0 (the values held are kept); false when
    // the block could not grow.
    bool append_cell()
    {
        const Saved before = save();
        lo_.push_back(n_++);
        return restore(before);
    }
    // the number of values the envelope of n cells with these couplings holds, found without
    // taking them: row r from lo[r] to the last column whose own lo lies at or before r
    static size_t size_for(int n, const std::vector<std::pair<int, int>> &couplings)
    {
        std::vector<int> lo(n), last_from(n);
        for (int i = 0; i < n; ++i)
            lo[i] = last_from[i] = i;
        for (const auto &c : couplings) {
            lo[c.first] = std::min(lo[c.first], c.second);
            lo[c.second] = std::min(lo[c.second], c.first);
        }
        for (int k = 0; k < n; ++k)
            last_from[lo[k]] = std::max(last_from[lo[k]], k);
        size_t size = 0;
        for (int r = 0, hi = 0; r < n; ++r) {
            hi = std::max(hi, last_from[r]);
            size += static_cast<size_t>(hi - lo[r] + 1);
        }
        return size;
    }
    int cells() const { return n_; }
    // the number of values held: the memory the matrix takes
    size_t held() const { return start_.empty() ? 0 : start_[n_]; }
    bool holds(int i, int k) const { return k >= lo_[i] && k <= hi_[i]; }
    double get(int i, int k) const { return holds(i, k) ? values_[start_[i] + (k - lo_[i])] : 0.0; }
    // an entry within the envelope
    double &at(int i, int k) { return values_[start_[i] + (k - lo_[i])]; }
    void subtract(int j, int k, double v)
    {
        if (v != 0)
            at(j, k) -= v;
    }
    template <class F> void for_row(int i, F f) const
    {
        for (int k = lo_[i]; k <= hi_[i]; ++k)
            f(k, values_[start_[i] + (k - lo_[i])]);
    }

  private:
    struct Saved {
        int n;
        std::vector<int> lo, hi;
        std::vector<size_t> start;
        std::vector<double> values;
    };
    Saved save() const
    {
        Saved s{n_, lo_, hi_, start_, {}};
        if (n_ > 0)
            s.values.assign(values_, values_ + start_[n_]);
        return s;
    }
    // the layout for the present lo with the values of the saved rows at their entries; the saved
    // state back (and false) when the block could not grow
    bool restore(const Saved &s)
    {
        if (!lay_out()) {
            n_ = s.n, lo_ = s.lo, hi_ = s.hi, start_ = s.start;
            return false;
        }
        std::fill(values_, values_ + start_[n_], 0.0);
        for (int i = 0; i < s.n; ++i)
            for (int k = s.lo[i]; k <= s.hi[i]; ++k)
                at(i, k) = s.values[s.start[i] + (k - s.lo[i])];
        return true;
    }
    // hi and the start of every row from lo (hi[r]: the last column whose first non-zero lies at
    // or before row r), and the block grown to hold them
    bool lay_out()
    {
        hi_.resize(n_);
        for (int i = 0; i < n_; ++i)
            hi_[i] = i;
        for (int k = 0; k < n_; ++k)
            for (int r = lo_[k]; r < k; ++r)
                hi_[r] = std::max(hi_[r], k);
        start_.resize(static_cast<size_t>(n_) + 1);
        start_[0] = 0;
        for (int i = 0; i < n_; ++i)
            start_[i + 1] = start_[i] + static_cast<size_t>(hi_[i] - lo_[i] + 1);
        const size_t size = start_[n_];
        return size <= static_cast<size_t>(std::numeric_limits<int>::max()) && grow(static_cast<int>(size));
    }
    bool grow(int size)
    {
        if (size <= capacity_)
            return true;
        void *p = Mem_Realloc(__FILE__, __LINE__, "null", values_, sizeof(double) * static_cast<size_t>(size));
        if (!p)
            return false;
        values_ = static_cast<double *>(p);
        capacity_ = size;
        return true;
    }
    int n_ = 0;
    std::vector<int> lo_, hi_;
    std::vector<size_t> start_ = std::vector<size_t>(1, 0);
    double *values_ = nullptr;
    int capacity_ = 0;
};

// Gaussian elimination of the cell system (no pivoting; a cell whose diagonal is 0 takes no part).
// Only the envelope of the matrix is worked: each row from its diagonal to its last non-zero
// column and each column down to its last non-zero row, both grown by the fill of the
// elimination. What lies outside is zero and stays zero, so the result is that of the full
// elimination, at a cost that grows with the band of the cells (a row of cells: linear) instead of
// the cube of their number. The same steps on the full matrix and on its envelope.
template <class Matrix> void _Solve_Cells(Matrix &m, double **b, int n_rhs, int n)
{
    std::vector<int> last_col(n), last_row(n);
    for (int i = 0; i < n; ++i)
        last_col[i] = last_row[i] = i;
    for (int i = 0; i < n; ++i)
        m.for_row(i, [&](int k, double v) {
            if (v != 0) {
                last_col[i] = std::max(last_col[i], k);
                last_row[k] = std::max(last_row[k], i);
            }
        });
    for (int i = 0; i < n; ++i) {
        const double mii = m.get(i, i);
        if (mii == 0)
            continue;
        for (int j = i + 1; j <= last_row[i]; ++j) {
            const double mji = m.get(j, i);
            if (m.get(j, j) == 0 || mji == 0)
                continue;
            const double c = mji / mii;
            for (int k = i + 1; k <= last_col[i]; ++k)
                if (m.get(k, k) != 0) {
                    m.subtract(j, k, c * m.get(i, k));
                    last_row[k] = std::max(last_row[k], j);
                }
            last_col[j] = std::max(last_col[j], last_col[i]);
            for (int r = 0; r < n_rhs; ++r)
                b[r][j] -= c * b[r][i];
        }
    }
    for (int j = n - 1; j >= 0; --j) {
        const double mjj = m.get(j, j);
        for (int r = 0; r < n_rhs; ++r) {
            if (mjj == 0) {
                b[r][j] = 0;
                continue;
            }
            double s = b[r][j];
            for (int k = j + 1; k <= last_col[j]; ++k)
                if (m.get(k, k) != 0)
                    s -= m.get(j, k) * b[r][k];
            b[r][j] = s / mjj;
        }
    }
}


// The profile of the couplings' envelope with cell i at place pos[i]: the entries left of the
// diagonal that the envelope holds (what it takes beyond the diagonal, either side).
inline size_t _Cell_Envelope_Profile(int n, const std::vector<std::pair<int, int>> &couplings, const std::vector<int> &pos)
{
    std::vector<int> lo(n);
    for (int i = 0; i < n; ++i)
        lo[i] = i;
    for (const auto &c : couplings) {
        const int a = pos[c.first], b = pos[c.second];
        lo[std::max(a, b)] = std::min(lo[std::max(a, b)], std::min(a, b));
    }
    size_t profile = 0;
    for (int i = 0; i < n; ++i)
        profile += static_cast<size_t>(i - lo[i]);
    return profile;
}

// A numbering of n cells that keeps the envelope of their couplings narrow, whatever order the
// walls came in: the reverse Cuthill-McKee order (breadth first through the couplings from a cell
// of least coupling at the far end of each connected group, neighbours by rising degree, the whole
// reversed), pos[cell] = its place. Empty where the cells' own order is as narrow already (a
// chain numbered along itself), so that such a section keeps its order and its results to the
// last bit.
inline std::vector<int> _Narrow_Cell_Order(int n, const std::vector<std::pair<int, int>> &couplings)
{
    std::vector<int> identity(n);
    for (int i = 0; i < n; ++i)
        identity[i] = i;
    const size_t own = _Cell_Envelope_Profile(n, couplings, identity);
    if (own < static_cast<size_t>(n))  // a chain along its cells, or less coupled still
        return {};
    std::vector<int> first(static_cast<size_t>(n) + 1, 0), adj(2 * couplings.size());
    for (const auto &c : couplings)
        ++first[c.first + 1], ++first[c.second + 1];
    for (int i = 0; i < n; ++i)
        first[i + 1] += first[i];
    std::vector<int> fill(first.begin(), first.end() - 1);
    for (const auto &c : couplings)
        adj[fill[c.first]++] = c.second, adj[fill[c.second]++] = c.first;
    auto degree = [&](int i) { return first[i + 1] - first[i]; };
    for (int i = 0; i < n; ++i)
        std::sort(adj.begin() + first[i], adj.begin() + first[i + 1],
                  [&](int a, int b) { return degree(a) != degree(b) ? degree(a) < degree(b) : a < b; });
    std::vector<int> by_degree = identity, order, level(n, -1);
    std::stable_sort(by_degree.begin(), by_degree.end(), [&](int a, int b) { return degree(a) < degree(b); });
    order.reserve(n);
    // each connected group is walked twice, its cells marked 2 g on the first walk and 2 g + 1 on
    // the second (a walk never leaves its group)
    std::vector<int> mark(n, -1);
    // breadth first from start through its group, appended to out; the last level's cell of least
    // degree
    auto breadth_first = [&](int start, int stamp, std::vector<int> &out) {
        const size_t begin = out.size();
        out.push_back(start), mark[start] = stamp, level[start] = 0;
        for (size_t q = begin; q < out.size(); ++q)
            for (int k = first[out[q]]; k < first[out[q] + 1]; ++k)
                if (mark[adj[k]] != stamp) {
                    mark[adj[k]] = stamp, level[adj[k]] = level[out[q]] + 1;
                    out.push_back(adj[k]);
                }
        int far = out.back();
        for (size_t q = begin; q < out.size(); ++q)
            if (level[out[q]] == level[out.back()] && degree(out[q]) < degree(far))
                far = out[q];
        return far;
    };
    std::vector<int> group;
    int groups = 0;
    for (int s : by_degree) {
        if (mark[s] >= 0)
            continue;
        group.clear();
        const int far = breadth_first(s, 2 * groups, group);
        breadth_first(far, 2 * groups + 1, order);
        ++groups;
    }
    std::vector<int> pos(n);
    for (int i = 0; i < n; ++i)
        pos[order[n - 1 - i]] = i;
    return _Cell_Envelope_Profile(n, couplings, pos) < own ? pos : std::vector<int>{};
}
