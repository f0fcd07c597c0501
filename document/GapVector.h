// A vector with a gap at the place of the last insert or erase, so that a run of edits at one
// place costs the same at the start of a long list as at its end: only the first edit at a new
// place moves the elements between it and the old gap.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

template <class T> class CGapVector {
public:
    size_t size() const { return m_body.size() - m_gapLength; }
    bool empty() const { return size() == 0; }

    T& operator[](size_t i) { return m_body[i < m_gapStart ? i : i + m_gapLength]; }
    const T& operator[](size_t i) const { return m_body[i < m_gapStart ? i : i + m_gapLength]; }

    // Takes the elements over, with the gap after them.
    void Assign(std::vector<T>&& elements) {
        m_body = std::move(elements);
        m_gapStart = m_body.size();
        m_gapLength = 0;
    }
    void Clear() { Assign(std::vector<T>()); }

    // Room for count more elements at position; may throw std::bad_alloc and then changes nothing
    // the list holds. After it, Insert of up to count elements there cannot throw.
    void Reserve(size_t position, size_t count) {
        MoveGap(position);
        if (m_gapLength >= count)
            return;
        const size_t length = size();
        const size_t gap = count + length / 4 + 64;
        std::vector<T> body(length + gap);
        for (size_t i = 0; i < m_gapStart; ++i)
            body[i] = std::move(m_body[i]);
        for (size_t i = m_gapStart; i < length; ++i)
            body[i + gap] = std::move(m_body[i + m_gapLength]);
        m_body.swap(body);
        m_gapLength = gap;
    }

    // count default elements at position (0 <= position <= size()).
    void Insert(size_t position, size_t count) {
        Reserve(position, count);
        for (size_t i = 0; i < count; ++i)
            m_body[m_gapStart + i] = T();
        m_gapStart += count;
        m_gapLength -= count;
    }

    void Erase(size_t position, size_t count) {
        MoveGap(position);
        for (size_t i = 0; i < count; ++i)
            m_body[m_gapStart + m_gapLength + i] = T();  // frees what the element held
        m_gapLength += count;
    }

private:
    void MoveGap(size_t position) {
        // Without a gap nothing moves (and no element may be moved onto itself).
        if (m_gapLength == 0) {
        } else if (position < m_gapStart) {
            std::move_backward(m_body.begin() + std::ptrdiff_t(position), m_body.begin() + std::ptrdiff_t(m_gapStart),
                               m_body.begin() + std::ptrdiff_t(m_gapStart + m_gapLength));
        } else if (position > m_gapStart) {
            std::move(m_body.begin() + std::ptrdiff_t(m_gapStart + m_gapLength),
                      m_body.begin() + std::ptrdiff_t(position + m_gapLength),
                      m_body.begin() + std::ptrdiff_t(m_gapStart));
        }
        m_gapStart = position;
    }

    std::vector<T> m_body;
    size_t m_gapStart = 0;
    size_t m_gapLength = 0;
};
