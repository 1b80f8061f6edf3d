/*
 * Pops up received stamps from a pool of icon displays. PopStampInBattle picks the area and a
 * random place in it, and PopStamp fills a pooled display, starts its animation and gives it back
 * to the pool when that ends. The picture loads on its own and may appear after the animation has
 * begun.
 */
#include "battle/presentation/stamp/StampDisplayCtrl.h"

#include "api/realtime/Entities.h"
#include "engine/core/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/managers/StampMasterManager.h"
#include "util/pooling/PrefabPoolNode.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel::Battle::UI::Stamp {

DESCRIBE(StampIconDisplay) {
    FIELDS(_icon);
    OPTIONAL_FIELDS(_name);
}

void StampIconDisplay::SetStamp(const Entities::Stamp& stamp) {
    // A pooled display may still hold its last stamp. Releasing that and switching the image off
    // keeps the old picture from showing under the new sender's name while the new one loads.
    _ab.Unload();
    _icon->SetEnabled(false);
    StampMasterManager::LoadIcon(_ab, stamp,
                                 Bind(this, [this](const std::shared_ptr<Sprite>& sprite) { Stamp(sprite); }));
}

void StampIconDisplay::UserName(const std::string& name) {
    if (_name) {
        _name->SetText(name);
    }
}

void StampIconDisplay::Stamp(const std::shared_ptr<const Sprite>& sprite) {
    _icon->SetSprite(sprite);
    _icon->SetEnabled(sprite != nullptr);
}

void StampIconDisplay::WhenDisabled() {
    // The picture goes whenever the display is switched off, so each new showing needs its own
    // SetStamp.
    _ab.Unload();
    AnimatorCtrl::WhenDisabled();
}

DESCRIBE(StampDisplayCtrl) {
    FIELDS(_pooler, _prefab, _popArea);
}

void StampDisplayCtrl::PopStampInBattle(const Entities::Stamp& stamp, const std::string& userName) {
    // Without areas there is nowhere to pop, and the remainder below would divide by zero.
    if (_popArea.empty()) {
        return;
    }
    // With three areas the calls use 0, 1, 2 and then 3 % 3 = 0 again. The counter is stored back
    // reduced, so it never exceeds the number of areas.
    const int index = _preview % static_cast<int>(_popArea.size());
    _preview = index;
    const Ref<Node>& area = _popArea[index];
    ++_preview;
    // The room is what the stamp leaves free in its area: an area of 400 by 300 and a stamp of 100
    // by 100 give x from 0 to 300 and y from 0 to -200.
    const Vec2 room = area->SizeDelta() - _prefab->Owner().SizeDelta();
    const Vec2 position(Random::Range(0.0f, room.x), -Random::Range(0.0f, room.y));
    PopStamp(position, stamp, userName, area);
}

Ref<StampIconDisplay> StampDisplayCtrl::PopStamp(Vec2 position, const Entities::Stamp& stamp,
                                                 const std::string& userName, Ref<Node> parent) {
    if (!parent) {
        parent = Ref<Node>(&Owner());
    }
    const Ref<StampIconDisplay> pop = _pooler->Spawn(_prefab, parent);
    if (!pop) {
        return nullptr;
    }
    // Place, picture and name are set before the display is activated, so it does not appear with
    // those of its last use.
    pop->Owner().SetAnchoredPosition(position);
    pop->SetStamp(stamp);
    pop->UserName(userName);
    pop->Owner().SetActive(true);
    pop->Play();
    pop->OnAnimationEnd().Add(this, [pop] {
        if (pop) {
            PrefabPoolNode::Despawn(Ref<Node>(&pop->Owner()));
        }
    });
    return pop;
}

} // namespace Tamsel::Battle::UI::Stamp
