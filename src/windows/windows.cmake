# balvinor.exe: one file with no runtime DLLs, UTF-8 throughout.
enable_language(RC)
target_sources(balvinor PRIVATE ${CMAKE_CURRENT_LIST_DIR}/balvinor.rc)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/balvinor.rc PROPERTIES
                            OBJECT_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/balvinor.manifest)
# mingw-w64's own printf knows %llu on every Windows version.
target_compile_definitions(identification PUBLIC __USE_MINGW_ANSI_STDIO=1)
target_link_options(balvinor PRIVATE -static)
