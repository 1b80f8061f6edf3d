#pragma once

#include "pilot/script/Arguments.h"

namespace Tamsel::Pilot {

/// Where on the screen a target is, in pixels from the lower left. A bare place has no node.
struct Spot {
    Vec2 point;
    Ref<Node> node;
};

/// A kind of target that only one area of the game can find, written "@name" or "@name:argument". Define it at
/// namespace scope in any file under tools/pilot. The finder gives nothing while there is no such thing.
class NamedTarget {
public:
    using Finder = std::optional<Spot> (*)(std::string_view argument);
    NamedTarget(std::string_view name, Finder finder);
};

/// A path that one area of the game resolves itself, written "Head/argument", such as "Board/3,2". It is asked only
/// when no node's path matches. Define it at namespace scope in any file under tools/pilot.
class PathTarget {
public:
    using Finder = std::optional<Spot> (*)(std::string_view argument);
    PathTarget(std::string_view head, Finder finder);
};

/// What a command is aimed at: "a visible text", the tail of a node's path, x,y from the upper left of the screen
/// (as in a screenshot), or a NamedTarget. "#2" after a text or path picks the second match.
class Target {
public:
    /// Takes the next argument.
    explicit Target(Arguments& arguments);

    /// Everywhere that it can be seen now, in the order of the tree.
    std::vector<Spot> Find() const;
    bool IsVisible() const { return !Find().empty(); }

    /// As the script has it.
    std::string Name() const;

private:
    std::vector<Spot> FindAll() const;

    Word _word;
};

/// A script's way to write a place: "x,y" from the upper left.
std::string PlaceText(Vec2 screenPoint);

} // namespace Tamsel::Pilot
