// The play-list player on the real audio manager: songs of 10 s on the BGM group (its sources
// set not to loop, so that a song ends by itself), stepped in quarter seconds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "features/audio/AudioFixture.h"
#include "features/audio/MusicModel.h"
#include "features/audio/MusicMsgProxy.h"
#include "features/audio/MusicPlayer.h"
#include "protocol/messages/PhoneMessages.h"

namespace {

using namespace client;
using Music = MusicModel::Music;
using MusicList = MusicModel::MusicList;
using PlayMode = MusicModel::PlayMode;

// Hands song lists to a MusicPlayer and compares what it reports with what the BGM sources are
// really doing. The fixture takes the player from the MusicModel and makes its sources end by
// themselves, then the tests start a list or a preview and move the clock on with Settle() and
// Songs(). Starts reach mStarts through the callback from Journal(), while Playing() asks the
// sound agents directly, so a start that is reported but silent, or the reverse, shows up. The
// last two tests play nothing: they check the index lookup and the message handlers.
class MusicPlayerTest : public testsupport::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        Preload({kTrackA, kTrackB, kTrackC, kNotASound});
        // The setting goes to every agent of the group, because a following song may be given to
        // another agent than the one before it.
        for (size_t i = 0; i < Group(SoundGroupType::BGM)->Agents().size(); ++i)
            Source(SoundGroupType::BGM, i)->SetLoop(false);
        mPlayer = ModelManager::GetRequired<MusicModel>()->musicPlayer;
    }

    // Each call makes a new object, which matters because the player can tell songs apart by
    // identity as well as by template id.
    static std::shared_ptr<Music> Song(uint32_t templateId, int32_t assetId) {
        auto music = std::make_shared<Music>();
        music->templateId = templateId;
        music->assetId = assetId;
        return music;
    }
    static std::shared_ptr<MusicList> List(std::initializer_list<std::shared_ptr<Music>> songs) {
        return std::make_shared<MusicList>(songs);
    }
    // Each start the player reports, as its song's template id.
    MusicPlayer::StartOneCallback Journal() {
        // A null song is recorded as -1, so that it fails the comparison of the lists instead of
        // crashing the callback.
        return MusicPlayer::StartOneCallback([this](std::shared_ptr<Music> music) {
            mStarts.push_back(music ? static_cast<int32_t>(music->templateId) : -1);
        });
    }
    // Past the end of `songs` songs of 10 s.
    void Songs(int songs) { Frames(songs * 42 + 2, 0.25f); }
    // The asset of the BGM agent that is playing, 0 for none.
    int32_t Playing() {
        // The asset id alone is not enough: the source must be sounding too. With two agents
        // playing, the first in agent order is the one returned.
        for (const auto& agent : Group(SoundGroupType::BGM)->Agents())
            for (int32_t id : {kTrackA, kTrackB, kTrackC})
                if (agent->IsPlayingAssetID(id) && Source(agent.get())->isPlaying()) return id;
        return 0;
    }

    std::shared_ptr<MusicPlayer> mPlayer;
    std::vector<int32_t> mStarts;
};

TEST_F(MusicPlayerTest, InOrderTheListLoopsAndEachStartIsReported) {
    auto a = Song(1, kTrackA), b = Song(2, kTrackB), c = Song(3, kTrackC);
    mPlayer->Play(List({a, b, c}), PlayMode::ByOrder, true, Journal());
    Settle();
    EXPECT_EQ(mStarts, (std::vector<int32_t>{1}));
    EXPECT_EQ(mPlayer->currentMusic, a);
    EXPECT_EQ(Playing(), kTrackA);
    // 3 * 42 + 2 = 128 frames of 0.25 s are 32 s. Three songs take 30 s, so the list has wrapped
    // and song 1 is heard for the second time.
    Songs(3);
    EXPECT_EQ(mStarts, (std::vector<int32_t>{1, 2, 3, 1}));
    EXPECT_EQ(Playing(), kTrackA);
}

