# Installs the build tree BUILD_DIR into WORK_DIR/prefix, builds and runs the
# consumer project in CONSUMER_DIR against it, and runs the installed tool,
# which must find the installed plug-in by itself.
#
# cmake -DBUILD_DIR=... -DWORK_DIR=... -DCONSUMER_DIR=... -DGENERATOR=...
#       -DCXX_FLAGS=... -DEXAMPLE=<a graph file> -P check-install.cmake

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${out}\n${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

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
