// The sentence's word records as the view uses them: the word under the caret with its
// counterpart in the other pane, and the change of one word's translation.
#pragma once

#include "EngineRecords.h"
#include "WXBDocData.h"

#include <string>
#include <string_view>
#include <vector>

// The records of an attachment block (40 bytes each; the first tells how many follow).
std::vector<WordRecord> WordRecordsOf(const CAttachment* block);
// The block holding the records, with the counts after each filled in; a plain block no longer
// wanted, when given, holds them in its own memory.
std::unique_ptr<CAttachment> AttachmentOf(const std::vector<WordRecord>& records,
                                          std::unique_ptr<CAttachment> unused = nullptr);

// A word's byte range in one pane's text, and in the other pane's.
struct WordMatch {
    int record = -1;  // index of the record, -1 when none matched
    int from = 0, to = 0;
    int otherFrom = 0, otherTo = 0;  // empty when the record has nothing on the other side
};

// side 0 source (pane 0), 1 translation (pane 1). The record whose range on that side holds the
// character at byte offset `at`.
WordMatch WordAt(const std::vector<WordRecord>& records, int side, std::string_view text, unsigned codePage,
                 std::string_view otherText, unsigned otherCodePage, int at);

// The record whose range on that side is exactly [from, to) (a record of length 0 never is).
WordMatch WordExactly(const std::vector<WordRecord>& records, int side, std::string_view text, unsigned codePage,
                      std::string_view otherText, unsigned otherCodePage, int from, int to);

// What the word-selection dialog is opened with.
struct WordChoice {
    std::string word;         // in the source language
    std::string translation;  // its current translation
    bool changesForbidden = true;
    int record = -1;
    int translationFrom = 0, translationTo = 0;  // byte range of the translation in the target text
};

// From a selection [from, to) of one sentence in pane 0 or 1.
WordChoice FindWordChoice(const std::vector<WordRecord>& records, int pane, std::string_view source,
                          unsigned sourceCodePage, std::string_view target, unsigned targetCodePage, int from,
                          int to);

// Puts the new translation in place of the chosen one and moves the records after it.
void ApplyWordChoice(const WordChoice& choice, const std::string& newTranslation, unsigned targetCodePage,
                     std::string& target, std::vector<WordRecord>& records);
