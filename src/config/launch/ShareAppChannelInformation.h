#pragma once
// The share settings of one distribution channel, from "Configs/ShareAppChannelInformation.xml":
// the application ids and secrets of the WeChat and Sina Weibo share platforms, handed to the
// social-share SDK. The secrets are kept in memory only: never logged.
#include <string>

namespace client {

struct ShareAppChannelInformation {
    std::string channelName;         // "channel_name", the key
    std::string weChatAppId;         // "weChatAppId"
    std::string weChatAppSecret;     // "weChatAppSecret"
    std::string sinaWeiboAppId;      // "sinaWeiboAppId"
    std::string sinaWeiboAppSecret;  // "sinaWeiboAppSecret"
};

}  // namespace client
