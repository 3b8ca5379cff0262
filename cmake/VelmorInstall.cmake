# What `cmake --install` puts in place: the public headers, the libraries,
# the plug-in in its own folder, the tool, and a package file so that other
# projects can find_package(Velmor) and link Velmor::velmor-core.
include(CMakePackageConfigHelpers)

set(VELMOR_CMAKE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Velmor)

install(TARGETS velmor-core EXPORT VelmorTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# The layout function and the report are not installed yet: their library
# is linked into the plug-ins and the tool only.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/velmor DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  PATTERN TutteLayout.h EXCLUDE PATTERN DrawingReport.h EXCLUDE)

# The plug-ins find the core in the library folder above their own.
cmake_path(ABSOLUTE_PATH VELMOR_PLUGIN_INSTALL_DIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
           OUTPUT_VARIABLE velmor_plugin_full_dir)
file(RELATIVE_PATH velmor_libdir_from_plugins ${velmor_plugin_full_dir} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(barycenterlayout barycenterexact PROPERTIES
  INSTALL_RPATH "$ORIGIN/${velmor_libdir_from_plugins}")
install(TARGETS barycenterlayout barycenterexact LIBRARY DESTINATION ${VELMOR_PLUGIN_INSTALL_DIR})

# The tool and the file-format library it runs on, with the headers of what
# the library offers: documents, formats, the conversion to and from the
# graph store, pictures and planar starting drawings.
set(VELMOR_WITH_IO OFF)
if(TARGET velmor-layout)
  set(VELMOR_WITH_IO ON)
  set_target_properties(velmor-io PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS velmor-io EXPORT VelmorTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(FILES
    ${PROJECT_SOURCE_DIR}/io/FormatError.h ${PROJECT_SOURCE_DIR}/io/GraphDocument.h
    ${PROJECT_SOURCE_DIR}/io/GraphFormats.h ${PROJECT_SOURCE_DIR}/io/GraphConversion.h
    ${PROJECT_SOURCE_DIR}/io/Picture.h ${PROJECT_SOURCE_DIR}/io/PlanarDrawing.h
    ${PROJECT_SOURCE_DIR}/io/OptionalReal.h ${PROJECT_SOURCE_DIR}/io/OptionalText.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/velmor/io)
  install(TARGETS velmor-layout RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# velmor.pc for builds without CMake; its prefix is found from its own place,
# so that the installed tree can move.
file(RELATIVE_PATH VELMOR_PC_PREFIX_FROM_PCDIR ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig
     ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" VELMOR_PC_PREFIX_FROM_PCDIR "${VELMOR_PC_PREFIX_FROM_PCDIR}")
if(VELMOR_WITH_IO)
  set(VELMOR_PC_LIBS "-lvelmor-io -lvelmor-core")
  set(VELMOR_PC_REQUIRES "cairo")
else()
  set(VELMOR_PC_LIBS "-lvelmor-core")
  set(VELMOR_PC_REQUIRES "")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/velmor.pc.in ${PROJECT_BINARY_DIR}/velmor.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/velmor.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(EXPORT VelmorTargets NAMESPACE Velmor:: DESTINATION ${VELMOR_CMAKE_INSTALL_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/VelmorConfig.cmake.in
  ${PROJECT_BINARY_DIR}/VelmorConfig.cmake
  INSTALL_DESTINATION ${VELMOR_CMAKE_INSTALL_DIR}
  PATH_VARS VELMOR_PLUGIN_INSTALL_DIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VelmorConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VelmorConfig.cmake ${PROJECT_BINARY_DIR}/VelmorConfigVersion.cmake
  DESTINATION ${VELMOR_CMAKE_INSTALL_DIR})
