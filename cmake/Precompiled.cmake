# Precompiled headers: the standard library, fmt and glm (and GoogleTest for the tests)
# are parsed once per build instead of once per file. nlohmann's JSON stays out: a
# precompiled header reaches every file, and the JSON tree belongs only in the files
# that read or write it.
#
# GCC takes a precompiled header only when the definitions it was made with are all
# defined the same way and no definition it reads was added, so one header serves every
# target: the platform core makes the one for the libraries and programs, the test
# support library the one for the tests, and the others reuse them (a mismatch fails
# the ci preset's build through -Winvalid-pch).
option(WF_PCH "Precompile the standard, fmt, glm and GoogleTest headers" ON)

set(WF_PCH_HEADERS
  <algorithm> <array> <atomic> <cctype> <chrono> <cmath> <cstddef> <cstdint> <cstdio>
  <cstdlib> <cstring> <deque> <filesystem> <fstream> <functional> <iterator> <limits>
  <map> <memory> <mutex> <optional> <set> <sstream> <string> <string_view> <tuple>
  <type_traits> <unordered_map> <utility> <variant> <vector>
  <fmt/format.h>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp> <glm/gtc/matrix_transform.hpp>)
set(WF_PCH_TEST_HEADERS ${WF_PCH_HEADERS} <gtest/gtest.h>)

# Called once every target exists. A target takes the tests' header when it links the
# test support library, else the libraries' one when it links the platform core.
function(wf_precompile_headers)
  if(NOT WF_PCH OR WF_FUZZ)
    return()
  endif()
  # SDL2's flags define _REENTRANT, which the C library's headers read; with _GNU_SOURCE
  # it selects nothing more, and defined everywhere it keeps one header for all.
  target_compile_definitions(wf_platform_core PUBLIC _REENTRANT)
  # GCC 12 keeps no '#pragma GCC diagnostic' in a precompiled header, so the three
  # warnings the standard library silences around its character copies (false
  # positives at -O2) would reach every string move: they are off where the header is.
  set(quiet)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    set(quiet -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
  target_precompile_headers(wf_platform_core PRIVATE ${WF_PCH_HEADERS})
  target_compile_options(wf_platform_core PRIVATE ${quiet})
  if(TARGET wf_test_support)
    target_precompile_headers(wf_test_support PRIVATE ${WF_PCH_TEST_HEADERS})
    target_compile_options(wf_test_support PRIVATE ${quiet})
  endif()
  set(dirs ${PROJECT_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t ${targets})
      get_target_property(type ${t} TYPE)
      if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$" OR t STREQUAL "wf_platform_core"
         OR t STREQUAL "wf_test_support")
        continue()
      endif()
      wf_links_to(${t} wf_test_support tests)
      wf_links_to(${t} wf_platform_core libs)
      if(tests)
        target_precompile_headers(${t} REUSE_FROM wf_test_support)
        target_compile_options(${t} PRIVATE ${quiet})
      elseif(libs)
        target_precompile_headers(${t} REUSE_FROM wf_platform_core)
        target_compile_options(${t} PRIVATE ${quiet})
      endif()
    endforeach()
  endwhile()
endfunction()

# Whether `target` links `lib`, directly or through the libraries it links.
function(wf_links_to target lib out)
  set(seen)
  set(todo ${target})
  set(found FALSE)
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    if(t STREQUAL lib)
      set(found TRUE)
      break()
    endif()
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(deps ${t} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(deps ${t} LINK_LIBRARIES)
    endif()
    if(deps)
      list(APPEND todo ${deps})
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
