# The catalogues are what lupdate makes of the sources as they stand: each one is brought up to
# date in a copy, which must come out the same, so that no text the window shows is missing from
# a catalogue and none is kept that the window no longer shows.
# Usage: cmake -DLUPDATE=... -DSOURCES=list-file -DOPTIONS=a;b -DCATALOGUES=a.ts;b.ts
#              -DWORK=folder -P CheckCatalogues.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(stale)
foreach(catalogue IN LISTS CATALOGUES)
  get_filename_component(name ${catalogue} NAME)
  file(COPY ${catalogue} DESTINATION ${WORK})
  execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCES} -ts ${WORK}/${name}
                  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${said}")
  endif()
  file(READ ${catalogue} before)
  file(READ ${WORK}/${name} after)
  if(NOT before STREQUAL after)
    string(REGEX MATCH "Found [^\n]*" found "${said}")
    list(APPEND stale "${name} (${found})")
  endif()
endforeach()
if(stale)
  list(JOIN stale "\n  " listed)
  message(FATAL_ERROR "Not up to date with the sources; build the target update_translations, "
                      "then translate what it adds:\n  ${listed}")
endif()
