/*
 * Stands in for the Java end of the bridge by storing each incoming message and posting answers to
 * the inbox. Answers come either from the test, through reply() and push(), or from the script
 * that answerWith() fills and onMessage() consults. describe() turns the stored messages into text
 * for failure reports.
 */
#include "eng/bridge/FakeJavaSide.h"

#include <sstream>

namespace eng {
namespace {

// Calls itself for nested values. Strings are quoted, so the text 7 prints as "7" and the number
// as 7; quotes inside a string are not escaped.
void describeValue(std::ostringstream& out, const Value& v) {
    switch (v.getType()) {
    case Value::Type::Null:
        out << "null";
        break;
    case Value::Type::String:
        out << '"' << v.asString() << '"';
        break;
    case Value::Type::Vector: {
        out << '[';
        const char* sep = "";
        for (const Value& item : v.asValueVector()) {
            out << sep;
            describeValue(out, item);
            sep = ", ";
        }
        out << ']';
        break;
    }
    case Value::Type::Map: {
        out << '{';
        const char* sep = "";
        for (const auto& [key, item] : v.asValueMap()) {
            out << sep << '"' << key << "\": ";
            describeValue(out, item);
            sep = ", ";
        }
        out << '}';
        break;
    }
    default:
        out << v.asString();
        break;
    }
}

} // namespace

void FakeJavaSide::onMessage(const std::string& name, const Value& value) {
    m_messages.push_back({name, value});
    auto it = m_script.find(name);
    // The script entry stays, so later messages of that name get the same answer. A message
    // without an entry is only recorded.
    if (it != m_script.end()) inbox().post(it->second.selector, it->second.value);
}

std::vector<std::string> FakeJavaSide::names() const {
    std::vector<std::string> out;
    out.reserve(m_messages.size());
    for (const Message& m : m_messages) out.push_back(m.name);
    return out;
}

std::size_t FakeJavaSide::count(const std::string& name) const {
    std::size_t n = 0;
    for (const Message& m : m_messages)
        if (m.name == name) ++n;
    return n;
}

const FakeJavaSide::Message* FakeJavaSide::last(const std::string& name) const {
    // Searches from the newest back. The pointer leads into the vector, so recording or clearing
    // messages can invalidate it.
    for (auto it = m_messages.rbegin(); it != m_messages.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

void FakeJavaSide::reply(const std::string& selector) const { inbox().post(selector); }

void FakeJavaSide::reply(const std::string& selector, Value value) const {
    inbox().post(selector, std::move(value));
}

void FakeJavaSide::push(const std::string& selector, Value value) const {
    inbox().post(selector, std::move(value));
}

void FakeJavaSide::answerWith(const std::string& message, const std::string& selector, Value value) {
    // A second call for the same message replaces its answer.
    m_script[message] = Answer{selector, std::move(value)};
}

std::string FakeJavaSide::describe() const {
    std::ostringstream out;
    for (const Message& m : m_messages) {
        out << m.name << ' ';
        describeValue(out, m.value);
        out << '\n';
    }
    return out.str();
}

} // namespace eng
