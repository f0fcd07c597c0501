// The document's data: the parallel sentence lists, their attachments, and how it is saved.
#pragma once

#include "GapVector.h"
#include "SentenceText.h"
#include "SmallBlocks.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Sentence languages, as the view numbers its source language.
enum SentenceLanguage { kLangJapanese = 0, kLangChinese = 1 };

// File types: the document kinds, the Save As filter indexes and the values of LastLoadForm.
enum FileType {
    kFileUndecided = 0, // a new document; it is saved as a bilingual file
    kFileBilingual = 1,
    kFileJapaneseText = 2,
    kFileChineseText = 3,
    kFileBilingualUnicode = 4,
};

// Character form of the text being read.
enum ReadForm { kReadMultibyte = 0, kReadUtf16 = 1, kReadUtf8 = 2 };

constexpr int kMaxSentences = 99999;
// The view's edit buffer and the bilingual writer's copy buffer hold no more.
constexpr size_t kMaxSentenceBytes = 32767;

using FileBytes = std::vector<unsigned char>;

// One heap block the translation run attaches to a sentence (its word records). The document
// owns it and never looks inside; the translation run may attach a block of its own kind.
class CAttachment {
public:
    // The block's bytes, as its readers take them.
    struct ByteView {
        const unsigned char* bytes;
        size_t count;
        const unsigned char* data() const { return bytes; }
        size_t size() const { return count; }
        bool empty() const { return count == 0; }
        const unsigned char* begin() const { return bytes; }
        const unsigned char* end() const { return bytes + count; }
    };

    CAttachment() = default;
    explicit CAttachment(const std::vector<unsigned char>& bytes) { Refill(bytes.data(), bytes.size()); }
    virtual ~CAttachment() { FreeSmallBlock(m_pBytes, m_nCapacity); }
    CAttachment(const CAttachment&) = delete;
    CAttachment& operator=(const CAttachment&) = delete;

    // A translation run makes one for every sentence.
    static void* operator new(std::size_t size) { return AllocateSmallBlock(size); }
    static void operator delete(void* block, std::size_t size) noexcept { FreeSmallBlock(block, size); }

    ByteView Bytes() const { return {m_pBytes, m_nSize}; }
    // The block given new content, in the memory it holds when that is large enough: a
    // translation run fills the block of the translation it replaces.
    unsigned char* Refill(const void* bytes, size_t size) {
        if (size > m_nCapacity) {
            auto* fresh = static_cast<unsigned char*>(AllocateSmallBlock(size));
            std::memcpy(fresh, bytes, size);
            FreeSmallBlock(m_pBytes, m_nCapacity);  // after the copy: the bytes may have been its own
            m_pBytes = fresh;
            m_nCapacity = size;
        } else if (size > 0) {
            std::memmove(m_pBytes, bytes, size);
        }
        m_nSize = size;
        return m_pBytes;
    }
    // A block of the same kind and content; the undo of an edit keeps one.
    virtual std::unique_ptr<CAttachment> Clone() const {
        auto copy = std::make_unique<CAttachment>();
        copy->Refill(m_pBytes, m_nSize);
        return copy;
    }

private:
    unsigned char* m_pBytes = nullptr;
    size_t m_nSize = 0;
    size_t m_nCapacity = 0;
};

// The texts of one sentence, as a loader hands them over.
struct SentenceTexts {
    std::string japanese;
    std::string chinese;
    std::string separator;
    std::string thirdPane;
    std::string mark;
};

// The texts of every sentence, a list for each kind, as a loader of many sentences hands them
// over; lists shorter than the longest give empty texts.
struct SentenceColumns {
    std::vector<std::string> japanese;
    std::vector<std::string> chinese;
    std::vector<std::string> separator;
    std::vector<std::string> thirdPane;
};

// The same, with every text in one block of bytes (a file as it was read) that the store keeps.
struct BlockColumns {
    FileBytes block;
    std::vector<CSentenceText> japanese;
    std::vector<CSentenceText> chinese;
    std::vector<CSentenceText> separator;
    std::vector<CSentenceText> thirdPane;
};

// One whole sentence with its attachment, as an edit takes it out of the store and puts it back.
struct SentenceEntry {
    SentenceTexts texts;
    std::unique_ptr<CAttachment> attachment;
};

// Told when the store has been cleared, so that the path and the view's own state go too.
class CDocDataWatcher {
public:
    virtual ~CDocDataWatcher() = default;
    virtual void OnStoreCleared() = 0;
};

