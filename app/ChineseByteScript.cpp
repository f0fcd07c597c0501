/*
 * Converts GB2312 to Big5 or back, in place on a NUL-terminated copy, and keeps the text up to its
 * first NUL.
 */
#include "ChineseByteScript.h"

#include "HANSWAP.h"

#include <vector>

void ConvertChineseBytesByLibrary(std::string& text, bool toTraditional) {
    std::vector<char> bytes(text.begin(), text.end());
    bytes.push_back('\0');
    if (toTraditional)
        GBToBig5(bytes.data());
    else
        Big5ToGB(bytes.data());
    text.assign(bytes.data());  // the conversion may shorten the text
}
