// The editor's fonts. The sizes are the designed point sizes; the families
// fall back to whatever similar sans-serif the system has.
#pragma once

#include <QFont>

namespace brisa::fonts {

// Captions, links, combo boxes, editors.
QFont caption(double pointSize = 8.25, bool bold = false);
// Value labels, grids, name text boxes.
QFont value(double pointSize = 8.25, bool bold = false);
// The About box.
QFont about(double pointSize);

}  // namespace brisa::fonts
