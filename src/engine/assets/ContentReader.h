#pragma once

#include "engine/assets/PackedBytes.h"
#include "engine/scene/Template.h"

#include <functional>

namespace Engine {

/// Fills described values and templates from packed bytes. Throws PackedDataError for bytes that do not fit.
class ContentReader {
public:
    /// Gives the asset that a field names by path, or null.
    using Resolver = std::function<std::shared_ptr<Asset>(std::string_view path, const TypeInfo& type)>;

    explicit ContentReader(std::string_view bytes, Resolver resolver = {});

    void ReadValue(const TypeInfo& type, void* value);
    void ReadNodes(Template& into);

    /// A class that can be made and derives from `base`.
    static const TypeInfo& ClassNamed(std::string_view name, const TypeInfo& base);

private:
    void ReadElements(const TypeInfo& type, void* container);
    void ReadEntries(const TypeInfo& type, void* map);
    void ReadFields(const TypeInfo& type, void* record);
    void ReadReference(const TypeInfo& type, void* field);
    void ReadShared(const TypeInfo& type, void* field);
    void ReadNode(Node& node);
    std::shared_ptr<Asset> ReadAssetByPath(const TypeInfo& type);

    PackedReader _reader;
    Resolver _resolver;
    std::vector<Object*> _objects;
    int _depth = 0;
};

} // namespace Engine
