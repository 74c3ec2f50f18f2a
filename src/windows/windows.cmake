# balvinor.exe: one file with no runtime DLLs, UTF-8 throughout, with the
# version in its manifest and its version resource.
enable_language(RC)
math(EXPR version_major "${PROJECT_VERSION_MAJOR}")
math(EXPR version_minor "${PROJECT_VERSION_MINOR}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/balvinor.manifest.in ${CMAKE_BINARY_DIR}/balvinor.manifest @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/balvinor.rc.in ${CMAKE_BINARY_DIR}/balvinor.rc @ONLY)
target_sources(balvinor PRIVATE ${CMAKE_BINARY_DIR}/balvinor.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/balvinor.rc PROPERTIES
                            OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/balvinor.manifest)
# mingw-w64's own printf knows %llu on every Windows version.
target_compile_definitions(identification PUBLIC __USE_MINGW_ANSI_STDIO=1)
# No time stamp in the PE header and no symbols, so that two builds of the
# same sources give the same bytes.
target_link_options(balvinor PRIVATE -static -s -Wl,--no-insert-timestamp)
