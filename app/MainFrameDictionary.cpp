// The main frame's dictionary commands: "辞書指定" and "辞書編集", enabled only while the
// editor is idle.
#include "MainFrame.h"

#include "UserDicAssignDialog.h"
#include "WXBApp.h"
#include "WXBView.h"
#include "resource.h"

void CMainFrame::AddDictionaryCommands() {
    OnCommand(ID_DICTIONARY_ASSIGN, [this] { OnDictionaryAssign(); });
    OnUpdate(ID_DICTIONARY_ASSIGN, [this](CCommandUI& ui) { ui.Enable(IdleForDictionaries()); });
}

bool CMainFrame::IdleForDictionaries() const {
    auto* view = dynamic_cast<CWXBView*>(ActiveView());
    return !view || !view->IsTranslationRunning();
}

void CMainFrame::OnDictionaryAssign() {
    if (!IdleForDictionaries())
        return;
    CWXBApp& app = TheApp();
    if (!m_dictionaryHost)
        m_dictionaryHost = std::make_unique<CAppDictionaryHost>(app);
    CUserDicAssignDialog dialog(m_hWnd, *m_dictionaryHost);
    if (dialog.DoModal() != IDOK)
        return;
    app.SetUserDicSlotsInUse(dialog.SlotsInUse());
    // Only the engine of the dialog's direction has new dictionaries.
    app.ConfigureEngine(app.Direction());
}
