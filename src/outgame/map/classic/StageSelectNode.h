#pragma once

#include "masterdata/dto/QuestDtos.h"
#include "masterdata/icons/ItemIconCtrl.h"

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Tamsel::Map {

/// One stage of a list of stages: shown while it has a stage, covered while locked, with the item that opens it.
class StageSelectNode : public Component {
    DESCRIBED(StageSelectNode, Component);

public:
    void SetStage(std::optional<StageDto> stage);

private:
    Ref<Node> _disableObject;
    Ref<Node> _blind;
    ItemIconCtrl _needItemIcon;
    Ref<Text> _needItemNum;
    Ref<Text> _itemLockMsg;
    Ref<Text> _closeMsg;
    Ref<Animator> _animator;
};

} // namespace Tamsel::Map
