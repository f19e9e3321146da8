// The trainer's start-up sets the allocator: the image behind a window, freed when the window
// is hidden or closed, goes back to the system instead of staying resident, and threads share
// two heaps at most.
#include "app/Startup.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <vector>
#include <gtest/gtest.h>
#include <malloc.h>
#include <cstdio>
#include <string>
#include <thread>

namespace {

// Under AddressSanitizer the allocator is the sanitizer's own, which glibc's settings do not
// reach.
#if defined(__SANITIZE_ADDRESS__)
#define SKIP_WITHOUT_GLIBC_ALLOCATOR() GTEST_SKIP() << "the sanitizer's allocator is in use"
#else
#define SKIP_WITHOUT_GLIBC_ALLOCATOR() (void)0
#endif

// Bytes held in blocks taken from the system apart from the heap.
size_t apart() { return mallinfo2().hblkhd; }

TEST(StartupMemory, AWindowSizedBlockComesFromTheSystemEvenAfterOneWasFreed) {
    SKIP_WITHOUT_GLIBC_ALLOCATOR();
    app::tuneAllocatorForWindows();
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

// Threads that allocate at the same time share two heaps: one beside the start-up's own, not
// one each.
TEST(StartupMemory, ThreadsShareTwoHeapsAtMost) {
    SKIP_WITHOUT_GLIBC_ALLOCATOR();
    app::tuneAllocatorForStartUp();
    constexpr int count = 6;
    std::mutex lock;
    std::condition_variable allHold;
    int holding = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back([&] {
            void* block = std::malloc(4096);
            static_cast<volatile char*>(block)[0] = 1;
            std::unique_lock<std::mutex> held(lock);
            ++holding;
            allHold.notify_all();
            allHold.wait(held, [&] { return holding == count; });
            held.unlock();
            std::free(block);
        });
    for (std::thread& t : threads) t.join();
    char* text = nullptr;
    size_t length = 0;
    FILE* out = open_memstream(&text, &length);
    ASSERT_NE(out, nullptr);
    malloc_info(0, out);
    std::fclose(out);
    const std::string info(text, length);
    std::free(text);
    size_t heaps = 0;
    for (size_t at = info.find("<heap nr="); at != std::string::npos; at = info.find("<heap nr=", at + 1)) ++heaps;
    EXPECT_LE(heaps, 2u) << info;
}

} // namespace
