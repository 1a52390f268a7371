# The web edition, built by Debian's emscripten (emcmake cmake -B build-web):
# the same libraries as the desktop from engine/ to window/, the script
# tool's core for Node, and platform/web with the page.
#
# The lesson reader throws, so exceptions are on; they are JavaScript-based,
# since wasm exceptions together with Asyncify crash this binaryen.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The production builder's vectors as wasm SIMD128 in one variant of the
# module and as scalar code in the other: only the builder itself is
# compiled twice, every other object is shared by both links.
set(KLANGVIRKE_WEB_VARIANTS simd scalar)
set(KLANGVIRKE_WEB_simd_OPTIONS -msimd128)
set(KLANGVIRKE_WEB_scalar_OPTIONS "")

add_subdirectory(engine)
add_subdirectory(platform)
add_subdirectory(lesson)
add_subdirectory(links)
add_subdirectory(sound)
add_subdirectory(help)
add_subdirectory(partials)
add_subdirectory(curves)
add_subdirectory(presets)
add_subdirectory(tutorial)
add_subdirectory(window)
add_subdirectory(tools/script)
add_subdirectory(platform/web)
add_subdirectory(app/web)

if(KLANGVIRKE_TESTS)
  enable_testing()
  set(KLANGVIRKE_TEST_TIMEOUT 600)
  add_subdirectory(tests/web)
endif()
