#pragma once

#include "engine/assets/Archive.h"
#include "pack/core/SourceFile.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Pack {

/// Bytes that a job has made. Between packs they lie in the cache, and only hash and size are at hand.
struct Blob {
    /// 128 bits, in hexadecimal.
    std::string hash;
    uint64_t size = 0;
    std::optional<std::string> bytes;

    static Blob Of(std::string bytes);
};

std::string HashOf(std::string_view bytes);

struct EmittedAsset {
    std::string path;
    std::string type;
    std::string extension;
    Engine::Archive::Encoding encoding = Engine::Archive::Encoding::Fields;
    Blob blob;

    // Of a template's root, for checking the references that lead to it.
    std::vector<std::string> components;
    std::vector<std::string> states;

    /// Of a template or scene, every node's path from its root ("Root/Child/Leaf"), for the paths that name nodes.
    std::vector<std::string> nodePaths;
};

struct EmittedFile {
    /// Under the output folder.
    std::string file;
    Blob blob;
};

/// Something that another job has to make.
struct Requirement {
    enum class Kind : uint8_t { Asset, TemplateRoot, Row, NodePath };

    Kind kind = Kind::Asset;

    /// The path, the row's key, or the tail of a node's path.
    std::string name;

    /// The asset's class, the root's component or the row's table.
    std::string type;
    std::vector<std::string> states;
    std::string place;

    /// The path of the asset that needs it; empty when all of the job's do.
    std::string neededBy;
};

/// All that is kept of a job from one pack to the next.
struct Outcome {
    std::string source;
    Delivery delivery = Delivery::Shipped;

    /// What it read, with Catalog::StampOf each.
    std::map<std::string, std::string> inputs;
    std::vector<EmittedAsset> assets;
    std::vector<EmittedFile> files;
    std::vector<Requirement> requirements;

    /// "Table/key".
    std::vector<std::string> rows;
};

} // namespace Pack
