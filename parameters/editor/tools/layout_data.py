"""The editor's structure as data: containers and bound controls, in screen order.

Read by gen_editor.py. Each call appends to the current container (`at`). Kinds:
N numeric edit, T text edit, PW password edit, MT masked time edit, TM time edit, D date edit,
SP spin edit, M memo, CB check box, RG radio group, LC look-up combo box, DL data label,
LF look-up code field, FE folder edit, G grid, B button, PG property grid.

Placement, in the spirit of a form designer. A container lays its controls out in `cols` pairs of
caption + control (default: one pair, two when it holds many controls), captions beside the
control, or above it with the flag "above"; a nested container takes a line of its own where it is
declared among the controls, or lies beside the container declared before it (flag "beside"). A
matrix (`mtx`) is a table: one row per caption, one column per heading; its controls are declared
row by row and the row shows the caption of its first control. Flags of a control: "line" puts it
on the line of the control before it (a check box and the edit it enables, a value and its unit),
"capafter" shows its caption after it (a unit such as "Dias"), "span" gives it a line of its own
across the container; `unit` is a text shown after a control that also has its caption before it
("Limite Troca" … "%"). `w` sets an edit's width in characters (the usual widths come from the
kind: numbers and times narrow, texts and descriptions wide).

Captions. A control bound to a catalogued column shows that column's caption from the catalogue
(parameters/record/tools/catalogo_data.py), so the text is written once. `cap` is given only where
the control shows another text than its column's caption, with the reason beside it, or where the
column is not catalogued (a code shown for a catalogued key, a grid, a button); `cap=""` shows no
caption. gen_editor.py refuses a `cap` that repeats the catalogue's caption.
"""

CONTAINERS = []  # dicts
CONTROLS = []    # dicts
_cur = [None]
# Each container's children are numbered among themselves (controls and containers interleave by
# it), so that a control added to one container renumbers its later siblings only, not every
# declaration after it: the generated layout then diffs like its data.
_seq = {}


def _next(parent):
    _seq[parent] = _seq.get(parent, 0) + 1
    return _seq[parent]


def cont(name, kind, caption, parent, tab=None, named=True, flags="", cols=0, heads=""):
    CONTAINERS.append(dict(name=name, kind=kind, caption=caption, parent=parent, tab=tab,
                           named=named, flags=flags, cols=cols, heads=heads, seq=_next(parent)))
    return name


def pc(name, parent, named=True):
    return cont(name, "PageControl", "", parent, named=named)


def pg(name, caption, parent, tab=None, named=True):
    return cont(name, "Page", caption, parent, tab=tab, named=named)


def grp(name, caption, parent, named=True, flags="", cols=0):
    return cont(name, "GroupBox", caption, parent, named=named, flags=flags, cols=cols)


def pnl(name, parent, caption="", named=True, flags="", cols=0):
    return cont(name, "Panel", caption, parent, named=named, flags=flags, cols=cols)


def mtx(name, parent, heads):
    """A matrix of controls under the headings `heads` (a list)."""
    return cont(name, "Matrix", "", parent, named=False, heads="|".join(heads))


def lay(name, cols=None, flags=None):
    """Sets the placement of a container declared before."""
    for cc in CONTAINERS:
        if cc["name"] == name:
            if cols is not None:
                cc["cols"] = cols
            if flags is not None:
                cc["flags"] = (cc["flags"] + " " + flags).strip()
            return
    raise KeyError(name)


def at(container):
    _cur[0] = container


def c(kind, name, col="", cap=None, **kw):
    d = dict(kind=kind, name=name, col=col, cap=cap, container=_cur[0], seq=_next(_cur[0]))
    d.update(kw)
    CONTROLS.append(d)


def cbs(rows):
    """Check boxes given as (name, column), captioned as their column."""
    for name, col in rows:
        c("CB", name, col)


# --- The frame --------------------------------------------------------------------------------
at(None)
# The key is not a setting: the catalogue gives it no caption.
c("LC", "DBLookupComboBox1", "CODIGO_EMPRESA", "Empresa", listSource="Q_Empresa",
  listKey="CODIGO_EMPRESA", listField="DESCRICAO", container=None)
pc("PageControl1", None)

TABS = [
    ("TabSheet2", "Parâmetros Gerais", "Gerais"),
    ("tabEstoqueCentralizado", "Estoque", "Estoque"),
    ("TabSheet7", "Pedido", "Pedido"),
    ("TabSheet5", "Faturamento", "Faturamento"),
    ("TabSheet6", "Frete", "Frete"),
    ("TabSheetExp", "Expedição", "Expedicao"),
    ("TabSheet15", "Recepção de Produtos", "RecepcaoProdutos"),
    ("TabSheet8", "ICMS", "Icms"),
    ("TabSheet9", "Crédito e Cobrança", "CreditoCobranca"),
    ("TabSheet10", "Certificado Inspeção Sanitária", "CertificadoInspecao"),
    ("TabSheet24", "Devolução Nota de Saída", "DevolucaoNotaSaida"),
    ("tabRoteirizacao", "Integração", "Integracao"),
]
for _n, _cap, _tab in TABS:
    pg(_n, _cap, "PageControl1", tab=_tab)

# --- Parâmetros Gerais ------------------------------------------------------------------------
at("TabSheet2")
c("N", "DBEdit4", "PERCENTUAL_LIMITE_TROCA", flags="first", unit="%")
c("LF", "DBEdit5", "SEQUENCIAL_TRANSPORTADORA", btn="SpeedButton1",
  desc="RAZAO_SOCIAL_TRANSPORTADORA")
c("LF", "DBEdit9", "ALMOXARIFADO_PADRAO", btn="b_almoxarifado", desc="DESCRICAO_ALMOXARIFADO")
c("LF", "DBEdit46", "NUMERO_TABELA", "Tabela de Preço do Estoque", btn="SpeedButton24",
  desc="DESC_TABELA_PRECO", more="TABELA_PRECO_ESTOQUE")
cbs([
    ("DBCheckBox5", "PEDIDO_TROCA_ROMANEIO"),
    ("DBCheckBox7", "UTILIZA_PESO_MINIMO"),
    ("AdrockDBCheckBox1", "UTILIZA_CUSTO_TABELA"),
    ("AdrockDBCheckBox4", "EXIBE_OBS_DO_CLIENTE_PEDIDO"),
    ("DBCheckBox33", "DESCONTO_ABATIMENTO_BOLETO"),
    ("DBCheckBox35", "ATUALIZA_PRECO_MARGEM_COMISSAO"),
    ("DBCheckBox39", "BLOQUEIO_TABELA_PRECO"),
    ("DBCHK_UtilizaContaCorrente", "UTILIZA_CONTA_CORRENTE_ACORDO"),
    ("DBCheckBox1", "OBRIGA_INF_HORARIO_RECEBIMENTO"),
    ("chkControleLogsEtiquetas", "ATIVA_CONTROLE_LOG_ETIQUETA"),
])
c("RG", "AdrockDBRadioGroup2", "ALTERA_COMISSAO_ITEM_PEDIDO", columns=2)
c("RG", "DBRG_CondicaoDesconto", "CONDICAO_DESCONTO", columns=2)
# The box's text leads into the days edit, which the catalogue names by it; the edit itself only
# has its unit after it.
c("CB", "DBCHK_LimitarDias", "LIMITA_DATA_ROMANEIO", "Limitar Data do Romaneio até")
c("N", "DBEDT_DiasLimiteRomaneio", "DIAS_DATA_ROMANEIO", "Dias", flags="disabled line capafter",
  w=5)
pc("PGC_Bottom", "TabSheet2")
pg("TBS_Transferencia", "Transferência", "PGC_Bottom")
pg("TBS_PreCad", "Pré-Cadastro de Cliente", "PGC_Bottom")
pg("TBS_Permissoes", "Permissões", "PGC_Bottom")
at("TBS_Transferencia")
c("LF", "DBEdit57", "CATEGORIA_TRANSFERENCIA", btn="SpeedButton27", desc="DESC_CATEGORIA_TRANSF")
c("LF", "DBEdit10", "CATEGORIA_ENTRADA", btn="b_CategoriaEntrada",
  desc="DESCRICAO_CATEGORIA_ENTRADA")
c("LF", "DBEdit16", "TRANSPORTADORA_TRANSFERENCIA", btn="SpeedButton11",
  desc="DESC_TRANSPORTADORA_TRANSF")
at("TBS_PreCad")
c("CB", "chkInformacoesObrigatoriasPrecadastro", "OBRIG_INF_ADIC_PRE_CADASTRO")
c("CB", "CHK_EmailObrigatorio", "OBRIGA_EMAIL_PRECADASTRO")
grp("grbCancelamentoRomaneio", "Cancelamento de Romaneio", "TBS_Permissoes", named=False)
grp("grbRemocaoPedidosRomaneio", "Remoção Pedidos Romaneio", "TBS_Permissoes", named=False)
at("grbCancelamentoRomaneio")
c("G", "grdCancelamentoRomaneio", ds="Q_CancelamentoRomaneio", named=False)
c("B", "B_AddUserCancelRomaneio", icon="list-add", hint="Adicionar usuário")
c("B", "B_ExcluiUserCancelRomaneio", icon="list-remove", hint="Excluir usuário")
at("grbRemocaoPedidosRomaneio")
c("G", "grdRemocaoPedido", ds="Q_RemocaoPedido", named=False)
c("B", "B_AddUserRemovePedido", icon="list-add", hint="Adicionar usuário")
c("B", "B_ExcluiUserRemovePedido", icon="list-remove", hint="Excluir usuário")

# --- Estoque ----------------------------------------------------------------------------------
grp("grpCotaEstoque", "Cota de Estoque Comercial", "tabEstoqueCentralizado")
at("grpCotaEstoque")
# The catalogue names these two choices by their items only; the groups carry their titles.
c("RG", "rgSegmentarCota", "COTA_ESTOQUE_SEGMENTAR", "Segmentar Cota")
c("RG", "rgValidarCota", "TIPO_VALIDACAO_COTA", "Validar Cota")
c("CB", "ckbDeduzirPedidosEmCarteiraCotaDia", "DEDUZIR_PED_CARTEIRA_COTA_DIA")
c("N", "edtQtdeConsultaInicial", "QTDE_INICIAL_SOB_CONSULTA")
c("N", "edtQtdeSobConsultaFinal", "QTDE_FINAL_SOB_CONSULTA")
c("CB", "ckbDescontarCotaQtdReservada", "FIFO_DESCONTAR_QTD_RESERVADA")
at("tabEstoqueCentralizado")
c("CB", "ckbUtilizaEstoqueReservado", "UTILIZA_ESTOQUE_RESERVADO")
c("CB", "DBCheckBoxEstoqueNegativo", "SALDO_ESTOQUE_PEDIDO")

