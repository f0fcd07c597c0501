// The editor's bilingual document: the framework's document over the document data.
#include "WXBDoc.h"

#include "Application.h"
#include "CharacterTablesResource.h"
#include "CodePages.h"
#include "FileAccess.h"
#include "FileErrors.h"
#include "BilingualFile.h"
#include "BilingualText.h"
#include "TextFileWriter.h"
#include "WideText.h"
#include "TextCodes.h"
#include "FrameWindow.h"
#include "ResourceText.h"
#include "resource.h"

namespace {

HWND MainWindow() {
    CFrameWindow* frame = CApplication::Current()->MainFrame();
    return frame ? frame->GetSafeHwnd() : nullptr;
}

} // namespace

CWXBDoc::CWXBDoc(CTextFileHost& host) : m_host(host) {
    m_data.SetWatcher(this);
    OnCommand(ID_FILE_SAVE, [this] { OnFileSave(); });
    OnCommand(ID_FILE_SAVE_AS, [this] { OnFileSaveAs(); });
}

bool CWXBDoc::OnOpenDocument(const std::wstring& path) {
    // An edit still in the view's buffer belongs to the old texts; a load that makes the view
    // change its panes must not write it into the new ones.
    UpdateAllViews(nullptr, kHintCommitEdit);
    FileBytes bytes;
    DWORD error = 0;
    switch (ReadWholeFile(path, bytes, error)) {
    case FileReadResult::Read:
        break;
    case FileReadResult::OutOfMemory:
        m_openLeftContents = true;
        ShowMessageBox(MainWindow(), IDS_OUT_OF_MEMORY, MB_OK | MB_ICONEXCLAMATION);
        return false;
    case FileReadResult::Failed:
        m_openLeftContents = true;
        ShowMessageBox(MainWindow(), FileErrorMessage(error, path), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    bool tooMany = false;
    m_substitutedOnRead = 0;
    if (IsLinePerSentenceName(path)) {
        LineFileOutcome outcome = ReadLinePerSentenceFile(bytes, m_host.Direction(), m_host.AutoFileCheck(), m_data);
        tooMany = outcome.tooManySentences;
        m_data.SetSwitching(true);
        m_host.LinePerSentenceFileRead(outcome);
        m_data.SetSwitching(false);
    } else {
        TextReadRequest request = m_host.TakeReadRequest();
        // The editor's own Unicode export is read back as sentence pairs, whatever code was asked for.
        BilingualTextOutcome pairs = ReadBilingualText(bytes, m_host.ChineseScript(), SystemCodePages(), m_data);
        if (pairs.recognised) {
            m_data.SetSwitching(true);
            m_host.BilingualTextRead(pairs);
            m_data.SetSwitching(false);
            if (pairs.tooManySentences)
                ShowMessageBox(MainWindow(), IDS_FILE_TOO_LARGE, MB_OK | MB_ICONEXCLAMATION);
            SetModified(false);
            return true;
        }
        TextReadOutcome outcome = ReadTextFile(bytes, request, SystemCodePages(), ProgramCharacterTables(), m_data);
        if (outcome.end == SegmentationEnd::BilingualFile)
            return ReadBilingual(std::move(bytes));
        tooMany = outcome.end == SegmentationEnd::TooManySentences;
        m_substitutedOnRead = outcome.substitutedCharacters;
        m_data.SetSwitching(true);
        m_host.TextFileRead(outcome);
        m_data.SetSwitching(false);
    }
    if (tooMany)
        ShowMessageBox(MainWindow(), IDS_FILE_TOO_LARGE, MB_OK | MB_ICONEXCLAMATION);
    SetModified(false);
    return true;
}

bool CWXBDoc::ReadBilingual(FileBytes bytes) {
    BilingualHeader header = ReadBilingualHeader(bytes);
    m_host.BilingualHeaderRead(header);
    if (!header.accepted) {
        // The failed open leaves a new empty document, never this file's path to be saved over.
        m_data.Clear();
        ShowMessageBox(MainWindow(), IDS_BAD_FILE_FORMAT, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // The document keeps the bytes as its texts.
    if (ReadBilingualBody(std::move(bytes), header, m_data) == BilingualBodyEnd::OutOfMemory) {
        MessageBeep(MB_OK);
        return false;
    }
    m_data.SetSwitching(true);
    m_host.BilingualFileRead(header.direction);
    m_data.SetSwitching(false);
    SetModified(false);
    return true;
}

void CWXBDoc::SetPathName(const std::wstring& path, bool addToRecentFiles) {
    CDocument::SetPathName(path, addToRecentFiles);
    if (m_data.FromText() && !path.empty()) {
        std::wstring title = Title() + WideOf(TitleSuffixOf(m_host.LastLoadCode()), 932);
        // Characters the code page lacks were substituted; the user is to know how many.
        if (m_substitutedOnRead > 0)
            title += FormatResourceString(IDS_CHARACTERS_REPLACED, std::to_wstring(m_substitutedOnRead));
        SetTitle(title);
    }
}

bool CWXBDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument())
        return false;
    m_data.NewDocument();
    return true;
}

void CWXBDoc::DeleteContents() {
    m_data.Clear();
}

bool CWXBDoc::SaveModified() {
    if (m_engineCallInProgress) {
        CFrameWindow* frame = CApplication::Current()->MainFrame();
        ShowMessageBox(frame ? frame->GetSafeHwnd() : nullptr, IDS_CANNOT_EXIT_TRANSLATING,
                       MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return CDocument::SaveModified();
}

void CWXBDoc::OnOpenFailed() {
    // A document that was never set up (the first open of the program) starts empty all the same.
    bool neverSetUp = Title().empty();
    if (m_openLeftContents && !neverSetUp) {
        m_openLeftContents = false;
        return;
    }
    CDocument::OnOpenFailed();
}

bool CWXBDoc::OnSaveDocument(const std::wstring& path) {
    FileBytes bytes;
    int kind = m_data.DocKind();
    UpdateAllViews(nullptr, kHintCommitEdit);
    try {
        if (kind == kFileJapaneseText || kind == kFileChineseText) {
            int language = kind == kFileJapaneseText ? kLangJapanese : kLangChinese;
            TextWriteRequest request = m_host.TextWriteSettings(language);
            request.separatorCodePage = SeparatorCodePage(request.chineseScript);
            bytes = WriteTextFile(m_data, request, SystemCodePages(), ProgramCharacterTables());
        } else if (kind == kFileBilingualUnicode) {
            bytes = WriteBilingualText(m_data, m_host.BilingualTextSettings(), SystemCodePages());
        } else {
            m_data.NoteBilingualSave();
            bytes = WriteBilingualFile(m_data, m_host.Direction(), m_host.ChineseScript());
        }
    } catch (const std::bad_alloc&) {
        ShowMessageBox(MainWindow(), IDS_OUT_OF_MEMORY, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    DWORD error = 0;
    if (!WriteWholeFile(path, bytes, error)) {
        ShowMessageBox(MainWindow(), FileErrorMessage(error, path), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

bool CWXBDoc::DoSave(const std::wstring& path) { return DoSave(path, true); }

bool CWXBDoc::DoSave(const std::wstring& path, bool replace) {
    // A document read from plain text is never overwritten without the dialog.
    SavePlan plan = m_data.PlanSave(path, replace, PathName(), Title());
    std::wstring target = path;
    if (plan.showDialog) {
        SaveFileChoice choice;
        bool chosen = m_host.ChooseSaveFile(plan.suggestedName, replace, m_data.DocKind(), choice);
        m_data.NoteSaveTypeShown(choice.lastTypeShown);
        if (!chosen)
            return false;
        m_data.NoteSaveAsChoice(choice.fileType);
        target = choice.path;
    }
    // The file is written beside its place and moved there only when complete, so a failed
    // save leaves no new file behind and an existing one as it was.
    if (!OnSaveDocument(target))
        return false;
    if (replace) {
        m_substitutedOnRead = 0;
        CDocument::SetPathName(target, true);
        if (m_data.FromText()) {
            std::string suffix = m_host.TitleSuffixAfterTextSave(m_data.DocKind());
            SetTitle(Title() + WideOf(suffix, 932));
        }
    }
    SetModified(false);
    return true;
}

unsigned CWXBDoc::SeparatorCodePage(int chineseScript) const {
    int language = m_data.SeparatorLanguage();
    if (language < 0)
        language = m_host.Direction() == kChineseToJapanese ? kLangChinese : kLangJapanese;
    if (language == kLangJapanese)
        return kCodePageJapanese;
    return chineseScript == 1 ? kCodePageTraditional : kCodePageSimplified;
}

void CWXBDoc::OnStoreCleared() {
    if (!PathName().empty()) {
        std::wstring title = Title();
        SetPathName(std::wstring(), false);
        SetTitle(title);
    }
    UpdateAllViews(nullptr, kHintStoreCleared);
}
