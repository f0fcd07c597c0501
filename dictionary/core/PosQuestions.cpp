// The additional questions' rules.
#include "PosQuestions.h"

namespace {

bool EndsWith(const std::u16string& word, const std::u16string& end) {
    return word.size() >= end.size() && word.compare(word.size() - end.size(), end.size(), end) == 0;
}

// The last n UTF-16 units are removed; a word shorter than n becomes empty. Example: Cut(u"書く", 1)
// gives u"書".
std::u16string Cut(const std::u16string& word, size_t n) { return word.substr(0, word.size() >= n ? word.size() - n : 0); }

// A single-character word is never special. Here 来る gets 'G', while TargetVerbChoicesOf gives 'K'
// to both くる and 来る.
char SpecialOf(const std::u16string& word) {
    if (word.size() <= 1)
        return 0;
    if (EndsWith(word, u"くる"))
        return 'K';
    if (EndsWith(word, u"来る"))
        return 'G';
    if (EndsWith(word, u"する"))
        return 'S';
    if (EndsWith(word, u"ずる"))
        return 'Z';
    return 0;
}

// The three rows are aligned by index: an ending at index i in kTargetRow takes kImperativeRow[i]
// and kContinuativeRow[i]. Example: く at index 1 gives け and き. ゆ has a full-width blank in both
// other rows.
const char16_t kTargetRow[] = u"うくぐすずつづぬふぶむゆる";
const char16_t kImperativeRow[] = u"えけげせぜてでねへべめ　れ";
const char16_t kContinuativeRow[] = u"いきぎしじちぢにひびみ　り";

} // namespace

WordRefusal CheckSourceVerb(const std::u16string& word, const EndingOfType& endingOf) {
    bool verb = false;
    // Types 1 to 17 are tried until one has a non-empty ending that the word ends with. An empty
    // ending is skipped, since it would match every word.
    for (int type = 1; type <= 17 && !verb; ++type) {
        const std::u16string ending = endingOf(type);
        verb = !ending.empty() && EndsWith(word, ending);
    }
    if (!verb)
        return WordRefusal::NotTerminalForm;
    // A bare ending, or a bare くる, 来る, する or ずる, passes the ending check but has no stem left to
    // register.
    if (word.size() == 1 || word == u"くる" || word == u"来る" || word == u"する" || word == u"ずる")
        return WordRefusal::CannotRegister;
    return WordRefusal::None;
}

WordRefusal CheckAdjective(const std::u16string& word) {
    if (!EndsWith(word, u"い"))
        return WordRefusal::NotEndingInI;
    // A lone "い" or "だ" is the ending alone and is refused as unregistrable rather than as a wrong
    // ending.
    return word.size() > 1 ? WordRefusal::None : WordRefusal::CannotRegister;
}

WordRefusal CheckAdjectivalNoun(const std::u16string& word) {
    if (!EndsWith(word, u"だ"))
        return WordRefusal::NotEndingInDa;
    return word.size() > 1 ? WordRefusal::None : WordRefusal::CannotRegister;
}

SourceVerbChoices SourceVerbChoicesOf(const std::u16string& word, int storedType) {
    SourceVerbChoices c;
    c.fixed = storedType != 0;
    c.special = SpecialOf(word);
    const char16_t last = word.empty() ? 0 : word.back();
    // With no stored type (0), the last kana gives the type and group: る is type 1 in group 1, く
    // is type 2 in group 2, and the other listed endings are in group 0. For a stored type, group
    // 1 covers 1, 10 and 14 to 17, and group 2 covers 2 and 3.
    if (!c.fixed) {
        static const struct {
            char16_t ending;
            int type, group;
        } kByEnding[] = {{u'る', 1, 1}, {u'く', 2, 2}, {u'ぐ', 4, 0}, {u'す', 5, 0}, {u'つ', 6, 0},
                         {u'ぬ', 7, 0}, {u'ぶ', 8, 0}, {u'む', 9, 0}, {u'う', 12, 0}};
        for (const auto& e : kByEnding)
            if (e.ending == last) {
                c.type = e.type;
                c.group = e.group;
            }
    } else {
        c.type = storedType;
        if (storedType == 1 || storedType == 10 || (storedType >= 14 && storedType <= 17))
            c.group = 1;
        else if (storedType == 2 || storedType == 3)
            c.group = 2;
    }
    const std::u16string stem1 = Cut(word, 1);
    // Example: "勉強する" gives past forms "勉強すた", "勉強すった" and "勉強した". Type 1 or 15 selects 0, type 10
    // selects 1, and anything else selects 2. Choice 2 falls back to 0 when there is no third
    // form.
    if (c.group == 1) {
        c.past[0] = stem1 + u"た";
        c.past[1] = stem1 + u"った";
        if (c.special == 'K' || c.special == 'S' || c.special == 'Z')
            c.past[2] = Cut(word, 2) + (c.special == 'K' ? u"きた" : c.special == 'S' ? u"した" : u"じた");
        c.pastChoice = c.type == 1 || c.type == 15 ? 0 : c.type == 10 ? 1 : 2;
        if (c.pastChoice == 2 && c.past[2].empty())
            c.pastChoice = 0;
        if (c.special == 'G') {
            c.imperative[0] = stem1 + u"ろ";
            c.imperative[1] = stem1 + u"い";
            c.imperativeChoice = c.type == 1 ? 0 : 1;
        }
    } else if (c.group == 2) {
        c.past[0] = stem1 + u"いた";
        c.past[1] = stem1 + u"った";
        c.pastChoice = c.type == 2 ? 0 : 1;
    }
    return c;
}

