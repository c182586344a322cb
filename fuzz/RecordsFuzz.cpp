// Hostile records through the running client. Once per process the client starts on a copy of
// the sample package (its fixed addresses pointed at the target's own server or at a closed port),
// reaches its login screen and logs in to a game server on 127.0.0.1; then
// each input is one record: the first two bytes choose the record type by its key (types without
// a handler are skipped), the rest is its payload, pushed by that server through the socket to
// the network manager's dispatch, and frames run after it. The client's models carry over from
// input to input, as they would in a session; what would otherwise pile up from one input to the
// next is cleared after each: the views the record opened (closed and destroyed, back to what the
// login left on screen), the calls that the platform SDK's stand-in keeps for tests, and the
// frames that the server keeps. An input that leaves more allocations than it frees costs the
// fuzzer a second run and a leak check over the whole heap, and a heap that grows makes every
// frame and every check slower. Every 30 s, and at the end, the target says how many inputs it
// has run and at what rate, and how many of them the dispatch took and could not decode.
//
// Under libFuzzer the mutants are made as records of their input's type that the codec decodes
// (RecordsMutator.h), so that most of what the dispatch takes reaches a handler; the counts said
// every 30 s give the share that did not decode.
//
// The seeds are the protocol target's, one or more for every record type; three in four are of
// types that the client has no handler for, which this target skips at once. The fuzzer reads them
// from a folder of their own that holds only those that reach a handler, so that the first seconds
// of a run go on records as the rest does: the rate said every 30 s is then one of records handled
// throughout, and a fall in it says that handling them costs more.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app/Startup.h"
#include "core/GameCore.h"
#include "core/GameStateManager.h"
#include "engine/Engine.h"
#include "engine/base/Application.h"
#include "engine/base/Debug.h"
#include "engine/rendering/FontMeasure.h"
#include "engine/rendering/SceneDrawing.h"
#include "net/NetManager.h"
#include "net/login/ServerChoice.h"
#include "platform/sdk/KestrelSDK.h"
#include "protocol/Codec.h"
#include "protocol/TovarinProtoSerializer.h"
#include "protocol/messages/SessionMessages.h"
#include "RecordsMutator.h"
#include "support/LoopbackServer.h"
#include "support/SampleIndex.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"

#if defined(__SANITIZE_ADDRESS__)
#define QVN_RECORDS_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QVN_RECORDS_LSAN 1
#endif
#endif
#ifdef QVN_RECORDS_LSAN
#include <sanitizer/lsan_interface.h>
#endif

namespace fs = std::filesystem;
namespace pb = tvrprotocol;

