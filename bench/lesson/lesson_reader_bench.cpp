// Times the lesson reader on a small lesson (every key, as the program
// writes it) beside lessons up to the largest size a lesson may have: of
// many keys the program does not know (about 100,000 at the largest), and
// one padded out with blanks. The reader is linear when the lessons of many
// keys read about as many bytes a second whatever their size; the
// bytes_per_second column says so.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "lesson/lesson.h"

namespace {

using klangvirke::lesson::kMaxLessonBytes;
using klangvirke::lesson::Lesson;

std::string SmallLesson() {
  return klangvirke::lesson::LessonText(Lesson{});
}

// The small lesson with unknown keys "0", "1", ... added until the next one
// would make it larger than size.
std::string ManyKeysLesson(std::size_t size) {
  std::string text = SmallLesson();
  text.resize(text.rfind('}'));
  for (int i = 0;; ++i) {
    const std::string key = ",\"" + std::to_string(i) + "\":0\n";
    if (text.size() + key.size() + 1 > size) {
      break;
    }
    text += key;
  }
  return text + "}";
}

std::string PaddedLesson() {
  std::string text = SmallLesson();
  text.resize(kMaxLessonBytes, ' ');
  return text;
}

void Read(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    auto read = klangvirke::lesson::ParseLesson(text);
    if (!std::holds_alternative<Lesson>(read)) {
      state.SkipWithError("the lesson was refused");
      return;
    }
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_SmallLesson(benchmark::State& state) {
  Read(state, SmallLesson());
}
void BM_LessonOfManyKeys(benchmark::State& state) {
  Read(state, ManyKeysLesson(static_cast<std::size_t>(state.range(0))));
}
void BM_LargestLessonOfBlanks(benchmark::State& state) {
  Read(state, PaddedLesson());
}

BENCHMARK(BM_SmallLesson);
// An eighth, a quarter, a half and the whole of the bound.
BENCHMARK(BM_LessonOfManyKeys)
    ->RangeMultiplier(2)
    ->Range(kMaxLessonBytes / 8, kMaxLessonBytes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestLessonOfBlanks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
