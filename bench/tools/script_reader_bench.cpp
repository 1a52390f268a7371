// Times klangvirke-script's reader on a short script beside scripts of a
// mebibyte: many short lines, one long line of text to type and one dump of
// many control names. Linear when they read about as many bytes a second.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "tools/script/script_parser.h"

namespace {

constexpr std::size_t kLong = std::size_t{1} << 20;

std::string Repeated(std::string_view piece, std::string_view after = "") {
  std::string text;
  while (text.size() + piece.size() + after.size() <= kLong) {
    text += piece;
  }
  return text + std::string(after);
}

void Read(benchmark::State& state, const std::string& script) {
  for (auto _ : state) {
    std::istringstream in(script);
    klangvirke::script::ScriptReader reader(in);
    int lines = 0;
    while (auto line = reader.Next()) {
      ++lines;
      benchmark::DoNotOptimize(line);
    }
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * script.size()));
}

void BM_ShortScript(benchmark::State& state) {
  Read(state, "# a tone\nclick LYD\nwait 100\nkey Tab\ndump settings\n");
}
void BM_ManyShortLines(benchmark::State& state) {
  Read(state, Repeated("scroll SBPartial1 40\n"));
}
void BM_OneLongTextToType(benchmark::State& state) {
  Read(state, "type " + Repeated("tone ", "\n"));
}
void BM_OneDumpOfManyControls(benchmark::State& state) {
  Read(state, "dump " + Repeated("LYD ", "\n"));
}

BENCHMARK(BM_ShortScript);
BENCHMARK(BM_ManyShortLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneLongTextToType)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneDumpOfManyControls)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
