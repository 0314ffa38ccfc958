#include "platform/ui/Icons.h"

#include <QApplication>
#include <QHash>
#include <QStyle>

namespace erp::ui {

namespace {

constexpr auto kThemeOfOurOwn = "Tango";

void ChooseTheme() {
  static bool chosen = false;
  if (chosen) return;
  chosen = true;
  const QString current = QIcon::themeName();
  if (current.isEmpty() || current == QLatin1String("hicolor")) {
    QIcon::setThemeName(QLatin1String(kThemeOfOurOwn));
  } else {
    QIcon::setFallbackThemeName(QLatin1String(kThemeOfOurOwn));
  }
}

// Qt's own pixmap nearest to an action, for a machine without any icon theme.
QStyle::StandardPixmap StandardPixmapOf(QStringView name) {
  if (name == u"list-add") return QStyle::SP_FileDialogNewFolder;
  if (name == u"list-remove" || name == u"edit-delete") return QStyle::SP_TrashIcon;
  if (name == u"view-refresh") return QStyle::SP_BrowserReload;
  if (name == u"go-down") return QStyle::SP_ArrowDown;
  if (name == u"go-up") return QStyle::SP_ArrowUp;
  if (name == u"edit-clear") return QStyle::SP_DialogResetButton;
  if (name == u"edit-select-all") return QStyle::SP_DialogApplyButton;
  if (name == u"document-open-recent") return QStyle::SP_FileDialogContentsView;
  return QStyle::SP_FileDialogDetailedView;
}

// The icons found so far, by name. Looking an icon up searches the theme's folders and decoding
// Qt's own pixmaps draws them, at every editor built; the icons do not change while the window
// layer lives, and are released with it (a later window layer finds them again).
QHash<QString, QIcon>& Found() {
  static QHash<QString, QIcon> found;
  return found;
}

}  // namespace

QIcon ActionIcon(QStringView name) {
  QHash<QString, QIcon>& found = Found();
  const QString themeName = name.toString();
  if (const auto it = found.constFind(themeName); it != found.constEnd()) return *it;
  ChooseTheme();
  if (found.isEmpty()) qAddPostRoutine([] { Found().clear(); });
  const QIcon icon = QIcon::hasThemeIcon(themeName)
                         ? QIcon::fromTheme(themeName)
                         : QApplication::style()->standardIcon(StandardPixmapOf(name));
  found.insert(themeName, icon);
  return icon;
}

}  // namespace erp::ui