namespace {

constexpr float kFrame = 0.1f;
constexpr int kFramesPerRecord = 3;
// A login, or a reconnection that the client makes by itself, is over within this many frames.
constexpr int kLoginFrames = 600;

// A view a record opened goes within this many frames of its close.
constexpr int kCloseFrames = 30;
constexpr std::chrono::seconds kRateEvery{30};

testsupport::LoopbackServer* gServer = nullptr;
fs::path gRoot;
// Records the dispatch took, and those it did not (the session gone, the frame not through).
uint64_t gTaken = 0, gMissed = 0;
// The views up once logged in: those a record opened are closed after it.
std::vector<std::string> gBaseViews;

// The inputs run, and when: the rate since the start and over the last stretch, with the records
// the dispatch took over that stretch and those of them that did not decode.
struct Rate {
    std::chrono::steady_clock::time_point start, since;
    uint64_t inputs = 0, inputsSince = 0, takenSince = 0, undecodableSince = 0;
} gRate;
uint64_t gUndecodable = 0;

// The record type an input chooses, by the protocol target's choice of key (so that its seeds
// serve here too): its first two bytes; -1 for none.
int32_t ChosenKey(const uint8_t* data, size_t size) {
    if (size < 2) return -1;
    const auto choice = static_cast<uint32_t>(data[0] | (data[1] << 8));
    const int32_t key = static_cast<int32_t>(choice % (pb::TovarinProtoSerializer::TYPE_COUNT + 2)) - 1;
    return key < pb::TovarinProtoSerializer::TYPE_COUNT ? key : -1;
}

// The rest of the input decodes as a record of that type, as the dispatch decodes it.
bool PayloadDecodes(int32_t key, const uint8_t* data, size_t size) {
    return pb::TovarinProtoSerializer().Decode(key, std::span<const uint8_t>(data + 2, size - 2)).Ok();
}

testsupport::Bytes Envelope(const pb::Message& record) {
    pb::PBNetMsg msg;
    msg.proto = std::string(record.WireName());
    auto payload = pb::TovarinProtoSerializer().Encode(record);
    msg.payload = payload.bytes;
    return pb::TovarinProtoSerializer().Encode(msg).bytes;
}

// The game server's few answers: the handshake with the end of the start-up records, and the
// heartbeat; every other request goes unanswered.
void Answer(const testsupport::GameFrame& frame) {
    auto env = pb::Decode<pb::PBNetMsg>(frame.body);
    if (!env.Ok()) return;
    const std::string proto = env.value->proto.value_or("");
    if (proto == "PBHandshakeREQ") {
        gServer->SendFrame(Envelope(pb::PBHandshakeACK()));
        gServer->SendFrame(Envelope(pb::PBInitEndNOTIFY()));
    } else if (proto == "PBHeartBeatREQ") {
        gServer->SendFrame(Envelope(pb::PBHeartBeatACK()));
    }
}

// Frames until pred holds, at most `frames`; a little wall time each so that the socket's
// threads keep up.
bool StepUntil(const std::function<bool()>& pred, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (pred()) return true;
        engine::Engine::Step(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
}

void StopClient();
bool gStarted = false;

// The client's objects go first, as at a normal end: left to the statics' destruction, they would
// call on services already gone.
[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "fuzz_records: %s\n", why.c_str());
    if (gStarted) StopClient();
    std::exit(1);
}

// The package's fixed addresses point at the target's own servers or at a closed port, as the
// tests' fixtures do, so that nothing else listening on the machine (a `./dev run` serving port
// 8000) reaches the client: its update servers, remote server list and web pages at a port where
// nothing listens, its server list's game servers at the target's own.
void PointAtOwnServers(const fs::path& configs, uint16_t closed, uint16_t auth, uint16_t game) {
    for (const auto& entry : fs::directory_iterator(configs)) {
        if (entry.path().extension() != ".xml") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        in.close();
        std::string xml = std::regex_replace(text.str(), std::regex("127\\.0\\.0\\.1:[0-9]+"), "127.0.0.1:" + std::to_string(closed));
        xml = std::regex_replace(xml, std::regex("auth_port=\"[^\"]*\""), "auth_port=\"" + std::to_string(auth) + "\"");
        xml = std::regex_replace(xml, std::regex("game_port=\"[^\"]*\""), "game_port=\"" + std::to_string(game) + "\"");
        std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << xml;
    }
}

void StartClient() {
    gRoot = fs::temp_directory_path() / ("qvn-records-" + std::to_string(::getpid()));
    const fs::path& root = gRoot;
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path package = root / "package";
    fs::copy(QVN_RECORDS_PACKAGE, package, fs::copy_options::recursive);
    // No update download: the package as it is.
    const fs::path packCfg = package / "Resources" / "Configs" / "pack_cfg.txt";
    std::ifstream in(packCfg);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::ofstream(packCfg, std::ios::trunc) << std::regex_replace(text.str(), std::regex("is_skip_download=[a-z]*"),
                                                                  "is_skip_download=true");
    gServer = new testsupport::LoopbackServer();
    gServer->OnAuthRequest([](const std::string&) { return std::vector<testsupport::AuthReply>{{"0,uid-7,sid-7\n"}}; });
    gServer->OnGameFrame(Answer);
    const uint16_t closed = testsupport::ClosedPort();
    if (closed == 0) Fail("no closed port for the package's fixed addresses");
    PointAtOwnServers(package / "Configs", closed, gServer->authPort(), gServer->gamePort());
    // The index files again: the launch checks every file it copies against them.
    testsupport::WriteSampleIndexFiles(package.string());
    for (const char* d : {"persistent", "temp"}) fs::create_directories(root / d);
    engine::Application::SetPaths((root / "persistent").string(), package.string(), (root / "temp").string());
    engine::Engine::Reset(engine::ClockMode::Manual);
    // Quiet, unless QVN_RECORDS_LOG is set: then the client's error lines go to standard error.
    static const bool logged = std::getenv("QVN_RECORDS_LOG") != nullptr;
    engine::Debug::SetSink([](engine::LogType type, const std::string& line, const engine::Object*) {
        if (logged && (type == engine::LogType::Error || type == engine::LogType::Exception))
            std::fprintf(stderr, "client: %s\n", line.c_str());
    });
    // fontconfig's first match keeps a block that the leak checker finds no pointer to (FcFini
    // gives it back at exit); every later input that allocates would report it again. The first
    // match is made here, its blocks left out of the leak checks.
#ifdef QVN_RECORDS_LSAN
    __lsan_disable();
#endif
    for (bool bold : {false, true})
        for (bool italic : {false, true}) engine::FontMeasure::Face("DejaVu Sans", bold, italic);
#ifdef QVN_RECORDS_LSAN
    __lsan_enable();
#endif
    // The teardown at exit runs after the statics made later than its registration are gone: the
    // registry of scene pictures, which a character model leaves as it is disabled, is made now.
    engine::SceneDrawing::RemovePictureSource(0);
    app::StartGame();
    gStarted = true;
    client::GameStateManager* states = client::GameStateManager::GetInstance();
    if (!StepUntil([&] { return states->GetCurrentStateType() == client::EGAMESTATE::LOGIN; }, 20000))
        Fail("the client did not reach its login screen");

    testsupport::ChooseLocalServer(gServer->authPort(), gServer->gamePort());
    client::GameCore::SetUserName("bob");
    client::NetManager* net = client::NetManager::GetInstance();
    net->Login();
    if (!StepUntil([&] { return net->IsRunning(); }, 3000)) Fail("the client did not log in");
    StepUntil([] { return false; }, 20);
    for (client::UILogicView* view : client::UIManager::GetInstance()->GetViewList()) gBaseViews.push_back(view->dlgName());
    std::fprintf(stderr, "fuzz_records: logged in, %d record handlers\n", net->GetMsgCallBackCount());
    gRate.start = gRate.since = std::chrono::steady_clock::now();
}

bool OnlyBaseViews() {
    for (client::UILogicView* view : client::UIManager::GetInstance()->GetViewList())
        if (std::find(gBaseViews.begin(), gBaseViews.end(), view->dlgName()) == gBaseViews.end()) return false;
    return true;
}

// What a record leaves that the next input has no use for: the views it opened (the login's
// stay), and the lists kept only for tests to read.
void ClearAfterRecord() {
    client::UIManager* ui = client::UIManager::GetInstance();
    for (int i = 0; i < kCloseFrames && !OnlyBaseViews(); ++i) {
        for (client::UILogicView* view : ui->GetViewList())
            if (std::find(gBaseViews.begin(), gBaseViews.end(), view->dlgName()) == gBaseViews.end()) ui->Close(view);
        engine::Engine::Step(kFrame);
    }
    platform::KestrelSDK::ClearCalls();
    gServer->ClearRecorded();
}

void ReportRate(bool last) {
    ++gRate.inputs;
    ++gRate.inputsSince;
    const auto now = std::chrono::steady_clock::now();
    if (!last && now - gRate.since < kRateEvery) return;
    const double total = std::chrono::duration<double>(now - gRate.start).count();
    const double stretch = std::chrono::duration<double>(now - gRate.since).count();
    std::fprintf(stderr,
                 "fuzz_records: %llu input%s in %.0f s, %.0f a second; %.0f a second over the last %.0f s, in which the dispatch "
                 "took %llu record%s, %llu of them not decodable\n",
                 static_cast<unsigned long long>(gRate.inputs), gRate.inputs == 1 ? "" : "s", total, total > 0 ? gRate.inputs / total : 0.0,
                 stretch > 0 ? gRate.inputsSince / stretch : 0.0, stretch, static_cast<unsigned long long>(gRate.takenSince),
                 gRate.takenSince == 1 ? "" : "s", static_cast<unsigned long long>(gRate.undecodableSince));
    gRate.since = now;
    gRate.inputsSince = gRate.takenSince = gRate.undecodableSince = 0;
}

// At exit, before the statics go: the client's objects first, while the services their
// destruction calls on still live (as the client's own main does), then the server and the files.
void StopClient() {
    if (gRate.inputs > 0) {
        --gRate.inputs;  // counted again by the report
        --gRate.inputsSince;
        ReportRate(true);
    }
    std::fprintf(stderr, "fuzz_records: %llu records taken by the dispatch (%llu of them not decodable), %llu skipped (no handler, no session)\n",
                 static_cast<unsigned long long>(gTaken), static_cast<unsigned long long>(gUndecodable),
                 static_cast<unsigned long long>(gMissed));
    engine::Engine::Quit();
    engine::Engine::Reset(engine::ClockMode::Real);
    app::StopGame();
    delete gServer;
    gServer = nullptr;
    std::error_code ec;
    fs::remove_all(gRoot, ec);
}

}  // namespace

