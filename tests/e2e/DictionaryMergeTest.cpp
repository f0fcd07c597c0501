// "辞書合成" in the running editor, started by its menu command from outside: two assigned
// dictionaries merged through the real dialog, then the files, the settings and the editor's
// translations looked at.
#include "JAZHXL.h"
#include "ServiceEditor.h"
#include "SettingsStore.h"
#include "TopWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The command the frame receives to start the merge, and the control ids of the merge dialog:
// destination and source combo boxes, two choice buttons and the start button.
const UINT kMergeCommand = 32902;
const int kDestination = 1084, kSource = 1085, kAssigned = 1086, kOther = 1087, kStart = 1088;

std::string Encode(const std::wstring& text, UINT codePage) {
    // Called twice: first for the byte length, then to fill the string. A failed conversion yields
    // length 0 and an empty string.
    const int length = ::WideCharToMultiByte(codePage, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(length), '\0');
    ::WideCharToMultiByte(codePage, 0, text.c_str(), int(text.size()), &bytes[0], length, nullptr, nullptr);
    return bytes;
}

// A JC noun entry as the dictionary functions take it.
std::array<uint8_t, 156> Noun(const std::wstring& source, const std::wstring& target) {
    // The record starts all zero, so each copied string ends with a zero byte as long as it is
    // shorter than its slot: source bytes from offset 0, target bytes from offset 84.
    std::array<uint8_t, 156> r{};
    const std::string s = Encode(source, 932), t = Encode(target, 936);
    std::memcpy(r.data(), s.data(), s.size());
    std::memcpy(r.data() + 84, t.data(), t.size());
    r[126] = 'N';
    r[136] = 6;
    r[137] = 1;
    return r;
}

// The targets of the entries of a dictionary, read by this process's engine.
std::vector<std::string> Targets(const std::string& base) {
    std::vector<std::string> targets;
    // A dictionary that cannot be opened shows up as a one-element list that matches no
    // expectation, rather than ending the test.
    if (DJC_OpenAllUserDic(base.c_str(), "", "") != 0)
        return {"<not opened>"};
    std::array<uint8_t, 156 * 8> records{};
    std::memset(records.data() + 140, 0, 4);
    const int32_t n = nListDataFromUserDic_JC(base.c_str(), '0', 1, records.data(), 8);
    for (int32_t i = 0; i < n; ++i)
        targets.emplace_back(reinterpret_cast<const char*>(records.data() + 156 * size_t(i) + 84));
    DJC_CloseAllUserDic();
    return targets;
}

// Passed to the EnumWindows callback through its LPARAM: the owner to look for and the window
// found.
struct BoxSearch {
    HWND owner;
    HWND found = nullptr;
};

