// The key table dialog driven through tonekithost: edits, refusals, saving and bad tables.
#include "TonekitHost.h"

#include "TableFile.h"
#include "TopWindows.h"

#include <gtest/gtest.h>

namespace {

// Control ids as the tests use them: kFunctions lists the function rows, kAssigned the keys of the
// chosen row, kKeys is the key chooser and kShift its Shift box.
constexpr int kTypeName = 1000, kStates = 1002, kFunctions = 1003, kAssigned = 1004, kShift = 1005;
constexpr int kKeys = 1007, kChange = 1008, kAdd = 1009, kDelete = 1010;
// These are positions in the key chooser's list, not key codes; the first test checks that
// position 14 reads F4.
constexpr int kEnterInChooser = 2, kEscInChooser = 4, kF4InChooser = 14;
const wchar_t kCaption[] = L"キーカスタマイズ";

// BM_SETCHECK alone does not notify the dialog, so a BN_CLICKED command follows to run its
// handler; both are sent, so the new state is taken when this returns.
void SetCheck(HWND dialog, int id, bool on) {
    ::SendMessageW(::GetDlgItem(dialog, id), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

// Clicks the button and expects the dialog's refusal with the text.
void ExpectRefusal(HWND dialog, int button, const std::wstring& text) {
    // A sent click would not return while the modal refusal box is up, so the click is posted and
    // the box is looked for among the dialog's owned windows.
    Click(dialog, button);
    HWND box = WaitForOwnedBox(dialog);
    ASSERT_NE(box, nullptr) << "no message for button " << button;
    EXPECT_EQ(MessageBoxText(box), text);
    wchar_t caption[64] = {};
    ::GetWindowTextW(box, caption, 64);
    EXPECT_EQ(std::wstring(caption), kCaption);
    AnswerBox(box, IDOK);
}

// The row is chosen first because the key chooser stays empty until a function row is selected;
// Press sends Add, so the lists read next already show the result.
void AddKey(HWND dialog, int functionRow, int chooserPosition, bool shift) {
    ChooseListItem(dialog, kFunctions, functionRow);
    ChooseComboItem(dialog, kKeys, chooserPosition);
    SetCheck(dialog, kShift, shift);
    Press(dialog, kAdd);
}

// Each (index, value) pair is written over a copy of base as four little-endian bytes at 517 + 4 *
// index; index 1 with 0x01430000 fills bytes 521 to 524 with 00 00 43 01. An index is a state
// times 30 plus a slot, as the second test builds 3 * 30 + 20.
TableBytes KeyTableWith(std::initializer_list<std::pair<int, uint32_t>> slots,
                        const TableBytes& base) {
    TableBytes file = base;
    for (auto [index, value] : slots)
        for (int i = 0; i < 4; ++i)
            file[517 + 4 * index + i] = uint8_t(value >> (8 * i));
    return file;
}

bool Contains(const std::wstring& text, const std::wstring& part) {
    return text.find(part) != std::wstring::npos;
}

} // namespace

TEST(TonekitKeyTable, ANewTableHoldsTheAddedKeysBehindTheListedHeader) {
    TableFolder folder;
    std::wstring path = folder.Path(L"ソフト入力.ktb"); // ソ has the trail byte 0x5C
    {
        TonekitHost host(L"Tonekittom", path);
        HWND dialog = host.WaitForDialog(kCaption);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(ItemText(dialog, kTypeName), L"ソフト入力");
        std::vector<std::wstring> rows = ListItems(dialog, kFunctions);
        ASSERT_EQ(rows.size(), 14u);
        for (const std::wstring& row : rows)
            EXPECT_TRUE(Contains(row, L"|割当なし")) << row;
        EXPECT_TRUE(ComboItems(dialog, kKeys).empty());

        ChooseListItem(dialog, kFunctions, 1);
        std::vector<std::wstring> keys = ComboItems(dialog, kKeys);
        ASSERT_EQ(keys.size(), 20u);
        EXPECT_EQ(keys[13], L"PageUp");
        EXPECT_EQ(keys[kF4InChooser], L"F4");
        EXPECT_EQ(keys[15], L"F5");

        // Row 1 gets Shift+Enter; the selection stays on row 1 and the row's text shows the key
        // after its bar.
        AddKey(dialog, 1, kEnterInChooser, true);
        EXPECT_EQ(ListItems(dialog, kAssigned), std::vector<std::wstring>{L"Shift+Enter"});
        EXPECT_TRUE(Contains(ListItems(dialog, kFunctions)[1], L"|Shift+Enter"));
        EXPECT_EQ(::SendMessageW(::GetDlgItem(dialog, kFunctions), LB_GETCURSEL, 0, 0), 1);
        AddKey(dialog, 2, kEnterInChooser, false); // plain Enter is another key
        ChooseListItem(dialog, kFunctions, 3);
        ChooseComboItem(dialog, kKeys, kEnterInChooser);
        // Row 3 asks for the plain Enter that row 2 now holds, so Add is refused with the in-use
        // message.
        ExpectRefusal(dialog, kAdd, L"このキーの割り当ては他で使用されています");
        // OK saves and ends the host; these tests see exit code 1 after OK and 2 after Cancel or a
        // refusal on opening.
        Click(dialog, IDOK);
        EXPECT_EQ(host.WaitForExit(), 1u);
    }
    // Apart from slots 1 and 2, the saved file must equal a fresh key table byte for byte.
    TableBytes expected =
        KeyTableWith({{1, 0x01430000}, {2, 0x01030000}}, NewTableFile(TableKind::Keys));
    EXPECT_EQ(TableFolder::Read(path), expected);
    EXPECT_EQ(folder.FileNames(),
              std::vector<std::wstring>{L"ソフト入力.ktb"}); // no temporary left

    TonekitHost again(L"Tonekittom", path);
    HWND dialog = again.WaitForDialog(kCaption);
    ASSERT_NE(dialog, nullptr);
    std::vector<std::wstring> rows = ListItems(dialog, kFunctions);
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_TRUE(Contains(rows[1], L"|Shift+Enter"));
    EXPECT_TRUE(Contains(rows[2], L"|Enter"));
    Click(dialog, IDCANCEL);
    EXPECT_EQ(again.WaitForExit(), 2u);
}

TEST(TonekitKeyTable, StateThreeSkipsSlotTwentyAndASaveKeepsTheForeignHeader) {
    TableFolder folder;
    std::wstring path = folder.Path(L"mine.ktb");
    // The first 517 bytes get a pattern that no new table writes, so the save can be checked to
    // leave them untouched.
    TableBytes original(1024);
    for (size_t i = 0; i < 517; ++i)
        original[i] = uint8_t(i * 13 + 1); // neither "HEAD " nor a tag: never checked
    // Slot 20 of state 3 gets 0x01140000 and slot 21 gets 0x01030000, the value the first test
    // saved for plain Enter.
    original = KeyTableWith({{3 * 30 + 20, 0x01140000}, {3 * 30 + 21, 0x01030000}}, original);
    TableFolder::Write(path, original);
    {
        TonekitHost host(L"Tonekittom", path);
        HWND dialog = host.WaitForDialog(kCaption);
        ASSERT_NE(dialog, nullptr);
        ChooseComboItem(dialog, kStates, 3);
        std::vector<std::wstring> rows = ListItems(dialog, kFunctions);
        // State 3 lists 22 rows with slot 20 left out, so row 20 shows slot 21 and its Enter.
        ASSERT_EQ(rows.size(), 22u);
        EXPECT_EQ(rows[19].rfind(L"変換中の文節を半角変換", 0), 0u);
        EXPECT_EQ(rows[20].rfind(L"変換中の文節の先頭一文字確定", 0), 0u);
        EXPECT_TRUE(Contains(rows[20], L"|Enter"));

        // Choosing the assigned key loads it back into the chooser and the Shift box, for Change
        // to edit in place.
        ChooseListItem(dialog, kFunctions, 20);
        ChooseListItem(dialog, kAssigned, 0);
        EXPECT_EQ(::SendMessageW(::GetDlgItem(dialog, kKeys), CB_GETCURSEL, 0, 0), kEnterInChooser);
        EXPECT_EQ(::SendMessageW(::GetDlgItem(dialog, kShift), BM_GETCHECK, 0, 0), BST_UNCHECKED);
        // F4 sits in the hidden slot 20 only, which is no conflict.
        ChooseComboItem(dialog, kKeys, kF4InChooser);
        Press(dialog, kChange);
        EXPECT_EQ(ListItems(dialog, kAssigned), std::vector<std::wstring>{L"F4"});
        Click(dialog, IDOK);
        EXPECT_EQ(host.WaitForExit(), 1u);
    }
    TableBytes saved = TableFolder::Read(path);
    ASSERT_EQ(saved.size(), 1024u);
    // The header bytes before offset 517 must survive the save unchanged.
    EXPECT_TRUE(std::equal(saved.begin(), saved.begin() + 517, original.begin()));
    // Slot 21 now holds the same value as the hidden slot 20, which the save kept as it was.
    EXPECT_EQ(SlotAt(saved, 3, 21), 0x01140000u);
    EXPECT_EQ(SlotAt(saved, 3, 20), 0x01140000u);
}

TEST(TonekitKeyTable, AFourthKeyIsRefusedAndDeletingMovesTheLaterKeysForward) {
    TableFolder folder;
    std::wstring path = folder.Path(L"three.ktb");
    // Slot 0 of state 0 gets 0x03030405, which the dialog lists as three keys: Enter, Space and
    // Esc.
    TableBytes original = KeyTableWith({{0, 0x03030405}}, NewTableFile(TableKind::Keys));
    TableFolder::Write(path, original);
    TonekitHost host(L"Tonekittom", path);
    HWND dialog = host.WaitForDialog(kCaption);
    ASSERT_NE(dialog, nullptr);
    ChooseListItem(dialog, kFunctions, 0);
    EXPECT_EQ(ListItems(dialog, kAssigned),
              (std::vector<std::wstring>{L"Enter", L"Space", L"Esc"}));
    ChooseComboItem(dialog, kKeys, kF4InChooser);
    // With three keys on the row Add is refused, and with no assigned key selected so is Change.
    ExpectRefusal(dialog, kAdd, L"登録できるキーは３つまでです");
    ExpectRefusal(dialog, kChange, L"変更の対象のキーが選択されていません");
    ChooseListItem(dialog, kAssigned, 0);
    // Deleting the first key moves the other two forward and leaves nothing selected, so a second
    // Delete is refused.
    Press(dialog, kDelete);
    EXPECT_EQ(ListItems(dialog, kAssigned), (std::vector<std::wstring>{L"Space", L"Esc"}));
    ExpectRefusal(dialog, kDelete, L"削除するキーが選択されていません");
    Click(dialog, IDOK);
    EXPECT_EQ(host.WaitForExit(), 1u);
    EXPECT_EQ(SlotAt(TableFolder::Read(path), 0, 0), 0x02040500u);
}

TEST(TonekitKeyTable, BuiltInTypesCannotBeEditedAndCancelWritesNothing) {
    TableFolder folder;
    std::wstring path = folder.Path(L"Ａタイプ.ktb");
    // The path does not exist when the host starts; the built-in type still opens, with its three
    // edit buttons disabled.
    TonekitHost host(L"Tonekittom", path);
    HWND dialog = host.WaitForDialog(kCaption);
    ASSERT_NE(dialog, nullptr);
    for (int id : {kChange, kAdd, kDelete})
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dialog, id))) << id;
    // The window menu's last item opens the version dialog.
    ::PostMessageW(dialog, WM_SYSCOMMAND, 16, 0);
    HWND version = WaitForOwnedBox(dialog);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(WindowTitle(version), L"バージョン情報");
    AnswerBox(version, IDOK);
    Click(dialog, IDCANCEL);
    EXPECT_EQ(host.WaitForExit(), 2u);
    EXPECT_EQ(::GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(TonekitKeyTable, TablesThatAreNotKeyTablesAreRefusedWithAMessage) {
    struct Case {
        TableBytes file;
        const wchar_t* message;
    } cases[] = {
        {NewTableFile(TableKind::Soupin),
         L"このファイルは双ピンテーブルです。入力タイプとしては開けません。"},
        {TableBytes(kLargestTableFile + 1, 0),
         L"このファイルはテーブルファイルではありません（大きすぎます）。"},
    };
    TableFolder folder;
    std::wstring path = folder.Path(L"other.ktb");
    // Each case writes the file and must be met by a box with the dialog's caption and no owner,
    // which WaitForDialog finds; the file must stay as written.
    for (const Case& c : cases) {
        TableFolder::Write(path, c.file);
        TonekitHost host(L"Tonekittom", path);
        HWND box = host.WaitForDialog(kCaption);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(MessageBoxText(box), c.message);
        AnswerBox(box, IDOK);
        EXPECT_EQ(host.WaitForExit(), 2u);
        EXPECT_EQ(TableFolder::Read(path), c.file);
    }
}

TEST(TonekitKeyTable, AShortTableIsReportedThenEditedAndCompleted) {
    TableFolder folder;
    std::wstring path = folder.Path(L"short.ktb");
    TableBytes shortFile = KeyTableWith({{0, 0x01050000}}, NewTableFile(TableKind::Keys));
    // Cut to 600 bytes, the file still holds slot 0 of state 0, which lies at bytes 517 to 520.
    shortFile.resize(600);
    TableFolder::Write(path, shortFile);
    TonekitHost host(L"Tonekittom", path);
    HWND box = host.WaitForDialog(kCaption);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box),
              L"テーブルファイルが途中で切れています。読めない部分は空として扱います。");
    AnswerBox(box, IDOK);
    // The editing dialog appears only after the truncation notice is answered, found by the same
    // caption.
    HWND dialog = host.WaitForDialog(kCaption);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Contains(ListItems(dialog, kFunctions)[0], L"|Esc"));
    Click(dialog, IDOK);
    EXPECT_EQ(host.WaitForExit(), 1u);
    TableBytes saved = TableFolder::Read(path);
    // The save writes the full 1024 bytes and keeps the slot that could be read.
    ASSERT_EQ(saved.size(), 1024u);
    EXPECT_EQ(SlotAt(saved, 0, 0), 0x01050000u);
}

