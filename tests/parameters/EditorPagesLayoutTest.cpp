// Every page of the editor at its default size, as a user sees it: nothing overlaps, nothing is cut
// off, every button says what it does, and no caption is cut short without its full text.

#include <gtest/gtest.h>

#include "tests/support/LayoutCheck.h"
#include "tests/support/TelaParametros.h"

namespace {

TEST(EditorPagesLayout, EveryPageOfEveryTabReadsWhole) {
  erp::test::TelaParametros tela;
  QStringList faults;
  ASSERT_EQ(tela.Altera(1,
                        [&](TF_ParametrosVendaDetalhe& e) {
                          faults = erp::test::LayoutFaultsOfEveryPage(&e);
                        }),
            1);
  EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

}  // namespace
