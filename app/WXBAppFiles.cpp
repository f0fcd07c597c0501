// The application's file commands: the open dialog, opening by path, the Save As choice and the
// codes a text save writes in.
#include "WXBApp.h"

#include "DocTemplate.h"
#include "Document.h"
#include "FrameWindow.h"
#include "ImmInputSystem.h"
#include "InputSwitch.h"
#include "OpenFileDialog.h"
#include "ResourceText.h"
#include "SaveAsDialog.h"
#include "TextCodes.h"
#include "WideText.h"
#include "WXBView.h"
#include "resource.h"

#include <objbase.h>
#include <shlobj.h>

namespace {

// Compares the tail without regard to case; the length check comes first so the pointer never
// lands before the text's start. For example, "A.LNK" against ".lnk" compares the last 4
// characters ".LNK" and matches.
bool EndsWithNoCase(const std::wstring& text, const wchar_t* tail) {
    size_t length = wcslen(tail);
    return text.size() >= length && _wcsicmp(text.c_str() + text.size() - length, tail) == 0;
}

// The target of a shortcut file; the path itself when it is none or cannot be resolved.
std::wstring ResolveShortcut(const std::wstring& path) {
    if (!EndsWithNoCase(path, L".lnk"))
        return path;
    // S_FALSE (COM already started on this thread) also counts as success, so each successful
    // start is balanced by one CoUninitialize. A failed start, such as another apartment mode,
    // skips it.
    HRESULT comStarted = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::wstring target = path;
    IShellLinkW* link = nullptr;
    // The target replaces the path only when all of these succeed: the link object is created, its
    // file is loaded, and GetPath gives a non-empty path.
    if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                     reinterpret_cast<void**>(&link)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            wchar_t resolved[MAX_PATH] = {};
            if (SUCCEEDED(file->Load(path.c_str(), STGM_READ)) &&
                SUCCEEDED(link->GetPath(resolved, MAX_PATH, nullptr, 0)) && resolved[0])
                target = resolved;
            file->Release();
        }
        link->Release();
    }
    if (SUCCEEDED(comStarted))
        ::CoUninitialize();
    return target;
}

// Without surrounding quotes, absolute, and a shortcut resolved to its target.
std::wstring NormaliseOpenPath(std::wstring path) {
    // Quotes are stripped only when both ends carry one, so a lone quote character of size 1 stays
    // as it is.
    if (path.size() >= 2 && path.front() == L'"' && path.back() == L'"')
        path = path.substr(1, path.size() - 2);
    // A path that was only a pair of quotes comes back empty, without the path call or shortcut
    // resolution.
    if (path.empty())
        return path;
    wchar_t full[MAX_PATH] = {};
    // GetFullPathNameW answers 0 on failure and the needed size when the buffer is too small. In
    // both cases the path stays as given.
    DWORD length = ::GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
    if (length > 0 && length < MAX_PATH)
        path = full;
    // The shortcut is resolved after the path is made absolute, so Load gets a full path.
    return ResolveShortcut(path);
}

} // namespace

// Read from the user store on every call, so changed IME settings take effect at the next dialog.
InputSettings CWXBApp::LoadInputSettings() const {
    InputSettings settings;
    settings.imeAutoChange = m_userStore.GetInt(SettingKey::ImeAutoChange);
    settings.imeAutoOpen = m_userStore.GetInt(SettingKey::ImeAutoOpen);
    settings.selectIMEJPN = m_userStore.GetString(SettingKey::SelectIMEJPN);
    settings.selectIMECHNGB = m_userStore.GetString(SettingKey::SelectIMECHNGB);
    settings.selectIMECHNBIG5 = m_userStore.GetString(SettingKey::SelectIMECHNBIG5);
    settings.gbBig5 = m_chineseScript;
    return settings;
}

// An empty folder, as from a dialog that never changed folder, leaves the stored folder as it was.
void CWXBApp::RememberDocumentFolder(const std::wstring& folder) {
    if (folder.empty())
        return;
    m_docFolder = NarrowOf(folder);
    m_userStore.WriteString(SettingKey::DocFolder, m_docFolder);
}

