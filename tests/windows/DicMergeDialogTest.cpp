// "辞書合成" on a real dialog with the real engines: what it offers for each kind, what it
// refuses with which message and focus, and what it hands back after the confirmation.
#include "DialogDriver.h"
#include "DicMergeDialog.h"
#include "DictionaryText.h"
#include "FakeDictionaryHost.h"
#include "FreshTestFolder.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

// FreshTestFolder is given a per-test name, so the tests' files do not collide.
std::string Folder(const std::string& name) { return FreshTestFolder("dic-merge-" + name); }

// Two assigned dictionaries, a free one and a text file in one folder.
struct Files {
    // The dictionaries are created from bases without an extension, and the tests name them with
    // .dic appended; text.dic has a dictionary's name but only plain text.
    explicit Files(const std::string& name) : folder(Folder(name)) {
        for (const char* base : {"one", "two", "free"})
            EXPECT_EQ(nCreatUserDic_JC((folder + base).c_str()), 0);
        std::ofstream(folder + "text.dic") << "no dictionary";
    }
    std::string folder;
};

// Paths are bytes in the ANSI code page, so they are widened with the same code page to compare
// with the dialog's texts.
std::wstring W(const std::string& text) { return WideFromBytes(text, CP_ACP); }

// CB_GETLBTEXT takes no buffer size, so the 600-character buffer must hold the longest row, a temp
// path plus a file name here.
std::vector<std::wstring> Rows(HWND combo) {
    std::vector<std::wstring> rows;
    const int count = int(::SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[600] = {};
        ::SendMessageW(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
        rows.push_back(text);
    }
    return rows;
}

std::wstring Text(HWND dialog, int id) {
    wchar_t text[600] = {};
    ::GetDlgItemTextW(dialog, id, text, 600);
    return text;
}

// The control with the focus; a combo's own edit counts as the combo.
int FocusedControl(HWND dialog) {
    // GetGUIThreadInfo reads the focus of the dialog's own thread, whichever thread asks; 0 means
    // no focus was found.
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(dialog, nullptr), &info) || !info.hwndFocus)
        return 0;
    HWND parent = ::GetParent(info.hwndFocus);
    // A combo's edit is the combo's child, so a focus whose parent is not the dialog reports the
    // parent's id; for example, the edit inside IDC_MERGE_SOURCE gives IDC_MERGE_SOURCE. Deeper
    // nesting is not handled.
    return parent != dialog ? ::GetDlgCtrlID(parent) : ::GetDlgCtrlID(info.hwndFocus);
}

// A snapshot of the dialog, taken while it is open, for checks after it has closed.
struct What {
    std::vector<std::wstring> destinationRows, sourceRows;
    std::wstring destinationText, sourceText;
    bool assignedEnabled = false, assignedChecked = false, otherChecked = false;
    bool browseEnabled = false, browseShowsIcon = false;
    int focused = 0;
};

What Read(HWND dialog) {
    What w;
    w.destinationRows = Rows(::GetDlgItem(dialog, IDC_MERGE_DESTINATION));
    w.sourceRows = Rows(::GetDlgItem(dialog, IDC_MERGE_SOURCE));
    w.destinationText = Text(dialog, IDC_MERGE_DESTINATION);
    w.sourceText = Text(dialog, IDC_MERGE_SOURCE);
    w.assignedEnabled = ::IsWindowEnabled(::GetDlgItem(dialog, IDC_MERGE_ASSIGNED));
    w.assignedChecked = ::IsDlgButtonChecked(dialog, IDC_MERGE_ASSIGNED) == BST_CHECKED;
    w.otherChecked = ::IsDlgButtonChecked(dialog, IDC_MERGE_OTHER) == BST_CHECKED;
    HWND browse = ::GetDlgItem(dialog, IDC_MERGE_BROWSE_SOURCE);
    // Both browse buttons must be enabled for this to hold; one enabled alone reads as false.
    w.browseEnabled = ::IsWindowEnabled(browse) && ::IsWindowEnabled(::GetDlgItem(dialog, IDC_MERGE_BROWSE_DESTINATION));
    // True only when the button has BS_ICON style and an icon handle is set on it.
    w.browseShowsIcon = (::GetWindowLongW(browse, GWL_STYLE) & BS_ICON) && ::SendMessageW(browse, BM_GETIMAGE, IMAGE_ICON, 0);
    return w;
}

