// The open and Save As dialogs of the running editor, driven as a user drives them: the encoding
// and save-code panels, the file types, the overwrite question, and what ends up on disk.
#include "RunningEditor.h"
#include "TopWindows.h"

#include <gtest/gtest.h>

#include <objbase.h>
#include <shlobj.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const UINT kOpenCommand = 0xE101;
const UINT kSaveCommand = 0xE103;
const UINT kSaveAsCommand = 0xE104;
const int kFileTypeCombo = 0x470;
const int kFileNameCombo = 0x47C;
const int kFileNameEdit = 0x480;
const int kEncodingCombo = 1173;
const int kSaveCodeCombo = 1181;

const wchar_t kOpenTitle[] = L"開く";
const wchar_t kSaveTitle[] = L"名前を付けて保存";

std::wstring TempFolder() {
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    std::wstring path = folder;
    if (!path.empty() && path.back() == L'\\')
        path.pop_back();
    return path;
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
    FILE* file = _wfopen(path.c_str(), L"wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

std::string ReadBytes(const std::wstring& path) {
    std::string bytes;
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (!file)
        return bytes;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, n);
    std::fclose(file);
    return bytes;
}

// A file dialog of the editor: a top-level window with that title that holds a file-type list
// (a message box with the same caption has none).
HWND WaitForFileDialog(const std::wstring& title, DWORD processId) {
    for (int i = 0; i < 400; ++i) {
        HWND found = FindTopWindow(title, processId);
        if (found && FindDescendant(found, kFileTypeCombo) && WindowTitle(found) == title)
            return found;
        ::Sleep(25);
    }
    return nullptr;
}

// A message box: a window with exactly that title and no file-type list.
HWND WaitForMessageBox(const std::wstring& title, DWORD processId) {
    for (int i = 0; i < 400; ++i) {
        HWND found = FindTopWindow(title, processId);
        if (found && !FindDescendant(found, kFileTypeCombo) && WindowTitle(found) == title)
            return found;
        ::Sleep(25);
    }
    return nullptr;
}

void SetFileName(HWND dialog, const std::wstring& name) {
    HWND field = FindDescendant(dialog, kFileNameCombo);
    if (!field)
        field = FindDescendant(dialog, kFileNameEdit);
    ASSERT_NE(field, nullptr);
    ::SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

std::wstring FileName(HWND dialog) {
    HWND field = FindDescendant(dialog, kFileNameCombo);
    if (!field)
        field = FindDescendant(dialog, kFileNameEdit);
    wchar_t text[MAX_PATH] = {};
    ::SendMessageW(field, WM_GETTEXT, MAX_PATH, reinterpret_cast<LPARAM>(text));
    return text;
}

// Selects an item of a combo box and tells its dialog, as a click on the list does.
void ChooseComboItem(HWND combo, int item) {
    ::SendMessageW(combo, CB_SETCURSEL, WPARAM(item), 0);
    for (WORD code : {WORD(CBN_SELCHANGE), WORD(CBN_SELENDOK)})
        ::SendMessageW(::GetParent(combo), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(combo), code),
                       reinterpret_cast<LPARAM>(combo));
}

std::vector<std::wstring> ComboItems(HWND combo) {
    std::vector<std::wstring> items;
    LRESULT count = ::SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t text[128] = {};
        ::SendMessageW(combo, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

void WaitUntilClosed(HWND window) {
    for (int i = 0; i < 200 && ::IsWindow(window); ++i)
        ::Sleep(25);
}

void PressOk(HWND dialog) { ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); }

std::string Narrow(const std::wstring& text) {
    int length = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(size_t(length > 0 ? length - 1 : 0), '\0');
    if (length > 1)
        ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &out[0], length, nullptr, nullptr);
    return out;
}

// The text of a message box.
std::wstring MessageText(HWND box) {
    wchar_t text[512] = {};
    ::GetDlgItemTextW(box, 0xFFFF, text, 512);
    return text;
}

// Starts saving the document as a file of that name and type (the index in the dialog's type
// list) in the temporary folder, as far as OK in the Save As dialog; the dialog is returned, as a
// question may keep it open.
HWND SaveAsType(const RunningEditor& editor, HWND frame, const std::wstring& name, int typeIndex) {
    ::PostMessageW(frame, WM_COMMAND, kSaveCommand, 0);
    HWND dialog = WaitForFileDialog(kSaveTitle, editor.ProcessId());
    if (!dialog)
        return nullptr;
    ChooseComboItem(FindDescendant(dialog, kFileTypeCombo), typeIndex);
    SetFileName(dialog, TempFolder() + L"\\" + name);
    PressOk(dialog);
    return dialog;
}

HWND SaveAsJapaneseText(const RunningEditor& editor, HWND frame, const std::wstring& name) {
    return SaveAsType(editor, frame, name, 1);
}

class FileDialogTest : public testing::Test {
protected:
    void SetUp() override {
        m_store.WriteInt(SettingKey::DirectJtoC, 0);
        m_store.WriteInt(SettingKey::InputChineseCode, 0);
        m_store.WriteInt(SettingKey::Unicode, 0);
        m_store.WriteInt(SettingKey::OutputChineseCode, 0);
        m_store.WriteInt(SettingKey::GbBig5, 0);
        m_store.WriteInt(SettingKey::AutoFileCheck, 1);
        m_store.WriteString(SettingKey::DocFolder, "");
    }
    void TearDown() override {
        for (const std::wstring& path : m_files)
            ::DeleteFileW(path.c_str());
        SetUp();
    }
    std::wstring TempFile(const std::wstring& name) {
        std::wstring path = TempFolder() + L"\\" + name;
        m_files.push_back(path);
        ::DeleteFileW(path.c_str());
        return path;
    }
    static void Close(RunningEditor& editor, HWND frame) {
        ::PostMessageW(frame, WM_CLOSE, 0, 0);
        // A changed document asks whether to save; these tests do not change it.
        EXPECT_EQ(editor.WaitForExit(30000), 0u);
    }

    CSettingsStore m_store = EditorStore();
    std::vector<std::wstring> m_files;
};

// 我们今天去公园。 in UTF-8, without a signature: detection alone could take it for another code.
const char kChineseUtf8[] = "\xE6\x88\x91\xE4\xBB\xAC\xE4\xBB\x8A\xE5\xA4\xA9\xE5\x8E\xBB\xE5\x85\xAC\xE5\x9B\xAD\xE3\x80\x82";
// 吾輩は猫である。 in Shift-JIS.
const char kJapaneseSjis[] = "\x8C\xE1\x94\x79\x82\xCD\x94\x4C\x82\xC5\x82\xA0\x82\xE9\x81\x42";
const char kJapaneseUtf8[] =
    "\xE5\x90\xBE\xE8\xBC\xA9\xE3\x81\xAF\xE7\x8C\xAB\xE3\x81\xA7\xE3\x81\x82\xE3\x82\x8B\xE3\x80\x82";

TEST_F(FileDialogTest, EncodingChosenInTheOpenDialogReadsTheFileAndIsRemembered) {
    std::wstring path = TempFile(L"twintext-open-utf8.txt");
    WriteBytes(path, kChineseUtf8);
    RunningEditor editor(L"");
    HWND frame = WaitForTopWindow(L" - Twintext", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);

    ::PostMessageW(frame, WM_COMMAND, kOpenCommand, 0);
    HWND dialog = WaitForFileDialog(kOpenTitle, editor.ProcessId());
    ASSERT_NE(dialog, nullptr);
    HWND encoding = FindDescendant(dialog, kEncodingCombo);
    ASSERT_NE(encoding, nullptr);
    std::vector<std::wstring> items = ComboItems(encoding);
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items[0], L"自動識別");
    EXPECT_EQ(items[10], L"簡体字(UTF-8)");
    EXPECT_EQ(::SendMessageW(encoding, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(ComboItems(FindDescendant(dialog, kFileTypeCombo)).size(), 4u);

    ChooseComboItem(encoding, 10);
    SetFileName(dialog, path);
    PressOk(dialog);
    EXPECT_TRUE(WaitForTitle(frame, L"twintext-open-utf8.txt (UTF8･簡)")) << Narrow(WindowTitle(frame));
    EXPECT_EQ(m_store.GetInt(SettingKey::InputChineseCode), 10);
    EXPECT_EQ(m_store.GetInt(SettingKey::Unicode), 2);
    EXPECT_EQ(m_store.GetInt(SettingKey::DirectJtoC), 1);  // Chinese text: the direction follows
    EXPECT_EQ(m_store.GetString(SettingKey::DocFolder), Narrow(TempFolder()));

    // The next open dialog starts with the remembered encoding, in the remembered folder.
    ::PostMessageW(frame, WM_COMMAND, kOpenCommand, 0);
    dialog = WaitForFileDialog(kOpenTitle, editor.ProcessId());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(::SendMessageW(FindDescendant(dialog, kEncodingCombo), CB_GETCURSEL, 0, 0), 10);
    ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    WaitUntilClosed(dialog);
    Close(editor, frame);
}

TEST_F(FileDialogTest, TextFileIsSavedInTheChosenTypeAndCode) {
    std::wstring source = TempFile(L"twintext-save-src.txt");
    std::wstring target = TempFile(L"twintext-save-out.TXT");
    WriteBytes(source, kJapaneseSjis);
    RunningEditor editor(L"\"" + source + L"\"");
    HWND frame = WaitForTopWindow(L"twintext-save-src.txt", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);

    // After a text file was read, Save asks for the name and type all the same.
    ::PostMessageW(frame, WM_COMMAND, kSaveCommand, 0);
    HWND dialog = WaitForFileDialog(kSaveTitle, editor.ProcessId());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(FileName(dialog), L"twintext-save-src");
    HWND code = FindDescendant(dialog, kSaveCodeCombo);
    ASSERT_NE(code, nullptr);
    EXPECT_FALSE(::IsWindowEnabled(code));  // the bilingual file has no save code

    ChooseComboItem(FindDescendant(dialog, kFileTypeCombo), 1);  // Japanese text
    for (int i = 0; i < 100 && !::IsWindowEnabled(code); ++i)
        ::Sleep(20);
    std::vector<std::wstring> items = ComboItems(code);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], L"日本語(シフトJIS)");
    ::SendMessageW(code, CB_SETCURSEL, 2, 0);  // UTF-8
    SetFileName(dialog, TempFolder() + L"\\twintext-save-out");
    PressOk(dialog);

    EXPECT_TRUE(WaitForTitle(frame, L"twintext-save-out.TXT (UTF8･日)")) << Narrow(WindowTitle(frame));
    EXPECT_EQ(ReadBytes(target), std::string("\xEF\xBB\xBF") + kJapaneseUtf8);
    Close(editor, frame);
}

