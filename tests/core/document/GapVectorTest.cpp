// The gap vector against a plain vector over random inserts and erases at random places.
#include "GapVector.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

TEST(GapVectorTest, RandomEditsMatchAPlainVector) {
    // The fixed seed gives the same edit sequence on every run, so a failing step number can be
    // reproduced.
    std::mt19937 random(7);
    CGapVector<std::string> gap;
    std::vector<std::string> plain = {"a", "b", "c"};
    gap.Assign(std::vector<std::string>(plain));
    int next = 0;
    for (int step = 0; step < 5000; ++step) {
        // at runs from 0 to size inclusive, so inserts at the very end are tested as well.
        size_t at = random() % (plain.size() + 1);
        if (random() % 2 || plain.empty()) {
            size_t count = random() % 4;
            // Insert opens count slots, which may be zero; writing them through operator[] checks
            // that later moves of the gap carry the values along.
            gap.Insert(at, count);
            plain.insert(plain.begin() + std::ptrdiff_t(at), count, std::string());
            for (size_t k = 0; k < count; ++k) {
                std::string value = "v" + std::to_string(next++);
                gap[at + k] = value;
                plain[at + k] = value;
            }
        } else {
            // count is limited to the elements from at onward; when at equals the size nothing can
            // be erased, so the step is skipped.
            size_t count = std::min<size_t>(random() % 4, plain.size() - std::min(at, plain.size()));
            if (at >= plain.size())
                continue;
            gap.Erase(at, count);
            plain.erase(plain.begin() + std::ptrdiff_t(at), plain.begin() + std::ptrdiff_t(at + count));
        }
        ASSERT_EQ(gap.size(), plain.size()) << step;
        for (size_t i = 0; i < plain.size(); ++i)
            ASSERT_EQ(gap[i], plain[i]) << "step " << step << ", element " << i;
    }
}

} // namespace
