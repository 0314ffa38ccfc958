"""Look-up code field members. Read by gen_editor.py.

m(edit, button, code, desc, key, sql, column, operator, kind, **more): key is
(table, column, key column, extra condition, code as text) or None.
"""

MEMBERS = []


def m(edit, button, code, desc, key, sql, col, op, kind, **kw):
    d = dict(edit=edit, button=button, code=code, desc=desc, key=key, sql=sql, col=col, op=op,
             kind=kind)
    d.update(kw)
    MEMBERS.append(d)


def kl(table, column, keycol, extra="", text=False):
    return (table, column, keycol, extra, text)


E = "Error"
W = "Warning"

TRANSP_SQL = ('SELECT T.SEQUENCIAL_TRANSPORTADORA "Código", T.RAZAO_SOCIAL "Descrição" '
              'FROM VORTA_VEN.TRANSPORTADORA T, VORTA_VEN.V_ENTIDADE E '
              'WHERE T.ID_ENTIDADE = E.ID_ENTIDADE ORDER BY T.RAZAO_SOCIAL')
TRANSP_KEY = kl("VORTA_VEN.TRANSPORTADORA", "RAZAO_SOCIAL", "SEQUENCIAL_TRANSPORTADORA")
TRANSP_ENT = "SELECT ID_ENTIDADE FROM VORTA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :CODE"
ALMOX_MSG = "Atenção! Almoxarifado não cadastrado ou inativo no sistema! "
SIT_SQL = 'SELECT CODIGO_SITUACAO "Código", DESCRICAO "Descrição" FROM VORTA_FIN.SITUACAO_CLIENTE'
SIT_KEY = kl("VORTA_FIN.SITUACAO_CLIENTE", "DESCRICAO", "CODIGO_SITUACAO")
API_KEY = kl("VORTA_MAT.INTEGRACAO_API", "NOME", "ID_INTEGRACAO_API")
API_SQL = ('SELECT ID_INTEGRACAO_API "Código", NOME "Descrição" FROM VORTA_MAT.INTEGRACAO_API '
           'ORDER BY NOME')
AT7_KEY = kl("VORTA.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO", "ID_PROCESSO_NOTIFICACAO = 7")
AT7_SQL = ('SELECT ID_AUTO_TEXTO "Código", NOME "Nome" FROM VORTA.AUTO_TEXTO '
           'WHERE ID_PROCESSO_NOTIFICACAO = 7 ORDER BY NOME')
AT7_MSG = [("NotFound", W, "Auto Texto não localizado. Por favor verifique.")]
LAYOUT_KEY = kl("VORTA_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP")
LAYOUT_SQL = ('SELECT ID_LAYOUT_EXP "Código", DESCRICAO "Descrição" FROM VORTA_VEN.LAYOUT_EXP '
              'WHERE ATIVO = 1')
LAYOUT_MSG = [("NotFound", E, "Layout (%1) inexistente! Por favor, verifique!"),
              ("Inactive", E, "O Layout (%1) encontra-se inativo! Por favor, verifique! ")]

# Parâmetros Gerais
m("DBEdit5", "SpeedButton1", "SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL_TRANSPORTADORA", TRANSP_KEY,
  TRANSP_SQL, 2, 1, "Describe", activity="EntityActive", activitySql=TRANSP_ENT, cancels=True,
  msgs=[("Inactive", E, "Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se "
         "inativada no Sistema. Verificar o Cadastro de Entidades! ")])
m("DBEdit9", "b_almoxarifado", "ALMOXARIFADO_PADRAO", "DESCRICAO_ALMOXARIFADO",
  kl("VORTA_MAT.V_ALMOXARIFADO", "NOME", "CODIGO_ALMOXARIFADO"),
  'SELECT CODIGO_ALMOXARIFADO "Código", NOME "Descrição" FROM VORTA_MAT.V_ALMOXARIFADO '
  'WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA', 2, 1, "RejectMissing", clearsCode=True,
  msgs=[("NotFound", E, ALMOX_MSG)])
m("DBEdit46", "SpeedButton24", "NUMERO_TABELA", "DESC_TABELA_PRECO",
  kl("VORTA_VEN.TABELA_PRECO", "DESCRICAO", "NUMERO_TABELA", "CODIGO_EMPRESA = :CODIGO_EMPRESA", True),
  'SELECT NUMERO_TABELA "Tabela", DESCRICAO "Nome" FROM VORTA_VEN.TABELA_PRECO '
  'WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA', 2, 1, "DescribeKeepWhenEmpty",
  second=(kl("VORTA_VEN.TABELA_PRECO", "SEQUENCIAL_TABELA_PRECO", "NUMERO_TABELA",
             "CODIGO_EMPRESA = :CODIGO_EMPRESA", True), "TABELA_PRECO_ESTOQUE"),
  emptyClears="TABELA_PRECO_ESTOQUE DESC_TABELA_PRECO",
  note="An empty number clears the stock price table and its description; both key look-ups "
  "are limited to the row's company.")
