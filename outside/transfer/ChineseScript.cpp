// Chinese output kept to the characters of Chinese and of its code page.
#include "ChineseScript.h"

#include "CharacterTables.h"
#include "KatakanaTransliteration.h"
#include "Punctuation.h"
#include "TextArena.h"

#include <cstring>
#include <string>

namespace transfer {

namespace {

bool IsKanaOfAWord(char16_t ch) {
    return (ch >= 0x30A1 && ch <= 0x30FA) || (ch >= 0x30FC && ch <= 0x30FE) || (ch >= 0xFF66 && ch <= 0xFF9F);
}

bool IsHiraganaOrMark(char16_t ch) { return (ch >= 0x3041 && ch <= 0x309F) || ch == 0x3006 /* 〆 */; }

// Kanji made in Japan, which Chinese writes with another character of the same sense.
struct JapaneseOnlyKanji {
    char16_t japanese, simplified, traditional;
};
constexpr JapaneseOnlyKanji kJapaneseOnlyKanji[] = {
    {u'込', u'入', u'入'}, {u'働', u'动', u'動'}, {u'畑', u'田', u'田'}, {u'峠', u'岭', u'嶺'},
    {u'匂', u'香', u'香'}, {u'枠', u'框', u'框'}, {u'栃', u'栎', u'櫟'}, {u'塀', u'墙', u'牆'},
    {u'凪', u'静', u'靜'}, {u'辻', u'街', u'街'}, {u'躾', u'教', u'教'}, {u'笹', u'竹', u'竹'},
    {u'噂', u'传', u'傳'}, {u'駄', u'驮', u'馱'}, {u'呟', u'嘀', u'嘀'}, {u'喋', u'说', u'說'},
    {u'丼', u'碗', u'碗'}, {u'雫', u'滴', u'滴'}, {u'栞', u'签', u'籤'}, {u'籾', u'谷', u'穀'},
    {u'鰯', u'鱼', u'魚'}, {u'糀', u'曲', u'麴'}, {u'匁', u'钱', u'錢'}, {u'枡', u'升', u'升'},
    {u'俣', u'股', u'股'}, {u'椛', u'桦', u'樺'}, {u'榊', u'杨', u'楊'}, {u'裃', u'衣', u'衣'},
};

// GB2312 rather than the whole of code page 936, whose other rows a GB2312 reader lacks: by the
// character's code in the code page (a code of one byte is none of them).
bool InGb2312Rows(uint16_t code) {
    const unsigned lead = code >> 8, trail = code & 0xFF;
    return ((lead >= 0xA1 && lead <= 0xA9) || (lead >= 0xB0 && lead <= 0xF7)) && trail >= 0xA1;
}

class CChineseScript {
public:
    CChineseScript(int32_t targetCodePage, const CCharacterTables& tables, const CReadableChinese& readable)
        : m_traditional(targetCodePage == kBig5), m_tables(tables), m_readable(readable) {}

    bool Readable(std::u16string_view text) const {
        for (char16_t ch : text)
            if (!m_readable.Has(ch))
                return false;
        return true;
    }

    std::u16string Rewritten(std::u16string_view text) const {
        std::u16string out;
        for (size_t i = 0; i < text.size();) {
            const char16_t ch = text[i];
            if (IsKanaOfAWord(ch)) {
                size_t end = i;
                while (end < text.size() && IsKanaOfAWord(text[end]))
                    ++end;
                AppendSounds(text.substr(i, end - i), out);
                i = end;
                continue;
            }
            ++i;
            if (ch < 0x80) {
                out.push_back(ch);
            } else if (IsHiraganaOrMark(ch)) {
                continue;  // an ending or a particle that no rule took
            } else if (ch == 0x3005) {
                if (!out.empty() && IsKanji(out.back()))  // 々 repeats the character before it
                    out.push_back(out.back());
            } else if (ch == 0x30FB) {
                Append(ChinesePunctuation(ch), out);
            } else if (IsKanji(ch)) {
                AppendKanji(ch, out);
            } else {
                Append(InCodePage(ch) ? ch : ChinesePunctuation(ch), out);
            }
        }
        return out;
    }

private:
    bool InCodePage(char16_t ch) const { return m_readable.Has(ch); }

    void Append(char16_t ch, std::u16string& out) const {
        if (InCodePage(ch))
            out.push_back(ch);
    }

