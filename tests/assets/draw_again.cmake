# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the picture generator into a fresh folder and compares every file it writes with
# the files of the build. Any difference means the pictures depend on something other
# than the code and the fonts.
file(REMOVE_RECURSE ${AGAIN})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${GENERATOR} ${AGAIN} ${FONTS}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${result}")
endif()
file(GLOB drawn RELATIVE ${AGAIN} ${AGAIN}/*)
list(LENGTH drawn count)
if(count LESS 28)
    message(FATAL_ERROR "the generator wrote only ${count} files")
endif()
foreach(name IN LISTS drawn)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${BUILT}/${name} ${AGAIN}/${name}
                    RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "${name} differs from the one drawn by the build")
    endif()
endforeach()
message(STATUS "${count} files drawn again, all identical")