TEST_F(FileDialogTest, ExistingFileIsOverwrittenOnlyAfterYes) {
    std::wstring source = TempFile(L"twintext-over-src.txt");
    std::wstring target = TempFile(L"twintext-over-out.TXT");
    WriteBytes(source, kJapaneseSjis);
    WriteBytes(target, "keep me");
    RunningEditor editor(L"\"" + source + L"\"");
    HWND frame = WaitForTopWindow(L"twintext-over-src.txt", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);

    HWND dialog = SaveAsJapaneseText(editor, frame, L"twintext-over-out");
    ASSERT_NE(dialog, nullptr);

    // No keeps the dialog and the file.
    HWND question = WaitForMessageBox(kSaveTitle, editor.ProcessId());
    ASSERT_NE(question, nullptr);
    ::PostMessageW(question, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), 0);
    WaitUntilClosed(question);
    EXPECT_TRUE(::IsWindow(dialog));
    EXPECT_EQ(ReadBytes(target), "keep me");

    PressOk(dialog);
    question = WaitForMessageBox(kSaveTitle, editor.ProcessId());
    ASSERT_NE(question, nullptr);
    ::PostMessageW(question, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
    EXPECT_TRUE(WaitForTitle(frame, L"twintext-over-out.TXT (シフト・JIS)")) << Narrow(WindowTitle(frame));
    EXPECT_EQ(ReadBytes(target), kJapaneseSjis);
    Close(editor, frame);
}

