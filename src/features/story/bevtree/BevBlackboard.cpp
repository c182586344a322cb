/*
 * Keeps values of six types in nested hash maps, one map per type for tree scope and one for node
 * scope. A write goes from the public setter through the _setScope helper of its type to SetScope,
 * which creates any level that is lacking; a node write first gets its tree's table from
 * NodeScope. Reads go through Find, which inserts nothing. Numbers and bools fall back to zero or
 * false, while texts and objects first ask HasScope, because a missing table and a missing key
 * have different answers there.
 */
#include "features/story/bevtree/BevBlackboard.h"

#include <utility>

namespace client::BevTree {

namespace {

template <class V>
void SetScope(BevBlackboard::ScopeTable<V>& table, int64_t scope, const std::string& key, V value) {
    // Both subscripts insert when the entry is absent, so the first write of a type makes the
    // scope's table, and a later write to the same key replaces the value. That first write also
    // changes what GetString and GetObject return for the scope's other keys.
    table[scope][key] = std::move(value);
}

template <class V>
BevBlackboard::ScopeTable<V>& NodeScope(BevBlackboard::NodeTable<V>& table, int64_t tree) {
    // Inserts an empty table for an unknown tree, so it belongs on the write path only. The
    // returned reference stays valid when the map grows, since unordered_map does not move its
    // elements.
    return table[tree];
}

// The value, or nothing at the first missing level.
template <class V>
const V* Find(const BevBlackboard::ScopeTable<V>& table, int64_t scope, const std::string& key) {
    // Uses find because a subscript would insert on a read and does not compile on a const table.
    // The pointer leads into the map itself, so a later write to the same key shows through it;
    // the getters copy the value out.
    auto s = table.find(scope);
    if (s == table.end()) return nullptr;
    auto k = s->second.find(key);
    return k == s->second.end() ? nullptr : &k->second;
}

template <class V>
const V* Find(const BevBlackboard::NodeTable<V>& table, int64_t tree, int64_t node, const std::string& key) {
    auto t = table.find(tree);
    // Inside one tree's table a node is looked up just as a tree scope is, so the three-argument
    // overload finishes the search.
    return t == table.end() ? nullptr : Find(t->second, node, key);
}

template <class V>
V Or(const V* found) {
    // V{} is 0, 0.0f or false for the types used here, so a caller cannot tell an absent key from
    // a stored zero.
    return found ? *found : V{};
}

// Texts and objects: the empty text while the scope has no table of the type, no value when the
// table lacks the key.
template <class V>
bool HasScope(const BevBlackboard::ScopeTable<V>& table, int64_t scope) {
    return table.find(scope) != table.end();
}

template <class V>
bool HasScope(const BevBlackboard::NodeTable<V>& table, int64_t tree, int64_t node) {
    auto t = table.find(tree);
    return t != table.end() && HasScope(t->second, node);
}

}  // namespace

void BevBlackboard::_setScopeIntValue(ScopeTable<int32_t>& table, int64_t scope, const std::string& key, int32_t value) {
    SetScope(table, scope, key, value);
}
void BevBlackboard::_setScopeLongValue(ScopeTable<int64_t>& table, int64_t scope, const std::string& key, int64_t value) {
    SetScope(table, scope, key, value);
}
void BevBlackboard::_setScopeFloatValue(ScopeTable<float>& table, int64_t scope, const std::string& key, float value) {
    SetScope(table, scope, key, value);
}
void BevBlackboard::_setScopeBoolValue(ScopeTable<bool>& table, int64_t scope, const std::string& key, bool value) {
    SetScope(table, scope, key, value);
}
void BevBlackboard::_setScopeStringValue(ScopeTable<std::string>& table, int64_t scope, const std::string& key,
                                         std::string value) {
    SetScope(table, scope, key, std::move(value));
}
void BevBlackboard::_setScopeObjectValue(ScopeTable<std::any>& table, int64_t scope, const std::string& key, std::any value) {
    SetScope(table, scope, key, std::move(value));
}

void BevBlackboard::SetInt(int64_t tree, const std::string& key, int32_t value) { _setScopeIntValue(m_treeIntDic, tree, key, value); }
void BevBlackboard::SetInt(int64_t tree, int64_t node, const std::string& key, int32_t value) {
    _setScopeIntValue(NodeScope(m_nodeIntDic, tree), node, key, value);
}
int32_t BevBlackboard::GetInt(int64_t tree, const std::string& key) const { return Or(Find(m_treeIntDic, tree, key)); }
int32_t BevBlackboard::GetInt(int64_t tree, int64_t node, const std::string& key) const {
    return Or(Find(m_nodeIntDic, tree, node, key));
}

void BevBlackboard::SetLong(int64_t tree, const std::string& key, int64_t value) { _setScopeLongValue(m_treeLongDic, tree, key, value); }
void BevBlackboard::SetLong(int64_t tree, int64_t node, const std::string& key, int64_t value) {
    _setScopeLongValue(NodeScope(m_nodeLongDic, tree), node, key, value);
}
int64_t BevBlackboard::GetLong(int64_t tree, const std::string& key) const { return Or(Find(m_treeLongDic, tree, key)); }
int64_t BevBlackboard::GetLong(int64_t tree, int64_t node, const std::string& key) const {
    return Or(Find(m_nodeLongDic, tree, node, key));
}

void BevBlackboard::SetFloat(int64_t tree, const std::string& key, float value) { _setScopeFloatValue(m_treeFloatDic, tree, key, value); }
void BevBlackboard::SetFloat(int64_t tree, int64_t node, const std::string& key, float value) {
    _setScopeFloatValue(NodeScope(m_nodeFloatDic, tree), node, key, value);
}
float BevBlackboard::GetFloat(int64_t tree, const std::string& key) const { return Or(Find(m_treeFloatDic, tree, key)); }
float BevBlackboard::GetFloat(int64_t tree, int64_t node, const std::string& key) const {
    return Or(Find(m_nodeFloatDic, tree, node, key));
}

void BevBlackboard::SetBool(int64_t tree, const std::string& key, bool value) { _setScopeBoolValue(m_treeBoolDic, tree, key, value); }
void BevBlackboard::SetBool(int64_t tree, int64_t node, const std::string& key, bool value) {
    _setScopeBoolValue(NodeScope(m_nodeBoolDic, tree), node, key, value);
}
bool BevBlackboard::GetBool(int64_t tree, const std::string& key) const { return Or(Find(m_treeBoolDic, tree, key)); }
bool BevBlackboard::GetBool(int64_t tree, int64_t node, const std::string& key) const {
    return Or(Find(m_nodeBoolDic, tree, node, key));
}

void BevBlackboard::SetString(int64_t tree, const std::string& key, std::string value) {
    _setScopeStringValue(m_treeStringDic, tree, key, std::move(value));
}
void BevBlackboard::SetString(int64_t tree, int64_t node, const std::string& key, std::string value) {
    _setScopeStringValue(NodeScope(m_nodeStringDic, tree), node, key, std::move(value));
}
std::optional<std::string> BevBlackboard::GetString(int64_t tree, const std::string& key) const {
    // With no text in tree 5, key "a" gives "". After SetString(5, "b", "x") the table exists, so
    // "a" gives nullopt and "b" gives "x".
    if (!HasScope(m_treeStringDic, tree)) return std::string();
    const std::string* found = Find(m_treeStringDic, tree, key);
    return found ? std::optional<std::string>(*found) : std::nullopt;
}
std::optional<std::string> BevBlackboard::GetString(int64_t tree, int64_t node, const std::string& key) const {
    // The test is on this node's own table: texts written for another node, or for the tree
    // itself, leave this node answering with the empty text.
    if (!HasScope(m_nodeStringDic, tree, node)) return std::string();
    const std::string* found = Find(m_nodeStringDic, tree, node, key);
    return found ? std::optional<std::string>(*found) : std::nullopt;
}

void BevBlackboard::SetObject(int64_t tree, const std::string& key, std::any value) {
    _setScopeObjectValue(m_treeObjectDic, tree, key, std::move(value));
}
void BevBlackboard::SetObject(int64_t tree, int64_t node, const std::string& key, std::any value) {
    _setScopeObjectValue(NodeScope(m_nodeObjectDic, tree), node, key, std::move(value));
}
std::any BevBlackboard::GetObject(int64_t tree, const std::string& key) const {
    // This any holds a std::string, so has_value() is true although nothing was stored; a caller
    // has to check the type before casting to the object it expects.
    if (!HasScope(m_treeObjectDic, tree)) return std::any(std::string());
    const std::any* found = Find(m_treeObjectDic, tree, key);
    return found ? *found : std::any();
}
std::any BevBlackboard::GetObject(int64_t tree, int64_t node, const std::string& key) const {
    if (!HasScope(m_nodeObjectDic, tree, node)) return std::any(std::string());
    const std::any* found = Find(m_nodeObjectDic, tree, node, key);
    return found ? *found : std::any();
}

}  // namespace client::BevTree
