/*
 * Checks the binding classes that look up a view's nodes by name, along with a few small widget
 * records. Tests build a tree of game objects by hand, give its root to a binding, and compare the
 * references it found with the objects they made. Lookup comes first, then the case of an absent
 * root, then the setters that write through the found references. The last tests cover the
 * three-status button and the default values of the filter records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/rendering/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/bindings/BaseComponent.h"
#include "ui/bindings/GetAllComponent.h"
#include "ui/input/InputFixture.h"
#include "ui/widgets/FilterSortParam.h"
#include "ui/widgets/FilterViewInitParam.h"
#include "ui/widgets/Map_LevelNode.h"
#include "ui/widgets/Message_Conversation_Node.h"
#include "ui/widgets/ThreeStatusNormalButton.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;

class NodeBindingsTest : public InputTest {
protected:
    // Children keep the order in which they are created, and the lookup tests rely on it to know
    // which of two equal names comes first.
    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // Counts the log line written for a null object, so a test can tell how many times the check
    // ran since the console was last cleared.
    int NullLines() { return ConsoleCount(engine::LogType::Log, "Create_Script_Name gameObject is null"); }
};

TEST_F(NodeBindingsTest, NodesAreFoundByExactNameFirstInHierarchyOrderInactiveOnesToo) {
    // Root "Left" itself comes first; then depth first in child order.
    GameObject* root = GameObject::Create("Left");
    GameObject* a = Child(root, "A");
    GameObject* deepMiddle = Child(a, "Middle");
    // Higher in the tree than the other Middle but later in the walk: root, A, A's Middle, then
    // this one. A search level by level would pick it instead.
    GameObject* laterMiddle = Child(root, "Middle");
    GameObject* hidden = Child(root, "StoryNode");
    hidden->SetActive(false);
    Child(root, "Level Text");  // a name with a space is another name
    Map_LevelNode node(root);
    EXPECT_EQ(node.gameObject.get(), root);
    EXPECT_EQ(node.transform.get(), root->transform());
    EXPECT_EQ(node.Left.get(), root) << "the root itself is first";
    EXPECT_EQ(node.Middle.get(), deepMiddle) << "depth first: a grandchild of the first child wins";
    EXPECT_NE(node.Middle.get(), laterMiddle);
    EXPECT_EQ(node.StoryNode.get(), hidden) << "inactive nodes are found";
    EXPECT_FALSE(node.LevelText) << "\"Level Text\" is not \"LevelText\"";
    EXPECT_FALSE(node.NextSce);
    EXPECT_EQ(NullLines(), 0);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0) << "missing nodes are silent";
}

TEST_F(NodeBindingsTest, AGroupNodeIsSearchedOnlyUnderItsGroup) {
    GameObject* root = GameObject::Create("Bubble");
    // Placed before Sound, so a search from the root would find this icon first and the check
    // below would fail.
    GameObject* elsewhere = Child(root, "Image_icon");
    GameObject* sound = Child(root, "Sound");
    GameObject* icon = Child(sound, "Image_icon");
    Message_Conversation_Node withSound(root);
    EXPECT_EQ(withSound.Sound.get(), sound);
    EXPECT_EQ(withSound.Sound_Image_icon.get(), icon);
    EXPECT_NE(withSound.Sound_Image_icon.get(), elsewhere);

    // The icon here lies directly under the root, so an empty result shows that the lookup does
    // not fall back to the whole tree when the group is missing.
    GameObject* bare = GameObject::Create("Bubble2");
    Child(bare, "Image_icon");
    Message_Conversation_Node noSound(bare);
    EXPECT_FALSE(noSound.Sound);
    EXPECT_FALSE(noSound.Sound_Image_icon) << "no Sound node: no icon either";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error) + ConsoleCount(engine::LogType::Warning), 0);
}

TEST_F(NodeBindingsTest, AnAbsentObjectLogsTheLineAndEverySetterThenDoesNothing) {
    BaseComponent base(nullptr);
    EXPECT_EQ(NullLines(), 1);
    EXPECT_FALSE(base.gameObject);
    EXPECT_FALSE(base.transform);
    ClearConsole();
    Map_LevelNode node(nullptr);
    EXPECT_EQ(NullLines(), 2) << "the base and the binding's own Init";
    EXPECT_FALSE(node.gameObject);
    ClearConsole();
    GameObject* dead = GameObject::Create("Dead");
    engine::DestroyImmediate(dead);
    // Init runs again on an existing binding; only its own line is logged, as the base constructor
    // does not run this time.
    node.Init(dead);
    EXPECT_EQ(NullLines(), 1) << "a destroyed object counts as absent";

    ClearConsole();
    // No node was ever bound, so LevelText gives null, and both text overloads are tried with it.
    node.SetText(node.LevelText.get(), 12u);
    node.SetText(node.LevelText.get(), std::string("x"));
    node.SetSlider(nullptr, 0.5f);
    node.SetSprite(nullptr, 3u);
    node.SetSprite(nullptr, 3);
    node.SetActive(nullptr, true);
    node.Set(nullptr);
    node.Set(std::vector<GameObject*>{});
    EXPECT_TRUE(Console().empty());
}

TEST_F(NodeBindingsTest, SettersReachTheNodesControls) {
    GameObject* root = GameObject::Create("Root");
    auto* label = Child(root, "LevelText")->AddComponent<engine::Text>();
    auto* slider = Child(root, "Middle")->AddComponent<engine::Slider>();
    GameObject* plain = Child(root, "Right");
    Map_LevelNode node(root);
    node.SetText(node.LevelText.get(), std::string("Chapter 1"));
    EXPECT_EQ(label->text(), "Chapter 1");
    node.SetSlider(node.Middle.get(), 0.25f);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    node.SetSlider(node.Right.get(), 0.25f);  // no slider: nothing
    node.SetActive(node.Right.get(), false);
    EXPECT_FALSE(plain->activeSelf());
    // Cleared so that what is counted next can come only from the text setter.
    ClearConsole();
    node.SetText(node.Right.get(), std::string("x"));
    EXPECT_GT(Console().size(), 0u) << "a node without a text control is reported by the shared text setter";
}

TEST_F(NodeBindingsTest, TheGeneratorsComponentDoesNothingAtRunTime) {
    GameObject* go = GameObject::Create("Root");
    auto* all = go->AddComponent<GetAllComponent>();
    EXPECT_EQ(all->GetComponentType(nullptr), ComponentType::GameObject);
    EXPECT_TRUE(all->createScriptName.empty());
    EXPECT_TRUE(all->componentCellList.empty());
    ComponentCell cell;
    // A fresh cell starts at None, unlike the GameObject that GetComponentType answers for null.
    EXPECT_EQ(cell.comType, ComponentType::None);
    EXPECT_TRUE(cell.name.empty() && cell.path.empty());
}

TEST_F(NodeBindingsTest, ThreeStatusButtonPutsTheLookOfTheStatusAndNoneKeepsTheSprite) {
    using S = ThreeStatusNormalButton::EnumThreeStatusType;
    GameObject* go = GameObject::Create("Btn");
    auto* image = go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<ThreeStatusNormalButton>();
    // Three separate objects of the same size, so comparing pointers tells which one the button
    // put on the image.
    auto unlock = engine::Sprite::Create(engine::Texture2D::Create(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    auto select = engine::Sprite::Create(engine::Texture2D::Create(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    auto lock = engine::Sprite::Create(engine::Texture2D::Create(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    button->Sprite_UnLock = unlock;
    button->Sprite_Select = select;
    button->Sprite_Lock = lock;
    struct Row {
        S status;
        std::shared_ptr<engine::Sprite> expected;
    };
    // The order matters, since two rows expect no change: None comes after Lock and keeps lock,
    // and the unknown value 7 comes after Select and keeps select.
    const Row rows[] = {{S::Lock, lock}, {S::None, lock}, {S::Select, select}, {static_cast<S>(7), select},
                        {S::UnLock, unlock}};
    for (const Row& row : rows) {
        ThreeStatusNormalButton::SetButtonStatus(go, row.status);
        EXPECT_EQ(image->sprite(), row.expected) << static_cast<int>(row.status);
    }
    button->Sprite_Lock = nullptr;
    ThreeStatusNormalButton::SetButtonStatus(go, S::Lock);
    EXPECT_EQ(image->sprite(), nullptr) << "an absent sprite is set as absent";
    ThreeStatusNormalButton::SetButtonStatus(nullptr, S::Lock);
    // Without the button component the call leaves the image alone, so the sprite put on by hand
    // must still be there.
    GameObject* noButton = GameObject::Create("Plain");
    noButton->AddComponent<engine::Image>()->SetSprite(unlock);
    ThreeStatusNormalButton::SetButtonStatus(noButton, S::Lock);
    EXPECT_EQ(noButton->GetComponent<engine::Image>()->sprite(), unlock);
}

TEST_F(NodeBindingsTest, FilterRecordsStartEmptyAndTheSortSettingSharesItsList) {
    FilterViewInitParam param;
    // Checked with ASSERT because the next line dereferences both pointers.
    ASSERT_TRUE(param.nodeList && param.nodestringList);
    EXPECT_TRUE(param.nodeList->empty() && param.nodestringList->empty());
    EXPECT_TRUE(param.isLanguageID);
    EXPECT_FALSE(param.isMultiToggle);
    EXPECT_FALSE(param.selectCallBack);

    auto values = std::make_shared<std::vector<uint32_t>>(std::vector<uint32_t>{3});
    FilterSortParam sort(CardBagOptionType::Sort, values);
    // Both changes are made after the record was built: 3 becomes 3, 9 and then 4, 9. A copied
    // list would still hold only 3.
    values->push_back(9);
    (*values)[0] = 4;
    EXPECT_EQ(sort.optionType, CardBagOptionType::Sort);
    EXPECT_EQ(*sort.optionParam, (std::vector<uint32_t>{4, 9})) << "the record keeps the caller's list";
}

}  // namespace
}  // namespace uitest
