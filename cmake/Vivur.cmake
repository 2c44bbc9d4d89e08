# Build conventions shared by every folder.
#
# vivur_module(DEPS <libs...> [TEST_DEPS <libs...>] [BENCH_DEPS <libs...>] [EXCLUDE <files...>]
#              [TEST_SHARDS <n> [TEST_ALONE <suffix> <filter> <lock>]])
#   Called from a folder's CMakeLists.txt. Builds the folder's *.cpp into the
#   static library vivur_<folder> (folder path with "/" turned into "_"),
#   less the EXCLUDE files (those of the folder's other library),
#   the folder's tests/*.cpp into the test executable <folder>_tests
#   registered with CTest, and each bench/*.cpp into its own benchmark program
#   registered with the CTest label "bench" (not run by the default test run),
#   linking BENCH_DEPS (TEST_DEPS when not given). With TEST_SHARDS the tests
#   of tests/ and of its subfolders make one program (vivur_sharded_tests).
#   Tests only when VIVUR_TESTS is on, benchmarks only when VIVUR_BENCH is on
#   as well; a folder that adds test targets of its own puts them under
#   if(VIVUR_TESTS) too.

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # The base dir makes a fresh clone in another folder hit the same cache.
  set(launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_NOHASHDIR=true CCACHE_SLOPPINESS=pch_defines,time_macros
      ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
add_compile_definitions(QT_NO_KEYWORDS)

# Memory and undefined-behaviour checks of the tests (not built by CI), e.g.
# -DVIVUR_SANITIZE="address;undefined"; undefined behaviour stops the program.
set(VIVUR_SANITIZE "" CACHE STRING "Sanitizers of every target (a list such as address;undefined)")
if(VIVUR_SANITIZE)
  list(JOIN VIVUR_SANITIZE "," sanitizers)
  add_compile_options(-fsanitize=${sanitizers} -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=${sanitizers} -fno-sanitize-recover=undefined)
  if("address" IN_LIST VIVUR_SANITIZE)
    # GCC 12's runtime hooks crypt_r and finds nothing to call when libcrypt
    # is loaded later, by PAM's module: it is loaded with the program.
    add_link_options(LINKER:--push-state,--no-as-needed -lcrypt LINKER:--pop-state)
  endif()
endif()

# A test file's own code is scaffolding around calls into the libraries,
# which keep the build type's optimisation; optimising it at -O3 took more than
# a third of its compile time and gains its run nothing it measures. In a
# unity batch a test file is an included file, where GCC warns of every test
# class based on a fixture of an anonymous namespace.
function(vivur_test_compile_options target)
  target_compile_options(${target} PRIVATE -O1 $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# gold links a test program of most of the static libraries in a fifth of
# the time of the default linker; vivur and vivur-server keep the default.
function(vivur_test_link_options target)
  target_link_options(${target} PRIVATE -fuse-ld=gold)
endfunction()

# How the test programs are built, applied once every folder is added, to
# every program that links the test kit (vivur_module's and those a folder
# makes itself): the test kit's precompiled header, the optimisation and the
# linker above, and their files compiled in batches (a batch parses the
# fixtures' headers once and makes their inline and template code once).
# Measured on client's 21 test files: batches of 4, 8, 16 and all took 88, 70,
# 58 and 51 s of CPU, all in one 1 GB of memory; eight a batch keeps a change
# to one file from recompiling all of a large program's.
set(VIVUR_TEST_UNITY_BATCH 8)
function(vivur_test_programs dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    get_target_property(libs ${t} LINK_LIBRARIES)
    if(type STREQUAL "EXECUTABLE" AND "vivur_testmain" IN_LIST libs)
      vivur_test_compile_options(${t})
      vivur_test_link_options(${t})
      target_precompile_headers(${t} REUSE_FROM vivur_testmain)
      set_target_properties(${t} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VIVUR_TEST_UNITY_BATCH})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    vivur_test_programs(${sub})
  endforeach()
endfunction()

# A library with screens compiles its files with a precompiled header of the
# headers they share: Qt's widgets and the run-time layer for every such
# library, and the framework's application object, datasets and report
# parameters for the screens built on the framework. Measured on eight files
# of the ledgers' screens: 68 s of compiling without, 36 s with the
# framework's header, 40 s with the widgets' one alone. Each header is made
# once, by the library that owns it (the framework, the widgets' layer), and
# the other libraries reuse it: made per library, a header cost about 30 s
# of compiling and 370 MB of disk in each of some 25 libraries.
function(vivur_library_pch target name cpps deps)
  if(name STREQUAL "ui_framework")
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/ui/framework/ScreenPch.h)
  elseif("vivur_ui_framework" IN_LIST deps)
    set_property(GLOBAL APPEND PROPERTY VIVUR_SCREEN_PCH_USERS ${target})
  elseif(name STREQUAL "platform_ui")
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/ui/UiPch.h)
  elseif("Qt6::Widgets" IN_LIST deps OR "vivur_platform_ui" IN_LIST deps)
    set_property(GLOBAL APPEND PROPERTY VIVUR_UI_PCH_USERS ${target})
  endif()
