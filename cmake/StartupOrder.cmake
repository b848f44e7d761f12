# The window's start-up code laid out together at the front of the program's code. Pages of a
# program come into memory in blocks around each one touched, so the few start-up functions
# spread over the whole code brought in nearly all of it. Each function and datum in its own
# section lets the linker place them: the functions in cmake/startup-functions.txt (listed by
# bench/startup-functions.sh) first, and the contents of the manual's resources after the other
# read-only data, away from their index, which every look-up of a resource reads.
add_compile_options(-ffunction-sections -fdata-sections)

set(startup_list ${CMAKE_CURRENT_LIST_DIR}/startup-functions.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${startup_list})
file(STRINGS ${startup_list} startup_functions REGEX "^[^#]")
set(startup_script "SECTIONS\n{\n  .text.gaseos.startup :\n  {\n")
foreach(function IN LISTS startup_functions)
  string(APPEND startup_script "    *(.text.${function})\n")
endforeach()
string(APPEND startup_script "  }\n}\nINSERT BEFORE .text;\n"
       "SECTIONS\n{\n  .rodata.gaseos.manual : { *qrc_manual.cpp.o(.rodata._ZL16qt_resource_data) }\n}\n"
       "INSERT AFTER .rodata;\n")
set(GASEOS_STARTUP_SCRIPT ${CMAKE_BINARY_DIR}/startup-order.ld)
file(CONFIGURE OUTPUT ${GASEOS_STARTUP_SCRIPT} CONTENT "${startup_script}" @ONLY)

# Links TARGET with its start-up code in front, and its relative relocations packed (DT_RELR,
# glibc 2.36): the loader reads a table of 8 bytes a page where it read 24 a pointer.
function(gaseos_startup_order target)
  target_link_options(${target} PRIVATE LINKER:-T,${GASEOS_STARTUP_SCRIPT}
                      LINKER:-z,pack-relative-relocs)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${GASEOS_STARTUP_SCRIPT})
endfunction()
