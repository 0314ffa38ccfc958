/*
 * Reads the geometry and captions of the visible widgets under a root and reports each problem as
 * a line of text. LayoutFaults compares a widget with its parent and siblings, then looks at
 * buttons and labels, and passes over the inner parts of compound controls.
 * LayoutFaultsOfEveryPage brings one tab page after another to the front and repeats that walk,
 * since hidden widgets are skipped. The root must be shown and laid out beforehand.
 */
#include "tests/support/LayoutCheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

#include "platform/ui/Containers.h"

namespace erp::test {

namespace {

// Joins the object names from below `root` down to `w`: a QPushButton "ok" in a panel "top" gives
// "top/ok (QPushButton)". Levels without a name drop out, and the class name stands in when no
// name is left.
QString PathOf(const QWidget* w, const QWidget* root) {
  QStringList parts;
  for (const QWidget* p = w; p && p != root; p = p->parentWidget()) {
    if (!p->objectName().isEmpty()) parts.prepend(p->objectName());
  }
  if (parts.isEmpty()) parts << QString::fromLatin1(w->metaObject()->className());
  return parts.join(u'/') + QStringLiteral(" (") +
         QString::fromLatin1(w->metaObject()->className()) + u')';
}

// Widgets whose children are the parts of one compound control, laid out by the control itself.
bool Compound(const QWidget* w) {
  return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QTabBar*>(w) || qobject_cast<const QTabWidget*>(w) ||
         qobject_cast<const QScrollBar*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QToolBar*>(w);
}

// The climb starts at the parent, so a compound control is not inside itself. An ancestor that
// holds `w` as page or scrolled content is passed over; the first other compound ancestor makes
// `w` an inner part.
bool InsideCompound(const QWidget* w, const QWidget* root) {
  for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget()) {
    if (Compound(p)) {
      // The page of a tab widget and the content of a scroll area are containers again.
      if (qobject_cast<const QTabWidget*>(p)) {
        const auto* tabs = static_cast<const QTabWidget*>(p);
        bool page = false;
        for (int i = 0; i < tabs->count(); ++i) {
          const QWidget* pg = tabs->widget(i);
          if (pg == w || pg->isAncestorOf(w)) page = true;
        }
        if (page) continue;
      }
      if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p)) {
        if (area->viewport()->isAncestorOf(w) && !area->viewport()->children().isEmpty()) {
          const QWidget* viewport = area->viewport();
          bool content = false;
          // Climbs to the direct child of the viewport that holds `w`.
          for (const QWidget* q = w; q && q != viewport; q = q->parentWidget()) {
            if (q->parentWidget() == viewport && !qobject_cast<const QScrollBar*>(q))
              content = true;
          }
          // An item view places the widgets in its viewport itself, so they remain parts of the
          // view.
          if (content && !qobject_cast<const QAbstractItemView*>(area)) continue;
        }
      }
      return true;
    }
  }
  return false;
}

// A name as code writes it: no blank, and a capital after a small letter or an underscore.
bool LooksInternal(const QString& text, const QString& objectName) {
  QString plain = text;
  plain.remove(u'&');
  // Catches names without the tell-tale shape, such as "Button1", which the pattern below lets
  // through. The pattern finds "btnSalvar" and "NO_INSERT", but neither "Salvar" nor "OK".
  if (!objectName.isEmpty() && plain == objectName) return true;
  static const QRegularExpression identifier(
      QStringLiteral("^[A-Za-z0-9_]*([a-z][A-Z]|_)[A-Za-z0-9_]*$"));
  return identifier.match(plain).hasMatch();
}

}  // namespace

QStringList LayoutFaults(QWidget* root) {
  QStringList faults;
  const auto widgets = root->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    // A window's geometry is in screen coordinates and cannot be compared with its parent's.
    if (!w->isVisible() || w->isWindow() || InsideCompound(w, root)) continue;
    QWidget* parent = w->parentWidget();
    const bool inScrollArea =
        parent && qobject_cast<QAbstractScrollArea*>(parent->parentWidget()) &&
        static_cast<QAbstractScrollArea*>(parent->parentWidget())->viewport() == parent;
    // Both rectangles are in the parent's coordinates. In a parent 100 wide, a child 10 wide at x
    // = 95 ends at 104, beyond the last column, 99. Content of a scroll area may be larger, as it
    // can be scrolled.
    if (parent && !inScrollArea && !parent->rect().contains(w->geometry())) {
      faults << PathOf(w, root) + QStringLiteral(": cut off by its parent");
    }
    if (parent && !Compound(parent)) {
      for (QObject* o : parent->children()) {
        auto* other = qobject_cast<QWidget*>(o);
        if (!other || other == w || !other->isVisible() || other->isWindow()) continue;
        // Both siblings come round as `w`; comparing addresses keeps one of the two visits, so
        // which one is named first is not fixed.
        if (other < w) continue;  // each pair once
        if (w->geometry().intersects(other->geometry())) {
          faults << PathOf(w, root) + QStringLiteral(": overlaps ") + PathOf(other, root);
        }
      }
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      if (button->text().isEmpty() && button->icon().isNull()) {
        faults << PathOf(w, root) + QStringLiteral(": a button that shows nothing");
      } else if (!button->text().isEmpty() && LooksInternal(button->text(), button->objectName())) {
        faults << PathOf(w, root) + QStringLiteral(": a button that shows an internal name \"") +
                      button->text() + u'"';
      }
      if (button->text().isEmpty() && !button->icon().isNull() && button->toolTip().isEmpty()) {
        faults << PathOf(w, root) + QStringLiteral(": a picture button without a hint");
      }
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
      // Wrapped text may take several lines, and the source of rich text says nothing of its drawn
      // width. The `continue` leaves the whole round, so a check added below would miss these
      // labels.
      if (label->wordWrap() || label->text().isEmpty() || Qt::mightBeRichText(label->text()))
        continue;
      QString text = label->text();
      text.remove(u'&');
      const int needed = label->fontMetrics().horizontalAdvance(text);
      if (needed > label->contentsRect().width() && label->toolTip().isEmpty()) {
        faults << PathOf(w, root) + QStringLiteral(": caption cut short \"") + label->text() + u'"';
      }
    }
  }
  return faults;
}

// Works only through tab widgets below `root`: without one the list is empty, whatever
// LayoutFaults would find.
QStringList LayoutFaultsOfEveryPage(QWidget* root) {
  QStringList faults;
  for (QTabWidget* tabs : root->findChildren<QTabWidget*>()) {
    for (int i = 0; i < tabs->count(); ++i) {
      QWidget* page = tabs->widget(i);
      if (!tabs->isTabVisible(i)) continue;
      erp::ui::ShowPage(page);
      // Lets the pending layout events of the new page run before its geometry is read.
      QApplication::processEvents();
      // The whole root is read again for each page, so a fault outside the pages is listed under
      // each page name; only identical lines are dropped.
      for (const QString& fault : LayoutFaults(root)) {
        const QString line = page->objectName() + QStringLiteral(": ") + fault;
        if (!faults.contains(line)) faults << line;
      }
    }
  }
  return faults;
}

}  // namespace erp::test
