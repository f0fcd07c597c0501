// A document and an editor over it for the editing tests, with the whole document compared.
#pragma once

#include "SentenceEditor.h"

#include <string>
#include <vector>

// Shift-JIS and GB2312 texts.
namespace editing_text {
inline const std::string kA = "吾輩は猫である。";
inline const std::string kB = "名前はまだ無い。";
inline const std::string kNiHao = "\xC4\xE3\xBA\xC3";   // 你好
inline const std::string kZaiJian = "\xD4\xD9\xBC\xFB";  // 再见
} // namespace editing_text

// Every text and attachment of every sentence, with the lock and mark bits.
struct DocumentImage {
    std::vector<std::vector<std::string>> sentences;
    std::vector<bool> locks, marks;

    bool operator==(const DocumentImage& o) const {
        return sentences == o.sentences && locks == o.locks && marks == o.marks;
    }
    bool operator!=(const DocumentImage& o) const { return !(*this == o); }
};

inline DocumentImage ImageOf(const CWXBDocData& data, const CSentenceBits& locks, const CSentenceBits& marks) {
    DocumentImage image;
    for (int i = 0; i < data.SentenceCount(); ++i) {
        const CAttachment* block = data.Attachment(i);
        std::string attach = block ? std::string(block->Bytes().begin(), block->Bytes().end()) : "(none)";
        image.sentences.push_back(
            {std::string(data.Japanese(i)), std::string(data.Chinese(i)), std::string(data.Separator(i)),
             std::string(data.ThirdPane(i)), std::string(data.Mark(i)), attach});
        image.locks.push_back(locks.Test(i));
        image.marks.push_back(marks.Test(i));
    }
    return image;
}

class EditingFixture {
public:
    EditingFixture() {
        editor.SetDocument(&data);
        EditPanes panes;
        panes.sourceLanguage = 0;
        panes.paneCount = 3;
        panes.codePage[0] = kCodePageJapanese;
        panes.codePage[1] = kCodePageSimplified;
        panes.codePage[2] = kCodePageJapanese;
        editor.SetPanes(panes);
    }

    // Sentences of Japanese with Chinese translations "中i" and third panes "3i".
    void Fill(const std::vector<std::string>& japanese) {
        std::vector<SentenceTexts> sentences;
        for (size_t i = 0; i < japanese.size(); ++i)
            sentences.push_back({japanese[i], "\xD6\xD0" + std::to_string(i), "\r\n", "3" + std::to_string(i), ""});
        data.ReplaceAll(std::move(sentences));
        editor.Reset();
    }

    DocumentImage Image() const { return ImageOf(data, locks, marks); }

    CWXBDocData data;
    CSentenceBits locks;
    CSentenceBits marks;
    CSentenceEditor editor{locks, marks};
};
