#pragma once

#include "story/introduction/characters/CharacterEx.h"
#include "story/introduction/stage/AnimationPlayer.h"
#include "story/introduction/stage/Items.h"
#include "util/instances/SingltonSafe.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Animator;
class Canvas;
class Image;
class Sprite;
} // namespace Engine

namespace Tamsel::Introduct {

/// The marks over a character's head; the number picks the template "Emotion…".
ENUM(EmotionId, int32_t, None, Clear, Love, Question, Sweat, Anger, Unclear, Wonder, Blue, Notice, Note);

/// Named drawing orders of the stage.
ENUM(SortingOrder, int32_t, CharacterLow = -1000, ScreenLow = 0, CharacterHigh = 500, ScreenHigh = 1000);

/// The template name of an emotion mark; empty for None and Clear.
std::string_view EmotionPrefabName(EmotionId id);

/// How the stage builds one character.
struct CharacterSetting {
    Character Character = Character::Velisse;
    bool NeedsPreload = false;
    /// The animated body; may be absent.
    Ref<AnimationPlayer> Prefab;
    Direction DefaultDirection = Direction::Left;
    std::vector<std::string> OptionPartsNames;
    /// Plays while this character's lines are revealed.
    std::string TextSeCueName;

    RECORD(CharacterSetting, Character, NeedsPreload, Prefab, DefaultDirection, OptionPartsNames, TextSeCueName);
    static void Refine(Describer<CharacterSetting>& type);
};

/// An effect on a character.
class EffectModel final : public BaseItem {
public:
    using BaseItem::BaseItem;
    std::string RootPath() const override { return "Introduction/Item/Effect"; }
};

/// A mark over a character's head.
class EmotionModel final : public BaseItem {
public:
    using BaseItem::BaseItem;
    std::string RootPath() const override { return "Introduction/Item/Emotion"; }
    EmotionId GetEmotionId() const { return static_cast<EmotionId>(Id); }
};

/// The component of the emotion templates.
class Emotion final : public ItemBehaviour {
    DESCRIBED(Emotion, ItemBehaviour);
};

/// Every effect made since the stage began, so that none outlives it.
namespace EffectFactory {
void Init();
void Dispose();
std::shared_ptr<EffectModel> Spawn(int32_t id, const std::string& effectName);
void Despawn(int32_t id);
size_t Count();
} // namespace EffectFactory

/// A picture in a balloon beside a character.
class ImageBalloon final : public Component {
    DESCRIBED(ImageBalloon, Component);

public:
    void Show(std::shared_ptr<const Sprite> sprite);
    void Hide();
    void SetDirection(Direction direction);
    /// From the animator's end of "Hide".
    void OnAnimationEnd(std::string stateName);

private:
    Ref<Image> _image;
    Ref<Node> _background;
    Ref<Animator> _animator;
    Vec2 _offset{0};
};

/// What travels with a character: its picture balloon and its emotion mark.
class CharacterUI final : public Component {
    DESCRIBED(CharacterUI, Component);

public:
    void AddChild(const Ref<Node>& child);
    void SetDirection(Direction direction);
    void ShowBalloon(std::shared_ptr<const Sprite> sprite);
    void HideBalloon();
    void SetEmotion(EmotionId id, bool rightSide);
    void ClearEmotion();
    const std::shared_ptr<EmotionModel>& ShownEmotion() const { return _emotion; }
    const Ref<ImageBalloon>& Balloon() const { return _imageBalloon; }

private:
    Ref<Canvas> _canvas;
    Ref<ImageBalloon> _imageBalloon;
    Ref<Node> _emotionAnchor;
    Direction _currentDirection = Direction::Left;
    std::shared_ptr<EmotionModel> _emotion;
};

/// What moves on the stage.
class IMovable {
public:
    virtual ~IMovable() = default;
    virtual void SetPosition(float x, float y) = 0;
    virtual void MoveTo(float x, float y, float duration, Action<> callback) = 0;
    virtual void SetDirection(Direction direction) = 0;
};

/// What plays motions and faces.
class IAnimation {
public:
    virtual ~IAnimation() = default;
    virtual void SetMotion(const std::string& name, Action<> callback) = 0;
    virtual void SetFace(const std::string& name) = 0;
};

namespace ImageEx {
/// Keeps red, green and blue.
void SetAlpha(const Ref<Image>& image, float alpha);
} // namespace ImageEx

/// One character on the stage: its place, movement, facing, body, balloon, mark and effects. It moves by its velocity
/// every frame while it is shown.
class CharacterModel final : public Trackable, public IMovable, public IAnimation {
public:
    /// World units a second; nothing reads it.
    static constexpr float DefaultMoveSpeed = 4.5f;

