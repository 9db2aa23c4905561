// Nothing allocates on the heap once the main loop runs. This binary counts every
// allocation: operator new is replaced here, and so is malloc (through glibc's own
// __libc_malloc family), or, in the sanitizer build, where the sanitizer owns malloc, its
// allocator reports each allocation to a hook. Start-up may allocate; from the first pass
// on, through every command of every state, the count must stay at zero. The first
// allocation found prints its call stack.
#include <gtest/gtest.h>

#include <execinfo.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "base/random.h"
#include "driver/driver_fixture.h"
#include "driver/driver_state.h"
#include "driver/main_loop.h"
#include "kepler/kepler_state.h"
#include "screen/program_mode.h"
#include "sim/asteroids.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sky/eclipses.h"
#include "sky/horizon.h"
#include "sky/retrograde.h"
#include "sky/sky_moment.h"
#include "sky/view_from_earth.h"
#include "support/scripted_input.h"
#include "view/view_settings.h"

#if defined(__SANITIZE_ADDRESS__)
#define UMLAUFWERK_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UMLAUFWERK_SANITIZER_ALLOCATOR 1
#endif
#endif

namespace {

bool counting = false;  // armed while the main loop runs
long allocations = 0;
std::size_t firstSize = 0;
void* firstStack[32];
int firstStackDepth = 0;

// Called for each allocation; must not allocate itself. backtrace has been called once
// before counting starts, so that it has loaded what it needs.
void Count(std::size_t size) {
  if (!counting) return;
  counting = false;
  if (allocations++ == 0) {
    firstSize = size;
    firstStackDepth = backtrace(firstStack, 32);
  }
  counting = true;
}

}  // namespace

#if defined(UMLAUFWERK_SANITIZER_ALLOCATOR)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*,
                                                                            std::size_t),
                                                         void (*freeHook)(const volatile void*));

namespace {
void MallocHook(const volatile void*, std::size_t size) { Count(size); }
void FreeHook(const volatile void*) {}
const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks(MallocHook, FreeHook);
}  // namespace
#else
// glibc lets a program replace malloc; these forward to its own allocator.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);

void* malloc(std::size_t size) {
  Count(size);
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  Count(count * size);
  return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) {
  Count(size);
  return __libc_realloc(pointer, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
  Count(size);
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
  Count(size);
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  Count(size);
  void* pointer = __libc_memalign(alignment, size);
  if (pointer == nullptr) return ENOMEM;
  *out = pointer;
  return 0;
}
void free(void* pointer) { __libc_free(pointer); }
}
#endif

