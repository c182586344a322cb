// The request wrapper: files and addresses alike, waited on by a routine.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "config/assets/SafeWWW.h"
#include "engine/assets/AssetBundle.h"
#include "engine/device/WebRequest.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace {

using client::SafeWWW;

class SafeWWWTest : public testsupport::EngineTest {
protected:
    // Steps frames until done, for a transfer on its worker thread (10 s at most).
    void WaitDone(const SafeWWW& www) {
        // The limit only ends the loop and reports nothing, so a test that needs the transfer to
        // have finished asserts isDone() afterwards. A steady clock keeps the limit from moving
        // when the system time is changed.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!www.isDone() && std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

// No frame is stepped between building a wrapper and checking it, so a file has to be read, or
// found missing, by the time isDone() is first asked.
TEST_F(SafeWWWTest, AFileIsDoneAtOnce) {
    testsupport::WriteFile(mPersistent + "/a.txt", "local");
    testsupport::WriteFile(mPersistent + "/empty.txt", "");
    for (const std::string& address : {mPersistent + "/a.txt", "file://" + mPersistent + "/a.txt"}) {
        SafeWWW www(address);
        EXPECT_EQ(www.url(), "file://" + mPersistent + "/a.txt");
        EXPECT_TRUE(www.isDone());
        EXPECT_EQ(www.progress(), 1.0f);
        EXPECT_EQ(www.bytes(), std::optional<std::string>("local"));
        EXPECT_EQ(www.error(), "");
        EXPECT_TRUE(www.IsSuccessful());
    }
    SafeWWW empty(mPersistent + "/empty.txt");
    EXPECT_TRUE(empty.IsSuccessful()) << "an empty body counts";
    // The optional holds an empty string here, while the missing file below gives no value at all.
    // Success depends on that difference, not on the length.
    EXPECT_EQ(empty.bytes(), std::optional<std::string>(""));
    SafeWWW missing(mPersistent + "/none.txt");
    EXPECT_TRUE(missing.isDone());
    EXPECT_FALSE(missing.bytes().has_value());
    EXPECT_NE(missing.error(), "");
    EXPECT_FALSE(missing.IsSuccessful());
    // One warning is expected after one bytes() call and one IsSuccessful() call on this wrapper.
    // Another call to either above this line may change the count.
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "bytes is null, url: file://" + mPersistent + "/none.txt"), 1);
    missing.SetRelativePath("Configs/none.txt");
    EXPECT_EQ(missing.RelativePath(), "Configs/none.txt");
}

// The three requests are created before any of them is waited on, so they are under way together.
// An answer of 404 counts as done but failed, with no body and the status in error().
TEST_F(SafeWWWTest, AnAddressOnTheLoopbackServer) {
    testsupport::LoopbackHttpServer http;
    http.Serve("/ok.txt", "remote body");
    http.Serve("/empty.txt", "");
    SafeWWW ok(http.Url("/ok.txt"));
    SafeWWW notFound(http.Url("/missing.txt"));
    SafeWWW empty(http.Url("/empty.txt"));
    EXPECT_EQ(ok.url(), http.Url("/ok.txt"));
    // Each call has its own limit of 10 s, so three stuck transfers would take up to 30 s before
    // the asserts below fail.
    for (const SafeWWW* www : {&ok, &notFound, &empty}) WaitDone(*www);
    ASSERT_TRUE(ok.isDone());
    EXPECT_EQ(ok.progress(), 1.0f);
    EXPECT_TRUE(ok.IsSuccessful());
    EXPECT_EQ(ok.bytes(), std::optional<std::string>("remote body"));
    ASSERT_TRUE(notFound.isDone());
    EXPECT_FALSE(notFound.IsSuccessful());
    EXPECT_FALSE(notFound.bytes().has_value());
    EXPECT_NE(notFound.error().find("404"), std::string::npos) << notFound.error();
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "bytes is null, url: " + http.Url("/missing.txt")), 1);
    EXPECT_TRUE(empty.IsSuccessful());
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "bytes=0"), 0);
    // The body was already read above, before Dispose, and must still be returned afterwards. A
    // first read after Dispose is not covered here.
    ok.Dispose();
    EXPECT_EQ(ok.bytes(), std::optional<std::string>("remote body")) << "read before it was released";
}

