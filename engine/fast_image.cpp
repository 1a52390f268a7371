#include "engine/fast_image_variants.h"
#include "engine/image_builders.h"

namespace klangvirke {

std::vector<FastVariant> RunnableFastVariants() {
  std::vector<FastVariant> variants = {{"generic", generic::BuildFastWaveImage}};
#if defined(KLANGVIRKE_X86_VARIANTS)
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) {
    variants.push_back({"avx2", avx2::BuildFastWaveImage});
  }
  if (__builtin_cpu_supports("avx512f")) {
    variants.push_back({"avx512", avx512::BuildFastWaveImage});
  }
#endif
  return variants;
}

// The widest variant the processor can run. All of them build the same
// image up to rounding in the last bits of the mix.
WaveImage BuildWaveImage(const ToneSettings& settings, const PlayToneArgs& args) {
  static const auto widest = RunnableFastVariants().back().build;
  return widest(settings, args);
}

}  // namespace klangvirke
