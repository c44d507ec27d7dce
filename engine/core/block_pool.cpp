#include "engine/core/block_pool.h"

#include <array>
#include <mutex>
#include <new>
#include <vector>

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kStep = 16;  // every block keeps the alignment of plain new
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kChunkBytes = std::size_t{64} << 10;
constexpr std::size_t kLine = 64;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    char* next = nullptr;  // the unused rest of the newest chunk
    char* end = nullptr;
};

struct Pool {
    std::mutex lock;
    std::array<SizeClass, kLargest / kStep> classes;
};

// Never destroyed: blocks may be freed by objects that outlive static destruction.
Pool& pool() {
    static Pool* p = new Pool;
    return *p;
}

std::size_t classOf(std::size_t bytes) {
    return (bytes + kStep - 1) / kStep - 1;
}

}  // namespace

void* poolAllocate(std::size_t bytes) {
    if (!kPooled || bytes == 0 || bytes > kLargest) return ::operator new(bytes);
    const std::size_t size = (classOf(bytes) + 1) * kStep;
    Pool& p = pool();
    std::lock_guard<std::mutex> hold(p.lock);
    SizeClass& c = p.classes[classOf(bytes)];
    if (FreeBlock* f = c.free) {
        c.free = f->next;
        return f;
    }
    if (c.next == nullptr || static_cast<std::size_t>(c.end - c.next) < size) {
        // On a cache line, so blocks of a line's size each take exactly one.
        c.next = static_cast<char*>(::operator new (kChunkBytes, std::align_val_t{kLine}));
        c.end = c.next + kChunkBytes;
    }
    void* block = c.next;
    c.next += size;
    return block;
}

bool blocksArePooled() {
    return kPooled;
}

void poolFree(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (!kPooled || bytes == 0 || bytes > kLargest) {
        ::operator delete(block);
        return;
    }
    Pool& p = pool();
    std::lock_guard<std::mutex> hold(p.lock);
    SizeClass& c = p.classes[classOf(bytes)];
    c.free = new (block) FreeBlock{c.free};
}

}  // namespace engine
