// The translations of a machine's message catalogs, line by line.
#include "MessageCatalogs.h"

#include <algorithm>
#include <functional>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// A .mo file: magic, revision, count, offsets of the original and translation tables; each table
// a length and an offset per message, in the byte order of the magic.
class CMoFile {
public:
    explicit CMoFile(std::string bytes) : m_bytes(std::move(bytes)) {
        const uint32_t magic = Word(0, false);
        m_swapped = magic == 0xde120495u;
        m_valid = magic == 0x950412deu || m_swapped;
    }

    // A damaged count is held to what the file could hold.
    size_t Count() const { return m_valid ? std::min<size_t>(Word(8), m_bytes.size() / 16) : 0; }

    // The message's original or translation; empty when it lies outside the file.
    std::string Text(bool translation, size_t i) const {
        const size_t table = Word(translation ? 16 : 12) + 8 * i;
        const size_t length = Word(table), offset = Word(table + 4);
        if (table + 8 > m_bytes.size() || offset > m_bytes.size() || length > m_bytes.size() - offset)
            return std::string();
        return m_bytes.substr(offset, length);
    }

private:
    uint32_t Word(size_t at, bool swap) const {
        if (at + 4 > m_bytes.size() || at + 4 < at)
            return 0;
        uint32_t w = 0;
        for (int k = 3; k >= 0; --k)
            w = w << 8 | static_cast<unsigned char>(m_bytes[at + size_t(k)]);
        return swap ? (w >> 24 | (w >> 8 & 0xff00u) | (w << 8 & 0xff0000u) | w << 24) : w;
    }
    uint32_t Word(size_t at) const { return Word(at, m_swapped); }

    std::string m_bytes;
    bool m_swapped = false;
    bool m_valid = false;
};

// A Han character in UTF-8: lead byte E3 to E9 covers U+3400 to U+9FFF (and some symbols of
// U+3000 to U+33FF, which a line of Chinese holds beside its hanzi anyway).
bool HoldsHan(const std::string& line) {
    for (size_t i = 0; i + 2 < line.size(); ++i) {
        const unsigned char a = static_cast<unsigned char>(line[i]), b = static_cast<unsigned char>(line[i + 1]);
        if ((a == 0xE3 && b >= 0x90) || (a >= 0xE4 && a <= 0xE9))
            return true;
    }
    return false;
}

// EUC-JP's two-byte characters and half-width katakana in Shift-JIS (the same JIS rows and
// cells); the supplementary plane, which Shift-JIS lacks, as question marks.
std::string ShiftJisFromEucJp(const std::string& euc) {
    std::string out;
    for (size_t i = 0; i < euc.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(euc[i]);
        if (b < 0x80) {
            out.push_back(char(b));
        } else if (b == 0x8E && i + 1 < euc.size()) {
            out.push_back(euc[++i]);
        } else if (b == 0x8F) {
            i += 2;
            out.push_back('?');
        } else if (b >= 0xA1 && b <= 0xFE && i + 1 < euc.size()) {
            const unsigned row = b - 0x80, cell = static_cast<unsigned char>(euc[++i]) - 0x80;
            const unsigned lead = (row + 1) / 2 + (row <= 0x5E ? 0x70 : 0xB0);
            const unsigned trail = row % 2 ? cell + (cell >= 0x60 ? 0x20 : 0x1F) : cell + 0x7E;
            out.push_back(char(lead));
            out.push_back(char(trail));
        } else {
            out.push_back('?');
        }
    }
    return out;
}

std::string Trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos)
        return std::string();
    return s.substr(a, s.find_last_not_of(" \t\r") + 1 - a);
}

// Every line of every translation of the folder's catalogs, with whether its catalog is in EUC-JP.
void ForEachCatalogLine(const std::string& folder, const std::function<void(const std::string&, bool)>& take) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".mo")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& path : files) {
        std::ifstream in(path, std::ios::binary);
        const CMoFile mo(std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
        bool eucJp = false;
        for (size_t i = 0; i < mo.Count(); ++i) {
            const std::string text = mo.Text(true, i);
            if (mo.Text(false, i).empty()) {  // the header
                eucJp = text.find("charset=EUC-JP") != std::string::npos ||
                        text.find("charset=euc-jp") != std::string::npos;
                continue;
            }
            size_t start = 0;
            while (start <= text.size()) {
                size_t end = text.find_first_of(std::string("\n\0", 2), start);
                if (end == std::string::npos)
                    end = text.size();
                const std::string line = Trimmed(text.substr(start, end - start));
                if (!line.empty())
                    take(line, eucJp);
                start = end + 1;
            }
        }
    }
}

} // namespace

std::vector<std::string> CatalogLines(const std::string& folder) {
    std::vector<std::string> lines;
    ForEachCatalogLine(folder, [&](const std::string& line, bool) {
        if (HoldsHan(line))
            lines.push_back(line);
    });
    return lines;
}

std::vector<std::string> CatalogTranslationLines(const std::string& folder,
                                                 const std::function<std::string(const std::string&)>& fromShiftJis) {
    std::vector<std::string> lines;
    ForEachCatalogLine(folder, [&](const std::string& line, bool eucJp) {
        lines.push_back(eucJp ? fromShiftJis(ShiftJisFromEucJp(line)) : line);
    });
    return lines;
}
