#pragma once

// "Detalhes Observação Certificado Inspeção Sanitária": one observation of the company's
// sanitary-inspection certificates. A detail editor without data of its own: its controls are
// bound to the certificate list of the parameter editor through the data source it is given; the
// list writes the row (each row in a transaction of its own, independently of the parameter row).
// The certificate tab creates it once with the editor and runs it through NovoRegistro,
// AlteraRegistro and ExcluiRegistro on the list.
//
// The body is edited whole: the list reads the full text for the dialog (the grid shows its
// beginning only), and an unchanged body is never written back.

#include "framework/C_DetailGridXE.h"
#include "platform/db/Query.h"

class QLabel;
class QPlainTextEdit;

class TF_ParametrosVendaDetalheCertificadoInspecao : public TCF_DetailGridXE {
  Q_OBJECT

 public:
  // fonte: the data source of the certificate list (its rows are what the dialog edits).
  explicit TF_ParametrosVendaDetalheCertificadoInspecao(erp::db::DataSource* fonte,
                                                        QWidget* parent = nullptr);
  ~TF_ParametrosVendaDetalheCertificadoInspecao() override;

  // Each showing, and after "&Novo", starts in "Observação Geral".
  void FormShow() override;

  QLabel* DBText1 = nullptr;          // "Código": ID_PARAMETROS_OBS_CERTIFICADO
  QPlainTextEdit* DBMemo1 = nullptr;  // "Observação Geral": OBSERVACAO_GERAL
  QPlainTextEdit* DBMemo2 = nullptr;  // "Observação Corpo": OBSERVACAO_CORPO
};