// Every operator new ends in malloc or aligned_alloc, which count it.
void* operator new(std::size_t size) {
  if (void* pointer = std::malloc(size == 0 ? 1 : size)) return pointer;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  const std::size_t a = static_cast<std::size_t>(alignment);
  if (void* pointer = std::aligned_alloc(a, (size + a - 1) / a * a)) return pointer;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return operator new(size, alignment);
}
void operator delete(void* pointer) noexcept { std::free(pointer); }
void operator delete[](void* pointer) noexcept { std::free(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { std::free(pointer); }
void operator delete(void* pointer, std::align_val_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, std::align_val_t) noexcept { std::free(pointer); }
void operator delete(void* pointer, std::size_t, std::align_val_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, std::size_t, std::align_val_t) noexcept {
  std::free(pointer);
}

namespace {

struct Key {
  uint8_t code;
  bool extended = false;  // 0, then code as the scan code
};

// Counts the allocations of the passes in between Arm and Disarm.
class NoAllocationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    void* warmUp[4];
    backtrace(warmUp, 4);
    allocations = 0;
    firstStackDepth = 0;
  }

  void Arm() { counting = true; }
  void Disarm() { counting = false; }

  void Report() {
    EXPECT_EQ(allocations, 0) << "the first of " << allocations << " allocations, " << firstSize
                              << " bytes, from:";
    if (firstStackDepth > 0) backtrace_symbols_fd(firstStack, firstStackDepth, STDERR_FILENO);
  }

  // One key (or an extended key's two codes), then passes until it is read and a few
  // steps have followed. Nothing here allocates: the keys go into the keyboard's ring.
  void Key(const ::Key& key, int passes = 4) {
    if (key.extended) {
      PostExtendedKey(key.code);
    } else {
      PostKey(key.code);
    }
    Passes(passes);
  }
  void Keys(const char* codes, int passes = 4) {
    for (const char* c = codes; *c != '\0'; ++c) Key({static_cast<uint8_t>(*c)}, passes);
  }
  // Keys that wait together: no step between them.
  void Burst(const char* codes, int passes = 4) {
    for (const char* c = codes; *c != '\0'; ++c) PostKey(static_cast<uint8_t>(*c));
    Passes(passes);
  }
  void Passes(int n) {
    for (int i = 0; i < n; ++i) {
      ended = MainLoopPass() || ended;
      sawKepler = sawKepler || mode.activity == Activity::kKeplerTest;
      sawDemo = sawDemo || mode.activity == Activity::kDemo;
    }
  }

  bool ended = false;
  bool sawKepler = false;
  bool sawDemo = false;
};

TEST_F(NoAllocationTest, NoPassAllocatesThroughEveryCommandOfEveryState) {
  StartProgram({"fps=0", "planet=9"});
  SeedRandom(3);
  Arm();
  Passes(50);
  Keys("\t\t\t");
  Key({15, true});  // Shift-Tab
  Keys("++--VvZzLlBbNn");
  Keys("7946137946133", 1);             // the angles, each wiping the scene
  Keys("<<<<<<<<<>>>>>>>>>>>>>>>>>>");  // zoom in to its end and far out
  Key({60, true});                      // F2, as "<"
  Key({62, true});                      // F4, as ">"
  Keys("<<<<<<<<<<<<<<<<<");
  Keys("AAAAAAAaaa");  // up to sixteen bodies and past it
  Keys("\t\t\b\b\b");  // deletions, the selected one and the last
  Keys("\tF", 40);     // the swept-area test, 40 steps
  Keys("xV+", 2);      // dropped while it runs
  Burst("F ");         // finished, and the key it waits for
  Keys("fa", 30);      // again, from the lower-case f
  Burst("f\t");
  Keys("Dd", 200);  // demo mode in and out
  Keys("D", 300);
  Key({68, true}, 2);  // F10 reads as D in demo mode: out
  Keys("ZD", 300);     // demo mode with centring
  Keys("d");
  Key({72, true});  // the cursor keys: nothing
  Key({80, true});
  Keys("qQ0258 \r\x01\x1a\x84\xe1", 1);         // keys without a command
  Keys("\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b", 2);  // down to one body
  driver.framesPerSecond = 1000;                // the pace: waits between the steps
  Passes(500);
  driver.framesPerSecond = 0;
  Keys("N\x1b", 1);
  Disarm();
  Report();
  EXPECT_TRUE(ended) << "Esc ended the program";
  EXPECT_TRUE(sawKepler);
  EXPECT_TRUE(sawDemo);
  EXPECT_EQ(table.bodyCount, 1);
  EXPECT_FALSE(HeadlessInputExhausted());
}

// The pointer's gestures and the pause: the events go into the pointer's ring, the keys
// they stand for into the keyboard's.
TEST_F(NoAllocationTest, ThePointerAndThePauseAllocateNothing) {
  StartProgram({"fps=0", "planet=9"});
  Arm();
  Passes(5);
  const auto click = [this](int x, int y, PointerButton button) {
    PostPointerPress(static_cast<int16_t>(x), static_cast<int16_t>(y), button);
    PostPointerRelease(static_cast<int16_t>(x), static_cast<int16_t>(y), button);
    Passes(3);
  };
  PostWheel(215, 240, 3);
  PostWheel(215, 240, -3);
  Passes(8);
  PostPointerPress(100, 100, PointerButton::kLeft);
  for (int x = 100; x < 400; x += 7) PostPointerMotion(static_cast<int16_t>(x), 150);
  PostPointerRelease(400, 150, PointerButton::kLeft);
  Passes(40);
  for (int y = 0; y < 480; y += 11) click(215, y, PointerButton::kLeft);  // bodies, or nothing
  for (int row = 0; row < 17; ++row) {
    if (row == 6 || row == 8 || row == 12) continue;  // demo mode, the Kepler test, the end
    click(440, 293 + row * 11, PointerButton::kLeft);
    click(560, 293 + row * 11, PointerButton::kRight);
  }
  for (int row = 9; row < 20; ++row) click(450, 23 + row * 11, PointerButton::kLeft);  // the list
  PostPauseKey();
  PostExtendedKey(77);  // → while paused: one pass
  Passes(1);
  PostKey('x');  // resumes
  Passes(3);
  Disarm();
  Report();
  EXPECT_FALSE(HeadlessInputExhausted());
  EXPECT_NE(view.angleW3, 0) << "the drag turned the view";
  EXPECT_FALSE(Paused());
}

// Start-up in demo mode: the asteroids that leave the view are replaced, pass after pass.
TEST_F(NoAllocationTest, DemoModeReplacesItsAsteroidsWithoutAllocating) {
  StartProgram({"fps=0", "demo", "speed=50"});
  SeedRandom(5);
  Arm();
  Passes(3000);
  Keys("D");
  Keys("A\tF", 50);
  Burst("F ");
  Keys("\x1b", 1);
  Disarm();
  Report();
  EXPECT_TRUE(ended);
  EXPECT_TRUE(sawKepler);
  EXPECT_GT(table.asteroidSerial, 10) << "asteroids were replaced";
}

// Random keys where the numbers run wild: bodies flung beyond every distance, steps of
// years, a step of 0 and backwards. A program that ends (demo mode ends on any key but D)
// starts again, and start-up is not counted.
TEST_F(NoAllocationTest, RandomKeysAtTheExtremesAllocateNothing) {
  const char* const kWords[] = {"speed=10000", "speed=-10", "speed=0", "speed=1e-3"};
  const char kKeys[] = "\t\b+-VvZLBN<>>>A7946138Dd xq\xe1";
  std::mt19937 random(7);
  long passes = 0;
  bool exhausted = false;  // a wait for a key that never came
  // A whole turn ends the swept-area test by itself, which then waits for a key as after F.
  const auto startProgram = [](const char* speed) {
    StartProgram({"fps=0", "planet=14", speed});
    for (int i = 0; i < 3000; ++i) HeadlessWhenWaiting([] { PostKey(' '); });
  };
  for (const char* speed : kWords) {
    startProgram(speed);
    Arm();
    for (int pass = 0; pass < 3000; ++pass, ++passes) {
      if (!KeyWaiting() && random() % 3 == 0) {
        if (mode.activity != Activity::kKeplerTest && random() % 20 == 0) {
          Burst("\tF", 0);  // the swept-area test
        } else if (mode.activity == Activity::kKeplerTest && random() % 50 == 0) {
          Burst("F ", 0);
        } else {
          PostKey(static_cast<uint8_t>(kKeys[random() % (sizeof kKeys - 1)]));
        }
      }
      if (MainLoopPass()) {
        Disarm();
        exhausted = exhausted || HeadlessInputExhausted();
        startProgram(speed);
        Arm();
      }
    }
    Disarm();
  }
  Report();
  EXPECT_EQ(passes, 12000);
  EXPECT_FALSE(exhausted || HeadlessInputExhausted());
}

}  // namespace

