#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/AbilityEnums.h"
#include "masterdata/enums/BuffEnumsFwd.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/PanelEnumsFwd.h"

#include <string>

namespace Tamsel {

/// Something that rides on a panel until it is worn away.
struct PanelAdditionMaster {
    int16_t AdditionID = 0;
    uint8_t Kind = 0; ///< Selects one of the board's addition settings.
    uint8_t Durability = 0;

    RECORD(PanelAdditionMaster, AdditionID, Kind, Durability);
};

/// How much a damage panel hurts.
struct PanelDamageMaster {
    int DamagePanelId = 0;
    int16_t Param = 0;
    Tamsel::Element Element{};
    PanelAttEfficacyBase Kind{};

    RECORD(PanelDamageMaster, DamagePanelId, Param, Element, Kind);
};

/// The shape that a board action covers.
struct PanelFigureMaster {
    int FigureId = 0;
    std::string Fugure; ///< Lines of numbers between commas, the top row first.

    RECORD(PanelFigureMaster, FigureId, Fugure);
};

/// One kind of panel that a board action looks for.
struct PanelPickMaster {
    int16_t PickupId = 0;
    uint8_t Id = 0;
    int16_t Priority = 0; ///< The highest is taken first.
    Tamsel::PanelType PanelType{};
    Tamsel::Element Element{}; ///< None matches every colour.

    bool Matches(Tamsel::PanelType type, Tamsel::Element element) const;

    RECORD(PanelPickMaster, PickupId, Id, Priority, PanelType, Element);
};

/// A special panel, put together from attachments.
struct PanelUniqueMaster {
    int UniqueId = 0;
    std::string UniquePanelName; ///< Names its settings asset.
    Tamsel::PanelType PanelType{};
    uint8_t Restrict = 0; ///< The three bits read below.

    bool CanTap() const { return Restrict & 0b001; }
    bool CanCatch() const { return Restrict & 0b010; }
    bool CanLink() const { return Restrict & 0b100; }

    RECORD(PanelUniqueMaster, UniqueId, UniquePanelName, PanelType, Restrict);
};

/// One attachment of a unique panel.
struct PanelUniqueAttMaster {
    int UniqueId = 0;
    uint8_t AttId = 0;
    uint8_t Bind = 0;
    uint8_t React = 0;
    PanelAttachment Kind{};
    TargetKind Target{};

    /// The moments at which it acts, one bit each.
    int Timings() const { return React & 0x1F; }

    RECORD(PanelUniqueAttMaster, UniqueId, AttId, Bind, React, Kind, Target);
};

/// The details of a hurting attachment.
struct PanelUniqueAttDamageMaster {
    int UniqueId = 0;
    uint8_t AttId = 0;
    int16_t Param = 0;
    Tamsel::Element Element{};
    PanelAttEfficacyBase Kind{};

    RECORD(PanelUniqueAttDamageMaster, UniqueId, AttId, Param, Element, Kind);
};

/// One buff of a buffing attachment.
struct PanelUniqueAttBuffMaster {
    int UniqueId = 0;
    uint8_t AttId = 0;
    uint8_t BuffId = 0;
    uint8_t Turn = 0; ///< 0 lasts for ever.
    int16_t HitRate = 0;
    uint8_t RandomOwner = 0;
    BuffKind Kind{};
    BuffKind TargetBuff{};
    Tamsel::Element Element{};
    int16_t BaseParam = 0;

    /// Rows with the same joint id are alternatives to each other.
    int JointId() const { return RandomOwner != 0 ? RandomOwner : BuffId; }

    RECORD(PanelUniqueAttBuffMaster, UniqueId, AttId, BuffId, Turn, HitRate, RandomOwner, Kind, TargetBuff, Element,
           BaseParam);
};

/// How many hits a unique panel takes.
struct PanelUniqueAttDurabilityMaster {
    int UniqueId = 0;
    uint8_t AttId = 0;
    uint8_t Durability = 0;

    RECORD(PanelUniqueAttDurabilityMaster, UniqueId, AttId, Durability);
};

/// The details of a healing attachment.
struct PanelUniqueAttHealMaster {
    int UniqueId = 0;
    uint8_t AttId = 0;
    int16_t Param = 0;
    PanelAttEfficacyBase Kind{};

    RECORD(PanelUniqueAttHealMaster, UniqueId, AttId, Param, Kind);
};

} // namespace Tamsel
