// Writes the seed corpora and dictionaries of the fuzz targets, so that a run starts from
// inputs that reach nested records instead of from nothing:
//
//     fuzz_seeds <out dir> [<sample table dir>]
//       <out>/protocol/   every byte vector of the record tables, and every record type of the
//                         key table filled in full (nested records to their depth, unknown
//                         fields in every record), each behind its two-byte key choice
//       <out>/records/    the protocol seeds again: the records target takes the same inputs
//       <out>/frames/     envelopes of those records as the game server frames them
//       <out>/tables/     every table type with every column set, rows and containers, and the
//                         sample package's table files, behind their key choice
//       <out>/<target>.dict  the field keys of the types, for the fuzzer to insert
//
// The byte vectors are the tables of tests/protocol/vectors, linked in: their registration
// collects them here instead of making tests of them.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "config/tables/TableRecord.h"
#include "config/tables/TovarinTemplSerializer.h"
#include "protocol/PropertyCases.h"
#include "protocol/RecordFiller.h"
#include "protocol/TovarinProtoSerializer.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/vectors/RecordVectors.h"
#include "support/ByteVectors.h"
#include "support/LoopbackServer.h"

namespace fs = std::filesystem;
using testsupport::Bytes;
using testsupport::FromHex;

namespace protocoltest {

namespace {

std::vector<RecordCase>& Collected() {
    static std::vector<RecordCase> cases;
    return cases;
}

}  // namespace

// The tables register here: their cases are collected, not made tests of.
bool RegisterRecordCases(const char*, const char*, std::span<const RecordCase> cases, const char*, int) {
    Collected().insert(Collected().end(), cases.begin(), cases.end());
    return true;
}

}  // namespace protocoltest

namespace {

using protocoltest::CaseKind;
using protocoltest::FillPlan;
using protocoltest::RecordCase;
using protocoltest::RecordOps;
using tvrprotocol::TovarinProtoSerializer;
using tvrtemplate::TovarinTemplSerializer;

// Seeds larger than this teach the fuzzer little and slow every run.
constexpr size_t MAX_SEED_SIZE = 64 * 1024;

// One corpus folder; identical inputs are written once, under a name from their content.
class Corpus {
public:
    explicit Corpus(fs::path dir) : mDir(std::move(dir)) { fs::create_directories(mDir); }

