// The layout check finds each kind of broken page on a small window made to show it, and passes a
// sound one.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <functional>

#include "tests/support/LayoutCheck.h"

namespace {

// A page for the check to judge: build fills an empty window, and fault is a fragment of the
// expected message, so the full wording may change without breaking the test.
struct Case {
  const char* name;
  std::function<void(QWidget&)> build;
  const char* fault;  // a part of the one fault expected; empty for none
};

TEST(LayoutCheck, FindsWhatAUserWouldCallBroken) {
  const Case cases[] = {
      {"sound",
       [](QWidget& w) {
         auto* h = new QHBoxLayout(&w);
         h->addWidget(new QLabel(QStringLiteral("Dias"), &w));
         auto* b = new QToolButton(&w);
         b->setText(QStringLiteral("Adiciona"));
         h->addWidget(b);
       },
       ""},
      {"overlap",
       [](QWidget& w) {
         (new QLineEdit(&w))->setGeometry(10, 10, 100, 20);
         (new QLineEdit(&w))->setGeometry(50, 15, 100, 20);
       },
       "overlaps"},
      {"cut off", [](QWidget& w) { (new QLineEdit(&w))->setGeometry(150, 10, 100, 20); },
       "cut off by its parent"},
      {"internal name",
       [](QWidget& w) {
         // The caption repeats the object name without its "B_" prefix, which must be reported as
         // an internal name shown to the user.
         auto* b = new QToolButton(&w);
         b->setObjectName(QStringLiteral("B_AddUserCancelRomaneio"));
         b->setText(QStringLiteral("AddUserCancelRomaneio"));
         b->setGeometry(0, 0, 150, 20);
       },
       "internal name"},
      {"nothing shown", [](QWidget& w) { (new QToolButton(&w))->setGeometry(0, 0, 20, 20); },
       "shows nothing"},
      {"caption cut short",
       [](QWidget& w) {
         (new QLabel(QStringLiteral("Utilizar Limite de Crédito do Cliente Centralizado"), &w))
             ->setGeometry(0, 0, 60, 20);
       },
       "cut short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    // The cases rely on this size: the edit placed at x 150 with a width of 100 ends at 250, past
    // the right edge at 200.
    window.resize(200, 100);
    c.build(window);
    window.show();
    // Pending show and layout events must be handled first, or the check would measure widgets
    // that have not yet reached their final places.
    QApplication::processEvents();
    const QStringList faults = erp::test::LayoutFaults(&window);
    if (*c.fault == '\0') {
      EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    } else {
      // Exactly one fault is required, so a page broken in one way must not also be reported for
      // another kind.
      ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
      EXPECT_TRUE(faults.first().contains(QLatin1String(c.fault))) << faults.first().toStdString();
    }
  }
}

TEST(LayoutCheck, ACaptionCutShortIsFineWhenItsFullTextIsItsTooltip) {
  QWidget window;
  window.resize(200, 100);
  auto* label = new QLabel(QStringLiteral("Utilizar Limite de Crédito do Cliente"), &window);
  label->setGeometry(0, 0, 60, 20);
  // The 60 pixel label is as narrow as in the "cut short" case; the tooltip holding the full
  // caption is what makes it acceptable.
  label->setToolTip(label->text());
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(erp::test::LayoutFaults(&window).isEmpty());
}

}  // namespace
