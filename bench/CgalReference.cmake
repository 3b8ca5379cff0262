# CGAL's parameterisations beside ours (bench/cgal_parameterization.h, with
# CGAL and Eigen's solvers), for mesh-compare and the agreement suite.
find_package(CGAL REQUIRED)
find_package(Eigen3 REQUIRED NO_MODULE)
if(NOT TARGET velmor-cgal-reference)
  add_library(velmor-cgal-reference INTERFACE)
  target_include_directories(velmor-cgal-reference INTERFACE ${CMAKE_CURRENT_LIST_DIR})
  target_compile_definitions(velmor-cgal-reference INTERFACE CGAL_EIGEN3_ENABLED)
  target_link_libraries(velmor-cgal-reference INTERFACE velmor-mesh CGAL::CGAL Eigen3::Eigen)
endif()
