/*
 * Requests the support candidates of a quest and shows them on plates that are reused from one
 * answer to the next. SendRequest starts the Request routine, which may fade the old plates out
 * before it calls the server, and Apply fills the plates from the answer. The active flag of the
 * _loading node doubles as the mark of a request under way. Plate callbacks lead to the choice,
 * the detail scene or the long-tap timer that EachFrame runs down. Hiding the list empties the
 * plates but keeps the answer, from which WhenEnabled rebuilds them.
 */
#include "outgame/party/support/FrendSelectUI.h"

#include "api/client/INetworkManager.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/characters/detail/CharacterDetailScene.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/party/support/SurpportUserPanel.h"
#include "story/tutorial/guide/TutorialGuideManager.h"
#include "userdata/records/OwnedRecords.h"
#include "util/arguments/ParamArguments.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::TeamBuild {

DESCRIBE(FrendSelectUI) {
    FIELDS(_prefab, _updateBtn, _displayBtn, _contentsFolder, _loading);
    OPTIONAL_FIELDS(_inDelay);
}

void FrendSelectUI::WhenCreated() {
    _updateBtn.SetListener(Bind(this, [this] { SendRequest(true); }));
    _displayBtn.SetListener(Bind(this, [this] {
        _dispDetail = !_dispDetail;
        ApplyDisp();
    }));
    // This is the default action; an owner that wants another must set OnDispDetail after
    // creation, or it is overwritten here.
    OnDispDetail = Bind(this, &FrendSelectUI::OpenDetail);
}

void FrendSelectUI::WhenDisabled() {
    // Worked out before Dispose, which deactivates the plates and would make the answer false
    // every time.
    _hiddenWhileShown = Loading() || std::ranges::any_of(_plates, [](const Ref<SurpportUserPanel>& plate) {
                            return plate && plate->Owner().ActiveSelf();
                        });
    Dispose();
}

void FrendSelectUI::WhenEnabled() {
    // The flag is used up here, so the first enabling, or one after hiding an empty list, does
    // nothing and leaves the request to the owner.
    if (!std::exchange(_hiddenWhileShown, false)) {
        return;
    }
    if (Loading() || !_answer) {
        // The request's routine ended with the list's hiding, its answer unheard.
        SetLoading(false);
        // SendRequest refuses while Loading() is true, hence the reset just before. No fade is
        // needed, as Dispose has already hidden the plates.
        SendRequest(false);
        return;
    }
    // Apply forgets the choice, so it is copied first. The same answer fills the plates in the
    // same order, so this plate shows the same candidate again. OnPanelFocusChanged is not called,
    // since the choice has not changed.
    const Ref<SurpportUserPanel> chosen = _selected;
    Apply(_answer);
    if (chosen && chosen->Owner().ActiveSelf()) {
        _selected = chosen;
        chosen->SetSelected(true);
    }
}

bool FrendSelectUI::Loading() const {
    return _loading && _loading->ActiveSelf();
}

void FrendSelectUI::SetLoading(bool loading) {
    if (_loading) {
        _loading->SetActive(loading);
    }
}

void FrendSelectUI::SendRequest(bool fadeAll) {
    if (Loading()) {
        return;
    }
    StartRoutine(Request(fadeAll));
}

Routine FrendSelectUI::Request(bool fadeAll) {
    // Set before the fade, so another press of the update button is refused during the animation
    // as well.
    SetLoading(true);
    if (fadeAll) {
        co_await FadeOutAll();
    }
    if (!Quest) {
        SetLoading(false);
        co_return;
    }
    const SupportMemberRequest request{Quest->GroupId, Quest->StageId, Quest->QuestId};
    co_await GameMainManager::Instance()->SendRequest<SupportMemberResponse>(
        [request](INetworkManager& api, auto answer) { api.GetSupportCharacters(request, answer); },
        Bind(this, [this](const std::shared_ptr<SupportMemberResponse>& answer) { Apply(answer); }));
}

void FrendSelectUI::Apply(const std::shared_ptr<const SupportMemberResponse>& answer) {
    if (!Home::HomeCommon::Instance()) {
        return;
    }
    // The plates are refilled without their marks, so what was chosen before is forgotten with them.
    _selected = nullptr;
    // When WhenEnabled passes _answer itself, this is a harmless self-assignment.
    _answer = answer;
    const int count = answer ? static_cast<int>(answer->Supports.size()) : 0;
    // Covers both the candidates and any plates left over. With 3 candidates and 5 plates, plates
    // 3 and 4 are hidden; with 5 candidates and 3 plates, two more are made. Plates are never
    // removed from the vector.
    const int length = std::max(count, static_cast<int>(_plates.size()));
    for (int i = 0; i < length; ++i) {
        if (i >= count) {
            _plates[i]->Owner().SetActive(false);
            continue;
        }
        if (i >= std::ssize(_plates)) {
            _plates.push_back(MakePlate());
        }
        // Taken only after the push_back, which may move the elements and leave an earlier
        // reference dangling.
        const Ref<SurpportUserPanel>& plate = _plates[i];
        plate->Set(std::make_shared<SupportMemberData>(answer->Supports[i]));
        plate->SetDispDetail(_dispDetail);
        plate->Owner().SetActive(true);
        // Each plate enters a little after the one before: at the default 0.05, plate 3 waits 0.15
        // s.
        plate->Play("In", _inDelay * static_cast<float>(i));
    }
    SetLoading(false);
    if (TutorialGuideManager::IsWait(WaitTag::サポーター表示)) {
        if (count > 0) {
            // Added after Play, which drops earlier end handlers. With no candidates no animation
            // would ever end, so the other branch releases the tutorial at once.
            _plates.front()->OnAnimationEnd().Add(this,
                                                  [] { TutorialGuideManager::ResetWait(WaitTag::サポーター表示); });
        } else {
            TutorialGuideManager::ResetWait(WaitTag::サポーター表示);
        }
    }
}

