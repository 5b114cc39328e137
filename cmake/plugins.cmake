set(HUBLO_PLUGIN_FOLDER ${PROJECT_BINARY_DIR}/plugins)
add_custom_target(plugins)

# Lets `target` include the headers of the named top-level folders and no others: the include path is a folder of
# links to them, so that naming another part of the tree fails to compile.
function(hublo_sees target scope)
  list(JOIN ARGN "_" view)
  set(view ${PROJECT_BINARY_DIR}/views/${view})
  file(MAKE_DIRECTORY ${view})
  foreach(part IN LISTS ARGN)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${part} ${view}/${part} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${view})
endfunction()

# Sets `variable` to the sources below `folder`, so that adding a file needs no change to the build.
function(hublo_glob variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Links `target` as a plug-in: it exports only what the version script lists, leaves no symbol to be found when it is
# loaded, and links the host library and no other plug-in. Every plug-in goes through here, test copies too.
function(hublo_link_plugin target version_script)
  set_target_properties(${target} PROPERTIES PREFIX "" LINK_DEPENDS ${version_script})
  target_link_libraries(${target} PRIVATE hublo)
  target_link_options(${target} PRIVATE LINKER:--version-script=${version_script} LINKER:--no-undefined)
endfunction()

# A plug-in named after its folder, built from all its sources.
function(hublo_add_plugin folder version_script)
  cmake_path(GET folder FILENAME name)
  hublo_glob(sources ${folder})
  add_library(${name} MODULE ${sources})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${HUBLO_PLUGIN_FOLDER})
  hublo_link_plugin(${name} ${version_script})
  add_dependencies(plugins ${name})
endfunction()
