// Reading and writing the bilingual file and writing the bilingual Unicode text.
#include "BilingualFile.h"

#include "TextFileWriter.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// The digit after '#' is the third-pane flag and the next one is the script; kComparedBytes covers
// the mark plus these two digits.
constexpr char kJapaneseSourceMark[] = "Velmarind/JC #";
constexpr char kChineseSourceMark[] = "Velmarind/CJ #";
constexpr size_t kMarkBytes = 14;
constexpr size_t kComparedBytes = 16;

// One NUL-ended string from pos, left where the file holds it; the end of the file ends it too.
// A longer string than a sentence holds is cut, and the reading goes on after its NUL so that the
// strings after it keep their places.
std::string_view TakeString(const FileBytes& file, size_t& pos) {
    // A pos at or past the end gives an empty view and leaves pos at the end, so every string read
    // past the end of a short file is "".
    const size_t start = std::min(pos, file.size());
    const char* begin = reinterpret_cast<const char*>(file.data()) + start;
    const size_t left = file.size() - start;
    const auto* found = left > 0 ? static_cast<const char*>(std::memchr(begin, 0, left)) : nullptr;
    const size_t length = found ? size_t(found - begin) : left;
    // pos moves past the string's full length and its NUL even when the returned view is cut,
    // which keeps the next string in step.
    pos = start + length + (found ? 1 : 0);
    return {begin, std::min(length, kMaxSentenceBytes)};
}

CSentenceText TakeText(const FileBytes& file, size_t& pos) {
    std::string_view text = TakeString(file, pos);
    return CSentenceText::InBlock(text.data(), text.size());
}

void Put(FileBytes& out, std::string_view text) {
    // A zero byte would end the string early and shift every string after it.
    if (text.find('\0') == std::string_view::npos) {
        // Bytes to bytes of the same type, so that the copy is one move of memory.
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        out.insert(out.end(), bytes, bytes + text.size());
    } else {
        for (char c : text)
            if (c != 0)
                out.push_back((unsigned char)c);
    }
    // Every string, even an empty one, gets its own NUL, because that NUL is what TakeString uses
    // to find where the next string starts.
    out.push_back(0);
}

} // namespace

BilingualHeader ReadBilingualHeader(const FileBytes& file) {
    BilingualHeader header;
    // The lead byte 00 is skipped. bodyOffset is set before any check, so it points after the
    // signature even in a header that is refused.
    size_t pos = file.empty() ? 0 : 1;
    std::string_view signature = TakeString(file, pos);
    header.bodyOffset = pos;
    if (signature.size() < kComparedBytes)
        return header;
    if (signature.compare(0, kMarkBytes, kJapaneseSourceMark) == 0)
        header.direction = kJapaneseToChinese;
    else if (signature.compare(0, kMarkBytes, kChineseSourceMark) == 0)
        header.direction = kChineseToJapanese;
    else
        return header;
    const char thirdPane = signature[kMarkBytes], script = signature[kMarkBytes + 1];
    if ((thirdPane != '0' && thirdPane != '1') || (script != '0' && script != '1'))
        return header;
    header.accepted = true;
    header.keepThreePane = thirdPane == '1';
    // "#10" is taken as simplified; with "#11" the mode stays.
    header.chineseScript = thirdPane == '0' ? script - '0' : script == '0' ? 0 : -1;
    return header;
}

// file is taken by value so that, once the texts have been taken from it, it can be moved into the
// columns' block.
BilingualBodyEnd ReadBilingualBody(FileBytes file, const BilingualHeader& header, CWXBDocData& document) {
    size_t pos = header.bodyOffset;
    std::string_view countText = TakeString(file, pos);
    long count = 0;
    // Only leading digits count, so "12a" gives 12, while "" or "x" gives 0. The count stops at
    // kMaxSentences, which also keeps the multiplication from overflowing.
    for (char c : countText) {
        if (c < '0' || c > '9')
            break;
        count = count * 10 + (c - '0');
        if (count > kMaxSentences) {
            count = kMaxSentences;
            break;
        }
    }
    if (count == 0) {
        document.Clear();
        document.NoteBilingualFileRead();
        return BilingualBodyEnd::Empty;
    }
    try {
        // The count is capped, so this allocation is bounded whatever the file claims.
        const size_t n = static_cast<size_t>(count);
        // The texts stay in the file's bytes, which the document keeps.
        BlockColumns columns;
        // The layout is a separator and a Chinese text for each sentence in turn, then every
        // Japanese text, then any third-pane texts.
        for (auto* list : {&columns.separator, &columns.chinese, &columns.japanese})
            list->reserve(n);
        for (size_t i = 0; i < n; ++i) {
            columns.separator.push_back(TakeText(file, pos));
            columns.chinese.push_back(TakeText(file, pos));
        }
        for (size_t i = 0; i < n; ++i)
            columns.japanese.push_back(TakeText(file, pos));
        // Every file this editor writes ends before the third panes.
        for (size_t i = 0; i < n && pos < file.size(); ++i)
            columns.thirdPane.push_back(TakeText(file, pos));
        columns.block = std::move(file);
        if (!document.ReplaceColumns(std::move(columns))) {
            document.Clear();
            return BilingualBodyEnd::OutOfMemory;
        }
    } catch (const std::bad_alloc&) {
        document.Clear();
        return BilingualBodyEnd::OutOfMemory;
    }
    document.NoteBilingualFileRead();
    // The separator language follows the source language of the direction.
    document.SetSeparatorLanguage(header.direction == kChineseToJapanese ? kLangChinese : kLangJapanese);
    return BilingualBodyEnd::Read;
}

