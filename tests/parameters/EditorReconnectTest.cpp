// The editor open while the server ends the module's session (a restart): Grava says in the
// user's words that the connection was lost and writes nothing, the editor stays open with what
// was typed, and the next Grava connects again and saves. Only on a PostgreSQL server.

#include <gtest/gtest.h>

#include <QToolButton>
#include <functional>
#include <memory>

#include "globals/Global_Library.h"
#include "parameters/browse/U_ParametrosVenda.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"
#include "tests/support/ConnectedModule.h"

namespace {

using erp::db::Value;

std::unique_ptr<erp::test::ConnectedModule> ModuleOnPostgres() {
  qputenv("ERP_TEST_MODULE_ON_POSTGRES", "1");
  return std::make_unique<erp::test::ConnectedModule>();
}

TEST(EditorReconnect, GravaAfterTheServerEndedTheSessionSaysSoThenTheNextGravaSaves) {
  ERP_REQUIRE_POSTGRES();
  auto module = ModuleOnPostgres();
  ASSERT_NE(module->postgres, nullptr);
  erp::ui::ScriptedMessages messages;
  auto column = [&] {
    return module->Scalar(
        QStringLiteral("SELECT PERCENTUAL_LIMITE_TROCA FROM VORTA_VEN.PARAMETROS "
                       "WHERE CODIGO_EMPRESA = 1"));
  };
  const Value before = column();
  ASSERT_NE(before.AsFloat(), 7);
  auto screen = std::make_unique<TF_ParametrosVenda>();
  screen->btnLocalizaClick();
  ASSERT_TRUE(screen->MainTable.Locate(QStringLiteral("CODIGO_EMPRESA"), {Value(1)}));

  int shown = 0;
  erp::ui::ModalHookScope hook([&](QDialog& dialog) {
    ++shown;
    auto& e = static_cast<TF_ParametrosVendaDetalhe&>(dialog);
    erp::ui::EditBinding::Of(e.Controle(QStringLiteral("DBEdit4")))->SetText(QStringLiteral("7"));
    // Every session of the database ends, as at a server restart.
    ASSERT_TRUE(module->postgres->AdminExec(
        QStringLiteral("postgres"),
        QStringLiteral("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity "
                       "WHERE datname = '%1' AND pid <> pg_backend_pid()")
            .arg(module->postgres->Server().database)));
    e.B_Grava->click();
    EXPECT_TRUE(e.isVisible());
    ASSERT_EQ(messages.Shown().size(), 1u);
    const erp::ui::MessageRecord& box = messages.Shown()[0];
    EXPECT_EQ(box.kind, erp::ui::MessageKind::Error);
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("A conexão com o banco de dados foi perdida")))
        << box.text.toStdString();
    EXPECT_FALSE(box.text.contains(QLatin1String("FATAL"))) << box.text.toStdString();
    // What was typed is still there, and the second Grava saves it on a new connection.
    EXPECT_EQ(erp::ui::EditBinding::Of(e.Controle(QStringLiteral("DBEdit4")))->Text(),
              QStringLiteral("7"));
    e.B_Grava->click();
    EXPECT_FALSE(e.isVisible());
  });
  screen->btnAlteraClick();
  EXPECT_EQ(shown, 1);
  for (std::size_t i = 1; i < messages.Shown().size(); ++i) {
    ADD_FAILURE() << "more messages: [" << messages.Shown()[i].text.toStdString() << "]";
  }
  EXPECT_EQ(column().AsFloat(), 7);
  // The list still holds the companies.
  EXPECT_TRUE(screen->MainTable.Locate(QStringLiteral("CODIGO_EMPRESA"), {Value(1)}));
  screen.reset();
}

}  // namespace
