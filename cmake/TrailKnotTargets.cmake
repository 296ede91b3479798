# trailknot_library(NAME DIRS dir...): a static library of every .cpp below the given folders.
# Folders are globbed so that adding a file needs no edit here; CONFIGURE_DEPENDS re-globs on build.
function(trailknot_library name)
    cmake_parse_arguments(ARG "" "" "DIRS" ${ARGN})
    set(sources "")
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        # A layer with no sources yet still links, so its dependents need no special case.
        set(placeholder "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
        file(WRITE "${placeholder}" "")
        set(sources "${placeholder}")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
endfunction()

# trailknot_test(NAME DIR dir LIBS lib...): one GoogleTest program for the tests of a folder.
function(trailknot_test name)
    cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE trailknot_test_support ${ARG_LIBS} GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        TRAILKNOT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        TRAILKNOT_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
