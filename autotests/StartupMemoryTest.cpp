// The trainer's start-up keeps large blocks out of the heap: the image behind a window, freed
// when the window is hidden or closed, goes back to the system instead of staying resident.
#include "app/Startup.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <malloc.h>

namespace {

// Bytes held in blocks taken from the system apart from the heap.
size_t apart() { return mallinfo2().hblkhd; }

TEST(StartupMemory, AWindowSizedBlockComesFromTheSystemEvenAfterOneWasFreed) {
    app::keepLargeBlocksApart();
    // About the image of a main window, 571 x 411 pixels of 4 bytes.
    const size_t size = 571 * 411 * 4;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const size_t before = apart();
        void* block = std::malloc(size);
        ASSERT_NE(block, nullptr);
        static_cast<volatile char*>(block)[size - 1] = 1;
        EXPECT_GE(apart(), before + size);
        std::free(block);
        EXPECT_EQ(apart(), before);
    }
}

} // namespace
