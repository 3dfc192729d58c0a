# One place for the warning flags of every target of the project.
function(barnvent_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  if(BARNVENT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# barnvent_layer(NAME DEPS...): a library of every .cpp file in the current folder.
function(barnvent_layer name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(ARGN)
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
  barnvent_warnings(${name})
endfunction()
