# Warnings are errors for our own targets only; third-party headers come in as SYSTEM.
set(ORRERY_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Werror)

# orrery_library(name SOURCES ... [DEPS ...] [SYSTEM_DEPS ...])
function(orrery_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;SYSTEM_DEPS" ${ARGN})
    add_library(${name} ${ORRERY_LIBRARY_KIND} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${ORRERY_WARNINGS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} ${ARG_SYSTEM_DEPS})
endfunction()

# A test that runs the program or opens a window (label "app" or "window") draws with the
# software rasteriser. Left alone it starts a rasteriser thread per core, and fifteen such tests
# at once each ran several times slower than alone and timed out. ctest counts each as
# ORRERY_DRAWING_CORES processors, and its rasteriser gets that many threads less its own, so the
# suite never draws more at once than the machine has cores for. They are the longest tests, so
# they start first (a fresh build has no times of its own yet) and the short ones fill in around.
# A scripted run of the program draws one frame in ORRERY_DRAW_EVERY (and every screenshot's
# frame): drawing was most of such a run's time, and the game steps every frame all the same.
set(ORRERY_DRAWING_CORES 3)
set(ORRERY_DRAW_EVERY 8)
function(orrery_drawing_test name)
    math(EXPR threads "${ORRERY_DRAWING_CORES} - 1")
    set_property(TEST ${name} PROPERTY PROCESSORS ${ORRERY_DRAWING_CORES})
    set_property(TEST ${name} PROPERTY COST 100)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "LP_NUM_THREADS=${threads}")
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "ORRERY_DRAW_EVERY=${ORRERY_DRAW_EVERY}")
endfunction()

# orrery_test(name SOURCES ... LIBS ... [LABELS ...])
function(orrery_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${ORRERY_WARNINGS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE ORRERY_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}"
        ENVIRONMENT "ORRERY_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    if("app" IN_LIST ARG_LABELS OR "window" IN_LIST ARG_LABELS)
        orrery_drawing_test(${name})
    endif()
endfunction()