TEST_F(FileDialogTest, ReadOnlyFileIsNotOverwrittenAndTheUserIsTold) {
    std::wstring source = TempFile(L"twintext-ro-src.txt");
    std::wstring target = TempFile(L"twintext-ro-out.TXT");
    WriteBytes(source, kJapaneseSjis);
    WriteBytes(target, "keep me");
    ASSERT_TRUE(::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY));
    RunningEditor editor(L"\"" + source + L"\"");
    HWND frame = WaitForTopWindow(L"twintext-ro-src.txt", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);

    ASSERT_NE(SaveAsJapaneseText(editor, frame, L"twintext-ro-out"), nullptr);
    HWND question = WaitForMessageBox(kSaveTitle, editor.ProcessId());
    ASSERT_NE(question, nullptr);
    ::PostMessageW(question, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);

    HWND message = WaitForMessageBox(L"Twintext", editor.ProcessId());
    ASSERT_NE(message, nullptr);
    std::wstring text = MessageText(message);
    EXPECT_NE(text.find(L"読み取り専用"), std::wstring::npos) << Narrow(text);
    ::PostMessageW(message, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    WaitUntilClosed(message);
    EXPECT_EQ(ReadBytes(target), "keep me");
    EXPECT_TRUE(::GetFileAttributesW(target.c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(WindowTitle(frame), L"twintext-ro-src.txt (シフト・JIS) - Twintext");
    ::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    Close(editor, frame);
}

TEST_F(FileDialogTest, FileThatCannotBeReadLeavesTheDocumentAsItWas) {
    std::wstring path = TempFile(L"twintext-vanishing.txt");
    WriteBytes(path, kJapaneseSjis);
    RunningEditor editor(L"\"" + path + L"\"");
    HWND frame = WaitForTopWindow(L"twintext-vanishing.txt", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    ::DeleteFileW(path.c_str());

    ::PostMessageW(frame, WM_COMMAND, 32855, 0);  // reopen as GB2312: the file is gone
    HWND message = WaitForMessageBox(L"Twintext", editor.ProcessId());
    ASSERT_NE(message, nullptr);
    ::PostMessageW(message, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    WaitUntilClosed(message);
    EXPECT_EQ(WindowTitle(frame), L"twintext-vanishing.txt (シフト・JIS) - Twintext");
    Close(editor, frame);
}

TEST_F(FileDialogTest, FolderGivenAsTheFileIsNamedAFolder) {
    RunningEditor editor(L"\"" + TempFolder() + L"\"");
    HWND message = WaitForMessageBox(L"Twintext", editor.ProcessId());
    ASSERT_NE(message, nullptr);
    std::wstring text = MessageText(message);
    EXPECT_NE(text.find(L"フォルダー"), std::wstring::npos) << Narrow(text);
    EXPECT_EQ(text.find(L"読み取り専用"), std::wstring::npos) << Narrow(text);
    // A file named on the command line that cannot be opened ends the editor after its message.
    ::PostMessageW(message, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    DWORD exitCode = editor.WaitForExit(30000);
    EXPECT_NE(exitCode, STILL_ACTIVE);
    EXPECT_NE(exitCode, 0u);
}

// Waits until the status bar's sentence pane shows the text.
bool WaitForSentencePane(const RunningEditor& editor, HWND frame, const std::wstring& text) {
    for (int i = 0; i < 200; ++i) {
        if (StatusPaneText(editor, frame, 2) == text)
            return true;
        ::Sleep(25);
    }
    return false;
}

TEST_F(FileDialogTest, ReopeningInTheCodeInUseIsDisabled) {
    std::wstring path = TempFile(L"twintext-reopen.txt");
    WriteBytes(path, kJapaneseSjis);
    RunningEditor editor(L"\"" + path + L"\"");
    HWND frame = WaitForTopWindow(L"twintext-reopen.txt (シフト・JIS)", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(WaitForSentencePane(editor, frame, L"    1 /    1"));
    // The file changes on disk; reading it again would show two sentences.
    WriteBytes(path, std::string(kJapaneseSjis) + kJapaneseSjis);

    ::SendMessageW(frame, WM_COMMAND, 32888, 0);  // Shift-JIS, the code in use: nothing happens
    ::Sleep(300);                                 // past the idle update of the status bar
    EXPECT_EQ(StatusPaneText(editor, frame, 2), L"    1 /    1");
    ::PostMessageW(frame, WM_COMMAND, 32895, 0);  // Japanese UTF-16: another code, read again
    EXPECT_TRUE(WaitForTitle(frame, L"(UNICODE･日)")) << Narrow(WindowTitle(frame));
    ::PostMessageW(frame, WM_COMMAND, 32888, 0);  // back to Shift-JIS: two sentences now
    EXPECT_TRUE(WaitForSentencePane(editor, frame, L"    1 /    2"));
    Close(editor, frame);
}

// Bytes that are no UTF-8 become the substitute character: they end no sentence, and the title
// says how many there were.
TEST_F(FileDialogTest, UnconvertibleCharactersAreCountedInTheTitle) {
    std::wstring path = TempFile(L"twintext-bad-utf8.txt");
    const std::string sentence = kJapaneseUtf8;  // 吾輩は猫 and である。, three bytes a character
    WriteBytes(path, "\xEF\xBB\xBF" + sentence.substr(0, 12) + "\xFF\xFE\x80" + sentence.substr(12) + sentence);
    RunningEditor editor(L"\"" + path + L"\"");
    HWND frame = WaitForTopWindow(L"twintext-bad-utf8.txt", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(WindowTitle(frame), L"twintext-bad-utf8.txt (UTF8･日) [変換できない文字 3 個を置換] - Twintext");
    EXPECT_TRUE(WaitForSentencePane(editor, frame, L"    1 /    2")) << Narrow(StatusPaneText(editor, frame, 2));
    Close(editor, frame);
}

TEST_F(FileDialogTest, ShortcutOpensItsTarget) {
    std::wstring path = TempFile(L"twintext-target.txt");
    WriteBytes(path, kJapaneseSjis);
    std::wstring shortcut = TempFile(L"twintext-shortcut.lnk");
    ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr)) || true);
    IShellLinkW* link = nullptr;
    ASSERT_TRUE(SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                             reinterpret_cast<void**>(&link))));
    link->SetPath(path.c_str());
    IPersistFile* file = nullptr;
    ASSERT_TRUE(SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))));
    ASSERT_TRUE(SUCCEEDED(file->Save(shortcut.c_str(), TRUE)));
    file->Release();
    link->Release();
    ::CoUninitialize();

    RunningEditor editor(L"\"" + shortcut + L"\"");
    HWND frame = WaitForTopWindow(L" - Twintext", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(WindowTitle(frame), L"twintext-target.txt (シフト・JIS) - Twintext");
    Close(editor, frame);
}

} // namespace

