// The production builder for any processor.
#define FAST_IMAGE_VARIANT generic
#include "engine/fast_image_kernel.inc"
