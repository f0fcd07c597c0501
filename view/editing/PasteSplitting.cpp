// Inserted text cut into sentences.
#include "PasteSplitting.h"

namespace {

constexpr size_t kMaxPiece = 32767;

} // namespace

SplitText SplitAtLineFeeds(std::string_view text) {
    SplitText split;
    std::string piece;
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        if (b == '\n') {
            split.finished.push_back(std::move(piece));
            piece.clear();
            continue;
        }
        if (b == '\r')
            continue;
        if (piece.size() == kMaxPiece) {
            split.finished.push_back(std::move(piece));
            piece.clear();
        }
        piece += b < 0x20 ? ' ' : c;
    }
    split.rest = std::move(piece);
    return split;
}

SplitText SplitIntoSentences(std::string_view text, const PieceTaker& takePiece) {
    // A letter after the text joins the last piece when nothing ended it, and stands alone when
    // a mark or a line feed did: so the splitter itself tells whether the last piece is finished.
    const char kSentinel = 'a';
    std::string work(text);
    work += kSentinel;
    SplitText split;
    size_t position = 0;
    do {
        std::string piece = takePiece(work, position);
        if (position == 0) {
            if (!piece.empty() && piece.back() == kSentinel)
                piece.pop_back();
            else if (!piece.empty())
                split.finished.push_back(std::move(piece)), piece.clear();
            split.rest = std::move(piece);
            break;
        }
        split.finished.push_back(std::move(piece));
    } while (position != 0);
    return split;
}
