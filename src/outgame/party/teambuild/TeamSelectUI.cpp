/*
 * Turns two buttons into one decision: the first press stores its result and runs the callback,
 * and later presses are dropped until Retry or SetUp puts the result back to None. SetUp fills the
 * party and quest views, and Begin then starts the party view and the animation.
 */
#include "outgame/party/teambuild/TeamSelectUI.h"

#include "engine/reflect/Describe.h"
#include "outgame/map/model/QuestData.h"
#include "outgame/party/details/QuestDetailCtrl.h"
#include "outgame/party/slots/PartyUICtrl.h"

namespace Tamsel::TeamBuild {

DESCRIBE(TeamSelectUI) {
    FIELDS(_partyUI, _startBtn, _formationBtn);
    OPTIONAL_FIELDS(_questDetail, _tabs);
    type.States({"Action"});
}

void TeamSelectUI::WhenCreated() {
    AutoDisableAnimatorCtrl::WhenCreated();
    _tabs.Init();
    _startBtn.SetListener(Bind(this, [this] { Decide(EResult::Yes); }));
    _formationBtn.SetListener(Bind(this, [this] { Decide(EResult::Formation); }));
}

void TeamSelectUI::Decide(EResult result) {
    if (Decided()) {
        return;
    }
    Result = result;
    // Result is already set, so a callback that calls Retry really does reopen the buttons.
    if (OnResultCallBack) {
        OnResultCallBack(result);
    }
}

void TeamSelectUI::SetUp(const std::shared_ptr<const QuestDto>& quest) {
    const auto data = quest ? std::make_shared<Map::QuestData>(*quest) : nullptr;
    _partyUI->SetUp();
    if (_questDetail) {
        _questDetail->SetQuest(data);
    }
    _tabs.Set(0);
    Result = EResult::None;
    SetFirstFrame();
}

void TeamSelectUI::Begin() {
    _partyUI->Begin();
    Play();
}

void TeamSelectUI::Dispose() {
    _partyUI->Dispose();
}

void TeamSelectUI::ResetUI() {
    _partyUI->ResetUI();
}

} // namespace Tamsel::TeamBuild
