// The translation service of running editors driven from another process: pokes and requests,
// the Chinese code markers, reloads of dictionary files, numbered instances, the frame's program
// messages, "/CLIP", and twinxl, the command-line client.
#include "JAZHXL.h"
#include "ServiceEditor.h"
#include "SettingsStore.h"
#include "TopWindows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <string>

namespace {

const char kCat[] = "吾輩は猫である。";
const char kName[] = "名前はまだ無い。";
const UINT kDirectionQuery = 0x040C;
const UINT kClipboardHandoff = 0x040B;
const UINT kHookCodeQuery = 0x0464;
const std::string kEsc3 = "\x1b\x1b\x1b";

// Two passes of WideCharToMultiByte: the first, with a null buffer, returns the byte count and the
// second fills a string of that size. For example, the eight characters of kChinese take two bytes
// each in code page 936, giving 16 bytes.
std::string Encode(const std::wstring& text, UINT codePage) {
    int length = ::WideCharToMultiByte(codePage, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(length), '\0');
    ::WideCharToMultiByte(codePage, 0, text.c_str(), int(text.size()), &bytes[0], length, nullptr, nullptr);
    return bytes;
}

// 我们今天去公园。
const std::wstring kChinese = L"\u6211\u4EEC\u4ECA\u5929\u53BB\u516C\u56ED\u3002";
// 我們今天去公園。
const std::wstring kTraditional = L"\u6211\u5011\u4ECA\u5929\u53BB\u516C\u5712\u3002";

// The answer starts at 0 and is read back as the message's result. A send that times out after 10
// s, or that SMTO_ABORTIFHUNG abandons because the frame is hung, returns 0.
LRESULT Ask(HWND frame, UINT message) {
    DWORD_PTR answer = 0;
    ::SendMessageTimeoutW(frame, message, 0, 0, SMTO_ABORTIFHUNG, 10000, &answer);
    return LRESULT(answer);
}

// Reset runs both before and after each test, so direction, GB/Big5 choice, hook code and the
// three JC user dictionary slots start at 0 or empty, and a value one test writes never reaches
// the next.
class ServiceTest : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    void Reset() {
        m_store.WriteInt(SettingKey::DirectJtoC, 0);
        m_store.WriteInt(SettingKey::GbBig5, 0);
        m_store.WriteInt(SettingKey::ChnCodeForVMHook, 0);
        for (SettingKey slot : {SettingKey::JcUserDic1, SettingKey::JcUserDic2, SettingKey::JcUserDic3})
            m_store.WriteString(slot, "");
    }
    // Settings are written through this store while editors run. ReloadTest also records its
    // dictionary path here.
    CSettingsStore m_store = EditorStore();
};

TEST_F(ServiceTest, PokedTextComesBackAsTheEngineTranslatesItAndStaysInTheResultFile) {
    // Each test here uses its own instance number, from 41 to 54, so no two editors in this file
    // share a service name or result file.
    ServiceEditor editor(41, L"/JC");
    ASSERT_TRUE(editor.Ready());
    CServiceClient client;
    ASSERT_TRUE(client.Connect(editor.ServiceName()));
    std::optional<std::string> reply = TranslateThrough(client, kCat);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->empty());
    // The reply must be the engine's own output for direction 0, not text the editor changed, and
    // the result file must hold the same bytes.
    EXPECT_EQ(*reply, EnginesOwnTranslation(0, kCat));
    EXPECT_EQ(ReadFileBytes(editor.ResultFile()), *reply);
    // Blanks that begin the second line never reach the engine; the first line keeps its own.
    const std::string twoLines = std::string("  ") + kCat + "\n  " + kName;
    reply = TranslateThrough(client, twoLines);
    ASSERT_TRUE(reply);
    EXPECT_EQ(*reply, EnginesOwnTranslation(0, std::string("  ") + kCat + "\n" + kName));
}

