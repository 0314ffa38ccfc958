#pragma once

// "Reprocessar Maior Acúmulo": runs the largest-accumulation computation of the database for one
// customer (or all, code 0) over a period that ends before today. Opened by "Reprocessar" of the
// credit tab's largest-accumulation group.

#include "parameters/dialogs/U_ParametrosVendaDetalheReprocessar.h"

class TF_ParametrosVendaDetalheReprocessarMaiorAcumulo
    : public TF_ParametrosVendaDetalheReprocessar {
  Q_OBJECT

 public:
  explicit TF_ParametrosVendaDetalheReprocessarMaiorAcumulo(erp::db::Connection* connection,
                                                            QWidget* parent = nullptr);

  // How many days before `hoje` the period starts by default: the last working days are
  // usually the ones still to be computed (Sunday 3, Monday and Tuesday 4, other days 2).
  static int DiasAntes(const QDate& hoje);

  void FormShow();

  QLineEdit* edtDataInicial = nullptr;
  QLineEdit* edtDataFinal = nullptr;

 protected:
  void ValidaDatas(const QDate& hoje) override;
  QString Bloco() const override;
  void DefineDatas(erp::db::ParamList& params) const override;
};
