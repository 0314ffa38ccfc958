#pragma once
// A real SQLite file in a temporary folder with a product table, a logged-in connection whose
// user's rights (NO_INSERT, NO_UPDATE, NO_DELETE) a test can set, scripted message boxes, and a
// small editor and browse form built on the framework's base forms.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <memory>

#include "framework/C_DetailGridXE.h"
#include "framework/C_EntryGridXE.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"
#include "tests/support/MinimalDatabase.h"

namespace erp::framework::test {

// An editor of one product row: name and price edits bound to the main table, an extra flat
// button, a data grid of its own, as the module's editors have.
class ProdutoEditor : public TCF_DetailGridXE {
 public:
  ProdutoEditor() {
    setWindowTitle(QStringLiteral("Produto"));
    auto* layout = new QVBoxLayout(ClientArea());
    edtNome = new QLineEdit(ClientArea());
    edtNome->setObjectName(QStringLiteral("edtNome"));
    edtPreco = new QLineEdit(ClientArea());
    edtPreco->setObjectName(QStringLiteral("edtPreco"));
    layout->addWidget(edtNome);
    layout->addWidget(edtPreco);
    DBGrid1 = new erp::ui::DataGrid(QStringLiteral("DBGrid1"), ClientArea());
    layout->addWidget(DBGrid1);
    SetActiveControl(edtNome);
    AttachHandlers(hCreate | hShow | hActivate | hClose);
  }
  ~ProdutoEditor() override { erp::ui::ReleaseBindings(this); }

  void Bind(erp::db::Query& table) {
    source.SetDataSet(&table);
    nome = new erp::ui::EditBinding(edtNome, &source, QStringLiteral("NOME"));
    preco = new erp::ui::EditBinding(edtPreco, &source, QStringLiteral("PRECO"));
  }

  erp::db::DataSource source;
  QLineEdit* edtNome = nullptr;
  QLineEdit* edtPreco = nullptr;
  erp::ui::DataGrid* DBGrid1 = nullptr;
  erp::ui::EditBinding* nome = nullptr;
  erp::ui::EditBinding* preco = nullptr;
};

class FrameworkFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    database.Open(connection);
    connection.Execute(QStringLiteral(
        "CREATE TABLE PRODUTO (ID NUMBER(6) PRIMARY KEY, NOME VARCHAR2(40) NOT NULL, "
        "PRECO NUMBER(12,2))"));
    connection.Execute(QStringLiteral(
        "INSERT INTO PRODUTO VALUES (1, 'Arroz', 10.5), (2, 'Feijão', 8), (3, 'Café', 15.25)"));
    table = std::make_unique<erp::db::Query>(&connection);
    table->SetName(QStringLiteral("MainTable"));
    table->SetSQL(QStringLiteral("SELECT ID, NOME, PRECO FROM PRODUTO ORDER BY ID"));
    table->SetUpdateTableName(QStringLiteral("PRODUTO"));
    table->SetCachedUpdates(true);
    table->Open();
    erp::db::SetFlagKey(*table, QStringLiteral("ID"));
  }

  // What the ERP's database says the user may not do.
  void SetRights(int noInsert, int noUpdate, int noDelete) {
    erp::db::ParamList p;
    p.Set(QStringLiteral("I"), noInsert);
    p.Set(QStringLiteral("U"), noUpdate);
    p.Set(QStringLiteral("D"), noDelete);
    connection.Execute(QStringLiteral("UPDATE ERPDB_USUARIO SET NO_INSERT = :I, NO_UPDATE = :U, "
                                      "NO_DELETE = :D WHERE USUARIO = 'TESTE'"),
                       p);
  }

  // The rows of the table as stored, "id:name:price" in key order.
  QStringList Stored() {
    QStringList out;
    auto cursor =
        connection.OpenCursor(QStringLiteral("SELECT ID, NOME, PRECO FROM PRODUTO ORDER BY ID"));
    std::vector<erp::db::Value> row;
    while (cursor->Next(row)) {
      out << row[0].AsString() + QLatin1Char(':') + row[1].AsString() + QLatin1Char(':') +
                 row[2].AsString();
    }
    return out;
  }

  // Lets the form's focus and activation events arrive.
  static void Settle(QWidget* w) {
    w->activateWindow();
    for (int i = 0; i < 20 && QApplication::activeWindow() != w; ++i) {
      QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
  }

  // Types text into an edit as the user would (the field gets it on exit or before a post).
  static void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    edit->insert(text);
  }

  erp::test::MinimalDatabase database{QStringLiteral("framework.db")};
  erp::db::Connection connection;
  std::unique_ptr<erp::db::Query> table;
  erp::ui::ScriptedMessages messages;
};

}  // namespace erp::framework::test
