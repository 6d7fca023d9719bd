#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif

// Memory for the actions of one document: slots of a few sizes carved from large blocks, a
// freed slot kept for the next action of its size. A large project makes and deletes thousands
// of small actions at a time (loading, restarting a chart), which the general heap serves from
// its slow path one by one. Requests above kLargestSlot go to the heap.
//
// The pool must outlive every slot it handed out; its blocks go with it. Under the address
// sanitizer a free slot and the uncarved rest of a block are poisoned, so that a use of a
// deleted action is still caught although its memory stays here. Not thread-safe: user
// interface thread only, like the actions.
class ActionPool {
public:
    static constexpr size_t kGranule = 16;
    static constexpr size_t kLargestSlot = 512;

    ActionPool() = default;
    ~ActionPool();

    ActionPool(const ActionPool&) = delete;
    ActionPool& operator=(const ActionPool&) = delete;

    // At least `size` bytes, aligned as operator new aligns; throws std::bad_alloc.
    [[nodiscard]] void* Allocate(size_t size)
    {
        if (!IsSlotSize(size)) {
            return ::operator new(size);
        }
        FreeSlot*& head = m_free[ClassOf(size)];
        FreeSlot* slot = head;
        if (!slot) {
            return Carve(SlotBytes(size));
        }
        ASAN_UNPOISON_MEMORY_REGION(slot, SlotBytes(size));
        head = slot->next;
        return slot;
    }

    // Gives back what Allocate(`size`) returned.
    void Release(void* memory, size_t size) noexcept
    {
        if (!IsSlotSize(size)) {
            ::operator delete(memory);
            return;
        }
        FreeSlot*& head = m_free[ClassOf(size)];
        head = ::new (memory) FreeSlot{head};
        ASAN_POISON_MEMORY_REGION(memory, SlotBytes(size));
    }

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    static constexpr size_t kBlockBytes = 64 * 1024;
    static constexpr size_t kClasses = kLargestSlot / kGranule;

    [[nodiscard]] static bool IsSlotSize(size_t size) { return size - 1 < kLargestSlot; }
    [[nodiscard]] static size_t ClassOf(size_t size) { return (size - 1) / kGranule; }
    [[nodiscard]] static size_t SlotBytes(size_t size) { return (ClassOf(size) + 1) * kGranule; }
    // A new slot of `slotBytes` from the current block, or from a new one.
    [[nodiscard]] void* Carve(size_t slotBytes);

    std::array<FreeSlot*, kClasses> m_free{};
    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    std::byte* m_cursor = nullptr;
    size_t m_left = 0;
};
