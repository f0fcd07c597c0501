// The document's data: the parallel sentence lists, their attachments, and how it is saved.
#include "WXBDocData.h"

#include <algorithm>
#include <new>

namespace {

// Each of the five texts must fit kMaxSentenceBytes; ReplaceSentences and ReplaceAll run this on
// every entry before they change anything, so an over-long text rejects the whole call.
bool FitsSentence(const SentenceTexts& s) {
    for (const std::string* text : {&s.japanese, &s.chinese, &s.separator, &s.thirdPane, &s.mark})
        if (text->size() > kMaxSentenceBytes)
            return false;
    return true;
}

// The returned text refers to the string's own bytes, so the string must outlive it; ReplaceAll
// and ReplaceColumns keep their strings in m_loaded for this reason.
CSentenceText ViewOf(const std::string& text) { return CSentenceText::InBlock(text.data(), text.size()); }

} // namespace

CWXBDocData::CWXBDocData() {
    // The store starts with one empty sentence. No watcher is set yet, so nobody is told.
    Clear();
}

// The bound is the list's own size, not m_nSentences, so any index outside the list gives an empty
// view rather than a read past its end.
std::string_view CWXBDocData::Entry(const TextList& list, int i) {
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)].View() : std::string_view();
}

bool CWXBDocData::Replace(TextList& list, int i, std::string_view text) {
    // IsSentence checks against m_nSentences, so a slot that exists in the list but lies beyond
    // the count is refused too.
    if (!IsSentence(i) || text.size() > kMaxSentenceBytes)
        return false;
    try {
        // The copy is made before the old text goes, which the new one may have been taken from.
        list[size_t(i)] = CSentenceText(text);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

std::string_view CWXBDocData::Text(int i, int language) const {
    if (language == kLangChinese)
        return Chinese(i);
    // Any language other than the two known ones gives an empty text.
    return language == kLangJapanese ? Japanese(i) : std::string_view();
}

bool CWXBDocData::SetText(int i, int language, std::string_view text) {
    if (language == kLangJapanese)
        return SetJapanese(i, text);
    if (language == kLangChinese)
        return SetChinese(i, text);
    return false;
}

bool CWXBDocData::CommitEdit(int i, int language, std::string_view text) {
    if (!SetText(i, language, text))
        return false;
    // The attachment is dropped only after the text was accepted; a refused edit keeps the old
    // word records with the old text.
    m_aAttach[size_t(i)].reset();
    return true;
}

CAttachment* CWXBDocData::Attachment(int i) const {
    return IsSentence(i) ? m_aAttach[size_t(i)].get() : nullptr;
}

int CWXBDocData::SetAttachment(int i, std::unique_ptr<CAttachment> block) {
    if (!IsSentence(i))
        return -1;
    m_aAttach[size_t(i)] = std::move(block);
    return 0;
}

std::unique_ptr<CAttachment> CWXBDocData::ReleaseAttachment(int i) {
    return IsSentence(i) ? std::move(m_aAttach[size_t(i)]) : nullptr;
}

void CWXBDocData::Clear() {
    for (auto* list : {&m_aJapanese, &m_aChinese, &m_aSeparator, &m_aThirdPane, &m_aMark})
        list->Assign(std::vector<CSentenceText>(1));
    // Assign takes a whole vector, so the attachments get a one-slot list of null the same way the
    // texts get one empty text.
    std::vector<std::unique_ptr<CAttachment>> none(1);
    m_aAttach.Assign(std::move(none));
    // The lists are replaced before m_loaded is reset, so no list still refers into the freed
    // bytes or strings. DocKind and the other load flags are left as they were.
    m_loaded = LoadedTexts();
    m_nSentences = 1;
    // The watcher is told last, when the store already holds its one empty sentence.
    if (m_pWatcher)
        m_pWatcher->OnStoreCleared();
}

bool CWXBDocData::InsertSentence(int i) {
    if (m_nSentences >= kMaxSentences || i < 0 || i > m_nSentences)
        return false;
    // i equal to the count appends. ReplaceSentences also checks the count, but this early check
    // saves building the entry.
    std::vector<SentenceEntry> entries(1);
    entries[0].texts.separator = "\r\n";
    return ReplaceSentences(i, 0, entries);
}

bool CWXBDocData::DeleteSentence(int i) {
    if (!IsSentence(i))
        return false;
    // ReplaceSentences refuses a result of no sentence, so the last one goes through Clear, which
    // also drops the loaded bytes and tells the watcher.
    if (m_nSentences == 1) {
        Clear();
        return true;
    }
    std::vector<SentenceEntry> none;
    return ReplaceSentences(i, 1, none);
}

SentenceEntry CWXBDocData::CopySentence(int i) const {
    SentenceEntry entry;
    if (!IsSentence(i))
        return entry;
    // The texts are copied into strings, so the entry stays valid after the store is edited or
    // cleared. A bad index gives empty texts and no attachment.
    entry.texts = {std::string(Japanese(i)), std::string(Chinese(i)), std::string(Separator(i)),
                   std::string(ThirdPane(i)), std::string(Mark(i))};
    if (const CAttachment* block = Attachment(i))
        entry.attachment = block->Clone();
    return entry;
}

bool CWXBDocData::ReplaceSentences(int first, int count, std::vector<SentenceEntry>& entries,
                                   std::vector<SentenceEntry>* removed) {
    if (first < 0 || count < 0 || first + count > m_nSentences)
        return false;
    // Computed in long long. Example: 10 sentences, first 3, count 2, five entries gives 10 - 2 +
    // 5 = 13.
    const long long total = (long long)m_nSentences - count + (long long)entries.size();
    if (total < 1 || total > kMaxSentences)
        return false;
    for (const SentenceEntry& entry : entries)
        if (!FitsSentence(entry.texts))
            return false;
    const size_t at = size_t(first);
    const size_t oldCount = size_t(count);
    const size_t newCount = entries.size();
    const size_t common = std::min(oldCount, newCount);
    const size_t extra = newCount > oldCount ? newCount - oldCount : 0;
    // Everything that can throw (the copies, the taken texts, the room in the lists) happens
    // inside the try, before any member changes; a bad_alloc therefore leaves the store as it was.
    std::vector<CSentenceText> copies;
    std::vector<SentenceEntry> taken;
    try {
        copies.reserve(newCount * 5);
        for (const SentenceEntry& entry : entries) {
            const SentenceTexts& t = entry.texts;
            for (const std::string* text : {&t.japanese, &t.chinese, &t.separator, &t.thirdPane, &t.mark})
                copies.emplace_back(*text);
        }
        if (removed) {
            // The old texts are copied as strings, since the slots that hold them are overwritten
            // or erased below.
            taken.resize(oldCount);
            for (size_t k = 0; k < oldCount; ++k) {
                const size_t i = at + k;
                taken[k].texts = {std::string(m_aJapanese[i].View()), std::string(m_aChinese[i].View()),
                                  std::string(m_aSeparator[i].View()), std::string(m_aThirdPane[i].View()),
                                  std::string(m_aMark[i].View())};
            }
        }
        for (auto* list : {&m_aJapanese, &m_aChinese, &m_aSeparator, &m_aThirdPane, &m_aMark})
            list->Reserve(at + common, extra);
        m_aAttach.Reserve(at + common, extra);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // With room reserved, what follows only moves elements, which cannot throw.
    if (removed) {
        for (size_t k = 0; k < oldCount; ++k)
            taken[k].attachment = std::move(m_aAttach[at + k]);
        // Whatever removed held before ends up in taken and is freed on return.
        removed->swap(taken);
    }
    // The first common slots are overwritten in place; only the rest is erased or inserted at at +
    // common. Example: count 4 with one entry erases three slots at first + 1.
    if (oldCount > newCount) {
        for (auto* list : {&m_aJapanese, &m_aChinese, &m_aSeparator, &m_aThirdPane, &m_aMark})
            list->Erase(at + common, oldCount - newCount);
        m_aAttach.Erase(at + common, oldCount - newCount);
    } else if (extra > 0) {
        for (auto* list : {&m_aJapanese, &m_aChinese, &m_aSeparator, &m_aThirdPane, &m_aMark})
            list->Insert(at + common, extra);
        m_aAttach.Insert(at + common, extra);
    }
    for (size_t k = 0; k < newCount; ++k) {
        size_t i = at + k;
        CSentenceText* texts = &copies[k * 5];
        m_aJapanese[i] = std::move(texts[0]);
        m_aChinese[i] = std::move(texts[1]);
        m_aSeparator[i] = std::move(texts[2]);
        m_aThirdPane[i] = std::move(texts[3]);
        m_aMark[i] = std::move(texts[4]);
        m_aAttach[i] = std::move(entries[k].attachment);
    }
    // The attachments were moved out and the texts copied, so the caller's vector is left empty.
    entries.clear();
    m_nSentences = int(total);
    return true;
}

bool CWXBDocData::ReplaceAll(std::vector<SentenceTexts> sentences) {
    // Every check comes before any allocation; an empty vector is allowed and Adopt turns it into
    // one empty sentence.
    if (sentences.size() > size_t(kMaxSentences) ||
        !std::all_of(sentences.begin(), sentences.end(), FitsSentence))
        return false;
    // The texts stay in the strings handed over, which the store keeps.
    TextLists lists;
    // With the room reserved, the pushes below do not reallocate.
    try {
        for (auto* list : {&lists.japanese, &lists.chinese, &lists.separator, &lists.thirdPane, &lists.mark})
            list->reserve(sentences.size());
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (const SentenceTexts& s : sentences) {
        lists.japanese.push_back(ViewOf(s.japanese));
        lists.chinese.push_back(ViewOf(s.chinese));
        lists.separator.push_back(ViewOf(s.separator));
        lists.thirdPane.push_back(ViewOf(s.thirdPane));
        lists.mark.push_back(ViewOf(s.mark));
    }
    LoadedTexts loaded;
    // Moving the vector keeps each string object in the same buffer, so the views made above stay
    // valid in m_loaded.
    loaded.sentences = std::move(sentences);
    return Adopt(std::move(lists), std::move(loaded));
}

bool CWXBDocData::ReplaceColumns(SentenceColumns columns) {
    TextLists lists;
    const std::vector<std::string>* from[] = {&columns.japanese, &columns.chinese, &columns.separator,
                                              &columns.thirdPane};
    std::vector<CSentenceText>* into[] = {&lists.japanese, &lists.chinese, &lists.separator, &lists.thirdPane};
    // Each column is checked and built in turn into local lists; a failure in a later column
    // returns with the store untouched. The mark list stays empty and Adopt fills it.
    for (size_t k = 0; k < 4; ++k) {
        if (from[k]->size() > size_t(kMaxSentences))
            return false;
        for (const std::string& text : *from[k])
            if (text.size() > kMaxSentenceBytes)
                return false;
        try {
            into[k]->reserve(from[k]->size());
        } catch (const std::bad_alloc&) {
            return false;
        }
        for (const std::string& text : *from[k])
            into[k]->push_back(ViewOf(text));
    }
    LoadedTexts loaded;
    loaded.columns = std::move(columns);
    return Adopt(std::move(lists), std::move(loaded));
}

bool CWXBDocData::ReplaceColumns(BlockColumns columns) {
    const char* begin = reinterpret_cast<const char*>(columns.block.data());
    const char* end = begin + columns.block.size();
    for (const auto* list : {&columns.japanese, &columns.chinese, &columns.separator, &columns.thirdPane}) {
        if (list->size() > size_t(kMaxSentences))
            return false;
        for (const CSentenceText& text : *list)
            if (text.View().size() > kMaxSentenceBytes || !text.Within(begin, end))
                return false;
    }
    TextLists lists = {std::move(columns.japanese), std::move(columns.chinese), std::move(columns.separator),
                       std::move(columns.thirdPane), {}};
    LoadedTexts loaded;
    loaded.bytes = std::move(columns.block);
    return Adopt(std::move(lists), std::move(loaded));
}

bool CWXBDocData::Adopt(TextLists lists, LoadedTexts loaded) {
    std::vector<CSentenceText>* all[] = {&lists.japanese, &lists.chinese, &lists.separator, &lists.thirdPane,
                                         &lists.mark};
    // The longest list sets the count, at least 1. Example: 3 Japanese and 5 Chinese texts give 5
    // sentences, the last two with empty Japanese texts.
    size_t count = 1;
    for (const auto* list : all)
        count = std::max(count, list->size());
    std::vector<std::unique_ptr<CAttachment>> attach;
    // All resizing happens here, before any member is assigned, so a bad_alloc leaves the store
    // unchanged.
    try {
        for (auto* list : all)
            list->resize(count);
        attach.resize(count);
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_aJapanese.Assign(std::move(lists.japanese));
    m_aChinese.Assign(std::move(lists.chinese));
    m_aSeparator.Assign(std::move(lists.separator));
    m_aThirdPane.Assign(std::move(lists.thirdPane));
    m_aMark.Assign(std::move(lists.mark));
    // Every sentence starts with no attachment. The watcher is not told.
    m_aAttach.Assign(std::move(attach)); // the old blocks are freed
    // Moving a vector keeps its elements and bytes where they are, so the texts still lie in them.
    m_loaded = std::move(loaded);
    m_nSentences = int(count);
    return true;
}

void CWXBDocData::NewDocument() {
    Clear();
    // Unlike Clear, this also forgets how the document was loaded; LastLoadForm is kept.
    m_nSeparatorLanguage = -1;
    m_bFromText = false;
    m_nDocKind = kFileUndecided;
}

void CWXBDocData::NoteBilingualFileRead() {
    m_nDocKind = kFileBilingual;
    m_bFromText = false;
    m_nLastLoadForm = kFileBilingual;
}

void CWXBDocData::NoteBilingualTextRead() {
    m_nDocKind = kFileBilingualUnicode;
    m_bFromText = false;
    m_nLastLoadForm = kFileBilingualUnicode;
}

void CWXBDocData::NoteTextFileRead(int sourceLanguage, bool linePerSentence) {
    // The text replaced whatever was loaded before, so the earlier file's kind goes with it.
    m_nDocKind = kFileUndecided;
    m_bFromText = !linePerSentence;
    // Line-per-sentence files have no separators but line ends, the same in every code page.
    if (!linePerSentence)
        m_nSeparatorLanguage = sourceLanguage;
    m_nLastLoadForm = sourceLanguage == kLangChinese ? kFileChineseText : kFileJapaneseText;
}

void CWXBDocData::NoteSaveAsChoice(int fileType) {
    // Values outside 1 to 4 are ignored, leaving kind and last form unchanged.
    if (fileType < kFileBilingual || fileType > kFileBilingualUnicode)
        return;
    m_nDocKind = fileType;
    m_nLastLoadForm = fileType;
}

void CWXBDocData::NoteSaveTypeShown(int fileType) {
    if (fileType >= kFileBilingual && fileType <= kFileBilingualUnicode)
        m_nLastLoadForm = fileType;
}

SavePlan CWXBDocData::PlanSave(const std::wstring& givenPath, bool replace,
                               const std::wstring& documentPath, const std::wstring& title) const {
    SavePlan plan;
    // Only a file read or last chosen as bilingual may be overwritten without asking.
    bool bilingualForm =
        m_nLastLoadForm == kFileBilingual || m_nLastLoadForm == kFileBilingualUnicode;
    // A non-empty path with a bilingual last form is the only case that saves without the dialog.
    if (!givenPath.empty() && bilingualForm)
        return plan;
    plan.showDialog = true;
    bool bilingualKind = m_nDocKind == kFileBilingual || m_nDocKind == kFileBilingualUnicode;
    // Example: the title "notes.txt [SJIS]" is cut at its first space to "notes.txt"; a title with
    // none of these characters is used whole.
    if ((replace && documentPath.empty()) || !bilingualKind)
        plan.suggestedName = title.substr(0, title.find_first_of(L" #%;/\\"));
    else
        plan.suggestedName = documentPath;
    return plan;
}

bool CWXBDocData::ReadFrom(CDocumentFormats& formats, const FileBytes& file) {
    if (formats.Read(*this, file))
        return true;
    // A failed Read may have filled the store partly, so it is cleared, which also tells the
    // watcher.
    Clear();
    return false;
}

bool CWXBDocData::WriteTo(CDocumentFormats& formats, FileBytes& file) {
    switch (m_nDocKind) {
    case kFileJapaneseText:
        return formats.WriteJapaneseText(*this, file);
    case kFileChineseText:
        return formats.WriteChineseText(*this, file);
    case kFileBilingualUnicode:
        return formats.WriteBilingualUnicodeText(*this, file);
    default:
        // An undecided document is written as a bilingual file too. FromText is cleared before the
        // write, so a failed write clears it as well.
        m_bFromText = false;
        return formats.WriteBilingualFile(*this, file);
    }
}
