// The small blocks of the sentence store: texts set after a load, word-record blocks and their
// holders. A translation run makes three of them for every sentence, and a general-purpose heap
// that holds the many blocks of a large document spends more on finding room for each than the
// run spends on everything else; here a block of a size class is taken from that class's list of
// freed blocks, or cut from a chunk, in a few instructions.
#pragma once

#include <cstddef>
#include <vector>

// Blocks of one size class (16 bytes apart, up to 1 KiB) from that class's freed blocks, or cut from
// a chunk of 64 KiB.
class CSmallBlockHeap {
public:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargest = 1024;

    CSmallBlockHeap() = default;
    CSmallBlockHeap(const CSmallBlockHeap&) = delete;
    CSmallBlockHeap& operator=(const CSmallBlockHeap&) = delete;
    ~CSmallBlockHeap();

    // size at most kLargest.
    void* Allocate(std::size_t size);
    void Free(void* block, std::size_t size) noexcept;
    std::size_t ChunkCount() const { return m_chunkCount; }

private:
    static constexpr std::size_t kClasses = kLargest / kGrain;
    static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGrain; }
    void NewChunk();

    // The freed blocks of each class, kept apart from them: a block long out of the cache is
    // then written to by its new owner, not read first for a link.
    std::vector<void*> m_freed[kClasses];
    char* m_cursor = nullptr;
    std::size_t m_left = 0;
    void** m_chunks = nullptr;  // each chunk's first bytes hold the one made before it
    std::size_t m_chunkCount = 0;
};

// The store's blocks, from one heap of the program's life: its chunks are used again by later
// documents and never given back. The store lives on the editor's one thread, and so do these
// blocks (no lock). Blocks over kLargest, and every block of a sanitizer build (which then keeps
// watching each one), come from the general heap.
void* AllocateSmallBlock(std::size_t size);
// size is the one the block was asked with.
void FreeSmallBlock(void* block, std::size_t size) noexcept;
