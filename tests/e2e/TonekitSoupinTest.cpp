// The double-pinyin dialog driven through tonekithost: keys, candidates, conflicts and presets.
#include "TonekitHost.h"

#include "SoupinTable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The key buttons run from kFirstKey in the order of kSoupinKeyCharacters.
constexpr int kKPreset = 1001, kFirstKey = 1014, kInitial = 1045, kFirstFinal = 1050,
              kSecondFinal = 1051;
const wchar_t kCaption[] = L"双ピンキー設定";
// The same numbers serve as positions in the combo boxes and as the bytes saved for them: kB is a
// position among the initials, the others among the finals.
constexpr uint8_t kA = 1, kAi = 2, kE = 6, kI = 11, kIa = 12, kUa = 26, kB = 1;

int KeyId(char key) {
    return kFirstKey + int(std::string(kSoupinKeyCharacters).find(key));
}

// Each key owns three bytes from offset 517 in the order of kSoupinKeyCharacters: the initial, the
// first final and the second final.
size_t RowOffset(char key) {
    return 517 + 3 * std::string(kSoupinKeyCharacters).find(key);
}

LRESULT Selection(HWND dialog, int id) {
    return ::SendMessageW(::GetDlgItem(dialog, id), CB_GETCURSEL, 0, 0);
}

bool Has(const std::vector<std::wstring>& items, const wchar_t* item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

} // namespace

TEST(TonekitSoupin, ChosenFinalsAreSavedAndConflictingOnesNeverOffered) {
    TableFolder folder;
    std::wstring path = folder.Path(L"Soupin.stb");
    {
        TonekitHost host(L"GBSoupinKeyCustom", path);
        HWND dialog = host.WaitForDialog(kCaption);
        ASSERT_NE(dialog, nullptr);
        // Until a key is pressed all three choosers are disabled, yet they already hold their 25
        // initials and 37 finals.
        for (int id : {kInitial, kFirstFinal, kSecondFinal})
            EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dialog, id))) << id;
        EXPECT_EQ(ComboItems(dialog, kInitial).size(), 25u);
        EXPECT_EQ(ComboItems(dialog, kFirstFinal).size(), 37u);

        Press(dialog, KeyId(';'));
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dialog, kInitial))); // finals only
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(dialog, kFirstFinal)));

        Press(dialog, KeyId('B'));
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(dialog, kInitial)));
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dialog, kSecondFinal))); // no first final yet
        // With ia as the first final, the second list leaves out ia and a, and opens with <なし>
        // selected.
        ChooseComboItem(dialog, kInitial, kB);
        ChooseComboItem(dialog, kFirstFinal, kIa);
        std::vector<std::wstring> seconds = ComboItems(dialog, kSecondFinal);
        ASSERT_FALSE(seconds.empty());
        EXPECT_EQ(seconds[0], L"<なし>");
        EXPECT_FALSE(Has(seconds, L"ia"));
        EXPECT_FALSE(Has(seconds, L"a"));
        EXPECT_TRUE(Has(seconds, L"ua"));
        EXPECT_EQ(Selection(dialog, kSecondFinal), 0);
        // The position of ua is looked up, since the second list's length depends on what it
        // leaves out.
        auto ua = std::find(seconds.begin(), seconds.end(), L"ua") - seconds.begin();
        ChooseComboItem(dialog, kSecondFinal, int(ua));
        Click(dialog, IDOK);
        EXPECT_EQ(host.WaitForExit(), 1u);
    }
    // The save must differ from a new table only in B's three bytes.
    TableBytes saved = TableFolder::Read(path);
    TableBytes expected = NewTableFile(TableKind::Soupin);
    expected[RowOffset('B')] = kB;
    expected[RowOffset('B') + 1] = kIa;
    expected[RowOffset('B') + 2] = kUa;
    EXPECT_EQ(saved, expected);
}

