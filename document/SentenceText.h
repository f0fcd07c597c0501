// One text of the sentence store: its bytes either where the load that filled the store left them
// (the bytes of a file, the strings of a reader), so that a load of many sentences makes no
// allocation for each text, or its own copy once the text has been set.
#pragma once

#include "SmallBlocks.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

class CSentenceText {
public:
    CSentenceText() noexcept = default;
    // Its own copy of the bytes; may throw std::bad_alloc.
    explicit CSentenceText(std::string_view text) : m_nSize(uint32_t(text.size())), m_bOwned(!text.empty()) {
        if (m_bOwned) {
            char* bytes = static_cast<char*>(AllocateSmallBlock(text.size()));
            std::memcpy(bytes, text.data(), text.size());
            m_pBytes = bytes;
        }
    }
    // Bytes held elsewhere, as long as the text is.
    static CSentenceText InBlock(const char* bytes, size_t size) noexcept {
        CSentenceText text;
        text.m_pBytes = size > 0 ? bytes : nullptr;
        text.m_nSize = uint32_t(size);
        return text;
    }

    CSentenceText(CSentenceText&& other) noexcept
        : m_pBytes(std::exchange(other.m_pBytes, nullptr)), m_nSize(std::exchange(other.m_nSize, 0)),
          m_bOwned(std::exchange(other.m_bOwned, false)) {}
    CSentenceText& operator=(CSentenceText&& other) noexcept {
        if (this != &other) {
            Free();
            m_pBytes = std::exchange(other.m_pBytes, nullptr);
            m_nSize = std::exchange(other.m_nSize, 0);
            m_bOwned = std::exchange(other.m_bOwned, false);
        }
        return *this;
    }
    CSentenceText(const CSentenceText&) = delete;
    CSentenceText& operator=(const CSentenceText&) = delete;
    ~CSentenceText() { Free(); }

    std::string_view View() const noexcept { return {m_pBytes, m_nSize}; }
    // Whether the bytes lie inside [begin, end).
    bool Within(const char* begin, const char* end) const noexcept {
        return m_nSize == 0 || m_bOwned || (m_pBytes >= begin && m_pBytes <= end && size_t(end - m_pBytes) >= m_nSize);
    }

private:
    void Free() noexcept {
        if (m_bOwned)
            FreeSmallBlock(const_cast<char*>(m_pBytes), m_nSize);
    }

    const char* m_pBytes = nullptr;
    uint32_t m_nSize = 0;
    bool m_bOwned = false;
};
