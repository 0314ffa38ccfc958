// Every SQL text that the screens send as written, translated for the embedded database and run on
// a fresh demo database with plausible parameter values. A failure here means that the schema
// lacks an object or column the screens use, or that the translation is wrong.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QStringList>
#include <map>
#include <vector>

#include "DemoDatabase.h"
#include "platform/sql/Translator.h"

using erp::testing::DemoDatabase;

namespace {

struct Lookup {
  const char* column;                                      // stored column of the parameter row
  const char* table;                                       // referenced table (ERP name)
  const char* key;                                         // its key column
  std::vector<std::pair<const char*, const char*>> shown;  // alias, source column
};

// The look-up columns that the browse screen reads with every parameter row.
const std::vector<Lookup>& Lookups() {
  static const std::vector<Lookup> lookups = {
      {"NUMERO_JOB_INADIMPLENCIA",
       "DBA_JOBS",
       "JOB",
       {{"DESC_ULTIMA_EXEC_INADIMPLE", "LAST_DATE"}, {"DESC_PROXIMA_EXEC_INADIMPLE", "NEXT_DATE"}}},
      {"NUMERO_JOB_INATIVIDADE",
       "DBA_JOBS",
       "JOB",
       {{"DESC_ULTIMA_EXEC_INATIVIDADE", "LAST_DATE"},
        {"DESC_PROXIMA_EXEC_INATIVIDADE", "NEXT_DATE"}}},
      {"NUMERO_JOB_PONTUALIDADE",
       "DBA_JOBS",
       "JOB",
       {{"DESC_ULTIMA_EXEC_PONTUALIDADE", "LAST_DATE"},
        {"DESC_PROXIMA_EXEC_PONTUALIDADE", "NEXT_DATE"}}},
      {"NUMERO_JOB_MAIOR_ACUMULO",
       "DBA_JOBS",
       "JOB",
       {{"DESC_ULTIMA_EXEC_MAC", "LAST_DATE"}, {"DESC_PROXIMA_EXEC_MAC", "NEXT_DATE"}}},
      {"NUMERO_JOB_MAIOR_EXPOSICAO",
       "DBA_JOBS",
       "JOB",
       {{"DESC_ULTIMA_EXEC_MEC", "LAST_DATE"}, {"DESC_PROXIMA_EXEC_MEC", "NEXT_DATE"}}},
      {"CODIGO_BAIXA_DEVOLUCAO",
       "VORTA_FIN.TIPO_BAIXA",
       "CODIGO_TIPO_BAIXA",
       {{"DESCRICAO_BAIXA_DEVOLUCAO", "DESCRICAO"}}},
      {"CODIGO_INDICE_TAXA_CUSTO",
       "VORTA_FIN.INDICE",
       "CODIGO_INDICE",
       {{"DESCRICAO_INDICE_TAXA_CUSTO", "DESCRICAO"}}},
      {"EMPRESA_LOCAL_ICMSST_ANT",
       "VORTA_FIS.EMPRESA",
       "CODIGO_EMPRESA",
       {{"EMPRESA_ICMS_ANT", "RAZAO_SOCIAL"}}},
      {"CODIGO_EMPRESA_LOCAL",
       "VORTA_FIS.EMPRESA",
       "CODIGO_EMPRESA",
       {{"EMPRESA_LOCAL", "RAZAO_SOCIAL"}}},
      {"CODIGO_EMPRESA_LOCAL_RECEBER",
       "VORTA_FIS.EMPRESA",
       "CODIGO_EMPRESA",
       {{"EMPRESA_LOCAL_RECEBER", "RAZAO_SOCIAL"}}},
      {"SEQUENCIAL_TRANSPORTADORA",
       "VORTA_VEN.TRANSPORTADORA",
       "SEQUENCIAL_TRANSPORTADORA",
       {{"RAZAO_SOCIAL_TRANSPORTADORA", "RAZAO_SOCIAL"}}},
      {"TRANSPORTADORA_TRANSFERENCIA",
       "VORTA_VEN.TRANSPORTADORA",
       "SEQUENCIAL_TRANSPORTADORA",
       {{"DESC_TRANSPORTADORA_TRANSF", "RAZAO_SOCIAL"}}},
      {"CATEGORIA_TRANSFERENCIA",
       "VORTA_VEN.CATEGORIA_PEDIDO",
       "SEQUENCIAL_CATEGORIA_PEDIDO",
       {{"DESC_CATEGORIA_TRANSF", "DESCRICAO"}}},
      {"CATEGORIA_ENTRADA",
       "VORTA_MAT.CATEGORIA_NOTA_ENTRADA",
       "SEQUENCIAL_CATEGORIA_ENTRADA",
       {{"DESCRICAO_CATEGORIA_ENTRADA", "DESCRICAO"}}},
      {"SITUACAO_CLIENTE_AUTO_BLOQUEIO",
       "VORTA_FIN.SITUACAO_CLIENTE",
       "SEQUENCIAL_SITUACAO_CLIENTE",
       {{"CODIGO_SITUACAO", "CODIGO_SITUACAO"}, {"DESCRICAO_SITUACAO", "DESCRICAO"}}},
      {"SITUACAO_CLIENTE_DESBLOQUEADO",
       "VORTA_FIN.SITUACAO_CLIENTE",
       "SEQUENCIAL_SITUACAO_CLIENTE",
       {{"CODIGO_SITUACAO_DESBLOQUEIO", "CODIGO_SITUACAO"},
        {"DESCRICAO_SITUACAO_DESBLOQUEIO", "DESCRICAO"}}},
      {"SITUACAO_CLIENTE_INATIVO",
       "VORTA_FIN.SITUACAO_CLIENTE",
       "SEQUENCIAL_SITUACAO_CLIENTE",
       {{"CODIGO_SITUACAO_INATIVO", "CODIGO_SITUACAO"},
        {"DESCRICAO_SITUACAO_INATIVO", "DESCRICAO"}}},
      {"SITUACAO_CLIENTE_PRECADASTRADO",
       "VORTA_FIN.SITUACAO_CLIENTE",
       "SEQUENCIAL_SITUACAO_CLIENTE",
       {{"COD_SIT_CLI_PRECAD", "CODIGO_SITUACAO"}, {"DESC_SIT_CLI_PRECAD", "DESCRICAO"}}},
      {"ALMOXARIFADO_PADRAO",
       "VORTA_MAT.ALMOXARIFADO",
       "CODIGO_ALMOXARIFADO",
       {{"DESCRICAO_ALMOXARIFADO", "NOME"}}},
      {"FORNECEDOR_ICMS",
       "VORTA_MAT.FORNECEDOR",
       "CODIGO_FORNECEDOR",
       {{"RAZAO_SOCIAL_FORNECEDOR_ICMS", "RAZAO_SOCIAL"}}},
      {"CODIGO_FORNECEDOR_ICMSST_ANT",
       "VORTA_MAT.FORNECEDOR",
       "CODIGO_FORNECEDOR",
       {{"RAZAO_SOCIAL_FORN_ICMS_ANT", "RAZAO_SOCIAL"}}},
      {"EMPENHO_ICMS",
       "VORTA_GER.EMPENHO",
       "CODIGO_EMPENHO",
       {{"DESCRICAO_EMPENHO_ICMS", "DESCRICAO"}}},
      {"OBJETO_CUSTO_ICMS",
       "VORTA_GER.OBJETO_CUSTO",
       "CODIGO_OBJETO_CUSTO",
       {{"DESCRICAO_OBJETO_ICMS", "DESCRICAO"}}},
      {"ESPECIE_TITULO_ICMS",
       "VORTA_FIN.ESPECIE_TITULO",
       "SEQUENCIAL_ESPECIE_TITULO",
       {{"DESCRICAO_ESPECIE_ICMS", "DESCRICAO"}, {"CODIGO_ESPECIE", "CODIGO_ESPECIE"}}},
      {"ESPECIE_TITULO_MEIA_NOTA",
       "VORTA_FIN.ESPECIE_TITULO",
       "SEQUENCIAL_ESPECIE_TITULO",
       {{"DESCRICAO_ESPECIE_MEIA_NOTA", "DESCRICAO"},
        {"CODIGO_ESPECIE_MEIA_NOTA", "CODIGO_ESPECIE"}}},
      {"ESPECIE_TITULO_ICMSST_ANT",
       "VORTA_FIN.ESPECIE_TITULO",
       "SEQUENCIAL_ESPECIE_TITULO",
       {{"DESCRICAO_ESPECIE_ANT", "DESCRICAO"}, {"CODIGO_ESPECIE_ANT", "CODIGO_ESPECIE"}}},
      {"SEQUENCIAL_ESPECIE_TIT_FRETE",
       "VORTA_FIN.ESPECIE_TITULO",
       "SEQUENCIAL_ESPECIE_TITULO",
       {{"DESC_ESPECIE_COB_TIT_FRETE", "DESCRICAO"}}},
      {"ESPECIE_COBRANCA_MEIA_NOTA",
       "VORTA_FIN.ESPECIE_COBRANCA",
       "ID_ESPECIE_COBRANCA",
       {{"DESCRICAO_ESPECIE_COBRANCA", "DESCRICAO"}}},
      {"CFOP_FRETE_DE",
       "VORTA_MAT.NATUREZA_OPERACAO",
       "CODIGO_NATUREZA_OPERACAO",
       {{"DESC_NATUREZA_DE", "NOME"}}},
      {"CFOP_FRETE_FE",
       "VORTA_MAT.NATUREZA_OPERACAO",
       "CODIGO_NATUREZA_OPERACAO",
       {{"DESC_NATUREZA_FE", "NOME"}}},
      {"CATEGORIA_FRETE_VENDA",
       "VORTA_MAT.CATEGORIA_NOTA_ENTRADA",
       "SEQUENCIAL_CATEGORIA_ENTRADA",
       {{"DESC_CATEGORIA_FRETE_VENDA", "DESCRICAO"}}},
      {"CATEGORIA_FRETE_TRANSFERENCIA",
       "VORTA_MAT.CATEGORIA_NOTA_ENTRADA",
       "SEQUENCIAL_CATEGORIA_ENTRADA",
       {{"DESC_CATEGORIA_FRETE_TRANSF", "DESCRICAO"}}},
      {"EMPENHO_FRETE",
       "VORTA_GER.EMPENHO",
       "CODIGO_EMPENHO",
       {{"DESC_EMPENHO_FRETE", "DESCRICAO"}}},
      {"FORNECEDOR_FRETE",
       "VORTA_MAT.FORNECEDOR",
       "CODIGO_FORNECEDOR",
       {{"DESC_FORNECEDOR_FRETE", "RAZAO_SOCIAL"}}},
      {"CFOP_NOTA_FRETE_DE",
       "VORTA_MAT.NATUREZA_OPERACAO",
       "CODIGO_NATUREZA_OPERACAO",
       {{"DESC_NATUREZA_DE_N", "NOME"}}},
      {"CFOP_NOTA_FRETE_FE",
       "VORTA_MAT.NATUREZA_OPERACAO",
       "CODIGO_NATUREZA_OPERACAO",
       {{"DESC_NATUREZA_FE_N", "NOME"}}},
      {"FORNECEDOR_TITULO_FRETE",
       "VORTA_MAT.FORNECEDOR",
       "CODIGO_FORNECEDOR",
       {{"DESC_FORNECEDOR_TITULO_FRETE", "RAZAO_SOCIAL"}}},
      {"ID_CATEGORIA_VIAGEM",
       "VORTA_FRO.CATEGORIA_VIAGEM",
       "ID_CATEGORIA_VIAGEM",
       {{"CODIGO_CATEGORIA_VIAGEM", "CODIGO"}, {"DESC_CATEGORIA_VIAGEM", "DESCRICAO"}}},
      {"SEQUENCIAL_TIPO_DESPESA",
       "VORTA_FRO.TIPO_DESPESA",
       "SEQUENCIAL_TIPO_DESPESA",
       {{"CODIGO_DESPESA", "CODIGO_DESPESA"}, {"DESCRICAO_DESPESA", "DESCRICAO"}}},
      {"SEQUENCIAL_TIPO_DESPESA_DESCAR",
       "VORTA_FRO.TIPO_DESPESA",
       "SEQUENCIAL_TIPO_DESPESA",
       {{"CODIGO_DESPESA_DESCARGA", "CODIGO_DESPESA"},
        {"DESCRICAO_DESPESA_DESCARGA", "DESCRICAO"}}},
      {"CODIGO_BAIXA_CANCELAMENTO_NOTA",
       "VORTA_FIN.TIPO_BAIXA",
       "CODIGO_TIPO_BAIXA",
       {{"DESC_BAIXA_CANCELAMENTO_NOTA", "DESCRICAO"}}},
      {"TABELA_PRECO_ESTOQUE",
       "VORTA_VEN.TABELA_PRECO",
       "SEQUENCIAL_TABELA_PRECO",
       {{"DESC_TABELA_PRECO", "DESCRICAO"}, {"NUMERO_TABELA", "NUMERO_TABELA"}}},
      {"CODIGO_INSTRUCAO_CANCELAMENTO",
       "VORTA_FIN.INSTRUCAO_COBRANCA",
       "CODIGO_INSTRUCAO_COBRANCA",
       {{"DESC_INSTRUCAO_CANCELAMENTO", "DESCRICAO"}}},
      {"CODIGO_INSTRUCAO_COBRANCA",
       "VORTA_FIN.INSTRUCAO_COBRANCA",
       "CODIGO_INSTRUCAO_COBRANCA",
       {{"DESC_INSTRUCAO_COBRANCA", "DESCRICAO"}}},
      {"FORNECEDOR_IMPORT_FRETE",
       "VORTA_MAT.FORNECEDOR",
       "CODIGO_FORNECEDOR",
       {{"DESC_FORNECEDOR_IMPORT_FRETE", "RAZAO_SOCIAL"}}},
      {"CATEGORIA_FRETE_SAIDA",
       "VORTA_VEN.CATEGORIA_PEDIDO",
       "SEQUENCIAL_CATEGORIA_PEDIDO",
       {{"DESC_CATEGORIA_FRETE_SAIDA", "DESCRICAO"}}},
      {"CODIGO_INDICE_TITULO_FRETE",
       "VORTA_FIN.INDICE",
       "CODIGO_INDICE",
       {{"DESC_INDICE_TITULO_FRETE", "DESCRICAO"}}},
      {"EMPENHO_RECEBER_DE_FRETE",
       "VORTA_GER.EMPENHO",
       "CODIGO_EMPENHO",
       {{"DESC_EMPENHO_REC_DE_FRETE", "DESCRICAO"}}},
      {"EMPENHO_RECEBER_FE_FRETE",
       "VORTA_GER.EMPENHO",
       "CODIGO_EMPENHO",
       {{"DESC_EMPENHO_REC_FE_FRETE", "DESCRICAO"}}},
      {"OBJETO_CUSTO_RECEBER_FRETE",
       "VORTA_GER.OBJETO_CUSTO",
       "CODIGO_OBJETO_CUSTO",
       {{"DESC_OBJETO_CUSTO_REC_FRETE", "DESCRICAO"}}},
      {"OBJETO_CUSTO_ICMSST_ANT",
       "VORTA_GER.OBJETO_CUSTO",
       "CODIGO_OBJETO_CUSTO",
       {{"NOME_OBJETO_CST_ANT", "DESCRICAO"}}},
      {"ESPECIE_COBRANCA_FRETE",
       "VORTA_FIN.ESPECIE_COBRANCA",
       "ID_ESPECIE_COBRANCA",
       {{"DESC_ESPECIE_COBRANCA_FRETE", "DESCRICAO"}}},
      {"CODIGO_AGENTE_RECEBER_FRETE",
       "VORTA_FIN.REPRESENTANTE",
       "CODIGO_REPRESENTANTE",
       {{"NOME_AGENTE_RECEBER_FRETE", "RAZAO_SOCIAL"}}},
      {"ID_LAYOUT_TESTEIRA_RECEPCAO",
       "VORTA_VEN.LAYOUT_EXP",
       "ID_LAYOUT_EXP",
       {{"DESCRICAO_LAYOUT_TST_RECEPCAO", "DESCRICAO"}}},
      {"ID_LAYOUT_TENDAL_RECEPCAO",
       "VORTA_VEN.LAYOUT_EXP",
       "ID_LAYOUT_EXP",
       {{"DESCRICAO_LAYOUT_TND_RECEPCAO", "DESCRICAO"}}},
      {"ID_LAYOUT_ETQ_CAMINHAO",
       "VORTA_VEN.LAYOUT_EXP",
       "ID_LAYOUT_EXP",
       {{"DESCRICAO_LAYOUT_ETQ_CAMINHAO", "DESCRICAO"}}},
      {"ID_LAYOUT_ETQ_CARRINHO",
       "VORTA_VEN.LAYOUT_EXP",
       "ID_LAYOUT_EXP",
       {{"DESCRICAO_LAYOUT_ETQ_CARRINHO", "DESCRICAO"}}},
      {"CONTA_CONTABIL_ICMSST_ANT",
       "VORTA_FIS.CONTA_CONTABIL",
       "CODIGO_CONTA_CONTABIL",
       {{"NOME_CONTA_ICMS_ANT", "DESCRICAO"}, {"CONTA", "CONTA"}}},
      {"ALMOXARIFADO_DEVOLUCAO",
       "VORTA_MAT.ALMOXARIFADO",
       "CODIGO_ALMOXARIFADO",
       {{"NOME_ALMOXARIFADO_DEVOLUCAO", "NOME"}}},
      {"TIPO_MOV_ARMAZENAGEM",
       "VORTA_MAT.TIPO_MOVIMENTACAO",
       "CODIGO_TIPO_MOVIMENTACAO",
       {{"DESCRICAO_TIPO_MOVIMENTO", "DESCRICAO"}}},
      {"TIPO_MOV_DEV_ARMAZEM",
       "VORTA_MAT.TIPO_MOVIMENTACAO",
       "CODIGO_TIPO_MOVIMENTACAO",
       {{"DESCRICAO_TIPO_MOVIMENTO_DEV", "DESCRICAO"}}},
      {"ALMOXARIFADO_ESTOQUE_NOTA",
       "VORTA_MAT.ALMOXARIFADO",
       "CODIGO_ALMOXARIFADO",
       {{"NOME_ALMOXARIFADO_ESTOQUE_NOTA", "NOME"}}},
      {"TIPO_MOVIMENTACAO_IMPORTACAO",
       "VORTA_MAT.TIPO_MOVIMENTACAO",
       "CODIGO_TIPO_MOVIMENTACAO",
       {{"DESCRICAO_TIPO_MOV_IMPORTACAO", "DESCRICAO"}}},
      {"INSTRUCAO_COB_CANCELAMENTO",
       "VORTA_FIN.INSTRUCAO_COBRANCA",
       "CODIGO_INSTRUCAO_COBRANCA",
       {{"DESC_CANC_COBRANCA_TITULO", "DESCRICAO"},
        {"GERA_ESTORNO_COMISSAO", "GERA_ESTORNO_COMISSAO"}}},
      {"OCORRENCIA_PAGAR_CANCELAMENTO",
       "VORTA_FIN.OCORRENCIA_PAGAR",
       "ID_OCORRENCIA_PAGAR",
       {{"DESC_OCORRENCIA_CANCELAMENTO", "DESCRICAO"}}},
      {"ESPECIE_COMISSAO_CANCELAMENTO",
       "VORTA_FIN.ESPECIE_COMISSAO",
       "SEQUENCIAL_ESPECIE_COMISSAO",
       {{"DESC_ESPECIE_CANCEL", "NOME"}, {"CODIGO_ESPECIE_CREDITO", "CODIGO_ESPECIE"}}},
      {"LAYOUT_ETQ_CLIENTE_EXPEDICAO",
       "VORTA_VEN.LAYOUT_EXP",
       "ID_LAYOUT_EXP",
       {{"DESCRICAO_LAYOUT_CLI_EXPEDICAO", "DESCRICAO"}}},
      {"SEQUENCIAL_CATEGORIA_PEDIDO_RE",
       "VORTA_VEN.CATEGORIA_PEDIDO",
       "SEQUENCIAL_CATEGORIA_PEDIDO",
       {{"DESCRICAO_CATEGORIA_PEDIDO_RE", "DESCRICAO"}}},
      {"SEQUENCIAL_TABELA_PRECO_RE",
       "VORTA_VEN.TABELA_PRECO",
       "SEQUENCIAL_TABELA_PRECO",
       {{"CODIGO_CODIGO_TABELA_PRECO_RE", "CODIGO_TABELA_PRECO"},
        {"NUMERO_TABELA_RE", "NUMERO_TABELA"},
        {"DESCRICAO_TABELA_PRECO_RE", "DESCRICAO"}}},
      {"SEQUENCIAL_CONDICAO_PAGTO_RE",
       "VORTA_VEN.CONDICAO_PAGAMENTO",
       "SEQUENCIAL_CONDICAO_PAGAMENTO",
       {{"CODIGO_CONDICAO_PAGTO_RE", "CODIGO_CONDICAO_PAGAMENTO"},
        {"DESCRICAO_CONDICAO_PGTO_RE", "DESCRICAO"}}},
      {"ID_ESPECIE_COBRANCA_REMESSA",
       "VORTA_FIN.ESPECIE_COBRANCA",
       "ID_ESPECIE_COBRANCA",
       {{"DESCRICAO_ESPECIE_COBRANCA_RE", "DESCRICAO"}}},
      {"EMITENTE_ID_ENTIDADE",
       "VORTA_VEN.ENTIDADE",
       "ID_ENTIDADE",
       {{"CODIGO_EMITENTE", "CODIGO_ENTIDADE"}, {"RAZAO_EMITENTE", "NOME"}}},
      {"TIPO_MOV_ESTOQUE_CANCELAMENTO",
       "VORTA_MAT.TIPO_MOVIMENTACAO",
       "CODIGO_TIPO_MOVIMENTACAO",
       {{"DESC_MOV_CANCELAMENTO_ESTORNO", "DESCRICAO"}}},
      {"ALMOXARIFADO_PRODUTO_1",
       "VORTA_MAT.ALMOXARIFADO",
       "CODIGO_ALMOXARIFADO",
       {{"CODIGO_ALMOX_PRODUTO_01", "CODIGO_ALMOXARIFADO"},
        {"DESCRICAO_ALMOX_PRODUTO_01", "NOME"}}},
      {"ALMOXARIFADO_PRODUTO_2",
       "VORTA_MAT.ALMOXARIFADO",
       "CODIGO_ALMOXARIFADO",
       {{"CODIGO_ALMOX_PRODUTO_02", "CODIGO_ALMOXARIFADO"},
        {"DESCRICAO_ALMOX_PRODUTO_02", "NOME"}}},
      {"ALMOXARIFADO_PRODUTO_3",
       "VORTA_MAT.ALMOXARIFADO",
       "CODIGO_ALMOXARIFADO",
       {{"CODIGO_ALMOX_PRODUTO_03", "CODIGO_ALMOXARIFADO"},
        {"DESCRICAO_ALMOX_PRODUTO_03", "NOME"}}},
      {"ALMOXARIFADO_PRODUTO_4",
       "VORTA_MAT.ALMOXARIFADO",
       "CODIGO_ALMOXARIFADO",
       {{"CODIGO_ALMOX_PRODUTO_04", "CODIGO_ALMOXARIFADO"},
        {"DESCRICAO_ALMOX_PRODUTO_04", "NOME"}}},
      {"ALMOXARIFADO_PRODUTO_5",
       "VORTA_MAT.ALMOXARIFADO",
       "CODIGO_ALMOXARIFADO",
       {{"CODIGO_ALMOX_PRODUTO_05", "CODIGO_ALMOXARIFADO"},
        {"DESCRICAO_ALMOX_PRODUTO_05", "NOME"}}},
      {"ALMOXARIFADO_PRODUTO_6",
       "VORTA_MAT.ALMOXARIFADO",
       "CODIGO_ALMOXARIFADO",
       {{"CODIGO_ALMOX_PRODUTO_06", "CODIGO_ALMOXARIFADO"},
        {"DESCRICAO_ALMOX_PRODUTO_06", "NOME"}}},
      {"ALMOXARIFADO_PRODUTO_7",
       "VORTA_MAT.ALMOXARIFADO",
       "CODIGO_ALMOXARIFADO",
       {{"CODIGO_ALMOX_PRODUTO_07", "CODIGO_ALMOXARIFADO"},
        {"DESCRICAO_ALMOX_PRODUTO_07", "NOME"}}},
      {"ALMOXARIFADO_PRODUTO_8",
       "VORTA_MAT.ALMOXARIFADO",
       "CODIGO_ALMOXARIFADO",
       {{"CODIGO_ALMOX_PRODUTO_08", "CODIGO_ALMOXARIFADO"},
        {"DESCRICAO_ALMOX_PRODUTO_08", "NOME"}}},
      {"ALMOXARIFADO_PRODUTO_9",
       "VORTA_MAT.ALMOXARIFADO",
       "CODIGO_ALMOXARIFADO",
       {{"CODIGO_ALMOX_PRODUTO_09", "CODIGO_ALMOXARIFADO"},
        {"DESCRICAO_ALMOX_PRODUTO_09", "NOME"}}},
      {"ALMOXARIFADO_PRODUTO_10",
       "VORTA_MAT.ALMOXARIFADO",
       "CODIGO_ALMOXARIFADO",
       {{"CODIGO_ALMOX_PRODUTO_10", "CODIGO_ALMOXARIFADO"},
        {"DESCRICAO_ALMOX_PRODUTO_10", "NOME"}}},
      {"ALMOXARIFADO_PADRAO_RECEPCAO",
       "VORTA_MAT.ALMOXARIFADO",
       "CODIGO_ALMOXARIFADO",
       {{"DESCRICAO_ALMOX_DEFAULT", "NOME"}}},
      {"ID_AUTO_TEXTO_TARA_LOGISTICA",
       "VORTA.AUTO_TEXTO",
       "ID_AUTO_TEXTO",
       {{"DESC_AUTO_TEXTO_TARA_LOG", "NOME"}}},
      {"ID_AUTO_TEXTO_EXPED_LOGISTICA",
       "VORTA.AUTO_TEXTO",
       "ID_AUTO_TEXTO",
       {{"DESC_AUTO_TEXTO_EXPED_LOG", "NOME"}}},
      {"ID_AUTO_TEXTO_SAFE_TRACE",
       "VORTA.AUTO_TEXTO",
       "ID_AUTO_TEXTO",
       {{"DESC_AUTO_TEXTO_SAFE_TRACE", "NOME"}}},
      {"RETENCAO_ICMS_FRETE_CFOP",
       "VORTA_MAT.NATUREZA_OPERACAO",
       "CODIGO_NATUREZA_OPERACAO",
       {{"RETENCAO_ICMS_FRETE_CFOP_DESC", "NOME"}}},
      {"ID_AUTO_TEXTO", "VORTA.AUTO_TEXTO", "ID_AUTO_TEXTO", {{"DESC_AUTO_TEXTO_TITULO", "NOME"}}},
      {"ID_DOCUMENTO_TERMO_COMPROMISSO",
       "VORTA.MODELO_DOCUMENTO",
       "ID_MODELO_DOCUMENTO",
       {{"DESCRICAO_TERMO_COMPROMISSO", "DESCRICAO"}}},
      {"ID_ESPECIE_COBRANCA_PADRAO",
       "VORTA_FIN.ESPECIE_COBRANCA",
       "ID_ESPECIE_COBRANCA",
       {{"DESC_ESPECIE_COBRANCA_PADRAO", "DESCRICAO"}}},
      {"ID_TIPO_DESPESA_PEDAGIO",
       "VORTA_FRO.TIPO_DESPESA",
       "SEQUENCIAL_TIPO_DESPESA",
       {{"CODIGO_DESPESA_PEDAGIO", "CODIGO_DESPESA"}, {"DESCRICAO_DESPESA_PEDAGIO", "DESCRICAO"}}},
      {"DESPESA_TAXA_ENTREGA",
       "VORTA_FRO.TIPO_DESPESA",
       "SEQUENCIAL_TIPO_DESPESA",
       {{"CODIGO_DESPESA_TAXA_ENTREGA", "CODIGO_DESPESA"},
        {"DESCRICAO_DESPESA_TAXA_ENTREGA", "DESCRICAO"}}},
      {"ID_API_INTEGRACAO_SMS",
       "VORTA_MAT.INTEGRACAO_API",
       "ID_INTEGRACAO_API",
       {{"NOME_API_INTEGRACAO_SMS", "NOME"}}},
      {"ID_AUTO_TEXTO_SMS", "VORTA.AUTO_TEXTO", "ID_AUTO_TEXTO", {{"NOME_AUTO_TEXTO_SMS", "NOME"}}},
      {"ID_API_INTEGRACAO_LINK_CURTO",
       "VORTA_MAT.INTEGRACAO_API",
       "ID_INTEGRACAO_API",
       {{"NOME_API_INTEGRACAO_LINK_CURTO", "NOME"}}},
      {"CONTA_COMPENSACAO_DEV",
       "VORTA_FIN.CONTA_CORRENTE",
       "SEQUENCIAL_CONTA_CORRENTE",
       {{"CONTA_BANCARIA", "NUMERO_CONTA"}, {"DESCRICAO_CONTA", "NOME"}}},
      {"TIPO_BAIXA_COMPEN_DEV_RECEBER",
       "VORTA_FIN.TIPO_BAIXA",
       "CODIGO_TIPO_BAIXA",
       {{"DESCRICAO_RECEBER", "DESCRICAO"}}},
      {"TIPO_BAIXA_COMPEN_DEV_PAGAR",
       "VORTA_FIN.TIPO_BAIXA",
       "CODIGO_TIPO_BAIXA",
       {{"DESCRICAO_PAGAR", "DESCRICAO"}}},
      {"ID_AUTO_TEXTO_EMAIL_CAMPANHA",
       "VORTA.AUTO_TEXTO",
       "ID_AUTO_TEXTO",
       {{"NOME_AUTO_TEXTO_EMAIL_CAMPANHA", "NOME"}}},
      {"ID_AUTO_TEXTO_EXPED_FAT_EMAIL",
       "VORTA.AUTO_TEXTO",
       "ID_AUTO_TEXTO",
       {{"DESC_AUTO_TXT_EXPED_FAT_EMAIL", "NOME"}}},
      {"SEQUENCIAL_TIPO_CLIENTE",
       "VORTA_FIN.TIPO_CLIENTE",
       "SEQUENCIAL_TIPO_CLIENTE",
       {{"DETALHE_TIPO_CLIENTE", "DETALHES"},
        {"DESCRICAO_TIPO_CLIENTE", "DESCRICAO"},
        {"CODIGO_TIPO_CLIENTE", "CODIGO_TIPO_CLIENTE"}}},
      {"ID_TIPO_ATENDIMENTO",
       "VORTA_VEN.TIPO_ATENDIMENTO",
       "ID_TIPO_ATENDIMENTO",
       {{"DESCRICAO_TIPO_ATENDIMENTO", "DESCRICAO"}}},
      {"ID_CLIENTE_METRAGEM",
       "VORTA_FIN.CLIENTE_METRAGEM",
       "ID_CLIENTE_METRAGEM",
       {{"DESCRICAO_CLIENTE_METRAGEM", "DESCRICAO"}}},
      {"ID_CLIENTE_FUNCIONARIOS",
       "VORTA_FIN.CLIENTE_FUNCIONARIOS",
       "ID_CLIENTE_FUNCIONARIOS",
       {{"DESCRICAO_CLIENTE_FUNCIONARIO", "DESCRICAO"}}},
      {"ID_PUBLICO_VENDAS",
       "VORTA_VEN.PUBLICO_VENDAS",
       "ID_PUBLICO_VENDAS",
       {{"DESCRICAO_PUBLICO_VENDAS", "DESCRICAO"}}},
      {"ID_CANAL_VENDAS",
       "VORTA_VEN.CANAL_VENDAS",
       "ID_CANAL_VENDAS",
       {{"DESCRICAO_CANAL_VENDAS", "DESCRICAO"}}},
      {"ID_CLIENTE_NIVEIS",
       "VORTA_FIN.CLIENTE_NIVEIS",
       "ID_CLIENTE_NIVEIS",
       {{"DESCRICAO_NIVEIS", "DESCRICAO"}}},
      {"ID_CLIENTE_TAMANHO",
       "VORTA_FIN.CLIENTE_TAMANHO",
       "ID_CLIENTE_TAMANHO",
       {{"DESCRICAO_CLIENTE_TAMANHO", "DESCRICAO"}}},
      {"ID_TIPO_CADASTRO",
       "VORTA_FIN.TIPO_CADASTRO",
       "ID_TIPO_CADASTRO",
       {{"CODIGO_TIPO_CADASTRO", "CODIGO"}, {"DESCRICAO_TIPO_CADASTRO", "DESCRICAO"}}},
      {"CODIGO_REPRESENTANTE",
       "VORTA_FIN.REPRESENTANTE",
       "CODIGO_REPRESENTANTE",
       {{"NOME_FANTASIA_AGENTE", "NOME_FANTASIA"}}},
      {"SEQUENCIAL_REGIAO_VENDA",
       "VORTA_FIN.REGIAO_VENDA",
       "SEQUENCIAL_REGIAO_VENDA",
       {{"DESCRICAO_REGIAO_VENDA", "NOME"}}},
      {"ID_AUTO_TEXTO_LIBERACAO_PRECO",
       "VORTA.AUTO_TEXTO",
       "ID_AUTO_TEXTO",
       {{"DESC_AUTO_TEXTO_LIB_PRECO", "NOME"}}},
      {"ID_DESTINO_RECEPCAO",
       "VORTA_VEN.DESTINO_RECEPCAO_PRODUTO",
       "ID_DESTINO_RECEPCAO_PRODUTO",
       {{"CODIGO_DESTINO", "CODIGO_DESTINO"}, {"DESC_DESTINO_RECEP", "DESCRICAO"}}},
      {"ID_LAYOUT_ETIQUETA_LOTE_RECEP",
       "VORTA_VEN.LAYOUT_EXP",
       "ID_LAYOUT_EXP",
       {{"DESC_LAYOUT_ETQ_LOTE_RECEP", "DESCRICAO"}}},
      {"ID_CAMARA_SEPARACAO", "VORTA_MAT.CAMARA", "ID_CAMARA", {{"DESCRICAO_CAMARA", "DESCRICAO"}}},
      {"ID_AUTO_TEXTO_LOGISTICA",
       "VORTA.AUTO_TEXTO",
       "ID_AUTO_TEXTO",
       {{"DESC_AUTO_TEXTO_EMAIL", "NOME"}}},
      {"ID_SETOR_INDUSTRIA",
       "VORTA_PCP.SETOR_INDUSTRIA",
       "ID_SETOR_INDUSTRIA",
       {{"CODIGO_SETOR", "CODIGO_SETOR"}, {"DESCRICAO_SETOR", "DESCRICAO"}}},
      {"ID_MOTIVO_BLOQUEIO",
       "VORTA_PCP.MOTIVO_BLOQUEIO",
       "ID_MOTIVO_BLOQUEIO",
       {{"CODIGO_MOTIVO_BLOQUEIO", "CODIGO_MOTIVO_BLOQUEIO"}, {"DESCRICAO_MOTIVO", "DESCRICAO"}}},
      {"ID_INTEGRACAO_API_MULTI_CTE",
       "VORTA_MAT.INTEGRACAO_API",
       "ID_INTEGRACAO_API",
       {{"DESC_INTEGRACAO_API_MULTI_CTE", "NOME"}}},
      {"LAYOUT_CLIENTE_CARNE_OSSO",
       "VORTA_VEN.LAYOUT_EXP",
       "ID_LAYOUT_EXP",
       {{"DESCRICAO_LAYOUT_CLIENTE_OSSO", "DESCRICAO"}}},
      {"MULTICTE_OBJETO_CUSTO",
       "VORTA_GER.OBJETO_CUSTO",
       "CODIGO_OBJETO_CUSTO",
       {{"DESCR_OBJETO_CUSTO_MC", "DESCRICAO"}}},
      {"MULTICTE_CONTA_CONTABIL",
       "VORTA_FIS.CONTA_CONTABIL",
       "CONTA",
       {{"DESCR_CONTA_CONTABIL_MC", "DESCRICAO"}}},
      {"MULTICTE_CATEGORIA",
       "VORTA_MAT.CATEGORIA_NOTA_ENTRADA",
       "SEQUENCIAL_CATEGORIA_ENTRADA",
       {{"DESCR_CATEGORIA_CTE", "DESCRICAO"}}},
      {"MULTICTE_COMP_CATEGORIA",
       "VORTA_MAT.CATEGORIA_NOTA_ENTRADA",
       "SEQUENCIAL_CATEGORIA_ENTRADA",
       {{"DESCR_CATEGORIA_CTE_COMPL", "DESCRICAO"}}},
      {"ID_API_CARGA_PATHFIND",
       "VORTA_MAT.INTEGRACAO_API",
       "ID_INTEGRACAO_API",
       {{"DSC_API_CARGA_PATHFIND", "NOME"}}},
      {"TIPO_IMPOSTO_FUNDEINFRA",
       "VORTA_FIS.TIPO_IMPOSTO",
       "CODIGO_TIPO_IMPOSTO",
       {{"DESCRICAO_IMPOSTO", "DESCRICAO"}}},
      {"ID_API_CARGA_TRAFEGUS",
       "VORTA_MAT.INTEGRACAO_API",
       "ID_INTEGRACAO_API",
       {{"DSC_API_CARGA_TRAFEGUS", "NOME"}}},
  };
  return lookups;
}

// Columns read with a starting value.
const std::map<QString, QString>& StartingValues() {
  static const std::map<QString, QString> values = {
      {"UTILIZA_CONTROLE_CSN", "0"},           {"EXIBE_PROD_PAI_COMPOSICAO", "0"},
      {"REVALIDAR_VALOR_PEDIDO_MIN_EXP", "0"}, {"COTA_FATURAMENTO_ATE", "0"},
      {"OBRIGA_INF_HORARIO_RECEBIMENTO", "0"}, {"TIPO_VALIDACAO_DATA_ENTREGA", "'R'"},
      {"EXPEDICAO_MANUAL_SIMPLIFICADA", "0"},  {"ALCADA_APROVAR_AVFINANCEIRA", "0"},
      {"HORA_SAIDA_FATURAMENTO", "0"},         {"TIPO_DIAS_MAXIMO_ENTREGA", "'C'"},
      {"APROVAR_DESBLOQ_INADIMPLENTE", "0"},   {"APROVAR_DESBLOQUEIO_INATIVOS", "0"},
      {"FIFO_DESCONTAR_QTD_RESERVADA", "0"},   {"ATIVA_BLOQUEIO_DEVOLUCAO", "0"},
      {"SEPARACAO_PRODUTOS_POR_LOTE", "0"},    {"PREENCHER_CEP_AUTOMATICAMENTE", "0"},
      {"PED_EXIBIR_OBS_CORPO", "0"},           {"DESCONSIDERA_FRETE_BASE_IPI", "0"},
      {"PED_EXIBIR_OBS_FATURAMENTO", "0"},     {"ROTEIRIZACAO_CROSSDOCKING", "0"},
      {"CASA_DECIMAL_QUANTIDADE_NFE", "0"},
  };
  return values;
}

using Params = std::map<QString, QVariant>;

class ScreenSql : public DemoDatabase {
 protected:
  // Translates and runs one Oracle text; returns the rows of a query.
  std::vector<std::vector<QVariant>> Run(const QString& oracle, const Params& params) {
    std::shared_ptr<const erp::sql::Translation> t;
    try {
      t = erp::sql::TranslateForSqlite(oracle);
    } catch (const std::exception& e) {
      ADD_FAILURE() << "translation failed: " << e.what() << "\n" << oracle.toStdString();
      return {};
    }
    const auto reader = [&params](const QString& name) {
      const auto it = params.find(name);
      return it == params.end() ? QVariant() : it->second;
    };
    switch (t->kind) {
      case erp::sql::Translation::Kind::NoOp:
        return {};
      case erp::sql::Translation::Kind::Block:
        try {
          erp::sql::EmbeddedServices::RunBlock(db_, *t, reader);
        } catch (const std::exception& e) {
          ADD_FAILURE() << e.what() << "\n" << oracle.toStdString();
        }
        return {};
      case erp::sql::Translation::Kind::Statement:
        break;
    }
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = t->sql.toUtf8();
    if (sqlite3_prepare_v2(db_, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sqlite3_errmsg(db_) << "\n"
                    << oracle.toStdString() << "\n--> " << sql.constData();
      return {};
    }
    for (int i = 1; i <= sqlite3_bind_parameter_count(stmt); ++i) {
      const QString name = QString::fromUtf8(sqlite3_bind_parameter_name(stmt, i)).mid(1).toUpper();
      const QVariant v = reader(name);
      if (!params.count(name)) {
        ADD_FAILURE() << "no value for :" << name.toStdString();
      }
      if (v.isNull()) {
        sqlite3_bind_null(stmt, i);
      } else if (v.typeId() == QMetaType::Double) {
        sqlite3_bind_double(stmt, i, v.toDouble());
      } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
        sqlite3_bind_int64(stmt, i, v.toLongLong());
      } else {
        const QByteArray text = v.toString().toUtf8();
        sqlite3_bind_text(stmt, i, text.constData(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
      }
    }
    std::vector<std::vector<QVariant>> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      std::vector<QVariant> row;
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        row.push_back(sqlite3_column_type(stmt, c) == SQLITE_NULL
                          ? QVariant()
                          : QVariant(QString::fromUtf8(
                                reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)))));
      }
      rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
      ADD_FAILURE() << sqlite3_errmsg(db_) << "\n" << oracle.toStdString();
    }
    sqlite3_finalize(stmt);
    return rows;
  }
};

