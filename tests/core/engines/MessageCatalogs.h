// The translations of the message catalogs (.mo files) a machine holds: real Chinese text to
// check an engine's output on. Read at measuring time; nothing of them is kept in the project.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The lines of every translation in every .mo file of folder that hold a Han character, in
// UTF-8, trimmed; plural forms and lines of a message each a line of their own. Nothing when the
// folder is missing; a damaged file gives what its intact entries hold.
std::vector<std::string> CatalogLines(const std::string& folder);

// Every non-empty line of every translation in every .mo file of folder, in file-name order,
// trimmed, plural forms and lines of a message each a line of their own. A catalog whose header
// names EUC-JP has each line turned into Shift-JIS (the same JIS rows and cells) and handed to
// fromShiftJis for its UTF-8; other catalogs are taken as UTF-8.
std::vector<std::string> CatalogTranslationLines(const std::string& folder,
                                                 const std::function<std::string(const std::string&)>& fromShiftJis);
