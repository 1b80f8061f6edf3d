#pragma once

#include "masterdata/enums/PanelEnumsFwd.h"

namespace Tamsel::Battle::Puzzle {

/// A cover that may lie over a panel, as the panel sees it.
class IPanelAddition {
public:
    virtual ~IPanelAddition() = default;

    virtual bool Tappable() const = 0;
    virtual bool Linkable() const = 0;
    virtual bool Caughtable() const = 0;
    virtual bool Peg() const = 0;
    virtual bool Valid() const = 0;
    virtual bool IsIncludedLinkCount() const = 0;

    /// True when the cover took the link in place of the panel. Emulating changes nothing.
    virtual bool ReactLink(PanelAdditionalKind ignored, bool emulate) = 0;

    /// True when the cover took the hit of an explosion.
    virtual bool ReactCaught(PanelAdditionalKind ignored) = 0;
};

/// No cover at all; one instance is shared by every panel.
class PanelAdditionEmpty final : public IPanelAddition {
public:
    bool Tappable() const override { return true; }
    bool Linkable() const override { return true; }
    bool Caughtable() const override { return true; }
    bool Peg() const override { return false; }
    bool Valid() const override { return false; }
    bool IsIncludedLinkCount() const override { return true; }
    bool ReactLink(PanelAdditionalKind, bool) override { return false; }
    bool ReactCaught(PanelAdditionalKind) override { return false; }
};

} // namespace Tamsel::Battle::Puzzle
