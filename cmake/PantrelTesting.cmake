# pantrel_add_test(NAME [GUI] SOURCES src... LIBS lib...)
# One GoogleTest executable; each TEST becomes a ctest case. Tests run offscreen.
function(pantrel_add_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    set(main pantrel_test_main_gui)
  else()
    set(main pantrel_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${main} GTest::gtest GTest::gmock)
  pantrel_target_defaults(${name})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;PANTREL_TEST=1")
endfunction()