#ifdef QVN_RECORDS_LIBFUZZER
namespace {

// The fuzzer's own leak check after every input that allocates more than it frees is meant for
// targets that keep nothing from one input to the next; this one keeps the client's models, as a
// session does, so that check would run a second time and scan the whole heap for most inputs
// that a record handler took. Off unless asked for (-detect_leaks=1): the leak checker still
// runs at the end, as it does over the fixed run.
void LeakCheckAtTheEndOnly(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i)
        if (std::string((*argv)[i]).rfind("-detect_leaks=", 0) == 0) return;
    static std::vector<char*> args;
    static std::string off = "-detect_leaks=0";
    args.assign(*argv, *argv + *argc);
    args.push_back(off.data());
    args.push_back(nullptr);
    ++*argc;
    *argv = args.data();
}

// Every folder that the fuzzer only reads (each after the first, which it writes to) is replaced
// by one of copies of their inputs whose record type has a handler; nothing changes unless every
// input named is a folder (a run of single files, a crash's input, is left as it is).
void OnlySeedsThatReachAHandler(int* argc, char*** argv) {
    std::vector<char*> kept;
    std::vector<fs::path> read;
    bool first = true;
    for (int i = 0; i < *argc; ++i) {
        const std::string arg = (*argv)[i];
        if (i == 0 || arg.empty() || arg[0] == '-') {
            kept.push_back((*argv)[i]);
            continue;
        }
        std::error_code ec;
        if (!fs::is_directory(arg, ec)) return;
        if (first) kept.push_back((*argv)[i]);
        else read.emplace_back(arg);
        first = false;
    }
    if (read.empty()) return;
    client::NetManager* net = client::NetManager::GetInstance();
    const fs::path folder = gRoot / "seeds";
    std::error_code ec;
    fs::create_directories(folder, ec);
    size_t all = 0, copied = 0;
    for (size_t d = 0; d < read.size(); ++d)
        for (const auto& entry : fs::directory_iterator(read[d], ec)) {
            if (!entry.is_regular_file()) continue;
            ++all;
            uint8_t head[2] = {0, 0};
            std::ifstream in(entry.path(), std::ios::binary);
            in.read(reinterpret_cast<char*>(head), 2);
            const int32_t key = ChosenKey(head, static_cast<size_t>(in.gcount()));
            if (key < 0 || !net || !net->HasMsgCallBack(std::string(pb::TovarinProtoSerializer::WireName(key)))) continue;
            const fs::path to = folder / (std::to_string(d) + "-" + entry.path().filename().string());
            if (fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing, ec)) ++copied;
        }
    std::fprintf(stderr, "fuzz_records: %zu of the %zu inputs of the folders it only reads reach a handler: it reads them from %s\n",
                 copied, all, folder.string().c_str());
    static std::vector<char*> args;
    static std::string seeds;
    seeds = folder.string();
    args = kept;
    args.push_back(seeds.data());
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
}

}  // namespace
#endif