namespace {

// A Japanese text translated whole in the running editor with its real engine, and saved as
// Chinese text: every sentence has its Chinese translation, on a line of its own.
TEST_F(FileDialogTest, ARealTextTranslatedWholeIsSavedAsChinese) {
    std::wstring source = TempFile(L"twintext-run-src.txt");
    std::wstring target = TempFile(L"twintext-run-out.TXT");
    // 吾輩は猫である。名前はまだ無い。どこで生れたか見当がつかぬ。 in Shift-JIS, one sentence a line.
    WriteBytes(source, std::string(kJapaneseSjis) + "\r\n\x96\xBC\x91\x4F\x82\xCD\x82\xDC\x82\xBE\x96\xB3\x82\xA2\x81\x42\r\n"
                                                   "\x82\xC7\x82\xB1\x82\xC5\x90\xB6\x82\xEA\x82\xBD\x82\xA9\x8C\xA9\x93\x96\x82\xAA"
                                                   "\x82\xC2\x82\xA9\x82\xCA\x81\x42\r\n");
    RunningEditor editor(L"\"" + source + L"\"");
    HWND frame = WaitForTopWindow(L"twintext-run-src.txt", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    ::PostMessageW(frame, WM_COMMAND, 32774, 0);  // translate all
    // The run shows its sentence in status pane 1 and a blank when it is done.
    bool done = false;
    for (int i = 0; i < 400 && !done; ++i) {
        ::Sleep(25);
        done = StatusPaneText(editor, frame, 1) == L" ";
    }
    ASSERT_TRUE(done) << Narrow(StatusPaneText(editor, frame, 1));

    ASSERT_NE(SaveAsType(editor, frame, L"twintext-run-out", 2), nullptr);  // Chinese text
    ASSERT_TRUE(WaitForTitle(frame, L"twintext-run-out.TXT")) << Narrow(WindowTitle(frame));

    std::string saved = ReadBytes(target);
    int wideLength = ::MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, saved.data(), int(saved.size()), nullptr, 0);
    ASSERT_GT(wideLength, 0) << "not GB2312 text";
    std::wstring chinese(size_t(wideLength), L'\0');
    ::MultiByteToWideChar(936, 0, saved.data(), int(saved.size()), chinese.data(), wideLength);
    std::vector<std::wstring> lines;
    for (size_t start = 0; start < chinese.size();) {
        size_t end = chinese.find(L"\r\n", start);
        lines.push_back(chinese.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        start = end == std::wstring::npos ? chinese.size() : end + 2;
    }
    ASSERT_GE(lines.size(), 3u) << Narrow(chinese);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(lines[i].empty()) << i;
        EXPECT_EQ(lines[i].find(L'\u306F'), std::wstring::npos) << "a Japanese particle left in " << Narrow(lines[i]);
    }
    EXPECT_NE(lines[0].find(L'\u732B'), std::wstring::npos) << Narrow(lines[0]);  // 猫
    Close(editor, frame);
}

TEST_F(FileDialogTest, BilingualFileIsSavedAndOpenedAgainByteForByte) {
    std::wstring source = TempFile(L"twintext-bil-src.txt");
    std::wstring first = TempFile(L"twintext-bil-a.WXB");
    std::wstring second = TempFile(L"twintext-bil-b.WXB");
    WriteBytes(source, kJapaneseSjis);
    {
        RunningEditor editor(L"\"" + source + L"\"");
        HWND frame = WaitForTopWindow(L"twintext-bil-src.txt", 30000, editor.ProcessId());
        ASSERT_NE(frame, nullptr);
        ::PostMessageW(frame, WM_COMMAND, kSaveCommand, 0);
        HWND dialog = WaitForFileDialog(kSaveTitle, editor.ProcessId());
        ASSERT_NE(dialog, nullptr);
        ChooseComboItem(FindDescendant(dialog, kFileTypeCombo), 0);  // bilingual file
        SetFileName(dialog, TempFolder() + L"\\twintext-bil-a");
        PressOk(dialog);
        ASSERT_TRUE(WaitForTitle(frame, L"twintext-bil-a.WXB")) << Narrow(WindowTitle(frame));
        Close(editor, frame);
    }
    std::string saved = ReadBytes(first);
    const std::string head("\0Velmarind/JC #0000000000\0" "1\0", 28);
    ASSERT_EQ(saved.substr(0, head.size()), head);
    const std::string tail = std::string("\0", 1) + kJapaneseSjis + std::string("\0", 1);  // no Chinese yet
    ASSERT_GE(saved.size(), head.size() + tail.size());
    EXPECT_EQ(saved.substr(saved.size() - tail.size()), tail);

    // Opened through the open dialog and saved under another name through Save As.
    RunningEditor editor(L"");
    HWND frame = WaitForTopWindow(L" - Twintext", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    ::PostMessageW(frame, WM_COMMAND, kOpenCommand, 0);
    HWND dialog = WaitForFileDialog(kOpenTitle, editor.ProcessId());
    ASSERT_NE(dialog, nullptr);
    SetFileName(dialog, first);
    PressOk(dialog);
    ASSERT_TRUE(WaitForTitle(frame, L"twintext-bil-a.WXB")) << Narrow(WindowTitle(frame));
    ::PostMessageW(frame, WM_COMMAND, kSaveAsCommand, 0);
    dialog = WaitForFileDialog(kSaveTitle, editor.ProcessId());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(::SendMessageW(FindDescendant(dialog, kFileTypeCombo), CB_GETCURSEL, 0, 0), 0);
    SetFileName(dialog, TempFolder() + L"\\twintext-bil-b");
    PressOk(dialog);
    ASSERT_TRUE(WaitForTitle(frame, L"twintext-bil-b.WXB")) << Narrow(WindowTitle(frame));
    EXPECT_EQ(ReadBytes(second), saved);
    Close(editor, frame);
}

// A Chinese-source traditional file opened by an editor in the Japanese direction, simplified, and
// without AutoFileCheck: both follow the file, so saving it again gives the same bytes.
TEST_F(FileDialogTest, BilingualFileOfTheOtherDirectionAndScriptIsTakenAsItIs) {
    std::wstring first = TempFile(L"twintext-bil-cj.WXB");
    std::wstring second = TempFile(L"twintext-bil-cj2.WXB");
    // 我們。 in Big5 and 私たち。 in Shift-JIS.
    const std::string file("\0Velmarind/CJ #0100000000\0" "1\0\r\n\0\xA7\xDA\xAD\xCC\xA1\x43\0"
                           "\x8E\x84\x82\xBD\x82\xBF\x81\x42\0", 47);
    WriteBytes(first, file);
    m_store.WriteInt(SettingKey::AutoFileCheck, 0);
    RunningEditor editor(L"\"" + first + L"\"");
    HWND frame = WaitForTopWindow(L"twintext-bil-cj.WXB", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    ::PostMessageW(frame, WM_COMMAND, kSaveAsCommand, 0);
    HWND dialog = WaitForFileDialog(kSaveTitle, editor.ProcessId());
    ASSERT_NE(dialog, nullptr);
    SetFileName(dialog, TempFolder() + L"\\twintext-bil-cj2");
    PressOk(dialog);
    ASSERT_TRUE(WaitForTitle(frame, L"twintext-bil-cj2.WXB")) << Narrow(WindowTitle(frame));
    EXPECT_EQ(ReadBytes(second), file);
    Close(editor, frame);
}

// Saves through the Save As dialog as a bilingual Unicode text in UTF-8 (item 1 of its codes).
void SaveAsBilingualUtf8(const RunningEditor& editor, HWND frame, const std::wstring& name) {
    ::PostMessageW(frame, WM_COMMAND, kSaveAsCommand, 0);
    HWND dialog = WaitForFileDialog(kSaveTitle, editor.ProcessId());
    ASSERT_NE(dialog, nullptr);
    ChooseComboItem(FindDescendant(dialog, kFileTypeCombo), 3);
    HWND code = FindDescendant(dialog, kSaveCodeCombo);
    for (int i = 0; i < 100 && !::IsWindowEnabled(code); ++i)
        ::Sleep(20);
    ::SendMessageW(code, CB_SETCURSEL, 1, 0);
    SetFileName(dialog, TempFolder() + L"\\" + name);
    PressOk(dialog);
}

// Opens a file through the open dialog, its code detected.
void OpenThroughDialog(const RunningEditor& editor, HWND frame, const std::wstring& path) {
    ::PostMessageW(frame, WM_COMMAND, kOpenCommand, 0);
    HWND dialog = WaitForFileDialog(kOpenTitle, editor.ProcessId());
    ASSERT_NE(dialog, nullptr);
    SetFileName(dialog, path);
    PressOk(dialog);
}

// A bilingual Unicode text the editor exported is read back as its sentence pairs (in the
// direction it names, whatever the editor's) and exported again byte for byte, from the command
// line and from the open dialog.
TEST_F(FileDialogTest, BilingualUnicodeTextIsReadBackAndExportedAgainByteForByte) {
    std::wstring first = TempFile(L"twintext-biltext-a.TXT");
    std::wstring second = TempFile(L"twintext-biltext-b.TXT");
    std::wstring third = TempFile(L"twintext-biltext-c.TXT");
    const std::string text = "\xEF\xBB\xBF" + Narrow(L"原文:中国語  訳文:日本語\r\n(Translation by Velmarind パーソナル)\r\n\r\n"
                                                 L"我们今天去公园。\r\n私たちは今日公園へ行く。\r\n\r\n猫\r\n");
    WriteBytes(first, text);
    RunningEditor editor(L"\"" + first + L"\"");
    HWND frame = WaitForTopWindow(L"twintext-biltext-a.TXT", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    SaveAsBilingualUtf8(editor, frame, L"twintext-biltext-b");
    ASSERT_TRUE(WaitForTitle(frame, L"twintext-biltext-b.TXT")) << Narrow(WindowTitle(frame));
    EXPECT_EQ(ReadBytes(second), text);

    OpenThroughDialog(editor, frame, second);
    SaveAsBilingualUtf8(editor, frame, L"twintext-biltext-c");
    ASSERT_TRUE(WaitForTitle(frame, L"twintext-biltext-c.TXT")) << Narrow(WindowTitle(frame));
    EXPECT_EQ(ReadBytes(third), text);
    Close(editor, frame);
    EXPECT_EQ(m_store.GetInt(SettingKey::DirectJtoC), 1);
}

// A Chinese text of the other script takes its own script, at start-up and later, and its
// characters are not converted on the way: saved as bilingual files, both keep their bytes.
TEST_F(FileDialogTest, ChineseTextOfTheOtherScriptSwitchesTheScriptAndKeepsItsCharacters) {
    std::wstring gbText = TempFile(L"twintext-script-gb.txt");
    std::wstring big5Text = TempFile(L"twintext-script-b5.txt");
    std::wstring gbSaved = TempFile(L"twintext-script-gb.WXB");
    std::wstring big5Saved = TempFile(L"twintext-script-b5.WXB");
    const std::string gb = "\xCE\xD2\xC3\xC7\xBD\xF1\xCC\xEC\xC8\xA5\xB9\xAB\xD4\xB0\xA1\xA3";    // 我们今天去公园。
    const std::string big5 = "\xA7\xDA\xAD\xCC\xA4\xB5\xA4\xD1\xA5\x68\xA4\xBD\xB6\xE9\xA1\x43";  // 我們今天去公園。
    WriteBytes(gbText, gb);
    WriteBytes(big5Text, big5);
    m_store.WriteInt(SettingKey::DirectJtoC, 1);
    m_store.WriteInt(SettingKey::GbBig5, 1);
    RunningEditor editor(L"\"" + gbText + L"\"");
    HWND frame = WaitForTopWindow(L"twintext-script-gb.txt", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(SaveAsType(editor, frame, L"twintext-script-gb", 0), nullptr);
    ASSERT_TRUE(WaitForTitle(frame, L"twintext-script-gb.WXB")) << Narrow(WindowTitle(frame));
    EXPECT_EQ(ReadBytes(gbSaved), std::string("\0Velmarind/CJ #0000000000\0" "1\0", 28) + std::string(1, '\0') + gb + std::string("\0\0", 2))
        << "the script follows the GB2312 file at start-up";

    // Now with a main window: the open dialog, the Big5 code chosen.
    ::PostMessageW(frame, WM_COMMAND, kOpenCommand, 0);
    HWND dialog = WaitForFileDialog(kOpenTitle, editor.ProcessId());
    ASSERT_NE(dialog, nullptr);
    ChooseComboItem(FindDescendant(dialog, kEncodingCombo), 3);
    SetFileName(dialog, big5Text);
    PressOk(dialog);
    ASSERT_TRUE(WaitForTitle(frame, L"twintext-script-b5.txt")) << Narrow(WindowTitle(frame));
    ASSERT_NE(SaveAsType(editor, frame, L"twintext-script-b5", 0), nullptr);
    ASSERT_TRUE(WaitForTitle(frame, L"twintext-script-b5.WXB")) << Narrow(WindowTitle(frame));
    EXPECT_EQ(ReadBytes(big5Saved), std::string("\0Velmarind/CJ #0100000000\0" "1\0", 28) + std::string(1, '\0') + big5 + std::string("\0\0", 2));
    Close(editor, frame);
    EXPECT_EQ(m_store.GetInt(SettingKey::GbBig5), 1);
}

// A translated document of 99,990 sentences opened through the open dialog and saved under
// another name through Save As gives the same bytes.
TEST_F(FileDialogTest, ALongTranslatedBilingualFileIsSavedAgainByteForByte) {
    std::wstring first = TempFile(L"twintext-long-a.WXB");
    std::wstring second = TempFile(L"twintext-long-b.WXB");
    const int count = 99990;
    std::string file("\0Velmarind/JC #0000000000\0", 26);
    file += std::to_string(count) + std::string(1, '\0');
    std::string japanese;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        file += (i % 7 == 6 ? "\r\n\r\n" : "\r\n") + std::string(1, '\0');
        file += "\xCE\xD2\xC3\xC7" + n + "\xA1\xA3" + std::string(1, '\0');  // 我们…。
        japanese += kJapaneseSjis + n + std::string(1, '\0');
    }
    file += japanese;
    WriteBytes(first, file);
    RunningEditor editor(L"");
    HWND frame = WaitForTopWindow(L" - Twintext", 30000, editor.ProcessId());
    ASSERT_NE(frame, nullptr);
    OpenThroughDialog(editor, frame, first);
    ASSERT_TRUE(WaitForTitle(frame, L"twintext-long-a.WXB", 60000)) << Narrow(WindowTitle(frame));
    ::PostMessageW(frame, WM_COMMAND, kSaveAsCommand, 0);
    HWND dialog = WaitForFileDialog(kSaveTitle, editor.ProcessId());
    ASSERT_NE(dialog, nullptr);
    SetFileName(dialog, TempFolder() + L"\\twintext-long-b");
    PressOk(dialog);
    ASSERT_TRUE(WaitForTitle(frame, L"twintext-long-b.WXB", 60000)) << Narrow(WindowTitle(frame));
    const std::string saved = ReadBytes(second);
    EXPECT_EQ(saved.size(), file.size());
    EXPECT_TRUE(saved == file);
    Close(editor, frame);
}

} // namespace
