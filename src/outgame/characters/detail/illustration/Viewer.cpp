/*
 * Runs a carousel of a character's dress illustrations and the zoomed view of the one in the
 * centre. One number, scrollPosition, places everything: each card lies one threshold further
 * along than the card before it, and PlaceCards turns that value into a pose between two
 * neighbouring displayInfos. Swipes, inertia and tweens only change this number, while the state
 * machine decides which of them is at work. Init must come before any sequence change, and leaves
 * the carousel hidden until FrameIn. A tap zooms a card only at rest, and swiping stays off until
 * the zoom-out has ended.
 */
#include "outgame/characters/detail/illustration/Viewer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/managers/PlayerCharacterMasterManager.h"
#include "outgame/characters/status/window/PCDetailWindow.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/models/Thumbnail.h"
#include "userdata/UserPossessions.h"
#include "userdata/records/OwnedRecords.h"
#include "util/extensions/ComponentEx.h"

#include <cfloat>

namespace Tamsel::SpecialIllustration {

DESCRIBE(Illustration) {
    FIELDS(image, _animator);
    METHODS(OnEndAnimation, OnClick);
    type.States("_animator", {AnimationNameZoomIn, AnimationNameZoomOut});
}

DESCRIBE(Viewer) {
    FIELDS(displayInfos, thumbnailPrefab, thumbnailsRoot, swipeHandler, illustration);
    OPTIONAL_FIELDS(velocityCoefficient, inertia, deceleration, pager, pagerThreshold, pagerDuration,
                    frameInOutDuration);
}

// The illustration

void Illustration::Set(std::shared_ptr<IllustrationModel> value) {
    model = std::move(value);
    // The previous picture is let go before the next one is requested into the same image.
    _picture.Dispose();
    _picture.Load(Format(PlayerCharacterMasterManager::IllustAssetNameFormat, model->CharacterId(), model->DressId()),
                  Bind(image, &Image::SetSprite));
}

void Illustration::ZoomIn() {
    // The end of the last zoom-out left the node inactive, so it is switched on before the
    // trigger.
    Owner().SetActive(true);
    _animator->SetTrigger(AnimationNameZoomIn);
}

void Illustration::ZoomOut(Action<> complete) {
    onComplete = std::move(complete);
    _animator->SetTrigger(AnimationNameZoomOut);
}

// Both zooms report their end here, but only the zoom-out hides the node and calls back.
void Illustration::OnEndAnimation(const std::string& state) {
    if (state != AnimationNameZoomOut) {
        return;
    }
    Owner().SetActive(false);
    // A copy is called, so the callback may start another ZoomOut, which replaces onComplete,
    // without destroying the function that is running.
    if (const Action<> complete = onComplete) {
        complete();
    }
}

void Illustration::OnClick() {
    if (model && model->OnClick) {
        model->OnClick();
    }
}

// The carousel

void Viewer::Init(int characterId) {
    Dispose();
    // The scroll distance between neighbouring cards, and also the width PlaceCards assumes for a
    // slot: 4 display infos give 0.25.
    threshold = displayInfos.empty() ? 0 : 1.0f / static_cast<float>(displayInfos.size());
    const auto tables = MasterManager::Current().PCItem;
    const auto player = UserPossessions::Current();
    int index = 0;
    for (const auto& dress : tables->PCDressMaster()) {
        if (dress->Id != characterId) {
            continue;
        }
        auto model = std::make_shared<ThumbnailModel>();
        model->Index = index++;
        model->Master = dress;
        // Without player data the cards are still made, but none gets a Possession.
        if (player) {
            for (const auto& owned : player->HasDresses().GetDatas()) {
                if (owned && owned->CharacterId == characterId && owned->DressId == dress->DressId) {
                    model->Possession = owned;
                    break;
                }
            }
        }
        model->OnClick = Bind(this, &Viewer::OnClickThumbnail);
        const Ref<Thumbnail> card = Instantiate(thumbnailPrefab, thumbnailsRoot);
        card->Owner().SetActive(true);
        card->Set(model);
        if (!displayInfos.empty()) {
            card->SetDisplayInfo(displayInfos.back());
        }
        thumbnails.push_back(card);
    }
    pagerValues.clear();
    // pagerValues holds the scroll position that centres each card. With a centre slot from 0.5 to
    // 0.75, a threshold of 0.25 and 3 cards, these are 0.5, 0.25 and 0. The names run against the
    // numbers: scrollMin, 0.5, is the larger end and belongs to the first card, and scrollMax,
    // 0.75 - 3 * 0.25 = 0, to the last.
    if (displayInfos.size() > DisplayInfoCenterIndex) {
        const DisplayInfo& center = displayInfos[DisplayInfoCenterIndex];
        for (size_t card = 0; card < thumbnails.size(); ++card) {
            pagerValues.push_back(center.Min - static_cast<float>(card) * threshold);
        }
        scrollMin = center.Min;
        scrollMax = center.Max - threshold * static_cast<float>(thumbnails.size());
    }
    // At 1 or above PlaceCards uses the last pose, so every card waits there.
    scrollPosition = 1;
    _tweens.clear();
    swipeHandler->Init(this);
    Owner().SetActive(false);
    SetupSequences();
}

void Viewer::Dispose() {
    for (const Ref<Node>& child : thumbnailsRoot->Children()) {
        // The prefab's node may lie under the same root, and Init still needs it to make the next
        // cards.
        if (child != Ref<Node>(thumbnailPrefab->Owner())) {
            child->SetParent(nullptr);
            Destroy(child);
        }
    }
    thumbnails.clear();
}

void Viewer::SetupSequences() {
    stateMachine = std::make_shared<StateMachine<Sequence>>(this);
    stateMachine->AddState(Sequence::None);
    stateMachine->AddState(Sequence::FrameIn, Bind(this, &Viewer::StartFrameIn));
    stateMachine->AddState(Sequence::FrameOut, Bind(this, &Viewer::StartFrameOut));
    stateMachine->AddState(Sequence::Idle, Bind(this, [this] { velocity = Vec2(0); }));
    stateMachine->AddState(Sequence::Swipe, Bind(this, [this] { velocity = Vec2(0); }), Bind(this, &Viewer::StepSwipe));
    // Has no action on entry, because it lives on the velocity left by the last swipe; Idle and
    // Swipe set that to zero.
    stateMachine->AddState(Sequence::Inertia, {}, Bind(this, &Viewer::StepInertia));
    stateMachine->AddState(Sequence::Adsorb, Bind(this, &Viewer::StartAdsorb));
    stateMachine->SetCurrentState(Sequence::None);
}

void Viewer::ChangeSequence(Sequence sequence) {
    if (stateMachine) {
        stateMachine->ChangeState(sequence);
    }
}

Sequence Viewer::CurrentSequence() const {
    return stateMachine ? stateMachine->CurrentState() : Sequence::None;
}

void Viewer::EachFrame() {
    // Tweens run before the test for cards, so an opening or closing without any still reaches its
    // end.
    StepTweens();
    if (thumbnails.empty()) {
        return;
    }
    if (stateMachine) {
        stateMachine->Update(Time::Delta());
    }
    // The lower bound is scrollMax, as positions fall towards the last card. The opening and
    // closing switch the clamp off because they travel outside this range.
    if (scrollClamp) {
        scrollPosition = std::clamp(scrollPosition, scrollMax, scrollMin);
    }
    PlaceCards();
    previousPosition = scrollPosition;
}

void Viewer::PlaceCards() {
    if (displayInfos.empty() || threshold <= 0) {
        return;
    }
    const int last = static_cast<int>(displayInfos.size()) - 1;
    for (size_t card = 0; card < thumbnails.size(); ++card) {
        // With a threshold of 0.25 and the position at 0.35, the second card has the value 0.6. In
        // a slot that starts at 0.5 the rest is 0.1, which gives a blend ratio of 0.4 with the
        // next slot. A value below every slot stays at the start of slot 0.
        const float value = scrollPosition + static_cast<float>(card) * threshold;
        int slot = 0;
        float rest = 0;
        if (value >= 1) {
            slot = last;
        } else {
            for (int candidate = 0; candidate <= last; ++candidate) {
                if (displayInfos[candidate].Min <= value && value < displayInfos[candidate].Max) {
                    slot = candidate;
                    rest = value - displayInfos[candidate].Min;
                    break;
                }
            }
        }
        // The last slot has no successor to blend with, so its pose is used as it is.
        const DisplayInfo pose =
            slot >= last ? displayInfos[last]
                         : DisplayInfo::Calcurate(displayInfos[slot + 1], displayInfos[slot], rest / threshold);
        thumbnails[card]->SetDisplayInfo(pose);
    }
}

void Viewer::TweenTo(float to, float seconds, Action<> then) {
    _tweens.push_back(Tween{.from = scrollPosition, .to = to, .seconds = seconds, .then = std::move(then)});
}

void Viewer::StepTweens() {
    // Each runs to its end whatever the carousel does meanwhile, so that an opening or a closing that a touch
    // interrupts still ends, and ends its animation.
    std::vector<Action<>> ended;
    for (Tween& tween : _tweens) {
        tween.elapsed += Time::Delta();
        // A tween of no length ends on its first step, and the division by zero is avoided.
        const float ratio = tween.seconds <= 0 ? 1 : std::min(tween.elapsed / tween.seconds, 1.0f);
        scrollPosition = tween.from + (tween.to - tween.from) * ratio;
        if (ratio >= 1) {
            tween.ended = true;
            ended.push_back(std::move(tween.then));
        }
    }
    // Callbacks run only after the loop and the removal, so one that starts a tween or clears the
    // list cannot upset the iteration.
    std::erase_if(_tweens, [](const Tween& tween) { return tween.ended; });
    for (const Action<>& then : ended) {
        if (then) {
            then();
        }
    }
}

void Viewer::StartFrameIn() {
    // A snap that a closing cut short stopped with the hidden carousel; the opening places the cards afresh.
    _tweens.clear();
    _isAnimation = true;
    Owner().SetActive(true);
    for (const Ref<Thumbnail>& card : thumbnails) {
        card->SetDisplayInfo(displayInfos.back());
    }
    scrollClamp = false;
    scrollPosition = displayInfos.back().Min;
    // It comes to rest on the first card. A tap zooms the card that the carousel last settled on, so that card must
    // be the first too: kept from an earlier opening, the centred card would not open and one off centre would.
    currentThumbnailIndex = 0;
    TweenTo(scrollMin, frameInOutDuration, Bind(this, [this] {
                scrollClamp = true;
                _isAnimation = false;
                ChangeSequence(Sequence::Idle);
            }));
}

void Viewer::StartFrameOut() {
    _isAnimation = true;
    scrollClamp = false;
    // Brings the last card to value 0 and all earlier ones below it: 3 cards at 0.25 end at -0.5.
    // The maximum keeps the unsigned subtraction from wrapping when there are no cards.
    const float gone = 0 - threshold * static_cast<float>(std::max<size_t>(thumbnails.size(), 1) - 1);
    TweenTo(gone, frameInOutDuration, Bind(this, [this] {
                _isAnimation = false;
                Owner().SetActive(false);
                ChangeSequence(Sequence::None);
            }));
}

void Viewer::StepSwipe() {
    scrollPosition += velocity.x * velocityCoefficient;
}

void Viewer::StepInertia() {
    // Slows by a fixed amount per frame, whatever the frame's length. Once the speed is within one
    // step of zero it becomes zero, so it cannot swing back and forth: with a deceleration of 2, a
    // speed of 5 goes to 3 and then to 0.
    if (velocity.x >= 0) {
        velocity.x -= deceleration.x;
    } else {
        velocity.x += deceleration.x;
    }
    if (std::abs(velocity.x) <= deceleration.x + FLT_MIN) {
        velocity.x = 0;
    }
    if (velocity.x == 0) {
        ChangeSequence(Sequence::Idle);
    }
    scrollPosition += velocity.x * velocityCoefficient;
}

void Viewer::StartAdsorb() {
    direction = Direction::None;
    const float drag = swipeHandler->DragDelta.x;
    // A drag longer than pagerThreshold moves on by one card even if it covered less than half the
    // distance; a shorter one settles on the nearest card.
    if (std::abs(drag) > pagerThreshold) {
        direction = drag > 0 ? Direction::Left : Direction::Right;
    }
    int card = 0;
    const int count = static_cast<int>(pagerValues.size());
    if (direction != Direction::None) {
        // The scroll range ends at the last card, so a swipe onward from it leaves the position in no interval.
        // Counted as the first card there, the swipe would page back to the second; it counts as the last.
        if (count > 0 && scrollPosition <= pagerValues.back()) {
            card = count - 1;
        }
        // Finds the two cards the position lies between and takes the earlier. With pager values
        // 0.5, 0.25 and 0, a position of 0.4 gives card 0: a swipe to the left-hand card stays
        // with it, and one to the right goes on to card 1.
        for (int candidate = 0; candidate + 1 < count; ++candidate) {
            if (pagerValues[candidate] >= scrollPosition && scrollPosition > pagerValues[candidate + 1]) {
                card = candidate;
                break;
            }
        }
        if (direction == Direction::Right) {
            ++card;
        }
    } else {
        // Each card owns half a threshold on either side: at 0.25 apart, a position of 0.35 is 0.1
        // from the card at 0.25 and settles there.
        const float half = threshold / 2;
        for (int candidate = 0; candidate < count; ++candidate) {
            const float offset = scrollPosition - pagerValues[candidate];
            if (-half <= offset && offset < half) {
                card = candidate;
                break;
            }
        }
    }
    // Going right from the last card counts one too far, and this brings it back.
    card = std::clamp(card, 0, std::max(count - 1, 0));
    currentThumbnailIndex = card;
    if (pagerValues.empty()) {
        ChangeSequence(Sequence::Idle);
        return;
    }
    TweenTo(pagerValues[card], pagerDuration, Bind(this, [this] { ChangeSequence(Sequence::Idle); }));
}

void Viewer::OnBeginSwipe(Vec2) {
    velocity = Vec2(0);
    ChangeSequence(Sequence::Swipe);
}

void Viewer::OnSwipe(Vec2 delta) {
    // Only the latest movement is kept; StepSwipe and StepInertia turn it into scrolling.
    velocity = delta;
}

void Viewer::OnEndSwipe(Vec2, bool swiped) {
    // Inertia wins over the pager. Without either, the carousel rests where it was let go.
    if (inertia) {
        ChangeSequence(Sequence::Inertia);
    } else if (swiped && pager) {
        ChangeSequence(Sequence::Adsorb);
    } else {
        ChangeSequence(Sequence::Idle);
    }
}

Ref<Status::PCDetailWindow> Viewer::Window() const {
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    if (const Ref<Status::PCDetailWindow> window = common ? common->PCDetailWindow() : nullptr) {
        return window;
    }
    // Without the home layer, as in the gallery, it is the window that the viewer lies in.
    return Owner().GetComponentInParent<Status::PCDetailWindow>();
}

void Viewer::OnClickThumbnail(const ThumbnailModel& model) {
    // Only the settled card reacts, only at rest, and only if Has() holds for its model.
    if (CurrentSequence() != Sequence::Idle || model.Index != currentThumbnailIndex || !model.Has()) {
        return;
    }
    swipeHandler->SetEnabled(false);
    auto zoomed = std::make_shared<IllustrationModel>();
    zoomed->Master = model.Master;
    // Runs on a tap on the zoomed picture. The swipe handler, menu and button list come back only
    // when the zoom-out has ended, and the menu and window are looked up again then, as either may
    // be absent.
    zoomed->OnClick = Bind(this, [this] {
        illustration->ZoomOut(Bind(this, [this] {
            swipeHandler->SetEnabled(true);
            if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
                common->EnableCmnMenu();
            }
            if (const Ref<Status::PCDetailWindow> window = Window()) {
                window->GetButtonList()->FrameIn();
            }
        }));
    });
    // The model goes in before the zoom starts, since it carries both the picture and the tap that
    // closes it.
    illustration->Set(zoomed);
    illustration->ZoomIn();
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->DisableCmnMenu();
    }
    if (const Ref<Status::PCDetailWindow> window = Window()) {
        window->GetButtonList()->FrameOut();
    }
}

} // namespace Tamsel::SpecialIllustration
