// The new input type dialog driven through tonekithost: refusals, the question and the copy.
#include "TonekitHost.h"

#include "TopWindows.h"

#include <gtest/gtest.h>

namespace {

constexpr int kSourceName = 1000, kNewName = 1057;
const wchar_t kCaption[] = L"入力タイプ新規作成";

// Types the name, presses 新規作成 and returns the box that answers.
HWND CreateWithName(HWND dialog, const std::wstring& name) {
    ::SetDlgItemTextW(dialog, kNewName, name.c_str());
    // Posted, because the answer is a modal box that a sent click would wait on.
    Click(dialog, IDOK);
    return WaitForOwnedBox(dialog);
}

} // namespace

TEST(TonekitKeyTypeCreate, ANewTypeIsACopyBesideItsSourceAfterTheQuestion) {
    TableFolder folder;
    std::wstring source = folder.Path(L"Ｍタイプ.ktb");
    // A byte pattern rather than one repeated value, so a copy that lost or moved bytes would not
    // compare equal.
    std::vector<uint8_t> contents(1024);
    for (size_t i = 0; i < contents.size(); ++i)
        contents[i] = uint8_t(i * 31 + 5);
    TableFolder::Write(source, contents);

    TonekitHost host(L"GBKeyTypeCreate", source);
    HWND dialog = host.WaitForDialog(kCaption);
    ASSERT_NE(dialog, nullptr);
    // The source field shows the file's name without folder or extension.
    EXPECT_EQ(ItemText(dialog, kSourceName), L"Ｍタイプ");

    struct Refusal {
        const wchar_t* name;
        const wchar_t* message;
    } refusals[] = {
        {L"", L"新規作成のファイル名が入力されていません"},
        {L"Ｍタイプ", L"新規作成のファイル名がすでに存在します"},
        {L"elsewhere\\Ｍタイプ.txt", L"新規作成のファイル名がすでに存在します"},
    };
    // Each name is refused: an empty one, the source's own name, and a path into another folder
    // with another extension, which still counts as the existing name.
    for (const Refusal& refusal : refusals) {
        HWND box = CreateWithName(dialog, refusal.name);
        ASSERT_NE(box, nullptr) << refusal.name;
        EXPECT_EQ(MessageBoxText(box), refusal.message);
        EXPECT_EQ(WindowTitle(box), L"新規作成");
        AnswerBox(box, IDOK);
    }

    // The new file is expected beside the source, named from the entry's base name with the .ktb
    // extension.
    std::wstring target = folder.Path(L"自分用.ktb");
    HWND question = CreateWithName(dialog, L"C:\\other\\自分用.dat");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(MessageBoxText(question), L"新しい入力タイプを作成します");
    // Answering No keeps the dialog open, rewrites the entry to its base name and creates nothing.
    AnswerBox(question, IDNO);
    EXPECT_EQ(ItemText(dialog, kNewName), L"自分用");
    EXPECT_EQ(::GetFileAttributesW(target.c_str()), INVALID_FILE_ATTRIBUTES);

    // OK again asks the same question; Yes copies the source byte for byte, ends the host with 1
    // and leaves the source unchanged.
    Click(dialog, IDOK);
    question = WaitForOwnedBox(dialog);
    ASSERT_NE(question, nullptr);
    AnswerBox(question, IDYES);
    EXPECT_EQ(host.WaitForExit(), 1u);
    EXPECT_EQ(TableFolder::Read(target), contents);
    EXPECT_EQ(TableFolder::Read(source), contents);
}

TEST(TonekitKeyTypeCreate, CancelCreatesNothing) {
    TableFolder folder;
    std::wstring source = folder.Path(L"Ａタイプ.ktb");
    TableFolder::Write(source, std::vector<uint8_t>(1024, 1));
    TonekitHost host(L"GBKeyTypeCreate", source);
    HWND dialog = host.WaitForDialog(kCaption);
    ASSERT_NE(dialog, nullptr);
    ::SetDlgItemTextW(dialog, kNewName, L"unused");
    Click(dialog, IDCANCEL);
    EXPECT_EQ(host.WaitForExit(), 2u);
    // The name typed before Cancel must not appear as a .ktb beside the source.
    EXPECT_EQ(::GetFileAttributesW(folder.Path(L"unused.ktb").c_str()), INVALID_FILE_ATTRIBUTES);
}

namespace {

// The file dialog's name field: the innermost window with the id 0x47C, an edit.
HWND FileNameEdit(HWND fileDialog) {
    struct Search {
        HWND found = nullptr;
    } search;
    ::EnumChildWindows(
        fileDialog,
        [](HWND child, LPARAM param) -> BOOL {
            wchar_t name[32] = {};
            ::GetClassNameW(child, name, 32);
            // EnumChildWindows walks every descendant and the callback never stops it, so the last
            // Edit with that id in the walk is the one kept.
            if (::GetDlgCtrlID(child) == 0x47C && lstrcmpiW(name, L"Edit") == 0)
                reinterpret_cast<Search*>(param)->found = child;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace

TEST(TonekitKeyTypeCreate, BrowsingChoosesAnotherSourceToCopy) {
    TableFolder folder;
    std::wstring source = folder.Path(L"Ｍタイプ.ktb");
    std::wstring other = folder.Path(L"other.ktb");
    TableFolder::Write(source, std::vector<uint8_t>(1024, 1));
    std::vector<uint8_t> otherContents(1024, 2);
    TableFolder::Write(other, otherContents);

    TonekitHost host(L"GBKeyTypeCreate", source);
    HWND dialog = host.WaitForDialog(kCaption);
    ASSERT_NE(dialog, nullptr);
    // Control 1001 opens a file dialog, which WaitForOwnedBox finds as a window the dialog owns.
    Click(dialog, 1001);
    HWND fileDialog = WaitForOwnedBox(dialog);
    ASSERT_NE(fileDialog, nullptr);
    HWND name = nullptr;
    wchar_t initial[MAX_PATH] = {};
    // The dialog fills its fields after it shows; another process reads an edit by WM_GETTEXT.
    for (int i = 0; i < 200 && !initial[0]; ++i) {
        ::Sleep(25);
        // Polls up to 200 times, 25 ms apart, about 5 s, until the name field exists and reads
        // non-empty.
        if ((name = FileNameEdit(fileDialog)))
            ::SendMessageW(name, WM_GETTEXT, MAX_PATH, reinterpret_cast<LPARAM>(initial));
    }
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::wstring(initial), L"Ｍタイプ.ktb");
    ::SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(other.c_str()));
    ::PostMessageW(::GetDlgItem(fileDialog, IDOK), BM_CLICK, 0, 0);
    // The OK click is posted; up to 400 waits of 25 ms, about 10 s, let the file dialog close.
    for (int i = 0; i < 400 && ::IsWindow(fileDialog); ++i)
        ::Sleep(25);
    // The chosen file becomes the source, shown by its base name, and the next copy is made from
    // it.
    EXPECT_EQ(ItemText(dialog, kSourceName), L"other");

    HWND question = CreateWithName(dialog, L"copy");
    ASSERT_NE(question, nullptr);
    AnswerBox(question, IDYES);
    EXPECT_EQ(host.WaitForExit(), 1u);
    EXPECT_EQ(TableFolder::Read(folder.Path(L"copy.ktb")), otherContents);
}