struct Case {
  const char* sql;
  Params params;
  int expectedRows = -1;  // -1: any
};

TEST_F(ScreenSql, EveryVerbatimTextRunsOnTheDemoDatabase) {
  const QDateTime day(QDate(2025, 3, 10), QTime(0, 0));
  const std::vector<Case> cases = {
      {"BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;", {{"EMPRESA", 1.0}}},
      {"SET ROLE VORTA_USER IDENTIFIED BY ABCDEFGHIJKLMNOPQRSTUVWXYZ012", {}},
      {"BEGIN VORTA.SET_NLS_PARAMETERS; END;", {}},
      {"SELECT TR.RAZAO_SOCIAL FROM VORTA_VEN.ENTIDADE E, VORTA_VEN.TRANSPORTADORA TR WHERE "
       "TR.SEQUENCIAL_TRANSPORTADORA = :1\nAND (E.ID_ENTIDADE = TR.ID_ENTIDADE)",
       {{"1", 1.0}},
       1},
      {"SELECT DESCRICAO FROM VORTA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :1",
       {{"1", 3.0}},
       1},
      {"SELECT UTILIZA_ICMS_ST_ANTECIPADO FROM VORTA.CONFIG_VORTA", {}, 1},
      {"SELECT PLANO_CONTAS_UNIFICADO FROM VORTA.CONFIG_VORTA", {}, 1},
      {"select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual", {}, 1},
      {"select user \"USER\" from dual", {}, 1},
      {"SELECT VORTA_VEN.SQ_PERMISSAO_CANCELAR_ROMANEIO.NEXTVAL SEQUENCIAL FROM DUAL", {}, 1},
      {"SELECT VORTA_VEN.SQ_parametro_estacao_expedicao.NEXTVAL SEQUENCIAL FROM DUAL", {}, 1},
      {"SELECT vorta_ven.seq_parametros_fornecedor_uf.NEXTVAL SEQUENCIAL FROM DUAL", {}, 1},
      {"SELECT SYSDATE \"Data\" FROM DUAL", {}, 1},
      {" select ativa \n   from vorta_ven.entidade \n  where id_entidade = :id_entidade ",
       {{"ID_ENTIDADE", 1.0}},
       1},
      {"SELECT ativo FROM vorta_ven.layout_exp WHERE id_layout_exp = :id_layout_exp",
       {{"ID_LAYOUT_EXP", 2.0}},
       1},
      {"SELECT NVL(vorta.pkg_vorta.get_NO_INSERT,0) NO_INSERT, "
       "NVL(vorta.pkg_vorta.get_NO_UPDATE,0) "
       "NO_UPDATE, NVL(vorta.pkg_vorta.get_NO_DELETE,0) NO_DELETE from DUAL",
       {},
       1},
      // The search dialog wraps a list's statement, then adds its WHERE and ORDER BY lines.
      {"SELECT * FROM (\nselect /*PRG#4512*/ ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\" "
       "from VORTA_VEN.LAYOUT_EXP WHERE ativo = 1\n)\n/* Clausula WHERE */\nWHERE "
       "Upper(\"Descrição\") LIKE :VALOR\n/* Clausula ORDER BY */\nORDER BY \"Código\"",
       {{"VALOR", "%ETIQUETA DE C%"}},
       4},
      {"SELECT * FROM (\nSELECT codigo_despesa \"Código\",        descricao \"Descrição\"      "
       "FROM vorta_fro.tipo_despesa    WHERE tipo_despesa = 'C'     ORDER BY codigo_despesa        "
       " "
       "\n)\n/* Clausula WHERE */\nWHERE Lower(\"Descrição\") LIKE :VALOR\n/* Clausula ORDER BY "
       "*/\nORDER BY \"Descrição\"",
       {{"VALOR", "%frete%"}},
       1},
      {"SELECT P.CODIGO_EMPRESA, P.ID_SETOR_INDUSTRIA, P.ID_MOTIVO_BLOQUEIO, P.OBSERVACAO FROM "
       "VORTA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
       {{"CODIGO_EMPRESA", 1.0}},
       1},
      {"SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO \"CÓDIGO\" FROM VORTA_VEN.CATEGORIA_PEDIDO C WHERE "
       "C.OPERACAO = 'R' AND C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO",
       {{"SEQUENCIAL_CATEGORIA_PEDIDO", 3.0}},
       1},
      {"SELECT E.CODIGO_EMPENHO FROM VORTA_GER.EMPENHO E WHERE E.ATIVO = 1 AND "
       "E.TIPO_EMPENHO_FINANCEIRO = 1 AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO",
       {{"CODIGO_EMPENHO", 1.0}},
       1},
      {"SELECT ATIVA FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = "
       ":SEQUENCIAL_CATEGORIA_ENTRADA",
       {{"SEQUENCIAL_CATEGORIA_ENTRADA", 2.0}},
       1},
      {"SELECT T.SEQUENCIAL_TIPO_DESPESA, T.DESCRICAO, T.TIPO_DESPESA FROM VORTA_FRO.TIPO_DESPESA "
       "T "
       "WHERE T.CODIGO_DESPESA = :CODIGO_DESPESA",
       {{"CODIGO_DESPESA", "001"}},
       1},
      {"SELECT * FROM (SELECT tb.codigo_empresa, (tb.numero_tabela||' - '||tb.descricao) tabela, "
       "COUNT(tb.numero_tabela) over(PARTITION BY tb.numero_tabela) qtd_tabelas FROM "
       "vorta_ven.tabela_preco tb WHERE tb.codigo_empresa = "
       "decode(:descentralizada,1,:codigo_empresa,tb.codigo_empresa)) WHERE qtd_tabelas > 1",
       {{"DESCENTRALIZADA", 0.0}, {"CODIGO_EMPRESA", 1.0}},
       2},
      {"SELECT T.CODIGO_TIPO_MOVIMENTACAO, T.DESCRICAO FROM VORTA_MAT.TIPO_MOVIMENTACAO T, "
       "VORTA_MAT.ESPECIE E WHERE T.CODIGO_ESPECIE = E.CODIGO_ESPECIE AND "
       "T.CODIGO_TIPO_MOVIMENTACAO = :CODIGO_TIPO_MOVIMENTACAO AND T.OPERACAO = 'E' AND "
       "E.INCIDE_VALOR_CUSTO = 0 AND E.SOBREPOR_VALOR_CUSTO = 0",
       {{"CODIGO_TIPO_MOVIMENTACAO", 1.0}},
       1},
      {"SELECT CODIGO_CLIENTE FROM VORTA_VEN.CONDICAO_DESCONTO WHERE CODIGO_EMPRESA = "
       ":CODIGO_EMPRESA GROUP BY CODIGO_CLIENTE HAVING COUNT(CODIGO_CLIENTE) > 1",
       {{"CODIGO_EMPRESA", 1.0}},
       0},
      // Q_ValidaJob: the other companies that use a job, with their time.
      {"SELECT 1 HORARIO_JOB, '' DESC_HR_EXECUCAO_CANCEL_PED FROM VORTA_VEN.PARAMETROS P WHERE "
       "P.CODIGO_EMPRESA <> :CODIGO_EMPRESA AND P.NOTIFICAR_TITULO_VENCENDO = 1 AND :TIPO = 'N' "
       "UNION SELECT P.HR_EXECUCAO_JOB_CANCEL_PEDIDO HORARIO_JOB, "
       "substr(VORTA.CONVERTE_NUMERO_EM_HORAS(P.HR_EXECUCAO_JOB_CANCEL_PEDIDO),1,10) "
       "DESC_HR_EXECUCAO_CANCEL_PED FROM VORTA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA <> "
       ":CODIGO_EMPRESA AND P.CANCELAR_AUT_PEDIDOS = 1 AND :TIPO = 'P'",
       {{"CODIGO_EMPRESA", 1.0}, {"TIPO", "P"}}},
      {"SELECT 1 FROM DBA_JOBS WHERE JOB = 200001", {}, 1},
      {"BEGIN VORTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(200001); END;", {}},
      {"SELECT JOB JOB FROM DBA_JOBS , VORTA_VEN.PARAMETROS P WHERE JOB = "
       "P.NUMERO_JOB_INADIMPLENCIA",
       {},
       1},
      {"BEGIN VORTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(:numero_job); END;",
       {{"NUMERO_JOB", 300.0}}},
      {"SELECT max(JOB) maior_job FROM DBA_JOBS", {}, 1},
      {"BEGIN VORTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(:JOB); END;", {{"JOB", 301.0}}},
      {"BEGIN UPDATE VORTA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 0 WHERE ATIVO_SAFE_TRACE = 1 AND NOT "
       "EXISTS (SELECT 1 FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA AND "
       "INTEGRA_SAFE_TRACE = 1); END;",
       {{"CODIGO_EMPRESA", 1.0}}},
      {"SELECT JOB JOB FROM DBA_JOBS , VORTA_VEN.PARAMETROS P WHERE JOB = "
       "P.NUMERO_JOB_MAIOR_EXPOSICAO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
       {{"CODIGO_EMPRESA", 2.0}},
       1},
      {"SELECT 1 QTDE FROM DBA_JOBS WHERE JOB = :JOB", {{"JOB", 302.0}}, 1},
      {"BEGIN VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO(:JOB); END;",
       {{"JOB", 302.0}}},
      {"BEGIN VORTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(:JOB, :NEXT_DATE, :INTERVALO, :WHAT); "
       "END;",
       {{"JOB", 303.0},
        {"NEXT_DATE", day},
        {"INTERVALO", "trunc(SYSDATE) + 1 +  0.25"},
        {"WHAT",
         " begin      VORTA.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA;     COMMIT;  "
         "      end;             "}}},
      {"select calculo_faturamento from vorta.config_vorta t where calculo_faturamento = "
       "'METODO_M'",
       {},
       0},
      {"Select T.codigo From Vorta_Fin.tipo_cadastro_usuario U , Vorta_fin.Tipo_Cadastro T WHERE "
       "T.id_tipo_cadastro = U.id_tipo_cadastro AND T.codigo = :Codigo AND U.usuario = USER",
       {{"CODIGO", "PJ"}},
       1},
      {"SELECT 1 FROM VORTA.AUTO_TEXTO AT WHERE AT.ID_PROCESSO_NOTIFICACAO = 7 AND "
       "AT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO",
       {{"ID_AUTO_TEXTO", 7.0}},
       1},
      {"SELECT T.NOME, T.ID_AUTO_TEXTO, T.ID_PROCESSO_NOTIFICACAO FROM VORTA.AUTO_TEXTO T WHERE "
       "T.ID_AUTO_TEXTO = :ID_AUTO_TEXTO",
       {{"ID_AUTO_TEXTO", 2.0}},
       1},
      {"SELECT CODIGO_SETOR, DESCRICAO, ID_SETOR_INDUSTRIA, NVL(ATIVO,0)ATIVO FROM "
       "VORTA_PCP.SETOR_INDUSTRIA T WHERE CODIGO_SETOR = :CODIGO_SETOR",
       {{"CODIGO_SETOR", "01"}},
       1},
      {"SELECT ID_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, NVL(ATIVO,0)ATIVO FROM "
       "VORTA_PCP.MOTIVO_BLOQUEIO T WHERE CODIGO_MOTIVO_BLOQUEIO = :CODIGO_MOTIVO_BLOQUEIO",
       {{"CODIGO_MOTIVO_BLOQUEIO", "02"}},
       1},
      {"SELECT 1 FROM VORTA_MAT.INTEGRACAO_API IA WHERE IA.ID_INTEGRACAO_API = :ID_INTEGRACAO_API",
       {{"ID_INTEGRACAO_API", 3.0}},
       1},
      {"begin UPDATE VORTA_VEN.PARAMETROS SET DADOS_ADICIONAIS_DANFE = :DADOS_ADICIONAIS_DANFE "
       "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ; commit; end ;",
       {{"DADOS_ADICIONAIS_DANFE", "Pedido <numero_pedido>"}, {"CODIGO_EMPRESA", 1.0}}},
      {"SELECT CODIGO_EMPRESA, '('||to_char(codigo_empresa,'09')||') '||razao_social NOME FROM "
       "VORTA_FIS.EMPRESA WHERE VORTA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 ORDER BY RAZAO_SOCIAL",
       {},
       4},
      {"BEGIN VORTA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO(:P_CODIGO_EMPRESA,"
       ":P_ALCADA_APROVAR_AVFINANCEIRA,:P_APROVAR_DESBLOQUEIO_INATIVOS,"
       ":P_APROVAR_DESBLOQ_INADIMPLENTE); COMMIT; END;",
       {{"P_CODIGO_EMPRESA", 1.0},
        {"P_ALCADA_APROVAR_AVFINANCEIRA", 1.0},
        {"P_APROVAR_DESBLOQUEIO_INATIVOS", 0.0},
        {"P_APROVAR_DESBLOQ_INADIMPLENTE", 2.0}}},
      {"Delete from vorta_ven.parametros_nfe_contingencia p where p.id_param_nfe_contingencia = "
       ":id_param_nfe_contingencia",
       {{"ID_PARAM_NFE_CONTINGENCIA", 1.0}}},
      {"SELECT (CODIGO_ESPECIE||' - '||DESCRICAO) FROM VORTA_FIN.ESPECIE_TITULO WHERE "
       "SEQUENCIAL_ESPECIE_TITULO = :1",
       {{"1", 6.0}},
       1},
      {"SELECT (DESCRICAO) FROM VORTA_FIS.TIPO_IMPOSTO WHERE CODIGO_TIPO_IMPOSTO = :1",
       {{"1", 4.0}},
       1},
      {"select /*PRG#4512*/ ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\" from "
       "VORTA_VEN.LAYOUT_EXP WHERE ativo = 1",
       {},
       7},
      {"SELECT codigo_despesa \"Código\",        descricao \"Descrição\"      FROM "
       "vorta_fro.tipo_despesa    WHERE tipo_despesa = 'C'     ORDER BY codigo_despesa         ",
       {},
       2},
      {"SELECT ID_INTEGRACAO_API \"Código\", NOME \"Nome\" FROM VORTA_MAT.INTEGRACAO_API  ORDER BY "
       "NOME ",
       {},
       5},
      {"SELECT cl.codigo_cliente, cl.cgc, cl.razao_social\n  FROM vorta_fin.cliente cl\n WHERE "
       "cl.ativo_safe_trace =  1\n ORDER BY cl.razao_social ASC",
       {},
       -1},
      {"SELECT ATXT.ID_AUTO_TEXTO \"Código\",        ATXT.NOME  \"Descrição\",                   "
       "        ATXT.ASSUNTO \"Assunto\"                       FROM VORTA.AUTO_TEXTO ATXT        "
       "               WHERE ATXT.ID_PROCESSO_NOTIFICACAO = 7            ORDER BY "
       "ATXT.ID_AUTO_TEXTO ASC                  ",
       {},
       1},
      {"SELECT RS.CODIGO_REPRESENTANTE \"Código\",        RS.NOME_FANTASIA \"Fantasia\",        "
       "RS.CGC_CPF \"CPF/CNPJ\"   FROM VORTA_FIN.REPRESENTANTE RS ",
       {},
       3},
      {"SELECT TC.CODIGO_TIPO_CLIENTE \"Código\" ,         TC.DESCRICAO \"Descrição\"             "
       "FROM VORTA_FIN.TIPO_CLIENTE TC           order by tc.codigo_tipo_cliente          ",
       {},
       3},
      {"SELECT T.ID_CLIENTE_TAMANHO \"Código\" ,          T.DESCRICAO \"Descrição\"             "
       "FROM VORTA_FIN.CLIENTE_TAMANHO T        order by T.ID_CLIENTE_TAMANHO           ",
       {},
       3},
      {"SELECT C.ID_TIPO_ATENDIMENTO \"Código\",                C.DESCRICAO  \"Descrição\"        "
       "          FROM VORTA_VEN.TIPO_ATENDIMENTO C             ORDER BY C.ID_TIPO_ATENDIMENTO    "
       "            ",
       {},
       3},
      {"SELECT C.ID_CLIENTE_NIVEIS \"Código\",                C.DESCRICAO  \"Descrição\"          "
       "         FROM VORTA_FIN.CLIENTE_NIVEIS C            ORDER BY C.ID_CLIENTE_NIVEIS          "
       "     ",
       {},
       3},
      {"SELECT P.ID_PUBLICO_VENDAS \"Código\",                P.DESCRICAO  \"Descrição\"          "
       "      FROM VORTA_VEN.PUBLICO_VENDAS P             ORDER BY P.ID_PUBLICO_VENDAS          "
       "      ",
       {},
       4},
      {"SELECT IA.ID_INTEGRACAO_API \"Código\",        IA.NOME \"Descrição\"   FROM "
       "VORTA_MAT.INTEGRACAO_API IA ",
       {},
       5},
      {"SELECT cl.codigo_cliente \"Código\", cl.cgc \"CNPJ\", cl.razao_social \"Razão Social\"  "
       "FROM vorta_fin.cliente cl  WHERE cl.ativo_safe_trace = 0  ORDER BY cl.razao_social ASC",
       {},
       -1},
      {"BEGIN\n  UPDATE VORTA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = :ATIVO_SAFE_TRACE WHERE "
       "CODIGO_CLIENTE = :CODIGO_CLIENTE;\n  COMMIT;\nEND;",
       {{"ATIVO_SAFE_TRACE", 1.0}, {"CODIGO_CLIENTE", 2.0}}},
      {"Select /*PRG# 5998*/ ativa, visivel_financeiro from vorta_fis.conta_contabil \n Where "
       "conta = :conta ",
       {{"CONTA", "2102"}},
       1},
      {"SELECT SEQUENCIAL_CONTA_CORRENTE  \n  FROM VORTA_FIN.CONTA_CORRENTE   \n WHERE "
       "NUMERO_CONTA    = :CONTA   \n   AND CODIGO_EMPRESA  = :EMPRESA ",
       {{"CONTA", "0012345"}, {"EMPRESA", 1.0}},
       1},
      {"SELECT F.USERNAME \"Usuário\" FROM VORTA_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL AND "
       "F.CODIGO_EMPRESA = :CODIGO_EMPRESA  AND NOT EXISTS(SELECT 1 FROM "
       "VORTA_VEN.USUARIO_EXCECAO_HORARIO UE WHERE UE.USUARIO = F.USERNAME)",
       {{"CODIGO_EMPRESA", 1.0}},
       1},
      {"UPDATE VORTA_FIS.EMPRESA \n SET PARTICIPA_CREDITO_COBRANCA = :PARTICIPA_CREDITO_COBRANCA\n "
       "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
       {{"PARTICIPA_CREDITO_COBRANCA", 0.0}, {"CODIGO_EMPRESA", 2.0}}},
      {" BEGIN VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(:CLIENTE, "
       ":DATA_INICIO, :DATA_FIM);\n  COMMIT; end;",
       {{"CLIENTE", 0.0}, {"DATA_INICIO", day.addDays(-30)}, {"DATA_FIM", day}}},
      {" BEGIN VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO(:CLIENTE, "
       ":DATA_BASE);\n  COMMIT; end;",
       {{"CLIENTE", 3.0}, {"DATA_BASE", day}}},
      {"SELECT pexped.ID_PARAMETRO_ESTACAO_EXPEDICAO, pexped.PERMITE_CARNE_COM_OSSO, "
       "pexped.PERMITE_CAIXARIA, bal.estacao, bal.nome_alias FROM "
       "VORTA_VEN.PARAMETROS_ESTACAO_EXPEDICAO pexped, VORTA_PCP.PARAMETRO_BALANCA bal WHERE "
       "bal.ID_PARAMETRO_BALANCA = pexped.ID_PARAMETRO_BALANCA and pexped.codigo_empresa = "
       ":codigo_empresa and ((:filtra_carne_osso = 0) or ((:filtra_carne_osso = 1) and "
       "(pexped.permite_carne_com_osso = :permite_carne_com_osso))) and ((:filtra_caixaria = 0) or "
       "((:filtra_caixaria = 1) and (pexped.permite_caixaria = :permite_caixaria))) ORDER BY "
       "bal.estacao",
       {{"CODIGO_EMPRESA", 1.0},
        {"FILTRA_CARNE_OSSO", 1.0},
        {"PERMITE_CARNE_COM_OSSO", 1.0},
        {"FILTRA_CAIXARIA", 0.0},
        {"PERMITE_CAIXARIA", 0.0}},
       1},
      {"SELECT PR.CODIGO_PRODUTO \n      , PR.DESCRICAO\n      , P.CODIGO_EMPRESA\n      , "
       "P.SEQUENCIAL_PRODUTO\n      , P.ID_PARAMETRO_EXPEDICAO_TENDAL\n  FROM "
       "VORTA_VEN.PARAMETRO_EXPEDICAO_TENDAL  P ,\n             VORTA_VEN.PRODUTO PR \nWHERE "
       "P.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO \n AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
       {{"CODIGO_EMPRESA", 1.0}},
       1},
      {" SELECT /*PRG 8882*/ \n               USUARIO, \n               DATA_ALTERACAO,\n          "
       "     SUBSTR(VALOR_ATUAL,1,255) VALOR_ANTERIOR,\n               VALOR_ATUAL VERSAO\n   FROM "
       "VORTA.PARAMETRO_LOG\n WHERE NOME_TABELA  = 'VORTA_VEN.PARAMETROS'\n      AND NOME_CAMPO   "
       "= "
       "'DADOS_ADICIONAIS_DANFE'\n      AND CHAVE_TABELA = 'CODIGO_EMPRESA: '||:EMPRESA\n  ORDER "
       "BY "
       "DATA_ALTERACAO DESC",
       {{"EMPRESA", 1.0}},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    // Jobs that the drop steps find (the job of company 2's largest-exposure and delinquency).
    Exec(db_,
         "INSERT OR IGNORE INTO DBA_JOBS (JOB, WHAT, INTERVAL, NEXT_DATE) VALUES "
         "(200001, 'begin null; end;', 'SYSDATE + 1', '2025-03-11 06:00:00'), "
         "(300, 'x', 'y', NULL), (301, 'x', 'y', NULL), (302, 'x', 'y', NULL)");
    Exec(db_,
         "UPDATE VORTA_VEN__PARAMETROS SET NUMERO_JOB_MAIOR_EXPOSICAO = 302, "
         "NUMERO_JOB_INADIMPLENCIA = 300 WHERE CODIGO_EMPRESA = 2 AND NUMERO_JOB_INADIMPLENCIA IS "
         "NULL");
    const auto rows = Run(QString::fromUtf8(c.sql), c.params);
    if (c.expectedRows >= 0) {
      EXPECT_EQ(static_cast<int>(rows.size()), c.expectedRows);
    }
  }
  // The side effects that later screens rely on.
  EXPECT_EQ(Scalar(db_, "SELECT VORTA_PKG_VORTA_GET_EMPRESA()").toInt(), 1);
  EXPECT_EQ(Scalar(db_, "SELECT COUNT(*) FROM DBA_JOBS WHERE JOB = 303").toInt(), 1);
  EXPECT_EQ(Scalar(db_,
                   "SELECT COUNT(*) FROM VORTA_VEN__PARAMETROS_NFE_CONTINGENCIA "
                   "WHERE ID_PARAM_NFE_CONTINGENCIA = 1")
                .toInt(),
            0);
  EXPECT_EQ(Scalar(db_, "SELECT COUNT(*) FROM ERPDB_CHAMADA_ROTINA").toInt(), 3);
}

// The browse screen's query: every stored column, the look-ups, the job dates and the derived
// columns, restricted to the permitted companies. SQLite joins at most 64 tables in one SELECT and
// the row has 128 look-ups, so each look-up is a scalar subquery (an outer join by another name).
TEST_F(ScreenSql, BrowseQueryOpensWithEveryLookup) {
  QStringList select{QStringLiteral("P.CODIGO_EMPRESA"), QStringLiteral("E.RAZAO_SOCIAL")};
  const auto columns = Rows(db_,
                            "SELECT name FROM pragma_table_info('VORTA_VEN__PARAMETROS') "
                            "WHERE name NOT IN ('CODIGO_EMPRESA', 'OBSERVACAO')");
  EXPECT_EQ(columns.size(), 518u);
  for (const auto& row : columns) {
    const QString column = row[0].toString();
    const auto start = StartingValues().find(column);
    select << (start == StartingValues().end()
                   ? QStringLiteral("P.") + column
                   : QStringLiteral("NVL(P.%1, %2) %1").arg(column, start->second));
  }
  for (const Lookup& l : Lookups()) {
    QString condition = QStringLiteral("L.%1 = P.%2").arg(l.key, l.column);
    if (QString::fromUtf8(l.column) == u"MULTICTE_CONTA_CONTABIL") {
      condition += QStringLiteral(
          " AND (L.CODIGO_EMPRESA = P.CODIGO_EMPRESA OR L.CODIGO_EMPRESA IN (SELECT "
          "F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = "
          "P.CODIGO_EMPRESA) OR NVL(P.MULTICTE_CONTA_CONTABIL,0) = 0)");
    }
    for (const auto& [shownAs, source] : l.shown) {
      select << QStringLiteral("(SELECT L.%1 FROM %2 L WHERE %3) %4")
                    .arg(source, l.table, condition, shownAs);
    }
  }
  select << QStringLiteral(
      "CASE WHEN P.ID_AUTO_TEXTO_LIBERACAO_PRECO IS NULL THEN 0 ELSE 1 END "
      "UTILIZA_NOTIFICACAO_LIB_PRECO");
  for (const char* time : {"HORA_NOTIFICACAO_LEMBRETE_TIT", "HR_EXECUCAO_JOB_CANCEL_PEDIDO",
                           "HORA_BLOQUEIO_INADIMPLENCIA", "HR_EXECUCAO_MAIOR_EXPOSICAO"}) {
    select << QStringLiteral("substr(VORTA.CONVERTE_NUMERO_EM_HORAS(P.%1),1,10) DESC_%1").arg(time);
  }
  select << QStringLiteral(
      "(SELECT NVL(U.DBLINK, 'DBLink não cadastrado!') FROM VORTA_MAT.ALMOXARIFADO A LEFT JOIN "
      "VORTA.UNIDADE U ON U.CODIGO_EMPRESA = A.CODIGO_EMPRESA WHERE A.CODIGO_ALMOXARIFADO = "
      "P.ALMOXARIFADO_PRODUTO_1) DESCRICAO_DBLINK01");
  const QString sql = QStringLiteral("SELECT ") + select.join(QStringLiteral(",\n  ")) +
                      QStringLiteral(
                          "\nFROM VORTA_VEN.PARAMETROS P\nINNER JOIN VORTA_FIS.EMPRESA E ON "
                          "P.CODIGO_EMPRESA = E.CODIGO_EMPRESA") +
                      QStringLiteral(
                          "\nWHERE P.CODIGO_EMPRESA IN (SELECT X.CODIGO_EMPRESA FROM "
                          "VORTA.EMPRESAS_PERMITIDAS X)\nORDER BY P.CODIGO_EMPRESA");
  const auto rows = Run(sql, {});
  ASSERT_EQ(rows.size(), 3u);
  // Company 1 reads its names and warehouse link through the look-ups.
  const int lookupsBefore = 2 + 518;
  EXPECT_EQ(rows[0][0].toString(), "1");
  EXPECT_EQ(rows[0][1].toString(), QStringLiteral("Frigorífico Serra Azul Ltda."));
  EXPECT_EQ(rows[0].back().toString(), QStringLiteral("DBL_SERRA_AZUL_GYN"));
  EXPECT_GT(static_cast<int>(rows[0].size()), lookupsBefore + 128);
  // A user without company 3 does not see it.
  Exec(db_, "DELETE FROM ERPDB_USUARIO_EMPRESA WHERE CODIGO_EMPRESA = 3");
  EXPECT_EQ(Run(sql, {}).size(), 2u);
}

}  // namespace