// Sends the click notification the dialog would get; the message itself does not change the
// radio's check, so any check the tests read afterwards comes from the dialog's handler.
void Choose(HWND dialog, int id) { ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(::GetDlgItem(dialog, id))); }

// The temporary wide string lives until SendMessageW returns, which is as long as WM_SETTEXT needs
// it.
void Type(HWND dialog, int id, const std::string& text) {
    ::SendMessageW(::GetDlgItem(dialog, id), WM_SETTEXT, 0, LPARAM(W(text).c_str()));
}

TEST(DicMergeDialogTest, SeveralAssignedDictionariesAreOfferedAndTheChosenPairHandedBack) {
    Files files("assigned");
    CFakeDictionaryHost host(kJapaneseToChinese);
    // Two assigned slots and an empty third; the rows expected below carry the .dic extension.
    host.slots = {files.folder + "one", files.folder + "two", ""};
    host.plural = true;
    host.mergeKind = 0;
    What opened;
    DialogScript script;
    script.caption = L"辞書合成";
    script.fill = [&](HWND dialog) {
        opened = Read(dialog);
        ::SendDlgItemMessageW(dialog, IDC_MERGE_SOURCE, CB_SETCURSEL, 1, 0);
    };
    script.button = IDC_MERGE_START;
    // IDYES answers the merge confirmation; the list of run.messages then holds only its text.
    script.answers = {IDYES};
    CDicMergeDialog dialog(nullptr, host);
    const DialogRun run = RunDialog(script, [&] { return dialog.DoModal(); });
    const std::vector<std::wstring> rows = {W(files.folder + "one.dic"), W(files.folder + "two.dic")};
    EXPECT_EQ(opened.destinationRows, rows);
    EXPECT_EQ(opened.sourceRows, rows);
    EXPECT_EQ(opened.destinationText, rows[0]) << "first row selected";
    EXPECT_EQ(opened.sourceText, rows[0]);
    EXPECT_TRUE(opened.assignedEnabled && opened.assignedChecked && !opened.otherChecked);
    EXPECT_FALSE(opened.browseEnabled);
    EXPECT_TRUE(opened.browseShowsIcon);
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(run.messages, std::vector<std::wstring>{L"合成してもよろしいですか？"});
    // Handed back as the slots hold them, without the .dic extension.
    EXPECT_EQ(dialog.Destination(), files.folder + "one");
    EXPECT_EQ(dialog.Source(), files.folder + "two");
    EXPECT_EQ(dialog.Kind(), MergeKind::Assigned);
    // The kind of the opening, 0, is written only after the confirmation.
    EXPECT_EQ(host.storedMergeKind, 0);
}

TEST(DicMergeDialogTest, OneDictionaryInUseOffersOtherFilesAndTheRadiosRefillOrEmptyTheCombos) {
    Files files("kinds");
    CFakeDictionaryHost host(kJapaneseToChinese);
    // With one filled slot and plural left false, the assigned radio is expected disabled and
    // other files chosen, with both combos empty.
    host.slots = {files.folder + "one", "", ""};
    host.mergeKind = 0;
    What single;
    DialogScript script;
    script.caption = L"辞書合成";
    script.fill = [&](HWND dialog) { single = Read(dialog); };
    script.button = IDCANCEL;
    CDicMergeDialog first(nullptr, host);
    // Cancel pressed at once; the result shows the dialog ended with IDCANCEL.
    EXPECT_EQ(RunDialog(script, [&] { return first.DoModal(); }).result, IDCANCEL);
    EXPECT_FALSE(single.assignedEnabled);
    EXPECT_TRUE(single.otherChecked);
    EXPECT_TRUE(single.destinationRows.empty() && single.sourceRows.empty());
    EXPECT_EQ(single.destinationText, L"");
    EXPECT_TRUE(single.browseEnabled);
    EXPECT_TRUE(single.browseShowsIcon);

    // A second run with a gap in the middle slot and the stored kind set to other files.
    host.slots = {files.folder + "one", "", files.folder + "two"};
    host.plural = true;
    host.mergeKind = 1;
    What other, assigned, otherAgain;
    script.fill = [&](HWND dialog) {
        other = Read(dialog);
        Choose(dialog, IDC_MERGE_ASSIGNED);
        assigned = Read(dialog);
        Choose(dialog, IDC_MERGE_OTHER);
        otherAgain = Read(dialog);
    };
    CDicMergeDialog second(nullptr, host);
    RunDialog(script, [&] { return second.DoModal(); });
    EXPECT_TRUE(other.assignedEnabled && other.otherChecked) << "the stored kind is other files";
    EXPECT_TRUE(other.destinationRows.empty());
    EXPECT_TRUE(assigned.assignedChecked);
    // Choosing assigned fills the combo from the filled slots only, skipping the empty middle one.
    EXPECT_EQ(assigned.sourceRows, (std::vector<std::wstring>{W(files.folder + "one.dic"), W(files.folder + "two.dic")}));
    EXPECT_FALSE(assigned.browseEnabled);
    EXPECT_TRUE(otherAgain.otherChecked && otherAgain.browseEnabled);
    // Going back to other files empties the combo's rows and its text.
    EXPECT_TRUE(otherAgain.sourceRows.empty());
    EXPECT_EQ(otherAgain.sourceText, L"");
    EXPECT_EQ(host.storedMergeKind, -1) << "cancel stores nothing";
}

