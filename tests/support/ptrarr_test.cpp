#include "support/ptrarr.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "support/memory.h"

namespace ptrarr_test {

namespace {

void *Failing_Realloc(void *, size_t) { return nullptr; }

// Items are small integers kept in a table, so their pointers stay valid.
int value[100];

void *Item(int v)
{
    value[v] = v;
    return &value[v];
}

int Value_Of(const void *item) { return *static_cast<const int *>(item); }

int Compare_Slots_By_Value(const void *item_address, const void *key_address)
{
    const int a = Value_Of(*static_cast<void *const *>(item_address));
    const int b = Value_Of(*static_cast<void *const *>(key_address));
    return (a > b) - (a < b);
}

int Compare_Texts(const void *a, const void *b)
{
    return std::strcmp(static_cast<const char *>(a), static_cast<const char *>(b));
}

int Same_Value(const void *item, const void *key) { return Value_Of(item) == Value_Of(key); }

class PtrArrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Alloc_State();
        PtrArr_Reset_State();
        ASSERT_EQ(PtrArr_init(&arr, 0), 1);
    }
    void TearDown() override
    {
        PtrArr_freeItems(&arr);
        Reset_Alloc_State();
        PtrArr_Reset_State();
    }
    // Every slot from the count to the capacity must read null.
    void ExpectSlotsBeyondCountNull() const
    {
        for (int k = arr.count; k < arr.capacity; ++k)
            ASSERT_EQ(arr.items[k], nullptr) << "slot " << k;
    }
    void Fill(std::initializer_list<int> values)
    {
        for (int v : values)
            PtrArr_insert(&arr, arr.count, Item(v));
    }
    PtrArr arr{};
};

TEST_F(PtrArrTest, GrowthTakesTheIndexOrTenMoreSlotsWhicheverIsLarger)
{
    struct Case {
        int capacity;
        int index;
        int grown;
    } const cases[] = {
        {0, 0, 10},   // capacity + 10
        {0, 9, 10},   // index + 1 = 10 does not exceed 0 + 9
        {0, 10, 11},  // index + 1 = 11 exceeds 0 + 9
        {0, 25, 26},
        {4, 4, 14},
        {4, 13, 14},
        {4, 14, 15},
        {10, 9, 10},  // inside the capacity: no growth
    };
    for (const Case &c : cases) {
        PtrArr a;
        ASSERT_EQ(PtrArr_init(&a, c.capacity), 1);
        EXPECT_EQ(PtrArr_set(&a, c.index, Item(1)), nullptr);
        EXPECT_EQ(PtrArr_capacity(&a), c.grown) << c.capacity << " / " << c.index;
        EXPECT_EQ(PtrArr_count(&a), c.index + 1);
        for (int k = 0; k < a.capacity; ++k)
            ASSERT_EQ(a.items[k], k == c.index ? &value[1] : nullptr) << "slot " << k;
        PtrArr_freeItems(&a);
    }
}

TEST_F(PtrArrTest, SetBeyondCountLeavesSkippedSlotsNull)
{
    ASSERT_EQ(PtrArr_setCapacity(&arr, 4), 1);
    Fill({1, 2});
    EXPECT_EQ(PtrArr_set(&arr, 3, Item(4)), nullptr);
    EXPECT_EQ(arr.capacity, 4);
    EXPECT_EQ(arr.count, 4);
    EXPECT_EQ(PtrArr_get(&arr, 2), nullptr);
    EXPECT_EQ(PtrArr_get(&arr, 3), &value[4]);

    EXPECT_EQ(PtrArr_set(&arr, 4, Item(5)), nullptr);
    EXPECT_EQ(arr.capacity, 14);
    EXPECT_EQ(arr.count, 5);
    ExpectSlotsBeyondCountNull();

    // Inside the count the replaced item comes back.
    EXPECT_EQ(PtrArr_set(&arr, 0, Item(9)), &value[1]);
    EXPECT_EQ(PtrArr_get(&arr, 0), &value[9]);
    EXPECT_EQ(arr.count, 5);
}

TEST_F(PtrArrTest, OutOfRangeIndicesReadNullAndChangeNothing)
{
    Fill({1, 2, 3});
    ASSERT_GT(arr.capacity, arr.count);
    for (int i : {-1, 3, arr.capacity - 1, arr.capacity, 1000}) {
        EXPECT_EQ(PtrArr_get(&arr, i), nullptr) << i;
    }
    EXPECT_EQ(PtrArr_set(&arr, -1, Item(7)), nullptr);
    EXPECT_EQ(PtrArr_insert(&arr, -1, Item(7)), nullptr);
    EXPECT_EQ(PtrArr_remove(&arr, -1), nullptr);
    EXPECT_EQ(PtrArr_remove(&arr, 3), nullptr);
    EXPECT_EQ(arr.count, 3);
    EXPECT_EQ(Value_Of(PtrArr_get(&arr, 2)), 3);
    EXPECT_EQ(PtrArr_get(nullptr, 0), nullptr);
    EXPECT_EQ(PtrArr_count(nullptr), 0);
}

