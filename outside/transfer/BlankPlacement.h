// The blanks of a translated sentence where a reader expects them: beside the Latin words and
// numbers they stood beside in the source, wherever the grammar moved those words, and not at
// the sentence's ends nor next to punctuation.
#pragma once

#include "TargetText.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace transfer {

// The room of the placing, kept by the caller between sentences.
struct BlankPlacementBuffers {
    Pieces placed;
    std::vector<uint8_t> moved;  // by place in placed: a blank put beside its word
};

// The pieces from first on are one sentence's; source is the text their sources count in.
void PlaceBlanksBesideLatin(Pieces& pieces, size_t first, std::u16string_view source,
                            BlankPlacementBuffers& buffers);

} // namespace transfer