endfunction()

# Applied once every folder is added, when the owners of the headers exist.
function(vivur_library_pch_reuse)
  get_property(screens GLOBAL PROPERTY VIVUR_SCREEN_PCH_USERS)
  foreach(t IN LISTS screens)
    target_precompile_headers(${t} REUSE_FROM vivur_ui_framework)
  endforeach()
  get_property(widgets GLOBAL PROPERTY VIVUR_UI_PCH_USERS)
  foreach(t IN LISTS widgets)
    target_precompile_headers(${t} REUSE_FROM vivur_platform_ui)
  endforeach()
endfunction()

# The test programs that run longest, started first when tests run side by
# side: on two cores a long one started last runs alone at the end. Seconds
# of a run of every test on two cores, four side by side (ctest's own record
# of it, the test folder's CTestCostData.txt); ctest orders the others by
# that record once it has one.
set(VIVUR_LONG_TESTS
    app_commands=180 inventory_documents_ui_part1=147 inventory_base_ui_part2=143
    treasury_receipts_ui_part2=114 treasury_receipts_ui_part3=116 inventory_base_ui_part1=135
    accounting_vouchers_ui_part2=132 treasury_receipts_ui_part1=122 accounting_ledgers_ui_part3=128
    accounting_balances_ui_part1=126 treasury_reconciliation_ui=116
    accounting_balances_ui_part2=113 inventory_documents_ui_part2=113 accounting_ledgers_ui_part2=113
    inventory_documents_ui_part3=111 accounting_balances_ui_part3=111 inventory_documents_ui_part4=106
    accounting_ledgers_ui_part1=104 accounting_vouchers_ui_part1=104 payroll_worksheets_ui_part3=85
    accounting_ledgers_ui_part4=101 payroll_worksheets_ui_part4=94 payroll_reports_ui_part1=90
    payroll_reports_ui_part2=75
    payroll_exchange_ui=74 accounting_breakdowns_ui_part2=81
    payroll_reports_ui_part3=75 accounting_accounts_part3=79 ui_framework_part2=75 accounting_breakdowns_ui_part1=73
    app=72 accounting_accounts_part1=72 payroll_worksheets_ui_part1=57 accounting_accounts_part2=71
    payroll_definitions_ui_part1=66 payroll_reports_ui_part4=59 ui_framework_part1=67
    payroll_worksheets_ui_part2=65 payroll_definitions_ui_part2=62 payroll_screens_ui=59 payroll_definitions=62
    payroll_definitions_ui_part3=59 report_ui=50 payroll_runtime=47
    payroll_vouchers_ui=46 payroll_runtime_ui=40 payroll_programs_ui=34
    # The programs made of several folders' suites, from a run of many cores
    # (four side by side) times 1.35, the ratio of the other tests' two-core
    # runs to theirs there.
    ui_main_settings_part2=144 ui_main_settings_part1=134 inventory_stocktaking_ui_part2=93 inventory_tempreceipts_ui_part1=86
    inventory_tempreceipts_ui_part2=85 server_part1=78 office_geo_ui_part2=75 server_part3=73 inventory_stocktaking_ui_part1=80
    inventory_tempreceipts_ui_part3=71 server_part2=67 office_geo_ui_part1=67 server_part4=63 office_addressbook_ui_part2=46
    inventory_documents_part1=108 inventory_documents_part2=87 ui_main_settings_mailpages=39
    office_addressbook_ui_part1=35 designer_print_ui_part1=35 admin=123 admin_base=119
    # Their old programs' two-core seconds summed (those not listed above
    # from the many-core run) and dealt out evenly over the parts.
    inventory_reports_ui_part1=90 inventory_reports_ui_part2=90 inventory_reports_ui_part3=90
    inventory_reports_ui_part4=90 inventory_requests_ui_part1=69 inventory_requests_ui_part2=69
    client_part1=64 client_part2=64 designer_forms_ui=38 sales_proformas_ui=38
    # The roads' former seconds times their programs' two-core runs after
    # over before (the first start's base kept, the splash not waited for).
    app_road_server=136 app_road_local_1=31 app_road_local_2=31 app_road_local_3=31)
