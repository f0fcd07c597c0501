// The hand-written grammar of the Chinese-to-Japanese engine.
#include "ChineseGrammar.h"

#include "SurfaceTrie.h"

#include <algorithm>
#include <cstdint>

namespace transfer {

namespace {

using C = ChineseFunction;

const ChineseFunctionWord kWords[] = {
    {u"的", C::De, 0, u"の"},
    {u"之", C::De, 0, u"の"},
    {u"地", C::Adverbial, 0, u"に"},
    {u"得", C::Complement, 0, u""},
    // 说明一下: a short try of the action, said by the verb alone.
    {u"一下", C::Complement, 0, u""},
    {u"了", C::Aspect, kZhPast, u""},
    {u"过", C::Aspect, kZhExperience, u""},
    {u"着", C::Aspect, kZhProgressive, u""},
    {u"不", C::Negation, kZhNegative, u""},
    {u"没", C::Negation, kZhNegative | kZhPast, u""},
    {u"没有", C::Negation, kZhNegative | kZhPast, u""},
    {u"未", C::Negation, kZhNegative | kZhPast, u""},
    // 尚未保存: not yet, 保存していない.
    {u"尚未", C::Negation, kZhNegative | kZhProgressive, u""},
    // 不要, 别 asking the reader: 削除しないでください, 泣かないで; of someone else, must not.
    {u"不要", C::Modal, kZhRequest | kZhMustNot, u""},
    {u"别", C::Modal, kZhRequest | kZhPlainRequest | kZhMustNot, u""},
    // 请勿关闭: the notice's way of asking the same, 閉じないでください.
    {u"请勿", C::Modal, kZhRequest | kZhMustNot, u""},
    {u"切勿", C::Modal, kZhRequest | kZhMustNot, u""},
    {u"不得", C::Modal, kZhMustNot, u""},
    {u"不能", C::Modal, kZhPotential | kZhNegative, u""},
    {u"无法", C::Modal, kZhPotential | kZhNegative, u""},
    {u"不可", C::Modal, kZhMustNot, u""},
    {u"不用", C::Modal, kZhNeedNot, u""},
    {u"不必", C::Modal, kZhNeedNot, u""},
    {u"无需", C::Modal, kZhNeedNot, u""},
    {u"无须", C::Modal, kZhNeedNot, u""},
    {u"有权", C::Modal, kZhRight, u""},
    {u"想", C::Modal, kZhWant, u""},
    {u"要", C::Modal, kZhWant, u""},
    {u"想要", C::Modal, kZhWant, u""},
    {u"不想", C::Modal, kZhWant | kZhNegative, u""},
    {u"不愿意", C::Modal, kZhWant | kZhNegative, u""},
    {u"愿意", C::Modal, kZhWant, u""},
    {u"能", C::Modal, kZhPotential, u""},
    {u"能够", C::Modal, kZhPotential, u""},
    {u"可以", C::Modal, kZhPotential, u""},
    // 打倒所有敌人即可通关: that done, the next can be, 倒してクリアできる.
    {u"即可", C::Modal, kZhPotential, u""},
    // 会 before a verb tells what will happen (明天会下雨) more often than what one can do.
    {u"会", C::Modal, 0, u""},
    {u"不会", C::Modal, kZhNegative, u""},
    // Questions by a modal and its negation: 能不能, 是不是, 有没有.
    {u"能不能", C::Modal, kZhPotential | kZhQuestion, u""},
    {u"可不可以", C::Modal, kZhPotential | kZhQuestion, u""},
    {u"会不会", C::Modal, kZhQuestion, u""},
    {u"要不要", C::Modal, kZhWant | kZhQuestion, u""},
    // 是否 (要): whether, a question of the verb.
    {u"是否", C::Modal, kZhQuestion, u""},
    {u"是否要", C::Modal, kZhQuestion, u""},
    {u"可能", C::Modal, kZhMay, u""},
    {u"应该", C::Modal, kZhShould, u""},
    {u"应当", C::Modal, kZhShould, u""},
    {u"应", C::Modal, kZhShould, u""},
    {u"必须", C::Modal, kZhMust, u""},
    {u"得以", C::Modal, kZhPotential, u""},
    {u"有资格", C::Modal, kZhPotential, u""},
    {u"请", C::Modal, kZhRequest, u""},
    // 太长: 長すぎる; 太好了 is said in delight: とても良い.
    {u"太", C::Modal, kZhExcess, u""},
    // 予以禁止: the verb alone carries the meaning.
    {u"予以", C::Modal, 0, u""},
    // 就 after a condition or before a modal (就能, 就会, 就好) only stresses what follows.
    {u"就", C::Modal, 0, u""},
    // 才 before a verb (才知道, 才能使用): only then, which the verb alone says well enough.
    {u"才", C::Modal, 0, u""},
    {u"正在", C::Progressive, kZhProgressive, u""},
    {u"正", C::Progressive, kZhProgressive, u""},
    {u"已经", C::Perfect, kZhPast, u"もう"},
    {u"已", C::Perfect, kZhPast, u"すでに"},
    {u"快要", C::Perfect, kZhSoon, u"もうすぐ"},
    // 确定要退出吗: 本当に終了しますか.
    {u"确定要", C::Perfect, 0, u"本当に"},
    {u"就要", C::Perfect, kZhSoon, u"もうすぐ"},
    {u"是", C::Copula, 0, u"である"},
    {u"乃是", C::Copula, 0, u"である"},
    {u"为", C::Copula, 0, u"である"},
    {u"不是", C::Copula, kZhNegative, u"ではない"},
    {u"是不是", C::Copula, kZhQuestion, u"である"},
    {u"并非", C::Copula, kZhNegative, u"ではない"},
    {u"有", C::Existence, 0, u"ある"},
    {u"有没有", C::Existence, kZhQuestion, u"ある"},
    // 只有一个: there is only that, 一つしかない; 只有…才: only if, only who (てこそ, だけが).
    {u"只有", C::Existence, 0, u"ある"},
    {u"被", C::Passive, 0, u"に"},
    {u"让", C::Causative, 0, u"に"},
    {u"使", C::Causative, 0, u"に"},
    {u"叫", C::Causative, 0, u"に"},
    {u"把", C::Disposal, 0, u"を"},
    {u"将", C::Disposal, 0, u"を"},
    {u"在", C::Preposition, 0, u"で"},
    {u"于", C::Preposition, 0, u"に"},
    {u"从", C::Preposition, 0, u"から"},
    {u"自", C::Preposition, 0, u"から"},
    {u"到", C::Preposition, 0, u"まで"},
    {u"向", C::Preposition, 0, u"に向かって"},
    {u"朝", C::Preposition, 0, u"に向かって"},
    {u"往", C::Preposition, 0, u"へ"},
    {u"对", C::Preposition, 0, u"に対して"},
    {u"对于", C::Preposition, 0, u"に対して"},
    {u"给", C::Preposition, 0, u"に"},
    {u"为了", C::Preposition, 0, u"のために"},
    {u"比", C::Preposition, 0, u"より"},
    {u"关于", C::Preposition, 0, u"について"},
    {u"根据", C::Preposition, 0, u"に基づいて"},
    {u"按照", C::Preposition, 0, u"に従って"},
    {u"依照", C::Preposition, 0, u"に従って"},
    {u"依据", C::Preposition, 0, u"に基づいて"},
    {u"依", C::Preposition, 0, u"によって"},
    {u"通过", C::Preposition, 0, u"を通じて"},
    {u"由", C::Preposition, 0, u"によって"},
    {u"除了", C::Preposition, 0, u"以外"},
    {u"以", C::Preposition, 0, u"で"},
    {u"作为", C::Preposition, 0, u"として"},
    {u"随着", C::Preposition, 0, u"につれて"},
    {u"跟", C::Preposition, 0, u"と"},
    // 连…都, 连…也: even, the noun with も (连一句话都没说: 一言も言わなかった).
    {u"连", C::Preposition, 0, u"も"},
    {u"同", C::Preposition, 0, u"と"},
    // 当…时: the time phrase with 時 alone.
    {u"当", C::Preposition, 0, u""},
    {u"和", C::Join, 0, u"と"},
    {u"与", C::Join, 0, u"と"},
    {u"及", C::Join, 0, u"及び"},
    {u"以及", C::Join, 0, u"並びに"},
    {u"或", C::Join, 0, u"又は"},
    {u"或者", C::Join, 0, u"又は"},
    {u"并", C::Conjunction, 0, u"かつ"},
    {u"并且", C::Conjunction, 0, u"かつ"},
    {u"而且", C::Conjunction, 0, u"しかも"},
    {u"而", C::Conjunction, 0, u"そして"},
    {u"但", C::Conjunction, 0, u"しかし"},
    {u"但是", C::Conjunction, 0, u"しかし"},
    {u"可是", C::Conjunction, 0, u"しかし"},
    {u"然而", C::Conjunction, 0, u"しかし"},
    {u"所以", C::Conjunction, 0, u"だから"},
    {u"因此", C::Conjunction, 0, u"したがって"},
    {u"因为", C::Conjunction, 0, u"なぜなら"},
    {u"由于", C::Conjunction, 0, u"ため"},
    {u"如果", C::Conjunction, 0, u"もし"},
    {u"要是", C::Conjunction, 0, u"もし"},
    {u"虽然", C::Conjunction, 0, u"けれども"},
    {u"尽管", C::Conjunction, 0, u"けれども"},
    {u"不过", C::Conjunction, 0, u"しかし"},
    {u"即使", C::Conjunction, 0, u"たとえ"},
    {u"吗", C::Final, kZhQuestion, u"か"},
    // 么 ends a question as 吗 does (推送么？).
    {u"么", C::Final, kZhQuestion, u"か"},
    {u"吧", C::Final, 0, u"だろう"},
    {u"呢", C::Final, 0, u""},
    {u"啊", C::Final, 0, u""},
    {u"呀", C::Final, 0, u""},
    {u"嘛", C::Final, 0, u""},
    {u"啦", C::Final, 0, u""},
    {u"哦", C::Final, 0, u""},
    {u"这", C::Demonstrative, 0, u"この"},
    {u"这个", C::Demonstrative, 0, u"この"},
    {u"这些", C::Demonstrative, 0, u"これらの"},
    {u"这一", C::Demonstrative, 0, u"この"},
    {u"那一", C::Demonstrative, 0, u"その"},
    {u"每一", C::Demonstrative, 0, u"各"},
    {u"每一个", C::Demonstrative, 0, u"各"},
    {u"这种", C::Demonstrative, 0, u"このような"},
    {u"那", C::Demonstrative, 0, u"その"},
    {u"那个", C::Demonstrative, 0, u"その"},
    {u"那些", C::Demonstrative, 0, u"それらの"},
    {u"那种", C::Demonstrative, 0, u"そのような"},
    {u"其", C::Demonstrative, 0, u"その"},
    {u"该", C::Demonstrative, 0, u"この"},
    {u"每", C::Demonstrative, 0, u"各"},
    {u"每个", C::Demonstrative, 0, u"各"},
    {u"各", C::Demonstrative, 0, u"各"},
    {u"所有", C::Demonstrative, 0, u"すべての"},
    {u"一切", C::Demonstrative, 0, u"すべての"},
    {u"任何", C::Demonstrative, 0, u"いかなる"},
    {u"此", C::Demonstrative, 0, u"この"},
    {u"此种", C::Demonstrative, 0, u"このような"},
    {u"此项", C::Demonstrative, 0, u"この"},
    {u"某", C::Demonstrative, 0, u"ある"},
    {u"某一", C::Demonstrative, 0, u"ある"},
    {u"某些", C::Demonstrative, 0, u"一部の"},
    {u"有些", C::Demonstrative, 0, u"一部の"},
    {u"一些", C::Demonstrative, 0, u"いくつかの"},
    // 一个文件: Japanese names one thing without a count.
    {u"一个", C::Demonstrative, 0, u""},
    {u"一种", C::Demonstrative, 0, u""},
    // 一家餐厅, 一把剑, 一间房间: one shop, one sword, which the data reads as a family or a handful.
    {u"一家", C::Demonstrative, 0, u""},
    {u"一把", C::Demonstrative, 0, u""},
    {u"一间", C::Demonstrative, 0, u""},
    {u"一位", C::Demonstrative, 0, u""},
    {u"一座", C::Demonstrative, 0, u""},
    {u"一个或多个", C::Demonstrative, 0, u"一つ以上の"},
    // Measure words: dropped after a demonstrative, a Japanese counter after a number.
    {u"个", C::Measure, 0, u"個"},
    {u"种", C::Measure, 0, u"種"},
    {u"本", C::Measure, 0, u"冊"},
    {u"张", C::Measure, 0, u"枚"},
    {u"件", C::Measure, 0, u"件"},
    {u"位", C::Measure, 0, u"名"},
    {u"只", C::Measure, 0, u"匹"},
    {u"条", C::Measure, 0, u"本"},
    {u"辆", C::Measure, 0, u"台"},
    {u"次", C::Measure, 0, u"回"},
    {u"部", C::Measure, 0, u"本"},
    {u"台", C::Measure, 0, u"台"},
    {u"篇", C::Measure, 0, u"編"},
    {u"封", C::Measure, 0, u"通"},
    {u"杯", C::Measure, 0, u"杯"},
    {u"份", C::Measure, 0, u"部"},
    {u"些", C::Measure, 0, u""},
    {u"所", C::Measure, 0, u""},
    // Measure words of everyday narration: 一座房子, 一轮月亮, 一趟, 一遍.
    {u"座", C::Measure, 0, u""},
    {u"轮", C::Measure, 0, u""},
    {u"趟", C::Measure, 0, u"回"},
    {u"遍", C::Measure, 0, u"回"},
    {u"顿", C::Measure, 0, u"回"},
    {u"双", C::Measure, 0, u"足"},
    {u"匹", C::Measure, 0, u"頭"},
};

const ChineseFunctionWord kMeasuresAfterNumber[] = {
    {u"把", C::Measure, 0, u"本"},
};

} // namespace

const ChineseFunctionWord* ChineseMeasureAfterNumber(std::u16string_view word) {
    for (const ChineseFunctionWord& w : kMeasuresAfterNumber)
        if (w.surface == word)
            return &w;
    return nullptr;
}

const ChineseFunctionWord* ChineseFunctionWordOf(std::u16string_view word) {
    std::vector<const ChineseFunctionWord*> found;
    FindChineseFunctionWords(word, found);
    for (const ChineseFunctionWord* w : found)
        if (w->surface == word)
            return w;
    return nullptr;
}

namespace {

const SurfaceTrie<ChineseFunctionWord>& FunctionWordIndex() {
    static const SurfaceTrie<ChineseFunctionWord> index(kWords);
    return index;
}

} // namespace

void FindChineseFunctionWords(std::u16string_view text, std::vector<const ChineseFunctionWord*>& out) {
    FunctionWordIndex().Find(text, out);
}

const ChineseFunctionWord* LongestChineseFunctionWord(std::u16string_view text) {
    // Asked at every place of a text: the index is taken once, not through a call each time.
    static const SurfaceTrie<ChineseFunctionWord>& index = FunctionWordIndex();
    return index.Longest(text);
}

} // namespace transfer
