// The engine's log: printf-style lines to standard error, or to a sink that tests install
// to read what was logged. Callers pass formats; no line is ever longer than 8 KiB.
#pragma once

#include <functional>
#include <string>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;

// Replaces where log lines go (an empty sink restores standard error); returns the old sink.
LogSink setLogSink(LogSink sink);

}  // namespace engine
