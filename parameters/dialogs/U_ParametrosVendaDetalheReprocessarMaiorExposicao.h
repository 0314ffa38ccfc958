#pragma once

// "Reprocessar Maior Exposição Cliente": runs the largest-exposure computation of the database
// for one customer (or all, code 0) at a base date that is not later than today. Opened by
// "Reprocessar" of the credit tab's largest-exposure group.

#include "parameters/dialogs/U_ParametrosVendaDetalheReprocessar.h"

class TF_ParametrosVendaDetalheReprocessarMaiorExposicao
    : public TF_ParametrosVendaDetalheReprocessar {
  Q_OBJECT

 public:
  explicit TF_ParametrosVendaDetalheReprocessarMaiorExposicao(erp::db::Connection* connection,
                                                              QWidget* parent = nullptr);

  void FormShow();

  QLineEdit* edtDataBase = nullptr;

 protected:
  void ValidaDatas(const QDate& hoje) override;
  QString Bloco() const override;
  void DefineDatas(erp::db::ParamList& params) const override;
};
