// Kills an operation part way, over and over: each round puts the store in the state before,
// runs the operation in a forked child (a store connection never crosses a fork, so the
// child opens its own) and sends it SIGKILL at a random moment, from before its first write
// to a little after its last. The parent then reads what the store kept. An operation whose
// writes are one transaction leaves either the whole state before or the whole state after.
#pragma once

#include <functional>
#include <string>

namespace test_support {

struct KillLoop {
    int kills = 100;
    unsigned seed = 1;
    // In the parent, before each round: writes the state before.
    std::function<void()> prepare;
    // In the child: the operation being killed.
    std::function<void()> operation;
    // In the parent, after each kill: "before", "after", or what else the store holds.
    std::function<std::string()> classify;

    struct Outcome {
        int before = 0;
        int after = 0;
        // The first state that was neither, with its round; empty when none.
        std::string mixed;
    };
    // Times one whole run of the operation first, to spread the kills over it.
    Outcome run() const;
};

}  // namespace test_support