TEST_F(ServiceTest, ChineseRequestsBeginWithZeroAndFollowTheirCodeMarker) {
    ServiceEditor editor(42, L"/CJ");
    ASSERT_TRUE(editor.Ready());
    CServiceClient client;
    ASSERT_TRUE(client.Connect(editor.ServiceName()));
    // Simplified text is encoded in code page 936 and traditional text in 950, so the code page
    // given to the engine decides how the bytes are read.
    const std::string simplified = Encode(kChinese, 936), traditional = Encode(kTraditional, 950);
    std::optional<std::string> reply = TranslateThrough(client, simplified);
    ASSERT_TRUE(reply);
    // A Chinese request's reply is "0" followed by the engine's output for direction 1. An
    // unmarked request uses code page 0.
    EXPECT_EQ(*reply, "0" + EnginesOwnTranslation(1, simplified, 0));
    EXPECT_GT(reply->size(), 1u);
    // The marker goes no further than the editor and makes the source Big5.
    reply = TranslateThrough(client, kEsc3 + "CODE=B" + kEsc3 + traditional);
    ASSERT_TRUE(reply);
    EXPECT_EQ(*reply, "0" + EnginesOwnTranslation(1, traditional, 950));
    // Reading the same Big5 bytes with code page 0 gives another result, so this check fails if
    // the marker were ignored.
    EXPECT_NE(*reply, "0" + EnginesOwnTranslation(1, traditional, 0));
    // Hook code 3 makes an unmarked request Big5; the frame reads the setting again when asked.
    m_store.WriteInt(SettingKey::ChnCodeForVMHook, 3);
    EXPECT_EQ(Ask(editor.Frame(), kHookCodeQuery), 3);
    reply = TranslateThrough(client, traditional);
    ASSERT_TRUE(reply);
    EXPECT_EQ(*reply, "0" + EnginesOwnTranslation(1, traditional, 950));
    // An empty request leaves "0" alone in the result file.
    reply = TranslateThrough(client, "");
    ASSERT_TRUE(reply);
    EXPECT_EQ(*reply, "0");
    EXPECT_EQ(ReadFileBytes(editor.ResultFile()), "0");
}

TEST_F(ServiceTest, NumberedEditorsAnswerOnTheirOwnServicesWithTheirOwnResultFiles) {
    ServiceEditor japanese(43, L"/JC");
    ServiceEditor chinese(44, L"/CJ");
    ASSERT_TRUE(japanese.Ready());
    ASSERT_TRUE(chinese.Ready());
    CServiceClient toJapanese, toChinese;
    ASSERT_TRUE(toJapanese.Connect(japanese.ServiceName()));
    ASSERT_TRUE(toChinese.Connect(chinese.ServiceName()));
    std::optional<std::string> fromJapanese = TranslateThrough(toJapanese, kCat);
    std::optional<std::string> fromChinese = TranslateThrough(toChinese, Encode(kChinese, 936));
    ASSERT_TRUE(fromJapanese && fromChinese);
    EXPECT_EQ(ReadFileBytes(japanese.ResultFile()), *fromJapanese);
    EXPECT_EQ(ReadFileBytes(chinese.ResultFile()), *fromChinese);
    // Only the Chinese editor prefixes its reply with "0". The Japanese reply is compared bare.
    EXPECT_EQ(fromChinese->substr(0, 1), "0");
    // An empty Japanese request leaves an empty result file.
    EXPECT_EQ(TranslateThrough(toJapanese, ""), "");
    EXPECT_EQ(ReadFileBytes(japanese.ResultFile()), "");
    // Direction query: the translation pane's language.
    EXPECT_EQ(Ask(japanese.Frame(), kDirectionQuery), 1);
    EXPECT_EQ(Ask(chinese.Frame(), kDirectionQuery), 0);
}

TEST_F(ServiceTest, ReadOnlyEditorAnswersTheDirectionQueryTenMore) {
    ServiceEditor editor(45, L"/JC /READONLY");
    ASSERT_TRUE(editor.Ready());
    // /JC alone answers 1, and /READONLY adds 10, so 1 + 10 = 11.
    EXPECT_EQ(Ask(editor.Frame(), kDirectionQuery), 11);
}

// A user dictionary made by the engine, its files and the reload folder beside it.
class ReloadTest : public ServiceTest {
protected:
    // SetUp makes the folder and its Reload subfolder, has the engine create the MINE dictionary,
    // and puts its path in slot 1. A failed creation ends SetUp, gtest then skips the body, and
    // TearDown still runs.
    void SetUp() override {
        ServiceTest::SetUp();
        m_folder = TempPath(L"twin-reload");
        ::CreateDirectoryW(m_folder.c_str(), nullptr);
        ::CreateDirectoryW((m_folder + L"\\Reload").c_str(), nullptr);
        ASSERT_EQ(nCreatUserDic_JC(Narrow(m_folder + L"\\MINE").c_str()), 0);
        m_store.WriteString(SettingKey::JcUserDic1, Narrow(m_folder + L"\\MINE"));
    }
    // The five dictionary files in both folders are deleted first, because RemoveDirectoryW only
    // removes empty folders. The base class reset runs last and empties the slot again.
    void TearDown() override {
        for (const wchar_t* extension : kExtensions) {
            ::DeleteFileW((m_folder + L"\\MINE" + extension).c_str());
            ::DeleteFileW((m_folder + L"\\Reload\\MINE" + extension).c_str());
        }
        ::RemoveDirectoryW((m_folder + L"\\Reload").c_str());
        ::RemoveDirectoryW(m_folder.c_str());
        ServiceTest::TearDown();
    }
    // Paths are narrowed through the ANSI code page because the engine call and the string
    // settings take char paths.
    static std::string Narrow(const std::wstring& text) { return Encode(text, CP_ACP); }
    // Each file's bytes are joined with a "|" after each, in kExtensions order. One string
    // comparison then covers all five files. An unreadable file shows as ReadFileBytes's
    // "<missing>" text.
    std::string Files(const std::wstring& base) const {
        std::string all;
        for (const wchar_t* extension : kExtensions)
            all += ReadFileBytes(base + extension) + "|";
        return all;
    }
    // The order is fixed, so two Files strings line up file by file.
    static constexpr const wchar_t* kExtensions[] = {L".CCT", L".DB1", L".DC1", L".DDB", L".DIC"};
    std::wstring m_folder;
};

