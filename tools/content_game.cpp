#include "content_game.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <system_error>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "content_game_session.h"
#include "support/LoopbackServer.h"

namespace contentserver {

namespace {

constexpr int kPollMs = 50;

std::atomic<int> gFailedSessionsToCome{0};
// A client frame: 2-byte big-endian length (body + 4), body, 4-byte counter.
constexpr size_t kCounterBytes = 4;
// No line of a client's authentication is this long.
constexpr size_t kMaxAuthLine = 64 * 1024;

int Listen(uint16_t& bound) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 128) != 0) {
        ::close(fd);
        return -1;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    bound = ntohs(addr.sin_port);
    return fd;
}

// The most connections that the process's limits hold beside what it holds now: its address
// space and its open files; `why` names the limit that holds fewer than `wanted`.
int FittedCap(int wanted, std::string& why) {
    int cap = wanted;
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        size_t pages = 0;
        std::FILE* statm = std::fopen("/proc/self/statm", "r");
        if (statm) {
            if (std::fscanf(statm, "%zu", &pages) != 1) pages = 0;
            std::fclose(statm);
        }
        const size_t used = pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE)) + GameServer::kAddressReserve;
        const size_t room = limit.rlim_cur > used ? static_cast<size_t>(limit.rlim_cur) - used : 0;
        const auto fits = static_cast<int>(std::min<size_t>(room / GameServer::kAddressPerConnection, static_cast<size_t>(wanted)));
        if (fits < cap) {
            cap = fits;
            why = "an address space of " + std::to_string(limit.rlim_cur >> 20) + " MB";
        }
    }
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const auto files = static_cast<long long>(limit.rlim_cur) - GameServer::kFilesReserve;
        if (files < cap) {
            cap = static_cast<int>(std::max(files, 0LL));
            why = "a limit of " + std::to_string(limit.rlim_cur) + " open files";
        }
    }
    return cap;
}

bool Readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, kPollMs) > 0;
}

}  // namespace

void FailSessions(int count) { gFailedSessionsToCome.store(count); }

std::string UserOf(const std::string& line) {
    const std::string key = "\"user\":\"";
    const size_t at = line.find(key);
    if (at == std::string::npos) return "";
    size_t end = at + key.size();
    while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
    return line.substr(at + key.size(), std::min(end, line.size()) - at - key.size());
}

std::string AuthReplyOf(const std::string& user, bool firstLogin) {
    // 2: no such account (any code the client cannot take for success)
    if (user.empty()) return "2,0,0\n";
    // 10: a full server, the login in its queue, at place 3 with about three minutes' wait (code,
    // place, wait in seconds); the login screen's queue view shows.
    if (firstLogin && user.rfind("queue", 0) == 0) return "10,3,180\n";
    return "0,uid-" + user + ",sid-1\n";
}

GameServer::GameServer(std::function<void(const std::string&)> note, GameServerOptions options)
    : mNote(std::move(note)), mOptions(std::move(options)), mTables(std::make_unique<SampleTables>(mOptions.templates)) {
    std::string why;
    mCap = FittedCap(mOptions.maxConnections, why);
    if (mCap < mOptions.maxConnections)
        Note("at most " + std::to_string(mCap) + " connections at once: " + why + " holds no more");
    mAuthListen = Listen(mAuthPort);
    mGameListen = Listen(mGamePort);
    if (mAuthListen >= 0 && mGameListen >= 0) mAccept = std::thread([this] { Accept(); });
}

GameServer::~GameServer() {
    mStop = true;
    if (mAccept.joinable()) mAccept.join();
    std::vector<Worker> workers;
    {
        std::lock_guard<std::mutex> guard(mWorkersLock);
        workers.swap(mWorkers);
    }
    for (Worker& w : workers) w.thread.join();
    if (mAuthListen >= 0) ::close(mAuthListen);
    if (mGameListen >= 0) ::close(mGameListen);
}

int GameServer::Connections() {
    std::lock_guard<std::mutex> guard(mWorkersLock);
    return mConnections;
}

int GameServer::Threads() {
    std::lock_guard<std::mutex> guard(mWorkersLock);
    return static_cast<int>(mWorkers.size());
}

bool GameServer::WaitHeld(int connections, int threads, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mWorkersLock);
    return mWorkersChanged.wait_for(lock, timeout, [&] {
        return mConnections <= connections && static_cast<int>(mWorkers.size()) <= threads;
    });
}

