/*
 * Builds the stage's characters and runs their movement, talk, balloons, emotion marks and
 * effects. The storage turns a setting into a node, an optional body with its UI and a model, and
 * then ticks each model once per frame. A model keeps its own Position; moves and velocity change
 * that value, and the tick carries it over to the node. Body and UI may both be absent, so the
 * model checks for them before use. Effects made through the factory sit in one list shared by its
 * functions, apart from those that a model holds itself.
 */
#include "story/introduction/characters/CharacterModel.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "story/introduction/flow/UIController.h"
#include "story/introduction/stage/CameraController.h"
#include "story/talk/TalkUI.h"

namespace Tamsel::Introduct {
namespace {

/// Where a hidden character waits, out of every view.
constexpr Vec3 OffStage{-10000, 0, 0};

// Holds the effects that spawned, in spawn order; several may have the same id.
PerRun<std::vector<std::shared_ptr<EffectModel>>> effects;

} // namespace

DESCRIBE(Emotion) {}

DESCRIBE(ImageBalloon) {
    FIELDS(_image, _background, _animator);
    OPTIONAL_FIELDS(_offset);
    // These are the states that Show and Hide play; OnAnimationEnd compares against "Hide", so a
    // renamed state must change in all these places.
    type.States("_animator", {"Show", "Hide"});
    METHODS(OnAnimationEnd);
}

DESCRIBE(CharacterUI) {
    FIELDS(_imageBalloon, _emotionAnchor);
    OPTIONAL_FIELDS(_canvas);
}

DESCRIBE(CharacterStorage) {
    FIELDS(_characterRootPrefab, _characterUIPrefab);
}

// A setting without a prefab is allowed; Load then builds a character with a bare root.
void CharacterSetting::Refine(Describer<CharacterSetting>& type) {
    type["Prefab"].optional = true;
}

// None and Clear have no prefab and give an empty name; SetEmotion returns before it asks for
// either.
std::string_view EmotionPrefabName(EmotionId id) {
    switch (id) {
    case EmotionId::Love:
        return "EmotionLove";
    case EmotionId::Question:
        return "EmotionQuestion";
    case EmotionId::Sweat:
        return "EmotionSweat";
    case EmotionId::Anger:
        return "EmotionAnger";
    case EmotionId::Unclear:
        return "EmotionUnclear";
    case EmotionId::Wonder:
        return "EmotionWonder";
    case EmotionId::Blue:
        return "EmotionBlue";
    case EmotionId::Notice:
        return "EmotionNotice";
    case EmotionId::Note:
        return "EmotionNote";
    default:
        return {};
    }
}

// Effects

void EffectFactory::Init() {
    effects->clear();
}

void EffectFactory::Dispose() {
    for (const std::shared_ptr<EffectModel>& effect : *effects) {
        effect->Dispose();
    }
    effects->clear();
}

std::shared_ptr<EffectModel> EffectFactory::Spawn(int32_t id, const std::string& effectName) {
    auto effect = std::make_shared<EffectModel>(id, effectName);
    // An effect that fails to spawn is not listed, so Despawn and Count know nothing of it.
    if (!effect->Spawn(nullptr)) {
        return nullptr;
    }
    effects->push_back(effect);
    return effect;
}

// Disposes of every effect with this id, not just the first; an unknown id changes nothing.
void EffectFactory::Despawn(int32_t id) {
    std::erase_if(*effects, [id](const std::shared_ptr<EffectModel>& effect) {
        if (effect->Id != id) {
            return false;
        }
        effect->Dispose();
        return true;
    });
}

size_t EffectFactory::Count() {
    return effects->size();
}

// The character's UI

void ImageBalloon::Show(std::shared_ptr<const Sprite> sprite) {
    Owner().SetActive(true);
    _animator->Play("Show");
    _image->SetSprite(std::move(sprite));
}

void ImageBalloon::Hide() {
    // The object stays active while "Hide" plays and is switched off in OnAnimationEnd. A balloon
    // that is not active has nothing to play.
    if (Owner().ActiveInHierarchy()) {
        _animator->Play("Hide");
    }
}

void ImageBalloon::OnAnimationEnd(std::string stateName) {
    if (stateName == "Hide") {
        Owner().SetActive(false);
    }
}

// Anchors and pivot go to the same bottom corner, and the horizontal offset is mirrored. With an
// offset of (30, 50), Right uses corner (0, 0) and position (-30, 50), Left uses corner (1, 0) and
// position (30, 50); the depth is kept.
void ImageBalloon::SetDirection(Direction direction) {
    const Vec2 corner = direction == Direction::Right ? Vec2(0, 0) : Vec2(1, 0);
    _background->SetAnchors(corner, corner);
    _background->SetPivot(corner);
    _background->SetAnchoredPosition(Vec2(0));
    const float x = direction == Direction::Right ? -_offset.x : _offset.x;
    Owner().SetLocalPosition({x, _offset.y, Owner().LocalPosition().z});
}

void CharacterUI::AddChild(const Ref<Node>& child) {
    child->SetParent(&Owner(), Keep::Local);
}

void CharacterUI::SetDirection(Direction direction) {
    if (direction == _currentDirection) {
        return;
    }
    _currentDirection = direction;
    _imageBalloon->SetDirection(direction);
}

void CharacterUI::ShowBalloon(std::shared_ptr<const Sprite> sprite) {
    _imageBalloon->Show(std::move(sprite));
}

void CharacterUI::HideBalloon() {
    _imageBalloon->Hide();
}

void CharacterUI::SetEmotion(EmotionId id, bool rightSide) {
    if (id == EmotionId::None) {
        return;
    }
    // The shown mark always goes first, so that a repeated mark is replaced and none is left that nothing can remove.
    ClearEmotion();
    if (id == EmotionId::Clear) {
        return;
    }
    // Love on the right side, for instance, gives "EmotionLove_R".
    const std::string name = Format("{0}_{1}", EmotionPrefabName(id), rightSide ? "R" : "L");
    auto emotion = std::make_shared<EmotionModel>(static_cast<int32_t>(id), name);
    // If the new mark cannot spawn, none is shown, since the old one has already gone.
    if (!emotion->Spawn(_emotionAnchor)) {
        return;
    }
    _emotion = std::move(emotion);
}

void CharacterUI::ClearEmotion() {
    // The field is emptied before the mark is disposed of, so it does not refer to a disposed
    // mark.
    if (const std::shared_ptr<EmotionModel> shown = std::exchange(_emotion, nullptr)) {
        shown->Dispose();
    }
}

void ImageEx::SetAlpha(const Ref<Image>& image, float alpha) {
    Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

// The model

CharacterModel::CharacterModel(CharacterSetting setting, Ref<Node> root, Ref<CharacterUI> ui,
                               Ref<AnimationPlayer> player)
    : _setting(std::move(setting)), _transform(std::move(root)), _ui(std::move(ui)), _player(std::move(player)) {}

void CharacterModel::Init() {
    Hide();
    if (_ui) {
        _ui->Balloon()->Owner().SetActive(false);
    }
    // While no velocity has been seen yet, this tick counts the current one as a change and so
    // sets the first motion, idle for a velocity of zero. The node stays off stage, because Hide
    // has marked Position as shown.
    Tick();
}

// Movement comes first, so the node gets this frame's position. Node and motion are touched only
// when position or velocity differ from the last ones seen; a motion set by a script is thus not
// overwritten each frame.
void CharacterModel::Tick() {
    if (!_transform) {
        return;
    }
    Update();
    if (!_shownPosition || *_shownPosition != Position) {
        _shownPosition = Position;
        _transform->SetLocalPosition({Position.x, Position.y, 0});
    }
    if (!_seenVelocity || *_seenVelocity != Velocity) {
        _seenVelocity = Velocity;
        OnVelocityChanged();
    }
}

void CharacterModel::Update() {
    if (!_active) {
        return;
    }
    // Velocity is added once per tick, without regard to elapsed time: (2, 0) moves a shown
    // character 6 units in three ticks.
    Position += Velocity;
    Position = AdjustPosition(Position);
}

void CharacterModel::OnVelocityChanged() {
    if (Velocity.x == 0 && Velocity.y == 0) {
        SetMotion(AnimationPlayer::MotionName_Idle, nullptr);
        return;
    }
    // Purely vertical movement faces right, since an x of 0 counts as rightward.
    SetDirection(Velocity.x >= 0 ? Direction::Right : Direction::Left);
    SetMotion(AnimationPlayer::MotionName_Run, nullptr);
}

void CharacterModel::Destroy() {
    // The running move is tied to the node, so it is stopped before the node goes.
    CancelMove();
    if (_transform) {
        Engine::Destroy(_transform);
    }
}

void CharacterModel::Show() {
    _active = true;
    if (_transform) {
        // The node is placed at once: Hide marked Position as shown, so with an unchanged position
        // Tick would see nothing to do and leave it off stage.
        _transform->SetLocalPosition({Position.x, Position.y, 0});
    }
    _shownPosition = Position;
}

void CharacterModel::Hide() {
    _active = false;
    if (_transform) {
        _transform->SetLocalPosition(OffStage);
    }
    // Position itself is kept for the next Show. Marking it as shown stops Tick from bringing the
    // node back while Position stays the same.
    _shownPosition = Position;
}

Routine CharacterModel::TalkAndWait(std::string text, Action<> callback) {
    const Ref<CameraController> camera = CameraController::Instance();
    const Vec3 viewport = camera->WorldToViewportPoint({Position.x, Position.y, 0});
    Serif serif;
    // The balloon's side follows the character's place in the camera's view, not its direction;
    // exactly the middle, 0.5, counts as right.
    serif.Type = viewport.x >= 0.5f ? Serif::BalloonType::Right : Serif::BalloonType::Left;
    serif.Name = _name;
    serif.Text = std::move(text);
    serif.CueName = _setting.TextSeCueName;
    serif.IsNameDisplay = !_name.empty();
    // The callback runs only after this wait has ended.
    co_await UIController::Instance()->Talk->Talk(serif);
    if (callback) {
        callback();
    }
}

void CharacterModel::SkipTalk() {
    UIController::Instance()->Talk->Skip();
}

bool CharacterModel::IsTalking() const {
    return UIController::Instance()->Talk->IsTalking();
}

void CharacterModel::SetDirection(Direction direction) {
    _direction = direction;
    if (_ui) {
        _ui->SetDirection(direction);
    }
    if (_player) {
        _player->SetDirection(direction);
    }
}

// Replaces any running move. The start is fixed here and Position is computed from the ratio: from
// (100, 0) to (300, 0), a ratio of 0.25 gives (150, 0). A target with the same x faces left.
void CharacterModel::MoveTo(float x, float y, float duration, Action<> callback) {
    CancelMove();
    SetDirection(x > Position.x ? Direction::Right : Direction::Left);
    if (_player) {
        _player->SetMotion(AnimationPlayer::MotionName_Run, nullptr);
    }
    const Vec2 start = Position;
    const Vec2 target{x, y};
    _tween =
        Tween::Value(_transform, 0.0f, 1.0f, duration,
                     Bind(this, [this, start, target](float ratio) { Position = start + (target - start) * ratio; }),
                     {.onComplete = Bind(this, [this, callback] {
                          // Handle and motion are settled before the callback, so that a callback
                          // which starts another move keeps its own handle and its run motion.
                          _tween = {};
                          if (_player) {
                              _player->SetMotion(AnimationPlayer::MotionName_Idle, nullptr);
                          }
                          if (callback) {
                              callback();
                          }
                      })});
}

void CharacterModel::MoveAtSpeed(Vec2 position, float speed, Action<> callback) {
    const float distance = glm::distance(Position, position);
    // A distance of 300 at speed 100 gives a duration of 3; a speed of zero or less gives 0 and
    // avoids the division.
    MoveTo(position.x, position.y, speed > 0 ? distance / speed : 0, std::move(callback));
}

// Idle is set even when no move is running, so SetPosition and AddPosition also end whatever
// motion the body was playing.
void CharacterModel::CancelMove() {
    if (_player) {
        _player->SetMotion(AnimationPlayer::MotionName_Idle, nullptr);
    }
    if (_tween.IsActive()) {
        _tween.Dispose();
        Tween::Cancel(_transform);
    }
    _tween = {};
}

void CharacterModel::SetPosition(float x, float y) {
    CancelMove();
    // Only the value changes here; the node follows at the next tick.
    Position = {x, y};
}

void CharacterModel::AddPosition(float dx, float dy) {
    CancelMove();
    Position += Vec2(dx, dy);
}

void CharacterModel::SetMotion(const std::string& name, Action<> callback) {
    if (_player) {
        _player->SetMotion(name, std::move(callback));
    }
}

void CharacterModel::SetFace(const std::string& name) {
    if (_player) {
        _player->SetFace(name);
    }
}

void CharacterModel::ShowBalloon(std::shared_ptr<const Sprite> sprite) {
    if (_ui) {
        _ui->ShowBalloon(std::move(sprite));
    }
}

void CharacterModel::HideBalloon() {
    if (_ui) {
        _ui->HideBalloon();
    }
}

void CharacterModel::SetSortingOrder(int order) {
    if (_player) {
        _player->SetSortingOrder(order);
    }
}

// The limit is applied in Update, so it takes hold at the next tick of a shown character, not at
// once.
void CharacterModel::EnableAdjustPosition(const Rect& area) {
    _needsAdjustPosition = true;
    _moveArea = area;
}

void CharacterModel::DisableAdjustPosition() {
    _needsAdjustPosition = false;
}

Vec2 CharacterModel::AdjustPosition(Vec2 position) const {
    if (!_needsAdjustPosition) {
        return position;
    }
    // With x = -100 and width = 200, a position of 150 becomes 100. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp does not allow; a negative width
    // therefore pins the position to the area's x.
    return {std::clamp(position.x, _moveArea.x, std::max(_moveArea.x, _moveArea.x + _moveArea.width)),
            std::clamp(position.y, _moveArea.y, std::max(_moveArea.y, _moveArea.y + _moveArea.height))};
}

void CharacterModel::SetEmotion(EmotionId id) {
    if (_ui) {
        // The mark goes on the side away from the character's face: facing left picks the
        // right-hand prefab.
        _ui->SetEmotion(id, _direction == Direction::Left);
    }
}

Ref<Node> CharacterModel::FindAnchor(std::string_view name) const {
    return _transform ? _transform->FindDescendant(name) : nullptr;
}

void CharacterModel::AddEffect(std::shared_ptr<EffectModel> effect) {
    _effects.push_back(std::move(effect));
}

void CharacterModel::RemoveEffect(int32_t id) {
    // Only the first effect with this id is removed; an unknown id is logged and otherwise
    // ignored.
    const auto found = std::ranges::find_if(_effects, [id](const auto& effect) { return effect->Id == id; });
    if (found == _effects.end()) {
        Log::Warning("{}", Format("Effect({0}) is not found.", id));
        return;
    }
    (*found)->Dispose();
    _effects.erase(found);
}

// The collection and the storage

std::shared_ptr<CharacterModel> CharacterCollection::operator[](Character character) const {
    const auto found =
        std::ranges::find_if(_models, [character](const auto& model) { return model->GetCharacter() == character; });
    return found == _models.end() ? nullptr : *found;
}

// Takes the model out of the list only; its node remains, which is why Unload calls Destroy first.
void CharacterCollection::Remove(const std::shared_ptr<CharacterModel>& model) {
    std::erase(_models, model);
}

void CharacterCollection::Remove(Character character) {
    if (const std::shared_ptr<CharacterModel> model = (*this)[character]) {
        Remove(model);
    }
}

Routine CharacterStorage::Preload() {
    // Loops over a copy, so a change to the settings during loading cannot upset the loop.
    for (const CharacterSetting& setting : std::vector(_settings)) {
        if (setting.NeedsPreload) {
            Load(setting);
        }
    }
    co_return;
}

// False means that no setting exists for the character, and nothing is built.
bool CharacterStorage::Load(Character character) {
    const auto found =
        std::ranges::find_if(_settings, [character](const auto& setting) { return setting.Character == character; });
    if (found == _settings.end()) {
        return false;
    }
    Load(*found);
    return true;
}

void CharacterStorage::Load(const CharacterSetting& setting) {
    const Ref<Node> root = Instantiate(_characterRootPrefab, &Owner());
    root->SetName(std::string(EnumName(setting.Character)));
    root->SetActive(true);
    Ref<CharacterUI> ui;
    Ref<AnimationPlayer> player;
    // Without a prefab, body and UI stay null and the model has only its root to move.
    if (setting.Prefab) {
        player = Instantiate(setting.Prefab, root);
        player->Owner().SetName(setting.Prefab->Owner().Name());
        player->Owner().SetLocalPosition(Vec3(0));
        player->Owner().SetActive(true);
        player->Init(setting.DefaultDirection, setting.OptionPartsNames);
        player->SetMotion(CharacterEx::GetIdleMotionName(setting.Character), nullptr);
        player->SetFace(CharacterEx::GetIdleFaceName(setting.Character));
        const Ref<Node> anchor = player->Owner().FindDescendant("UIAnchor");
        // The UI hangs on the body's "UIAnchor" node when there is one, otherwise on the root.
        ui = Instantiate(_characterUIPrefab, anchor ? anchor : root);
        ui->Owner().SetLocalPosition(Vec3(0));
        ui->Owner().SetActive(true);
    }
    auto model = std::make_shared<CharacterModel>(setting, root, ui, player);
    model->Init();
    // A loaded character waits off stage until Show is called.
    model->Hide();
    Characters.Add(std::move(model));
}

void CharacterStorage::Unload(Character character) {
    if (const std::shared_ptr<CharacterModel> model = Characters[character]) {
        model->Destroy();
        Characters.Remove(model);
    }
}

void CharacterStorage::EachFrame() {
    // The copy keeps each model alive and the loop valid even if the collection changes during a
    // tick.
    for (const std::shared_ptr<CharacterModel>& model : std::vector(Characters.All())) {
        model->Tick();
    }
}

} // namespace Tamsel::Introduct
