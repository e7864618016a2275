#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

// printf-style log line, no levels. Safe to call from any thread.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logText(const std::string& line);

// Routes every log line to a sink while alive (tests capture lines with it).
// Lines still go to stderr unless `quiet` is set. Nests: the innermost wins.
class LogCapture {
public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(const std::string& fragment) const;
    void clear();

private:
    friend void logText(const std::string& line);
    void add(const std::string& line);

    LogCapture* m_previous;
    bool m_quiet;
    mutable std::vector<std::string> m_lines;
};

} // namespace eng
