// The same runs of the program in any build, for comparing the native program with the
// WebAssembly module (run by node): every stored value of every body after each step, the
// framebuffer after a long drawn run, the cost of a step and a pass, and whether the heap
// grows while the main loop runs. Built on the headless backend.
//
//   edition_trace planets FILE [START]  14 planets, 10000 passes: the trace of stored values
//   edition_trace demo FILE [START]     demo mode, ten asteroids from a fixed seed, 10000
//                                       passes
//   (START: a trace file of another build whose first state replaces the bodies after
//   start-up, so that only the steps themselves can differ)
//   edition_trace picture FILE [PASSES]  planet=14, vectors and light horizons on (orbit
//                               lines are on from the start), 3000 passes: the framebuffer
//   edition_trace demo-picture FILE [PASSES]  demo mode as for the trace, 3000 passes: the
//                               framebuffer
//   edition_trace time          one pass and the physics step alone, in nanoseconds; then
//                               a pass of the real sky with 9 planets
//   edition_trace random        the first random numbers after a fixed seed
//
// A trace file holds, per step, the 16 body slots as 10 doubles each (mass, position,
// force, velocity) and the date as six int32 values. Every mode prints the heap's size
// before and after its loop.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "driver/main_loop.h"
#include "driver/pacing.h"
#include "driver/program_state.h"
#include "driver/start_options.h"
#include "driver/start_up.h"
#include "platform/headless/headless.h"
#include "screen/console.h"
#include "screen/framebuffer.h"
#include "screen/input.h"
#include "sim/asteroids.h"
#include "sim/body_table.h"
#include "sim/calendar.h"
#include "sim/gravity.h"

namespace {

constexpr int kTraceSteps = 10000;
constexpr int kPicturePasses = 3000;
constexpr uint32_t kDemoSeed = 1974;
constexpr int kDemoAsteroids = 10;

// The words as main hands them over; they must outlive the program's reading of them.
std::vector<std::string> words;
std::vector<char*> wordPointers;

void Start(std::vector<std::string> programWords) {
  words = std::move(programWords);
  words.insert(words.begin(), "umlaufwerk");
  wordPointers.clear();
  for (std::string& word : words) wordPointers.push_back(word.data());
  wordPointers.push_back(nullptr);
  ResetProgramState();
  HeadlessReset();
  ResetInput();
  ResetConsole();
  StartUp(ParseStartOptions(static_cast<int>(words.size()), wordPointers.data()));
}

// Demo mode as start-up builds it, but with the asteroids drawn from a fixed seed instead
// of the clock.
void StartDemoWithFixedSeed() {
  Start({"demo", "asteroid=0", "fps=0"});
  SeedRandom(kDemoSeed);
  for (int i = 0; i < kDemoAsteroids; ++i) AddAsteroid();
}

// The break of the heap and, in WebAssembly, the size of the module's memory.
void PrintHeap(const char* when) {
  const auto heapTop = reinterpret_cast<uintptr_t>(sbrk(0));
#ifdef __EMSCRIPTEN__
  const auto memory = static_cast<unsigned long>(__builtin_wasm_memory_size(0) * 65536);
#else
  const unsigned long memory = 0;
#endif
  std::printf("heap %s: break=%lu memory=%lu\n", when, static_cast<unsigned long>(heapTop), memory);
}

// Into storage reserved before the loop, so that the loop's heap is the program's alone.
void AppendState(std::vector<unsigned char>& out) {
  double values[kMaxBodies * 10];
  double* v = values;
  for (int16_t i = 1; i <= kMaxBodies; ++i) {
    const Body& b = table.bodies[i];
    for (const double value : {b.mass, b.position.x, b.position.y, b.position.z, b.force.x,
                               b.force.y, b.force.z, b.velocity.x, b.velocity.y, b.velocity.z}) {
      *v++ = value;
    }
  }
  const int32_t fields[6] = {date.year, date.month, date.day, date.hour, date.minute, date.second};
  const auto* raw = reinterpret_cast<const unsigned char*>(values);
  out.insert(out.end(), raw, raw + sizeof values);
  const auto* rawDate = reinterpret_cast<const unsigned char*>(fields);
  out.insert(out.end(), rawDate, rawDate + sizeof fields);
}

bool WriteFile(const char* path, const unsigned char* data, std::size_t size) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) {
    std::perror(path);
    return false;
  }
  const bool ok = std::fwrite(data, 1, size, file) == size;
  return std::fclose(file) == 0 && ok;
}

std::vector<unsigned char> ReadFile(const char* path) {
  std::vector<unsigned char> data;
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) {
    std::perror(path);
    return data;
  }
  unsigned char buffer[65536];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    data.insert(data.end(), buffer, buffer + got);
  }
  std::fclose(file);
  return data;
}