// Slot 3 was emptied by Reset, so "Reload3" answers ERROR1. Slot 1 names MINE, but the Reload
// folder holds no copy of it, so "Reload1" answers ERROR2.
TEST_F(ReloadTest, EmptySlotAnswersError1AndMissingSourcesError2KeepingTheFiles) {
    const std::string before = Files(m_folder + L"\\MINE");
    ASSERT_EQ(before.find("<missing>"), std::string::npos);
    ServiceEditor editor(46, L"/JC");
    ASSERT_TRUE(editor.Ready());
    CServiceClient client;
    ASSERT_TRUE(client.Connect(editor.ServiceName()));
    EXPECT_EQ(TranslateThrough(client, kEsc3 + "Reload3" + kEsc3), "ERROR1");
    EXPECT_EQ(TranslateThrough(client, kEsc3 + "Reload1" + kEsc3), "ERROR2");
    EXPECT_EQ(Files(m_folder + L"\\MINE"), before);
    // The dictionary still works: the editor translates as before.
    EXPECT_EQ(TranslateThrough(client, kCat), EnginesOwnTranslation(0, kCat));
}

// The engine creates a second MINE inside Reload, so the sources differ from the live files only
// where the engine writes them differently.
TEST_F(ReloadTest, SourcesInTheReloadFolderReplaceTheFiles) {
    ASSERT_EQ(nCreatUserDic_JC(Narrow(m_folder + L"\\Reload\\MINE").c_str()), 0);
    // A marker the copy must carry over.
    WriteFileBytes(m_folder + L"\\Reload\\MINE.CCT", ReadFileBytes(m_folder + L"\\Reload\\MINE.CCT"));
    const std::string sources = Files(m_folder + L"\\Reload\\MINE");
    ServiceEditor editor(47, L"/JC");
    ASSERT_TRUE(editor.Ready());
    CServiceClient client;
    ASSERT_TRUE(client.Connect(editor.ServiceName()));
    EXPECT_EQ(TranslateThrough(client, kEsc3 + "Reload1" + kEsc3), "OK");
    // After "OK", each live file holds exactly the bytes of its source in Reload.
    EXPECT_EQ(Files(m_folder + L"\\MINE"), sources);
    // No $$temp$$.DIC remains beside the dictionary after the reload.
    EXPECT_EQ(ReadFileBytes(m_folder + L"\\$$temp$$.DIC"), "<missing>");
}

TEST_F(ServiceTest, ChineseEditorHasNoMainDictionaryReload) {
    ServiceEditor editor(48, L"/CJ");
    ASSERT_TRUE(editor.Ready());
    CServiceClient client;
    ASSERT_TRUE(client.Connect(editor.ServiceName()));
    EXPECT_EQ(TranslateThrough(client, kEsc3 + "Reload0" + kEsc3), "ERROR0 -main dic not support-");
}

// The path is cut after its last backslash and twinxl.exe is appended: "C:\bin\Twintext.exe" gives
// "C:\bin\twinxl.exe". With no backslash, npos + 1 wraps to 0 and only "twinxl.exe" remains.
std::wstring TwinxlPath() {
    std::wstring path = EditorPath();
    return path.substr(0, path.find_last_of(L'\\') + 1) + L"twinxl.exe";
}

