#include "JapanesePoliteEndings.h"

#include <bitset>
#include <string>

namespace transfer {

namespace {

bool EndsWith(std::u16string_view text, std::u16string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool IsIn(char16_t ch, std::u16string_view kana) { return kana.find(ch) != std::u16string_view::npos; }

// The i-row kana of an a-row kana before ない (書か: 書き, 言わ: 言い), or of a verb's u-row
// ending (書く: 書き); 0 for any other.
char16_t IRowOf(char16_t ch) {
    static constexpr std::u16string_view kFrom = u"かがさたなばまらわくぐすつぬぶむう";
    static constexpr std::u16string_view kTo = u"きぎしちにびみりいきぎしちにびみい";
    const size_t at = kFrom.find(ch);
    return at == std::u16string_view::npos ? 0 : kTo[at];
}

bool IsKana(char16_t ch) { return ch >= 0x3041 && ch <= 0x309F; }

// Verbs of one kanji and る that keep their stem before ます (見る: 見ます, 来る: 来ます); the
// others of that spelling are mostly of the five-row type (帰る: 帰ります).
bool IsOneRowKanjiVerb(char16_t kanji) { return IsIn(kanji, u"見出寝着似居煮得経来"); }

// The polite form of a plain sentence end, or an empty string where there is none to give.
std::u16string Polite(std::u16string_view text) {
    std::u16string out;
    if (text.size() < 2 || !IsKana(text.back()))
        return out;
    auto replace = [&](size_t cut, std::u16string_view with) {
        out.assign(text.substr(0, text.size() - cut));
        out += with;
    };
    const char16_t last = text.back(), before = text[text.size() - 2];
    if (EndsWith(text, u"ようだ")) {
        replace(1, u"です");  // 破損したようだ: 破損したようです
        return out;
    }
    if (EndsWith(text, u"です") || EndsWith(text, u"ます") || EndsWith(text, u"さい") || last == u'た' ||
        last == u'だ')
        return out;  // polite already, a request, or the past (narration keeps it)
    if (EndsWith(text, u"ではない") || EndsWith(text, u"じゃない") || EndsWith(text, u"くない") ||
        EndsWith(text, u"がない") || EndsWith(text, u"もない") || EndsWith(text, u"はない")) {
        replace(2, u"ありません");
    } else if (EndsWith(text, u"ない") && text.size() >= 3 && IsKana(text[text.size() - 3])) {
        // 見つからない: 見つかりません; 食べない, しない: 食べません, しません.
        const char16_t stem = text[text.size() - 3];
        const char16_t i = IsIn(stem, u"かがさたなばまらわ") ? IRowOf(stem) : stem;
        out.assign(text.substr(0, text.size() - 3));
        out += i;
        out += u"ません";
    } else if (EndsWith(text, u"である")) {
        replace(3, u"です");
    } else if (EndsWith(text, u"する")) {
        replace(2, u"します");
    } else if (EndsWith(text, u"ある")) {
        replace(1, u"ります");
    } else if (last == u'る') {
        // One-row verbs keep their stem (開ける, できる, 見る); five-row ones take り (終わる).
        const bool oneRow = IsIn(before, u"いきぎしじちにびみりえけげせぜてでねべめれ") ||
                            ((text.size() == 2 || IsIn(text[text.size() - 3], u"てで")) &&
                             IsOneRowKanjiVerb(before));  // 出て来る: 出て来ます
        replace(1, oneRow ? u"ます" : u"ります");
    } else if (last == u'い') {
        out.assign(text);  // 高い, 読みたい: 高いです, 読みたいです
        out += u"です";
    } else if (last == u'う' && IsIn(before, u"こごそぞとどのぼぽもよろょ")) {
        return out;  // 行こう: the volitional stays
    } else if (const char16_t i = IRowOf(last); i && IsIn(last, u"くぐすつぬぶむう")) {
        replace(1, std::u16string(1, i) + u"ます");
    }
    return out;
}

bool IsSentenceEnd(std::u16string_view text) {
    return text.size() == 1 && (text[0] == u'。' || text[0] == u'？' || text[0] == u'?' || text[0] == u'！');
}

bool FromUserDictionary(const Piece& p, const std::vector<ChineseToken>& tokens) {
    if (p.sourceLength == 0)
        return false;
    for (const ChineseToken& t : tokens)
        if (t.start <= p.sourceStart && p.sourceStart < t.start + t.length)
            return t.source != WordSource::System && t.source != WordSource::Grammar;
    return false;
}

// The final particle of the Chinese sentence before the mark at end, or nullptr.
const ChineseFunctionWord* FinalBefore(size_t end, const std::vector<ChineseToken>& tokens) {
    for (size_t j = tokens.size(); j-- > 0;) {
        const ChineseToken& t = tokens[j];
        if (t.start + t.length > end || t.type == TokenType::Space)
            continue;
        return t.Is(ChineseFunction::Final) ? t.function : nullptr;
    }
    return nullptr;
}

// 行こう, しよう: a suggestion, which 吧 asks for and does not suppose.
bool IsVolitional(std::u16string_view text) {
    return text.size() >= 2 && text.back() == u'う' && IsIn(text[text.size() - 2], u"おこごそぞとどのぼもよろょ");
}

// 渐渐, 慢慢, 忽然, 终于, 深处, 远处 at i; 一座, 一间 ending at i (a building counted); 比昨天, 比以前
// (compared with another time).
bool NarrationAt(std::u16string_view sentence, size_t i) {
    const char16_t next = i + 1 < sentence.size() ? sentence[i + 1] : 0;
    switch (sentence[i]) {
    case u'渐': return next == u'渐';
    case u'慢': return next == u'慢';
    case u'忽': return next == u'然';
    case u'终': return next == u'于';
    case u'深': case u'远': return next == u'处';
    case u'座': case u'间': return i > 0 && sentence[i - 1] == u'一';
    case u'比':
        return next == u'昨' || (next == u'以' && i + 2 < sentence.size() && sentence[i + 2] == u'前') ||
               (next == u'去' && i + 2 < sentence.size() && sentence[i + 2] == u'年');
    default: return false;
    }
}

// Where a label opened at i closes: a few characters in quotation marks before the name of a
// control (按钮, 菜单, 选项 …); i where the quotation is something else.
size_t LabelEnd(std::u16string_view sentence, size_t i) {
    const char16_t closing = sentence[i] == u'“' ? u'”' : u'」';
    const size_t close = sentence.find(closing, i + 1);
    if (close == std::u16string_view::npos || close > i + 12)
        return i;
    static constexpr std::u16string_view kControls[] = {u"按钮", u"菜单", u"选项", u"键",   u"命令",
                                                        u"标签", u"窗口", u"对话框", u"图标", u"复选框"};
    const std::u16string_view rest = sentence.substr(close + 1);
    for (std::u16string_view w : kControls)
        if (rest.substr(0, w.size()) == w)
            return close;
    return i;
}

// 你可以点击这里下载, 你可以在设置中更改语言: help that tells the reader what can be done speaks
// to them politely as a message does, though it says 你; 你可以走了 is speech.
bool TellsWhatCanBeDone(std::u16string_view sentence) {
    static constexpr std::u16string_view kOpenings[] = {u"你可以", u"你也可以", u"你还可以", u"您可以", u"您也可以"};
    bool opens = false;
    for (std::u16string_view o : kOpenings)
        opens = opens || sentence.substr(0, o.size()) == o;
    if (!opens)
        return false;
    static constexpr std::u16string_view kControls[] = {u"点击", u"单击", u"按", u"设置", u"选择", u"菜单",
                                                        u"按钮", u"选项", u"窗口", u"保存", u"下载", u"键"};
    for (std::u16string_view w : kControls)
        if (sentence.find(w) != std::u16string_view::npos)
            return true;
    return false;
}

} // namespace

bool ReadsAsMessage(std::u16string_view sentence) {
    if (TellsWhatCanBeDone(sentence))
        return true;
    // 您 is the reader a message speaks to politely, not speech.
    // Looked up at every character of every sentence: a table, not a search of the list.
    static const std::bitset<0x10000> kSpeech = [] {
        std::bitset<0x10000> speech;
        // 着, 很 and 谁 belong to speech and narration (下着雨, 很冷, 谁也没说话); messages of
        // programs all but never write them. 别, 快 and 了 are looked at where they stand.
        for (char16_t ch : std::u16string_view(u"我你他她它咱俺吧呢啊嘛呀哦啦哈喂嗯们們！!“”「」\"着著很誰谁别快了"))
            speech.set(ch);
        return speech;
    }();
    // Words of a story's narration that messages of programs do not write: 渐渐, 忽然, 远处, 一座;
    // their first characters, then the word.
    static const std::bitset<0x10000> kNarration = [] {
        std::bitset<0x10000> narration;
        for (char16_t ch : std::u16string_view(u"渐慢忽终深远座间比"))
            narration.set(ch);
        return narration;
    }();
    // Both kinds in one table: most characters are neither.
    static const std::bitset<0x10000> kMarked = kSpeech | kNarration;
    for (size_t i = 0; i < sentence.size(); ++i) {
        const char16_t ch = sentence[i];
        if (!kMarked[ch])
            continue;
        if (kNarration[ch] && NarrationAt(sentence, i))
            return false;
        if (!kSpeech[ch])
            continue;
        if (ch == u'“' || ch == u'「') {
            // 点击“保存”按钮: a label in quotation marks names a control, which help texts do.
            if (const size_t close = LabelEnd(sentence, i); close > i) {
                i = close;
                continue;
            }
            return false;
        }
        if (ch != u'别' && ch != u'快' && ch != u'了')
            return false;
        const char16_t before = i > 0 ? sentence[i - 1] : u'。';
        const char16_t after = i + 1 < sentence.size() ? sentence[i + 1] : u'。';
        // 别担心: 别 opening a clause bids; 快来, 快点: hurry; 要迟到了, 天黑了: 了 ending a
        // sentence tells what has come to be. All are said, not shown.
        if ((ch == u'别' && IsIn(before, u"。，？")) || (ch == u'快' && IsIn(after, u"点來来走起去")) ||
            (ch == u'了' && IsIn(after, u"。？?")))
            return false;
    }
    return true;
}

bool SaysPolitely(const std::vector<ChineseToken>& tokens) {
    for (const ChineseToken& t : tokens) {
        if (t.type != TokenType::Word || t.wordClass != 'I' || t.senses.empty())
            continue;
        const std::u16string_view text = t.senses[0].text;
        if (EndsWith(text, u"ます") || EndsWith(text, u"です") || EndsWith(text, u"ません") || EndsWith(text, u"ください"))
            return true;
    }
    return false;
}

void MakeEndingsPolite(Pieces& pieces, size_t first, const std::vector<ChineseToken>& tokens, TextArena& arena) {
    for (size_t k = first; k < pieces.size(); ++k) {
        if (!IsSentenceEnd(pieces[k].text))
            continue;
        // The last word of the sentence, with a question's か kept after the new ending.
        size_t last = k;
        while (last > first && pieces[last - 1].text.empty())
            --last;
        if (last == first)
            continue;
        // 更新したい + か: the ending is the word before the question's own piece.
        const bool askedApart = pieces[last - 1].text == u"か" && last - 1 > first;
        if (askedApart)
            --last;
        Piece& p = pieces[last - 1];
        if ((!p.word && !IsKana(p.text.empty() ? 0 : p.text.back())) || FromUserDictionary(p, tokens))
            continue;
        std::u16string_view text = p.text;
        const bool asks = EndsWith(text, u"か") && text.size() > 1;
        if (asks)
            text.remove_suffix(1);
        std::u16string polite = Polite(text);
        if (polite.empty())
            continue;
        // 開きます？ asks as 開きますか？ does.
        if (!askedApart && (asks || pieces[k].text == u"？" || pieces[k].text == u"?"))
            polite += u"か";
        p.text = arena.Keep(polite);
    }
}

void MakeEndingsSpoken(Pieces& pieces, size_t first, const std::vector<ChineseToken>& tokens, TextArena& arena) {
    for (size_t k = first; k < pieces.size(); ++k) {
        if (!IsSentenceEnd(pieces[k].text))
            continue;
        const bool question = pieces[k].text == u"？" || pieces[k].text == u"?";
        size_t last = k;
        while (last > first && pieces[last - 1].text.empty())
            --last;
        // 食べたか？: speech asks by the rising voice alone, 食べた？.
        if (question && last > first && pieces[last - 1].text == u"か" && pieces[last - 1].sourceLength == 0) {
            pieces[last - 1].text = {};
            while (last > first && pieces[last - 1].text.empty())
                --last;
        }
        if (last == first)
            continue;
        Piece& p = pieces[last - 1];
        if (!p.word || !IsKana(p.text.back()))
            continue;
        const ChineseFunctionWord* final = FinalBefore(pieces[k].sourceStart, tokens);
        // Most sentences end as they are: nothing to say again.
        if (!final && !EndsWith(p.text, u"である") && !EndsWith(p.text, u"であった"))
            continue;
        if (FromUserDictionary(p, tokens))
            continue;
        std::u16string text(p.text);
        bool noun = false;
        if (EndsWith(text, u"である")) {
            text.resize(text.size() - 3);
            noun = true;
        } else if (EndsWith(text, u"であった")) {
            text.replace(text.size() - 4, 4, u"だった");
        }
        const std::u16string_view particle = final ? final->surface : std::u16string_view();
        // 是我妈妈做的: 母が作ったのだ, the copula after a verb through の; 是很聪明的: 聡明なのだ.
        if (noun && text.empty() && last - 1 > first && !pieces[last - 2].text.empty() &&
            IsIn(pieces[last - 2].text.back(), u"たるうくすつぬむぶぐいだな"))
            text = u"の";
        if (question) {
            if (particle == u"呢")
                text += noun ? u"なの" : u"の";
        } else {
            if (noun)
                text += u"だ";
            const bool asking = EndsWith(text, u"さい") || EndsWith(text, u"て") || EndsWith(text, u"で");
            if (particle == u"吧" && !IsVolitional(text) && !asking) {
                if (noun)
                    text.pop_back();
                text += u"だろう";
            } else if (!asking && (particle == u"啊" || particle == u"呀" || particle == u"呢" || particle == u"嘛" ||
                                   particle == u"啦" || particle == u"哦")) {
                text += u"よ";
            }
        }
        if (text != p.text)
            p.text = arena.Keep(text);
    }
}

} // namespace transfer