class CWXBDocData;

// The readers and writers of the file forms; the document only picks which one runs.
class CDocumentFormats {
public:
    virtual ~CDocumentFormats() = default;
    // Detects the text or bilingual form of the file and fills the document.
    virtual bool Read(CWXBDocData& document, const FileBytes& file) = 0;
    virtual bool WriteBilingualFile(const CWXBDocData& document, FileBytes& file) = 0;
    virtual bool WriteJapaneseText(const CWXBDocData& document, FileBytes& file) = 0;
    virtual bool WriteChineseText(const CWXBDocData& document, FileBytes& file) = 0;
    virtual bool WriteBilingualUnicodeText(const CWXBDocData& document, FileBytes& file) = 0;
};

// What a save needs before the file is written.
struct SavePlan {
    bool showDialog = false;
    std::wstring suggestedName; // the Save As dialog's initial file name
};

// The sentence store: parallel lists that always hold m_nSentences entries, 1 to kMaxSentences.
// Texts are multibyte: Japanese in Shift-JIS, Chinese in GB2312 or Big5 by the script mode.
class CWXBDocData {
public:
    CWXBDocData();
    CWXBDocData(const CWXBDocData&) = delete;
    CWXBDocData& operator=(const CWXBDocData&) = delete;

    void SetWatcher(CDocDataWatcher* watcher) { m_pWatcher = watcher; }

    int SentenceCount() const { return m_nSentences; }
    bool IsSentence(int i) const { return i >= 0 && i < m_nSentences; }

    // Texts of sentence i; an empty text for an index outside the store. A text stays valid
    // until it is set again or the store is cleared or replaced.
    std::string_view Japanese(int i) const { return Entry(m_aJapanese, i); }
    std::string_view Chinese(int i) const { return Entry(m_aChinese, i); }
    std::string_view Text(int i, int language) const;
    std::string_view Separator(int i) const { return Entry(m_aSeparator, i); }
    std::string_view ThirdPane(int i) const { return Entry(m_aThirdPane, i); }
    std::string_view Mark(int i) const { return Entry(m_aMark, i); }

    // Replace a text; false, with nothing changed, outside the store, beyond kMaxSentenceBytes or
    // when memory runs out.
    bool SetJapanese(int i, std::string_view text) { return Replace(m_aJapanese, i, text); }
    bool SetChinese(int i, std::string_view text) { return Replace(m_aChinese, i, text); }
    bool SetText(int i, int language, std::string_view text);
    bool SetSeparator(int i, std::string_view text) { return Replace(m_aSeparator, i, text); }
    bool SetThirdPane(int i, std::string_view text) { return Replace(m_aThirdPane, i, text); }
    bool SetMark(int i, std::string_view text) { return Replace(m_aMark, i, text); }
    // An edited language text replaces the old one, and the word records no longer fit it.
    bool CommitEdit(int i, int language, std::string_view text);

    // The block attached to sentence i, or null.
    CAttachment* Attachment(int i) const;
    // Frees the block already attached and keeps the new one (null allowed): 0, or -1 outside
    // the store, where the offered block is freed rather than kept.
    int SetAttachment(int i, std::unique_ptr<CAttachment> block);
    // Hands the block attached to sentence i over to the caller; null when none or outside the
    // store.
    std::unique_ptr<CAttachment> ReleaseAttachment(int i);

    // Leaves one empty sentence, frees every attachment and tells the watcher.
    void Clear();
    // An empty sentence before i (0 <= i <= count) with the separator "\r\n"; false, with
    // nothing changed, at kMaxSentences, for a bad index or when memory runs out.
    bool InsertSentence(int i);
    // Removes sentence i; the only sentence is cleared instead.
    bool DeleteSentence(int i);
    // A copy of sentence i with a copy of its attachment.
    SentenceEntry CopySentence(int i) const;
    // Puts the entries in place of the count sentences from first and hands the old ones back.
    // False, with nothing changed, for a bad range, an over-long text, a result of no sentence
    // or of more than kMaxSentences, or when memory runs out.
    bool ReplaceSentences(int first, int count, std::vector<SentenceEntry>& entries,
                          std::vector<SentenceEntry>* removed = nullptr);
    // A load's whole new content; none leaves one empty sentence. False, with nothing changed,
    // for more than kMaxSentences, an over-long text or when memory runs out.
    bool ReplaceAll(std::vector<SentenceTexts> sentences);
    bool ReplaceColumns(SentenceColumns columns);
    // The same without a copy: the store keeps the block, whose texts must lie inside it.
    bool ReplaceColumns(BlockColumns columns);

