/*
 * Checks the counted allocation layer: the Safe_ functions, where a failed request ends the
 * process with status 2, and the Mem_ functions, which hand back null instead. Requests pass
 * through one replaceable realloc hook, and the tests swap in versions that record or refuse them.
 * Hook, slack, live-block count and message mode outlast a single test, so the fixture resets them
 * around each one. Stops are checked as death tests: the hook and slack set inside such a
 * statement change only the child process.
 */
#include "support/memory.h"

#include <climits>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "platform/message_sheet.h"
#include "support/message.h"

namespace {

// Sizes the aborting allocation asked the tracked interface for.
std::vector<size_t> requested_sizes;

// The size is noted before the request is forwarded, so the tests see the final figure with slack
// included, and an empty list means that the allocator was not reached.
void *Recording_Realloc(void *p, size_t size)
{
    requested_sizes.push_back(size);
    return std::realloc(p, size);
}

void *Failing_Realloc(void *, size_t) { return nullptr; }

// Fails only large requests, so that the router can still take its small working buffer.
void *Failing_Large_Realloc(void *p, size_t size)
{
    return size > 4096 ? nullptr : std::realloc(p, size);
}

class MemoryTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    // Resetting afterwards matters as well: the slack test, for one, ends with a slack of 16 and
    // the recording hook still installed.
    void TearDown() override { Reset(); }
    static void Reset()
    {
        Reset_Message_State();
        Reset_Alloc_State();
        Message_Sheet_Reset();
        requested_sizes.clear();
    }
};

TEST_F(MemoryTest, ZeroSizeWithoutBlockGivesNullAndNoLiveBlock)
{
    // Null is the regular result for zero bytes, not a failure, so the process goes on. This holds
    // without slack; with slack even an empty request yields a block.
    EXPECT_EQ(Safe_Realloc(nullptr, 0, 0), nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 0);
    EXPECT_EQ(Safe_Alloc_Zeroed(0), nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 0);
}

TEST_F(MemoryTest, ZeroSizeReleasesAnExistingBlock)
{
    // Shrinking to nothing must release the block: the caller's pointer is replaced by the null
    // result, so keeping the block would lose it (the sanitizer build reports a leak).
    void *p = Safe_Realloc(nullptr, 64, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 1);
    p = Safe_Realloc(p, 0, 0);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 0);
}

TEST_F(MemoryTest, ZeroFlagClearsOldContentsToo)
{
    unsigned char *p = static_cast<unsigned char *>(Safe_Realloc(nullptr, 32, 0));
    // The non-zero fill makes the check below fail if only the 68 added bytes were cleared and not
    // the 32 old ones.
    std::memset(p, 0xAB, 32);
    p = static_cast<unsigned char *>(Safe_Realloc(p, 100, 1));
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(p[i], 0) << "byte " << i;
    EXPECT_EQ(Get_Alloc_Count(), 1);  // reallocating a block is not a new block
    Safe_Free(&p);
    EXPECT_EQ(Get_Alloc_Count(), 0);
}

TEST_F(MemoryTest, ContentsKeptWithoutZeroFlag)
{
    char *p = static_cast<char *>(Safe_Realloc(nullptr, 6, 0));
    // Six bytes are the five letters and the terminator that the string comparison needs.
    std::memcpy(p, "abcde", 6);
    p = static_cast<char *>(Safe_Realloc(p, 4000, 0));
    EXPECT_STREQ(p, "abcde");
    Safe_Free(&p);
}

TEST_F(MemoryTest, SlackIsNeverNegativeAndAddedToEveryRequest)
{
    // The setter returns the slack now in force, so -5 comes back as 0.
    EXPECT_EQ(Set_Alloc_Slack(-5), 0);
    EXPECT_EQ(Set_Alloc_Slack(16), 16);
    Mem_Set_Realloc_Function(Recording_Realloc);

    void *p = Safe_Realloc(nullptr, 10, 0);
    ASSERT_EQ(requested_sizes.size(), 1u);
    // 10 bytes asked plus 16 slack.
    EXPECT_EQ(requested_sizes.back(), 26u);

    void *z = Safe_Alloc_Zeroed(10);
    EXPECT_EQ(requested_sizes.back(), 26u);
    // Zeroing covers the slack too, hence 26 bytes and not the 10 asked for.
    for (int i = 0; i < 26; ++i)
        ASSERT_EQ(static_cast<unsigned char *>(z)[i], 0);

    // 3 row pointers and 3 x 4 doubles.
    double **m = Safe_Alloc_2D(nullptr, 3, 4);
    // Slack is added once for the whole matrix, not per row: with 8-byte pointers and doubles 24 +
    // 96 + 16 = 136.
    EXPECT_EQ(requested_sizes.back(), 3 * sizeof(double *) + 12 * sizeof(double) + 16);

    double *d = nullptr;
    const double src[2] = {1.5, 2.5};
    Copy_Doubles_Alloc(2, &d, src);
    EXPECT_EQ(requested_sizes.back(), 2 * sizeof(double) + 16);

    // With slack, a copy of nothing still holds the slack.
    Copy_Doubles_Alloc(0, &d, src);
    EXPECT_NE(d, nullptr);
    EXPECT_EQ(requested_sizes.back(), 16u);

    Safe_Free(&p);
    Safe_Free(&z);
    Safe_Free(&m);
    Safe_Free(&d);
    EXPECT_EQ(Get_Alloc_Count(), 0);
}