# --- Pedido -----------------------------------------------------------------------------------
pnl("Panel5", "TabSheet7")
at("Panel5")
c("RG", "rgOrigem", "MODO_ESTOQUE_COMERCIAL")
c("RG", "cxRgFiltroPedido", "FILTRO_DIGITACAO_PEDIDO")
c("RG", "cxRgFiltroCategoriaPed", "FILTRO_CATEGORIA_PEDIDO")
c("RG", "cxDBRadioGroup3", "TIPO_NOME_CLIENTE")
# Two short choices of one kind share a line, so that the sub-tabs below keep their room.
c("RG", "rdModeloImpressao", "MODELO_IMPRESSAO_PEDIDO", flags="line")
c("CB", "chkEspecieCobranca", "BUSCA_ESPECIE_COBRANCA_VENDA", flags="span")
c("LF", "edt_EspecieCobranca", "ID_ESPECIE_COBRANCA_PADRAO",
  btn="B_EspecieCobranca", desc="DESC_ESPECIE_COBRANCA_PADRAO", flags="disabled span")
cbs([
    ("DBCheckBox14", "PERCENTUAL_FRETE_PEDIDO"),
    ("DBCheckBox27", "HABILITA_CRITERIO_FATURAMENTO"),
    ("DBCheckBox36", "VALIDAR_GRUPO_ICMS_PEDIDO"),
    ("DBCheckBox50", "UTILIZA_LIMITE_CREDITO_RPL"),
    ("DBTipoFrete", "VALIDAR_TIPO_FRETE_ROMANEIO"),
    ("DBCheckBox66", "VALIDA_CLIENTE_DEV_ROMANEIO"),
    ("ckUtilizaCorteAutomaticoPedido", "CORTE_AUTOMATICO_PEDIDO"),
    ("chkAlertaPedidosPendentes", "EMITIR_ALERTA_PEDIDO_PENDENTE"),
    ("chkAlertaPedidosDataFutura", "EMITIR_ALERT_PEDIDO_DT_FUTURA"),
    ("ckbExibirObsCorpo", "PED_EXIBIR_OBS_CORPO"),
    ("DBCheckBox8", "PED_EXIBIR_OBS_FATURAMENTO"),
    ("chkValidadeDuplicidadePedido", "VALIDAR_DUPLICIDADE_PEDIDO"),
])
pc("pgPedidos", "TabSheet7")
for _n, _cap in [("tabPedWeb", "Pedido WEB"), ("TabSheet33", "Tabela de Preço"),
                 ("TabSheet34", "Custo Produto"), ("TabSheet35", "Sintegra"),
                 ("TabSheet36", "Cancelamento Pedido"), ("tabDataEntrega", "Data Entrega"),
                 ("tabCampanhaVenda", "Campanha Venda"),
                 ("tabHorarioDigitacao", "Horário Digitação"),
                 ("tabFechamentoPedido", "Fechamento Pedido"),
                 ("tabFormaExpedicao", "Forma Expedição")]:
    pg(_n, _cap, "pgPedidos")
at("tabPedWeb")
cbs([
    ("dbcExibirClientesBloqPedWeb", "CLIENTES_BLOQUEADOS_PEDIDOWEB"),
    ("DBCheckBox59", "OCULTA_VALOR_FATURAMENTO_WEB"),
    ("DBCheckBox70", "VISUALIZA_POPUP_ITENS"),
    ("DBCheckBoxBloqueAltTpUnd", "BLOQ_ALTERACAO_UND_PEDIDOWEB"),
    ("DBCheckBoxValidaLinha", "VALIDA_LINHA_PROD_PEDIDO_WEB"),
])
pc("pgcTabelaPreco", "TabSheet33", named=False)
pg("tabTabelaPrecoGeral", "Geral", "pgcTabelaPreco", named=False)
pg("tabAtualizacaoTabelaFilha", "Atualização Tabela Filha", "pgcTabelaPreco", named=False)
at("tabTabelaPrecoGeral")
cbs([
    ("chkTabelaPrecoDescentralizada", "TABELA_PRECO_DESCENTRALIZADA"),
    ("chkConsideraPrecoLiberado", "GRAVA_PRECO_LIBERADO_TABELA"),
    ("chkRelacionarColunaEstoqueComercial", "RELACIONAR_ESTOQUE_TABELA"),
    ("ckbLiberarPrecoAcordo", "LIBERAR_PRECO_ACORDO_QTDE_NEG"),
    ("chkLiberarPreco", "UTILIZA_WORKFLOW_TABELA_PRECO"),
    ("DBCheckBoxItemPedidoAbaixoTabela", "ITEM_PEDIDO_ABAIXO_TABELA"),
])
grp("grbPropagar", "Propagar a atualização dos campos selecionados abaixo nas tabelas filhas:",
    "tabAtualizacaoTabelaFilha")
at("grbPropagar")
cbs([
    ("chkPermiteDesconto", "PERMITE_DESCONTO"),
    ("chkVendasLiberada", "VENDA_LIBERADA"),
    ("chkPermiteAlterarPrecoVenda", "PERMITE_ALTERAR_PRECO_VENDA"),
    ("chkSobConsulta", "SOBCONSULTA"),
    ("chkFormaApuracaoVolumeVendido", "FORMA_APURACAO_VOLUME_VENDIDO"),
])
at("tabAtualizacaoTabelaFilha")
cbs([
    ("chkInserirProdutoExistenteTabelaBase", "INSERE_PRODUTO_BASE"),
    ("chkExcluirProdutoTabelaAtualizada", "EXCLUI_PRODUTO_BASE"),
])
at("TabSheet34")
c("LF", "DBEdit20", "CODIGO_INDICE_TAXA_CUSTO", btn="b_indice_taxa",
  desc="DESCRICAO_INDICE_TAXA_CUSTO")
at("TabSheet35")
c("CB", "chkConsultaSintegra", "CONSULTA_SINTEGRA", named=False)
c("CB", "chkConsultaSintegraMarchant", "CONSULTA_SINTEGRA_MARCHANT", named=False)
at("TabSheet36")
c("CB", "chkCancelarAutPedidos", "CANCELAR_AUT_PEDIDOS")
c("N", "edtDiasCancelamento", "DIAS_CANCELAMENTO_PEDIDO", unit="Dias da Data de Entrega/Emissão")
c("MT", "edtHorarioCancelamentoPedido", "DESC_HR_EXECUCAO_CANCEL_PED", "Horário da Execução",
  more="HR_EXECUCAO_JOB_CANCEL_PEDIDO")
grp("grbExcecaoAgentes", "Exceção por Agente de Venda", "TabSheet36")
at("grbExcecaoAgentes")
c("G", "grdExcecaoAgentes", ds="Q_ExcecaoPorAgenteVendas", named=False)
c("B", "btnAdicionarExcecaoAgente", icon="list-add", hint="Adicionar exceção por agente")
c("B", "btnExcluirExcecaoAgente", icon="list-remove", hint="Excluir exceção por agente")
at("tabDataEntrega")
c("N", "dbMaximoDiasEntrega", "DIAS_MAXIMO_ENTREGA")
# Beside the days edit, whose caption names both; the choice has none of its own.
c("RG", "rgMaximoDiasEntrega", "TIPO_DIAS_MAXIMO_ENTREGA", "", flags="line")
pc("pgcDataEntrega", "tabDataEntrega", named=False)
pg("tabValidarDataEntrega", "Validar Data Entrega no Pedido", "pgcDataEntrega", named=False)
pg("tabExcecoes", "Exceções", "pgcDataEntrega")
at("tabValidarDataEntrega")
c("CB", "ckbValidarDataEntregaPedido", "VALIDAR_DATA_ENTREGA_PEDIDO")
c("RG", "rdgTipoValidacaoData", "TIPO_VALIDACAO_DATA_ENTREGA")
c("B", "btnAdicionarExcecaoRegiaoVenda", cap="A&diciona Exceções")
c("B", "btnExcluirExcecaoRegiaoVenda", cap="E&xclui Exceção")
cont("tabControlDataEntrega", "TabStrip", "", "tabValidarDataEntrega")
at("tabControlDataEntrega")
c("G", "cxGridDataEntregaPedidoDBTV", ds="Q_TabelaHorariosDataEntrega")
at("tabExcecoes")
c("G", "grdExcecoesUsuarioDataEntrega", ds="Q_ExcecoesUsuarioDataEntrega", named=False)
c("B", "SpeedButton45", icon="list-add", hint="Adicionar usuário")
c("B", "SpeedButton46", icon="list-remove", hint="Excluir usuário")
at("tabCampanhaVenda")
c("LF", "edtAPIIntegracaoSMS", "ID_API_INTEGRACAO_SMS", btn="btnAPIIntegracaoSMS",
  desc="NOME_API_INTEGRACAO_SMS")
c("LF", "edtAutoTextoSMS", "ID_AUTO_TEXTO_SMS", btn="btnAutoTextoSMS", desc="NOME_AUTO_TEXTO_SMS")
c("LF", "edtAPIIntegracaoLinkCurto", "ID_API_INTEGRACAO_LINK_CURTO",
  btn="btnAPIIntegracaoLinkCurto", desc="NOME_API_INTEGRACAO_LINK_CURTO")
c("LF", "edtAutoTextoEmailCampanhaVenda", "ID_AUTO_TEXTO_EMAIL_CAMPANHA",
  btn="btnAutoTextoEmailCampanhaVenda", desc="NOME_AUTO_TEXTO_EMAIL_CAMPANHA")
