# The version header every program prints from (--version, the About box),
# and a check that the Debian changelog's newest entry names the same version.
configure_file(${PROJECT_SOURCE_DIR}/cmake/version.h.in
               ${PROJECT_BINARY_DIR}/generated/klangvirke_version.h @ONLY)
add_library(klangvirke_version INTERFACE)
target_include_directories(klangvirke_version INTERFACE ${PROJECT_BINARY_DIR}/generated)

file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^klangvirke \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "debian/changelog starts with \"${newest_entry}\"; "
                      "its newest entry must be version ${PROJECT_VERSION}")
endif()
