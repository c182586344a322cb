// The bundle definition file's records against bytes written from their field table, and the
// strategy file's lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/assets/ResourceManager.h"
#include "config/assets/TovarinBundle.h"
#include "support/TableEncoder.h"

namespace {

using bundle_def::BundleDef;
using bundle_def::BundleDefList;
using bundle_def::TovarinBundle;
using testsupport::FromHex;
using Strategy = client::ResourceManager::BundleStrategy;

std::vector<uint8_t> Bytes(const std::string& hex) { return FromHex(hex); }

// The check is non-fatal because gtest's ASSERT macros need a function returning void. After a
// failed encode the bytes are still returned, and the caller's comparison runs too.
std::vector<uint8_t> Encode(const bundle_def::BundleRecord& record) {
    auto result = TovarinBundle{}.Encode(record);
    EXPECT_TRUE(result.Ok()) << result.error.Message();
    return result.bytes;
}

TEST(BundleDefCodec, ADefinitionIsItsFieldsInNumberOrderAndBack) {
    BundleDef def;
    def.id = 5;
    def.asset = "a";
    def.bundle = "b";
    // Each tag byte is the field number times 8 plus the wire type. 08 is field 1 as a varint,
    // here 5; 32 is field 6 as length-delimited, with length 1 and 61 for "a"; 3A is field 7 in
    // the same form, with 62 for "b".
    EXPECT_EQ(Encode(def), Bytes("08 05 32 01 61 3A 01 62"));

    auto read = TovarinBundle{}.Deserialize<BundleDef>(Bytes("08 05 32 01 61 3A 01 62"));
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.value->id, 5);
    EXPECT_EQ(read.value->AssetPath(), "a");
    EXPECT_EQ(read.value->BundleName(), "b");
    // The optional stays unset when its field is not in the bytes, which keeps an absent name
    // apart from an empty one.
    EXPECT_FALSE(read.value->fakeBundleName.has_value());
    EXPECT_FALSE(read.value->HasExtensionObject());

    // Id 0 and empty texts: nothing at all; and nothing reads back as a new, empty record.
    BundleDef empty;
    // Setting the text to empty explicitly encodes like leaving it unset, so that difference is
    // lost in a round trip.
    empty.asset = "";
    EXPECT_TRUE(Encode(empty).empty());
    auto none = TovarinBundle{}.Deserialize<BundleDef>({});
    ASSERT_TRUE(none.Ok());
    // Zero bytes are a valid record with defaults; callers get an object, not null.
    ASSERT_NE(none.value, nullptr);
    EXPECT_EQ(none.value->id, 0);
    EXPECT_EQ(none.value->AssetPath(), "");

    // A negative id is a sign-extended varint.
    BundleDef negative;
    negative.id = -1;
    // The value is widened to 64 bits before encoding, so -1 takes ten bytes after the tag: nine
    // FF and a final 01. A 32-bit encoding would stop after five.
    EXPECT_EQ(Encode(negative), Bytes("08 FF FF FF FF FF FF FF FF FF 01"));
}

TEST(BundleDefCodec, FieldsComeOutAsTwoSixSevenAndAnUnknownFieldAfterThem) {
    // Read as 9 ("z"), 7 ("b"), 2 ("f"), 6 ("a"): written 2, 6, 7, then 9.
    auto read = TovarinBundle{}.Deserialize<BundleDef>(Bytes("4A 01 7A 3A 01 62 12 01 66 32 01 61"));
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.value->fakeBundleName, "f");
    // Field 9 came first in the input and leaves last, with its bytes 4A 01 7A unchanged.
    // Rewriting a file therefore keeps fields this code does not know, though not their position.
    EXPECT_EQ(Encode(*read.value), Bytes("12 01 66 32 01 61 3A 01 62 4A 01 7A"));

    // The list keeps its own unknown fields after its definitions, and definitions in file order.
    auto list = TovarinBundle{}.Deserialize<BundleDefList>(Bytes("0A 02 08 01 10 07 0A 02 08 02"));
    ASSERT_TRUE(list.Ok());
    ASSERT_EQ(list.value->defs.size(), 2u);
    EXPECT_EQ(list.value->defs[0]->id, 1);
    EXPECT_EQ(list.value->defs[1]->id, 2);
    // The unknown pair 10 07 (field 2, value 7) stood between the two definitions and moves behind
    // both.
    EXPECT_EQ(Encode(*list.value), Bytes("0A 02 08 01 0A 02 08 02 10 07"));

    BundleDefList fresh;
    EXPECT_TRUE(fresh.defs.empty());
    EXPECT_TRUE(Encode(fresh).empty());
    auto emptyList = TovarinBundle{}.Deserialize<BundleDefList>({});
    ASSERT_TRUE(emptyList.Ok());
    EXPECT_TRUE(emptyList.value->defs.empty());
}

// Adds no fields; it exists to have a different typeid from its base.
struct DerivedDef : BundleDef {};

