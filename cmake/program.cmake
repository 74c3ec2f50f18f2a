# The command-line program of a system whose platform layer is in
# platform_dir (POSIX or Windows), with its sources in platform_sources (the
# file services alone in file_sources), its lookup probe for the tests, and
# its installation with the man page.
include(GNUInstallDirs)

# How everything built for the program's machine is compiled.
add_library(program_settings INTERFACE)
target_include_directories(program_settings INTERFACE ${CMAKE_SOURCE_DIR}/src ${platform_dir})
target_compile_options(program_settings INTERFACE ${warnings})
if(BALVINOR_SANITIZE)
  target_compile_options(program_settings INTERFACE -fsanitize=address,undefined
                         -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(program_settings INTERFACE -fsanitize=address,undefined)
endif()

add_library(identification OBJECT ${identification_sources})
target_link_libraries(identification PUBLIC program_settings)

add_executable(balvinor ${front_end_source} ${platform_sources})
target_link_libraries(balvinor PRIVATE identification)

if(BALVINOR_PROBES)
  add_executable(lookup_probe ${CMAKE_SOURCE_DIR}/tests/probe/lookup.cc ${file_sources})
  target_link_libraries(lookup_probe PRIVATE identification)
endif()

# fill_template(TEMPLATE FILLED NAME=VALUE...): FILLED made from TEMPLATE
# as the release fills every template.
function(fill_template template filled)
  add_custom_command(OUTPUT ${filled}
    COMMAND ${CMAKE_SOURCE_DIR}/pkg/fill -o ${filled} ${template} ${ARGN}
    DEPENDS ${template} ${CMAKE_SOURCE_DIR}/pkg/fill
    VERBATIM)
endfunction()

# The man page, with the version.
fill_template(${CMAKE_SOURCE_DIR}/doc/balvinor.1.in ${CMAKE_BINARY_DIR}/balvinor.1
              PROJECT_VERSION=${PROJECT_VERSION})
add_custom_target(man_page DEPENDS ${CMAKE_BINARY_DIR}/balvinor.1)
add_dependencies(balvinor man_page)
install(TARGETS balvinor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/balvinor.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
