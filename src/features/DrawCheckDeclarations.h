#pragma once
// Hands the draw check (engine::DrawAudit::Declare) what this game's views do by design that its
// rules cannot tell from the drawing, each with why: the texts a view's code writes blank, the
// colour a view is given that cannot meet the text ratio, the picture a view mirrors, how the
// templates name an icon's slot, the controls and tap areas that take the player back from a
// pop-up, and the controls a rule does not hold. The engine's rules name no view of the game.
// Installed at start-up with the features' hooks (docs/engine.md lists them beside the rules).

namespace client {

void InstallDrawCheckDeclarations();

}  // namespace client
