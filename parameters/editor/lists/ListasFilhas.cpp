/*
 * Declares, as constant data, the child lists of a sales-parameter editor and the other queries it
 * reads by name. A list entry ties a grid to its select, the table and key behind it, its columns
 * and its way of adding, removing and saving rows; a query entry holds a name, its SQL and, in
 * some, the company bind. Nothing here opens a query or touches a control: callers walk the two
 * tables through spans or look a list up by data set or grid name. The tables are built at compile
 * time, never change and are shared by all callers.
 */
#include "parameters/editor/lists/ListasFilhas.h"

#include <QString>

namespace erp::parameters {

namespace {

// The users an employee row names, not yet in the list's table for the row's company.
#define ERP_USUARIOS_FORA_DE(tabela) \
  u"SELECT F.USERNAME \"Usuário\"\n"                                                 \
  u"  FROM VORTA_RH.FUNCIONARIO F\n"                                                  \
  u" WHERE F.USERNAME IS NOT NULL\n"                                                  \
  u"   AND NOT EXISTS (SELECT 1 FROM " tabela u" L\n"                                 \
  u"                    WHERE L.USUARIO = F.USERNAME AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA)"

constexpr ListaFilhaDecl kListas[] = {
    // General tab, page "Permissões": users who may cancel picking lists.
    {
        .grade = u"grdCancelamentoRomaneio",
        .consulta = u"Q_CancelamentoRomaneio",
        .sql = u"SELECT P.ID_PERMISSAO_CANCELAR_ROMANEIO, P.CODIGO_EMPRESA, P.USUARIO\n"
               u"  FROM VORTA_VEN.PERMISSAO_CANCELAR_ROMANEIO P, VORTA_VEN.PARAMETROS PV\n"
               u" WHERE PV.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
               u"   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
        .tabela = u"VORTA_VEN.PERMISSAO_CANCELAR_ROMANEIO",
        .chave = u"ID_PERMISSAO_CANCELAR_ROMANEIO",
        .sequencia = u"VORTA_VEN.SQ_PERMISSAO_CANCELAR_ROMANEIO",
        .parametroEmpresa = u"CODIGO_EMPRESA",
        .colunaEmpresa = u"CODIGO_EMPRESA",
        .colunas = {{u"USUARIO", u"Usuário"}},
        .botaoAdiciona = u"B_AddUserCancelRomaneio",
        .botaoExclui = u"B_ExcluiUserCancelRomaneio",
        .adicao = ModoAdicao::PesquisaInsere,
        .pesquisaSql = ERP_USUARIOS_FORA_DE(u"VORTA_VEN.PERMISSAO_CANCELAR_ROMANEIO"),
        .colunaEscolha = u"USUARIO",
        .pergunta = u"Deseja excluir registro?",
        .perguntaComAviso = true,
    },
    // General tab, page "Permissões": users who may remove orders from picking lists.
    {
        .grade = u"grdRemocaoPedido",
        .consulta = u"Q_RemocaoPedido",
        .sql = u"SELECT P.ID_PERMISSAO_REMOV_PEDIDO_ROM, P.CODIGO_EMPRESA, P.USUARIO\n"
               u"  FROM VORTA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM P, VORTA_VEN.PARAMETROS PV\n"
               u" WHERE PV.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
               u"   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
        .tabela = u"VORTA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM",
        .chave = u"ID_PERMISSAO_REMOV_PEDIDO_ROM",
        .sequencia = u"VORTA_VEN.SQ_PERMISSAO_REMOV_PEDIDO_ROM",
        .parametroEmpresa = u"CODIGO_EMPRESA",
        .colunaEmpresa = u"CODIGO_EMPRESA",
        .colunas = {{u"USUARIO", u"Usuário"}},
        .botaoAdiciona = u"B_AddUserRemovePedido",
        .botaoExclui = u"B_ExcluiUserRemovePedido",
        .adicao = ModoAdicao::PesquisaInsere,
        .pesquisaSql = ERP_USUARIOS_FORA_DE(u"VORTA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM"),
        .colunaEscolha = u"USUARIO",
        .pergunta = u"Deseja excluir registro?",
        .perguntaComAviso = true,
    },
    // Order tab, "Cancelamento Pedido": sales agents with their own cancellation day count.
    {
        .grade = u"grdExcecaoAgentes",
        .consulta = u"Q_ExcecaoPorAgenteVendas",
        // The grid shows the agent's name before the days typed for it.
        .sql =
            u"SELECT E.ID_PARAMETROS_EXCECAO_AGT_CAN, E.CODIGO_EMPRESA, E.CODIGO_REPRESENTANTE,\n"
            u"       R.NOME_FANTASIA, E.DIAS_CANCELAMENTO\n"
            u"  FROM VORTA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN E, VORTA_FIN.REPRESENTANTE R\n"
            u" WHERE R.CODIGO_REPRESENTANTE = E.CODIGO_REPRESENTANTE\n"
            u"   AND E.CODIGO_EMPRESA = :codigo_empresa\n"
            u" ORDER BY E.CODIGO_REPRESENTANTE",
        .tabela = u"VORTA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN",
        .chave = u"ID_PARAMETROS_EXCECAO_AGT_CAN",
        .sequencia = u"VORTA_VEN.SQ_PARAMETROS_EXCECAO_AGT_CAN",
        .parametroEmpresa = u"codigo_empresa",
        .colunaEmpresa = u"CODIGO_EMPRESA",
        .colunas = {{u"CODIGO_REPRESENTANTE", u"Código"},
                    {u"NOME_FANTASIA", u"Razão Social"},
                    {u"DIAS_CANCELAMENTO", u"Dias Cancelamento", kColunaEditavel | kColunaInteira}},
        .somenteExibicao = u"NOME_FANTASIA",
        .novaLinha = {{u"DIAS_CANCELAMENTO", 0}},
        .botaoAdiciona = u"btnAdicionarExcecaoAgente",
        .botaoExclui = u"btnExcluirExcecaoAgente",
        .adicao = ModoAdicao::PesquisaInsere,
        .pesquisaSql =
            u"SELECT R.CODIGO_REPRESENTANTE \"Código\", R.NOME_FANTASIA \"Nome\"\n"
            u"  FROM VORTA_FIN.REPRESENTANTE R, VORTA_VEN.V_ENTIDADE E\n"
            u" WHERE E.ID_ENTIDADE = R.ID_ENTIDADE\n"
            u"   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN X\n"
            u"                    WHERE X.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
            u"                      AND X.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
            u" ORDER BY R.CODIGO_REPRESENTANTE",
        .colunaPadrao = 2,
        .colunaEscolha = u"CODIGO_REPRESENTANTE",
        .pergunta = u"Deseja excluir registro?",
        .gravacao = Gravacao::ComGrava,
    },
    // Order tab, "Data Entrega": the delivery-date rules of the tab chosen in the tab strip; its
    // buttons add and remove whole exceptions (the tab's hooks).
    {
        // The columns come in the grid's order: weekday, hour and days, "after" hour and days.
        .grade = u"cxGridDataEntregaPedidoDBTV",
        .consulta = u"Q_TabelaHorariosDataEntrega",
        .sql = u"SELECT DISTINCT\n"
               u"       CASE T.DIA_SEMANA WHEN 1 THEN 'Domingo' WHEN 2 THEN 'Segunda-Feira'\n"
               u"         WHEN 3 THEN 'Terça-Feira' WHEN 4 THEN 'Quarta-Feira'\n"
               u"         WHEN 5 THEN 'Quinta-Feira' WHEN 6 THEN 'Sexta-Feira'\n"
               u"         WHEN 7 THEN 'Sábado' END DESCRICAO_SEMANA,\n"
               u"       SUBSTR(VORTA.CONVERTE_NUMERO_EM_HORAS(T.ATE_HORARIO), 1, 5) "
               u"DESC_ATE_HORARIO,\n"
               u"       T.ATE_NUMERO_DIAS,\n"
               u"       SUBSTR(VORTA.CONVERTE_NUMERO_EM_HORAS(T.APOS_HORARIO), 1, 5) "
               u"DESC_APOS_HORARIO,\n"
               u"       T.APOS_NUMERO_DIAS, T.ID_PARAMETROS_DT_ENTREGA_PED, T.CODIGO_EMPRESA,\n"
               u"       T.DIA_SEMANA, T.ATE_HORARIO, T.APOS_HORARIO, T.SEQUENCIAL_REGIAO_VENDA,\n"
               u"       T.SEQUENCIAL_LINHA\n"
               u"  FROM VORTA_VEN.PARAMETROS_DT_ENTREGA_PED T\n"
               u" WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
               u"   AND ((:SEQUENCIAL_REGIAO_VENDA = 0 AND :SEQUENCIAL_LINHA = 0\n"
               u"         AND T.SEQUENCIAL_REGIAO_VENDA IS NULL AND T.SEQUENCIAL_LINHA IS NULL)\n"
               u"        OR T.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA\n"
               u"        OR T.SEQUENCIAL_LINHA = :SEQUENCIAL_LINHA)\n"
               u" ORDER BY T.DIA_SEMANA",
        .tabela = u"VORTA_VEN.PARAMETROS_DT_ENTREGA_PED",
        .chave = u"ID_PARAMETROS_DT_ENTREGA_PED",
        .sequencia = u"VORTA_VEN.SQ_PARAMETROS_DT_ENTREGA_PED",
        .parametroEmpresa = u"CODIGO_EMPRESA",
        .colunaEmpresa = u"CODIGO_EMPRESA",
        .colunas = {{u"DESCRICAO_SEMANA", u"Dia Semana"},
                    {u"DESC_ATE_HORARIO", u"Até Horário", kColunaEditavel},
                    {u"ATE_NUMERO_DIAS", u"Data Entrega Maior ou  Igual Data Emissão mais 'n' dias",
                     kColunaEditavel | kColunaInteira},
                    {u"DESC_APOS_HORARIO", u"Após Horário"},
                    {u"APOS_NUMERO_DIAS", u"Data Entrega Maior ou Igual Data Emissão mais 'n' dias",
                     kColunaInteira}},
        .somenteExibicao = u"DESC_ATE_HORARIO DESC_APOS_HORARIO DESCRICAO_SEMANA",
        .parametros = {{u"SEQUENCIAL_REGIAO_VENDA", 0}, {u"SEQUENCIAL_LINHA", 0}},
        .botaoAdiciona = u"btnAdicionarExcecaoRegiaoVenda",
        .botaoExclui = u"btnExcluirExcecaoRegiaoVenda",
        .adicao = ModoAdicao::Nenhum,
        .abertura = Abertura::PelaAba,
    },
    // Order tab, "Data Entrega" / "Exceções": users exempted from the delivery-date validation.
    {
        .grade = u"grdExcecoesUsuarioDataEntrega",
        .consulta = u"Q_ExcecoesUsuarioDataEntrega",
        .sql = u"SELECT ID_USUARIO_EXCECAO_DT_ENTREGA, CODIGO_EMPRESA, USUARIO\n"
               u"  FROM VORTA_VEN.USUARIO_EXCECAO_DT_ENTREGA\n"
               u" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
        .tabela = u"VORTA_VEN.USUARIO_EXCECAO_DT_ENTREGA",
        .chave = u"ID_USUARIO_EXCECAO_DT_ENTREGA",
        .sequencia = u"VORTA_VEN.SQ_USUARIO_EXCECAO_DT_ENTREGA",
        .parametroEmpresa = u"CODIGO_EMPRESA",
        .colunaEmpresa = u"CODIGO_EMPRESA",
        .colunas = {{u"USUARIO", u"Usuário"}},
        .botaoAdiciona = u"SpeedButton45",
        .botaoExclui = u"SpeedButton46",
        .adicao = ModoAdicao::PesquisaInsere,
        .pesquisaSql = ERP_USUARIOS_FORA_DE(u"VORTA_VEN.USUARIO_EXCECAO_DT_ENTREGA"),
        .colunaEscolha = u"USUARIO",
        .pergunta = u"Deseja excluir o registro?",
    },
    // Order tab, "Horário Digitação": users with their own order-entry hours (hour-exceptions
    // dialog).
    {
        .grade = u"cxgExcecoes",
        .consulta = u"Q_ExcecoesUsuarioPedidos",
        .sql = u"SELECT ID_USUARIO_EXCECAO_HORARIO, CODIGO_EMPRESA, USUARIO, HORARIO_INICIAL,\n"
               u"       HORARIO_FINAL, TO_CHAR(HORARIO_INICIAL, 'HH24:MI') DESC_HORARIO_INICIAL,\n"
               u"       TO_CHAR(HORARIO_FINAL, 'HH24:MI') DESC_HORARIO_FINAL\n"
               u"  FROM VORTA_VEN.USUARIO_EXCECAO_HORARIO\n"
               u" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
        .tabela = u"VORTA_VEN.USUARIO_EXCECAO_HORARIO",
        .chave = u"ID_USUARIO_EXCECAO_HORARIO",
        .sequencia = u"VORTA_VEN.SQ_USUARIO_EXCECAO_HORARIO",
        .parametroEmpresa = u"CODIGO_EMPRESA",
        .colunaEmpresa = u"CODIGO_EMPRESA",
        .colunas = {{u"USUARIO", u"Usuário"},
                    {u"DESC_HORARIO_INICIAL", u"Hora Inicial"},
                    {u"DESC_HORARIO_FINAL", u"Hora Final"}},
        .somenteExibicao = u"DESC_HORARIO_INICIAL DESC_HORARIO_FINAL",
        .botaoAdiciona = u"btnAdicionarHorarioPedido",
        .botaoExclui = u"btnExcluirHorarioPedido",
        .adicao = ModoAdicao::Dialogo,
        .dialogo = u"TF_ParametrosVendaDetalheExcecoesHorario",
        .pergunta = u"Deseja excluir registro?",
    },
    // Order tab, "Forma Expedição": users who may change the expedition form.
    {
        .grade = u"cxGRD_UsuarioFormaExpedicao",
        .consulta = u"Q_UsuarioFormaExpedicao",
        .sql = u"SELECT U.ID_USUARIO_FORMA_EXPEDICAO, U.CODIGO_EMPRESA, U.USUARIO\n"
               u"  FROM VORTA_VEN.USUARIO_FORMA_EXPEDICAO U, VORTA_VEN.PARAMETROS P\n"
               u" WHERE P.CODIGO_EMPRESA = U.CODIGO_EMPRESA\n"
               u"   AND U.CODIGO_EMPRESA = :CODIGO_EMPRESA",
        .tabela = u"VORTA_VEN.USUARIO_FORMA_EXPEDICAO",
        .chave = u"ID_USUARIO_FORMA_EXPEDICAO",
        .sequencia = u"VORTA_VEN.SQ_USUARIO_FORMA_EXPEDICAO",
        .parametroEmpresa = u"CODIGO_EMPRESA",
        .colunaEmpresa = u"CODIGO_EMPRESA",
        .colunas = {{u"USUARIO", u"Usuário"}},
        .botaoAdiciona = u"btn_adicionarUsuarioExpedicao",
        .botaoExclui = u"btn_ExcluirUsuarioExpedicao",
        .adicao = ModoAdicao::PesquisaInsere,
        .pesquisaSql = u"SELECT F.USERNAME \"Usuário\"\n"
                       u"  FROM VORTA_RH.FUNCIONARIO F\n"
                       u" WHERE LENGTH(TRIM(F.USERNAME)) > 0\n"
                       u"   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.USUARIO_FORMA_EXPEDICAO L\n"
                       u"                    WHERE L.USUARIO = F.USERNAME AND L.CODIGO_EMPRESA = "
                       u":CODIGO_EMPRESA)\n"
                       u" ORDER BY F.USERNAME",
        .colunaEscolha = u"USUARIO",
        .pergunta = u"Deseja excluir o registro?",
    },
    // Billing tab, NF-e "Autorização Pedido Contingência": contingency authorisation ranges, typed
    // in the grid.
    {
        .grade = u"DBGrid4",
        .consulta = u"Q_NFE_Contingencia",
        .sql =
            u"SELECT ID_PARAM_NFE_CONTINGENCIA, CODIGO_EMPRESA, NUMERO_AUTORIZACAO, DATA_INICIO,\n"
            u"       NUMERO_INICIAL, NUMERO_FINAL, QUANTIDADE, VENCIDO,\n"
            u"       CASE WHEN VENCIDO = 1 THEN 'Sim' ELSE 'Não' END DESCRICAO_VENCIDO\n"
            u"  FROM VORTA_VEN.PARAMETROS_NFE_CONTINGENCIA\n"
            u" WHERE CODIGO_EMPRESA = :codigo_empresa",
        .tabela = u"VORTA_VEN.PARAMETROS_NFE_CONTINGENCIA",
        .chave = u"ID_PARAM_NFE_CONTINGENCIA",
        .sequencia = u"VORTA_VEN.SQ_PARAM_NFE_CONTINGENCIA",
        .parametroEmpresa = u"codigo_empresa",
        .colunaEmpresa = u"CODIGO_EMPRESA",
        .colunas = {{u"NUMERO_AUTORIZACAO", u"Número Autorização", kColunaEditavel},
                    {u"DATA_INICIO", u"Data Início", kColunaEditavel},
                    {u"NUMERO_INICIAL", u"Número Inicial", kColunaEditavel | kColunaInteira},
                    {u"NUMERO_FINAL", u"Número Final", kColunaEditavel | kColunaInteira},
                    {u"DESCRICAO_VENCIDO", u"Vencido"},
                    {u"QUANTIDADE", u"Quantidade", kColunaInteira}},
        .somenteExibicao = u"DESCRICAO_VENCIDO",
        .novaLinha = {{u"VENCIDO", 0}, {u"DESCRICAO_VENCIDO", 0, u"Não"}},
        .botaoAdiciona = u"SpeedButton41",
        .botaoExclui = u"SpeedButton39",
        .adicao = ModoAdicao::Digitacao,
        .pergunta = u"Deseja excluir o registro?",
        .gravacao = Gravacao::ComGrava,
        .obrigatorias = {{u"NUMERO_AUTORIZACAO", u"É necessário informar o Número de Autorização"},
                         {u"DATA_INICIO", u"É necessário informar a Data Início"},
                         {u"NUMERO_INICIAL", u"É necessário informar o Número Inicial"},
                         {u"NUMERO_FINAL", u"É necessário informar o Número Final"}},
    },
    // Billing tab, NF-e "Autorização Download XML": entities authorised to download the XML.
    {
        .grade = u"cxGrid2",
        .consulta = u"Q_Autorizacao_Download_XML",
        .sql = u"SELECT A.ID_PARAMETROS_AUTORIZA_XML, A.CODIGO_EMPRESA, A.ID_ENTIDADE,\n"
               u"       E.CODIGO_ENTIDADE, E.NOME, E.TIPO_ENTIDADE,\n"
               u"       SUBSTR(CASE E.TIPO_ENTIDADE WHEN 'F' THEN VORTA.FORMATA_CPF(E.CPF_CNPJ)\n"
               u"                                   WHEN 'J' THEN VORTA.FORMATA_CNPJ(E.CPF_CNPJ)\n"
               u"              END, 1, 19) CPF_CNPJ\n"
               u"  FROM VORTA_VEN.PARAMETROS_AUTORIZA_XML A, VORTA_VEN.ENTIDADE E\n"
               u" WHERE E.ID_ENTIDADE = A.ID_ENTIDADE\n"
               u"   AND A.CODIGO_EMPRESA = :codigo_empresa\n"
               u" ORDER BY E.CODIGO_ENTIDADE",
        .tabela = u"VORTA_VEN.PARAMETROS_AUTORIZA_XML",
        .chave = u"ID_PARAMETROS_AUTORIZA_XML",
        .sequencia = u"VORTA_VEN.SQ_PARAMETROS_AUTORIZA_XML",
        .parametroEmpresa = u"codigo_empresa",
        .colunaEmpresa = u"CODIGO_EMPRESA",
        .colunas = {{u"CODIGO_ENTIDADE", u"Código Entidade"},
                    {u"NOME", u"Razão Social"},
                    {u"CPF_CNPJ", u"CNPJ/CPF"}},
        .somenteExibicao = u"CODIGO_ENTIDADE NOME TIPO_ENTIDADE CPF_CNPJ",
        .botaoAdiciona = u"btnAdicionaAutorizacaoDownloadXML",
        .botaoExclui = u"btnExcluiAutorizacaoDownloadXML",
        .adicao = ModoAdicao::PesquisaInsere,
        .pesquisaSql = u"SELECT V.CODIGO_ENTIDADE \"Código Entidade\", V.NOME \"Nome\", V.CPF_CNPJ "
                       u"\"CNPJ/CPF\",\n"
                       u"       V.ID_ENTIDADE \"ID Entidade\"\n"
                       u"  FROM VORTA_VEN.V_ENTIDADE V\n"
                       u" WHERE NOT EXISTS (SELECT 1 FROM VORTA_VEN.PARAMETROS_AUTORIZA_XML A\n"
                       u"                    WHERE A.ID_ENTIDADE = V.ID_ENTIDADE\n"
                       u"                      AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA)",
        .resultado = 4,
        .colunaPadrao = 2,
        .colunaEscolha = u"ID_ENTIDADE",
        .pergunta = u"Deseja excluir o registro?",
    },
    // Billing tab, generic invoice import: the product groups whose stock an imported invoice
    // takes out (a flag of the ERP's groups, the same for every company).
    {
        .grade = u"cxGrid1",
        .consulta = u"Q_GeraSaidaEstoque",
        .sql = u"SELECT G.BAIXA_ESTOQUE_IMPORTACAO_NOTA, G.CODIGO_FAMILIA, F.NOME NOME_FAMILIA,\n"
               u"       G.CODIGO_GRUPO, G.NOME NOME_GRUPO\n"
               u"  FROM VORTA_MAT.GRUPO G, VORTA_MAT.FAMILIA F\n"
               u" WHERE G.CODIGO_FAMILIA = F.CODIGO_FAMILIA\n"
               u"   AND EXISTS (SELECT 1 FROM VORTA_MAT.ALMOXARIFADO A\n"
               u"                WHERE A.CODIGO_ALMOXARIFADO = F.CODIGO_ALMOXARIFADO)\n"
               u" ORDER BY G.CODIGO_FAMILIA, G.CODIGO_GRUPO",
        .tabela = u"VORTA_MAT.GRUPO",
        .chave = u"CODIGO_FAMILIA CODIGO_GRUPO",
        // The mark has no title of its own (a blank one, so the column's name never shows).
        .colunas = {{u"BAIXA_ESTOQUE_IMPORTACAO_NOTA", u" ", kColunaEditavel | kColunaCaixa},
                    {u"CODIGO_FAMILIA", u"Famíla"},
                    {u"NOME_FAMILIA", u"Descrição"},
                    {u"CODIGO_GRUPO", u"Grupo"},
                    {u"NOME_GRUPO", u"Descrição"}},
        .somenteExibicao = u"NOME_FAMILIA NOME_GRUPO",
        .adicao = ModoAdicao::Nenhum,
        .gravacao = Gravacao::ComGrava,
        .abertura = Abertura::PelaAba,
    },
    // Billing tab, "Volume por Produto": products whose quantity is the invoice's volume count (a
    // flag of the ERP's products).
    {
        .grade = u"cxVolumeProduto",
        .consulta = u"Q_VolumeProduto",
        .sql = u"SELECT SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, ASSUME_VOLUME_NOTA\n"
               u"  FROM VORTA_VEN.PRODUTO\n"
               u" WHERE (SEQUENCIAL_PRODUTO = :sequencial_produto OR :sequencial_produto = 0)\n"
               u"   AND ASSUME_VOLUME_NOTA = :assume_volume_nota\n"
               u" ORDER BY DESCRICAO",
        .tabela = u"VORTA_VEN.PRODUTO",
        .chave = u"SEQUENCIAL_PRODUTO",
        .colunas = {{u"CODIGO_PRODUTO", u"Código"}, {u"DESCRICAO", u"Descrição"}},
        .parametros = {{u"sequencial_produto", 0}, {u"assume_volume_nota", 1}},
        .botaoAdiciona = u"btnAdicionaVolume",
        .botaoExclui = u"btnExcluirVolume",
        .adicao = ModoAdicao::PesquisaMarca,
        .pesquisaSql = u"SELECT SEQUENCIAL_PRODUTO \"Produto\", CODIGO_PRODUTO \"Código\",\n"
                       u"       DESCRICAO \"Descrição\"\n"
                       u"  FROM VORTA_VEN.PRODUTO\n"
                       u" WHERE ASSUME_VOLUME_NOTA = 0",
        .operador = 2,
        .marca = u"ASSUME_VOLUME_NOTA",
        .pergunta = u"Deseja excluir o registro?",
        .abertura = Abertura::PelaAba,
    },
    // Billing tab, "Frete" / "Modalidade": the ERP's NF-e freight modalities (freight-modality
    // dialog). In code order; a code that is no number is not converted (one such row would make
    // the whole list fail): it comes last, so that it is seen and can be removed.
    {
        .grade = u"cxGridModalidadeFrete",
        .consulta = u"Q_ModalidadeFrete",
        .sql = u"SELECT M.CODIGO_MODALIDADE_FRETE, M.DESCRICAO, M.TIPO_TRANSPORTE,\n"
               u"       CASE M.TIPO_TRANSPORTE WHEN 'P' THEN 'Próprio' WHEN 'T' THEN 'Terceiro'\n"
               u"                              WHEN 'X' THEN '-' END TIPO_TRANSPORTE_DESC\n"
               u"  FROM VORTA_FIS.MODALIDADE_FRETE_NFE M\n"
               u" ORDER BY CASE WHEN NVL(LENGTH(LTRIM(M.CODIGO_MODALIDADE_FRETE,\n"
               u"                                     '0123456789')), 0) = 0\n"
               u"               THEN TO_NUMBER(M.CODIGO_MODALIDADE_FRETE) END,\n"
               u"          M.CODIGO_MODALIDADE_FRETE",
        .tabela = u"VORTA_FIS.MODALIDADE_FRETE_NFE",
        .chave = u"CODIGO_MODALIDADE_FRETE",
        .colunas = {{u"CODIGO_MODALIDADE_FRETE", u"Código"},
                    {u"DESCRICAO", u"Descrição"},
                    {u"TIPO_TRANSPORTE_DESC", u"Tipo Transporte"}},
        .somenteExibicao = u"TIPO_TRANSPORTE_DESC",
        .botaoAdiciona = u"btnNovaModalidadeFrete",
        .botaoExclui = u"btnExcluirModalidadeFrete",
        .adicao = ModoAdicao::Dialogo,
        .dialogo = u"TF_ParametrosVendaDetalheModalidadeFrete",
        .pergunta = u"Deseja excluir registro?",
        .obrigatorias =
            {{u"CODIGO_MODALIDADE_FRETE",
              u"Atenção! É necessário informar a Código da Modalidade do Frete."},
             {u"DESCRICAO", u"Atenção! É necessário informar a Descrição da Modalidade do Frete."},
             {u"TIPO_TRANSPORTE",
              u"Atenção! É necessário informar a Tipo Transporte da Modalidade do Frete."}},
        .obrigatoriaComErro = true,
    },
    // Reception tab, "Permissões": users who may receive products past a third of their life.
    {
        .grade = u"grdUsuarioPermissaoRecep",
        .consulta = u"Q_PermissoesControleVida",
        .sql = u"SELECT P.ID_PERMIS_CONTROLE_VIDA_RECEP, P.CODIGO_EMPRESA, P.USUARIO\n"
               u"  FROM VORTA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP P, VORTA_VEN.PARAMETROS PV\n"
               u" WHERE PV.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
               u"   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
        .tabela = u"VORTA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP",
        .chave = u"ID_PERMIS_CONTROLE_VIDA_RECEP",
        .sequencia = u"VORTA_VEN.SQ_PERMIS_CONTROLE_VIDA_RECEP",
        .parametroEmpresa = u"CODIGO_EMPRESA",
        .colunaEmpresa = u"CODIGO_EMPRESA",
        .colunas = {{u"USUARIO",
                     u"Usuário com permissão para recepcionar produtos com mais de 1/3 vida "
                     u"decorrido"}},
        .botaoAdiciona = u"btnUsuarioPermissaoPedido",
        .botaoExclui = u"btnExcluiUsuarioRecep",
        .adicao = ModoAdicao::PesquisaInsere,
        .pesquisaSql = ERP_USUARIOS_FORA_DE(u"VORTA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP"),
        .colunaEscolha = u"USUARIO",
        .pergunta = u"Deseja excluir registro?",
        .perguntaComAviso = true,
    },
    // Credit tab, "Análise Crédito": approval authority bands (one list for every company; the
    // grid's menu adds and removes them).
    {
        .grade = u"Grid_Alcadas",
        .consulta = u"Qr_Alcada_Limite_Credito",
        .sql = u"SELECT ID_ALCADA_LIMITE_CREDITO, VALOR_INICIAL, VALOR_FINAL\n"
               u"  FROM VORTA_VEN.ALCADA_LIMITE_CREDITO\n"
               u" ORDER BY VALOR_INICIAL",
        .tabela = u"VORTA_VEN.ALCADA_LIMITE_CREDITO",
        .chave = u"ID_ALCADA_LIMITE_CREDITO",
        .sequencia = u"VORTA_VEN.SQ_ALCADA_LIMITE_CREDITO",
        .colunas = {{u"ID_ALCADA_LIMITE_CREDITO", u"ID"},
                    {u"VALOR_INICIAL", u"Valor Inicial", kColunaEditavel | kColunaValor},
                    {u"VALOR_FINAL", u"Valor Final", kColunaEditavel | kColunaValor}},
        .adicao = ModoAdicao::Digitacao,
        .pergunta = u"Deseja excluir registro?",
        .perguntaComAviso = true,
        .gravacao = Gravacao::ComGrava,
        .abertura = Abertura::PelaAba,
        .obrigatorias = {{u"VALOR_INICIAL",
                          u"Atenção! É obrigatório informar o Valor Inicial da Alçada."},
                         {u"VALOR_FINAL",
                          u"Atenção! É obrigatório informar o Valor Final da Alçada."}},
    },
    // Credit tab: the users authorised in the current band.
    {
        .grade = u"Grid_UsuarioAutorizados",
        .consulta = u"Qr_Alcada_Limite_Credito_Usuario",
        .sql =
            u"SELECT ID_ALCADA_LIMITE_CREDITO_USUAR, ID_ALCADA_LIMITE_CREDITO, USUARIO, OPERACAO\n"
            u"  FROM VORTA_VEN.ALCADA_LIMITE_CREDITO_USUARIO\n"
            u" WHERE ID_ALCADA_LIMITE_CREDITO = :ID_ALCADA_LIMITE_CREDITO\n"
            u" ORDER BY USUARIO",
        .tabela = u"VORTA_VEN.ALCADA_LIMITE_CREDITO_USUARIO",
        .chave = u"ID_ALCADA_LIMITE_CREDITO_USUAR",
        .sequencia = u"VORTA_VEN.SQ_ALCADA_LIMITE_CREDITO_USUAR",
        .colunas = {{u"USUARIO", u"Usuário", kColunaEditavel},
                    {u"OPERACAO", u"Operação", kColunaEditavel}},
        .novaLinha = {{u"OPERACAO", 0, u"A"}},
        .adicao = ModoAdicao::Digitacao,
        .pergunta = u"Deseja excluir registro?",
        .perguntaComAviso = true,
        .gravacao = Gravacao::ComGrava,
        .abertura = Abertura::PelaAba,
        .obrigatorias = {{u"USUARIO", u"Atenção! É obrigatório informar o Usuário."},
                         {u"OPERACAO", u"Atenção! É obrigatório informar a Operação."}},
        .mestre = u"Qr_Alcada_Limite_Credito",
        .chaveMestre = u"ID_ALCADA_LIMITE_CREDITO",
    },
    // Credit tab, "Análise Crédito": users who may request and approve credit limits.
    {
        .grade = u"gridAnaliseCredito",
        .consulta = u"Q_AnaliseCredito",
        .sql = u"SELECT * FROM VORTA_VEN.PERMISSAO_ANALISE_CREDITO\n"
               u" WHERE CODIGO_EMPRESA = :codigo_empresa",
        .tabela = u"VORTA_VEN.PERMISSAO_ANALISE_CREDITO",
        .chave = u"ID_PERMISSAO_CREDITO",
        .sequencia = u"VORTA_VEN.SQ_PERMISSAO_ANALISE_CREDITO",
        .parametroEmpresa = u"codigo_empresa",
        .colunaEmpresa = u"CODIGO_EMPRESA",
        .colunas = {{u"USUARIO", u"Usuário"},
                    {u"SOLICITAR_CREDITO", u"Solicitar", kColunaEditavel | kColunaCaixa},
                    {u"APROVAR_CREDITO", u"Aprovar", kColunaEditavel | kColunaCaixa}},
        .novaLinha = {{u"SOLICITAR_CREDITO", 0}, {u"APROVAR_CREDITO", 0}},
        .botaoAdiciona = u"btnAdicionaAnaliseCredito",
        .botaoExclui = u"btnExcluiAnaliseCredito",
        .adicao = ModoAdicao::PesquisaInsere,
        .pesquisaSql = u"SELECT U.USERNAME \"Usuário\"\n"
                       u"  FROM ALL_USERS U, VORTA_RH.FUNCIONARIO F\n"
                       u" WHERE F.USERNAME = U.USERNAME\n"
                       u"   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.PERMISSAO_ANALISE_CREDITO P\n"
                       u"                    WHERE P.USUARIO = U.USERNAME AND P.CODIGO_EMPRESA = "
                       u":CODIGO_EMPRESA)",
        .colunaEscolha = u"USUARIO",
        .pergunta = u"Deseja excluir registro?",
        .gravacao = Gravacao::ComGrava,
    },
    // Credit tab, "Acompanhamento de Cobrança": users who may delete collection comments.
    {
        .grade = u"DBGrid1",
        .consulta = u"QParametroUsuarioCobranca",
        .sql = u"SELECT * FROM VORTA_VEN.PARAMETROS_USUARIO_COBRANCA\n"
               u" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
        .tabela = u"VORTA_VEN.PARAMETROS_USUARIO_COBRANCA",
        .chave = u"CODIGO_EMPRESA USUARIO",
        .parametroEmpresa = u"CODIGO_EMPRESA",
        .colunaEmpresa = u"CODIGO_EMPRESA",
        .colunas = {{u"USUARIO", u"Usuário"}},
        .botaoAdiciona = u"btn_Add_Usuario",
        .botaoExclui = u"btn_Del_Usuario",
        .adicao = ModoAdicao::PesquisaInsere,
        // A user already in the list is not offered again (the pair is the table's key).
        .pesquisaSql = u"SELECT D.USERNAME \"Usuário\"\n"
                       u"  FROM DBA_USERS D\n"
                       u" WHERE D.ACCOUNT_STATUS = 'OPEN' AND D.DEFAULT_TABLESPACE = 'USERS'\n"
                       u"   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.PARAMETROS_USUARIO_COBRANCA L\n"
                       u"                    WHERE L.USUARIO = D.USERNAME AND L.CODIGO_EMPRESA = "
                       u":CODIGO_EMPRESA)",
        .operador = 2,
        .colunaEscolha = u"USUARIO",
        .pergunta = u"Você tem certeza que deseja excluir o registro?",
    },
    // Sanitary-certificate tab: observation texts of the certificates (certificate dialog). The
    // grid shows the beginning of the body; the dialog edits the whole text, which is written
    // back only when it was changed.
    {
        .grade = u"DBGrid3",
        .consulta = u"Q_Certificado_Inspecao",
        .sql = u"SELECT ID_PARAMETROS_OBS_CERTIFICADO, CODIGO_EMPRESA, OBSERVACAO_GERAL,\n"
               u"       OBSERVACAO_CORPO, SUBSTR(OBSERVACAO_CORPO, 1, 250) RESUMO_CORPO\n"
               u"  FROM VORTA_VEN.PARAMETROS_OBS_CERTIFICADO\n"
               u" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
        .tabela = u"VORTA_VEN.PARAMETROS_OBS_CERTIFICADO",
        .chave = u"ID_PARAMETROS_OBS_CERTIFICADO",
        .sequencia = u"VORTA_VEN.SQ_PARAMETROS_OBS_CERTIFICADO",
        .parametroEmpresa = u"CODIGO_EMPRESA",
        .colunaEmpresa = u"CODIGO_EMPRESA",
        .colunas = {{u"ID_PARAMETROS_OBS_CERTIFICADO", u"Código", kColunaInteira},
                    {u"OBSERVACAO_GERAL", u"Observação Geral"},
                    {u"RESUMO_CORPO", u"Observação Corpo"}},
        .somenteExibicao = u"RESUMO_CORPO",
        .botaoAdiciona = u"b_AdicionaObs",
        .botaoExclui = u"b_ExcluiObs",
        .adicao = ModoAdicao::Dialogo,
        .dialogo = u"TF_ParametrosVendaDetalheCertificadoInspecao",
        .pergunta = u"Deseja excluir registro?",
    },
    // Integration tab, Safe Trace: the clients taking part in the integration (a flag of the
    // ERP's clients, the same for every company).
    {
        .grade = u"cxGridClientesSafeTrace",
        .consulta = u"Q_ClientesSafeTrace",
        .sql = u"SELECT cl.codigo_cliente, cl.cgc, cl.razao_social\n"
               u"  FROM vorta_fin.cliente cl\n"
               u" WHERE cl.ativo_safe_trace =  1\n"
               u" ORDER BY cl.razao_social ASC",
        .tabela = u"VORTA_FIN.CLIENTE",
        .chave = u"CODIGO_CLIENTE",
        .colunas = {{u"CODIGO_CLIENTE", u"Código", kColunaInteira},
                    {u"CGC", u"CNPJ"},
                    {u"RAZAO_SOCIAL", u"Razão Social"}},
        .botaoAdiciona = u"btnIncluirClienteSafeTrace",
        .botaoExclui = u"btnExcluirClienteSafeTrace",
        .adicao = ModoAdicao::PesquisaMarca,
        .pesquisaSql = u"SELECT cl.codigo_cliente \"Código\", cl.cgc \"CNPJ\", "
                       u"cl.razao_social \"Razão Social\"  FROM vorta_fin.cliente cl  "
                       u"WHERE cl.ativo_safe_trace = 0  ORDER BY cl.razao_social ASC",
        .colunaPadrao = 3,
        .operador = 2,
        .marca = u"ATIVO_SAFE_TRACE",
        .pergunta = u"Deseja excluir o Cliente selecionado?",
        .abertura = Abertura::SeMarcada,
        .caixaAbertura = u"ckbRealizaIntegracaoSafeTrace",
        .colunaAbertura = u"INTEGRA_SAFE_TRACE",
    },
};

#undef ERP_USUARIOS_FORA_DE

// The active label layouts, under the name of the list that shows them.
constexpr ConsultaDecl LayoutsAtivos(QStringView nome) {
  // Only the name differs between the declarations made here; the SQL has no binds and
  // .parametroEmpresa keeps its default, so the result is the same for every company. Two names
  // over one text let a lookup by name tell the client label's list from the bone-in label's. The
  // name arrives as a QStringView, which does not own its characters, so pass a string literal, as
  // both uses below do, because a literal lives as long as the program. The function has to stay
  // constexpr, since its results initialise the constexpr table that follows.
  return {.nome = nome,
          .sql =
              u"select /*PRG#4512*/ ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\" "
              u"from VORTA_VEN.LAYOUT_EXP WHERE ativo = 1"};
}

// Column aliases are part of the contract, because readers ask for fields by those names. In the
// two account queries POSSUI_OBJETO_CUSTO is a count, not a flag: an account with no cost object
// gives 0 through NVL, one gives 1 and its code, and three give 3 with a null code, because the
// CASE yields a code only when COUNT(*) = 1; the description is then null too, through the left
// join. Q_ContaContabilAnt binds a company but leaves .parametroEmpresa unset, as it also needs
// :conta. Q_BuscaCanalVendas can return several rows, and Oracle sorts nulls last, so the exact
// service type comes first.
constexpr ConsultaDecl kConsultas[] = {
    // The current database user's employee row: whether the user sees every region of an agent.
    {
        .nome = u"Q_PermissaoUsuario",
        .sql = u"SELECT F.VISUALIZAR_REGIOES FROM VORTA_RH.FUNCIONARIO F WHERE F.USERNAME = USER",
    },
    // The sales channel of a client type for a service type: the type's entry for that service
    // type (or its entry for any), else the type's own channel. The entry for the service type
    // itself comes first.
    {
        .nome = u"Q_BuscaCanalVendas",
        .sql = u"SELECT NVL(IC.ID_CANAL_VENDAS, TP.ID_CANAL_VENDAS) ID_CANAL_VENDAS,\n"
               u"       CV.DESCRICAO DESCRICAO_CANAL_VENDAS\n"
               u"  FROM VORTA_FIN.TIPO_CLIENTE TP\n"
               u"  LEFT JOIN VORTA_FIN.TIPO_CLIENTE_CANAL IC\n"
               u"         ON IC.SEQUENCIAL_TIPO_CLIENTE = TP.SEQUENCIAL_TIPO_CLIENTE\n"
               u"  JOIN VORTA_VEN.CANAL_VENDAS CV\n"
               u"    ON CV.ID_CANAL_VENDAS = NVL(IC.ID_CANAL_VENDAS, TP.ID_CANAL_VENDAS)\n"
               u" WHERE TP.CODIGO_TIPO_CLIENTE = :CODIGO_TIPO_CLIENTE\n"
               u"   AND (IC.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO\n"
               u"        OR IC.ID_TIPO_ATENDIMENTO IS NULL)\n"
               u" ORDER BY IC.ID_TIPO_ATENDIMENTO",
    },
    // Agent kinds the company's users may see (the save counts its rows).
    {
        .nome = u"Q_Permissao_Agente",
        .sql = u"SELECT * FROM vorta_ven.permissao_tipo_agente\n"
               u" WHERE id_parametro = :id_parametro",
        .parametroEmpresa = u"id_parametro",
    },
    // The ledger account behind an expense commitment: whether it has cost centres, how many cost
    // objects it allows and, when only one, which.
    {
        .nome = u"Q_ContaContabil",
        .sql =
            u"SELECT E.CODIGO_EMPENHO, C.POSSUI_CENTRO_CUSTO,\n"
            u"       NVL(X.POSSUI_OBJETO_CUSTO, 0) POSSUI_OBJETO_CUSTO, X.CODIGO_OBJETO_CUSTO,\n"
            u"       C.CODIGO_CONTA_CONTABIL, C.CONTA, O.DESCRICAO\n"
            u"  FROM VORTA_GER.EMPENHO E\n"
            u"  JOIN VORTA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = E.ID_CONTA_CONTABIL\n"
            u"  LEFT JOIN (SELECT CO.CODIGO_CONTA_CONTABIL, COUNT(*) POSSUI_OBJETO_CUSTO,\n"
            u"                    CASE WHEN COUNT(*) = 1 THEN MAX(CO.CODIGO_OBJETO_CUSTO) END\n"
            u"                      CODIGO_OBJETO_CUSTO\n"
            u"               FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
            u"              GROUP BY CO.CODIGO_CONTA_CONTABIL) X\n"
            u"         ON X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL\n"
            u"  LEFT JOIN VORTA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = "
            u"X.CODIGO_OBJETO_CUSTO\n"
            u" WHERE E.CODIGO_EMPENHO = :codigo_empenho",
    },
    // The same for the advance ICMS-ST account, by account number, of the row's company or of the
    // company it is a branch of.
    {
        .nome = u"Q_ContaContabilAnt",
        .sql =
            u"SELECT C.CONTA, C.POSSUI_CENTRO_CUSTO,\n"
            u"       NVL(X.POSSUI_OBJETO_CUSTO, 0) POSSUI_OBJETO_CUSTO, X.CODIGO_OBJETO_CUSTO,\n"
            u"       C.CODIGO_CONTA_CONTABIL, O.DESCRICAO\n"
            u"  FROM VORTA_FIS.CONTA_CONTABIL C\n"
            u"  LEFT JOIN (SELECT CO.CODIGO_CONTA_CONTABIL, COUNT(*) POSSUI_OBJETO_CUSTO,\n"
            u"                    CASE WHEN COUNT(*) = 1 THEN MAX(CO.CODIGO_OBJETO_CUSTO) END\n"
            u"                      CODIGO_OBJETO_CUSTO\n"
            u"               FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
            u"              GROUP BY CO.CODIGO_CONTA_CONTABIL) X\n"
            u"         ON X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL\n"
            u"  LEFT JOIN VORTA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = "
            u"X.CODIGO_OBJETO_CUSTO\n"
            u" WHERE C.CONTA = :conta\n"
            u"   AND (C.CODIGO_EMPRESA = :codigo_empresa\n"
            u"        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F\n"
            u"                                 WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))",
    },
    // Expedition grid, the lists of its drop-down rows (read again by the tab when the editor is
    // shown): the active label layouts for the client label and the bone-in meat client label,
    LayoutsAtivos(u"Q_LayoutEtiqueta"),
    LayoutsAtivos(u"Q_LayoutEtiquetaClienteOsso"),
    // the active layouts of the new layout kind (trolley, client and truck labels),
    {
        .nome = u"Q_Layout",
        .sql = u"SELECT DESCRICAO \"Descrição\", ID_LAYOUT_EXP \"Código\"\n"
               u"  FROM VORTA_VEN.LAYOUT_EXP\n"
               u" WHERE ATIVO = 1 AND NOVO_LAYOUT = 1",
    },
    // the logistics auto-texts (notification process 5),
    {
        .nome = u"Q_AutoTexto",
        .sql = u"SELECT ID_AUTO_TEXTO \"Código\", NOME \"Descrição\", ASSUNTO \"Assunto\"\n"
               u"  FROM VORTA.AUTO_TEXTO\n"
               u" WHERE ID_PROCESSO_NOTIFICACAO = 5\n"
               u" ORDER BY ID_AUTO_TEXTO ASC",
    },
    // the inbound stock movement types,
    {
        .nome = u"Q_TipoMovimentacao",
        .sql = u"SELECT CODIGO_TIPO_MOVIMENTACAO \"Código\", DESCRICAO \"Descrição\",\n"
               u"       OPERACAO \"Operação\"\n"
               u"  FROM VORTA_MAT.TIPO_MOVIMENTACAO\n"
               u" WHERE OPERACAO = 'E'\n"
               u" ORDER BY DESCRICAO",
    },
    // and the active cold rooms.
    {
        .nome = u"Q_Camaras",
        .sql = u"SELECT DESCRICAO \"Descrição\", ID_CAMARA \"Código\"\n"
               u"  FROM VORTA_MAT.CAMARA\n"
               u" WHERE ATIVO = 1",
    },
    // The company's products exempt from the weight confirmation at hanging-rail expedition, one
    // entry each ("code-description"), for the grid's "Exceções" row.
    {
        .nome = u"Q_ExcecoesExpedicao",
        .sql = u"SELECT PR.CODIGO_PRODUTO || '-' || PR.DESCRICAO EXCECAO\n"
               u"  FROM VORTA_VEN.PARAMETRO_EXPEDICAO_TENDAL PET, VORTA_VEN.PRODUTO PR\n"
               u" WHERE PET.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO\n"
               u"   AND PET.CODIGO_EMPRESA = :codigo_empresa\n"
               u" ORDER BY PR.CODIGO_PRODUTO",
        .parametroEmpresa = u"codigo_empresa",
    },
};

}  // namespace

std::span<const ListaFilhaDecl> ListasFilhas() {
  // The span takes its length from the array type, and the array takes its own from the
  // initialiser, so a new entry is included without a count to update. The conversion works
  // because kListas is a real array here; a pointer to its first entry would lose the length.
  return kListas;
}

// Finds a list by either of its two names, ignoring case: "Q_VolumeProduto" and "CXVOLUMEPRODUTO"
// both give the volume-per-product entry. The first match in declaration order wins, so data set
// and grid names share one name space and a new entry must not reuse a name of either kind; a
// later duplicate could never be reached through that name. The caller gets a pointer to constant
// data that it must not delete, or null when nothing matches.
const ListaFilhaDecl* ListaFilhaDe(QStringView nome) {
  // The loop variable has to stay a reference: the function returns its address, and a copy would
  // be gone as soon as the loop moved on or the function returned. A linear scan is enough for a
  // table this short and needs no index to be kept in step with it.
  for (const ListaFilhaDecl& l : kListas) {
    // Both comparisons take the whole name, so "DBGrid" finds neither DBGrid1 nor DBGrid3. An
    // empty or null name finds nothing, since every entry sets both .consulta and .grade to
    // non-empty text; an entry that left one of them empty would start to answer to an empty name.
    // The case folding does not depend on the user's locale, so a lookup gives the same result on
    // every machine.
    if (l.consulta.compare(nome, Qt::CaseInsensitive) == 0 ||
        l.grade.compare(nome, Qt::CaseInsensitive) == 0) {
      // This is the address of the entry in the static table, so it stays valid after the return,
      // and two lookups of the same list, one by grid and one by data set, give equal pointers.
      return &l;
    }
  }
  // Reached for an unknown name and also for the name of an auxiliary query: "Q_Camaras" is
  // declared in the other table, which this search does not read, so it gives null here. Callers
  // have to test the result before using it.
  return nullptr;
}

// Gives the queries that are not bound to an editable list, with the same lifetime and ownership
// as the span of lists. There is no lookup by name beside it, so a caller that wants one query
// searches the span itself. Entries with .parametroEmpresa set name the bind that takes the
// company: id_parametro for the agent kinds and codigo_empresa for the expedition exceptions. The
// others either bind nothing, like the drop-down lists, or need values that the reader must supply
// before opening, such as :codigo_empenho for the account behind a commitment.
std::span<const ConsultaDecl> ConsultasAuxiliares() {
  // As with the lists, the length follows the initialiser, so the two entries made by
  // LayoutsAtivos are counted like those written out in full. Their position in the span is simply
  // where the calls stand in the table.
  return kConsultas;
}

}  // namespace erp::parameters
