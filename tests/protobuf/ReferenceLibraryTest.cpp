// Our codec against the reference protocol-buffer library on the benchmark's records: both write
// the same bytes, and each reads the other's bytes back to the record it started from.

#include <gtest/gtest.h>
#include <google/protobuf/util/message_differencer.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "ProtocolSamples.h"
#include "protocol/Codec.h"
#include "protocol/ProtocolTestUtil.h"

using protocoltest::ToHex;

using namespace tvrprotocol;

namespace {

// Where two records first differ: nothing when they are equal, else the path to the member,
// each field by its number (".6[2].2[3].2"). Unknown-field data counts as a member.
using Path = std::optional<std::string>;

template <class T>
Path RecordDifference(const T& a, const T& b);

template <class V>
Path ValueDifference(const V& a, const V& b) {
    if constexpr (detail::IsShared<V>::value) {
        if (a == nullptr || b == nullptr) return a == b ? Path{} : Path{""};
        return RecordDifference(*a, *b);
    } else if constexpr (detail::IsList<V>::value) {
        if (a.size() != b.size()) return ".size";
        for (size_t i = 0; i < a.size(); ++i) {
            Path inner;
            if constexpr (std::is_same_v<V, std::vector<bool>>) {
                if (a[i] != b[i]) inner = "";
            } else {
                inner = ValueDifference(a[i], b[i]);
            }
            if (inner) return "[" + std::to_string(i) + "]" + *inner;
        }
        return {};
    } else {
        return a == b ? Path{} : Path{""};
    }
}

template <class T, class... F>
Path FieldsDifference(const T& a, const T& b, FieldList<F...>) {
    Path out;
    auto one = [&](uint32_t number, Path inner) {
        if (!out && inner) out = "." + std::to_string(number) + *inner;
    };
    (one(F::kNumber, ValueDifference(a.*(F::kMember), b.*(F::kMember))), ...);
    return out;
}

template <class T>
Path RecordDifference(const T& a, const T& b) {
    if (Path out = FieldsDifference(a, b, typename T::Fields{})) return out;
    const ExtensionData* ea = a.GetExtensionObject();
    const ExtensionData* eb = b.GetExtensionObject();
    const ExtensionData none;
    if ((ea ? *ea : none) != (eb ? *eb : none)) return ".unknown fields";
    return {};
}

// The path without its leading dot; empty when the records are equal.
template <class T>
std::string Difference(const T& a, const T& b) {
    const Path path = RecordDifference(a, b);
    return path ? (path->empty() ? "record" : path->substr(1)) : "";
}

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

struct SampleCase {
    const char* name;
    std::function<EncodeResult()> ourBytes;
    std::function<std::string()> referenceBytes;
    // Reads bytes with our codec: what differs from our sample, or the decoding error.
    std::function<std::string(std::span<const uint8_t>)> oursRead;
    // Reads bytes with the reference library: what differs from its sample, or why parsing failed.
    std::function<std::string(const std::string&)> referenceRead;
    // Reads bytes with our codec and writes the record again.
    std::function<EncodeResult(std::span<const uint8_t>)> oursRewrite;
};

void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

template <class Ours, class Reference>
SampleCase MakeCase(const char* name, std::shared_ptr<Ours> (*ours)(), Reference (*reference)()) {
    SampleCase c;
    c.name = name;
    c.ourBytes = [ours] { return Encode(*ours()); };
    c.referenceBytes = [reference] { return reference().SerializeAsString(); };
    c.oursRead = [ours](std::span<const uint8_t> bytes) -> std::string {
        auto decoded = Decode<Ours>(bytes);
        if (!decoded.Ok()) return "decoding failed: " + decoded.error.Message();
        return Difference(*decoded.value, *ours());
    };
    c.referenceRead = [reference](const std::string& bytes) -> std::string {
        Reference parsed;
        if (!parsed.ParseFromString(bytes)) return "parsing failed";
        std::string report;
        google::protobuf::util::MessageDifferencer differencer;
        differencer.ReportDifferencesToString(&report);
        return differencer.Compare(parsed, reference()) ? "" : report;
    };
    c.oursRewrite = [](std::span<const uint8_t> bytes) {
        auto decoded = Decode<Ours>(bytes);
        return decoded.Ok() ? Encode(*decoded.value) : EncodeResult{{}, decoded.error};
    };
    return c;
}

const SampleCase CASES[] = {
    MakeCase("heartbeat", &protocolsamples::OurHeartBeatEnvelope, &protocolsamples::ReferenceHeartBeatEnvelope),
    MakeCase("cafe", &protocolsamples::OurCafe, &protocolsamples::ReferenceCafe),
    MakeCase("role", &protocolsamples::OurRoleInfo, &protocolsamples::ReferenceRoleInfo),
    MakeCase("friends", &protocolsamples::OurFriendList, &protocolsamples::ReferenceFriendList),
};

class ReferenceLibraryTest : public testing::TestWithParam<SampleCase> {};

TEST_P(ReferenceLibraryTest, BothWriteTheSameBytes) {
    const SampleCase& c = GetParam();
    const EncodeResult ours = c.ourBytes();
    ASSERT_TRUE(ours.Ok()) << ours.error.Message();
    const std::string reference = c.referenceBytes();
    ASSERT_FALSE(reference.empty());
    EXPECT_EQ(ToHex(ours.bytes), ToHex(Bytes(reference)));
}

TEST_P(ReferenceLibraryTest, OursReadsTheReferenceBytes) {
    const SampleCase& c = GetParam();
    const std::string reference = c.referenceBytes();
    EXPECT_EQ(c.oursRead(Bytes(reference)), "");
    // Nothing was dropped or kept aside as unknown: the record writes the same bytes again.
    const EncodeResult again = c.oursRewrite(Bytes(reference));
    ASSERT_TRUE(again.Ok()) << again.error.Message();
    EXPECT_EQ(ToHex(again.bytes), ToHex(Bytes(reference)));
}

TEST_P(ReferenceLibraryTest, ReferenceReadsOurBytes) {
    const SampleCase& c = GetParam();
    const EncodeResult ours = c.ourBytes();
    ASSERT_TRUE(ours.Ok()) << ours.error.Message();
    EXPECT_EQ(c.referenceRead(std::string(ours.bytes.begin(), ours.bytes.end())), "");
}

INSTANTIATE_TEST_SUITE_P(Samples, ReferenceLibraryTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<SampleCase>& param) { return std::string(param.param.name); });

