#pragma once

// "Participa Crédito e Cobrança": which companies take part in the largest-accumulation and
// largest-exposure processing. The mark is a column of the company master table
// (VORTA_FIS.EMPRESA.PARTICIPA_CREDITO_COBRANCA), not of the parameter row: each tick of the
// "Incluir" column is written at once, on its own, whatever becomes of the parameter row. Only
// head companies are listed (a company registered as another's branch is not).
//
// The credit tab's "Empresas" buttons create it, open its list (AbreEmpresas), show it modally
// and release it. A user whom the ERP denies changes sees the list without being able to tick.

#include "framework/C_Single_FormXE.h"
#include "platform/db/Query.h"

namespace erp::ui {
class DataGrid;
}

class TF_ParametrosVendaDetalheParticipaCreditoCobranca : public TCF_Single_FormXE {
  Q_OBJECT

 public:
  // connection: the module's connection; somenteLeitura: the marks cannot be changed.
  TF_ParametrosVendaDetalheParticipaCreditoCobranca(erp::db::Connection* connection,
                                                    bool somenteLeitura, QWidget* parent = nullptr);
  ~TF_ParametrosVendaDetalheParticipaCreditoCobranca() override;

  // Reads the companies.
  void AbreEmpresas();
  // Writes the mark of the current company: the value the user just gave "Incluir".
  void columnIncluirPropertiesEditValueChanged();

  erp::db::Query Q_EmpresaFilial;
  erp::ui::DataGrid* gridEmpresaFilial = nullptr;

 private:
  void FormShow();
  void Configura();
  bool somenteLeitura_;
};