TEST_F(ServiceTest, TwinxlWritesTheEnginesTranslationOfAFile) {
    ServiceEditor editor(49, L"/JC");
    ASSERT_TRUE(editor.Ready());
    const std::string text = std::string(kCat) + kName;
    // /RAW output is compared byte for byte with the engine's direction-0 translation of both
    // sentences together.
    TwinxlRun raw = RunTwinxl(TwinxlPath(), L"/JC /DDE=49 /RAW", text);
    EXPECT_EQ(raw.exitCode, 0u) << raw.errors;
    EXPECT_EQ(raw.output, EnginesOwnTranslation(0, text));
    // By default the Chinese comes as GB2312: 猫 is there.
    TwinxlRun gb = RunTwinxl(TwinxlPath(), L"/DDE=49 /UTF8", "\xE5\x90\xBE\xE8\xBC\xA9\xE3\x81\xAF\xE7\x8C\xAB\xE3\x81\xA7\xE3\x81\x82\xE3\x82\x8B\xE3\x80\x82");
    EXPECT_EQ(gb.exitCode, 0u) << gb.errors;
    EXPECT_NE(gb.output.find("\xE7\x8C\xAB"), std::string::npos) << gb.output;
    // Asked for the other direction, it says the editor translates this one.
    TwinxlRun other = RunTwinxl(TwinxlPath(), L"/CJ /DDE=49", text);
    // Exit code 3 is the mismatched-direction case. Its error text names the direction the editor
    // serves.
    EXPECT_EQ(other.exitCode, 3u);
    EXPECT_NE(other.errors.find("Japanese to Chinese"), std::string::npos) << other.errors;
}

TEST_F(ServiceTest, TwinxlStartsAnEditorWhenNoneAnswers) {
    // No editor runs as number 50 before this call, so twinxl has to start one itself.
    TwinxlRun run = RunTwinxl(TwinxlPath(), L"/CJ /DDE=50", Encode(kChinese, 936));
    EXPECT_EQ(run.exitCode, 0u) << run.errors;
    EXPECT_FALSE(run.output.empty());
    // The started editor is found by its numbered title. It answers direction 0 because twinxl was
    // asked for /CJ.
    HWND started = WaitForTopWindow(L"Twintext(50)", 10000);
    ASSERT_NE(started, nullptr);
    DWORD processId = 0;
    ::GetWindowThreadProcessId(started, &processId);
    EXPECT_EQ(Ask(started, kDirectionQuery), 0);
    // The handle only needs SYNCHRONIZE to wait on. Closing the started editor and waiting keeps
    // it from outliving the test.
    HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, processId);
    ::PostMessageW(started, WM_CLOSE, 0, 0);
    EXPECT_EQ(::WaitForSingleObject(process, 30000), WAIT_OBJECT_0);
    ::CloseHandle(process);
}

TEST_F(ServiceTest, TwinxlWithoutAnEditorToStartSaysSo) {
    // Alone in a folder, twinxl has no editor beside it to start.
    const std::wstring alone = TempPath(L"twinxl-alone.exe");
    ASSERT_TRUE(::CopyFileW(TwinxlPath().c_str(), alone.c_str(), FALSE));
    TwinxlRun run = RunTwinxl(alone, L"/DDE=51", kCat);
    ::DeleteFileW(alone.c_str());
    EXPECT_EQ(run.exitCode, 2u);
    // Without a direction flag, the service name carries JC and the number 51.
    EXPECT_NE(run.errors.find("no editor answers on service wXB/JC51"), std::string::npos) << run.errors;
}

// The first top-level dialog of the process.
HWND WaitForDialog(DWORD processId) {
    // This polls for up to 400 × 25 ms, about 10 s. Each pass walks the top-level windows of the
    // dialog class #32770 and returns the first visible one owned by the process. It returns null
    // on timeout.
    for (int i = 0; i < 400; ++i) {
        HWND found = nullptr;
        while ((found = ::FindWindowExW(nullptr, found, L"#32770", nullptr)) != nullptr) {
            DWORD owner = 0;
            ::GetWindowThreadProcessId(found, &owner);
            if (owner == processId && ::IsWindowVisible(found))
                return found;
        }
        ::Sleep(25);
    }
    return nullptr;
}

TEST_F(ServiceTest, FileNamedOnTheCommandLineThatCannotBeOpenedEndsTheEditorAfterItsMessage) {
    // The quoted path names a file in a folder that does not exist, so opening it must fail.
    RunningEditor editor(L"/DDE=52 \"C:\\no such folder\\no such file.txt\"");
    HWND message = WaitForDialog(editor.ProcessId());
    ASSERT_NE(message, nullptr);
    ::PostMessageW(message, WM_COMMAND, IDOK, 0);
    DWORD exitCode = editor.WaitForExit(30000);
    EXPECT_NE(exitCode, STILL_ACTIVE);
    // The editor has to end with a nonzero code after its message is answered with OK.
    EXPECT_NE(exitCode, 0u);
}

