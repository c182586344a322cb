// The network overlay reads the real network manager against the loopback servers and draws
// through the engine's overlay pass; what it drew is read back from the engine's labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/GUI.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "net/NetFixture.h"
#include "net/NetManager.h"
#include "net/NetStatus.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;

// The lines drawn in the last frame, each checked for its place and style on the way.
std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    // The label at index i is expected at y = 10 + 24 * i, so four lines sit at 10, 34, 58 and 82.
    // The order of the labels matters as much as their text. The checks are non-fatal, so a
    // misplaced label is reported and its text is still collected.
    float y = 10;
    for (const engine::GUILabel& label : engine::GUI::Labels()) {
        EXPECT_EQ(label.position, (engine::Rect{10, y, 500, 24})) << label.text;
        EXPECT_EQ(label.fontSize, 22);
        EXPECT_TRUE(label.richText);
        lines.push_back(label.text);
        y += 24;
    }
    return lines;
}

// Searching backwards from position 0 can match only at index 0, so this tests the start without
// scanning the rest of the text.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

TEST(NetStatusFormat, OneDecimalWithGroupsOfThree) {
    struct Case {
        double value;
        const char* text;
    };
    // 1.25 is exact in binary, a true tie, and it must go to the even digit: 1.2, not 1.3. -0.04
    // rounds to zero and must lose its sign, while -1234.5 keeps it ahead of the grouped digits.
    const Case cases[] = {{0, "0.0"},           {0.04, "0.0"},         {1.25, "1.2"},       {12.36, "12.4"},
                          {999.9, "999.9"},     {1234.56, "1,234.6"},  {123456.7, "123,456.7"},
                          {1234567, "1,234,567.0"}, {-1234.5, "-1,234.5"}, {-0.04, "0.0"}};
    for (const Case& c : cases) EXPECT_EQ(NetStatus::FormatN1(c.value), c.text) << c.value;
}

class NetStatusAloneTest : public testsupport::EngineTest {};

TEST_F(NetStatusAloneTest, OneOverlayThatWaitsForTheNetworkManager) {
    NetStatus* status = NetStatus::GetInstance();
    ASSERT_TRUE(status);
    EXPECT_EQ(NetStatus::GetInstance(), status);
    EXPECT_EQ(status->gameObject()->name(), "client.NetStatus");
    EXPECT_TRUE(status->gameObject()->dontDestroyOnLoad());

    Frames(2);
    EXPECT_TRUE(engine::GUI::Labels().empty()) << "no network manager yet: nothing drawn";

    // The first call brings the manager into being, and the overlay created earlier must pick it
    // up on the next frame.
    NetManager::GetInstance();
    Frames(1);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 3u) << "neither running nor connecting: no fourth line";
    EXPECT_EQ(lines[0], "Now None   Before None");
    EXPECT_EQ(lines[1], "Lag 0");
    // The number after the prefix depends on the clock, so only the prefix is compared.
    EXPECT_TRUE(StartsWith(lines[2], "Heart ")) << lines[2];
}

class NetStatusTest : public nettest::NetTest {};

TEST_F(NetStatusTest, TheLinesFollowTheStateAndTheOfflineLineMovesDown) {
    NetStatus::GetInstance();
    // A fatal assertion inside a helper leaves only that helper. This wrapper ends the test too,
    // so nothing below runs without a login.
    ASSERT_NO_FATAL_FAILURE(LoginToRun());
    Frames(1);
    std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Now Run   Before Connecting");
    EXPECT_TRUE(StartsWith(lines[1], "Lag ")) << lines[1];
    // The exact match relies on the clock standing where it was when the frame was drawn, so no
    // step may come between Frames and this line.
    EXPECT_EQ(lines[2], "Heart " + NetStatus::FormatN1(engine::Time::realtimeSinceStartup() - mNet->GetlastHeartBeatTime()));
    EXPECT_EQ(lines[3], "Running " + NetStatus::FormatN1(mNet->GetSocketPassTime()));

    // A relogin whose handshake the server leaves unanswered: Relogin while the connection is
    // made, then Connecting; the Offline line is drawn in both.
    mAnswerHandshake = false;
    mNet->Relogin();
    std::vector<std::string> relogin, connecting;
    // The predicate samples the labels while stepping: the first Relogin frame is kept, and the
    // first Connecting frame ends the wait.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (mNet->GetNetState() == ENetState::Relogin && relogin.empty()) relogin = Lines();
            if (mNet->GetNetState() == ENetState::Connecting) connecting = Lines();
            return !connecting.empty();
        },
        5, 0.02f));
    // An empty vector here would mean that Relogin was never observed. Offline is at index 3 (y
    // 82) now, and the Handshake line pushes it to index 4 (y 106) in Connecting.
    ASSERT_EQ(relogin.size(), 4u) << "Relogin draws no state line of its own";
    EXPECT_TRUE(StartsWith(relogin[0], "Now Relogin   Before ")) << relogin[0];
    EXPECT_TRUE(StartsWith(relogin[3], "Offline ")) << relogin[3];
    ASSERT_EQ(connecting.size(), 5u);
    EXPECT_EQ(connecting[0], "Now Connecting   Before Relogin");
    EXPECT_EQ(connecting[3], "Handshake " + NetStatus::FormatN1(mNet->GetbeginHandShakeTime()));
    EXPECT_TRUE(StartsWith(connecting[4], "Offline ")) << connecting[4];
}

}  // namespace
