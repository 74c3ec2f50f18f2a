# `cmake --build build --target release` writes every download into
# build/release, from the programs this build makes and tests, as a
# maintainer publishes it: in a clone, only of a committed tree. The tests
# make their own release of the tree as it stands, changes not committed
# included, into build/tests/release (the target tests_release), which no
# one publishes from. The recipes
# are in this folder, one folder a kind of download. Each Linux program goes
# in as its own build installs it, then stripped by GNU strip of its machine
# (whatever compiler made it: clang's llvm-strip 14 cannot strip the static
# program), and a strip that fails stops the release.
#
# download(KIND NAME VALUE FILES FILE... [INPUT] [ANOTHER_COMPILER] [BROKEN]
#          [TOLD VARIABLE=VALUE...])
# is the one place that says what the release and the tests know of a
# download: the kind of its recipe and check (pkg/KIND), what that check is
# given (NAME=VALUE), the files of the release it checks (FILES), whether
# the recipe is given it too (INPUT, as KIND:NAME=VALUE), whether another
# compiler than this build's made its program (ANOTHER_COMPILER, a label
# that `ctest -LE another_compiler` leaves out), whether pkg/check-broken
# breaks it (BROKEN), and what its check is told of its row (TOLD). Each is
# the global property release_downloads' item KIND-NAME, which also names
# its tests, with its fields in release_KIND-NAME_FIELD; release_inputs
# lists the inputs. The scripts read them in the build's description.sh.
function(download kind name value)
  cmake_parse_arguments(PARSE_ARGV 3 download "INPUT;ANOTHER_COMPILER;BROKEN" "" "FILES;TOLD")
  if(NOT download_FILES)
    message(FATAL_ERROR "The download ${kind}-${name} names no file")
  endif()
  set(id ${kind}-${name})
  set_property(GLOBAL APPEND PROPERTY release_downloads ${id})
  set_property(GLOBAL PROPERTY release_${id}_kind ${kind})
  set_property(GLOBAL PROPERTY release_${id}_check "${name}=${value}")
  set_property(GLOBAL PROPERTY release_${id}_files "${download_FILES}")
  set_property(GLOBAL PROPERTY release_${id}_another_compiler ${download_ANOTHER_COMPILER})
  set_property(GLOBAL PROPERTY release_${id}_broken ${download_BROKEN})
  set_property(GLOBAL PROPERTY release_${id}_told "${download_TOLD}")
  if(download_INPUT)
    set_property(GLOBAL APPEND PROPERTY release_inputs "${kind}:${name}=${value}")
  endif()
endfunction()

