# Renders the game's sounds afresh and compares them, byte for byte, with the clips shipped in content/audio:
# the synthesiser is deterministic, and a changed sound must be regenerated and committed.
#
#   cmake -DSYNTH=path/to/trailknot_synth -DOUT=scratch/dir -DSHIPPED=content/audio -P check_shipped_sounds.cmake
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${SYNTH}" "${OUT}" RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the synthesiser failed (${status})")
endif()
file(GLOB rendered RELATIVE "${OUT}" "${OUT}/*.wav")
file(GLOB shipped RELATIVE "${SHIPPED}" "${SHIPPED}/*.wav")
if(NOT rendered STREQUAL shipped)
    message(FATAL_ERROR "the synthesiser renders [${rendered}] but content/audio ships [${shipped}]")
endif()
foreach(name IN LISTS rendered)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/${name}" "${SHIPPED}/${name}"
                    RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        message(FATAL_ERROR "${name} differs from what the synthesiser renders; regenerate content/audio")
    endif()
endforeach()