void PutClipboardText(const std::wstring& text) {
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    // The block is sized for the text plus its terminating null. After SetClipboardData succeeds,
    // the clipboard owns the block, so it is not freed here.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::memcpy(::GlobalLock(block), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    ::GlobalUnlock(block);
    ::SetClipboardData(CF_UNICODETEXT, block);
    ::CloseClipboard();
    // Wine hands the clipboard to its keeper of the display's selection; the text is there for
    // other programs once it reads back.
    for (int i = 0; i < 100; ++i) {
        // Each try reopens the clipboard and compares the whole text. The loop gives up after 100
        // × 20 ms, about 2 s, and the 200 ms pause follows either way.
        bool there = false;
        if (::OpenClipboard(nullptr)) {
            HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
            const wchar_t* read = data ? static_cast<const wchar_t*>(::GlobalLock(data)) : nullptr;
            there = read && text == read;
            if (read)
                ::GlobalUnlock(data);
            ::CloseClipboard();
        }
        if (there)
            break;
        ::Sleep(20);
    }
    ::Sleep(200);
}

// The document's sentence count from the status bar ("%5d /%5d") while no run shows its
// sentence in pane 1; 0 during a run.
int SentenceCountAfterRun(ServiceEditor& editor) {
    // Pane 2 reads like "    3 /    7". wcstol skips the padding after the slash, so this yields
    // 7.
    std::wstring sentences = StatusPaneText(editor.Process(), editor.Frame(), 2);
    size_t slash = sentences.find(L'/');
    const std::wstring run = StatusPaneText(editor.Process(), editor.Frame(), 1);
    // Pane 1 counts as idle only when it is empty or a single blank. Anything else, or a pane with
    // no slash, gives 0.
    if ((run != L" " && !run.empty()) || slash == std::wstring::npos)
        return 0;
    return std::wcstol(sentences.c_str() + slash + 1, nullptr, 10);
}

// Waits until a run has left the document with at least that many sentences.
bool WaitForSentences(ServiceEditor& editor, int count) {
    // Up to 400 polls of 25 ms, about 10 s, are allowed for a run to finish.
    for (int i = 0; i < 400; ++i) {
        if (SentenceCountAfterRun(editor) >= count)
            return true;
        ::Sleep(25);
    }
    return false;
}

// The changed document makes closing ask whether to save it; No ends the editor.
void CloseChanged(ServiceEditor& editor) {
    ::PostMessageW(editor.Frame(), WM_CLOSE, 0, 0);
    HWND question = WaitForDialog(editor.Process().ProcessId());
    // A failed ASSERT here returns only from this helper. The test continues and its other checks
    // still run.
    ASSERT_NE(question, nullptr) << "the document was not changed";
    ::PostMessageW(question, WM_COMMAND, IDNO, 0);
    // Answering No must let the editor end with code 0.
    EXPECT_EQ(editor.Process().WaitForExit(30000), 0u);
}

TEST_F(ServiceTest, ClipStartTranslatesTheClipboardIntoTheNewDocument) {
    // 吾輩は猫である。名前はまだ無い。 on two lines.
    PutClipboardText(L"\u543E\u8F29\u306F\u732B\u3067\u3042\u308B\u3002\r\n\u540D\u524D\u306F\u307E\u3060\u7121\u3044\u3002");
    // The clipboard is filled before the start, so /CLIP finds the two lines already there and the
    // run has to yield at least two sentences.
    ServiceEditor editor(53, L"/JC /CLIP");
    ASSERT_TRUE(editor.Ready());
    EXPECT_TRUE(WaitForSentences(editor, 2));
    CloseChanged(editor);
}

TEST_F(ServiceTest, ClipboardHandOffAppendsTheTextAndTranslatesIt) {
    ServiceEditor editor(54, L"/JC");
    ASSERT_TRUE(editor.Ready());
    PutClipboardText(L"\u543E\u8F29\u306F\u732B\u3067\u3042\u308B\u3002");
    // The freshly started document shows one sentence before any handoff.
    ASSERT_EQ(SentenceCountAfterRun(editor), 1);
    ::SendMessageW(editor.Frame(), kClipboardHandoff, 0, 0);
    ASSERT_TRUE(WaitForSentences(editor, 2));
    // The second text goes after the first one's sentences.
    const int first = SentenceCountAfterRun(editor);
    PutClipboardText(L"\u540D\u524D\u306F\u307E\u3060\u7121\u3044\u3002");
    ::SendMessageW(editor.Frame(), kClipboardHandoff, 0, 0);
    EXPECT_TRUE(WaitForSentences(editor, first + 1));
    CloseChanged(editor);
}

} // namespace
