// "辞書指定" on a real dialog with the real engines: what OK stores, creates and refuses.
#include "DialogDriver.h"
#include "DictionaryText.h"
#include "FakeDictionaryHost.h"
#include "FreshTestFolder.h"
#include "UserDicAssignDialog.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Each test gets its own folder under its own name. File names are appended to the returned string
// directly, so the expected paths are built the same way.
std::string Folder(const std::string& name) { return FreshTestFolder("userdic-assign-" + name); }

// Slot i of the host is edited in kEdits[i]. Press fills and reads the edits in this order, and
// the Refusals cases name these IDs as the control expected to get the focus.
const int kEdits[3] = {IDC_USERDIC_PATH1, IDC_USERDIC_PATH2, IDC_USERDIC_PATH3};

// Runs the dialog modally through RunDialog. The script finds the window by its caption and fills
// the three edits. Message boxes are answered from answers in order. The run's result, messages
// and focus come back in DialogRun.
DialogRun Press(CFakeDictionaryHost& host, const std::array<std::string, 3>& texts, std::vector<int> answers = {},
                std::array<std::string, 3>* shown = nullptr) {
    DialogScript script;
    // The caption depends on the host's direction, so a Chinese-to-Japanese host needs the other
    // title to be found.
    script.caption = host.Direction() == kChineseToJapanese ? L"辞書指定（中日）" : L"辞書指定（日中）";
    script.fill = [&](HWND dialog) {
        for (int i = 0; i < 3; ++i) {
            // The edit is read before WM_SETTEXT overwrites it, so shown holds what the dialog
            // loaded from host.slots when it opened.
            if (shown)
                (*shown)[size_t(i)] = ItemBytes(dialog, kEdits[i], CP_ACP);
            ::SendMessageW(::GetDlgItem(dialog, kEdits[i]), WM_SETTEXT, 0,
                           LPARAM(WideFromBytes(texts[size_t(i)], CP_ACP).c_str()));
        }
    };
    script.answers = std::move(answers);
    // The dialog works on the fake host, so host.stored records what OK stores and stays empty
    // when OK is refused.
    CUserDicAssignDialog dialog(nullptr, host);
    return RunDialog(script, [&] { return dialog.DoModal(); });
}

std::wstring W(const std::string& text) { return WideFromBytes(text, CP_ACP); }

// Slot 0 starts out naming a dictionary that really exists, because nCreatUserDic_JC returns 0
// once the file is made. Emptying all three edits and pressing OK stores an empty name in every
// slot and shows no message.
TEST(UserDicAssignDialogTest, AllSlotsEmptiedFreeThemAll) {
    const std::string folder = Folder("empty");
    CFakeDictionaryHost host(kJapaneseToChinese);
    ASSERT_EQ(nCreatUserDic_JC((folder + "a").c_str()), 0);
    host.slots = {folder + "a", "", ""};
    std::array<std::string, 3> shown;
    const DialogRun run = Press(host, {"", "", ""}, {}, &shown);
    // Slot 0 holds the name without an extension, yet the edit shows it with ".DIC" added.
    EXPECT_EQ(shown[0], folder + "a.DIC") << "a stored slot is shown with its extension";
    EXPECT_EQ(run.result, IDOK);
    EXPECT_TRUE(run.messages.empty());
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(host.stored[slot], "") << slot;
}

// The one message is the question about creating the file, answered IDYES. The new file passes
// only the Chinese-to-Japanese check, so the dialog uses the engine of the host's direction.
TEST(UserDicAssignDialogTest, ANewDictionaryIsCreatedOnRequestAndStoredWithoutExtension) {
    const std::string folder = Folder("create");
    CFakeDictionaryHost host(kChineseToJapanese);
    const DialogRun run = Press(host, {folder + "mine.DIC", "", ""}, {IDYES});
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0], W("辞書(" + folder + "mine.DIC)が存在しません！\n新規作成しますか？"));
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(host.stored[0], folder + "mine");
    EXPECT_NE(CheckIfUDicFile_CJ((folder + "mine").c_str()), 0);
    EXPECT_EQ(CheckIfUDicFile_JC((folder + "mine").c_str()), 0) << "made for this direction's engine";
}

