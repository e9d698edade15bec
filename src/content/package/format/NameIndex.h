// Finds the items of a list by one of their texts. One flat table, so a large list costs no allocation per item.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace vandrel {

template <class Item, std::string Item::*Name>
class NameIndex {
public:
    // Of items with the same name, the first is found.
    void Build(const std::vector<Item>& items)
    {
        slots.assign(std::bit_ceil(items.size() * 2 + 1), Slot{});
        for (size_t index = 0; index < items.size(); ++index) {
            const uint32_t hash = Hash(items[index].*Name);
            Slot& slot = slots[Probe(items, items[index].*Name, hash)];
            if (slot.index == kFree)
                slot = {hash, static_cast<int32_t>(index)};
        }
    }

    const Item* Find(const std::vector<Item>& items, std::string_view name) const
    {
        const int32_t index = slots[Probe(items, name, Hash(name))].index;
        return index == kFree ? nullptr : &items[index];
    }

private:
    static constexpr int32_t kFree = -1;

    struct Slot {
        uint32_t hash = 0;
        int32_t index = kFree;
    };

    static uint32_t Hash(std::string_view name) { return static_cast<uint32_t>(std::hash<std::string_view>()(name)); }

    // The slot that holds the name, or the free one where it would go.
    size_t Probe(const std::vector<Item>& items, std::string_view name, uint32_t hash) const
    {
        for (size_t at = hash;; ++at) {
            at &= slots.size() - 1;
            const Slot& slot = slots[at];
            if (slot.index == kFree || (slot.hash == hash && items[slot.index].*Name == name))
                return at;
        }
    }

    std::vector<Slot> slots{1};
};

} // namespace vandrel
