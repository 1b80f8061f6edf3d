/*
 * Turns the settings of a skin into live panels. Each MakePanel spawns a template through SpawnAs,
 * sets type and element, then adds the icon, frame colour, effects and sounds that the setting
 * holds for that element. Lists keyed by element are searched with FindEntry, and a missing entry
 * mostly means going without that extra. Sounds and damage are attached as callbacks or shared
 * objects that hold copies, so they run later without reaching back into the setting.
 */
#include "battle/puzzle/factory/PanelSettingBase.h"

#include "app/main/GameMainManager.h"
#include "battle/puzzle/board/PuzzleBattle.h"
#include "battle/puzzle/direction/PanelGimmickDirectionMgr.h"
#include "battle/puzzle/panel/PanelBom.h"
#include "battle/puzzle/panel/PanelDamage.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/CharacterTraits.h"
#include "sound/SeManager.h"
#include "ui/icons/UIUtilIconSetting.h"
#include "util/pooling/IObjectGenerator.h"
#include "util/pooling/PrefabSpawnObject.h"

namespace Tamsel::Battle::Puzzle {
namespace {

// Returns the first match as a pointer into the list, valid only while that list is unchanged.
// Callers that keep the entry for later copy it.
template <class Entry> const Entry* FindEntry(const std::vector<Entry>& list, Tamsel::Element element) {
    for (const Entry& entry : list) {
        if (entry._element == element) {
            return &entry;
        }
    }
    return nullptr;
}

std::shared_ptr<const Sprite> SpriteOf(const std::shared_ptr<const ElementSpriteSetting>& setting,
                                       Tamsel::Element element) {
    return setting ? (*setting)[element] : nullptr;
}

template <class T> Ref<T> SpawnAs(IObjectGenerator& pooler, const Ref<Node>& prefab, const Ref<Node>& parent) {
    if (!prefab) {
        return nullptr;
    }
    const Ref<Node> node = pooler.Spawn(prefab, parent);
    const Ref<T> panel = node ? node->GetComponent<T>() : nullptr;
    // The template spawned but lacks the expected component. The node goes back to the pooler, as
    // the caller only gets null and could not return it.
    if (node && !panel) {
        Log::Warning("{} has no panel of the kind that its setting makes", prefab->Name());
        pooler.Despawn(node);
    }
    return panel;
}

/// The damage behaviour of a setting, as its panels hold it.
class DamageBehaviorOfSetting final : public PanelDamage::IDamageBehavior {
public:
    // Takes the behaviour by value, so panels holding this object do not depend on the setting
    // staying alive.
    explicit DamageBehaviorOfSetting(PanelSettingDamage::DamagePanelBehavior behavior) : _behavior(behavior) {}

