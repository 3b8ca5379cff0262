// The SVG form of a picture, written as XML rather than painted: text stays
// text, and every node and edge is an element a browser or a script can
// find by its id and title.
#ifndef VELMOR_IO_SVGPICTURE_H
#define VELMOR_IO_SVGPICTURE_H

#include <ostream>

#include "Picture.h"

namespace vmr::io {

// Writes the page of pageFrame(drawing, options) as SVG to out. Throws
// std::runtime_error when the stream refuses the bytes.
void writeSvg(std::ostream& out, const Drawing& drawing, const PictureOptions& options);

} // namespace vmr::io

#endif
