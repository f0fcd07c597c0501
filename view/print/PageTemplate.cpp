// Expansion of header and footer templates.
#include "PageTemplate.h"

#include "CodePages.h"

#include <cstdio>
#include <cstring>

// Expands a header or footer template by scanning it one character at a time. An '&' that begins
// one of the codes below is replaced by a field of TemplateFields or sets the line's alignment,
// and every other character is copied. Double-byte characters are kept whole through IsLeadByte
// with the Japanese code page, and the output never grows past kMaxTemplateBytes.
const char* const kTemplateFileName = "&[ﾌｧｲﾙ名]";
const char* const kTemplatePage = "&[ﾍﾟｰｼﾞ番号]";
const char* const kTemplateTime = "&[時刻]";
const char* const kTemplateDate = "&[日付]";
const char* const kTemplateLeft = "&[左端]";
const char* const kTemplateCentre = "&[中央]";
const char* const kTemplateRight = "&[右端]";

namespace {

bool StartsWith(std::string_view text, size_t at, const char* code) {
    // compare shortens the length at the end of the text, so a code running past the end does not
    // match.
    return text.compare(at, std::strlen(code), code) == 0;
}

// Appends whole characters while they fit in the limit.
void AppendLimited(std::string& out, std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        // A lead byte that ends the text is taken alone.
        size_t length = IsLeadByte(kCodePageJapanese, static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
        // The first character that would pass the limit ends this call, so a double-byte character
        // is never cut in half.
        if (out.size() + length > kMaxTemplateBytes)
            return;
        out.append(text.substr(i, length));
        i += length;
    }
}

}  // namespace

ExpandedTemplate ExpandTemplate(std::string_view pattern, const TemplateFields& fields) {
    ExpandedTemplate result;
    char number[64];
    for (size_t i = 0; i < pattern.size();) {
        if (pattern[i] == '&') {
            if (StartsWith(pattern, i, kTemplateFileName)) {
                AppendLimited(result.text, fields.fileName);
                i += std::strlen(kTemplateFileName);
                continue;
            }
            if (StartsWith(pattern, i, kTemplatePage)) {
                std::snprintf(number, sizeof number, "%d", fields.page);
                AppendLimited(result.text, number);
                i += std::strlen(kTemplatePage);
                continue;
            }
            if (StartsWith(pattern, i, kTemplateTime)) {
                // Numbers are unpadded, so a minute of 5 prints as 5, not 05.
                std::snprintf(number, sizeof number, "%d時%d分%d秒", fields.hour, fields.minute, fields.second);
                AppendLimited(result.text, number);
                i += std::strlen(kTemplateTime);
                continue;
            }
            if (StartsWith(pattern, i, kTemplateDate)) {
                std::snprintf(number, sizeof number, "%d年%d月%d日", fields.year, fields.month, fields.day);
                AppendLimited(result.text, number);
                i += std::strlen(kTemplateDate);
                continue;
            }
            // Alignment codes add no text and may sit anywhere in the pattern; the alignment
            // applies to the whole line.
            const struct {
                const char* code;
                LineAlignment alignment;
            } alignments[] = {{kTemplateLeft, LineAlignment::Left},
                              {kTemplateCentre, LineAlignment::Centre},
                              {kTemplateRight, LineAlignment::Right}};
            bool matched = false;
            for (const auto& a : alignments) {
                if (StartsWith(pattern, i, a.code)) {
                    result.alignment = a.alignment;
                    i += std::strlen(a.code);
                    matched = true;
                    break;
                }
            }
            if (matched)
                continue;
        }
        // An '&' that matched no code falls through here and is copied as a plain byte.
        size_t length = IsLeadByte(kCodePageJapanese, static_cast<unsigned char>(pattern[i])) && i + 1 < pattern.size() ? 2 : 1;
        AppendLimited(result.text, pattern.substr(i, length));
        i += length;
    }
    return result;
}
