// Fuzz target: any file read as a bilingual file gives a sound document whose file, written and
// read again, gives the same document.
#include "BilingualFile.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FileBytes file(data, data + size);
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