    void Add(const Bytes& input) {
        if (input.empty() || input.size() > MAX_SEED_SIZE || !mSeen.insert(input).second) return;
        uint64_t hash = 14695981039346656037ull;  // FNV-1a
        for (uint8_t b : input) hash = (hash ^ b) * 1099511628211ull;
        char name[32];
        std::snprintf(name, sizeof name, "seed-%016llx", static_cast<unsigned long long>(hash));
        std::ofstream out(mDir / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    }

    size_t Count() const { return mSeen.size(); }

private:
    fs::path mDir;
    std::set<Bytes> mSeen;
};

// The two leading bytes with which the protocol and table targets choose a key.
Bytes Keyed(uint32_t choice, std::span<const uint8_t> bytes) {
    Bytes out{static_cast<uint8_t>(choice & 0xFF), static_cast<uint8_t>(choice >> 8)};
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

// The protocol target reads its key as choice % (TYPE_COUNT + 2) - 1.
Bytes ProtocolSeed(int32_t key, std::span<const uint8_t> bytes) { return Keyed(static_cast<uint32_t>(key + 1), bytes); }

std::string Escaped(const Bytes& token) {
    std::string out = "\"";
    char buf[8];
    for (uint8_t b : token) {
        std::snprintf(buf, sizeof buf, "\\x%02X", b);
        out += buf;
    }
    return out + "\"";
}

void WriteDictionary(const fs::path& path, const std::set<Bytes>& tokens) {
    std::ofstream out(path, std::ios::trunc);
    for (const auto& token : tokens) out << Escaped(token) << "\n";
}

Bytes Written(int32_t key, const std::shared_ptr<tvrprotocol::Message>& record, bool& ok) {
    tvrprotocol::WireWriter writer;
    TovarinProtoSerializer().Serialize(key, record, writer);
    ok = writer.Ok();
    return writer.TakeBuffer();
}

// Every input a case names: what a record writes, what is read, what fails to read.
std::vector<Bytes> InputsOf(const RecordCase& c) {
    std::vector<Bytes> out;
    switch (c.kind) {
        case CaseKind::Vector:
            out.push_back(FromHex(c.bytes));
            for (const auto& input : c.alsoReads) out.push_back(FromHex(input));
            break;
        case CaseKind::Read:
        case CaseKind::ReadInto:
        case CaseKind::ReadFailure:
            out.push_back(FromHex(c.bytes));
            if (c.rewritten) out.push_back(FromHex(*c.rewritten));
            break;
        case CaseKind::WriteFailure:
            if (c.written) out.push_back(FromHex(*c.written));
            break;
        case CaseKind::EnumPair:
            break;
    }
    return out;
}

// Records filled in full under a few plans: every field set, nested records to their depth.
std::vector<Bytes> FilledRecords(int32_t key, const RecordOps& ops) {
    std::vector<Bytes> out;
    std::vector<FillPlan> plans{FillPlan::Full(1), FillPlan::Full(2), FillPlan::Partial(3)};
    FillPlan unknown = FillPlan::Full(1);
    unknown.unknown = true;
    plans.push_back(unknown);
    bool ok = false;
    out.push_back(Written(key, ops.make(), ok));
    for (const auto& plan : plans) {
        auto record = ops.make();
        ops.fill(*record, plan);
        auto bytes = Written(key, record, ok);
        if (ok) out.push_back(std::move(bytes));
    }
    return out;
}

// Field keys of every number a record type declares, in each wire type a field may take, and
// the keys one past the declared ones.
void AddFieldKeys(std::set<Bytes>& tokens, std::span<const uint32_t> numbers) {
    for (uint32_t number : numbers) {
        for (uint32_t wireType : {0u, 1u, 2u, 5u}) tokens.insert(testsupport::Key(number, wireType));
    }
}

Bytes Envelope(const std::string& proto, const Bytes& payload) {
    tvrprotocol::PBNetMsg msg;
    msg.head = std::make_shared<tvrprotocol::PBHeader>();
    msg.head->uid = "seed";
    msg.head->server_msg_index = 7;
    msg.proto = proto;
    msg.payload = payload;
    const auto encoded = TovarinProtoSerializer().Encode(msg);
    return encoded.Ok() ? encoded.bytes : Bytes{};
}

// A stream as the frames target takes it: its first byte chooses how the stream is cut into
// reads, the rest is server frames.
Bytes Stream(uint8_t piece, const std::vector<Bytes>& bodies) {
    Bytes out{piece};
    for (const auto& body : bodies) {
        const auto frame = testsupport::LoopbackServer::ServerFrame(body);
        out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

void WriteProtocolSeeds(const fs::path& out, std::set<Bytes>& tokens) {
    Corpus protocol(out / "protocol");
    Corpus records(out / "records");
    Corpus frames(out / "frames");
    std::vector<Bytes> envelopes;
    for (const RecordCase& c : protocoltest::Collected()) {
        const int32_t key = TovarinProtoSerializer::GetKeyImpl(*c.type);
        if (key < 0) continue;
        for (const auto& input : InputsOf(c)) {
            protocol.Add(ProtocolSeed(key, input));
            records.Add(ProtocolSeed(key, input));
            if (c.kind == CaseKind::Vector) {
                envelopes.push_back(TovarinProtoSerializer::WireName(key) == tvrprotocol::PBNetMsg::kWireName
                                        ? input
                                        : Envelope(std::string(TovarinProtoSerializer::WireName(key)), input));
            }
        }
    }
    for (int32_t key = 0; key < TovarinProtoSerializer::TYPE_COUNT; ++key) {
        const RecordOps* ops = protocoltest::RecordOpsOf(key);
        if (ops == nullptr) continue;  // an enumeration
        AddFieldKeys(tokens, ops->numbers);
        for (const auto& bytes : FilledRecords(key, *ops)) {
            protocol.Add(ProtocolSeed(key, bytes));
            records.Add(ProtocolSeed(key, bytes));
        }
    }
    // Envelopes one by one and several to a stream, cut into reads of one byte, of a few
    // bytes and whole.
    for (size_t i = 0; i < envelopes.size(); ++i) {
        if (envelopes[i].empty()) continue;
        frames.Add(Stream(static_cast<uint8_t>(i % 2 == 0 ? 255 : 6), {envelopes[i]}));
        if (i + 2 < envelopes.size() && i % 16 == 0) {
            frames.Add(Stream(0, {envelopes[i], envelopes[i + 1], envelopes[i + 2]}));
        }
    }
    std::cout << "protocol: " << protocol.Count() << " seeds\nrecords: " << records.Count() << " seeds\nframes: " << frames.Count() << " seeds\n";
}

// A value for every column, none of them the initial one.
void FillColumns(std::vector<tvrtemplate::Column>& columns, std::set<Bytes>& tokens) {
    for (auto& column : columns) {
        const uint32_t n = column.number;
        const auto key = [&](uint32_t wireType) { tokens.insert(testsupport::Key(n, wireType)); };
        std::visit(
            [&](auto ref) {
                using R = decltype(ref);
                if constexpr (std::is_same_v<R, uint32_t*>) {
                    *ref = 1000 + n;
                    key(0);
                } else if constexpr (std::is_same_v<R, float*>) {
                    *ref = static_cast<float>(n) + 0.5f;
                    key(5);
                } else if constexpr (std::is_same_v<R, std::string*> || std::is_same_v<R, tvrtemplate::NullableString*>) {
                    *ref = "s" + std::to_string(n);
                    key(2);
                } else if constexpr (std::is_same_v<R, std::vector<uint32_t>*>) {
                    *ref = {n, 0, 300};
                    key(0);
                    key(2);
                } else if constexpr (std::is_same_v<R, std::vector<float>*>) {
                    *ref = {1.5f, -0.0f};
                    key(5);
                    key(2);
                } else if constexpr (std::is_same_v<R, std::vector<std::string>*>) {
                    *ref = {"a", ""};
                    key(2);
                }
            },
            column.ref);
    }
}

// A container file: field 1 for each row, the row's bytes behind their length.
Bytes ContainerOf(const std::vector<Bytes>& rows) {
    Bytes out;
    for (const auto& row : rows) {
        const auto key = testsupport::Key(1, 2);
        const auto length = testsupport::Varint(row.size());
        out.insert(out.end(), key.begin(), key.end());
        out.insert(out.end(), length.begin(), length.end());
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

void WriteTableSeeds(const fs::path& out, const fs::path& samples, std::set<Bytes>& tokens) {
    Corpus tables(out / "tables");
    const TovarinTemplSerializer model;
    tokens.insert(testsupport::Key(1, 2));
    // Rows have even keys, their containers the odd key after.
    for (int32_t key = 0; key + 1 < TovarinTemplSerializer::TYPE_COUNT; key += 2) {
        auto fresh = model.Decode(key, {});
        if (!fresh.Ok()) continue;
        auto full = model.Decode(key, {});
        auto columns = TovarinTemplSerializer::Columns(key, *full.value);
        FillColumns(columns, tokens);
        std::vector<Bytes> rows;
        for (const auto* row : {fresh.value.get(), full.value.get()}) {
            auto encoded = model.Encode(key, *row);
            if (!encoded.Ok()) continue;
            tables.Add(Keyed(static_cast<uint32_t>(key), encoded.bytes));
            rows.push_back(std::move(encoded.bytes));
        }
        tables.Add(Keyed(static_cast<uint32_t>(key + 1), ContainerOf(rows)));
    }
    // The sample package: "achievement.bytes" holds the ACHIEVEMENT_ARRAY container.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(samples, error)) {
        if (entry.path().extension() != ".bytes") continue;
        std::string name = entry.path().stem().string();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
        const int32_t key = TovarinTemplSerializer::KeyOfName(name + "_ARRAY");
        if (key < 0) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        tables.Add(Keyed(static_cast<uint32_t>(key), file));
    }
    std::cout << "tables: " << tables.Count() << " seeds\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: fuzz_seeds <out dir> [<sample table dir>]\n";
        return 2;
    }
    const fs::path out = argv[1];
    std::set<Bytes> protocolKeys;
    std::set<Bytes> tableKeys;
    WriteProtocolSeeds(out, protocolKeys);
    WriteTableSeeds(out, argc > 2 ? fs::path(argv[2]) : fs::path(), tableKeys);
    WriteDictionary(out / "protocol.dict", protocolKeys);
    WriteDictionary(out / "frames.dict", protocolKeys);
    WriteDictionary(out / "records.dict", protocolKeys);
    WriteDictionary(out / "tables.dict", tableKeys);
    std::cout << "dictionaries: " << protocolKeys.size() << " protocol keys, " << tableKeys.size() << " table keys\n";
    return 0;
}
