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

TRANSP_SQL = ('SELECT T.SEQUENCIAL_TRANSPORTADORA "Código", E.RAZAO_SOCIAL "Descrição" '
              'FROM VORTA_VEN.TRANSPORTADORA T, VORTA_VEN.V_ENTIDADE E '
              'WHERE T.ID_ENTIDADE = E.ID_ENTIDADE ORDER BY E.RAZAO_SOCIAL')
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
  "DECODE(OV.ID_ORDEM_VENDA, NULL, NULL, TO_CHAR(OV.NUMERO_ORDEM, 'FM00000000') || ' - ' || "
  'OV.DESCRICAO) "Ordem Venda", '
  '(SELECT COUNT(*) FROM VORTA_PCP.LOTE_ENTRADA L WHERE L.ID_PALLET = P.ID_PALLET) '
  '"Qtd Caixas Palletizadas" '
  'FROM VORTA_PCP.PALLET P, VORTA_VEN.ORDEM_VENDA OV '
  'WHERE P.ID_ORDEM_VENDA = OV.ID_ORDEM_VENDA(+) ORDER BY P.SITUACAO', 2, 1, "WarnOnly",
  guarded=True, msgs=[("NotFound", W, "Pallet informado \"%1\" não encontrado!", ".:: Advertência ::.")],
  note="The sales order's number and description columns of VORTA_VEN.ORDEM_VENDA are "
  "NUMERO_ORDEM and DESCRICAO as read by the platform's schema.")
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
  msgs=[("NotFound", E, ALMOX_MSG)],
  note="The list is restricted to the row's company only when the row has a company; without "
  "one the alternative list (all warehouses) is used.")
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