TEST_F(MemoryTest, MatrixIsOneBlockOfRowPointersAndRows)
{
    double **m = Safe_Alloc_2D(nullptr, 3, 4);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 1);
    // The doubles start right behind the three row pointers, so row 2 begins at first + 8. Being
    // one block, the matrix counts as one and is released by one call.
    double *first = reinterpret_cast<double *>(m + 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(m[r], first + 4 * r) << "row " << r;
    // The last element lies inside the block (the sanitizer build checks the bounds).
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = 10.0 * r + c;
    EXPECT_EQ(m[2][3], 23.0);

    // Growing the matrix reallocates the same block: still one live block.
    m = Safe_Alloc_2D(m, 5, 4);
    EXPECT_EQ(Get_Alloc_Count(), 1);
    // Only a write to the new last element is tried. Five row pointers in front instead of three
    // put the start of the doubles elsewhere in the block, so nothing here relies on the old
    // values.
    m[4][3] = 1.0;
    Safe_Free(&m);
    EXPECT_EQ(m, nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 0);
}

TEST_F(MemoryTest, EmptyMatrixIsNullAndReleasesThePreviousOne)
{
    EXPECT_EQ(Safe_Alloc_2D(nullptr, 0, 4), nullptr);
    EXPECT_EQ(Safe_Alloc_2D(nullptr, 3, 0), nullptr);
    // A negative dimension counts as empty, not as an error that stops the process.
    EXPECT_EQ(Safe_Alloc_2D(nullptr, -1, 4), nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 0);

    double **m = Safe_Alloc_2D(nullptr, 2, 2);
    m = Safe_Alloc_2D(m, 0, 2);
    EXPECT_EQ(m, nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 0);
}

TEST_F(MemoryTest, EveryNewBlockCountsOnceAndEveryFreeOnce)
{
    void *a = Safe_Realloc(nullptr, 8, 0);
    void *b = Safe_Alloc_Zeroed(8);
    double **c = Safe_Alloc_2D(nullptr, 2, 2);
    char *d = Counted_Strdup("Holz");
    double *e = nullptr;
    const double values[3] = {1.0, 2.0, 3.0};
    Copy_Doubles_Alloc(3, &e, values);
    EXPECT_EQ(Get_Alloc_Count(), 5);

    // Reallocating existing blocks does not count again.
    a = Safe_Realloc(a, 80, 0);
    // e already holds a block, so this resizes it and the count stays at 5.
    Copy_Doubles_Alloc(2, &e, values);
    EXPECT_EQ(Get_Alloc_Count(), 5);

    EXPECT_STREQ(d, "Holz");
    EXPECT_EQ(e[0], 1.0);
    EXPECT_EQ(e[1], 2.0);

    Safe_Free(&a);
    // Safe_Free takes the address of the pointer and sets it to null, which is what makes the
    // second call below harmless.
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 4);
    Safe_Free(&a);  // a null pointer changes nothing
    EXPECT_EQ(Get_Alloc_Count(), 4);
    Safe_Free(&b);
    Safe_Free(&c);
    Safe_Free(&d);
    Safe_Free(&e);
    EXPECT_EQ(Get_Alloc_Count(), 0);

    Reset_Alloc_Count();
    EXPECT_EQ(Get_Alloc_Count(), 0);
}

TEST_F(MemoryTest, CopyOfNothingReleasesTheOldArray)
{
    double *p = nullptr;
    const double values[2] = {4.0, 5.0};
    Copy_Doubles_Alloc(2, &p, values);
    ASSERT_EQ(Get_Alloc_Count(), 1);
    Copy_Doubles_Alloc(0, &p, values);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 0);
    // The array is filled again so that the negative count also has a block to release.
    Copy_Doubles_Alloc(2, &p, values);
    Copy_Doubles_Alloc(-3, &p, values);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 0);
}

TEST_F(MemoryTest, CountedStrdupReturnsNullWithoutStopping)
{
    Mem_Set_Realloc_Function(Failing_Realloc);
    EXPECT_EQ(Counted_Strdup("Holz"), nullptr);
    // A refused request must not be counted, or the count would stay above zero with no block to
    // free.
    EXPECT_EQ(Get_Alloc_Count(), 0);
    EXPECT_EQ(Mem_Malloc(__FILE__, __LINE__, "null", 10), nullptr);
    EXPECT_EQ(Mem_Calloc(__FILE__, __LINE__, "null", 2, 10), nullptr);
    // With the failing hook still in place, the null result below would say nothing about the null
    // argument.
    Mem_Set_Realloc_Function(nullptr);
    EXPECT_EQ(Counted_Strdup(nullptr), nullptr);
}

