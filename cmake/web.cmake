# The web edition, built by Debian's emscripten (emcmake cmake -B build-web):
# the same libraries as the desktop from engine/ to window/, the script
# tool's core for Node, and platform/web with the page.
#
# The lesson reader throws, so exceptions are on; they are JavaScript-based,
# since wasm exceptions together with Asyncify crash this binaryen. Catching
# them costs a trip through JavaScript on every call that may unwind, which
# slowed the window's start by a third: so they are caught only in the
# sources that catch (the lesson reader's error, a helper thread the browser
# does not give, a copy of a text without memory); everywhere else a throw
# goes straight through, as nothing there catches it (the compiler's default
# here: a throw compiles, no call pays for a catch). The link keeps them on,
# so that the C++ library throws as it does natively.
add_link_options(-fexceptions)
# The page's start runs code the browser compiles as it is first called, so
# the code is built for size; the sound's builder stays built for speed
# (engine/CMakeLists.txt).
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")
set(klangvirke_web_catching_sources lesson/json_reader.cpp engine/parallel_blocks.cpp
    partials/number_reader.cpp)
# The loops over every pixel of the surface (its raster, and its bytes for
# the canvas) are built for speed: at -Os each pixel is a call.
# (Each as the folder whose list builds it: the headless back end's is
# platform/'s.)
set(klangvirke_web_pixel_sources platform:headless/recording_surface.cpp
    platform/web:web_window_host.cpp)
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
foreach(source IN LISTS klangvirke_web_catching_sources)
  get_filename_component(folder ${PROJECT_SOURCE_DIR}/${source} DIRECTORY)
  set_source_files_properties(${PROJECT_SOURCE_DIR}/${source} DIRECTORY ${folder}
                              PROPERTIES COMPILE_OPTIONS "-fexceptions")
endforeach()
foreach(entry IN LISTS klangvirke_web_pixel_sources)
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 folder)
  list(GET parts 1 source)
  set_source_files_properties(${PROJECT_SOURCE_DIR}/${folder}/${source}
                              DIRECTORY ${PROJECT_SOURCE_DIR}/${folder}
                              PROPERTIES COMPILE_OPTIONS "-O2")
endforeach()

if(KLANGVIRKE_TESTS)
  enable_testing()
  set(KLANGVIRKE_TEST_TIMEOUT 600)
  add_subdirectory(tests/web)
endif()