c("T", "edtLinkBaseCampanhaVenda", "LINK_BASE_CAMPANHA_VENDA")
at("tabHorarioDigitacao")
c("CB", "dbchkAtivaHorario", "ATIVA_HORARIO_PEDIDOS")
c("TM", "cxdbedtHoraInicial", "HORA_INICIAL")
c("TM", "cxdbedtHoraFinal", "HORA_FINAL", flags="line")
grp("grbExcecoesHorario", "Exceções", "tabHorarioDigitacao", named=False)
at("grbExcecoesHorario")
c("G", "cxgExcecoes", ds="Q_ExcecoesUsuarioPedidos")
c("B", "btnAdicionarHorarioPedido", icon="list-add", hint="Adicionar exceção de horário")
c("B", "btnExcluirHorarioPedido", icon="list-remove", hint="Excluir exceção de horário")
c("B", "btnAtualizaHorarioPedido", icon="document-properties", hint="Alterar exceção de horário")
at("tabFechamentoPedido")
c("CB", "ckbUtilizaNotificacaoLiberacaoPreco", "UTILIZA_NOTIFICACAO_LIB_PRECO",
  "Utiliza notificação de Agente de Vendas na Liberação de Preço Pedido", chk="1", unchk="0")
c("LF", "edtAutoTextoLiberacaoPreco", "ID_AUTO_TEXTO_LIBERACAO_PRECO",
  btn="btnAutoTextoLiberacaoPreco", desc="DESC_AUTO_TEXTO_LIB_PRECO")
c("CB", "ckbContaCorrenteFlexUtiliza", "CONTA_CORRENTE_FLEX_UTILIZA")
c("D", "edtContaCorrenteFlexInicio", "CONTA_CORRENTE_FLEX_INICIO", flags="line")
at("tabFormaExpedicao")
c("CB", "dbchk_bloqueia_formaexpedicao", "BLOQUEIA_FORMA_EXPEDICAO")
grp("grbUsuariosPermitidos", "Usuários permitidos", "tabFormaExpedicao", named=False)
at("grbUsuariosPermitidos")
c("G", "cxGRD_UsuarioFormaExpedicao", ds="Q_UsuarioFormaExpedicao")
c("B", "btn_adicionarUsuarioExpedicao", icon="list-add", hint="Adicionar usuário")
c("B", "btn_ExcluirUsuarioExpedicao", icon="list-remove", hint="Excluir usuário")

# --- Faturamento ------------------------------------------------------------------------------
at("TabSheet5")
c("PG", "DBVerticalGrid_Faturamento")
pc("PageControl4", "TabSheet5")
for _n, _cap in [("TabSheet18", "Espécie / Série Notas Fiscais"), ("TabSheet19", "Cancelamento Nota"),
                 ("TabArquivoExpedicao", "Arquivo Expedição"),
                 ("TabSheet20", "Nota Fiscal Eletrônica"), ("tbsFundeinfra", " Fundeinfra "),
                 ("TabSheet23", "Importação Nota Saída (Genérica)"),
                 ("tsDadosAdicionaisDanfe", "Dados Adicionais Danfe"),
                 ("tsVolumeProduto", "Volume por Produto"),
                 ("tabObservacaoNota", "Observações Nota"), ("tbFrete", "Frete")]:
    pg(_n, _cap, "PageControl4")
at("TabSheet18")
c("CB", "DBCheckBox22", "CONTROLA_NUMERACAO_NOTA")
at(mtx("mtxEspecieSerie", "TabSheet18", ["Espécie", "Série"]))
# One row per kind of invoice, captioned as its columns: species, then series.
for _espn, _esp, _sern, _ser in [
        ("DBEdit38", "ESPECIE", "DBEdit11", "SERIE"),
        ("DBEdit39", "ESPECIE_MATERIA_PRIMA", "DBEdit42", "SERIE_MATERIA_PRIMA"),
        ("DBEdit40", "ESPECIE_DEVOLUCAO_ENTRADA", "DBEdit43", "SERIE_DEVOLUCAO_ENTRADA"),
        ("DBEdit81", "ESPECIE_DEV_MATERIA_PRIMA", "DBEdit82", "SERIE_DEV_MATERIA_PRIMA"),
        ("DBEdit41", "ESPECIE_DEVOLUCAO_SAIDA", "DBEdit44", "SERIE_DEVOLUCAO_SAIDA"),
        ("DBEditEspNfse", "ESPECIE_NFSE", "DBEnfSE", "SERIE_NFSE"),
        ("edtEntradaEspecie", "ESPECIE_NFE_ENT_PRODUTOR_RURAL", "edtEntradaSerie",
         "SERIE_NFE_ENT_PRODUTOR_RURAL"),
        ("edtSaidaEspecie", "ESPECIE_NFE_SAI_PRODUTOR_RURAL", "edtSaidaSerie",
         "SERIE_NFE_SAI_PRODUTOR_RURAL")]:
    c("T", _espn, _esp, w=10)
    c("T", _sern, _ser, w=10)
at("TabSheet19")
c("LF", "DBEdit37", "CODIGO_BAIXA_CANCELAMENTO_NOTA", btn="SpeedButton22",
  label="DBText26", desc="DESC_BAIXA_CANCELAMENTO_NOTA")
c("LF", "DBEdit48", "CODIGO_INSTRUCAO_CANCELAMENTO", btn="SpeedButton25",
  label="DBText29", desc="DESC_INSTRUCAO_CANCELAMENTO")
c("LF", "dbeTipoMovEstoqueEstorno", "TIPO_MOV_ESTOQUE_CANCELAMENTO",
  btn="btnPesquisaTipoMovEstoqueEstorno", label="DbtTipoMovEstoqueEstorno",
  desc="DESC_MOV_CANCELAMENTO_ESTORNO")
c("CB", "chkExigeRecpFisRetEstCancelamento", "EXIGE_RECEPCAO_CANCELAMENTO")
c("CB", "cxRetornoAutomatico", "REALIZA_RECEPCAO_AUTO")
grp("grExigeRecepcao", "", "TabSheet19")
at("grExigeRecepcao")
c("LF", "edtDestinoRecep", "CODIGO_DESTINO", "Destino Recepção", btn="btnDestino",
  label="txtDestino", desc="DESC_DESTINO_RECEP", more="ID_DESTINO_RECEPCAO")
grp("grbArquivoExpedicao", "Envia Arquivo da Expedição por E-mail no Faturamento",
    "TabArquivoExpedicao", named=False)
at("grbArquivoExpedicao")
c("LF", "dbedtAutoTexto", "ID_AUTO_TEXTO_EXPED_FAT_EMAIL",
  btn="spbPesquisarAutoTexto", label="dbTxtDescricaoAutoTexto",
  desc="DESC_AUTO_TXT_EXPED_FAT_EMAIL")
pc("PageControl5", "TabSheet20")
pg("TabSheet21", "Geral", "PageControl5")
pg("TabSheet22", "Autorização Pedido Contingência", "PageControl5")
pg("TabSheet3", "Autorização Download XML", "PageControl5")
at("TabSheet21")
c("CB", "DBCheckBox47", "UTILIZA_NFE")
grp("GroupBox17", "", "TabSheet21")
at("GroupBox17")
c("T", "DBEdit68", "VERSAO_XML_NFE")
c("T", "DBEdit70", "VERSAO_PROCESSO_EMISSAO_NFE")
c("T", "DBEdit69", "PASTA_DESTINO_NFE", btn="SpeedButton35")
c("T", "DBEdit72", "IP_NFE")
c("T", "DBEdit73", "PORTA_NFE")
c("CB", "DBCheckBox54", "IMPRIME_DANFE_CONFERENCIA")
c("CB", "CB_Imprime_NSServicoFormulario", "IMPRIME_NOTA_AVULSA_PAPEL")
c("CB", "CB_IMPRIMIR_TARJA_NFE_CANCELADA", "NFE_TARJA_CANCELADA")
c("CB", "CB_IMPRIMIR_DODUMENTO_PDF", "IMPRIME_DOCUMENTO_PDF",
  hint="Será gerado um arquivo PDF e impresso na impressora padrão")
c("CB", "DBCheckBox12", "NAO_ENVIAR_TRANSP_OP_INTERMUN")
c("CB", "DBCheckBox2", "PERMITE_CONTIGENCIA_FSDA")
c("RG", "cxDBRadioGroup1", "IDENTIFICACAO_AMBIENTE_NFE", columns=2)
c("RG", "cxDBRadioGroup2", "FORMATO_IMPRESSAO_DANFE", columns=2)
c("RG", "cxDBRadioGroup4", "TIPO_EMISSOR", columns=2)
at("TabSheet22")
c("G", "DBGrid4", ds="Q_NFE_Contingencia")
c("B", "SpeedButton41", cap="Ad&iciona")
c("B", "SpeedButton39", cap="Excl&ui")
at("TabSheet3")
c("G", "cxGrid2", ds="Q_Autorizacao_Download_XML")
c("B", "btnAdicionaAutorizacaoDownloadXML", cap="Ad&iciona")
c("B", "btnExcluiAutorizacaoDownloadXML", cap="Excl&ui")
at("tbsFundeinfra")
c("LF", "dbeTipoImpostoFundeinfra", "TIPO_IMPOSTO_FUNDEINFRA",
  btn="btPesquisaImpostoFundeinfra", label="lblDescricaoImpostoFundeinfra",
  desc="DESCRICAO_IMPOSTO")
c("CB", "cbkGerarFundeinfra", "GERAR_CONTRIBUICAO_FUNDEINFRA")
c("LF", "dbeEmpresaLocal", "EMPRESA_LOCAL_FUNDEINFRA",
  btn="btnEmpresaLocalFundeinfra", label="lblDescricaoEmpresaLocal")
c("LF", "dbeEspecie", "ESPECIE_FUNDEINFRA", btn="btnEspecieFundeinfra", label="lblDescricaoEspecie")
c("LF", "dbeFornecedor", "FORNECEDOR_FUNDEINFRA", btn="btnFornecedorFundeinfra",
  label="lblDescricaoFornecedor")
c("LF", "dbeContaContabil", "CONTA_CONTABIL_FUNDEINFRA",
  btn="btnContaContabilFundeinfra", label="lblDescricaoContaContabil")
c("LF", "dbeObjetoCusto", "OBJETO_CUSTO_FUNDEINFRA",
  btn="btnObjetoCustoFundeinfra", label="lblDescricaoObjetoCusto")
c("T", "dbePrefixoDocumento", "PREFIXO_DOCUMENTO_FUNDEINFRA", w=24)
c("SP", "dbsDiaVencimento", "DIAS_VENCIMENTO_FUNDEINFRA")
c("CB", "cbkVencimentoProximoMes", "VENCIMENTO_PROX_MES_FUNDEINFRA", flags="line")
c("RG", "cxDBRadioGroup6", "RECOLHIMENTO_FUNDEINFRA", columns=2)
at("TabSheet23")
c("CB", "DBCheckBox63", "GERA_ESTOQUE_IMPORTACAO_NOTA")
c("LF", "DBEdit93", "ALMOXARIFADO_ESTOQUE_NOTA", btn="SpeedButton42",
  label="DBText53", desc="NOME_ALMOXARIFADO_ESTOQUE_NOTA")
