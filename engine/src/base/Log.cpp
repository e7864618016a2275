/*
 * Formats printf-style messages and writes them to stderr, or hands them to the most recently
 * installed capture first. One mutex guards both the current capture pointer and the captured
 * lines, so logging may come from several threads. Captures nest: a new one remembers its
 * predecessor and puts it back on destruction.
 */
#include "eng/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace eng {
namespace {
std::mutex& logMutex() {
    static std::mutex m;
    return m;
}
LogCapture* g_capture = nullptr;
} // namespace

void logText(const std::string& line) {
    std::lock_guard<std::mutex> lock(logMutex());
    if (g_capture) {
        g_capture->add(line);
        if (g_capture->m_quiet) return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void log(const char* format, ...) {
    char small[512];
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf uses up args, so a second pass over long text needs its own copy.
    va_copy(copy, args);
    const int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    std::string line;
    if (n < 0) {
        line = format;
    } else if (static_cast<size_t>(n) < sizeof small) {
        line.assign(small, static_cast<size_t>(n));
    } else {
        // The count n leaves out the terminator: 600 characters need 601 bytes, and the later
        // resize drops the extra null.
        line.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(line.data(), line.size(), format, copy);
        line.resize(static_cast<size_t>(n));
    }
    va_end(copy);
    logText(line);
}

LogCapture::LogCapture(bool quiet) : m_quiet(quiet) {
    std::lock_guard<std::mutex> lock(logMutex());
    m_previous = g_capture;
    g_capture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(logMutex());
    if (g_capture == this) g_capture = m_previous;
}

// Takes no lock because logText already holds the mutex, which is not recursive; locking here
// would deadlock.
void LogCapture::add(const std::string& line) { m_lines.push_back(line); }

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(logMutex());
    return m_lines;
}

bool LogCapture::contains(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(logMutex());
    for (const auto& l : m_lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(logMutex());
    m_lines.clear();
}

} // namespace eng
