// The SVG form of a picture, written as XML rather than painted: text stays
// text, and every node and edge is an element a browser or a script can
// find by its id and title.
#ifndef VELMOR_IO_SVGPICTURE_H
#define VELMOR_IO_SVGPICTURE_H

#include <ostream>
#include <string>
#include <vector>

#include "Picture.h"

namespace vmr::io {

// Writes the page of pageFrame(drawing, options) as SVG to out; a character
// of an id or label that XML 1.0 cannot hold is written as U+FFFD. Returns
// the warning that tells how many were, when any was. Throws
// std::runtime_error when the stream refuses the bytes.
std::vector<std::string> writeSvg(std::ostream& out, const Drawing& drawing,
                                  const PictureOptions& options);

} // namespace vmr::io

#endif
