/*
 * Turns link lengths, critical values and element pairs into the numbers that damage and healing
 * are scaled by. A link-ratio table is decoded from a binary asset, and the combat settings reach
 * it through a weak pointer, so they never keep it alive and fall back to 100 percent once it is
 * gone. The element part builds its weakness map on first use and derives both the relation and
 * the damage ratio from it.
 */
#include "battle/core/settings/CombatSetting.h"

#include "battle/core/manager/BattleManager.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/CharacterTraits.h"

#include <cstring>

namespace Tamsel::Battle {

LinkRatioMaster::LinkRatioMaster(const std::string& name) : Path(Format(MasterDataPath, name)) {}

// The object must be owned by a shared_ptr, because the callback finds it through weak_from_this.
// Invalid is settled at once without a loader, otherwise only when the callback runs.
void LinkRatioMaster::Init() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (!manager || !manager->AssetBundleLoader) {
        Invalid = true;
        return;
    }
    // The table may be gone by the time the file arrives; it is then nobody's.
    manager->AssetBundleLoader->Load<TextAsset>(Path, _abRes,
                                                [self = weak_from_this()](const std::shared_ptr<TextAsset>& asset) {
                                                    if (const std::shared_ptr<LinkRatioMaster> table = self.lock()) {
                                                        table->Invalid = !table->Load(asset);
                                                    }
                                                });
}

bool LinkRatioMaster::Load(const std::shared_ptr<const TextAsset>& asset) {
    if (!asset) {
        return false;
    }
    return Load(std::string_view(asset->Text()));
}

bool LinkRatioMaster::Load(std::string_view bytes) {
    // Dropped before the size check, so bytes without a whole entry leave no table rather than the
    // old one. An odd last byte is ignored: 5 bytes give 2 entries.
    datas.reset();
    const size_t count = bytes.size() / 2;
    if (count == 0) {
        return false;
    }
    std::vector<int> table(count);
    for (size_t i = 0; i < count; ++i) {
        // The unsigned casts stop a byte above 127 from spreading its sign into the other half;
        // the sign comes back only with int16_t. Bytes 2C 01 give 300, FF FF give -1.
        const auto low = static_cast<uint8_t>(bytes[2 * i]);
        const auto high = static_cast<uint8_t>(bytes[2 * i + 1]);
        table[i] = static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
    }
    datas = std::move(table);
    return true;
}

int LinkRatioMaster::operator[](int link) const {
    if (link < 0 || !datas || datas->empty()) {
        return 100;
    }
    return (*datas)[std::min<size_t>(static_cast<size_t>(link), datas->size() - 1)];
}

} // namespace Tamsel::Battle

namespace Tamsel::Setting::Battle {

DESCRIBE(CombatSetting) {
    OPTIONAL_FIELDS(_atkSetting, _healSetting, _criticalSetting);
}

float CombatSetting::CalcAttackRate(int link) const {
    // Locking once keeps the table alive during the lookup. An entry of 150 with a BypassRatio of
    // 1 gives 1.5.
    const auto table = linkMaster();
    const int rate = table ? (*table)[link] : 100;
    return static_cast<float>(rate) * _atkSetting.BypassRatio / 100;
}

float CombatSetting::CalcHealRate(int link) const {
    const auto table = linkMaster();
    const int rate = table ? (*table)[link] : 100;
    return static_cast<float>(rate) * _healSetting.HealRatio / 100;
}

int CombatSetting::CalcCriticalRatio(int ratioValue, int border) const {
    if (_criticalSetting._RatioThreshold == 0) {
        return 0;
    }
    // With the defaults, a value of 800 and a border of 1 give 800 / 400 = 2 steps, so 20.
    return _criticalSetting._RatioThresholdValue * Math::Divide(border * ratioValue, _criticalSetting._RatioThreshold);
}

int CombatSetting::CalcCriticalScale(int scaleValue, int border) const {
    if (_criticalSetting._ScaleThreshold == 0) {
        return 0;
    }
    // The factor of 100 lets parts of a threshold count: by default 600 with a border of 1 gives
    // 60000 / 3000 = 20, then 50 x 20 / 100 = 10.
    return Math::Divide(_criticalSetting._ScaleThresholdValue *
                            Math::Divide(scaleValue * border * 100, _criticalSetting._ScaleThreshold),
                        100);
}

} // namespace Tamsel::Setting::Battle

namespace Tamsel::Setting {

DESCRIBE(ElementSetting) {
    OPTIONAL_FIELDS(_congenericAtkRatio, _congenericEffect, _weekDamageRatio, _strongDamageRatio, _weakSet);
}

ElementSetting::ElementJointSetting::ElementJointSetting()
    : _element(Tamsel::Element::None), _weak(Tamsel::Element::None) {}

void ElementSetting::Ready() const {
    if (_weaks) {
        return;
    }
    // Filled locally and moved in only when complete, so a refused table stays unbuilt and the
    // next call throws again. Once built, later changes to _weakSet have no effect.
    std::map<Tamsel::Element, Tamsel::Element> weaks;
    for (const ElementJointSetting& joint : _weakSet) {
        if (!weaks.emplace(joint._element, joint._weak).second) {
            throw std::invalid_argument(Format("The weakness table lists {} twice", EnumName(joint._element)));
        }
    }
    _weaks = std::move(weaks);
}

Tamsel::Element ElementSetting::GetWeak(Tamsel::Element element) const {
    Ready();
    const auto found = _weaks->find(element);
    return found == _weaks->end() ? Tamsel::Element::None : found->second;
}

ElementRelation ElementSetting::GetRelation(Tamsel::Element attack, Tamsel::Element defence) const {
    // If A is weak to B, B attacking A is Strong and A attacking B is Weak. This test comes first,
    // so two elements weak to each other are Strong both ways.
    if (attack == GetWeak(defence)) {
        return ElementRelation::Strong;
    }
    if (defence == GetWeak(attack)) {
        return ElementRelation::Weak;
    }
    return ElementRelation::None;
}

float ElementSetting::GetDamageRatio(ElementRelation relation) const {
    switch (relation) {
    case ElementRelation::Weak:
        return _strongDamageRatio;
    case ElementRelation::Strong:
        return _weekDamageRatio;
    default:
        return 1;
    }
}

} // namespace Tamsel::Setting
