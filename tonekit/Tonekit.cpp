// Tonekit.dll: the four exports, each one modal dialog built and destroyed within the call.
#include "Tonekit.h"

#include "KeyCustomDlg.h"
#include "KeyLayoutDlg.h"
#include "KeyTypeCreateDlg.h"
#include "SoupinKeyDlg.h"
#include "TableFileStore.h"

namespace {

constexpr int kDialogOK = IDOK;
constexpr int kDialogCancel = IDCANCEL;

// The input method's profile names its double-pinyin table.
std::string SoupinTablePathOfInputMethod() {
    char path[MAX_PATH] = {};
    ::GetPrivateProfileStringA("DicEnv", "SoupinKeyPathName", "\\HanvellV3\\Soupin.stb", path,
                               MAX_PATH, "PYINPUT3.INI");
    return path;
}

// Whatever happens inside, the caller gets a result code and never an exception.
template <typename Body> int Guarded(Body body) {
    try {
        return body();
    } catch (...) {
        return kDialogCancel;
    }
}

// The table read (after any message about it), then its dialog; Cancel when it must not open.
template <typename Dialog, typename Values>
int EditTable(HWND owner, const char* path, TableKind kind, Values (*valuesOf)(const TableBytes&)) {
    if (!path || !*path)
        return kDialogCancel;
    TableForEditing table = LoadTableForEditing(owner, path, kind, Dialog::kCaption);
    if (!table.usable)
        return kDialogCancel;
    Dialog dialog(owner, path, valuesOf(table.payload));
    return int(dialog.DoModal());
}

} // namespace

extern "C" int TONEKIT_CALL Tonekittom(HWND owner, const char* keyTablePath, int32_t) {
    return Guarded([&] {
        return EditTable<CKeyCustomDlg>(owner, keyTablePath, TableKind::Keys, KeySlotsFromPayload);
    });
}

extern "C" int TONEKIT_CALL GBSoupinKeyCustom(HWND owner, const char* soupinTablePath) {
    return Guarded([&] {
        return EditTable<CSoupinKeyDlg>(owner, soupinTablePath, TableKind::Soupin,
                                        SoupinKeysFromPayload);
    });
}

extern "C" int TONEKIT_CALL GBKeyTypeCreate(HWND owner, const char* sourceKeyTablePath) {
    return Guarded([&] {
        CKeyTypeCreateDlg dialog(owner, sourceKeyTablePath ? sourceKeyTablePath : "");
        return dialog.DoModal() == kDialogOK ? kDialogOK : kDialogCancel;
    });
}

extern "C" int TONEKIT_CALL GBKeyHairetuCrt(HWND owner, int32_t layoutKind) {
    return Guarded([&] {
        if (!IsLayoutKind(layoutKind))
            return kDialogCancel;
        SoupinKeys keys;
        if (layoutKind == int(LayoutKind::DoublePinyin)) {
            // Only shown, so a table that is not one simply shows empty keys.
            TableBytes file;
            if (ReadTableFile(WideOf932(SoupinTablePathOfInputMethod()), file) == TableRead::Read &&
                InspectTableFile(file, TableKind::Soupin) != TableFileState::OtherKind)
                keys = SoupinKeysFromPayload(ReadPayload(file, TableKind::Soupin));
        }
        CKeyLayoutDlg dialog(owner, LayoutKind(layoutKind), keys);
        dialog.DoModal();
        return kDialogCancel;
    });
}