c("LF", "DBEdit94", "TIPO_MOVIMENTACAO_IMPORTACAO", btn="SpeedButton43",
  label="DBText54", desc="DESCRICAO_TIPO_MOV_IMPORTACAO")
pnl("pnlEtqOV", "TabSheet23")
at("pnlEtqOV")
c("B", "b_SelecionarTodosEtqOV", hint="Marcar todas etiquetas da Linha de Produção", icon="edit-select-all")
c("B", "b_DesmarcarTodosEtqOv", hint="Desmarcar todas etiquetas da Linha de Produção", icon="edit-clear")
c("B", "b_InverterSelecaoEtqOV", hint="Inverter marcação das etiquetas da Linha de Produção", icon="view-refresh")
at("TabSheet23")
c("G", "cxGrid1", ds="Q_GeraSaidaEstoque")
grp("grbDadosAdicionaisDanfe", "Dados Adicionais Danfe", "tsDadosAdicionaisDanfe", named=False)
at("grbDadosAdicionaisDanfe")
c("M", "mmDados", "DADOS_ADICIONAIS_DANFE")
c("B", "bAdicionaVariavelDados", hint="Campos de Substituição   F3 ", icon="list-add")
c("B", "b_modificaDanfe", hint="Histórico", icon="document-open-recent")
at("tsDadosAdicionaisDanfe")
c("CB", "DBCheckBox76", "INCLUIR_LINHA_DIGITAVEL_DANFE")
c("CB", "DBCheckBox71", "NAO_IMPRIMIR_INF_COMP_IMPOSTOS")
grp("grbVolumeProduto",
    "Inclua aqui os produtos que devem assumir a quantidade de volume da Nota Fiscal",
    "tsVolumeProduto", named=False)
at("grbVolumeProduto")
c("G", "cxVolumeProduto", ds="Q_VolumeProduto")
c("B", "btnAdicionaVolume", cap="Ad&iciona")
c("B", "btnExcluirVolume", cap="Excl&ui")
at("tabObservacaoNota")
c("T", "DBEdit47", "OBSERVACAO_NOTA_PAUTA")
# The catalogue names the memo by its page only.
c("M", "DBMemo1", "OBSERVACAO_CORPO_NOTA", "Observação Corpo Nota")
c("T", "DBEdit55", "OBSERVACAO_LOCAL_ENTREGA")
pc("PageControl9", "tbFrete")
pg("tbFreteGeral", "Geral", "PageControl9")
pg("tabFreteModalidade", "Modalidade", "PageControl9")
at("tbFreteGeral")
c("LC", "dblkModalidadeFrete", "FRETE_PADRAO",
  listSource="Q_ModalidadePadrao", listKey="CODIGO_MODALIDADE_FRETE", listField="DESC_MODALIDADE")
c("RG", "cxDBRAtribuirModFrete", "ATRIBUIR_MOD_FRETE", columns=2)
c("CB", "DBCheckBox17", "UTILIZA_FRETE_PEDIDO",
  hint="Neste caso o Frete será destacado na Nota Fiscal e só será solicitado para os casos em "
  "que o Frete é cobrado do cliente.")
# The order tab's box edits the same column under the catalogue's caption; here it is named for the
# freight modality.
c("CB", "DBCheckBox51", "VALIDAR_TIPO_FRETE_ROMANEIO",
  "Validar Modalidade Frete ao montar Romaneio")
c("CB", "DBCheckBox6", "EXIBE_VALOR_FRETE_NFE")
c("CB", "chkSomaFreteBaseIPI", "DESCONSIDERA_FRETE_BASE_IPI")
c("CB", "DBCheckBox37", "FECHAMENTO_FRETE_FATURAMENTO")
grp("grpbxFreteFaturamento", "", "tbFreteGeral")
at("grpbxFreteFaturamento")
c("CB", "DBCheckBox52", "CALCULA_FRETE_AUTOMATICO")
c("CB", "DBCheckBox55", "IMPRIME_ICMS_FRETE_NOTA")
c("CB", "chkRetencaoICMSFrete", "RETENCAO_ICMS_FRETE")
c("N", "edtAliquotaICMSFrete", "RETENCAO_ICMS_FRETE_ALIQUOTA", flags="line", w=6, unit="%")
c("LF", "edtCFOPICMSFrete", "RETENCAO_ICMS_FRETE_CFOP", btn="btnCFOPICMSFrete",
  label="DBText45", desc="RETENCAO_ICMS_FRETE_CFOP_DESC")
# The freight settings in two columns, so the retention group below them is in view at once.
lay("tbFreteGeral", cols=2)
at("tabFreteModalidade")
c("G", "cxGridModalidadeFrete", ds="Q_ModalidadeFrete")
c("B", "btnNovaModalidadeFrete", icon="list-add", hint="Nova modalidade de frete")
c("B", "btnExcluirModalidadeFrete", icon="list-remove", hint="Excluir modalidade de frete")

# --- Frete ------------------------------------------------------------------------------------
pc("PageControl10", "TabSheet6")
pg("tabNaturezaOperacaoCtrc", "Natureza Operação - CTRC", "PageControl10", named=False)
pg("tabNaturezaOperacaoNotaEntrada", "Natureza Operação - Nota de Entrada", "PageControl10",
   named=False)
pg("tabFechamentoFreteVenda", "Fechamento Frete de Venda", "PageControl10", named=False)
grp("GroupBox24", "Frete CTRC", "TabSheet6")
at("GroupBox24")
c("CB", "DBCheckBox56", "CONTROLA_CTRC_EMPRESA")
pc("PageControl2", "GroupBox24")
pg("tabEntradasCtrc", "Entradas - CTRC", "PageControl2", named=False)
pg("tabSaidasCtrc", "Saídas - CTRC", "PageControl2", named=False)
pg("tabObservacaoCtrc", "Observação", "PageControl2", named=False)
pg("tabCte", "CT-e", "PageControl2", named=False)
pc("pgcEntradasCtrc", "tabEntradasCtrc", named=False)
pg("tabTitulosPagar", "Títulos a Pagar", "pgcEntradasCtrc", named=False)
pg("tabNotasEntrada", "Notas de Entrada", "pgcEntradasCtrc", named=False)
pc("pgcSaidasCtrc", "tabSaidasCtrc", named=False)
pg("tabTituloReceber", "Título a Receber", "pgcSaidasCtrc", named=False)
pg("tabNotasSaida", "Notas de Saída", "pgcSaidasCtrc", named=False)


def lf(name, col, btn, desc, **kw):
    """A look-up code field: code edit, search button `btn`, description column `desc`."""
    c("LF", name, col, btn=btn, desc=desc, **kw)


at("tabTitulosPagar")
# Shown as "Empenho" or "Conta Contábil" by the chart of accounts in use (the tab's label rule); the
# catalogue's caption names both.
lf("DBEdit31", "EMPENHO_FRETE", "SpeedButton17", "DESC_EMPENHO_FRETE", cap="Empenho", cl="Label35")
lf("DBEdit35", "CODIGO_EMPRESA_LOCAL", "SpeedButton20", "EMPRESA_LOCAL")
at("tabNotasEntrada")
c("T", "DBEdit26", "ESPECIE_NOTA_FRETE", w=6)
c("T", "DBEdit27", "SERIE_NOTA_FRETE", w=4)
c("T", "DBEdit28", "OBSERVACAO_NOTA_FRETE")
lf("DBEdit29", "CATEGORIA_FRETE_VENDA", "SpeedButton15", "DESC_CATEGORIA_FRETE_VENDA")
lf("DBEdit30", "CATEGORIA_FRETE_TRANSFERENCIA", "SpeedButton16", "DESC_CATEGORIA_FRETE_TRANSF")
lf("DBEdit32", "FORNECEDOR_FRETE", "SpeedButton18", "DESC_FORNECEDOR_FRETE")
lf("DBEdit33", "FORNECEDOR_TITULO_FRETE", "SpeedButton19", "DESC_FORNECEDOR_TITULO_FRETE")
lf("DBEdit53", "FORNECEDOR_IMPORT_FRETE", "SpeedButton26", "DESC_FORNECEDOR_IMPORT_FRETE")
at("tabTituloReceber")
c("CB", "DBCheckBox41", "GERAR_RECEBER_FRETE_TERCEIRO")
lf("DBEdit71", "CODIGO_EMPRESA_LOCAL_RECEBER", "SpeedButton36", "EMPRESA_LOCAL_RECEBER")
lf("DBEdit59", "CODIGO_INDICE_TITULO_FRETE", "SpeedButton29", "DESC_INDICE_TITULO_FRETE")
lf("DBEdit60", "EMPENHO_RECEBER_DE_FRETE", "SpeedButton30", "DESC_EMPENHO_REC_DE_FRETE",
   cl="Label65")
lf("DBEdit61", "EMPENHO_RECEBER_FE_FRETE", "SpeedButton31", "DESC_EMPENHO_REC_FE_FRETE",
   cl="Label66")
