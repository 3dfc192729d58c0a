# One place for the warning flags of every target of the project.
function(barnvent_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  # Under the sanitizers g++ 12 warns that the std::function inside <regex>
  # may be used uninitialized, which it is not; the ordinary build keeps the
  # warning for the project's own code.
  if(BARNVENT_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
  if(BARNVENT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # Under AddressSanitizer g++ 12 reports variables inside the standard
  # library's own templates (std::regex, std::function) as maybe
  # uninitialized; the sanitizer itself checks every read of memory there.
  if(BARNVENT_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
endfunction()

# barnvent_layer(NAME DEPS...): a library of every .cpp file in the current folder.
function(barnvent_layer name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "${name}: no .cpp file in ${CMAKE_CURRENT_SOURCE_DIR}; a layer is a library")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(ARGN)
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
  barnvent_warnings(${name})
endfunction()
