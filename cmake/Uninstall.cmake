# Undoes the last install from this build folder: removes the files install_manifest.txt names,
# then the folders in install_folders.txt, the ones that install made, each once it is empty,
# deepest first. A folder the install did not make stays, and so does one that holds anything
# else, such as a player's own cues.
#
#   cmake -DBUILD_DIR=FOLDER -P Uninstall.cmake
#
# Included with RAVOLO_RECORD_FOLDERS set, as the install's first step, it writes
# install_folders.txt instead: the folders of every install destination that do not exist yet,
# besides those an earlier install made that are still there.
cmake_policy(VERSION 3.25)
set(manifest ${BUILD_DIR}/install_manifest.txt)
set(folders_file ${BUILD_DIR}/install_folders.txt)

if(RAVOLO_RECORD_FOLDERS)
    set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    # Every destination of the generated install rules, below the prefix.
    file(GLOB_RECURSE scripts ${BUILD_DIR}/cmake_install.cmake)
    set(made "")
    if(EXISTS ${folders_file})
        file(STRINGS ${folders_file} earlier)
        foreach(folder IN LISTS earlier)
            if(IS_DIRECTORY "${folder}")
                list(APPEND made "${folder}")
            endif()
        endforeach()
    endif()
    foreach(script IN LISTS scripts)
        file(STRINGS ${script} rules REGEX "DESTINATION \"\\\${CMAKE_INSTALL_PREFIX}/")
        foreach(rule IN LISTS rules)
            string(REGEX MATCH "DESTINATION \"\\\${CMAKE_INSTALL_PREFIX}/([^\"]+)\"" _ "${rule}")
            set(folder "${root}/${CMAKE_MATCH_1}")
            while(NOT IS_DIRECTORY "${folder}" AND NOT folder STREQUAL root)
                list(APPEND made "${folder}")
                get_filename_component(folder "${folder}" DIRECTORY)
            endwhile()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES made)
    list(SORT made)
    list(JOIN made "\n" lines)
    file(WRITE ${folders_file} "${lines}\n")
    return()
endif()

if(NOT EXISTS ${manifest})
    message(FATAL_ERROR "Nothing to uninstall: ${manifest} is missing (install first)")
endif()
file(STRINGS ${manifest} files)
foreach(path IN LISTS files)
    if(EXISTS "${path}" OR IS_SYMLINK "${path}")
        if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
            message(WARNING "Left alone: ${path} is a folder now")
            continue()
        endif()
        message(STATUS "Removing ${path}")
        file(REMOVE "${path}")
    endif()
endforeach()

set(folders "")
if(EXISTS ${folders_file})
    file(STRINGS ${folders_file} folders)
endif()
# Sorted, a folder comes before what is in it: backwards, each after its contents.
list(SORT folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
        file(GLOB contents LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
        if(contents STREQUAL "")
            message(STATUS "Removing ${folder}")
            file(REMOVE_RECURSE "${folder}")
        endif()
    endif()
endforeach()
file(REMOVE ${manifest} ${folders_file})