#ifdef QVN_RECORDS_LIBFUZZER
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

recordsfuzz::Mutator& TheMutator() {
    static recordsfuzz::Mutator mutator(
        [](uint8_t* data, size_t size, size_t maxSize) { return LLVMFuzzerMutate(data, size, maxSize); },
        [](int32_t key, std::span<const uint8_t> payload) { return pb::TovarinProtoSerializer().Decode(key, payload).Ok(); },
        [](std::span<const uint8_t> input) { return ChosenKey(input.data(), input.size()); });
    return mutator;
}

size_t Emit(const recordsfuzz::Bytes& mutant, uint8_t* data, size_t maxSize) {
    const size_t n = std::min(mutant.size(), maxSize);
    std::copy(mutant.begin(), mutant.begin() + static_cast<std::ptrdiff_t>(n), data);
    return n;
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    return Emit(TheMutator().Mutate(std::span<const uint8_t>(data, size), maxSize, seed), data, maxSize);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* data1, size_t size1, const uint8_t* data2, size_t size2,
                                            uint8_t* out, size_t maxOutSize, unsigned int seed) {
    return Emit(TheMutator().CrossOver(std::span<const uint8_t>(data1, size1), std::span<const uint8_t>(data2, size2),
                                       maxOutSize, seed),
                out, maxOutSize);
}
#endif

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
#ifdef QVN_RECORDS_LIBFUZZER
    LeakCheckAtTheEndOnly(argc, argv);
