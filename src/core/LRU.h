#pragma once
// A least-recently-used cache of bounded size: a hash map from key to node plus a doubly linked
// chain from the most recently used entry (head) to the least recently used (tail), so a look-up,
// a use and an eviction take constant time. An optional callback is asked before each eviction
// and may veto it; vetoed entries stay, so the cache may stay above its capacity until a later
// Set. Not thread-safe.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Debug.h"

namespace client {

template <class K, class V>
class LRU {
public:
    struct Node {
        Node* Next = nullptr;      // towards the least recently used end
        Node* Previous = nullptr;  // towards the head
        K Key{};
        V Value{};
    };
    // True allows the eviction of the entry.
    using RemoveEntryFunc = std::function<bool(const K& key, const V& value)>;

    explicit LRU(int32_t maxEntries) : capacity(maxEntries) {
        if (maxEntries < 1) throw std::out_of_range("Capacity should be greater than zero (Parameter 'capacity')");
    }
    LRU(const LRU&) = delete;
    LRU& operator=(const LRU&) = delete;

    std::unordered_map<K, std::unique_ptr<Node>> entries;
    int32_t capacity;
    Node* head = nullptr;
    Node* tail = nullptr;
    RemoveEntryFunc onRemoveEntry;

    void Set(const K& key, V value) {
        Node* node;
        auto it = entries.find(key);
        if (it != entries.end()) {
            node = it->second.get();
            node->Value = std::move(value);
        } else {
            auto created = std::make_unique<Node>();
            created->Key = key;
            created->Value = std::move(value);
            node = created.get();
            entries.emplace(key, std::move(created));
        }
        MoveToHead(node);
        if (!tail) {
            tail = head;
            return;
        }
        int64_t excess = static_cast<int64_t>(entries.size()) - capacity;
        if (excess < 1) return;
        if (!onRemoveEntry) {
            for (; excess > 0 && tail; --excess) {
                Node* gone = tail;
                tail = gone->Previous;
                if (tail) tail->Next = nullptr;
                if (head == gone) head = nullptr;
                entries.erase(entries.find(gone->Key));
            }
            return;
        }
        Node* at = tail;
        for (; excess > 0 && at; --excess) {
            bool allow;
            try {
                allow = onRemoveEntry(at->Key, at->Value);
            } catch (const std::exception& e) {
                engine::Debug::LogException(&e);
                continue;  // the same entry is asked again in the next step
            }
            Node* previous = at->Previous;
            if (allow) {
                Unlink(at);
                entries.erase(entries.find(at->Key));
            }
            at = previous;
        }
    }

    // A read counts as a use. Without the key: the empty value of V and false.
    bool TryGetValue(const K& key, V& value) {
        auto it = entries.find(key);
        if (it == entries.end()) {
            value = V{};
            return false;
        }
        MoveToHead(it->second.get());
        value = it->second->Value;
        return true;
    }

    // Every value, in the map's order (not the order of use).
    std::vector<V> GetValues() const {
        std::vector<V> values;
        values.reserve(entries.size());
        for (const auto& [key, node] : entries) values.push_back(node->Value);
        return values;
    }

    bool Remove(const K& key) {
        auto it = entries.find(key);
        if (it == entries.end()) return false;
        Unlink(it->second.get());
        entries.erase(it);
        return true;
    }

    void Clear() {
        for (Node* n = head; n; n = n->Next) n->Value = V{};
        entries.clear();
        head = nullptr;
        tail = nullptr;
    }

    void MoveToHead(Node* node) {
        if (!node || node == head) return;
        if (node == tail) tail = node->Previous;
        if (node->Previous) node->Previous->Next = node->Next;
        if (node->Next) node->Next->Previous = node->Previous;
        node->Previous = nullptr;
        node->Next = head;
        if (head) head->Previous = node;
        head = node;
    }

    int32_t Count() const { return static_cast<int32_t>(entries.size()); }

private:
    // Takes the node out of the chain (its neighbours joined) and clears its links.
    void Unlink(Node* node) {
        if (node == head) head = node->Next;
        if (node == tail) tail = node->Previous;
        if (node->Previous) node->Previous->Next = node->Next;
        if (node->Next) node->Next->Previous = node->Previous;
        node->Next = nullptr;
        node->Previous = nullptr;
    }
};

}  // namespace client
