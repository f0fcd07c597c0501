// Fuzz target: any file is detected and read in any forced code, and as a line-per-sentence file,
// into a document that keeps its invariants and every character of the file.
#include "CodePages.h"
#include "EncodingDetector.h"
#include "TableFiles.h"
#include "TextCodes.h"
#include "TextFileReader.h"
#include "WXBDocData.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

void RequireSound(const CWXBDocData& document) {
    Require(document.SentenceCount() >= 1 && document.SentenceCount() <= kMaxSentences);
    for (int i = 0; i < document.SentenceCount(); ++i)
        Require(document.Separator(i).size() <= kMaxSegmentBytes);
}

bool IsAsciiLetterOrDigit(unsigned b) {
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

// ASCII letters and digits pass every code unchanged and no step drops them, so counting them
// shows whether any part of a file went missing. In multibyte text only characters count: a
// letter may be the second byte of a pair.
size_t LettersAndDigits(const unsigned char* bytes, size_t size, int form, unsigned leadCodePage) {
    size_t count = 0;
    if (form == kFormUtf16) {
        for (size_t i = 0; i + 1 < size; i += 2)
            count += bytes[i + 1] == 0 && IsAsciiLetterOrDigit(bytes[i]);
        return count;
    }
    for (size_t i = 0; i < size; ++i) {
        if (form == kFormMultibyte && IsLeadByte(leadCodePage, bytes[i]))
            ++i;
        else
            count += IsAsciiLetterOrDigit(bytes[i]);
    }
    return count;
}

size_t LettersAndDigits(std::string_view text, unsigned codePage) {
    return LettersAndDigits(reinterpret_cast<const unsigned char*>(text.data()), text.size(), kFormMultibyte,
                            codePage);
}

void RequireEveryCharacterRead(const FileBytes& file, const TextReadOutcome& outcome, int chineseScript,
                               const CWXBDocData& document) {
    if (outcome.end != SegmentationEnd::Done)
        return;
    size_t skip = 0;
    if (file.size() > 2 && file[0] == 0xEF && file[1] == 0xBB && file[2] == 0xBF)
        skip = 3;
    else if (file.size() > 1 && file[0] == 0xFF && file[1] == 0xFE)
        skip = 2;
    const bool chinese = outcome.direction == kChineseToJapanese;
    const bool traditional = (outcome.textCode & kTextTraditional) ||
                             (!(outcome.textCode & kTextSimplified) && chineseScript == 1);
    const unsigned codePage = !chinese ? kCodePageJapanese : traditional ? kCodePageTraditional : kCodePageSimplified;
    // Hanvell text is walked by the Shift-JIS lead bytes.
    const bool hanvell = chinese && outcome.form == kFormMultibyte && (outcome.textCode & kTextHanvell);
    size_t inFile = LettersAndDigits(file.data() + skip, file.size() - skip, outcome.form,
                                     hanvell ? kCodePageJapanese : codePage);
    size_t inDocument = 0;
    for (int i = 0; i < document.SentenceCount(); ++i)
        inDocument += LettersAndDigits(document.Separator(i), codePage) +
                      LettersAndDigits(document.Text(i, chinese ? kLangChinese : kLangJapanese), codePage);
    Require(inDocument >= inFile);
}

// Lines keep every byte but their line ends.
void RequireEveryLineByteRead(const FileBytes& file, const LineFileOutcome& outcome, const CWXBDocData& lines) {
    if (outcome.tooManySentences)
        return;
    size_t inFile = 0, inDocument = 0;
    for (unsigned char b : file)
        inFile += b != '\r' && b != '\n';
    for (int i = 0; i < lines.SentenceCount(); ++i)
        inDocument += lines.Japanese(i).size() + lines.Chinese(i).size();
    Require(inDocument == inFile);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    // The first byte chooses the request; the rest is the file.
    FileBytes file(data + 1, data + size);
    int32_t answer = DetectEncoding(file.data(), file.size(), SystemCodePages());
    Require(answer == 0 || TextCodeOfAnswer(answer) != 0);

    TextReadRequest request;
    request.inputIndex = data[0] % kTextCodeCount;
    request.unicodeForm = UnicodeFormOfIndex(request.inputIndex);
    request.chineseScript = data[0] >> 4 & 1;
    request.autoFileCheck = data[0] >> 5 & 1;
    request.direction = data[0] >> 6 & 1 ? kChineseToJapanese : kJapaneseToChinese;
    CWXBDocData document;
    TextReadOutcome outcome = ReadTextFile(file, request, SystemCodePages(), GeneratedTables(), document);
    Require(outcome.end == SegmentationEnd::BilingualFile || IndexOfTextCode(outcome.textCode) != 0 ||
            outcome.textCode == 0);
    RequireSound(document);
    RequireEveryCharacterRead(file, outcome, request.chineseScript, document);

    CWXBDocData lines;
    LineFileOutcome lineOutcome = ReadLinePerSentenceFile(file, request.direction, request.autoFileCheck, lines);
    RequireSound(lines);
    RequireEveryLineByteRead(file, lineOutcome, lines);
    return 0;
}
