// The names of the exact solve's choices: one list, which the manual
// follows and the name look-up reads.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <velmor/ExactSolvers.h>
#include <velmor/TutteLayout.h>

namespace {

TEST(ExactSolvers, EveryNameIsFoundAndNoOther) {
  for (const vmr::ExactSolverName& choice : vmr::exactSolverNames()) {
    vmr::ExactSolver found =
        choice.solver == vmr::ExactSolver::AUTO ? vmr::ExactSolver::DIRECT : vmr::ExactSolver::AUTO;
    EXPECT_TRUE(vmr::exactSolverNamed(choice.name, found)) << choice.name;
    EXPECT_EQ(found, choice.solver) << choice.name;
    EXPECT_NE(vmr::exactSolverHelp().find("\"" + choice.name + "\" "), std::string::npos);
  }
  vmr::ExactSolver left = vmr::ExactSolver::MULTIGRID;
  EXPECT_FALSE(vmr::exactSolverNamed("sweeps", left));
  EXPECT_FALSE(vmr::exactSolverNamed("", left));
  EXPECT_EQ(left, vmr::ExactSolver::MULTIGRID);
  EXPECT_EQ(vmr::exactSolverNames().front().name, "auto");
}

// The manual is written by hand: a solver added to the table fails this
// test until the tool's synopsis and its table of options name it.
TEST(ExactSolvers, TheReadmeNamesEverySolverAsTheTableHoldsIt) {
  std::ifstream in(std::string(VELMOR_SOURCE_DIR) + "/README.md");
  ASSERT_TRUE(in) << "README.md";
  std::stringstream readme;
  readme << in.rdbuf();
  for (const std::string& mention : {"[--solver " + vmr::exactSolverList("|") + "]",
                                     "`--solver " + vmr::exactSolverList("\\|") + "`"})
    EXPECT_NE(readme.str().find(mention), std::string::npos) << "README.md should say " << mention;
}

} // namespace