# Each Linux machine's tarball and .deb (the .debs are compiled by Debian's
# own build, not this one, and none is a recipe's input but through its
# profile), each Windows machine's zip, the DOS program's package, the page,
# and the checks of the Debian source package and of installing the build
# machine's .deb. pkg/check-broken breaks the build machine's tarball and
# .deb, and the downloads each row's broken column names, the DOS package,
# the page and the source package.
set(release_programs balvinor balvinor_com balvinor_web)
set(release_stage ${CMAKE_BINARY_DIR}/release-stage)
set(release_installs "")
set(release_missing "")
set(build_machine "")
foreach(row IN LISTS linux_machines)
  linux_machine("${row}")
  string(JOIN "\n" words ${emulator})
  set(told TOLD BALVINOR_MACHINE=${machine} BALVINOR_TRIPLET=${triplet} "BALVINOR_EMULATOR=${words}")
  if(arm)
    list(APPEND told BALVINOR_ARM=${arm})
  endif()
  set(broken_tarball "")
  set(broken_deb "")
  if(native OR tarball IN_LIST broken)
    set(broken_tarball BROKEN)
  endif()
  if(native OR deb IN_LIST broken)
    set(broken_deb BROKEN)
  endif()
  if(native)
    set(build_machine ${machine})
    set(folder ${CMAKE_BINARY_DIR})
    set(compiler "")
    download(debian install ${debian_arch} FILES balvinor_${PROJECT_VERSION}-1_${debian_arch}.deb ANOTHER_COMPILER)
  else()
    list(APPEND release_programs balvinor_${machine})
    set(folder ${CMAKE_BINARY_DIR}/${machine})
    set(compiler ANOTHER_COMPILER)
  endif()
  find_program(BALVINOR_STRIP_${machine} ${triplet}-strip)
  if(NOT BALVINOR_STRIP_${machine})
    unset(BALVINOR_STRIP_${machine} CACHE)
    list(APPEND release_missing ${triplet}-strip)
  endif()
  list(APPEND release_installs
    COMMAND ${CMAKE_COMMAND} --install ${folder} --prefix ${release_stage}/${machine}
    COMMAND ${BALVINOR_STRIP_${machine}} ${release_stage}/${machine}/${CMAKE_INSTALL_BINDIR}/balvinor)
  download(linux ${machine} ${release_stage}/${machine} FILES balvinor-${PROJECT_VERSION}-linux-${machine}.tar.gz
           INPUT ${compiler} ${broken_tarball} ${told})
  if(debian_arch)
    download(debian ${debian_arch} "${debian_profile}" FILES balvinor_${PROJECT_VERSION}-1_${debian_arch}.deb
             INPUT ANOTHER_COMPILER ${broken_deb} ${told})
  endif()
endforeach()
# Where no row is the build machine's, no download could be labelled right.
if(NOT build_machine)
  list(APPEND release_missing "a row of cmake/machines.cmake for this machine ${build_triplet}")
endif()
foreach(row IN LISTS windows_machines)
  windows_machine("${row}")
  list(APPEND release_programs balvinor_${name})
  set(told TOLD BALVINOR_MACHINE=${name} BALVINOR_TRIPLET=${triplet} BALVINOR_WINE=${loader}
                BALVINOR_OLDEST_WINDOWS=${oldest})
  set(broken_zip "")
  if(zip IN_LIST broken)
    set(broken_zip BROKEN)
  endif()
  # (Its broken rows run the Windows suite too.)
  if(suite IN_LIST broken)
    list(APPEND told BALVINOR_BROKEN_SUITE=1)
  endif()
  download(windows ${download} ${CMAKE_BINARY_DIR}/${name}/balvinor.exe
           FILES balvinor-${PROJECT_VERSION}-${download}.zip INPUT ANOTHER_COMPILER ${broken_zip} ${told})
endforeach()
download(${dos_download} "${dos_program}" FILES BALVINOR.ZIP INPUT BROKEN)
download(${page_download} "${BALVINOR_PAGE}" FILES balvinor-${PROJECT_VERSION}.html INPUT ANOTHER_COMPILER BROKEN)
download(debian source "" FILES balvinor_${PROJECT_VERSION}-1.dsc balvinor_${PROJECT_VERSION}.orig.tar.gz balvinor_${PROJECT_VERSION}-1.debian.tar.xz
         ANOTHER_COMPILER BROKEN)
get_property(release_inputs GLOBAL PROPERTY release_inputs)

foreach(program IN LISTS release_programs)
  if(NOT TARGET ${program})
    list(APPEND release_missing ${program})
  endif()
endforeach()
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR NOT BALVINOR_STATIC OR BALVINOR_SANITIZE)
  list(APPEND release_missing "a static Release build")
endif()

# The build's description of its rows and downloads, which the scripts of
# pkg/ and tests/ source (build/description.sh), rather than read the
# table: bash arrays, the downloads' fields (download_*) by the download's
# place in downloads, and each value quoted as $'...'.
function(shell_array out name)
  set(words "")
  foreach(value IN LISTS ARGN)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "'" "\\'" value "${value}")
    string(REPLACE "\n" "\\n" value "${value}")
    string(APPEND words " $'${value}'")
  endforeach()
  set(${out} "${${out}}${name}=(${words} )\n" PARENT_SCOPE)
