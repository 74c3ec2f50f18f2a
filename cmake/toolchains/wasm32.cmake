# Building the web page (build/web/balvinor.html) on its own, with a clang
# that makes WebAssembly and the lld that links it (Debian: clang lld):
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/wasm32.cmake
# (-DCMAKE_CXX_COMPILER=clang++-19 names another clang.)
set(CMAKE_SYSTEM_NAME Generic)
set(BALVINOR_PLATFORM web)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
if(NOT CMAKE_CXX_COMPILER)
  set(CMAKE_CXX_COMPILER clang++)
endif()
set(CMAKE_CXX_COMPILER_TARGET wasm32)
# There is no C library to link a test program with.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
