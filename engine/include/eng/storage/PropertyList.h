#pragma once

#include <string>
#include <string_view>

#include "eng/storage/Value.h"

namespace eng {

// XML property lists: dict, array, string, integer, real, true and false.
// Dates and data blocks read as their text (with a log line). Readers never
// fail: a missing or damaged document reads as empty, with a log line.
// Paths are used as given; eng::FileUtils resolves names to paths.
class PropertyList {
public:
    // The document's root value; false (and `error` set) when the text is not
    // a well-formed property list.
    static bool parse(std::string_view text, Value& root, std::string& error);

    // The root dict / array; empty when the document is damaged or its root
    // has another type. `origin` names the document in log lines.
    static ValueMap mapFromText(std::string_view text, const std::string& origin = "text");
    static ValueVector vectorFromText(std::string_view text, const std::string& origin = "text");
    static ValueMap mapFromFile(const std::string& path);
    static ValueVector vectorFromFile(const std::string& path);

    // The document for a root value, with the standard header, tab-indented.
    // Null values have no form in the format: they are left out (logged).
    static std::string toText(const Value& root);
    // Writes the map as a document, atomically (see FileUtils::writeText).
    static bool writeMapToFile(const ValueMap& map, const std::string& path);
};

} // namespace eng
