#pragma once
// What the web page screen shows: the full address, its title and whether it offers a reload.
#include <string>

namespace client {

struct WebShowParam {
    std::string url;
    std::string title;
    bool showRefresh = false;
};

}  // namespace client