TEST_F(PtrArrTest, InsertIntoFullArrayGrowsAndMovesEveryItemUp)
{
    for (int v = 0; v < 10; ++v)
        PtrArr_set(&arr, v, Item(v));
    ASSERT_EQ(arr.capacity, 10);
    ASSERT_EQ(arr.count, 10);
    EXPECT_EQ(PtrArr_insert(&arr, 0, Item(50)), &value[50]);
    EXPECT_EQ(arr.capacity, 20);
    EXPECT_EQ(arr.count, 11);
    EXPECT_EQ(Value_Of(PtrArr_get(&arr, 0)), 50);
    for (int v = 0; v < 10; ++v)
        EXPECT_EQ(Value_Of(PtrArr_get(&arr, v + 1)), v);
    ExpectSlotsBeyondCountNull();
}

TEST_F(PtrArrTest, InsertInTheMiddleAndBeyondTheCount)
{
    Fill({1, 2, 3});
    EXPECT_EQ(PtrArr_insert(&arr, 1, Item(9)), &value[9]);
    std::vector<int> got;
    for (int i = 0; i < arr.count; ++i)
        got.push_back(Value_Of(PtrArr_get(&arr, i)));
    EXPECT_EQ(got, (std::vector<int>{1, 9, 2, 3}));
    // Beyond the count it stores like set, but returns the item.
    EXPECT_EQ(PtrArr_insert(&arr, 6, Item(8)), &value[8]);
    EXPECT_EQ(arr.count, 7);
    EXPECT_EQ(PtrArr_get(&arr, 4), nullptr);
    EXPECT_EQ(PtrArr_get(&arr, 5), nullptr);
}

TEST_F(PtrArrTest, RemoveShiftsDownAndNullsTheVacatedSlot)
{
    Fill({1, 2, 3, 4});
    EXPECT_EQ(Value_Of(PtrArr_remove(&arr, 1)), 2);
    EXPECT_EQ(arr.count, 3);
    EXPECT_EQ(Value_Of(PtrArr_get(&arr, 1)), 3);
    EXPECT_EQ(arr.items[3], nullptr);
    EXPECT_EQ(Value_Of(PtrArr_remove(&arr, 2)), 4);  // the last item
    EXPECT_EQ(arr.count, 2);
    EXPECT_EQ(arr.items[2], nullptr);
    ExpectSlotsBeyondCountNull();
}

TEST_F(PtrArrTest, SortPutsNullItemsLast)
{
    char a[] = "A", b[] = "B", c[] = "C";
    PtrArr_set(&arr, 0, b);
    PtrArr_set(&arr, 1, nullptr);
    PtrArr_set(&arr, 2, a);
    PtrArr_set(&arr, 3, nullptr);
    PtrArr_set(&arr, 4, c);
    PtrArr_sort(&arr, Compare_Texts);
    EXPECT_EQ(PtrArr_get(&arr, 0), a);
    EXPECT_EQ(PtrArr_get(&arr, 1), b);
    EXPECT_EQ(PtrArr_get(&arr, 2), c);
    EXPECT_EQ(PtrArr_get(&arr, 3), nullptr);
    EXPECT_EQ(PtrArr_get(&arr, 4), nullptr);
    EXPECT_EQ(arr.count, 5);
}

TEST_F(PtrArrTest, BinarySearchGivesTheInsertionSlot)
{
    Fill({10, 20, 30});
    struct Case {
        int key;
        bool found;
        int index;
    } const cases[] = {
        {25, false, 2}, {5, false, 0}, {35, false, 3},
        {30, true, 2},  {10, true, 0}, {20, true, 1}, {15, false, 1},
    };
    for (const Case &c : cases) {
        int index = -7;
        void *hit = PtrArr_bsearch(&arr, Item(c.key), Compare_Slots_By_Value, &index);
        EXPECT_EQ(hit != nullptr, c.found) << c.key;
        if (hit) {
            EXPECT_EQ(Value_Of(hit), c.key);
        }
        EXPECT_EQ(index, c.index) << c.key;
    }
    PtrArr empty{};
    int index = -7;
    EXPECT_EQ(PtrArr_bsearch(&empty, Item(10), Compare_Slots_By_Value, &index), nullptr);
    EXPECT_EQ(index, 0);
}

