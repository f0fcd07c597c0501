// The document's Chinese texts carried over into the other script.
#include "ScriptSwitch.h"

void ConvertChineseTexts(CWXBDocData& document, const ChineseBytesConverter& convert, bool thirdPanes) {
    for (int i = 0; i < document.SentenceCount(); ++i) {
        std::string chinese(document.Chinese(i));
        convert(chinese);
        document.SetChinese(i, chinese);
        if (thirdPanes) {
            std::string third(document.ThirdPane(i));
            convert(third);
            document.SetThirdPane(i, third);
        }
    }
}

size_t ConvertedOffset(std::string_view text, size_t offset, const ChineseBytesConverter& convert) {
    std::string before(text.substr(0, offset));
    convert(before);
    return before.size();
}
