// The store's small-block heap: every block its own, freed blocks used again only for their size
// class, aligned, and a chunk's rest not lost.
#include "SmallBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct Held {
    unsigned char* bytes;
    size_t size;
    unsigned char fill;
};

bool Aligned(const void* block) { return reinterpret_cast<uintptr_t>(block) % CSmallBlockHeap::kGrain == 0; }

TEST(SmallBlocksTest, BlocksOfEverySizeKeepTheirBytesAcrossChunks) {
    CSmallBlockHeap heap;
    std::vector<Held> held;
    // More than one chunk's worth, sizes on both sides of each class boundary.
    for (size_t i = 0; i < 3000; ++i) {
        const size_t size = i % (CSmallBlockHeap::kLargest + 1);
        auto* bytes = static_cast<unsigned char*>(heap.Allocate(size));
        ASSERT_TRUE(Aligned(bytes)) << size;
        std::memset(bytes, int(i & 0xFF), size);
        held.push_back({bytes, size, static_cast<unsigned char>(i & 0xFF)});
        if (i % 3 == 0) {  // free every third, to be handed out again
            heap.Free(held.back().bytes, held.back().size);
            held.pop_back();
        }
    }
    EXPECT_GT(heap.ChunkCount(), 1u);
    for (const Held& h : held)
        for (size_t k = 0; k < h.size; ++k)
            ASSERT_EQ(h.bytes[k], h.fill) << "a block of " << h.size << " bytes was overwritten";
}

TEST(SmallBlocksTest, AFreedBlockServesItsOwnSizeClassOnly) {
    struct Case {
        size_t freedSize, askedSize;
        bool same;
    };
    const Case cases[] = {
        {30, 30, true}, {30, 17, true}, {30, 32, true}, {30, 16, false}, {30, 33, false},
        {0, 1, true},   {1, 16, true},  {1024, 1009, true}, {1024, 1008, false},
    };
    for (const Case& c : cases) {
        CSmallBlockHeap heap;
        void* freed = heap.Allocate(c.freedSize);
        heap.Free(freed, c.freedSize);
        EXPECT_EQ(heap.Allocate(c.askedSize) == freed, c.same) << c.freedSize << " then " << c.askedSize;
    }
}

TEST(SmallBlocksTest, TheRestOfAFullChunkIsUsedAfterANewOne) {
    CSmallBlockHeap heap;
    // Blocks of 1 KiB until a new chunk is needed; what the old one had left is a block then.
    std::vector<char*> blocks;
    while (heap.ChunkCount() < 2)
        blocks.push_back(static_cast<char*>(heap.Allocate(1024)));
    char* const lastOfFirst = blocks[blocks.size() - 2];
    // The first chunk's rest is smaller than 1 KiB and begins right after its last block.
    bool restFound = false;
    for (size_t size = 1008; size >= 16 && !restFound; size -= 16) {
        void* block = heap.Allocate(size);
        restFound = block == lastOfFirst + 1024;
        if (!restFound)
            heap.Free(block, size);
    }
    EXPECT_TRUE(restFound);
}

TEST(SmallBlocksTest, TheProgramHeapTakesAnySize) {
    for (size_t size : {size_t(0), size_t(1), CSmallBlockHeap::kLargest, CSmallBlockHeap::kLargest + 1, size_t(100000)}) {
        auto* block = static_cast<unsigned char*>(AllocateSmallBlock(size));
        std::memset(block, 0x5A, size);
        FreeSmallBlock(block, size);
    }
    FreeSmallBlock(nullptr, 40);
}

} // namespace
