# The program's texts without Qt: the translations of every
# translations/klangvirke_<language>.ts made into a C++ table at build time
# (cmake/translation_table.py) and looked up by platform/web/table_texts.cpp.
# The web edition speaks through it, and so does klangvirke-wav, which needs
# no Qt on the desktop either.
#
#   klangvirke_table_texts(TARGET)
function(klangvirke_table_texts target)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  file(GLOB ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/klangvirke_*.ts)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_generated)
  set(table ${generated}/translation_table.inc)
  add_custom_command(
    OUTPUT ${table}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/translation_table.py ${table}
            ${ts_files}
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/translation_table.py ${ts_files}
    COMMENT "Making the translation table")
  add_library(${target} STATIC ${PROJECT_SOURCE_DIR}/platform/web/table_texts.cpp ${table})
  target_include_directories(${target} PRIVATE ${generated})
  target_link_libraries(${target} PUBLIC klangvirke_platform_api PRIVATE klangvirke_warnings)
endfunction()
