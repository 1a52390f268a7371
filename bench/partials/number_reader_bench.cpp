// Times the reader of a typed number on a short number beside numbers of a
// mebibyte (long runs of digits, a long fraction that underflows, a long
// exponent): linear when they read about as many bytes a second.
#include <benchmark/benchmark.h>

#include <string>

#include "partials/number_reader.h"

namespace {

constexpr std::size_t kLong = std::size_t{1} << 20;

std::string Digits(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    text += static_cast<char>('1' + i % 9);
  }
  return text;
}

void Read(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(klangvirke::ReadNumber(text));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ShortNumber(benchmark::State& state) {
  Read(state, "  -440.25e-1");
}
void BM_LongWholeNumber(benchmark::State& state) {
  Read(state, "0." + Digits(kLong));
}
void BM_LongFractionThatUnderflows(benchmark::State& state) {
  Read(state, "0." + std::string(kLong, '0') + "1");
}
void BM_LongExponent(benchmark::State& state) {
  Read(state, "1e" + Digits(kLong));
}
void BM_LongTextThatIsNoNumber(benchmark::State& state) {
  Read(state, Digits(kLong) + "x");
}

BENCHMARK(BM_ShortNumber);
BENCHMARK(BM_LongWholeNumber)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongFractionThatUnderflows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongExponent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongTextThatIsNoNumber)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
