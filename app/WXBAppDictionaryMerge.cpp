// "辞書合成" run by the application: the dialog's choice merged by the engine of the current
// direction, the controller program told that the dictionaries are in use meanwhile, and the
// source of a merge of assigned dictionaries taken out of its slot.
#include "ControllerBusy.h"
#include "DicMergeDialog.h"
#include "WXBApp.h"

#include <cstring>

namespace {

const wchar_t* MergeErrorText(int32_t result) {
    switch (result) {
    case -12: return L"出力辞書オープンエラー！";
    case -11: return L"入力辞書オープンエラー！";
    case -4: return L"辞書の 書き込みでエラーが発生しました！";
    case -3: return L"辞書の 読み込みでエラーが発生しました！";
    case -2: return L"辞書が オープンできません！";
    case -1: return L"辞書合成にエラーが発生しました！";
    default: return nullptr;
    }
}

// False when the path does not fit the record's field.
bool CopyPath(char (&field)[kUserDicPathSize], const std::string& path) {
    if (path.size() >= kUserDicPathSize)
        return false;
    std::memcpy(field, path.c_str(), path.size() + 1);
    return true;
}

} // namespace

void CWXBApp::MergeUserDictionaries(HWND owner, CDictionaryHost& host) {
    CDicMergeDialog dialog(owner, host);
    if (dialog.DoModal() != IDOK)
        return;
    PostControllerBusy(true);
    UserDicMergeParameters parameters = {};
    UserDicMergeReport report = {};
    parameters.m_nKind = int32_t(dialog.Kind());
    int32_t result = -1;
    if (CopyPath(parameters.m_szSource, dialog.Source()) && CopyPath(parameters.m_szDestination, dialog.Destination())) {
        HCURSOR previous = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
        result = host.Engine().merge(&parameters, &report, owner);
        ::SetCursor(previous);
    }
    if (result < 0) {
        if (const wchar_t* text = MergeErrorText(result)) {
            ::MessageBeep(MB_ICONWARNING);
            ::MessageBoxW(owner, text, L"辞書合成", MB_OK | MB_ICONWARNING);
        }
        return;
    }
    if (dialog.Kind() == MergeKind::Assigned) {
        const std::array<std::string, 3>& slots = m_userDics.paths[size_t(m_direction)];
        for (int slot = 0; slot < 3; ++slot) {
            if (slots[size_t(slot)] == dialog.Source()) {
                StoreUserDicSlot(m_direction, slot, "");
                break;
            }
        }
        int inUse = 0;
        for (const std::string& path : slots)
            inUse += !path.empty();
        if (inUse <= 1)
            SetUserDicSlotsInUse(inUse);
    }
    PostControllerBusy(false);
}
