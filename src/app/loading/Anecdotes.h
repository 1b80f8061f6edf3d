#pragma once

// The settings objects that the loading screen tells its anecdotes from.

#include "Prelude.h"

namespace Tamsel {

/// Who tells the anecdotes, and how that figure is placed.
class AnecdoteCharacterData final : public Asset {
    DESCRIBED(AnecdoteCharacterData, Asset);

public:
    int CharaId = 0;
    uint8_t DressId = 0;

    /// The bone that lies on the anchor; empty for none.
    std::string BoneName;

    /// Added to its position in the world.
    Vec3 Pos{0};
    Vec3 Scale{1};

    /// A sorting layer; empty for none.
    std::string LayerName;
    int OrderInLayer = 0;
};

/// One passage of an anecdote.
class AnecdoteSettings final : public Asset {
    DESCRIBED(AnecdoteSettings, Asset);

public:
    /// After the last line: on to the next passage, or nothing more.
    NESTED_ENUM(eWrapMode, int32_t, Loop, ClampForever);

    struct eLineSet {
        /// Empty keeps the motion that is playing.
        std::string MotionName;
        std::string Text;

        RECORD(eLineSet, MotionName, Text);
    };

    eWrapMode WrapMode{};
    std::vector<eLineSet> LineSet;
};

/// One anecdote: its passages, and the order in which they come.
class AnecdoteController final : public Asset {
    DESCRIBED(AnecdoteController, Asset);

public:
    NESTED_ENUM(ePlayMode, int32_t, InOrder, Random, ClampForever);

    ePlayMode PlayMode{};
    std::vector<std::shared_ptr<const AnecdoteSettings>> Setting;
};

} // namespace Tamsel
