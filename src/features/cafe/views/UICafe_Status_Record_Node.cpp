/*
 * Binds the named objects of one record row to fields, so that scripts can fill the row without
 * searching it again. The constructor goes through Init, which keeps the row and looks up each
 * name in a small table; both Set overloads hold only their script hook.
 */
#include "features/cafe/views/UICafe_Status_Record_Node.h"

#include <string>

#include "core/Log.h"

namespace client {

namespace {

// The row itself or its first descendant of that name, depth first.
engine::GameObject* Named(engine::GameObject* row, const std::string& name) {
    // Stays null when no living object in the row has the name, and the caller's field is then
    // empty.
    engine::GameObject* found = nullptr;
    row->VisitDepthFirst([&](engine::GameObject* go) {
        // Returning false lets the walk go on and true ends it, so with duplicate names the first
        // match wins.
        if (!go->IsAlive() || go->name() != name) return false;
        found = go;
        return true;
    });
    return found;
}

}  // namespace

UICafe_Status_Record_Node::UICafe_Status_Record_Node(engine::GameObject* row) {
    // Binding comes before the constructor hook, which therefore finds the fields already filled.
    Init(row);
    HOTFIX_CTOR(UICafe_Status_Record_Node, 0, row);
}

void UICafe_Status_Record_Node::Init(engine::GameObject* row) {
    HOTFIX_VOID(UICafe_Status_Record_Node, Init, 0, row);
    if (!row) {
        Log::log("Create_Script_Name gameObject is null");
        return;
    }
    mRow = row;
    struct Binding {
        engine::Ref<engine::GameObject>* field;
        const char* name;
    };
    // A new field needs an entry here as well as its declaration; without one it stays empty.
    const Binding bindings[] = {
        {&EmptyText, "EmptyText"},
        {&GameObjectLine, "GameObjectLine"},
        {&DishTextNodeValueText, "DishTextNodeValueText"},
        {&DishTextNodeTimeText, "DishTextNodeTimeText"},
        {&DishTextNode, "DishTextNode"},
        {&MenuText, "MenuText"},
        {&OrderNode, "OrderNode"},
        {&GuestNameTextNodeValueText, "GuestNameTextNodeValueText"},
        {&GuestNameTextNode, "GuestNameTextNode"},
        {&GuestNode, "GuestNode"},
        {&Image, "Image"},
        {&HeadNode, "HeadNode"},
        {&HeadBg, "HeadBg"},
        {&PhotoNode, "PhotoNode"},
    };
    for (const Binding& b : bindings) *b.field = Named(row, b.name);
}

void UICafe_Status_Record_Node::Set(std::any value) { HOTFIX_VOID(UICafe_Status_Record_Node, Set, 0, value); }

void UICafe_Status_Record_Node::Set(std::vector<std::any> values) { HOTFIX_VOID(UICafe_Status_Record_Node, Set, 1, values); }

engine::GameObject* UICafe_Status_Record_Node::gameObject() {
    HOTFIX_FN(UICafe_Status_Record_Node, gameObject, 0);
    return mRow.get();
}

HOTFIX_EXPOSE(UICafe_Status_Record_Node, EmptyText, GameObjectLine, DishTextNodeValueText, DishTextNodeTimeText, DishTextNode,
              MenuText, OrderNode, GuestNameTextNodeValueText, GuestNameTextNode, GuestNode, Image, HeadNode, HeadBg, PhotoNode,
              mRow);

}  // namespace client
