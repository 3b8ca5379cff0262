# What `cmake --install` puts in place: the public headers, the libraries,
# the plug-in in its own folder, the tool, and a package file so that other
# projects can find_package(Velmor) and link Velmor::velmor-core,
# Velmor::velmor-drawing and Velmor::velmor-tutte.
include(CMakePackageConfigHelpers)

set(VELMOR_CMAKE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Velmor)

# Components: "libraries" (the shared libraries), "python" (the module),
# which are what the module's wheel takes (setup.py), and "development" (the
# linker's links, the static library, the headers, the package files); the
# tool and the plug-ins are the default component.
set_target_properties(velmor-petsc velmor-factorisation PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS velmor-petsc velmor-factorisation LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        COMPONENT libraries)
# The layout and drawing libraries are static: their package entries name
# what they link (the drawing library, OpenMP), so that a
# program linking them links those too.
install(TARGETS velmor-core velmor-drawing velmor-tutte EXPORT VelmorTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT libraries NAMELINK_COMPONENT development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/velmor ${PROJECT_SOURCE_DIR}/drawing/include/velmor
                  ${PROJECT_SOURCE_DIR}/layout/include/velmor
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)

# The plug-ins find the core in the library folder above their own.
cmake_path(ABSOLUTE_PATH VELMOR_PLUGIN_INSTALL_DIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
           OUTPUT_VARIABLE velmor_plugin_full_dir)
file(RELATIVE_PATH velmor_libdir_from_plugins ${velmor_plugin_full_dir} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(barycenterlayout barycenterexact PROPERTIES
  INSTALL_RPATH "$ORIGIN/${velmor_libdir_from_plugins}")
install(TARGETS barycenterlayout barycenterexact LIBRARY DESTINATION ${VELMOR_PLUGIN_INSTALL_DIR})

# The tool and the file-format library it runs on, with the headers of what
# the library offers: documents, formats, the conversion to and from the
# graph store and pictures.
set(VELMOR_WITH_IO OFF)
if(TARGET velmor-layout)
  set(VELMOR_WITH_IO ON)
  set_target_properties(velmor-io PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS velmor-io EXPORT VelmorTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
          COMPONENT libraries NAMELINK_COMPONENT development)
  install(FILES ${VELMOR_IO_PUBLIC_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/velmor/io
          COMPONENT development)
  install(TARGETS velmor-layout RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The graph generator beside the tool, which finds the libraries as it does.
  if(TARGET make-graph)
    get_target_property(velmor_tool_rpath velmor-layout INSTALL_RPATH)
    set_target_properties(make-graph PROPERTIES INSTALL_RPATH "${velmor_tool_rpath}")
    install(TARGETS make-graph RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endif()

# velmor.pc for builds without CMake; its prefix is found from its own place,
# so that the installed tree can move.
file(RELATIVE_PATH VELMOR_PC_PREFIX_FROM_PCDIR ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig
     ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" VELMOR_PC_PREFIX_FROM_PCDIR "${VELMOR_PC_PREFIX_FROM_PCDIR}")
set(VELMOR_PC_LIBS "-lvelmor-tutte -lvelmor-drawing -lvelmor-core")
set(VELMOR_PC_REQUIRES "")
if(VELMOR_WITH_IO)
  string(PREPEND VELMOR_PC_LIBS "-lvelmor-io ")
  set(VELMOR_PC_REQUIRES "cairo")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/velmor.pc.in ${PROJECT_BINARY_DIR}/velmor.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/velmor.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT development)

install(EXPORT VelmorTargets NAMESPACE Velmor:: DESTINATION ${VELMOR_CMAKE_INSTALL_DIR}
        COMPONENT development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/VelmorConfig.cmake.in
  ${PROJECT_BINARY_DIR}/VelmorConfig.cmake
  INSTALL_DESTINATION ${VELMOR_CMAKE_INSTALL_DIR}
  PATH_VARS VELMOR_PLUGIN_INSTALL_DIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VelmorConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VelmorConfig.cmake ${PROJECT_BINARY_DIR}/VelmorConfigVersion.cmake
  DESTINATION ${VELMOR_CMAKE_INSTALL_DIR} COMPONENT development)
