/*
 * Converts between Value trees and XML property lists. Reading lets pugixml build the document,
 * picks its single root value and recurses through it with Reader, where the first error abandons
 * the whole tree. The map and vector entry points turn missing, damaged or wrongly rooted input
 * into an empty result and a log line. Writing builds the complete text in one string before the
 * file is replaced. A round trip is not exact: nulls are dropped, and a float comes back as a
 * double.
 */
#include "eng/storage/PropertyList.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <pugixml.hpp>

#include "FileIo.h"
#include "NumberText.h"
#include "eng/base/Log.h"

namespace eng {

namespace {

// Bounds the recursion on hostile or broken input.
constexpr int kMaxDepth = 256;

// Holds the state of one parse: the first error, and whether the notice about date and data
// elements has been logged. The read methods set their out parameter only on success and pass
// false straight up otherwise.
struct Reader {
    std::string error;
    bool loggedText = false;

    bool fail(const std::string& message) {
        // The first message is kept, as it names the actual cause. The constant false lets callers
        // fail and return in one statement.
        if (error.empty()) error = message;
        return false;
    }

    // Text and CDATA sections are separate nodes in pugixml, so they are joined: "a" followed by a
    // CDATA section "b" gives "ab". Nested elements are passed over together with their text.
    static std::string textOf(const pugi::xml_node& node) {
        std::string text;
        for (pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
        }
        return text;
    }

    // The result points into the given string, which must outlive it.
    static std::string_view trimmed(const std::string& text) {
        std::string_view v(text);
        while (!v.empty() && std::strchr(" \t\r\n", v.front())) v.remove_prefix(1);
        while (!v.empty() && std::strchr(" \t\r\n", v.back())) v.remove_suffix(1);
        return v;
    }

    bool readInteger(const pugi::xml_node& node, Value& out) {
        std::string text = textOf(node);
        std::string_view digits = trimmed(text);
        std::string_view body = digits;
        if (!body.empty() && (body.front() == '-' || body.front() == '+')) body.remove_prefix(1);
        // Checked by hand because from_chars would stop at the first other character and take
        // "12abc" as 12.
        if (body.empty() || body.find_first_not_of("0123456789") != std::string_view::npos)
            return fail("bad integer \"" + text + "\"");
        // from_chars accepts a leading minus but not a plus.
        if (digits.front() == '+') digits.remove_prefix(1);
        long long wide = 0;
        auto result = std::from_chars(digits.data(), digits.data() + digits.size(), wide);
        // "3000000000" fits a long long but not an int, so it becomes the real 3000000000. Digits
        // too many even for a long long make from_chars fail and take the same path.
        if (result.ec == std::errc() && wide >= std::numeric_limits<int>::min() &&
            wide <= std::numeric_limits<int>::max()) {
            out = Value(static_cast<int>(wide));
        } else {
            // Wider than our int: kept as a real rather than clamped.
            out = Value(detail::parseDoublePrefix(digits));
        }
        return true;
    }

    bool readReal(const pugi::xml_node& node, Value& out) {
        std::string text = textOf(node);
        std::string_view v = trimmed(text);
        std::string lower(v);
        // Lowers ASCII letters only, which is enough for the words below and does not depend on
        // the locale.
        for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (lower == "nan") {
            out = Value(std::numeric_limits<double>::quiet_NaN());
            return true;
        }
        if (lower == "inf" || lower == "+inf" || lower == "infinity" || lower == "+infinity") {
            out = Value(std::numeric_limits<double>::infinity());
            return true;
        }
        if (lower == "-inf" || lower == "-infinity") {
            out = Value(-std::numeric_limits<double>::infinity());
            return true;
        }
        if (!v.empty() && v.front() == '+') v.remove_prefix(1);
        double number = 0.0;
        auto result = std::from_chars(v.data(), v.data() + v.size(), number);
        // The whole text must be used up: "1.5x" is an error here, although parseDoublePrefix
        // would read it as 1.5.
        if (v.empty() || result.ec != std::errc() || result.ptr != v.data() + v.size())
            return fail("bad real \"" + text + "\"");
        out = Value(number);
        return true;
    }

    // Takes the child elements in pairs, a key and then its value. Text and comments between them
    // are passed over, but any other element in a key's place is an error.
    bool readDict(const pugi::xml_node& node, Value& out, int depth) {
        ValueMap map;
        pugi::xml_node child = node.first_child();
        for (; child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (std::strcmp(child.name(), "key") != 0)
                return fail(std::string("<") + child.name() + "> where a <key> was expected");
            std::string key = textOf(child);
            pugi::xml_node valueNode = child.next_sibling();
            while (valueNode && valueNode.type() != pugi::node_element) valueNode = valueNode.next_sibling();
            if (!valueNode) return fail("key \"" + key + "\" has no value");
            Value value;
            if (!readValue(valueNode, value, depth + 1)) return false;
            map[key] = std::move(value); // a repeated key keeps its last value
            // Continues from the value, so that the loop's own step moves on to the next key.
            child = valueNode;
        }
        out = Value(std::move(map));
        return true;
    }

