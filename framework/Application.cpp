// The application object: start and exit hooks, the message loop with idle processing,
// the framework profile with its recent files, and the application's commands.
#include "Application.h"

#include "DocTemplate.h"
#include "Document.h"
#include "FrameWindow.h"
#include "FrameworkIds.h"
#include "ResourceText.h"

#include <commdlg.h>

#include <algorithm>

namespace {
// Holds the object most recently constructed; Current() returns it, and the destructor clears it
// only while it still points at that object.
CApplication* g_application = nullptr;
const UINT kSystemTimer = 0x0118;  // caret blinking; no user input
} // namespace

CApplication::CApplication() {
    g_application = this;
    OnCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    OnCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    // The four recent-file commands share one handler, which gets the command id and turns it into
    // a list index.
    OnCommandRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4, [this](UINT id) { OnOpenRecentFile(id); });
    OnUpdateRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4, [this](CCommandUI& ui) {
        CMenuCommandUI* item = dynamic_cast<CMenuCommandUI*>(&ui);
        // With no recent-file list every entry is disabled. With one, only the update for the
        // first entry, and only when it comes from a menu item, is handed to the list; updates for
        // the other ids, and for anything that is not a menu item, do nothing here.
        if (!m_recentFiles)
            ui.Enable(false);
        else if (item && item->Id() == ID_FILE_MRU_FILE1)
            m_recentFiles->UpdateMenu(*item);
    });
    OnCommand(ID_APP_EXIT, [this] { OnAppExit(); });
    OnCommand(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
}

CApplication::~CApplication() {
    // Passing null for both frees whatever printer handles the application still owns.
    SelectPrinter(nullptr, nullptr);
    if (g_application == this)
        g_application = nullptr;
}

CApplication* CApplication::Current() { return g_application; }

int CApplication::Main(HINSTANCE instance, const wchar_t* commandLine, int showCommand) {
    m_instance = instance;
    // A null command line is kept as an empty string.
    m_commandLine = commandLine ? commandLine : L"";
    m_showCommand = showCommand;
    // When InitInstance fails, any main frame it made is destroyed and leftover WM_QUIT messages
    // are drained. ExitInstance still runs, so recent files are written, but -1 is returned
    // instead of its code.
    if (!InitInstance()) {
        if (m_mainFrame && m_mainFrame->GetSafeHwnd())
            ::DestroyWindow(m_mainFrame->GetSafeHwnd());
        // Whatever quit message the destruction posted is not for a loop that never ran.
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        ExitInstance();
        return -1;
    }
    return Run();
}

int CApplication::ExitInstance() {
    // Recent files are written back only when LoadStdProfileSettings has created the list.
    if (m_recentFiles)
        m_recentFiles->Write();
    return m_exitCode;
}

bool CApplication::OnIdle(long count) {
    // Count 0 is the first call after new input: the frame refreshes its toolbars' command states
    // and the document gets its idle call. The base returns true only for count 0, so each idle
    // period makes exactly two calls, with 0 and then 1.
    if (count <= 0) {
        if (m_mainFrame && m_mainFrame->GetSafeHwnd()) {
            ::SendMessageW(m_mainFrame->GetSafeHwnd(), WM_IDLEUPDATECMDUI, TRUE, 0);
            if (m_docTemplate && m_docTemplate->Document())
                m_docTemplate->Document()->OnIdle();
        }
    }
    return count < 1;
}

bool CApplication::PreTranslateMessage(MSG& msg) {
    // Filters run in order: the frame's own handling, then each modeless dialog, then the frame's
    // accelerators. The first one that handles the message stops its dispatch.
    if (m_mainFrame && m_mainFrame->GetSafeHwnd() && m_mainFrame->PreTranslateMessage(msg))
        return true;
    // IsWindow skips dialogs that are destroyed but still listed.
    for (HWND dialog : m_modelessDialogs)
        if (::IsWindow(dialog) && ::IsDialogMessageW(dialog, &msg))
            return true;
    if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST && m_mainFrame && m_mainFrame->GetSafeHwnd()) {
        HWND frame = m_mainFrame->GetSafeHwnd();
        HACCEL accelerators = m_mainFrame->Accelerators();
        // Only keys meant for the frame or its children use the frame's accelerators.
        if (accelerators && (msg.hwnd == frame || ::IsChild(frame, msg.hwnd)) &&
            ::TranslateAcceleratorW(frame, accelerators, &msg))
            return true;
    }
    return false;
}

int CApplication::Run() {
    bool idle = true;
    long idleCount = 0;
    MSG peek;
    // Each pass runs idle work while the queue is empty, calling OnIdle with 0, 1, 2 and so on
    // until it returns false or a message arrives. It then pumps every waiting message, and any
    // message that counts as input restarts idle work from count 0.
    for (;;) {
        while (idle && !::PeekMessageW(&peek, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(idleCount++))
                idle = false;
        }
        do {
            // WM_QUIT ends the loop, and ExitInstance returns, by default, the exit code taken
            // from it.
            if (!PumpMessage())
                return ExitInstance();
            if (IsIdleMessage(m_currentMessage)) {
                idle = true;
                idleCount = 0;
            }
        } while (::PeekMessageW(&peek, nullptr, 0, 0, PM_NOREMOVE));
    }
}

