#pragma once
// A map that enumerates its entries in the order in which each key was first stored. A value
// stored again under a key keeps that key's place; entries are never removed, so the order is
// the order of first arrival (for table indexes: file order).
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace client {

template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // Replaces the value under an existing key (in its place) or appends a new entry.
    void Set(const K& key, V value) {
        auto [it, added] = mIndex.try_emplace(key, mEntries.size());
        if (added)
            mEntries.emplace_back(key, std::move(value));
        else
            mEntries[it->second].second = std::move(value);
    }
    // Appends a new entry; false, leaving the stored value, when the key is already there.
    bool TryAdd(const K& key, V value) {
        auto [it, added] = mIndex.try_emplace(key, mEntries.size());
        if (!added) return false;
        mEntries.emplace_back(key, std::move(value));
        return true;
    }
    // The stored value, or null.
    const V* Find(const K& key) const {
        auto it = mIndex.find(key);
        return it == mIndex.end() ? nullptr : &mEntries[it->second].second;
    }
    V* Find(const K& key) {
        auto it = mIndex.find(key);
        return it == mIndex.end() ? nullptr : &mEntries[it->second].second;
    }
    bool Contains(const K& key) const { return mIndex.count(key) != 0; }
    size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    void reserve(size_t n) {
        mEntries.reserve(n);
        mIndex.reserve(n);
    }
    const_iterator begin() const { return mEntries.begin(); }
    const_iterator end() const { return mEntries.end(); }

private:
    std::vector<value_type> mEntries;
    std::unordered_map<K, size_t> mIndex;
};

}  // namespace client
