#pragma once
// The byte-vector harness of the wire tests, protocol records and table files alike: bytes
// written the way dumps are read ("08 AC 02"), the wire pieces to build them from, and named
// cases registered from tables of data.
//
//     EXPECT_EQ(ToHex(writer.Buffer()), NormalHex("08 ac 02"));
//     const NamedCase CASES[] = {{"zero", [] { ... }}, ...};
//     INSTANTIATE_TEST_SUITE_P(Rows, RowCases, ::testing::ValuesIn(CASES), CaseName());

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

using Bytes = std::vector<uint8_t>;

// The bytes of a hex text; anything that is not a hex digit separates (or is ignored).
Bytes FromHex(std::string_view hex);
// "08 AC 02": upper case, one space between bytes.
std::string ToHex(std::span<const uint8_t> bytes);
// A hex text in the form ToHex writes ("0a 02" -> "0A 02").
std::string NormalHex(std::string_view hex);

// Wire pieces: a varint, a field key (number and wire type 0, 1, 2, 3, 4 or 5).
Bytes Varint(uint64_t value);
Bytes Key(uint32_t field, uint32_t wireType);

// Names parameterised cases after their `name` member.
struct CaseName {
    template <class P>
    std::string operator()(const P& param) const {
        return std::string(param.param.name);
    }
};

// One named case of a table of cases; the body holds its own expectations.
struct NamedCase {
    const char* name;
    void (*run)();
};

void PrintTo(const NamedCase& c, std::ostream* os);

// Registers one test, "suite.name", whose body is run; for tables of data whose tests are
// made at start-up rather than written one by one. The body is kept until the tests end.
void RegisterCase(const std::string& suite, const std::string& name, const char* file, int line,
                  std::function<void()> body);

}  // namespace testsupport
