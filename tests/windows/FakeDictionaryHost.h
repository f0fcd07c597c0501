// A dictionary dialogs' host without the editor: slots and folder as the test sets them, the
// slots stored noted, no script conversion.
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

    std::array<std::string, 3> slots;
    std::string folder;
    std::map<int, std::string> stored;  // the keys written

private:
    TransDirection m_direction;
};
