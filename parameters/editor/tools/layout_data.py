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
"""

CONTAINERS = []  # dicts
CONTROLS = []    # dicts
_cur = [None]
_seq = [0]


def _next():
    _seq[0] += 1
    return _seq[0]


def cont(name, kind, caption, parent, tab=None, named=True, flags="", cols=0, heads=""):
    CONTAINERS.append(dict(name=name, kind=kind, caption=caption, parent=parent, tab=tab,
                           named=named, flags=flags, cols=cols, heads=heads, seq=_next()))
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


def c(kind, name, col="", cap="", **kw):
    d = dict(kind=kind, name=name, col=col, cap=cap, container=_cur[0], seq=_next())
    d.update(kw)
    CONTROLS.append(d)


def cbs(rows):
    """Check boxes given as (name, caption, column)."""
    for name, cap, col in rows:
        c("CB", name, col, cap)


# --- The frame --------------------------------------------------------------------------------
at(None)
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
c("N", "DBEdit4", "PERCENTUAL_LIMITE_TROCA", "Limite Troca", flags="first", unit="%")
c("LF", "DBEdit5", "SEQUENCIAL_TRANSPORTADORA", "Transportadora", btn="SpeedButton1",
  desc="RAZAO_SOCIAL_TRANSPORTADORA")
c("LF", "DBEdit9", "ALMOXARIFADO_PADRAO", "Almoxarifado Padrão Venda", btn="b_almoxarifado",
  desc="DESCRICAO_ALMOXARIFADO")
c("LF", "DBEdit46", "NUMERO_TABELA", "Tabela de Preço do Estoque", btn="SpeedButton24",
  desc="DESC_TABELA_PRECO", more="TABELA_PRECO_ESTOQUE")
cbs([
    ("DBCheckBox5", "Disponibilizar Pedidos de Troca no Romaneio", "PEDIDO_TROCA_ROMANEIO"),
    ("DBCheckBox7", "Verifica Peso Mínimo na Expedição", "UTILIZA_PESO_MINIMO"),
    ("AdrockDBCheckBox1", "Utiliza Custo da Tabela de Preço", "UTILIZA_CUSTO_TABELA"),
    ("AdrockDBCheckBox4", "Exibir Observações do Cliente na Digitação do Pedido",
     "EXIBE_OBS_DO_CLIENTE_PEDIDO"),
    ("DBCheckBox33", "Imprime Desconto/Abatimento nos Boletos Bancários",
     "DESCONTO_ABATIMENTO_BOLETO"),
    ("DBCheckBox35", "Atualizar Preço da Tabela", "ATUALIZA_PRECO_MARGEM_COMISSAO"),
    ("DBCheckBox39", "Bloqueia Tabela de Preço na Alteração", "BLOQUEIO_TABELA_PRECO"),
    ("DBCHK_UtilizaContaCorrente", "Utiliza Conta Corrente de Acordo Comercial",
     "UTILIZA_CONTA_CORRENTE_ACORDO"),
    ("DBCheckBox1", "Obrigatório informar Horário Recebimento nas Preferências do Cliente",
     "OBRIGA_INF_HORARIO_RECEBIMENTO"),
    ("chkControleLogsEtiquetas", "Ativar Controle de Log de Leitura de Etiquetas",
     "ATIVA_CONTROLE_LOG_ETIQUETA"),
])
c("RG", "AdrockDBRadioGroup2", "ALTERA_COMISSAO_ITEM_PEDIDO",
  "Alteração da comissão no item do Pedido", columns=2)
c("RG", "DBRG_CondicaoDesconto", "CONDICAO_DESCONTO", "Condição Desconto", columns=2)
c("CB", "DBCHK_LimitarDias", "LIMITA_DATA_ROMANEIO", "Limitar Data do Romaneio até")
c("N", "DBEDT_DiasLimiteRomaneio", "DIAS_DATA_ROMANEIO", "Dias", flags="disabled line capafter",
  w=5)
pc("PGC_Bottom", "TabSheet2")
pg("TBS_Transferencia", "Transferência", "PGC_Bottom")
pg("TBS_PreCad", "Pré-Cadastro de Cliente", "PGC_Bottom")
pg("TBS_Permissoes", "Permissões", "PGC_Bottom")
at("TBS_Transferencia")
c("LF", "DBEdit57", "CATEGORIA_TRANSFERENCIA", "Categoria Saída", btn="SpeedButton27",
  desc="DESC_CATEGORIA_TRANSF")
c("LF", "DBEdit10", "CATEGORIA_ENTRADA", "Categoria Entrada", btn="b_CategoriaEntrada",
  desc="DESCRICAO_CATEGORIA_ENTRADA")
c("LF", "DBEdit16", "TRANSPORTADORA_TRANSFERENCIA", "Transportadora ", btn="SpeedButton11",
  desc="DESC_TRANSPORTADORA_TRANSF")
at("TBS_PreCad")
c("CB", "chkInformacoesObrigatoriasPrecadastro",
  "OBRIG_INF_ADIC_PRE_CADASTRO",
  "Informações Comerciais Obrigatórias no Pré Cadastro de Cliente")
c("CB", "CHK_EmailObrigatorio", "OBRIGA_EMAIL_PRECADASTRO",
  "Cadastro do e-mail de Faturamento Obrigatório")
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
c("RG", "rgSegmentarCota", "COTA_ESTOQUE_SEGMENTAR", "Segmentar Cota")
c("RG", "rgValidarCota", "TIPO_VALIDACAO_COTA", "Validar Cota")
c("CB", "ckbDeduzirPedidosEmCarteiraCotaDia", "DEDUZIR_PED_CARTEIRA_COTA_DIA",
  "Deduzir Pedidos em Carteia da cota do Dia")
c("N", "edtQtdeConsultaInicial", "QTDE_INICIAL_SOB_CONSULTA", "Quantidade Sob Consulta")
c("N", "edtQtdeSobConsultaFinal", "QTDE_FINAL_SOB_CONSULTA", "a")
c("CB", "ckbDescontarCotaQtdReservada", "FIFO_DESCONTAR_QTD_RESERVADA",
  "Descontar da Cota quantidades reservadas em Campanhas")
at("tabEstoqueCentralizado")
c("CB", "ckbUtilizaEstoqueReservado", "UTILIZA_ESTOQUE_RESERVADO", "Utiliza Estoque Reservado")
c("CB", "DBCheckBoxEstoqueNegativo", "SALDO_ESTOQUE_PEDIDO",
  "Não permitir incluir itens de pedido com saldo de estoque negativo")

# --- Pedido -----------------------------------------------------------------------------------
pnl("Panel5", "TabSheet7")
at("Panel5")
c("RG", "rgOrigem", "MODO_ESTOQUE_COMERCIAL", "Validação Estoque Comercial")
c("RG", "cxRgFiltroPedido", "FILTRO_DIGITACAO_PEDIDO", "Filtrar Digitação de Pedidos por")
c("RG", "cxRgFiltroCategoriaPed", "FILTRO_CATEGORIA_PEDIDO", "Filtrar Categoria de Venda por")
c("RG", "cxDBRadioGroup3", "TIPO_NOME_CLIENTE", "Nome do cliente por")
c("RG", "rdModeloImpressao", "MODELO_IMPRESSAO_PEDIDO", "Modelo Impressão (Desktop)")
c("CB", "chkEspecieCobranca", "BUSCA_ESPECIE_COBRANCA_VENDA",
  "Buscar Espécie de Cobrança da Última Venda Faturada", flags="span")
c("LF", "edt_EspecieCobranca", "ID_ESPECIE_COBRANCA_PADRAO", "Espécie Cobrança Padrão",
  btn="B_EspecieCobranca", desc="DESC_ESPECIE_COBRANCA_PADRAO", flags="disabled span")
cbs([
    ("DBCheckBox14", "Informar Percentual Frete no Pedido", "PERCENTUAL_FRETE_PEDIDO"),
    ("DBCheckBox27", "Habilitar Critérios de Faturamento na Digitação do Pedido",
     "HABILITA_CRITERIO_FATURAMENTO"),
    ("DBCheckBox36", "Validar Grupo de ICMS no pedido", "VALIDAR_GRUPO_ICMS_PEDIDO"),
    ("DBCheckBox50", "Utilizar Limite de Crédito do Cliente Centralizado na Matriz "
     "(Utiliza Replicação de Dados)", "UTILIZA_LIMITE_CREDITO_RPL"),
    ("DBTipoFrete", "Validar Tipo Frete ao Gerar Romaneio", "VALIDAR_TIPO_FRETE_ROMANEIO"),
    ("DBCheckBox66", "Validar Cliente Inadimplente na Montagem de Romaneio",
     "VALIDA_CLIENTE_DEV_ROMANEIO"),
    ("ckUtilizaCorteAutomaticoPedido", "Utiliza Corte Automático de Pedidos",
     "CORTE_AUTOMATICO_PEDIDO"),
    ("chkAlertaPedidosPendentes",
     "Emitir Alerta de Pedidos \"Pendentes\" digitados nos dias Anteriores",
     "EMITIR_ALERTA_PEDIDO_PENDENTE"),
    ("chkAlertaPedidosDataFutura", "Emitir Alerta de Pedidos Digitados com Data de Entrega Futura",
     "EMITIR_ALERT_PEDIDO_DT_FUTURA"),
    ("ckbExibirObsCorpo", "Exibir o Campo \"Observação do Corpo da Nota\"",
     "PED_EXIBIR_OBS_CORPO"),
    ("DBCheckBox8", "Exibir o Campo \"Observação Faturamento\"", "PED_EXIBIR_OBS_FATURAMENTO"),
    ("chkValidadeDuplicidadePedido",
     "Pedido Desktop - Alertar duplicidade de pedido por Cliente e Data de Entrega",
     "VALIDAR_DUPLICIDADE_PEDIDO"),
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
    ("dbcExibirClientesBloqPedWeb", "Exibir Clientes Bloqueados no Pedido Web",
     "CLIENTES_BLOQUEADOS_PEDIDOWEB"),
    ("DBCheckBox59", "Ocultar Valor de Faturamento nos Relatórios", "OCULTA_VALOR_FATURAMENTO_WEB"),
    ("DBCheckBox70", "Visualizar tela popup na inclusão dos itens", "VISUALIZA_POPUP_ITENS"),
    ("DBCheckBoxBloqueAltTpUnd", "Bloquear Alteração do Tipo de Unidade",
     "BLOQ_ALTERACAO_UND_PEDIDOWEB"),
    ("DBCheckBoxValidaLinha", "Validar Linha de Produto das preferências do Agente",
     "VALIDA_LINHA_PROD_PEDIDO_WEB"),
])
pc("pgcTabelaPreco", "TabSheet33", named=False)
pg("tabTabelaPrecoGeral", "Geral", "pgcTabelaPreco", named=False)
pg("tabAtualizacaoTabelaFilha", "Atualização Tabela Filha", "pgcTabelaPreco", named=False)
at("tabTabelaPrecoGeral")
cbs([
    ("chkTabelaPrecoDescentralizada", "Filtrar Tabelas de Preço por Empresa",
     "TABELA_PRECO_DESCENTRALIZADA"),
    ("chkConsideraPrecoLiberado", "Considerar Preço Liberado como Valor de Tabela",
     "GRAVA_PRECO_LIBERADO_TABELA"),
    ("chkRelacionarColunaEstoqueComercial", "Relacionar Coluna Estoque Comercial",
     "RELACIONAR_ESTOQUE_TABELA"),
    ("ckbLiberarPrecoAcordo",
     "Liberar Preço de Acordo com a Quantidade Negociada (Não se Aplica a Redes)",
     "LIBERAR_PRECO_ACORDO_QTDE_NEG"),
    ("chkLiberarPreco", "Utiliza Workflow para Aprovação de Tabela de Preços",
     "UTILIZA_WORKFLOW_TABELA_PRECO"),
    ("DBCheckBoxItemPedidoAbaixoTabela",
     "Permite incluir Item de Pedido com Preço menor que o Valor Mínimo "
     "(Para posterior Aprovação)", "ITEM_PEDIDO_ABAIXO_TABELA"),
])
grp("grbPropagar", "Propagar a atualização dos campos selecionados abaixo nas tabelas filhas:",
    "tabAtualizacaoTabelaFilha")
at("grbPropagar")
cbs([
    ("chkPermiteDesconto", "Permite Desconto", "PERMITE_DESCONTO"),
    ("chkVendasLiberada", "Venda Liberada", "VENDA_LIBERADA"),
    ("chkPermiteAlterarPrecoVenda", "Permite Alterar Preço na Venda",
     "PERMITE_ALTERAR_PRECO_VENDA"),
    ("chkSobConsulta", "Sob Consulta", "SOBCONSULTA"),
    ("chkFormaApuracaoVolumeVendido", "Forma Apuração Volume Vendido",
     "FORMA_APURACAO_VOLUME_VENDIDO"),
])
at("tabAtualizacaoTabelaFilha")
cbs([
    ("chkInserirProdutoExistenteTabelaBase",
     "Inserir produtos que existem na tabela Base e que não existem nas tabelas atualizadas",
     "INSERE_PRODUTO_BASE"),
    ("chkExcluirProdutoTabelaAtualizada",
     "Excluir produtos nas tabelas atualizadas que não existem na tabela Base",
     "EXCLUI_PRODUTO_BASE"),
])
at("TabSheet34")
c("LF", "DBEdit20", "CODIGO_INDICE_TAXA_CUSTO", "Índice Taxa Financeira", btn="b_indice_taxa",
  desc="DESCRICAO_INDICE_TAXA_CUSTO")
at("TabSheet35")
c("CB", "chkConsultaSintegra", "CONSULTA_SINTEGRA", "Realiza Consulta de Clientes Normais",
  named=False)
c("CB", "chkConsultaSintegraMarchant", "CONSULTA_SINTEGRA_MARCHANT",
  "Realiza Consulta de Clientes Marchant", named=False)
at("TabSheet36")
c("CB", "chkCancelarAutPedidos", "CANCELAR_AUT_PEDIDOS",
  "Cancelar Automaticamente Pedidos não Adicionados em Romaneio")
c("N", "edtDiasCancelamento", "DIAS_CANCELAMENTO_PEDIDO", "Após",
  unit="Dias da Data de Entrega/Emissão")
c("MT", "edtHorarioCancelamentoPedido", "DESC_HR_EXECUCAO_CANCEL_PED", "Horário da Execução",
  more="HR_EXECUCAO_JOB_CANCEL_PEDIDO")
grp("grbExcecaoAgentes", "Exceção por Agente de Venda", "TabSheet36")
at("grbExcecaoAgentes")
c("G", "grdExcecaoAgentes", ds="Q_ExcecaoPorAgenteVendas", named=False)
c("B", "btnAdicionarExcecaoAgente", icon="list-add", hint="Adicionar exceção por agente")
c("B", "btnExcluirExcecaoAgente", icon="list-remove", hint="Excluir exceção por agente")
at("tabDataEntrega")
c("N", "dbMaximoDiasEntrega", "DIAS_MAXIMO_ENTREGA", "Dias Máximo Entrega")
c("RG", "rgMaximoDiasEntrega", "TIPO_DIAS_MAXIMO_ENTREGA", "", flags="line")
pc("pgcDataEntrega", "tabDataEntrega", named=False)
pg("tabValidarDataEntrega", "Validar Data Entrega no Pedido", "pgcDataEntrega", named=False)
pg("tabExcecoes", "Exceções", "pgcDataEntrega")
at("tabValidarDataEntrega")
c("CB", "ckbValidarDataEntregaPedido", "VALIDAR_DATA_ENTREGA_PEDIDO", "Ativar")
c("RG", "rdgTipoValidacaoData", "TIPO_VALIDACAO_DATA_ENTREGA", "Forma de Exceção")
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
c("LF", "edtAPIIntegracaoSMS", "ID_API_INTEGRACAO_SMS", "API SMS", btn="btnAPIIntegracaoSMS",
  desc="NOME_API_INTEGRACAO_SMS")
c("LF", "edtAutoTextoSMS", "ID_AUTO_TEXTO_SMS", "Auto Texto SMS", btn="btnAutoTextoSMS",
  desc="NOME_AUTO_TEXTO_SMS")
c("LF", "edtAPIIntegracaoLinkCurto", "ID_API_INTEGRACAO_LINK_CURTO", "API Encurtador de Link",
  btn="btnAPIIntegracaoLinkCurto", desc="NOME_API_INTEGRACAO_LINK_CURTO")
c("LF", "edtAutoTextoEmailCampanhaVenda", "ID_AUTO_TEXTO_EMAIL_CAMPANHA", "Auto Texto E-mail",
  btn="btnAutoTextoEmailCampanhaVenda", desc="NOME_AUTO_TEXTO_EMAIL_CAMPANHA")
c("T", "edtLinkBaseCampanhaVenda", "LINK_BASE_CAMPANHA_VENDA", "Link Base Campanha Venda")
at("tabHorarioDigitacao")
c("CB", "dbchkAtivaHorario", "ATIVA_HORARIO_PEDIDOS",
  "Ativar regra de horário para Digitação de Pedidos")
c("TM", "cxdbedtHoraInicial", "HORA_INICIAL", "Hora Inicial")
c("TM", "cxdbedtHoraFinal", "HORA_FINAL", "Hora Final", flags="line")
grp("grbExcecoesHorario", "Exceções", "tabHorarioDigitacao", named=False)
at("grbExcecoesHorario")
c("G", "cxgExcecoes", ds="Q_ExcecoesUsuarioPedidos")
c("B", "btnAdicionarHorarioPedido", icon="list-add", hint="Adicionar exceção de horário")
c("B", "btnExcluirHorarioPedido", icon="list-remove", hint="Excluir exceção de horário")
c("B", "btnAtualizaHorarioPedido", icon="document-properties", hint="Alterar exceção de horário")
at("tabFechamentoPedido")
c("CB", "ckbUtilizaNotificacaoLiberacaoPreco", "UTILIZA_NOTIFICACAO_LIB_PRECO",
  "Utiliza notificação de Agente de Vendas na Liberação de Preço Pedido", chk="1", unchk="0")
c("LF", "edtAutoTextoLiberacaoPreco", "ID_AUTO_TEXTO_LIBERACAO_PRECO", "Auto Texto E-mail",
  btn="btnAutoTextoLiberacaoPreco", desc="DESC_AUTO_TEXTO_LIB_PRECO")
c("CB", "ckbContaCorrenteFlexUtiliza", "CONTA_CORRENTE_FLEX_UTILIZA", "Utiliza Conta Corrente Flex")
c("D", "edtContaCorrenteFlexInicio", "CONTA_CORRENTE_FLEX_INICIO", "Data Início", flags="line")
at("tabFormaExpedicao")
c("CB", "dbchk_bloqueia_formaexpedicao", "BLOQUEIA_FORMA_EXPEDICAO",
  "Bloqueia alteração da Forma Expedição")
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
c("CB", "DBCheckBox22", "CONTROLA_NUMERACAO_NOTA",
  "Ativa controle de numeração de notas por espécie e série")
at(mtx("mtxEspecieSerie", "TabSheet18", ["Espécie", "Série"]))
for _cap, _esp, _espn, _ser, _sern in [
        ("Nota Saída", "ESPECIE", "DBEdit38", "SERIE", "DBEdit11"),
        ("Nota Entrada / Matéria-Prima", "ESPECIE_MATERIA_PRIMA", "DBEdit39",
         "SERIE_MATERIA_PRIMA", "DBEdit42"),
        ("Devolução  Entrada Suprimentos", "ESPECIE_DEVOLUCAO_ENTRADA", "DBEdit40",
         "SERIE_DEVOLUCAO_ENTRADA", "DBEdit43"),
        ("Devolução Entrada  Matéria-Prima", "ESPECIE_DEV_MATERIA_PRIMA", "DBEdit81",
         "SERIE_DEV_MATERIA_PRIMA", "DBEdit82"),
        ("Devolução Saída", "ESPECIE_DEVOLUCAO_SAIDA", "DBEdit41", "SERIE_DEVOLUCAO_SAIDA",
         "DBEdit44"),
        ("Nota  Serviço", "ESPECIE_NFSE", "DBEditEspNfse", "SERIE_NFSE", "DBEnfSE"),
        ("NF-e Entrada Produtor Rural", "ESPECIE_NFE_ENT_PRODUTOR_RURAL", "edtEntradaEspecie",
         "SERIE_NFE_ENT_PRODUTOR_RURAL", "edtEntradaSerie"),
        ("NF-e Saída Produtor Rural", "ESPECIE_NFE_SAI_PRODUTOR_RURAL", "edtSaidaEspecie",
         "SERIE_NFE_SAI_PRODUTOR_RURAL", "edtSaidaSerie")]:
    c("T", _espn, _esp, _cap, w=10)
    c("T", _sern, _ser, _cap, w=10)
at("TabSheet19")
c("LF", "DBEdit37", "CODIGO_BAIXA_CANCELAMENTO_NOTA", "Tipo Baixa", btn="SpeedButton22",
  label="DBText26", desc="DESC_BAIXA_CANCELAMENTO_NOTA")
c("LF", "DBEdit48", "CODIGO_INSTRUCAO_CANCELAMENTO", "Instrução", btn="SpeedButton25",
  label="DBText29", desc="DESC_INSTRUCAO_CANCELAMENTO")
c("LF", "dbeTipoMovEstoqueEstorno", "TIPO_MOV_ESTOQUE_CANCELAMENTO", "Tipo Mov. Estoque Estorno",
  btn="btnPesquisaTipoMovEstoqueEstorno", label="DbtTipoMovEstoqueEstorno",
  desc="DESC_MOV_CANCELAMENTO_ESTORNO")
c("CB", "chkExigeRecpFisRetEstCancelamento", "EXIGE_RECEPCAO_CANCELAMENTO",
  "Exige Recepção Física de Retorno do Estoque no Cancelamento")
c("CB", "cxRetornoAutomatico", "REALIZA_RECEPCAO_AUTO", "Realiza retorno automático do Estoque")
grp("grExigeRecepcao", "", "TabSheet19")
at("grExigeRecepcao")
c("LF", "edtDestinoRecep", "CODIGO_DESTINO", "Destino Recepção", btn="btnDestino",
  label="txtDestino", desc="DESC_DESTINO_RECEP", more="ID_DESTINO_RECEPCAO")
grp("grbArquivoExpedicao", "Envia Arquivo da Expedição por E-mail no Faturamento",
    "TabArquivoExpedicao", named=False)
at("grbArquivoExpedicao")
c("LF", "dbedtAutoTexto", "ID_AUTO_TEXTO_EXPED_FAT_EMAIL", "Auto Texto",
  btn="spbPesquisarAutoTexto", label="dbTxtDescricaoAutoTexto",
  desc="DESC_AUTO_TXT_EXPED_FAT_EMAIL")
pc("PageControl5", "TabSheet20")
pg("TabSheet21", "Geral", "PageControl5")
pg("TabSheet22", "Autorização Pedido Contingência", "PageControl5")
pg("TabSheet3", "Autorização Download XML", "PageControl5")
at("TabSheet21")
c("CB", "DBCheckBox47", "UTILIZA_NFE", "Nota Fiscal Eletrônica")
grp("GroupBox17", "", "TabSheet21")
at("GroupBox17")
c("T", "DBEdit68", "VERSAO_XML_NFE", "Versão XML")
c("T", "DBEdit70", "VERSAO_PROCESSO_EMISSAO_NFE", "Versão proc.")
c("T", "DBEdit69", "PASTA_DESTINO_NFE", "Destino", btn="SpeedButton35")
c("T", "DBEdit72", "IP_NFE", "IP")
c("T", "DBEdit73", "PORTA_NFE", "Porta")
c("CB", "DBCheckBox54", "IMPRIME_DANFE_CONFERENCIA", "Imprime DANFE Conferência")
c("CB", "CB_Imprime_NSServicoFormulario", "IMPRIME_NOTA_AVULSA_PAPEL",
  "Imprimir Nota Saída Serviço em Formulário")
c("CB", "CB_IMPRIMIR_TARJA_NFE_CANCELADA", "NFE_TARJA_CANCELADA", "Imprimir Tarja de NFe Cancelada")
c("CB", "CB_IMPRIMIR_DODUMENTO_PDF", "IMPRIME_DOCUMENTO_PDF", "Imprimir NFe - Formato PDF",
  hint="Será gerado um arquivo PDF e impresso na impressora padrão")
c("CB", "DBCheckBox12", "NAO_ENVIAR_TRANSP_OP_INTERMUN",
  "Não enviar grupo Transporte nas operações Intermunicipais")
c("CB", "DBCheckBox2", "PERMITE_CONTIGENCIA_FSDA", "Permite utilizar contingência FSDA")
c("RG", "cxDBRadioGroup1", "IDENTIFICACAO_AMBIENTE_NFE", "Identificação Ambiente", columns=2)
c("RG", "cxDBRadioGroup2", "FORMATO_IMPRESSAO_DANFE", "Formato DANFE", columns=2)
c("RG", "cxDBRadioGroup4", "TIPO_EMISSOR", "Emissor", columns=2)
at("TabSheet22")
c("G", "DBGrid4", ds="Q_NFE_Contingencia")
c("B", "SpeedButton41", cap="Ad&iciona")
c("B", "SpeedButton39", cap="Excl&ui")
at("TabSheet3")
c("G", "cxGrid2", ds="Q_Autorizacao_Download_XML")
c("B", "btnAdicionaAutorizacaoDownloadXML", cap="Ad&iciona")
c("B", "btnExcluiAutorizacaoDownloadXML", cap="Excl&ui")
at("tbsFundeinfra")
c("LF", "dbeTipoImpostoFundeinfra", "TIPO_IMPOSTO_FUNDEINFRA", "Tipo Imposto",
  btn="btPesquisaImpostoFundeinfra", label="lblDescricaoImpostoFundeinfra",
  desc="DESCRICAO_IMPOSTO")
c("CB", "cbkGerarFundeinfra", "GERAR_CONTRIBUICAO_FUNDEINFRA",
  "Gerar Título Pagar Recolhimento Fundeinfra")
c("LF", "dbeEmpresaLocal", "EMPRESA_LOCAL_FUNDEINFRA", "Empresa Local",
  btn="btnEmpresaLocalFundeinfra", label="lblDescricaoEmpresaLocal")
c("LF", "dbeEspecie", "ESPECIE_FUNDEINFRA", "Espécie", btn="btnEspecieFundeinfra",
  label="lblDescricaoEspecie")
c("LF", "dbeFornecedor", "FORNECEDOR_FUNDEINFRA", "Fornecedor", btn="btnFornecedorFundeinfra",
  label="lblDescricaoFornecedor")
c("LF", "dbeContaContabil", "CONTA_CONTABIL_FUNDEINFRA", "Conta Contábil",
  btn="btnContaContabilFundeinfra", label="lblDescricaoContaContabil")
c("LF", "dbeObjetoCusto", "OBJETO_CUSTO_FUNDEINFRA", "Objeto Custo",
  btn="btnObjetoCustoFundeinfra", label="lblDescricaoObjetoCusto")
c("T", "dbePrefixoDocumento", "PREFIXO_DOCUMENTO_FUNDEINFRA", "Prefixo Documento", w=24)
c("SP", "dbsDiaVencimento", "DIAS_VENCIMENTO_FUNDEINFRA", "Dia Vencimento")
c("CB", "cbkVencimentoProximoMes", "VENCIMENTO_PROX_MES_FUNDEINFRA", "Vencimento no Próximo Mês",
  flags="line")
c("RG", "cxDBRadioGroup6", "RECOLHIMENTO_FUNDEINFRA", "Recolhimento", columns=2)
at("TabSheet23")
c("CB", "DBCheckBox63", "GERA_ESTOQUE_IMPORTACAO_NOTA", "Gerar Saída do Estoque")
c("LF", "DBEdit93", "ALMOXARIFADO_ESTOQUE_NOTA", "Almoxarifado", btn="SpeedButton42",
  label="DBText53", desc="NOME_ALMOXARIFADO_ESTOQUE_NOTA")
c("LF", "DBEdit94", "TIPO_MOVIMENTACAO_IMPORTACAO", "Tipo Movimentação", btn="SpeedButton43",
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
c("M", "mmDados", "DADOS_ADICIONAIS_DANFE", "")
c("B", "bAdicionaVariavelDados", hint="Campos de Substituição   F3 ", icon="list-add")
c("B", "b_modificaDanfe", hint="Histórico", icon="document-open-recent")
at("tsDadosAdicionaisDanfe")
c("CB", "DBCheckBox76", "INCLUIR_LINHA_DIGITAVEL_DANFE",
  "Incluir Linha Digitável do Boleto (Disponível para Boletos Norvanta)")
c("CB", "DBCheckBox71", "NAO_IMPRIMIR_INF_COMP_IMPOSTOS",
  "Não incluir resumo de impostos nas informações complementares (ICMS,PIS/COFINS)")
grp("grbVolumeProduto",
    "Inclua aqui os produtos que devem assumir a quantidade de volume da Nota Fiscal",
    "tsVolumeProduto", named=False)
at("grbVolumeProduto")
c("G", "cxVolumeProduto", ds="Q_VolumeProduto")
c("B", "btnAdicionaVolume", cap="Ad&iciona")
c("B", "btnExcluirVolume", cap="Excl&ui")
at("tabObservacaoNota")
c("T", "DBEdit47", "OBSERVACAO_NOTA_PAUTA", "Observação para Notas na Pauta")
c("M", "DBMemo1", "OBSERVACAO_CORPO_NOTA", "Observação Corpo Nota")
c("T", "DBEdit55", "OBSERVACAO_LOCAL_ENTREGA", "Observação Local de Entrega")
pc("PageControl9", "tbFrete")
pg("tbFreteGeral", "Geral", "PageControl9")
pg("tabFreteModalidade", "Modalidade", "PageControl9")
at("tbFreteGeral")
c("LC", "dblkModalidadeFrete", "FRETE_PADRAO", "Modalidade de Frete Padrão",
  listSource="Q_ModalidadePadrao", listKey="CODIGO_MODALIDADE_FRETE", listField="DESC_MODALIDADE")
c("RG", "cxDBRAtribuirModFrete", "ATRIBUIR_MOD_FRETE", "Atribuir Modalidade Frete", columns=2)
c("CB", "DBCheckBox17", "UTILIZA_FRETE_PEDIDO",
  "Informar valor Frete no Pedido (Aplicável somente para Modalidade igual 0 e 3)",
  hint="Neste caso o Frete será destacado na Nota Fiscal e só será solicitado para os casos em "
  "que o Frete é cobrado do cliente.")
c("CB", "DBCheckBox51", "VALIDAR_TIPO_FRETE_ROMANEIO", "Validar Modalidade Frete ao montar Romaneio")
c("CB", "DBCheckBox6", "EXIBE_VALOR_FRETE_NFE", "Imprimir Valor Frete nas Observações Adicionais da NFe")
c("CB", "chkSomaFreteBaseIPI", "DESCONSIDERA_FRETE_BASE_IPI",
  "Desconsiderar o Valor do Frete na Base de Cálculo do IPI")
c("CB", "DBCheckBox37", "FECHAMENTO_FRETE_FATURAMENTO", "Realizar Fechamento de Frete no Faturamento")
grp("grpbxFreteFaturamento", "", "tbFreteGeral")
at("grpbxFreteFaturamento")
c("CB", "DBCheckBox52", "CALCULA_FRETE_AUTOMATICO",
  "Calcular valor Frete Automáticamente conforme Tabela de Preço Frete")
c("CB", "DBCheckBox55", "IMPRIME_ICMS_FRETE_NOTA", "Imprime ICMS Frete nas Observações da Nota")
c("CB", "chkRetencaoICMSFrete", "RETENCAO_ICMS_FRETE",
  "Gerar Retenção ICMS Frete sobre operações Interestaduais")
c("N", "edtAliquotaICMSFrete", "RETENCAO_ICMS_FRETE_ALIQUOTA", "Aliquota", flags="line", w=6,
  unit="%")
c("LF", "edtCFOPICMSFrete", "RETENCAO_ICMS_FRETE_CFOP", "CFOP", btn="btnCFOPICMSFrete",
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
c("CB", "DBCheckBox56", "CONTROLA_CTRC_EMPRESA", "Controle de CTRC por Empresa")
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


def lf(name, col, cap, btn, desc, **kw):
    c("LF", name, col, cap, btn=btn, desc=desc, **kw)


at("tabTitulosPagar")
lf("DBEdit31", "EMPENHO_FRETE", "Empenho", "SpeedButton17", "DESC_EMPENHO_FRETE", cl="Label35")
lf("DBEdit35", "CODIGO_EMPRESA_LOCAL", "Código Empresa Local", "SpeedButton20", "EMPRESA_LOCAL")
at("tabNotasEntrada")
c("T", "DBEdit26", "ESPECIE_NOTA_FRETE", "Espécie", w=6)
c("T", "DBEdit27", "SERIE_NOTA_FRETE", "Série", w=4)
c("T", "DBEdit28", "OBSERVACAO_NOTA_FRETE", "Observação")
lf("DBEdit29", "CATEGORIA_FRETE_VENDA", "Categoria Venda", "SpeedButton15",
   "DESC_CATEGORIA_FRETE_VENDA")
lf("DBEdit30", "CATEGORIA_FRETE_TRANSFERENCIA", "Categoria Transferência", "SpeedButton16",
   "DESC_CATEGORIA_FRETE_TRANSF")
lf("DBEdit32", "FORNECEDOR_FRETE", "Fornecedor do Frete", "SpeedButton18", "DESC_FORNECEDOR_FRETE")
lf("DBEdit33", "FORNECEDOR_TITULO_FRETE", "Fornecedor Nota/Titulo", "SpeedButton19",
   "DESC_FORNECEDOR_TITULO_FRETE")
lf("DBEdit53", "FORNECEDOR_IMPORT_FRETE", "Fornecedor para Importação", "SpeedButton26",
   "DESC_FORNECEDOR_IMPORT_FRETE")
at("tabTituloReceber")
c("CB", "DBCheckBox41", "GERAR_RECEBER_FRETE_TERCEIRO", "Gerar Título Receber de Terceiros")
lf("DBEdit71", "CODIGO_EMPRESA_LOCAL_RECEBER", "Código Empresa Local", "SpeedButton36",
   "EMPRESA_LOCAL_RECEBER")
lf("DBEdit59", "CODIGO_INDICE_TITULO_FRETE", "Moeda", "SpeedButton29", "DESC_INDICE_TITULO_FRETE")
lf("DBEdit60", "EMPENHO_RECEBER_DE_FRETE", "Empenho Dentro do Estado", "SpeedButton30",
   "DESC_EMPENHO_REC_DE_FRETE", cl="Label65")
lf("DBEdit61", "EMPENHO_RECEBER_FE_FRETE", "Empenho Fora do Estado", "SpeedButton31",
   "DESC_EMPENHO_REC_FE_FRETE", cl="Label66")
lf("DBEdit62", "OBJETO_CUSTO_RECEBER_FRETE", "Objeto de Custo", "SpeedButton32",
   "DESC_OBJETO_CUSTO_REC_FRETE")
lf("DBEdit63", "ESPECIE_COBRANCA_FRETE", "Espécie Cobrança", "SpeedButton33",
   "DESC_ESPECIE_COBRANCA_FRETE")
lf("DBEdit89", "SEQUENCIAL_ESPECIE_TIT_FRETE", "Espécie Título", "SpeedButton38",
   "DESC_ESPECIE_COB_TIT_FRETE")
lf("DBEdit64", "CODIGO_AGENTE_RECEBER_FRETE", "Agente", "SpeedButton34", "NOME_AGENTE_RECEBER_FRETE")
at("tabNotasSaida")
c("CB", "DBCheckBox24", "CREDITA_ICMS_FRETE", "Credita ICMS")
c("CB", "CKB_ICMSPagoTomador", "ICMS_PAGO_TOMADOR", "ICMS pago pelo tomador do serviço")
lf("DBEdit58", "CATEGORIA_FRETE_SAIDA", "Categoria Saída", "SpeedButton28",
   "DESC_CATEGORIA_FRETE_SAIDA")
at("tabObservacaoCtrc")
c("T", "DBEdit74", "OBSERVACAO_CTRC", "")
at("tabCte")
c("CB", "DBCheckBox57", "UTILIZA_CTE", "Conhecimento de Transporte Eletrônico")
grp("GroupBox25", "", "tabCte")
at("GroupBox25")
c("T", "DBEdit76", "VERSAO_LAYOUT_CTE", "Versão XML", w=6)
c("T", "DBEdit77", "VERSAO_PROCESSO_CTE", "Versão Processo", w=6)
c("T", "DBEdit80", "MODELO_CTE", "Modelo", w=4)
c("RG", "cxDBRadioGroup5", "IDENTIFICACAO_AMBIENTE_CTE", "Identificação Ambiente")
c("CB", "DBCheckBox58", "IMPRIME_DACTE_CONFERENCIA", "Imprime DACTE de Conferência")
grp("grbSerieFreteCte", "Série Frete CT-e", "GroupBox25", named=False)
at("grbSerieFreteCte")
c("T", "DBEdit84", "SERIE_CTE", "Série", w=4)
at("tabCte")
c("CB", "DBCheccValidaMotorista", "OBRIGATORIO_MOTORISTA_CTE",
  "Valida Campos Obrigatórios do Motorista")
c("CB", "DBCheckBox75", "OBRIGATORIO_VEICULO_CTE", "Valida Campos Obrigatórios do Veículo")
lf("edtEmitente", "CODIGO_EMITENTE", "Emitente", "btnEmitente", "RAZAO_EMITENTE")
lf("edtInstCobranca", "CODIGO_INSTRUCAO_COBRANCA", "Inst. de Cobrança", "btnInstCobranca",
   "DESC_INSTRUCAO_COBRANCA")
at("tabNaturezaOperacaoCtrc")
lf("DBEdit21", "CFOP_FRETE_DE", "Dentro do Estado", "SpeedButton12", "DESC_NATUREZA_DE")
lf("DBEdit22", "CFOP_FRETE_FE", "Fora do Estado", "SpeedButton10", "DESC_NATUREZA_FE")
at("tabNaturezaOperacaoNotaEntrada")
lf("DBEdit24", "CFOP_NOTA_FRETE_DE", "Dentro do Estado", "SpeedButton13", "DESC_NATUREZA_DE_N")
lf("DBEdit25", "CFOP_NOTA_FRETE_FE", "Fora do Estado", "SpeedButton14", "DESC_NATUREZA_FE_N")
at("tabFechamentoFreteVenda")
c("CB", "DBCheckBox20", "FRETE_RPA", "Fechamento com RPA")
c("CB", "DBCheckBox49", "PESO_BRUTO_NOTA_FRETE", "Utiliza peso bruto da nota no cálculo do frete")
c("CB", "cbValidarRecebimentoCanhotoFrete", "VALIDA_CANHOTO_FRETE",
  "Validar Recebimento de Canhoto no Fechamento do Frete")
lf("DBEdit36", "CODIGO_CATEGORIA_VIAGEM", "Categoria Viagem", "SpeedButton21",
   "DESC_CATEGORIA_VIAGEM")
lf("DBEdit75", "CODIGO_DESPESA", "Despesa  Monitoramento", "B_TIPO_DESPESA", "DESCRICAO_DESPESA",
   more="SEQUENCIAL_TIPO_DESPESA")
lf("edtDespesaDescarga", "CODIGO_DESPESA_DESCARGA", "Despesa Descarga", "btnDespesaDescarga",
   "DESCRICAO_DESPESA_DESCARGA", more="SEQUENCIAL_TIPO_DESPESA_DESCAR")
lf("edtAutoTextoEmail", "ID_AUTO_TEXTO_LOGISTICA", "Auto Texto E-mail", "SpB_AutoTextoEmail",
   "DESC_AUTO_TEXTO_EMAIL")
grp("GroupBox7", "", "tabFechamentoFreteVenda")
at("GroupBox7")
c("CB", "ckbCalcularTaxaEntregaSetor", "TAXA_ENTREGA_SETOR", "Calcular Taxa Entrega por Setor")
lf("edtDespesaTaxaEntrega", "CODIGO_DESPESA_TAXA_ENTREGA", "Despesa Taxa Entrega",
   "btnDespesaTaxaEntrega", "DESCRICAO_DESPESA_TAXA_ENTREGA", more="DESPESA_TAXA_ENTREGA")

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
    ("DBCheckBox25", "Utiliza Tara na Recepção", "TARA_RECEPCAO"),
    ("DBCheckBox29", "Obrigatório informar Ordem de Compra nas Entradas", "OBRIGATORIO_ORDEM_COMPRA"),
    ("chkPermitirCriarLiberarRecebimento",
     "Permitir criar e liberar Ordem de Recebimento sem chave de acesso informada",
     "PERMIT_LIBERAR_OR_SEM_CHAVE_NF"),
    ("DBCheckBox30", "Obrigatório existir Documento Fiscal Cadastrado", "OBRIGATORIO_DOCUMENTO"),
    ("DBCheckBox31", "Utiliza Scanner Serial", "SCANNER_RECEPCAO"),
    ("DBCheckBox32", "Solicita Placa do Caminhão", "SOLICITA_PLACA_RECEPCAO"),
    ("ckbObrigatorioInformarTransportadora", "Obrigatório Informar Transportadora",
     "OBRIG_INF_TRANSP_RECEPCAO"),
    ("DBCheckBox46", "Arredonda Peso das Gancheiras", "ARREDONDA_PESO_GANCHEIRA"),
    ("chkEtiquetaFornecedores", "Utiliza Leitura de Etiqueta de Fornecedor",
     "UTILIZA_LEITURA_ETQ_FORNECEDOR"),
    ("chkConfirmacaoPesoTransferenciaTendal",
     "Utilizar Confirmação de Peso na Transferência de Produtos Tendal",
     "CONFIRMAR_PESO_TRANSFERENCIA"),
    ("DBCheckBox3", "Solicita Pecuarista na Recepção de Compra de Produtos",
     "SOLICITA_PECUARISTA_RECEPCAO"),
    ("ckbValidaDocConsistEntradaProduto",
     "Validar Documento de acordo com a Consistência Entrada Produto",
     "VALIDA_DOC_REC_TRANSF_PRODUTO"),
    ("ckbUtilizaTransProdRastreado", "Utiliza Transferência de Produtos Rastreados",
     "UTILIZA_TRANSF_PROD_RASTREADO"),
    ("chkUtilizarDataAtualBO",
     "Utlilizar Data Atual no Boletim Ocorrência e não Permiitr Alterar",
     "DATA_BOLETIM_OCORRENCIA_ATUAL"),
    ("chkPermitirReceberProdPesoPadrao",
     "Permitir receber produto com \"Peso Padrão\" por peso livre", "PERMITE_REC_PROD_PESO_PADRAO"),
])
# The pallet and default-warehouse groups are each headed by the box that opens them.
grp("grbPallet", "", "tabRecProdutoGeral", named=False)
at("grbPallet")
c("CB", "DbCbPalletizaAutomatico", "PALLETIZA_AUTOMATICO_RECEPCAO",
  "Palletizar automaticamente produtos de Linhas que obrigam Palletização", flags="span")
c("LF", "dbPalletRecepcaoPrd", "ID_PALLET_RECEPCAO_PRODUTO", "Pallet", btn="btnPsqPallet",
  cl="lblPallet")
grp("grbAlmoxarifadoPadrao", "", "tabRecProdutoGeral", named=False, flags="beside")
at("grbAlmoxarifadoPadrao")
c("CB", "ckbUtilizaAlmoxarifadoPadrao", "UTILIZA_ALMOX_PADRAO_RECEPCAO", "Utiliza Almoxarifado Padrão",
  flags="span")
c("LF", "edtAlmoxarifadoPadrao", "ALMOXARIFADO_PADRAO_RECEPCAO", "Almoxarifado",
  btn="btnAlmoxarifadoPadrao", label="txtAlmoxarifadoPadrao", desc="DESCRICAO_ALMOX_DEFAULT",
  cl="lblAlmoxarifadoPadrao")
at("tabRecProdutoGeral")
c("LF", "dbLayoutTesteira", "ID_LAYOUT_TESTEIRA_RECEPCAO", "Layout Testeira",
  btn="bPsqdbLayoutTesteira", label="DBText41", desc="DESCRICAO_LAYOUT_TST_RECEPCAO")
c("LF", "dbLayoutTendal", "ID_LAYOUT_TENDAL_RECEPCAO", "Layout Tendal", btn="bPsqLayoutTendal",
  label="DBText42", desc="DESCRICAO_LAYOUT_TND_RECEPCAO")
c("LF", "edtEtiquetaLote", "ID_LAYOUT_ETIQUETA_LOTE_RECEP", "Layout Etiqueta Lote",
  btn="btnEtiquetaLote", label="txtEtiquetaLote", desc="DESC_LAYOUT_ETQ_LOTE_RECEP")
grp("grbCamposSolicitados", "Campos Solicitados", "tabRecProdutoGeral", named=False)
# One row per field: the box that asks for it, and whether it is mandatory.
at(mtx("mtxCamposSolicitados", "grbCamposSolicitados", ["Solicitado", "Obrigatório"]))
for _cap, _cb, _ccol, _rg, _rcol in [
        ("Data Abate", "DBCheckBox61", "UTILIZA_DATA_ABATE_RECEPCAO", "rdgDataAbate",
         "OBRIGA_DATA_ABATE_RECEPCAO"),
        ("Data Produção", "chkDataProducao", "UTILIZA_DATA_PRODUCAO_RECEPCAO",
         "rdgObrigatorioDataProducao", "OBRIGA_DATA_PRODUCAO_RECEPCAO"),
        ("Data Validade", "DBCheckBoxDataValidadeRecepcao", "UTILIZA_DATA_VALIDADE_RECEPCAO",
         "cxDBRadioGroupObrigaDataValidade", "OBRIGA_DATA_VALIDADE_RECEPCAO"),
        ("Número Lote", "DBCheckBoxNumeroLoteRecepcao", "UTILIZA_NUMERO_LOTE_RECEPCAO",
         "cxDBRadioGroupObrigaNumeroLote", "OBRIGA_NUMERO_LOTE_RECEPCAO"),
        ("SIF", "chkSolicitarSIFCompraProdutos", "SOLICITA_SIF_COMPRA_PRODUTOS",
         "rdgObrigaSIFCompraProdutos", "OBRIGA_SIF_COMPRA_PRODUTOS"),
        ("Qtde Peças", "chkQtdePecas", "UTILIZA_QTDE_PECAS_RECEPCAO", "rdgPecas",
         "OBRIGA_QTDE_PECAS_RECEPCAO")]:
    c("CB", _cb, _ccol, _cap)
    c("RG", _rg, _rcol, "", columns=2)
at("tabRecProdutoDevEntradaFisica")
c("LF", "DBEdit49", "ALMOXARIFADO_DEVOLUCAO", "Almoxarifado", btn="SpeedButton37", label="DBText43",
  desc="NOME_ALMOXARIFADO_DEVOLUCAO")
grp("grbFormaDevolucao", "", "tabRecProdutoDevEntradaFisica", named=False)
at("grbFormaDevolucao")
c("CB", "chbFormaDevolucao", "FORMA_DEVOLUCAO_PALLET", "Utiliza Forma Devolução Pallet",
  flags="span")
c("RG", "rdgFormaDevolucao", "MONTAR_PALLET_DEVOLUCAO", "", columns=1)
grp("grbBloqueioDevolucao", "", "tabRecProdutoDevEntradaFisica", named=False)
at("grbBloqueioDevolucao")
c("CB", "CkB_AtivaBloqueioAutomaticoEtiquetas", "ATIVA_BLOQUEIO_DEVOLUCAO",
  "Ativa Bloqueio Automático de Etiquetas Recepcionadas por Devolução", flags="span")
c("LF", "Edit_CodigoSetor", "CODIGO_SETOR", "Setor Responsável", btn="SpB_SetorResponsavel",
  label="DBText11", desc="DESCRICAO_SETOR", more="ID_SETOR_INDUSTRIA")
c("LF", "Edt_CodigoMotivoBloqueio", "CODIGO_MOTIVO_BLOQUEIO", "Motivo Bloqueio",
  btn="SpB_MotivoBloqueio", label="DBText10", desc="DESCRICAO_MOTIVO", more="ID_MOTIVO_BLOQUEIO")
c("M", "Memo_ObservacaoBloqueioEtiquetas", "OBSERVACAO", "Observação",
  ds="DS_ObservacaoBloqueioDevolucao", flags="otherds")
at("tabPermissoesRecepcao")
c("CB", "chkUtilizaControleVida", "UTILIZA_CONTROLE_VIDA_RECEP", "Utiliza Controle de Vida do Produto")
# The page is as tall as the longest page of the tab: the list's buttons lie above it, in sight.
c("B", "btnUsuarioPermissaoPedido", icon="list-add", hint="Adicionar usuário")
c("B", "btnExcluiUsuarioRecep", icon="list-remove", hint="Excluir usuário")
c("G", "grdUsuarioPermissaoRecep", ds="Q_PermissoesControleVida")

# --- ICMS -------------------------------------------------------------------------------------
grp("GroupBox4", "Parâmetros para Pagamento da Guia de ICMS", "TabSheet8")
at("GroupBox4")
lf("DBEdit12", "FORNECEDOR_ICMS", "Fornecedor", "SpeedButton3", "RAZAO_SOCIAL_FORNECEDOR_ICMS")
lf("DBEdit14", "EMPENHO_ICMS", "Empenho", "SpeedButton4", "DESCRICAO_EMPENHO_ICMS", cl="Label18")
lf("DBEdit15", "OBJETO_CUSTO_ICMS", "Objeto de Custo", "SpeedButton6", "DESCRICAO_OBJETO_ICMS")
lf("DBEdit17", "CODIGO_ESPECIE", "Espécie Titulo", "SpeedButton7", "DESCRICAO_ESPECIE_ICMS",
   more="ESPECIE_TITULO_ICMS")
grp("GroupBox20", "Parâmetros para ICMS-ST Antecipado", "TabSheet8")
grp("quadroStAntecipado", "Dados do Título a Pagar", "GroupBox20")
at("quadroStAntecipado")
lf("DBEdit88", "EMPRESA_LOCAL_ICMSST_ANT", "Empresa Local", "b_empresaLocal", "EMPRESA_ICMS_ANT")
c("B", "b_configurarUF", cap="&Configurar por UF...",
  hint="Abre tela de Configuração de fornecedor por UF", flags="line")
lf("DBEdit85", "CONTA", "Conta Contábil", "b_empenho_ant", "NOME_CONTA_ICMS_ANT",
   more="CONTA_CONTABIL_ICMSST_ANT")
lf("DBEdit86", "OBJETO_CUSTO_ICMSST_ANT", "Objeto de Custo", "b_objeto_custo", "NOME_OBJETO_CST_ANT")
lf("DBEdit87", "CODIGO_ESPECIE_ANT", "Espécie Título", "b_especie_ant", "DESCRICAO_ESPECIE_ANT",
   more="ESPECIE_TITULO_ICMSST_ANT")
pnl("Panel14", "GroupBox20")
at("Panel14")
c("CB", "DBCheckBox67", "EXIBIR_ICMS_ANTECIPADO_DANFE",
  "Exibir Base Cálculo e Valor ICMS Antecipado nos Dados Adicionais do Danfe")
grp("GroupBox22", "Dados do Título a Receber", "TabSheet8")
at("GroupBox22")
c("CB", "DBcheckIncluiICMSAntecipado", "INCLUI_ICMS_ANTECIPADO_RECEBER",
  "Incluir Valor ICMS Antecipado para Título a Receber")
c("CB", "DBCheckBox68", "GERAR_TITULO_RECEBER_SEPARADO",
  "Gerar TÍtulo Receber Separado (Não Vinculado à Primeira Parcela)")
c("N", "DBEdit98", "DIA_VENCIMENTO_TITULO", "Dias para o Vencimento", cl="Label106")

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
    c("DL", "dblJob" + suffix, num, "ID Job", named=False)
    c("DL", "dblUltimaExecucao" + suffix, last, "Última Execução", named=False)
    c("DL", "dblProximaExecucao" + suffix, nxt, "Próxima Execução", named=False)
    c("MT", hour, disp, "Horário Execução", more=stored, **kw)
    at(parent)


# Each blocking process is a frame headed by its switch, with its settings and its job.
grp("grbPontualidade", "", "tabBloqueioDesbloqueio", named=False)
at("grbPontualidade")
c("CB", "chkAtivarControlePontualidade", "ATIVA_POLITICA_PONTUALIDADE",
  "Ativar Controle de Política Pontualidade  ")
job("Pontualidade", "NUMERO_JOB_PONTUALIDADE", "DESC_ULTIMA_EXEC_PONTUALIDADE",
    "DESC_PROXIMA_EXEC_PONTUALIDADE", "edtHoraPontualidade", "DESC_HR_EXECUCAO_PONTUALIDADE",
    "HR_EXECUCAO_JOB_PONTUALIDADE", "grbPontualidade")
grp("grbInadimplencia", "", "tabBloqueioDesbloqueio", named=False, cols=2)
at("grbInadimplencia")
c("CB", "chkAtivarBloqueioPorInadimplencia", "PROCESSA_BLOQUEIO_AUTOMATICO",
  "Ativar Bloqueio por Inadimplência", flags="span")
c("T", "DBEdit103", "MOTIVO_AUTO_BLOQUEIO", "Motivo Bloqueio", flags="disabled")
c("N", "DBEdit101", "LIMITE_ATRASO_BLOQUEIO", "Dias Atraso ", flags="disabled", w=5)
c("CB", "chkAlterarSituacaoInadimplencia", "ALTERAR_SITUACAO_BLOQUEIO_AUT", "Alterar para",
  flags="disabled span")
lf("DBEdit3", "CODIGO_SITUACAO", "Situação do Cliente", "B_Situacao", "DESCRICAO_SITUACAO",
   flags="disabled line")
c("CB", "dbChkBloqueioEmRede", "BLOQUEIO_REDE", "Bloqueio em Rede de Lojas", flags="disabled")
c("CB", "chkExecutaBloqueioDiasUteis", "EXECUTA_BLOQUEIO_DIAS_UTEIS",
  "Executa Bloqueio Somente em Dias Úteis", flags="disabled")
c("T", "edtRotinaInadimplencia", "ROTINA_BLOQUEIO_INADIMPLENCIA", "Rotina",
  flags="disabled span")
job("Inadimplencia", "NUMERO_JOB_INADIMPLENCIA", "DESC_ULTIMA_EXEC_INADIMPLE",
    "DESC_PROXIMA_EXEC_INADIMPLE", "edtHoraInadimplencia", "DESC_HR_EXECUCAO_INADIMPLE",
    "HORA_BLOQUEIO_INADIMPLENCIA", "grbInadimplencia", flags="disabled")
grp("grbInatividade", "", "tabBloqueioDesbloqueio", named=False, cols=2)
at("grbInatividade")
c("CB", "chkAtivarBloqueioInatividade", "PROCESSA_BLOQUEIO_INATIVIDADE",
  "Ativar Bloqueio por Inatividade", flags="span")
c("N", "edtUltimaCompraRealizada", "ULTIMA_COMPRA_REALIZADA", "Ultima Compra realizada a mais de",
  flags="disabled", w=5)
c("N", "edtQtdDiasDesbloqueado", "QUANTIDADE_DIAS_DESBLOQUEADO", "Desbloqueado a mais de",
  flags="disabled", w=5)
c("CB", "chkAlterarSituacaoInatividade", "ALTERAR_SITUACAO_BLOQUEIO_INA", "Alterar para",
  flags="disabled span")
lf("DBEdit56", "CODIGO_SITUACAO_INATIVO", "Situação do Cliente", "btnSituacaoInativo",
   "DESCRICAO_SITUACAO_INATIVO", flags="disabled line")
job("Inatividade", "NUMERO_JOB_INATIVIDADE", "DESC_ULTIMA_EXEC_INATIVIDADE",
    "DESC_PROXIMA_EXEC_INATIVIDADE", "edtHoraInatividade", "DESC_HR_EXECUCAO_INATIVIDADE",
    "HORA_BLOQUEIO_INATIVIDADE", "grbInatividade", flags="disabled")
grp("grbDesbloqueio", "", "tabBloqueioDesbloqueio", named=False, cols=2)
at("grbDesbloqueio")
c("CB", "chkDesbloqueioPorInadimplencia", "PROCESSA_AUTO_DESBLOQUEIO",
  "Ativar Desbloqueio por Inadimplência", flags="span")
c("T", "DBEdit7", "MOTIVO_AUTO_DESBLOQUEIO", "Motivo Desbloqueio", flags="disabled span")
c("CB", "DBCheckBox10", "DESBLOQUEIO_REDE", "Desbloqueio em Rede de Lojas", flags="disabled")
c("CB", "DBChkValidarExistenciaTitulosVencidos", "VALIDAR_EXISTENCIA_TITULOS_VEN",
  "Validar Existência Títulos Vencidos", flags="disabled")
c("CB", "chkAlterarSituacaoDesbloqueio", "ALTERAR_SITUACAO_DESBLOQUEIO", "Alterar para",
  flags="disabled span")
lf("DBEdit8", "CODIGO_SITUACAO_DESBLOQUEIO", "Situação Cliente", "SpeedButton2",
   "DESCRICAO_SITUACAO_DESBLOQUEIO", flags="disabled line")
grp("grbOutrosControles", " Outros Controles ", "tabBloqueioDesbloqueio", named=False)
at("grbOutrosControles")
lf("DBEdit83", "COD_SIT_CLI_PRECAD", "Situação Cliente Pré Cadastrado", "btn_sitcliprecad",
   "DESC_SIT_CLI_PRECAD")
c("CB", "DBCheckBox4", "BLOQUEIO_CLIENTE_ALTERA", "Bloquear Cliente na Alteração")
# Largest accumulation and largest exposure: two groups of the same shape, side by side.
grp("grbMaiorAcumulo", "", "tabMaiorAcumulo", named=False)
at("grbMaiorAcumulo")
c("CB", "chkAtivarAcumulo", "PROCESSA_MAIOR_ACUMULO", "Ativar Processamento do Maior Acúmulo (CISP)")
c("B", "btn_Empresas", cap="Empresas", hint="Empresas que participam do processamento")
c("B", "btn_Reprocessar", cap="Reprocessar", hint="Reprocessar o maior acúmulo")
job("MaiorAcumulo", "NUMERO_JOB_MAIOR_ACUMULO", "DESC_ULTIMA_EXEC_MAC", "DESC_PROXIMA_EXEC_MAC",
    "edtHrExec", "DESC_HR_EXECUCAO_MAC", "HR_EXECUCAO_MAIOR_ACUMULO", "grbMaiorAcumulo")
lay("grbServicoMaiorAcumulo", cols=2)
grp("grbMaiorExposicao", "", "tabMaiorAcumulo", named=False, flags="beside")
at("grbMaiorExposicao")
c("CB", "chkAtivarAcumuloMEC", "PROCESSA_MAIOR_EXPOSICAO",
  "Ativar Processamento do Maior Exposição Cliente")
c("B", "btn_EmpresasMEC", cap="Empresas", hint="Empresas que participam do processamento")
c("B", "btn_ReprocessarMEC", cap="Reprocessar", hint="Reprocessar a maior exposição")
job("MaiorExposicao", "NUMERO_JOB_MAIOR_EXPOSICAO", "DESC_ULTIMA_EXEC_MEC", "DESC_PROXIMA_EXEC_MEC",
    "edtHrExecMEC", "DESC_HR_EXECUCAO_MEC", "HR_EXECUCAO_MAIOR_EXPOSICAO", "grbMaiorExposicao")
lay("grbServicoMaiorExposicao", cols=2)
at("tabAnaliseCredito")
c("CB", "chkAtivarControleAnaliseCredito", "ATIVAR_CONTROLE_ANALI_CREDITO",
  "Ativar Controle de Análise de Crédito")
pnl("pnlRegrasAnaliseCredito", "tabAnaliseCredito", named=False, cols=3, flags="above")
at("pnlRegrasAnaliseCredito")
c("RG", "RG_AlcadaParaAprovacao", "ALCADA_APROVAR_AVFINANCEIRA", "Alçadas para Aprovação")
c("RG", "RG_DesbloqueioManualInadimplentes", "APROVAR_DESBLOQ_INADIMPLENTE",
  "Desbloqueio Manual Inadimplentes")
c("RG", "RG_DesbloqueioManualInativos", "APROVAR_DESBLOQUEIO_INATIVOS", "Desbloqueio Manual Inativos")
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
c("CB", "DBPermiteExcluir", "BO_PERMITE_USUARIO_EXCLUIR", "Permitir exclusão pelo usuário que criou")
c("CB", "DBPermiteOutroExcluir", "BO_PERMITE_OUTROS_EXCLUIR",
  "Permitir que outros usuários excluam comentários")
c("G", "DBGrid1", cap="Comentários", ds="QParametroUsuarioCobranca")
c("B", "btn_Add_Usuario", icon="list-add", hint="Adicionar usuário")
c("B", "btn_Del_Usuario", icon="list-remove", hint="Excluir usuário")
at("tabLembreteVencimento")
c("CB", "chkJob", "NOTIFICAR_TITULO_VENCENDO",
  "Notificar Automaticamente Clientes com Títulos Vencendo no Dia")
c("MT", "edtHoraLembreteTitulo", "DESC_HORA_NOTIF_LEMBRETE_TIT", "Horário Notificaçao",
  more="HORA_NOTIFICACAO_LEMBRETE_TIT")
lf("edtAutoTextoLembrete", "ID_AUTO_TEXTO", "Auto Texto", "btnAutoTextoLembrete",
   "DESC_AUTO_TEXTO_TITULO")

# --- Certificado Inspeção Sanitária -----------------------------------------------------------
grp("GroupBox2", "Observações", "TabSheet10")
at("GroupBox2")
c("G", "DBGrid3", ds="Q_Certificado_Inspecao")
c("B", "b_AdicionaObs", cap="Adiciona")
c("B", "b_ModificaObs", cap="Modifica")
c("B", "b_ExcluiObs", cap="Exclui")
grp("GroupBox16", "Parâmetros de Impressão", "TabSheet10")
at("GroupBox16")
c("T", "DBEdit65", "SERIE_CERTIFICADO", "Série Certificado", w=10)
c("N", "DBEdit66", "GRAUS_CERTIFICADO", "Graus")
c("N", "DBEdit67", "VIAS_CERTIFICADO", "Nº de Vias")
c("CB", "DBCheckBox48", "INFORMAR_NUMERO_SIF", "Informar número SIF")
c("CB", "DBCheckBox53", "IMP_DT_PROD_VAL_TP_CONSERVACAO",
  "Imprimir Data Produção / Validade Separada por Tipo de Conservação")

# --- Devolução Nota de Saída ------------------------------------------------------------------
at("TabSheet24")
c("CB", "DBCheckBox16", "ABATIMENTO_TITULO_DEVOLUCAO", "Utiliza Abatimento de Título")
lf("DBEdit23", "CODIGO_BAIXA_DEVOLUCAO", "Tipo Baixa", "b_BaixaDev", "DESCRICAO_BAIXA_DEVOLUCAO",
   label="DBText14", cl="lblTipoBaixa")
c("CB", "DBCheckBox43", "INCLUIR_NOTA_DEV_REG_ENTRADA",
  "Incluir Número Nota Venda Na Observação do Registro de Entrada")
c("CB", "DBCheckBox45", "INCLUIR_FRETES", "Incluir Fretes")
grp("GroupBox8", "Cancelamento Abatimento Concedido (Titulo Receber)", "TabSheet24")
at("GroupBox8")
lf("DBEdit95", "INSTRUCAO_COB_CANCELAMENTO", "Instrução Cancelamento", "SpeedButton44",
   "DESC_CANC_COBRANCA_TITULO", flags="nofocusbtn")
grp("GroupBox21", "Cancelamento Abatimento Concedido (Titulo Pagar)", "TabSheet24")
at("GroupBox21")
lf("DBEdit96", "OCORRENCIA_PAGAR_CANCELAMENTO", "Ocorrência Titulo Pagar", "b_OcorrenciaPagar",
   "DESC_OCORRENCIA_CANCELAMENTO", flags="nofocusbtn")
lf("DBEdit97", "CODIGO_ESPECIE_CREDITO", "Espécie Crédito Comissão", "b_EspeciedebitoComissao",
   "DESC_ESPECIE_CANCEL", more="ESPECIE_COMISSAO_CANCELAMENTO", flags="nofocusbtn")
at("TabSheet24")
cbs([
    ("DBCheckBox77", "Manter a Rastreabilidade das Caixas Expedidas ao Refaturar",
     "RASTREABILIDADE_REFATURAMENTO"),
    ("chkPermitirNFeNaoAutorizada", "Permitir NFe's não autorizadas", "PERMITE_NFE_NAO_AUTORIZADA_DEV"),
    ("ckbDescontoAcordoComercial",
     "Realizar Automaticamente a Devolução de Desconto do Acordo Comercial (Nota de Entrada)",
     "GERA_DESC_TIT_ACORDO_COMERCIAL"),
    ("DBCheckBoxPermiteDevolucaoUmBoAberto",
     "Permite Expedir Etiquetas com um processo de Dovolução em Aberto",
     "EXPEDIR_COM_UMA_DEV_PENDENTE"),
])
grp("GRB_CompensacaoDevolucao", "Compensação Financeira (Encontro de Contas)", "TabSheet24")
at("GRB_CompensacaoDevolucao")
lf("DBEDT_Conta", "CONTA_BANCARIA", "Conta Bancária", "B_ContaBancaria", "DESCRICAO_CONTA",
   label="DBTXT_Conta", more="CONTA_COMPENSACAO_DEV", flags="nofocusbtn")
lf("DBEDT_BaixaReceber", "TIPO_BAIXA_COMPEN_DEV_RECEBER", "Tipo Baixa Receber", "B_BaixaReceber",
   "DESCRICAO_RECEBER", flags="nofocusbtn")
lf("DBEDT_BaixaPagar", "TIPO_BAIXA_COMPEN_DEV_PAGAR", "Tipo Baixa Pagar", "B_BaixaPagar",
   "DESCRICAO_PAGAR", flags="nofocusbtn")
grp("GBX_QuebraPeso", "Quebra Peso", "TabSheet24")
at("GBX_QuebraPeso")
c("N", "DBEQuebraPeso", "LIMITE_QUEBRA_PESO", "Peso limite para Ajuste Estoque Automático",
  unit="KG")
at("TabSheet24")
c("CB", "chkIncluirBODanfe", "ADD_BO_INFORM_ADICIONAIS_NFE",
  "Incluir Número do Boletim de Ocorrência nos Dados Adicionais do DANFE")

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
c("RG", "rgRoteirizarPedido", "ROTEIRIZAR_PEDIDOS", "Roteirizar Pedidos", columns=2)
c("RG", "rgRoteirizarPedidoFiltro", "ROTEIRIZAR_PEDIDOS_FILTRO", "Filtro Pedido", columns=3)
c("LC", "cbxLayoutIntegracao", "LAYOUT_EXPORTACAO_DADOS", "Layout Integração",
  listSource="Q_LayoutIntegracao", listKey="CODIGO", listField="DESCRICAO")
at("pnlWebservice")
c("T", "DBEdit6", "USUARIO_WS_VISILOG", "Usuário WebService")
c("PW", "DBEdit34", "SENHA_WS_VISILOG", "Senha WebService")
at("pnlDespesaPedagio")
lf("edtDespesaPedagio", "CODIGO_DESPESA_PEDAGIO", "Despesa Pedágio", "btnDespesaPedagio",
   "DESCRICAO_DESPESA_PEDAGIO", label="DBText69", more="ID_TIPO_DESPESA_PEDAGIO")
at("pnlApiRavex")
c("LF", "dbIdApiRav2", "ID_API_RAVEX", "ID API", btn="btnIdApiRav2", label="DBText71")
c("T", "DBEdit2", "ID_EMPRESA_RAVEX", "ID Empresa Ravex")
c("T", "DBE_IdEmbacadorRavex", "ID_EMBARCADOR_RAVEX", "ID Embarcador Ravex")
at("pnlCaminhoImportacao")
c("FE", "edtCaminhoArquivoImportacao", "CAMINHO_IMP_PED_ROTEIRIZADOR", "Caminho Arquivo Importação",
  btn="btnCaminhoArquivoImportacao", cl="lblCaminhoArqivoImportacao")
at("pnlCaminhoExportacao")
c("FE", "edtCaminhoArquivoExportacao", "CAMINHO_GRAVACAO_ARQUIVO_EXP", "Caminho Arquivo Exportação",
  btn="btnCaminhoArquivoExportacao")
at("pnlAtualizaCoordenadasCliente")
c("CB", "dbckbAtualizaCoordenadasCliente", "ATUALIZAR_COORDENADAS_CLIENTE",
  "Atualizar Latitude e Longitude no cadastro de Clientes ao Importar Rotas")
at("pnlRoteirizacaoCrossdocking")
c("CB", "cbRoteirizacaoCrossdocking", "ROTEIRIZACAO_CROSSDOCKING", "Utiliza Cross Docking")
at("TabSheet4")
c("CB", "chkUtilizaMonitoramento", "UTILIZA_MONITORAMENTO_VIAGEM",
  "Utiliza Sistema de Monitoramento de Viagens")
c("LC", "cmbLayoutIntegracao", "LAYOUT_INTEGRACAO", "Layout Integração",
  listSource="Q_LayoutIntegracaoMonitoramento", listKey="CODIGO", listField="DESCRICAO")
pc("pgcLayoutIntegracao", "TabSheet4")
pg("tbsRavex", "Ravex 1.0", "pgcLayoutIntegracao")
pg("tbsPathFind", "PathFind", "pgcLayoutIntegracao")
pg("tbsTrafegus", "Trafegus", "pgcLayoutIntegracao")
pg("tbsRavex2", "Ravex 2.0", "pgcLayoutIntegracao")
at("tbsRavex")
c("FE", "edtCaminhoExportacao", "CAMINHO_EXPORTACAO_XML", "Caminho Arquivo Exportação",
  btn="SpeedButton5", flags="keyclicks")
c("T", "edtTempMinima", "TEMPERATURA_MINIMA", "Temperatura Mínima")
c("T", "edtTempMaxima", "TEMPERATURA_MAXIMA", "Temperatura Máxima")
c("T", "edtCodigoCancelamento", "CODIGO_CANCELAMENTO", "Código Cancelamento")
c("LC", "cmbDistribuicao", "TIPO_MONITORAMENTO", "Tipo Monitoramento",
  listSource="Q_TipoMonitoramento", listKey="CODIGO", listField="DESCRICAO")
grp("grbWebServiceRavex", "Web Service", "tbsRavex", named=False)
at("grbWebServiceRavex")
c("T", "edtUsuario", "WEB_SERVICE_USUARIO", "Usuário")
c("PW", "edtSenha", "WEB_SERVICE_SENHA", "Senha")
c("T", "edtHost", "WEB_SERVICE_HOST", "Host")
c("T", "edtUrl", "WEB_SERVICE_URL", "URL")
at("tbsPathFind")
c("LF", "dbAPI_IntegracaoPathFind", "ID_API_CARGA_PATHFIND", "API Integração",
  btn="btAPI_IntegracaoPathFind", label="DBText51", desc="DSC_API_CARGA_PATHFIND")
at("tbsTrafegus")
c("LF", "dbAPI_IntegracaoTrafegus", "ID_API_CARGA_TRAFEGUS", "API Integração",
  btn="btAPI_IntegracaoTrafegus", label="DBText52", desc="DSC_API_CARGA_TRAFEGUS")
c("T", "dbCodigoPGR_Padrao", "CODIGO_PGR_PADRAO", "Código PGR Padrão", flags="digits")
at("tbsRavex2")
c("LF", "dbApiIntegracaoRavex2", "ID_API_RAVEX", "API Integração", btn="btAPI_IntegracaoRavex2",
  label="DBText70")
at("TabSheet32")
c("CB", "ckbRealizaIntegracaoSafeTrace", "INTEGRA_SAFE_TRACE", "Realiza Integração Safe Trace")
grp("grbWebServiceSafeTrace", "Web Service", "TabSheet32", named=False)
at("grbWebServiceSafeTrace")
c("T", "edtUsuarioSafeTrace", "USUARIO_SAFE_TRACE", "Usuário")
c("PW", "edtSenhaSafeTrace", "SENHA_SAFE_TRACE", "Senha")
c("T", "edtHostSafeTrace", "HOST_SAFE_TRACE", "Host")
c("T", "edtUrlSafeTrace", "URL_SAFE_TRACE", "URL")
grp("grbNotificacaoSafeTrace", "Notificação em caso de falha de envio/estrutura", "TabSheet32",
    named=False)
at("grbNotificacaoSafeTrace")
c("T", "edtDestinatarioSafeTrace", "DESTINATARIO_SAFE_TRACE", "Destinatário")
lf("edtAutoTextoSafeTrace", "ID_AUTO_TEXTO_SAFE_TRACE", "Auto Texto", "btnAutoTextoSafeTrace",
   "DESC_AUTO_TEXTO_SAFE_TRACE", label="txtAutoTextoSafeTrace")
grp("grbClientesSafeTrace", "Clientes Ativos na Integração", "TabSheet32", named=False)
at("grbClientesSafeTrace")
c("G", "cxGridClientesSafeTrace", ds="Q_ClientesSafeTrace")
c("B", "btnIncluirClienteSafeTrace", hint="Incluir Clientes Integração Safe Trace", icon="list-add")
c("B", "btnExcluirClienteSafeTrace", hint="Excluir Cliente Integração Safe Trace", icon="list-remove")
at("tbsJCOM")
c("CB", "cbxAtualizaStatus", "ATUALIZA_STATUS_PEDIDO_JCOM",
  "Atualiza Status no Faturamento, Cancelamento e Aprovação dos Pedidos")
c("CB", "cbxAgrupaPedido", "AGRUPA_PEDIDOS", "Agrupa Pedido de Mesmo Cliente e Data de Entrega")
c("RG", "rgIntegracaoClienteJCOM", "INTEGRACAO_CLIENTE_JCOM", "Integração Cliente")
grp("grbValoresPadraoPreCadastro", "Valores Padrão para os dados Pré-Cadastro",
    "TabSheetIntegracaoPreCadastro", named=False)
at("grbValoresPadraoPreCadastro")
lf("DBEditagente", "CODIGO_REPRESENTANTE", "Agente", "btnagente", "NOME_FANTASIA_AGENTE")
lf("dbregiaovendaprecad", "SEQUENCIAL_REGIAO_VENDA", "Região de Venda", "btnregiaovenda",
   "DESCRICAO_REGIAO_VENDA")
lf("DBEdittipocadastro", "CODIGO_TIPO_CADASTRO", "Tipo Cadastro", "btntipocadstro",
   "DESCRICAO_TIPO_CADASTRO", more="ID_TIPO_CADASTRO")
grp("grbValoresPadraoComerciais", "Valores Padrão para Informações Comerciais",
    "TabSheetIntegracaoPreCadastro", named=False)
at("grbValoresPadraoComerciais")
lf("edtTipoCliente", "CODIGO_TIPO_CLIENTE", "Tipo Cliente", "btnTipoCliente",
   "DESCRICAO_TIPO_CLIENTE", more="SEQUENCIAL_TIPO_CLIENTE DETALHE_TIPO_CLIENTE")
c("DL", "dblDetalheTipoCliente", "DETALHE_TIPO_CLIENTE", "Detalhe", named=False)
lf("edtTamanho", "ID_CLIENTE_TAMANHO", "Tamanho", "btnTamanho", "DESCRICAO_CLIENTE_TAMANHO")
lf("edtTipoAtendimento", "ID_TIPO_ATENDIMENTO", "Tipo Atendimento", "btnTipoAtendimento",
   "DESCRICAO_TIPO_ATENDIMENTO")
lf("edtMetragem", "ID_CLIENTE_METRAGEM", "Metragem", "btnMetragem", "DESCRICAO_CLIENTE_METRAGEM")
lf("edtFuncionarios", "ID_CLIENTE_FUNCIONARIOS", "Funcionários", "btnFuncionarios",
   "DESCRICAO_CLIENTE_FUNCIONARIO")
lf("edtNivel", "ID_CLIENTE_NIVEIS", "Nível", "btnNivel", "DESCRICAO_NIVEIS")
c("RG", "rdgBandejados", "BANDEJADO", "Bandejado", columns=3)
lf("edtPublico", "ID_PUBLICO_VENDAS", "Publico Vendas", "btnPublico", "DESCRICAO_PUBLICO_VENDAS")
c("DL", "dblCanalVendas", "DESCRICAO_CANAL_VENDAS", "Canal Vendas", named=False)
at("tabMultiCTe")
c("CB", "ckbAtivarIntegracaoMultiCTe", "ATIVAR_INTEGRACAO_MULTI_CTE", "Ativar Integração Multi CTe")
lf("edtAPIIntegracaoMultiCTe", "ID_INTEGRACAO_API_MULTI_CTE", "API", "btnAPIIntegracaoMultiCTe",
   "DESC_INTEGRACAO_API_MULTI_CTE", label="txtAPIIntegracaoMultiCTe")
c("T", "edtCodigoFilialIntegracaoMultiCTe", "CODIGO_FILIAL_INTEG_MULTI_CTE", "Código Filial")
lf("dbeCategoriaCTe", "MULTICTE_CATEGORIA", "Categoria CTe", "btnCategoriaCTe",
   "DESCR_CATEGORIA_CTE", label="txtCategoriaCTe")
lf("dbeCategoriaCTeComplementar", "MULTICTE_COMP_CATEGORIA", "Categoria CTe Complementar",
   "btnCategoriaCTeComplementar", "DESCR_CATEGORIA_CTE_COMPL", label="txtCategoriaCTeComplementar")
grp("grbDistribuicaoFinanceira", "Distribuição Financeira ", "tabMultiCTe", named=False)
at("grbDistribuicaoFinanceira")
lf("dbeContaContabilMultiCteDistribuicaoFinanceira", "MULTICTE_CONTA_CONTABIL", "Conta Contábil",
   "sbContaContabilMultiCteDistribuicaoFinanceira", "DESCR_CONTA_CONTABIL_MC")
lf("dbeObjetoCustoMultiCteDistribuicaoFinanceira", "MULTICTE_OBJETO_CUSTO", "Objeto Custo",
   "sbObjetoCustoMultiCteDistribuicaoFinanceira", "DESCR_OBJETO_CUSTO_MC")
