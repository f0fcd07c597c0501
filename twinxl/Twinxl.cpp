// twinxl: translates a text through a running Twintext, starting one when none runs.
//   twinxl [/JC | /CJ] [/DDE=n] [/GB | /BIG5] [/UTF8] [/RAW] [/OUT=file] [file]
// The text is read from the file or standard input and the translation written to standard
// output or the /OUT file. Exit codes: 0 done, 1 usage or files, 2 no editor answers, 3 the
// editor did not translate.
#include "CharacterTables.h"
#include "CharacterTablesResource.h"
#include "EditorInstance.h"
#include "HanvellText.h"
#include "ServiceClient.h"
#include "ServiceTexts.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// ConnectOrStart polls a freshly started editor for up to this long.
const DWORD kStartWaitMs = 60000;
// The reply loop in wmain gives up after five minutes. Within that loop the text is poked again
// once at least kRepokeMs has passed since the last poke.
const DWORD kReplyWaitMs = 300000;
const DWORD kRepokeMs = 1000;

struct Options {
    int direction = -1;  // 0 Japanese to Chinese, 1 Chinese to Japanese, -1 the editor's
    // 0 selects the unnumbered service name and editor title. An empty input reads standard input,
    // and an empty output writes standard output.
    int serviceNumber = 0;
    int script = -1;     // 0 simplified, 1 traditional, -1 not given
    bool utf8 = false;
    bool raw = false;
    std::wstring input;
    std::wstring output;
};

void Fail(const char* message) { std::fprintf(stderr, "twinxl: %s\n", message); }

bool StartsWithNoCase(const std::wstring& text, const wchar_t* prefix) {
    // Only the prefix's length is compared, so "/dde=12" matches "/DDE=".
    return _wcsnicmp(text.c_str(), prefix, std::wcslen(prefix)) == 0;
}

bool ParseOptions(int argc, wchar_t** argv, Options& options) {
    // A later switch overrides an earlier one. Only one file name is taken, and a lone "/" counts
    // as a file name.
    for (int i = 1; i < argc; ++i) {
        std::wstring arg = argv[i];
        if (_wcsicmp(arg.c_str(), L"/JC") == 0) {
            options.direction = 0;
        } else if (_wcsicmp(arg.c_str(), L"/CJ") == 0) {
            options.direction = 1;
        } else if (StartsWithNoCase(arg, L"/DDE=")) {
            wchar_t* end = nullptr;
            long number = std::wcstol(arg.c_str() + 5, &end, 10);
            // The whole rest must be digits within 0 to 99999. "/DDE=12x" fails because end stops
            // at "x", "/DDE=" fails because end did not move, and "/DDE=-1" fails on the sign.
            if (!end || *end || end == arg.c_str() + 5 || number < 0 || number > 99999)
                return false;
            options.serviceNumber = int(number);
        } else if (_wcsicmp(arg.c_str(), L"/GB") == 0) {
            options.script = 0;
        } else if (_wcsicmp(arg.c_str(), L"/BIG5") == 0) {
            options.script = 1;
        } else if (_wcsicmp(arg.c_str(), L"/UTF8") == 0) {
            options.utf8 = true;
        } else if (_wcsicmp(arg.c_str(), L"/RAW") == 0) {
            options.raw = true;
        } else if (StartsWithNoCase(arg, L"/OUT=") && arg.size() > 5) {
            options.output = arg.substr(5);
        } else if (arg.size() > 1 && arg[0] == L'/') {
            return false;
        } else if (options.input.empty()) {
            options.input = arg;
        } else {
            return false;
        }
    }
    return true;
}

bool ReadAll(std::FILE* file, std::string& bytes) {
    char block[65536];
    size_t n;
    // Appends until fread returns 0. End of file is success, and only a stream error gives false.
    while ((n = std::fread(block, 1, sizeof block, file)) > 0)
        bytes.append(block, n);
    return !std::ferror(file);
}

