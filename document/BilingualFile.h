// The editor's own ".WXB" file: every sentence's separator and both language forms, with the
// direction and the Chinese script, and the bilingual Unicode text export of sentence pairs.
#pragma once

#include "CodePages.h"
#include "SegmentationValues.h"
#include "WXBDocData.h"

#include <cstddef>

// What the signature of a bilingual file says; the sentences follow it.
struct BilingualHeader {
    bool accepted = false;       // one of the known signatures
    TransDirection direction = kJapaneseToChinese;
    int chineseScript = -1;      // 0 simplified, 1 traditional, -1 the mode stays as it is
    bool keepThreePane = false;  // otherwise the three-pane display goes off
    size_t bodyOffset = 0;       // the first byte of the count
};

// The file starts with its lead byte 00.
BilingualHeader ReadBilingualHeader(const FileBytes& file);

enum class BilingualBodyEnd { Read, Empty, OutOfMemory };

// The sentences after an accepted header. Empty and OutOfMemory leave one empty sentence; a
// file that ends early gives empty strings for whatever is missing. The document keeps the
// file's bytes as its texts' block, so a caller that is done with them hands them over.
BilingualBodyEnd ReadBilingualBody(FileBytes file, const BilingualHeader& header, CWXBDocData& document);

// The whole file of the document, its Chinese held in that script (0 GB2312, 1 Big5).
FileBytes WriteBilingualFile(const CWXBDocData& document, TransDirection direction, int chineseScript);

// Which third-pane text a bilingual Unicode text writes.
enum class ThirdPaneContent { None, BackTranslation, Conversion, Pinyin };

struct BilingualTextRequest {
    TransDirection direction = kJapaneseToChinese;
    int chineseScript = 0;
    int unicodeForm = 1;  // 1 UTF-16 with FF FE, 2 UTF-8 with EF BB BF
    bool threePanes = false;
    ThirdPaneContent thirdPane = ThirdPaneContent::None;
};

// The code page the third pane's texts are held in.
unsigned ThirdPaneCodePage(const BilingualTextRequest& request);

FileBytes WriteBilingualText(const CWXBDocData& document, const BilingualTextRequest& request,
                             const CCodePages& codePages);
