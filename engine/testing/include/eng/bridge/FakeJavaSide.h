#pragma once

#include <map>
#include <string>
#include <vector>

#include "eng/bridge/JavaSide.h"

namespace eng {

// A scriptable Java side for tests: records every message in order and
// answers only when told. Answers are delivered when the main queue next
// drains, never inside Bridge::send.
class FakeJavaSide : public JavaSide {
public:
    struct Message {
        std::string name;
        Value value;
    };

    void onMessage(const std::string& name, const Value& value) override;

    const std::vector<Message>& messages() const { return m_messages; }
    std::vector<std::string> names() const;
    std::size_t count(const std::string& name) const;
    // The latest message of that name, or nullptr.
    const Message* last(const std::string& name) const;
    void clearMessages() { m_messages.clear(); }

    // An answer to `selector`: with no value, or with a value map or any other value.
    void reply(const std::string& selector) const;
    void reply(const std::string& selector, Value value) const;
    // The same path, for what the Java side sends unasked.
    void push(const std::string& selector, Value value) const;

    // From now on, every `message` is answered with `selector` and `value`.
    void answerWith(const std::string& message, const std::string& selector, Value value = Value());
    void clearAnswers() { m_script.clear(); }

    // The recorded messages, one line each, for failure reports.
    std::string describe() const;

private:
    struct Answer {
        std::string selector;
        Value value;
    };
    std::vector<Message> m_messages;
    std::map<std::string, Answer> m_script;
};

} // namespace eng
