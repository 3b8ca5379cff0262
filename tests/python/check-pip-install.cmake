# Installs the checkout SOURCE_DIR with pip, as a user would, into a fresh
# virtual environment and into a user site under WORK_DIR, and runs the
# module's suite TESTS_DIR against each install of PYTHON's: the module and
# the libraries it maps must be the installed ones, found through its rpath.
#
# cmake -DPYTHON=... -DSOURCE_DIR=... -DWORK_DIR=... -DTESTS_DIR=... -P check-pip-install.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../support/run.cmake)

# Every velmor file the process maps once it has run a multigrid layout.
set(mapped_files [=[
import networkx as nx, velmor
G = nx.triangular_lattice_graph(4, 6)
velmor.tutte_layout(G, pos=nx.get_node_attributes(G, "pos"), method="multigrid")
print(velmor.__file__)
print("\n".join(sorted({l.split()[-1] for l in open("/proc/self/maps") if "libvelmor" in l})))
]=])

# Runs the suite with python (a command) and checks that every velmor file it
# maps lies under root.
function(check_install python root)
  run("mapping the installed module" ${python} -c "${mapped_files}")
  string(STRIP "${output}" files)
  string(REPLACE "\n" ";" files "${files}")
  list(LENGTH files count)
  if(count LESS 4)
    message(FATAL_ERROR "the module and its three libraries are not all mapped:\n${output}")
  endif()
  foreach(file ${files})
    string(FIND "${file}" "${root}/" at)
    if(NOT at EQUAL 0)
      message(FATAL_ERROR "${file} is not under the install ${root}")
    endif()
  endforeach()
  run("the suite against ${root}" ${python} -m pytest -q -p no:cacheprovider ${TESTS_DIR})
  message(STATUS "${output}")
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(venv ${WORK_DIR}/venv)
# Debian's Python is externally managed: a user site takes
# --break-system-packages. No index is asked, so that what the build and
# the module need comes from Debian's packages.
set(pip_install -m pip install --no-build-isolation --no-index --no-cache-dir --quiet)

run("creating the virtual environment" ${PYTHON} -m venv --system-site-packages ${venv})
run("pip install into the virtual environment" ${venv}/bin/python ${pip_install} ${SOURCE_DIR})
check_install(${venv}/bin/python ${venv})

set(user_python ${CMAKE_COMMAND} -E env PYTHONUSERBASE=${WORK_DIR}/user ${PYTHON})
run("pip install --user" ${user_python} ${pip_install} --user --break-system-packages ${SOURCE_DIR})
check_install("${user_python}" ${WORK_DIR}/user)