bool CApplication::PumpMessage() {
    if (!::GetMessageW(&m_currentMessage, nullptr, 0, 0)) {
        // WM_QUIT's wParam is the code given to PostQuitMessage.
        m_exitCode = int(m_currentMessage.wParam);
        return false;
    }
    if (!PreTranslateMessage(m_currentMessage)) {
        ::TranslateMessage(&m_currentMessage);
        ::DispatchMessageW(&m_currentMessage);
    }
    return true;
}

bool CApplication::IsIdleMessage(const MSG& msg) {
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
        // A mouse that did not move is no new input.
        if (msg.message == m_lastMouseMessage && msg.pt.x == m_lastMousePoint.x && msg.pt.y == m_lastMousePoint.y)
            return false;
        m_lastMousePoint = msg.pt;
        m_lastMouseMessage = msg.message;
        return true;
    }
    // Paint and the system timer arrive without user input, so they never restart idle work; every
    // other message does.
    return msg.message != WM_PAINT && msg.message != kSystemTimer;
}

void CApplication::LoadStdProfileSettings(size_t recentFileCount) {
    // Replaces any earlier list and reads it at once from m_profile, so the registry key and
    // profile name must be set before this call.
    m_recentFiles = std::make_unique<CRecentFileList>(m_profile, recentFileCount);
    m_recentFiles->Read();
}

void CApplication::AddToRecentFileList(const std::wstring& path) {
    if (m_recentFiles)
        m_recentFiles->Add(path);
}

void CApplication::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate) {
    m_docTemplate = std::move(docTemplate);
}

CDocument* CApplication::OpenDocumentFile(const std::wstring& path) {
    // Without a document template nothing opens and the result is null.
    return m_docTemplate ? m_docTemplate->OpenDocumentFile(path) : nullptr;
}

bool CApplication::ProcessShellCommand(const CCommandLineInfo& info) {
    // A file that cannot be opened has been reported; the program goes on with an empty document.
    if (info.shellCommand == CCommandLineInfo::FileOpen)
        OpenDocumentFile(info.fileName);
    else
        OnFileNew();
    // True when a document exists after the command, whichever branch ran.
    return m_docTemplate && m_docTemplate->Document() != nullptr;
}

void CApplication::AddModelessDialog(HWND dialog) { m_modelessDialogs.push_back(dialog); }

void CApplication::RemoveModelessDialog(HWND dialog) {
    // Erase-remove drops every copy of the handle; a handle not in the list changes nothing.
    m_modelessDialogs.erase(std::remove(m_modelessDialogs.begin(), m_modelessDialogs.end(), dialog),
                            m_modelessDialogs.end());
}

// File New goes through the same OpenDocumentFile path as opening, with an empty path.
void CApplication::OnFileNew() { OpenDocumentFile(std::wstring()); }

void CApplication::OnFileOpen() {
    // Zeroed so the dialog starts with no file name.
    wchar_t buffer[MAX_PATH] = {};
    // Each L'\0' is appended as a character, giving "text\0*.*\0"; the terminator of c_str then
    // adds the final null that ends the filter list.
    std::wstring filter = LoadResourceString(IDS_ALLFILTER) + L'\0' + L"*.*" + L'\0';
    std::wstring title = LoadResourceString(IDS_OPENFILE);
    OPENFILENAMEW ofn = {sizeof ofn};
    ofn.hwndOwner = m_mainFrame ? m_mainFrame->GetSafeHwnd() : nullptr;
    ofn.lpstrFilter = filter.c_str();
    ofn.lpstrFile = buffer;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrTitle = title.c_str();
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    // On cancel or failure nothing opens; on success the buffer holds the chosen path.
    if (::GetOpenFileNameW(&ofn))
        OpenDocumentFile(buffer);
}

void CApplication::OnOpenRecentFile(UINT id) {
    // For example, ID_FILE_MRU_FILE3 (0xE112) gives index 2. An index past the list's current size
    // is ignored.
    size_t index = id - ID_FILE_MRU_FILE1;
    if (!m_recentFiles || index >= m_recentFiles->Size())
        return;
    std::wstring path = (*m_recentFiles)[index];
    // An entry that fails to open is dropped from the list.
    if (!OpenDocumentFile(path))
        m_recentFiles->Remove(index);
}

void CApplication::OnAppExit() {
    // The close goes through the frame's own WM_CLOSE handling; without a frame window the command
    // does nothing.
    if (m_mainFrame && m_mainFrame->GetSafeHwnd())
        ::SendMessageW(m_mainFrame->GetSafeHwnd(), WM_CLOSE, 0, 0);
}
