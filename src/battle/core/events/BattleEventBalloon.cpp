/*
 * Shows a speaker's line in a balloon that slides in and out, one routine per step of a battle
 * script. OpenBalloon prepares the contents while the balloon is hidden or still showing the
 * previous line, and the other routines then arm the skip button, wait, or send the balloon away.
 * Display is the state they share: it decides whether the next opening plays "In". The skip button
 * has one listener at a time, so EnableSkip and WaitTap replace each other's.
 */
#include "battle/core/events/BattleEventBalloon.h"

#include "engine/reflect/Describe.h"
#include "masterdata/character/CharacterRows.h"
#include "masterdata/managers/MasterDataManager.h"
#include "story/talk/BalloonController.h"
#include "ui/icons/characters/UICharaImage.h"

namespace Tamsel::Battle {

DESCRIBE(BattleEventBalloon) {
    FIELDS(_balloon, _charaIcon, _skipBtn, _positions);
    type.States({"In", "Out"});
}

// The sign of the offset points into the parent: Top uses anchor 1 and -170, so it sits 170 below
// the upper edge, while Bottom uses anchor 0 and 170, so it sits 170 above the lower one.
BattleEventBalloon::BattleEventBalloon()
    : _positions{
          {BalloonPosition::Top, 1, -170}, {BalloonPosition::Center, 0.5f, 0}, {BalloonPosition::Bottom, 0, 170}} {}

Routine BattleEventBalloon::OpenBalloon(int charaId, uint32_t dressId, std::string overrideName, std::string text,
                                        BalloonPosition pos) {
    _balloon->Clear();
    const auto character = MasterDataManager::Instance().PCMaster()[charaId];
    // Takes the tap away from the previous line, so a late tap cannot act on the new one while its
    // picture loads.
    _skipBtn.SetEnable(false);
    _skipBtn.SetListener(nullptr);
    // A position without an entry leaves the balloon where it last stood.
    const auto placement = std::ranges::find(_positions, pos, &Position::Type);
    if (placement != _positions.end()) {
        Node& self = Owner();
        self.SetAnchors(Vec2(0, placement->anchor), Vec2(1, placement->anchor));
        self.SetAnchoredPosition(Vec2(0.5f, placement->offset));
    }
    if (!Display) {
        // A balloon on the screen keeps its look and changes only its contents.
        SetFirstFrame("In");
    }
    // The cast keeps only the low eight bits, so dress ids must stay within 0 to 255; 257 would
    // load as 1.
    _charaIcon->Load(charaId, static_cast<uint8_t>(dressId));
    // Name and text wait for the picture so that they change together; the wait also ends if the
    // icon is destroyed.
    co_await Until([icon = _charaIcon] { return !icon || icon->Ready(); });
    // A speaker without a row has an empty name plate unless the script names it.
    const std::string name = !overrideName.empty() ? overrideName : character ? character->Name : std::string();
    _balloon->SetBalloon(name, CharacterPosition::Right, text);
    if (!Display) {
        Display = true;
        Play("In");
        co_await While([this] { return IsPlaying(); });
    }
    _balloon->Init();
}

Routine BattleEventBalloon::EnableSkip(float delay) {
    if (delay > 0) {
        co_await Seconds(delay);
    }
    _skipBtn.SetEnable(true);
    // A tap on a line still being written asks for the rest of it, and a tap on a finished line
    // changes nothing. Either one clears the listener.
    _skipBtn.SetListener(Bind(this, [this] {
        if (!_balloon->IsCompleteDisplayText()) {
            _balloon->IsUserEnd = true;
        }
        _skipBtn.SetListener(nullptr);
    }));
}

Routine BattleEventBalloon::WaitCompleteDisplay(float) {
    co_await Until([balloon = _balloon] { return !balloon || balloon->IsCompleteDisplayText(); });
}

Routine BattleEventBalloon::CloseBalloon(float delay) {
    if (delay > 0) {
        co_await Seconds(delay);
    }
    // Does not wait for "Out" to finish. Display falls at once, so an opening that follows plays
    // "In" again.
    Play("Out");
    Display = false;
}

Routine BattleEventBalloon::WaitTap() {
    const Flag tapped;
    _skipBtn.SetEnable(true);
    // Replaces a skip listener left by EnableSkip, so this tap only releases the wait and does not
    // complete the line.
    _skipBtn.SetListener(tapped.Setter());
    co_await Until(tapped);
    _skipBtn.SetListener(nullptr);
}

} // namespace Tamsel::Battle
