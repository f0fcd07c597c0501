// Inserted text cut into sentences: at line feeds, or by a splitter of the source language.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Text cut into pieces that each end a sentence, and the rest that ends none.
struct SplitText {
    std::vector<std::string> finished;
    std::string rest;
};

// Cut at line feeds: carriage returns dropped, other control bytes as blanks, a piece at most
// 32,767 bytes long.
SplitText SplitAtLineFeeds(std::string_view text);

// Takes the piece at position and moves position to the next one (0: the text is used up), as
// the sentence splitters for pasted source text do.
using PieceTaker = std::function<std::string(const std::string& text, size_t& position)>;

// Cut by a splitter. The last piece ends a sentence only when the splitter ended it by a mark or
// a line feed, not by the end of the text.
SplitText SplitIntoSentences(std::string_view text, const PieceTaker& takePiece);
