/*
 * Puts a dialog component on a small hand-built object tree and checks its lookups by name, its
 * record of the instances made from templates, the sounds and volumes its Init sets, and what
 * closing does. MakeView builds the tree and wakes the dialog without the view manager, so a test
 * that needs a holder makes one itself or calls Show. Start() has to run before a dialog is made.
 * Console messages are checked by count, so ClearConsole separates one group of checks from the
 * next.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/ViewFixture.h"

namespace uitest {
namespace {

using namespace client;

class UIDialogTest : public ViewTest {
protected:
    // root "uihelp" > Panel > {Label, Label, Icon}; the dialog wakes on the whole tree.
    ProbeDialog* MakeView() {
        engine::GameObject* root = engine::GameObject::Create("uihelp");
        engine::GameObject* panel = Child(root, "Panel");
        mFirstLabel = Child(panel, "Label");
        // The second Label makes the name ambiguous. mFirstLabel keeps the earlier one, which a
        // lookup by name has to return.
        Child(panel, "Label");
        // Switched off so that the tests can show that inactive objects are indexed and that audio
        // sources below them still get their volume.
        Child(panel, "Icon")->SetActive(false);
        // Adding the component has to stay the last step: the index is filled when the dialog
        // wakes, so a child attached afterwards is missed by GetItem(name).
        return root->AddComponent<ProbeDialog>();
    }
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }

    // Overwritten by each MakeView call, so after a second call it points into the newer tree.
    engine::GameObject* mFirstLabel = nullptr;
};

TEST_F(UIDialogTest, TheNameIndexFindsTheFirstOfADuplicateAndOnlyWhatWasThereWhenTheDialogWoke) {
    Start();
    ProbeDialog* dialog = MakeView();
    engine::GameObject* root = dialog->gameObject();
    // A GUID written as 32 hex digits and four hyphens has 36 characters. A dialog that has not
    // woken has an empty one, as the last test shows.
    EXPECT_EQ(dialog->GetGUID().size(), 36u);

    // A duplicate name is not a failed lookup: the first node is handed out, the ambiguity is
    // logged, and HasItem still answers true.
    EXPECT_EQ(dialog->GetItem("Label"), mFirstLabel);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning,
                           "@ UIDialog:GetItem error, finds more than one nodes by name: Label in uihelp"), 1);
    EXPECT_TRUE(dialog->HasItem("Label"));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, " Note!: UIDialog.GetItem finds more than one nodes by name=Label"), 1);
    // Cleared so that the zero warnings expected below cover just the two lookups of unique names.
    ClearConsole();
    EXPECT_EQ(dialog->GetItem("uihelp"), root) << "the view object itself, once";
    EXPECT_NE(dialog->GetItem("Icon"), nullptr) << "inactive objects are indexed";
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning), 0);

    // Attached after the dialog woke, which tells the two lookups apart: GetItem(name) asks the
    // index and misses it, while GetItem(root, name) searches the tree as it is now.
    engine::GameObject* late = Child(root, "Late");
    EXPECT_EQ(dialog->GetItem("Late"), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "uihelp: Missing Late"), 1);
    EXPECT_FALSE(dialog->HasItem("Late"));
    EXPECT_EQ(dialog->GetItem(root, "Late"), late) << "a subtree search finds it";
    EXPECT_EQ(dialog->GetFuzzeItem(root, "help"), root) << "the root's own name contains the text";
    EXPECT_EQ(dialog->GetFuzzeItem(root, "Ico")->name(), "Icon");
    // Bad arguments are logged and answered with an empty result: a null root gives null, an empty
    // name false, a null parent an empty list, and a component the object lacks null.
    EXPECT_EQ(dialog->GetItem(nullptr, "Late"), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Failed to get Late"), 1);
    EXPECT_FALSE(dialog->HasItem(""));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Note!: UIDialog.HasItem name == null"), 1);
    EXPECT_EQ(dialog->GetTransformChildCount(dialog->GetItem("Panel")), 3);
    // The error text names GetTransformChildCount, yet it comes from this call, since the count
    // above was asked of a real object.
    EXPECT_TRUE(dialog->GetChilds(nullptr).empty());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "GetTransformChildCount param is NULL!!"), 1);
    EXPECT_EQ(dialog->GetComponent<engine::AudioSource>(root), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Can not Find Component!!"), 1);
}

TEST_F(UIDialogTest, InstancesOfATemplateAreRecordedAndClearedWithTheTemplateGivenItsFirstNameBack) {
    Start();
    ProbeDialog* dialog = MakeView();
    engine::GameObject* prefab = engine::GameObject::Create("Cell");
    engine::GameObject* first = dialog->InstantiateGameObject(prefab, dialog->transform());
    // Renamed between the two calls to show that the record keeps the name seen at the first one.
    // Clearing later writes Cell back over the new name.
    prefab->SetName("Cell renamed");
    engine::GameObject* second = dialog->InstantiateGameObject(prefab, nullptr);
    // Records are kept per template, so two instances of one prefab give one record with a list of
    // two.
    ASSERT_EQ(dialog->deleteInstantiateGameObjectDic.size(), 1u);
    const auto& record = dialog->deleteInstantiateGameObjectDic.begin()->second;
    EXPECT_EQ(record.prefeabName, "Cell");
    EXPECT_EQ(record.instantiateObjList.size(), 2u);
    EXPECT_EQ(first->transform()->parent(), dialog->transform());
    EXPECT_EQ(second->transform()->parent(), nullptr);
    EXPECT_EQ(dialog->GetItem(dialog->gameObject(), "Cell(Clone)"), first) << "found by a search, not by the index";

    // A Ref tests false once its object is destroyed, which makes it fit to watch the instances
    // end; the raw pointers would dangle.
    engine::Ref<engine::GameObject> a(first), b(second);
    // Given a template, the call destroys its instances and restores its name but keeps the
    // record. Without an argument it empties the whole map.
    dialog->ClearInstantiateGameObject(prefab);
    Frames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(prefab->name(), "Cell");
    EXPECT_EQ(dialog->deleteInstantiateGameObjectDic.size(), 1u) << "the record stays";
    dialog->ClearInstantiateGameObject();
    EXPECT_TRUE(dialog->deleteInstantiateGameObjectDic.empty());

    engine::GameObject* third = dialog->InstantiateGameObject(prefab, nullptr);
    engine::Ref<engine::GameObject> c(third);
    dialog->ClearSingleInstantiateGameObject(third);
    Frames(1);
    EXPECT_FALSE(c);
    // The list still has its one entry although the instance is gone, so its size must not be read
    // as the number of living instances.
    EXPECT_EQ(dialog->deleteInstantiateGameObjectDic.begin()->second.instantiateObjList.size(), 1u);

    // Without a template: a placeholder, not recorded.
    engine::GameObject* cube = dialog->InstantiateGameObject(nullptr, nullptr);
    ASSERT_NE(cube, nullptr);
    auto* collider = cube->GetComponent<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "--------------obj == null----------------"), 1);
    EXPECT_EQ(dialog->deleteInstantiateGameObjectDic.size(), 1u);

    // The dialog's end takes its instances with it.
    engine::Ref<engine::GameObject> d(dialog->InstantiateGameObject(prefab, nullptr));
    // The last instance has no parent, so it cannot go down with the dialog's tree; the dialog has
    // to destroy it from its record.
    engine::Destroy(dialog->gameObject());
    Frames(2);
    EXPECT_FALSE(d);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(UIDialogTest, InitPlaysTheOpenSoundAndTheMusicAndSetsTheEffectVolumeOnTheViewsSources) {
    // The view's openSound 1 and bgsound 2 lead through these two rows to the assets 20001 and
    // 20002 seen in plays.
    mTables->Table("sound.bytes").AddRow({{2, 1u}, {3, 20001u}});
    mTables->Table("sound.bytes").AddRow({{2, 2u}, {3, 20002u}});
    testsupport::AddViewRow(mTables->Table("uiconfig.bytes"), {.id = 100, .name = "uihelp", .type = 4, .asset = 508,
                                                               .bgsound = 2, .openSound = 1});
    Start();
    std::vector<std::string> plays;
    UIDialog::Services services;
    // Flattens a call to text so that the order and the arguments are compared at once.
    // std::to_string prints six decimals, so a fade of 0.5 reads 0.500000.
    services.playSound = [&](SoundGroupType group, int32_t assetId, float fadeIn, float fadeOut) {
        plays.push_back(std::to_string(static_cast<int>(group)) + " " + std::to_string(assetId) + " " +
                        std::to_string(fadeIn) + " " + std::to_string(fadeOut));
    };
    // Effect alone answers 0.25, so that value on a source proves which group Init asked for.
    services.getVolume = [](SoundGroupType group) { return group == SoundGroupType::Effect ? 0.25f : 1.0f; };
    UIDialog::SetServices(services);

    // Outside the manager, without a holder: the parameter is kept, nothing plays.
    ProbeDialog* bare = MakeView();
    bare->Init(std::string("p"));
    EXPECT_EQ(std::any_cast<std::string>(bare->initParam()), "p");
    EXPECT_TRUE(plays.empty());

    engine::GameObject* holderObject = engine::GameObject::Create("uihelp");
    holderObject->SetActive(false);
    auto* holder = holderObject->AddComponent<UILogicView>();
    holder->InitDialogName("uihelp", nullptr);
    ProbeDialog* dialog = MakeView();
    // Added after the dialog woke and below the inactive Icon, so Init cannot rely on sources
    // noted at waking or on active ones.
    auto* source = Child(dialog->GetItem("Icon"), "Voice")->AddComponent<engine::AudioSource>();
    // Must come before Init, which gets the view's sounds through the holder; the bare dialog
    // above has none and plays nothing.
    dialog->InitViewLogic(holder);
    dialog->Init({});
    EXPECT_EQ(plays, (std::vector<std::string>{"4 20001 0.000000 0.000000", "0 20002 1.000000 0.500000"}));
    EXPECT_EQ(source->volume(), 0.25f) << "inactive sources too";
    EXPECT_TRUE(dialog->HaveBGM());
    EXPECT_FALSE(bare->HaveBGM());
}

TEST_F(UIDialogTest, CloseHidesTheViewOnceAndTheDormantCopyNeverWoke) {
    Start();
    ProbeDialog* dialog = MakeView();
    Frames(3);
    EXPECT_TRUE(dialog->viewInited());
    // No frame passes between this reading and Close, so the two times can be compared exactly.
    // The two frames that follow move the clock on, and the second Close must not take the new
    // time.
    float now = engine::Time::time();
    dialog->Close();
    EXPECT_FALSE(dialog->visible());
    EXPECT_EQ(dialog->LastHideDialogTime(), now);
    Frames(2);
    dialog->Close();
    EXPECT_EQ(dialog->LastHideDialogTime(), now) << "a hidden view stays as it was";

    // Forwarding needs a holder.
    dialog->LoadAssetAsync(508, nullptr, engine::AssetKind::Template, {});
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "can not find the logicView uihelp"), 1);
    dialog->RegisterLogicViewCloseCallback(nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "current viewlogic is null"), 1);
    EXPECT_FALSE(dialog->GetInitParam().has_value());

    ui()->Show("uihelp", {});
    // The holder has a dialog of its own for questions asked before the view is built. It sits on
    // an inactive object and does not wake, so it has neither a GUID nor an index.
    auto* dormant = dynamic_cast<ProbeDialog*>(View("uihelp")->dialogForLogic());
    ASSERT_NE(dormant, nullptr);
    EXPECT_TRUE(dormant->GetGUID().empty());
    EXPECT_TRUE(dormant->mItemDic.empty());
}

}  // namespace
}  // namespace uitest
