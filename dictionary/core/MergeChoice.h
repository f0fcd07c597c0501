// What the merge dialog accepts as destination and source: both named, different, sound
// dictionaries of the engine, assigned ones or not as the merge kind asks. Shift-JIS texts.
#pragma once

#include <array>
#include <functional>
#include <string>

enum class MergeKind { Assigned = 0, Other = 1 };

enum class MergeRefusal {
    None,
    EmptyName,    // nothing typed
    SameNames,    // destination and source read the same
    NotADictionary,
    Assigned,     // an assigned dictionary where other files are merged
    NotAssigned,  // another file where assigned dictionaries are merged
};

struct MergeChoice {
    MergeRefusal refusal = MergeRefusal::None;
    bool onSource = false;      // the refusal is about the source (else the destination)
    std::string destination;    // when accepted: full paths without extension
    std::string source;
};

// The slot paths (without extension) as the combos list them: with ".dic" appended.
std::array<std::string, 3> AssignedDicNames(const std::array<std::string, 3>& slots);
// Whether the file is one of the assigned dictionaries, letter case aside.
bool IsAssignedDic(const std::string& path, const std::array<std::string, 3>& slots);
// A text without ":\" is taken inside the current folder.
std::string CompletedDicPath(const std::string& text, const std::string& currentFolder);

// Checks the destination, then the source; isDictionary is the engine's file check of a path
// without extension.
MergeChoice CheckMergeChoice(const std::string& destination, const std::string& source, MergeKind kind,
                             const std::array<std::string, 3>& slots, const std::string& currentFolder,
                             const std::function<bool(const std::string&)>& isDictionary);