TEST(TonekitSoupin, AnAmbiguousKeyHoldsOKUntilItIsChanged) {
    TableFolder folder;
    std::wstring path = folder.Path(L"ambiguous.stb");
    // B holds b with a and ai, E holds e with i, a combination that OK refuses.
    TableBytes original = NewTableFile(TableKind::Soupin);
    original[RowOffset('B')] = kB;
    original[RowOffset('B') + 1] = kA;
    original[RowOffset('B') + 2] = kAi;
    original[RowOffset('E') + 1] = kE;
    original[RowOffset('E') + 2] = kI;
    TableFolder::Write(path, original);

    TonekitHost host(L"GBSoupinKeyCustom", path);
    HWND dialog = host.WaitForDialog(kCaption);
    ASSERT_NE(dialog, nullptr);
    Click(dialog, IDOK);
    HWND box = WaitForOwnedBox(dialog);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box), L"韻母の組み合わせが矛盾しています。");
    AnswerBox(box, IDOK);
    // The refusal leaves the dialog open so the keys can be edited.
    ASSERT_TRUE(::IsWindowVisible(dialog));

    // "i" is no candidate beside "e"; no candidate that merely begins with it is shown instead.
    Press(dialog, KeyId('E'));
    EXPECT_EQ(Selection(dialog, kFirstFinal), kE);
    EXPECT_EQ(Selection(dialog, kSecondFinal), CB_ERR);
    // Position 0 is <なし>, which clears E's second final; B's is cleared the same way below.
    ChooseComboItem(dialog, kSecondFinal, 0);

    Press(dialog, KeyId('B'));
    EXPECT_EQ(Selection(dialog, kInitial), kB);
    EXPECT_EQ(Selection(dialog, kFirstFinal), kA);
    ChooseComboItem(dialog, kSecondFinal, 0);
    Click(dialog, IDOK);
    // With both second finals cleared OK saves, and B keeps a as its first final.
    EXPECT_EQ(host.WaitForExit(), 1u);
    TableBytes saved = TableFolder::Read(path);
    EXPECT_EQ(saved[RowOffset('B') + 2], 0);
    EXPECT_EQ(saved[RowOffset('E') + 2], 0);
    EXPECT_EQ(saved[RowOffset('B') + 1], kA);
}

TEST(TonekitSoupin, ThePresetReplacesEveryKey) {
    TableFolder folder;
    std::wstring path = folder.Path(L"preset.stb");
    // Every byte is 0x07, so any byte the dialog rewrote would show.
    TableBytes original(1024, 0x07); // a header of another writer, kept as it is
    TableFolder::Write(path, original);
    TonekitHost host(L"GBSoupinKeyCustom", path);
    HWND dialog = host.WaitForDialog(kCaption);
    ASSERT_NE(dialog, nullptr);
    Press(dialog, KeyId('Q'));
    // The preset, pressed with Q selected, rewrites every key and leaves the first final chooser
    // disabled.
    Press(dialog, kKPreset);
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dialog, kFirstFinal)));
    Click(dialog, IDOK);
    EXPECT_EQ(host.WaitForExit(), 1u);
    TableBytes saved = TableFolder::Read(path);
    ASSERT_EQ(saved.size(), 1024u);
    EXPECT_TRUE(
        std::all_of(saved.begin(), saved.begin() + 517, [](uint8_t b) { return b == 0x07; }));
    EXPECT_EQ(saved[RowOffset('A')], 23); // zh
    EXPECT_EQ(saved[RowOffset('A') + 1], kA);
    // Bytes 517 to 606, three for each of 30 keys, must be the preset's payload, while the bytes
    // before and after keep their 0x07.
    EXPECT_EQ(TableBytes(saved.begin() + 517, saved.begin() + 607),
              PayloadOfSoupinKeys(KTypePreset()));
    EXPECT_TRUE(std::all_of(saved.begin() + 607, saved.end(), [](uint8_t b) { return b == 0x07; }));
}

TEST(TonekitSoupin, AKeyTableIsNotOpenedAsADoublePinyinTable) {
    TableFolder folder;
    std::wstring path = folder.Path(L"keys.stb");
    TableBytes keyTable = NewTableFile(TableKind::Keys);
    TableFolder::Write(path, keyTable);
    TonekitHost host(L"GBSoupinKeyCustom", path);
    // The refusal is a box with the dialog's caption and no owner, so WaitForDialog finds it; the
    // file is left as written.
    HWND box = host.WaitForDialog(kCaption);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box),
              L"このファイルは入力タイプです。双ピンテーブルとしては開けません。");
    AnswerBox(box, IDOK);
    EXPECT_EQ(host.WaitForExit(), 2u);
    EXPECT_EQ(TableFolder::Read(path), keyTable);
}
