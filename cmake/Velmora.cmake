# Project-wide compile settings, applied to each of our own targets.
# Unity builds: the sources of a target compile in batches, each batch one translation unit
# (unity_<n>_cxx.cxx in the target's build folder) that includes its files in turn, so the Qt,
# standard and JSON headers are parsed once per batch instead of once per file. Files of a batch
# share one scope: file-local helpers go in a named namespace of their file (docs/ARCHITECTURE.md,
# "Build"). Generated sources (moc, QML type registration, resources) stay out of the batches, but
# for the QML cache's compiled files (velmora_unity_skip_generated).
option(VELMORA_UNITY "Compile each target's sources in unity batches" ON)
set(VELMORA_UNITY_BATCH 16 CACHE STRING "Source files per unity batch")

function(velmora_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(VELMORA_UNITY)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE ${VELMORA_UNITY_BATCH})
    # g++ spares a source's own file from this warning (a type of its anonymous namespace in a
    # member or template argument), not the files a unity source includes: it only repeats there.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Measuring a build on a shared machine: with -DVELMORA_CPU_LOG=ON every compile, link and
# generating step runs through scripts/cpu-launch, which logs its CPU time to <build>/cpu.log;
# scripts/build-cost prints those figures too (the step durations of .ninja_log grow with the load).
option(VELMORA_CPU_LOG "Log each build step's CPU time to cpu.log in the build folder" OFF)
if(VELMORA_CPU_LOG)
  set(_launch "${PROJECT_SOURCE_DIR}/scripts/cpu-launch ${CMAKE_BINARY_DIR}/cpu.log")
  set_property(GLOBAL PROPERTY RULE_LAUNCH_COMPILE "${_launch} compile")
  set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${_launch} link")
  set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${_launch} custom")
endif()

# Keeps the generated sources of `target` (those in the build folder) out of its unity batches,
# except the QML cache's compiled files (.rcc/qmlcache/<target>_<folder>/<File>_qml.cpp): each keeps
# its code in a namespace of its own and mostly parses the same Qt headers, so batching them costs
# about a fifth of compiling them one by one. The cache's loader stays out.
function(velmora_unity_skip_generated target)
  get_target_property(_sources ${target} SOURCES)
  foreach(_source IN LISTS _sources)
    get_filename_component(_path ${_source} ABSOLUTE)
    if(_path MATCHES "/\\.rcc/qmlcache/[^/]+/[^/]+_(qml|js|mjs)\\.cpp$")
      continue()
    endif()
    if(_path MATCHES "^${CMAKE_BINARY_DIR}/")
      set_source_files_properties(${_source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# Sources of a folder tree, found anew at each build so that adding a file needs no list edit.
function(velmora_glob out)
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS ${ARGN})
  list(SORT _files)
  set(${out} ${_files} PARENT_SCOPE)
endfunction()

# Precompiles `header` for `target`, once for all targets that use the same header with the same
# flags (the first target compiles it, the others reuse it). Generated moc sources keep their own
# headers: the modules' moc files are small and a large header would only slow them down.
option(VELMORA_PCH "Precompile the common Qt and standard headers" ON)
#   velmora_precompile(<target> <header> [<variant>]): targets whose flags differ from the others'
#   (another Qt module linked) name a variant of their own.
function(velmora_precompile target header)
  if(NOT VELMORA_PCH)
    return()
  endif()
  get_filename_component(_key ${header} NAME_WE)
  if(ARGC GREATER 2)
    set(_key ${_key}_${ARGV2})
  endif()
  get_property(_owner GLOBAL PROPERTY VELMORA_PCH_OWNER_${_key})
  if(_owner)
    target_precompile_headers(${target} REUSE_FROM ${_owner})
  else()
    target_precompile_headers(${target} PRIVATE ${header})
    set_property(GLOBAL PROPERTY VELMORA_PCH_OWNER_${_key} ${target})
  endif()
endfunction()

# "for_you" -> "ForYou": a feature folder's name as it appears in its QML module's URI.
function(velmora_camel out name)
  string(REPLACE "_" ";" _parts "${name}")
  set(_camel "")
  foreach(_part IN LISTS _parts)
    string(SUBSTRING "${_part}" 0 1 _first)
    string(SUBSTRING "${_part}" 1 -1 _rest)
    string(TOUPPER "${_first}" _first)
    string(APPEND _camel "${_first}${_rest}")
  endforeach()
  set(${out} "${_camel}" PARENT_SCOPE)
endfunction()

# One of the app's QML modules: a static library of the C++ and QML files under the calling
# folder, registered as the QML module URI and kept at the module's root in the resources
# (qrc:/qt/qml/<URI as a path>/<File>.qml), so screens are addressed by module and name. The
# library is linked whole into the app library, whose load registers its types.
#   velmora_qml_module(<target> URI <uri> [DEPENDENCIES <uri>...] [LIBRARIES <target>...]
#                      [SOURCES <extra files>...])
function(velmora_qml_module target)
  cmake_parse_arguments(M "" "URI" "DEPENDENCIES;LIBRARIES;SOURCES" ${ARGN})
  velmora_glob(_sources ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  velmora_glob(_qml RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.qml)
  foreach(_file IN LISTS _qml)
    get_filename_component(_name ${_file} NAME)
    set_source_files_properties(${_file} PROPERTIES QT_RESOURCE_ALIAS ${_name})
  endforeach()

  qt_add_library(${target} STATIC)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  velmora_target_defaults(${target})
  qt_add_qml_module(${target}
    URI ${M_URI}
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    NO_PLUGIN
    DEPENDENCIES QtQuick ${M_DEPENDENCIES}
    SOURCES ${_sources} ${M_SOURCES}
    QML_FILES ${_qml})

  velmora_unity_skip_generated(${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/app/generated)
  velmora_precompile(${target} ${PROJECT_SOURCE_DIR}/cmake/pch/app_pch.h)
  # Qt 6.4's QML type registration includes each registered header by its bare file name.
  set(_dirs)
  foreach(_header IN LISTS _sources M_SOURCES)
    if(_header MATCHES "\\.h$")
      get_filename_component(_dir ${_header} DIRECTORY)
      list(APPEND _dirs ${_dir})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _dirs)
  target_include_directories(${target} PRIVATE ${_dirs})
  target_link_libraries(${target} PUBLIC ${M_LIBRARIES})
endfunction()

# A feature's QML module: velmora_feature_<folder>, URI Velmora.<Folder>, over the core module and
# the features it names (by folder) after USES, whose C++ and QML types it may use.
#   velmora_feature([USES <feature folder>...])
function(velmora_feature)
  cmake_parse_arguments(F "" "" "USES" ${ARGN})
  get_filename_component(_folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  velmora_camel(_camel ${_folder})
  set(_uris)
  set(_targets)
  foreach(_used IN LISTS F_USES)
    velmora_camel(_used_camel ${_used})
    list(APPEND _uris Velmora.${_used_camel})
    list(APPEND _targets velmora_feature_${_used})
  endforeach()
  velmora_qml_module(velmora_feature_${_folder} URI Velmora.${_camel}
    DEPENDENCIES Velmora ${_uris}
    LIBRARIES velmora_core ${_targets})
endfunction()
