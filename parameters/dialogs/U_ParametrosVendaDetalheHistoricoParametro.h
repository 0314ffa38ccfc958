#pragma once

// "Histórico do Parâmetro": the changes of one setting of one company as the ERP's parameter change
// log recorded them, newest first: when, who, the value before and the value after, each as the
// screen shows values (the caller formats them). The log keeps only the value a change left; the
// value before a change is the one the change before it left. A password (a column the catalogue
// holds as one) is never read back: the dialog asks the log only whether one was set.
// "Restaurar Valor" hands the chosen entry's "Valor Anterior" or "Valor Novo", as the log keeps it,
// to `Restaura`, which puts it into the open editor's row; offered only when `Restaura` is set
// (the caller's say: the user may change the row) and never for a password.

#include <QDialog>
#include <functional>

#include "platform/db/Value.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace erp::db {
class Connection;
}

class TF_ParametrosVendaDetalheHistoricoParametro : public QDialog {
  Q_OBJECT

 public:
  explicit TF_ParametrosVendaDetalheHistoricoParametro(QWidget* parent = nullptr);

  // Reads the changes of `coluna` for the company and shows them modally. `formata` turns a
  // logged value into what the screen shows.
  void Mostra(erp::db::Connection& conexao, const QString& empresa, const QString& coluna,
              const QString& legenda, const std::function<QString(const erp::db::Value&)>& formata);
  // Reads the changes without showing the dialog.
  void Le(erp::db::Connection& conexao, const QString& empresa, const QString& coluna,
          const QString& legenda, const std::function<QString(const erp::db::Value&)>& formata);

  // Puts the value into the row; true when it did (the dialog then closes). Set before Le.
  std::function<bool(const erp::db::Value& valor)> Restaura;
  // "Restaurar Valor" with the side chosen.
  void B_RestaurarClick();

  QLabel* lblParametro = nullptr;
  QTreeWidget* grdHistorico = nullptr;
  QRadioButton* rbValorAnterior = nullptr;
  QRadioButton* rbValorNovo = nullptr;
  QPushButton* B_Restaurar = nullptr;
  QPushButton* B_Fechar = nullptr;

 private:
  void HabilitaRestaurar();
  bool senha_ = false;
};