// The bodies and the date of the first state of a trace file, as AppendState wrote them.
bool TakeFirstState(const char* path) {
  const std::vector<unsigned char> data = ReadFile(path);
  double values[kMaxBodies * 10];
  int32_t fields[6];
  if (data.size() < sizeof values + sizeof fields) return false;
  std::memcpy(values, data.data(), sizeof values);
  std::memcpy(fields, data.data() + sizeof values, sizeof fields);
  const double* v = values;
  for (int16_t i = 1; i <= kMaxBodies; ++i) {
    Body& b = table.bodies[i];
    for (double* field : {&b.mass, &b.position.x, &b.position.y, &b.position.z, &b.force.x,
                          &b.force.y, &b.force.z, &b.velocity.x, &b.velocity.y, &b.velocity.z}) {
      *field = *v++;
    }
  }
  table.savedBodies = table.bodies;
  date = SimDate{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
  return true;
}

int Trace(const char* path) {
  std::vector<unsigned char> out;
  out.reserve(static_cast<std::size_t>(kTraceSteps + 1) * (kMaxBodies * 10 * 8 + 24));
  AppendState(out);
  PrintHeap("before");
  for (int step = 0; step < kTraceSteps; ++step) {
    if (MainLoopPass()) {
      std::fprintf(stderr, "the program ended at pass %d\n", step);
      return 1;
    }
    AppendState(out);
  }
  PrintHeap("after");
  std::printf("bodies=%d\n", table.bodyCount);
  return WriteFile(path, out.data(), out.size()) ? 0 : 1;
}

int Picture(const char* path, long passes) {
  PrintHeap("before");
  for (long pass = 0; pass < passes; ++pass) {
    if (MainLoopPass()) return 1;
  }
  PrintHeap("after");
  return WriteFile(path, &framebuffer[0][0], sizeof framebuffer) ? 0 : 1;
}

double NanosecondsSince(std::chrono::steady_clock::time_point start, long count) {
  const auto elapsed = std::chrono::steady_clock::now() - start;
  return static_cast<double>(
             std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) /
         static_cast<double>(count);
}

// The same work as the benchmarks' demo pass and physics step: sixteen bodies.
int Time() {
  constexpr long kPasses = 3000;
  constexpr long kSteps = 20000;
  Start({"demo", "fps=0"});
  PrintHeap("before");
  auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < kPasses; ++i) MainLoopPass();
  const double pass = NanosecondsSince(start, kPasses);
  PrintHeap("after");
  start = std::chrono::steady_clock::now();
  for (long i = 0; i < kSteps; ++i) {
    ComputeForces();
    UpdateVelocities();
    MoveBodies();
  }
  const double step = NanosecondsSince(start, kSteps);
  std::printf("bodies=%d demo pass: %.0f ns  physics step alone: %.0f ns\n", table.bodyCount, pass,
              step);
  Start({"planet=9", "fps=0", "date=2027-01-03"});
  start = std::chrono::steady_clock::now();
  for (long i = 0; i < kPasses; ++i) MainLoopPass();
  std::printf("bodies=%d real sky pass: %.0f ns\n", table.bodyCount,
              NanosecondsSince(start, kPasses));
  return 0;
}

int Random() {
  SeedRandom(kDemoSeed);
  std::printf("RandomBelow(1000) after seed %u:", kDemoSeed);
  for (int i = 0; i < 8; ++i) std::printf(" %d", RandomBelow(1000));
  std::printf("\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view run = argc > 1 ? argv[1] : "";
  if ((run == "planets" || run == "demo") && (argc == 3 || argc == 4)) {
    if (run == "planets") {
      Start({"planet=14", "fps=0"});
    } else {
      StartDemoWithFixedSeed();
    }
    if (argc == 4 && !TakeFirstState(argv[3])) return 1;
    return Trace(argv[2]);
  }
  if ((run == "picture" || run == "demo-picture") && (argc == 3 || argc == 4)) {
    if (run == "picture") {
      Start({"planet=14", "fps=0"});
      PostInput(KeyInput('V'));
      PostInput(KeyInput('L'));
    } else {
      StartDemoWithFixedSeed();
    }
    return Picture(argv[2], argc == 4 ? std::atol(argv[3]) : kPicturePasses);
  }
  if (run == "time") return Time();
  if (run == "random") return Random();
  std::fprintf(stderr,
               "usage: edition_trace planets|demo FILE [START] | picture|demo-picture FILE "
               "[PASSES] | time | random\n");
  return 2;
}
