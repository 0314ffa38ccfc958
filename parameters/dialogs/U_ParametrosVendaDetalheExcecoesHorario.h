#pragma once

// "Detalhe Exceções": one user's own order-entry hours, an exception to the company's window. A
// detail editor without data of its own: its controls are bound to the order tab's list of hour
// exceptions through the data source it is given; the list's checks of the hour window before a
// post and its writing belong to the list. The order tab runs it through NovoRegistro (a new
// exception), AlteraRegistro (the current one) or ExcluiRegistro (its removal, not shown), and
// releases it afterwards.

#include "framework/C_DetailGridXE.h"
#include "platform/db/Query.h"

class QLineEdit;
class QToolButton;

class TF_ParametrosVendaDetalheExcecoesHorario : public TCF_DetailGridXE {
  Q_OBJECT

 public:
  // fonte: the data source of the hour-exceptions list (its rows are what the dialog edits).
  explicit TF_ParametrosVendaDetalheExcecoesHorario(erp::db::DataSource* fonte,
                                                    QWidget* parent = nullptr);
  ~TF_ParametrosVendaDetalheExcecoesHorario() override;

  // The employees of the exception's company without an hour exception in any company.
  void btnUsuarioClick();
  // A typed user must be an employee; the name is stored as the employee row has it.
  void edtUsuarioExit();

  QLineEdit* edtUsuario = nullptr;       // "Usuário": USUARIO
  QToolButton* btnUsuario = nullptr;     // its search
  QLineEdit* cxdbHoraInicial = nullptr;  // "Hora Inicial": HORARIO_INICIAL
  QLineEdit* cxdbHoraFinal = nullptr;    // "Hora Final": HORARIO_FINAL
};
