#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* logLevelName(LogLevel level);

// A destination for log lines. Sinks are called in the order they were added.
class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view text) = 0;
};

// Writes "[level] text" lines to standard error.
class ConsoleSink : public LogSink {
  public:
    void write(LogLevel level, std::string_view text) override;
};

// Appends "[level] text" lines to a file, flushed per line so a crash keeps the tail.
class FileSink : public LogSink {
  public:
    explicit FileSink(const std::string& path);
    ~FileSink() override;
    bool isOpen() const { return file_ != nullptr; }
    void write(LogLevel level, std::string_view text) override;

  private:
    std::FILE* file_ = nullptr;
};

struct LogLine {
    LogLevel level;
    std::string text;
};

// Keeps every line in memory; tests read it back.
class CaptureSink : public LogSink {
  public:
    void write(LogLevel level, std::string_view text) override;
    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    bool contains(LogLevel level, std::string_view fragment) const;
    size_t count(LogLevel level) const;
    void clear() { lines_.clear(); }

  private:
    std::vector<LogLine> lines_;
};

namespace log {
void addSink(std::shared_ptr<LogSink> sink);
void removeSink(const std::shared_ptr<LogSink>& sink);
void clearSinks();
void write(LogLevel level, std::string_view text);
inline void info(std::string_view text) {
    write(LogLevel::Info, text);
}
inline void warning(std::string_view text) {
    write(LogLevel::Warning, text);
}
inline void error(std::string_view text) {
    write(LogLevel::Error, text);
}
}  // namespace log

}  // namespace engine
