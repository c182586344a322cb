#pragma once
// A plain socket client of the content server's game server (tools/content_game.h), for its
// tests: it authenticates, connects, frames records as the client does and reads the server's
// records back; every read is bounded.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content_game.h"
#include "net/Envelope.h"
#include "protocol/Codec.h"
#include "protocol/messages/SessionMessages.h"

namespace contentgametest {

// One record from the server: its name, its payload and the error code of its envelope.
struct Received {
    std::string name;
    testsupport::Bytes payload;
    int32_t error = 0;
    // The client requests its envelope's header acknowledges (up to that number).
    uint32_t acknowledged = 0;

    template <class T>
    std::shared_ptr<T> As() const {
        auto decoded = tvrprotocol::Decode<T>(payload);
        return decoded.Ok() ? decoded.value : nullptr;
    }
};

class RawClient {
public:
    // A receive buffer of that many bytes, when given, is set before connecting: a client that
    // stops reading then holds back the server's answers sooner.
    explicit RawClient(uint16_t port, int receiveBuffer = 0) {
        mFd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (receiveBuffer > 0) ::setsockopt(mFd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(port);
        if (::connect(mFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            ::close(mFd);
            mFd = -1;
        }
    }
    ~RawClient() {
        if (mFd >= 0) ::close(mFd);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    bool connected() const { return mFd >= 0; }
    int fd() const { return mFd; }

    bool Send(const std::string& bytes) { return ::send(mFd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size()); }
    // A record as the client frames it: length (body + 4), body, counter; a numbered request
    // carries its number in the header.
    bool SendRecord(const tvrprotocol::Message& record, uint32_t number = 0) { return Send(Frame(record, number)); }
    // The same without waiting: false when the server's buffers are full, which may leave the
    // frame cut (for a client that stops there).
    bool SendRecordNow(const tvrprotocol::Message& record) {
        const std::string frame = Frame(record, 0);
        return ::send(mFd, frame.data(), frame.size(), MSG_NOSIGNAL | MSG_DONTWAIT) == static_cast<ssize_t>(frame.size());
    }
    std::string ReadLine() {
        while (mIn.find('\n') == std::string::npos && Fill()) {
        }
        const size_t lf = mIn.find('\n');
        if (lf == std::string::npos) return "";
        std::string line = mIn.substr(0, lf);
        mIn.erase(0, lf + 1);
        return line;
    }
    // The next record the server framed (an empty name after the time limit or a close).
    Received Next() {
        while (true) {
            if (mIn.size() >= 2) {
                const size_t c = static_cast<uint8_t>(mIn[0]) << 8 | static_cast<uint8_t>(mIn[1]);
                if (c < 5) return {};
                if (mIn.size() >= 2 + c) {
                    const testsupport::Bytes body(mIn.begin() + 2, mIn.begin() + 2 + static_cast<long>(c - 5));
                    mIn.erase(0, 2 + c);
                    auto env = tvrprotocol::Decode<tvrprotocol::PBNetMsg>(body);
                    if (!env.Ok()) return {"?", {}, 0};
                    Received r;
                    r.name = env.value->proto.value_or("?");
                    if (env.value->payload) r.payload = *env.value->payload;
                    if (env.value->errmsg) r.error = env.value->errmsg->code;
                    if (env.value->head) r.acknowledged = env.value->head->client_msg_index;
                    return r;
                }
            }
            if (!Fill()) return {};
        }
    }
    // The next record of that name; the pushes before it are kept in `skipped`.
    Received Until(const std::string& name) {
        skipped.clear();
        for (Received r = Next(); !r.name.empty(); r = Next()) {
            if (r.name == name) return r;
            skipped.push_back(r);
        }
        return {};
    }
    // A skipped record of that name, or an empty one.
    Received Skipped(const std::string& name) const {
        for (const Received& r : skipped)
            if (r.name == name) return r;
        return {};
    }
    // True when the server closed the connection within the bound.
    bool Closed() {
        while (Fill()) {
        }
        return mEnded;
    }

    std::vector<Received> skipped;

private:
    std::string Frame(const tvrprotocol::Message& record, uint32_t number) {
        const testsupport::Bytes body = nettest::EnvelopeBytes(record, 0, number);
        const size_t length = body.size() + 4;
        std::string frame{static_cast<char>(length >> 8), static_cast<char>(length & 0xFF)};
        frame.append(body.begin(), body.end());
        ++mCounter;
        for (int shift = 24; shift >= 0; shift -= 8) frame += static_cast<char>(mCounter >> shift & 0xFF);
        return frame;
    }
    bool Fill() {
        pollfd p{mFd, POLLIN, 0};
        if (::poll(&p, 1, 10000) <= 0) return false;
        char buf[8192];
        const ssize_t n = ::recv(mFd, buf, sizeof buf, 0);
        if (n <= 0) {
            mEnded = true;
            return false;
        }
        mIn.append(buf, static_cast<size_t>(n));
        return true;
    }
    int mFd = -1;
    uint32_t mCounter = 0;
    bool mEnded = false;
    std::string mIn;
};

// A player logged in through the server's two ports: authenticated, connected, its handshake
// answered with every start-up record (up to the last, the popularity red dot).
struct Player {
    Player(contentserver::GameServer& server, const std::string& user) : Player(server.authPort(), server.gamePort(), user) {}
    // The same with a server in another process, by its ports.
    Player(uint16_t authPort, uint16_t gamePort, const std::string& user) : auth(authPort), game(gamePort) {
        if (!auth.Send(R"({"user":")" + user + R"(","password":"x"})" "\n")) return;
        authLine = auth.ReadLine();
        tvrprotocol::PBHandshakeREQ hello;
        hello.content = "uid-" + user + ",tag,sid-1,0";
        if (!game.SendRecord(hello)) return;
        startUp = game.Until("PBServerEventNOTIFY");
        loggedIn = !startUp.name.empty();
        startUpRecords = game.skipped;
        startUpRecords.push_back(startUp);
    }
    // Sends the request and reads up to its reply, which it returns (the pushes before it in
    // game.skipped).
    Received Ask(const tvrprotocol::Message& request, const std::string& reply) {
        return game.SendRecord(request) ? game.Until(reply) : Received{};
    }

    RawClient auth;
    RawClient game;
    std::string authLine;
    Received startUp;
    std::vector<Received> startUpRecords;
    bool loggedIn = false;
};

}  // namespace contentgametest
