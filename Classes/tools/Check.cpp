// The bad-data report of the ERR_FAIL _MSG variants.
#include "tools/Check.h"

#include <cstdarg>
#include <string>

namespace check_detail {

void reportWithMessage(const char* file, int line, const char* function, const char* condition,
                       const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string message(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0) std::vsnprintf(message.data(), message.size() + 1, format, args);
    va_end(args);
    engine::log("%s:%d: %s: %s: %s", file, line, function, condition, message.c_str());
}

}  // namespace check_detail
