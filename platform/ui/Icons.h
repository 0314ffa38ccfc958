#pragma once
// Icons of actions (add, remove, refresh, ...) by their names in the freedesktop icon naming
// scheme. They come from the desktop's icon theme; where it has none (a bare X server, the
// offscreen platform) from Tango, which the set-up installs, and finally from Qt's own pixmaps.

#include <QIcon>
#include <QStringView>

namespace erp::ui {

QIcon ActionIcon(QStringView name);

}  // namespace erp::ui
