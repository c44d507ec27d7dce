#pragma once

#include <cstddef>
#include <new>

namespace engine {

// Small blocks of one size sit side by side in chunks, so components of one kind (and the frames
// of timed steps) that the frame loop walks one after another share cache lines instead of being
// scattered over the heap among everything else. Freed blocks are reused for their size only;
// chunks are kept for the run. Large blocks, and every block in sanitizer builds (which must see
// each allocation), go to the global heap. Safe from any thread.
void* poolAllocate(std::size_t bytes);
void poolFree(void* block, std::size_t bytes) noexcept;
// False in sanitizer builds, where every block comes from the global heap.
bool blocksArePooled();

// Class-wide allocation through the pool; over-aligned types keep the global aligned forms.
#define ORRERY_POOLED_ALLOCATION                                                                   \
    static void* operator new(std::size_t bytes) {                                                 \
        return ::engine::poolAllocate(bytes);                                                      \
    }                                                                                              \
    static void operator delete(void* block, std::size_t bytes) noexcept {                         \
        ::engine::poolFree(block, bytes);                                                          \
    }                                                                                              \
    static void* operator new(std::size_t bytes, std::align_val_t align) {                         \
        return ::operator new(bytes, align);                                                       \
    }                                                                                              \
    static void operator delete(void* block, std::size_t bytes, std::align_val_t align) noexcept { \
        (void)bytes; /* the sized form is not declared where sized deallocation is off */          \
        ::operator delete(block, align);                                                           \
    }

}  // namespace engine
