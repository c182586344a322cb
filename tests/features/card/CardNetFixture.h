#pragma once
// The card features with the client logged in to a game server on 127.0.0.1: requests cross a
// real socket, the server's replies come back through the codec and the proxy manager.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "engine/Engine.h"
#include "features/FeatureHooks.h"
#include "features/card/CardRows.h"
#include "features/player/UserDataModel.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/login/LoopbackLogin.h"
#include "protocol/Codec.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "support/LoopbackServer.h"
#include "features/drawcard/UILuckydraw_ShowView.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/MsgBoxAnswer.h"
#include "features/drawcard/ShowAssets.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/UIPaths.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"

namespace cardtest {

namespace pb = tvrprotocol;

class CardNetTest : public uitest::DialogTest, protected testsupport::LoopbackTalk {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        client::FeatureHooks::Install();
        drawcardtest::AddShowAssets(*mViews);  // the card show's template
        client::GameCore::ClearUser();
        AddCardRows(*mTables);
        // The dialogs the card features open, on their committed templates.
        Factory<client::UICommonCollectionConfirm>(client::UICommonCollectionConfirm::VIEW_NAME);
        Factory<client::MsgBoxView>(client::MsgBoxView::VIEW_NAME);
        Factory<client::UILuckydraw_ShowView>(client::UILuckydraw_ShowView::VIEW_NAME);
        AddDialog(9501, client::UICommonCollectionConfirm::VIEW_NAME);
        AddDialog(9502, client::MsgBoxView::VIEW_NAME);
        AddDialog(9503, client::UILuckydraw_ShowView::VIEW_NAME);
        Factory<client::MsgBoxOkView>(client::MsgBoxOkView::VIEW_NAME);
        AddDialog(9504, client::MsgBoxOkView::VIEW_NAME);
        AddOkBoxAnimator();
        AddCardViews();
        Start();
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer, [this](const testsupport::GameFrame& frame) { Answer(frame); },
            [this](const std::function<bool()>& pred, float seconds) { return Wait(pred, seconds); }));
        User()->OnPBRoleInfoNOTIFY(std::make_shared<pb::PBRoleInfoNOTIFY>());
    }
    void TearDown() override {
        for (const std::string& name : mFactories) client::UIPaths::SetDialogFactory(name, nullptr);
        testsupport::LeaveLoopback(mServer, false);
        DialogTest::TearDown();
    }
    // The one-button box's animator controller, which its template names.
    void AddOkBoxAnimator() {
        const char* source = std::getenv("QVN_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "QVN_SOURCE_DIR is not set";
        std::ifstream in(std::filesystem::path(source) / "data" / "Assets" / "ui" / "uimsgbox_ok_anim.json");
        ASSERT_TRUE(in);
        std::stringstream text;
        text << in.rdbuf();
        mViews->Asset(10336, "animatorController", "ui/uimsgbox_ok_anim.json", text.str());
    }
    // A test's own views and rows, added before the package starts.
    virtual void AddCardViews() {}
    template <class T>
    void Factory(const std::string& name) {
        client::UIPaths::SetDialogFactory(name, [](engine::GameObject* go) -> client::UIDialog* { return go->AddComponent<T>(); });
        mFactories.push_back(name);
    }
    // The bag as the server's login push fills it.
    void GiveBag(const std::vector<std::shared_ptr<pb::PBItem>>& items) {
        pb::PBItemBagNOTIFY bag;
        bag.items = items;
        Push(bag);
    }
    // Every card and item of the bag goes before the new ones come.
    void ReplaceBag(const std::vector<std::shared_ptr<pb::PBItem>>& items) {
        pb::PBItemRemoveNOTIFY gone;
        for (uint32_t type : {1u, 2u, 71u})
            for (const auto& item : User()->GetPBItemByType(type))
                if (item) gone.sids.push_back(item->sid);
        if (!gone.sids.empty()) Push(gone);
        GiveBag(items);
    }
    void SetCoin(uint32_t coin) {
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        role->coin = coin;
        User()->OnPBRoleInfoNOTIFY(role);
    }
    // The list the common result dialog was opened with; empty when it is not open.
    std::vector<std::shared_ptr<pb::PBItemDis>> Collected() {
        client::UIManager* manager = client::UIManager::GetInstance();
        if (!manager->IsInQueue("uicommon_collectionconfirm")) return {};
        std::any param = manager->FindView("uicommon_collectionconfirm")->externParam;
        auto* bundle = std::any_cast<std::shared_ptr<client::Bundle>>(&param);
        if (!bundle || !*bundle) return {};
        return (*bundle)->GetValue<std::vector<std::shared_ptr<pb::PBItemDis>>>("list_pbitemdis");
    }
    // The one-button box's message while it is queued ("<closed>" otherwise), and its answer.
    static std::string OkText() {
        client::UIManager* manager = client::UIManager::GetInstance();
        if (!manager->IsInQueue(client::MsgBoxOkView::VIEW_NAME)) return "<closed>";
        std::any param = manager->FindView(client::MsgBoxOkView::VIEW_NAME)->externParam;
        auto* p = std::any_cast<client::MsgBoxOkView::ParamData>(&param);
        return p ? p->mMsg : "<no message>";
    }
    void CloseOk() {
        uitest::AnswerQueuedBox<client::MsgBoxOkView>(true);
        Wait([] { return !client::UIManager::GetInstance()->IsInQueue(client::MsgBoxOkView::VIEW_NAME); }, 2);
        Wait(0.1f);
    }
    static std::shared_ptr<client::UserDataModel> User() { return client::ModelManager::GetRequired<client::UserDataModel>(); }
    static std::shared_ptr<pb::PBItemDis> Dis(uint32_t category, uint32_t id, uint32_t num, bool isNew = false) {
        auto d = std::make_shared<pb::PBItemDis>();
        d->category = category;
        d->id = id;
        d->num = num;
        d->new_item = isNew;
        return d;
    }

    std::vector<std::string> mFactories;
};

}  // namespace cardtest
