# Run by CPack once it has made the packages (CPACK_POST_BUILD_SCRIPTS): rebuilds each of them
# with dpkg-deb, fixing what CPack's DEB generator gets wrong. Installed-Size is counted as
# dpkg-gencontrol counts it (each file in KiB rounded up, 1 for a folder or a link), where CPack
# adds the folders' own sizes; the md5sums of the -dbgsym package name their files by path in
# the package; and its doc folder is a link to the main package's, which it names as its
# source, as Debian's own -dbgsym packages have it.
# SOURCE_DATE_EPOCH dates every entry. Every folder is 0755, the programs in usr/games and
# usr/bin 0755 and every other file 0644, whatever the umask the package was built under.
find_program(DPKG_DEB dpkg-deb REQUIRED)

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    set(tree ${CPACK_TOPLEVEL_DIRECTORY}/repack)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND ${DPKG_DEB} --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    file(READ ${tree}/DEBIAN/control control)
    string(REGEX MATCH "(^|\n)Package: ([^\n]*)" line "${control}")
    set(name ${CMAKE_MATCH_2})

    if(name MATCHES "-dbgsym$")
        string(REGEX REPLACE "-dbgsym$" "" main ${name})
        file(MAKE_DIRECTORY ${tree}/usr/share/doc)
        file(CREATE_LINK ${main} ${tree}/usr/share/doc/${name} SYMBOLIC)
        string(REPLACE "\nPackage: ${name}\n" "\nPackage: ${name}\nSource: ${main}\n" control
               "${control}")
    endif()

    file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${tree} ${tree}/*)
    list(FILTER entries EXCLUDE REGEX "^DEBIAN(/|$)")
    list(SORT entries)
    # The package's root folder counts too.
    set(size 1)
    set(md5sums "")
    foreach(entry IN LISTS entries)
        set(path ${tree}/${entry})
        if(IS_SYMLINK ${path} OR IS_DIRECTORY ${path})
            math(EXPR size "${size} + 1")
        else()
            file(SIZE ${path} bytes)
            math(EXPR size "${size} + (${bytes} + 1023) / 1024")
            file(MD5 ${path} md5)
            string(APPEND md5sums "${md5}  ${entry}\n")
        endif()
    endforeach()
    string(REGEX REPLACE "Installed-Size: [0-9]+" "Installed-Size: ${size}" control "${control}")
    file(WRITE ${tree}/DEBIAN/control "${control}")
    file(WRITE ${tree}/DEBIAN/md5sums "${md5sums}")

    file(GLOB_RECURSE all LIST_DIRECTORIES true RELATIVE ${tree} ${tree}/*)
    foreach(entry IN LISTS all ITEMS .)
        set(path ${tree}/${entry})
        if(IS_SYMLINK ${path})
            continue()
        endif()
        if(IS_DIRECTORY ${path} OR entry MATCHES "^usr/(games|bin)/[^/]+$")
            file(CHMOD ${path} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                 GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        else()
            file(CHMOD ${path} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
        endif()
    endforeach()

    file(REMOVE ${package})
    execute_process(COMMAND ${DPKG_DEB} --root-owner-group -Zxz --build ${tree} ${package}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
