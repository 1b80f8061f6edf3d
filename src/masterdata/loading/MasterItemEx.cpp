/*
 * Turns a master record into groups by two routes. One joins a group's tables into a single JSON
 * text, saves it, and later reads and parses it back without indexing; the other parses each table
 * straight from the record and indexes the group at once. Both walk the field descriptions in
 * MasterGroupType and refuse null rows. They differ on faulty data: a bad file costs the whole
 * group, a bad table in a record only that table.
 */
#include "masterdata/loading/MasterItemEx.h"

#include "engine/codec/Json.h"
#include "engine/core/Log.h"
#include "engine/format/Utf.h"
#include "masterdata/loading/MasterFiles.h"
#include "masterdata/table/MasterNameAttribute.h"
#include "platform/files/Files.h"

namespace Tamsel::MasterItemEx {
namespace {

using namespace Engine;

/// A group file can run to megabytes.
constexpr size_t LongestLoggedText = 2000;

// Field descriptions work from the start of the complete object, which is what dynamic_cast to
// void* gives, wherever the IMasterItem base lies within it.
void* FieldsOf(IMasterItem& group) {
    return dynamic_cast<void*>(&group);
}

/// Nobody who reads a table expects a null among its rows.
void RefuseNullRows(const FieldInfo& table, IMasterItem& group) {
    const TypeInfo& list = table.type();
    const TypeInfo& pointer = list.element();
    const void* rows = table.In(FieldsOf(group));
    for (size_t index = 0, count = list.count(rows); index < count; ++index) {
        // The description of a pointer counts what it holds, so 0 means null.
        if (pointer.count(list.at(rows, index)) == 0) {
            throw CodecError(fmt::format("row {} of {} is null", index, table.name));
        }
    }
}

} // namespace

std::string CombineJson(const MasterGroupType& type, const MasterItem& record) {
    std::string json = "{";
    for (const FieldInfo& table : type.tables.fields) {
        const std::string key = RecordKeyOf(table);
        if (const std::string* rows = EntryAt(record.MasterByType, key)) {
            // The size is 1 while only the brace is written, so the first table found gets no
            // comma even if earlier ones were lacking. Tables A and B with rows [1] and [2] give
            // {"A":[1],"B":[2]}.
            json.append(json.size() > 1 ? ",\"" : "\"").append(table.name).append("\":").append(*rows);
        } else {
            Log::Error("Not found {}.", key);
        }
    }
    json += '}';
    return json;
}

bool CombineJsonAndSaveToLocal(const MasterGroupType& type, const MasterItem& record) {
    return MasterFiles::WriteGroup(type.Name(), CombineJson(type, record));
}

std::shared_ptr<IMasterItem> ParseGroup(const MasterGroupType& type, const std::string& json, Parser& parser) {
    // The string's unused capacity is the spare room, so a caller that reserved none offers the
    // parser none.
    return ParseGroup(type, json, json.capacity() - json.size(), parser);
}

std::shared_ptr<IMasterItem> ParseGroup(const MasterGroupType& type, std::string_view json, size_t spare,
                                        Parser& parser) {
    const std::shared_ptr<IMasterItem> group = type.make();
    parser.ReadInto(json, spare, type.tables, FieldsOf(*group), Json::Dialect::Shared);
    for (const FieldInfo& table : type.tables.fields) {
        RefuseNullRows(table, *group);
    }
    return group;
}

std::shared_ptr<IMasterItem> ReadGroup(const MasterGroupType& type, const GroupReading& reading) {
    const std::optional<std::string_view> json = reading.folder.ReadGroup(type.Name(), reading.text);
    if (!json || json->empty()) {
        Log::Warning("{} load failed.", type.Name());
        return nullptr;
    }
    try {
        // The view still lies in reading.text, so the text must stay untouched until the parse
        // ends.
        return ParseGroup(type, *json, reading.text.SpareAfter(*json), reading.parser);
    } catch (const CodecError& error) {
        Log::Error("{}: {}", type.Name(), error.what());
        Log::Error("{}", Utf::Substring(*json, 0, LongestLoggedText));
        return nullptr;
    }
}

std::shared_ptr<IMasterItem> CombineMasterData(const MasterGroupType& type, const MasterItem& record) {
    const std::shared_ptr<IMasterItem> group = type.make();
    for (const FieldInfo& table : type.tables.fields) {
        const std::string* json = EntryAt(record.MasterByType, RecordKeyOf(table));
        if (!json || json->empty()) {
            continue;
        }
        void* rows = table.In(FieldsOf(*group));
        try {
            Json::ReadInto(*json, table.type(), rows, Json::Dialect::Shared);
            RefuseNullRows(table, *group);
        } catch (const CodecError& error) {
            // Rows read before the error are thrown away, so that the table is empty rather than
            // partly filled, and the loop goes on to the next one.
            table.type().clear(rows);
            Log::Error("{}: {}", table.name, error.what());
        }
    }
    // Runs once all tables are in. An exception from it is not caught here and reaches the caller.
    group->OnLoaded();
    return group;
}

MasterGroup CombineMasterSet(const MasterItem& record) {
    MasterGroup set;
    for (const MasterGroupType& type : MasterGroupType::All()) {
        // Skipping groups without an install step also keeps LanguageMasterItem's OnLoaded from
        // running, so building a set leaves the game's text store alone.
        if (type.install) {
            type.install(set, CombineMasterData(type, record));
        }
    }
    return set;
}

} // namespace Tamsel::MasterItemEx
