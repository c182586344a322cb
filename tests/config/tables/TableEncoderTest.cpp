// The test encoder writes what its interface promises, so that fixtures built with it mean
// what they say.

#include <gtest/gtest.h>

#include <fstream>

#include "support/TableEncoder.h"
#include "support/TempDir.h"

namespace tablestest {
namespace {

using namespace testsupport;

// Checks the encoder behind the table fixtures against bytes written out by hand, so that a
// failing table test can be blamed on the table code.
TEST(TableEncoder, WritesRowsFieldByField) {
    TableEncoder file;
    file.AddRow().UInt32(2, 7).String(3, "ui_lobby").UInt32List(15, {5, 6});
    file.AddRow({{2, 8u}, {4, 1.5f}, {9, UInt32s{3, 0}}, {10, Strings{"", "a"}}});
    // Raw adds bytes between rows with no 0A prefix and no length, and does not raise the row
    // count.
    file.Raw(FromHex("10 01"));
    file.AddRow();
    EXPECT_EQ(file.RowCount(), 3u);
    EXPECT_EQ(ToHex(file.Bytes()),
              "0A 10 10 07 1A 08 75 69 5F 6C 6F 62 62 79 78 05 78 06 "
              "0A 10 10 08 25 00 00 C0 3F 48 03 48 00 52 00 52 01 61 "
              "10 01 0A 00");
}

TEST(TableEncoder, PackedBlocksAndKeys) {
    TableRowBytes row;
    // 300 takes two bytes (AC 02), so the packed block of two values is three bytes long. Field 40
    // shifted left by three is 320, hence the key C0 02.
    row.PackedUInt32(8, {4, 300}).PackedFloat(6, {1.0f}).Raw(Key(40, 0)).Raw(Varint(1));
    EXPECT_EQ(ToHex(row.Bytes()), "42 03 04 AC 02 32 04 00 00 80 3F C0 02 01");
    EXPECT_EQ(ToHex(Varint(0)), "00");
    EXPECT_EQ(ToHex(Key(211, 0)), "98 0D");
}

TEST(TableEncoder, SavesAFile) {
    TempDir dir;
    TableEncoder file;
    file.AddRow().UInt32(2, 5);
    file.Save(dir / "templates/achievement.bytes");
    EXPECT_EQ(ReadFile(dir / "templates/achievement.bytes"), std::string("\x0A\x02\x10\x05", 4));
}

}  // namespace
}  // namespace tablestest
