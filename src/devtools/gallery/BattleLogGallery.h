#pragma once

#include "Prelude.h"

#include <memory>
#include <vector>

namespace Tamsel::Multi {
class AffectLogger;
class AtkLogger;
class CommonLogger;
class JoineUser;
} // namespace Tamsel::Multi

namespace Tamsel {

/// The gallery's page with a shared battle's log over a battle's sky: its buttons send the notices that partners'
/// messages would, in turn from three players: a join, a fever, a fall, a skill with its tags, a hit and a critical
/// hit.
class BattleLogGallery : public Component {
    DESCRIBED(BattleLogGallery, Component);

    void WhenStarted() override;
    void Join();
    void Fever();
    void Fall();
    void Skill();
    void Hit();
    void Critical();

    /// The next player of the three.
    std::shared_ptr<Multi::JoineUser> Next();

    std::shared_ptr<Multi::CommonLogger> _common;
    std::shared_ptr<Multi::AffectLogger> _affects;
    std::shared_ptr<Multi::AtkLogger> _hits;
    std::vector<std::shared_ptr<Multi::JoineUser>> _players;
    size_t _next = 0;
};

} // namespace Tamsel
