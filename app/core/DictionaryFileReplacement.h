// Replacing a dictionary's files by the ones a dictionary tool left in the "Reload" folder beside
// them, with the old files kept aside until the new ones are all in place.
#pragma once

#include <string>

// The file sets of a dictionary: a user dictionary (5 files), the system dictionary's two
// translation tables (4) or its main files (2).
enum class DictionaryFileSet { User = 5, Tables = 4, Main = 2 };

// The source of a target base path: its folder, then "Reload", then its name.
std::string ReloadSourceBase(const std::string& targetBase);

// Replaces the files of targetBase by those of ReloadSourceBase(targetBase). 0 on success; on the
// first failure every old file is back and the answer is -1 (a source cannot be opened), -2 (a
// source cannot be read) or -3 (a target cannot be written, or an old file cannot be put aside).
int ReplaceDictionaryFiles(const std::string& targetBase, DictionaryFileSet set);
