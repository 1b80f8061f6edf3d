#pragma once

#include "Prelude.h"

#include <string_view>

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel::Party {

/// One row of a machina's level bonuses, which the party screens' machina window and a battle's result list.
class GroupMachinaBonusNode final : public Component {
    DESCRIBED(GroupMachinaBonusNode, Component);

public:
    static constexpr char LevelFormat[] = "Lv.{0}";

    void Init(int level, std::string_view text, Color color);

private:
    Ref<Text> _level;
    Ref<Text> _bonus;
};

} // namespace Tamsel::Party
