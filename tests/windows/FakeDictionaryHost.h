// A dictionary dialogs' host without the editor: slots, folder, flag and merge kind as the
// test sets them, the slots and kind stored noted, no script conversion.
#pragma once

#include "DictionaryHost.h"

#include <array>
#include <map>
#include <string>

class CFakeDictionaryHost : public CDictionaryHost {
public:
    explicit CFakeDictionaryHost(TransDirection direction) : m_direction(direction) {}
    TransDirection Direction() const override { return m_direction; }
    int ChineseScript() const override { return 0; }
    std::array<std::string, 3> UserDicSlots() const override { return slots; }
    std::string UserDicFolder() const override { return folder; }
    void StoreUserDicSlot(int slot, const std::string& path) override {
        slots[size_t(slot)] = path;
        stored[slot] = path;
    }
    void ConvertChineseBytes(std::string&, bool) const override {}
    bool UserDicPlural() const override { return plural; }
    int MergeKind() const override { return mergeKind; }
    void StoreMergeKind(int kind) override { storedMergeKind = kind; }

    std::array<std::string, 3> slots;
    std::string folder;
    std::map<int, std::string> stored;  // the keys written
    bool plural = false;
    int mergeKind = 0;
    int storedMergeKind = -1;  // -1 until the merge kind is written

private:
    TransDirection m_direction;
};