#else
    static_cast<void>(argc);
    static_cast<void>(argv);
#endif
    StartClient();
    std::atexit(StopClient);
#ifdef QVN_RECORDS_LIBFUZZER
    OnlySeedsThatReachAHandler(argc, argv);
#endif
    return 0;
}

namespace {

void RunRecord(const uint8_t* data, size_t size);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RunRecord(data, size);
    ReportRate(false);
    return 0;
}

namespace {

// Back to a session after a record ended it (a kick, a server's close, a failed handshake), as a
// player would come back: a reconnection that the client makes by itself is waited for; else the
// login is asked for again, once a launch that the client went back to is over (a login asked
// for during it would only fail).
void LogInAgain(client::NetManager* net) {
    client::GameStateManager* states = client::GameStateManager::GetInstance();
    const auto settled = [&] {
        const client::ENetState state = net->GetNetState();
        const client::EGAMESTATE game = states->GetCurrentStateType();
        const bool idle = state == client::ENetState::None || state == client::ENetState::Start || state == client::ENetState::Fail;
        const bool launching = game == client::EGAMESTATE::EMPTY || game == client::EGAMESTATE::LAUNCH;
        return state == client::ENetState::Run || (idle && !launching);
    };
    StepUntil(settled, kLoginFrames);
    if (net->IsRunning()) return;
    testsupport::ChooseLocalServer(gServer->authPort(), gServer->gamePort());
    net->Login();
    StepUntil([&] { return net->IsRunning(); }, kLoginFrames);
}

void RunRecord(const uint8_t* data, size_t size) {
    const int32_t key = ChosenKey(data, size);
    if (key < 0) return;
    const std::string name(pb::TovarinProtoSerializer::WireName(key));
    client::NetManager* net = client::NetManager::GetInstance();
    if (!net) return;
    // A record before ended the session, and the login after it did not come through then.
    if (!net->IsRunning()) LogInAgain(net);
    if (!net->IsRunning() || !net->HasMsgCallBack(name)) {
        ++gMissed;
        return;
    }
    // Through the game server's socket, as a server's push: numbered one past the last record
    // handled, so that its acknowledgement shows when the dispatch has taken it.
    pb::PBNetMsg msg;
    msg.head = std::make_shared<pb::PBHeader>();
    msg.head->server_msg_index = net->GetMsgServerIndex() + 1;
    msg.head->client_msg_index = net->GetMsgClientIndex();
    msg.proto = name;
    msg.payload = std::vector<uint8_t>(data + 2, data + size);
    const uint32_t index = msg.head->server_msg_index;
    const auto envelope = pb::TovarinProtoSerializer().Encode(msg);
    if (!envelope.Ok() || !gServer->SendFrame(envelope.bytes)) {
        ++gMissed;
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (net->GetMsgServerIndex() < index && std::chrono::steady_clock::now() < deadline) {
        engine::Engine::Step(0.0f);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const bool taken = net->GetMsgServerIndex() >= index;
    const bool decodes = PayloadDecodes(key, data, size);
    if (taken) {
        ++gTaken;
        ++gRate.takenSince;
        if (!decodes) {
            ++gUndecodable;
            ++gRate.undecodableSince;
        }
    } else {
        ++gMissed;
    }
    for (int i = 0; i < kFramesPerRecord; ++i) engine::Engine::Step(kFrame);
    ClearAfterRecord();
    // The record ended the session: in again now, so that the next input finds the client logged
    // in and this one is the input that cost it.
    if (!net->IsRunning()) LogInAgain(net);
}

}  // namespace