TEST(BundleDefCodec, TheSerializerKnowsTwoTypesByKeyAndRefusesOthers) {
    // Keys go by exact type: DerivedDef is a BundleDef, yet gets -1 just as int does.
    EXPECT_EQ(TovarinBundle::GetKeyImpl(typeid(BundleDef)), 0);
    EXPECT_EQ(TovarinBundle::GetKeyImpl(typeid(BundleDefList)), 1);
    EXPECT_EQ(TovarinBundle::GetKeyImpl(typeid(DerivedDef)), -1);
    EXPECT_EQ(TovarinBundle::GetKeyImpl(typeid(int)), -1);

    TovarinBundle serializer;
    BundleDef def;
    def.id = 1;
    {
        tvrprotocol::WireWriter w;
        serializer.Serialize(3, &def, w);
        // A key outside 0 and 1 is ignored without an error, so a caller that needs to notice it
        // has to check the key itself.
        EXPECT_TRUE(w.Ok());
        EXPECT_TRUE(w.Buffer().empty()) << "another key writes nothing";
    }
    {
        tvrprotocol::WireWriter w;
        serializer.Serialize(1, &def, w);
        // Key 1 stands for the list, and a single definition cannot be cast to it.
        EXPECT_EQ(w.Error().Code(), tvrprotocol::WireErrorCode::InvalidCast);
        EXPECT_TRUE(w.Buffer().empty());
    }
    {
        DerivedDef derived;
        tvrprotocol::WireWriter w;
        serializer.Serialize(0, &derived, w);
        // The cast to the base would work here, so the derived type gets its own error. Writing it
        // as a plain definition would silently drop whatever a subclass adds.
        EXPECT_EQ(w.Error().Code(), tvrprotocol::WireErrorCode::UnexpectedSubType);
    }
    {
        tvrprotocol::WireWriter w;
        serializer.Serialize(0, nullptr, w);
        EXPECT_EQ(w.Error().Code(), tvrprotocol::WireErrorCode::NullReference);
    }
    // Into a given record; another key reads nothing.
    auto into = std::make_shared<BundleDef>();
    std::vector<uint8_t> bytes = Bytes("08 07");
    tvrprotocol::WireReader r(bytes);
    // The given record is filled in place and the same pointer comes back; no second record is
    // made.
    EXPECT_EQ(serializer.Deserialize(0, into, r), into);
    EXPECT_EQ(into->id, 7);
    tvrprotocol::WireReader r2(bytes);
    EXPECT_EQ(serializer.Deserialize(2, nullptr, r2), nullptr);
    tvrprotocol::WireReader r3(bytes);
    // The record passed in does not match the list's key, so the result is null and the reader
    // carries the error.
    EXPECT_EQ(serializer.Deserialize(1, into, r3), nullptr);
    EXPECT_EQ(r3.Error().Code(), tvrprotocol::WireErrorCode::InvalidCast);

    // A truncated file is an error, not a list.
    auto cut = serializer.Deserialize<BundleDefList>(Bytes("0A 05 08 01"));
    // 0A 05 announces a five-byte definition and only two bytes follow. The whole read fails; no
    // partly filled list is handed out.
    EXPECT_FALSE(cut.Ok());
    EXPECT_EQ(cut.value, nullptr);
}

// The first line is dropped whatever it holds. Each later line needs exactly three fields split by
// semicolons, with surrounding blanks and carriage returns trimmed. A flag is true only for the
// word "true" in any letter case, so "1" and "yes" are false. Lines with an empty name are
// skipped, and for a repeated name the first line wins.
TEST(BundleStrategyFile, LinesAfterTheHeaderAreNameAndTwoFlags) {
    struct Case {
        const char* text;
        std::vector<std::string> strategies;  // ToString of each
    };
    for (const Case& c : std::initializer_list<Case>{
             {"ui/a.ab;true;true", {}},                                         // the header only
             {"", {}},
             {"h\nui/a.ab;True;false", {"bundle:ui/a.ab, preload:True, cached:False"}},
             {"h\n ui/a.ab ; TRUE ;false\r\n", {"bundle:ui/a.ab, preload:True, cached:False"}},
             {"h\n\tui/a.ab\t;\tfalse\t;\ttRuE \r", {"bundle:ui/a.ab, preload:False, cached:True"}},
             {"h\nui/a.ab;1;0", {"bundle:ui/a.ab, preload:False, cached:False"}},
             {"h\nui/a.ab;yes;", {"bundle:ui/a.ab, preload:False, cached:False"}},
             {"h\nui/a.ab;true", {}},                                           // two fields
             {"h\nui/a.ab;true;true;true", {}},                                 // four
             {"h\n ;true;true\n\nui/b.ab;false;true", {"bundle:ui/b.ab, preload:False, cached:True"}},
             {"h\nui/a.ab;true;false\nui/a.ab;false;true\nui/b.ab;false;false",
              {"bundle:ui/a.ab, preload:True, cached:False", "bundle:ui/b.ab, preload:False, cached:False"}},
         }) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> got;
        for (const Strategy& s : client::ResourceManager::ReadBundleStrategies(c.text)) got.push_back(s.ToString());
        // Vectors are compared, so the order of the lines in the file counts as well.
        EXPECT_EQ(got, c.strategies);
    }
}

}  // namespace
