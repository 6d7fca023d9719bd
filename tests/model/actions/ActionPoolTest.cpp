/*
 * These tests check the pool through pointer identity: a released slot must come back for the next
 * request of a fitting size, and two live slots must never be the same memory. Release takes the
 * size as well as the pointer, so each call here passes a size that leads to the same slot as the
 * request did. Requests above 512 bytes are checked for alignment and use, not for reuse.
 */
#include "model/actions/ActionPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct PoolCase {
    size_t size;
    // The pairs imply steps of 16 bytes: 1 and 16 share a slot, 17 goes with 32, and 497 with 512.
    size_t sameSlotSize; // another size that the freed slot serves, 0 for a heap request
};

TEST(ActionPool, AFreedSlotServesTheNextRequestOfItsSize)
{
    const PoolCase cases[] = {
        {1, 16}, {16, 1}, {17, 32}, {120, 128}, {512, 497}, {513, 0}, {4096, 0},
    };
    for (const PoolCase& c : cases) {
        ActionPool pool;
        void* first = pool.Allocate(c.size);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(first) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u)
            << c.size;
        // The whole request is usable.
        std::memset(first, 0xA5, c.size);
        // Taken while the first slot is still in use, so an equal address would mean one slot was
        // given out twice.
        void* neighbour = pool.Allocate(c.size);
        EXPECT_NE(neighbour, first) << c.size;
        pool.Release(first, c.size);
        if (c.sameSlotSize != 0) {
            void* again = pool.Allocate(c.sameSlotSize);
            EXPECT_EQ(again, first) << c.size;
            pool.Release(again, c.sameSlotSize);
        }
        pool.Release(neighbour, c.size);
    }
}

TEST(ActionPool, SlotsOfOneSizeAreNotGivenForAnother)
{
    ActionPool pool;
    void* small = pool.Allocate(32);
    pool.Release(small, 32);
    void* larger = pool.Allocate(48);
    EXPECT_NE(larger, small);
    EXPECT_EQ(pool.Allocate(32), small);
    pool.Release(small, 32);
    pool.Release(larger, 48);
}

TEST(ActionPool, ManyBlocksWorthOfSlotsStayApart)
{
    ActionPool pool;
    constexpr int kCount = 3000; // more than one block of 128-byte slots
    std::vector<unsigned char*> slots;
    for (int i = 0; i < kCount; ++i) {
        slots.push_back(static_cast<unsigned char*>(pool.Allocate(128)));
        // The fill byte is the index modulo 256, so overlapping neighbours would overwrite each
        // other's pattern before the check below.
        std::memset(slots.back(), static_cast<unsigned char>(i), 128);
    }
    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(slots[i][0], static_cast<unsigned char>(i)) << i;
        ASSERT_EQ(slots[i][127], static_cast<unsigned char>(i)) << i;
    }
    for (unsigned char* slot : slots) {
        pool.Release(slot, 128);
    }
}

} // namespace