TEST_F(PtrArrTest, BinarySearchAgreesWithLowerBoundOnEveryKey)
{
    // Reference: the standard library's lower_bound on the same sorted values.
    const std::vector<int> sorted = {2, 4, 6, 8, 10, 12, 14, 16, 18};
    for (size_t n = 1; n <= sorted.size(); ++n) {
        PtrArr a{};
        for (size_t i = 0; i < n; ++i)
            PtrArr_set(&a, static_cast<int>(i), Item(sorted[i]));
        for (int key = 0; key <= 20; ++key) {
            const auto end = sorted.begin() + static_cast<long>(n);
            const auto lb = std::lower_bound(sorted.begin(), end, key);
            const bool present = lb != end && *lb == key;
            int index = -1;
            void *hit = PtrArr_bsearch(&a, Item(key), Compare_Slots_By_Value, &index);
            EXPECT_EQ(hit != nullptr, present) << "n " << n << " key " << key;
            EXPECT_EQ(index, lb - sorted.begin()) << "n " << n << " key " << key;
        }
        PtrArr_freeItems(&a);
    }
}

TEST_F(PtrArrTest, LinearSearchesFindTheFirstMatch)
{
    Fill({5, 7, 5});
    int index = -1;
    // Two items point to the same value 5: the first slot wins.
    EXPECT_EQ(PtrArr_search(&arr, Item(5), Compare_Slots_By_Value, &index), &value[5]);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(PtrArr_search(&arr, Item(7), Compare_Slots_By_Value, &index), &value[7]);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(PtrArr_search(&arr, Item(6), Compare_Slots_By_Value, &index), nullptr);
    EXPECT_EQ(index, 3);

    int key = 7;
    EXPECT_EQ(PtrArr_find(&arr, &key, Same_Value, &index), &value[7]);
    EXPECT_EQ(index, 1);
    key = 8;
    EXPECT_EQ(PtrArr_find(&arr, &key, Same_Value, &index), nullptr);
    EXPECT_EQ(index, 3);
}

TEST_F(PtrArrTest, CapacityChangesNeverReleaseItems)
{
    // The items are blocks of their own; releasing them after the array let go of its slots
    // would be a double release if the array had touched them.
    std::vector<int *> blocks;
    for (int v = 0; v < 5; ++v) {
        blocks.push_back(new int(v));
        PtrArr_set(&arr, v, blocks.back());
    }
    ASSERT_EQ(PtrArr_setCapacity(&arr, 3), 1);
    EXPECT_EQ(arr.count, 3);
    EXPECT_EQ(arr.capacity, 3);
    ASSERT_EQ(PtrArr_setCapacity(&arr, 8), 1);
    EXPECT_EQ(arr.count, 3);
    ExpectSlotsBeyondCountNull();
    ASSERT_EQ(PtrArr_setCapacity(&arr, 0), 1);
    EXPECT_EQ(arr.items, nullptr);
    EXPECT_EQ(arr.count, 0);
    EXPECT_EQ(arr.capacity, 0);
    for (int *b : blocks)
        delete b;
}

TEST_F(PtrArrTest, FailedGrowthLeavesTheArrayAsItWas)
{
    Fill({1, 2});
    void **items = arr.items;
    const int capacity = arr.capacity;
    Mem_Set_Realloc_Function(Failing_Realloc);
    EXPECT_EQ(PtrArr_set(&arr, capacity, Item(3)), nullptr);
    EXPECT_EQ(PtrArr_insert(&arr, capacity + 5, Item(3)), nullptr);
    EXPECT_EQ(PtrArr_setCapacity(&arr, capacity + 1), 0);
    EXPECT_EQ(PtrArr_new(4), nullptr);
    PtrArr other;
    EXPECT_EQ(PtrArr_init(&other, 4), 0);
    EXPECT_EQ(arr.items, items);
    EXPECT_EQ(arr.capacity, capacity);
    EXPECT_EQ(arr.count, 2);
    // Storing inside the capacity needs no memory.
    EXPECT_EQ(PtrArr_set(&arr, 5, Item(6)), nullptr);
    EXPECT_EQ(arr.count, 6);
    Mem_Set_Realloc_Function(nullptr);
}

TEST_F(PtrArrTest, NewRecordStartsEmptyWithNullSlots)
{
    PtrArr *a = PtrArr_new(5);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(PtrArr_count(a), 0);
    EXPECT_EQ(PtrArr_capacity(a), 5);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(a->items[k], nullptr);
    PtrArr_delete(a);
    PtrArr *b = PtrArr_new(0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->items, nullptr);
    PtrArr_delete(b);
}

}  // namespace
}  // namespace ptrarr_test