void GameServer::Note(const std::string& line) {
    if (!mNote) return;
    std::lock_guard<std::mutex> guard(mNoteLock);
    mNote(line);
}

// A client that takes nothing of an answer for the send limit is given up, with a line; a stop ends
// the wait at once.
bool GameServer::Send(int fd, const uint8_t* data, size_t size) {
    if (testsupport::SendAll(fd, data, size, mOptions.sendLimit, [this] { return mStop.load(); })) return true;
    if (!mStop) Note("connection closed: an answer could not be sent within " + std::to_string(mOptions.sendLimit.count()) + " ms");
    return false;
}

bool GameServer::Idle(std::chrono::steady_clock::time_point since) const {
    return std::chrono::steady_clock::now() - since >= mOptions.idleLimit;
}

// Connections of both ports are taken on one thread; the threads of ended connections are joined
// here, at most one poll after they end, so that a long run keeps no thread per past client.
void GameServer::Accept() {
    while (!mStop) {
        try {
            Reap();
            pollfd ports[2] = {{mAuthListen, POLLIN, 0}, {mGameListen, POLLIN, 0}};
            if (::poll(ports, 2, kPollMs) <= 0) continue;
            for (const pollfd& port : ports) {
                if (!(port.revents & POLLIN)) continue;
                const int fd = ::accept(port.fd, nullptr, nullptr);
                if (fd >= 0) Take(fd, port.fd == mGameListen);
            }
        } catch (const std::exception& e) {
            // No memory left for the upkeep itself: the next turn tries again.
            NoteFailure("the accepting loop's turn failed", e);
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
        }
    }
}

