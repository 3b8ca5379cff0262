// The layout plug-ins velmor-layout can run: where they are found, listed with their parameters
// for --list, and an algorithm it cannot run refused with the name that was
// probably meant.
#ifndef VELMOR_TOOLS_PLUGINLISTING_H
#define VELMOR_TOOLS_PLUGINLISTING_H

#include <ostream>
#include <string>

namespace vmr::tools {

// --plugins when given, else the installed plug-in folder beside the
// executable's folder, else the build tree's.
std::string pluginFolder(const std::string& given);

// Every layout plug-in loaded from folder, each parameter with its type,
// default and help.
void listPlugins(std::ostream& out, const std::string& folder);

// Throws a usage Failure unless a loaded layout plug-in has that name.
void checkLayoutPlugin(const std::string& algorithm);

} // namespace vmr::tools

#endif
