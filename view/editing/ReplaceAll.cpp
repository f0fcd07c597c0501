// Replacing every occurrence of a text in one column of the document.
#include "ReplaceAll.h"

#include "CodePages.h"

size_t FindText(std::string_view text, std::string_view what, size_t from, unsigned codePage) {
    if (what.empty())
        return std::string_view::npos;
    size_t pos = 0;
    // Walk character by character so that a match never starts on a trail byte.
    while (pos < from && pos < text.size())
        pos += IsLeadByte(codePage, static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
    for (; pos + what.size() <= text.size();) {
        if (text.compare(pos, what.size(), what) == 0)
            return pos;
        pos += IsLeadByte(codePage, static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
    }
    return std::string_view::npos;
}

int ReplaceAllInColumn(CWXBDocData& data, int column, unsigned codePage, std::string_view what,
                       std::string_view replacement) {
    int replaced = 0;
    for (int s = 0; s < data.SentenceCount(); ++s) {
        const std::string& text = column == 2 ? data.ThirdPane(s) : data.Text(s, column);
        size_t at = FindText(text, what, 0, codePage);
        if (at == std::string_view::npos)
            continue;
        std::string result;
        size_t copied = 0;
        int here = 0;
        while (at != std::string_view::npos) {
            result.append(text, copied, at - copied);
            result.append(replacement);
            copied = at + what.size();
            ++here;
            at = FindText(text, what, copied, codePage);
        }
        result.append(text, copied, std::string::npos);
        if (result.size() > kMaxSentenceBytes)
            continue;
        if (column == 2)
            data.SetThirdPane(s, std::move(result));
        else
            data.CommitEdit(s, column, std::move(result));
        replaced += here;
    }
    return replaced;
}
