# An in-process COM server DLL and the test program that drives it through COM under Wine.
#
#   tarvek_com_dll(<name> SOURCES a.cpp ... <name>.def RC <file.rc> REGISTRY <file.registry>
#                  IDL <idl target> [LIBS dep ...] [RC_DEPENDS file ...]
#                  [TEST <test> TEST_SOURCES a.cpp ... [TEST_LIBS dep ...]])
#     Builds <name>.dll (no "lib" prefix) on the COM layer with its four exports, the type
#     library of <idl target> and the registration script embedded by the .rc file (rebuilt when
#     the script or RC_DEPENDS change). TEST adds a test program linked with the COM layer's
#     test helpers (tarvek_com_testing), built after the DLL. The test registers the DLL in the
#     registry of its own Wine prefix, so no lock against other tests is needed.
function(tarvek_com_dll name)
  cmake_parse_arguments(ARG "" "RC;REGISTRY;IDL;TEST"
                        "SOURCES;LIBS;RC_DEPENDS;TEST_SOURCES;TEST_LIBS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES} ${ARG_RC})
  set_target_properties(${name} PROPERTIES PREFIX "")
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}
                                             ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(${name} PRIVATE tarvek_com_inproc tarvek_com ${ARG_IDL} ${ARG_LIBS})
  tarvek_embed_typelib(${name} ${ARG_RC} ${ARG_IDL})
  set_property(SOURCE ${ARG_RC} APPEND PROPERTY OBJECT_DEPENDS
               ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_REGISTRY} ${ARG_RC_DEPENDS})

  if(ARG_TEST)
    tarvek_test(${ARG_TEST} SOURCES ${ARG_TEST_SOURCES}
                LIBS tarvek_com tarvek_com_testing ${ARG_IDL} ${ARG_TEST_LIBS})
    if(TARGET ${ARG_TEST})
      add_dependencies(${ARG_TEST} ${name})
    endif()
  endif()
endfunction()
