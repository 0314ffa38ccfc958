#pragma once
// Icons of actions (add, remove, refresh, ...) by their names in the freedesktop icon naming
// scheme. They are the program's own pictures, compiled in (platform/ui/icons), so that every
// platform shows the same whatever its icon theme, and the process's icon theme (the host's) is
// left as it is; a name without a picture of its own gets Qt's nearest pixmap.

#include <QIcon>
#include <QStringView>

namespace erp::ui {

QIcon ActionIcon(QStringView name);

}  // namespace erp::ui
