# balvinor.html, the web page: the shared sources built freestanding for
# WebAssembly by clang and wasm-ld, with the runtime of src/freestanding, and
# inlined with the page's script into one file.
find_program(BALVINOR_WASM_CXX NAMES clang++ clang++-14)
find_program(BALVINOR_WASM_LD NAMES wasm-ld wasm-ld-14)
set(web_can_build OFF)
if(BALVINOR_WASM_CXX AND BALVINOR_WASM_LD)
  execute_process(COMMAND ${BALVINOR_WASM_CXX} --target=wasm32 -ffreestanding -x c++ -c -o /dev/null -
                  INPUT_FILE /dev/null RESULT_VARIABLE wasm_result OUTPUT_QUIET ERROR_QUIET)
  if(wasm_result EQUAL 0)
    set(web_can_build ON)
  endif()
endif()

optional_program(BALVINOR_WEB "${web_can_build}" balvinor.html
                 "there is no clang for wasm32 with wasm-ld")
if(NOT BALVINOR_WEB)
  return()
endif()

set(web_dir ${CMAKE_CURRENT_LIST_DIR})
set(web_out ${CMAKE_BINARY_DIR}/web)
file(MAKE_DIRECTORY ${web_out})
set(freestanding_dir ${CMAKE_SOURCE_DIR}/src/freestanding)
set(web_flags --target=wasm32 -std=c++20 -Os -ffreestanding -fno-exceptions -fno-rtti -nostdlib
              -ffile-prefix-map=${CMAKE_SOURCE_DIR}/= ${warnings}
              -I${freestanding_dir}/include -I${freestanding_dir} -I${web_dir}
              -I${CMAKE_SOURCE_DIR}/src)
set(web_objects)
foreach(source src/main.cc src/identify.cc src/web/platform.cc src/freestanding/print.cc
               src/freestanding/string.cc)
  get_filename_component(name ${source} NAME_WE)
  set(object ${web_out}/${name}.o)
  add_custom_command(OUTPUT ${object}
    COMMAND ${BALVINOR_WASM_CXX} ${web_flags} -MD -MF ${object}.d -c ${CMAKE_SOURCE_DIR}/${source}
            -o ${object}
    DEPENDS ${CMAKE_SOURCE_DIR}/${source} DEPFILE ${object}.d
    COMMENT "Compiling ${source} for the web page" VERBATIM)
  list(APPEND web_objects ${object})
endforeach()

# The module is small, and must stay so: the build fails past 64 KiB.
add_custom_command(OUTPUT ${web_out}/balvinor.wasm
  COMMAND ${BALVINOR_WASM_LD} --no-entry --gc-sections --strip-all --export=identify
          --export=name_buffer --export=name_buffer_size -o ${web_out}/balvinor.wasm ${web_objects}
  COMMAND sh -c "size=$(wc -c < \"$0\"); [ \"$size\" -le 65536 ] || { echo \"$0 is $size bytes, more than 64 KiB\" >&2; exit 1; }"
          ${web_out}/balvinor.wasm
  DEPENDS ${web_objects} COMMENT "Linking balvinor.wasm" VERBATIM)
# The page is one small download: the build fails past 16 KiB.
add_custom_command(OUTPUT ${web_out}/balvinor.html
  COMMAND ${web_dir}/make-page ${web_dir}/page.html ${web_dir}/page.js ${web_out}/balvinor.wasm
          ${web_out}/balvinor.html
  COMMAND sh -c "size=$(wc -c < \"$0\"); [ \"$size\" -le 16384 ] || { echo \"$0 is $size bytes, more than 16 KiB\" >&2; rm \"$0\"; exit 1; }"
          ${web_out}/balvinor.html
  DEPENDS ${web_dir}/make-page ${web_dir}/page.html ${web_dir}/page.js ${web_out}/balvinor.wasm
  COMMENT "Making balvinor.html" VERBATIM)
add_custom_target(balvinor_web ALL DEPENDS ${web_out}/balvinor.html)
set(BALVINOR_PAGE ${web_out}/balvinor.html)