    void AppendKanji(char16_t ch, std::u16string& out) const {
        if (InCodePage(ch)) {
            out.push_back(ch);
            return;
        }
        const char16_t mapped =
            m_tables.Map(m_traditional ? CharMap::JapaneseToTraditional : CharMap::JapaneseToSimplified, ch);
        if (InCodePage(mapped)) {
            out.push_back(mapped);
            return;
        }
        for (const JapaneseOnlyKanji& k : kJapaneseOnlyKanji)
            if (k.japanese == ch)
                return Append(m_traditional ? k.traditional : k.simplified, out);
    }

    // A katakana word by its sounds; ヶ alone is the counter 个.
    void AppendSounds(std::u16string_view kana, std::u16string& out) const {
        if (kana == u"ヶ" || kana == u"ヵ" || kana == u"ｹ")
            return Append(m_traditional ? u'個' : u'个', out);
        for (char16_t ch : TransliterateKatakana(FullWidthKatakana(kana)))
            Append(m_traditional ? m_tables.Map(CharMap::SimplifiedToTraditional, ch) : ch, out);
    }

    bool m_traditional;
    const CCharacterTables& m_tables;
    const CReadableChinese& m_readable;
};

bool WrittenByAUser(const Piece& piece, const std::vector<JapaneseToken>& tokens) {
    if (piece.sourceLength == 0)
        return false;
    for (const JapaneseToken& t : tokens)
        if (t.source < WordSource::System && piece.sourceStart < t.start + t.length &&
            t.start < piece.sourceStart + piece.sourceLength)
            return true;
    return false;
}

// Whether the eight codes from codes on are all 0.
bool NoneOfEight(const uint16_t* codes) {
    uint64_t half[2];
    std::memcpy(half, codes, sizeof half);
    return (half[0] | half[1]) == 0;
}

} // namespace

void CReadableChinese::Build(const CCharacterTables& tables, bool traditional) {
    const CCodePage& page = *tables.Page(traditional ? kBig5 : kGb2312);
    m_bits.assign(0x10000 / 64, 0);
    m_bits[0] = m_bits[1] = ~uint64_t(0);  // ASCII, which every code page writes as itself
    // Most characters are not in the code page at all, which a read of its codes tells, eight
    // at a time where none of them is.
    const uint16_t* codes = page.Codes();
    for (uint32_t ch = 0x80; ch < 0x10000; ++ch) {
        if (ch % 8 == 0 && NoneOfEight(codes + ch)) {
            ch += 7;
            continue;
        }
        const uint16_t code = codes[ch];
        if (code != 0 && (traditional || InGb2312Rows(code)))
            m_bits[ch >> 6] |= uint64_t(1) << (ch & 63);
    }
    // The Japanese ones taken out after: kana and the Japanese marks all lie in the blocks of
    // the CJK marks and kana and of the full- and half-width forms, rather than being asked
    // of every character.
    for (const uint32_t block : {0x3000u, 0xFF00u}) {
        for (uint32_t ch = block; ch < block + 0x100; ++ch) {
            const char16_t c = char16_t(ch);
            if (IsKanaOfAWord(c) || IsHiraganaOrMark(c) || c == 0x3005 || c == 0x30FB)
                m_bits[ch >> 6] &= ~(uint64_t(1) << (ch & 63));
        }
    }
}

void KeepToChineseScript(Pieces& pieces, size_t first, const std::vector<JapaneseToken>& tokens,
                         int32_t targetCodePage, const CCharacterTables& tables, const CReadableChinese& readable,
                         TextArena& arena) {
    const CChineseScript script(targetCodePage, tables, readable);
    const bool traditional = targetCodePage == kBig5;
    // No piece is added or taken away: the end stays where it is. The loop is made for each
    // script, so that the script is not asked again at every piece; most pieces are short and
    // readable as they stand.
    const auto end = pieces.end();
    auto keepAll = [&](auto shownOf) {
        for (auto at = pieces.begin() + std::ptrdiff_t(first); at != end; ++at) {
            Piece& piece = *at;
            const PieceText shown = shownOf(piece);
            if (script.Readable(shown) || WrittenByAUser(piece, tokens))
                continue;
            const std::u16string rewritten = script.Rewritten(shown);
            const PieceText kept = arena.Keep(rewritten);
            if (traditional && !kept.empty())
                piece.alternative = kept;
            else
                piece.text = kept, piece.alternative.clear();
        }
    };
    if (traditional)
        keepAll([](const Piece& p) { return !p.alternative.empty() ? p.alternative : p.text; });
    else
        keepAll([](const Piece& p) { return p.text; });
}

} // namespace transfer
