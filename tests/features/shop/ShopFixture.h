#pragma once
// The shop's tests: the player data's fixture with the server clock held at a fixed moment
// (2026-06-01 00:00:00 UTC), timers given as minutes from it, buy records pushed to the model,
// and the texts of the queued boxes and tips.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "features/player/PlayerFixture.h"
#include "features/player/UserDataModel.h"
#include "features/shop/ShopModel.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "support/TableEncoder.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"

namespace shoptest {

using testsupport::UInt32s;

class ShopTest : public playertest::PlayerTest {
protected:
    static constexpr int64_t kNow = 1780272000;

    void SetUp() override {
        PlayerTest::SetUp();
        client::TimeUtil::SetDeviceClock([] { return kNow; });
        client::TimeUtil::SetServerTimestamp(static_cast<uint32_t>(kNow));
    }
    void TearDown() override {
        client::TimeUtil::SetDeviceClock({});
        PlayerTest::TearDown();
    }

    // The UTC+8 wall-clock list of now plus the minutes.
    static UInt32s E8(int64_t minutes) {
        const int64_t t = kNow + minutes * 60 + 8 * 3600;
        int64_t days = t / 86400, secs = t % 86400;
        // Civil date from days since the epoch.
        days += 719468;
        const int64_t era = days / 146097, doe = days - era * 146097;
        const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
        const int64_t d = doy - (153 * mp + 2) / 5 + 1, m = mp < 10 ? mp + 3 : mp - 9, y = yoe + era * 400 + (m <= 2);
        return {static_cast<uint32_t>(y), static_cast<uint32_t>(m), static_cast<uint32_t>(d), static_cast<uint32_t>(secs / 3600),
                static_cast<uint32_t>(secs / 60 % 60), static_cast<uint32_t>(secs % 60)};
    }
    // A TIMER row from now plus `from` to now plus `to` minutes.
    static void Timer(testsupport::TableFixture& tables, uint32_t id, int64_t from, int64_t to) {
        tables.Table("timer.bytes").AddRow({{2, id}, {3, UInt32s{1, 2, 3, 4, 5, 6, 7}}, {4, E8(from)}, {5, E8(to)}});
    }
    // The role with the coins (6/4) and 500 yuanbao (6/5).
    static void GiveRole(uint32_t coins = 400) {
        auto role = Role();
        role->coin = coins;
        client::ModelManager::GetRequired<client::UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    }

    static std::shared_ptr<client::ShopModel> Shop() { return client::ModelManager::GetRequired<client::ShopModel>(); }
    static void Bought(uint32_t category, uint32_t id, uint32_t num) {
        auto notify = std::make_shared<tvrprotocol::PBShopBuyRecordNOTIFY>();
        auto record = std::make_shared<tvrprotocol::PBShopBuyData>();
        record->category = category;
        record->id = id;
        record->num = num;
        notify->list.push_back(record);
        Shop()->OnShopBuyRecordNotify(notify);
    }
    // The message of the queued OK box, "<none>" without one.
    static std::string OkBox() {
        client::UILogicView* view = client::UIManager::GetInstance()->FindView(client::MsgBoxOkView::VIEW_NAME);
        if (!view || !client::UIManager::GetInstance()->IsInQueue(client::MsgBoxOkView::VIEW_NAME)) return "<none>";
        const auto* p = std::any_cast<client::MsgBoxOkView::ParamData>(&view->externParam);
        return p ? p->mMsg : "<none>";
    }
    static std::vector<std::string> Tips() {
        return client::ModelManager::GetRequired<client::BubbleTipsModel>()->GetPendingContents();
    }
};

}  // namespace shoptest
