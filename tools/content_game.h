#pragma once
// The content server's small game server on 127.0.0.1, on two ports of its own.
//   authentication: one line in ("user":"<name>" in it), one line back ("0,uid-<name>,sid-1"; an
//                   empty name gets "2,0,0"), then the connection stays open until the client ends it.
//                   A name that begins with "queue" finds the server full at its first login of the
//                   server's run: "10,3,180", in the queue at place 3 with three minutes' wait,
//                   told again every two seconds while the client waits (the queue never moves);
//                   its next login, after the player has left the queue, goes in.
//   game:           frames; each client frame is handed to a session of the sample player
//                   (content_game_session.h), which answers every request the client can send
//                   and logs it, and whose answers go back in order.
// Every connection is served on a thread of its own, joined as soon as its connection ends:
// several game clients play at once, each in a session of its own, and a new connection leaves the
// others alone. A connection that sends nothing for the idle limit is closed, one that takes
// nothing of an answer for the send limit too, and beyond the cap of connections held at once a
// new one is closed as soon as it is accepted, as is one for which no thread can be started. One
// that fails on its own (no memory left for its session) ends alone with a line: the server and
// the other connections go on. A stop (the destructor) waits on no client.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackServer.h"

namespace contentserver {

class SampleTables;
struct SamplePlayer;

struct GameServerOptions {
    // The sample tables the answers read rows from (a package's templates folder); none when
    // empty: answers that need a row then refuse.
    std::string templates;
    std::chrono::milliseconds idleLimit{std::chrono::minutes(2)};
    // A client that takes nothing of an answer for this long (it stopped reading) is closed.
    std::chrono::milliseconds sendLimit{std::chrono::seconds(30)};
    // Connections held at once, of both kinds; fewer when the process's limits hold fewer (its
    // address space, at kAddressPerConnection each beside kAddressReserve for the rest, and its
    // open files), said in a line at the start.
    int maxConnections = 1024;
    // Request kinds left without an answer, as by a server that lacks them: a test plants one
    // (the walk through the client fails on such a request).
    std::set<std::string> unanswered;
};

class GameServer {
public:
    // What one connection takes of the address space at most: its thread's stack, and its session
    // (the sample player's state, its buffers), which is far less.
    static constexpr size_t kAddressPerConnection = testsupport::SmallThread::kStackBytes + 1024 * 1024;
    // Address space kept for the rest of the process: the HTTP side's connection threads, the
    // allocator's arenas, the tables.
    static constexpr size_t kAddressReserve = size_t{512} * 1024 * 1024;
    // Open files kept for the rest: the HTTP side's connections, the listening ports, files.
    static constexpr int kFilesReserve = testsupport::LoopbackHttpServer::kMaxConnections + 64;

    // `note` gets a line for each login, each request and each connection the limits close (the
    // server's output).
    explicit GameServer(std::function<void(const std::string&)> note = {}, GameServerOptions options = {});
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    bool listening() const { return mAuthListen >= 0 && mGameListen >= 0; }
    uint16_t authPort() const { return mAuthPort; }
    uint16_t gamePort() const { return mGamePort; }
    // Game connections open now.
    int Sessions() const { return mSessions.load(); }
    // Connections of both kinds held now, and threads that serve them (ended ones not yet joined
    // included).
    int Connections();
    int Threads();
    // The cap in force: the option's, or fewer when the limits hold fewer.
    int Cap() const { return mCap; }
    // Waits until at most `connections` are held and at most `threads` not yet joined; false
    // after the timeout.
    bool WaitHeld(int connections, int threads, std::chrono::milliseconds timeout);

private:
    struct Worker {
        testsupport::SmallThread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void Accept();
    void Take(int fd, bool game);
    void Serve(int fd, bool game) noexcept;
    void NoteFailure(const char* line, const std::exception& e) noexcept;
    void Reap();
    void ServeAuth(int fd);
    void ServeGame(int fd);
    void Note(const std::string& line);
    bool Send(int fd, const uint8_t* data, size_t size);
    bool Idle(std::chrono::steady_clock::time_point since) const;

    std::function<void(const std::string&)> mNote;
    GameServerOptions mOptions;
    std::unique_ptr<SampleTables> mTables;
    std::mutex mNoteLock;
    std::atomic<bool> mStop{false};
    std::atomic<int> mSessions{0};
    int mAuthListen = -1, mGameListen = -1;
    uint16_t mAuthPort = 0, mGamePort = 0;
    std::mutex mWorkersLock;
    std::condition_variable mWorkersChanged;
    int mConnections = 0;
    int mCap = 0;
    std::vector<Worker> mWorkers;
    std::thread mAccept;
    // The names that came to the authentication in the server's run.
    std::mutex mNamesLock;
    std::set<std::string> mNames;
    // Each uid's player, kept over a reconnection.
    std::mutex mPlayersLock;
    std::map<std::string, std::shared_ptr<SamplePlayer>> mPlayers;
};

// The next `count` game sessions fail as they start, as with no memory left for the sample player
// (std::bad_alloc): the server's tests of that failure.
void FailSessions(int count);

// The account name of an authentication line, or "" ("user":"..." with the JSON escapes kept).
std::string UserOf(const std::string& line);

// The authentication's answer to a login of `user` ("" for none); `firstLogin`: the first of that
// name in the server's run.
std::string AuthReplyOf(const std::string& user, bool firstLogin);

}  // namespace contentserver
