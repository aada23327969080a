#pragma once
// Counts the heap allocations of one stretch of code. The benchmark binary
// that links alloc_hook.cpp replaces malloc and its relatives with versions
// that count while a counting_scope is open and then hand the call on to the
// C library's own allocator, so Qt's containers (which call malloc directly)
// and operator new are both seen.

#include <cstddef>
#include <string>
#include <vector>

namespace alloc_hook {

struct tally {
    std::size_t calls = 0; // malloc, calloc, realloc, memalign and friends
    std::size_t bytes = 0; // bytes asked for
};

// Counts every allocation made on any thread between construction and
// destruction (or read()).
class counting_scope {
public:
    counting_scope();
    ~counting_scope();
    counting_scope(const counting_scope &) = delete;
    counting_scope &operator=(const counting_scope &) = delete;
    tally read() const;

private:
    tally start_;
};

// One allocation seen by a recording_scope: its size and where it was made.
struct site {
    std::size_t bytes = 0;
    std::vector<std::string> frames; // innermost first, the hook's own frames left out
};

// Records the size and call stack of up to `limit` allocations made on any
// thread while it is open; sites() symbolises them afterwards.
class recording_scope {
public:
    explicit recording_scope(std::size_t limit = 256);
    ~recording_scope();
    recording_scope(const recording_scope &) = delete;
    recording_scope &operator=(const recording_scope &) = delete;
    // Stops recording and returns what was seen (more than `limit`
    // allocations: the first `limit` and the total in `seen`).
    std::vector<site> sites(std::size_t *seen = nullptr);

private:
    bool open_ = true;
};

} // namespace alloc_hook
