// A content server for a package on 127.0.0.1, for running the client with its update:
//     build/tools/content_server data 8000      serves until SIGINT or SIGTERM
//     build/tools/content_server --hold-ports DIR [FOLDER...]
//                         the port holder of a test script: prints two ports, a line each, and
//                         holds them until SIGINT or SIGTERM, or until its parent (the script) is
//                         gone, and then removes the FOLDERs; see HoldPorts below
//     build/tools/content_server PACKAGE PORT --held DIR
//                         serves on PORT as held by the holder of DIR, which hands its socket over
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
// request kind, logged as "content_server: no answer for REQUEST" (the walk's tests plant one).
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

// ---------------------------------------------------------------- the port holder
//
// A test script's ports are held for its whole run, not merely found free: a port let go could be
// taken by any server started beside the script before the script's own listened on it. Each is
// bound without SO_REUSEADDR, so no other socket on this machine can bind it, with that option or
// without (a bind beside a bound socket that lacks it is refused). The first is the script's
// content server's: the holder hands that socket over, by descriptor passing on the Unix socket
// DIR/port.sock, to a server started with "--held DIR" by the same script (a process descended
// from the holder's parent) and to no other process. The second port is never listened on.
//
// The holder ends with its parent. It keeps, while the parent runs, the list of every process the
// parent started (and theirs); once the parent is gone (killed, say, where its own clean-up cannot
// run) it ends each of them still running (TERM, then KILL after 10 s), removes the folders named
// (the script's scratch folders), and lets the ports go. A holder stopped by SIGINT or SIGTERM (the script's own
// clean-up) only lets its ports go.

constexpr const char* kHandOver = "port.sock";

// A socket bound to 127.0.0.1 on a port the system chooses, held by nothing else; -1 when none.
int HoldPort(uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(addr.sin_port);
    return fd;
}

bool UnixAddress(const fs::path& path, sockaddr_un& addr) {
    addr = {};
    addr.sun_family = AF_UNIX;
    const std::string text = path.string();
    if (text.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, text.c_str(), text.size() + 1);
    return true;
}

// A process's parent and start time (in clock ticks since boot) from /proc; false when it is
// gone or a zombie, which runs nothing any more.
bool ProcessOf(pid_t pid, pid_t& parent, unsigned long long& start) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return false;
    const size_t close = text.rfind(')');  // the command's name may hold blanks and brackets
    if (close == std::string::npos) return false;
    std::istringstream rest(text.substr(close + 1));
    char state = 0;
    long long ppid = 0;
    rest >> state >> ppid;
    std::string skip;
    for (int field = 5; field < 22 && rest; ++field) rest >> skip;  // fields 5..21
    rest >> start;
    parent = static_cast<pid_t>(ppid);
    return rest && state != 'Z' && state != 'X';
}

// Each process started by pid, and theirs, by pid with its start time (so that a pid given to a
// new process later is not taken for one of them).
void AddDescendants(pid_t pid, std::map<pid_t, unsigned long long>& into) {
    std::error_code ec;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream children(task.path() / "children");
        for (long long child = 0; children >> child;) {
            pid_t parent = 0;
            unsigned long long start = 0;
            if (!ProcessOf(static_cast<pid_t>(child), parent, start)) continue;
            into[static_cast<pid_t>(child)] = start;
            AddDescendants(static_cast<pid_t>(child), into);
        }
    }
}

bool StillRunning(pid_t pid, unsigned long long start) {
    pid_t parent = 0;
    unsigned long long now = 0;
    return ProcessOf(pid, parent, now) && now == start;
}

// Ends the processes listed that still run: TERM, and KILL for those left after 10 s.
void EndAll(const std::map<pid_t, unsigned long long>& started) {
    for (int signal : {SIGTERM, SIGKILL}) {
        for (const auto& [pid, start] : started)
            if (StillRunning(pid, start)) ::kill(pid, signal);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(signal == SIGTERM ? 10 : 5);
        for (;;) {
            bool left = false;
            for (const auto& [pid, start] : started) left = left || StillRunning(pid, start);
            if (!left) return;
            if (std::chrono::steady_clock::now() >= deadline) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
}

// Whether pid descends from ancestor.
bool DescendsFrom(pid_t pid, pid_t ancestor) {
    for (int depth = 0; depth < 64 && pid > 1; ++depth) {
        if (pid == ancestor) return true;
        pid_t parent = 0;
        unsigned long long start = 0;
        if (!ProcessOf(pid, parent, start)) return false;
        pid = parent;
    }
    return false;
}

// A message of one byte that carries one descriptor, the hand-over's.
struct Handing {
    char byte = 'p';
    iovec data{&byte, 1};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    Handing() {
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
    }
    Handing(const Handing&) = delete;
    Handing& operator=(const Handing&) = delete;
};

// Hands the held socket to the process on the other end of connection, when its script's; the
// connection is closed either way.
void HandOver(int connection, int held, pid_t script) {
    ucred peer{};
    socklen_t len = sizeof peer;
    const bool ours = ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &len) == 0 && peer.pid != ::getpid() &&
                      DescendsFrom(peer.pid, script);
    if (!ours) {
        std::fprintf(stderr, "content_server: the held port is not for process %d, which its script did not start\n",
                     static_cast<int>(peer.pid));
        ::close(connection);
        return;
    }
    Handing handing;
    cmsghdr* rights = CMSG_FIRSTHDR(&handing.message);
    rights->cmsg_level = SOL_SOCKET;
    rights->cmsg_type = SCM_RIGHTS;
    rights->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(rights), &held, sizeof held);
    if (::sendmsg(connection, &handing.message, MSG_NOSIGNAL) != 1)
        std::fprintf(stderr, "content_server: the held port could not be handed over: %s\n", std::strerror(errno));
    ::close(connection);
}

