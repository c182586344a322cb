// The start-up files of the sample package in data/ read as the client reads them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "config/launch/ClientVersion.h"
#include "config/launch/FileUtility.h"
#include "config/launch/ServerListConfig.h"
#include "config/launch/XmlHelper.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;

// Reads the start-up files of the data folder with the client's own loaders and parsers and checks
// what they hold. SetUp finds the folder through QVN_SOURCE_DIR, Read turns a file into bytes, and
// each test hands those to the class that takes them. Both tests end by asking that no error was
// logged, so a file that parses with complaints fails as well.
class SamplePackageTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        const char* source = std::getenv("QVN_SOURCE_DIR");
        // Must stop here when the variable is missing, because a std::string cannot be built from
        // a null pointer.
        ASSERT_NE(source, nullptr) << "QVN_SOURCE_DIR is not set";
        mData = std::string(source) + "/data";
    }
    std::string Read(const std::string& relative) {
        std::optional<std::string> bytes = FileUtility::Load(mData + "/" + relative);
        // A missing file is a failure that does not stop the test, since this function returns a
        // value. The caller goes on with an empty string.
        EXPECT_TRUE(bytes.has_value()) << relative;
        return bytes.value_or("");
    }
    std::string mData;
};

TEST_F(SamplePackageTest, VersionAndServerList) {
    ClientVersion version;
    ASSERT_TRUE(version.Load(std::filesystem::path(mData + "/client_version.txt")));
    EXPECT_TRUE(version.IsValid());
    EXPECT_EQ(version.Revision(), 1u);

    std::string list = Read("Configs/server_list.xml");
    ServerListConfig servers;
    servers.InitLocalServerData(list);
    // Fatal, so that the loop below cannot pass by running over an empty or partly read list.
    ASSERT_EQ(servers.GetLocalServerList().size(), 3u);
    for (const auto& node : servers.GetLocalServerList()) {
        EXPECT_EQ(node->mIP, "127.0.0.1");
        EXPECT_GT(node->mAuthPort, 0);
        EXPECT_GT(node->mGamePort, 0);
    }
    XmlHelper xml;
    // The same text is parsed a second time, because the update addresses are read here by path
    // and not through ServerListConfig.
    ASSERT_TRUE(xml.LoadString(list));
    auto cdns = xml.GetXmlNodeList("/ServerList/UpdateAddress/CDN");
    ASSERT_FALSE(cdns.empty());
    // Searching backwards from position 0 can match only at the start, so 0 means that the address
    // begins with the prefix. A missing addr reads as "" and fails.
    for (const auto& cdn : cdns) EXPECT_EQ(std::string(cdn.attribute("addr").value()).rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(SamplePackageTest, ConfigurationFilesParseAndHoldEveryLaunchText) {
    for (const char* file : {"global_value.xml", "server_list.xml", "package_cfg.xml", "launch_cfg.xml",
                             "ShareAppChannelInformation.xml"}) {
        XmlHelper xml;
        EXPECT_TRUE(xml.LoadString(Read(std::string("Configs/") + file))) << file;
    }
    XmlHelper launch;
    ASSERT_TRUE(launch.LoadString(Read("Configs/launch_cfg.xml")));
    std::set<std::string> keys;
    // Takes the names of the elements under Desc, but only those with a text that is not empty. An
    // entry left blank therefore counts as missing.
    for (const auto& node : launch.GetXmlNodeList("/LaunchShow/Desc/*"))
        if (*node.attribute("text").value()) keys.insert(node.name());
    // The sets must be equal: a new text in launch_cfg.xml has to be added here, just as a removed
    // one fails.
    EXPECT_EQ(keys, (std::set<std::string>{"InstallTips", "InstallError", "Confirm", "ClientVersion_LoadFail",
                                           "ClientVersion_ParseFail", "CheckCdnTips", "CheckTimeLimitTips",
                                           "NetworkNotReach", "DownloadError", "UseMobileNet", "DownloadTips",
                                           "InitDataTips", "DataDamagedTips", "SettingsNotKeptTips"}));
    XmlHelper global;
    ASSERT_TRUE(global.LoadString(Read("Configs/global_value.xml")));
    // Compared as text, not as a number, so "0.30" would fail.
    EXPECT_STREQ(global.GetXmlAttribute("/INITIAL/VOLUME_BGM", "val").value(), "0.3");
    std::string words = Read("Configs/badword.bytes");
    EXPECT_NE(words.find("\r\n"), std::string::npos) << "one word a line, CR LF";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

}  // namespace
