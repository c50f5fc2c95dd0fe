# Debian's build flags and a fixed build date, for an executable Debian would build the same way and a package that
# comes out the same, byte for byte, from every build of one commit.

# The date every build of this commit stamps on what it makes: SOURCE_DATE_EPOCH when given, else the last commit's.
function(kivora_source_date_epoch out)
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
    if(epoch STREQUAL "")
        execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
            OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        # A new commit (or checkout) is written to the reflog: the next build configures again and takes its date.
        execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} rev-parse --path-format=absolute --git-path logs/HEAD
            OUTPUT_VARIABLE reflog OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(EXISTS "${reflog}")
            set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${reflog})
        endif()
    endif()
    if(epoch STREQUAL "")
        # A tree outside git: the date of its top file, the same for every build of that tree.
        file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt epoch "%s" UTC)
    endif()
    set(${out} ${epoch} PARENT_SCOPE)
endfunction()

# dpkg-buildflags with every hardening feature: the stack protector, fortify, full RELRO with immediate binding and
# PIE. The build type keeps choosing the optimisation and debug information, and the source and build folders are
# mapped to "." here rather than from the folder cmake happens to run in.
function(kivora_debian_build_flags)
    find_program(KIVORA_DPKG_BUILDFLAGS dpkg-buildflags)
    if(NOT KIVORA_DPKG_BUILDFLAGS)
        message(STATUS "dpkg-buildflags not found: building without Debian's hardening flags")
        return()
    endif()
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                                ${KIVORA_DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^(-g|-O[0-9s]?|-ffile-prefix-map=.*)$")
        set(${kind} ${flags})
    endforeach()
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${CPPFLAGS};${CXXFLAGS}>"
        # The later map wins: the build folder may lie inside the source folder.
        -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
    add_link_options(${LDFLAGS})
endfunction()
