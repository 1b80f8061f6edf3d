#pragma once

#include "engine/reflect/Enum.h"
#include "ui/text/BalloonControllerBase.h"

#include <vector>

namespace Engine {
class Animator;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Tamsel {

/// One line for a TalkUI.
struct Serif {
    /// The side on which the balloon has its tail.
    NESTED_ENUM(BalloonType, int32_t, Right, Left);

    BalloonType Type = BalloonType::Right;
    std::string Name;
    std::string Text;
    /// Sounds as the text advances.
    std::string CueName;
    bool IsNameDisplay = false;

    RECORD(Serif, Type, Name, Text, CueName, IsNameDisplay);
};

/// A font size for a shape of screen. Templates carry them; the balloon keeps the size its text has.
struct FontSetting {
    float AspectRatio = 0;
    int FontSize = 0;

    RECORD(FontSetting, AspectRatio, FontSize);
};

/// The typing balloon of the introduction and of the guide, with a name plate, a voice and a cursor.
class TalkUI : public BalloonControllerBase {
    DESCRIBED(TalkUI, BalloonControllerBase);

public:
    /// Readies the balloon, empty and hidden.
    void Init();
    /// Ends when the whole line shows.
    Routine Talk(Serif serif);
    Routine Talk(std::string text) { return Talk(Serif{.Text = std::move(text)}); }
    /// Begins a line that nobody waits for, and that gets no cursor.
    void Talkz(const std::string& text) { Begin({.Text = text}); }
    void Show();
    void Hide();
    void Skip() { IsUserEnd = true; }
    bool IsTalking() const { return !IsCompleteDisplayText(); }
    void Clear() override;
    void SetSe(std::string cueName) { seCueName = std::move(cueName); }
    void PlaySe() const;

private:
    void Begin(const Serif& serif);

    Ref<Node> nameRoot;
    Ref<Text> nameText;
    Ref<Image> balloon;
    std::vector<std::shared_ptr<const Sprite>> balloonSprites;
    Ref<Animator> animator;
    Ref<Node> cursor;
    std::vector<FontSetting> FontSettings;
    std::string seCueName;
};

} // namespace Tamsel
