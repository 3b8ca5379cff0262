# Installs the build tree BUILD_DIR into WORK_DIR/prefix, builds and runs the
# consumer project in CONSUMER_DIR against it, and runs the installed tool,
# which must find the installed plug-in by itself, on EXAMPLE and on a graph
# of the installed make-graph. With EXAMPLE_DIR, also
# builds the C++ example there twice, with CMake's package file and with
# pkg-config (compiler CXX), against the installed layout library, and lays
# out EXAMPLE with each build.
#
# cmake -DBUILD_DIR=... -DWORK_DIR=... -DCONSUMER_DIR=... -DGENERATOR=...
#       -DCXX_FLAGS=... -DEXAMPLE=<a graph file> [-DEXAMPLE_DIR=... -DCXX=...]
#       -P check-install.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../support/run.cmake)

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})

run("installing" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
run("configuring the consumer" ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/consumer
    -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${prefix} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
run("building the consumer" ${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
run("running the consumer" ${WORK_DIR}/consumer/consumer)
message(STATUS "${output}")

run("velmor-layout --list" ${prefix}/bin/velmor-layout --list)
file(REAL_PATH ${prefix} real_prefix)
if(NOT output MATCHES "Barycenter")
  message(FATAL_ERROR "the installed velmor-layout lists no Barycenter:\n${output}")
endif()
if(NOT output MATCHES "Barycenter \\(exact\\)")
  message(FATAL_ERROR "the installed velmor-layout lists no Barycenter (exact):\n${output}")
endif()
string(FIND "${output}" "${real_prefix}/" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed velmor-layout did not load its plug-ins from ${real_prefix}:\n${output}")
endif()

run("the installed velmor-layout" ${prefix}/bin/velmor-layout ${EXAMPLE} -o ${WORK_DIR}/laid-out.gml -q)
if(NOT EXISTS ${WORK_DIR}/laid-out.gml)
  message(FATAL_ERROR "the installed velmor-layout wrote nothing")
endif()
run("the installed make-graph" ${prefix}/bin/make-graph delaunay 500 ${WORK_DIR}/delaunay.graphml)
run("the installed velmor-layout on make-graph's graph" ${prefix}/bin/velmor-layout
    ${WORK_DIR}/delaunay.graphml -o ${WORK_DIR}/delaunay-laid-out.graphml -q)
if(NOT EXISTS ${WORK_DIR}/delaunay-laid-out.graphml)
  message(FATAL_ERROR "the installed velmor-layout wrote nothing for make-graph's graph")
endif()

if(NOT EXAMPLE_DIR)
  return()
endif()

# An output that holds every node of the input, each with a fixed mark.
function(expect_laid_out file)
  file(READ ${EXAMPLE} input)
  file(READ ${file} laid_out)
  string(REGEX MATCHALL "\n[ \t]*node[ \t]" input_nodes "${input}")
  string(REGEX MATCHALL "fixed [01]" marks "${laid_out}")
  list(LENGTH input_nodes expected)
  list(LENGTH marks got)
  if(expected EQUAL 0 OR NOT got EQUAL expected)
    message(FATAL_ERROR "${file}: ${got} fixed marks for ${expected} nodes:\n${laid_out}")
  endif()
endfunction()

run("configuring the example" ${CMAKE_COMMAND} -S ${EXAMPLE_DIR} -B ${WORK_DIR}/example
    -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${prefix} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
run("building the example" ${CMAKE_COMMAND} --build ${WORK_DIR}/example)
run("running the example" ${WORK_DIR}/example/layout-file ${EXAMPLE} ${WORK_DIR}/example.gml)
expect_laid_out(${WORK_DIR}/example.gml)

file(GLOB_RECURSE pc_files ${prefix}/velmor.pc)
list(GET pc_files 0 pc_file)
get_filename_component(pc_dir ${pc_file} DIRECTORY)
run("pkg-config" ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_dir}
    pkg-config --cflags --libs velmor)
separate_arguments(pc_flags UNIX_COMMAND "${output}")
run("pkg-config's plugindir" ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_dir}
    pkg-config --variable=plugindir velmor)
string(STRIP "${output}" plugin_dir)
if(NOT EXISTS ${plugin_dir}/libbarycenterlayout-5.0.0.so)
  message(FATAL_ERROR "pkg-config's plugindir ${plugin_dir} holds no Barycenter plug-in")
endif()
separate_arguments(extra_flags UNIX_COMMAND "${CXX_FLAGS}")
run("building the example with pkg-config" ${CXX} -std=c++20 ${extra_flags}
    ${EXAMPLE_DIR}/layout-file.cpp -o ${WORK_DIR}/layout-file-pc ${pc_flags})
# The flags alone must let it find the libraries of the prefix, which is no
# folder the loader searches.
run("running the example built with pkg-config" ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH
    ${WORK_DIR}/layout-file-pc ${EXAMPLE} ${WORK_DIR}/example-pc.gml)
expect_laid_out(${WORK_DIR}/example-pc.gml)
