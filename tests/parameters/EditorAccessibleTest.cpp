// The editor as a screen reader reads it, through Qt's accessibility interfaces of the real
// widgets: every control a user can reach says what it is, and every cell of a grid or property
// grid says which setting or column it holds.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTreeView>

#include "platform/ui/PropertyGrid.h"
#include "tests/support/TelaParametros.h"

namespace {

using Editor = TF_ParametrosVendaDetalhe;

// What a screen reader says for an object: its name, or, where Qt reads the value as the name
// (a combo box on Linux), the caption that labels it.
QString NameOf(QAccessibleInterface* a) {
  return a ? a->text(QAccessible::Name) : QString();
}
QString LabelOf(QAccessibleInterface* a) {
  if (!a) return {};
  for (const auto& [label, relation] : a->relations(QAccessible::Label)) {
    if (label) return label->text(QAccessible::Name);
  }
  return {};
}
// A name tells something when it holds a word or a number ("..." does not).
bool Says(const QString& name) {
  return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The controls a user reaches or a reader lands on; their parts (a combo's edit, a view's
// scroll bars) belong to them.
bool IsControl(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
         (qobject_cast<const QGroupBox*>(w) &&
          !w->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).isEmpty());
}

QString PathOf(const QWidget* w) {
  return w->objectName() + QStringLiteral(" (") +
         QString::fromLatin1(w->metaObject()->className()) + u')';
}

TEST(EditorAccessible, EveryNamedControlHasAnAccessibleName) {
  erp::test::TelaParametros tela;
  QStringList unnamed;
  int controls = 0;
  ASSERT_EQ(tela.Altera(1,
                        [&](Editor& e) {
                          for (QWidget* w : e.findChildren<QWidget*>()) {
                            // The editor's own controls (not Qt's parts, not other windows).
                            if (w->objectName().isEmpty() ||
                                w->objectName().startsWith(QStringLiteral("qt_")) ||
                                w->window() != &e || !IsControl(w)) {
                              continue;
                            }
                            ++controls;
                            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
                            const QString name = NameOf(a);
                            if (!Says(name) && !Says(LabelOf(a)))
                              unnamed << PathOf(w) + QStringLiteral(": \"") + name + u'"';
                          }
                        }),
            1);
  EXPECT_GT(controls, 0);
  EXPECT_TRUE(unnamed.isEmpty()) << unnamed.size() << " of " << controls
                                 << " controls without a name:\n"
                                 << unnamed.join(u'\n').toStdString();
}

// A caption beside a control is its buddy: Alt plus the caption's letter and the reader's label
// relation find the control. A look-up code edit, in a row with its button and description, is
// named by its caption too, and the name follows a rule that changes the caption.
TEST(EditorAccessible, CaptionsNameTheirControlsAndARenamedCaptionRenamesIt) {
  erp::test::TelaParametros tela;
  ASSERT_EQ(
      tela.Altera(1,
                  [&](Editor& e) {
                    int captions = 0;
                    for (QLabel* label : e.findChildren<QLabel*>()) {
                      QWidget* buddy = label->buddy();
                      if (!buddy) continue;
                      ++captions;
                      SCOPED_TRACE(PathOf(buddy).toStdString());
                      QString caption = label->text();
                      caption.remove(u'&');
                      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(buddy);
                      EXPECT_TRUE(NameOf(a) == caption || LabelOf(a) == caption)
                          << NameOf(a).toStdString() << " / " << LabelOf(a).toStdString();
                    }
                    EXPECT_GT(captions, 0);
                    // "Empenho" reads "Conta Contábil" while the freight's account is an
                    // accounting one (the rule sets the caption's text, as here).
                    auto* caption = qobject_cast<QLabel*>(e.Controle(QStringLiteral("Label35")));
                    QWidget* edit = e.Controle(QStringLiteral("DBEdit31"));
                    ASSERT_NE(caption, nullptr);
                    ASSERT_NE(edit, nullptr);
                    EXPECT_EQ(caption->buddy(), edit);
                    erp::ui::ShowPage(erp::ui::PageOf(edit));
                    for (const char* text : {"Conta Contábil", "Empenho"}) {
                      caption->setText(QString::fromUtf8(text));
                      QApplication::processEvents();
                      EXPECT_EQ(NameOf(QAccessible::queryAccessibleInterface(edit)).toStdString(),
                                text);
                    }
                  }),
      1);
}

// Each cell of a list names its column ("Usuário: MARIA.SILVA", also a check box column), each
// value of a property grid its setting ("Devolução Mercadoria: Pedido").
TEST(EditorAccessible, GridCellsNameTheirColumnOrSetting) {
  erp::test::TelaParametros tela;
  int tables = 0;
  int trees = 0;
  int propertyGrids = 0;
  ASSERT_EQ(tela.Altera(1,
                        [&](Editor& e) {
                          propertyGrids =
                              static_cast<int>(e.findChildren<erp::ui::PropertyGrid*>().size());
                          for (QAbstractItemView* view : e.findChildren<QAbstractItemView*>()) {
                            if (view->objectName().isEmpty() || !view->model()) continue;
                            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(view);
                            QAccessibleTableInterface* table = a ? a->tableInterface() : nullptr;
                            ASSERT_NE(table, nullptr) << PathOf(view).toStdString();
                            SCOPED_TRACE(PathOf(view).toStdString());
                            const auto* tree = qobject_cast<QTreeView*>(view);
                            int cells = 0;
                            for (int r = 0; r < table->rowCount(); ++r) {
                              for (int c = 0; c < table->columnCount(); ++c) {
                                QAccessibleInterface* cell = table->cellAt(r, c);
                                if (!cell) continue;
                                const QString name = NameOf(cell);
                                if (tree) {
                                  // The caption column names itself; the value names the row's
                                  // caption.
                                  const QString caption = NameOf(table->cellAt(r, 0));
                                  if (c > 0 && !Says(name)) continue;  // an empty button column
                                  EXPECT_TRUE(Says(caption)) << "row " << r;
                                  EXPECT_TRUE(name.startsWith(caption)) << name.toStdString();
                                } else {
                                  const QString heading =
                                      view->model()->headerData(c, Qt::Horizontal).toString();
                                  if (static_cast<const QTableView*>(view)->isColumnHidden(c))
                                    continue;
                                  EXPECT_TRUE(name.startsWith(heading + QStringLiteral(": ")))
                                      << name.toStdString() << " in column "
                                      << heading.toStdString();
                                }
                                ++cells;
                              }
                            }
                            if (cells > 0) ++(tree ? trees : tables);
                          }
                        }),
            1);
  EXPECT_GT(tables, 0);  // the demo company's lists hold rows
  EXPECT_GT(propertyGrids, 0);
  EXPECT_EQ(trees, propertyGrids);
}

}  // namespace