lf("DBEdit62", "OBJETO_CUSTO_RECEBER_FRETE", "SpeedButton32", "DESC_OBJETO_CUSTO_REC_FRETE")
lf("DBEdit63", "ESPECIE_COBRANCA_FRETE", "SpeedButton33", "DESC_ESPECIE_COBRANCA_FRETE")
lf("DBEdit89", "SEQUENCIAL_ESPECIE_TIT_FRETE", "SpeedButton38", "DESC_ESPECIE_COB_TIT_FRETE")
lf("DBEdit64", "CODIGO_AGENTE_RECEBER_FRETE", "SpeedButton34", "NOME_AGENTE_RECEBER_FRETE")
at("tabNotasSaida")
c("CB", "DBCheckBox24", "CREDITA_ICMS_FRETE")
c("CB", "CKB_ICMSPagoTomador", "ICMS_PAGO_TOMADOR")
lf("DBEdit58", "CATEGORIA_FRETE_SAIDA", "SpeedButton28", "DESC_CATEGORIA_FRETE_SAIDA")
at("tabObservacaoCtrc")
c("T", "DBEdit74", "OBSERVACAO_CTRC")
at("tabCte")
c("CB", "DBCheckBox57", "UTILIZA_CTE")
grp("GroupBox25", "", "tabCte")
at("GroupBox25")
c("T", "DBEdit76", "VERSAO_LAYOUT_CTE", w=6)
c("T", "DBEdit77", "VERSAO_PROCESSO_CTE", w=6)
c("T", "DBEdit80", "MODELO_CTE", w=4)
c("RG", "cxDBRadioGroup5", "IDENTIFICACAO_AMBIENTE_CTE")
c("CB", "DBCheckBox58", "IMPRIME_DACTE_CONFERENCIA")
grp("grbSerieFreteCte", "Série Frete CT-e", "GroupBox25", named=False)
at("grbSerieFreteCte")
c("T", "DBEdit84", "SERIE_CTE", w=4)
at("tabCte")
c("CB", "DBCheccValidaMotorista", "OBRIGATORIO_MOTORISTA_CTE")
c("CB", "DBCheckBox75", "OBRIGATORIO_VEICULO_CTE")
lf("edtEmitente", "CODIGO_EMITENTE", "btnEmitente", "RAZAO_EMITENTE", cap="Emitente")
lf("edtInstCobranca", "CODIGO_INSTRUCAO_COBRANCA", "btnInstCobranca", "DESC_INSTRUCAO_COBRANCA")
at("tabNaturezaOperacaoCtrc")
lf("DBEdit21", "CFOP_FRETE_DE", "SpeedButton12", "DESC_NATUREZA_DE")
lf("DBEdit22", "CFOP_FRETE_FE", "SpeedButton10", "DESC_NATUREZA_FE")
at("tabNaturezaOperacaoNotaEntrada")
lf("DBEdit24", "CFOP_NOTA_FRETE_DE", "SpeedButton13", "DESC_NATUREZA_DE_N")
lf("DBEdit25", "CFOP_NOTA_FRETE_FE", "SpeedButton14", "DESC_NATUREZA_FE_N")
at("tabFechamentoFreteVenda")
c("CB", "DBCheckBox20", "FRETE_RPA")
c("CB", "DBCheckBox49", "PESO_BRUTO_NOTA_FRETE")
c("CB", "cbValidarRecebimentoCanhotoFrete", "VALIDA_CANHOTO_FRETE")
lf("DBEdit36", "CODIGO_CATEGORIA_VIAGEM", "SpeedButton21", "DESC_CATEGORIA_VIAGEM",
   cap="Categoria Viagem")
lf("DBEdit75", "CODIGO_DESPESA", "B_TIPO_DESPESA", "DESCRICAO_DESPESA",
   cap="Despesa  Monitoramento", more="SEQUENCIAL_TIPO_DESPESA")
lf("edtDespesaDescarga", "CODIGO_DESPESA_DESCARGA", "btnDespesaDescarga",
   "DESCRICAO_DESPESA_DESCARGA", cap="Despesa Descarga", more="SEQUENCIAL_TIPO_DESPESA_DESCAR")
lf("edtAutoTextoEmail", "ID_AUTO_TEXTO_LOGISTICA", "SpB_AutoTextoEmail", "DESC_AUTO_TEXTO_EMAIL")
grp("GroupBox7", "", "tabFechamentoFreteVenda")
at("GroupBox7")
c("CB", "ckbCalcularTaxaEntregaSetor", "TAXA_ENTREGA_SETOR")
lf("edtDespesaTaxaEntrega", "CODIGO_DESPESA_TAXA_ENTREGA", "btnDespesaTaxaEntrega",
   "DESCRICAO_DESPESA_TAXA_ENTREGA", cap="Despesa Taxa Entrega", more="DESPESA_TAXA_ENTREGA")

# --- Expedição --------------------------------------------------------------------------------
at("TabSheetExp")
c("PG", "cxDBVerticalGrid1")
pnl("pnlBottom", "TabSheetExp")
at("pnlBottom")
c("B", "b_Expandir", hint="Expandir Ítens", icon="go-down")
c("B", "b_Retrair", hint="Retrair Ítens", icon="go-up")

# --- Recepção de Produtos ---------------------------------------------------------------------
pc("PageControl7", "TabSheet15")
pg("tabRecProdutoGeral", "Geral", "PageControl7")
pg("tabRecProdutoDevEntradaFisica", "Devolução Entrada Física", "PageControl7")
pg("tabPermissoesRecepcao", "Permissões", "PageControl7")
at("tabRecProdutoGeral")
cbs([
    ("DBCheckBox25", "TARA_RECEPCAO"),
    ("DBCheckBox29", "OBRIGATORIO_ORDEM_COMPRA"),
    ("chkPermitirCriarLiberarRecebimento", "PERMIT_LIBERAR_OR_SEM_CHAVE_NF"),
    ("DBCheckBox30", "OBRIGATORIO_DOCUMENTO"),
    ("DBCheckBox31", "SCANNER_RECEPCAO"),
    ("DBCheckBox32", "SOLICITA_PLACA_RECEPCAO"),
    ("ckbObrigatorioInformarTransportadora", "OBRIG_INF_TRANSP_RECEPCAO"),
    ("DBCheckBox46", "ARREDONDA_PESO_GANCHEIRA"),
    ("chkEtiquetaFornecedores", "UTILIZA_LEITURA_ETQ_FORNECEDOR"),
    ("chkConfirmacaoPesoTransferenciaTendal", "CONFIRMAR_PESO_TRANSFERENCIA"),
    ("DBCheckBox3", "SOLICITA_PECUARISTA_RECEPCAO"),
    ("ckbValidaDocConsistEntradaProduto", "VALIDA_DOC_REC_TRANSF_PRODUTO"),
    ("ckbUtilizaTransProdRastreado", "UTILIZA_TRANSF_PROD_RASTREADO"),
    ("chkUtilizarDataAtualBO", "DATA_BOLETIM_OCORRENCIA_ATUAL"),
    ("chkPermitirReceberProdPesoPadrao", "PERMITE_REC_PROD_PESO_PADRAO"),
])
# The pallet and default-warehouse groups are each headed by the box that opens them.
grp("grbPallet", "", "tabRecProdutoGeral", named=False)
at("grbPallet")
c("CB", "DbCbPalletizaAutomatico", "PALLETIZA_AUTOMATICO_RECEPCAO", flags="span")
c("LF", "dbPalletRecepcaoPrd", "ID_PALLET_RECEPCAO_PRODUTO", btn="btnPsqPallet", cl="lblPallet")
grp("grbAlmoxarifadoPadrao", "", "tabRecProdutoGeral", named=False, flags="beside")
at("grbAlmoxarifadoPadrao")
c("CB", "ckbUtilizaAlmoxarifadoPadrao", "UTILIZA_ALMOX_PADRAO_RECEPCAO", flags="span")
c("LF", "edtAlmoxarifadoPadrao", "ALMOXARIFADO_PADRAO_RECEPCAO",
  btn="btnAlmoxarifadoPadrao", label="txtAlmoxarifadoPadrao", desc="DESCRICAO_ALMOX_DEFAULT",
  cl="lblAlmoxarifadoPadrao")
at("tabRecProdutoGeral")
c("LF", "dbLayoutTesteira", "ID_LAYOUT_TESTEIRA_RECEPCAO",
  btn="bPsqdbLayoutTesteira", label="DBText41", desc="DESCRICAO_LAYOUT_TST_RECEPCAO")
c("LF", "dbLayoutTendal", "ID_LAYOUT_TENDAL_RECEPCAO", btn="bPsqLayoutTendal",
  label="DBText42", desc="DESCRICAO_LAYOUT_TND_RECEPCAO")
c("LF", "edtEtiquetaLote", "ID_LAYOUT_ETIQUETA_LOTE_RECEP",
  btn="btnEtiquetaLote", label="txtEtiquetaLote", desc="DESC_LAYOUT_ETQ_LOTE_RECEP")
grp("grbCamposSolicitados", "Campos Solicitados", "tabRecProdutoGeral", named=False)
# One row per field: the box that asks for it, captioned as its column, and whether it is
# mandatory, which the heading names (the cell shows no caption of its own).
at(mtx("mtxCamposSolicitados", "grbCamposSolicitados", ["Solicitado", "Obrigatório"]))
for _cb, _ccol, _cap, _rg, _rcol in [
        ("DBCheckBox61", "UTILIZA_DATA_ABATE_RECEPCAO", None, "rdgDataAbate",
         "OBRIGA_DATA_ABATE_RECEPCAO"),
        # The expedition grid edits the same column as "Validar Data Produção"; the row here names
        # the field.
        ("chkDataProducao", "UTILIZA_DATA_PRODUCAO_RECEPCAO", "Data Produção",
         "rdgObrigatorioDataProducao", "OBRIGA_DATA_PRODUCAO_RECEPCAO"),
        ("DBCheckBoxDataValidadeRecepcao", "UTILIZA_DATA_VALIDADE_RECEPCAO", None,
         "cxDBRadioGroupObrigaDataValidade", "OBRIGA_DATA_VALIDADE_RECEPCAO"),
        ("DBCheckBoxNumeroLoteRecepcao", "UTILIZA_NUMERO_LOTE_RECEPCAO", None,
         "cxDBRadioGroupObrigaNumeroLote", "OBRIGA_NUMERO_LOTE_RECEPCAO"),
        ("chkSolicitarSIFCompraProdutos", "SOLICITA_SIF_COMPRA_PRODUTOS", None,
         "rdgObrigaSIFCompraProdutos", "OBRIGA_SIF_COMPRA_PRODUTOS"),
        ("chkQtdePecas", "UTILIZA_QTDE_PECAS_RECEPCAO", None, "rdgPecas",
         "OBRIGA_QTDE_PECAS_RECEPCAO")]:
    c("CB", _cb, _ccol, _cap)
    c("RG", _rg, _rcol, "", columns=2)
at("tabRecProdutoDevEntradaFisica")
c("LF", "DBEdit49", "ALMOXARIFADO_DEVOLUCAO", btn="SpeedButton37", label="DBText43",
  desc="NOME_ALMOXARIFADO_DEVOLUCAO")
