#pragma once
// Helpers of the table tests: rows to hex and back, field-by-field comparison of two rows, and
// a walk over every table type.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "config/tables/FieldList.h"
#include "config/tables/TableTypes.h"
#include "config/tables/TovarinTemplSerializer.h"
#include "config/tables/rows/AllTables.h"
#include "support/ByteVectors.h"
#include "support/TableEncoder.h"

namespace tablestest {

using testsupport::FromHex;
using testsupport::ToHex;
using tvrtemplate::NullableString;

// The row's encoding as hex, or the error text when writing fails.
template <class T>
std::string WriteHex(const T& record) {
    auto result = tvrtemplate::EncodeTable(record);
    if (!result.Ok()) return "error: " + result.error.Message();
    return ToHex(result.bytes);
}

// Decodes hex as T; fails the test when decoding fails.
template <class T>
std::shared_ptr<T> ReadHex(std::string_view hex) {
    auto result = tvrtemplate::DecodeTable<T>(FromHex(hex));
    EXPECT_TRUE(result.Ok()) << result.error.Message();
    return result.value ? result.value : tvrtemplate::NewTableRecord<T>();
}

template <class T>
std::string DecodeError(std::string_view hex) {
    auto result = tvrtemplate::DecodeTable<T>(FromHex(hex));
    EXPECT_FALSE(result.Ok()) << "decoded without error";
    EXPECT_EQ(result.value, nullptr);
    return result.error.Message();
}

using testsupport::CaseName;
using TableCase = testsupport::NamedCase;

// Hex as the helpers above write it ("0a 02" -> "0A 02").
inline std::string Hx(std::string_view hex) { return testsupport::NormalHex(hex); }

inline bool SameFloat(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

inline bool SameValue(uint32_t a, uint32_t b) { return a == b; }
inline bool SameValue(float a, float b) { return SameFloat(a, b); }
inline bool SameValue(const std::string& a, const std::string& b) { return a == b; }
inline bool SameValue(const NullableString& a, const NullableString& b) { return a == b; }
inline bool SameValue(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) { return a == b; }
inline bool SameValue(const std::vector<std::string>& a, const std::vector<std::string>& b) { return a == b; }
inline bool SameValue(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!SameFloat(a[i], b[i])) return false;
    }
    return true;
}

// Names of the columns in which two rows of one type differ (floats bit for bit).
template <class T>
std::vector<std::string_view> DifferingColumns(const T& a, const T& b) {
    std::vector<std::string_view> out;
    [&]<class... F>(tvrtemplate::FieldList<F...>) {
        ((SameValue(a.*(F::kMember), b.*(F::kMember)) ? void() : out.push_back(F::kName)), ...);
    }(typename T::Fields{});
    return out;
}

}  // namespace tablestest
