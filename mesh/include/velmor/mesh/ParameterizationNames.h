/// \file
/// The words for a parameterisation's choices, one table for each, which
/// the tool's options, its help and Python's keywords all read.
///
/// \code
///  vmr::mesh::Weights w;
///  if (!vmr::mesh::choiceNamed(vmr::mesh::WEIGHTS_NAMES, "cotangent", w))
///    std::cerr << "weights are " << vmr::mesh::choiceList(vmr::mesh::WEIGHTS_NAMES, ", ") << '\n';
/// \endcode
#ifndef VELMOR_MESH_PARAMETERIZATIONNAMES_H
#define VELMOR_MESH_PARAMETERIZATIONNAMES_H

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <velmor/mesh/MeshDisks.h>
#include <velmor/mesh/Parameterization.h>

namespace vmr::mesh {

/// A choice and its word.
template <typename Choice> struct Named {
  const char* name;
  Choice choice;
};

/// The weights a user may ask for; Weights::GIVEN comes with its own data.
inline constexpr std::array<Named<Weights>, 3> WEIGHTS_NAMES{{{"uniform", Weights::UNIFORM},
                                                              {"mean-value", Weights::MEAN_VALUE},
                                                              {"cotangent", Weights::COTANGENT}}};
/// The border's shapes; BorderShape::GIVEN comes with its own positions.
inline constexpr std::array<Named<BorderShape>, 2> BORDER_SHAPE_NAMES{
    {{"circle", BorderShape::CIRCLE}, {"square", BorderShape::SQUARE}}};
inline constexpr std::array<Named<Cut>, 2> CUT_NAMES{{{"none", Cut::NONE}, {"auto", Cut::AUTO}}};

/// Sets choice to the one named name; false, choice untouched, when none is.
template <typename Choice, std::size_t N>
bool choiceNamed(const std::array<Named<Choice>, N>& names, std::string_view name, Choice& choice) {
  for (const Named<Choice>& n : names)
    if (name == n.name) {
      choice = n.choice;
      return true;
    }
  return false;
}

/// The word for choice; empty when the table has none.
template <typename Choice, std::size_t N>
const char* nameOf(const std::array<Named<Choice>, N>& names, Choice choice) {
  for (const Named<Choice>& n : names)
    if (n.choice == choice) return n.name;
  return "";
}

/// The words, in the table's order.
template <typename Choice, std::size_t N>
std::vector<std::string> choiceNames(const std::array<Named<Choice>, N>& names) {
  std::vector<std::string> words;
  words.reserve(N);
  for (const Named<Choice>& n : names)
    words.emplace_back(n.name);
  return words;
}

/// The words joined by separator: "uniform|mean-value|cotangent".
template <typename Choice, std::size_t N>
std::string choiceList(const std::array<Named<Choice>, N>& names, std::string_view separator) {
  std::string text;
  for (const Named<Choice>& n : names)
    text.append(text.empty() ? "" : separator).append(n.name);
  return text;
}

} // namespace vmr::mesh

#endif
