// The translations of a compiled message catalog (.mo), for checking the engines' output on
// the real text a machine holds.
#pragma once

#include "CharacterTables.h"

#include <string>
#include <vector>

// The non-empty lines of every translation in the catalog at path (plural forms apart, the
// header left out), in the catalog's order, in UTF-8 (a catalog in EUC-JP converted through
// Shift-JIS); none when the file is missing or not a catalog.
std::vector<std::string> CatalogTranslationLines(const transfer::CCharacterTables& tables, const std::string& path);

// The lines of every catalog (*.mo) in folder, by file name, each line once; none when the
// folder is missing.
std::vector<std::string> FolderTranslationLines(const transfer::CCharacterTables& tables, const std::string& folder);