    bool readArray(const pugi::xml_node& node, Value& out, int depth) {
        ValueVector list;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            Value value;
            // One bad item fails the whole array, so no shortened list is passed on as complete.
            if (!readValue(child, value, depth + 1)) return false;
            list.push_back(std::move(value));
        }
        out = Value(std::move(list));
        return true;
    }

    bool readValue(const pugi::xml_node& node, Value& out, int depth) {
        // The root has depth 0, so 257 nested levels are accepted and the next one fails.
        if (depth > kMaxDepth) return fail("nested too deeply");
        const char* name = node.name();
        if (std::strcmp(name, "dict") == 0) return readDict(node, out, depth);
        if (std::strcmp(name, "array") == 0) return readArray(node, out, depth);
        if (std::strcmp(name, "string") == 0) {
            out = Value(textOf(node));
            return true;
        }
        if (std::strcmp(name, "integer") == 0) return readInteger(node, out);
        if (std::strcmp(name, "real") == 0) return readReal(node, out);
        if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
            // Only "true" and "false" get here, so the first letter decides.
            out = Value(name[0] == 't');
            return true;
        }
        // Both are kept as plain strings: a data block stays in Base64, and writing the tree again
        // produces string elements.
        if (std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0) {
            std::string text = textOf(node);
            if (std::strcmp(name, "data") == 0) {
                // A data block's Base64 may be broken over lines.
                std::string packed;
                for (char c : text)
                    if (!std::strchr(" \t\r\n", c)) packed += c;
                text = packed;
            }
            // Logged once per parse, so a file with many such elements does not flood the log.
            if (!loggedText) {
                eng::log("plist: <%s> read as text", name);
                loggedText = true;
            }
            out = Value(std::string(trimmed(text)));
            return true;
        }
        return fail(std::string("unknown element <") + name + ">");
    }
};

// --- writing (by hand: the layout is the conventional one, root at column 0)

void appendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        // Readers turn a raw CR into LF; a reference keeps it.
        case '\r':
            out += "&#13;";
            break;
        default:
            // Control characters other than tab and line feed become numeric references. The cast
            // keeps UTF-8 bytes from 0x80 up out of this branch, as they would be negative where
            // char is signed.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n')
                out += "&#" + std::to_string(static_cast<int>(c)) + ";";
            else
                out += c;
        }
    }
}

std::string realText(double v) {
    // These are spellings readReal accepts, so numbers that are not finite survive a round trip.
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "+infinity" : "-infinity";
    return detail::formatReal(v);
}

void writeValue(std::string& out, const Value& value, int depth);

void indent(std::string& out, int depth) { out.append(static_cast<std::size_t>(depth), '\t'); }

// The text goes between the tags with no added blanks or line breaks, because textOf would return
// those as part of a string or key.
void writeElement(std::string& out, const char* element, const std::string& text, int depth) {
    indent(out, depth);
    out += '<';
    out += element;
    out += '>';
    appendEscaped(out, text);
    out += "</";
    out += element;
    out += ">\n";
}

void writeValue(std::string& out, const Value& value, int depth) {
    switch (value.getType()) {
    case Value::Type::Null:
        // Inside an array the later items move up: 1, null, 3 is read back as 1, 3.
        eng::log("plist: a null value is left out");
        break;
    case Value::Type::Bool:
        indent(out, depth);
        out += value.asBool() ? "<true/>\n" : "<false/>\n";
        break;
    case Value::Type::Int:
        writeElement(out, "integer", value.asString(), depth);
        break;
    case Value::Type::Float: {
        float f = value.asFloat();
        // A finite value is formatted as a float to keep its short text, "0.1" for 0.1f; only the
        // words for nan and infinity go through the double version.
        writeElement(out, "real", std::isfinite(f) ? detail::formatReal(f) : realText(static_cast<double>(f)),
                     depth);
        break;
    }
    case Value::Type::Double:
        writeElement(out, "real", realText(value.asDouble()), depth);
        break;
    case Value::Type::String:
        writeElement(out, "string", value.asString(), depth);
        break;
    case Value::Type::Vector: {
        const ValueVector& list = value.asValueVector();
        indent(out, depth);
        if (list.empty()) {
            out += "<array/>\n";
            break;
        }
        out += "<array>\n";
        for (const Value& item : list) writeValue(out, item, depth + 1);
        indent(out, depth);
        out += "</array>\n";
        break;
    }
    case Value::Type::Map: {
        const ValueMap& map = value.asValueMap();
        indent(out, depth);
        if (map.empty()) {
            out += "<dict/>\n";
            break;
        }
        out += "<dict>\n";
        for (const auto& [key, item] : map) {
            // Tested before the key is written, because a key left without its value would make
            // readDict reject the file.
            if (item.isNull()) {
                eng::log("plist: key \"%s\" with a null value is left out", key.c_str());
                continue;
            }
            writeElement(out, "key", key, depth + 1);
            writeValue(out, item, depth + 1);
        }
        indent(out, depth);
        out += "</dict>\n";
        break;
    }
    }
}

} // namespace