grp("grbFormaDevolucao", "", "tabRecProdutoDevEntradaFisica", named=False)
at("grbFormaDevolucao")
c("CB", "chbFormaDevolucao", "FORMA_DEVOLUCAO_PALLET", flags="span")
c("RG", "rdgFormaDevolucao", "MONTAR_PALLET_DEVOLUCAO", columns=1)
grp("grbBloqueioDevolucao", "", "tabRecProdutoDevEntradaFisica", named=False)
at("grbBloqueioDevolucao")
c("CB", "CkB_AtivaBloqueioAutomaticoEtiquetas", "ATIVA_BLOQUEIO_DEVOLUCAO", flags="span")
c("LF", "Edit_CodigoSetor", "CODIGO_SETOR", "Setor Responsável", btn="SpB_SetorResponsavel",
  label="DBText11", desc="DESCRICAO_SETOR", more="ID_SETOR_INDUSTRIA")
c("LF", "Edt_CodigoMotivoBloqueio", "CODIGO_MOTIVO_BLOQUEIO", "Motivo Bloqueio",
  btn="SpB_MotivoBloqueio", label="DBText10", desc="DESCRICAO_MOTIVO", more="ID_MOTIVO_BLOQUEIO")
c("M", "Memo_ObservacaoBloqueioEtiquetas", "OBSERVACAO", "Observação",
  ds="DS_ObservacaoBloqueioDevolucao", flags="otherds")
at("tabPermissoesRecepcao")
c("CB", "chkUtilizaControleVida", "UTILIZA_CONTROLE_VIDA_RECEP")
# The page is as tall as the longest page of the tab: the list's buttons lie above it, in sight.
c("B", "btnUsuarioPermissaoPedido", icon="list-add", hint="Adicionar usuário")
c("B", "btnExcluiUsuarioRecep", icon="list-remove", hint="Excluir usuário")
c("G", "grdUsuarioPermissaoRecep", ds="Q_PermissoesControleVida")

# --- ICMS -------------------------------------------------------------------------------------
grp("GroupBox4", "Parâmetros para Pagamento da Guia de ICMS", "TabSheet8")
at("GroupBox4")
lf("DBEdit12", "FORNECEDOR_ICMS", "SpeedButton3", "RAZAO_SOCIAL_FORNECEDOR_ICMS")
lf("DBEdit14", "EMPENHO_ICMS", "SpeedButton4", "DESCRICAO_EMPENHO_ICMS", cl="Label18")
lf("DBEdit15", "OBJETO_CUSTO_ICMS", "SpeedButton6", "DESCRICAO_OBJETO_ICMS")
lf("DBEdit17", "CODIGO_ESPECIE", "SpeedButton7", "DESCRICAO_ESPECIE_ICMS", cap="Espécie Titulo",
   more="ESPECIE_TITULO_ICMS")
grp("GroupBox20", "Parâmetros para ICMS-ST Antecipado", "TabSheet8")
grp("quadroStAntecipado", "Dados do Título a Pagar", "GroupBox20")
at("quadroStAntecipado")
lf("DBEdit88", "EMPRESA_LOCAL_ICMSST_ANT", "b_empresaLocal", "EMPRESA_ICMS_ANT")
c("B", "b_configurarUF", cap="&Configurar por UF...",
  hint="Abre tela de Configuração de fornecedor por UF", flags="line")
lf("DBEdit85", "CONTA", "b_empenho_ant", "NOME_CONTA_ICMS_ANT", cap="Conta Contábil",
   more="CONTA_CONTABIL_ICMSST_ANT")
lf("DBEdit86", "OBJETO_CUSTO_ICMSST_ANT", "b_objeto_custo", "NOME_OBJETO_CST_ANT")
lf("DBEdit87", "CODIGO_ESPECIE_ANT", "b_especie_ant", "DESCRICAO_ESPECIE_ANT", cap="Espécie Título",
   more="ESPECIE_TITULO_ICMSST_ANT")
pnl("Panel14", "GroupBox20")
at("Panel14")
c("CB", "DBCheckBox67", "EXIBIR_ICMS_ANTECIPADO_DANFE")
grp("GroupBox22", "Dados do Título a Receber", "TabSheet8")
at("GroupBox22")
c("CB", "DBcheckIncluiICMSAntecipado", "INCLUI_ICMS_ANTECIPADO_RECEBER")
c("CB", "DBCheckBox68", "GERAR_TITULO_RECEBER_SEPARADO")
c("N", "DBEdit98", "DIA_VENCIMENTO_TITULO", cl="Label106")

# --- Crédito e Cobrança -----------------------------------------------------------------------
pc("pgCreditoCobranca", "TabSheet9")
pg("tabBloqueioDesbloqueio", "Bloqueio / Desbloqueio Cliente", "pgCreditoCobranca", named=False)
pg("tabMaiorAcumulo", "Maior Acúmulo (CISP) / Maior Exposição Cliente", "pgCreditoCobranca",
   named=False)
pg("tabAnaliseCredito", "Análise Crédito", "pgCreditoCobranca", named=False)
pg("tabAcompanhamentoCobranca", "Acompanhamento de Cobrança", "pgCreditoCobranca", named=False)
pg("tabLembreteVencimento", "Lembrete Vencimento", "pgCreditoCobranca", named=False)


def job(suffix, num, last, nxt, hour, disp, stored, parent, **kw):
    """The job group ("Serviço") of a scheduled process, on one line: job number, last and next
    run, execution hour."""
    grp("grbServico" + suffix, "Serviço", parent, named=False, cols=4)
    at("grbServico" + suffix)
    c("DL", "dblJob" + suffix, num, named=False)
    c("DL", "dblUltimaExecucao" + suffix, last, "Última Execução", named=False)
    c("DL", "dblProximaExecucao" + suffix, nxt, "Próxima Execução", named=False)
    c("MT", hour, disp, "Horário Execução", more=stored, **kw)
    at(parent)


# Each blocking process is a frame headed by its switch, with its settings and its job.
grp("grbPontualidade", "", "tabBloqueioDesbloqueio", named=False)
at("grbPontualidade")
c("CB", "chkAtivarControlePontualidade", "ATIVA_POLITICA_PONTUALIDADE")
job("Pontualidade", "NUMERO_JOB_PONTUALIDADE", "DESC_ULTIMA_EXEC_PONTUALIDADE",
    "DESC_PROXIMA_EXEC_PONTUALIDADE", "edtHoraPontualidade", "DESC_HR_EXECUCAO_PONTUALIDADE",
    "HR_EXECUCAO_JOB_PONTUALIDADE", "grbPontualidade")
grp("grbInadimplencia", "", "tabBloqueioDesbloqueio", named=False, cols=2)
at("grbInadimplencia")
c("CB", "chkAtivarBloqueioPorInadimplencia", "PROCESSA_BLOQUEIO_AUTOMATICO", flags="span")
c("T", "DBEdit103", "MOTIVO_AUTO_BLOQUEIO", flags="disabled")
c("N", "DBEdit101", "LIMITE_ATRASO_BLOQUEIO", flags="disabled", w=5)
c("CB", "chkAlterarSituacaoInadimplencia", "ALTERAR_SITUACAO_BLOQUEIO_AUT", flags="disabled span")
lf("DBEdit3", "CODIGO_SITUACAO", "B_Situacao", "DESCRICAO_SITUACAO", cap="Situação do Cliente",
   flags="disabled line")
c("CB", "dbChkBloqueioEmRede", "BLOQUEIO_REDE", flags="disabled")
c("CB", "chkExecutaBloqueioDiasUteis", "EXECUTA_BLOQUEIO_DIAS_UTEIS", flags="disabled")
c("T", "edtRotinaInadimplencia", "ROTINA_BLOQUEIO_INADIMPLENCIA", flags="disabled span")
job("Inadimplencia", "NUMERO_JOB_INADIMPLENCIA", "DESC_ULTIMA_EXEC_INADIMPLE",
    "DESC_PROXIMA_EXEC_INADIMPLE", "edtHoraInadimplencia", "DESC_HR_EXECUCAO_INADIMPLE",
    "HORA_BLOQUEIO_INADIMPLENCIA", "grbInadimplencia", flags="disabled")
grp("grbInatividade", "", "tabBloqueioDesbloqueio", named=False, cols=2)
at("grbInatividade")
c("CB", "chkAtivarBloqueioInatividade", "PROCESSA_BLOQUEIO_INATIVIDADE", flags="span")
c("N", "edtUltimaCompraRealizada", "ULTIMA_COMPRA_REALIZADA", flags="disabled", w=5,
  unit="Mêses")
c("N", "edtQtdDiasDesbloqueado", "QUANTIDADE_DIAS_DESBLOQUEADO", flags="disabled", w=5,
  unit="Dias")
c("CB", "chkAlterarSituacaoInatividade", "ALTERAR_SITUACAO_BLOQUEIO_INA", flags="disabled span")
lf("DBEdit56", "CODIGO_SITUACAO_INATIVO", "btnSituacaoInativo", "DESCRICAO_SITUACAO_INATIVO",
   cap="Situação do Cliente", flags="disabled line")
job("Inatividade", "NUMERO_JOB_INATIVIDADE", "DESC_ULTIMA_EXEC_INATIVIDADE",
    "DESC_PROXIMA_EXEC_INATIVIDADE", "edtHoraInatividade", "DESC_HR_EXECUCAO_INATIVIDADE",
    "HORA_BLOQUEIO_INATIVIDADE", "grbInatividade", flags="disabled")
grp("grbDesbloqueio", "", "tabBloqueioDesbloqueio", named=False, cols=2)
at("grbDesbloqueio")
c("CB", "chkDesbloqueioPorInadimplencia", "PROCESSA_AUTO_DESBLOQUEIO", flags="span")
c("T", "DBEdit7", "MOTIVO_AUTO_DESBLOQUEIO", flags="disabled span")
c("CB", "DBCheckBox10", "DESBLOQUEIO_REDE", flags="disabled")
c("CB", "DBChkValidarExistenciaTitulosVencidos", "VALIDAR_EXISTENCIA_TITULOS_VEN", flags="disabled")
c("CB", "chkAlterarSituacaoDesbloqueio", "ALTERAR_SITUACAO_DESBLOQUEIO", flags="disabled span")
lf("DBEdit8", "CODIGO_SITUACAO_DESBLOQUEIO", "SpeedButton2", "DESCRICAO_SITUACAO_DESBLOQUEIO",
   cap="Situação Cliente", flags="disabled line")
grp("grbOutrosControles", " Outros Controles ", "tabBloqueioDesbloqueio", named=False)
at("grbOutrosControles")
lf("DBEdit83", "COD_SIT_CLI_PRECAD", "btn_sitcliprecad", "DESC_SIT_CLI_PRECAD",
   cap="Situação Cliente Pré Cadastrado")
