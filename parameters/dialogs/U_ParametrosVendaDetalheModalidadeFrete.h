#pragma once

// "Detalhes Modalidade Frete": one NF-e freight modality of the ERP-wide table
// VORTA_FIS.MODALIDADE_FRETE_NFE. A detail editor without logic of its own: its three controls are
// bound to the modality list of the parameter editor through the data source it is given; the
// list's checks before a post and its writing to the table belong to the list. The billing tab
// runs it through NovoRegistro (a new modality) or ExcluiRegistro (removing the current one) and
// releases it afterwards.

#include "framework/C_DetailGridXE.h"
#include "platform/db/Query.h"

class QGroupBox;
class QLineEdit;

class TF_ParametrosVendaDetalheModalidadeFrete : public TCF_DetailGridXE {
  Q_OBJECT

 public:
  // fonte: the data source of the modality list (its rows are what the dialog edits).
  explicit TF_ParametrosVendaDetalheModalidadeFrete(erp::db::DataSource* fonte,
                                                    QWidget* parent = nullptr);
  ~TF_ParametrosVendaDetalheModalidadeFrete() override;

  QLineEdit* DBEdit18 = nullptr;         // "Código": CODIGO_MODALIDADE_FRETE
  QLineEdit* DBEdit1 = nullptr;          // "Descrição": DESCRICAO
  QGroupBox* cxDBRadioGroup1 = nullptr;  // "Tipo Transporte": TIPO_TRANSPORTE
};