TEST_F(MemoryTest, TrackedInterfaceIsTheRunTimeAllocation)
{
    int *z = static_cast<int *>(Mem_Calloc(__FILE__, __LINE__, "null", 4, sizeof(int)));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z[0] | z[1] | z[2] | z[3], 0);
    z = static_cast<int *>(Mem_Realloc(__FILE__, __LINE__, "null", z, 8 * sizeof(int)));
    Mem_Free(__FILE__, __LINE__, "null", z);
    char *s = Mem_Strdup(__FILE__, __LINE__, "null", "Decke");
    EXPECT_STREQ(s, "Decke");
    Mem_Free(__FILE__, __LINE__, "null", s);
    // calloc of a product that does not fit in a size is refused.
    Mem_Set_Realloc_Function(Recording_Realloc);
    EXPECT_EQ(Mem_Calloc(__FILE__, __LINE__, "null", SIZE_MAX / 2, 4), nullptr);
    // In 64 bits the product wraps to SIZE_MAX - 3, which an allocator would refuse anyway. Only
    // the empty list shows that the overflow was caught before the request.
    EXPECT_TRUE(requested_sizes.empty());
    EXPECT_EQ(Mem_Check_Heap(), 1);
    EXPECT_EQ(Mem_Block_Count(), 0);
}

// ---- out-of-memory stop -----------------------------------------------------------------

using MemoryDeathTest = MemoryTest;

TEST_F(MemoryDeathTest, FailedAllocationRoutesTheMessageAndEndsWithStatus2)
{
    // This style runs the test binary afresh for the child, so the fixture's setup takes place
    // there too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Mem_Set_Realloc_Function(Failing_Large_Realloc);
            Safe_Realloc(nullptr, 100000, 0);
        },
        ::testing::ExitedWithCode(2), "Speicher nicht aussreichend!\n$");
}

// A sheet that reports each label on standard error, to see the stop's message in mode 4.
int Label_To_Stderr(int, int, const char *text)
{
    std::fprintf(stderr, "sheet: %s\n", text);
    return 0;
}
void Ignore_Font(int) {}
int Black() { return 0; }
void Ignore_Colour(int) {}
// The label function fills both text slots, so the message shows up whichever of the two is
// called.
const Message_Sheet_Functions stderr_sheet = {Ignore_Font, Label_To_Stderr, Label_To_Stderr,
                                              Black, Ignore_Colour};

TEST_F(MemoryDeathTest, MessageFollowsTheCurrentModeBeforeTheStop)
{
    // The "sheet: " prefix in the expected output proves that the text came through the sheet and
    // not straight to standard error.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Set_Message_Sheet(&stderr_sheet);
            Set_Message_Mode(4);
            Mem_Set_Realloc_Function(Failing_Large_Realloc);
            Safe_Realloc(nullptr, 100000, 0);
        },
        ::testing::ExitedWithCode(2), "sheet: Speicher nicht aussreichend!\n$");
}

TEST_F(MemoryDeathTest, RouterWithoutMemoryStillDeliversTheMessageOnce)
{
    // Every request fails, the router's own working buffer too: the stop must not recurse
    // (a recursion would die of the stack, not exit with status 2).
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Mem_Set_Realloc_Function(Failing_Realloc);
            Safe_Alloc_Zeroed(16);
        },
        ::testing::ExitedWithCode(2), "Speicher nicht aussreichend!\n$");
}

TEST_F(MemoryDeathTest, ImpossibleSizesStopInsteadOfWrapping)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // SIZE_MAX - 8 plus 16 would wrap to 7, and the caller would get a tiny block for a huge
    // request.
    EXPECT_EXIT(
        {
            Set_Alloc_Slack(16);
            Safe_Realloc(nullptr, SIZE_MAX - 8, 0);
        },
        ::testing::ExitedWithCode(2), "Speicher nicht aussreichend!");
    // INT_MAX squared times 8 bytes is about 2^65, more than a 64-bit size can hold.
    EXPECT_EXIT(Safe_Alloc_2D(nullptr, INT_MAX, INT_MAX), ::testing::ExitedWithCode(2),
                "Speicher nicht aussreichend!");
    // A null pointer passed here takes the same stop as a failed allocation.
    EXPECT_EXIT(Check_Memory(nullptr), ::testing::ExitedWithCode(2),
                "Speicher nicht aussreichend!");
}

TEST_F(MemoryTest, CheckMemoryOfABlockDoesNothing)
{
    int x = 0;
    // The address of a local variable will do, since a non-null pointer just lets the call return.
    Check_Memory(&x);
    EXPECT_EQ(Get_Alloc_Count(), 0);
}

}  // namespace
