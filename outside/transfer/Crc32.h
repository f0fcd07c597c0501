// CRC-32 (the zlib polynomial) over the engines' file payloads.
#pragma once

#include <cstddef>
#include <cstdint>

namespace transfer {

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);

// The CRC of A followed by B from the CRCs of each and B's length, without reading either:
// what lets a file that grows at its end keep its CRC in step.
uint32_t Crc32Combine(uint32_t crcA, uint32_t crcB, uint64_t sizeB);

// The CRC after the bytes at offset of a message of size bytes changed from before to after
// (count bytes each), from the CRC before: a change in place costs its own length only.
uint32_t Crc32Replace(uint32_t crc, uint64_t size, uint64_t offset, const uint8_t* before,
                      const uint8_t* after, size_t count);

} // namespace transfer