TEST_F(MusicPlayerTest, OnLoopingBackgroundSourcesTheListStillMovesOn) {
    // As the audio manager's template makes them.
    for (size_t i = 0; i < Group(SoundGroupType::BGM)->Agents().size(); ++i) Source(SoundGroupType::BGM, i)->SetLoop(true);
    auto a = Song(1, kTrackA), b = Song(2, kTrackB);
    mPlayer->Play(List({a, b}), PlayMode::ByOrder, true, Journal());
    Settle();
    EXPECT_EQ(Playing(), kTrackA);
    // 44 frames are 11 s: past the 10 s of the first song and well before the second one ends. A
    // looping source does not stop at its clip's end, so the player cannot wait for silence here.
    Songs(1);
    EXPECT_EQ(mStarts, (std::vector<int32_t>{1, 2})) << "the first song ended and the next started";
    EXPECT_EQ(Playing(), kTrackB);
}

// With the third argument false, Play() keeps the list, the mode and the callback but starts
// nothing. PlayNext() then works from what was kept.
TEST_F(MusicPlayerTest, WithoutInstantNothingPlaysAndTheNextIsTheFirst) {
    auto a = Song(1, kTrackA), b = Song(2, kTrackB);
    mPlayer->Play(List({a, b}), PlayMode::ByOrder, false, Journal());
    Settle();
    EXPECT_TRUE(mStarts.empty());
    EXPECT_EQ(Playing(), 0);

    // The same song in another object is not in the list, by identity.
    mPlayer->currentMusic = Song(2, kTrackB);
    mPlayer->PlayNext();
    Settle();
    EXPECT_EQ(mStarts, (std::vector<int32_t>{1}));
    EXPECT_EQ(Playing(), kTrackA);
}

TEST_F(MusicPlayerTest, AtRandomTwoSongsAlternateAndOneRepeats) {
    mPlayer->Play(List({Song(1, kTrackA), Song(2, kTrackB)}), PlayMode::Random, true, Journal());
    Settle();
    // 170 frames are 42.5 s, so four songs end and a fifth starts. The order can be checked in
    // random mode because, with two songs, the pick is the one that is not current.
    Songs(4);
    EXPECT_EQ(mStarts, (std::vector<int32_t>{1, 2, 1, 2, 1}));

    // Cleared before the new Play(), whose own start belongs to the next expectation. Song 1 is
    // still sounding at this point and the new list takes over from it.
    mStarts.clear();
    mPlayer->Play(List({Song(3, kTrackC)}), PlayMode::Random, true, Journal());
    Settle();
    // 86 frames are 21.5 s: two full rounds of the single song and the start of a third.
    Songs(2);
    EXPECT_EQ(mStarts, (std::vector<int32_t>{3, 3, 3}));
}

TEST_F(MusicPlayerTest, NoSongAtTheChosenPlacePlaysNothing) {
    struct Case {
        const char* what;
        std::shared_ptr<MusicList> list;
        PlayMode mode;
    };
    const Case cases[] = {
        {"an empty list in order", List({}), PlayMode::ByOrder},
        {"an empty list at random", List({}), PlayMode::Random},
        {"no list", nullptr, PlayMode::ByOrder},
        {"one song at random that is not the current one", List({Song(1, kTrackA)}), PlayMode::Random},
    };
    // The journal is not cleared between cases, so it must stay empty through the whole loop.
    for (const Case& c : cases) {
        mPlayer->Play(c.list, c.mode, false, Journal());
        // Song 9 is in none of the lists, so the current song is set but has no place in them.
        // That is what separates the last case from the single song that repeats at random, where
        // the current song is the list's own.
        mPlayer->currentMusic = Song(9, kTrackC);
        mPlayer->PlayNext();
        Settle();
        EXPECT_TRUE(mStarts.empty()) << c.what;
        EXPECT_EQ(Playing(), 0) << c.what;
    }
}

// The failing song still counts as a start, so the journal holds both. Song 2 must follow within
// the settle, without the 10 s a sounding song would take.
TEST_F(MusicPlayerTest, ASongThatCannotPlayIsReportedAndTheNextStartsAtOnce) {
    mPlayer->Play(List({Song(1, kNotASound), Song(2, kTrackB)}), PlayMode::ByOrder, true, Journal());
    Settle(8);
    EXPECT_EQ(mStarts, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Playing(), kTrackB);
}

