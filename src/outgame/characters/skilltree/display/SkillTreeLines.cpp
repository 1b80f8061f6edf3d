/*
 * Draws the connecting lines between the nodes of a board. SkillTreeLines::Joint looks up two
 * places and has SkillTreeLineManager take a line from the pool, lay it from one to the other and
 * hand it the shared colours. Joint then records the line and colours it by status. FindLines and
 * SetAll work on those records, and Clear returns the lines to the pool.
 */
#include "outgame/characters/skilltree/display/SkillTreeLines.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "outgame/characters/skilltree/display/SkillTreeCells.h"
#include "util/pooling/PrefabPooler.h"

#include <cmath>
#include <numbers>

namespace Tamsel::SkillTree {

DESCRIBE(SkillTreeLineObject) {
    FIELDS(_lineImage, _isStrachWidth);
}

DESCRIBE(SkillTreeLineManager) {
    FIELDS(_linePrefab, _linePooler, _colorInfos);
}

DESCRIBE(SkillTreeLines) {
    FIELDS(_lineMgr);
}

// The first entry for a status wins; a status without an entry is white.
Color LineColorInfo::operator[](SkillTreeLineStatus status) const {
    for (const ColorSetting& setting : _status) {
        if (setting.Status == status) {
            return setting.Color;
        }
    }
    return Color::White;
}

void SkillTreeLineObject::SetLength(float length) {
    if (!_lineImage) {
        return;
    }
    Node& image = _lineImage->Owner();
    const Vec2 size = image.Size();
    // Only the side that runs along the line changes, so its thickness is kept.
    image.SetSize(_isStrachWidth ? Vec2(length, size.y) : Vec2(size.x, length));
}

void SkillTreeLineObject::SetStatus(SkillTreeLineStatus status) {
    if (_lineImage) {
        _lineImage->SetColor(ColorInfo ? (*ColorInfo)[status] : Color::White);
    }
}

Ref<SkillTreeLineObject> SkillTreeLineManager::SpawnLine(const Node& start, const Node& end, const Ref<Node>& parent) {
    const Ref<SkillTreeLineObject> line =
        _linePooler ? _linePooler->Spawn<SkillTreeLineObject>(_linePrefab, parent) : nullptr;
    if (!line) {
        return nullptr;
    }
    if (!_shared) {
        // Built on the first spawn and shared by the lines after it, instead of one colour table
        // per line.
        _shared = std::make_shared<LineColorInfo>(_colorInfos);
    }
    Node& owner = line->Owner();
    const Vec3 from = start.LocalPosition();
    // Local positions are compared and reused for the line, so both nodes and the parent must
    // share one coordinate space.
    const Vec3 difference = end.LocalPosition() - from;
    owner.SetLocalPosition(from);
    line->ColorInfo = _shared;
    // An offset of 30 by 40 gives a length of 50.
    line->SetLength(std::hypot(difference.x, difference.y));
    // The line's up axis turns onto the way from start to end.
    const float degrees = std::atan2(-difference.x, difference.y) * 180.0f / std::numbers::pi_v<float>;
    // A node straight above gives 0 degrees and one straight to the right gives -90.
    owner.SetLocalEulerAngles({0, 0, degrees});
    owner.SetActive(true);
    return line;
}

void SkillTreeLineManager::Despawn(const Ref<SkillTreeLineObject>& line) {
    if (line && _linePooler) {
        _linePooler->Despawn(Ref<Node>(line->Owner()));
    }
}

// Lines must go back to the pool before the records are dropped, since nothing else here refers to
// them.
void SkillTreeLines::Clear() {
    for (const LineInfo& info : _lines) {
        if (_lineMgr) {
            _lineMgr->Despawn(info.Line);
        }
    }
    _lines.clear();
}

void SkillTreeLines::Joint(const SkillTreeNodes* positions, int a, int b, SkillTreeLineStatus status) {
    if (a == b || !positions || !_lineMgr) {
        return;
    }
    const Ref<SkillTreeNode> from = (*positions)[a];
    const Ref<SkillTreeNode> to = (*positions)[b];
    if (!from || !to) {
        // A node without a place on the board has no line either.
        return;
    }
    const Ref<SkillTreeLineObject> line = _lineMgr->SpawnLine(from->Owner(), to->Owner(), Ref<Node>(Owner()));
    if (!line) {
        return;
    }
    // The smaller number goes first whichever way the pair was given: joining 7 and 3 stores 3 and
    // 7.
    _lines.push_back({std::min(a, b), std::max(a, b), line});
    line->SetStatus(status);
}

// The records are copies, but their Line refers to the line on the board, so setting its status
// changes what is shown.
std::vector<SkillTreeLines::LineInfo> SkillTreeLines::FindLines(int nodeNumber) const {
    std::vector<LineInfo> found;
    for (const LineInfo& info : _lines) {
        if (info.LowId == nodeNumber || info.HighId == nodeNumber) {
            found.push_back(info);
        }
    }
    return found;
}

void SkillTreeLines::SetAll(SkillTreeLineStatus status) {
    for (const LineInfo& info : _lines) {
        if (info.Line) {
            info.Line->SetStatus(status);
        }
    }
}

} // namespace Tamsel::SkillTree
