#pragma once

#include "app/loading/Anecdotes.h"

namespace Engine {
class Skeleton;
} // namespace Engine

namespace Tamsel {

/// Keeps the place within the loading screen's anecdotes, and shows the character who tells them. Whatever there is
/// none of is null.
class AnecdoteControllerManager final : public Component {
    DESCRIBED(AnecdoteControllerManager, Component);

public:
    using Line = AnecdoteSettings::eLineSet;

    /// Goes to the first line and starts to load the character.
    void Init(Ref<Node> anchor);

    const AnecdoteController* GetCurrentAnecdote() const;
    const AnecdoteSettings* GetCurrentSettings() const;
    const Line* GetCurrentLineSet() const;

    const AnecdoteController* NextAnecdote();
    const AnecdoteSettings* NextSettings();

    /// Null at the end of a passage that does not lead on.
    const Line* NextLine();

    /// Puts the character under the anchor, or without one under this node.
    Routine LoadCharacter(Ref<Node> anchor);

    /// The character stands in its place, or has turned out not to exist.
    bool IsLoadSpine() const { return _isLoadSpine; }
    const std::string& CharacterName() const { return _characterName; }

private:
    void Place(Skeleton& figure, const Node& anchor) const;

    std::shared_ptr<const AnecdoteCharacterData> _anecdoteCharacter;
    std::vector<std::shared_ptr<const AnecdoteController>> _anecdoteController;

    int _currentAnecdoteIndex = -1;
    int _currentSettingIndex = -1;
    int _currentSentenceIndex = -1;
    Ref<Skeleton> _spineObject;
    std::string _characterName;
    bool _isLoadSpine = false;
};

} // namespace Tamsel