// On success error is empty. On failure it holds a message and root is null, so callers never see
// half a tree.
bool PropertyList::parse(std::string_view text, Value& root, std::string& error) {
    root = Value();
    error.clear();
    pugi::xml_document doc;
    // Keeps a string of blanks only, and turns entities and line ends the
    // way every XML reader does.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), options, pugi::encoding_auto);
    if (!parsed) {
        error = std::string("not well-formed XML (") + parsed.description() + " at offset " +
                std::to_string(parsed.offset) + ")";
        return false;
    }
    pugi::xml_node top = doc.document_element();
    if (!top) {
        error = "no root element";
        return false;
    }
    pugi::xml_node valueNode = top;
    // The plist wrapper is optional: a document whose root is directly a dict or an array is read
    // as well.
    if (std::strcmp(top.name(), "plist") == 0) {
        valueNode = pugi::xml_node();
        for (pugi::xml_node child : top.children()) {
            if (child.type() != pugi::node_element) continue;
            // A second value is refused rather than ignored, since taking either one would
            // silently lose the other.
            if (valueNode) {
                error = "more than one root value";
                return false;
            }
            valueNode = child;
        }
        if (!valueNode) {
            error = "empty <plist>";
            return false;
        }
    }
    Reader reader;
    if (!reader.readValue(valueNode, root, 0)) {
        error = reader.error;
        root = Value();
        return false;
    }
    return true;
}

// The origin appears only in log lines; mapFromFile passes the path for it.
ValueMap PropertyList::mapFromText(std::string_view text, const std::string& origin) {
    Value root;
    std::string error;
    if (!parse(text, root, error)) {
        eng::log("plist: %s is damaged, read as empty: %s", origin.c_str(), error.c_str());
        return {};
    }
    if (root.getType() != Value::Type::Map) {
        eng::log("plist: %s has no dict at its root, read as empty", origin.c_str());
        return {};
    }
    // The tree belongs to this call alone, so the map is moved out instead of copied.
    return std::move(root.asValueMap());
}

ValueVector PropertyList::vectorFromText(std::string_view text, const std::string& origin) {
    Value root;
    std::string error;
    if (!parse(text, root, error)) {
        eng::log("plist: %s is damaged, read as empty: %s", origin.c_str(), error.c_str());
        return {};
    }
    if (root.getType() != Value::Type::Vector) {
        eng::log("plist: %s has no array at its root, read as empty", origin.c_str());
        return {};
    }
    return std::move(root.asValueVector());
}

namespace {

// An empty file passes here, as reading it succeeds, and is then rejected by parse.
bool readDocument(const std::string& path, std::string& text) {
    detail::ReadStatus status = detail::readWholeFile(path, text);
    if (status == detail::ReadStatus::Ok) return true;
    eng::log("plist: %s %s, read as empty", path.c_str(),
             status == detail::ReadStatus::Missing ? "is missing" : "cannot be read");
    return false;
}

} // namespace

ValueMap PropertyList::mapFromFile(const std::string& path) {
    std::string text;
    if (!readDocument(path, text)) return {};
    return mapFromText(text, path);
}

ValueVector PropertyList::vectorFromFile(const std::string& path) {
    std::string text;
    if (!readDocument(path, text)) return {};
    return vectorFromText(text, path);
}

std::string PropertyList::toText(const Value& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                      "<plist version=\"1.0\">\n";
    // A null root writes nothing, which leaves the plist element empty; parse refuses such a text.
    writeValue(out, root, 0);
    out += "</plist>\n";
    return out;
}

bool PropertyList::writeMapToFile(const ValueMap& map, const std::string& path) {
    // The text is complete in memory before the file is touched, and the write replaces the target
    // in one step.
    return detail::writeFileAtomically(path, toText(Value(map)));
}

} // namespace eng
