// Reading back the bilingual Unicode text the editor exports: a header line naming the
// languages, a credit line, then a line for each text of every sentence.
#pragma once

#include "CodePages.h"
#include "SegmentationValues.h"
#include "WXBDocData.h"

// What the header of a bilingual Unicode text says, and what reading its lines found.
struct BilingualTextOutcome {
    bool recognised = false;  // the header and credit lines of a bilingual text
    TransDirection direction = kJapaneseToChinese;
    int unicodeForm = 1;      // 1 UTF-16, 2 UTF-8
    bool thirdPane = false;   // a third line for every sentence
    int thirdPaneLanguage = kLangJapanese;
    int chineseScript = 0;    // the script the Chinese lines were stored in
    size_t substitutedCharacters = 0;
    bool tooManySentences = false;
};

// Reads the file into the document when it is a bilingual Unicode text; leaves the document
// alone otherwise. Chinese lines are stored in the script given, unless only the other one holds
// every character of them.
BilingualTextOutcome ReadBilingualText(const FileBytes& file, int chineseScript, const CCodePages& codePages,
                                       CWXBDocData& document);
