#pragma once
// A real SQLite file in a temporary folder with one parameter-like table, a data set over it, a
// data source and a shown, active form to put bound widgets on; message boxes are scripted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/MessageService.h"
#include "tests/support/MinimalDatabase.h"

namespace erp::ui::test {

// Sends a key press and release to the widget (text typed for printable keys).
inline void Key(QWidget* w, int key, const QString& text = {},
                Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QCoreApplication::sendEvent(w, &release);
}

// Replaces the text of a focused line edit by typing it, as the user would.
inline void Type(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  Key(edit, Qt::Key_Delete);
  edit->home(false);
  for (QChar c : text) Key(edit, c.toUpper().unicode(), QString(c));
}

inline void Tab(QWidget* w) {
  Key(w, Qt::Key_Tab);
}

class UiFixture : public ::testing::Test {
 protected:
  // The columns every test may use; one row, company 1.
  static constexpr const char* kTable =
      "CREATE TABLE PARAMETROS (CODIGO_EMPRESA NUMBER(4) PRIMARY KEY, NOME VARCHAR2(10), "
      "VALOR NUMBER(15,2), QUANTIDADE NUMBER(15,3), FLAG_NUM NUMBER(1), FLAG_TXT VARCHAR2(1), "
      "TIPO VARCHAR2(1), TIPO_NUM NUMBER(2), HR_EXEC NUMBER, DESC_HR VARCHAR2(5), "
      "DATA_INICIO DATE, OBS VARCHAR2(400), CODIGO_ORIGEM NUMBER(6), DESC_ORIGEM VARCHAR2(40))";

  void SetUp() override {
    database.Open(connection);
    connection.Execute(QString::fromLatin1(kTable));
    connection.Execute(
        QStringLiteral("CREATE TABLE ORIGEM (CODIGO NUMBER(6), DESCRICAO VARCHAR2(40), "
                       "ATIVO NUMBER(1))"));
    connection.Execute(QStringLiteral(
        "INSERT INTO ORIGEM VALUES (1, 'Matriz', 1), (2, 'Filial', 1), (3, 'Antiga', 0)"));
    connection.Execute(QStringLiteral("INSERT INTO PARAMETROS (CODIGO_EMPRESA) VALUES (1)"));
    query = std::make_unique<db::Query>(&connection);
    query->SetName(QStringLiteral("MainTable"));
    query->SetSQL(QStringLiteral("SELECT * FROM PARAMETROS ORDER BY CODIGO_EMPRESA"));
    query->SetUpdateTableName(QStringLiteral("PARAMETROS"));
    query->Open();
    db::SetFlagKey(*query, QStringLiteral("CODIGO_EMPRESA"));
    source.SetDataSet(query.get());
    form = std::make_unique<QWidget>();
    form->setObjectName(QStringLiteral("form"));
    layout = new QVBoxLayout(form.get());
  }

  void TearDown() override {
    form.reset();  // bindings go before the data source
  }

  // Shows the form and makes it the active window, so that focus changes send focus events.
  void Show() {
    form->show();
    form->activateWindow();
    for (int i = 0; i < 50 && QApplication::activeWindow() != form.get(); ++i) {
      QCoreApplication::processEvents();
    }
    ASSERT_EQ(QApplication::activeWindow(), form.get());
  }

  template <typename W>
  W* Add(const QString& name) {
    auto* w = new W(form.get());
    w->setObjectName(name);
    layout->addWidget(w);
    return w;
  }

  // Sets a column of the current row and posts it, as data arriving from the database.
  void SetColumn(const QString& column, const db::Value& value) {
    query->Edit();
    query->FieldByName(column).SetValue(value);
    query->Post();
  }

  db::Field& F(const QString& name) { return query->FieldByName(name); }

  // A column as stored in the file (read with a fresh cursor).
  db::Value Stored(const QString& column) {
    auto cursor = connection.OpenCursor(
        QStringLiteral("SELECT %1 FROM PARAMETROS WHERE CODIGO_EMPRESA = 1").arg(column));
    std::vector<db::Value> row;
    return cursor->Next(row) ? row.front() : db::Value();
  }

  erp::test::MinimalDatabase database{QStringLiteral("ui.db")};
  db::Connection connection;
  std::unique_ptr<db::Query> query;
  db::DataSource source;
  ScriptedMessages messages;
  std::unique_ptr<QWidget> form;
  QVBoxLayout* layout = nullptr;
};

}  // namespace erp::ui::test
