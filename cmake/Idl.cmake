# Type libraries: compiles an IDL file with widl and embeds the type library in a module.
#
#   tarvek_idl(<target> <file.idl>)
#     Makes <name>.h (interfaces), <name>_i.c (GUIDs, included by one Guids.cpp per binary) and
#     <name>.tlb in the current binary folder, <name> being the IDL file's name. <target> is an
#     interface library that builds them and puts the folder on its users' include path.
#   tarvek_embed_typelib(<module target> <rc file> <idl target>)
#     The .rc file names the type library by file name (1 TYPELIB "<name>.tlb"); this makes the
#     resource compiler find it and rebuild the resources when it changes.

set(TARVEK_IDL_LIBPATH /usr/lib/x86_64-linux-gnu/wine/x86_64-windows
    CACHE PATH "Folder of stdole2.tlb, imported by every type library")

function(tarvek_idl target idl)
  get_filename_component(idl ${idl} ABSOLUTE)
  get_filename_component(name ${idl} NAME_WE)
  get_filename_component(idl_dir ${idl} DIRECTORY)
  set(out ${CMAKE_CURRENT_BINARY_DIR})
  add_custom_command(
    OUTPUT ${out}/${name}.h ${out}/${name}_i.c ${out}/${name}.tlb
    COMMAND ${TARVEK_WIDL} --win64 -I ${TARVEK_IDL_INCLUDE} -I ${idl_dir} -L ${TARVEK_IDL_LIBPATH}
            -h -H ${out}/${name}.h -u -U ${out}/${name}_i.c -t -T ${out}/${name}.tlb ${idl}
    DEPENDS ${idl}
    COMMENT "widl ${name}.idl"
    VERBATIM)
  add_custom_target(${target}_generate DEPENDS ${out}/${name}.h ${out}/${name}_i.c ${out}/${name}.tlb)
  add_library(${target} INTERFACE)
  target_include_directories(${target} INTERFACE ${out} ${idl_dir})
  add_dependencies(${target} ${target}_generate)
  set_target_properties(${target} PROPERTIES TARVEK_TYPELIB ${out}/${name}.tlb)
endfunction()

function(tarvek_embed_typelib module rc idl_target)
  get_target_property(tlb ${idl_target} TARVEK_TYPELIB)
  get_filename_component(tlb_dir ${tlb} DIRECTORY)
  get_filename_component(rc ${rc} ABSOLUTE)
  set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${tlb})
  target_include_directories(${module} PRIVATE ${tlb_dir})
  add_dependencies(${module} ${idl_target}_generate)
endfunction()
