/*
 * Holds references to the main view's named nodes, all filled by one Init call during
 * construction. Fields prefixed with a group name, and some others, come from below that group and
 * are empty when the group is missing, so users should test a reference before using it.
 */
#pragma once
// Node binding of the food cabinet view "UICafe_HangUp": the cabinet grid and its upgrade panel,
// the dish list with its course toggles, the cooking panel and the back button.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class Cafe_HangUp_UI_GameObjects : public BaseComponent {
public:
    explicit Cafe_HangUp_UI_GameObjects(engine::GameObject* root);

    // Finds every node below the object, or below its named group (inactive ones too).
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    // Group node for the cap board part; its scroll node and background are looked up below it.
    engine::Ref<engine::GameObject> Upper;
    // Called ScrollView in the scene. Cafe_HangUp_UIRoot takes the cap-board list from it.
    engine::Ref<engine::GameObject> CapBoardScrollView;
    engine::Ref<engine::GameObject> Upper_Bg;
    engine::Ref<engine::GameObject> Arrow;
    // Bound to the scene node named "Arrow (1)".
    engine::Ref<engine::GameObject> Arrow_1;
    engine::Ref<engine::GameObject> TextLV;
    engine::Ref<engine::GameObject> text_capacity;
    engine::Ref<engine::GameObject> ButtonArrange;
    engine::Ref<engine::GameObject> text_button_arrange;
    // Group for the cost text, cost image and button that follow; CantUpdate has a matching set
    // with its own node names.
    engine::Ref<engine::GameObject> Update;
    engine::Ref<engine::GameObject> Update_text_cost;
    engine::Ref<engine::GameObject> Update_image_cost_type;
    engine::Ref<engine::GameObject> button_update;
    engine::Ref<engine::GameObject> CantUpdate;
    engine::Ref<engine::GameObject> button_cantupdate;
    engine::Ref<engine::GameObject> image_cant_cost_type;
    engine::Ref<engine::GameObject> text_cant_cost;
    engine::Ref<engine::GameObject> NoUpdate;
    engine::Ref<engine::GameObject> button_noupdate;
    engine::Ref<engine::GameObject> text_button_noupdate;
    engine::Ref<engine::GameObject> MaxLevel;
    engine::Ref<engine::GameObject> text_MaxLevel;
    engine::Ref<engine::GameObject> Lower;
    // Also called ScrollView in the scene, but below Lower. Cafe_HangUp_UIRoot takes the menu list
    // from it.
    engine::Ref<engine::GameObject> MenuScrollView;
    engine::Ref<engine::GameObject> Toggle_0;
    engine::Ref<engine::GameObject> Toggle_1;
    engine::Ref<engine::GameObject> Toggle_2;
    engine::Ref<engine::GameObject> Toggle_3;
    engine::Ref<engine::GameObject> Toggle_4;
    engine::Ref<engine::GameObject> Toggle_5;
    engine::Ref<engine::GameObject> text_empty;
    engine::Ref<engine::GameObject> Bag;
    // Group for the Doing_ fields; the prefix separates its text_cost and Bg from those of Update
    // and Upper.
    engine::Ref<engine::GameObject> Doing;
    engine::Ref<engine::GameObject> Doing_TextSlider;
    engine::Ref<engine::GameObject> Doing_Slider;
    engine::Ref<engine::GameObject> Doing_button_now;
    engine::Ref<engine::GameObject> Doing_image_cost;
    engine::Ref<engine::GameObject> Doing_text_cost;
    engine::Ref<engine::GameObject> Doing_TextTitle;
    engine::Ref<engine::GameObject> Doing_Bg;
    engine::Ref<engine::GameObject> Doing_make_count;
    engine::Ref<engine::GameObject> Doing_itemNode;
    engine::Ref<engine::GameObject> text_countdown_time;
    engine::Ref<engine::GameObject> button_finish;
    engine::Ref<engine::GameObject> text_button_finish;
    engine::Ref<engine::GameObject> ButtonBack;
    engine::Ref<engine::GameObject> Background;
};

}  // namespace client
