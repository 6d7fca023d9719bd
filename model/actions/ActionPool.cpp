#include "model/actions/ActionPool.h"

static_assert(ActionPool::kGranule % __STDCPP_DEFAULT_NEW_ALIGNMENT__ == 0);

ActionPool::~ActionPool()
{
    // The heap takes back only memory that the sanitizer sees as in use.
    for (const std::unique_ptr<std::byte[]>& block : m_blocks) {
        ASAN_UNPOISON_MEMORY_REGION(block.get(), kBlockBytes);
    }
}

void* ActionPool::Carve(size_t slotBytes)
{
    if (m_left < slotBytes) {
        // The rest of the last block is too small for this size; the free lists of the other
        // sizes are not searched, so at most one slot's worth is lost per block.
        m_blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(kBlockBytes));
        m_cursor = m_blocks.back().get();
        m_left = kBlockBytes;
        ASAN_POISON_MEMORY_REGION(m_cursor, m_left);
    }
    void* slot = m_cursor;
    m_cursor += slotBytes;
    m_left -= slotBytes;
    ASAN_UNPOISON_MEMORY_REGION(slot, slotBytes);
    return slot;
}
