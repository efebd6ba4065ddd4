// The game's two kinds of check.
//
// GAME_ASSERT states an invariant of our own code: something no data, player or peer can
// cause. It aborts with the failed condition in the sanitizer build (assertions on) and
// compiles to nothing in the release build.
//
// The ERR_FAIL family guards against bad outside data (a short table, an id no row has, a
// null the data can produce): it logs one line, "file:line: function: condition", then
// returns (or continues) so that play goes on. The _MSG variants add ": message" (a printf
// format and its arguments) after that; the place and the condition come first always, so a
// caller writes only what the condition does not say. Use them instead of hand-written
// `log(...); return;` guards, so every such failure reads alike in the log.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"

#ifdef NDEBUG
#define GAME_ASSERT(cond) ((void)0)
#else
#define GAME_ASSERT(cond) \
    ((cond)               \
         ? (void)0        \
         : (std::fprintf(stderr, "%s:%d: assertion failed: %s\n", __FILE__, __LINE__, #cond), std::abort()))
#endif

namespace check_detail {
// Logs "file:line: function: condition: message", the message formatted from `format`.
void reportWithMessage(const char* file, int line, const char* function, const char* condition,
                       const char* format, ...) __attribute__((format(printf, 5, 6)));
}  // namespace check_detail

#define GAME_ERR_REPORT_(what) engine::log("%s:%d: %s: %s", __FILE__, __LINE__, __func__, what)
#define GAME_ERR_REPORT_MSG_(what, ...) \
    check_detail::reportWithMessage(__FILE__, __LINE__, __func__, what, __VA_ARGS__)

#define ERR_FAIL_COND(cond)          \
    do {                             \
        if (cond) {                  \
            GAME_ERR_REPORT_(#cond); \
            return;                  \
        }                            \
    } while (0)

#define ERR_FAIL_COND_V(cond, retval) \
    do {                              \
        if (cond) {                   \
            GAME_ERR_REPORT_(#cond);  \
            return retval;            \
        }                             \
    } while (0)

// The message is a printf format with its arguments.
#define ERR_FAIL_COND_MSG(cond, ...)                  \
    do {                                              \
        if (cond) {                                   \
            GAME_ERR_REPORT_MSG_(#cond, __VA_ARGS__); \
            return;                                   \
        }                                             \
    } while (0)

#define ERR_FAIL_COND_V_MSG(cond, retval, ...)        \
    do {                                              \
        if (cond) {                                   \
            GAME_ERR_REPORT_MSG_(#cond, __VA_ARGS__); \
            return retval;                            \
        }                                             \
    } while (0)

#define ERR_FAIL_NULL(ptr) ERR_FAIL_COND((ptr) == nullptr)
#define ERR_FAIL_NULL_V(ptr, retval) ERR_FAIL_COND_V((ptr) == nullptr, retval)

// Index checks compare in long long so a negative index of any integer type fails.
#define ERR_FAIL_INDEX(index, size) \
    ERR_FAIL_COND((long long)(index) < 0 || (long long)(index) >= (long long)(size))
#define ERR_FAIL_INDEX_V(index, size, retval) \
    ERR_FAIL_COND_V((long long)(index) < 0 || (long long)(index) >= (long long)(size), retval)

// Inside a loop: skips this round when the condition holds.
#define ERR_CONTINUE(cond)       \
    if (cond) {                  \
        GAME_ERR_REPORT_(#cond); \
        continue;                \
    } else                       \
        ((void)0)