TEST(TonekitKeyTable, ASaveThatCannotBeWrittenSaysSoAndKeepsTheDialogOpen) {
    TableFolder folder;
    struct Case {
        std::wstring path;
        bool readOnly;
        const wchar_t* message;
    } cases[] = {
        {folder.Path(L"locked.ktb"), true, L"テーブルファイルに書き込めません"},
        {folder.Path(L"no such folder\\new.ktb"), false, L"テーブルファイルが作成できません"},
    };
    // One case makes the file read-only, the other names a missing folder; OK after an edit must
    // bring the message and leave the dialog open.
    for (const Case& c : cases) {
        TableBytes original = NewTableFile(TableKind::Keys);
        if (c.readOnly) {
            TableFolder::Write(c.path, original);
            ::SetFileAttributesW(c.path.c_str(), FILE_ATTRIBUTE_READONLY);
        }
        TonekitHost host(L"Tonekittom", c.path);
        HWND dialog = host.WaitForDialog(kCaption);
        ASSERT_NE(dialog, nullptr);
        AddKey(dialog, 0, kEscInChooser, false);
        Click(dialog, IDOK);
        HWND box = WaitForOwnedBox(dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(MessageBoxText(box), c.message);
        AnswerBox(box, IDOK);
        EXPECT_TRUE(::IsWindowVisible(dialog));
        Click(dialog, IDCANCEL);
        EXPECT_EQ(host.WaitForExit(), 2u);
        if (c.readOnly)
            EXPECT_EQ(TableFolder::Read(c.path), original);
        else
            EXPECT_EQ(::GetFileAttributesW(c.path.c_str()), INVALID_FILE_ATTRIBUTES);
    }
}
