// What the merge dialog accepts as destination and source.
#include "MergeChoice.h"

#include "UserDicPaths.h"

// An empty slot stays empty, so IsAssignedDic never matches it.
std::array<std::string, 3> AssignedDicNames(const std::array<std::string, 3>& slots) {
    std::array<std::string, 3> names;
    for (size_t i = 0; i < slots.size(); ++i)
        names[i] = slots[i].empty() ? std::string() : slots[i] + ".dic";
    return names;
}

bool IsAssignedDic(const std::string& path, const std::array<std::string, 3>& slots) {
    for (const std::string& name : AssignedDicNames(slots))
        if (!name.empty() && SamePathIgnoringCase(path, name))
            return true;
    return false;
}

// Only ":\" anywhere in the text marks it as already complete. Example: "a.dic" in folder "C:\d"
// gives "C:\d\a.dic". With "C:\d\" no second backslash is added.
std::string CompletedDicPath(const std::string& text, const std::string& currentFolder) {
    if (text.find(":\\") != std::string::npos)
        return text;
    const bool separated = !currentFolder.empty() && currentFolder.back() == '\\';
    return currentFolder + (separated ? "" : "\\") + text;
}

namespace {

// The dictionary check comes first, so a file that is not a dictionary is refused as such whether
// or not it is assigned.
MergeRefusal CheckOne(const std::string& path, MergeKind kind, const std::array<std::string, 3>& slots,
                      const std::function<bool(const std::string&)>& isDictionary) {
    // The engine's check receives the path with its extension removed.
    if (!isDictionary(WithoutExtension(path)))
        return MergeRefusal::NotADictionary;
    const bool assigned = IsAssignedDic(path, slots);
    if (kind == MergeKind::Other && assigned)
        return MergeRefusal::Assigned;
    if (kind == MergeKind::Assigned && !assigned)
        return MergeRefusal::NotAssigned;
    return MergeRefusal::None;
}

} // namespace

MergeChoice CheckMergeChoice(const std::string& destination, const std::string& source, MergeKind kind,
                             const std::array<std::string, 3>& slots, const std::string& currentFolder,
                             const std::function<bool(const std::string&)>& isDictionary) {
    MergeChoice choice;
    // When both names are empty the refusal is reported on the destination. onSource is true only
    // when the destination is filled and the source is not.
    if (destination.empty() || source.empty()) {
        choice.refusal = MergeRefusal::EmptyName;
        choice.onSource = !destination.empty();
        return choice;
    }
    // The names are compared exactly as typed, before completion and with letter case counting.
    if (destination == source) {
        choice.refusal = MergeRefusal::SameNames;
        return choice;
    }
    const std::string into = CompletedDicPath(destination, currentFolder);
    const std::string from = CompletedDicPath(source, currentFolder);
    // The source is checked only after the destination passes, so at most one refusal is reported.
    choice.refusal = CheckOne(into, kind, slots, isDictionary);
    if (choice.refusal != MergeRefusal::None)
        return choice;
    choice.refusal = CheckOne(from, kind, slots, isDictionary);
    if (choice.refusal != MergeRefusal::None) {
        choice.onSource = true;
        return choice;
    }
    // Both names are filled in only on acceptance; a refused choice leaves them empty.
    choice.destination = WithoutExtension(into);
    choice.source = WithoutExtension(from);
    return choice;
}
