# Warnings on for every project target; sanitizers on request. CI builds with
# PANTREL_WERROR=ON (scripts/test), so a new warning fails the build there.
option(PANTREL_WERROR "Treat warnings as errors in the project's own sources" OFF)

# Stricter than -Wall -Wextra, for the project's own sources only: Qt's generated code
# (QML caches, type registrations) is not written to them.
# -Wshadow: a local that hides a member, another local or a global.
# -Wfloat-conversion: a double silently cut to an integer (pixels, minutes, scales).
set(PANTREL_STRICT_WARNINGS -Wshadow -Wfloat-conversion -Wnon-virtual-dtor -Woverloaded-virtual)

function(pantrel_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  set(options ${PANTREL_STRICT_WARNINGS})
  if(PANTREL_WERROR)
    list(APPEND options -Werror)
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.(cpp|cc)$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${source_dir}/${source}")
    endif()
    # Generated sources live in the build tree.
    string(FIND "${source}" "${PROJECT_BINARY_DIR}/" in_build)
    if(in_build EQUAL 0)
      continue()
    endif()
    set_property(SOURCE "${source}" APPEND PROPERTY COMPILE_OPTIONS ${options})
  endforeach()
endfunction()

if(PANTREL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
