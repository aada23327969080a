/*
 * Replaces the C allocation functions so that each allocation passes through note() before
 * reaching the C library's allocator. counting_scope raises a shared depth, so note() adds calls
 * and bytes to global atomics, and read() subtracts the totals seen at construction.
 * recording_scope switches recording on; note() then claims one slot of a fixed array per
 * allocation and stores its backtrace. sites() stops recording and turns the written slots into
 * demangled frame names. A second recording_scope resets the shared slot counter and limit.
 */
#include "alloc_hook.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <execinfo.h>
#include <memory>

// The C library's allocator under its own names (glibc exports these), so
// the replacements below can hand every call on without looking anything up.
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *p, std::size_t size);
void *__libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void *p);
}

namespace {

// A depth rather than a flag, so counting_scopes can nest: counting goes on while any of them is
// open.
std::atomic<int> counting{0};
std::atomic<std::size_t> calls{0};
std::atomic<std::size_t> bytes{0};

constexpr std::size_t max_depth = 24;
constexpr std::size_t max_records = 4096;
struct record {
    std::size_t bytes;
    int depth;
    void *frames[max_depth];
};
// Fixed storage, so recording a stack never allocates through these hooks.
record records[max_records];
std::atomic<bool> recording{false};
std::atomic<std::size_t> recorded{0};
// Clamped to max_records; slots at or beyond it are claimed but never written.
std::size_t record_limit = 0;

// backtrace() may allocate (its first call loads the unwinder): such an
// allocation made from inside the hook is neither counted nor recorded.
thread_local bool inside = false;

void note(std::size_t size)
{
    if (inside)
        return;
    if (counting.load(std::memory_order_relaxed) > 0) {
        calls.fetch_add(1, std::memory_order_relaxed);
        bytes.fetch_add(size, std::memory_order_relaxed);
    }
    if (recording.load(std::memory_order_relaxed)) {
        inside = true;
        // fetch_add gives each allocation, on any thread, its own slot. With a limit of 1024, the
        // 1025th allocation gets index 1024 and only raises the total reported as seen.
        const std::size_t i = recorded.fetch_add(1, std::memory_order_relaxed);
        if (i < record_limit) {
            records[i].bytes = size;
            records[i].depth = backtrace(records[i].frames, int(max_depth));
        }
        inside = false;
    }
}

// "binary(mangled+0x12) [0x...]" -> the demangled name, or the binary and
// address when the frame has no symbol.
std::string frame_name(const char *line)
{
    const char *open = std::strchr(line, '(');
    // The symbol ends at '+' before the offset, or at ')' when there is none; an empty name such
    // as "(+0x12)" falls back to the whole line.
    const char *plus = open ? std::strpbrk(open, "+)") : nullptr;
    if (!open || !plus || plus == open + 1)
        return line;
    const std::string mangled(open + 1, plus);
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                 std::free);
    // A name that fails to demangle, as a plain C name does, is kept as it stands.
    return status == 0 && name ? std::string(name.get()) : mangled;
}

// Matches the replaced functions and note, which head each recorded stack. sites() skips them only
// while no frame has been kept yet.
bool hook_frame(const std::string &name)
{
    for (const char *own : {"malloc", "calloc", "realloc", "memalign", "posix_memalign", "aligned_alloc"}) {
        if (name == own)
            return true;
    }
    return name.find("(anonymous namespace)::note") != std::string::npos || name.find("note(unsigned long)") == 0;
}

} // namespace

extern "C" {

void *malloc(std::size_t size) noexcept
{
    note(size);
    return __libc_malloc(size);
}

void *calloc(std::size_t count, std::size_t size) noexcept
{
    note(count * size);
    return __libc_calloc(count, size);
}

void *realloc(void *p, std::size_t size) noexcept
{
    note(size);
    return __libc_realloc(p, size);
}

// Frees are neither counted nor recorded, so a tally covers requests only.
void free(void *p) noexcept
{
    __libc_free(p);
}

void *memalign(std::size_t alignment, std::size_t size) noexcept
{
    note(size);
    return __libc_memalign(alignment, size);
}

void *aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    note(size);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void **out, std::size_t alignment, std::size_t size) noexcept
{
    // Alignment must be a power of two and a multiple of the pointer size. With 8-byte pointers, 8
    // passes and 12 fails both tests. A refused request is not counted.
    if (alignment % sizeof(void *) != 0 || (alignment & (alignment - 1)) != 0)
        return 22; // EINVAL
    note(size);
    void *p = __libc_memalign(alignment, size);
    if (!p)
        return 12; // ENOMEM
    *out = p;
    return 0;
}

} // extern "C"

namespace alloc_hook {

counting_scope::counting_scope()
{
    // The totals are read before the depth rises, so read() reports only later allocations,
    // including those on other threads.
    start_ = {calls.load(), bytes.load()};
    counting.fetch_add(1);
}

counting_scope::~counting_scope()
{
    counting.fetch_sub(1);
}

tally counting_scope::read() const
{
    return {calls.load() - start_.calls, bytes.load() - start_.bytes};
}

recording_scope::recording_scope(std::size_t limit)
{
    void *warm[4];
    backtrace(warm, 4); // loads the unwinder before anything is recorded
    record_limit = limit < max_records ? limit : max_records;
    // Reset before recording goes on, so the first allocation gets slot 0.
    recorded.store(0);
    recording.store(true);
}

recording_scope::~recording_scope()
{
    // sites() has already switched recording off; otherwise the destructor does it.
    if (open_)
        recording.store(false);
}

std::vector<site> recording_scope::sites(std::size_t *seen)
{
    recording.store(false);
    open_ = false;
    const std::size_t total = recorded.load();
    if (seen)
        *seen = total;
    std::vector<site> result;
    // Only slots below the limit were written, even when more allocations were seen.
    const std::size_t n = total < record_limit ? total : record_limit;
    for (std::size_t i = 0; i < n; ++i) {
        site s;
        s.bytes = records[i].bytes;
        // Recording is already off here, so the allocation made by backtrace_symbols is not
        // recorded.
        char **lines = backtrace_symbols(records[i].frames, records[i].depth);
        for (int f = 0; lines && f < records[i].depth; ++f) {
            std::string name = frame_name(lines[f]);
            if (s.frames.empty() && hook_frame(name))
                continue;
            s.frames.push_back(std::move(name));
        }
        std::free(lines);
        result.push_back(std::move(s));
    }
    return result;
}

} // namespace alloc_hook