function(vivur_test_cost test)
  foreach(entry IN LISTS VIVUR_LONG_TESTS)
    if(entry MATCHES "^${test}=([0-9]+)$")
      set_tests_properties(${test} PROPERTIES COST ${CMAKE_MATCH_1})
    endif()
  endforeach()
endfunction()


# AUTOMOC compiles the moc code of a target's headers in one file of its own,
# which for nearly every library and every test program is empty: no header
# of theirs declares a QObject. On the target's precompiled header an empty
# file still cost a second or two (the header's loading and the templates
# its inline code uses, instantiated again at the end of every file), some
# 360 of them in a build; without it, a hundredth of a second. A header with
# moc code includes what its moc file needs, so the file compiles either
# way. Applied once every target has its precompiled header.
function(vivur_moc_files_without_pch dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(automoc ${t} AUTOMOC)
    get_target_property(own ${t} PRECOMPILE_HEADERS)
    get_target_property(reused ${t} PRECOMPILE_HEADERS_REUSE_FROM)
    if(automoc AND (own OR reused))
      get_target_property(bin ${t} BINARY_DIR)
      set_source_files_properties(${bin}/${t}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${t}
                                  PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    vivur_moc_files_without_pch(${sub})
  endforeach()
endfunction()

# A library's files are compiled in batches of sixteen: a batch loads the
# precompiled header once and makes the templates its headers' inline code
# uses once, where each file did it again (on the screens' header a second or
# more per file, before any code of its own). Measured on the mail's screens,
# five files: 10.3 s of processor time apart, 5.8 s in one batch; on the
# ledgers' screens, 72 files: 90 s in batches of eight, 72 s in batches of
# sixteen, about 1 GB of memory a batch. So the names a library file
# declares at file scope (in an anonymous namespace too, static ones,
# enumerators, macros) must differ
# from those of the other files of its library, and a file-scope function
# does not share its name with one of another file (in a batch a call would
# choose between both). The short text helpers come from
# platform/rtl/Literal.h, not from a copy in each file.
set(VIVUR_LIBRARY_UNITY_BATCH 16)
function(vivur_library_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VIVUR_LIBRARY_UNITY_BATCH})
endfunction()

function(vivur_folder_name out)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name "${rel}")
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# TEST_SHARDS <n> of vivur_module: the folder's tests/ and every subfolder
# of it make one program, <folder>_tests, run as <n> CTest tests side by
# side (<folder>_part1 ... _part<n>, GoogleTest's sharding deals the tests
# out; with 1, the one test <folder>). For a folder of many small suites:
# a program of its own per suite compiles the fixtures' headers and their
# inline code again each time. Measured on the ledgers' screens, 49
# programs of one to four files: 545 s of compiling and linking, as one
# program (eight batches) 143 s; their tests ran in about the same time.
# The subfolders' headers stay reachable by their plain names from their
# own files, tests/ from every file; the file-scope names of all of them
# differ (README).
# TEST_ALONE <suffix> <filter> <lock>: the tests the GoogleTest filter names
# run as one test of their own, <folder>_<suffix>, holding the CTest
# resource lock (a service of the run they cannot share, such as the SMTP
# servers' spool), and the parts deal out the rest, so that the parts run
# side by side with each other.
function(vivur_sharded_tests name shards deps alone)
  file(GLOB_RECURSE tsrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
  add_executable(${name}_tests ${tsrcs})
  target_include_directories(${name}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE vivur_${name} ${deps} GTest::gtest GTest::gmock vivur_testmain)
  set(env "QT_QPA_PLATFORM=offscreen;VIVUR_TEST_SRC=${CMAKE_CURRENT_SOURCE_DIR}/tests")
  set(rest)
  if(alone)
    list(LENGTH alone n)
    if(NOT n EQUAL 3)
      message(FATAL_ERROR "${name}: TEST_ALONE takes a suffix, a filter and a lock")
    endif()
    list(GET alone 0 suffix)
    list(GET alone 1 filter)
    list(GET alone 2 lock)
    add_test(NAME ${name}_${suffix} COMMAND ${name}_tests --gtest_filter=${filter})
    set_tests_properties(${name}_${suffix} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 1200 RESOURCE_LOCK ${lock})
    vivur_test_cost(${name}_${suffix})
    set(rest --gtest_filter=-${filter})
  endif()
  if(shards EQUAL 1)
    add_test(NAME ${name} COMMAND ${name}_tests ${rest})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 1200)
    vivur_test_cost(${name})
    return()
  endif()
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    math(EXPR n "${i} + 1")
    add_test(NAME ${name}_part${n} COMMAND ${name}_tests ${rest})
    set_tests_properties(${name}_part${n} PROPERTIES
      ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}" TIMEOUT 1200)
    vivur_test_cost(${name}_part${n})
  endforeach()
endfunction()