FileBytes WriteBilingualFile(const CWXBDocData& document, TransDirection direction, int chineseScript) {
    const int n = document.SentenceCount();
    // This is only an estimate: 64 bytes for the lead byte, the signature and the count, plus each
    // text with its NUL. The third term of 3 covers the three NULs of each sentence.
    size_t size = 64;
    for (int i = 0; i < n; ++i)
        size += document.Separator(i).size() + document.Chinese(i).size() + document.Japanese(i).size() + 3;
    FileBytes out;
    out.reserve(size);
    out.push_back(0);
    std::string signature = direction == kChineseToJapanese ? kChineseSourceMark : kJapaneseSourceMark;
    // The third-pane digit written is always '0', so reading this file back gives keepThreePane
    // false and a chineseScript of 0 or 1.
    signature += chineseScript == 1 ? "0100000000" : "0000000000";
    Put(out, signature);
    Put(out, std::to_string(n));
    // The strings go in the order ReadBilingualBody expects, and no third-pane texts are written.
    for (int i = 0; i < n; ++i) {
        Put(out, document.Separator(i));
        Put(out, document.Chinese(i));
    }
    for (int i = 0; i < n; ++i)
        Put(out, document.Japanese(i));
    return out;
}

// Pinyin always uses the simplified page, and Conversion uses the page of the other script.
// BackTranslation uses the source language, with Chinese in the chosen script. None falls through
// to the source page, which is simplified for Chinese whatever the script. For example,
// chineseScript 1 with Conversion gives kCodePageSimplified.
unsigned ThirdPaneCodePage(const BilingualTextRequest& request) {
    const unsigned chinese = request.chineseScript == 1 ? kCodePageTraditional : kCodePageSimplified;
    const bool chineseSource = request.direction == kChineseToJapanese;
    switch (request.thirdPane) {
    case ThirdPaneContent::Pinyin:
        return kCodePageSimplified;
    case ThirdPaneContent::Conversion:
        return request.chineseScript == 1 ? kCodePageSimplified : kCodePageTraditional;
    case ThirdPaneContent::BackTranslation:
        return chineseSource ? chinese : kCodePageJapanese;
    case ThirdPaneContent::None:
        break;
    }
    return chineseSource ? kCodePageSimplified : kCodePageJapanese;
}

FileBytes WriteBilingualText(const CWXBDocData& document, const BilingualTextRequest& request,
                             const CCodePages& codePages) {
    // Any unicodeForm other than 2 is written as UTF-16.
    const bool utf8 = request.unicodeForm == 2;
    FileBytes out;
    auto line = [&](const std::u16string& text) {
        if (utf8) {
            std::string bytes = EncodeUtf8(text + u"\r\n");
            out.insert(out.end(), bytes.begin(), bytes.end());
            return;
        }
        // Each unit is written low byte first, to match the FF FE mark.
        for (char16_t unit : text + u"\r\n") {
            out.push_back((unsigned char)(unit & 0xFF));
            out.push_back((unsigned char)(unit >> 8));
        }
    };
    // Assigning the mark replaces out, and no line has been written before it.
    if (utf8)
        out = {0xEF, 0xBB, 0xBF};
    else
        out = {0xFF, 0xFE};

    const bool chineseSource = request.direction == kChineseToJapanese;
    const unsigned chinese = request.chineseScript == 1 ? kCodePageTraditional : kCodePageSimplified;
    const unsigned thirdPage = ThirdPaneCodePage(request);
    std::u16string header = chineseSource ? u"原文:中国語  訳文:日本語" : u"原文:日本語  訳文:中国語";
    // A page that is not the Japanese one is labelled Chinese. These header texts must match
    // kHeaderForms in BilingualText.cpp character for character, or the text cannot be read back.
    if (request.threePanes)
        header += thirdPage == kCodePageJapanese ? u" 第三面文：日本語" : u" 第三面文：中国語";
    line(header);
    line(u"(Translation by Velmarind パーソナル)");
    // The extra empty line is written only in UTF-8, and only there does the reader skip it.
    if (utf8)
        line(u"");

    const int source = chineseSource ? kLangChinese : kLangJapanese;
    const int target = chineseSource ? kLangJapanese : kLangChinese;
    auto pageOf = [&](int language) { return language == kLangJapanese ? unsigned(kCodePageJapanese) : chinese; };
    for (int i = 0; i < document.SentenceCount(); ++i) {
        line(codePages.ToUtf16(document.Text(i, source), pageOf(source)));
        line(codePages.ToUtf16(document.Text(i, target), pageOf(target)));
        if (request.threePanes)
            line(codePages.ToUtf16(document.ThirdPane(i), thirdPage));
    }
    return out;
}
