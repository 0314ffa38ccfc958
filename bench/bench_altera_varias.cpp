// "Alterar Várias" of one setting over a database of N companies (the demo's three with
// parameter rows and companies 5 and up, each a copy of company 1's row with master data of its
// own): the days of the delivery-list limit given a new value in every company, from "Aplicar"
// until the last company is listed. Each company is stored by the editor's whole save. Its floor
// is the same number of one-row saves through the real editor: one editor, Altera on each
// company, the value set in the row and Grava, as a user would do it company after company
// without the dialog. "ratio" is ours / floor; "stored" the companies stored per run (all).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <stdexcept>

#include "bench/support/BenchMain.h"
#include "bench/support/BenchModule.h"
#include "bench/support/Floor.h"
#include "parameters/browse/U_ParametrosVenda.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheAlteraVarias.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"

namespace {

void Exec(sqlite3* db, const QString& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "sqlite error";
    sqlite3_free(error);
    throw std::runtime_error(message);
  }
}

// Companies 5 and up join the demo's three companies that have parameter rows; each copies the
// parameter row of company 1 (all its look-ups filled) and gets master data of its own.
// Runs on the connection's own handle, where the database's services (used by its triggers) are
// installed; the new companies are permitted to the bench user.
void AddCompanies(sqlite3* db, const QString& user, int companies) {
  const int last = 4 + (companies - 3);
  const QString numbers =
      QStringLiteral(
          "WITH RECURSIVE N(C) AS (SELECT 5 UNION ALL SELECT C + 1 FROM N WHERE C < %1) ")
          .arg(last);
  QStringList columns;
  sqlite3_stmt* info = nullptr;
  sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('VORTA_VEN__PARAMETROS')", -1, &info,
                     nullptr);
  while (sqlite3_step(info) == SQLITE_ROW) {
    const QString name =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 0)));
    if (name != QLatin1String("CODIGO_EMPRESA")) columns << name;
  }
  sqlite3_finalize(info);
  Exec(db, QStringLiteral("BEGIN"));
  Exec(db, numbers + QStringLiteral(
                         "INSERT INTO VORTA_FIS__EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, "
                         "NOME_FANTASIA, CGC, PARTICIPA_CREDITO_COBRANCA) SELECT C, 'Empresa "
                         "de Carnes ' || C || ' Ltda.', 'Empresa ' || C, printf('%014d', C), 0 "
                         "FROM N"));
  Exec(db, numbers + QStringLiteral("INSERT INTO VORTA__UNIDADE (ID_UNIDADE, CODIGO_EMPRESA, "
                                    "DESCRICAO, DBLINK) SELECT 1000 + C, C, 'Unidade ' || C, "
                                    "'DBL_' || C FROM N"));
  Exec(db, numbers + QStringLiteral("INSERT INTO VORTA_MAT__ALMOXARIFADO (CODIGO_ALMOXARIFADO, "
                                    "NOME, CODIGO_EMPRESA, ATIVO) SELECT 100000 + C, "
                                    "'Almoxarifado ' || C, C, 1 FROM N"));
  Exec(db, numbers + QStringLiteral(
                         "INSERT INTO VORTA_FIS__CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, "
                         "DESCRICAO, CODIGO_EMPRESA, ATIVA, VISIVEL_FINANCEIRO, "
                         "POSSUI_CENTRO_CUSTO) SELECT 100000 + C, 2104, 'Fretes a pagar', C, 1, "
                         "1, 1 FROM N"));
  Exec(db, numbers + QStringLiteral("INSERT INTO VORTA_VEN__PARAMETROS (CODIGO_EMPRESA, %1) "
                                    "SELECT N.C, %2 FROM N, VORTA_VEN__PARAMETROS P WHERE "
                                    "P.CODIGO_EMPRESA = 1")
                         .arg(columns.join(QStringLiteral(", ")),
                              QStringLiteral("P.") + columns.join(QStringLiteral(", P."))));
  QStringList warehouses;
  for (int i = 1; i <= 10; ++i) {
    warehouses << QStringLiteral("ALMOXARIFADO_PRODUTO_%1 = 100000 + CODIGO_EMPRESA").arg(i);
  }
  Exec(db, QStringLiteral("UPDATE VORTA_VEN__PARAMETROS SET ALMOXARIFADO_PADRAO = 100000 + "
                          "CODIGO_EMPRESA, MULTICTE_CONTA_CONTABIL = 2104, %1 WHERE "
                          "CODIGO_EMPRESA >= 5")
               .arg(warehouses.join(QStringLiteral(", "))));
  Exec(db, numbers + QStringLiteral("INSERT INTO ERPDB_USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) "
                                    "SELECT '%1', C FROM N")
                         .arg(user));
  Exec(db, QStringLiteral("COMMIT"));
}

