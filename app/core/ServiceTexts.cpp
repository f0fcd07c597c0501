// The texts other programs exchange with the editor's translation service.
#include "ServiceTexts.h"

#include "SegmentationValues.h"

namespace {

// Three ESC bytes open and close every control word.
constexpr std::string_view kFrame = "\x1b\x1b\x1b";

// The control word between its two frames, or an empty view.
std::string_view FramedWord(std::string_view text) {
    // At least two whole frames are needed. Six ESC bytes alone give an empty word.
    if (text.size() < 2 * kFrame.size() || text.substr(0, kFrame.size()) != kFrame ||
        text.substr(text.size() - kFrame.size()) != kFrame)
        return {};
    return text.substr(kFrame.size(), text.size() - 2 * kFrame.size());
}

} // namespace

const char kBusyReply[] = "\x1b\x1b\x1b" "busy" "\x1b\x1b\x1b";
const char kReloadEmptySlot[] = "ERROR1";
const char kReloadMainNotSupported[] = "ERROR0 -main dic not support-";

int ReloadRequestDigit(std::string_view text) {
    std::string_view word = FramedWord(text);
    // Only an exact seven-character word counts. "Reload2" gives 2, while "Reload4" and "Reload12"
    // give -1.
    if (word.size() != 7 || word.substr(0, 6) != "Reload" || word[6] < '0' || word[6] > '3')
        return -1;
    return word[6] - '0';
}

std::string ReloadAnswer(int replacementResult) {
    switch (replacementResult) {
    // Any other result, -3 included, gives "ERROR4".
    case 0: return "OK";
    case -1: return "ERROR2";
    case -2: return "ERROR3";
    default: return "ERROR4";
    }
}

int KindOfHookCode(int chnCodeForVmHook) {
    // For example, 1 gives 0, and 3 stays 3.
    return chnCodeForVmHook == 2 || chnCodeForVmHook == 3 ? chnCodeForVmHook : 0;
}

ChineseRequestSource ReadChineseCodeMarker(std::string_view text, int kind) {
    // 3 + 6 + 3 = 12 bytes; only these leading bytes are examined.
    const size_t markerLength = 2 * kFrame.size() + 6;
    if (text.size() >= markerLength) {
        std::string_view word = FramedWord(text.substr(0, markerLength));
        // For example, a text starting with ESC×3 "CODE=B" ESC×3 gives kind 4, with the text
        // starting at byte 12.
        if (word == "CODE=G")
            return {1, markerLength};
        if (word == "CODE=B")
            return {4, markerLength};
        if (word == "CODE=A")
            return {0, markerLength};
    }
    // Without a marker the kind stays as given and the text starts at 0.
    return {kind, 0};
}

// Kinds 3 and 4 give 950; kind 1 (simplified) gives 0.
int ChineseSourceCodePage(int kind) { return kind == 3 || kind == 4 ? 950 : 0; }

std::string ChineseCodeMarker(char code) {
    return std::string(kFrame) + "CODE=" + code + std::string(kFrame);
}

std::string ResultFileContents(int direction, std::string_view translation) {
    // For example, a Chinese-to-Japanese "abc" gives "0abc".
    std::string contents = direction == kChineseToJapanese ? "0" : "";
    contents += translation;
    return contents;
}