// This reverses SourceVerbChoicesOf. In group 1, past 0 gives 1, or 15 for 来る with imperative 1;
// past 1 gives 10; past 2 gives 14 for 'K', 16 for 'S' and 17 otherwise. Group 2 gives 2 or 3.
// Group 0 keeps the type chosen from the ending.
int SourceVerbType(const SourceVerbChoices& c, int pastChoice, int imperativeChoice) {
    if (c.group == 1) {
        if (pastChoice == 0)
            return c.special == 'G' && imperativeChoice == 1 ? 15 : 1;
        if (pastChoice == 1)
            return 10;
        return c.special == 'K' ? 14 : c.special == 'S' ? 16 : 17;
    }
    if (c.group == 2)
        return pastChoice == 0 ? 2 : 3;
    return c.type;
}

std::u16string VerbStem(const std::u16string& word, int type, const EndingOfType& endingOf) {
    const std::u16string ending = endingOf(type);
    // When the word does not end in that type's ending it is returned whole, not cut.
    return EndsWith(word, ending) ? Cut(word, ending.size()) : word;
}

const char* ChineseVerbCode(int choice) {
    static const char* const kCodes[5] = {"V0", "V1", "V2", "V3", "VH"};
    // A choice outside 0 to 4 falls back to "V1", just as ChineseVerbChoice answers 1 for any code
    // it does not know.
    return kCodes[choice >= 0 && choice < 5 ? choice : 1];
}

int ChineseVerbChoice(const std::string& code) {
    if (code.size() < 2 || code[0] != 'V')
        return 1;
    switch (code[1]) {
    case '0': return 0;
    case '2': return 2;
    case '3': return 3;
    case 'H': return 4;
    default: return 1;
    }
}

// Choice 1 and "NJ000" go together; every other choice or code maps to "NJN00" and 0.
const char* TimeNounCode(int choice) { return choice == 1 ? "NJ000" : "NJN00"; }

int TimeNounChoice(const std::string& code) { return code == "NJ000" ? 1 : 0; }

// Only the last character decides. い asks for the negative form, た or だ for the past form, and a
// kana of kTargetRow for the conjugation. Anything else, or an empty word, is refused.
TargetVerbQuestion TargetVerbQuestionOf(const std::u16string& word) {
    if (word.empty())
        return TargetVerbQuestion::Refused;
    const char16_t last = word.back();
    if (last == u'い')
        return TargetVerbQuestion::NegativeForm;
    if (last == u'た' || last == u'だ')
        return TargetVerbQuestion::PastForm;
    return std::u16string(kTargetRow).find(last) != std::u16string::npos ? TargetVerbQuestion::Conjugation
                                                                         : TargetVerbQuestion::Refused;
}

const char* VerbFormCode(bool past, int transitivity) {
    static const char* const kPast[3] = {"DOKU0", "DOKU1", "DOKU3"};
    static const char* const kNegative[3] = {"VTNAI", "VZNAI", "VSNAI"};
    // A transitivity outside 0 to 2 is treated as 0. VerbFormChoice reads an unknown code as 0
    // too.
    const int t = transitivity >= 0 && transitivity < 3 ? transitivity : 0;
    return past ? kPast[t] : kNegative[t];
}

int VerbFormChoice(const std::string& code) {
    if (code == "DOKU1" || code == "VZNAI")
        return 1;
    if (code == "DOKU3" || code == "VSNAI")
        return 2;
    return 0;
}