int HoldPorts(const fs::path& dir, const std::vector<fs::path>& folders) {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    const pid_t script = ::getppid();
    uint16_t first = 0, second = 0;
    const int held = HoldPort(first), closed = HoldPort(second);
    sockaddr_un address{};
    const fs::path handOver = dir / kHandOver;
    const int door = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::error_code ec;
    fs::remove(handOver, ec);
    if (held < 0 || closed < 0 || door < 0 || !UnixAddress(handOver, address) ||
        ::bind(door, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(door, 8) != 0) {
        std::fprintf(stderr, "content_server: no two ports to hold on 127.0.0.1, or no %s to hand them over at\n",
                     handOver.c_str());
        return 1;
    }
    std::printf("%u\n%u\n", static_cast<unsigned>(first), static_cast<unsigned>(second));
    std::fflush(stdout);
    std::map<pid_t, unsigned long long> started;
    while (!gStop) {
        if (const pid_t parent = ::getppid(); parent != script) {
            // The script is gone without its clean-up: what it started goes with it. Said, so that
            // a script that finds its folder gone knows who took it.
            std::fprintf(stderr, "content_server: the holder's script %d is gone (its parent now %d): ending what it started, removing its folders\n",
                         static_cast<int>(script), static_cast<int>(parent));
            started.erase(::getpid());
            EndAll(started);
            for (const fs::path& folder : folders) fs::remove_all(folder, ec);
            fs::remove(handOver, ec);
            return 0;
        }
        AddDescendants(script, started);
        pollfd p{door, POLLIN, 0};
        if (::poll(&p, 1, 100) > 0 && (p.revents & POLLIN)) {
            const int connection = ::accept4(door, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0) HandOver(connection, held, script);
        }
    }
    fs::remove(handOver, ec);
    return 0;
}

// The socket the holder of dir holds for port; -1 (and a line on the standard error) when none.
int TakeHeldPort(const fs::path& dir, int port) {
    sockaddr_un address{};
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || !UnixAddress(dir / kHandOver, address) ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        std::fprintf(stderr, "content_server: no holder of the port at %s: %s\n", (dir / kHandOver).c_str(),
                     std::strerror(errno));
        if (fd >= 0) ::close(fd);
        return -1;
    }
    Handing handing;
    int socket = -1;
    if (::recvmsg(fd, &handing.message, MSG_CMSG_CLOEXEC) == 1)
        for (cmsghdr* c = CMSG_FIRSTHDR(&handing.message); c; c = CMSG_NXTHDR(&handing.message, c))
            if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS) std::memcpy(&socket, CMSG_DATA(c), sizeof socket);
    ::close(fd);
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    if (socket >= 0 && (::getsockname(socket, reinterpret_cast<sockaddr*>(&addr), &len) != 0 || ntohs(addr.sin_port) != port)) {
        std::fprintf(stderr, "content_server: the holder at %s holds port %u, not %d\n", dir.c_str(),
                     static_cast<unsigned>(ntohs(addr.sin_port)), port);
        ::close(socket);
        return -1;
    }
    if (socket < 0) std::fprintf(stderr, "content_server: the holder at %s handed over no port\n", dir.c_str());
    return socket;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--hold-ports")
        return HoldPorts(fs::absolute(argv[2]), std::vector<fs::path>(argv + 3, argv + argc));
    bool withGame = true;
    std::set<std::string> unanswered;
    std::string heldBy;
    bool usage = argc < 3;
    for (int i = 3; i < argc && !usage; ++i) {
        const std::string option = argv[i];
        if (option == "--no-game") withGame = false;
        else if (option == "--unanswered" && i + 1 < argc) unanswered.insert(argv[++i]);
        else if (option == "--held" && i + 1 < argc) heldBy = argv[++i];
        else usage = true;
    }
    if (usage) {
        std::fprintf(stderr,
                     "usage: content_server <package folder> <port> [--no-game] [--unanswered REQUEST]... [--held DIR] | "
                     "content_server --hold-ports DIR [FOLDER...]\n");
        return 2;
    }
    // Stopped at any time, even while it lays the package out, it removes its copy on the way out.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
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
    std::unique_ptr<testsupport::LoopbackHttpServer> served;
    if (heldBy.empty()) {
        served = std::make_unique<testsupport::LoopbackHttpServer>(static_cast<uint16_t>(port));
    } else {
        const int socket = TakeHeldPort(fs::absolute(heldBy), port);
        if (socket < 0) return 1;
        served = std::make_unique<testsupport::LoopbackHttpServer>(testsupport::LoopbackHttpServer::BoundSocket{socket});
    }
    testsupport::LoopbackHttpServer& server = *served;
    if (server.port() == 0) {
        std::fprintf(stderr, "content_server: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::unique_ptr<contentserver::GameServer> game;
    if (withGame) {
        contentserver::GameServerOptions options;
        options.templates = (laidOut.path() / "templates").string();
        options.unanswered = unanswered;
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
    while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return 0;
}
