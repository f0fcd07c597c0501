// The additional questions' rules: the words each part of speech takes, the choices each
// question offers with their preselection, and the codes and types the answers give.
#include "PosQuestions.h"

#include <gtest/gtest.h>

namespace {

// The dictionary-form endings of the engine's conjugation types.
std::u16string Ending(int type) {
    // Returns the dictionary-form ending of a conjugation type, and an empty string for any other
    // type. The tests pass it wherever the checks and stems need the engine's endings.
    switch (type) {
    case 1: case 10: case 11: case 15: return u"る";
    case 2: case 3: return u"く";
    case 4: return u"ぐ";
    case 5: return u"す";
    case 6: return u"つ";
    case 7: return u"ぬ";
    case 8: return u"ぶ";
    case 9: return u"む";
    case 12: case 13: return u"う";
    case 14: return u"くる";
    case 16: return u"する";
    case 17: return u"ずる";
    default: return u"";
    }
}

TEST(PosQuestionsTest, WordsThatCannotBeRegistered) {
    // The verb check refuses する, 来る and a lone る outright, and calls a word that ends in none of
    // Ending's endings not terminal. The adjective check needs a final い and refuses a lone い. The
    // adjectival-noun check needs a final だ.
    const struct {
        std::u16string word;
        WordRefusal verb, adjective, adjectivalNoun;
    } cases[] = {
        {u"書く", WordRefusal::None, WordRefusal::NotEndingInI, WordRefusal::NotEndingInDa},
        {u"する", WordRefusal::CannotRegister, WordRefusal::NotEndingInI, WordRefusal::NotEndingInDa},
        {u"来る", WordRefusal::CannotRegister, WordRefusal::NotEndingInI, WordRefusal::NotEndingInDa},
        {u"る", WordRefusal::CannotRegister, WordRefusal::NotEndingInI, WordRefusal::NotEndingInDa},
        {u"書いた", WordRefusal::NotTerminalForm, WordRefusal::NotEndingInI, WordRefusal::NotEndingInDa},
        {u"高い", WordRefusal::NotTerminalForm, WordRefusal::None, WordRefusal::NotEndingInDa},
        {u"い", WordRefusal::NotTerminalForm, WordRefusal::CannotRegister, WordRefusal::NotEndingInDa},
        {u"静かだ", WordRefusal::NotTerminalForm, WordRefusal::NotEndingInI, WordRefusal::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckSourceVerb(c.word, Ending), c.verb);
        EXPECT_EQ(CheckAdjective(c.word), c.adjective);
        EXPECT_EQ(CheckAdjectivalNoun(c.word), c.adjectivalNoun);
    }
}

TEST(PosQuestionsTest, SourceVerbChoicesAndTheirTypes) {
    // Each case gives the past forms offered, the preselected choice, the choice made, the
    // conjugation type that choice gives and the stem left once that type's ending is cut.
    const struct {
        std::u16string word;
        std::u16string past[3];
        int preselected;
        int chosen;
        int type;
        std::u16string stem;
    } cases[] = {
        {u"書く", {u"書いた", u"書った", u""}, 0, 0, 2, u"書"},
        {u"書く", {u"書いた", u"書った", u""}, 0, 1, 3, u"書"},
        {u"勉強する", {u"勉強すた", u"勉強すった", u"勉強した"}, 0, 2, 16, u"勉強"},
        {u"出てくる", {u"出てくた", u"出てくった", u"出てきた"}, 0, 2, 14, u"出て"},
        {u"走る", {u"走た", u"走った", u""}, 0, 1, 10, u"走"},
        {u"泳ぐ", {u"", u"", u""}, 0, 0, 4, u"泳"},
    };
    for (const auto& c : cases) {
        // With a stored type of 0, every case here preselects the first past form. 書く offers two
        // forms, for types 2 or 3. Words ending in する or くる get a third form that gives types 16
        // and 14. 泳ぐ offers none and is type 4 at once.
        const SourceVerbChoices choices = SourceVerbChoicesOf(c.word, 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(choices.past[i], c.past[i]) << i;
        EXPECT_EQ(choices.pastChoice, c.preselected);
        // The last argument is the imperative choice, which only matters for 来る below.
        const int type = SourceVerbType(choices, c.chosen, 0);
        EXPECT_EQ(type, c.type);
        // 出てくる with type 14 loses the ending くる and keeps 出て.
        EXPECT_EQ(VerbStem(c.word, type, Ending), c.stem);
    }
}

TEST(PosQuestionsTest, KuruAsksItsImperative) {
    // 来る is marked special with 'G'. It offers one past form and asks for its imperative instead,
    // and the imperative choice picks type 1 or 15.
    const SourceVerbChoices choices = SourceVerbChoicesOf(u"来る", 0);
    EXPECT_EQ(choices.special, 'G');
    EXPECT_EQ(choices.past[0], u"来た");
    EXPECT_EQ(choices.imperative[0], u"来ろ");
    EXPECT_EQ(choices.imperative[1], u"来い");
    EXPECT_EQ(SourceVerbType(choices, 0, 0), 1);
    EXPECT_EQ(SourceVerbType(choices, 0, 1), 15);
    // A stored type selects the group and the answer; only the transitivity can change.
    const SourceVerbChoices stored = SourceVerbChoicesOf(u"来る", 15);
    EXPECT_TRUE(stored.fixed);
    EXPECT_EQ(stored.imperativeChoice, 1);
    // With stored type 10, 走る preselects the second past form, the one that gave type 10 above.
    EXPECT_EQ(SourceVerbChoicesOf(u"走る", 10).pastChoice, 1);
}

TEST(PosQuestionsTest, ChineseVerbAndTimeNounCodes) {
    // ChineseVerbChoice inverts ChineseVerbCode over the five codes. Any other code, even an empty
    // one or a bare V or N, falls to choice 1, the V1 code.
    const char* codes[] = {"V0", "V1", "V2", "V3", "VH"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(ChineseVerbCode(i), codes[i]);
        EXPECT_EQ(ChineseVerbChoice(codes[i]), i);
    }
    EXPECT_EQ(ChineseVerbChoice(""), 1);
    EXPECT_EQ(ChineseVerbChoice("V"), 1) << "a Chinese-to-Japanese entry keeps only the V";
    EXPECT_EQ(ChineseVerbChoice("N"), 1);
    // Choice 0 is NJN00 and choice 1 is NJ000, and an unknown code gives 0.
    EXPECT_STREQ(TimeNounCode(0), "NJN00");
    EXPECT_STREQ(TimeNounCode(1), "NJ000");
    EXPECT_EQ(TimeNounChoice("NJ000"), 1);
    EXPECT_EQ(TimeNounChoice("NJN00"), 0);
    EXPECT_EQ(TimeNounChoice(""), 0);
}

TEST(PosQuestionsTest, TargetVerbQuestions) {
    // The question follows the ending: ない asks for the negative form, た or だ ask for the past
    // form, and another verb ending asks for the conjugation. A word with no verb ending, or no
    // text, is refused.
    EXPECT_EQ(TargetVerbQuestionOf(u"食べない"), TargetVerbQuestion::NegativeForm);
    EXPECT_EQ(TargetVerbQuestionOf(u"食べた"), TargetVerbQuestion::PastForm);
    EXPECT_EQ(TargetVerbQuestionOf(u"泳いだ"), TargetVerbQuestion::PastForm);
    EXPECT_EQ(TargetVerbQuestionOf(u"泳ぐ"), TargetVerbQuestion::Conjugation);
    EXPECT_EQ(TargetVerbQuestionOf(u"猫"), TargetVerbQuestion::Refused);
    EXPECT_EQ(TargetVerbQuestionOf(u""), TargetVerbQuestion::Refused);
    // Past and negative forms each have three codes, one for each transitivity; transitivity 2
    // gives DOKU3, not DOKU2, and VerbFormChoice maps each code back to its transitivity.
    const struct {
        bool past;
        int transitivity;
        const char* code;
    } forms[] = {{true, 0, "DOKU0"}, {true, 1, "DOKU1"}, {true, 2, "DOKU3"},
                 {false, 0, "VTNAI"}, {false, 1, "VZNAI"}, {false, 2, "VSNAI"}};
    for (const auto& f : forms) {
        EXPECT_STREQ(VerbFormCode(f.past, f.transitivity), f.code);
        EXPECT_EQ(VerbFormChoice(f.code), f.transitivity);
    }
}

TEST(PosQuestionsTest, TargetVerbConjugation) {
    // 泳ぐ offers two imperatives and four past forms. The code takes the indices of the chosen
    // imperative, past form and transitivity, so past choice 1 with transitivity 0 gives TG000.
    const TargetVerbChoices swim = TargetVerbChoicesOf(u"泳ぐ", "");
    EXPECT_EQ(swim.imperative[0], u"泳げ");
    EXPECT_EQ(swim.imperative[1], u"泳ろ");
    EXPECT_EQ(swim.past[0], u"泳ぎた");
    EXPECT_EQ(swim.past[1], u"泳いだ");
    EXPECT_EQ(swim.past[2], u"泳った");
    EXPECT_EQ(swim.past[3], u"泳んだ");
    EXPECT_EQ(TargetVerbCode(swim, 0, 1, 0), "TG000");
    const TargetVerbChoices study = TargetVerbChoicesOf(u"勉強する", "");
    // Words with a special ending also get a third imperative, which selects codes such as SHTZ0
    // and KHZ00.
    EXPECT_EQ(study.imperative[2], u"勉強しろ");
    EXPECT_EQ(TargetVerbCode(study, 2, 0, 2), "SHTZ0");
    EXPECT_EQ(TargetVerbChoicesOf(u"来る", "").imperative[2], u"来い");
    EXPECT_EQ(TargetVerbCode(TargetVerbChoicesOf(u"来る", ""), 2, 0, 1), "KHZ00");
    EXPECT_EQ(TargetVerbCode(TargetVerbChoicesOf(u"見る", ""), 1, 0, 1), "ZI000");
    // Every code the question gives selects its own answer again.
    const std::u16string words[] = {u"泳ぐ", u"勉強する", u"論ずる", u"来る"};
    for (const std::u16string& word : words)
        for (int imperative = 0; imperative < 3; ++imperative)
            for (int past = 0; past < 4; ++past)
                for (int t = 0; t < 3; ++t) {
                    const TargetVerbChoices c = TargetVerbChoicesOf(word, "");
                    // Only special words have a third imperative, so that index is skipped for 泳ぐ.
                    if (imperative == 2 && !c.special)
                        continue;
                    const std::string code = TargetVerbCode(c, imperative, past, t);
                    const TargetVerbChoices again = TargetVerbChoicesOf(word, code);
                    // Reading the code back must preselect the same three answers, so building the
                    // code again gives it unchanged.
                    EXPECT_EQ(TargetVerbCode(again, again.imperativeChoice, again.pastChoice, again.transitivity), code);
                }
    // A special code on a word without the special ending becomes a godan verb.
    const TargetVerbChoices odd = TargetVerbChoicesOf(u"泳ぐ", "SHT00");
    // Such a word falls back to its first imperative and first past form.
    EXPECT_EQ(odd.imperativeChoice, 0);
    EXPECT_EQ(odd.pastChoice, 0);
}

} // namespace
