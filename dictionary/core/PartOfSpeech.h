// The four part-of-speech tables of the entry dialog (Japanese-to-Chinese source and target,
// Chinese-to-Japanese source and target): display names (Shift-JIS), the codes the engines
// store, and how a stored code is shown again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The name shown for a stored code and the combo row it selects (-1: none).
struct ShownPos {
    std::string name;
    int row = -1;
};

constexpr const char kUnknownPosName[] = "********";

// Table 1: Japanese source of JC entries, three bytes per entry.
struct JcSourcePos {
    const char* name;
    uint8_t wordClass, subclass, conjugation;
};
const std::vector<JcSourcePos>& JcSourceTable();
constexpr int kJcSourceVerbRow = 7, kJcSourceAdjectiveRow = 8, kJcSourceAdjVerbRow = 9;
ShownPos ShowJcSource(uint8_t wordClass, uint8_t subclass, uint8_t conjugation);

// Tables 2 to 4: a name and its code string (empty where a question gives the code).
struct CodedPos {
    const char* name;
    const char* code;
};
const std::vector<CodedPos>& JcTargetTable();
const std::vector<CodedPos>& CjSourceTable();
const std::vector<CodedPos>& CjTargetTable();
constexpr int kJcTargetVerbRow = 3, kCjSourceVerbRow = 3;
constexpr int kCjTargetTimeNounRow = 7, kCjTargetVerbRow = 8, kCjTargetAdjectiveRow = 9,
              kCjTargetAdjVerbRow = 10;

ShownPos ShowJcTarget(const std::string& code);
ShownPos ShowCjSource(char code);
ShownPos ShowCjTarget(const std::string& code);

// The 31 Japanese verb codes of CJ targets.
const std::vector<std::string>& JapaneseVerbCodes();

// A name padded with blanks to the width of its list column (8 bytes JC, 10 CJ Japanese).
std::string PaddedPosName(const std::string& name, size_t width);
