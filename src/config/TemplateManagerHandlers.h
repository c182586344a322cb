/*
 * Turns a loaded table into rows found by key, and looks those rows up again. A handler passes its
 * record to StoreById, which checks the type with AsTable and gives each row to Store, where the
 * repeat policy decides between old and new. Handlers that fill a second index or list call
 * AsTable and Store themselves and act on the result of Store. Getters read through Get, which
 * logs a miss, or Find, which does not. The member templates are defined here, so a source that
 * uses them must include this header.
 */
#pragma once
// The helpers that table handlers and getters share; included by the family sources of
// TemplateManager only.
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "config/TemplateManager.h"
#include "config/tables/TableRecord.h"
#include "core/Log.h"

namespace templatemanager_detail {

// The test is made at compile time because std::to_string has no overload for a string; a plain if
// would fail to compile for string keys.
template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_same_v<Key, std::string>)
        return key;
    else
        return std::to_string(key);
}

// Every row of an index, shared, in index order.
template <class Index>
std::vector<typename Index::mapped_type> RowsOf(const Index& index) {
    std::vector<typename Index::mapped_type> rows;
    rows.reserve(index.size());
    for (const auto& entry : index) rows.push_back(entry.second);
    return rows;
}

// Every row of an index, in index order, as the rows the index holds.
template <class Index>
std::vector<typename Index::mapped_type::element_type*> RowPointersOf(const Index& index) {
    // The pointers are borrowed and hold only while the index, or another owner, keeps the rows.
    std::vector<typename Index::mapped_type::element_type*> rows;
    rows.reserve(index.size());
    for (const auto& entry : index) rows.push_back(entry.second.get());
    return rows;
}

// Every key of an index, in index order.
template <class Index>
std::vector<typename Index::key_type> KeysOf(const Index& index) {
    std::vector<typename Index::key_type> keys;
    keys.reserve(index.size());
    for (const auto& entry : index) keys.push_back(entry.first);
    return keys;
}

}  // namespace templatemanager_detail

// Returns null for a null record and for one whose type is not exactly Array; a class derived from
// Array is refused too. That check is what makes the static_cast valid.
template <class Array>
const Array* TemplateManager::AsTable(const std::shared_ptr<tvrtemplate::TableRecord>& obj) {
    if (!obj) return nullptr;
    const tvrtemplate::TableRecord& record = *obj;
    if (typeid(record) != typeid(Array)) return nullptr;
    return static_cast<const Array*>(&record);
}

// Returns false for a null row and for a repeat under Unique. KeepFirst returns true even when the
// old row stayed, so its result does not tell whether this row is in the index.
template <class Index, class Key, class Row>
bool TemplateManager::Store(Index& index, const Key& key, const std::shared_ptr<Row>& row, Repeat repeat,
                            std::string_view handler, const std::string& pathName) {
    if (!row) {
        client::Log::LogError("value is NULL!!!");
        return false;
    }
    switch (repeat) {
        case Repeat::Replace: index.Set(key, row); return true;
        case Repeat::KeepFirst: index.TryAdd(key, row); return true;
        case Repeat::Unique:
            if (index.TryAdd(key, row)) return true;
            // The table data is wrong; the first row stays and the file still counts as loaded.
            client::Log::LogError("=== TemplateManager:" + std::string(handler) + " error, key [" +
                                  templatemanager_detail::KeyText(key) + "] repeats in " + pathName);
            return false;
    }
    // Reached only if repeat holds a value outside the three policies.
    return false;
}

// Adds to the index without clearing it, and returns silently if the record is not an Array. A
// null or refused row does not stop the rows after it.
template <class Array, class Index>
void TemplateManager::StoreById(Index& index, const std::shared_ptr<tvrtemplate::TableRecord>& obj, Repeat repeat,
                                std::string_view handler, const std::string& pathName) {
    const Array* table = AsTable<Array>(obj);
    if (!table) return;
    index.reserve(index.size() + table->items.size());
    for (const auto& row : table->items) {
        if (!row) {
            client::Log::LogError("value is NULL!!!");
            continue;
        }
        Store(index, row->id, row, repeat, handler, pathName);
    }
}

// The row type must have kTableName, which names the table in the log line.
template <class Index, class Key>
typename Index::mapped_type::element_type* TemplateManager::Get(const Index& index, const Key& key) {
    using Row = typename Index::mapped_type::element_type;
    if (const auto* found = index.Find(key)) return found->get();
    client::Log::log("MISS ID: [" + templatemanager_detail::KeyText(key) + "], TYPE: [tvrtemplate." +
                     std::string(Row::kTableName) + "]");
    return nullptr;
}

template <class Index, class Key>
typename Index::mapped_type::element_type* TemplateManager::Find(const Index& index, const Key& key) {
    const auto* found = index.Find(key);
    return found ? found->get() : nullptr;
}
