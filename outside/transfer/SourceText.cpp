// A decoded source sentence cut into the runs the engines treat apart.
#include "SourceText.h"

namespace transfer {

std::vector<SourceRun> CutIntoRuns(const std::u16string& text) {
    std::vector<SourceRun> runs;
    CutIntoRuns(text, runs);
    return runs;
}

void CutIntoRuns(const std::u16string& text, std::vector<SourceRun>& runs) {
    runs.clear();
    // Most sentences have no line break and no marked span: one run, found by one look at
    // each character (all that could start either sort before the letters).
    size_t first = 0;
    while (first < text.size() && (text[first] > u'[' || (text[first] != u'[' && text[first] != u'\r' &&
                                                          text[first] != u'\n')))
        ++first;
    if (first == text.size()) {
        if (!text.empty())
            runs.push_back({RunKind::Text, 0, text.size()});
        return;
    }
    size_t textStart = 0;
    auto flushText = [&](size_t end) {
        size_t i = textStart;
        while (i < end) {
            size_t j = i;
            while (j < end && text[j] != u'\r' && text[j] != u'\n')
                ++j;
            if (j > i)
                runs.push_back({RunKind::Text, i, j - i});
            size_t k = j;
            while (k < end && (text[k] == u'\r' || text[k] == u'\n'))
                ++k;
            if (k > j)
                runs.push_back({RunKind::LineBreak, j, k - j});
            i = k;
        }
    };
    size_t i = 0;
    while (i + 1 < text.size()) {
        if (text[i] == u'[' && text[i + 1] == u'[') {
            const size_t close = text.find(u"]]", i + 2);
            if (close == std::u16string::npos)
                break;
            flushText(i);
            runs.push_back({RunKind::Protected, i + 2, close - (i + 2)});
            i = close + 2;
            textStart = i;
            continue;
        }
        ++i;
    }
    flushText(text.size());
}

} // namespace transfer
