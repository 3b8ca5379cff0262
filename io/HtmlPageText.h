// The page's text around the drawing's data: the HTML, the style, the
// bundled script and its libraries' licences, made from web/ when the
// library is built. Internal to velmor-io.
#ifndef VELMOR_IO_HTMLPAGETEXT_H
#define VELMOR_IO_HTMLPAGETEXT_H

#include <string_view>

namespace vmr::io::detail {

// Up to the drawing's data elements, which go where the template marks
// them, before the script that reads them.
extern const std::string_view pageBeforeDrawing;
// From there to the end of the page.
extern const std::string_view pageAfterDrawing;

} // namespace vmr::io::detail

#endif
