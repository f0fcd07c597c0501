// The texts other programs exchange with the editor's translation service: the control strings
// framed by three ESC characters, the reload answers, the Chinese code markers of a request and
// the contents of the result work file.
#pragma once

#include <string>
#include <string_view>

// ESC ESC ESC "busy" ESC ESC ESC: the answer to a poke while another request is in progress.
extern const char kBusyReply[];

// The digit d of ESC ESC ESC "Reload" d ESC ESC ESC (0 to 3), or -1 when the text is no reload.
int ReloadRequestDigit(std::string_view text);

// The answer to a reload for the file replacement's result: 0 "OK", -1 "ERROR2", -2 "ERROR3",
// -3 "ERROR4".
std::string ReloadAnswer(int replacementResult);
extern const char kReloadEmptySlot[];      // "ERROR1"
extern const char kReloadMainNotSupported[];  // "ERROR0 -main dic not support-"

// Kind of Chinese source of a request: 0 unspecified, 1 simplified (marker), 2 as set, 3 and 4
// traditional.
struct ChineseRequestSource {
    int kind = 0;
    size_t textStart = 0;  // where the text begins after a marker
};

// The kind the hook-code setting gives a request before any marker: 2 and 3 as they are, else 0.
int KindOfHookCode(int chnCodeForVmHook);

// A leading ESC ESC ESC "CODE=" G, B or A ESC ESC ESC sets the kind (1, 4, 0) and is skipped;
// any other beginning leaves the kind as it was.
ChineseRequestSource ReadChineseCodeMarker(std::string_view text, int kind);

// The source code page the Chinese-to-Japanese engine is given for a kind: 950 for the
// traditional kinds, else 0 (the engine's own choice).
int ChineseSourceCodePage(int kind);

// The marker a client puts before a Chinese request: 'G' simplified, 'B' traditional.
std::string ChineseCodeMarker(char code);

// Result work file: a Japanese-to-Chinese translation as it is, a Chinese-to-Japanese one after
// the byte "0".
std::string ResultFileContents(int direction, std::string_view translation);
