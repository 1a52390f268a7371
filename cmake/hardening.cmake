# Debian's hardening flags for every target: stack protector, fortified
# library calls (they need an optimising build), position-independent
# executables and a read-only relocation table bound at start. The sanitized
# build leaves out the fortified calls, whose checking versions would hide
# the standard functions from AddressSanitizer's interceptors.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()

add_compile_options(-fstack-protector-strong)
add_link_options(-Wl,-z,relro -Wl,-z,now)
if(NOT KLANGVIRKE_SANITIZE)
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE>"
                      "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>")
endif()
