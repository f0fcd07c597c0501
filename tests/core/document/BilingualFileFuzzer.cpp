// Fuzz target: any file read as a bilingual file gives a sound document whose file, written and
// read again, gives the same document; read as a bilingual Unicode text, a sound document or none.
#include "BilingualFile.h"
#include "BilingualText.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// Code pages of one byte a character: ASCII stays, anything else is lost.
class CAsciiCodePages : public CCodePages {
public:
    std::string FromUtf16(std::u16string_view text, unsigned, size_t* lost) const override {
        std::string bytes;
        for (char16_t unit : text) {
            bytes += unit < 0x80 ? char(unit) : '?';
            if (unit >= 0x80 && lost)
                ++*lost;
        }
        return bytes;
    }
    std::u16string ToUtf16(std::string_view bytes, unsigned) const override {
        return std::u16string(bytes.begin(), bytes.end());
    }
};

void ReadAsBilingualText(const FileBytes& file) {
    CAsciiCodePages codePages;
    CWXBDocData document;
    BilingualTextOutcome outcome = ReadBilingualText(file, int(file.size() % 2), codePages, document);
    Require(document.SentenceCount() >= 1 && document.SentenceCount() <= kMaxSentences);
    for (int i = 0; outcome.recognised && i < document.SentenceCount(); ++i)
        Require(document.Japanese(i).size() <= kMaxSentenceBytes && document.Chinese(i).size() <= kMaxSentenceBytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FileBytes file(data, data + size);
    ReadAsBilingualText(file);
    BilingualHeader header = ReadBilingualHeader(file);
    Require(header.bodyOffset <= file.size());
    if (!header.accepted)
        return 0;
    CWXBDocData document;
    BilingualBodyEnd end = ReadBilingualBody(file, header, document);
    Require(end != BilingualBodyEnd::OutOfMemory);
    Require(document.SentenceCount() >= 1 && document.SentenceCount() <= kMaxSentences);

    FileBytes written = WriteBilingualFile(document, header.direction, header.chineseScript == 1 ? 1 : 0);
    BilingualHeader again = ReadBilingualHeader(written);
    Require(again.accepted && again.direction == header.direction);
    CWXBDocData reread;
    ReadBilingualBody(written, again, reread);
    Require(reread.SentenceCount() == document.SentenceCount());
    for (int i = 0; i < document.SentenceCount(); ++i)
        Require(reread.Separator(i) == document.Separator(i) && reread.Chinese(i) == document.Chinese(i) &&
                reread.Japanese(i) == document.Japanese(i));
    Require(WriteBilingualFile(reread, again.direction, again.chineseScript == 1 ? 1 : 0) == written);
    return 0;
}