c("CB", "DBCheckBox4", "BLOQUEIO_CLIENTE_ALTERA")
# Largest accumulation and largest exposure: two groups of the same shape, side by side.
grp("grbMaiorAcumulo", "", "tabMaiorAcumulo", named=False)
at("grbMaiorAcumulo")
c("CB", "chkAtivarAcumulo", "PROCESSA_MAIOR_ACUMULO")
c("B", "btn_Empresas", cap="Empresas", hint="Empresas que participam do processamento")
c("B", "btn_Reprocessar", cap="Reprocessar", hint="Reprocessar o maior acúmulo")
job("MaiorAcumulo", "NUMERO_JOB_MAIOR_ACUMULO", "DESC_ULTIMA_EXEC_MAC", "DESC_PROXIMA_EXEC_MAC",
    "edtHrExec", "DESC_HR_EXECUCAO_MAC", "HR_EXECUCAO_MAIOR_ACUMULO", "grbMaiorAcumulo")
lay("grbServicoMaiorAcumulo", cols=2)
grp("grbMaiorExposicao", "", "tabMaiorAcumulo", named=False, flags="beside")
at("grbMaiorExposicao")
c("CB", "chkAtivarAcumuloMEC", "PROCESSA_MAIOR_EXPOSICAO")
c("B", "btn_EmpresasMEC", cap="Empresas", hint="Empresas que participam do processamento")
c("B", "btn_ReprocessarMEC", cap="Reprocessar", hint="Reprocessar a maior exposição")
job("MaiorExposicao", "NUMERO_JOB_MAIOR_EXPOSICAO", "DESC_ULTIMA_EXEC_MEC", "DESC_PROXIMA_EXEC_MEC",
    "edtHrExecMEC", "DESC_HR_EXECUCAO_MEC", "HR_EXECUCAO_MAIOR_EXPOSICAO", "grbMaiorExposicao")
lay("grbServicoMaiorExposicao", cols=2)
at("tabAnaliseCredito")
c("CB", "chkAtivarControleAnaliseCredito", "ATIVAR_CONTROLE_ANALI_CREDITO")
pnl("pnlRegrasAnaliseCredito", "tabAnaliseCredito", named=False, cols=3, flags="above")
at("pnlRegrasAnaliseCredito")
c("RG", "RG_AlcadaParaAprovacao", "ALCADA_APROVAR_AVFINANCEIRA")
c("RG", "RG_DesbloqueioManualInadimplentes", "APROVAR_DESBLOQ_INADIMPLENTE")
c("RG", "RG_DesbloqueioManualInativos", "APROVAR_DESBLOQUEIO_INATIVOS")
at("tabAnaliseCredito")
c("B", "SpB_CopiarRegrasAnaliseCredito", cap="Copiar Regras",
  hint="Copiar as regras para as filiais da empresa")
pnl("Pn_AlcadaParaAprovacao", "tabAnaliseCredito", flags="hidden")
grp("grbAlcadasParaAprovacao", "Alçadas Para Aprovação", "Pn_AlcadaParaAprovacao", named=False,
    cols=2, flags="above")
at("grbAlcadasParaAprovacao")
c("G", "Grid_Alcadas", cap="Alçada", ds="Qr_Alcada_Limite_Credito")
c("G", "Grid_UsuarioAutorizados", cap="Usuários Autorizados", ds="Qr_Alcada_Limite_Credito_Usuario")
grp("grbLimitesCredito", "Limites de Crédito", "tabAnaliseCredito", named=False)
at("grbLimitesCredito")
c("G", "gridAnaliseCredito", cap="Usuário / Limite Crédito", ds="Q_AnaliseCredito")
c("B", "btnAdicionaAnaliseCredito", cap="Adiciona", hint="Adicionar usuário")
c("B", "btnExcluiAnaliseCredito", cap="Exclui", hint="Excluir usuário")
at("tabAcompanhamentoCobranca")
c("CB", "DBPermiteExcluir", "BO_PERMITE_USUARIO_EXCLUIR")
c("CB", "DBPermiteOutroExcluir", "BO_PERMITE_OUTROS_EXCLUIR")
c("G", "DBGrid1", cap="Comentários", ds="QParametroUsuarioCobranca")
c("B", "btn_Add_Usuario", icon="list-add", hint="Adicionar usuário")
c("B", "btn_Del_Usuario", icon="list-remove", hint="Excluir usuário")
at("tabLembreteVencimento")
c("CB", "chkJob", "NOTIFICAR_TITULO_VENCENDO")
c("MT", "edtHoraLembreteTitulo", "DESC_HORA_NOTIF_LEMBRETE_TIT", "Horário Notificaçao",
  more="HORA_NOTIFICACAO_LEMBRETE_TIT")
lf("edtAutoTextoLembrete", "ID_AUTO_TEXTO", "btnAutoTextoLembrete", "DESC_AUTO_TEXTO_TITULO")

# --- Certificado Inspeção Sanitária -----------------------------------------------------------
grp("GroupBox2", "Observações", "TabSheet10")
at("GroupBox2")
c("G", "DBGrid3", ds="Q_Certificado_Inspecao")
c("B", "b_AdicionaObs", cap="Adiciona")
c("B", "b_ModificaObs", cap="Modifica")
c("B", "b_ExcluiObs", cap="Exclui")
grp("GroupBox16", "Parâmetros de Impressão", "TabSheet10")
at("GroupBox16")
c("T", "DBEdit65", "SERIE_CERTIFICADO", w=10)
c("N", "DBEdit66", "GRAUS_CERTIFICADO")
c("N", "DBEdit67", "VIAS_CERTIFICADO")
c("CB", "DBCheckBox48", "INFORMAR_NUMERO_SIF")
c("CB", "DBCheckBox53", "IMP_DT_PROD_VAL_TP_CONSERVACAO")

# --- Devolução Nota de Saída ------------------------------------------------------------------
at("TabSheet24")
c("CB", "DBCheckBox16", "ABATIMENTO_TITULO_DEVOLUCAO")
lf("DBEdit23", "CODIGO_BAIXA_DEVOLUCAO", "b_BaixaDev", "DESCRICAO_BAIXA_DEVOLUCAO",
   label="DBText14", cl="lblTipoBaixa")
c("CB", "DBCheckBox43", "INCLUIR_NOTA_DEV_REG_ENTRADA")
c("CB", "DBCheckBox45", "INCLUIR_FRETES")
grp("GroupBox8", "Cancelamento Abatimento Concedido (Titulo Receber)", "TabSheet24")
at("GroupBox8")
lf("DBEdit95", "INSTRUCAO_COB_CANCELAMENTO", "SpeedButton44", "DESC_CANC_COBRANCA_TITULO",
   flags="nofocusbtn")
grp("GroupBox21", "Cancelamento Abatimento Concedido (Titulo Pagar)", "TabSheet24")
at("GroupBox21")
lf("DBEdit96", "OCORRENCIA_PAGAR_CANCELAMENTO", "b_OcorrenciaPagar", "DESC_OCORRENCIA_CANCELAMENTO",
   flags="nofocusbtn")
lf("DBEdit97", "CODIGO_ESPECIE_CREDITO", "b_EspeciedebitoComissao", "DESC_ESPECIE_CANCEL",
   cap="Espécie Crédito Comissão", more="ESPECIE_COMISSAO_CANCELAMENTO", flags="nofocusbtn")
at("TabSheet24")
cbs([
    ("DBCheckBox77", "RASTREABILIDADE_REFATURAMENTO"),
    ("chkPermitirNFeNaoAutorizada", "PERMITE_NFE_NAO_AUTORIZADA_DEV"),
    ("ckbDescontoAcordoComercial", "GERA_DESC_TIT_ACORDO_COMERCIAL"),
    ("DBCheckBoxPermiteDevolucaoUmBoAberto", "EXPEDIR_COM_UMA_DEV_PENDENTE"),
])
grp("GRB_CompensacaoDevolucao", "Compensação Financeira (Encontro de Contas)", "TabSheet24")
at("GRB_CompensacaoDevolucao")
lf("DBEDT_Conta", "CONTA_BANCARIA", "B_ContaBancaria", "DESCRICAO_CONTA", cap="Conta Bancária",
   label="DBTXT_Conta", more="CONTA_COMPENSACAO_DEV", flags="nofocusbtn")
lf("DBEDT_BaixaReceber", "TIPO_BAIXA_COMPEN_DEV_RECEBER", "B_BaixaReceber", "DESCRICAO_RECEBER",
   flags="nofocusbtn")
lf("DBEDT_BaixaPagar", "TIPO_BAIXA_COMPEN_DEV_PAGAR", "B_BaixaPagar", "DESCRICAO_PAGAR",
   flags="nofocusbtn")
grp("GBX_QuebraPeso", "Quebra Peso", "TabSheet24")
at("GBX_QuebraPeso")
c("N", "DBEQuebraPeso", "LIMITE_QUEBRA_PESO", unit="KG")
at("TabSheet24")
c("CB", "chkIncluirBODanfe", "ADD_BO_INFORM_ADICIONAIS_NFE")

# --- Integração -------------------------------------------------------------------------------
pc("PageControl8", "tabRoteirizacao")
pg("TabSheet1", "Sistema de Roteirização", "PageControl8")
pg("TabSheet4", "Sistema Monitoramento", "PageControl8")
pg("TabSheet32", "Safe Trace - Garantia Procedência", "PageControl8")
pg("tbsJCOM", "JCOM", "PageControl8")
pg("TabSheetIntegracaoPreCadastro", "Integração Pré Cadastro Cliente", "PageControl8")
pg("tabMultiCTe", "Multi CTe", "PageControl8")
for _p in ["pnlRotaPedido", "pnlWebservice", "pnlDespesaPedagio", "pnlApiRavex", "pnlExportacao",
           "pnlAtualizaCoordenadasCliente", "pnlRoteirizacaoCrossdocking"]:
    pnl(_p, "TabSheet1")
pnl("pnlCaminhoImportacao", "pnlExportacao")
pnl("pnlCaminhoExportacao", "pnlExportacao")
at("pnlRotaPedido")
c("RG", "rgRoteirizarPedido", "ROTEIRIZAR_PEDIDOS", columns=2)
c("RG", "rgRoteirizarPedidoFiltro", "ROTEIRIZAR_PEDIDOS_FILTRO", columns=3)
c("LC", "cbxLayoutIntegracao", "LAYOUT_EXPORTACAO_DADOS",
  listSource="Q_LayoutIntegracao", listKey="CODIGO", listField="DESCRICAO")
