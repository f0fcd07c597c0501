// Table files on disk: read whole, saved through a temporary file that then replaces the table.
#pragma once

#include "TableFile.h"

#include <windows.h>

#include <string>

enum class TableRead { Read, Missing, Unreadable, TooLarge };

// Reads at most one byte more than a table may have, so that an oversized file is told apart.
TableRead ReadTableFile(const std::wstring& path, TableBytes& contents);

enum class TableWrite { Written, CannotCreate, CannotWrite };

// The table's new contents go to a temporary file beside it, which then replaces it; a failure
// leaves the table as it was. A read-only table is never replaced.
TableWrite ReplaceTableFile(const std::wstring& path, const TableBytes& contents);

bool FileExists(const std::wstring& path);

// What a dialog does with a table: the payload it edits, with the messages for bad tables.
struct TableForEditing {
    bool usable = false; // false: the dialog must not open
    TableBytes payload;
};
TableForEditing LoadTableForEditing(HWND owner, const std::string& path, TableKind kind,
                                    const char* caption);

// Writes the payload into the table (creating it when missing); false, after a message, when
// the table keeps its old contents.
bool SaveTable(HWND owner, const std::string& path, TableKind kind, const TableBytes& payload);