function(vivur_module)
  cmake_parse_arguments(M "" "TEST_SHARDS" "DEPS;TEST_DEPS;BENCH_DEPS;SOURCES;RESOURCES;EXCLUDE;TEST_ALONE" ${ARGN})
  vivur_folder_name(name)
  # A server-side folder's benchmarks name their own: its tests may open
  # screens, its benchmarks may not.
  if(NOT M_BENCH_DEPS)
    set(M_BENCH_DEPS ${M_TEST_DEPS})
  endif()
  # Tests and benchmarks that make server modules serve the modules the
  # programs serve (server-app/ServerModules.h), registered before they run.
  if(name STREQUAL "server" OR "vivur_server" IN_LIST M_DEPS OR "vivur_server" IN_LIST M_TEST_DEPS)
    list(APPEND M_TEST_DEPS vivur_server_modules_registered)
  endif()
  if(name STREQUAL "server" OR "vivur_server" IN_LIST M_DEPS OR "vivur_server" IN_LIST M_BENCH_DEPS)
    list(APPEND M_BENCH_DEPS vivur_server_modules_registered)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(x IN LISTS M_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${x})
  endforeach()
  set(cpps ${srcs} ${M_SOURCES})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(NOT cpps)
    # A folder whose code has not been written yet.
    add_library(vivur_${name} INTERFACE)
    target_include_directories(vivur_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(vivur_${name} INTERFACE ${M_DEPS})
    return()
  endif()
  add_library(vivur_${name} STATIC ${srcs} ${M_SOURCES} ${M_RESOURCES})
  target_include_directories(vivur_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(vivur_${name} PUBLIC ${M_DEPS})
  vivur_library_pch(vivur_${name} ${name} "${cpps}" "${M_DEPS}")
  vivur_library_unity(vivur_${name})

  if(VIVUR_TESTS AND M_TEST_SHARDS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    vivur_sharded_tests(${name} ${M_TEST_SHARDS} "${M_TEST_DEPS}" "${M_TEST_ALONE}")
  elseif(VIVUR_TESTS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    file(GLOB tsrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
    # Shared fixtures alone (headers) make no program of their own.
    set(tcpps ${tsrcs})
    list(FILTER tcpps INCLUDE REGEX "\\.cpp$")
    if(tcpps)
      add_executable(${name}_tests ${tsrcs})
      target_link_libraries(${name}_tests PRIVATE vivur_${name} ${M_TEST_DEPS} GTest::gtest GTest::gmock vivur_testmain)
      add_test(NAME ${name} COMMAND ${name}_tests)
      set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VIVUR_TEST_SRC=${CMAKE_CURRENT_SOURCE_DIR}/tests"
        TIMEOUT 1200)
      vivur_test_cost(${name})
    endif()
    # A subfolder of tests holding sources is a program of its own, so that a
    # large folder's suites run side by side; the folder's shared fixtures in
    # tests/ stay reachable by their plain names.
    file(GLOB tsubs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*)
    foreach(sub IN LISTS tsubs)
      if(NOT IS_DIRECTORY ${sub})
        continue()
      endif()
      file(GLOB scpps CONFIGURE_DEPENDS ${sub}/*.cpp)
      if(NOT scpps)
        continue()
      endif()
      file(GLOB sheaders CONFIGURE_DEPENDS ${sub}/*.h)
      get_filename_component(sname ${sub} NAME)
      add_executable(${name}_${sname}_tests ${scpps} ${sheaders})
      target_include_directories(${name}_${sname}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
      target_link_libraries(${name}_${sname}_tests PRIVATE vivur_${name} ${M_TEST_DEPS} GTest::gtest GTest::gmock vivur_testmain)
      add_test(NAME ${name}_${sname} COMMAND ${name}_${sname}_tests)
      set_tests_properties(${name}_${sname} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VIVUR_TEST_SRC=${CMAKE_CURRENT_SOURCE_DIR}/tests"
        TIMEOUT 1200)
      vivur_test_cost(${name}_${sname})
    endforeach()
  endif()

  if(VIVUR_TESTS AND VIVUR_BENCH AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/bench)
    file(GLOB bsrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp)
    foreach(b IN LISTS bsrcs)
      get_filename_component(bname ${b} NAME_WE)
      add_executable(${name}_bench_${bname} ${b})
      target_link_libraries(${name}_bench_${bname} PRIVATE vivur_${name} ${M_BENCH_DEPS})
      vivur_test_link_options(${name}_bench_${bname})
      add_test(NAME bench_${name}_${bname} COMMAND ${name}_bench_${bname})
      set_tests_properties(bench_${name}_${bname} PROPERTIES LABELS bench
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 3600)
    endforeach()
  endif()
endfunction()
