#pragma once
// The store of user-defined grades shared by the steel and the aluminium grades: rows in the
// order they were added, each with the texts it owns beside it (a heap copy does not move when
// the row array grows), and the position of the last hit, which is looked at first.

#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// A heap copy of a text, or null for a null text or when memory runs out.
inline std::unique_ptr<char[]> Copy_Text_Owned(const char *text)
{
    if (!text)
        return nullptr;
    const size_t n = std::strlen(text) + 1;
    std::unique_ptr<char[]> copy(new (std::nothrow) char[n]);
    if (copy)
        std::memcpy(copy.get(), text, n);
    return copy;
}

template <typename Row, typename Texts>
class User_Grade_Store {
public:
    explicit User_Grade_Store(int user_bit) : user_bit_(user_bit) {}

    // The stored id of a user grade: its low 15 bits with the user bit set.
    int key(int id) const { return (id & 0x7fff) | user_bit_; }
    bool is_user_id(int id) const { return (id & user_bit_) != 0; }

    // Position of the grade with that id, or -1; a hit becomes the new last hit.
    int find(int id)
    {
        const int k = key(id);
        const int n = count();
        if (last_hit_ >= 0 && last_hit_ < n && rows_[last_hit_].id == k)
            return last_hit_;
        for (int i = 0; i < n; ++i) {
            if (rows_[i].id == k) {
                last_hit_ = i;
                return i;
            }
        }
        return -1;
    }

    // Stores the row under its id, replacing a grade of the same id, with its texts; the array
    // grows by 10. Returns the position, or -1 (nothing changed) when memory runs out.
    int put(const Row &given, Texts texts)
    {
        int pos = rows_.empty() ? -1 : find(given.id);
        if (pos < 0) {
            try {
                if (rows_.size() == rows_.capacity() || texts_.size() == texts_.capacity()) {
                    rows_.reserve(rows_.size() + 10);
                    texts_.reserve(rows_.size() + 10);
                }
            } catch (const std::bad_alloc &) {
                return -1;
            }
            rows_.push_back(given);
            texts_.emplace_back();
            pos = count() - 1;
        }
        rows_[pos] = given;
        texts_[pos] = std::move(texts);
        return pos;
    }

    Row &row(int pos) { return rows_[pos]; }
    Texts &texts(int pos) { return texts_[pos]; }

    // Removes the user grade with that id; false when the id names none.
    bool erase(int id)
    {
        if (!is_user_id(id))
            return false;
        const int pos = find(id);
        if (pos < 0)
            return false;
        rows_.erase(rows_.begin() + pos);
        texts_.erase(texts_.begin() + pos);
        last_hit_ = -1;
        return true;
    }

    void clear()
    {
        rows_.clear();
        texts_.clear();
        last_hit_ = -1;
    }

    // Forgets everything and gives the memory back (tests).
    void release()
    {
        std::vector<Row>().swap(rows_);
        std::vector<Texts>().swap(texts_);
        last_hit_ = -1;
    }

    int count() const { return static_cast<int>(rows_.size()); }

    // The row at that position, or null outside 0..count-1.
    const Row *at(int position) const
    {
        return position >= 0 && position < count() ? &rows_[position] : nullptr;
    }

private:
    int user_bit_;
    std::vector<Row> rows_;
    std::vector<Texts> texts_;
    int last_hit_ = -1;
};
