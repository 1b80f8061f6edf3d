/*
 * Holds a bounds-checked float array and lookups over lists of settings rows. A lookup scans from
 * the front, so the first row of a repeated key wins and an unknown key gives null. The row
 * pointers lead into the asset's own vector and last only while the asset lives and that vector is
 * unchanged.
 */
#include "battle/core/settings/OtherSettings.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/text/MainTexts.h"

#include <algorithm>

namespace Tamsel::Battle {

FixFloatArray::FixFloatArray(int length, float defaultValue) : _defaultValue(defaultValue) {
    // A negative length cast to size_t would ask for a huge list; such an array stays empty
    // instead.
    if (length > 0) {
        _list.assign(static_cast<size_t>(length), defaultValue);
    }
}

void FixFloatArray::Reset() {
    std::ranges::fill(_list, _defaultValue);
}

float FixFloatArray::operator[](int index) const {
    // Outside the list the answer is 0, not the default: with length 3 and default 1, index 2
    // starts at 1 and index 3 gives 0.
    return index < 0 || index >= Length() ? 0 : _list[static_cast<size_t>(index)];
}

void FixFloatArray::Set(int index, float value) {
    if (index >= 0 && index < Length()) {
        _list[static_cast<size_t>(index)] = value;
    }
}

} // namespace Tamsel::Battle

namespace Tamsel::Setting::Battle {

DESCRIBE(TreasureBoxSetting) {
    FIELDS(_pack);
}

const TreasureBoxSetting::ChestSetting* TreasureBoxSetting::operator[](int chestId) const {
    const auto found = std::ranges::find(_pack, chestId, &ChestSetting::ChestId);
    return found == _pack.end() ? nullptr : &*found;
}

std::vector<const TreasureBoxSetting::ChestSetting*> TreasureBoxSetting::GetAll() const {
    std::vector<const ChestSetting*> chests;
    for (auto chest = _pack.rbegin(); chest != _pack.rend(); ++chest) {
        chests.push_back(&*chest);
    }
    return chests;
}

DESCRIBE(DropGroupTypeSetting) {
    FIELDS(_groupSetting);
}

const DropGroupTypeSetting::GroupSetting* DropGroupTypeSetting::GetGroupSetting(MultiRewardGroupType type) const {
    const auto found = std::ranges::find(_groupSetting, type, &GroupSetting::_groupType);
    return found == _groupSetting.end() ? nullptr : &*found;
}

} // namespace Tamsel::Setting::Battle

namespace Tamsel::Setting {

DESCRIBE(AbilityTagSetting) {
    FIELDS(_tags);
}

const AbilityTagSetting::TagLabelSetting* AbilityTagSetting::operator[](int tagId) const {
    // Ids are compared as bytes, so only the low eight bits of the argument count: 261 finds the
    // same row as 5.
    const auto id = static_cast<uint8_t>(tagId);
    const auto found = std::ranges::find_if(_tags, [id](const TagLabelSetting& tag) { return tag.Id() == id; });
    return found == _tags.end() ? nullptr : &*found;
}

void AbilityTagSetting::TagLabelSetting::ApplyTitleFrame(const Ref<Image>& image) const {
    if (image) {
        image->SetSprite(_title);
    }
}

std::string AbilityTagSetting::TagLabelSetting::CommonText(const std::string& key) {
    return MainTexts::GetCommonTxt(key);
}

DESCRIBE(AbbilityResourcePackage) {
    FIELDS(_mainEffect);
}

} // namespace Tamsel::Setting
