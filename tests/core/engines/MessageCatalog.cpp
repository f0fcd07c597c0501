/*
 * Reads a compiled message catalog whole into memory and walks its translation table, splitting
 * each translation into trimmed, non-empty lines. Number reads each 32-bit header or table word in
 * the byte order the magic number shows. The header entry, the one whose original has length zero,
 * decides whether the entries after it are EUC-JP, so it must come before them in the table.
 * EUC-JP lines are recoded to Shift-JIS rows and cells, then to UTF-8 through FromCodePage with
 * the Shift-JIS page. FolderTranslationLines runs this over each .mo file of a folder in sorted
 * name order and keeps only the first copy of each line.
 */
#include "MessageCatalog.h"

#include "EngineText.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_set>

namespace {

// A 32-bit number of the catalog, in the byte order its magic number shows.
uint32_t Number(const std::string& bytes, size_t at, bool bigEndian) {
    // A word that would run past the end reads as 0, so a truncated file gives zero counts,
    // lengths and offsets instead of reading outside the bytes.
    if (at + 4 > bytes.size())
        return 0;
    uint32_t n = 0;
    // Big-endian takes the bytes at, at+1, at+2, at+3 in that order, and little-endian takes them
    // reversed; for example, bytes DE 12 04 95 read little-endian give 0x950412DE.
    for (int i = 0; i < 4; ++i) {
        const uint32_t b = static_cast<unsigned char>(bytes[at + (bigEndian ? i : 3 - i)]);
        n = (n << 8) | b;
    }
    return n;
}

// EUC-JP's two-byte characters and half-width katakana in Shift-JIS (the same JIS rows and
// cells); the supplementary plane, which Shift-JIS lacks, as question marks.
std::string ShiftJisFromEucJp(std::string_view euc) {
    std::string out;
    for (size_t i = 0; i < euc.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(euc[i]);
        if (b < 0x80) {
            out.push_back(char(b));
        } else if (b == 0x8E && i + 1 < euc.size()) {
            // 0x8E comes before a half-width katakana, and its second byte is already the
            // Shift-JIS byte, so that byte is copied alone.
            out.push_back(euc[++i]);
        } else if (b == 0x8F) {
            // 0x8F starts a three-byte character; its two trailing bytes are skipped and one
            // question mark stands for the whole character.
            i += 2;
            out.push_back('?');
        } else if (b >= 0xA1 && b <= 0xFE && i + 1 < euc.size()) {
            // Row and cell are the JIS numbers plus 0x20, and two rows share one lead byte. Odd
            // rows take trails 0x40 to 0x9E, stepping over 0x7F; even rows take trails 0x9F to
            // 0xFC. For example, bytes B1 A1 give row 0x31 and cell 0x21, so lead 0x19 + 0x70 =
            // 0x89 and trail 0x21 + 0x1F = 0x40. Bytes B0 A1 give lead 0x88 and trail 0x21 + 0x7E
            // = 0x9F. Rows above 0x5E add 0xB0, so leads jump from 0x9F to 0xE0.
            const unsigned row = b - 0x80, cell = static_cast<unsigned char>(euc[++i]) - 0x80;
            const unsigned lead = (row + 1) / 2 + (row <= 0x5E ? 0x70 : 0xB0);
            const unsigned trail = row % 2 ? cell + (cell >= 0x60 ? 0x20 : 0x1F) : cell + 0x7E;
            out.push_back(char(lead));
            out.push_back(char(trail));
        } else {
            // Any other byte, or a lead byte with nothing after it, becomes one question mark.
            out.push_back('?');
        }
    }
    return out;
}

// Cuts at newlines and at NUL bytes, since the plural forms of one translation are stored
// NUL-separated. Each piece loses blanks and tabs at both ends and carriage returns at its end,
// and empty pieces are dropped.
void AppendLines(std::string_view text, std::vector<std::string>& out) {
    size_t start = 0;
    // The loop runs while start is at most the size, so a last piece with no trailing newline is
    // still taken; after it, start becomes size + 1 and the loop ends.
    while (start <= text.size()) {
        // A string_view of length 2 is needed to hold the NUL; as a C string, "\n\0" would contain
        // only the newline.
        size_t end = text.find_first_of(std::string_view("\n\0", 2), start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
            line.remove_suffix(1);
        if (!line.empty())
            out.emplace_back(line);
        start = end + 1;
    }
}

} // namespace

std::vector<std::string> CatalogTranslationLines(const transfer::CCharacterTables& tables, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file reads as no bytes, so the magic reads as 0 and the function returns no lines.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    const uint32_t magic = Number(bytes, 0, false);
    // Only the magic, read in either byte order, is accepted; anything else gives an empty result.
    if (magic != 0x950412deu && magic != 0xde120495u)
        return lines;
    const bool bigEndian = magic == 0xde120495u;
    // Header words at offsets 8, 12 and 16 give the message count and the offsets of the original
    // and translation tables. Each table holds a length and an offset per message, 8 bytes per
    // entry.
    const uint32_t count = Number(bytes, 8, bigEndian);
    const uint32_t originals = Number(bytes, 12, bigEndian);
    const uint32_t translations = Number(bytes, 16, bigEndian);
    bool eucJp = false;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t entry = size_t(translations) + 8 * size_t(i);
        const uint32_t length = Number(bytes, entry, bigEndian), offset = Number(bytes, entry + 4, bigEndian);
        // Stops at the first entry whose table slot or text runs past the file, so a damaged count
        // keeps only the entries before that point.
        if (entry + 8 > bytes.size() || size_t(offset) + length > bytes.size())
            break;
        const std::string_view text = std::string_view(bytes).substr(offset, length);
        // The entry whose original has length zero is the header. Its charset applies to the
        // entries after it, and it adds no lines of its own.
        if (Number(bytes, size_t(originals) + 8 * size_t(i), bigEndian) == 0) {  // the header
            eucJp = text.find("charset=EUC-JP") != std::string_view::npos ||
                    text.find("charset=euc-jp") != std::string_view::npos;
            continue;
        }
        if (!eucJp) {
            AppendLines(text, lines);
            continue;
        }
        // EUC-JP is cut into lines on its raw bytes. That works because newline and NUL are ASCII
        // bytes, which never occur inside an EUC-JP multibyte character, whose bytes are all 0x8E
        // or above.
        std::vector<std::string> eucLines;
        AppendLines(text, eucLines);
        for (const std::string& line : eucLines)
            lines.push_back(FromCodePage(tables, transfer::kShiftJis, ShiftJisFromEucJp(line)));
    }
    return lines;
}

std::vector<std::string> FolderTranslationLines(const transfer::CCharacterTables& tables, const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    // Errors go into error instead of throwing, so a missing folder gives no files and no lines.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".mo")
            files.push_back(entry.path().string());
    // Sorting gives file-name order whatever order the directory lists its entries in.
    std::sort(files.begin(), files.end());
    std::vector<std::string> lines;
    // Holds every line taken so far, so a line repeated within one catalog or across catalogs
    // stays only at its first place.
    std::unordered_set<std::string> seen;
    for (const std::string& file : files)
        for (std::string& line : CatalogTranslationLines(tables, file))
            if (seen.insert(line).second)
                lines.push_back(std::move(line));
    return lines;
}
