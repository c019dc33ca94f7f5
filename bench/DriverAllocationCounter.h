#pragma once
// Counts every heap allocation of the process through the C allocator, the GL driver's included:
// the binary's own malloc family is found before the C library's by every shared library, so the
// driver's calls come through here and go on to the C library's allocator. Include it in exactly
// one file of a benchmark binary, with AllocationCounter.h: our operator new calls malloc, so the
// driver's share is this count less that one. The driver's C++ parts allocate with the
// non-throwing operator new, which the game never uses: it is replaced here to count as the
// driver's only.
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <new>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace medal::bench {
inline std::atomic<long long> gMallocs{0};
inline long long Mallocs() { return gMallocs.load(std::memory_order_relaxed); }
inline void CountMalloc() { gMallocs.fetch_add(1, std::memory_order_relaxed); }
}  // namespace medal::bench

extern "C" {
void* malloc(std::size_t size) {
    medal::bench::CountMalloc();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    medal::bench::CountMalloc();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    medal::bench::CountMalloc();
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    medal::bench::CountMalloc();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    medal::bench::CountMalloc();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    medal::bench::CountMalloc();
    void* p = __libc_memalign(alignment, size);
    if (!p && size) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) { __libc_free(p); }
}

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return malloc(size ? size : 1); }
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return malloc(size ? size : 1); }
