# Each library sees only the layers below it. Rather than the whole source
# tree, a target gets an include root of its own in the build tree holding
# links to just the folders (or single headers) it may use, so that
# `#include "mapper/..."` from a lower layer fails to compile.
#
#   quorvan_include_root(quorvan_io PUBLIC io)
#   quorvan_include_root(quorvan_screen_interface INTERFACE mapper/screen_maps.h)
function(quorvan_include_root target scope)
  set(root "${PROJECT_BINARY_DIR}/include/${target}")
  foreach(path IN LISTS ARGN)
    set(link "${root}/${path}")
    get_filename_component(parent "${link}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    if(IS_SYMLINK "${link}")
      file(REMOVE "${link}")
    endif()
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${path}" "${link}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} "${root}")
endfunction()
