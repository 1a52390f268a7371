// The production builder for x86-64 processors with AVX2 and FMA.
#define FAST_IMAGE_VARIANT avx2
#include "engine/fast_image_kernel.inc"
