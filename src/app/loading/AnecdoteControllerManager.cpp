/*
 * Keeps a cursor of three indices, for the anecdote, its passage and its line, and shows the
 * figure that tells them. Each getter builds on the one above it, so an index out of range yields
 * null there and at every level below. Init puts the cursor on the first line and starts the load,
 * and the Next methods then move it. NextLine also switches the motion of the figure, once there
 * is one. The cursor works without the figure, so the texts can be told while the load runs or
 * when it brings nobody.
 */
#include "app/loading/AnecdoteControllerManager.h"

#include "app/main/GameMainManager.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/core/Random.h"
#include "engine/reflect/Describe.h"
#include "masterdata/character/CharacterRows.h"
#include "masterdata/managers/MasterDataManager.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {
namespace {

// The signed size lets an index of -1 compare as out of range; it stands for "nothing chosen yet"
// before Init and in the middle of NextAnecdote.
template <class T> bool Has(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

} // namespace

// The character may be absent from the data; LoadCharacter then treats it like an id of 0.
DESCRIBE(AnecdoteControllerManager) {
    FIELDS(_anecdoteController);
    OPTIONAL_FIELDS(_anecdoteCharacter);
}

void AnecdoteControllerManager::Init(Ref<Node> anchor) {
    _currentAnecdoteIndex = _currentSettingIndex = _currentSentenceIndex = 0;
    StartRoutine(LoadCharacter(std::move(anchor)));
}

const AnecdoteController* AnecdoteControllerManager::GetCurrentAnecdote() const {
    return Has(_anecdoteController, _currentAnecdoteIndex) ? _anecdoteController[_currentAnecdoteIndex].get() : nullptr;
}

const AnecdoteSettings* AnecdoteControllerManager::GetCurrentSettings() const {
    const AnecdoteController* anecdote = GetCurrentAnecdote();
    return anecdote && Has(anecdote->Setting, _currentSettingIndex) ? anecdote->Setting[_currentSettingIndex].get()
                                                                    : nullptr;
}

const AnecdoteControllerManager::Line* AnecdoteControllerManager::GetCurrentLineSet() const {
    const AnecdoteSettings* passage = GetCurrentSettings();
    return passage && Has(passage->LineSet, _currentSentenceIndex) ? &passage->LineSet[_currentSentenceIndex] : nullptr;
}

// Both lower indices go to -1 before their step, so that the step lands on 0: with three passages
// in order, (-1 + 1) % 3 = 0. The line is set back again because NextSettings leaves it at 0, and
// only NextLine starts the motion of the line it reaches. After the last anecdote the getters give
// null.
const AnecdoteController* AnecdoteControllerManager::NextAnecdote() {
    ++_currentAnecdoteIndex;
    _currentSettingIndex = -1;
    NextSettings();
    _currentSentenceIndex = -1;
    NextLine();
    return GetCurrentAnecdote();
}

// With three passages, InOrder goes from 2 back to (2 + 1) % 3 = 0, while ClampForever stays at
// min(3, 2) = 2 and tells that passage again from its first line.
const AnecdoteSettings* AnecdoteControllerManager::NextSettings() {
    const AnecdoteController* anecdote = GetCurrentAnecdote();
    if (!anecdote || anecdote->Setting.empty()) {
        return nullptr;
    }
    const int count = static_cast<int>(anecdote->Setting.size());
    switch (anecdote->PlayMode) {
    case AnecdoteController::ePlayMode::InOrder:
        _currentSettingIndex = (_currentSettingIndex + 1) % count;
        break;
    case AnecdoteController::ePlayMode::Random:
        _currentSettingIndex = Random::Range(0, count);
        break;
    case AnecdoteController::ePlayMode::ClampForever:
        _currentSettingIndex = std::min(_currentSettingIndex + 1, count - 1);
        break;
    }
    // The old line index counted within the passage just left, and could lie beyond the end of
    // this one.
    _currentSentenceIndex = 0;
    return GetCurrentSettings();
}

const AnecdoteControllerManager::Line* AnecdoteControllerManager::NextLine() {
    const AnecdoteSettings* passage = GetCurrentSettings();
    if (!passage || passage->LineSet.empty()) {
        return nullptr;
    }
    if (Has(passage->LineSet, _currentSentenceIndex + 1)) {
        ++_currentSentenceIndex;
    } else if (passage->WrapMode == AnecdoteSettings::eWrapMode::ClampForever) {
        // The index stays on the last line, so GetCurrentLineSet still returns it and the caller
        // can show it once more.
        return nullptr;
    } else {
        NextSettings();
    }
    // The line is looked up afresh, since NextSettings may have changed the passage; it is null if
    // the new one has no lines.
    const Line* line = GetCurrentLineSet();
    if (_spineObject && line && !line->MotionName.empty()) {
        _spineObject->LoopMotion(line->MotionName);
    }
    return line;
}

Routine AnecdoteControllerManager::LoadCharacter(Ref<Node> anchor) {
    // GameMainManager creates the facade in its Init, which may come later than this component.
    co_await Until([] { return GameMainManager::Instance() && GameMainManager::Instance()->AssetBundleFacade(); });

    // The anecdotes are told even when nobody can be shown to tell them.
    _isLoadSpine = !_anecdoteCharacter || _anecdoteCharacter->CharaId <= 0;
    if (_isLoadSpine) {
        co_return;
    }
    const auto& characters = MasterDataManager::Instance().PCMaster();
    // The optional tells "no answer yet" from an answer with a null prefab. The callback holds a
    // copy of the cell that shares its content with this one.
    const Cell<std::optional<Ref<Skeleton>>> loaded;
    characters.LoadSpine(_anecdoteCharacter->CharaId, _anecdoteCharacter->DressId,
                         [loaded](Ref<Skeleton> prefab) { loaded.Set(prefab); });
    co_await Until([&] { return loaded->has_value(); });

    if (const Ref<Skeleton> prefab = **loaded) {
        const Ref<Node> parent = anchor ? anchor : Ref<Node>(Owner());
        _spineObject = Instantiate(prefab, parent);
        // The first line was chosen before the figure existed, so its motion has to be started
        // here.
        const Line* line = GetCurrentLineSet();
        _spineObject->LoopMotion(line && !line->MotionName.empty() ? line->MotionName : "Idle");
        Place(*_spineObject, *parent);
    }
    const auto character = characters[_anecdoteCharacter->CharaId];
    _characterName = character ? character->Name : "";
    // Set last, because LoadingScene waits for it before it shows a balloon with the character's
    // name.
    _isLoadSpine = true;
}

// Moves the figure so that the bone lies on the anchor: a bone at (0, 2) under an anchor of scale
// 1, with Scale 0.5, gives a local position of (0, -1, 0). Pos comes afterwards because the local
// position would overwrite it. Without such a bone, only Pos moves the figure.
void AnecdoteControllerManager::Place(Skeleton& figure, const Node& anchor) const {
    const AnecdoteCharacterData& data = *_anecdoteCharacter;
    Node& node = figure.Owner();
    if (!data.LayerName.empty()) {
        ComponentEx::SetSortingLayer(node, data.LayerName, data.OrderInLayer);
    }
    if (const auto bone = figure.FindBone(data.BoneName)) {
        node.SetLocalPosition(-Vec3(bone->Position(), 0) * anchor.WorldScale() * data.Scale);
    }
    node.SetPosition(node.Position() + data.Pos);
    node.SetLocalScale(data.Scale);
}

} // namespace Tamsel
