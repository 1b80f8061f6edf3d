#pragma once

#include "Prelude.h"
#include "masterdata/enums/BuffEnumsFwd.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/PanelEnumsFwd.h"
#include "util/extensions/EnumFlags.h"

#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Battle::Combat {

/// The side that a tag's action concerns; it chooses the tag's frame.
ENUM(BattleTargetTag, int32_t, Party, Enemy, Puzzle);

/// What a shot does.
ENUM(BattleShotTag, int32_t, None = 0, Attack = 1, Heal = 2, Buff = 4, Revival = 8);
BIT_SET(BattleShotTag);

/// A short label that describes one action in a skill or ability description.
class EfficacyTagNode {
public:
    virtual ~EfficacyTagNode() = default;

    virtual BattleTargetTag Target() const = 0;
    virtual std::string GetText() const = 0;
};

/// A word for attack, heal or revival, followed by the icons of the buffs that the shot gives.
class EfficacyShotTag final : public EfficacyTagNode {
public:
    struct BuffNode {
        /// Of no element.
        BuffNode();
        BuffNode(BuffKind kind, Tamsel::Element element) : Kind(kind), elem(element) {}

        BuffKind Kind{};
        Tamsel::Element elem;
    };

    BattleShotTag Shot = BattleShotTag::None;
    std::vector<BuffNode> Buffs;

    void AddShotTag(BattleShotTag shot) { Shot |= shot; }
    void SetTarget(BattleTargetTag target) { _target = target; }

    BattleTargetTag Target() const override { return _target; }
    std::string GetText() const override;

private:
    BattleTargetTag _target = BattleTargetTag::Party;
};

/// The panels that a board action takes, and what they become.
class EfficacyPanelTag final : public EfficacyTagNode {
public:
    /// The panels taken are those of a shape rather than of some kinds.
    bool Figure = false;
    int Befor = 0;
    int After = 0;

    /// Bits 0 to 5 name elements, bit 6 + t the panel type t; None leaves either out.
    static int ConvertBit(PanelType type, Tamsel::Element elm);

    /// The name of a bit set: the highest panel type that has a name, else the colours of plain panels (none for three
    /// colours or more, which are too many to name), else empty.
    static std::optional<std::string> GetPanelText(int flag);

    BattleTargetTag Target() const override { return BattleTargetTag::Puzzle; }
    std::string GetText() const override;
};

} // namespace Tamsel::Battle::Combat