// A recording's rows go straight into its open file: its steps allocate nothing (its
// beginning may: the file opens).
TEST_F(NoAllocationTest, ARecordingsStepsAllocateNothing) {
  StartProgram({"fps=0", "planet=9"});
  Keys("\t\t\tM", 2);
  ASSERT_TRUE(HeadlessFileOpen());
  Arm();
  Passes(500);
  Disarm();
  Report();
  EXPECT_TRUE(HeadlessFileOpen());
  EXPECT_GT(HeadlessFiles().back().bytes.size(), 500u * 40);
}

// The sky from the Earth: every body's view, motion and horizon and the next eclipses,
// computed in full, allocate nothing.
TEST_F(NoAllocationTest, TheSkysRoutinesAllocateNothing) {
  StartProgram({"fps=0", "planet=9", "date=2027-01-05"});
  Passes(2);
  static EclipseSearch search;  // as a record of the program would hold it
  const Place sydney{-33.87, 151.21};
  const Ext now = UniversalOfTerrestrial(JulianDayOf(date));
  int seen = 0;
  Arm();
  for (int16_t k = 1; k <= table.bodyCount; ++k) {
    seen += ViewFromEarth(k).seen;
    seen += MotionInLongitude(k).known;
    seen += HorizonOf(k, sydney).altitude > -90;
    seen += RiseTransitSetOf(k, sydney, TonightStartUT(now, sydney)).known;
  }
  FindNextEclipses(search);
  Disarm();
  Report();
  EXPECT_EQ(seen, 4 * (table.bodyCount - 1));           // all but the Earth
  EXPECT_EQ(search.solar.kind, EclipseKind::kAnnular);  // 6 February 2027
}
