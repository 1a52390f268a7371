#include "engine/fast_image_variants.h"
#include "engine/image_builders.h"

namespace klangvirke {
namespace {

bool ProcessorHasAvx2() {
#if defined(KLANGVIRKE_AVX2_VARIANT)
  static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
  return has;
#else
  return false;
#endif
}

}  // namespace

WaveImage BuildWaveImage(const ToneSettings& settings, const PlayToneArgs& args) {
#if defined(KLANGVIRKE_AVX2_VARIANT)
  if (ProcessorHasAvx2()) {
    return avx2::BuildFastWaveImage(settings, args);
  }
#endif
  return generic::BuildFastWaveImage(settings, args);
}

}  // namespace klangvirke
