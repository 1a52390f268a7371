#include "engine/fast_image_variants.h"
#include "engine/image_builders.h"

namespace klangvirke {

// The widest variant the processor can run. All of them build the same
// image up to rounding in the last bits of the mix.
WaveImage BuildWaveImage(const ToneSettings& settings, const PlayToneArgs& args) {
#if defined(KLANGVIRKE_X86_VARIANTS)
  static const bool hasAvx512 = __builtin_cpu_supports("avx512f");
  static const bool hasAvx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
  if (hasAvx512) {
    return avx512::BuildFastWaveImage(settings, args);
  }
  if (hasAvx2) {
    return avx2::BuildFastWaveImage(settings, args);
  }
#endif
  return generic::BuildFastWaveImage(settings, args);
}

}  // namespace klangvirke