void CWXBApp::OnFileOpen() {
    HWND owner = MainFrame() ? MainFrame()->GetSafeHwnd() : nullptr;
    CImmInputSystem inputSystem;
    // The last argument is true only for the Japanese-to-Chinese direction.
    SwitchDialogInput(inputSystem, LoadInputSettings(), owner, m_direction == kJapaneseToChinese);

    int storedIndex = m_userStore.GetInt(SettingKey::InputChineseCode);
    // An out-of-range stored index, for example -1 or kTextCodeCount, starts the dialog on code 0.
    if (storedIndex < 0 || storedIndex >= kTextCodeCount)
        storedIndex = 0;
    int storedForm = m_userStore.GetInt(SettingKey::Unicode);
    COpenFileDialog dialog(owner, storedIndex, WideOf(m_userStore.GetString(SettingKey::DocFolder)));
    bool chosen = dialog.DoModal();
    // The folder is kept even when the dialog is cancelled.
    RememberDocumentFolder(dialog.LastFolder());
    if (!chosen)
        return;

    m_inputIndex = dialog.InputIndex();
    m_unicodeForm = UnicodeFormOfIndex(m_inputIndex);
    // Only changed values are written back to the store.
    if (m_inputIndex != storedIndex)
        m_userStore.WriteInt(SettingKey::InputChineseCode, m_inputIndex);
    if (m_unicodeForm != storedForm)
        m_userStore.WriteInt(SettingKey::Unicode, m_unicodeForm);
    // The flag stays set only for this call, so OpenDocumentFile keeps the chosen code. Other
    // opens, such as from the command line, still reset to detection.
    m_forcedCodePending = true;
    OpenDocumentFile(dialog.Path());
    m_forcedCodePending = false;
}

