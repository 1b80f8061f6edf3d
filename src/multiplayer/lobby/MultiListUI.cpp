/*
 * Fills the lobby's battle list from an answer and passes taps on with the battle's id. SetList
 * clears the old boxes, adds one per battle and pairs it by index with the settings that the
 * caller worked out. The box then spreads the battle over its own setters, each of which skips the
 * parts that its prefab lacks. A tap travels from the box's button to the box's event and from
 * there to the list's event.
 */
#include "multiplayer/lobby/MultiListUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/MultiEnums.h"

#include <cmath>

namespace Tamsel::Multi {

// Only the tap area is required. The other parts may be unset, so a setter has to check a part
// before using it.
DESCRIBE(MultiListBoxUI) {
    FIELDS(_tapArea);
    OPTIONAL_FIELDS(_bannerImage, _bossName, _bossElementRed, _bossElementBlue, _bossElementGreen, _bossElementYellow,
                    _bossHpSlider, _gages, _hpRatio, _joinNum, _remainingTimeHour, _remainingTimeMinute, _winImage,
                    _loseImage, _continueImage);
}

DESCRIBE(MultiListUI) {
    FIELDS(_multiBoxList);
    OPTIONAL_FIELDS(_battleCountText, _emptyDisplay);
}

namespace {

void Show(const Ref<Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

} // namespace

void MultiListBoxUI::SetMultiListBoxUI(const MultiBattleDto& battle, std::shared_ptr<const Sprite> banner,
                                       const std::string& bossName, int element, int /*gauges*/) {
    // The button is wired here and not at creation, so a box that was never filled does not answer
    // a tap.
    _tapArea.SetListener(Bind(this, [this] { OnTapArea(); }));
    SetBanner(std::move(banner));
    SetName(bossName);
    SetElement(element);
    SetHP(static_cast<float>(battle.Percentage), battle.GageRatio);
    SetMemberNum(battle.MemberCount);
    SetRemainingTime(battle.BattleSeconds);
    SetResultType(battle.Result, battle.Continue);
}

void MultiListBoxUI::SetBanner(std::shared_ptr<const Sprite> sprite) {
    if (_bannerImage) {
        _bannerImage->SetSprite(std::move(sprite));
    }
}

void MultiListBoxUI::SetName(const std::string& name) {
    if (_bossName) {
        _bossName->SetText(name);
    }
}

// At most one mark is shown. An element that matches none of the four, such as the -1 of a battle
// without a boss element, hides them all.
void MultiListBoxUI::SetElement(int element) {
    Show(_bossElementRed, element == static_cast<int>(Element::Red));
    Show(_bossElementBlue, element == static_cast<int>(Element::Blue));
    Show(_bossElementGreen, element == static_cast<int>(Element::Green));
    Show(_bossElementYellow, element == static_cast<int>(Element::Yerrow));
}

// The gauges stand for whole bars and the slider for the broken one. With three gauges and a
// gageRatio of 2.4, the first two show (1 and 2 are below 2.4), the third is hidden and the slider
// stands at 0.4. A box without gauges leaves its slider alone too and tells the hit points by the
// text only.
void MultiListBoxUI::SetHP(float ratio, float gageRatio) {
    if (!_gages.empty()) {
        // Full hit points need their own case: a whole gageRatio such as 3.0 has no fraction, so
        // the other branch would empty the slider and, by its strict comparison, hide the third
        // gauge.
        if (ratio == 100) {
            for (const Ref<Node>& gauge : _gages) {
                Show(gauge, true);
            }
            if (_bossHpSlider) {
                _bossHpSlider->SetValueWithoutNotify(1);
            }
        } else {
            for (size_t index = 0; index < _gages.size(); ++index) {
                Show(_gages[index], static_cast<float>(index + 1) < gageRatio);
            }
            if (_bossHpSlider) {
                _bossHpSlider->SetValueWithoutNotify(gageRatio - std::floor(gageRatio));
            }
        }
    }
    if (_hpRatio) {
        // The cast cuts the fraction off and does not round: 57.9 reads "57%".
        _hpRatio->SetText(fmt::format("{}%", static_cast<int>(ratio)));
    }
}

void MultiListBoxUI::SetMemberNum(int count) {
    if (_joinNum) {
        _joinNum->SetText(std::to_string(count));
    }
}

// With both texts, 5430 seconds read 1 and 30; with the minute text alone they read 90. Seconds
// left over are dropped. A box with only the hour text shows nothing new.
void MultiListBoxUI::SetRemainingTime(int64_t seconds) {
    if (_remainingTimeHour && _remainingTimeMinute) {
        _remainingTimeHour->SetText(std::to_string(seconds / 3600));
        _remainingTimeMinute->SetText(std::to_string(seconds % 3600 / 60));
    } else if (_remainingTimeMinute) {
        // Alone, the minute text tells all the minutes left.
        _remainingTimeMinute->SetText(std::to_string(seconds / 60));
    }
}

// Each case sets both images, so a later call leaves no mark of an earlier result. The continue
// mark depends on the state alone and can stand beside either of them.
void MultiListBoxUI::SetResultType(MultiResultType result, MultiContinueType state) {
    switch (result) {
    case MultiResultType::Lose:
        Show(_winImage, false);
        Show(_loseImage, true);
        break;
    case MultiResultType::Win:
        Show(_winImage, true);
        Show(_loseImage, false);
        break;
    case MultiResultType::None:
        Show(_winImage, false);
        Show(_loseImage, false);
        break;
    }
    Show(_continueImage, state == MultiContinueType::Fill);
}

// A null response still clears the list, but it hides the empty display and leaves the count text
// as it was, because no answer is not the same as an answer without battles.
void MultiListUI::SetList(const std::shared_ptr<const MultiListResponse>& response,
                          const std::vector<BattleSettings>& settings, const std::vector<int>& gauges) {
    if (_battleCountText && response) {
        _battleCountText->SetText(fmt::format("{}/{}", response->CurrentRoomCount, response->MaxRoomCount));
    }
    _multiBoxList.Clear();
    Show(_emptyDisplay, response && response->Battles.empty());
    if (!response) {
        return;
    }
    for (size_t index = 0; index < response->Battles.size(); ++index) {
        const MultiBattleDto& battle = response->Battles[index];
        const Ref<UISImpleScrollViewNode> node = _multiBoxList.Add(battle.BattleId);
        const Ref<MultiListBoxUI> box = node ? node->Owner().GetComponent<MultiListBoxUI>() : nullptr;
        // The box has already been added by now. A battle without settings therefore keeps its
        // place in the list, unfilled and without a tap handler.
        if (!box || index >= settings.size()) {
            continue;
        }
        // The id is captured by value, since `battle` refers into the response, which may be gone
        // by the time of the tap.
        box->UntilDisabled(box->OnTapArea.Add(Bind(this, [this, id = battle.BattleId] { OnTapArea(id); })));
        const BattleSettings& entry = settings[index];
        box->SetMultiListBoxUI(battle, entry._bossSprite, entry._bossName, entry._bossElement,
                               index < gauges.size() ? gauges[index] : 0);
    }
}

} // namespace Tamsel::Multi
