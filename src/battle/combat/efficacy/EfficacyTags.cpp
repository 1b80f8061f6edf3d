/*
 * Builds the short texts of description tags from the battle text table. A shot tag is one word
 * plus buff icons; a panel tag joins a "before" and an "after" name. Panel sets travel as bit
 * flags that ConvertBit packs and GetPanelText unpacks, so the two must agree on the bit layout.
 * Without the battle master data the texts come out empty.
 */
#include "battle/combat/efficacy/EfficacyTags.h"

#include "masterdata/MasterManager.h"
#include "masterdata/battle/BattleMasterItem.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/PanelEnums.h"

namespace Tamsel::Battle::Combat {

namespace {

constexpr int PanelBitOffset = 6;
constexpr int ElementCount = 6;

std::string Text(BattleFontTextKind kind, int key) {
    const auto& battle = MasterManager::Current().BattleMasterItems;
    if (!battle) {
        return {};
    }
    return battle->GetText(kind, key).value_or(std::string());
}

bool Empty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

} // namespace

EfficacyShotTag::BuffNode::BuffNode() : elem(Tamsel::Element::None) {}

std::string EfficacyShotTag::GetText() const {
    std::string text;
    // A shot may carry several flags but gets one word: revival wins over heal, and heal over
    // attack. A shot with only the buff flag gets no word, just its icons.
    if (HasAny(Shot, BattleShotTag::Revival)) {
        text = Text(BattleFontTextKind::ShotTag, 2);
    } else if (HasAny(Shot, BattleShotTag::Heal)) {
        text = Text(BattleFontTextKind::ShotTag, 1);
    } else if (HasAny(Shot, BattleShotTag::Attack)) {
        text = Text(BattleFontTextKind::ShotTag, 0);
    }
    const auto& battle = MasterManager::Current().BattleMasterItems;
    for (const BuffNode& buff : Buffs) {
        if (const Row<RefBuffMaster> row = battle ? battle->GetBuff(buff.Kind) : nullptr) {
            text += row->MakeIconName(buff.elem);
        }
    }
    return text;
}

// Type 0 with element 2 gives 64 | 4 = 68, which GetPanelText reads back as the name of element 2.
int EfficacyPanelTag::ConvertBit(PanelType type, Tamsel::Element elm) {
    int bits = 0;
    if (type != PanelType::None) {
        bits |= 1 << (PanelBitOffset + static_cast<int>(type));
    }
    if (elm != Tamsel::Element::None) {
        bits |= 1 << static_cast<int>(elm);
    }
    return bits;
}

std::optional<std::string> EfficacyPanelTag::GetPanelText(int flag) {
    for (int type = static_cast<int>(PanelType::HolyBuff); type >= 0; --type) {
        if ((flag & (1 << (PanelBitOffset + type))) == 0) {
            continue;
        }
        if (type > 0) {
            std::string name = Text(BattleFontTextKind::PanelName, type);
            if (!name.empty()) {
                return name;
            }
            // A type without a name is passed over, so a lower type in the same set can still name
            // it.
            continue;
        }
        // Colours are read only when the bit of type 0 is set. A flag with element bits alone,
        // such as 4, ends in the empty string below.
        int colours = 0;
        for (int element = 0; element < ElementCount; ++element) {
            colours += (flag >> element) & 1;
        }
        if (colours >= 3) {
            return std::nullopt;
        }
        std::string names;
        for (int element = 0; element < ElementCount; ++element) {
            if ((flag & (1 << element)) != 0) {
                names += Text(BattleFontTextKind::ElementL, element);
            }
        }
        return names;
    }
    return std::string();
}

std::string EfficacyPanelTag::GetText() const {
    const std::optional<std::string> after = GetPanelText(After);
    // A figure tag shows a fixed word in place of the kinds in Befor.
    const std::optional<std::string> before = Figure ? Text(BattleFontTextKind::UpDown, 4) : GetPanelText(Befor);
    const bool hasBefore = !Empty(before);
    const bool hasAfter = !Empty(after);
    // GetText treats a missing name and an empty one alike, so a side with three or more colours
    // counts as having no name. Both names are joined by text 5; a lone one takes text 2 or 3 as
    // its ending, and with neither, text 2 stands alone.
    if (hasBefore && hasAfter) {
        return *before + Text(BattleFontTextKind::UpDown, 5) + *after;
    }
    if (hasBefore) {
        return *before + Text(BattleFontTextKind::UpDown, 2);
    }
    if (hasAfter) {
        return *after + Text(BattleFontTextKind::UpDown, 3);
    }
    return Text(BattleFontTextKind::UpDown, 2);
}

} // namespace Tamsel::Battle::Combat
