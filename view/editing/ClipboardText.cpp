// Text between the view and the clipboard.
#include "ClipboardText.h"

ClipboardTexts MakeClipboardTexts(std::string_view text, unsigned codePage, unsigned ansiCodePage,
                                  const CCodePages& codePages) {
    ClipboardTexts texts;
    texts.unicode = codePages.ToUtf16(text, codePage);
    // With equal code pages the bytes go out untouched; otherwise the UTF-16 form is converted
    // back into the ANSI code page.
    texts.multibyte = codePage == ansiCodePage ? std::string(text) : codePages.FromUtf16(texts.unicode, ansiCodePage);
    return texts;
}

size_t CountUnconvertible(std::string_view text, unsigned codePage) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        auto b = static_cast<unsigned char>(text[i]);
        if (b == '?') {
            ++count;
        } else if (IsLeadByte(codePage, b) && i + 1 < text.size()) {
            auto trail = static_cast<unsigned char>(text[i + 1]);
            // Only GB2312 checks its pairs; in other code pages a two-byte character never counts.
            if (codePage == kCodePageSimplified && (b <= 0xA0 || b == 0xFF || trail <= 0xA0 || trail == 0xFF))
                ++count;
            // Skipping the trail byte keeps a trail byte equal to '?' from being counted.
            ++i;
        }
    }
    return count;
}

PastedText ConvertPastedText(std::u16string_view unicode, unsigned codePage, const ScriptConversion& convertScript,
                             const CCodePages& codePages) {
    PastedText direct;
    direct.text = codePages.FromUtf16(unicode, codePage, &direct.lost);
    if (!convertScript)
        return direct;
    std::u16string converted(unicode);
    convertScript(converted);
    PastedText candidate;
    candidate.text = codePages.FromUtf16(converted, codePage, &candidate.lost);
    // The counts of CountUnconvertible decide, not the lost numbers the conversions gave; on a tie
    // the direct conversion is kept.
    if (CountUnconvertible(candidate.text, codePage) < CountUnconvertible(direct.text, codePage))
        return candidate;
    return direct;
}
