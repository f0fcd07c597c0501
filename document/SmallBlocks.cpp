// The store's small blocks.
#include "SmallBlocks.h"

#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPassThrough = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPassThrough = true;
#else
constexpr bool kPassThrough = false;
#endif
#else
constexpr bool kPassThrough = false;
#endif

constexpr std::size_t kChunkBytes = 64 * 1024;

CSmallBlockHeap& ProgramHeap() {
    // Never destroyed: blocks of static objects may be freed after the end of main.
    static CSmallBlockHeap* heap = new CSmallBlockHeap;
    return *heap;
}

} // namespace

CSmallBlockHeap::~CSmallBlockHeap() {
    while (m_chunks) {
        void** chunk = m_chunks;
        m_chunks = static_cast<void**>(*chunk);
        ::operator delete(chunk);
    }
}

void* CSmallBlockHeap::Allocate(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    std::vector<void*>& freed = m_freed[sizeClass];
    if (!freed.empty()) {
        void* block = freed.back();
        freed.pop_back();
        return block;
    }
    const std::size_t bytes = (sizeClass + 1) * kGrain;
    if (m_left < bytes)
        NewChunk();
    void* block = m_cursor;
    m_cursor += bytes;
    m_left -= bytes;
    return block;
}

void CSmallBlockHeap::Free(void* block, std::size_t size) noexcept {
    try {
        m_freed[ClassOf(size)].push_back(block);
    } catch (const std::bad_alloc&) {
        // Without room to note it the block is not used again; nothing else is lost.
    }
}

void CSmallBlockHeap::NewChunk() {
    // The rest of the old chunk is a freed block of its own size rather than waste.
    if (m_left >= kGrain)
        Free(m_cursor, m_left);
    auto* chunk = static_cast<void**>(::operator new(kChunkBytes));
    *chunk = m_chunks;
    m_chunks = chunk;
    ++m_chunkCount;
    // The link takes the first grain, so that blocks stay 16-byte aligned.
    m_cursor = reinterpret_cast<char*>(chunk) + kGrain;
    m_left = kChunkBytes - kGrain;
}

void* AllocateSmallBlock(std::size_t size) {
    if (kPassThrough || size > CSmallBlockHeap::kLargest)
        return ::operator new(size);
    return ProgramHeap().Allocate(size);
}

void FreeSmallBlock(void* block, std::size_t size) noexcept {
    if (!block)
        return;
    if (kPassThrough || size > CSmallBlockHeap::kLargest) {
        ::operator delete(block);
        return;
    }
    ProgramHeap().Free(block, size);
}
