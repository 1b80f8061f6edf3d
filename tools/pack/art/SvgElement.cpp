/*
 * Reads XML into a tree of SvgElement values and writes such a tree back as XML. Parse lets
 * libxml2 build its own document, and Convert copies that node by node, so nothing in the result
 * points into libxml2's memory. Set, Take and Numbers look attributes up through Get, and
 * SplitAtAny cuts up lists of numbers and other short notations.
 */
#include "pack/art/SvgElement.h"

#include <charconv>
#include <libxml/parser.h>

namespace Pack {
namespace {

constexpr std::string_view Spaces = " \t\r\n";

std::string_view View(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Numeric references such as "&#38;" for an ampersand need no entity declarations. The double
// quote is included because ToXml puts attribute values between double quotes.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        if (character == '&' || character == '<' || character == '>' || character == '"') {
            escaped += fmt::format("&#{};", int{character});
        } else {
            escaped += character;
        }
    }
    return escaped;
}

SvgElement Convert(const xmlNode& node, const std::shared_ptr<const std::string>& file) {
    SvgElement element{.place = {file, static_cast<int>(xmlGetLineNo(&node))}};
    // A text node returns with its name left empty, which is how IsText tells it from an element.
    if (node.type != XML_ELEMENT_NODE) {
        element.text = View(node.content);
        return element;
    }
    element.name = View(node.name);
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
        std::string_view name = View(attribute->name);
        // The prefixes are tried in this order, so "data-xlink:href" becomes "href". When two
        // attributes end up with the same name, Set keeps the later one.
        for (const std::string_view prefix : {"data-", "xlink:"}) {
            name.remove_prefix(name.starts_with(prefix) ? prefix.size() : 0);
        }
        element.Set(name, std::string(attribute->children ? View(attribute->children->content) : ""));
    }
    for (const xmlNode* child = node.children; child; child = child->next) {
        // Comments, processing instructions and text of nothing but white space are left out.
        const bool isText = child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE;
        if (child->type == XML_ELEMENT_NODE || (isText && !xmlIsBlankNode(child))) {
            element.children.push_back(Convert(*child, file));
        }
    }
    return element;
}

} // namespace

SvgElement SvgElement::Parse(std::string_view xml, const std::string& file) {
    static std::once_flag started;
    std::call_once(started, &xmlInitParser);

    const auto name = std::make_shared<const std::string>(file);
    const std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxt*)> parser(xmlNewParserCtxt(), &xmlFreeParserCtxt);
    const std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document(
        xmlCtxtReadMemory(parser.get(), xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8",
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        &xmlFreeDoc);
    if (!document) {
        const xmlError* error = xmlCtxtGetLastError(parser.get());
        const std::string_view reason = error && error->message ? error->message : "the file is empty";
        throw Refusal({name, error ? error->line : 1}, std::string(reason.substr(0, reason.find('\n'))));
    }
    return Convert(*xmlDocGetRootElement(document.get()), name);
}

// The view points into this element, so it must not be used after a Set or Take.
std::string_view SvgElement::Get(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::first);
    return found == attributes.end() ? std::string_view() : found->second;
}

void SvgElement::Set(std::string_view attribute, std::string value) {
    // Removing first keeps a name from appearing twice, and moves a changed attribute to the end.
    // The name must not be a view into this element's own attributes, since it is read again after
    // Take has erased the old entry.
    Take(attribute);
    attributes.emplace_back(attribute, std::move(value));
}

std::string SvgElement::Take(std::string_view attribute) {
    std::string value(Get(attribute));
    std::erase_if(attributes, [&](const Attribute& other) { return other.first == attribute; });
    return value;
}

std::vector<float> SvgElement::Numbers(std::string_view attribute) const {
    std::vector<float> numbers;
    for (const std::string& word : SplitAtAny(Get(attribute), ", \t\n")) {
        const char* end = word.data() + word.size();
        // Stopping short of the end refuses "10px", and isfinite refuses "inf" and "nan", which
        // from_chars accepts.
        if (std::from_chars(word.data(), end, numbers.emplace_back()).ptr != end || !std::isfinite(numbers.back())) {
            Refuse(fmt::format("{} takes numbers, not \"{}\"", attribute, word));
        }
    }
    return numbers;
}

std::string SvgElement::ToXml() const {
    if (IsText()) {
        return Escaped(text);
    }
    std::string xml = "<" + name;
    for (const auto& [key, value] : attributes) {
        xml += fmt::format(" {}=\"{}\"", key, Escaped(value));
    }
    xml += ">";
    for (const SvgElement& child : children) {
        xml += child.ToXml();
    }
    return xml + "</" + name + ">";
}

std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const std::string_view part = text.substr(0, text.find_first_of(separators));
        // The extra 1 drops the separator too, and min covers the last part, which has none after
        // it. "a; ;b" split at ";" gives "a" and "b".
        text.remove_prefix(std::min(text.size(), part.size() + 1));
        if (const size_t first = part.find_first_not_of(Spaces); first != part.npos) {
            parts.emplace_back(part.substr(first, part.find_last_not_of(Spaces) + 1 - first));
        }
    }
    return parts;
}

} // namespace Pack
