// A content server for a package on 127.0.0.1, for running the client with its update:
//     build/tools/content_server data 8000      serves until SIGINT or SIGTERM
//     build/tools/content_server --hold-ports   prints two ports nothing listens on, a line each,
//                                               and holds them bound until SIGINT or SIGTERM
// The package's data folders are served with the files of <package>/cdn/ laid over them (the
// update), each folder's index worked out afresh, at the addresses the launch asks for:
// "/cdn/client/Configs/...", "/cdn/common/templates/...", "/cdn/client/qvn_scripts/...",
// "/cdn/client/AssetBundles/...", the version files "/cdn/client/core_version.txt" and
// "/cdn/client/client_version.txt" from <package>/cdn/client/, and the remote server list
// "/serverlist/" from <package>/cdn/serverlist.xml when there is one. A folder the package lacks
// gets an empty index.
//
// It also plays a small game server on two ports of its own, which the served server list names
// (every server's auth_port and game_port): the authentication accepts any named account, and the
// game connection plays a sample player that answers every request the client can send, from the
// package's tables (content_game_session.h), each request logged as "content_server: request NAME"
// and its key fields. Several clients play at once, each in a session of its own (content_game.h).
// "--no-game" leaves it out; "--unanswered REQUEST" (repeatable) has it answer nothing to that
// request kind, logged as "content_server: no answer for REQUEST" (the walk's tests plant one);
// "--gift-countdown SECONDS" has the gift bag's first gift count down that long from a player's
// first login (by default it is ready).
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <string>
#include <regex>
#include <set>
#include <thread>
#include <malloc.h>
#include <sys/resource.h>

#include "content_game.h"
#include "support/LoopbackServer.h"
#include "support/SampleIndex.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::atomic<bool> gStop{false};
void OnSignal(int) { gStop = true; }

struct Folder {
    const char* local;
    const char* remote;
    const char* index;
};
const Folder kFolders[] = {{"Configs", "client/Configs", "config_index.txt"},
                           {"templates", "common/templates", "templates_index.txt"},
                           {"qvn_scripts", "client/qvn_scripts", "luascript_index.txt"},
                           {"AssetBundles", "client/AssetBundles", "bundle_index.txt"}};

// The package's folders with the update laid over them, in a folder of its own.
void LayOut(const fs::path& package, const fs::path& into) {
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    for (const Folder& f : kFolders) {
        fs::create_directories(into / f.local);
        if (fs::is_directory(package / f.local)) fs::copy(package / f.local, into / f.local, options);
        if (fs::is_directory(package / "cdn" / f.remote)) fs::copy(package / "cdn" / f.remote, into / f.local, options);
        fs::remove(into / f.local / f.index);
    }
}

// The server list with every server on the game server's ports.
std::string OnPorts(std::string list, const contentserver::GameServer* game) {
    if (!game) return list;
    list = std::regex_replace(list, std::regex("auth_port=\"[^\"]*\""), "auth_port=\"" + std::to_string(game->authPort()) + "\"");
    return std::regex_replace(list, std::regex("game_port=\"[^\"]*\""), "game_port=\"" + std::to_string(game->gamePort()) + "\"");
}

void Publish(testsupport::LoopbackHttpServer& server, const fs::path& package, const fs::path& laidOut,
             const contentserver::GameServer* game) {
    const auto indexes = testsupport::MakeSampleIndexFiles(laidOut.string());
    int files = 0;
    for (const Folder& f : kFolders) {
        const fs::path root = laidOut / f.local;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            server.Serve("/cdn/" + std::string(f.remote) + "/" + fs::relative(entry.path(), root).generic_string(),
                         testsupport::ReadFile(entry.path()));
            ++files;
        }
        auto index = indexes.find(std::string(f.local) + "/" + f.index);
        server.Serve("/cdn/" + std::string(f.remote) + "/" + f.index, index == indexes.end() ? "" : index->second);
    }
    for (const char* version : {"core_version.txt", "client_version.txt"})
        if (fs::is_regular_file(package / "cdn/client" / version))
            server.Serve("/cdn/client/" + std::string(version), testsupport::ReadFile(package / "cdn/client" / version));
    if (fs::is_regular_file(package / "cdn/serverlist.xml"))
        server.Serve("/serverlist/", OnPorts(testsupport::ReadFile(package / "cdn/serverlist.xml"), game));
    std::printf("content_server: %d files of %s on %s\n", files, package.string().c_str(), server.Url("/cdn").c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--hold-ports") {
        // Held, not merely found free: a port let go could be taken by any server started beside
        // this one before the script's own server listens on it, which a held port lets through.
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        const uint16_t first = testsupport::ClosedPort(), second = testsupport::ClosedPort();
        if (first == 0 || second == 0) {
            std::fprintf(stderr, "content_server: no two ports to hold on 127.0.0.1\n");
            return 1;
        }
        std::printf("%u\n%u\n", static_cast<unsigned>(first), static_cast<unsigned>(second));
        std::fflush(stdout);
        while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return 0;
    }
    bool withGame = true;
    std::set<std::string> unanswered;
    int giftCountdown = -1;
    bool usage = argc < 3;
    for (int i = 3; i < argc && !usage; ++i) {
        const std::string option = argv[i];
        if (option == "--no-game") withGame = false;
        else if (option == "--unanswered" && i + 1 < argc) unanswered.insert(argv[++i]);
        else if (option == "--gift-countdown" && i + 1 < argc && std::regex_match(argv[i + 1], std::regex("[0-9]{1,5}")))
            giftCountdown = std::atoi(argv[++i]);
        else usage = true;
    }
    if (usage) {
        std::fprintf(stderr,
                     "usage: content_server <package folder> <port> [--no-game] [--unanswered REQUEST]... "
                     "[--gift-countdown SECONDS] | content_server --hold-ports\n");
        return 2;
    }
    // Each thread that allocates may get an allocator arena of its own, 64 MB of address space
    // each: with hundreds of connection threads they would take more than the connections do.
    ::mallopt(M_ARENA_MAX, 4);
    // As many open files as the system lets a process have, for the connections held at once.
    if (rlimit files{}; ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    const fs::path package = fs::absolute(argv[1]);
    // The folders as served, kept while the server runs: the game server reads its tables there.
    testsupport::TempDir laidOut;
    const int port = std::atoi(argv[2]);
    if (!fs::is_directory(package) || port < 0 || port > 65535) {
        std::fprintf(stderr, "content_server: no package folder %s, or a bad port %s\n", argv[1], argv[2]);
        return 2;
    }
    testsupport::LoopbackHttpServer server(static_cast<uint16_t>(port));
    if (server.port() == 0) {
        std::fprintf(stderr, "content_server: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::unique_ptr<contentserver::GameServer> game;
    if (withGame) {
        contentserver::GameServerOptions options;
        options.templates = (laidOut.path() / "templates").string();
        options.unanswered = unanswered;
        options.giftCountdown = giftCountdown;
        game = std::make_unique<contentserver::GameServer>(
            [](const std::string& line) {
                std::printf("content_server: %s\n", line.c_str());
                std::fflush(stdout);
            },
            options);
        if (!game->listening()) {
            std::fprintf(stderr, "content_server: cannot listen for the game server on 127.0.0.1\n");
            return 1;
        }
        std::printf("content_server: game server on 127.0.0.1, authentication port %u, game port %u\n",
                    static_cast<unsigned>(game->authPort()), static_cast<unsigned>(game->gamePort()));
    }
    LayOut(package, laidOut.path());
    Publish(server, package, laidOut.path(), game.get());
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return 0;
}