TEST_F(SafeWWWTest, ABodyOpensOnceAsAnAssetBundle) {
    // The bundle body served below only lists its assets. The template's content comes from this
    // file in the package, which the entry names as "ui/demo.json".
    testsupport::WriteFile(mPackaged + "/Assets/ui/demo.json", R"({"name": "demo"})");
    testsupport::LoopbackHttpServer http;
    http.Serve("/demo.ab",
               R"({"assets": [{"path": "assets/allresources/ui/demo.prefab", "type": "template", "file": "ui/demo.json"}]})");
    http.Serve("/text.ab", "not a bundle");
    SafeWWW bundle(http.Url("/demo.ab"));
    SafeWWW text(http.Url("/text.ab"));
    SafeWWW missing(http.Url("/none.ab"));
    for (const SafeWWW* www : {&bundle, &text, &missing}) WaitDone(*www);

    engine::AssetBundle* opened = bundle.assetBundle();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(bundle.assetBundle(), opened) << "opened once";
    EXPECT_EQ(opened->path(), http.Url("/demo.ab"));
    // The short name "demo" has to find the entry "assets/allresources/ui/demo.prefab", without
    // its folder or extension.
    auto* tmpl = dynamic_cast<engine::GameObject*>(opened->LoadAsset("demo"));
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->name(), "demo");
    bundle.Dispose();
    // This counts every bundle loaded at the moment, so the 1 also relies on no other bundle being
    // open.
    EXPECT_EQ(engine::AssetBundle::GetAllLoadedAssetBundles().size(), 1u) << "the bundle outlives its request";

    // Three ways to get null: a body that is no bundle logs an error, while a 404 without a body
    // and a request that never started log nothing about bundles.
    EXPECT_EQ(text.assetBundle(), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Failed to read data for the AssetBundle '" + http.Url("/text.ab") + "'"), 1);
    EXPECT_EQ(missing.assetBundle(), nullptr);
    SafeWWW none("");
    EXPECT_EQ(none.assetBundle(), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Failed to read data for the AssetBundle"), 1) << "only the text was opened";
}

// Being done at once keeps a waiting routine from hanging on a request that never began. error()
// stays empty although the request failed, so a caller has to ask IsSuccessful() to learn of it.
TEST_F(SafeWWWTest, ARequestThatCannotStartIsDoneAndFailed) {
    SafeWWW www("");
    EXPECT_TRUE(www.isDone());
    EXPECT_EQ(www.progress(), 1.0f);
    EXPECT_FALSE(www.bytes().has_value());
    EXPECT_EQ(www.error(), "");
    EXPECT_EQ(www.url(), "");
    EXPECT_FALSE(www.IsSuccessful());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ SafeWWW error, param url is null!"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "bytes is null, url: "), 1);
    // The typed null pointer picks the constructor that takes a request, which logs a message of
    // its own, different from the one for an empty address.
    SafeWWW none(std::shared_ptr<engine::WebRequest>{});
    EXPECT_TRUE(none.isDone());
    EXPECT_FALSE(none.IsSuccessful());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ SafeWWW error, param www is null!"), 1);
}

// A routine that reads a file through the wrapper and waits on it.
class Reader : public engine::Behaviour {
public:
    // The address is taken by value because the routine outlives the call: a reference to the
    // caller's temporary string would dangle after the first wait. The wrapper lives in the
    // routine's frame in the same way.
    engine::Routine Read(std::string address) {
        SafeWWW www(address);
        ++steps;
        co_await www;
        done = true;
        ok = www.IsSuccessful();
        // bytes() has no value after a failure, so it is dereferenced only on success.
        if (ok) body = *www.bytes();
        www.Dispose();
    }
    int steps = 0;
    bool done = false, ok = false;
    std::string body;
};

TEST_F(SafeWWWTest, ARoutineWaitsOnIt) {
    testsupport::LoopbackHttpServer http;
    http.Serve("/late.txt", "late body");
    // Held before the routine starts; otherwise the answer could arrive during the three frames
    // and the check that the routine still waits would fail by chance.
    http.HoldAnswers(true);
    Reader* reader = engine::GameObject::Create("reader")->AddComponent<Reader>();
    reader->StartCoroutine(reader->Read(http.Url("/late.txt")));
    // Already 1 without a frame: StartCoroutine runs the routine up to its first wait.
    EXPECT_EQ(reader->steps, 1);
    Frames(3);
    EXPECT_FALSE(reader->done) << "the answer is held";
    http.HoldAnswers(false);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The wrapper is local to the routine, so WaitDone cannot be given it; the loop polls the
    // reader's flag instead.
    while (!reader->done && std::chrono::steady_clock::now() < deadline) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(reader->done);
    EXPECT_TRUE(reader->ok);
    EXPECT_EQ(reader->body, "late body");
    // A file is done at once: the routine goes on within its first step.
    testsupport::WriteFile(mPersistent + "/now.txt", "now");
    Reader* local = engine::GameObject::Create("local")->AddComponent<Reader>();
    local->StartCoroutine(local->Read(mPersistent + "/now.txt"));
    EXPECT_TRUE(local->done);
    EXPECT_EQ(local->body, "now");
}

}  // namespace
