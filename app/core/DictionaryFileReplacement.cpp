// Replacing a dictionary's files by the ones of its "Reload" folder.
#include "DictionaryFileReplacement.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The list sizes match the enum's values: 5, 4 and 2.
const char* const kUserExtensions[] = {".CCT", ".DB1", ".DC1", ".DDB", ".DIC"};
const char* const kTableExtensions[] = {".DDB", ".DIC", ".NDB", ".NIC"};
const char* const kMainExtensions[] = {".DDB", ".DIC"};

// Main, and any value outside the enum, get the main list.
std::vector<std::string> Extensions(DictionaryFileSet set) {
    switch (set) {
    case DictionaryFileSet::User: return {std::begin(kUserExtensions), std::end(kUserExtensions)};
    case DictionaryFileSet::Tables: return {std::begin(kTableExtensions), std::end(kTableExtensions)};
    case DictionaryFileSet::Main: break;
    }
    return {std::begin(kMainExtensions), std::end(kMainExtensions)};
}

// Paths come from the settings with backslashes; the native tests give slashes.
size_t NameStart(const std::string& path) {
    // The index after the last slash or backslash. For example, "C:\Dic\USER" gives 7, and a bare
    // name gives 0.
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? 0 : slash + 1;
}

char Separator(const std::string& path) {
    // The new folder level reuses the path's own separator; a bare name gets a backslash.
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? '\\' : path[slash];
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A file counts as existing when it opens for reading.
bool Exists(const std::string& path) { return File(std::fopen(path.c_str(), "rb")) != nullptr; }

// Copies in blocks of 512 bytes; 0, or the failure's answer.
int CopyFile(const std::string& source, const std::string& target) {
    // Results: -1 when the source cannot be opened; -3 when the target cannot be opened, written
    // or closed; -2 for a read error or a failed source close.
    File in(std::fopen(source.c_str(), "rb"));
    if (!in)
        return -1;
    File out(std::fopen(target.c_str(), "wb"));
    if (!out)
        return -3;
    char block[512];
    for (;;) {
        size_t n = std::fread(block, 1, sizeof block, in.get());
        if (n > 0 && std::fwrite(block, 1, n, out.get()) != n)
            return -3;
        // A short read ends the loop at end of file or on error, and ferror tells the two apart.
        // For example, 1100 bytes read as 512, 512 and 76, then stop.
        if (n < sizeof block)
            break;
    }
    if (std::ferror(in.get()))
        return -2;
    // The pointer is released before fclose so the deleter does not close the file a second time.
    if (std::fclose(in.release()) != 0)
        return -2;
    if (std::fclose(out.release()) != 0)
        return -3;
    return 0;
}

} // namespace

std::string ReloadSourceBase(const std::string& targetBase) {
    size_t name = NameStart(targetBase);
    // For example, "C:\Dic\USER" gives "C:\Dic\Reload\USER", and "USER" gives "Reload\USER".
    return targetBase.substr(0, name) + "Reload" + Separator(targetBase) + targetBase.substr(name);
}

int ReplaceDictionaryFiles(const std::string& targetBase, DictionaryFileSet set) {
    const std::vector<std::string> extensions = Extensions(set);
    const std::string sourceBase = ReloadSourceBase(targetBase);
    // The backups sit in the target's own folder under the name "$$temp$$", so each rename stays
    // within that folder.
    const std::string backupBase = targetBase.substr(0, NameStart(targetBase)) + "$$temp$$";
    // Which old files were put aside: only those come back, and a missing one stays missing.
    std::vector<bool> kept(extensions.size(), false);
    auto restore = [&] {
        for (size_t i = 0; i < extensions.size(); ++i) {
            // Every target is removed, including partly copied new files, before only the kept old
            // files are renamed back.
            std::remove((targetBase + extensions[i]).c_str());
            if (kept[i])
                std::rename((backupBase + extensions[i]).c_str(), (targetBase + extensions[i]).c_str());
        }
    };
    for (size_t i = 0; i < extensions.size(); ++i) {
        const std::string target = targetBase + extensions[i], backup = backupBase + extensions[i];
        // A target that does not exist is not put aside; after a failure it is left missing.
        if (!Exists(target))
            continue;
        std::remove(backup.c_str());  // left by an earlier replacement that was cut short
        if (std::rename(target.c_str(), backup.c_str()) != 0) {
            restore();
            return -3;
        }
        kept[i] = true;
    }
    for (const std::string& extension : extensions) {
        // A source missing for any extension gives -1 and undoes the replacement.
        if (int result = CopyFile(sourceBase + extension, targetBase + extension); result != 0) {
            restore();
            return result;
        }
    }
    // Backups are deleted only after every copy succeeded.
    for (size_t i = 0; i < extensions.size(); ++i)
        if (kept[i])
            std::remove((backupBase + extensions[i]).c_str());
    return 0;
}
