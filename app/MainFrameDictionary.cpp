// The main frame's dictionary commands: "辞書指定", "辞書編集" and "辞書合成", enabled only
// while the editor is idle.
#include "MainFrame.h"

#include "DicEditDialog.h"
#include "UserDicAssignDialog.h"
#include "WXBApp.h"
#include "WXBView.h"
#include "resource.h"

namespace {
// The entry dialog's window has gone; its object is deleted outside its own messages.
constexpr UINT kDicEditorClosed = WM_APP + 0x32;
} // namespace

// All three commands are enabled only while idle, and editing also needs user dictionaries to be
// available. The closed message deletes the editor object.
void CMainFrame::AddDictionaryCommands() {
    OnCommand(ID_DICTIONARY_ASSIGN, [this] { OnDictionaryAssign(); });
    OnUpdate(ID_DICTIONARY_ASSIGN, [this](CCommandUI& ui) { ui.Enable(IdleForDictionaries()); });
    OnCommand(ID_DICTIONARY_EDIT, [this] { OnDictionaryEdit(); });
    OnUpdate(ID_DICTIONARY_EDIT, [this](CCommandUI& ui) {
        ui.Enable(IdleForDictionaries() && TheApp().UserDictionaries().Available());
    });
    OnCommand(ID_DICTIONARY_MERGE, [this] { OnDictionaryMerge(); });
    OnUpdate(ID_DICTIONARY_MERGE, [this](CCommandUI& ui) { ui.Enable(IdleForDictionaries()); });
    OnMessage(kDicEditorClosed, [this](WPARAM, LPARAM) {
        // The object is deleted only once its window is gone. A message that arrives while the
        // window still exists leaves it alone.
        if (m_dicEditor && !m_dicEditor->GetSafeHwnd())
            m_dicEditor.reset();
        return LRESULT(0);
    });
}

bool CMainFrame::IdleForDictionaries() const {
    auto* view = dynamic_cast<CWXBView*>(ActiveView());
    // An existing entry dialog object also blocks the commands, so at most one editor exists.
    return (!view || !view->IsTranslationRunning()) && !m_dicEditor;
}

// Created on first use and then shared by the assign, edit and merge dialogs.
CDictionaryHost& CMainFrame::DictionaryHost() {
    if (!m_dictionaryHost)
        m_dictionaryHost = std::make_unique<CAppDictionaryHost>(TheApp());
    return *m_dictionaryHost;
}

void CMainFrame::OnDictionaryEdit() {
    // Checked again because a command can arrive without an update pass.
    if (!IdleForDictionaries() || !TheApp().UserDictionaries().Available())
        return;
    auto* view = dynamic_cast<CWXBView*>(ActiveView());
    const std::string word = view ? view->DictionaryPrefill() : std::string();
    // The callback captures the window handle, not this. It clears the open flag and posts the
    // deletion so that it runs outside the dialog's own messages.
    HWND frame = m_hWnd;
    m_dicEditor = std::make_unique<CDicEditDialog>(m_hWnd, DictionaryHost(), word, [frame] {
        TheApp().SetDictionaryEditorOpen(false);
        ::PostMessageW(frame, kDicEditorClosed, 0, 0);
    });
    // When the dialog fails to open, the object is dropped and the open flag is never set.
    if (!m_dicEditor->Open()) {
        m_dicEditor.reset();
        return;
    }
    TheApp().SetDictionaryEditorOpen(true);
    ::ShowWindow(m_dicEditor->GetSafeHwnd(), SW_SHOW);
}

void CMainFrame::OnDictionaryAssign() {
    if (!IdleForDictionaries())
        return;
    CWXBApp& app = TheApp();
    CUserDicAssignDialog dialog(m_hWnd, DictionaryHost());
    // Modal, and only OK stores the slots and reconfigures an engine.
    if (dialog.DoModal() != IDOK)
        return;
    app.SetUserDicSlotsInUse(dialog.SlotsInUse());
    // Only the engine of the dialog's direction has new dictionaries.
    app.ConfigureEngine(app.Direction());
}

void CMainFrame::OnDictionaryMerge() {
    if (!IdleForDictionaries())
        return;
    TheApp().MergeUserDictionaries(m_hWnd, DictionaryHost());
}