TEST(DicMergeDialogTest, Refusals) {
    Files files("refusals");
    const std::string one = files.folder + "one.dic", two = files.folder + "two.dic", free = files.folder + "free.dic",
                      text = files.folder + "text.dic";
    // Each case sets the stored kind, the typed names, the answers, the one expected message and
    // the control expected to have the focus.
    const struct {
        const char* name;
        int kind;
        std::string destination, source;
        std::vector<int> answers;
        std::wstring message;
        int focused;
    } cases[] = {
        {"assigned source among other files", 1, free, two, {}, W("使用中のユーザー辞書(" + two + ")が指定されました。"),
         IDC_MERGE_SOURCE},
        {"no destination", 1, "", free, {}, L"合成先の辞書名を指定して下さい", IDC_MERGE_DESTINATION},
        {"no source", 1, free, "", {}, L"合成元の辞書名を指定して下さい", IDC_MERGE_SOURCE},
        {"the same name", 1, free, free, {}, L"同一の辞書名が指定されました！", IDC_MERGE_DESTINATION},
        {"destination no dictionary", 1, text, free, {},
         W("指定されたユーザー辞書(" + text + ")はファイルの形式が正しくありません。"), IDC_MERGE_DESTINATION},
        {"source missing", 1, free, files.folder + "none.dic", {},
         W("指定されたユーザー辞書(" + files.folder + "none.dic)はファイルの形式が正しくありません。"), IDC_MERGE_SOURCE},
        {"other file among assigned ones", 0, one, free, {}, W("使用中でないユーザー辞書(" + free + ")が指定されました。"),
         IDC_MERGE_SOURCE},
        {"confirmation declined", 0, one, two, {IDNO}, L"合成してもよろしいですか？", IDC_MERGE_START},
    };
    // Each case gets its own host and dialog, so a kind stored in one case cannot show in the
    // next.
    for (const auto& c : cases) {
        CFakeDictionaryHost host(kJapaneseToChinese);
        host.slots = {files.folder + "one", files.folder + "two", ""};
        host.plural = true;
        host.mergeKind = c.kind;
        int focused = 0;
        DialogScript script;
        script.caption = L"辞書合成";
        // The names are typed into the combos' edits rather than chosen from rows, so names that
        // are not among the rows can be tried too.
        script.fill = [&](HWND dialog) {
            Type(dialog, IDC_MERGE_DESTINATION, c.destination);
            Type(dialog, IDC_MERGE_SOURCE, c.source);
        };
        script.button = IDC_MERGE_START;
        script.answers = c.answers;
        // Read while the dialog is still open, after its box has been answered, so the focus is
        // where the refusal put it.
        script.inspect = [&](HWND dialog) { focused = FocusedControl(dialog); };
        CDicMergeDialog dialog(nullptr, host);
        const DialogRun run = RunDialog(script, [&] { return dialog.DoModal(); });
        EXPECT_TRUE(run.stayedOpen) << c.name;
        ASSERT_EQ(run.messages.size(), 1u) << c.name;
        EXPECT_EQ(run.messages[0], c.message) << c.name;
        // In the declined confirmation only the message and that nothing was stored are checked;
        // the focus is not.
        if (c.focused != IDC_MERGE_START)
            EXPECT_EQ(focused, c.focused) << c.name;
        EXPECT_EQ(host.storedMergeKind, -1) << c.name << ": nothing is stored";
    }
}

} // namespace
