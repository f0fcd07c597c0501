// Japanese words in the forms the Chinese-to-Japanese engine writes.
#include "JapaneseInflection.h"

#include "Conjugation.h"

namespace transfer {

namespace {

// A verb as a stem and its type; adjectives are type 18 with the stem before い.
struct Conjugable {
    std::u16string stem;
    uint8_t type = 0;
};

// The forms are written onto the end of out, so that a word inflected makes no string of its own.
void With(const Conjugable& c, Form form, std::u16string& out) {
    out += c.stem;
    // Where the type has no ending for the form, only the stem is written.
    if (const Ending* e = EndingIn(c.type, form))
        out += e->text;
}

void Past(const Conjugable& c, char16_t plain, char16_t voiced, std::u16string& out) {
    With(c, Form::Past, out);
    // The caller gives the kana pair, and PastIsVoiced on the type picks the voiced one, as in the
    // header's example 読んで.
    out += PastIsVoiced(c.type) ? voiced : plain;
}

// The same as the start of a new stem.
std::u16string With(const Conjugable& c, Form form) {
    std::u16string stem;
    With(c, form, stem);
    return stem;
}

std::u16string Past(const Conjugable& c, char16_t plain, char16_t voiced) {
    std::u16string stem;
    Past(c, plain, voiced, stem);
    return stem;
}

bool EndsWith(std::u16string_view s, std::u16string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

void NounForm(std::u16string_view word, uint32_t forms, std::u16string& out) {
    out += word;
    // Negation is checked before the connective, past and should bits, and only the negative pairs
    // with past. Past together with connective therefore yields であり.
    if (forms & kFormNegative)
        out += (forms & kFormPast) ? u"ではなかった" : u"ではない";
    else if (forms & kFormConnective)
        out += u"であり";
    else if (forms & kFormPast)
        out += u"であった";
    else if (forms & kFormShould)
        out += u"であるべきである";
    else
        out += u"である";
}

void AdjectiveForm(const Conjugable& a, uint32_t forms, std::u16string& out) {
    out += a.stem;
    // The same order holds for adjectives: the stem 高 gives 高くなかった, 高くない, 高く, 高かった or 高い.
    if (forms & kFormNegative)
        out += (forms & kFormPast) ? u"くなかった" : u"くない";
    else if (forms & kFormConnective)
        out += u"く";
    else if (forms & kFormPast)
        out += u"かった";
    else
        out += u"い";
}

// Voice, desire, potential and aspect each make a new verb to inflect further.
Conjugable Derive(Conjugable v, uint32_t forms) {
    // Taken from the type as given, before any step below changes v.type; the causative, passive
    // and potential steps all test this value.
    const bool fiveRow = v.type >= 2 && v.type <= 13;
    // The steps run in a fixed order, each building on the stem left by the one before: finish or
    // begin, then coming or going, causative, passive, potential, progressive, experience. So
    // causative and passive together make the causative stem and then make that stem passive.
    if (forms & kFormFinish) {
        v.stem = With(v, Form::Continuative) + u"終わ";
        v.type = 10;
    } else if (forms & kFormBegin) {
        v.stem = With(v, Form::Continuative) + u"始め";
        v.type = 1;
    }
    if (forms & kFormComing) {
        v.stem = Past(v, u'て', u'で') + u"来";
        v.type = 15;
    } else if (forms & kFormGoing) {
        v.stem = Past(v, u'て', u'で') + u"い";
        v.type = 3;
    }
    if (forms & kFormCausative) {
        v.stem = v.type == kSuruType ? v.stem + u"させ"
                 : fiveRow           ? With(v, Form::Irrealis) + u"せ"
                                     : With(v, Form::Irrealis) + u"させ";
        v.type = 1;
    }
    if (forms & kFormPassive) {
        v.stem = v.type == kSuruType ? v.stem + u"され"
                 : fiveRow           ? With(v, Form::Irrealis) + u"れ"
                                     : With(v, Form::Irrealis) + u"られ";
        v.type = 1;
    }
    if (forms & kFormPotential) {
        // The potential verb: 調整できる, 書ける, 見られる, 来られる; ある has none of its own.
        if (v.type == kSuruType)
            v.stem += u"でき";
        else if (fiveRow && !(v.type == 10 && EndsWith(v.stem, u"あ")) && EndingIn(v.type, Form::Conditional))
            v.stem = With(v, Form::Conditional);
        else if (v.type == 1 || v.type == 14 || v.type == 15)
            v.stem = With(v, Form::Irrealis) + u"られ";
        else
            v.stem = With(v, Form::Terminal) + u"ことができ";
        v.type = 1;
    }
    if (forms & kFormProgressive) {
        v.stem = Past(v, u'て', u'で') + u"い";
        v.type = 1;
    }
    if (forms & kFormExperience) {
        // The experience becomes a verb of ある's kind, so later negation and past attach to ある. For
        // example, 見たことがあ takes ない through the isAru branch of VerbForm.
        v.stem = Past(v, u'た', u'だ') + u"ことがあ";
        v.type = 10;
    }
    return v;
}

// Whether the forms make a new verb of the word before it is inflected.
bool Derives(uint32_t forms) {
    return forms & (kFormFinish | kFormBegin | kFormCausative | kFormPassive | kFormPotential | kFormProgressive |
                    kFormExperience | kFormComing | kFormGoing);
}

void VerbForm(Conjugable v, uint32_t forms, std::u16string& out) {
    // 已经看过: the experience is had now, 見たことがある.
    if ((forms & kFormExperience) && !(forms & kFormNegative))
        forms &= ~uint32_t(kFormPast);
    // Derivation runs first so that every form chosen below inflects the derived verb. For
    // example, progressive plus past ends the て+い stem in た.
    if (Derives(forms))
        v = Derive(std::move(v), forms);
    // 容易使用, 很难回答: 使いやすい, 答えにくい, adjectives of their own.
    if (forms & (kFormEasy | kFormHard)) {
        // The result is an adjective stem, so AdjectiveForm adds the negative, past or connective.
        // Easy wins when both Easy and Hard are set.
        Conjugable how{With(v, Form::Continuative) + ((forms & kFormEasy) ? u"やす" : u"にく"),
                       kAdjectiveType};
        return AdjectiveForm(how, forms, out);
    }
    if (forms & kFormWant) {
        Conjugable wish{With(v, Form::Continuative) + u"た", kAdjectiveType};
        return AdjectiveForm(wish, forms, out);
    }
    // Computed after Derive, so an experience stem ending in あ also counts as ある.
    const bool isAru = v.type == 10 && EndsWith(v.stem, u"あ");
    // The checks from here on set the priority: te, volitional, request, need-not, better, right,
    // must-not, must, should, may, negative, connective, past, terminal. The first match returns,
    // and any later bits are not written.
    if (forms & kFormTe)
        return Past(v, u'て', u'で', out);
    // A negative volitional skips this branch and goes on to the checks below.
    if ((forms & kFormVolitional) && !(forms & kFormNegative))
        return With(v, Form::Volitional, out);
    if (forms & kFormRequest) {
        // 请不要: the negation asked for, ないでください.
        if (forms & (kFormNegative | kFormMustNot)) {
            With(v, Form::Irrealis, out);
            out += u"ないで";
        } else {
            Past(v, u'て', u'で', out);
        }
        // With PlainRequest the request stops at the te form or at ないで: 読んで, 読まないで.
        if (!(forms & kFormPlainRequest))
            out += u"ください";
        return;
    }
    if (forms & kFormNeedNot) {
        With(v, Form::Irrealis, out);
        out += u"なくてもいい";
        return;
    }
    if (forms & kFormBetter) {
        if (forms & (kFormNegative | kFormMustNot)) {
            With(v, Form::Irrealis, out);
            out += u"ないほうがいい";
        } else {
            Past(v, u'た', u'だ', out);
            out += u"ほうがいい";
        }
        return;
    }
    if (forms & kFormRight) {
        With(v, Form::Terminal, out);
        out += u"権利を有する";
        return;
    }
    if (forms & kFormMustNot) {
        Past(v, u'て', u'で', out);
        out += u"はならない";
        return;
    }
    if (forms & kFormMust) {
        With(v, Form::Irrealis, out);
        out += u"なければならない";
        return;
    }
    if (forms & kFormShould) {
        With(v, Form::Terminal, out);
        out += u"べきである";
        return;
    }
    // 可能已损坏: what may have happened, 破損したかもしれない.
    if (forms & kFormMay) {
        if (forms & kFormPast)
            Past(v, u'た', u'だ', out);
        else
            With(v, Form::Terminal, out);
        out += u"かもしれない";
        return;
    }
    if (forms & kFormNegative) {
        // ある takes ない without an irrealis of its own: the final あ is cut, so 見たことがあ becomes
        // 見たことがない.
        if (isAru)
            out += std::u16string_view(v.stem).substr(0, v.stem.size() - 1);
        else
            With(v, Form::Irrealis, out);
        out += (forms & kFormPast) ? u"なかった" : u"ない";
        return;
    }
    // 読んでい is no form of its own before the next clause: 読んでいて; nor is a word that
    // holds the aspect itself (雨が降っている).
    if ((forms & kFormConnective) &&
        ((forms & kFormProgressive) || EndsWith(v.stem, u"てい") || EndsWith(v.stem, u"でい"))) {
        With(v, Form::Continuative, out);
        out += u"て";
        return;
    }
    // A connective on a verb not ending in てい or でい is the bare continuative, with no て.
    if (forms & kFormConnective)
        return With(v, Form::Continuative, out);
    if (forms & kFormPast)
        return Past(v, u'た', u'だ', out);
    With(v, Form::Terminal, out);
}

// The stem of a verb in its dictionary form.
std::u16string_view VerbStem(std::u16string_view word, uint8_t type) {
    // A word that does not end in its type's terminal ending is used whole as the stem.
    const Ending* terminal = EndingIn(type, Form::Terminal);
    if (terminal && EndsWith(word, terminal->text))
        return word.substr(0, word.size() - terminal->text.size());
    return word;
}

} // namespace

bool IsPredicateKind(WordKind kind) {
    // A verb with conjugation 0 is not a predicate kind; InflectJapanese copies such fixed forms
    // unchanged.
    if (kind.wordClass == kVerbClass)
        return kind.conjugation != 0;
    if (kind.wordClass == kAdjectiveClass)
        return true;
    return kind.wordClass == kNounClass && kind.subclass == kSuruNounSubclass;
}

std::u16string InflectJapanese(std::u16string_view word, WordKind kind, uint32_t forms) {
    std::u16string out;
    InflectJapanese(word, kind, forms, out);
    return out;
}

void InflectJapanese(std::u16string_view word, WordKind kind, uint32_t forms, std::u16string& out) {
    // Excess is handled first. Each branch removes the kFormExcess bit before recursing or
    // inflecting, so the recursion runs at most once.
    if (forms & kFormExcess) {
        // 太好了, 太美了: delight rather than excess.
        const bool adjective = kind.wordClass == kAdjectiveClass;
        // An adjective's excess in the past reads as delight: とても plus the plain adjective, with
        // the past dropped as well, e.g. とても美しい.
        if (adjective && (forms & kFormPast) && !(forms & kFormNegative)) {
            out += u"とても";
            return InflectJapanese(word, kind, forms & ~uint32_t(kFormExcess | kFormPast), out);
        }
        // 不太有趣: not very, あまり面白くない.
        if (forms & kFormNegative) {
            out += u"あまり";
            return InflectJapanese(word, kind, forms & ~uint32_t(kFormExcess), out);
        }
        // Otherwise the stem or the continuative with すぎる, itself a verb of the first type.
        const uint32_t rest = forms & ~uint32_t(kFormExcess);
        // The い is cut and すぎ added, and the result is inflected as a type-1 verb, as in the
        // header's 長すぎる.
        if (adjective && kind.conjugation == kAdjectiveType)
            return VerbForm({std::u16string(EndsWith(word, u"い") ? word.substr(0, word.size() - 1) : word) + u"すぎ", 1},
                            rest, out);
        // Other adjectives lose a trailing だ before すぎ, giving forms such as 静かすぎ.
        if (adjective)
            return VerbForm({std::u16string(EndsWith(word, u"だ") ? word.substr(0, word.size() - 1) : word) + u"すぎ", 1},
                            rest, out);
        // A noun that takes する takes しすぎ after the whole noun.
        if (kind.wordClass == kNounClass && kind.subclass == kSuruNounSubclass)
            return VerbForm({std::u16string(word) + u"しすぎ", 1}, rest, out);
        // Verbs take すぎ after their continuative, built from the stem cut by VerbStem.
        if (kind.wordClass == kVerbClass && IsConjugationType(kind.conjugation) && kind.conjugation < kAdjectiveType)
            return VerbForm({With({std::u16string(VerbStem(word, kind.conjugation)), kind.conjugation},
                                  Form::Continuative) + u"すぎ", 1},
                            rest, out);
        // Kinds with no すぎ form simply lose the bit and inflect as they would without it.
        forms = rest;
    }
    // Only verbs whose conjugation is a valid type below kAdjectiveType go through VerbForm.
    if (kind.wordClass == kVerbClass && IsConjugationType(kind.conjugation) &&
        kind.conjugation < kAdjectiveType)
        return VerbForm({std::u16string(VerbStem(word, kind.conjugation)), kind.conjugation}, forms, out);
    if (kind.wordClass == kVerbClass) {
        out += word;  // a fixed form: 食べた, 行かない
        return;
    }
    if (kind.wordClass == kNounClass && kind.subclass == kSuruNounSubclass)
        return VerbForm({std::u16string(word), kSuruType}, forms, out);
    if (kind.wordClass == kAdjectiveClass && kind.conjugation == kAdjectiveType) {
        // The stem is the word before its い, which is what AdjectiveForm adds back for the plain
        // present.
        std::u16string_view stem = EndsWith(word, u"い") ? word.substr(0, word.size() - 1) : word;
        return AdjectiveForm({std::u16string(stem), kAdjectiveType}, forms, out);
    }
    if (kind.wordClass == kAdjectiveClass)
        return NounForm(EndsWith(word, u"だ") ? word.substr(0, word.size() - 1) : word, forms, out);
    // Any other kind is treated as a noun with a copula: である, or ではない when negated.
    NounForm(word, forms, out);
}

} // namespace transfer