TEST_F(MusicPlayerTest, APreviewRepeatsWithoutReportingStarts) {
    mPlayer->Play(List({Song(1, kTrackA)}), PlayMode::ByOrder, false, Journal());
    mPlayer->Preview(Song(3, kTrackC));
    Settle();
    EXPECT_EQ(Playing(), kTrackC);
    // Each round adds 11 s, so the checks fall about 11 s and 22 s after the start. A 10 s clip on
    // a source that does not loop is heard there only if the preview was started again each time.
    for (int round = 0; round < 2; ++round) {
        Songs(1);
        EXPECT_EQ(Playing(), kTrackC) << "round " << round;
    }
    EXPECT_TRUE(mStarts.empty());
    EXPECT_EQ(mPlayer->currentMusic, nullptr);
}

// `again` shares template id 2 with `b` but is another object at place 3: by instance it is found
// at 3, by template id the first match at 2 wins. The null entry at place 1 is stepped over yet
// still counts as a place, and looking for a null song gives -1 even though the list holds one.
TEST_F(MusicPlayerTest, TheIndexFollowsTheObjectOrTheSong) {
    auto a = Song(1, kTrackA), b = Song(2, kTrackB), again = Song(2, kTrackC);
    auto list = List({a, nullptr, b, again});
    struct Case {
        std::shared_ptr<MusicList> lst;
        std::shared_ptr<Music> music;
        bool compareInstance;
        int32_t index;
    };
    const Case cases[] = {
        {nullptr, a, true, -1},         {list, nullptr, false, -1},      {list, a, true, 0},
        {list, b, true, 2},             {list, again, true, 3},          {list, Song(2, 0), true, -1},
        {list, Song(2, 0), false, 2},   {list, again, false, 2},         {list, Song(7, 0), false, -1},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(MusicPlayer::GetIndex(cases[i].lst, cases[i].music, cases[i].compareInstance), cases[i].index)
            << "case " << i;
}

TEST_F(MusicPlayerTest, TheMediaPlayerHandlersLogAWrongRecordAndChangeNothing) {
    using Handler = float (*)(const std::shared_ptr<tvrprotocol::Message>&, bool, const std::any&);
    struct Case {
        Handler handler;
        std::shared_ptr<tvrprotocol::Message> own;
        std::string line;
    };
    const Case cases[] = {
        {&MusicMsgProxy::OnPBMediaPlayerNOTIFY, std::make_shared<tvrprotocol::PBMediaPlayerNOTIFY>(),
         "PBMediaPlayerNOTIFY is null"},
        {&MusicMsgProxy::OnPBMediaPlayerSongsSyncACK, std::make_shared<tvrprotocol::PBMediaPlayerSongsSyncACK>(),
         "PBMediaPlayerSongsSyncACK is null"},
        {&MusicMsgProxy::OnPBMediaPlayerSetCurrentACK, std::make_shared<tvrprotocol::PBMediaPlayerSetCurrentACK>(),
         "PBMediaPlayerSetCurrentACK is null"},
        {&MusicMsgProxy::OnPBMediaPlayerSetPlayModeACK, std::make_shared<tvrprotocol::PBMediaPlayerSetPlayModeACK>(),
         "PBMediaPlayerSetPlayModeACK is null"},
    };
    // A message of a type that none of the four handlers takes, so it must be refused like a null
    // one.
    auto other = std::make_shared<tvrprotocol::PBMediaPlayerSongsSyncREQ>();
    for (const Case& c : cases) {
        ClearConsole();
        EXPECT_EQ(c.handler(c.own, false, {}), 0.0f);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0) << c.line;
        EXPECT_EQ(c.handler(nullptr, false, {}), 0.0f);
        EXPECT_EQ(c.handler(other, true, {}), 0.0f);
        // One line for the null message and one for the wrong type. The second count, without the
        // text, shows that no other error was logged beside them.
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.line), 2) << c.line;
        EXPECT_EQ(ConsoleCount(engine::LogType::Error), 2) << c.line;
    }
    EXPECT_TRUE(ModelManager::GetRequired<MusicModel>()->musicList.empty());
    EXPECT_EQ(Playing(), 0);
}

}  // namespace
