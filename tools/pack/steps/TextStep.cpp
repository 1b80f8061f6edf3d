// Texts: any file as it is, and YAML as JSON.

#include "pack/core/Extensions.h"

#include <nlohmann/json.hpp>

namespace Pack {
namespace {

using Json = nlohmann::ordered_json;

Json JsonOf(const Doc& doc) {
    Json json;
    if (doc.IsList()) {
        json = Json::array();
        for (const Doc& item : doc.Items()) {
            json.push_back(JsonOf(item));
        }
    } else if (doc.IsMap()) {
        json = Json::object();
        for (const auto& [key, value] : doc.Entries()) {
            json[key] = JsonOf(value);
        }
    } else if (doc) {
        const bool isLiteral = !doc.IsQuoted() && Json::accept(doc.Text());
        json = isLiteral ? Json::parse(doc.Text()) : Json(doc.Text());
    }
    return json;
}

void PackBytes(Job& job) {
    job.EmitRaw(job.Source().path, "TextAsset", job.Bytes());
}

void PackAsJson(Job& job) {
    job.EmitRaw(job.Source().path, "TextAsset", JsonOf(job.Document()).dump());
}

// Graphs keep in their bundle names the double extension under which battles ask for them:
// "Battle/Event/Lesson.script.txt".
void PackScript(Job& job) {
    job.EmitRaw(job.Source().path, "TextAsset", job.Bytes(), ".script.txt");
}

const Step bytes({.kind = "texts", .run = &PackBytes});
const Step script({.kind = "texts", .extension = ".script.txt", .run = &PackScript});
const Step yaml({.kind = "texts", .extension = ".yaml", .run = &PackAsJson});

} // namespace
} // namespace Pack
