/*
 * Builds one object per tab around the same editor and the same DataRules object, and hands them
 * out either by their own type or together as TabUnit pointers.
 */
#pragma once

// The twelve tab units of the parameter editor, in the editor's tab order.

#include <vector>

#include "parameters/editor/tabs/CertificadoInspecao.h"
#include "parameters/editor/tabs/CreditoCobranca.h"
#include "parameters/editor/tabs/DevolucaoNotaSaida.h"
#include "parameters/editor/tabs/Estoque.h"
#include "parameters/editor/tabs/Expedicao.h"
#include "parameters/editor/tabs/Faturamento.h"
#include "parameters/editor/tabs/Frete.h"
#include "parameters/editor/tabs/Gerais.h"
#include "parameters/editor/tabs/Icms.h"
#include "parameters/editor/tabs/Integracao.h"
#include "parameters/editor/tabs/Pedido.h"
#include "parameters/editor/tabs/RecepcaoProdutos.h"

namespace erp::parameters::tabs {

struct Abas {
  Abas(TF_ParametrosVendaDetalhe& editor, DataRules& rules)
      : gerais(editor, rules),
        estoque(editor, rules),
        pedido(editor, rules),
        faturamento(editor, rules),
        frete(editor, rules),
        expedicao(editor, rules),
        recepcaoProdutos(editor, rules),
        icms(editor, rules),
        creditoCobranca(editor, rules),
        certificadoInspecao(editor, rules),
        devolucaoNotaSaida(editor, rules),
        integracao(editor, rules) {}

  // The pointers lead to this object's own members: they own nothing and are valid only while the
  // struct lives and stays at its address. The vector itself is built anew at each call.
  std::vector<TabUnit*> Todas() {
    return {&gerais,
            &estoque,
            &pedido,
            &faturamento,
            &frete,
            &expedicao,
            &recepcaoProdutos,
            &icms,
            &creditoCobranca,
            &certificadoInspecao,
            &devolucaoNotaSaida,
            &integracao};
  }

  // Members are constructed in this declaration order, whatever the initialiser list says, and
  // destroyed in reverse, so keep the two lists in step.
  Gerais gerais;
  Estoque estoque;
  Pedido pedido;
  Faturamento faturamento;
  Frete frete;
  Expedicao expedicao;
  RecepcaoProdutos recepcaoProdutos;
  Icms icms;
  CreditoCobranca creditoCobranca;
  CertificadoInspecao certificadoInspecao;
  DevolucaoNotaSaida devolucaoNotaSaida;
  Integracao integracao;
};

}  // namespace erp::parameters::tabs
