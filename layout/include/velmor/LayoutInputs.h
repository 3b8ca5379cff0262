/// \file
/// What the barycentric layout plug-ins share: their two parameters, the
/// properties a run reads and writes, and the lines they print on the
/// contour.
#ifndef VELMOR_LAYOUTINPUTS_H
#define VELMOR_LAYOUTINPUTS_H

#include <string>

#include <velmor/BooleanProperty.h>
#include <velmor/ContourProblems.h>
#include <velmor/DataSet.h>
#include <velmor/Graph.h>
#include <velmor/LayoutProperty.h>
#include <velmor/SizeProperty.h>
#include <velmor/WithParameter.h>

namespace vmr {

class PluginProgress;

/// The group of the layout plug-ins that place nodes at the barycentres of
/// their neighbours.
inline constexpr const char* BARYCENTRIC_GROUP = "Barycentric";

/// The help page shown for a parameter of the layout plug-ins.
/// \param typeName the type of the parameter's value, as the page names it.
/// \param sentence what the parameter does.
/// \return the page, in HTML.
std::string parameterHelp(const std::string& typeName, const std::string& sentence);

/// Declares "fixed nodes" (a BooleanProperty, default "viewSelection") and
/// "initial layout" (a LayoutProperty, default "viewLayout"), both optional
/// inputs.
/// \param parameters the plug-in's parameter list.
void declareLayoutParameters(ParameterDescriptionList& parameters);

/// The properties a run works with: the initial drawing, the fixed-node
/// marks and the edge weights (width seen from the source, height from the
/// target).
struct LayoutInputs {
  LayoutProperty* l = nullptr;
  BooleanProperty* sel = nullptr;
  SizeProperty* weights = nullptr;
};

/// Finds the inputs: "viewLayout" and "viewSelection" unless the data set
/// names others, and "weights", created with (1, 1, 0) on every edge when the
/// graph has none. The two defaults are looked up first, so that they exist
/// even after a run without a data set. Costs O(1), or O(E) to create the
/// weights.
/// \param graph the graph to lay out.
/// \param dataSet the run's parameters; null fails with an empty problem.
/// \param plugin the plug-in's name, which prefixes the problem.
/// \param in receives the properties.
/// \param problem receives why the run cannot go on, for the user.
/// \return false when the run cannot go on.
bool findLayoutInputs(Graph* graph, DataSet* dataSet, const std::string& plugin, LayoutInputs& in,
                      std::string& problem);

/// Hands a plug-in's problem to its caller: the framework passes the
/// progress object's error on, and without one standard output is the only
/// place left. An empty problem, already told, is not repeated.
/// \return false, for the plug-in's run to return.
bool failRun(PluginProgress* progress, const std::string& problem);

/// The lines the plug-ins print on standard output for what the contour
/// walk met, in the order met: "grid error" for a neighbour on a walk's
/// start, "Disconnected regions cannot find contour" for a lowest node
/// without edges, "ERROR1" for an edge order the walk could not follow, and
/// "ERROR", with no line break, for a walk that could not begin.
std::string contourLines(const ContourProblems& problems);

} // namespace vmr

#endif
