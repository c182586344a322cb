#pragma once
// The content server's small game server on 127.0.0.1, on two ports of its own.
//   authentication: one line in ("user":"<name>" in it), one line back ("0,uid-<name>,sid-1"; an
//                   empty name gets "2,0,0"), then the connection stays open until the client ends it.
//   game:           frames; a handshake is answered with the start-up records of a sample role (the
//                   force tutorial done at order 0, three album cards chosen for the lobby, a text thread, a favour, one unread mail, two cards and fragments of the first,
//                   the cafe (level 1, its first area open), one dish and one recipe, the food cabinet at level 1 with two portions on show
//                   and three in store) and their end, then a blog post of a character, an empty
//                   name list, the sign-in records (two days of group 1), the gift bag (group
//                   1's first gift, half a minute of its minute's count-down gone), the tales
//                   book (the sample book's tasks), the familiar guest 3 at familiarity 45, the
//                   own visit data (one visit of a friend), the month cards (card 1, ten days
//                   left), the first-purchase bonus (nothing bought yet), the outing status
//                   (none under way), the draw record of card pool 1 (free draw ready, 3 draws
//                   toward its chest), the card history (the two sample cards) and the companion
//                   album (character 60, outing event 1 done), the dinner stamina flags (both
//                   windows unclaimed), the saved make-up (ten defaults) and the popularity red dot
//                   (server red dot 101, counted 1);
//                   every heartbeat, the mail box's load, a mail read, collect or delete (every sid
//                   succeeds), the friend data, a conversation's history, a chat line, a story
//                   choice, a serving battle's choices (won, two stars, 120), a phone line seen, answered or ended (the end completes the sample
//                   character's record), a call hung up, the phone's wallpaper (the new one taken), the cafe and its business state, the cafe's gold collect (the
//                   till emptied), a ranking (three sample
//                   entries, the player third), every shop purchase and the blog's enter, refresh,
//                   look, comment, post (5 popularity), like, reset, like-count and rename requests
//                   with their answers, the sign-in's collect of group 1 (its third day), the gift
//                   bag's claims (gift 1, then gift 2, then refused), the fund list (the
//                   level fund, not bought), every
//                   activity exchange (100 coins an exchange), the tales book's request (the
//                   sample book's tasks), a card's lock or unlock, the stage records (stage 101
//                   cleared with three stars), the chapter records (chapter 1 with three stars),
//                   every stage entry, every quick finish (three runs of 10 experience and 50
//                   coins), every buy-back of a stage's plays, every chapter star chest (one
//                   item: 100 coins for each chest number), a cafe visit (the friend's cafe
//                   with a pray card), a like, a prayer, a screen orientation, the outing info
//                   (events 1 and 2 on offer, three outings left; its `reqfrom` echoed), every
//                   outing's set-out, end (taken) and end story (10 favour, one item), every album
//                   claim (granted as asked), every card draw (one card, ten for a multiple draw, then
//                   the pool's new record), the chest's claim (the chosen card), the album's chosen
//                   pictures (stored as sent), the tutorial's order and trigger-state saves (each
//                   echoed), the dating progress (chapter 1 at its first section), every
//                   section's opening (granted as asked), every make-up save (confirmed), the task list (daily
//                   task 1 under way, task 2 completed, the pinned task 3 under way, task 4
//                   claimed; achievements 101 completed, 102 under way, 103 claimed, 104 hidden),
//                   every task claim (100 coins, then the task's change to claimed), every score
//                   goal claim (granted, with the goals claimed in the session) and every GM order of the developer console (noted as
//                   'GM order "<order>"', answered "ok").
// Every connection is served on a thread of its own: several game clients play at once, each in
// a session of its own, and a new connection leaves the others alone.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace contentserver {

class GameServer {
public:
    // `note` gets a line for each login and each session's start-up records (the server's output).
    explicit GameServer(std::function<void(const std::string&)> note = {});
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    bool listening() const { return mAuthListen >= 0 && mGameListen >= 0; }
    uint16_t authPort() const { return mAuthPort; }
    uint16_t gamePort() const { return mGamePort; }
    // Game connections open now.
    int Sessions() const { return mSessions.load(); }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void Accept(int listenFd, bool game);
    void ServeAuth(int fd);
    void ServeGame(int fd);
    void Note(const std::string& line);

    std::function<void(const std::string&)> mNote;
    std::mutex mNoteLock;
    std::atomic<bool> mStop{false};
    std::atomic<int> mSessions{0};
    int mAuthListen = -1, mGameListen = -1;
    uint16_t mAuthPort = 0, mGamePort = 0;
    std::mutex mWorkersLock;
    std::vector<Worker> mWorkers;
    std::thread mAuthAccept, mGameAccept;
};

// The account name of an authentication line, or "" ("user":"..." with the JSON escapes kept).
std::string UserOf(const std::string& line);

}  // namespace contentserver
