#include "platform/ui/Icons.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QStyle>

// The pictures live in a static library: its resources are registered by hand.
static void InitIconResources() {
  Q_INIT_RESOURCE(icons);
}

namespace erp::ui {

namespace {

// Qt's own pixmap nearest to an action, for a name the program has no picture of.
QStyle::StandardPixmap StandardPixmapOf(QStringView name) {
  if (name == u"list-add") return QStyle::SP_FileDialogNewFolder;
  if (name == u"list-remove" || name == u"edit-delete") return QStyle::SP_TrashIcon;
  if (name == u"view-refresh") return QStyle::SP_BrowserReload;
  if (name == u"go-down") return QStyle::SP_ArrowDown;
  if (name == u"go-up") return QStyle::SP_ArrowUp;
  if (name == u"edit-clear") return QStyle::SP_DialogResetButton;
  if (name == u"edit-select-all") return QStyle::SP_DialogApplyButton;
  if (name == u"document-open-recent") return QStyle::SP_FileDialogContentsView;
  // Unlisted names end here, so the caller gets a generic picture.
  return QStyle::SP_FileDialogDetailedView;
}

// The program's own picture of that name at each size it has; a null icon when it has none.
QIcon OwnIcon(const QString& name) {
  QIcon icon;
  for (const int size : {16, 22, 32}) {
    const QString file = QStringLiteral(":/erp/icons/%1/%2.png").arg(size).arg(name);
    if (QFile::exists(file)) icon.addFile(file, QSize(size, size));
  }
  return icon;
}

// The icons made so far, by name: decoding them at every editor built costs, and they do not
// change while the window layer lives (released with it; a later window layer makes them again).
QHash<QString, QIcon>& Found() {
  static QHash<QString, QIcon> found;
  return found;
}

}  // namespace

QIcon ActionIcon(QStringView name) {
  QHash<QString, QIcon>& found = Found();
  const QString key = name.toString();
  if (const auto it = found.constFind(key); it != found.constEnd()) return *it;
  if (found.isEmpty()) {
    InitIconResources();
    qAddPostRoutine([] { Found().clear(); });
  }
  QIcon icon = OwnIcon(key);
  if (icon.isNull()) icon = QApplication::style()->standardIcon(StandardPixmapOf(name));
  found.insert(key, icon);
  return icon;
}

}  // namespace erp::ui
