// The blanks of a translated sentence where a reader expects them: beside the Latin words and
// numbers they stood beside in the source, wherever the grammar moved those words, and not at
// the sentence's ends nor next to punctuation.
#pragma once

#include "TargetText.h"

#include <cstddef>
#include <string_view>

namespace transfer {

// The pieces from first on are one sentence's; source is the text their sources count in.
void PlaceBlanksBesideLatin(Pieces& pieces, size_t first, std::u16string_view source);

} // namespace transfer
