#pragma once

// What the two reprocessing dialogs share: the toolbar ("&Sair", "&Reprocessar"), the customer
// ("Cliente": a code, 0 for all customers, with its search button and the customer's trade name),
// the busy panel shown while the database routine runs, and the run itself: the dates are checked
// against the workstation's date, the routine is called with the customer and the dates bound,
// and the success is reported; the dialog stays open for another run. The routines compute in the
// database (VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO); the dialogs only gather their arguments.

#include <QDate>
#include <QString>

#include "framework/C_Single_FormXE.h"
#include "platform/db/Query.h"

class QFormLayout;
class QLabel;
class QLineEdit;
class QToolButton;

class TF_ParametrosVendaDetalheReprocessar : public TCF_Single_FormXE {
  Q_OBJECT

 public:
  ~TF_ParametrosVendaDetalheReprocessar() override;

  // "&Reprocessar".
  void B_OKClick();
  // The customer search; F3 in the customer edit does the same.
  void btn_ClienteMacClick();
  // The customer's trade name beside the code ("<Todos>" for 0; empty for a code no customer has).
  void edtClienteMacExit();

  QToolButton* B_OK = nullptr;
  QLineEdit* edtClienteMac = nullptr;
  QToolButton* btn_ClienteMac = nullptr;
  QLabel* lblClienteMac = nullptr;
  QLabel* pnlReprocesso = nullptr;

  // A date edit's date (dd/mm/yyyy); a text that is no date is an error with a message.
  static QDate DataDe(const QLineEdit* edit);
  static void MostraData(QLineEdit* edit, const QDate& date);

 protected:
  TF_ParametrosVendaDetalheReprocessar(erp::db::Connection* connection, QWidget* parent);
  // A date edit with masked input, in the dialog's form.
  QLineEdit* NovaData(const QString& name);
  // Refuses dates the routine may not be run for (message, then the silent abort).
  virtual void ValidaDatas(const QDate& hoje) = 0;
  // The statement's first line and the dates of its parameters.
  virtual QString Bloco() const = 0;
  virtual void DefineDatas(erp::db::ParamList& params) const = 0;

  erp::db::Connection* connection_;
  QFormLayout* form_ = nullptr;

 private:
  void MostraPainel(bool on);
};
