#pragma once

#include "Prelude.h"
#include "engine/core/Property.h"
#include "masterdata/dto/MultiDtos.h"

#include <array>
#include <memory>

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
struct RefQuestMaster;
}

namespace Tamsel::Map::Event {
class EventImage;
}

namespace Tamsel::Multi {

/// The quest of a co-operative challenge.
struct MultiChallengeQuestData {
    int mapId = 0;
    int stageId = 0;
    int questId = 0;

    bool operator==(const MultiChallengeQuestData&) const = default;
};

/// What team building shows of a co-operative challenge: its quest and the item that opening a room needs.
class MultiChallengeData {
public:
    static constexpr size_t _itemLength = 1;
    using ItemSlot = std::shared_ptr<Property<MultiItemDto>>;

    Property<MultiChallengeQuestData>& OnQuestData() { return _questData; }
    const std::array<ItemSlot, _itemLength>& OnItemDto() const { return _itemDto; }

    void SetQuestData(int mapId, int stageId, int questId) { _questData.SetValue({mapId, stageId, questId}); }

    /// Empties every slot, then gives record i a new entry in slot i. Records beyond the slots are left out.
    void SetItemBoxDto(const std::vector<MultiItemDto>& items);

private:
    Property<MultiChallengeQuestData> _questData;
    std::array<ItemSlot, _itemLength> _itemDto;
};

/// The needed-item panel of a co-operative challenge: the item with the count needed and owned, the alerts that items
/// are lacking or that no more rooms may be opened, and the challenge button.
class MultiNeedItem : public Component {
    DESCRIBED(MultiNeedItem, Component);

public:
    bool AlertShortageItem() const;
    bool AlertMaxCreateBattle() const;

    /// Nothing for a slot that is not there; a null item leaves the slot empty.
    void SetItemInfo(const std::optional<ItemID>& item, int needed, int slot);
    void SetChallengeButton(bool shown);
    void SetShortageFlg(bool shown);
    void SetMaxCreateBattle(bool shown);

private:
    std::vector<Ref<Node>> _itemAnchors;
    Ref<Node> _challengeButton;
    Ref<Node> _alertShortageItem;
    Ref<Node> _alertMaxCreateBattle;
};

/// The header of a co-operative quest: its stage's banner and its name.
class MultiResult : public Component {
    DESCRIBED(MultiResult, Component);

public:
    /// The banner of the quest's stage, none for a stage without a row, and the quest's name.
    void SetMultiResult(const RefQuestMaster& quest);

private:
    Ref<Map::Event::EventImage> _bannerImage;
    Ref<Text> _stageName;
};

} // namespace Tamsel::Multi
