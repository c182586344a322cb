#pragma once
// Hands the draw check (engine::DrawAudit) the game's carousels: the swipe mover's two pages (a
// NormalTwoGameObjectsCircleMove's designed page and its copy, and their backgrounds) and a card
// pool's two showcase holders (RoundMoveIcon), one shown and the other waiting a page's width
// beside it. The check counts the waiting one as scrolled out, not as a picture off the screen.
// Installed at start-up with the features' hooks.

namespace client {

void InstallCarouselPages();

}  // namespace client
