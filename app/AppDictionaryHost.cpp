// The dictionary dialogs' host in the editor.
#include "AppDictionaryHost.h"

#include "ChineseByteScript.h"
#include "WXBApp.h"

// Each query reads the application's current direction, so a direction switch between two dialog
// calls changes the slot table, folder and merge setting they see.
TransDirection CAppDictionaryHost::Direction() const { return m_app.Direction(); }

int CAppDictionaryHost::ChineseScript() const { return m_app.ChineseScript(); }

std::array<std::string, 3> CAppDictionaryHost::UserDicSlots() const {
    // The slot table is indexed by the direction's numeric value and gives that direction's three
    // user dictionary paths.
    return m_app.UserDictionaries().paths[size_t(m_app.Direction())];
}

std::string CAppDictionaryHost::UserDicFolder() const { return m_app.UserDictionaryFolder(m_app.Direction()); }

void CAppDictionaryHost::StoreUserDicSlot(int slot, const std::string& path) {
    m_app.StoreUserDicSlot(m_app.Direction(), slot, path);
}

bool CAppDictionaryHost::UserDicPlural() const { return m_app.UserDictionaries().Plural(); }

namespace {
// Each direction keeps its own merge kind, and any direction other than Chinese-to-Japanese uses
// the JC key.
SettingKey MergeKindKey(TransDirection direction) {
    return direction == kChineseToJapanese ? SettingKey::CjMergingDicType : SettingKey::JcMergingDicType;
}
} // namespace

int CAppDictionaryHost::MergeKind() const { return m_app.UserStore().GetInt(MergeKindKey(m_app.Direction())); }

void CAppDictionaryHost::StoreMergeKind(int kind) { m_app.UserStore().WriteInt(MergeKindKey(m_app.Direction()), kind); }

void CAppDictionaryHost::ConvertChineseBytes(std::string& text, bool toTraditional) const {
    ConvertChineseBytesByLibrary(text, toTraditional);
}

InputSettings CAppDictionaryHost::CurrentInputSettings() const { return m_app.LoadInputSettings(); }

// Dialog topics are numbered from 0x20000 plus the dialog resource id, and 1 is the value of
// HELP_CONTEXT. The owner window is not used.
void CAppDictionaryHost::ShowHelp(HWND, UINT dialogId) { m_app.WinHelp(0x20000 + dialogId, 1); }