    void ShotDamage(const std::shared_ptr<const DamagePanelCalclator>& calculator,
                    const Ref<PanelDamage>& panel) const override {
        _behavior.ShotDamage(calculator, panel);
    }

private:
    PanelSettingDamage::DamagePanelBehavior _behavior;
};

} // namespace

// An entry whose element was never filled in is found only when None is asked for.
PanelSettingBase::ElementObjectSetting::ElementObjectSetting() : _element(Tamsel::Element::None) {}

DESCRIBE(PanelSettingBase) {
    FIELDS(_type);
}

// The answer for settings that offer no icon of their own; callers have to cope with null.
std::shared_ptr<const Sprite> PanelSettingBase::GetIcon(Tamsel::Element) const {
    return nullptr;
}

Color PanelSettingBase::ElementColor(Tamsel::Element element) {
    const auto main = GameMainManager::Instance();
    const auto& icons = main ? main->IconDisp() : nullptr;
    // White is the neutral colour when the game manager or its icon set is absent, as in a scene
    // run on its own.
    return icons ? icons->GetElementColor(element) : Color(1, 1, 1, 1);
}

// Returns a pointer to the reference so that two cases stay apart: null means no entry for the
// element, while an entry with an empty object gives a pointer to an empty reference.
const Ref<Node>* PanelSettingBase::FindObject(const std::vector<ElementObjectSetting>& list, Tamsel::Element element) {
    const ElementObjectSetting* entry = FindEntry(list, element);
    return entry ? &entry->_obj : nullptr;
}

void PanelSettingBase::Silence(const Ref<Node>& prefab) {
    if (prefab) {
        PrefabSpawnObject::FindADisable(prefab);
    }
}

void PanelSettingBase::PlayCommon(SoundAssets::SE sound) {
    // NONE is the way to configure silence, so it ends here and the sound manager is not asked.
    if (sound == SoundAssets::SE::NONE) {
        return;
    }
    if (const auto se = SeManager::Instance()) {
        se->PlayCommon(sound);
    }
}

PanelSettingNormal::ElementSoundSetting::ElementSoundSetting() : _element(Tamsel::Element::None) {}

DESCRIBE(PanelSettingNormal) {
    FIELDS(_elementPanelSettings);
    OPTIONAL_FIELDS(_prefab, _iconSetting, _delObjSettings, _elementSoundSettings);
}

Ref<PanelBase> PanelSettingNormal::MakePanel(IObjectGenerator& pooler, Tamsel::Element element,
                                             const Ref<Node>& parent) const {
    // Unlike the other kinds, each element has its own template here. An element without an entry
    // yields no panel at all.
    const Ref<Node>* prefab = FindObject(_elementPanelSettings, element);
    const Ref<Panel> panel = prefab ? SpawnAs<Panel>(pooler, *prefab, parent) : nullptr;
    if (!panel) {
        return nullptr;
    }
    panel->Init(_type, element);
    const Ref<Node>* finish = FindObject(_delObjSettings, element);
    // The finishing effect is optional: without an entry, null is set for the Dissable status.
    panel->SetStatusEffect(PanelStatus::Dissable, finish ? *finish : nullptr);
    panel->SetIconSprite(SpriteOf(_iconSetting, element));
    panel->SetFrame(ElementColor(element));
    if (const ElementSoundSetting* sounds = FindEntry(_elementSoundSettings, element)) {
        // Copied into the callback, which can fire long after this method has returned.
        const ElementSoundSetting entry = *sounds;
        panel->OnChangeStateCallback.Add([entry](Ref<PanelBase>, PanelStatus status) {
            // The sound belongs to entering Chain, although the fields are named after disabling;
            // other status changes stay silent.
            if (status != PanelStatus::Chain) {
                return;
            }
            const auto battle = PuzzleBattle::Instance();
            // Fever is tested when the sound plays, not when the panel is made, so a panel spawned
            // before fever still uses the fever sound during it.
            PlayCommon(battle && battle->IsFever() ? entry._inFerverDissableSound : entry._dissableSound);
        });
    }
    return panel;
}

void PanelSettingNormal::Loaded() const {
    // Runs when the skin is taken into use and prepares the template of every element, before any
    // panel is spawned from it.
    for (const ElementObjectSetting& entry : _elementPanelSettings) {
        Silence(entry._obj);
    }
}

PanelSettingColor::ElementSoundSetting::ElementSoundSetting() : _element(Tamsel::Element::None) {}

DESCRIBE(PanelSettingColor) {
    FIELDS(_prefab);
    OPTIONAL_FIELDS(_defFinishEff, _iconSetting, _plateSetting, _todisappearEffect, _elementSoundSettings);
}

std::shared_ptr<const Sprite> PanelSettingColor::GetIcon(Tamsel::Element element) const {
    return SpriteOf(_iconSetting, element);
}

// Uses one template for all elements and tells them apart by icon, plate and frame colour. Both
// this setting and PanelSettingBom produce a PanelBom.
Ref<PanelBase> PanelSettingColor::MakePanel(IObjectGenerator& pooler, Tamsel::Element element,
                                            const Ref<Node>& parent) const {
    const Ref<PanelBom> panel = SpawnAs<PanelBom>(pooler, _prefab, parent);
    if (!panel) {
        return nullptr;
    }
    panel->Init(_type, element);
    panel->SetTodisappearEffect(_todisappearEffect);
    panel->SetFrame(ElementColor(element));
    panel->SetIconSprite(SpriteOf(_iconSetting, element));
    panel->SetPlateSprite(SpriteOf(_plateSetting, element));
    if (const ElementSoundSetting* sounds = FindEntry(_elementSoundSettings, element)) {
        const SoundAssets::SE sound = sounds->_dissableSound;
        // Tied to the disable callback, so it sounds when the panel is disabled rather than when
        // it joins a chain as for normal panels.
        panel->OnDisableCallback.Add([sound](Ref<PanelBase>) { PlayCommon(sound); });
    }
    return panel;
}

DESCRIBE(PanelSettingBom) {
    FIELDS(_prefab);
    OPTIONAL_FIELDS(_icon, _defFinishEff, _iconSetting, _todisappearEffect, _se);
}

Ref<PanelBase> PanelSettingBom::MakePanel(IObjectGenerator& pooler, Tamsel::Element element,
                                          const Ref<Node>& parent) const {
    const Ref<PanelBom> panel = SpawnAs<PanelBom>(pooler, _prefab, parent);
    if (!panel) {
        return nullptr;
    }
    panel->Init(_type, element);
    // Set only when configured; otherwise the panel keeps the effect it already has for that
    // status.
    if (_defFinishEff) {
        panel->SetStatusEffect(PanelStatus::Dissable, _defFinishEff);
    }
    panel->SetIconSprite(SpriteOf(_iconSetting, element));
    panel->SetTodisappearEffect(_todisappearEffect);
    panel->SetFrame(ElementColor(element));
    // One sound serves every element, copied so that the callback does not capture the setting.
    // NONE leaves the panel silent.
    const SoundAssets::SE sound = _se;
    panel->OnDisableCallback.Add([sound](Ref<PanelBase>) { PlayCommon(sound); });
    return panel;
}

PanelSettingDamage::ElementSoundSetting::ElementSoundSetting() : _element(Tamsel::Element::None) {}

DESCRIBE(PanelSettingDamage) {
    FIELDS(_prefab);
    OPTIONAL_FIELDS(_defFinishEff, _iconSetting, _elementSoundSettings, _damageBehavior);
}

Ref<PanelBase> PanelSettingDamage::MakePanel(IObjectGenerator& pooler, Tamsel::Element element,
                                             const Ref<Node>& parent) const {
    const Ref<PanelDamage> panel = SpawnAs<PanelDamage>(pooler, _prefab, parent);
    if (!panel) {
        return nullptr;
    }
    panel->Init(_type, element);
    panel->SetStatusEffect(PanelStatus::Dissable, _defFinishEff);
    // Made with the first panel and then shared by all panels of this setting. It holds a copy of
    // _damageBehavior, so a change to that field afterwards does not reach the panels.
    if (!_behaviorOfPanels) {
        _behaviorOfPanels = std::make_shared<const DamageBehaviorOfSetting>(_damageBehavior);
    }
    // The static cast is unchecked and relies on the field holding the type created just above.
    panel->SetDamageBehavior(std::static_pointer_cast<const DamageBehaviorOfSetting>(_behaviorOfPanels));
    panel->SetIconSprite(SpriteOf(_iconSetting, element));
    panel->SetFrame(ElementColor(element));
    if (const ElementSoundSetting* sounds = FindEntry(_elementSoundSettings, element)) {
        const SoundAssets::SE sound = sounds->_dissableSound;
        panel->OnChangeStateCallback.Add([sound](Ref<PanelBase>, PanelStatus status) {
            if (status == PanelStatus::Chain) {
                PlayCommon(sound);
            }
        });
    }
    return panel;
}

// Applies the damage either on the arrival of a missile or immediately. If the missile is switched
// off, or the battle, the direction manager or the panel is absent, the damage is applied
// directly, so it is not lost for want of a visual.
void PanelSettingDamage::DamagePanelBehavior::ShotDamage(const std::shared_ptr<const DamagePanelCalclator>& calculator,
                                                         const Ref<PanelDamage>& panel) const {
    const auto battle = PuzzleBattle::Instance();
    const auto directions = PanelGimmickDirectionMgr::Instance();
    if (ShotMissaile && battle && directions && panel) {
        Action<> hit;
        if (calculator) {
            // The callback shares ownership of the calculator, which must live until the missile
            // lands, possibly after the panel is gone. Without a calculator the missile still
            // flies, with an empty hit.
            hit = [calculator] { calculator->Apply(); };
        }
        directions->ShotMissile(true, hit, panel->Owner().Position(), battle->RotationAnchorPosition(), MissileColor);
    } else if (calculator) {
        calculator->Apply();
    }
}

} // namespace Tamsel::Battle::Puzzle
