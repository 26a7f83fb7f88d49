# The sanitizer build: every program of it carries its own sanitizer
# options and LeakSanitizer's suppressions (lsan.supp, compiled in), so that
# ctest, a test program started by hand and a program a test starts all run
# with the same checks, without any environment variable.
file(READ ${CMAKE_CURRENT_LIST_DIR}/lsan.supp SIGNALWERK_LSAN_UNTERDRUECKUNGEN)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/lsan.supp)
configure_file(${CMAKE_CURRENT_LIST_DIR}/vorgaben.cpp.in ${CMAKE_BINARY_DIR}/sanitizer/vorgaben.cpp @ONLY)
add_library(signalwerk_sanitizervorgaben OBJECT ${CMAKE_BINARY_DIR}/sanitizer/vorgaben.cpp)
set_target_properties(signalwerk_sanitizervorgaben PROPERTIES AUTOMOC OFF)

# Every executable target below `ordner`.
function(signalwerk_programme ordner ergebnis)
  set(liste "")
  get_property(ziele DIRECTORY ${ordner} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(ziel IN LISTS ziele)
    get_target_property(art ${ziel} TYPE)
    if(art STREQUAL "EXECUTABLE")
      list(APPEND liste ${ziel})
    endif()
  endforeach()
  get_property(unterordner DIRECTORY ${ordner} PROPERTY SUBDIRECTORIES)
  foreach(u IN LISTS unterordner)
    signalwerk_programme(${u} teil)
    list(APPEND liste ${teil})
  endforeach()
  set(${ergebnis} ${liste} PARENT_SCOPE)
endfunction()

signalwerk_programme(${CMAKE_SOURCE_DIR} programme)
foreach(programm IN LISTS programme)
  target_sources(${programm} PRIVATE $<TARGET_OBJECTS:signalwerk_sanitizervorgaben>)
endforeach()