endfunction()
set(description "# What this build knows of its rows and downloads, written by its configure.\n")
if(release_missing)
  set(release_made "")
else()
  set(release_made 1)
endif()
shell_array(description release_made ${release_made})
shell_array(description build_machine ${build_machine})
get_property(options GLOBAL PROPERTY BALVINOR_OPTIONAL_PROGRAMS)
shell_array(description program_options ${options})
# The columns of the tables that a script reads, as the rows write them
# ("-" for none), as linux_COLUMN and windows_COLUMN: nothing is written
# that nothing reads.
set(linux_described machine triplet debian_arch arm broken)
set(windows_described name triplet loader download oldest broken)
foreach(table linux windows)
  foreach(column IN LISTS ${table}_columns)
    set(${table}_${column} "")
  endforeach()
  foreach(row IN LISTS ${table}_machines)
    string(REGEX REPLACE " +" ";" fields "${row}")
    foreach(column IN LISTS ${table}_columns)
      list(POP_FRONT fields field)
      list(APPEND ${table}_${column} "${field}")
    endforeach()
  endforeach()
  foreach(column IN LISTS ${table}_described)
    shell_array(description ${table}_${column} ${${table}_${column}})
  endforeach()
endforeach()
get_property(downloads GLOBAL PROPERTY release_downloads)
shell_array(description downloads ${downloads})
# (download_files: blank-separated names; download_broken: 1 or 0.)
foreach(field download_kinds:kind download_files:files download_broken:broken)
  string(REPLACE ":" ";" field ${field})
  list(GET field 0 array)
  list(GET field 1 property)
  set(values "")
  foreach(download IN LISTS downloads)
    get_property(value GLOBAL PROPERTY release_${download}_${property})
    if(array STREQUAL "download_broken")
      if(value)
        set(value 1)
      else()
        set(value 0)
      endif()
    endif()
    string(REPLACE ";" " " value "${value}")
    list(APPEND values "${value}")
  endforeach()
  shell_array(description ${array} ${values})
endforeach()
set(index 0)
foreach(download IN LISTS downloads)
  get_property(told GLOBAL PROPERTY release_${download}_told)
  shell_array(description download_told_${index} ${told})
  math(EXPR index "${index} + 1")
endforeach()
# (Written now, with no generator expression in it, which would go in
# unquoted.)
file(WRITE ${CMAKE_BINARY_DIR}/description.sh "${description}")

if(release_missing)
  string(JOIN ", " release_missing ${release_missing})
  add_custom_target(release
    COMMAND ${CMAKE_COMMAND} -E echo "The release needs what this build leaves out: ${release_missing}"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
  return()
endif()

# release_target(NAME OUT_DIR [ENV_OPTION...]): the release into OUT_DIR,
# with pkg/release's environment changed by `cmake -E env`'s options. Only
# the tests' release takes a tree in progress, whatever the environment.
function(release_target name out)
  add_custom_target(${name}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${release_stage}
    ${release_installs}
    COMMAND ${CMAKE_COMMAND} -E env ${ARGN}
            ${CMAKE_SOURCE_DIR}/pkg/release ${out} ${PROJECT_VERSION} ${release_inputs}
    VERBATIM USES_TERMINAL)
  add_dependencies(${name} ${release_programs})
endfunction()
set(BALVINOR_RELEASE_DIR ${CMAKE_BINARY_DIR}/release)
set(BALVINOR_TESTS_RELEASE_DIR ${CMAKE_BINARY_DIR}/tests/release)
release_target(release ${BALVINOR_RELEASE_DIR} --unset=BALVINOR_RELEASE_UNCOMMITTED)
release_target(tests_release ${BALVINOR_TESTS_RELEASE_DIR} BALVINOR_RELEASE_UNCOMMITTED=1)
