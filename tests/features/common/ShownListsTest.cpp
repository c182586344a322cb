// Views that build a node for every entry of a server's list, none of them recycled, given the
// longest lists one frame carries after a real login: each builds no more than it can show, in
// the list's order, and one line names the list and what was left out.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "features/cafe/views/Cafe_Hangup_NotesView.h"
#include "features/cafe/views/CoffeeStatusGuestNode.h"
#include "features/cafe/views/UICoffeeBuildStatusParamData.h"
#include "features/card/CardNetFixture.h"
#include "features/makeup/UIExSkinRecycle.h"
#include "features/social/MailContentView.h"
#include "features/social/MailModel.h"
#include "features/social/MailView.h"
#include "net/ClientSocket.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/widgets/ItemNode.h"

namespace {

using namespace client;
namespace pb = tvrprotocol;

// Items of nine bytes or less on the wire: 7,000 of them fill most of a frame.
constexpr uint32_t kFrameOfItems = 7000;

class ShownListsTest : public cardtest::CardNetTest {
protected:
    // A view needs both its factory and a dialog row under the same name before a test can open
    // it. The guest and dish rows matter as well: their number sets the limits of 2 and 3 expected
    // for the business report.
    void AddCardViews() override {
        Factory<UIExSkinRecycle>(UIExSkinRecycle::VIEW_NAME);
        AddDialog(9521, UIExSkinRecycle::VIEW_NAME);
        Factory<MailContentView>(MailContentView::VIEW_NAME);
        AddDialog(9522, MailContentView::VIEW_NAME);
        Factory<Cafe_Hangup_NotesView>(Cafe_Hangup_NotesView::VIEW_NAME);
        AddDialog(9523, Cafe_Hangup_NotesView::VIEW_NAME);
        // Two guests (GUEST: 2 id, 3 txt_customer_name) and, with the cards' one, three dish groups.
        mTables->Table("guest.bytes").AddRow({{2, 7001u}, {3, 9201u}});
        mTables->Table("guest.bytes").AddRow({{2, 7002u}, {3, 9202u}});
        mTables->Table("fgroup.bytes").AddRow().UInt32(2, 8).UInt32List(3, {81});
        mTables->Table("fgroup.bytes").AddRow().UInt32(2, 9).UInt32List(3, {91});
    }

    // Items 1, 2, ... of category 2, one of each.
    static std::vector<std::shared_ptr<pb::PBItemDis>> Items(uint32_t count) {
        // Ids start at 1 and rise by one, so each item is a different one and the list holds no
        // duplicates.
        std::vector<std::shared_ptr<pb::PBItemDis>> items;
        for (uint32_t id = 1; id <= count; ++id) items.push_back(Dis(2, id, 1));
        return items;
    }
    // A record as the server pushes it, after checking that one frame carries it.
    template <class T>
    void PushInOneFrame(const T& record) {
        // Stops before the push when the record is too big for one frame. The ASSERT only leaves
        // this helper, so a caller that must not go on wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_LE(nettest::EnvelopeBytes(record).size(), static_cast<size_t>(ClientSocket::MAX_BODY_SIZE));
        Push(record);
    }
    // The shown copies of the named node under its parent (the hidden prototype left out).
    static size_t ShownCopies(UIDialog* view, const std::string& proto) {
        // A missing view, node or parent ends in a count of 0. Only direct children of the
        // prototype's parent are counted, and inactive ones are skipped.
        engine::GameObject* node = view ? view->GetItem(proto) : nullptr;
        engine::Transform* parent = node ? node->transform()->parent() : nullptr;
        size_t n = 0;
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (engine::GameObject* child = parent->GetChild(i)->gameObject(); child != node && child->activeSelf()) ++n;
        return n;
    }
};

TEST_F(ShownListsTest, ItemsGainedPastWhatThePopupShowsAreLeftOutWithOneLine) {
    pb::PBGainItemNotify gain;
    gain.items = Items(kFrameOfItems);
    ASSERT_NO_FATAL_FAILURE(PushInOneFrame(gain));
    auto* popup = Open<UICommonCollectionConfirm>(UICommonCollectionConfirm::VIEW_NAME);
    ASSERT_NE(popup, nullptr);
    Wait(0.2f);
    EXPECT_EQ(popup->m_ItemNodes().size(), 100u);
    // Looks for copies of the node named Content, so the 100 copies counted next are known to be
    // items placed inside one grid.
    EXPECT_EQ(ShownCopies(popup, "Content"), 0u) << "the grid itself stays";
    EXPECT_EQ(ShownCopies(popup, "ItemNode"), 100u);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "uicommon_collectionconfirm.items: 7000 entries, the first 100 shown"), 1);
    // A list the popup shows whole says nothing.
    ui()->Close(UICommonCollectionConfirm::VIEW_NAME);
    Wait([&] { return !IsOpen(UICommonCollectionConfirm::VIEW_NAME); }, 2);
    // Drops the line logged for the long list, which would otherwise be counted against the short
    // one.
    ClearConsole();
    // Exactly the limit: 100 entries are still shown whole, so this catches a check that is off by
    // one.
    gain.items = Items(100);
    ASSERT_NO_FATAL_FAILURE(PushInOneFrame(gain));
    popup = Open<UICommonCollectionConfirm>(UICommonCollectionConfirm::VIEW_NAME);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_ItemNodes().size(), 100u);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "uicommon_collectionconfirm.items"), 0);
}