// The stored code is decoded into 1-based kind, past form and transitivity, defaulting to 1, 1, 1
// for codes not listed. The candidate forms are then built from the word, and everything is
// returned 0-based.
TargetVerbChoices TargetVerbChoicesOf(const std::u16string& word, const std::string& code) {
    TargetVerbChoices c;
    // The stored code as kind (1 godan, 2 ichidan, 3 special), past form and transitivity.
    int kind = 1, past = 1, transitivity = 1;
    auto transitivityOf = [&](const std::string& prefix3) {
        return prefix3 == "TZ" ? 3 : prefix3 == "Z" ? 2 : 1;
    };
    static const char* const kGodan[3][4] = {{"TG003", "TG000", "TG001", "TG002"},
                                             {"ZG003", "ZG000", "ZG001", "ZG002"},
                                             {"TZG03", "TZG00", "TZG01", "TZG02"}};
    // The row is the transitivity and the column the past form. Example: "ZG001" is row 1, column
    // 2, so past is 3 and transitivity 2.
    for (int t = 0; t < 3; ++t)
        for (int p = 0; p < 4; ++p)
            if (code == kGodan[t][p]) {
                kind = 1;
                past = p + 1;
                transitivity = t + 1;
            }
    if (code == "TI000" || code == "ZI000" || code == "TZI00") {
        kind = 2;
        transitivity = transitivityOf(code == "TZI00" ? "TZ" : code.substr(0, 1));
    }
    static const char* const kSpecial[] = {"SHT00", "SHZ00", "SHTZ0", "ZHT00", "ZHZ00", "ZHTZ0", "KHT00", "KHZ00", "KHTZ0"};
    for (const char* s : kSpecial)
        if (code == s) {
            kind = 3;
            // "TZ" anywhere gives 3, a 'Z' as the third character gives 2 (as in "SHZ00"), and the
            // rest give 1. Example: "ZHT00" gives 1, and "SHTZ0" gives 3.
            transitivity = code.find("TZ") != std::string::npos ? 3 : code[2] == 'Z' ? 2 : 1;
        }
    if (code == "KH000")
        kind = 3, transitivity = 1;
    const std::u16string stem = Cut(word, 1);
    const char16_t last = word.empty() ? 0 : word.back();
    const size_t index = std::u16string(kTargetRow).find(last);
    // The first imperative and past forms exist only for an ending in kTargetRow. Example: "書く"
    // gives "書け" and "書きた".
    if (index != std::u16string::npos) {
        c.imperative[0] = stem + kImperativeRow[index];
        c.past[0] = stem + kContinuativeRow[index] + u"た";
    }
    c.imperative[1] = stem + u"ろ";
    c.special = EndsWith(word, u"する") ? 'S' : EndsWith(word, u"ずる") ? 'Z'
              : (EndsWith(word, u"くる") || EndsWith(word, u"来る")) ? 'K' : 0;
    if (c.special == 'S')
        c.imperative[2] = Cut(word, 2) + u"しろ";
    else if (c.special == 'Z')
        c.imperative[2] = Cut(word, 2) + u"じろ";
    else if (EndsWith(word, u"くる"))
        c.imperative[2] = Cut(word, 2) + u"こい";
    else if (EndsWith(word, u"来る"))
        c.imperative[2] = Cut(word, 2) + u"来い";
    // Example: "泳ぐ" ends voiced and gets "泳いだ", while "書く" gets "書いた". The forms in った and んだ are
    // always offered.
    const bool voiced = last == u'ぐ' || last == u'ず' || last == u'づ' || last == u'ぶ';
    c.past[1] = stem + (voiced ? u"いだ" : u"いた");
    c.past[2] = stem + u"った";
    c.past[3] = stem + u"んだ";
    // A special code stored on a word without a special ending is shown as godan with the first
    // past form.
    if (kind == 3 && !c.special) {
        kind = 1;
        past = 1;
    }
    c.imperativeChoice = kind - 1;
    c.pastChoice = past - 1;
    c.transitivity = transitivity - 1;
    return c;
}

// This reverses TargetVerbChoicesOf. Imperative 1 picks the ichidan code by transitivity.
// Imperative 2 picks a special code only for a special word, otherwise falling through to godan.
// Godan uses the past choice, with an out-of-range choice read as 0. Example: imperative 0, past 2
// and transitivity 1 give "ZG001".
std::string TargetVerbCode(const TargetVerbChoices& c, int imperative, int past, int transitivity) {
    const int t = transitivity >= 0 && transitivity < 3 ? transitivity : 0;
    static const char* const kGodan[3][4] = {{"TG003", "TG000", "TG001", "TG002"},
                                             {"ZG003", "ZG000", "ZG001", "ZG002"},
                                             {"TZG03", "TZG00", "TZG01", "TZG02"}};
    if (imperative == 1) {
        static const char* const kIchidan[3] = {"TI000", "ZI000", "TZI00"};
        return kIchidan[t];
    }
    if (imperative == 2 && c.special) {
        static const char* const kS[3] = {"SHT00", "SHZ00", "SHTZ0"};
        static const char* const kZ[3] = {"ZHT00", "ZHZ00", "ZHTZ0"};
        static const char* const kK[3] = {"KHT00", "KHZ00", "KHTZ0"};
        // Any special mark other than 'S' or 'Z' uses the くる codes.
        return (c.special == 'S' ? kS : c.special == 'Z' ? kZ : kK)[t];
    }
    return kGodan[t][past >= 0 && past < 4 ? past : 0];
}
