// Places in the texts of one pane, and how the panes of the view are edited.
#pragma once

#include "CodePages.h"

struct TextPosition {
    int sentence = 0;
    int offset = 0;

    bool operator==(const TextPosition& o) const { return sentence == o.sentence && offset == o.offset; }
    bool operator!=(const TextPosition& o) const { return !(*this == o); }
    bool operator<(const TextPosition& o) const {
        return sentence < o.sentence || (sentence == o.sentence && offset < o.offset);
    }
};

// What each pane holds: panes 0 and 1 the two languages, pane 2 the third-pane text.
struct EditPanes {
    int sourceLanguage = 0;  // of pane 0: 0 Japanese, 1 Chinese; pane 1 holds the other
    int paneCount = 2;
    unsigned codePage[3] = {kCodePageJapanese, kCodePageSimplified, kCodePageJapanese};

    // The document's language column of a pane (0 Japanese, 1 Chinese), or 2 for the third pane.
    int ColumnOf(int pane) const { return pane == 2 ? 2 : pane == 0 ? sourceLanguage : 1 - sourceLanguage; }
};

// What an edit came to: Refused asks for the beep, and the document is as it was.
enum class EditResult { Done, Refused, Nothing };
