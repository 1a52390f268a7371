#include "engine/fast_image_variants.h"
#include "engine/image_builders.h"
#include "engine/parallel_blocks.h"

namespace klangvirke {
namespace {

// A thread is worth starting for some tens of blocks (a few milliseconds of
// sound), not for fewer.
constexpr int kBlocksPerThread = 32;

}  // namespace

std::vector<FastVariant> RunnableFastVariants() {
  std::vector<FastVariant> variants = {
      {"generic", generic::BuildFastWaveImage, generic::BuildFastSamples}};
#if defined(KLANGVIRKE_X86_VARIANTS)
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) {
    variants.push_back({"avx2", avx2::BuildFastWaveImage, avx2::BuildFastSamples});
  }
  if (__builtin_cpu_supports("avx512f")) {
    variants.push_back({"avx512", avx512::BuildFastWaveImage, avx512::BuildFastSamples});
  }
#endif
  return variants;
}

// The widest variant the processor can run, on as many threads as the image
// is worth: every block of samples is computed from its index alone, so the
// image is the same however it is shared out. All variants build the same
// image up to rounding in the last bits of the mix.
WaveImage BuildWaveImage(const ToneSettings& settings, const PlayToneArgs& args) {
  static const auto widest = RunnableFastVariants().back().samples;
  const int threads = ParallelThreads();  // asked each time: the affinity may change
  const WaveLayout layout = ComputeWaveLayout(settings, args);
  WaveImage image = SizedWaveImage(layout);
  std::uint8_t* samples = SamplesOf(image);
  ForBlocksInParallel(
      layout.SampleCount, kFastBlockSamples, kBlocksPerThread, threads,
      [&](int first, int end) { widest(settings, args, layout, first, end, samples); });
  return image;
}

}  // namespace klangvirke
