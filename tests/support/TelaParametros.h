#pragma once
// "Parâmetros Módulo de Vendas" as its user drives it, on a fresh copy of the demo database: the
// real browse screen, and the real editor opened on a company by the screen's own commands (the
// modal showing is handed to the test by the modal hook). Programs that include this link the
// parameter screens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>

#include "framework/C_PesquisaGlobalXE.h"
#include "parameters/browse/U_ParametrosVenda.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/db/Errors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/MemoBinding.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"
#include "tests/support/ConnectedModule.h"

// Test failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace erp::test {

class TelaParametros {
 public:
  using Editor = TF_ParametrosVendaDetalhe;

  explicit TelaParametros(int company = 1,
                          const std::function<void(erp::db::Connection&)>& beforeOpen = {})
      : module(company, beforeOpen) {
    screen = std::make_unique<TF_ParametrosVenda>();
    screen->btnLocalizaClick();
  }
  ~TelaParametros() { screen.reset(); }
  TelaParametros(const TelaParametros&) = delete;
  TelaParametros& operator=(const TelaParametros&) = delete;

  erp::db::Connection& Db() { return module.Db(); }
  erp::db::Query& Linha() { return screen->MainTable; }

  // "&Altera" on the company's row; the editor, shown modally, is handed to `drive`. An editor
  // that `drive` leaves open is closed with Sair, answering No to the question (that question is
  // not kept in `messages`). Returns how many times an editor was shown.
  int Altera(int company, const std::function<void(Editor&)>& drive) {
    if (!screen->MainTable.Locate(QStringLiteral("CODIGO_EMPRESA"), {erp::db::Value(company)})) {
      return 0;
    }
    return Mostra([&] { screen->btnAlteraClick(); }, drive);
  }
  // "&Novo": the editor on a new row.
  int Novo(const std::function<void(Editor&)>& drive) {
    return Mostra([&] { screen->btnNovoClick(); }, drive);
  }

  // Stores values in the company's row (SQL assignments) and reads the browse list again.
  void Grava(int company, const QString& assignments) {
    module.Exec(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = %2")
                    .arg(assignments)
                    .arg(company));
    screen->btnLocalizaClick();
  }
  // The number a counting query gives.
  int Conta(const QString& sql) { return static_cast<int>(module.Scalar(sql).AsFloat()); }

  // Runs `action`, which shows the search dialog, and accepts the row whose `column` holds
  // `value` (none: the search is cancelled); returns the values of `column` the search offered
  // (none when no search was shown).
  static QStringList EscolheNaPesquisa(const std::function<void()>& action, const QString& column,
                                       const erp::db::Value& value) {
    QStringList offered;
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      auto* search = dynamic_cast<TF_PesquisaGlobalXE*>(&dialog);
      if (!search) return;
      erp::db::Query& rows = search->cdsMain;
      rows.RecordCount();
      for (rows.First(); !rows.Eof(); rows.Next()) {
        offered << rows.FieldByName(column).AsString();
      }
      if (!value.IsNull() && rows.Locate(column, {value})) search->Aceita();
    });
    action();
    return offered;
  }

  // The column of the company's stored row, or null when there is no row.
  erp::db::Value Coluna(int company, const QString& column) {
    erp::db::ParamList p;
    p.Set(QStringLiteral("C"), erp::db::Value(company));
    return module.Scalar(
        QStringLiteral("SELECT %1 FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :C").arg(column),
        p);
  }
  // The same as text (empty for null), "<sem linha>" when the company has no row.
  QString Gravado(int company, const QString& column) {
    erp::db::ParamList p;
    p.Set(QStringLiteral("C"), erp::db::Value(company));
    auto cursor = Db().OpenCursor(
        QStringLiteral("SELECT %1 FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :C").arg(column),
        p);
    std::vector<erp::db::Value> row;
    return cursor->Next(row) ? row[0].AsString() : QStringLiteral("<sem linha>");
  }

  // What the user does in the open editor.
  static void Define(Editor& e, const QString& column, const erp::db::Value& value) {
    e.MainTable->FieldByName(column).SetValue(value);
  }
  // Types into the named edit or memo (the text reaches its column as typing does).
  static void Digita(Editor& e, const QString& control, const QString& text) {
    QWidget* w = e.Controle(control);
    if (auto* edit = erp::ui::EditBinding::Of(w)) {
      edit->SetText(text);
    } else if (auto* memo = dynamic_cast<erp::ui::MemoBinding*>(erp::ui::FieldBinding::Of(w))) {
      memo->SetText(text);
    }
  }
  // Looks at the control's page, types the text into it and leaves it; false when its exit check
  // refused to let the focus go.
  static bool DigitaESai(Editor& e, const QString& control, const QString& text) {
    OlhaPara(e, control);
    Digita(e, control, text);
    auto* b = erp::ui::FieldBinding::Of(e.Controle(control));
    if (!b) {
      ADD_FAILURE() << "no bound control " << control.toStdString();
      return false;
    }
    try {
      b->RunExit();
    } catch (const erp::db::SilentAbort&) {
      return false;
    }
    return true;
  }
  static bool DigitaESai(Editor& e, const char* control, const char* text) {
    return DigitaESai(e, QString::fromLatin1(control), QString::fromUtf8(text));
  }
  // The row's column as text.
  static QString Coluna(Editor& e, const char* column) {
    return e.MainTable->FieldByName(QString::fromLatin1(column)).AsString();
  }
  // Brings the page of the control to the front (the user is looking at it) and leaves the focus
  // on the main tab bar, which has no exit check of its own.
  static void OlhaPara(Editor& e, const QString& control) {
    if (QWidget* w = control.isEmpty() ? nullptr : e.Controle(control)) {
      if (QWidget* page = erp::ui::PageOf(w)) erp::ui::ShowPage(page);
    }
    e.activateWindow();
    e.PageControl1->tabBar()->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
  }
  static QString Focado(Editor& e) {
    QWidget* w = e.focusWidget();
    return w ? w->objectName() : QString();
  }
  // The page showing in the named page control.
  static QString Pagina(Editor& e, const QString& pageControl) {
    auto* tabs = e.ControleAs<QTabWidget>(pageControl);
    return tabs && tabs->currentWidget() ? tabs->currentWidget()->objectName() : QString();
  }

  ConnectedModule module;
  TempDatabase& database = module.database;
  erp::ui::ScriptedMessages messages;
  std::unique_ptr<TF_ParametrosVenda> screen;

 private:
  int Mostra(const std::function<void()>& command, const std::function<void(Editor&)>& drive) {
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      auto& e = static_cast<Editor&>(dialog);
      drive(e);
      if (e.isVisible()) {
        // The close question, answered No, out of the test's record of messages.
        erp::ui::ScriptedMessages closing;
        closing.Answers({erp::ui::Answer::No});
        e.B_Sair->click();
      }
    });
    command();
    return hook.Count();
  }
};

}  // namespace erp::test
