#include "counters.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
std::atomic<std::uint64_t> AllocationCount{0};
}

// The linker sends the trainer's own malloc family through these (-Wl,--wrap);
// operator new is replaced for the whole program.
extern "C" {
void* __real_malloc(std::size_t);
void* __real_calloc(std::size_t, std::size_t);
void* __real_realloc(void*, std::size_t);
char* __real_strdup(const char*);
void* __wrap_malloc(std::size_t n) {
    AllocationCount.fetch_add(1, std::memory_order_relaxed);
    return __real_malloc(n);
}
void* __wrap_calloc(std::size_t n, std::size_t size) {
    AllocationCount.fetch_add(1, std::memory_order_relaxed);
    return __real_calloc(n, size);
}
void* __wrap_realloc(void* p, std::size_t n) {
    AllocationCount.fetch_add(1, std::memory_order_relaxed);
    return __real_realloc(p, n);
}
char* __wrap_strdup(const char* s) {
    AllocationCount.fetch_add(1, std::memory_order_relaxed);
    return __real_strdup(s);
}
}

void* operator new(std::size_t n) {
    AllocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = __real_malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    AllocationCount.fetch_add(1, std::memory_order_relaxed);
    return __real_malloc(n == 0 ? 1 : n);
}
void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept { return operator new(n, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace counters {

std::uint64_t Allocations() { return AllocationCount.load(std::memory_order_relaxed); }

FileOpens::FileOpens(const std::filesystem::path& folder) {
    fd_ = inotify_init1(IN_NONBLOCK);
    if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
}

FileOpens::~FileOpens() {
    if (fd_ >= 0) close(fd_);
}

std::uint64_t FileOpens::Take() {
    std::uint64_t count = 0;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd_, buffer, sizeof buffer);
        if (n <= 0) break;
        for (char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            if ((event->mask & IN_OPEN) != 0 && (event->mask & IN_ISDIR) == 0) ++count;
            p += sizeof(inotify_event) + event->len;
        }
    }
    return count;
}

}  // namespace counters