CDocument* CWXBApp::OpenDocumentFile(const std::wstring& path) {
    // Without a template, the user gets the failure message and the caller gets null.
    if (!DocTemplate()) {
        ShowMessageBox(MainFrame() ? MainFrame()->GetSafeHwnd() : nullptr, IDS_FAILED_TO_OPEN,
                       MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    // Only the open dialog and the reopen commands choose a code; every other way detects.
    if (!m_forcedCodePending) {
        m_inputIndex = 0;
        m_unicodeForm = 0;
    }
    // The base class gets the unquoted, absolute, shortcut-resolved path.
    return CApplication::OpenDocumentFile(NormaliseOpenPath(path));
}

bool CWXBApp::ChooseSaveFile(const std::wstring& suggestedName, bool replace, int fileType,
                             SaveFileChoice& choice) {
    HWND owner = MainFrame() ? MainFrame()->GetSafeHwnd() : nullptr;
    std::wstring title = LoadResourceString(replace ? IDS_SAVEFILE : IDS_SAVEFILECOPY);
    // The current form and save code become the dialog's starting choice.
    SaveCode code = {m_unicodeForm, m_chineseSaveCode};
    CSaveAsDialog dialog(owner, title, SuggestedSaveName(suggestedName),
                         WideOf(m_userStore.GetString(SettingKey::DocFolder)), fileType, m_chineseScript, code);
    CImmInputSystem inputSystem;
    // Unlike the open dialog, the last argument here is always true, whatever the direction.
    SwitchDialogInput(inputSystem, LoadInputSettings(), owner, true);
    bool chosen = dialog.DoModal();
    // The type shown and the folder are recorded even when the dialog is cancelled.
    choice.lastTypeShown = dialog.LastTypeShown();
    RememberDocumentFolder(dialog.LastFolder());
    if (!chosen)
        return false;
    choice.path = dialog.ChosenPath();
    choice.fileType = dialog.FileType();
    // The Unicode form is taken for this session only; the Chinese save code is also persisted,
    // and only when it changed.
    m_unicodeForm = dialog.Code().unicodeForm;
    if (dialog.Code().chineseSaveCode != m_chineseSaveCode) {
        m_chineseSaveCode = dialog.Code().chineseSaveCode;
        m_userStore.WriteInt(SettingKey::OutputChineseCode, m_chineseSaveCode);
    }
    return true;
}

TextWriteRequest CWXBApp::TextWriteSettings(int language) const {
    TextWriteRequest request;
    request.language = language;
    request.chineseScript = m_chineseScript;
    request.unicodeForm = m_unicodeForm;
    request.chineseSaveCode = m_chineseSaveCode;
    // Separators keep the code page of the source text they were cut from.
    request.separatorCodePage = m_direction == kJapaneseToChinese ? 932 : (m_chineseScript == 1 ? 950 : 936);
    return request;
}

std::string CWXBApp::TitleSuffixAfterTextSave(int fileType) const {
    return TitleSuffixAfterSave(fileType, SaveCode{m_unicodeForm, m_chineseSaveCode}, m_chineseScript);
}

// Null when there is no template, no document, or a view of another class.
CWXBView* CWXBApp::DocumentView() const {
    CSingleDocTemplate* docTemplate = DocTemplate();
    CDocument* document = docTemplate ? docTemplate->Document() : nullptr;
    return document ? dynamic_cast<CWXBView*>(document->View()) : nullptr;
}

void CWXBApp::BilingualHeaderRead(const BilingualHeader& header) {
    // Third-pane texts are not stored, so no mode of the file's can be shown again.
    CWXBView* view = DocumentView();
    if (view) {
        view->SetThirdPaneMode(ThirdPaneMode::None);
        if (!header.keepThreePane && view->ThreePaneDisplay())
            view->SetThreePaneDisplay(false);
    }
    // A negative script means the header gave none; the switch needs an accepted header whose
    // script differs.
    if (header.accepted && header.chineseScript >= 0 && header.chineseScript != m_chineseScript)
        ChangeScriptForLoad();
}

void CWXBApp::ChangeScriptForLoad() {
    // Any script other than 1 becomes 1. For example, 0 becomes 1 and 1 becomes 0.
    m_chineseScript = m_chineseScript == 1 ? 0 : 1;
    m_scriptSwitchedByLoad = true;
    HWND frame = MainFrame() ? MainFrame()->GetSafeHwnd() : nullptr;
    // Before start-up, or without a frame, the conversion is only marked as due.
    if (!m_started || !frame) {
        m_scriptSwitchDue = true;
        return;
    }
    ::SendMessageW(frame, WM_COMMAND, ID_SCRIPT_CONVERT, 0);
    // Also when the command was disabled: a later Ctrl+J converts again.
    m_scriptSwitchedByLoad = false;
}

// Only the direction is taken from the file.
void CWXBApp::BilingualFileRead(TransDirection direction) { SwitchDirection(direction); }

void CWXBApp::BilingualTextRead(const BilingualTextOutcome& outcome) {
    // The script is switched before the direction, whose switch comes last.
    if (outcome.chineseScript != m_chineseScript)
        ChangeScriptForLoad();
    // Saved again in the form it was read in.
    m_unicodeForm = outcome.unicodeForm;
    if (CWXBView* view = DocumentView()) {
        view->SetThirdPaneMode(ThirdPaneMode::None);
        // Third-pane texts stay in sight, so that saving again keeps them.
        view->SetThreePaneDisplay(outcome.thirdPane);
    }
    SwitchDirection(outcome.direction);
}

BilingualTextRequest CWXBApp::BilingualTextSettings() const {
    BilingualTextRequest request;
    request.direction = TransDirection(m_direction);
    request.chineseScript = m_chineseScript;
    // The dialog always sets a form for this type; a save without one is UTF-16 rather than empty.
    request.unicodeForm = m_unicodeForm == 2 ? 2 : 1;
    if (CWXBView* view = DocumentView()) {
        request.threePanes = view->ThreePaneDisplay();
        switch (view->ThirdPane()) {
        case ThirdPaneMode::BackTranslation:
            request.thirdPane = ThirdPaneContent::BackTranslation;
            break;
        case ThirdPaneMode::Conversion:
            request.thirdPane = ThirdPaneContent::Conversion;
            break;
        case ThirdPaneMode::Pinyin:
            request.thirdPane = ThirdPaneContent::Pinyin;
            break;
        // With no mode, the request keeps its default third-pane content.
        case ThirdPaneMode::None:
            break;
        }
    }
    return request;
}

// Any value other than 1 becomes 0.
void CWXBApp::SetChineseScript(int script) { m_chineseScript = script == 1 ? 1 : 0; }
