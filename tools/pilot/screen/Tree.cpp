/*
 * Writes the visible screen as indented lines of text. TreeWriter's constructor picks the entries
 * worth a line from LookAtScreen and links each to its root through AddBranch; Lines then writes
 * the branches from the roots down. Ancestors that were not picked appear by name alone, to show
 * where the others belong.
 */
#include "pilot/screen/Tree.h"

#include "pilot/screen/Sight.h"
#include "pilot/screen/Target.h"

namespace Tamsel::Pilot {
namespace {

class TreeWriter {
public:
    explicit TreeWriter(bool everything) {
        for (const Seen& seen : LookAtScreen()) {
            if (everything || !seen.text.empty() || TakesTouches(seen.node)) {
                _listed.emplace(seen.node, seen);
                AddBranch(seen.node);
            }
        }
    }

    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const Ref<Node>& root : _roots) {
            Write(root, "", lines);
        }
        return lines;
    }

private:
    void AddBranch(const Ref<Node>& node) {
        // A node that has an entry is already linked up to its root, so stopping here keeps it
        // from being listed twice under its parent. Leaves get an empty entry as well.
        if (!_branches.try_emplace(node).second) {
            return;
        }
        if (const Ref<Node> parent = node->Parent()) {
            AddBranch(parent);
            _branches[parent].push_back(node);
        } else {
            _roots.push_back(node);
        }
    }

    static std::string Details(const Seen& seen) {
        std::string details = seen.text.empty() ? "" : fmt::format(" \"{}\"", seen.text);
        details += fmt::format("  {} {:.0f}x{:.0f}", PlaceText(seen.area.Center()), seen.area.width, seen.area.height);
        if (TakesTouches(seen.node)) {
            // The touch is tried at the centre of the visible area, the same point that a path or
            // text target aims at.
            const std::string obstacle = ObstacleTo(seen.node, seen.area.Center());
            details += fmt::format("  [{}]", obstacle.empty() ? "tap" : obstacle);
        }
        return details;
    }

    /// Nodes that only lead to one other share its line.
    void Write(Ref<Node> node, const std::string& indent, std::vector<std::string>& lines) {
        std::string line = indent + WithoutCloneMarks(node->Name());
        // A listed node ends the chain, as it needs its own details. If Canvas leads only to Panel
        // and Panel only to a listed Play, the line begins "Canvas/Panel/Play".
        while (!_listed.contains(node) && _branches[node].size() == 1) {
            node = _branches[node].front();
            line += '/' + WithoutCloneMarks(node->Name());
        }
        lines.push_back(_listed.contains(node) ? line + Details(_listed.at(node)) : line);
        for (const Ref<Node>& child : _branches[node]) {
            Write(child, indent + "  ", lines);
        }
    }

    std::unordered_map<Ref<Node>, Seen> _listed;
    // Children in the order of the tree, for the listed nodes and their ancestors.
    std::unordered_map<Ref<Node>, std::vector<Ref<Node>>> _branches;
    std::vector<Ref<Node>> _roots;
};

} // namespace

std::vector<std::string> DescribeScreen(bool everything) {
    return TreeWriter(everything).Lines();
}

} // namespace Tamsel::Pilot
