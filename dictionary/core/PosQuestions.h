// The additional questions of the entry dialog as rules without windows: which Japanese words
// can be registered as verbs, adjectives and adjectival nouns, the choices each question offers
// with its preselection, and the code or conjugation type that an answer gives.
#pragma once

#include <functional>
#include <string>

// The dictionary-form ending of a conjugation type, as the engine gives it.
using EndingOfType = std::function<std::u16string(int type)>;

enum class WordRefusal { None, NotTerminalForm, CannotRegister, NotEndingInI, NotEndingInDa };

// A Japanese source verb of a new entry: it ends in the dictionary-form ending of a type 1 to 17,
// is longer than one character and is not くる, 来る, する or ずる alone.
WordRefusal CheckSourceVerb(const std::u16string& word, const EndingOfType& endingOf);
// Adjectives end in い, adjectival nouns in だ, each with something before it.
WordRefusal CheckAdjective(const std::u16string& word);
WordRefusal CheckAdjectivalNoun(const std::u16string& word);

// Dialog 136: the conjugation of a Japanese source verb.
struct SourceVerbChoices {
    int group = 0;            // 0 no question, 1 the る group, 2 the く group
    int type = 0;             // the type before the answer
    char special = 0;         // 'K' くる, 'G' 来る, 'S' する, 'Z' ずる
    std::u16string past[3];   // radios 108, 109, 110 (empty: not shown)
    std::u16string imperative[2];  // radios 111, 114, only for 来る
    int pastChoice = 0;
    int imperativeChoice = 0;
    bool fixed = false;       // modify mode: only the transitivity can change
};
// storedType 0 for a new entry.
SourceVerbChoices SourceVerbChoicesOf(const std::u16string& word, int storedType);
int SourceVerbType(const SourceVerbChoices& choices, int pastChoice, int imperativeChoice);
// The word without the dictionary-form ending of its type.
std::u16string VerbStem(const std::u16string& word, int type, const EndingOfType& endingOf);

// Dialog 1548: "はい" gives 22, "いいえ" 21.
inline bool AdjectivalNounTakesNo(int conjugation) { return conjugation != 21; }

// Dialog 1547: radios 108 to 114 as indexes 0 to 4.
const char* ChineseVerbCode(int choice);
int ChineseVerbChoice(const std::string& storedCode);

// Dialog 273: 0 "NJN00" (に), 1 "NJ000".
const char* TimeNounCode(int choice);
int TimeNounChoice(const std::string& storedCode);

// Japanese target verbs: which question a word gets.
enum class TargetVerbQuestion { Refused, NegativeForm, PastForm, Conjugation };
TargetVerbQuestion TargetVerbQuestionOf(const std::u16string& word);

// Dialog 1549: transitivity 0 他動詞, 1 自動詞, 2 どちらにもなる.
const char* VerbFormCode(bool past, int transitivity);
int VerbFormChoice(const std::string& storedCode);

// Dialog 274: imperative 0 (godan), 1 (ichidan), 2 (special); past 0 to 3; transitivity 0 to 2.
struct TargetVerbChoices {
    char special = 0;  // 'S', 'Z', 'K'
    std::u16string imperative[3];
    std::u16string past[4];
    int imperativeChoice = 0, pastChoice = 0, transitivity = 0;
};
TargetVerbChoices TargetVerbChoicesOf(const std::u16string& word, const std::string& storedCode);
std::string TargetVerbCode(const TargetVerbChoices& choices, int imperative, int past, int transitivity);
