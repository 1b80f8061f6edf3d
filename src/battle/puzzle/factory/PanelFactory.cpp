/*
 * Loads the battle's panel skin and makes panels from its settings, handing the nodes to and from
 * the pooler. Ready starts the load, Loaded falls back to the default skin if needed, and UseSkin
 * ends the wait that IsReady reports. Every panel goes through the SpawnPanel overload that takes
 * a setting, which wires its callbacks and announces it; GeneratePanel adds the transition that
 * shows it. Being ready does not promise a skin, so methods that need one test _factory.
 */
#include "battle/puzzle/factory/PanelFactory.h"

#include "battle/puzzle/board/PuzzleBattle.h"
#include "battle/puzzle/factory/PanelFactorySetting.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Layers.h"
#include "util/extensions/ComponentEx.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel::Battle::Puzzle {

DESCRIBE(PanelFactory) {
    FIELDS(_folder, _pooler);
    OPTIONAL_FIELDS(_sortingLayer, _layerSetting, _overrideFactory);
}

int PanelFactory::LayersData::MainLayer() const {
    return Layers::FromName(MainLayerName);
}

int PanelFactory::LayersData::UpperLayer() const {
    return Layers::FromName(UpperLayerName);
}

void PanelFactory::Ready() {
    _factory = nullptr;
    _loaded = false;
    const auto battle = PuzzleBattle::Instance();
    if (!battle) {
        // Nothing can be loaded without a battle, so the factory reports ready at once instead of
        // keeping its callers waiting.
        _loaded = true;
        return;
    }
    // Numbers each load so that a late answer can be told from the current one. If Ready runs
    // twice, the first answer carries 1 while _loads is 2, and it is ignored.
    const int load = ++_loads;
    battle->LoadSetting(Format(SkinPath, battle->PanelSkinName()),
                        Bind(this, [this, load](std::shared_ptr<Asset> asset) {
                            if (load == _loads) {
                                Loaded(std::move(asset), false);
                            }
                        }));
}

void PanelFactory::Loaded(std::shared_ptr<Asset> asset, bool fallback) {
    if (!asset && !fallback) {
        const auto battle = PuzzleBattle::Instance();
        // Keeps the number of the running load, as the default skin is the second step of the same
        // request. A later Ready thereby cancels this step too.
        const int load = _loads;
        if (battle) {
            battle->LoadSetting(Format(SkinPath, DefaultSkinName), Bind(this, [this, load](std::shared_ptr<Asset> got) {
                                    if (load == _loads) {
                                        Loaded(std::move(got), true);
                                    }
                                }));
            return;
        }
    }
    // Reached with a null asset when the default skin is missing as well. The cast then gives
    // null, and the factory becomes ready but its spawns by type return null.
    UseSkin(std::dynamic_pointer_cast<const PanelFactorySetting>(std::shared_ptr<const Asset>(asset)));
}

void PanelFactory::UseSkin(std::shared_ptr<const PanelFactorySetting> skin) {
    _factory = std::move(skin);
    _loaded = true;
    if (_factory) {
        for (const auto& setting : _factory->Settings()) {
            // Lets each setting prepare its templates before panels are made from them.
            if (setting) {
                setting->Loaded();
            }
        }
    }
}

Ref<PanelBase> PanelFactory::SpawnPanel(PanelType type, Tamsel::Element element, Vec2 location) {
    // The returned pointer belongs to the skin, which _factory keeps alive during the spawn.
    const PanelSettingBase* setting = _factory ? _factory->GetSetting(type) : nullptr;
    return setting ? SpawnPanel(*setting, element, location) : nullptr;
}

Ref<PanelBase> PanelFactory::SpawnPanel(const PanelSettingBase& setting, Tamsel::Element element, Vec2 location) {
    if (!_pooler) {
        return nullptr;
    }
    const Ref<PanelBase> panel = setting.MakePanel(*_pooler, element, _folder);
    if (!panel) {
        return nullptr;
    }
    panel->SetLocation(location);
    panel->OnDisableCallback.Add(&CountClash);
    panel->OnChangeSelectCallback.Add(this, [this](Ref<PanelBase> selected, bool on) { OnSelected(selected, on); });
    // Hidden before the panel is announced; the listeners of OnPanelSpawn get it placed and wired
    // but not yet visible.
    panel->Owner().SetActive(false);
    panel->SetFocus(false);
    OnPanelSpawn(panel);
    return panel;
}

// The transition starts after OnPanelSpawn has run, so listeners see the panel before it begins to
// appear.
Ref<PanelBase> PanelFactory::GeneratePanel(PanelType type, Tamsel::Element element, Vec2 location,
                                           PanelGenerateType generate) {
    const Ref<PanelBase> panel = SpawnPanel(type, element, location);
    if (panel) {
        panel->TransGenerate(generate, 1, 0);
    }
    return panel;
}

Ref<PanelBase> PanelFactory::GeneratePanel(const PanelSettingBase& setting, Tamsel::Element element, Vec2 location,
                                           PanelGenerateType generate) {
    const Ref<PanelBase> panel = SpawnPanel(setting, element, location);
    if (panel) {
        panel->TransGenerate(generate, 1, 0);
    }
    return panel;
}

void PanelFactory::DespawnPanel(const Ref<PanelBase>& panel) {
    if (!panel) {
        return;
    }
    // Announced first, while the panel still has its node and state; after the pooler takes the
    // node it may be reused.
    OnPanelDespawn(panel);
    if (_pooler) {
        _pooler->Despawn(Ref<Node>(&panel->Owner()));
    }
}

void PanelFactory::AddAddition(const Ref<PanelBase>& panel, int additionId) {
    // A skin without covers makes this a no-op.
    if (_factory && _factory->Additions()) {
        _factory->Additions()->AddAddition(panel, additionId);
    }
}

std::shared_ptr<const Sprite> PanelFactory::GetPanelIcon(PanelType type, Tamsel::Element element) const {
    return _factory ? _factory->GetPanelIcon(type, element) : nullptr;
}

void PanelFactory::OnSelected(const Ref<PanelBase>& panel, bool selected) const {
    if (panel) {
        // A selected panel moves to the upper layer, "Effect" by default, and returns to the main
        // layer, "Puzzle" by default, when deselected.
        ComponentEx::SyncLayer(&panel->Owner(), selected ? _layerSetting.UpperLayer() : _layerSetting.MainLayer());
    }
}

// Hung on each panel's disable callback, so the battle's tally per type grows when a panel is
// disabled, not when it is despawned. Being static, it needs no living factory.
void PanelFactory::CountClash(const Ref<PanelBase>& panel) {
    if (const auto battle = PuzzleBattle::Instance(); battle && panel) {
        battle->AddPanelClash(panel->GetPanelType());
    }
}

void PanelFactory::DestoryObject() {
    OnPanelSpawn.Clear();
    OnPanelDespawn.Clear();
}

} // namespace Tamsel::Battle::Puzzle
