// Plain text from the HTML documentation that plug-ins give their
// parameters, for a terminal.
#ifndef VELMOR_TOOLS_HTMLTEXT_H
#define VELMOR_TOOLS_HTMLTEXT_H

#include <string>
#include <string_view>

namespace vmr::tools {

// The text of html: tags removed, entities decoded (the XML five, &nbsp;,
// numeric ones), white space collapsed, one line per block element (p, div,
// br, li, headings). The content of head, style, script and table elements
// is left out: the tables of parameter documentation repeat the facts of the
// parameter description (name, type, default), which are shown from the
// description itself.
std::string htmlToText(std::string_view html);

} // namespace vmr::tools

#endif