at("pnlWebservice")
c("T", "DBEdit6", "USUARIO_WS_VISILOG")
c("PW", "DBEdit34", "SENHA_WS_VISILOG")
at("pnlDespesaPedagio")
lf("edtDespesaPedagio", "CODIGO_DESPESA_PEDAGIO", "btnDespesaPedagio", "DESCRICAO_DESPESA_PEDAGIO",
   cap="Despesa Pedágio", label="DBText69", more="ID_TIPO_DESPESA_PEDAGIO")
at("pnlApiRavex")
c("LF", "dbIdApiRav2", "ID_API_RAVEX", btn="btnIdApiRav2", label="DBText71")
c("T", "DBEdit2", "ID_EMPRESA_RAVEX")
c("T", "DBE_IdEmbacadorRavex", "ID_EMBARCADOR_RAVEX")
at("pnlCaminhoImportacao")
c("FE", "edtCaminhoArquivoImportacao", "CAMINHO_IMP_PED_ROTEIRIZADOR",
  btn="btnCaminhoArquivoImportacao", cl="lblCaminhoArqivoImportacao")
at("pnlCaminhoExportacao")
c("FE", "edtCaminhoArquivoExportacao", "CAMINHO_GRAVACAO_ARQUIVO_EXP",
  btn="btnCaminhoArquivoExportacao")
at("pnlAtualizaCoordenadasCliente")
c("CB", "dbckbAtualizaCoordenadasCliente", "ATUALIZAR_COORDENADAS_CLIENTE")
at("pnlRoteirizacaoCrossdocking")
c("CB", "cbRoteirizacaoCrossdocking", "ROTEIRIZACAO_CROSSDOCKING")
at("TabSheet4")
c("CB", "chkUtilizaMonitoramento", "UTILIZA_MONITORAMENTO_VIAGEM")
c("LC", "cmbLayoutIntegracao", "LAYOUT_INTEGRACAO",
  listSource="Q_LayoutIntegracaoMonitoramento", listKey="CODIGO", listField="DESCRICAO")
pc("pgcLayoutIntegracao", "TabSheet4")
pg("tbsRavex", "Ravex 1.0", "pgcLayoutIntegracao")
pg("tbsPathFind", "PathFind", "pgcLayoutIntegracao")
pg("tbsTrafegus", "Trafegus", "pgcLayoutIntegracao")
pg("tbsRavex2", "Ravex 2.0", "pgcLayoutIntegracao")
at("tbsRavex")
c("FE", "edtCaminhoExportacao", "CAMINHO_EXPORTACAO_XML", btn="SpeedButton5", flags="keyclicks")
c("T", "edtTempMinima", "TEMPERATURA_MINIMA")
c("T", "edtTempMaxima", "TEMPERATURA_MAXIMA")
c("T", "edtCodigoCancelamento", "CODIGO_CANCELAMENTO")
c("LC", "cmbDistribuicao", "TIPO_MONITORAMENTO",
  listSource="Q_TipoMonitoramento", listKey="CODIGO", listField="DESCRICAO")
grp("grbWebServiceRavex", "Web Service", "tbsRavex", named=False)
at("grbWebServiceRavex")
c("T", "edtUsuario", "WEB_SERVICE_USUARIO")
c("PW", "edtSenha", "WEB_SERVICE_SENHA")
c("T", "edtHost", "WEB_SERVICE_HOST")
c("T", "edtUrl", "WEB_SERVICE_URL")
at("tbsPathFind")
c("LF", "dbAPI_IntegracaoPathFind", "ID_API_CARGA_PATHFIND",
  btn="btAPI_IntegracaoPathFind", label="DBText51", desc="DSC_API_CARGA_PATHFIND")
at("tbsTrafegus")
c("LF", "dbAPI_IntegracaoTrafegus", "ID_API_CARGA_TRAFEGUS",
  btn="btAPI_IntegracaoTrafegus", label="DBText52", desc="DSC_API_CARGA_TRAFEGUS")
c("T", "dbCodigoPGR_Padrao", "CODIGO_PGR_PADRAO", flags="digits")
at("tbsRavex2")
# The routing page edits the same column as "ID API"; on this page it is the integration's API.
c("LF", "dbApiIntegracaoRavex2", "ID_API_RAVEX", "API Integração", btn="btAPI_IntegracaoRavex2",
  label="DBText70")
at("TabSheet32")
c("CB", "ckbRealizaIntegracaoSafeTrace", "INTEGRA_SAFE_TRACE")
grp("grbWebServiceSafeTrace", "Web Service", "TabSheet32", named=False)
at("grbWebServiceSafeTrace")
c("T", "edtUsuarioSafeTrace", "USUARIO_SAFE_TRACE")
c("PW", "edtSenhaSafeTrace", "SENHA_SAFE_TRACE")
c("T", "edtHostSafeTrace", "HOST_SAFE_TRACE")
c("T", "edtUrlSafeTrace", "URL_SAFE_TRACE")
grp("grbNotificacaoSafeTrace", "Notificação em caso de falha de envio/estrutura", "TabSheet32",
    named=False)
at("grbNotificacaoSafeTrace")
c("T", "edtDestinatarioSafeTrace", "DESTINATARIO_SAFE_TRACE")
lf("edtAutoTextoSafeTrace", "ID_AUTO_TEXTO_SAFE_TRACE", "btnAutoTextoSafeTrace",
   "DESC_AUTO_TEXTO_SAFE_TRACE", label="txtAutoTextoSafeTrace")
grp("grbClientesSafeTrace", "Clientes Ativos na Integração", "TabSheet32", named=False)
at("grbClientesSafeTrace")
c("G", "cxGridClientesSafeTrace", ds="Q_ClientesSafeTrace")
c("B", "btnIncluirClienteSafeTrace", hint="Incluir Clientes Integração Safe Trace", icon="list-add")
c("B", "btnExcluirClienteSafeTrace", hint="Excluir Cliente Integração Safe Trace", icon="list-remove")
at("tbsJCOM")
c("CB", "cbxAtualizaStatus", "ATUALIZA_STATUS_PEDIDO_JCOM")
c("CB", "cbxAgrupaPedido", "AGRUPA_PEDIDOS")
c("RG", "rgIntegracaoClienteJCOM", "INTEGRACAO_CLIENTE_JCOM")
grp("grbValoresPadraoPreCadastro", "Valores Padrão para os dados Pré-Cadastro",
    "TabSheetIntegracaoPreCadastro", named=False)
at("grbValoresPadraoPreCadastro")
lf("DBEditagente", "CODIGO_REPRESENTANTE", "btnagente", "NOME_FANTASIA_AGENTE")
lf("dbregiaovendaprecad", "SEQUENCIAL_REGIAO_VENDA", "btnregiaovenda", "DESCRICAO_REGIAO_VENDA")
lf("DBEdittipocadastro", "CODIGO_TIPO_CADASTRO", "btntipocadstro", "DESCRICAO_TIPO_CADASTRO",
   cap="Tipo Cadastro", more="ID_TIPO_CADASTRO")
grp("grbValoresPadraoComerciais", "Valores Padrão para Informações Comerciais",
    "TabSheetIntegracaoPreCadastro", named=False)
at("grbValoresPadraoComerciais")
lf("edtTipoCliente", "CODIGO_TIPO_CLIENTE", "btnTipoCliente", "DESCRICAO_TIPO_CLIENTE",
   cap="Tipo Cliente", more="SEQUENCIAL_TIPO_CLIENTE DETALHE_TIPO_CLIENTE")
c("DL", "dblDetalheTipoCliente", "DETALHE_TIPO_CLIENTE", "Detalhe", named=False)
lf("edtTamanho", "ID_CLIENTE_TAMANHO", "btnTamanho", "DESCRICAO_CLIENTE_TAMANHO")
lf("edtTipoAtendimento", "ID_TIPO_ATENDIMENTO", "btnTipoAtendimento", "DESCRICAO_TIPO_ATENDIMENTO")
lf("edtMetragem", "ID_CLIENTE_METRAGEM", "btnMetragem", "DESCRICAO_CLIENTE_METRAGEM")
lf("edtFuncionarios", "ID_CLIENTE_FUNCIONARIOS", "btnFuncionarios", "DESCRICAO_CLIENTE_FUNCIONARIO")
lf("edtNivel", "ID_CLIENTE_NIVEIS", "btnNivel", "DESCRICAO_NIVEIS")
c("RG", "rdgBandejados", "BANDEJADO", columns=3)
lf("edtPublico", "ID_PUBLICO_VENDAS", "btnPublico", "DESCRICAO_PUBLICO_VENDAS")
c("DL", "dblCanalVendas", "DESCRICAO_CANAL_VENDAS", "Canal Vendas", named=False)
at("tabMultiCTe")
c("CB", "ckbAtivarIntegracaoMultiCTe", "ATIVAR_INTEGRACAO_MULTI_CTE")
lf("edtAPIIntegracaoMultiCTe", "ID_INTEGRACAO_API_MULTI_CTE", "btnAPIIntegracaoMultiCTe",
   "DESC_INTEGRACAO_API_MULTI_CTE", label="txtAPIIntegracaoMultiCTe")
c("T", "edtCodigoFilialIntegracaoMultiCTe", "CODIGO_FILIAL_INTEG_MULTI_CTE")
lf("dbeCategoriaCTe", "MULTICTE_CATEGORIA", "btnCategoriaCTe", "DESCR_CATEGORIA_CTE",
   label="txtCategoriaCTe")
lf("dbeCategoriaCTeComplementar", "MULTICTE_COMP_CATEGORIA", "btnCategoriaCTeComplementar",
   "DESCR_CATEGORIA_CTE_COMPL", label="txtCategoriaCTeComplementar")
grp("grbDistribuicaoFinanceira", "Distribuição Financeira ", "tabMultiCTe", named=False)
at("grbDistribuicaoFinanceira")
lf("dbeContaContabilMultiCteDistribuicaoFinanceira", "MULTICTE_CONTA_CONTABIL",
   "sbContaContabilMultiCteDistribuicaoFinanceira", "DESCR_CONTA_CONTABIL_MC")
lf("dbeObjetoCustoMultiCteDistribuicaoFinanceira", "MULTICTE_OBJETO_CUSTO",
   "sbObjetoCustoMultiCteDistribuicaoFinanceira", "DESCR_OBJETO_CUSTO_MC")
