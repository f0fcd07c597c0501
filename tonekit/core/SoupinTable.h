// The double-pinyin table: for each of 30 keys an initial and up to two finals, and which
// finals a key may carry together without spelling two syllables.
#pragma once

#include "TableFile.h"

#include <array>
#include <cstdint>
#include <vector>

constexpr int kSoupinKeyCount = 30;
// Key rows in the order of the file; the last four carry finals only.
constexpr char kSoupinKeyCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ@;,.";
constexpr int kFirstFinalsOnlyRow = 26;
constexpr int kInitialCount = 25; // with index 0, none
constexpr int kFinalCount = 37;   // with index 0, none

struct SoupinKey {
    uint8_t initial = 0;
    uint8_t firstFinal = 0;
    uint8_t secondFinal = 0;
    bool operator==(const SoupinKey& other) const {
        return initial == other.initial && firstFinal == other.firstFinal &&
               secondFinal == other.secondFinal;
    }
};
using SoupinKeys = std::array<SoupinKey, kSoupinKeyCount>;

// Indices past the lists (a damaged file, or a key table read as this one) read as none.
SoupinKeys SoupinKeysFromPayload(const TableBytes& payload);
TableBytes PayloadOfSoupinKeys(const SoupinKeys& keys);

// "<なし>" for index 0; the zero initial and the missing final are spelled "`".
const char* InitialSpelling(int initial);
const char* FinalSpelling(int final);

inline bool CarriesFinalsOnly(int row) {
    return row >= kFirstFinalsOnlyRow;
}

// Whether the initial (1 to 24) and the final (1 to 36) make a syllable.
bool MakesSyllable(int initial, int final);

// Two finals conflict when one initial makes a syllable with each; a final taken by any initial
// conflicts with itself.
bool FinalsConflict(int first, int second);

// A key is ambiguous when it carries two finals that conflict.
bool IsAmbiguous(const SoupinKey& key);

// The finals 1 to 36 that may stand beside the first final, in index order; none when the
// first final is none.
std::vector<int> SecondFinalCandidates(int firstFinal);

const SoupinKeys& KTypePreset();
const SoupinKeys& MTypePreset();
