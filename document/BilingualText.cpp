// Reading back the bilingual Unicode text.
#include "BilingualText.h"

#include "SentenceSegmenter.h"

#include <string_view>
#include <vector>

namespace {

struct HeaderForm {
    std::u16string_view text;
    TransDirection direction;
    bool thirdPane;
    int thirdPaneLanguage;
};

// A header must equal one of these texts exactly. In the two-pane forms thirdPaneLanguage is set
// but never used, because those files have no third line.
const HeaderForm kHeaderForms[] = {
    {u"原文:日本語  訳文:中国語", kJapaneseToChinese, false, kLangJapanese},
    {u"原文:中国語  訳文:日本語", kChineseToJapanese, false, kLangJapanese},
    {u"原文:日本語  訳文:中国語 第三面文：中国語", kJapaneseToChinese, true, kLangChinese},
    {u"原文:日本語  訳文:中国語 第三面文：日本語", kJapaneseToChinese, true, kLangJapanese},
    {u"原文:中国語  訳文:日本語 第三面文：中国語", kChineseToJapanese, true, kLangChinese},
    {u"原文:中国語  訳文:日本語 第三面文：日本語", kChineseToJapanese, true, kLangJapanese},
};
constexpr std::u16string_view kCredit = u"(Translation by Velmarind パーソナル)";
constexpr char16_t kReplacement = 0xFFFD;

std::u16string DecodeUtf16(const FileBytes& file) {
    std::u16string text;
    text.reserve(file.size() / 2);
    // The loop starts at 2 to skip FF FE and reads the low byte first; an odd last byte is
    // dropped.
    for (size_t i = 2; i + 1 < file.size(); i += 2)
        text += char16_t(file[i] | (file[i + 1] << 8));
    return text;
}

// Malformed sequences become U+FFFD, one for each byte that starts none.
std::u16string DecodeUtf8(const FileBytes& file) {
    std::u16string text;
    text.reserve(file.size());
    const size_t n = file.size();
    for (size_t i = 3; i < n;) {
        const unsigned char b = file[i];
        // extra is the number of continuation bytes the lead byte announces, and -1 for a stray
        // continuation byte or a lead of F8 or above. E3 81 82 gives extra 2, and code builds from
        // 3 to 0xC1 to 0x3042.
        int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        unsigned long code = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        // A sequence that the end of the file cuts short is invalid.
        bool valid = extra >= 0 && i + size_t(extra) < n;
        for (int k = 1; valid && k <= extra; ++k) {
            if ((file[i + k] & 0xC0) != 0x80)
                valid = false;
            else
                code = (code << 6) | (file[i + k] & 0x3F);
        }
        static const unsigned long kLeast[] = {0, 0x80, 0x800, 0x10000};
        // Overlong forms, values past U+10FFFF and surrogate values are refused. When extra is -1,
        // valid is already false, so kLeast is never indexed with it. An invalid start uses up one
        // byte only, so the byte after it is tried as a new start.
        if (valid && (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
            valid = false;
        if (!valid) {
            text += kReplacement;
            ++i;
            continue;
        }
        // U+1F600 minus 0x10000 is 0xF600, which splits into D83D and DE00.
        if (code >= 0x10000) {
            text += char16_t(0xD800 + ((code - 0x10000) >> 10));
            text += char16_t(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            text += char16_t(code);
        }
        i += size_t(extra) + 1;
    }
    return text;
}

// Lines end with a line feed, a carriage return before it belonging to the end.
std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t feed = text.find(u'\n', start);
        size_t end = feed == std::u16string_view::npos ? text.size() : feed;
        size_t cut = end > start && text[end - 1] == u'\r' ? end - 1 : end;
        lines.push_back(text.substr(start, cut - start));
        start = end + 1;
    }
    return lines;
}

// A line in the code page, no longer than a sentence holds and not cut inside a character.
std::string Encode(const CCodePages& codePages, std::u16string_view line, unsigned codePage, size_t& lost) {
    size_t lostHere = 0;
    std::string bytes = codePages.FromUtf16(line, codePage, &lostHere);
    // The line is shrunk in proportion until its bytes fit. A line whose bytes run to twice the
    // limit keeps half its units. keep is always made smaller than the size, so every pass
    // shortens the line. lostHere is reset so that only the losses of the kept text are counted.
    while (bytes.size() > kMaxSentenceBytes && !line.empty()) {
        size_t keep = line.size() * kMaxSentenceBytes / bytes.size();
        if (keep >= line.size())
            keep = line.size() - 1;
        if (keep > 0 && line[keep - 1] >= 0xD800 && line[keep - 1] <= 0xDBFF)
            --keep;  // not between the halves of a pair
        line = line.substr(0, keep);
        lostHere = 0;
        bytes = codePages.FromUtf16(line, codePage, &lostHere);
    }
    lost += lostHere;
    return bytes;
}

} // namespace

BilingualTextOutcome ReadBilingualText(const FileBytes& file, int chineseScript, const CCodePages& codePages,
                                       CWXBDocData& document) {
    BilingualTextOutcome outcome;
    std::u16string text;
    // Without either byte-order mark, recognised stays false and the document is not touched.
    if (file.size() >= 3 && file[0] == 0xEF && file[1] == 0xBB && file[2] == 0xBF) {
        outcome.unicodeForm = 2;
        text = DecodeUtf8(file);
    } else if (file.size() >= 2 && file[0] == 0xFF && file[1] == 0xFE) {
        outcome.unicodeForm = 1;
        text = DecodeUtf16(file);
    } else {
        return outcome;
    }
    std::vector<std::u16string_view> lines = SplitLines(text);
    if (lines.size() < 2 || lines[1] != kCredit)
        return outcome;
    const HeaderForm* header = nullptr;
    for (const HeaderForm& form : kHeaderForms)
        if (lines[0] == form.text)
            header = &form;
    if (!header)
        return outcome;
    outcome.recognised = true;
    outcome.direction = header->direction;
    outcome.thirdPane = header->thirdPane;
    outcome.thirdPaneLanguage = header->thirdPaneLanguage;

    size_t first = 2;
    // The empty line is skipped only in UTF-8, where WriteBilingualText writes it.
    if (outcome.unicodeForm == 2 && lines.size() > first && lines[first].empty())
        ++first;  // the empty line after the credit
    const size_t perSentence = header->thirdPane ? 3 : 2;
    // The count rounds up, so a last sentence with missing lines still counts, and line() gives ""
    // for the lines that are missing. Seven lines at two per sentence give four sentences.
    size_t count = (lines.size() - first + perSentence - 1) / perSentence;
    // Lines past the cap are left unread, and tooManySentences reports that they were.
    if (count > size_t(kMaxReadSentences)) {
        count = size_t(kMaxReadSentences);
        outcome.tooManySentences = true;
    }
    auto line = [&](size_t sentence, size_t k) {
        size_t at = first + sentence * perSentence + k;
        return at < lines.size() ? lines[at] : std::u16string_view();
    };

    const int source = header->direction == kChineseToJapanese ? kLangChinese : kLangJapanese;
    // Chinese lines go into the script asked for, unless only the other one holds all their characters.
    auto chineseLost = [&](unsigned codePage) {
        size_t lost = 0;
        for (size_t s = 0; s < count; ++s)
            for (size_t k = 0; k < perSentence; ++k) {
                const int language = k == 0 ? source : k == 1 ? 1 - source : header->thirdPaneLanguage;
                if (language == kLangChinese)
                    codePages.FromUtf16(line(s, k), codePage, &lost);
            }
        return lost;
    };
    outcome.chineseScript = chineseScript == 1 ? 1 : 0;
    auto pageOfScript = [](int script) { return script == 1 ? unsigned(kCodePageTraditional) : kCodePageSimplified; };
    // The script changes only when the other page loses strictly fewer characters. If 3 are lost
    // in the script asked for and 0 in the other, the other is used; a tie keeps the script asked
    // for.
    if (size_t lost = chineseLost(pageOfScript(outcome.chineseScript)); lost > 0) {
        if (chineseLost(pageOfScript(1 - outcome.chineseScript)) < lost)
            outcome.chineseScript = 1 - outcome.chineseScript;
    }
    const unsigned chinesePage = pageOfScript(outcome.chineseScript);

    // With a count of 0 the document still gets one empty sentence.
    std::vector<SentenceTexts> sentences(count == 0 ? 1 : count);
    for (size_t s = 0; s < count; ++s) {
        SentenceTexts& texts = sentences[s];
        for (size_t k = 0; k < perSentence; ++k) {
            const int language = k == 0 ? source : k == 1 ? 1 - source : header->thirdPaneLanguage;
            std::string bytes = Encode(codePages, line(s, k), language == kLangChinese ? chinesePage : kCodePageJapanese,
                                       outcome.substitutedCharacters);
            if (k == 2)
                texts.thirdPane = std::move(bytes);
            else
                (language == kLangChinese ? texts.chinese : texts.japanese) = std::move(bytes);
        }
        // The file holds no separators, so every sentence is given CR LF.
        texts.separator = "\r\n";
    }
    if (!document.ReplaceAll(std::move(sentences)))
        document.Clear();
    document.NoteBilingualTextRead();
    document.SetSeparatorLanguage(source);
    return outcome;
}
