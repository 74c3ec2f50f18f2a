# balvinor.html, the web page, the whole of the wasm32 build: the shared
# sources built freestanding for WebAssembly, with the runtime of
# src/freestanding, and inlined with the page's script into one file.
set(web_dir ${CMAKE_CURRENT_LIST_DIR})
set(freestanding_dir ${CMAKE_SOURCE_DIR}/src/freestanding)
add_executable(balvinor_wasm ${front_end_source} ${identification_sources} ${web_dir}/platform.cc
               ${freestanding_dir}/print.cc ${freestanding_dir}/string.cc)
set_target_properties(balvinor_wasm PROPERTIES OUTPUT_NAME balvinor SUFFIX .wasm)
# The runtime's own string.h comes before any other.
target_include_directories(balvinor_wasm BEFORE PRIVATE ${freestanding_dir}/include
                           ${freestanding_dir} ${web_dir} ${CMAKE_SOURCE_DIR}/src)
target_compile_options(balvinor_wasm PRIVATE ${warnings} -Os -ffreestanding -fno-exceptions
                       -fno-rtti -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)
target_link_options(balvinor_wasm PRIVATE -nostdlib -Wl,--no-entry -Wl,--gc-sections
                    -Wl,--strip-all -Wl,--export=identify -Wl,--export=name_buffer
                    -Wl,--export=name_buffer_size)

# The page is one small download: make-page fails past 16 KiB.
set(page ${CMAKE_BINARY_DIR}/balvinor.html)
add_custom_command(OUTPUT ${page}
  COMMAND ${web_dir}/make-page ${web_dir}/page.html ${web_dir}/page.js
          $<TARGET_FILE:balvinor_wasm> ${page}
  DEPENDS ${web_dir}/make-page ${web_dir}/page.html ${web_dir}/page.js balvinor_wasm
  COMMENT "Making balvinor.html" VERBATIM)
add_custom_target(page ALL DEPENDS ${page})
