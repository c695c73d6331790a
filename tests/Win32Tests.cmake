# The tests of the Windows build: the behaviour suite through the test driver on the Win32
# backend, the Win32 backend's own cases and the portable ones, each run under Wine through
# CMAKE_CROSSCOMPILING_EMULATOR. They need an X display (DISPLAY) and take their Wine prefix from
# WORDLOOMS_WINE_PREFIX, which a fixture prepares and whose Wine server it starts and stops.
set(WORDLOOMS_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix CACHE PATH "Wine prefix for the tests")

# GoogleTest from Debian's sources, built for Windows with the rest.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_CURRENT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

add_library(wordlooms_win32_driver STATIC driver/win32_driver.cpp driver/win32_test_main.cpp)
target_link_libraries(wordlooms_win32_driver PUBLIC wordlooms_toolkit_win32 gtest imm32)
target_include_directories(wordlooms_win32_driver PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

set(wine_environment
  WINEPREFIX=${WORDLOOMS_WINE_PREFIX} WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml=")

# wordlooms_wine_test(NAME [WINDOWS] SOURCES... LIBS...): WINDOWS for a test that shows windows.
# Those run one at a time: a window another test shows takes the keyboard focus away.
function(wordlooms_wine_test name)
  cmake_parse_arguments(ARG "WINDOWS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${WORDLOOMS_TEST_TIMEOUT} FIXTURES_REQUIRED wine ENVIRONMENT "${wine_environment}")
  if(ARG_WINDOWS)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK screen)
  endif()
endfunction()

wordlooms_wine_test(toolkit_test WINDOWS SOURCES toolkit_test.cpp LIBS wordlooms_win32_driver)
wordlooms_wine_test(main_menu_test WINDOWS
  SOURCES main_menu_test.cpp LIBS wordlooms_app wordlooms_win32_driver)
wordlooms_wine_test(board_test WINDOWS
  SOURCES board_test.cpp LIBS wordlooms_board wordlooms_win32_driver)
# Every caption fits its control at the common resolutions; at 96 dpi its lines are the design's.
wordlooms_wine_test(text_fit_test WINDOWS
  SOURCES text_fit_test.cpp LIBS wordlooms_app wordlooms_win32_driver)
foreach(dpi 120 144)
  add_test(NAME text_fit_test_${dpi}dpi COMMAND text_fit_test --gtest_filter=TextFits.*)
  set_tests_properties(text_fit_test_${dpi}dpi PROPERTIES
    TIMEOUT ${WORDLOOMS_TEST_TIMEOUT} FIXTURES_REQUIRED wine RESOURCE_LOCK screen
    ENVIRONMENT "${wine_environment};WORDLOOMS_TEST_DPI=${dpi}")
endforeach()

wordlooms_wine_test(keys_and_focus_test WINDOWS
  SOURCES keys_and_focus_test.cpp LIBS wordlooms_app wordlooms_win32_driver)
wordlooms_wine_test(random_walk_test WINDOWS
  SOURCES random_walk_test.cpp LIBS wordlooms_app wordlooms_win32_driver)
# A shorter walk than on Qt: every step goes through Wine.
set_tests_properties(random_walk_test PROPERTIES
  ENVIRONMENT "${wine_environment};WORDLOOMS_WALK_STEPS=1000")
wordlooms_wine_test(win32_backend_test WINDOWS
  SOURCES win32_backend_test.cpp LIBS wordlooms_app wordlooms_win32_driver)
wordlooms_wine_test(graphemes_test SOURCES graphemes_test.cpp LIBS wordlooms_toolkit gtest_main)
# Wine shows the Debian file system as drive Z.
target_compile_definitions(graphemes_test PRIVATE WORDLOOMS_UNICODE_DATA="Z:/usr/share/unicode")
wordlooms_wine_test(board_model_test SOURCES board_model_test.cpp LIBS wordlooms_board gtest_main)
wordlooms_wine_test(toolkit_rules_test
  SOURCES key_rules_test.cpp one_character_box_test.cpp text_encoding_test.cpp toolkit_rules_test.cpp LIBS wordlooms_toolkit gtest_main)
wordlooms_wine_test(puzzle_record_test
  SOURCES puzzle_record_test.cpp LIBS wordlooms_catalogue gtest_main)
wordlooms_wine_test(catalogue_contents_test
  SOURCES catalogue_contents_test.cpp LIBS wordlooms_catalogue gtest_main)
# Wine shows the Linux root as drive Z:.
target_compile_definitions(catalogue_contents_test PRIVATE
  WORDLOOMS_WORD_LIST="Z:/usr/share/dict/american-english")

# The prefix, made once, and a Wine server started apart from CTest's output pipes (a server
# that inherits them makes every test wait for it), stopped after the last test.
add_test(NAME wine_start
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine_session.sh start ${WORDLOOMS_WINE_PREFIX})
add_test(NAME wine_stop
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine_session.sh stop ${WORDLOOMS_WINE_PREFIX})
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine TIMEOUT ${WORDLOOMS_TEST_TIMEOUT})
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT ${WORDLOOMS_TEST_TIMEOUT})