m("DBEdit57", "SpeedButton27", "CATEGORIA_TRANSFERENCIA", "DESC_CATEGORIA_TRANSF",
  kl("VORTA_VEN.CATEGORIA_PEDIDO", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO", "ativa = 1"),
  'SELECT SEQUENCIAL_CATEGORIA_PEDIDO "Código", DESCRICAO "Categoria" FROM VORTA_VEN.CATEGORIA_PEDIDO '
  "WHERE OPERACAO = 'R' AND ATIVA = 1", 2, 2, "DescribeKeepWhenEmpty")
m("DBEdit10", "b_CategoriaEntrada", "CATEGORIA_ENTRADA", "DESCRICAO_CATEGORIA_ENTRADA",
  kl("VORTA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO", "SEQUENCIAL_CATEGORIA_ENTRADA"),
  'SELECT SEQUENCIAL_CATEGORIA_ENTRADA "Código", DESCRICAO "Descrição" '
  'FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA WHERE ATIVA = 1 ORDER BY DESCRICAO', 2, 1, "Describe")
m("DBEdit16", "SpeedButton11", "TRANSPORTADORA_TRANSFERENCIA", "DESC_TRANSPORTADORA_TRANSF", TRANSP_KEY,
  TRANSP_SQL, 2, 1, "Describe", activity="EntityActive", activitySql=TRANSP_ENT, cancels=True,
  msgs=[("Inactive", E, "Atenção! Essa Transportadora (Guia Parametros Gerais / Transferencia) "
         "encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ")])

# Crédito e Cobrança
for _e, _b, _c, _d in [("DBEdit3", "B_Situacao", "CODIGO_SITUACAO", "DESCRICAO_SITUACAO"),
                       ("DBEdit8", "SpeedButton2", "CODIGO_SITUACAO_DESBLOQUEIO",
                        "DESCRICAO_SITUACAO_DESBLOQUEIO"),
                       ("DBEdit56", "btnSituacaoInativo", "CODIGO_SITUACAO_INATIVO",
                        "DESCRICAO_SITUACAO_INATIVO"),
                       ("DBEdit83", "btn_sitcliprecad", "COD_SIT_CLI_PRECAD", "DESC_SIT_CLI_PRECAD")]:
    m(_e, _b, _c, _d, SIT_KEY, SIT_SQL, 2, 1, "DescribeClearWhenEmpty")
m("edtAutoTextoLembrete", "btnAutoTextoLembrete", "ID_AUTO_TEXTO", "DESC_AUTO_TEXTO_TITULO",
  kl("VORTA.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO", "ID_PROCESSO_NOTIFICACAO = 1"),
  'SELECT ID_AUTO_TEXTO "Código", NOME "Descrição", ASSUNTO "Assunto" FROM VORTA.AUTO_TEXTO '
  'WHERE ID_PROCESSO_NOTIFICACAO = 1 ORDER BY ID_AUTO_TEXTO', 2, 1, "RejectMissing",
  emptyWhen="CodeNullOrZero", guarded=True, emptyText="",
  msgs=[("NotFound", W, "ATENÇÃO! Auto Texto não localizado. Por favor verifique.")],
  note="An empty code sets the description to an empty text (not null).")

# Pedido
m("edt_EspecieCobranca", "B_EspecieCobranca", "ID_ESPECIE_COBRANCA_PADRAO",
  "DESC_ESPECIE_COBRANCA_PADRAO",
  kl("VORTA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA", "", True),
  'SELECT ID_ESPECIE_COBRANCA "Espécie Cobrança", DESCRICAO "Descrição" FROM VORTA_FIN.ESPECIE_COBRANCA',
  1, 2, "DescribeKeepWhenEmpty")
m("DBEdit20", "b_indice_taxa", "CODIGO_INDICE_TAXA_CUSTO", "DESCRICAO_INDICE_TAXA_CUSTO",
  kl("VORTA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE"),
  'SELECT CODIGO_INDICE "Código", DESCRICAO "Descrição" FROM VORTA_FIN.INDICE', 1, 2,
  "DescribeKeepWhenEmpty")
m("edtAPIIntegracaoSMS", "btnAPIIntegracaoSMS", "ID_API_INTEGRACAO_SMS", "NOME_API_INTEGRACAO_SMS",
  API_KEY, API_SQL, 1, 2, "RejectMissing", guarded=True,
  msgs=[("NotFound", W, "API SMS não localizada. Por favor verifique.")])
m("edtAPIIntegracaoLinkCurto", "btnAPIIntegracaoLinkCurto", "ID_API_INTEGRACAO_LINK_CURTO",
  "NOME_API_INTEGRACAO_LINK_CURTO", API_KEY, API_SQL, 1, 2, "RejectMissing", guarded=True,
  sharedBy="edtLinkBaseCampanhaVenda",
  msgs=[("NotFound", W, "API Encurtador de Link não localizada. Por favor verifique.")],
  note="Leaving the link-base edit re-checks the short-link API code; F3 there opens this list.")
for _e, _b, _c, _d in [("edtAutoTextoSMS", "btnAutoTextoSMS", "ID_AUTO_TEXTO_SMS", "NOME_AUTO_TEXTO_SMS"),
                       ("edtAutoTextoEmailCampanhaVenda", "btnAutoTextoEmailCampanhaVenda",
                        "ID_AUTO_TEXTO_EMAIL_CAMPANHA", "NOME_AUTO_TEXTO_EMAIL_CAMPANHA"),
                       ("edtAutoTextoLiberacaoPreco", "btnAutoTextoLiberacaoPreco",
                        "ID_AUTO_TEXTO_LIBERACAO_PRECO", "DESC_AUTO_TEXTO_LIB_PRECO")]:
    m(_e, _b, _c, _d, AT7_KEY, AT7_SQL, 1, 2, "RejectMissing", guarded=True, msgs=AT7_MSG)

# Recepção de Produtos
m("dbPalletRecepcaoPrd", "btnPsqPallet", "ID_PALLET_RECEPCAO_PRODUTO", "",
  kl("VORTA_PCP.PALLET", "ID_PALLET", "ID_PALLET"),
  'SELECT P.ID_PALLET "N° Pallet", '
  "DECODE(P.TIPO, 'M', 'Misto', 'Normal') \"Tipo Pallet\", "
  "DECODE(P.SITUACAO, 'I', 'IMCOMPLETO', 'E', 'ENCERRADO', 'C', 'COMPLETO') \"Situação\", "
  "DECODE(OV.ID_ORDEM_VENDA, NULL, NULL, TO_CHAR(OV.NUMERO_ORDEM_VENDA, 'FM00000000') || ' - ' || "
  'OV.DESCRICAO) "Ordem Venda", '
  '(SELECT COUNT(*) FROM VORTA_PCP.LOTE_ENTRADA L WHERE L.ID_PALLET = P.ID_PALLET) '
  '"Qtd Caixas Palletizadas" '
  'FROM VORTA_PCP.PALLET P LEFT JOIN VORTA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = P.ID_ORDEM_VENDA '
  'ORDER BY P.SITUACAO', 2, 1, "WarnOnly",
  guarded=True, msgs=[("NotFound", W, "Pallet informado \"%1\" não encontrado!", ".:: Advertência ::.")])
for _e, _b, _c, _d, _g in [
        ("dbLayoutTesteira", "bPsqdbLayoutTesteira", "ID_LAYOUT_TESTEIRA_RECEPCAO",
         "DESCRICAO_LAYOUT_TST_RECEPCAO", True),
        ("dbLayoutTendal", "bPsqLayoutTendal", "ID_LAYOUT_TENDAL_RECEPCAO",
         "DESCRICAO_LAYOUT_TND_RECEPCAO", True),
        ("edtEtiquetaLote", "btnEtiquetaLote", "ID_LAYOUT_ETIQUETA_LOTE_RECEP",
         "DESC_LAYOUT_ETQ_LOTE_RECEP", False)]:
    m(_e, _b, _c, _d, LAYOUT_KEY, LAYOUT_SQL, 2, 1, "RejectMissingOrInactive", emptyWhen="TextBlank",
      guarded=_g, activity="LayoutActive", msgs=LAYOUT_MSG)
m("DBEdit49", "SpeedButton37", "ALMOXARIFADO_DEVOLUCAO", "NOME_ALMOXARIFADO_DEVOLUCAO",
  kl("VORTA_MAT.V_ALMOXARIFADO", "NOME", "CODIGO_ALMOXARIFADO"),
  'SELECT CODIGO_ALMOXARIFADO "Código", NOME "Almoxarifado" FROM VORTA_MAT.V_ALMOXARIFADO', 2, 1,
  "RejectMissing", clearsCode=True, msgs=[("NotFound", E, ALMOX_MSG)])
m("edtAlmoxarifadoPadrao", "btnAlmoxarifadoPadrao", "ALMOXARIFADO_PADRAO_RECEPCAO",
  "DESCRICAO_ALMOX_DEFAULT",
  kl("VORTA_MAT.V_ALMOXARIFADO", "NOME", "CODIGO_ALMOXARIFADO", "CODIGO_EMPRESA = :CODIGO_EMPRESA"),
  'SELECT CODIGO_ALMOXARIFADO "Código", NOME "Almoxarifado" FROM VORTA_MAT.V_ALMOXARIFADO '
  'WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA', 2, 1, "RejectMissing", clearsCode=True, guarded=True,
  sqlAlt='SELECT CODIGO_ALMOXARIFADO "Código", NOME "Almoxarifado" FROM VORTA_MAT.V_ALMOXARIFADO',
  variant="RowWithoutCompany", msgs=[("NotFound", E, ALMOX_MSG)])
m("Edit_CodigoSetor", "SpB_SetorResponsavel", "CODIGO_SETOR", "DESCRICAO_SETOR", None,
  'SELECT CODIGO_SETOR "Código", DESCRICAO "Descrição" FROM VORTA_PCP.SETOR_INDUSTRIA '
  'WHERE ATIVO = 1 ORDER BY CODIGO_SETOR', 2, 3, "RowCheck", emptyWhen="TextBlank",
  onlyEditing=True, more="ID_SETOR_INDUSTRIA",
  emptyClears="DESCRICAO_SETOR ID_SETOR_INDUSTRIA", failClears="DESCRICAO_SETOR ID_SETOR_INDUSTRIA",
  check='SELECT CODIGO_SETOR, DESCRICAO, ID_SETOR_INDUSTRIA, NVL(ATIVO, 0) ATIVO '
  'FROM VORTA_PCP.SETOR_INDUSTRIA WHERE CODIGO_SETOR = :CODE',
  fills=[("DESCRICAO_SETOR", "DESCRICAO"), ("ID_SETOR_INDUSTRIA", "ID_SETOR_INDUSTRIA")],
  tests=[("ATIVO", "0", True, "Setor Responsável %2 inativo no sistema.")],
  activity="RowTests", msgs=[("NotFound", W, "Setor Responsável inválido ou não cadastrado.")])
m("Edt_CodigoMotivoBloqueio", "SpB_MotivoBloqueio", "CODIGO_MOTIVO_BLOQUEIO", "DESCRICAO_MOTIVO", None,
  'SELECT CODIGO_MOTIVO_BLOQUEIO "Código", DESCRICAO "Descrição" FROM VORTA_PCP.MOTIVO_BLOQUEIO '
  "WHERE ATIVO = 1 AND TIPO = 'B' ORDER BY CODIGO_MOTIVO_BLOQUEIO", 2, 3, "RowCheck",
  emptyWhen="TextBlank", onlyEditing=True, more="ID_MOTIVO_BLOQUEIO",
  emptyClears="DESCRICAO_MOTIVO ID_MOTIVO_BLOQUEIO", failClears="DESCRICAO_MOTIVO ID_MOTIVO_BLOQUEIO",
  check='SELECT ID_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, NVL(ATIVO, 0) ATIVO '
  'FROM VORTA_PCP.MOTIVO_BLOQUEIO WHERE CODIGO_MOTIVO_BLOQUEIO = :CODE',
  fills=[("DESCRICAO_MOTIVO", "DESCRICAO"), ("ID_MOTIVO_BLOQUEIO", "ID_MOTIVO_BLOQUEIO")],
  tests=[("ATIVO", "0", True, "Motivo Bloqueio %2 inativo no sistema."),
         ("TIPO", "B", False, "Motivo Bloqueio %2 não é do tipo de Bloqueio.")],
  activity="RowTests", msgs=[("NotFound", W, "Motivo Bloqueio inválido ou não cadastrado.")])

# --- Billing: invoice cancellation and expedition file ----------------------------------------
# The write-off type is described from its table like every other code (a typed code never stands
# beside the description of the one before), and F3 searches as the button does.
m("DBEdit37", "SpeedButton22", "CODIGO_BAIXA_CANCELAMENTO_NOTA", "DESC_BAIXA_CANCELAMENTO_NOTA",
  kl("VORTA_FIN.TIPO_BAIXA", "DESCRICAO", "CODIGO_TIPO_BAIXA", "TIPO = 'N'"),
  'SELECT CODIGO_TIPO_BAIXA "Código", DESCRICAO "Descrição" FROM VORTA_FIN.TIPO_BAIXA '
  "WHERE TIPO = 'N' ORDER BY DESCRICAO", 2, 2, "Describe")
m("DBEdit48", "SpeedButton25", "CODIGO_INSTRUCAO_CANCELAMENTO", "DESC_INSTRUCAO_CANCELAMENTO",
  kl("VORTA_FIN.INSTRUCAO_COBRANCA", "DESCRICAO", "CODIGO_INSTRUCAO_COBRANCA",
     "tipo_complemento ='C' and gera_remessa = 1", True),
  'SELECT CODIGO_INSTRUCAO_COBRANCA "Código", DESCRICAO "Descrição" FROM VORTA_FIN.INSTRUCAO_COBRANCA '
  "WHERE GERA_REMESSA = 1 AND TIPO_COMPLEMENTO = 'C'", 2, 2, "Describe")
REVERSAL_WHERE = ("T.CODIGO_ESPECIE = E.CODIGO_ESPECIE AND T.OPERACAO = 'E' "
                  "AND E.INCIDE_VALOR_CUSTO = 0 AND E.SOBREPOR_VALOR_CUSTO = 0")
m("dbeTipoMovEstoqueEstorno", "btnPesquisaTipoMovEstoqueEstorno", "TIPO_MOV_ESTOQUE_CANCELAMENTO",
  "DESC_MOV_CANCELAMENTO_ESTORNO",
  kl("VORTA_MAT.TIPO_MOVIMENTACAO", "DESCRICAO", "CODIGO_TIPO_MOVIMENTACAO"),
  'SELECT T.CODIGO_TIPO_MOVIMENTACAO "Código", T.DESCRICAO "Descrição" '
  'FROM VORTA_MAT.TIPO_MOVIMENTACAO T, VORTA_MAT.ESPECIE E WHERE ' + REVERSAL_WHERE, 2, 2,
  "DescribeKeepWhenEmpty", cancels=True, activity="RowExists",
  check='SELECT T.CODIGO_TIPO_MOVIMENTACAO, T.DESCRICAO FROM VORTA_MAT.TIPO_MOVIMENTACAO T, '
  'VORTA_MAT.ESPECIE E WHERE T.CODIGO_TIPO_MOVIMENTACAO = :CODE AND ' + REVERSAL_WHERE,
  msgs=[("Inactive", E, "Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de "
         "Movimentação de Entrada e que não incida no Custo Médio.")])
DESTINO_SQL = ('SELECT CODIGO_DESTINO "Código", DESCRICAO "Descrição", '
               'ID_DESTINO_RECEPCAO_PRODUTO "Id" FROM VORTA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT '
               'WHERE ATIVO = 1 AND ID_CAMARA IS %s ORDER BY CODIGO_DESTINO')
m("edtDestinoRecep", "btnDestino", "CODIGO_DESTINO", "DESC_DESTINO_RECEP", None,
  DESTINO_SQL % "NULL", 2, 3, "RowCheck", sqlAlt=DESTINO_SQL % "NOT NULL",
  variant="ChamberAddressing", result=3, pickColumn="ID_DESTINO_RECEPCAO",
  pickLookup=kl("VORTA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT", "CODIGO_DESTINO",
                "ID_DESTINO_RECEPCAO_PRODUTO"),
  focus="NotMoved", f3=False, emptyWhen="CodeNullOrZero", more="ID_DESTINO_RECEPCAO",
  emptyClears="CODIGO_DESTINO DESC_DESTINO_RECEP",
  check='SELECT DESCRICAO, ID_DESTINO_RECEPCAO_PRODUTO FROM VORTA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT '
  'WHERE CODIGO_DESTINO = :CODE',
  fills=[("DESC_DESTINO_RECEP", "DESCRICAO"), ("ID_DESTINO_RECEPCAO", "ID_DESTINO_RECEPCAO_PRODUTO")],
  msgs=[("NotFound", E, "Destino de Recepção não encontrado. Por favor, verifique!")])
m("dbedtAutoTexto", "spbPesquisarAutoTexto", "ID_AUTO_TEXTO_EXPED_FAT_EMAIL",
  "DESC_AUTO_TXT_EXPED_FAT_EMAIL", None,
  'SELECT ATX.ID_AUTO_TEXTO "Código", ATX.NOME "Nome", ATX.ASSUNTO "Assunto", '
  'ATX.MENSAGEM "Mensagem", ATX.ID_PROCESSO_NOTIFICACAO "Id Processo Notificação", '
  'PN.DESCRICAO "Descrição" FROM VORTA.AUTO_TEXTO ATX LEFT JOIN VORTA.PROCESSO_NOTIFICACAO PN '
  'ON PN.ID_PROCESSO_NOTIFICACAO = ATX.ID_PROCESSO_NOTIFICACAO WHERE PN.ID_PROCESSO_NOTIFICACAO = 7',
  2, 1, "RowCheck", f3=False, emptyClears="DESC_AUTO_TXT_EXPED_FAT_EMAIL",
  check='SELECT ATX.ID_AUTO_TEXTO, ATX.NOME FROM VORTA.AUTO_TEXTO ATX LEFT JOIN '
  'VORTA.PROCESSO_NOTIFICACAO PN ON PN.ID_PROCESSO_NOTIFICACAO = ATX.ID_PROCESSO_NOTIFICACAO '
  'WHERE PN.ID_PROCESSO_NOTIFICACAO = 7 AND ATX.ID_AUTO_TEXTO = :CODE',
  fills=[("DESC_AUTO_TXT_EXPED_FAT_EMAIL", "NOME")],
  msgs=[("NotFound", E, "Código Auto Texto informado não pertence ao Processo de Notificação 7 "
         "- Comercial!")])

# --- Billing: Fundeinfra payable title --------------------------------------------------------
# Accounts the connection's company (or a head office of it) may post to.
ACC_FILTER = ("CC.ATIVA = 1 AND CC.VISIVEL_FINANCEIRO = 1 AND (CC.CODIGO_EMPRESA = :EMPRESA_CONEXAO "
              "OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F "
              "WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA_CONEXAO)) "
              "AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0")
ACC_SQL = 'SELECT CC.DESCRICAO "Descrição", CC.CONTA "Conta" FROM VORTA_FIS.CONTA_CONTABIL CC WHERE ' + ACC_FILTER
ACC_KEY = kl("VORTA_FIS.CONTA_CONTABIL CC", "CC.DESCRICAO", "CC.CONTA", ACC_FILTER, True)


def cost_restriction(account):
    """Cost objects O the account accepts: with cost centres and linked objects, only those."""
    return ("NOT EXISTS (SELECT 1 FROM VORTA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = :%s AND %s "
            "AND CC.POSSUI_CENTRO_CUSTO = 1 AND EXISTS (SELECT 1 FROM "
            "VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = "
            "CC.CODIGO_CONTA_CONTABIL) AND NOT EXISTS (SELECT 1 FROM "
            "VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO Y WHERE Y.CODIGO_CONTA_CONTABIL = "
            "CC.CODIGO_CONTA_CONTABIL AND Y.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO))"
            % (account, ACC_FILTER))


COST_SQL = ('SELECT O.DESCRICAO "Descrição", O.CODIGO_OBJETO_CUSTO "Código" '
            'FROM VORTA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1')
COST_CHECK = COST_SQL + ' AND O.CODIGO_OBJETO_CUSTO = :CODE'
COST_MSGS = [("NotFound", W, 'O "Objeto Custo" informado não pode ser usado para a "Conta Contábil" '
              'informada.')]
COST_TEST = ("Descrição", "", True, "Objeto Custo não encontrado, por favor, verifique!")
ACC_MSG = "Conta Contábil não encontrada, por favor, verifique"


def cost_member(edit, button, code, desc, account, **kw):
    m(edit, button, code, desc, None, COST_SQL, 2, 1, "RowCheck",
      sqlAlt=COST_SQL + " AND " + cost_restriction(account), variant="UnifiedChart", result=2,
      focus="NotMoved", f3=False, emptyWhen="TextBlank", onlyEditing=True, account=account,
      emptyClears=desc or "*", failClears=desc or "*", clearsCode=True, check=COST_CHECK,
      checkAlt=COST_CHECK + " AND " + cost_restriction(account), fills=[(desc or "*", "Descrição")],
      tests=[COST_TEST], activity="RowTests", msgs=COST_MSGS, **kw)


m("dbeTipoImpostoFundeinfra", "btPesquisaImpostoFundeinfra", "TIPO_IMPOSTO_FUNDEINFRA",
  "DESCRICAO_IMPOSTO", kl("VORTA_FIS.TIPO_IMPOSTO", "(DESCRICAO)", "CODIGO_TIPO_IMPOSTO"),
  'SELECT I.DESCRICAO "Descrição", I.CODIGO_TIPO_IMPOSTO "Código" FROM VORTA_FIS.TIPO_IMPOSTO I '
  'ORDER BY I.DESCRICAO', 2, 1, "RejectMissing", result=2, focus="NotMoved", emptyWhen="TextBlank",
  msgs=[("NotFound", W, "Tipo de Imposto Fundeinfra não localizado, por favor verifique!")])
m("dbeEmpresaLocal", "btnEmpresaLocalFundeinfra", "EMPRESA_LOCAL_FUNDEINFRA", "",
  kl("VORTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA"),
  'SELECT RAZAO_SOCIAL "Razão Social", CODIGO_EMPRESA "Código" FROM VORTA_FIS.EMPRESA', 2, 1,
  "RejectMissing", result=2, focus="NotMoved", f3=False, emptyWhen="TextBlank",
  keepsDescription=True, msgs=[("NotFound", E, "Empresa não encontrada. Verifique!")])
m("dbeEspecie", "btnEspecieFundeinfra", "ESPECIE_FUNDEINFRA", "",
  kl("VORTA_FIN.ESPECIE_TITULO", "(CODIGO_ESPECIE||' - '||DESCRICAO)", "SEQUENCIAL_ESPECIE_TITULO"),
  'SELECT SEQUENCIAL_ESPECIE_TITULO "Cód", CODIGO_ESPECIE || \' - \' || DESCRICAO "Descrição", '
  'CODIGO_ESPECIE "Código" FROM VORTA_FIN.ESPECIE_TITULO', 2, 1, "RejectMissing",
  focus="NotMoved", f3=False, emptyWhen="TextBlank",
  msgs=[("NotFound", W, "Espécie não encontrada, por favor, verifique!")])
m("dbeFornecedor", "btnFornecedorFundeinfra", "FORNECEDOR_FUNDEINFRA", "",
  kl("VORTA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR"),
  'SELECT CODIGO_FORNECEDOR "Código", RAZAO_SOCIAL "Nome do Fornecedor" FROM VORTA_MAT.FORNECEDOR',
  2, 1, "RejectMissing", focus="NotMoved", f3=False, emptyWhen="TextBlank",
  msgs=[("NotFound", W, "Fornecedor não encontrado. por favor, verifique!")])
m("dbeContaContabil", "btnContaContabilFundeinfra", "CONTA_CONTABIL_FUNDEINFRA", "", ACC_KEY,
  ACC_SQL, 2, 1, "RejectMissing", result=2, focus="NotMoved", f3=False, emptyWhen="TextBlank",
  clearsCode=True, emptyClears="CONTA_CONTABIL_FUNDEINFRA", msgs=[("NotFound", W, ACC_MSG)])
cost_member("dbeObjetoCusto", "btnObjetoCustoFundeinfra", "OBJETO_CUSTO_FUNDEINFRA", "",
            "CONTA_CONTABIL_FUNDEINFRA")

# --- Billing: generic invoice import -----------------------------------------------------------
m("DBEdit93", "SpeedButton42", "ALMOXARIFADO_ESTOQUE_NOTA", "NOME_ALMOXARIFADO_ESTOQUE_NOTA",
  kl("vorta_mat.v_almoxarifado", "Nome", "Codigo_Almoxarifado"),
  'SELECT A.CODIGO_ALMOXARIFADO "Código", A.NOME "Almoxarifado" FROM VORTA_MAT.V_ALMOXARIFADO A '
  'WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA', 2, 1, "RejectMissing", emptyWhen="TextEmpty",
  clearsCode=True, msgs=[("NotFound", E, ALMOX_MSG)])
m("DBEdit94", "SpeedButton43", "TIPO_MOVIMENTACAO_IMPORTACAO", "DESCRICAO_TIPO_MOV_IMPORTACAO",
  kl("vorta_mat.tipo_movimentacao", "descricao", "codigo_tipo_movimentacao"),
  'SELECT M.CODIGO_TIPO_MOVIMENTACAO "Código", M.DESCRICAO "Descrição", M.OPERACAO "Operação" '
  "FROM VORTA_MAT.TIPO_MOVIMENTACAO M WHERE M.OPERACAO = 'S'", 2, 1, "Describe")

# --- Billing: freight ---------------------------------------------------------------------------
m("edtCFOPICMSFrete", "btnCFOPICMSFrete", "RETENCAO_ICMS_FRETE_CFOP", "RETENCAO_ICMS_FRETE_CFOP_DESC",
  None, 'SELECT CODIGO_NATUREZA_OPERACAO "Código", UPPER(NOME) "Descrição" '
  "FROM VORTA_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'S' ORDER BY NOME", 2, 1, "RowCheck",
  focus="NotMoved", onlyEditing=True,
  failClears="RETENCAO_ICMS_FRETE_CFOP_DESC RETENCAO_ICMS_FRETE_CFOP",
  check='SELECT TIPO_NATUREZA, UPPER(NOME) NOME FROM VORTA_MAT.NATUREZA_OPERACAO '
  "WHERE CODIGO_NATUREZA_OPERACAO = :CODE AND OPERACAO = 'S'",
  fills=[("RETENCAO_ICMS_FRETE_CFOP_DESC", "NOME")],
  msgs=[("NotFound", E, "Natureza de Operação de Saída informada não foi encontrada!")])

# --- Freight tab ------------------------------------------------------------------------------
EMPENHO_KEY = kl("VORTA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO")
EMPENHO_SQL = ('SELECT CODIGO_EMPENHO "Código", DESCRICAO "Descrição" FROM VORTA_GER.EMPENHO '
               'WHERE ATIVO = 1 AND TIPO_EMPENHO_FINANCEIRO = 1')
EMPRESA_KEY = kl("VORTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA")
EMPRESA_SQL = 'SELECT CODIGO_EMPRESA "Código", RAZAO_SOCIAL "Razão Social" FROM VORTA_FIS.EMPRESA'
EMPRESA_LOCAL_TEXT = "A Empresa Local será a mesma do título"
CAT_ENTRADA_KEY = kl("VORTA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO", "SEQUENCIAL_CATEGORIA_ENTRADA")
CAT_ENTRADA_SQL = ('SELECT SEQUENCIAL_CATEGORIA_ENTRADA "Código", DESCRICAO "Categoria" '
                   'FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA WHERE ATIVA = 1')
FORN_KEY = kl("VORTA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR")
FORN_SQL = ('SELECT F.CODIGO_FORNECEDOR "Código", F.RAZAO_SOCIAL "Fornecedor" '
            'FROM VORTA_MAT.FORNECEDOR F, VORTA_VEN.V_ENTIDADE E WHERE F.ID_ENTIDADE = E.ID_ENTIDADE')
FORN_ENT = "SELECT ID_ENTIDADE FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODE"
NATUREZA_KEY = kl("VORTA_MAT.natureza_operacao", "nome", "codigo_natureza_operacao")
NATUREZA_SQL = ('SELECT CODIGO_NATUREZA_OPERACAO "Código", NOME "Natureza Operação" '
                'FROM VORTA_MAT.NATUREZA_OPERACAO ORDER BY NOME')
INACTIVE = "Atenção! Esse %s encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "

m("DBEdit31", "SpeedButton17", "EMPENHO_FRETE", "DESC_EMPENHO_FRETE", EMPENHO_KEY, EMPENHO_SQL, 2, 2,
  "DescribeKeepWhenEmpty")
m("DBEdit35", "SpeedButton20", "CODIGO_EMPRESA_LOCAL", "EMPRESA_LOCAL", EMPRESA_KEY, EMPRESA_SQL,
  2, 2, "Describe", emptyText=EMPRESA_LOCAL_TEXT)
m("DBEdit29", "SpeedButton15", "CATEGORIA_FRETE_VENDA", "DESC_CATEGORIA_FRETE_VENDA",
  CAT_ENTRADA_KEY, CAT_ENTRADA_SQL, 2, 2, "DescribeKeepWhenEmpty")
m("DBEdit30", "SpeedButton16", "CATEGORIA_FRETE_TRANSFERENCIA", "DESC_CATEGORIA_FRETE_TRANSF",
  CAT_ENTRADA_KEY, CAT_ENTRADA_SQL, 2, 2, "DescribeKeepWhenEmpty")
for _e, _b, _c, _d, _who in [
        ("DBEdit32", "SpeedButton18", "FORNECEDOR_FRETE", "DESC_FORNECEDOR_FRETE",
         "Fornecedor do Frete"),
        ("DBEdit33", "SpeedButton19", "FORNECEDOR_TITULO_FRETE", "DESC_FORNECEDOR_TITULO_FRETE",
         "Fornecedor Nota/Título"),
        ("DBEdit53", "SpeedButton26", "FORNECEDOR_IMPORT_FRETE", "DESC_FORNECEDOR_IMPORT_FRETE",
         "Fornecedor para Importação")]:
    m(_e, _b, _c, _d, FORN_KEY, FORN_SQL, 2, 2, "DescribeKeepWhenEmpty", cancels=True,
      activity="EntityActive", activitySql=FORN_ENT, msgs=[("Inactive", E, INACTIVE % _who)])
m("DBEdit71", "SpeedButton36", "CODIGO_EMPRESA_LOCAL_RECEBER", "EMPRESA_LOCAL_RECEBER", EMPRESA_KEY,
  EMPRESA_SQL, 2, 2, "Describe", emptyText=EMPRESA_LOCAL_TEXT)
m("DBEdit59", "SpeedButton29", "CODIGO_INDICE_TITULO_FRETE", "DESC_INDICE_TITULO_FRETE",
  kl("VORTA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE"),
  'SELECT CODIGO_INDICE "Código", DESCRICAO "Descrição" FROM VORTA_FIN.INDICE', 2, 1,
  "DescribeKeepWhenEmpty")
m("DBEdit60", "SpeedButton30", "EMPENHO_RECEBER_DE_FRETE", "DESC_EMPENHO_REC_DE_FRETE", EMPENHO_KEY,
  EMPENHO_SQL, 2, 1, "DescribeKeepWhenEmpty")
m("DBEdit61", "SpeedButton31", "EMPENHO_RECEBER_FE_FRETE", "DESC_EMPENHO_REC_FE_FRETE", EMPENHO_KEY,
  EMPENHO_SQL, 2, 1, "DescribeKeepWhenEmpty")
m("DBEdit62", "SpeedButton32", "OBJETO_CUSTO_RECEBER_FRETE", "DESC_OBJETO_CUSTO_REC_FRETE",
  kl("VORTA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO"),
  'SELECT CODIGO_OBJETO_CUSTO "Código", DESCRICAO "Descrição" FROM VORTA_GER.OBJETO_CUSTO '
  'WHERE ATIVO = 1', 2, 1, "DescribeKeepWhenEmpty")
m("DBEdit63", "SpeedButton33", "ESPECIE_COBRANCA_FRETE", "DESC_ESPECIE_COBRANCA_FRETE",
  kl("VORTA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA"),
  'SELECT ID_ESPECIE_COBRANCA "Código", DESCRICAO "Descrição" FROM VORTA_FIN.ESPECIE_COBRANCA', 2, 1,
  "DescribeKeepWhenEmpty")
m("DBEdit89", "SpeedButton38", "SEQUENCIAL_ESPECIE_TIT_FRETE", "DESC_ESPECIE_COB_TIT_FRETE",
  kl("VORTA_FIN.ESPECIE_TITULO", "DESCRICAO", "SEQUENCIAL_ESPECIE_TITULO"),
  'SELECT SEQUENCIAL_ESPECIE_TITULO "Código", DESCRICAO "Descrição", CODIGO_ESPECIE "Espécie" '
  'FROM VORTA_FIN.ESPECIE_TITULO', 2, 1, "DescribeKeepWhenEmpty")
m("DBEdit64", "SpeedButton34", "CODIGO_AGENTE_RECEBER_FRETE", "NOME_AGENTE_RECEBER_FRETE",
  kl("VORTA_FIN.REPRESENTANTE", "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE"),
  'SELECT R.CODIGO_REPRESENTANTE "Código", R.RAZAO_SOCIAL "Descrição" '
  'FROM VORTA_FIN.REPRESENTANTE R, VORTA_VEN.V_ENTIDADE E WHERE R.ID_ENTIDADE = E.ID_ENTIDADE',
  2, 1, "DescribeKeepWhenEmpty", cancels=True, activity="EntityActive",
  activitySql="SELECT ID_ENTIDADE FROM VORTA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :CODE",
  msgs=[("Inactive", E, INACTIVE % "Agente (Guia Frete)")],
  note="Agent code 0 skips the activity test.")
m("DBEdit58", "SpeedButton28", "CATEGORIA_FRETE_SAIDA", "DESC_CATEGORIA_FRETE_SAIDA",
  kl("VORTA_VEN.CATEGORIA_PEDIDO", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO", "ativa = 1"),
  'SELECT SEQUENCIAL_CATEGORIA_PEDIDO "Código", DESCRICAO "Categoria" FROM VORTA_VEN.CATEGORIA_PEDIDO '
  'WHERE ATIVA = 1', 2, 2, "DescribeKeepWhenEmpty")
for _e, _b, _c, _d in [("DBEdit21", "SpeedButton12", "CFOP_FRETE_DE", "DESC_NATUREZA_DE"),
                       ("DBEdit22", "SpeedButton10", "CFOP_FRETE_FE", "DESC_NATUREZA_FE"),
                       ("DBEdit24", "SpeedButton13", "CFOP_NOTA_FRETE_DE", "DESC_NATUREZA_DE_N"),
                       ("DBEdit25", "SpeedButton14", "CFOP_NOTA_FRETE_FE", "DESC_NATUREZA_FE_N")]:
    m(_e, _b, _c, _d, NATUREZA_KEY, NATUREZA_SQL, 2, 1, "DescribeKeepWhenEmpty")
m("DBEdit36", "SpeedButton21", "CODIGO_CATEGORIA_VIAGEM", "DESC_CATEGORIA_VIAGEM",
  kl("VORTA_FRO.CATEGORIA_VIAGEM", "DESCRICAO", "CODIGO"),
  'SELECT CODIGO "Código", DESCRICAO "Categoria" FROM VORTA_FRO.CATEGORIA_VIAGEM', 2, 2, "Describe")
m("DBEdit75", "B_TIPO_DESPESA", "CODIGO_DESPESA", "DESCRICAO_DESPESA",
  kl("VORTA_FRO.TIPO_DESPESA", "DESCRICAO", "CODIGO_DESPESA"),
  'SELECT CODIGO_DESPESA "Código", DESCRICAO "Descrição" FROM VORTA_FRO.TIPO_DESPESA', 2, 2,
  "Describe", more="SEQUENCIAL_TIPO_DESPESA",
  second=(kl("VORTA_FRO.TIPO_DESPESA", "SEQUENCIAL_TIPO_DESPESA", "CODIGO_DESPESA"),
          "SEQUENCIAL_TIPO_DESPESA"))
CREDIT_EXPENSE_SQL = ('SELECT CODIGO_DESPESA "Código", DESCRICAO "Descrição" FROM VORTA_FRO.TIPO_DESPESA '
                      "WHERE TIPO_DESPESA = 'C' ORDER BY CODIGO_DESPESA")
EXPENSE_CHECK = ('SELECT T.SEQUENCIAL_TIPO_DESPESA, T.DESCRICAO, T.TIPO_DESPESA '
                 'FROM VORTA_FRO.TIPO_DESPESA T WHERE T.CODIGO_DESPESA = :CODE')
CREDIT_ONLY = "Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito."


def expense_member(edit, button, code, desc, ref, missing, sql=CREDIT_EXPENSE_SQL, **kw):
    m(edit, button, code, desc, None, sql, 2, 2, "RowCheck", focus="MoveIfFocusable", more=ref,
      emptyClears=desc + " " + ref, failClears=desc + " " + ref, check=EXPENSE_CHECK,
      fills=[(desc, "DESCRICAO"), (ref, "SEQUENCIAL_TIPO_DESPESA")],
      tests=[("TIPO_DESPESA", "C", False, CREDIT_ONLY)], activity="RowTests",
      msgs=[("NotFound", W, missing)], **kw)


expense_member("edtDespesaDescarga", "btnDespesaDescarga", "CODIGO_DESPESA_DESCARGA",
               "DESCRICAO_DESPESA_DESCARGA", "SEQUENCIAL_TIPO_DESPESA_DESCAR",
               "Tipo Despesa inválido ou não cadastrado.")
expense_member("edtDespesaTaxaEntrega", "btnDespesaTaxaEntrega", "CODIGO_DESPESA_TAXA_ENTREGA",
               "DESCRICAO_DESPESA_TAXA_ENTREGA", "DESPESA_TAXA_ENTREGA",
               "Tipo Despesa Taxa Entrega inválido ou não cadastrado.", guarded=True)
m("edtAutoTextoEmail", "SpB_AutoTextoEmail", "ID_AUTO_TEXTO_LOGISTICA", "DESC_AUTO_TEXTO_EMAIL", None,
  'SELECT ATXT.ID_AUTO_TEXTO "Código", ATXT.NOME "Descrição", ATXT.ASSUNTO "Assunto" '
  'FROM VORTA.AUTO_TEXTO ATXT WHERE ATXT.ID_PROCESSO_NOTIFICACAO = 5 ORDER BY ATXT.ID_AUTO_TEXTO',
  2, 1, "RowCheck", focus="MoveIfFocusable", guarded=True, emptyWhen="CodeNullOrZero",
  emptyClears="DESC_AUTO_TEXTO_EMAIL", failClears="DESC_AUTO_TEXTO_EMAIL",
  check='SELECT T.NOME, T.ID_AUTO_TEXTO, T.ID_PROCESSO_NOTIFICACAO FROM VORTA.AUTO_TEXTO T '
  'WHERE T.ID_AUTO_TEXTO = :CODE', fills=[("DESC_AUTO_TEXTO_EMAIL", "NOME")],
  tests=[("ID_PROCESSO_NOTIFICACAO", "5", False, "ATENÇÃO! O Auto-Texto E-mail informado para o "
          "Fechamento de Frete de Vendas não é do Tipo Logística.")], activity="RowTests",
  msgs=[("NotFound", W, "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de "
         "Vendas não cadastrado.")])
EMITENTE_TABLES = "VORTA_VEN.ENTIDADE E, VORTA_VEN.TRANSPORTADORA TR"
EMITENTE_COND = "E.ID_ENTIDADE = TR.ID_ENTIDADE AND TR.GERAR_CONHECIMENTO_TRANSPORTE = 1"
m("edtEmitente", "btnEmitente", "CODIGO_EMITENTE", "RAZAO_EMITENTE",
  kl(EMITENTE_TABLES, "E.NOME", "E.CODIGO_ENTIDADE", EMITENTE_COND),
  'SELECT E.CODIGO_ENTIDADE "Código", E.NOME "Razão Social", E.CPF_CNPJ "CNPJ", '
  'E.FANTASIA "Nome Fantasia" FROM VORTA_VEN.V_ENTIDADE E, VORTA_VEN.TRANSPORTADORA TR '
  'WHERE ' + EMITENTE_COND + ' ORDER BY E.NOME', 2, 3, "WarnAndRefocus", focus="AfterPick",
  guarded=True, emptyClears="RAZAO_EMITENTE", failClears="RAZAO_EMITENTE", cancels=True,
  activity="EntityActive",
  activitySql="SELECT E.ID_ENTIDADE FROM " + EMITENTE_TABLES + " WHERE E.CODIGO_ENTIDADE = :CODE AND "
  + EMITENTE_COND,
  msgs=[("NotFound", W, "ATENÇÃO! Emitente não localizado, por favor verifique!"),
        ("Inactive", E, INACTIVE % "Emitente (Guia Frete)")])
m("edtInstCobranca", "btnInstCobranca", "CODIGO_INSTRUCAO_COBRANCA", "DESC_INSTRUCAO_COBRANCA",
  kl("VORTA_FIN.INSTRUCAO_COBRANCA", "DESCRICAO", "CODIGO_INSTRUCAO_COBRANCA",
     "CAMPO_MODIFICACAO = 'D'"),
  'SELECT CODIGO_INSTRUCAO_COBRANCA "Código", DESCRICAO "Descrição" FROM VORTA_FIN.INSTRUCAO_COBRANCA '
  "WHERE TIPO_COMPLEMENTO = 'D' AND CAMPO_MODIFICACAO = 'D' AND ATUALIZA_TITULO = 1 "
  'ORDER BY CODIGO_INSTRUCAO_COBRANCA DESC', 2, 3, "WarnAndRefocus", focus="NotMoved",
  emptyWhen="TextEmpty", failClears="DESC_INSTRUCAO_COBRANCA",
  msgs=[("NotFound", W, "Instrução de Cobrança inválida ou não cadastrada.")])

# --- Integration: routing and trip monitoring --------------------------------------------------
expense_member("edtDespesaPedagio", "btnDespesaPedagio", "CODIGO_DESPESA_PEDAGIO",
               "DESCRICAO_DESPESA_PEDAGIO", "ID_TIPO_DESPESA_PEDAGIO",
               "Tipo Despesa inválido ou não cadastrado.",
               sql='SELECT codigo_despesa "Código",        descricao "Descrição"      FROM '
               "vorta_fro.tipo_despesa    WHERE tipo_despesa = 'C'     ORDER BY codigo_despesa"
               "         ")
RAVEX_SQL = 'SELECT ID_INTEGRACAO_API "Código", NOME "Nome" FROM VORTA_MAT.INTEGRACAO_API  ORDER BY NOME '
m("dbIdApiRav2", "btnIdApiRav2", "ID_API_RAVEX", "", API_KEY, RAVEX_SQL, 2, 1,
  "DescribeKeepWhenEmpty", f3=False, otherLabels="DBText70")
m("dbAPI_IntegracaoPathFind", "btAPI_IntegracaoPathFind", "ID_API_CARGA_PATHFIND",
  "DSC_API_CARGA_PATHFIND", API_KEY, RAVEX_SQL, 2, 1, "DescribeKeepWhenEmpty")
m("dbAPI_IntegracaoTrafegus", "btAPI_IntegracaoTrafegus", "ID_API_CARGA_TRAFEGUS",
  "DSC_API_CARGA_TRAFEGUS", API_KEY, RAVEX_SQL, 2, 1, "DescribeKeepWhenEmpty")
m("dbApiIntegracaoRavex2", "btAPI_IntegracaoRavex2", "ID_API_RAVEX", "", API_KEY, RAVEX_SQL, 2, 1,
  "DescribeKeepWhenEmpty", f3=False, otherLabels="DBText71")

# --- Integration: Safe Trace, client pre-registration, Multi CTe ------------------------------
m("edtAutoTextoSafeTrace", "btnAutoTextoSafeTrace", "ID_AUTO_TEXTO_SAFE_TRACE",
  "DESC_AUTO_TEXTO_SAFE_TRACE", kl("VORTA.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO",
                                   "ID_PROCESSO_NOTIFICACAO = 7"),
  'SELECT ATXT.ID_AUTO_TEXTO "Código",        ATXT.NOME  "Descrição",                           '
  'ATXT.ASSUNTO "Assunto"                       FROM VORTA.AUTO_TEXTO ATXT                       '
  'WHERE ATXT.ID_PROCESSO_NOTIFICACAO = 7            ORDER BY ATXT.ID_AUTO_TEXTO ASC                  ',
  2, 2, "RejectMissing", focus="MoveIfFocusable", guarded=True, emptyWhen="CodeNullOrZero",
  msgs=[("NotFound", W, "ATENÇÃO! Auto Texto não localizado. Por favor verifique.")])
m("DBEditagente", "btnagente", "CODIGO_REPRESENTANTE", "NOME_FANTASIA_AGENTE",
  kl("VORTA_FIN.REPRESENTANTE", "NOME_FANTASIA", "CODIGO_REPRESENTANTE"),
  'SELECT RS.CODIGO_REPRESENTANTE "Código",        RS.NOME_FANTASIA "Fantasia",        '
  'RS.CGC_CPF "CPF/CNPJ"   FROM VORTA_FIN.REPRESENTANTE RS ', 2, 3, "WarnOnly", guarded=True,
  emptyWhen="CodeNullOrZero", emptyClears="NOME_FANTASIA_AGENTE", failClears="NOME_FANTASIA_AGENTE",
  msgs=[("NotFound", E, "ATENÇÃO! Agente não localizado. Por favor verifique.")])
REGION_ALL = ('SELECT R.SEQUENCIAL_REGIAO_VENDA "Região", R.NOME "Nome" '
              'FROM VORTA_FIN.REGIAO_VENDA R, VORTA_FIN.REGIAO_REPRESENTANTE RR '
              'WHERE RR.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA '
              'AND RR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE')
REGION_USER = (REGION_ALL.replace("VORTA_FIN.REGIAO_REPRESENTANTE RR",
                                  "VORTA_FIN.REGIAO_REPRESENTANTE RR, VORTA_FIN.REGIAO_USUARIO U")
               + ' AND U.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA AND U.USUARIO = USER')
m("dbregiaovendaprecad", "btnregiaovenda", "SEQUENCIAL_REGIAO_VENDA", "DESCRICAO_REGIAO_VENDA", None,
  REGION_USER, 2, 3, "RowCheck", sqlAlt=REGION_ALL, variant="AllRegionsOfAgent", guarded=True,
  emptyWhen="CodeNullOrZero", emptyClears="DESCRICAO_REGIAO_VENDA", failClears="DESCRICAO_REGIAO_VENDA",
  cancels=False, check=REGION_USER + " AND R.SEQUENCIAL_REGIAO_VENDA = :CODE",
  checkAlt=REGION_ALL + " AND R.SEQUENCIAL_REGIAO_VENDA = :CODE",
  fills=[("DESCRICAO_REGIAO_VENDA", "Nome")],
  msgs=[("NotFound", E, "ATENÇÃO! Região de Venda não localizado. Por favor verifique.")])
m("DBEdittipocadastro", "btntipocadstro", "CODIGO_TIPO_CADASTRO", "DESCRICAO_TIPO_CADASTRO",
  kl("VORTA_FIN.TIPO_CADASTRO", "Descricao", "Codigo", "", True),
  'SELECT DISTINCT TC.CODIGO "Código", TC.DESCRICAO "Descrição" FROM VORTA_FIN.TIPO_CADASTRO TC, '
  'VORTA_FIN.TIPO_CADASTRO_USUARIO TCU WHERE TCU.ID_TIPO_CADASTRO = TC.ID_TIPO_CADASTRO '
  'AND TCU.USUARIO = USER ORDER BY TC.CODIGO', 2, 3, "Describe", guarded=True,
  emptyWhen="TextEmpty", onlyEditing=True)
SALES_CHANNEL = ("Then the sales-channel rule (Q_BuscaCanalVendas) fills ID_CANAL_VENDAS and "
                 "DESCRICAO_CANAL_VENDAS")
m("edtTipoCliente", "btnTipoCliente", "CODIGO_TIPO_CLIENTE", "DESCRICAO_TIPO_CLIENTE", None,
  'SELECT TC.CODIGO_TIPO_CLIENTE "Código" ,         TC.DESCRICAO "Descrição"             '
  'FROM VORTA_FIN.TIPO_CLIENTE TC           order by tc.codigo_tipo_cliente          ', 2, 3,
  "RowCheck", guarded=True, emptyWhen="CodeNullOrZero", more="SEQUENCIAL_TIPO_CLIENTE DETALHE_TIPO_CLIENTE",
  emptyClears="DESCRICAO_TIPO_CLIENTE SEQUENCIAL_TIPO_CLIENTE CODIGO_TIPO_CLIENTE ID_CANAL_VENDAS "
  "DESCRICAO_CANAL_VENDAS", skipsRepeat=True,
  check='SELECT T.DESCRICAO, T.SEQUENCIAL_TIPO_CLIENTE, T.DETALHES FROM VORTA_FIN.TIPO_CLIENTE T '
  'WHERE T.CODIGO_TIPO_CLIENTE = :CODE',
  fills=[("DESCRICAO_TIPO_CLIENTE", "DESCRICAO"), ("DETALHE_TIPO_CLIENTE", "DETALHES"),
         ("SEQUENCIAL_TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE")],
  msgs=[("NotFound", W, "Tipo Cliente não Cadastrado!")],
  note=SALES_CHANNEL + " when ID_TIPO_ATENDIMENTO is not 0.")
NEED_SERVICE = "É Necessário Informar o Tipo de Atendimento!"
ITEM_OF_SERVICE = ("C.%s IN (SELECT TM.%s FROM VORTA_VEN.TIPO_ATENDIMENTO_ITEM TM "
                   "WHERE TM.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO)")


def client_member(edit, button, code, desc, table, message, service=None, clears_id=True,
                  sql=None, **kw):
    """Size, public, measurement, employees and level: a code of a table of client values."""
    alias_key = "C." + code
    extra = ITEM_OF_SERVICE % (code, code) if service == "items" else ""
    if sql is None:
        sql = ('SELECT C.%s "Código", C.DESCRICAO "Descrição" FROM %s C WHERE EXISTS (SELECT 1 '
               'FROM VORTA_VEN.TIPO_ATENDIMENTO_ITEM TM WHERE TM.%s = C.%s AND '
               'TM.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO) ORDER BY C.%s'
               % (code, table, code, code, code))
    if service:
        kw.update(searchNeeds=("ID_TIPO_ATENDIMENTO", "edtTipoAtendimento"),
                  checkNeeds=("ID_TIPO_ATENDIMENTO", ""))
        kw.setdefault("msgs", []).extend([("Precondition", W, NEED_SERVICE),
                                          ("CheckPrecondition", W, NEED_SERVICE)])
    kw.setdefault("msgs", []).insert(0, ("NotFound", W, message))
    m(edit, button, code, desc, kl(table + " C", "C.DESCRICAO", alias_key, extra), sql, 2, 3,
      "RejectMissing", guarded=True, emptyWhen="CodeNullOrZero", keepsDescription=True,
      emptyClears=desc + (" " + code if clears_id else ""), **kw)


client_member("edtTamanho", "btnTamanho", "ID_CLIENTE_TAMANHO", "DESCRICAO_CLIENTE_TAMANHO",
              "VORTA_FIN.CLIENTE_TAMANHO", "Tamanho Cliente não Cadastrado!",
              sql='SELECT T.ID_CLIENTE_TAMANHO "Código" ,          T.DESCRICAO "Descrição"             '
              'FROM VORTA_FIN.CLIENTE_TAMANHO T        order by T.ID_CLIENTE_TAMANHO           ')
m("edtTipoAtendimento", "btnTipoAtendimento", "ID_TIPO_ATENDIMENTO", "DESCRICAO_TIPO_ATENDIMENTO",
  kl("VORTA_VEN.TIPO_ATENDIMENTO", "DESCRICAO", "ID_TIPO_ATENDIMENTO"),
  'SELECT C.ID_TIPO_ATENDIMENTO "Código",                C.DESCRICAO  "Descrição"                  '
  'FROM VORTA_VEN.TIPO_ATENDIMENTO C             ORDER BY C.ID_TIPO_ATENDIMENTO                ',
  2, 3, "RowCheck", guarded=True, emptyWhen="CodeNullOrZero",
  more="ID_CLIENTE_METRAGEM ID_CLIENTE_FUNCIONARIOS ID_CLIENTE_NIVEIS BANDEJADO",
  emptyClears="ID_CLIENTE_METRAGEM ID_CLIENTE_FUNCIONARIOS ID_CLIENTE_NIVEIS ID_TIPO_ATENDIMENTO "
  "ID_CANAL_VENDAS DESCRICAO_CANAL_VENDAS", emptyText="",
  checkNeeds=("CODIGO_TIPO_CLIENTE", "edtTipoCliente"), skipsRepeat=True, describeGates=True,
  check='SELECT T.ID_CLIENTE_METRAGEM, T.ID_CLIENTE_FUNCIONARIOS, T.ID_CLIENTE_NIVEIS, T.BANDEJADO '
  'FROM VORTA_VEN.TIPO_ATENDIMENTO_ITEM T WHERE T.ID_TIPO_ATENDIMENTO = :CODE',
  fills=[("ID_CLIENTE_METRAGEM", "ID_CLIENTE_METRAGEM"),
         ("ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_FUNCIONARIOS"),
         ("ID_CLIENTE_NIVEIS", "ID_CLIENTE_NIVEIS"), ("BANDEJADO", "BANDEJADO")],
  chained="edtMetragem edtFuncionarios edtNivel",
  msgs=[("NotFound", W, "Itens do Tipo de Atendimento não Cadastrado!"),
        ("CheckPrecondition", W, "É Necessário informar o Tipo de Cliente!")],
  note=SALES_CHANNEL + " after the chained checks (not after an empty code).")
client_member("edtMetragem", "btnMetragem", "ID_CLIENTE_METRAGEM", "DESCRICAO_CLIENTE_METRAGEM",
              "VORTA_FIN.CLIENTE_METRAGEM",
              "Metragem Cliente não Cadastrada para este Tipo de Atendimento!", service="items")
client_member("edtFuncionarios", "btnFuncionarios", "ID_CLIENTE_FUNCIONARIOS",
              "DESCRICAO_CLIENTE_FUNCIONARIO", "VORTA_FIN.CLIENTE_FUNCIONARIOS",
              "Funcionário Cliente não Cadastrado!", service="items")
client_member("edtNivel", "btnNivel", "ID_CLIENTE_NIVEIS", "DESCRICAO_NIVEIS",
              "VORTA_FIN.CLIENTE_NIVEIS", "Níveis Cliente não Cadastrado!", service="any",
              sql='SELECT C.ID_CLIENTE_NIVEIS "Código",                C.DESCRICAO  "Descrição"'
              '                   FROM VORTA_FIN.CLIENTE_NIVEIS C            ORDER BY '
              'C.ID_CLIENTE_NIVEIS               ')
client_member("edtPublico", "btnPublico", "ID_PUBLICO_VENDAS", "DESCRICAO_PUBLICO_VENDAS",
              "VORTA_VEN.PUBLICO_VENDAS", "Publico Vendas não Cadastrado!", clears_id=False,
              sql='SELECT P.ID_PUBLICO_VENDAS "Código",                P.DESCRICAO  "Descrição"  '
              '              FROM VORTA_VEN.PUBLICO_VENDAS P             ORDER BY P.ID_PUBLICO_VENDAS'
              '                ')
m("edtAPIIntegracaoMultiCTe", "btnAPIIntegracaoMultiCTe", "ID_INTEGRACAO_API_MULTI_CTE",
  "DESC_INTEGRACAO_API_MULTI_CTE", API_KEY,
  'SELECT IA.ID_INTEGRACAO_API "Código",        IA.NOME "Descrição"   FROM VORTA_MAT.INTEGRACAO_API IA ',
  2, 3, "WarnOnly", guarded=True, editFirst=True, emptyWhen="CodeNullOrZero", onlyEditing=True,
  emptyClears="DESC_INTEGRACAO_API_MULTI_CTE", failClears="DESC_INTEGRACAO_API_MULTI_CTE",
  msgs=[("NotFound", E, "ATENÇÃO! API Integração não localizad. Por favor verifique.")])
CAT_CTE_SQL = ('SELECT T.DESCRICAO "Descrição", T.SEQUENCIAL_CATEGORIA_ENTRADA "Código" '
               'FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA T WHERE T.ATIVA = 1 AND '
               '(T.UTILIZA_PERMISSAO_USUARIO = 0 OR (T.UTILIZA_PERMISSAO_USUARIO = 1 AND EXISTS '
               '(SELECT 1 FROM VORTA_MAT.CATEGORIA_ENTRADA_USUARIO U WHERE '
               'U.SEQUENCIAL_CATEGORIA_ENTRADA = T.SEQUENCIAL_CATEGORIA_ENTRADA AND U.USUARIO = USER)))')
for _e, _b, _c, _d, _msg in [
        ("dbeCategoriaCTe", "btnCategoriaCTe", "MULTICTE_CATEGORIA", "DESCR_CATEGORIA_CTE",
         "Categoria CTe não encontrada, por favor, verifique"),
        ("dbeCategoriaCTeComplementar", "btnCategoriaCTeComplementar", "MULTICTE_COMP_CATEGORIA",
         "DESCR_CATEGORIA_CTE_COMPL", "Categoria CTe Complementar não encontrada, por favor, verifique")]:
    m(_e, _b, _c, _d, kl("VORTA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                         "SEQUENCIAL_CATEGORIA_ENTRADA", "", True),
      CAT_CTE_SQL, 2, 1, "RejectMissing", result=2, focus="NotMoved", editFirst=True,
      emptyWhen="TextBlank", onlyEditing=True, msgs=[("NotFound", W, _msg)])
m("dbeContaContabilMultiCteDistribuicaoFinanceira", "sbContaContabilMultiCteDistribuicaoFinanceira",
  "MULTICTE_CONTA_CONTABIL", "DESCR_CONTA_CONTABIL_MC", ACC_KEY, ACC_SQL, 2, 1, "RejectMissing",
  result=2, focus="NotMoved", f3=False, editFirst=True, emptyWhen="TextBlank", onlyEditing=True,
  msgs=[("NotFound", W, ACC_MSG)])
cost_member("dbeObjetoCustoMultiCteDistribuicaoFinanceira",
            "sbObjetoCustoMultiCteDistribuicaoFinanceira", "MULTICTE_OBJETO_CUSTO",
            "DESCR_OBJETO_CUSTO_MC", "MULTICTE_CONTA_CONTABIL", editFirst=True,
            searchNeeds="MULTICTE_CONTA_CONTABIL")
MEMBERS[-1]["msgs"] = COST_MSGS + [("Precondition", W, 'Informe o campo "Conta Contábil".')]

# --- ICMS tab ---------------------------------------------------------------------------------
ESPECIE_TIT_KEY = kl("VORTA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", "", True)
ESPECIE_TIT_SQL = ('SELECT CODIGO_ESPECIE "Espécie Titulo", DESCRICAO "Descrição" '
                   'FROM VORTA_FIN.ESPECIE_TITULO')
# The row's company or a company it is a branch of.
ROW_COMPANY = ("(CC.CODIGO_EMPRESA = :CODIGO_EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA "
               "FROM VORTA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))")
m("DBEdit12", "SpeedButton3", "FORNECEDOR_ICMS", "RAZAO_SOCIAL_FORNECEDOR_ICMS",
  kl("VORTA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", "SITUACAO = 'A'"),
  'SELECT F.CODIGO_FORNECEDOR "Código", F.RAZAO_SOCIAL "Razão Social" FROM VORTA_MAT.FORNECEDOR F, '
  "VORTA_VEN.V_ENTIDADE E WHERE F.ID_ENTIDADE = E.ID_ENTIDADE AND F.SITUACAO = 'A'", 2, 1,
  "WarnOnly", failClears="RAZAO_SOCIAL_FORNECEDOR_ICMS FORNECEDOR_ICMS", cancels=True,
  activity="EntityActive",
  activitySql="SELECT ID_ENTIDADE FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODE "
  "AND SITUACAO = 'A'",
  msgs=[("NotFound", E, "Fornecedor inexistente ou inativo!"),
        ("Inactive", E, INACTIVE % "Fornecedor (Guia ICMS)")])
m("DBEdit14", "SpeedButton4", "EMPENHO_ICMS", "DESCRICAO_EMPENHO_ICMS", EMPENHO_KEY, EMPENHO_SQL,
  2, 2, "DescribeKeepWhenEmpty",
  note="With the unified chart of accounts the check then runs verifica_conta_contabil(EMPENHO_ICMS).")
m("DBEdit15", "SpeedButton6", "OBJETO_CUSTO_ICMS", "DESCRICAO_OBJETO_ICMS",
  kl("VORTA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO"),
  'SELECT O.CODIGO_OBJETO_CUSTO "Código", O.DESCRICAO "Objeto de Custo" FROM VORTA_GER.OBJETO_CUSTO O '
  'WHERE O.ATIVO = 1', 2, 2, "DescribeKeepWhenEmpty", guarded=True, variant="UnifiedChart",
  sqlAlt='SELECT O.CODIGO_OBJETO_CUSTO "Código", O.DESCRICAO "Objeto de Custo" '
  'FROM VORTA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1 AND ((SELECT COUNT(*) FROM '
  'VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X, VORTA_GER.EMPENHO EM WHERE EM.CODIGO_EMPENHO = '
  ':EMPENHO_ICMS AND X.CODIGO_CONTA_CONTABIL = EM.ID_CONTA_CONTABIL) <= 1 OR EXISTS (SELECT 1 FROM '
  'VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO Y, VORTA_GER.EMPENHO EM WHERE EM.CODIGO_EMPENHO = '
  ':EMPENHO_ICMS AND Y.CODIGO_CONTA_CONTABIL = EM.ID_CONTA_CONTABIL AND Y.CODIGO_OBJETO_CUSTO = '
  'O.CODIGO_OBJETO_CUSTO))', account="EMPENHO_ICMS",
  note="With the unified chart of accounts the search first runs "
  "verifica_conta_contabil(EMPENHO_ICMS).")
m("DBEdit17", "SpeedButton7", "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_ICMS", ESPECIE_TIT_KEY,
  ESPECIE_TIT_SQL, 1, 2, "DescribeKeepWhenEmpty")
m("DBEdit88", "b_empresaLocal", "EMPRESA_LOCAL_ICMSST_ANT", "EMPRESA_ICMS_ANT",
  kl("Vorta_fis.empresa", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", True),
  'SELECT CODIGO_EMPRESA "Código Empresa", RAZAO_SOCIAL "Razão Social" FROM VORTA_FIS.EMPRESA '
  'WHERE CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM VORTA.EMPRESAS_PERMITIDAS)', 1, 2,
  "DescribeClearWhenEmpty", note="The picked company code is stored as text.")
m("DBEdit85", "b_empenho_ant", "CONTA", "NOME_CONTA_ICMS_ANT",
  kl("VORTA_FIS.CONTA_CONTABIL", "DESCRICAO", "CONTA"),
  'SELECT CC.DESCRICAO "Descrição", CC.CONTA "Conta" FROM VORTA_FIS.CONTA_CONTABIL CC '
  'WHERE CC.ATIVA = 1 AND CC.VISIVEL_FINANCEIRO = 1 AND ' + ROW_COMPANY +
  ' AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0', 2, 1, "RowCheck",
  result=2, emptyWhen="TextEmpty", more="CONTA_CONTABIL_ICMSST_ANT",
  emptyClears="OBJETO_CUSTO_ICMSST_ANT NOME_OBJETO_CST_ANT NOME_CONTA_ICMS_ANT",
  # The first row counts: an account of the row's company (or its head office) comes first.
  check="Select /*PRG# 5998*/ ativa, visivel_financeiro from vorta_fis.conta_contabil CC "
  " Where conta = :conta  ORDER BY CASE WHEN " + ROW_COMPANY + " THEN 0 ELSE 1 END",
  tests=[("ATIVA", "0", True, "Conta Desativada!!"),
         ("VISIVEL_FINANCEIRO", "0", True, "Conta não permitida para Financeiro!!")],
  activity="RowTests",
  note="With the unified chart of accounts the check first runs "
  "verifica_conta_contabil_st_antecipado(CONTA); an empty text puts the row into edit state.")
m("DBEdit86", "b_objeto_custo", "OBJETO_CUSTO_ICMSST_ANT", "NOME_OBJETO_CST_ANT",
  kl("VORTA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO"),
  'SELECT O.DESCRICAO "Descrição", O.CODIGO_OBJETO_CUSTO "Código" FROM VORTA_GER.OBJETO_CUSTO O '
  'WHERE O.ATIVO = 1', 2, 1, "DescribeKeepWhenEmpty", result=2, guarded=True,
  variant="UnifiedChart",
  sqlAlt='SELECT O.DESCRICAO "Descrição", O.CODIGO_OBJETO_CUSTO "Código" FROM VORTA_GER.OBJETO_CUSTO O '
  'WHERE O.ATIVO = 1 AND ((SELECT COUNT(*) FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X, '
  'VORTA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = :CONTA AND ' + ROW_COMPANY +
  ' AND X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) <= 1 OR EXISTS (SELECT 1 FROM '
  'VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO Y, VORTA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = :CONTA AND '
  + ROW_COMPANY + ' AND Y.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL AND '
  'Y.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)) ORDER BY 2', account="CONTA",
  note="With the unified chart of accounts the search first runs "
  "verifica_conta_contabil_st_antecipado(CONTA).")
m("DBEdit87", "b_especie_ant", "CODIGO_ESPECIE_ANT", "DESCRICAO_ESPECIE_ANT", ESPECIE_TIT_KEY,
  ESPECIE_TIT_SQL, 1, 2, "DescribeKeepWhenEmpty")

# --- Outbound-return tab ----------------------------------------------------------------------
m("DBEdit23", "b_BaixaDev", "CODIGO_BAIXA_DEVOLUCAO", "DESCRICAO_BAIXA_DEVOLUCAO",
  kl("VORTA_FIN.Tipo_Baixa", "Descricao", "Codigo_Tipo_Baixa"),
  'SELECT Codigo_Tipo_Baixa "Código", Descricao "Descrição" FROM Vorta_Fin.Tipo_Baixa '
  "WHERE Tipo = 'N' ORDER BY Descricao", 2, 1, "Describe")
INSTR_CANCEL = "campo_modificacao = 'A' and tipo_modificacao = 'S'"
m("DBEdit95", "SpeedButton44", "INSTRUCAO_COB_CANCELAMENTO", "DESC_CANC_COBRANCA_TITULO", None,
  'SELECT codigo_instrucao_cobranca "Código", descricao "Descrição" FROM vorta_fin.instrucao_cobranca '
  'WHERE ' + INSTR_CANCEL + ' ORDER BY 1', 1, 2, "RowCheck", focus="NotMoved", emptyWhen="TextEmpty",
  failClears="INSTRUCAO_COB_CANCELAMENTO DESC_CANC_COBRANCA_TITULO",
  check='SELECT descricao, gera_estorno_comissao FROM vorta_fin.instrucao_cobranca '
  'WHERE codigo_instrucao_cobranca = :CODE AND ' + INSTR_CANCEL,
  fills=[("DESC_CANC_COBRANCA_TITULO", "DESCRICAO")],
  tests=[("GERA_ESTORNO_COMISSAO", "0", False, "Essa instrução esta configurada para gerar estorno "
          "na comissão do agente. Favor Verifique!")], activity="RowTests",
  msgs=[("NotFound", W, "Instrução de cobrança inválida ou não cadastrada como abatimento!")])
m("DBEdit96", "b_OcorrenciaPagar", "OCORRENCIA_PAGAR_CANCELAMENTO", "DESC_OCORRENCIA_CANCELAMENTO",
  None, 'SELECT id_ocorrencia_pagar "Código", descricao "Descrição" FROM vorta_fin.ocorrencia_pagar '
  "WHERE campo_modificacao = 'A' ORDER BY 1", 1, 2, "RowCheck", focus="NotMoved",
  emptyWhen="TextEmpty", failClears="OCORRENCIA_PAGAR_CANCELAMENTO DESC_OCORRENCIA_CANCELAMENTO",
  check="SELECT descricao FROM vorta_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar = :CODE "
  "AND campo_modificacao = 'A'", fills=[("DESC_OCORRENCIA_CANCELAMENTO", "DESCRICAO")],
  msgs=[("NotFound", W, "Ocorrência titulo pagar inválida ou não cadastrada como abatimento!")])
m("DBEdit97", "b_EspeciedebitoComissao", "CODIGO_ESPECIE_CREDITO", "DESC_ESPECIE_CANCEL", None,
  'SELECT codigo_especie "Código", nome "Descrição" FROM vorta_fin.especie_comissao '
  "WHERE operacao = 'C' ORDER BY 1", 1, 2, "RowCheck", focus="NotMoved", emptyWhen="TextEmpty",
  more="ESPECIE_COMISSAO_CANCELAMENTO",
  failClears="ESPECIE_COMISSAO_CANCELAMENTO DESC_ESPECIE_CANCEL",
  check="SELECT nome FROM vorta_fin.especie_comissao WHERE codigo_especie = :CODE "
  "AND operacao = 'C'", fills=[("DESC_ESPECIE_CANCEL", "NOME")],
  msgs=[("NotFound", W, "Espédie inválida ou não cadastrada como crédito!")])
m("DBEDT_Conta", "B_ContaBancaria", "CONTA_BANCARIA", "DESCRICAO_CONTA", None,
  'SELECT NUMERO_CONTA "Número Conta", NOME "Nome" FROM VORTA_FIN.CONTA_CORRENTE '
  "WHERE ATIVA = 'S' AND CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY NUMERO_CONTA", 1, 2, "RowCheck",
  focus="NotMoved", emptyWhen="TextEmpty", more="CONTA_COMPENSACAO_DEV",
  emptyClears="CONTA_COMPENSACAO_DEV CONTA_BANCARIA DESCRICAO_CONTA",
  failClears="CONTA_COMPENSACAO_DEV CONTA_BANCARIA DESCRICAO_CONTA",
  # retornaContaCorrente and the name look-up in one read: the account of that number of the
  # row's company.
  check="SELECT SEQUENCIAL_CONTA_CORRENTE, NOME FROM VORTA_FIN.CONTA_CORRENTE "
  "WHERE NUMERO_CONTA = :CODE AND CODIGO_EMPRESA = :CODIGO_EMPRESA",
  fills=[("CONTA_COMPENSACAO_DEV", "SEQUENCIAL_CONTA_CORRENTE"), ("DESCRICAO_CONTA", "NOME")],
  msgs=[("NotFound", W, "Conta Corrente não localizada ou não cadastrada!")])
for _e, _b, _c, _d, _side, _msg in [
        ("DBEDT_BaixaReceber", "B_BaixaReceber", "TIPO_BAIXA_COMPEN_DEV_RECEBER", "DESCRICAO_RECEBER",
         "RECEBER", "Tipo de Baixa Receber não localizado ou não permitido para a Operação!"),
        ("DBEDT_BaixaPagar", "B_BaixaPagar", "TIPO_BAIXA_COMPEN_DEV_PAGAR", "DESCRICAO_PAGAR",
         "PAGAR", "Tipo de Baixa Pagar não localizado ou não permitido para operação!")]:
    m(_e, _b, _c, _d, kl("VORTA_FIN.TIPO_BAIXA", "DESCRICAO", "CODIGO_TIPO_BAIXA",
                         "TIPO = 'CD' AND %s = 1" % _side),
      'SELECT CODIGO_TIPO_BAIXA "Código", SUBSTR(DESCRICAO, 1, 60) "Descrição" '
      "FROM VORTA_FIN.TIPO_BAIXA WHERE TIPO = 'CD' AND %s = 1" % _side, 1, 2, "RejectMissing",
      focus="NotMoved", emptyWhen="TextEmpty", clearsCode=True, emptyClears=_c,
      msgs=[("NotFound", W, _msg)])