// The file was created as "a", but the edit names "a.txt". The dialog still asks, quoting the path
// as typed, and on yes stores "a", dropping an extension that is not ".DIC".
TEST(UserDicAssignDialogTest, AnyExtensionNamesTheDictionaryWithoutIt) {
    const std::string folder = Folder("extension");
    ASSERT_EQ(nCreatUserDic_JC((folder + "a").c_str()), 0);
    CFakeDictionaryHost host(kJapaneseToChinese);
    const DialogRun run = Press(host, {folder + "a.txt", "", ""}, {IDYES});
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_NE(run.messages[0].find(W(folder + "a.txt")), std::wstring::npos);
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(host.stored[0], folder + "a");
}

// Each case must keep the dialog open, end with IDCANCEL, show exactly one message, focus the edit
// at fault and store nothing. The duplicate pair differs only in letter case, and the later edit,
// the third, takes the focus.
TEST(UserDicAssignDialogTest, Refusals) {
    const std::string folder = Folder("refusals");
    ASSERT_EQ(nCreatUserDic_JC((folder + "a").c_str()), 0);
    // A ".DIC" file with plain text in it, so the format check rather than the existence check
    // rejects it.
    std::ofstream(folder + "text.DIC") << "no dictionary";
    const struct {
        const char* name;
        std::array<std::string, 3> texts;
        std::vector<int> answers;
        std::wstring message;
        int focused;
    } cases[] = {
        {"relative", {"", "dic\\a.DIC", ""}, {}, L"フルパス名で指定して下さい", IDC_USERDIC_PATH2},
        {"network", {"\\\\server\\share\\a.DIC", "", ""}, {}, L"フルパス名で指定して下さい", IDC_USERDIC_PATH1},
        {"not a dictionary", {"", "", folder + "text.DIC"}, {}, 
         W("指定されたユーザー辞書(" + folder + "text.DIC)はファイルの形式が正しくありません。"), IDC_USERDIC_PATH3},
        {"creation declined", {folder + "none.DIC", "", ""}, {IDNO},
         W("辞書(" + folder + "none.DIC)が存在しません！\n新規作成しますか？"), IDC_USERDIC_PATH1},
        {"duplicates", {"", folder + "A.dic", folder + "a.DIC"}, {}, L"辞書が重複しています", IDC_USERDIC_PATH3},
    };
    for (const auto& c : cases) {
        // A fresh host for each case, so nothing stored by one case can satisfy the empty check of
        // the next.
        CFakeDictionaryHost host(kJapaneseToChinese);
        const DialogRun run = Press(host, c.texts, c.answers);
        EXPECT_TRUE(run.stayedOpen) << c.name;
        EXPECT_EQ(run.result, IDCANCEL) << c.name;
        ASSERT_EQ(run.messages.size(), 1u) << c.name;
        EXPECT_EQ(run.messages[0], c.message) << c.name;
        EXPECT_EQ(run.focusedId, c.focused) << c.name;
        EXPECT_TRUE(host.stored.empty()) << c.name << ": nothing is stored";
    }
    // Answering IDNO to the creation question leaves no file behind.
    EXPECT_EQ(::GetFileAttributesA((folder + "none.DIC").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Slot 1 names a dictionary that was never created. On opening, its edit is empty, no message is
// shown, and the host's slot itself is cleared before OK is pressed.
TEST(UserDicAssignDialogTest, ADeletedDictionaryIsDroppedSilentlyWhenTheDialogOpens) {
    const std::string folder = Folder("deleted");
    CFakeDictionaryHost host(kJapaneseToChinese);
    host.slots = {"", folder + "gone", ""};
    std::array<std::string, 3> shown;
    const DialogRun run = Press(host, {"", "", ""}, {}, &shown);
    EXPECT_EQ(shown[1], "");
    EXPECT_TRUE(run.messages.empty());
    EXPECT_EQ(host.slots[1], "");
    EXPECT_EQ(run.result, IDOK);
}

} // namespace
