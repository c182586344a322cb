#pragma once
// What the new-card show's committed template needs besides itself: its effect holder and card
// face components (its picture's among them), and the animator controllers of its reveal and
// background (assets 13205 and 13206). Call before the package starts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "features/card/CardCG.h"
#include "features/card/CardInfoShow.h"
#include "support/ViewPackage.h"
#include "ui/effects/GetFxGameObject.h"

namespace drawcardtest {

inline void AddShowAssets(testsupport::ViewPackage& views) {
    client::GetFxGameObject::RegisterComponent();
    client::CardInfoShow::RegisterComponent();
    client::CardCG::RegisterComponent();
    const char* source = std::getenv("QVN_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "QVN_SOURCE_DIR is not set";
    for (auto [id, file] : {std::pair<int, const char*>{13205, "uiluckydraw_show_card_anim.json"}, {13206, "uiluckydraw_show_sky_anim.json"}}) {
        std::ifstream in(std::filesystem::path(source) / "data" / "Assets" / "ui" / file);
        ASSERT_TRUE(in) << file;
        std::stringstream body;
        body << in.rdbuf();
        views.Asset(id, "animatorController", std::string("ui/") + file, body.str());
    }
}

}  // namespace drawcardtest
