# Configures (never builds) a small project that adds this one with add_subdirectory, and
# checks that the sources were found from this project's own root.
#   cmake -DSOURCE=<project root> -DWORK=<scratch folder> -DGENERATOR=<generator> -P AsSubdirectory.cmake
foreach(v SOURCE WORK GENERATOR)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "${v} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/wrapper")
file(WRITE "${WORK}/wrapper/CMakeLists.txt"
  "cmake_minimum_required(VERSION 3.25)\n"
  "project(wrapper LANGUAGES C CXX)\n"
  "add_subdirectory(\"${SOURCE}\" wispfell)\n")

execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${WORK}/wrapper" -B "${WORK}/build" -G "${GENERATOR}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring a wrapper project failed:\n${out}")
endif()

# Paths taken from the wrapper's root instead of ours would find no sources at all.
file(GLOB_RECURSE generated "${WORK}/build/*.ninja" "${WORK}/build/*Makefile*")
set(text "")
foreach(f ${generated})
  file(READ "${f}" part)
  string(APPEND text "${part}")
endforeach()
foreach(src platform/core/Engine.cpp framework/zorvSceneManager.cpp content/RegisterAll.cpp tests/support/EngineFixture.cpp)
  string(FIND "${text}" "${SOURCE}/${src}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the wrapper's build does not compile ${src}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