// A new connection gets a thread of its own, or is closed at once with a line: beyond the cap, or
// when no thread or no memory is left for it. The others and the server go on either way.
void GameServer::Take(int fd, bool game) {
    std::unique_lock<std::mutex> lock(mWorkersLock);
    if (mConnections >= mCap) {
        lock.unlock();
        // Said before the close, so that the line is there once the client sees the close.
        try {
            Note("connection closed: " + std::to_string(mCap) + " connections held already");
        } catch (const std::exception&) {
        }
        ::close(fd);
        return;
    }
    if (game) {
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    try {
        // Room for it first: a started thread is always listed.
        if (mWorkers.size() == mWorkers.capacity()) mWorkers.reserve(std::max<size_t>(16, 2 * mWorkers.capacity()));
        auto done = std::make_shared<std::atomic<bool>>(false);
        testsupport::SmallThread thread = testsupport::ConnectionThread([this, fd, game, done] {
            Serve(fd, game);
            ::close(fd);
            {
                std::lock_guard<std::mutex> guard(mWorkersLock);
                --mConnections;
                done->store(true);
            }
            mWorkersChanged.notify_all();
        });
        ++mConnections;
        mWorkers.push_back(Worker{std::move(thread), done});
    } catch (const std::system_error& e) {
        lock.unlock();
        NoteFailure("connection closed: no thread could be started for it", e);
        ::close(fd);
    } catch (const std::exception& e) {
        lock.unlock();
        NoteFailure("connection closed: no memory was left for it", e);
        ::close(fd);
    }
}

// A connection that runs out of memory (or fails otherwise on its own) ends alone, with a line.
void GameServer::Serve(int fd, bool game) noexcept {
    try {
        if (game)
            ServeGame(fd);
        else
            ServeAuth(fd);
    } catch (const std::exception& e) {
        NoteFailure(game ? "connection closed: its game session failed" : "connection closed: its authentication failed", e);
    }
}

// The line may find no memory left either: a fixed line on standard error then.
void GameServer::NoteFailure(const char* line, const std::exception& e) noexcept {
    try {
        Note(std::string(line) + " (" + e.what() + ")");
    } catch (...) {
        std::fprintf(stderr, "content_server: %s, and no memory was left to say more\n", line);
    }
}

void GameServer::Reap() {
    std::vector<Worker> ended;
    {
        std::lock_guard<std::mutex> guard(mWorkersLock);
        auto firstEnded = std::stable_partition(mWorkers.begin(), mWorkers.end(), [](const Worker& w) { return !w.done->load(); });
        // Room first, so that no worker is left half moved.
        ended.reserve(static_cast<size_t>(mWorkers.end() - firstEnded));
        std::move(firstEnded, mWorkers.end(), std::back_inserter(ended));
        mWorkers.erase(firstEnded, mWorkers.end());
    }
    for (Worker& w : ended) w.thread.join();
    if (!ended.empty()) mWorkersChanged.notify_all();
}

void GameServer::ServeAuth(int fd) {
    std::string pending;
    bool answered = false;
    // A login in the queue: its figures again every two seconds, the same, as long as the client
    // waits (the queue never moves: the next login, after the player has given up waiting, goes
    // in), so that no time the client takes to leave the queue is too long.
    std::string queued;
    auto told = std::chrono::steady_clock::now();
    auto heard = std::chrono::steady_clock::now();
    while (!mStop) {
        if (!Readable(fd)) {
            if (!queued.empty()) {
                if (std::chrono::steady_clock::now() - told >= std::chrono::seconds(2)) {
                    if (!Send(fd, reinterpret_cast<const uint8_t*>(queued.data()), queued.size())) return;
                    told = std::chrono::steady_clock::now();
                }
                continue;
            }
            if (Idle(heard)) {
                Note("idle authentication connection closed");
                return;
            }
            continue;
        }
        char buf[4096];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        heard = std::chrono::steady_clock::now();
        if (answered) continue;  // the connection only stays open
        pending.append(buf, static_cast<size_t>(n));
        if (pending.size() > kMaxAuthLine) return;
        const size_t lf = pending.find('\n');
        if (lf == std::string::npos) continue;
        const std::string user = UserOf(pending.substr(0, lf));
        Note("login of \"" + user + "\"");
        bool first = false;
        {
            std::lock_guard<std::mutex> guard(mNamesLock);
            first = mNames.insert(user).second;
        }
        const std::string reply = AuthReplyOf(user, first);
        if (!Send(fd, reinterpret_cast<const uint8_t*>(reply.data()), reply.size())) return;
        answered = true;
        if (reply.rfind("10,", 0) == 0) {
            queued = reply;
            told = std::chrono::steady_clock::now();
        }
    }
}

void GameServer::ServeGame(int fd) {
    // Counted while the connection lasts, however it ends.
    struct Counted {
        std::atomic<int>& sessions;
        explicit Counted(std::atomic<int>& s) : sessions(s) { ++sessions; }
        ~Counted() { --sessions; }
    } counted(mSessions);
    for (int left = gFailedSessionsToCome.load(); left > 0;)
        if (gFailedSessionsToCome.compare_exchange_weak(left, left - 1)) throw std::bad_alloc();
    Session session(*mTables, [this](const std::string& line) { Note(line); });
    session.LeaveUnanswered(mOptions.unanswered);
    session.KeepPlayersIn([this, &session](const std::string& uid, bool reconnection) {
        std::lock_guard<std::mutex> guard(mPlayersLock);
        std::shared_ptr<SamplePlayer>& kept = mPlayers[uid];
        if (reconnection && kept) return kept;
        kept = std::make_shared<SamplePlayer>(session.player());
        return kept;
    });
    Bytes pending;
    auto heard = std::chrono::steady_clock::now();
    while (!mStop) {
        if (!Readable(fd)) {
            if (Idle(heard)) {
                Note("idle game connection closed");
                break;
            }
            continue;
        }
        uint8_t buf[8192];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        heard = std::chrono::steady_clock::now();
        pending.insert(pending.end(), buf, buf + n);
        bool broken = false;
        size_t at = 0;
        while (pending.size() - at >= 2) {
            const size_t length = static_cast<size_t>(pending[at] << 8 | pending[at + 1]);
            if (length < kCounterBytes) {  // not a frame a client writes: the session ends
                broken = true;
                break;
            }
            if (pending.size() - at < 2 + length) break;
            const Bytes body(pending.begin() + static_cast<long>(at + 2),
                             pending.begin() + static_cast<long>(at + 2 + length - kCounterBytes));
            at += 2 + length;
            for (const Bytes& envelope : session.Take(body)) {
                // The session sends nothing that a frame cannot hold.
                const Bytes frame = testsupport::LoopbackServer::ServerFrame(envelope);
                if (!Send(fd, frame.data(), frame.size())) {
                    broken = true;
                    break;
                }
            }
            if (broken) break;
        }
        if (broken) break;
        pending.erase(pending.begin(), pending.begin() + static_cast<long>(at));
    }
}

}  // namespace contentserver
