# Run by CPack on the files it is about to package: every ELF file is
# stripped as Debian strips its own packages, without the compiler's
# .comment and the .note section; the build tree keeps its symbols.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    continue()
  endif()
  set(options --remove-section=.comment --remove-section=.note)
  if(file MATCHES "\\.so(\\.[0-9]+)*$")
    # A library keeps the symbols it exports.
    list(APPEND options --strip-unneeded)
  endif()
  execute_process(COMMAND "${CPACK_TAVELIN_STRIP}" ${options} "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Could not strip ${file}")
  endif()
endforeach()
