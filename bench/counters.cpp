#include "counters.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <malloc.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
std::atomic<std::uint64_t> AllocationCount{0};
std::atomic<std::uint64_t> OpenCount{0};
std::atomic<std::int64_t> LiveCount{0};

void Held(void* p) {
    if (p != nullptr) LiveCount.fetch_add(static_cast<std::int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
}

template <typename F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

int OpenWith(const char* name, const char* path, int flags, va_list args) {
    using Fn = int (*)(const char*, int, ...);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
    OpenCount.fetch_add(1, std::memory_order_relaxed);
    return Next<Fn>(name)(path, flags, mode);
}
}  // namespace

// Opens are counted by standing in for the C library's functions: the
// program's own definitions come first for every library it loads, so the
// C++ streams' opens inside libstdc++ are counted too.
extern "C" {
int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const int fd = OpenWith("open", path, flags, args);
    va_end(args);
    return fd;
}
int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const int fd = OpenWith("open64", path, flags, args);
    va_end(args);
    return fd;
}
FILE* fopen(const char* path, const char* mode) {
    OpenCount.fetch_add(1, std::memory_order_relaxed);
    return Next<FILE* (*)(const char*, const char*)>("fopen")(path, mode);
}
FILE* fopen64(const char* path, const char* mode) {
    OpenCount.fetch_add(1, std::memory_order_relaxed);
    return Next<FILE* (*)(const char*, const char*)>("fopen64")(path, mode);
}
}

// The linker sends the trainer's own malloc family and free through these
// (-Wl,--wrap); operator new and delete are replaced for the whole program.
// Memory the libraries allocate and free among themselves is counted neither way.
extern "C" {
void* __real_malloc(std::size_t);
void* __real_calloc(std::size_t, std::size_t);
void* __real_realloc(void*, std::size_t);
char* __real_strdup(const char*);
void __real_free(void*);
void* __wrap_malloc(std::size_t n) {
    AllocationCount.fetch_add(1, std::memory_order_relaxed);
    void* p = __real_malloc(n);
    Held(p);
    return p;
}
void* __wrap_calloc(std::size_t n, std::size_t size) {
    AllocationCount.fetch_add(1, std::memory_order_relaxed);
    void* p = __real_calloc(n, size);
    Held(p);
    return p;
}
void* __wrap_realloc(void* p, std::size_t n) {
    AllocationCount.fetch_add(1, std::memory_order_relaxed);
    const auto before = static_cast<std::int64_t>(p != nullptr ? malloc_usable_size(p) : 0);
    void* q = __real_realloc(p, n);
    // A failed resize keeps the old block; a size of 0 frees it.
    if (q != nullptr || n == 0) LiveCount.fetch_sub(before, std::memory_order_relaxed);
    Held(q);
    return q;
}
char* __wrap_strdup(const char* s) {
    AllocationCount.fetch_add(1, std::memory_order_relaxed);
    char* p = __real_strdup(s);
    Held(p);
    return p;
}
void __wrap_free(void* p) {
    if (p != nullptr) LiveCount.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    __real_free(p);
}
}

void* operator new(std::size_t n) {
    AllocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = __real_malloc(n == 0 ? 1 : n)) {
        Held(p);
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    AllocationCount.fetch_add(1, std::memory_order_relaxed);
    void* p = __real_malloc(n == 0 ? 1 : n);
    Held(p);
    return p;
}
void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept { return operator new(n, tag); }
void operator delete(void* p) noexcept { __wrap_free(p); }
void operator delete[](void* p) noexcept { __wrap_free(p); }
void operator delete(void* p, std::size_t) noexcept { __wrap_free(p); }
void operator delete[](void* p, std::size_t) noexcept { __wrap_free(p); }

namespace counters {

std::uint64_t Allocations() { return AllocationCount.load(std::memory_order_relaxed); }

std::int64_t LiveBytes() { return LiveCount.load(std::memory_order_relaxed); }

std::uint64_t FileOpens() { return OpenCount.load(std::memory_order_relaxed); }

}  // namespace counters
