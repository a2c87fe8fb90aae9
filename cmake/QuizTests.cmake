# The one way to add a GoogleTest program to the suite:
#
#   quiz_gtest(NAME SOURCES file... [LINK target...] [DEFINITIONS def...] [DEPENDS target...]
#              [GUI] [MAIN] [WHOLE | WHOLE_UNDER_EMULATOR] [NO_REGISTER] [SERIAL] [PREFIX prefix]
#              [LOCK resource] [TIMEOUT seconds] [LABELS label...] [ENVIRONMENT NAME=value...])
#
# Every program gets our warnings and the tests' shared folder (tests/support). GUI links the
# shared window harness (its own main, a QApplication) and runs offscreen in the C locale; MAIN
# links GoogleTest's main. Each case is a CTest test of its own, except under WHOLE, where the
# program is one test, and under WHOLE_UNDER_EMULATOR when the build's programs run under an
# emulator (Wine, node), where each listed case would cost a start of its own. LOCK names a
# resource the tests may not share (the Wine display); SERIAL runs each case with no other test
# beside it, for a case that is itself many programs at once. A program registered more than once (in
# another locale, say) is made with NO_REGISTER and registered with quiz_gtest_register, each
# time with another PREFIX.
function(quiz_gtest name)
  cmake_parse_arguments(PARSE_ARGV 1 test "GUI;MAIN;WHOLE;WHOLE_UNDER_EMULATOR;NO_REGISTER;SERIAL"
    "PREFIX;LOCK;TIMEOUT" "SOURCES;LINK;DEFINITIONS;DEPENDS;LABELS;ENVIRONMENT")
  add_executable(${name} ${test_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_link_libraries(${name} PRIVATE ${test_LINK})
  if(test_GUI)
    target_link_libraries(${name} PRIVATE gui_test_support)
  endif()
  if(test_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  if(test_DEFINITIONS)
    target_compile_definitions(${name} PRIVATE ${test_DEFINITIONS})
  endif()
  if(test_DEPENDS)
    add_dependencies(${name} ${test_DEPENDS})
  endif()
  quiz_warnings(${name})
  if(test_NO_REGISTER)
    return()
  endif()
  if(test_WHOLE_UNDER_EMULATOR AND CMAKE_CROSSCOMPILING)
    set(test_WHOLE TRUE)
  endif()
  set(flags)
  foreach(flag GUI WHOLE SERIAL)
    if(test_${flag})
      list(APPEND flags ${flag})
    endif()
  endforeach()
  quiz_gtest_register(${name} ${flags} PREFIX "${test_PREFIX}" LOCK "${test_LOCK}"
    TIMEOUT "${test_TIMEOUT}" LABELS ${test_LABELS} ENVIRONMENT ${test_ENVIRONMENT})
endfunction()

#   quiz_gtest_register(NAME [GUI] [WHOLE] [SERIAL] [PREFIX prefix] [LOCK resource] [TIMEOUT seconds]
#                       [LABELS label...] [ENVIRONMENT NAME=value...])
function(quiz_gtest_register name)
  cmake_parse_arguments(PARSE_ARGV 1 test "GUI;WHOLE;SERIAL" "PREFIX;LOCK;TIMEOUT" "LABELS;ENVIRONMENT")
  set(environment ${test_ENVIRONMENT})
  if(test_GUI)
    list(PREPEND environment "QT_QPA_PLATFORM=offscreen" "LC_ALL=C")
  endif()
  set(properties)
  if(test_LOCK)
    list(APPEND properties RESOURCE_LOCK ${test_LOCK})
  endif()
  if(test_TIMEOUT)
    list(APPEND properties TIMEOUT ${test_TIMEOUT})
  endif()
  if(test_SERIAL)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  if(test_LABELS)
    list(APPEND properties LABELS ${test_LABELS})
  endif()
  if(test_WHOLE)
    add_test(NAME ${test_PREFIX}${name} COMMAND ${name})
    if(environment)
      set_property(TEST ${test_PREFIX}${name} PROPERTY ENVIRONMENT ${environment})
    endif()
    if(properties)
      set_tests_properties(${test_PREFIX}${name} PROPERTIES ${properties})
    endif()
    return()
  endif()
  set(options NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60)
  if(test_PREFIX)
    list(APPEND options TEST_PREFIX ${test_PREFIX})
  endif()
  if(properties)
    list(PREPEND properties PROPERTIES)
  endif()
  # The discovered tests' properties cannot carry a list (the variables of an environment), so
  # the environment goes in front of the program instead, through the executor that discovery
  # and every run use; it is taken as the call stands, so each registration has its own.
  get_property(executor TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR)
  if(environment)
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR
      ${CMAKE_COMMAND} -E env ${environment} ${executor})
  endif()
  gtest_discover_tests(${name} ${options} ${properties})
  set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${executor})
endfunction()
