#pragma once

#include "Prelude.h"
#include "engine/reflect/Record.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Tamsel {
class PrefabPooler;
} // namespace Tamsel

namespace Tamsel::SkillTree {

class SkillTreeNodes;

/// The colour state of a line between two nodes.
ENUM(SkillTreeLineStatus, int32_t, Disable, Enable, Focus, InvalidFocus, Lock);

/// The colour of a line in each state; white for a state without one.
struct LineColorInfo {
    struct ColorSetting {
        SkillTreeLineStatus Status = SkillTreeLineStatus::Disable;
        Engine::Color Color{1, 1, 1, 1};

        RECORD(ColorSetting, Status, Color);
    };

    Engine::Color operator[](SkillTreeLineStatus status) const;

    std::vector<ColorSetting> _status;

    RECORD(LineColorInfo, _status);
};

/// One line, stretched from one node's place to another's.
class SkillTreeLineObject : public Component {
    DESCRIBED(SkillTreeLineObject, Component);

public:
    void SetLength(float length);
    void SetStatus(SkillTreeLineStatus status);

    std::shared_ptr<const LineColorInfo> ColorInfo;

private:
    Ref<Image> _lineImage;
    bool _isStrachWidth = true;
};

/// Makes the lines of a board from a pool, all with the same colours.
class SkillTreeLineManager : public Component {
    DESCRIBED(SkillTreeLineManager, Component);

public:
    Ref<SkillTreeLineObject> SpawnLine(const Node& start, const Node& end, const Ref<Node>& parent);
    void Despawn(const Ref<SkillTreeLineObject>& line);

private:
    Ref<Node> _linePrefab;
    Ref<PrefabPooler> _linePooler;
    LineColorInfo _colorInfos;
    std::shared_ptr<const LineColorInfo> _shared;
};

/// The lines of one board, each with the two node numbers that it joins.
class SkillTreeLines : public Component {
    DESCRIBED(SkillTreeLines, Component);

public:
    struct LineInfo {
        int LowId = 0;
        int HighId = 0;
        Ref<SkillTreeLineObject> Line;
    };

    void Clear();
    void Joint(const SkillTreeNodes* positions, int a, int b, SkillTreeLineStatus status);
    /// In the order in which they were made.
    std::vector<LineInfo> FindLines(int nodeNumber) const;
    void SetAll(SkillTreeLineStatus status);

    const std::vector<LineInfo>& Lines() const { return _lines; }

private:
    Ref<SkillTreeLineManager> _lineMgr;
    std::vector<LineInfo> _lines;
};

} // namespace Tamsel::SkillTree