Ref<SurpportUserPanel> FrendSelectUI::MakePlate() {
    const Ref<SurpportUserPanel> plate = Instantiate(_prefab, _contentsFolder);
    plate->Owner().SetLocalPosition(Vec3(0));
    // The callbacks are set once for the life of the plate and take the pack as an argument, so
    // they still fit when Apply refills it. A pack that is no supporter's, or has no user info,
    // gives owner id 0, which OpenDetail answers with the error message.
    plate->OnIconClick = Bind(this, [this](CharacterPack pack) {
        const auto* supporter = dynamic_cast<const StatusUISurpportParamPack*>(pack.get());
        if (OnDispDetail) {
            OnDispDetail(supporter && supporter->UserInfo ? supporter->UserInfo->OwnerUserId : 0, pack);
        }
    });
    plate->OnPlateClick = Bind(this, &FrendSelectUI::OnPlateClick);
    plate->OnDraggableEvent = Bind(this, [this](Ref<SurpportUserPanel>, CharacterPack pack, DraggableItemEvent event) {
        OnDraggableEvent(std::move(pack), event);
    });
    return plate;
}

void FrendSelectUI::OnPlateClick(Ref<SurpportUserPanel> plate, CharacterPack pack) {
    if (_selected) {
        _selected->SetSelected(false);
    }
    // Clicking the chosen plate again takes the choice back, and listeners receive a null pack for
    // it. The mark was already removed above.
    if (plate == _selected) {
        _selected = nullptr;
        if (OnPanelFocusChanged) {
            OnPanelFocusChanged(nullptr);
        }
        return;
    }
    _selected = plate;
    plate->SetSelected(true);
    if (OnPanelFocusChanged) {
        OnPanelFocusChanged(std::move(pack));
    }
}

void FrendSelectUI::OpenDetail(int ownerId, CharacterPack pack) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    if (ownerId < 1 || !pack) {
        main->ShowError(NoUserMessage);
        return;
    }
    main->SetNowLoading(true);
    main->NetworkManager()->GetCharacterDetail<SupportUserCharacterResponse>(
        ownerId, pack->ID(), [](const std::shared_ptr<SupportUserCharacterResponse>& answer) {
            // The manager is fetched again rather than captured, because it may be gone when the
            // answer arrives.
            const Ref<GameMainManager> main = GameMainManager::Instance();
            if (!main) {
                return;
            }
            // Comes before the checks, so the loading display also ends when the answer is empty.
            main->SetNowLoading(false);
            if (!answer || !answer->Character) {
                main->ShowError(NoUserMessage);
                return;
            }
            GameSceneManager::Instance()->MoveNextOverlapScene(
                SceneID::CharacterDetail, ParamArguments::Of({{TamselDefine::SupportCharacter, answer}}), true);
        });
}

void FrendSelectUI::OnDraggableEvent(CharacterPack pack, DraggableItemEvent event) {
    // Any event other than a press on a filled plate cancels the long tap, sliding off included.
    if (event == DraggableItemEvent::Down && pack) {
        _click = true;
        _tapTime = LongTapSeconds;
        _param = std::move(pack);
    } else {
        TapClear();
    }
}

void FrendSelectUI::TapClear() {
    _click = false;
    _tapTime = 0;
    _param = nullptr;
}

void FrendSelectUI::EachFrame() {
    if (_tapTime <= 0) {
        return;
    }
    _tapTime -= Time::Delta();
    if (_tapTime <= 0 && _param) {
        // TapClear must follow, as it drops _param; it also zeroes the timer, so the jump happens
        // once per press.
        CharacterDetail::CharacterDetailScene::JumpForFriend(_param);
        TapClear();
    }
}

void FrendSelectUI::Dispose() {
    // Only contents, visibility and end handlers go; the plates, _answer and _selected remain for
    // WhenEnabled.
    for (const Ref<SurpportUserPanel>& plate : _plates) {
        if (plate && plate->Owner().ActiveSelf()) {
            plate->Dispose();
            plate->Owner().SetActive(false);
            plate->OnAnimationEnd().Clear();
        }
    }
}

void FrendSelectUI::ApplyDisp() {
    for (const Ref<SurpportUserPanel>& plate : _plates) {
        // Hidden plates can be skipped: Apply gives them the current setting when it shows them
        // again.
        if (plate && plate->Owner().ActiveSelf()) {
            plate->SetDispDetail(_dispDetail);
        }
    }
}

Routine FrendSelectUI::FadeOutAll() {
    const auto counted = std::make_shared<int>(0);
    for (const Ref<SurpportUserPanel>& plate : _plates) {
        if (!plate->Owner().ActiveSelf()) {
            // A hidden plate plays nothing and is counted at once. With 5 plates, 2 of them
            // hidden, the count starts at 2 and three end handlers bring it to 5. With no plates
            // the wait ends immediately.
            ++*counted;
            continue;
        }
        // A play drops the end handlers of the one before, so the handler follows it.
        plate->Play("Out");
        plate->OnAnimationEnd().Set([plate, counted] {
            if (plate) {
                plate->Dispose();
            }
            ++*counted;
        });
    }
    const auto total = static_cast<int>(_plates.size());
    co_await Until([counted, total] { return *counted >= total; });
}

} // namespace Tamsel::TeamBuild
