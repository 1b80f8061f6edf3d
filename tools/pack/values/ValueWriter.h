/*
 * Declares the writer that checks and packs one value at a time into a byte sink it does not own.
 * The job, the sink and the scope are borrowed and must outlive it. Values enter through the
 * public Write, and the private writers pass a Context inward as they recurse.
 */
#pragma once

#include "engine/assets/PackedBytes.h"
#include "engine/reflect/TypeInfo.h"
#include "pack/core/Job.h"

namespace Pack {

class NodeScope;

/// Checks what is written against a type's description and packs it for Engine::ContentReader.
class ValueWriter {
public:
    /// Without a `scope`, references can lead to templates only.
    ValueWriter(Job& job, Engine::PackedWriter& bytes, const NodeScope* scope = nullptr);

    // Starts with nothing optional, so a null reference at the top is refused.
    void Write(const Doc& doc, const Engine::TypeInfo& type) { Write(doc, type, {}); }

private:
    /// What the fields that enclose a value say about it.
    struct Context {
        // Used to name the field in a refusal.
        std::string_view field;
        bool isOptional = false;
        // Borrowed from the nearest enclosing field that lists states; null if none does.
        const std::vector<std::string>* states = nullptr;
        std::string_view namesRowOf;
        bool namesNodePath = false;
    };

    using Assignments = std::vector<std::pair<const Engine::FieldInfo*, Doc>>;

    Doc Expand(Doc doc, const Engine::TypeInfo& type, const Engine::TypeInfo* expandedBase = nullptr);
    void Write(const Doc& doc, const Engine::TypeInfo& type, const Context& context);
    void WritePlain(const Doc& doc, const Engine::TypeInfo& type, const Context& context);
    void WriteScalar(const Doc& doc, const Engine::TypeInfo& type, const Context& context);
    void WriteList(const Doc& doc, const Engine::TypeInfo& type, const Context& context);
    void WriteMap(const Doc& doc, const Engine::TypeInfo& type, const Context& context);
    void WriteRecord(const Doc& doc, const Engine::TypeInfo& type, const Context& context);
    void WriteReference(const Doc& doc, const Engine::TypeInfo& type, const Context& context);
    void WriteShared(const Doc& doc, const Engine::TypeInfo& type, const Context& context);
    void WriteUnset(const Doc& doc, bool isAllowed, const Context& context);

    static Assignments Assign(const Doc& doc, const Engine::TypeInfo& type);

    Job& _job;
    Engine::PackedWriter& _bytes;
    // Null also while the fields of an asset are written in place.
    const NodeScope* _scope;
    // The number of Write calls now open.
    int _depth = 0;
};

} // namespace Pack
