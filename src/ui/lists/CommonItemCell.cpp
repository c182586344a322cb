/*
 * Fills one cell from an item record: the call with type and id looks the record up and hands it
 * to the other SetData, which writes each label the template has. Name, type and description are
 * stored as text keys and go through TextManager. The cell keeps no reference to the item itself;
 * the click handler does.
 */
#include "ui/lists/CommonItemCell.h"

#include <string>

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/global/Global.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/widgets/ItemTipManager.h"

namespace client {

CommonItemCell::CommonItemCell() { HOTFIX_CTOR(CommonItemCell, 0); }

void CommonItemCell::RegisterComponent() {
    HOTFIX_STATIC_VOID(CommonItemCell, RegisterComponent, 0);
    // The strings are the names under which templates carry these values, so renaming one cuts it
    // off from existing templates.
    engine::ComponentFactory::Register<CommonItemCell>("CommonItemCell")
        .Field("Bg", &CommonItemCell::Bg)
        .Field("Icon", &CommonItemCell::Icon)
        .Field("Name", &CommonItemCell::Name)
        .Field("Count", &CommonItemCell::Count)
        .Field("Type", &CommonItemCell::Type)
        .Field("Description", &CommonItemCell::Description)
        .Field("showItemTip", &CommonItemCell::showItemTip);
}

void CommonItemCell::SetData(uint32_t itemType, uint32_t itemId, int32_t count) {
    HOTFIX_VOID(CommonItemCell, SetData, 0, itemType, itemId, count);
    SetData(ItemDataManager::GetInstance()->GetItem(itemType, itemId, 0), count);
}

void CommonItemCell::SetData(std::shared_ptr<DBItemDataBase> item, int32_t count) {
    HOTFIX_VOID(CommonItemCell, SetData, 1, item, count);
    // An item that was not found leaves the cell with what it showed before; a reused cell is not
    // cleared.
    if (!item) return;
    if (Icon) UIAssetSpecify::LoadAndSetSprite(Icon.get(), item->icon, false, nullptr);
    TextManager* texts = TextManager::GetInstance();
    if (Name) Name->SetText(texts->GetLocalizationString(item->NameKey, true));
    if (Type) Type->SetText(texts->GetLocalizationString(item->typeKey, true));
    if (Description) Description->SetText(texts->GetLocalizationString(item->descKey, true));
    // A negative count asks for an empty label; 0 is still written as "0".
    if (Count) Count->SetText(count < 0 ? std::string() : std::to_string(count));
    if (showItemTip && Icon) {
        // The shared pointer is captured by value, so the item lives at least as long as the
        // handler.
        Global::RegisterButtonClick(Icon.get(), DelegateUtils::GameObjectDelegate([item](engine::GameObject*) {
                                        ItemTipManager::Show(item);
                                    }),
                                    true);
    }
}

}  // namespace client
