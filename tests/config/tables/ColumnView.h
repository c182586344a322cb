#pragma once
// A run-time view of a row's columns (number, name, rule and a reference to the member), so
// that the checks that every table must pass run as ordinary code over all tables instead of
// being instantiated for each of them.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "config/tables/ColumnLookup.h"
#include "config/tables/FieldList.h"
#include "config/tables/TableRecord.h"

namespace tablestest {

enum class Rule : char { Always = 'A', NonZero = 'Z', NonEmpty = 'E', Present = 'P', Each = 'L' };

enum class Kind : char { UInt32, Float, String, NullableString, UInt32List, FloatList, StringList };

struct ColumnInfo {
    uint32_t number;
    std::string_view name;
    Rule rule;
    Kind kind;
    void* member;
    tvrtemplate::ColumnRef ref;
};

// The member as the column reference of its kind.
inline tvrtemplate::ColumnRef RefOf(Kind kind, void* member) {
    switch (kind) {
        case Kind::UInt32:
            return static_cast<uint32_t*>(member);
        case Kind::Float:
            return static_cast<float*>(member);
        case Kind::String:
            return static_cast<std::string*>(member);
        case Kind::NullableString:
            return static_cast<tvrtemplate::NullableString*>(member);
        case Kind::UInt32List:
            return static_cast<std::vector<uint32_t>*>(member);
        case Kind::FloatList:
            return static_cast<std::vector<float>*>(member);
        case Kind::StringList:
            return static_cast<std::vector<std::string>*>(member);
    }
    return {};
}

template <class V>
constexpr Kind KindOf() {
    if constexpr (std::is_same_v<V, uint32_t>) return Kind::UInt32;
    if constexpr (std::is_same_v<V, float>) return Kind::Float;
    if constexpr (std::is_same_v<V, std::string>) return Kind::String;
    if constexpr (std::is_same_v<V, tvrtemplate::NullableString>) return Kind::NullableString;
    if constexpr (std::is_same_v<V, std::vector<uint32_t>>) return Kind::UInt32List;
    if constexpr (std::is_same_v<V, std::vector<float>>) return Kind::FloatList;
    return Kind::StringList;
}

struct RawColumn {
    uint32_t number;
    std::string_view name;
    Rule rule;
    Kind kind;
    void* member;
};

std::vector<ColumnInfo> Columns(const RawColumn* raw, size_t count);

template <class R>
constexpr Rule RuleOf() {
    if constexpr (std::is_same_v<R, tvrtemplate::Always>) return Rule::Always;
    if constexpr (std::is_same_v<R, tvrtemplate::NonZero>) return Rule::NonZero;
    if constexpr (std::is_same_v<R, tvrtemplate::NonEmpty>) return Rule::NonEmpty;
    if constexpr (std::is_same_v<R, tvrtemplate::Present>) return Rule::Present;
    return Rule::Each;
}

// The columns of a row that is of type T.
template <class T>
std::vector<ColumnInfo> ColumnsOf(tvrtemplate::TableRecord& record) {
    T& row = static_cast<T&>(record);
    return [&]<class... F>(tvrtemplate::FieldList<F...>) {
        const RawColumn raw[] = {{0, {}, Rule::Each, Kind::UInt32, nullptr},
                                 {F::kNumber, F::kName, RuleOf<typename F::RuleType>(), KindOf<typename F::Type>(),
                                  static_cast<void*>(&(row.*(F::kMember)))}...};
        return Columns(raw + 1, sizeof...(F));
    }(typename T::Fields{});
}

}  // namespace tablestest