const QString kDias = QStringLiteral("DIAS_DATA_ROMANEIO");

void BM_AlteraVarias(benchmark::State& state) {
  const int companies = static_cast<int>(state.range(0));
  erp::bench::BenchModule f([&](erp::db::Connection& c) {
    AddCompanies(c.SqliteHandle(), QStringLiteral("BENCH"), companies);
    c.Execute(QStringLiteral(
        "UPDATE VORTA_VEN.PARAMETROS SET LIMITA_DATA_ROMANEIO = 1, DIAS_DATA_ROMANEIO = 1"));
  });
  erp::ui::ScriptedMessages messages;
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  int valor = 10;
  int stored = 0;
  erp::bench::Versus versus;
  for (auto _ : state) {
    state.PauseTiming();
    ++valor;
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      auto* d = qobject_cast<TF_ParametrosVendaDetalheAlteraVarias*>(&dialog);
      if (!d) return;
      d->edtProcura->setText(kDias);
      d->B_Adicionar->click();
      auto* edit = d->pnlValores->findChild<QLineEdit*>(QStringLiteral("DBEDT_DiasLimiteRomaneio"));
      if (!edit) {
        state.SkipWithError("no control for the days");
        return;
      }
      erp::ui::EditBinding::Of(edit)->SetText(QString::number(valor));
      d->MarcaTodas(true);
      state.ResumeTiming();
      versus.Ours([&] { d->B_Aplicar->click(); });
      state.PauseTiming();
      stored = 0;
      for (int i = 0; i < d->grdResultado->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = d->grdResultado->topLevelItem(i);
        if (item->text(1) == QStringLiteral("Gravada")) {
          ++stored;
        } else if (stored == i) {
          state.SkipWithError(item->text(3).toUtf8().constData());
        }
      }
    });
    screen.btnAlteraVarias->click();
    state.ResumeTiming();
  }
  state.counters["stored"] = stored;

  // The floor: one editor, each company opened, given the value and stored by Grava.
  TF_ParametrosVendaDetalhe editor;
  editor.Q_ObservacaoBloqueioDevolucao = &screen.Q_ObservacaoBloqueioDevolucao;
  screen.F_ParametrosVendaDetalhe = &editor;
  erp::ui::ModalHookScope hook([&](QDialog& dialog) {
    auto& e = static_cast<TF_ParametrosVendaDetalhe&>(dialog);
    e.MainTable->FieldByName(kDias).SetValue(erp::db::Value(valor));
    e.Grava();
    dialog.done(QDialog::Accepted);
  });
  versus.Floor([&] { ++valor; },
               [&] {
                 for (screen.MainTable.First(); !screen.MainTable.Eof(); screen.MainTable.Next()) {
                   editor.AlteraRegistro(screen.MainTable);
                 }
               });
  screen.F_ParametrosVendaDetalhe = nullptr;
  for (const auto& m : messages.Texts(erp::ui::MessageKind::Warning)) {
    state.SkipWithError(m.toUtf8().constData());
    break;
  }
  versus.Report(state);
}
BENCHMARK(BM_AlteraVarias)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

ERP_WIDGET_BENCHMARK_MAIN()
