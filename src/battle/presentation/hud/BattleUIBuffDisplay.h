#pragma once

#include "Prelude.h"
#include "masterdata/enums/BuffEnumsFwd.h"
#include "masterdata/table/Rows.h"

#include <optional>
#include <vector>

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
struct RefBuffMaster;
} // namespace Tamsel

namespace Tamsel::Battle {
class BuffCtrl;
class UnitScore;
} // namespace Tamsel::Battle

namespace Tamsel::Battle::Presentation {

/// The page clock of all buff lines: it ticks in one frame every few seconds, and every line turns its page then.
class BattleUIBuffIconFactory final : public Component {
    DESCRIBED(BattleUIBuffIconFactory, Component);

public:
    bool Advance() const { return _advance; }
    void SetAdvance(bool advance) { _advance = advance; }

    float BuffDisplaySwitchSpan = 3;

private:
    void EachLateFrame() override;

    bool _advance = false;
    float delay = 0;
};

/// A unit's buffs as a line of icons, a page at a time, newest first.
class BattleUIBuffDisplay final : public Component {
    DESCRIBED(BattleUIBuffDisplay, Component);

public:
    /// Follows the buffs of a score from now on; none only empties the line.
    void Init(const std::shared_ptr<UnitScore>& score, const Ref<BattleUIBuffIconFactory>& factory);
    void UpdateBuff(BuffKind kind, bool present);
    /// The page step of this frame.
    void UpdateDisplay();
    void UpdateDisplay(int next, bool force);
    void RemoveAll();
    void Dispose() { RemoveAll(); }
    /// Stops following the buffs of the score that was joined.
    void Unjoin();

    int Page() const { return _page; }
    int Count() const { return static_cast<int>(_disps.size()); }

private:
    void WhenEnabled() override { UpdateDisplay(0, true); }

    Ref<Text> _text;
    int lim = 5;
    bool horizontal = false;
    std::vector<Row<RefBuffMaster>> _disps;
    Ref<BattleUIBuffIconFactory> _factory;
    bool _skip = false;
    int _page = 0;
    Subscription _buffs;
};

/// The member detail's line of buff icons, which pages on its own.
class MemberDitailUIBuffIcons final : public Component {
    DESCRIBED(MemberDitailUIBuffIcons, Component);

public:
    void Ready(const BuffCtrl& ctrl);
    void UpdateDisplay(int next, bool force);
    int Page() const { return _page; }

private:
    void EachFrame() override;

    Ref<Text> _text;
    int lim = 5;
    Ref<BattleUIBuffIconFactory> _factory;
    std::optional<std::vector<BuffKind>> _buffs;
    int _page = 0;
    bool _skip = false;
};

} // namespace Tamsel::Battle::Presentation