// The comparison the checks above rely on sees a change anywhere in a record.
TEST(RecordDifferenceTest, FindsAChangeAtAnyDepth) {
    struct Change {
        const char* path;
        void (*apply)(PBCafeData&);
    };
    const Change changes[] = {
        {"1", [](PBCafeData& c) { c.experience += 1; }},
        {"3[7]", [](PBCafeData& c) { c.ownedOrnaments[7] = 0; }},
        {"3.size", [](PBCafeData& c) { c.ownedOrnaments.pop_back(); }},
        {"6[2].2[3].2", [](PBCafeData& c) { c.areas[2]->places[3]->ornamentId += 1; }},
        {"6[5].2.size", [](PBCafeData& c) { c.areas[5]->places.clear(); }},
        {"7", [](PBCafeData& c) { c.name.reset(); }},
        {"12[4].5", [](PBCafeData& c) { c.foods[4]->status = PBEFoodStatus::NEW; }},
        {"14[0]", [](PBCafeData& c) { c.menu[0].reset(); }},
        {"18", [](PBCafeData& c) { c.operationOccupied = 0; }},
        {"unknown fields", [](PBCafeData& c) { c.GetExtensionObject(true)->push_back(0xA8); }},
    };
    const auto sample = protocolsamples::OurCafe();
    EXPECT_EQ(Difference(*sample, *protocolsamples::OurCafe()), "");
    for (const Change& change : changes) {
        auto changed = protocolsamples::OurCafe();
        change.apply(*changed);
        EXPECT_EQ(Difference(*changed, *sample), change.path);
    }
}

}  // namespace
