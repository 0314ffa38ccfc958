/*
 * Checks the general settings of the row being saved: the packing-list date limit, the transfer
 * category and the discount condition. The functions store nothing themselves; they read columns,
 * query the database where a rule spans other tables, and refuse through RecusaErro. The transfer
 * category is handled in two steps, the shared CategoriaPedido check and then a test of its
 * operation.
 */
#include "parameters/record/checks/Gerais.h"

#include "parameters/record/checks/Comum.h"

namespace erp::parameters {

void LimiteDataRomaneio(const RegistroEmGravacao& r) {
  // A limit of 0 days is refused and 1 is the smallest whole number accepted; with the switch off
  // the number of days is ignored.
  if (r.Numero(QStringLiteral("LIMITA_DATA_ROMANEIO")) == 1 &&
      r.Numero(QStringLiteral("DIAS_DATA_ROMANEIO")) <= 0) {
    r.RecusaErro(QStringLiteral(
        "Verifique! a Quantidade de Dias para Limitar a Data do Romaneio deve ser maior que 0"));
  }
}

void CategoriaTransferencia(const RegistroEmGravacao& r) {
  CategoriaPedido(r, QStringLiteral("CATEGORIA_TRANSFERENCIA"), QStringLiteral("DBEdit57"));
}

void OperacaoCategoriaTransferencia(const RegistroEmGravacao& r) {
  if (r.Nulo(QStringLiteral("CATEGORIA_TRANSFERENCIA"))) return;
  // Existing as an order category is not enough for transfers: its OPERACAO must also be 'R'. A
  // null category was let through above, as the setting is optional.
  if (!Existe(r,
              QStringLiteral("SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO \"CÓDIGO\" FROM "
                             "VORTA_VEN.CATEGORIA_PEDIDO C WHERE C.OPERACAO = 'R' AND "
                             "C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO"),
              {{QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"),
                r.Campo(QStringLiteral("CATEGORIA_TRANSFERENCIA")).AsValue()}})) {
    r.RecusaErro(QStringLiteral("Categoria de Saída de Transferência inválida! "));
  }
}

void CondicaoDescontoPorCliente(const RegistroEmGravacao& r) {
  if (r.Texto(QStringLiteral("CONDICAO_DESCONTO")) != QLatin1String("C")) return;
  // Here a found row means failure. The query groups the company's discount conditions by client
  // and keeps clients that appear more than once: with clients 7, 7 and 9, the group of 7 counts 2
  // and the change is refused.
  if (Existe(r,
             QStringLiteral("SELECT CODIGO_CLIENTE FROM VORTA_VEN.CONDICAO_DESCONTO WHERE "
                            "CODIGO_EMPRESA = :CODIGO_EMPRESA GROUP BY CODIGO_CLIENTE HAVING "
                            "COUNT(CODIGO_CLIENTE) > 1"),
             {{QStringLiteral("CODIGO_EMPRESA"),
               r.Campo(QStringLiteral("CODIGO_EMPRESA")).AsValue()}})) {
    r.RecusaErro(
        QStringLiteral("Não é possível definir a Condição de Desconto por Cliente pois no "
                       "cadastro de Desconto por Condição existem clientes cadastrados "
                       "mais de uma vez! Verifique!"));
  }
}

}  // namespace erp::parameters
