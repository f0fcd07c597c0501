// Whether a line of an engine's output belongs to its target language: Chinese output with no
// kana and only the characters of GB2312 or Big5, Japanese output with no word or character
// form that only Chinese writes. Judged on the bytes the caller receives.
#pragma once

#include "CharacterTables.h"

#include <cstddef>
#include <string>

// What keeps a line out of its target language; None when nothing does.
enum class ForeignText { None, Kana, OutsideCodePage, Unencodable, ChineseOnlyWord, ChineseOnlyForm };

// bytes in 936 (judged as GB2312) or 950 (Big5); sourceUtf8 tells the question marks that were
// in the source from those the encoder wrote for a character it lacked.
ForeignText ForeignInChinese(const transfer::CCharacterTables& tables, int32_t codePage,
                             const std::string& bytes, const std::string& sourceUtf8);
// bytes in Shift-JIS.
ForeignText ForeignInJapanese(const transfer::CCharacterTables& tables, const std::string& bytes,
                              const std::string& sourceUtf8);

const char* ForeignTextName(ForeignText foreign);

// Lines judged and the share of them with something foreign, with the first such line kept as
// an example.
struct ForeignShare {
    size_t lines = 0;
    size_t foreign = 0;
    std::string example;  // UTF-8
    ForeignText exampleKind = ForeignText::None;

    void Add(ForeignText found, const std::string& lineUtf8);
    double Percent() const { return lines ? 100.0 * double(foreign) / double(lines) : 0.0; }
};
