// The editor's window icon.
#pragma once

#include <QIcon>

namespace brisa {

// The application icon at 16, 24, 32, 48 and 64 pixels, the sizes platforms
// ask a window for. Each size is decoded only when a platform first asks for
// it, and none at all where windows show no icon.
QIcon appIcon();

}  // namespace brisa