    // How the document is saved: a FileType.
    int DocKind() const { return m_nDocKind; }
    // A plain-text file has been read (not a line-per-sentence file) and not saved bilingually.
    bool FromText() const { return m_bFromText; }
    // The form of the last load or Save As choice, a FileType from 1; 1 at start-up.
    int LastLoadForm() const { return m_nLastLoadForm; }

    // The framework's new document: one empty sentence, not yet decided how to save it.
    void NewDocument();
    void NoteBilingualFileRead();
    // Read from a bilingual Unicode text, saved again as one.
    void NoteBilingualTextRead();
    // A bilingual file is written: the document no longer counts as read from plain text.
    void NoteBilingualSave() { m_bFromText = false; }
    // The language whose code page the separators are in, or -1 when no load has said.
    int SeparatorLanguage() const { return m_nSeparatorLanguage; }
    void SetSeparatorLanguage(int language) { m_nSeparatorLanguage = language; }
    // A text file read with that source language; a line-per-sentence file is not "from text".
    void NoteTextFileRead(int sourceLanguage, bool linePerSentence);
    // The file type chosen in the Save As dialog (1 to 4).
    void NoteSaveAsChoice(int fileType);
    // A file type chosen in the Save As dialog before it was closed (1 to 4).
    void NoteSaveTypeShown(int fileType);

    // Whether Save As must be asked, and with which name. givenPath is the caller's, documentPath
    // the document's current one, title the document title.
    SavePlan PlanSave(const std::wstring& givenPath, bool replace, const std::wstring& documentPath,
                      const std::wstring& title) const;

    // A failed read leaves one empty sentence.
    bool ReadFrom(CDocumentFormats& formats, const FileBytes& file);
    // Writes the form of the document kind.
    bool WriteTo(CDocumentFormats& formats, FileBytes& file);

    int ReadForm() const { return m_nReadForm; }
    void SetReadForm(int form) { m_nReadForm = form; }

    // Line lengths while a text is read, for the segmentation's line-length rule.
    void StartLineCount() { m_nLineChars = m_nPrevLineChars = 0; }
    void CountLineBytes(int bytes) { m_nLineChars += bytes; }
    void CountLineFeed() {
        m_nPrevLineChars = m_nLineChars;
        m_nLineChars = 0;
    }
    int LineChars() const { return m_nLineChars; }
    int PrevLineChars() const { return m_nPrevLineChars; }

    // Set while a load has the view switch the direction, so that it keeps the third panes.
    bool IsSwitching() const { return m_bSwitching; }
    void SetSwitching(bool switching) { m_bSwitching = switching; }

private:
    using TextList = CGapVector<CSentenceText>;
    static std::string_view Entry(const TextList& list, int i);
    bool Replace(TextList& list, int i, std::string_view text);
    struct TextLists {
        std::vector<CSentenceText> japanese, chinese, separator, thirdPane, mark;
    };
    // What the texts of the last load of the whole store lie in: the bytes of a file, or the
    // strings a reader handed over. Kept until the next such load, whatever is set meanwhile.
    struct LoadedTexts {
        FileBytes bytes;
        std::vector<SentenceTexts> sentences;
        SentenceColumns columns;
    };
    // Takes over the lists and what their texts lie in; shorter lists get empty texts.
    bool Adopt(TextLists lists, LoadedTexts loaded);

    // Edits move each list's gap to their place, so that editing costs the same anywhere.
    TextList m_aJapanese;
    TextList m_aChinese;
    TextList m_aSeparator;
    TextList m_aThirdPane;
    TextList m_aMark;
    CGapVector<std::unique_ptr<CAttachment>> m_aAttach;
    LoadedTexts m_loaded;
    int m_nSentences = 0;

    int m_nDocKind = kFileUndecided;
    int m_nReadForm = kReadMultibyte;
    int m_nLineChars = 0;
    int m_nPrevLineChars = 0;
    bool m_bFromText = false;
    bool m_bSwitching = false;
    int m_nLastLoadForm = kFileBilingual;
    int m_nSeparatorLanguage = -1;

    CDocDataWatcher* m_pWatcher = nullptr;
};
