// The document's data: the parallel sentence lists, their attachments, and how it is saved.
#include "WXBDocData.h"

#include <algorithm>
#include <new>

namespace {

const std::string kNoText;

bool FitsSentence(const SentenceTexts& s) {
    for (const std::string* text : {&s.japanese, &s.chinese, &s.separator, &s.thirdPane, &s.mark})
        if (text->size() > kMaxSentenceBytes)
            return false;
    return true;
}

} // namespace

CWXBDocData::CWXBDocData() {
    Clear();
}

const std::string& CWXBDocData::Entry(const TextList& list, int i) {
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)] : kNoText;
}

bool CWXBDocData::Replace(TextList& list, int i, std::string text) {
    if (!IsSentence(i) || text.size() > kMaxSentenceBytes)
        return false;
    std::string& kept = list[size_t(i)];
    // A text that fits in the old one's memory is copied there and its own block freed while
    // it is fresh in the cache; the store's blocks stay where they are.
    if (text.size() <= kept.capacity() && kept.capacity() <= 2 * text.size() + 64)
        kept.assign(text);
    else
        kept = std::move(text);
    return true;
}

const std::string& CWXBDocData::Text(int i, int language) const {
    if (language == kLangChinese)
        return Chinese(i);
    return language == kLangJapanese ? Japanese(i) : kNoText;
}

bool CWXBDocData::SetText(int i, int language, std::string text) {
    if (language == kLangJapanese)
        return SetJapanese(i, std::move(text));
    if (language == kLangChinese)
        return SetChinese(i, std::move(text));
    return false;
}

bool CWXBDocData::CommitEdit(int i, int language, std::string text) {
    if (!SetText(i, language, std::move(text)))
        return false;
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
        list->Assign(std::vector<std::string>(1));
    std::vector<std::unique_ptr<CAttachment>> none(1);
    m_aAttach.Assign(std::move(none));
    m_nSentences = 1;
    if (m_pWatcher)
        m_pWatcher->OnStoreCleared();
}

bool CWXBDocData::InsertSentence(int i) {
    if (m_nSentences >= kMaxSentences || i < 0 || i > m_nSentences)
        return false;
    std::vector<SentenceEntry> entries(1);
    entries[0].texts.separator = "\r\n";
    return ReplaceSentences(i, 0, entries);
}

bool CWXBDocData::DeleteSentence(int i) {
    if (!IsSentence(i))
        return false;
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
    entry.texts = {Japanese(i), Chinese(i), Separator(i), ThirdPane(i), Mark(i)};
    if (const CAttachment* block = Attachment(i))
        entry.attachment = block->Clone();
    return entry;
}

bool CWXBDocData::ReplaceSentences(int first, int count, std::vector<SentenceEntry>& entries,
                                   std::vector<SentenceEntry>* removed) {
    if (first < 0 || count < 0 || first + count > m_nSentences)
        return false;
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
    try {
        if (removed)
            removed->reserve(oldCount);
        for (auto* list : {&m_aJapanese, &m_aChinese, &m_aSeparator, &m_aThirdPane, &m_aMark})
            list->Reserve(at + common, extra);
        m_aAttach.Reserve(at + common, extra);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // With room reserved, what follows only moves elements, which cannot throw.
    if (removed) {
        removed->clear();
        for (size_t k = 0; k < oldCount; ++k) {
            size_t i = at + k;
            removed->push_back({{std::move(m_aJapanese[i]), std::move(m_aChinese[i]), std::move(m_aSeparator[i]),
                                 std::move(m_aThirdPane[i]), std::move(m_aMark[i])},
                                std::move(m_aAttach[i])});
        }
    }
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
        SentenceTexts& t = entries[k].texts;
        m_aJapanese[i] = std::move(t.japanese);
        m_aChinese[i] = std::move(t.chinese);
        m_aSeparator[i] = std::move(t.separator);
        m_aThirdPane[i] = std::move(t.thirdPane);
        m_aMark[i] = std::move(t.mark);
        m_aAttach[i] = std::move(entries[k].attachment);
    }
    entries.clear();
    m_nSentences = int(total);
    return true;
}

bool CWXBDocData::ReplaceAll(std::vector<SentenceTexts> sentences) {
    if (sentences.size() > size_t(kMaxSentences) ||
        !std::all_of(sentences.begin(), sentences.end(), FitsSentence))
        return false;
    std::vector<std::string> japanese, chinese, separator, thirdPane, mark;
    std::vector<std::unique_ptr<CAttachment>> attach;
    size_t count = std::max<size_t>(1, sentences.size());
    try {
        sentences.resize(count);
        for (auto* list : {&japanese, &chinese, &separator, &thirdPane, &mark})
            list->reserve(count);
        attach.resize(count);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (SentenceTexts& s : sentences) {
        japanese.push_back(std::move(s.japanese));
        chinese.push_back(std::move(s.chinese));
        separator.push_back(std::move(s.separator));
        thirdPane.push_back(std::move(s.thirdPane));
        mark.push_back(std::move(s.mark));
    }
    m_aJapanese.Assign(std::move(japanese));
    m_aChinese.Assign(std::move(chinese));
    m_aSeparator.Assign(std::move(separator));
    m_aThirdPane.Assign(std::move(thirdPane));
    m_aMark.Assign(std::move(mark));
    m_aAttach.Assign(std::move(attach)); // the old blocks are freed
    m_nSentences = int(count);
    return true;
}

bool CWXBDocData::ReplaceColumns(SentenceColumns columns) {
    std::vector<std::string>* lists[] = {&columns.japanese, &columns.chinese, &columns.separator, &columns.thirdPane};
    size_t count = 1;
    for (const auto* list : lists) {
        count = std::max(count, list->size());
        for (const std::string& text : *list)
            if (text.size() > kMaxSentenceBytes)
                return false;
    }
    if (count > size_t(kMaxSentences))
        return false;
    std::vector<std::string> mark;
    std::vector<std::unique_ptr<CAttachment>> attach;
    try {
        for (auto* list : lists)
            list->resize(count);
        mark.resize(count);
        attach.resize(count);
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_aJapanese.Assign(std::move(columns.japanese));
    m_aChinese.Assign(std::move(columns.chinese));
    m_aSeparator.Assign(std::move(columns.separator));
    m_aThirdPane.Assign(std::move(columns.thirdPane));
    m_aMark.Assign(std::move(mark));
    m_aAttach.Assign(std::move(attach)); // the old blocks are freed
    m_nSentences = int(count);
    return true;
}

void CWXBDocData::NewDocument() {
    Clear();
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
    if (!givenPath.empty() && bilingualForm)
        return plan;
    plan.showDialog = true;
    bool bilingualKind = m_nDocKind == kFileBilingual || m_nDocKind == kFileBilingualUnicode;
    if ((replace && documentPath.empty()) || !bilingualKind)
        plan.suggestedName = title.substr(0, title.find_first_of(L" #%;/\\"));
    else
        plan.suggestedName = documentPath;
    return plan;
}

bool CWXBDocData::ReadFrom(CDocumentFormats& formats, const FileBytes& file) {
    if (formats.Read(*this, file))
        return true;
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
        m_bFromText = false;
        return formats.WriteBilingualFile(*this, file);
    }
}
