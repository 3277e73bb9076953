# Unity builds of the test programs and the libraries: the sources of each batch in
# cmake/UnityBatches.cmake (tests) and cmake/UnityBatchesLibs.cmake (platform modules,
# game, content) are compiled as one translation unit, so the inline functions and
# templates they share (GoogleTest's, the standard library's, the game headers') are
# compiled and optimised once per batch instead of once per file; ccache still caches
# each batch. A batch sees
# the names of all its files' anonymous namespaces and using-directives, so the batches
# are fixed lists of files known to compile together: a source in no batch (a new test
# file, say) is compiled on its own, and adding or removing a file moves no other file.
# A listed file that no longer exists is ignored.
option(WF_UNITY "Compile the tests' and libraries' sources in fixed batches (unity build)" ON)

# Notes one batch: source paths relative to the project root.
function(wf_unity_batch)
  string(REPLACE ";" "," batch "${ARGN}")
  set_property(GLOBAL APPEND PROPERTY WF_UNITY_BATCHES "${batch}")
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/UnityBatches.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/UnityBatchesLibs.cmake)

function(wf_unity target)
  if(NOT WF_UNITY OR WF_FUZZ)
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  get_property(batches GLOBAL PROPERTY WF_UNITY_BATCHES)
  set(n 0)
  set(any FALSE)
  foreach(batch ${batches})
    math(EXPR n "${n} + 1")
    string(REPLACE "," ";" files "${batch}")
    set(mine)
    foreach(f ${files})
      if(${PROJECT_SOURCE_DIR}/${f} IN_LIST srcs)
        list(APPEND mine ${PROJECT_SOURCE_DIR}/${f})
      endif()
    endforeach()
    list(LENGTH mine count)
    if(count GREATER 1)
      set_source_files_properties(${mine} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP batch${n})
      set(any TRUE)
    endif()
  endforeach()
  if(any)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # GCC takes an included source for a header, and a test class whose fixture sits in
    # an anonymous namespace in a header is what this warning is for.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# The tests' own code builds at -Og -g1 in the optimised-with-assertions build: it is
# mostly GoogleTest's expansion, which -O2 -g made the costliest part of a build. The
# game code the tests run keeps its own -O2 -g.
function(wf_test_code_flags target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-Og -g1>)
endfunction()
