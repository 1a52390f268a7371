// The production builder for x86-64 processors with AVX-512.
#define FAST_IMAGE_VARIANT avx512
#include "engine/fast_image_kernel.inc"