TEST_F(ShownListsTest, EveryOtherListBuildsNoMoreThanItsViewShows) {
    // One row for each list. open pushes the record and brings up the view, built counts what the
    // view made, and most and line are the expected limit and log text.
    struct Case {
        const char* what;
        std::function<UIDialog*()> open;  // after the record came: the view, once built
        std::function<size_t(UIDialog*)> built;
        size_t most;
        std::string line;
    };
    auto copies = [](const char* proto) { return [proto](UIDialog* view) { return ShownCopies(view, proto); }; };
    // Builds the notes view's parameter around the given guests. Unlike the other records, this
    // one is not sent by the server but handed straight to the view through Show.
    auto report = [this](std::vector<std::shared_ptr<pb::PBCustomerRecord>> guests) {
        auto business = std::make_shared<pb::PBCafeBusiness>();
        business->customer = std::move(guests);
        auto param = std::make_shared<UICoffeeBuildStatusParamData>();
        param->pBCafeBusiness = business;
        ui()->Show(Cafe_Hangup_NotesView::VIEW_NAME, std::any(param));
        return Open<Cafe_Hangup_NotesView>(Cafe_Hangup_NotesView::VIEW_NAME);
    };
    auto guest = [](uint32_t id, uint32_t foods) {
        auto g = std::make_shared<pb::PBCustomerRecord>();
        g->id = id;
        g->amount = 1;
        for (uint32_t i = 0; i < foods; ++i) {
            g->record.push_back(std::make_shared<pb::PBCustomerFood>());
            // The dishes share one group, so the limit of 3 is reached by counting entries and not
            // by finding three different groups.
            g->record.back()->group = 7;
        }
        return g;
    };
    const Case cases[] = {
        {"the make-up recycling's items",
         [this] {
             pb::PBMakeUpRecycleNOTIFY recycled;
             recycled.items = Items(kFrameOfItems);
             PushInOneFrame(recycled);
             return Open<UIExSkinRecycle>(UIExSkinRecycle::VIEW_NAME);
         },
         copies("ItemNode"), 100, "PBMakeUpRecycleNOTIFY.items: 7000 entries, the first 100 shown"},
        {"a mail's attachments",
         [this] {
             pb::PBMailInitACK box;
             box.mails.push_back(std::make_shared<pb::PBMailData>());
             box.mails.back()->sid = 41;
             box.mails.back()->deadline = 4000000000u;
             for (uint32_t id = 1; id <= kFrameOfItems; ++id) {
                 box.mails.back()->items.push_back(std::make_shared<pb::PBMailData::PBMailItemData>());
                 box.mails.back()->items.back()->category = 2;
                 box.mails.back()->items.back()->id = id;
             }
             PushInOneFrame(box);
             std::shared_ptr<MailItem> mail = ModelManager::GetRequired<MailModel>()->GetMailBySid(41);
             // The cast gives both return statements the same type, which the deduced return type
             // of the lambda needs. The null then fails the ASSERT in the loop below.
             if (!mail) return static_cast<MailContentView*>(nullptr);
             MakeUpContentParam param;
             param.sid = 41;
             // Takes the attachments from the model's mail, which the push above filled, so the
             // list has passed through the real handler before the view gets it.
             param.MailItemList = mail->ListItems();
             ui()->Show(MailContentView::VIEW_NAME, param);
             return Open<MailContentView>(MailContentView::VIEW_NAME);
         },
         copies("ItemNode"), 100, "PBMailData.items: 7000 entries, the first 100 shown"},
        {"a business report's guests, one row for each of the tables' two",
         [&] { return report(std::vector<std::shared_ptr<pb::PBCustomerRecord>>(3000, guest(7001, 1))); },
         [](UIDialog* view) {
             // A view of another type counts as 0, which fails the comparison with the limit
             // without touching a null pointer.
             auto* notes = dynamic_cast<Cafe_Hangup_NotesView*>(view);
             return notes ? notes->guestNodesDic.size() : 0;
         },
         2, "PBCafeBusiness.customer: 3000 entries, the first 2 shown"},
        {"a guest's dishes, one line for each of the tables' three groups",
         [&] { return report({guest(7001, 3000)}); },
         [](UIDialog* view) {
             auto* notes = dynamic_cast<Cafe_Hangup_NotesView*>(view);
             // The emptiness check guards begin(): with no guest row there is nothing to read, and
             // the count is 0.
             return notes && !notes->guestNodesDic.empty() ? notes->guestNodesDic.begin()->second->foodNodes.size() : 0;
         },
         3, "PBCustomerRecord.record: 3000 entries, the first 3 shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearConsole();
        UIDialog* view = c.open();
        ASSERT_NE(view, nullptr);
        Wait(0.2f);
        EXPECT_EQ(c.built(view), c.most);
        // Exactly one line for the whole list, not one for each entry left out.
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.line), 1);
        // The last two cases use the same view, so each case closes its own and waits up to two
        // seconds for it to go before the next one opens.
        ui()->Close(view->name());
        Wait([&] { return !IsOpen(view->name()); }, 2);
    }
}

}  // namespace
