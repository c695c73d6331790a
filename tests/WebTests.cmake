# The tests of the browser build: the behaviour suite through the test driver on the page's
# backend, and the portable cases, each compiled to WebAssembly and run by tests/web/run_test.py
# in each browser engine, all of them in one browser per engine. The folder they run from holds
# the page's style sheet and fonts too.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_CURRENT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

set(page ${CMAKE_CURRENT_BINARY_DIR}/page)
configure_file(web/test.html ${page}/test.html COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/web/wordlooms.css ${page}/wordlooms.css COPYONLY)
add_custom_command(OUTPUT ${page}/fonts/serif-regular.woff2
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/subset-web-fonts.sh ${page}/fonts
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/subset-web-fonts.sh
    ${PROJECT_SOURCE_DIR}/tools/web/whole_pixel_advances.py
    ${PROJECT_SOURCE_DIR}/tools/web/served_face_names.py)
add_custom_target(wordlooms_test_page ALL DEPENDS ${page}/fonts/serif-regular.woff2)

# GoogleTest's main, which tells the harness how the run ended, and the driver's side of the page.
add_library(wordlooms_web_test_main STATIC driver/web_test_main.cpp)
target_link_libraries(wordlooms_web_test_main PUBLIC gtest)
target_link_options(wordlooms_web_test_main PUBLIC
  "SHELL:--js-library ${CMAKE_CURRENT_SOURCE_DIR}/driver/web_driver.js")
set_property(TARGET wordlooms_web_test_main APPEND PROPERTY
  INTERFACE_LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/driver/web_driver.js)

add_library(wordlooms_web_driver STATIC driver/web_driver.cpp)
target_link_libraries(wordlooms_web_driver PUBLIC wordlooms_toolkit_web wordlooms_web_test_main)
target_include_directories(wordlooms_web_driver PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

# wordlooms_web_test(NAME SOURCES... LIBS... [ENV NAME=VALUE...]): built into the page's folder,
# and run there by each engine's suite below.
set(web_programs "")
function(wordlooms_web_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH -sTOTAL_STACK=4MB
    -fexceptions "-sEXPORTED_RUNTIME_METHODS=['ENV']")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${page})
  string(JOIN "," program ${name} ${ARG_ENV})
  set(web_programs ${web_programs} ${program} PARENT_SCOPE)
endfunction()

wordlooms_web_test(toolkit_test SOURCES toolkit_test.cpp LIBS wordlooms_web_driver)
wordlooms_web_test(main_menu_test
  SOURCES main_menu_test.cpp LIBS wordlooms_app wordlooms_web_driver)
wordlooms_web_test(board_test SOURCES board_test.cpp LIBS wordlooms_board wordlooms_web_driver)
wordlooms_web_test(text_fit_test SOURCES text_fit_test.cpp LIBS wordlooms_app wordlooms_web_driver)
wordlooms_web_test(keys_and_focus_test
  SOURCES keys_and_focus_test.cpp LIBS wordlooms_app wordlooms_web_driver)
# A shorter walk than on Qt, as under Wine.
wordlooms_web_test(random_walk_test
  SOURCES random_walk_test.cpp LIBS wordlooms_app wordlooms_web_driver ENV WORDLOOMS_WALK_STEPS=1000)
wordlooms_web_test(board_model_test SOURCES board_model_test.cpp LIBS wordlooms_board wordlooms_web_test_main)
# The page is where links are opened: the decoder as the page's own build runs it.
wordlooms_web_test(wordloom_link_test
  SOURCES wordloom_link_test.cpp LIBS wordlooms_catalogue wordlooms_web_test_main)
wordlooms_web_test(toolkit_rules_test
  SOURCES key_rules_test.cpp one_character_box_test.cpp text_encoding_test.cpp toolkit_rules_test.cpp LIBS wordlooms_toolkit wordlooms_web_test_main)

# One browser per engine runs every program in turn (a browser's start costs seconds, Firefox's
# most); the engines' suites run two at a time, which suits the machines' two cores. Each program
# has its own limit of 280 s in run_test.py; the suite's covers them all on a busy machine.
foreach(engine chromium firefox webkit)
  add_test(NAME web_${engine}
    COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/web/run_test.py ${engine} ${page}
      ${web_programs})
  set_tests_properties(web_${engine} PROPERTIES TIMEOUT 1500)
endforeach()
