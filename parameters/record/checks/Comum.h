#pragma once

// Tools that the save's checks of several tabs share: reading one row of a statement, the stored
// key of a looked-up code, the focus of a property-grid row, and the look-ups two tabs make alike.

#include <QString>
#include <initializer_list>

#include "parameters/record/U_ParametrosVendaValidacao.h"

class QWidget;

namespace erp::parameters {

// A stored key set from a look-up: the text found, as a number, or null.
erp::db::Value ChaveNumerica(const erp::db::Value& v);
// A look-up value taken as text; empty text looks nothing up.
erp::db::Value ValorTexto(const QString& texto);
// A control can take the focus when it and every parent are visible and enabled (a control on a
// tab that is not showing cannot).
bool PodeFocar(const QWidget* w);

// An expense kind by its code: its id, description and kind (only credit kinds, "C", are taken).
extern const QString kTipoDespesa;
extern const QString kMensagemDespesaCredito;

bool Existe(const RegistroEmGravacao& r, const QString& sql,
            std::initializer_list<erp::db::Param> params);

LinhaConsulta Linha(const RegistroEmGravacao& r, const QString& sql,
                    std::initializer_list<erp::db::Param> params);

bool ObjetoCustoPermitido(const RegistroEmGravacao& r, const erp::db::Value& conta,
                          const erp::db::Value& objeto);

// Focuses the property grid and its row when the grid can take the focus.
void FocaLinhaGrade(const RegistroEmGravacao& r, const QString& grade, const QString& linha);

// The category check shows its own message.
void CategoriaPedido(const RegistroEmGravacao& r, const QString& coluna, const QString& foco);

// An emptied issuer code clears the stored issuer too.
erp::db::Value EntidadeEmitente(const RegistroEmGravacao& r);

}  // namespace erp::parameters