// The message box or question the dialog shows, waited for.
HWND WaitForBox(HWND owner) {
    // Polls up to 500 times, 10 ms apart (about 5 seconds); the sleep runs only after a pass that
    // found nothing.
    for (int i = 0; i < 500; ++i, ::Sleep(10)) {
        BoxSearch search{owner};
        ::EnumWindows(
            [](HWND hwnd, LPARAM lParam) -> BOOL {
                auto* s = reinterpret_cast<BoxSearch*>(lParam);
                wchar_t className[32] = {};
                ::GetClassNameW(hwnd, className, 32);
                // "#32770" is the dialog class that message boxes use. Only a visible one owned by
                // the merge dialog counts.
                if (std::wstring(className) == L"#32770" && ::IsWindowVisible(hwnd) &&
                    ::GetWindow(hwnd, GW_OWNER) == s->owner) {
                    s->found = hwnd;
                    // Returning FALSE stops the enumeration at the first match.
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (search.found)
            return search.found;
    }
    return nullptr;
}

std::wstring BoxText(HWND box) {
    wchar_t text[512] = {};
    ::GetDlgItemTextW(box, 0xFFFF, text, 512);
    return text;
}

bool WaitUntilGone(HWND window) {
    // Waits up to 1000 × 10 ms and reports whether the window is gone.
    for (int i = 0; i < 1000 && ::IsWindow(window); ++i)
        ::Sleep(10);
    return !::IsWindow(window);
}

class DictionaryMergeTest : public testing::Test {
protected:
    void SetUp() override {
        m_folder = Encode(TempPath(L"twin-merge"), CP_ACP);
        ::CreateDirectoryA(m_folder.c_str(), nullptr);
        m_destination = m_folder + "\\MINE";
        m_source = m_folder + "\\THEIRS";
        // Leftover files from an earlier run are deleted, so both dictionaries are created empty.
        for (const std::string& base : {m_destination, m_source})
            for (const char* extension : {".CCT", ".DB1", ".DC1", ".DDB", ".DIC"})
                ::DeleteFileA((base + extension).c_str());
        ASSERT_EQ(nCreatUserDic_JC(m_destination.c_str()), 0);
        ASSERT_EQ(nCreatUserDic_JC(m_source.c_str()), 0);
        // Both are opened together so the two nouns are written to the source only; the
        // destination stays empty until the merge.
        ASSERT_EQ(DJC_OpenAllUserDic(m_destination.c_str(), m_source.c_str(), ""), 0);
        std::array<uint8_t, 156> entry = Noun(L"猫", L"喵星人");
        ASSERT_GE(nUpdateUserDic_JC(m_source.c_str(), '1', entry.data(), 0), 0);
        entry = Noun(L"犬", L"汪星人");
        ASSERT_GE(nUpdateUserDic_JC(m_source.c_str(), '1', entry.data(), 0), 0);
        DJC_CloseAllUserDic();
        m_store.WriteInt(SettingKey::DirectJtoC, 0);
        // The destination is assigned to slot 1 and the source to slot 2, slot 3 is emptied, and
        // the direction is Japanese to Chinese: the state the dialog reads when it opens.
        m_store.WriteString(SettingKey::JcUserDic1, m_destination);
        m_store.WriteString(SettingKey::JcUserDic2, m_source);
        m_store.WriteString(SettingKey::JcUserDic3, "");
        m_store.WriteInt(SettingKey::JcMergingDicType, 0);
    }
    void TearDown() override {
        // The slots are emptied so no later editor start finds these dictionaries assigned.
        for (SettingKey slot : {SettingKey::JcUserDic1, SettingKey::JcUserDic2, SettingKey::JcUserDic3})
            m_store.WriteString(slot, "");
    }
    std::string m_folder, m_destination, m_source;
    CSettingsStore m_store = EditorStore();
};

TEST_F(DictionaryMergeTest, TheMenuCommandMergesTheSecondDictionaryIntoTheFirstAndTheEditorTranslatesWithIt) {
    ServiceEditor editor(61, L"/JC");
    ASSERT_TRUE(editor.Ready());
    CServiceClient client;
    ASSERT_TRUE(client.Connect(editor.ServiceName()));
    const std::string cat = Encode(L"吾輩は猫である。", 932), meow = Encode(L"喵星人", 936);
    std::optional<std::string> before = TranslateThrough(client, cat);
    ASSERT_TRUE(before);
    // The service answers in the Hanvell code; the system dictionary alone gives another word.
    EXPECT_NE(*before, EnginesOwnTranslation(0, cat)) << "the second dictionary's word, before the merge";

    ::PostMessageW(editor.Frame(), WM_COMMAND, kMergeCommand, 0);
    // Waits up to 10 seconds for a window with that title in the editor's own process.
    HWND dialog = WaitForTopWindow(L"辞書合成", 10000, editor.Process().ProcessId());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(::IsDlgButtonChecked(dialog, kAssigned));
    // Both assigned dictionaries are offered as the source, and item 1 picks the second one.
    EXPECT_EQ(::SendDlgItemMessageW(dialog, kSource, CB_GETCOUNT, 0, 0), 2);
    ::SendDlgItemMessageW(dialog, kSource, CB_SETCURSEL, 1, 0);
    ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(kStart, BN_CLICKED), LPARAM(::GetDlgItem(dialog, kStart)));
    HWND question = WaitForBox(dialog);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(BoxText(question), L"合成してもよろしいですか？");
    ::PostMessageW(question, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
    ASSERT_TRUE(WaitUntilGone(dialog));

    // The merge runs before the frame takes its next message.
    DWORD_PTR answer = 0;
    ::SendMessageTimeoutW(editor.Frame(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 20000, &answer);
    std::vector<std::string> merged = Targets(m_destination);
    // Both lists are sorted, so the comparison does not depend on the order in which entries are
    // listed.
    std::sort(merged.begin(), merged.end());
    std::vector<std::string> expected = {meow, Encode(L"汪星人", 936)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(merged, expected);
    EXPECT_EQ(Targets(m_source).size(), 2u) << "the source is left as it was";
    EXPECT_EQ(m_store.GetString(SettingKey::JcUserDic1), m_destination);
    // Slot 2 is emptied because the source dictionary is no longer assigned.
    EXPECT_EQ(m_store.GetString(SettingKey::JcUserDic2), "") << "the source left its slot";
    EXPECT_EQ(m_store.GetInt(SettingKey::JcMergingDicType), 0);

    std::optional<std::string> after = TranslateThrough(client, cat);
    ASSERT_TRUE(after);
    // The same word with the source unassigned shows that it now comes from the destination
    // dictionary.
    EXPECT_EQ(*after, *before) << "the word now comes from the destination";

    // One dictionary is left: the next merge offers other files only.
    ::PostMessageW(editor.Frame(), WM_COMMAND, kMergeCommand, 0);
    dialog = WaitForTopWindow(L"辞書合成", 10000, editor.Process().ProcessId());
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dialog, kAssigned)));
    EXPECT_TRUE(::IsDlgButtonChecked(dialog, kOther));
    // With one dictionary assigned, the destination combo box lists nothing.
    EXPECT_EQ(::SendDlgItemMessageW(dialog, kDestination, CB_GETCOUNT, 0, 0), 0);
    ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    ASSERT_TRUE(WaitUntilGone(dialog));
    editor.Close();
}

} // namespace
