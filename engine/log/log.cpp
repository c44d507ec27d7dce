/*
 * Sends each log line to every registered sink, in order of registration. The free functions share
 * one process-wide list guarded by one mutex, while the sinks decide what becomes of the text:
 * standard error, a file or memory. The list owns its sinks jointly with the callers, so a caller
 * that keeps its pointer can still read a sink after removing it.
 */
#include "engine/log/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
// A function-local static is built on first use, so code that logs during static initialisation
// finds the mutex ready. The sink list below works the same way.
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::shared_ptr<LogSink>>& sinks() {
    static std::vector<std::shared_ptr<LogSink>> s;
    return s;
}
}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the enumerators, such as one cast from an int.
    return "info";
}

void ConsoleSink::write(LogLevel level, std::string_view text) {
    // A string_view need not end in a zero byte, so the length is passed as the precision, which
    // printf takes as an int.
    std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), static_cast<int>(text.size()), text.data());
}

FileSink::FileSink(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {}

FileSink::~FileSink() {
    if (file_) std::fclose(file_);
}

void FileSink::write(LogLevel level, std::string_view text) {
    // A path that could not be opened leaves file_ null, and lines are then dropped silently.
    if (!file_) return;
    std::fprintf(file_, "[%s] %.*s\n", logLevelName(level), static_cast<int>(text.size()), text.data());
    std::fflush(file_);
}

void CaptureSink::write(LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
}

bool CaptureSink::contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

bool CaptureSink::contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}

size_t CaptureSink::count(LogLevel level) const {
    return static_cast<size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

namespace log {

void addSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(sinkMutex());
    // Duplicates are not filtered: a sink added twice gets each line twice, and removeSink takes
    // out both entries.
    sinks().push_back(std::move(sink));
}

void removeSink(const std::shared_ptr<LogSink>& sink) {
    std::lock_guard lock(sinkMutex());
    auto& s = sinks();
    s.erase(std::remove(s.begin(), s.end(), sink), s.end());
}

void clearSinks() {
    std::lock_guard lock(sinkMutex());
    sinks().clear();
}

void write(LogLevel level, std::string_view text) {
    // Copy under the lock so a sink may log or remove itself without deadlock.
    std::vector<std::shared_ptr<LogSink>> current;
    {
        std::lock_guard lock(sinkMutex());
        // The copied shared_ptrs also keep a sink alive if it is removed during the loop; it may
        // still receive this line.
        current = sinks();
    }
    for (auto& sink : current) sink->write(level, text);
}

}  // namespace log
}  // namespace engine
