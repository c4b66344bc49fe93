# Sets RAVOLO_REVISION, the number of commits up to the checked-out one, and
# RAVOLO_SOURCE_DATE_EPOCH, the time of that commit (or of SOURCE_DATE_EPOCH when the
# environment sets it). Configuring runs again when a commit is made or checked out.
find_program(RAVOLO_GIT git)
mark_as_advanced(RAVOLO_GIT)

function(ravolo_git output)
    set(${output} "" PARENT_SCOPE)
    if(RAVOLO_GIT)
        execute_process(COMMAND ${RAVOLO_GIT} ${ARGN}
                        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                        OUTPUT_VARIABLE answer RESULT_VARIABLE result
                        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(result EQUAL 0)
            set(${output} "${answer}" PARENT_SCOPE)
        endif()
    endif()
endfunction()

ravolo_git(count rev-list --count HEAD)
if(NOT DEFINED RAVOLO_REVISION)
    if(count MATCHES "^[0-9]+$")
        set(RAVOLO_REVISION ${count})
        ravolo_git(shallow rev-parse --is-shallow-repository)
        if(shallow STREQUAL "true")
            message(WARNING "A shallow clone counts only ${count} commits: its version is too low "
                            "to upgrade a build of the whole history")
        endif()
    else()
        set(RAVOLO_REVISION 0)
        message(STATUS "No git history: the version ends in 0 (set RAVOLO_REVISION to change it)")
    endif()
endif()
if(NOT RAVOLO_REVISION MATCHES "^[0-9]+$")
    message(FATAL_ERROR "RAVOLO_REVISION is '${RAVOLO_REVISION}', not a number")
endif()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(RAVOLO_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    ravolo_git(RAVOLO_SOURCE_DATE_EPOCH log -1 --format=%ct)
endif()
if(NOT RAVOLO_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    # No history and nothing set: the date the game's version was first released.
    set(RAVOLO_SOURCE_DATE_EPOCH 1797746400)
endif()

# A commit, a checkout or a reset moves HEAD, and each move is logged.
if(count MATCHES "^[0-9]+$")
    foreach(name IN ITEMS HEAD logs/HEAD)
        ravolo_git(path rev-parse --path-format=absolute --git-path ${name})
        if(path AND EXISTS "${path}")
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
        endif()
    endforeach()
endif()
