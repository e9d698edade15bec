// A map that keeps its entries in the order in which they came.
#pragma once

#include <unordered_map>
#include <vector>

namespace vandrel {

// Its members are named as the standard maps' are, so that descriptions and range algorithms take it for one.
template <class Key, class Mapped>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    bool contains(const Key& key) const { return places.contains(key); }
    auto find(const Key& key) { return contains(key) ? begin() + places.at(key) : end(); }

    // False, and no change, when the key is there already.
    bool emplace(const Key& key, Mapped value)
    {
        const bool isNew = places.emplace(key, entries.size()).second;
        if (isNew)
            entries.emplace_back(key, std::move(value));
        return isNew;
    }

    Mapped& operator[](const Key& key)
    {
        emplace(key, {});
        return find(key)->second;
    }

    void erase(const Key& key)
    {
        if (!contains(key))
            return;
        const auto next = entries.erase(find(key));
        places.erase(key);
        for (auto moved = next; moved != end(); ++moved)
            --places[moved->first];
    }

private:
    std::vector<std::pair<Key, Mapped>> entries;
    std::unordered_map<Key, size_t> places;
};

} // namespace vandrel
