#pragma once

#include "engine/assets/PackedBytes.h"
#include "pack/core/Job.h"
#include "pack/nodes/NodeScope.h"

namespace Pack {

/// Packs the nodes of one template or scene for Engine::ContentReader.
class TreeWriter {
public:
    TreeWriter(Job& job, const Doc& roots);

    /// The asset, still without its path.
    EmittedAsset Write();

private:
    void WriteChildren(const NodeDraft& parent);
    static void CollectPaths(const NodeDraft& node, const std::string& above, std::vector<std::string>& paths);
    void WriteNode(const NodeDraft& node);
    void WriteComponents(const NodeDraft& node);
    const Engine::TypeInfo& ComponentType(const Doc::Entry& component);

    Job& _job;
    std::unique_ptr<NodeDraft> _holder;
    Engine::PackedWriter _bytes;
    NodeNumbers _numbers;
    std::vector<const NodeDraft*> _order;
    size_t _objectCount = 0;
};

} // namespace Pack
