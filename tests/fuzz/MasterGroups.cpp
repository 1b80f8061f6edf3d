#include "Fuzzing.h"
#include "engine/codec/Json.h"
#include "masterdata/MasterGroup.h"
#include "masterdata/loading/MasterGroupType.h"
#include "masterdata/loading/MasterItemEx.h"

using namespace Engine;
using namespace Tamsel;

// A group's file on the device is written from a server's record, whose tables may hold any text, and may be replaced
// while its checksum still holds. The first line names the group, the rest is its file: the parser must refuse it
// with a CodecError or read it, and whatever it reads must be indexed, or refused, and installed without harm.
FUZZ_TARGET() {
    const size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos) {
        return;
    }
    const std::vector<MasterGroupType>& types = MasterGroupType::All();
    const auto type = std::ranges::find(types, input.substr(0, lineEnd), &MasterGroupType::Name);
    if (type == types.end()) {
        return;
    }
    std::string json(input.substr(lineEnd + 1));
    json.reserve(json.size() + Json::Padding);

    static Json::Parser parser;
    std::shared_ptr<IMasterItem> group;
    try {
        group = MasterItemEx::ParseGroup(*type, json, parser);
    } catch (const CodecError&) {
        // Refused: the loader logs it and the set is downloaded again.
        return;
    }
    try {
        group->OnLoaded();
    } catch (const std::exception&) {
        // A group that cannot be indexed is logged and left out by its loader.
        return;
    }
    if (type->install) {
        MasterGroup set;
        type->install(set, group);
    }
}
