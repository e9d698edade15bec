/*
 * Reacts when the hero touches a pick-up. A blade or a life raises the stored count, passes the
 * result to the hero and then refreshes the display, which reads the store. A stone only notes the
 * touch, and its update does the counting.
 */
#include "minigames/platformer/Items.h"

#include "minigames/platformer/Progress.h"
#include "minigames/platformer/Stage.h"

namespace vandrel::platformer {

void Supply::OnCreate()
{
    hero = RequireOn<Player>(kHero);
    display = RequireOn<CusCanvas>(kDisplay);
}

void Supply::OnTriggerEnter(BoxCollider2D& other)
{
    if (other.Name() != kHero)
        return;
    Give(*hero, *display);
    Destroy(GetSceneObject());
}

void ItemKunai::Give(Player& to, CusCanvas& shownOn)
{
    to.playerKunai = AddOneTo(kKunaiKey);
    shownOn.KunaiUpdate();
}

void ItemLife::Give(Player& to, CusCanvas& shownOn)
{
    to.playerLife = AddOneTo(kLifeKey);
    shownOn.lifeUpdate();
}

void ItemStone::OnCreate()
{
    // Unlike the supplies, a stone can do without the display, hence the test before its use.
    display = FindOn<CusCanvas>(kDisplay);
}

void ItemStone::OnUpdate()
{
    if (!_triggered || _destroyed)
        return;
    _destroyed = true;
    AddOneTo(kStoneKey);
    if (display)
        display->StoneUpdate();
    GetSceneObject()->SetActive(false);
}

void ItemStone::OnTriggerEnter(BoxCollider2D& other)
{
    if (other.Name() == kHero)
        _triggered = true;
}

} // namespace vandrel::platformer