std::string Recode(const std::string& text, UINT from, UINT to) {
    // Empty text returns at once, because MultiByteToWideChar rejects a zero-length input.
    if (text.empty())
        return text;
    // Each conversion first asks for the needed length, then converts into a buffer of exactly
    // that size, passing through UTF-16.
    int wide = ::MultiByteToWideChar(from, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring units(size_t(wide), L'\0');
    ::MultiByteToWideChar(from, 0, text.data(), int(text.size()), &units[0], wide);
    int narrow = ::WideCharToMultiByte(to, 0, units.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string out(size_t(narrow), '\0');
    ::WideCharToMultiByte(to, 0, units.data(), wide, &out[0], narrow, nullptr, nullptr);
    return out;
}

// The editor's reply as the user wants it: Chinese in GB2312 or Big5, Japanese in Shift-JIS.
std::string Translation(const std::string& reply, int direction, const Options& options) {
    if (direction == 1) {
        // A leading "0" in a Japanese reply is removed. For example, "0abc" becomes "abc".
        std::string japanese = !reply.empty() && reply[0] == '0' ? reply.substr(1) : reply;
        return options.utf8 ? Recode(japanese, 932, CP_UTF8) : japanese;
    }
    // /RAW keeps the editor's bytes untouched and also skips /UTF8.
    if (options.raw)
        return reply;
    const bool traditional = options.script == 1;
    // The Big5 path needs the character tables, which wmain loads before calling this in exactly
    // that case.
    std::string chinese = traditional ? ShiftJisFormTextToBig5(ProgramCharacterTables(), reply)
                                      : SimplifiedHanvellTextToGb(reply);
    return options.utf8 ? Recode(chinese, traditional ? 950 : 936, CP_UTF8) : chinese;
}

// Connects to the editor's service, starting the editor when none answers.
bool ConnectOrStart(CServiceClient& client, const Options& options) {
    const std::string service = EditorServiceName(options.serviceNumber);
    if (client.Connect(service))
        return true;
    // The switch is passed only when the user chose a direction, so the editor otherwise starts
    // with its own setting.
    const wchar_t* direction = options.direction == 0 ? L"/JC" : options.direction == 1 ? L"/CJ" : L"";
    if (!StartEditor(options.serviceNumber, direction))
        return false;
    // Connection is retried every 100 ms, up to 600 times within kStartWaitMs.
    for (DWORD waited = 0; waited < kStartWaitMs; waited += 100) {
        ::Sleep(100);
        if (client.Connect(service))
            return true;
    }
    return false;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: twinxl [/JC | /CJ] [/DDE=n] [/GB | /BIG5] [/UTF8] [/RAW] [/OUT=file] [file]\n");
        return 1;
    }
    std::string text;
    if (options.input.empty()) {
        // Binary mode stops the C runtime from altering line ends or bytes of the text.
        _setmode(_fileno(stdin), _O_BINARY);
        if (!ReadAll(stdin, text)) {
            Fail("cannot read standard input");
            return 1;
        }
    } else {
        std::FILE* file = _wfopen(options.input.c_str(), L"rb");
        if (!file || !ReadAll(file, text)) {
            if (file)
                std::fclose(file);
            Fail("cannot read the input file");
            return 1;
        }
        std::fclose(file);
    }

    CServiceClient client;
    if (!ConnectOrStart(client, options)) {
        std::fprintf(stderr, "twinxl: no editor answers on service %s\n",
                     EditorServiceName(options.serviceNumber).c_str());
        return 2;
    }
    int language = TranslationLanguageOf(FindEditorWindow(options.serviceNumber));
    // The running editor's pane decides the direction. Language 0 means Chinese to Japanese, and
    // language 1 means Japanese to Chinese. Without an answer the user's choice is used, and
    // without one of those, Japanese to Chinese.
    int direction = language == 0 ? 1 : language == 1 ? 0 : options.direction;
    if (direction < 0)
        direction = 0;
    // An explicit direction that disagrees with the running editor ends with exit code 3 instead
    // of a wrong translation.
    if (options.direction >= 0 && direction != options.direction) {
        Fail(direction == 0 ? "the editor translates Japanese to Chinese; close it or use another /DDE= number"
                            : "the editor translates Chinese to Japanese; close it or use another /DDE= number");
        return 3;
    }
    // UTF-8 input is turned into what the editor reads: code page 932 for Japanese, 950 for
    // Chinese with /BIG5, and 936 otherwise.
    if (options.utf8)
        text = Recode(text, CP_UTF8, direction == 0 ? 932 : options.script == 1 ? 950 : 936);
    // When the script was given, the marker from ChineseCodeMarker is put in front of Chinese
    // text.
    if (direction == 1 && options.script >= 0)
        text = ChineseCodeMarker(options.script == 1 ? 'B' : 'G') + text;
    // Poke sends the bytes as they are, so the zero terminator is added here.
    text.push_back('\0');

    // A busy reply means the editor is still on this text or refused it for another's; the text
    // is offered again now and then until a translation comes.
    if (!client.Poke(text)) {
        Fail("the editor refused the text");
        return 3;
    }
    std::optional<std::string> reply;
    const DWORD start = ::GetTickCount();
    DWORD lastPoke = start;
    // The first 50 waits are 1 ms and later ones 20 ms. A re-poke's own result is ignored, because
    // the next request shows whether it took.
    for (int i = 0; ::GetTickCount() - start < kReplyWaitMs; ++i) {
        reply = client.Request();
        if (reply && *reply != kBusyReply)
            break;
        reply.reset();
        // The editor finishes a request from its idle time: soon, unless another's goes first.
        ::Sleep(i < 50 ? 1 : 20);
        if (::GetTickCount() - lastPoke >= kRepokeMs) {
            client.Poke(text);
            lastPoke = ::GetTickCount();
        }
    }
    if (!reply) {
        Fail("the editor gave no translation");
        return 3;
    }
    // This is the only case where Translation takes the Big5 path, so the tables are loaded just
    // for it.
    if (direction == 0 && options.script == 1 && !options.raw)
        LoadCharacterTables(::GetModuleHandleW(nullptr));
    const std::string translation = Translation(*reply, direction, options);

    std::FILE* out = stdout;
    if (!options.output.empty()) {
        out = _wfopen(options.output.c_str(), L"wb");
        if (!out) {
            Fail("cannot write the output file");
            return 1;
        }
    } else {
        // Binary mode keeps the translated bytes unchanged on standard output.
        _setmode(_fileno(stdout), _O_BINARY);
    }
    const bool written = std::fwrite(translation.data(), 1, translation.size(), out) == translation.size();
    // A file is closed and standard output is flushed. A failure in either, or a short write,
    // gives exit code 1.
    if ((out != stdout ? std::fclose(out) : std::fflush(out)) != 0 || !written) {
        Fail("cannot write the translation");
        return 1;
    }
    return 0;
}