    CharacterModel(CharacterSetting setting, Ref<Node> root, Ref<CharacterUI> ui, Ref<AnimationPlayer> player);

    Character GetCharacter() const { return _setting.Character; }
    const Ref<Node>& Transform() const { return _transform; }
    const std::string& TextSeCueName() const { return _setting.TextSeCueName; }
    Direction GetDirection() const { return _direction; }
    const std::string& Name() const { return _name; }
    bool IsActive() const { return _active; }
    const Ref<CharacterUI>& UI() const { return _ui; }
    const Ref<AnimationPlayer>& Player() const { return _player; }

    Vec2 Position{0};
    Vec2 Velocity{0};

    void Init();
    void Destroy();
    void Show();
    void Hide();
    void SetName(std::string name) { _name = std::move(name); }

    /// Says a line in the stage's balloon, on the side of the screen where the character stands; ends when the line
    /// shows whole.
    Routine TalkAndWait(std::string text, Action<> callback);
    void SkipTalk();
    bool IsTalking() const;

    void SetDirection(Direction direction) override;
    void MoveTo(float x, float y, float duration, Action<> callback) override;
    void MoveAtSpeed(Vec2 position, float speed, Action<> callback);
    void CancelMove();
    bool IsMoving() const { return _tween.IsActive(); }
    void SetPosition(float x, float y) override;
    void AddPosition(float dx, float dy);
    void SetMotion(const std::string& name, Action<> callback) override;
    void SetFace(const std::string& name) override;
    /// Whether a motion of this name, set now, would report its end; never for a character without a body.
    bool WillReportMotionEnd(const std::string& name) const { return _player && _player->WillReportEnd(name); }
    void ShowBalloon(std::shared_ptr<const Sprite> sprite);
    void HideBalloon();
    void SetSortingOrder(int order);
    void EnableAdjustPosition(const Rect& area);
    void DisableAdjustPosition();
    bool IsAdjustingPosition() const { return _needsAdjustPosition; }
    Vec2 AdjustPosition(Vec2 position) const;
    /// The mark goes on the side away from where the character looks.
    void SetEmotion(EmotionId id);
    Ref<Node> FindAnchor(std::string_view name) const;
    void AddEffect(std::shared_ptr<EffectModel> effect);
    void RemoveEffect(int32_t id);
    const std::vector<std::shared_ptr<EffectModel>>& Effects() const { return _effects; }

    /// Once a frame, from the storage.
    void Tick();

private:
    void Update();
    void OnVelocityChanged();

    CharacterSetting _setting;
    std::string _name;
    bool _active = false;
    Ref<Node> _transform;
    Ref<CharacterUI> _ui;
    Ref<AnimationPlayer> _player;
    Direction _direction = Direction::Left;
    bool _needsAdjustPosition = false;
    Rect _moveArea{};
    std::vector<std::shared_ptr<EffectModel>> _effects;
    Subscription _tween;
    std::optional<Vec2> _shownPosition;
    std::optional<Vec2> _seenVelocity;
};

/// The loaded characters, in load order.
class CharacterCollection {
public:
    /// The first model of that character, or null.
    std::shared_ptr<CharacterModel> operator[](Character character) const;
    void Add(std::shared_ptr<CharacterModel> model) { _models.push_back(std::move(model)); }
    void Remove(const std::shared_ptr<CharacterModel>& model);
    void Remove(Character character);
    const std::vector<std::shared_ptr<CharacterModel>>& All() const { return _models; }

private:
    std::vector<std::shared_ptr<CharacterModel>> _models;
};

/// Loads, keeps and unloads the stage's characters.
class CharacterStorage final : public SingltonSafe<CharacterStorage> {
    DESCRIBED(CharacterStorage, Component);

public:
    void Init(std::vector<CharacterSetting> settings) { _settings = std::move(settings); }

    /// Loads, in settings order, each character that is to be ready before the scripts play.
    Routine Preload();
    /// False, with nothing loaded, when no setting is for that character.
    bool Load(Character character);
    void Load(const CharacterSetting& setting);
    void Unload(Character character);

    CharacterCollection Characters;

private:
    void EachFrame() override;

    Ref<Node> _characterRootPrefab;
    Ref<CharacterUI> _characterUIPrefab;
    std::vector<CharacterSetting> _settings;
};

} // namespace Tamsel::Introduct
