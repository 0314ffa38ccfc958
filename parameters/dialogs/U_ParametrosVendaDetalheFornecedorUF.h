#pragma once

// "Fornecedores por UF": for the company of the parameter row, at most one supplier per state,
// each supplier listed for its own state and at most once. Every change is written to the database
// at once (VORTA_VEN.PARAMETROS_FORNECEDOR_UF), whatever becomes of the parameter row.
//
// The ICMS tab creates it once with the editor and shows it modally for the row's company on each
// click of "&Configurar por UF..."; each showing reads the company's rows again. The writes obey
// the rights the ERP gives the user on the editor that opens it.

#include "framework/C_Single_FormXE.h"
#include "platform/db/Query.h"

class TCF_DetailGridXE;
class QToolButton;

namespace erp::ui {
class DataGrid;
}

class TF_ParametrosVendaDetalheFornecedorUF : public TCF_Single_FormXE {
  Q_OBJECT

 public:
  // direitos: the editor whose rights (insert, change, delete) the dialog's writes obey; may be
  // null (every write allowed).
  explicit TF_ParametrosVendaDetalheFornecedorUF(TCF_DetailGridXE* direitos,
                                                 QWidget* parent = nullptr);
  ~TF_ParametrosVendaDetalheFornecedorUF() override;

  // Shows the dialog modally for the company, on that connection.
  void Mostra(erp::db::Connection* conexao, const erp::db::Value& empresa);

  // Reads the company's rows again (each showing).
  void FormShow();
  // A supplier of a state without one, not yet listed, picked in the search; refused when its
  // entity is inactive.
  void btnAdicionaClick();
  // The current row, after the question.
  void btnExcluirClick();

  erp::db::Query Q_parametros_uf;
  erp::ui::DataGrid* grdFornecedorUF = nullptr;
  QToolButton* btnAdiciona = nullptr;
  QToolButton* btnExcluir = nullptr;

 private:
  void Configura();
  void AntesDePostar(erp::db::Query& q);
  void Aplica();
  void ExigeDireito(bool inserir) const;

  TCF_DetailGridXE* direitos_;
  erp::db::Value empresa_;
};
