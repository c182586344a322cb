/*
 * Checks how package entries are read and what they decide. Single entries go through Read, which
 * parses one small element and hands back the filled entry; the payment test gives ConfigManager
 * whole files and changes the agent's channel name between lookups, since the lookup goes by that
 * name. The last test covers the address lookup of UtilityAgent, on a phone and on a desktop
 * platform.
 */
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "config/launch/ConfigManager.h"
#include "config/launch/PackageInfo.h"
#include "net/sdk/SdkFixture.h"
#include "net/sdk/UtilityAgent.h"
#include "platform/sdk/KestrelSDK.h"

namespace {

using namespace client;

class PackageInfoTest : public testsupport::SdkTest {
protected:
    // The entry read from one "uinfo" element with these attributes.
    static PackageInfo Read(const std::string& attributes) {
        // The nodes belong to this local document, so the returned entry must not refer to them
        // once Read ends.
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_string(("<uinfo " + attributes + "/>").c_str()));
        PackageInfo info;
        EXPECT_TRUE(info.Init(doc.child("uinfo")));
        return info;
    }
};

TEST_F(PackageInfoTest, AnEntryNeverReadKeepsItsDefaults) {
    PackageInfo info;
    // An empty node makes Init fail and leaves the fields as constructed: server mark -1, payment
    // and logout allowed.
    EXPECT_FALSE(info.Init(pugi::xml_node()));
    EXPECT_EQ(info.channelName, "");
    EXPECT_EQ(info.mServerMark, -1);
    EXPECT_EQ(info.mUpgradeAppAddress, "");
    EXPECT_TRUE(info.mIsAllowPay);
    EXPECT_TRUE(info.mIsShowLogout);
}

TEST_F(PackageInfoTest, MissingAttributesGiveZeroAndFalse) {
    PackageInfo only = Read(R"(channel_name="oppo")");
    EXPECT_EQ(only.channelName, "oppo");
    // Once an element has been read, a missing attribute replaces the default: the mark goes from
    // -1 to 0 and both switches from true to false.
    EXPECT_EQ(only.mServerMark, 0);
    EXPECT_FALSE(only.mIsAllowPay);
    EXPECT_FALSE(only.mIsShowLogout);

    PackageInfo full = Read(R"(channel_name="vivo" server_mark="3" allow_pay="True" show_logout="true" address="https://up")");
    EXPECT_EQ(full.mServerMark, 3);
    EXPECT_TRUE(full.mIsAllowPay);
    EXPECT_TRUE(full.mIsShowLogout);
    EXPECT_EQ(full.mUpgradeAppAddress, "https://up");

    // A number that can't be read gives 0, and "yes" is not true. pugixml's own as_bool accepts a
    // leading "y", so it would not meet this rule.
    PackageInfo odd = Read(R"(server_mark="abc" allow_pay="yes" show_logout="FALSE")");
    EXPECT_EQ(odd.mServerMark, 0);
    EXPECT_FALSE(odd.mIsAllowPay);
    EXPECT_FALSE(odd.mIsShowLogout);
}

TEST_F(PackageInfoTest, ThePackageFileDecidesPaymentPerChannel) {
    ConfigManager* config = ConfigManager::GetInstance();
    config->InitPackageCfg(std::string(R"(<uinfo_list>
        <uinfo channel_name="oppo" allow_pay="false"/>
        <uinfo channel_name="oppo" allow_pay="true"/>
        <uinfo channel_name="vivo" allow_pay="true"/>
    </uinfo_list>)"));
    // The first entry of a channel wins; the repeated "oppo" is logged and dropped, so its
    // allow_pay="true" has no effect.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ ConfigManager:InitPackageCfg error, has contain the channelName: oppo"), 1);
    EXPECT_TRUE(config->IsAllowPayByPCN());  // no channel name
    // Payment is allowed unless the channel's own entry forbids it, so the unlisted "other" may
    // pay.
    const std::pair<const char*, bool> cases[] = {{"oppo", false}, {"vivo", true}, {"other", true}};
    for (const auto& [channel, allowed] : cases) {
        Agent()->SetChannelName(channel);
        EXPECT_EQ(config->IsAllowPayByPCN(), allowed) << channel;
    }
    Agent()->SetChannelName("oppo");
    // The root element is never closed, so parsing fails.
    config->InitPackageCfg(std::string("<uinfo_list>"));
    // This shorter text matches the earlier duplicate error as well as the new one.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "@ ConfigManager:InitPackageCfg error, "), 2);
    EXPECT_TRUE(config->IsAllowPayByPCN());  // a broken file leaves no entries
}

TEST_F(PackageInfoTest, AddressLookupKeepsTheHostAndTakesIPv6OnlyForAnIPv6Address) {
    struct Case {
        const char* host;
        AddressFamily family;
    };
    // Only a host that is an IPv6 address as a whole gives InterNetworkV6; "::1&&ipv6" merely
    // begins with one and falls back to InterNetwork, as do names and the empty host.
    const Case cases[] = {{"game.example.org", AddressFamily::InterNetwork},
                          {"127.0.0.1", AddressFamily::InterNetwork},
                          {"::1", AddressFamily::InterNetworkV6},
                          {"2001:db8::7", AddressFamily::InterNetworkV6},
                          {"", AddressFamily::InterNetwork},
                          {"::1&&ipv6", AddressFamily::InterNetwork}};
    for (auto platform : {engine::RuntimePlatform::Android, engine::RuntimePlatform::LinuxPlayer}) {
        engine::Application::SetPlatform(platform);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.host);
            std::string address = "x";
            // Starts as the opposite of the expected family, and the address as "x", so a lookup
            // that wrote nothing would fail the checks.
            AddressFamily family = c.family == AddressFamily::InterNetwork ? AddressFamily::InterNetworkV6
                                                                            : AddressFamily::InterNetwork;
            UtilityAgent::GetIPInfo(c.host, address, family);
            EXPECT_EQ(address, c.host);
            EXPECT_EQ(family, c.family);
        }
    }
}

}  // namespace
