/*
 * Describes one very wide parameter row at compile time: its stored columns, the codes its choice
 * columns accept, the tab and caption for each column, and the tables that its reference numbers
 * point to. Lookups by name go through an index of positions kept in sorted order, while tabs are
 * contiguous slices of the column array marked by a table of start positions. The arrays therefore
 * depend on each other: moving, adding or renaming a column changes the column array, the sorted
 * index and possibly the tab starts together. The functions at the end hand out pointers, spans
 * and views into constant static data, so callers own nothing and results stay valid for the whole
 * run. Unknown names, codes or tabs give a null pointer or an empty result, not an error.
 */
#include "parameters/record/ParametrosCatalogo.h"

#include <algorithm>
#include <array>

namespace erp::parameters {
namespace {

// clang-format off
// BEGIN GENERATED COLUMN TABLE
// Regenerate with tools/gen_catalogo.py; edits between the markers are lost.

// Stored values of the choices and lists, in the order the editor shows them.
constexpr StoredValue kAlteraComissaoItemPedido[] = {{.value = u"1", .label = u"Sim"}, {.value = u"0", .label = u"Não"}};
// Used by the text column CONDICAO_DESCONTO. The kColumns entry refers to this array instead of
// holding the items, so the array has to be declared before kColumns and needs static storage,
// which constexpr at namespace scope gives it. The column has no readDefault, so an unset value
// matches neither item and FindValue gives null.
constexpr StoredValue kCondicaoDesconto[] = {{.value = u"D", .label = u"Detalhado"}, {.value = u"C", .label = u"Por Cliente"}};
// COTA_ESTOQUE_SEGMENTAR has no caption in kColumns, so these labels are the sole wording the
// catalogue holds for it. The letters have meaning just within their own column: R is "Região de
// Venda" here, but "Razão Social" in kTipoNomeCliente. Resolve a code through the ColumnInfo it
// was read from, not through a shared letter table.
constexpr StoredValue kCotaEstoqueSegmentar[] = {{.value = u"P", .label = u"Produto"}, {.value = u"S", .label = u"Setor Venda"}, {.value = u"R", .label = u"Região de Venda"}};
// Another column without a caption, TIPO_VALIDACAO_COTA on the Estoque tab. D stands for "Cota do
// Dia" here and for "Detalhado" in kCondicaoDesconto, so the two lists can't be merged even though
// both are short lists of single letters.
constexpr StoredValue kTipoValidacaoCota[] = {{.value = u"U", .label = u"Última Cota Informada"}, {.value = u"D", .label = u"Cota do Dia"}};
// FILTRO_DIGITACAO_PEDIDO stores the letter as text. Neither item means "no filter", so a row
// where the column is empty is a separate state that FindValue reports as null and that the caller
// has to handle.
constexpr StoredValue kFiltroDigitacaoPedido[] = {{.value = u"R", .label = u"Região de Venda"}, {.value = u"E", .label = u"Equipe de Venda"}};
// The column is ValueType::Number, yet the codes are kept as text because FindValue compares
// strings. A number read from the row must first become its plain digits: 3 as u"3" finds
// "Prevalece a do Cliente", while u"03" or u"3.0" finds nothing. Code 3 is a rule of precedence,
// not the name of one more source to filter by.
constexpr StoredValue kFiltroCategoriaPedido[] = {{.value = u"0", .label = u"Agente"}, {.value = u"1", .label = u"Cliente"}, {.value = u"2", .label = u"Ambas"}, {.value = u"3", .label = u"Prevalece a do Cliente"}};
// Code 0, "Desativado", is a real choice and differs from a column with no value: FindValue(u"0")
// returns the first item, FindValue of an empty view returns null. MODO_ESTOQUE_COMERCIAL has no
// readDefault, so the catalogue itself doesn't turn the second case into the first.
constexpr StoredValue kModoEstoqueComercial[] = {{.value = u"0", .label = u"Desativado"}, {.value = u"1", .label = u"Travar no Pedido"}, {.value = u"2", .label = u"Submeter Aprovação"}, {.value = u"3", .label = u"Utilizar Liberação"}};
// TIPO_NOME_CLIENTE decides between two names of the client with R and F. The comparison in
// FindValue respects case, so a stored lower-case r isn't recognised, although column names
// themselves are looked up without regard to case.
constexpr StoredValue kTipoNomeCliente[] = {{.value = u"R", .label = u"Razão Social"}, {.value = u"F", .label = u"Nome Fantasia"}};
// The quotation marks belong to the label text and are escaped for C++. What is stored in
// MODELO_IMPRESSAO_PEDIDO is the bare letter A or B, so code that compares or saves the choice
// must use value and leave label to the screen.
constexpr StoredValue kModeloImpressaoPedido[] = {{.value = u"A", .label = u"Modelo \"A\""}, {.value = u"B", .label = u"Modelo \" B \""}};
// TIPO_VALIDACAO_DATA_ENTREGA carries readDefault u"R", which is the first item here. If R were
// removed or renamed in this list, the default would no longer resolve through FindValue, so the
// two places change together.
constexpr StoredValue kTipoValidacaoDataEntrega[] = {{.value = u"R", .label = u"Região de Venda"}, {.value = u"L", .label = u"Linha de Produto"}};
// The column gives the unit for the number in DIAS_MAXIMO_ENTREGA, which stands just before it in
// kColumns and has the same caption, "Dias Máximo Entrega". A caption is therefore no key for a
// column. Its readDefault u"C" is the first item, "Dias Corridos".
constexpr StoredValue kTipoDiasMaximoEntrega[] = {{.value = u"C", .label = u"Dias Corridos"}, {.value = u"U", .label = u"Dias Úteis"}};
// Three ways for DISTRIBUICAO_MARCHANT, the first column of the Faturamento tab at position 88 of
// kColumns. A and D place the step before or after "Expedição"; M leaves it to manual work. No
// readDefault is given, so an unset column resolves to none of them.
constexpr StoredValue kDistribuicaoMarchant[] = {{.value = u"A", .label = u"Antes da Expedição"}, {.value = u"D", .label = u"Depois da Expedição"}, {.value = u"M", .label = u"Manual"}};
// DEVOLUCAO_MERCADORIA keeps which document a return is based on. N means "Nota Saída" here; in
// kImprimeEtqClienteExpedicao the same letter means "Não Imprime", so N can't be read as a general
// "no".
constexpr StoredValue kDevolucaoMercadoria[] = {{.value = u"P", .label = u"Pedido"}, {.value = u"N", .label = u"Nota Saída"}};
// Codes 0 to 3 look like two bits, with 3 being "Ambas" for 1 "Saída" and 2 "Entrada", but
// FindValue treats them as four unrelated strings. Code 0 is its own choice, "Branco", and not a
// sign that the column is unset.
constexpr StoredValue kImprimeTipoNota[] = {{.value = u"0", .label = u"Branco"}, {.value = u"1", .label = u"Saída"}, {.value = u"2", .label = u"Entrada"}, {.value = u"3", .label = u"Ambas"}};
// DATA_EMISSAO_IMPOSTOS picks which event dates the tax titles named in its caption. F and N are
// stored as text, and F means "Faturamento do Romaneio" here while kTipoNomeCliente uses F for
// "Nome Fantasia".
constexpr StoredValue kDataEmissaoImpostos[] = {{.value = u"F", .label = u"Faturamento do Romaneio"}, {.value = u"N", .label = u"Emissão da Nota"}};
// Value and label are the same digits because the choice is a count of decimal places. The list
// stops at 3, so a stored 4 gives null from FindValue here although the quantity list below
// accepts it. CASA_DECIMAL_PESO_NFE has no readDefault, unlike the quantity column.
constexpr StoredValue kCasaDecimalPesoNfe[] = {{.value = u"0", .label = u"0"}, {.value = u"1", .label = u"1"}, {.value = u"2", .label = u"2"}, {.value = u"3", .label = u"3"}};
// Goes up to 5 places, two more than the weight list. CASA_DECIMAL_QUANTIDADE_NFE has readDefault
// u"0", which resolves to the first item, so the catalogue treats "no decimals" as the starting
// point for quantities while it leaves the weight column without one.
constexpr StoredValue kCasaDecimalQuantidadeNfe[] = {{.value = u"0", .label = u"0"}, {.value = u"1", .label = u"1"}, {.value = u"2", .label = u"2"}, {.value = u"3", .label = u"3"}, {.value = u"4", .label = u"4"}, {.value = u"5", .label = u"5"}};
// HORA_SAIDA_FATURAMENTO has readDefault u"0", the item "Gerar automaticamente". Despite its name
// the column holds a mode and not a time of day; the columns of kind Time and DayFraction are the
// ones that hold hours.
constexpr StoredValue kHoraSaidaFaturamento[] = {{.value = u"0", .label = u"Gerar automaticamente"}, {.value = u"1", .label = u"SEMPRE Informar manualmente"}};
// The numbering starts at 1, so 0 isn't a valid code and FindValue(u"0") gives null. The label
// repeats the code as a prefix for the reader, but the stored text is the digit alone: searching
// for "1 - Produção" finds nothing.
constexpr StoredValue kIdentificacaoAmbienteNfe[] = {{.value = u"1", .label = u"1 - Produção"}, {.value = u"2", .label = u"2 - Homologação"}};
// FORMATO_IMPRESSAO_DANFE follows the same pattern, with codes from 1 and the digit repeated in
// the label. An unset column and a stored 0 both end as null, so a caller that needs a page format
// has to choose one itself.
constexpr StoredValue kFormatoImpressaoDanfe[] = {{.value = u"1", .label = u"1 - Retrato"}, {.value = u"2", .label = u"2 - Paisagem"}};
// TIPO_EMISSOR is a number column with the codes 1 and 2. Since there is no 0 and no readDefault,
// nothing in the catalogue picks an issuer for a row where the column is empty.
constexpr StoredValue kTipoEmissor[] = {{.value = u"1", .label = u"1 - Vorta"}, {.value = u"2", .label = u"2 - Sefaz"}};
// RECOLHIMENTO_FUNDEINFRA says when the amount is collected: E at the issue of each note, A at the
// periodic "Apuração". A in this list has nothing to do with the A of kDistribuicaoMarchant or
// kRoteirizarPedidos.
constexpr StoredValue kRecolhimentoFundeinfra[] = {{.value = u"E", .label = u"Na emissão da Nota"}, {.value = u"A", .label = u"Periodicamente na Apuração"}};
// ATRIBUIR_MOD_FRETE is a Choice with the codes 0 and 1, not a Flag: both codes name a source
// document, so 0 must not be read as "off". Flag columns use checkedValue and uncheckedValue
// instead of a list.
constexpr StoredValue kAtribuirModFrete[] = {{.value = u"0", .label = u"Romaneio"}, {.value = u"1", .label = u"Pedido"}};
// Same content as kIdentificacaoAmbienteNfe but a separate array, because the two columns are set
// independently on different tabs. A change to one list therefore doesn't reach the other.
constexpr StoredValue kIdentificacaoAmbienteCte[] = {{.value = u"1", .label = u"1 - Produção"}, {.value = u"2", .label = u"2 - Homologação"}};
// TIPO_EXPEDICAO is the first column of the Expedicao tab, at position 235. L means "Leitor" here;
// the scale list that follows uses L for something else, so a code has to travel together with its
// column.
constexpr StoredValue kTipoExpedicao[] = {{.value = u"L", .label = u"Leitor"}, {.value = u"B", .label = u"Balança"}};
// TIPO_BALANCA_EXPEDICAO names the type of scale and is stored independently of TIPO_EXPEDICAO.
// The catalogue doesn't link the two columns: a scale type may be present in a row whose
// TIPO_EXPEDICAO is L for "Leitor".
constexpr StoredValue kTipoBalancaExpedicao[] = {{.value = u"L", .label = u"Líder"}, {.value = u"T", .label = u"Toledo"}};
// FECHAMENTO_EXPEDICAO stores in which of two stages the closing is run. E stands for "Expedição"
// here, whereas kFiltroDigitacaoPedido uses E for "Equipe de Venda".
constexpr StoredValue kFechamentoExpedicao[] = {{.value = u"E", .label = u"Expedição"}, {.value = u"F", .label = u"Faturamento"}};
// N is an explicit "Não Imprime", so a row that switches printing off still resolves to an item.
// An empty column doesn't, and must not be confused with N. P leaves the decision to the product
// record and U to the user at the time of printing.
constexpr StoredValue kImprimeEtqClienteExpedicao[] = {{.value = u"N", .label = u"Não Imprime"}, {.value = u"P", .label = u"Conforme Cadastro do Produto"}, {.value = u"U", .label = u"Conforme Opção do Usuário (Manual)"}};
// TIPO_TAMANHO_ETIQUETA_LOTE is followed in kColumns by the number column
// QUANTIDADE_ITENS_ETQ_LOTE. The two are separate entries and nothing here checks that a quantity
// is present when code 1, "A Cada", is chosen.
constexpr StoredValue kTipoTamanhoEtiquetaLote[] = {{.value = u"0", .label = u"Único"}, {.value = u"1", .label = u"A Cada"}};
// SEPARACAO_PRODUTOS_POR_LOTE has readDefault u"0", which is the strictest item for input: just
// the EAN bar code. Code 1 allows both ways and 2 just manual entry, so the numbers are not a
// scale from strict to loose.
constexpr StoredValue kSeparacaoProdutosPorLote[] = {{.value = u"0", .label = u"Somente codbar EAN"}, {.value = u"1", .label = u"Codbar EAN ou Manual"}, {.value = u"2", .label = u"Somente Manual"}};
// The items equal those of kTipoTamanhoEtiquetaLote, but the captions differ: this column is the
// cart size for "Peso Variável", the other the one for "Peso Fixo". QUANTIDADE_ITENS_CARRINHO
// follows it in kColumns as the matching number.
constexpr StoredValue kTipoTamanhoCarrinho[] = {{.value = u"0", .label = u"Único"}, {.value = u"1", .label = u"A Cada"}};
// For FORMA_CONFERENCIA_EMBARQUE 0 is "Contagem", a working method and not a disabled check. With
// no readDefault, an unset column is a third state that resolves to null.
constexpr StoredValue kFormaConferenciaEmbarque[] = {{.value = u"0", .label = u"Contagem"}, {.value = u"1", .label = u"Leitura de Etiquetas"}};
// A yes or no kept as a Choice, with "Sim" offered first, where Flag columns would use
// checkedValue and uncheckedValue. FindValue therefore works on OBRIGA_QTDE_PECAS_RECEPCAO, while
// for a Flag it has no list to search. The related Flag UTILIZA_QTDE_PECAS_RECEPCAO is a column of
// its own.
constexpr StoredValue kObrigaQtdePecasRecepcao[] = {{.value = u"1", .label = u"Sim"}, {.value = u"0", .label = u"Não"}};
// OBRIGA_SIF_COMPRA_PRODUTOS stands beside the Flag SOLICITA_SIF_COMPRA_PRODUTOS on the same tab.
// One column says whether the value is asked for and this one whether it is compulsory; the
// catalogue lets them be stored in either combination.
constexpr StoredValue kObrigaSifCompraProdutos[] = {{.value = u"1", .label = u"Sim"}, {.value = u"0", .label = u"Não"}};
// Pairs with the Flag UTILIZA_NUMERO_LOTE_RECEPCAO. As the column has no caption, a generic screen
// built from kColumns gets just "Sim" and "Não" and has to take the subject from the related flag,
// whose caption is "Número Lote".
constexpr StoredValue kObrigaNumeroLoteRecepcao[] = {{.value = u"1", .label = u"Sim"}, {.value = u"0", .label = u"Não"}};
// Pairs with the Flag UTILIZA_DATA_VALIDADE_RECEPCAO, captioned "Data Validade". The order of the
// items is the order of the screen, so "Sim" with code 1 comes before 0; don't take an item's
// index for its stored code.
constexpr StoredValue kObrigaDataValidadeRecepcao[] = {{.value = u"1", .label = u"Sim"}, {.value = u"0", .label = u"Não"}};
// The related Flag, UTILIZA_DATA_PRODUCAO_RECEPCAO, is listed on the Expedicao tab and not beside
// this column on RecepcaoProdutos. ColumnsOfTab for one tab therefore returns just one half of the
// pair.
constexpr StoredValue kObrigaDataProducaoRecepcao[] = {{.value = u"1", .label = u"Sim"}, {.value = u"0", .label = u"Não"}};
// Unlike its sister columns, OBRIGA_DATA_ABATE_RECEPCAO has a caption, "Obrigatório". The items
// are the same, and index 0 again holds code 1.
constexpr StoredValue kObrigaDataAbateRecepcao[] = {{.value = u"1", .label = u"Sim"}, {.value = u"0", .label = u"Não"}};
// MONTAR_PALLET_DEVOLUCAO has no caption either. Code 0 reuses the pallet that was sent out and 1
// builds a new one, so both are actions and 0 isn't a negative answer.
constexpr StoredValue kMontarPalletDevolucao[] = {{.value = u"0", .label = u"Reutiliza Pallet Expedido"}, {.value = u"1", .label = u"Montar Novo Pallet"}};
// Here readDefault u"0" points to the second item, "Não Utiliza". The default is thus found by its
// code through FindValue; taking the first item of the list as the default would switch the
// approval levels on.
constexpr StoredValue kAlcadaAprovarAvfinanceira[] = {{.value = u"1", .label = u"Utiliza"}, {.value = u"0", .label = u"Não Utiliza"}};
// Code 0 with readDefault u"0" gives "Não Aprovar" for an inactive client's manual release. The
// three codes rise in strictness: 0 no approval, 1 "Somente Vistar", 2 "Necessita Aprovação".
constexpr StoredValue kAprovarDesbloqueioInativos[] = {{.value = u"0", .label = u"Não Aprovar"}, {.value = u"1", .label = u"Somente Vistar"}, {.value = u"2", .label = u"Necessita Aprovação"}};
// Same three items and the same readDefault u"0" as the inactive list, kept apart because
// APROVAR_DESBLOQ_INADIMPLENTE is configured on its own. A row can ask for 2 here and 0 for
// inactive clients.
constexpr StoredValue kAprovarDesbloqInadimplente[] = {{.value = u"0", .label = u"Não Aprovar"}, {.value = u"1", .label = u"Somente Vistar"}, {.value = u"2", .label = u"Necessita Aprovação"}};
// ROTEIRIZAR_PEDIDOS chooses which orders take part by their state. It works beside
// ROTEIRIZAR_PEDIDOS_FILTRO, the next column, which chooses by which date they are filtered; F
// appears in both with related but different meanings.
constexpr StoredValue kRoteirizarPedidos[] = {{.value = u"F", .label = u"Faturados"}, {.value = u"A", .label = u"Aprovados"}};
// Three dates, with E for "Data de Emissão" and T for "Data de Entrega". Both labels start with
// the same letter, so guessing a code from the label's initial would pick the wrong date for
// delivery.
constexpr StoredValue kRoteirizarPedidosFiltro[] = {{.value = u"F", .label = u"Data de Faturamento"}, {.value = u"E", .label = u"Data de Emissão"}, {.value = u"T", .label = u"Data de Entrega"}};
// LAYOUT_EXPORTACAO_DADOS is a number column of kind List with codes from 1 to 5. There is no item
// for "none", so a row without an export layout is one where the column is unset and FindValue
// gives null.
constexpr StoredValue kLayoutExportacaoDados[] = {{.value = u"1", .label = u"Roteirizador"}, {.value = u"2", .label = u"Roteirizador Visilog"}, {.value = u"3", .label = u"Pathfind"}, {.value = u"4", .label = u"Ravex 2.0"}, {.value = u"5", .label = u"Roadnet"}};
// LAYOUT_INTEGRACAO stores letters as text, not the numbers of kLayoutExportacaoDados. The same
// last label appears in both lists under different codes, 4 there and X here, so a code can't be
// copied from one column to the other.
constexpr StoredValue kLayoutIntegracao[] = {{.value = u"R", .label = u"RAVEX 1.0"}, {.value = u"P", .label = u"PATHFIND"}, {.value = u"T", .label = u"TRAFEGUS"}, {.value = u"X", .label = u"Ravex 2.0"}};
// Codes of three letters, compared as whole strings: u"TRF" and u"TRI" are different items, and
// u"TR" matches neither. DRI, TRI and GRI are the items whose labels mention risk management; the
// code itself is not split up anywhere in this catalogue.
constexpr StoredValue kTipoMonitoramento[] = {{.value = u"DIS", .label = u"Distribuição"}, {.value = u"DRI", .label = u"Distribuição com gerenciamento de risco"}, {.value = u"TRF", .label = u"Transfência"}, {.value = u"TRI", .label = u"Transferência com gerenciamento de risco"}, {.value = u"GRI", .label = u"Apenas gerenciamento de risco"}};
// E writes directly to the entity and P creates a pre-registration first. As P is also "Pedido" in
// kDevolucaoMercadoria and "Produto" in kCotaEstoqueSegmentar, the letter needs its column to be
// understood.
constexpr StoredValue kIntegracaoClienteJcom[] = {{.value = u"E", .label = u"Integrar direto na Entidade"}, {.value = u"P", .label = u"Gerar Pré-Cadastro de Cliente"}};
// BANDEJADO has a third state, "N/A" with code 2, so it can't be a Flag. The order also differs
// from the other "Sim" and "Não" lists: here 0 comes first, so index and code happen to agree.
constexpr StoredValue kBandejado[] = {{.value = u"0", .label = u"Não"}, {.value = u"1", .label = u"Sim"}, {.value = u"2", .label = u"N/A"}};

// Description columns read through each look-up join of the browse query.
constexpr LookupField kNumeroJobInadimplenciaShown[] = {{.name = u"DESC_ULTIMA_EXEC_INADIMPLE", .source = u"LAST_DATE"}, {.name = u"DESC_PROXIMA_EXEC_INADIMPLE", .source = u"NEXT_DATE"}};
// DBA_JOBS, Oracle's view of scheduled jobs, is joined once for each of five job number columns,
// and each of them reads LAST_DATE and NEXT_DATE. Without a name per join the results of those
// joins would collide in the query. This pair belongs to NUMERO_JOB_INATIVIDADE.
constexpr LookupField kNumeroJobInatividadeShown[] = {{.name = u"DESC_ULTIMA_EXEC_INATIVIDADE", .source = u"LAST_DATE"}, {.name = u"DESC_PROXIMA_EXEC_INATIVIDADE", .source = u"NEXT_DATE"}};
// Belongs to NUMERO_JOB_PONTUALIDADE. The stored column holds just the job number; when it last
// ran and will run next comes from the database at query time, so these two fields are not part of
// kColumns and FindColumn doesn't find them.
constexpr LookupField kNumeroJobPontualidadeShown[] = {{.name = u"DESC_ULTIMA_EXEC_PONTUALIDADE", .source = u"LAST_DATE"}, {.name = u"DESC_PROXIMA_EXEC_PONTUALIDADE", .source = u"NEXT_DATE"}};
// Belongs to NUMERO_JOB_MAIOR_ACUMULO, with MAC as the short mark in the names. The hour wanted
// for the run is a different thing and sits in the stored column HR_EXECUCAO_MAIOR_ACUMULO, of
// kind DayFraction.
constexpr LookupField kNumeroJobMaiorAcumuloShown[] = {{.name = u"DESC_ULTIMA_EXEC_MAC", .source = u"LAST_DATE"}, {.name = u"DESC_PROXIMA_EXEC_MAC", .source = u"NEXT_DATE"}};
// Belongs to NUMERO_JOB_MAIOR_EXPOSICAO. The marks MEC here and MAC above differ in one letter,
// which is easy to overlook when a screen binds to the names. NUMERO_JOB_CANCEL_PEDIDO is also a
// job number, but kLookups has no join for it and so no such pair exists.
constexpr LookupField kNumeroJobMaiorExposicaoShown[] = {{.name = u"DESC_ULTIMA_EXEC_MEC", .source = u"LAST_DATE"}, {.name = u"DESC_PROXIMA_EXEC_MEC", .source = u"NEXT_DATE"}};
// TIPO_BAIXA is joined four times: for this return column, for note cancellation and for the two
// compensation columns. All four read DESCRICAO, which is why the result name carries the purpose
// and not just the table.
constexpr LookupField kCodigoBaixaDevolucaoShown[] = {{.name = u"DESCRICAO_BAIXA_DEVOLUCAO", .source = u"DESCRICAO"}};
// INDICE is joined twice, here for CODIGO_INDICE_TAXA_CUSTO and again for
// CODIGO_INDICE_TITULO_FRETE. The caption of the second is "Moeda", so one table serves both as a
// rate index and as a currency.
constexpr LookupField kCodigoIndiceTaxaCustoShown[] = {{.name = u"DESCRICAO_INDICE_TAXA_CUSTO", .source = u"DESCRICAO"}};
// Belongs to the join on CODIGO_EMPRESA, the one entry of kLookups that sets innerJoin. With an
// inner join, a parameter row whose company has no match in EMPRESA drops out of the result. The
// source name RAZAO_SOCIAL is kept unchanged here; the other joins that read a RAZAO_SOCIAL rename
// it.
constexpr LookupField kCodigoEmpresaShown[] = {{.name = u"RAZAO_SOCIAL", .source = u"RAZAO_SOCIAL"}};
// Second join to EMPRESA, this time through EMPRESA_LOCAL_ICMSST_ANT and without innerJoin.
// CODIGO_EMPRESA_LOCAL and CODIGO_EMPRESA_LOCAL_RECEBER also join EMPRESA but list no shown
// fields, so no description is available for those two.
constexpr LookupField kEmpresaLocalIcmsstAntShown[] = {{.name = u"EMPRESA_ICMS_ANT", .source = u"RAZAO_SOCIAL"}};
// TRANSPORTADORA has no DESCRICAO in use here: the company name RAZAO_SOCIAL is what the screen
// shows. The longer result name keeps it apart from the plain RAZAO_SOCIAL of the parameter row's
// own company.
constexpr LookupField kSequencialTransportadoraShown[] = {{.name = u"RAZAO_SOCIAL_TRANSPORTADORA", .source = u"RAZAO_SOCIAL"}};
// The same table and source as the general carrier, read a second time through
// TRANSPORTADORA_TRANSFERENCIA. If the row stores the same carrier in both columns, both joins
// return the same name under two result names.
constexpr LookupField kTransportadoraTransferenciaShown[] = {{.name = u"DESC_TRANSPORTADORA_TRANSF", .source = u"RAZAO_SOCIAL"}};
// Outgoing transfer category, read from CATEGORIA_PEDIDO. The incoming side below reads a
// different table, CATEGORIA_NOTA_ENTRADA, so the numbers in CATEGORIA_TRANSFERENCIA and
// CATEGORIA_ENTRADA come from separate key ranges and can't be exchanged.
constexpr LookupField kCategoriaTransferenciaShown[] = {{.name = u"DESC_CATEGORIA_TRANSF", .source = u"DESCRICAO"}};
// CATEGORIA_NOTA_ENTRADA is joined five times in kLookups, and this is the join for the general
// incoming category. The key is SEQUENCIAL_CATEGORIA_ENTRADA, which differs from the stored
// column's name, so a join can't be built from the column name alone.
constexpr LookupField kCategoriaEntradaShown[] = {{.name = u"DESCRICAO_CATEGORIA_ENTRADA", .source = u"DESCRICAO"}};
// The stored SITUACAO_CLIENTE_AUTO_BLOQUEIO is matched against SEQUENCIAL_SITUACAO_CLIENTE, while
// CODIGO_SITUACAO is a separate column of that table. The code that users see is thus not the
// number to write back; saving CODIGO_SITUACAO into the parameter row would point at another
// record or at none.
constexpr LookupField kSituacaoClienteAutoBloqueioShown[] = {{.name = u"CODIGO_SITUACAO", .source = u"CODIGO_SITUACAO"}, {.name = u"DESCRICAO_SITUACAO", .source = u"DESCRICAO"}};
// Second of four joins to SITUACAO_CLIENTE, for the status given on release. The first join keeps
// the short name CODIGO_SITUACAO, so this and the later ones need a suffix to stay distinct.
constexpr LookupField kSituacaoClienteDesbloqueadoShown[] = {{.name = u"CODIGO_SITUACAO_DESBLOQUEIO", .source = u"CODIGO_SITUACAO"}, {.name = u"DESCRICAO_SITUACAO_DESBLOQUEIO", .source = u"DESCRICAO"}};
// Status for inactive clients. SITUACAO_CLIENTE_INATIVO is marked NotOnTab in kColumns, as are the
// other three status columns, so ColumnsOfTab doesn't return it for a visible tab, but its
// description still comes through this join.
constexpr LookupField kSituacaoClienteInativoShown[] = {{.name = u"CODIGO_SITUACAO_INATIVO", .source = u"CODIGO_SITUACAO"}, {.name = u"DESCRICAO_SITUACAO_INATIVO", .source = u"DESCRICAO"}};
// The names here are shortened to PRECAD and SIT_CLI and don't follow the pattern of the three
// entries above. A caller that builds field names from the column name would miss them; read them
// from shown instead.
constexpr LookupField kSituacaoClientePrecadastradoShown[] = {{.name = u"COD_SIT_CLI_PRECAD", .source = u"CODIGO_SITUACAO"}, {.name = u"DESC_SIT_CLI_PRECAD", .source = u"DESCRICAO"}};
// Stores keep their description in NOME, not in DESCRICAO, so the source differs from the category
// and layout look-ups. ALMOXARIFADO is joined fourteen times in kLookups: this default, the
// returns, note and reception stores, and the ten numbered product stores.
constexpr LookupField kAlmoxarifadoPadraoShown[] = {{.name = u"DESCRICAO_ALMOXARIFADO", .source = u"NOME"}};
// FORNECEDOR is joined five times, twice for ICMS and three times for freight. This one goes with
// FORNECEDOR_ICMS, a visible column of the Icms tab.
constexpr LookupField kFornecedorIcmsShown[] = {{.name = u"RAZAO_SOCIAL_FORNECEDOR_ICMS", .source = u"RAZAO_SOCIAL"}};
// Goes with CODIGO_FORNECEDOR_ICMSST_ANT, which is NotOnTab although the similar FORNECEDOR_ICMS
// is on the Icms tab. The result name shortens the supplier part to FORN, so it isn't the name
// above with a suffix added.
constexpr LookupField kCodigoFornecedorIcmsstAntShown[] = {{.name = u"RAZAO_SOCIAL_FORN_ICMS_ANT", .source = u"RAZAO_SOCIAL"}};
// First of four joins to EMPENHO; the other three belong to freight. The result name is spelled
// DESCRICAO here and DESC in the freight entries, so the prefix gives no hint about the source,
// which is DESCRICAO in each of them.
constexpr LookupField kEmpenhoIcmsShown[] = {{.name = u"DESCRICAO_EMPENHO_ICMS", .source = u"DESCRICAO"}};
// OBJETO_CUSTO is joined four times. OBJETO_CUSTO_FUNDEINFRA is not among them: kColumns lists it
// as a plain Number without refTable, so it has no description through this path although its name
// fits the same table.
constexpr LookupField kObjetoCustoIcmsShown[] = {{.name = u"DESCRICAO_OBJETO_ICMS", .source = u"DESCRICAO"}};
// The description is listed before the code, the reverse of the status entries. Callers should
// pick a field by its name and not by its position in shown. CODIGO_ESPECIE is the user's code;
// the stored number is SEQUENCIAL_ESPECIE_TITULO.
constexpr LookupField kEspecieTituloIcmsShown[] = {{.name = u"DESCRICAO_ESPECIE_ICMS", .source = u"DESCRICAO"}, {.name = u"CODIGO_ESPECIE", .source = u"CODIGO_ESPECIE"}};
// Same table and same two sources as the ICMS entry, read through ESPECIE_TITULO_MEIA_NOTA.
// CODIGO_ESPECIE has already been taken unchanged by that entry, so the code gets a suffix here.
constexpr LookupField kEspecieTituloMeiaNotaShown[] = {{.name = u"DESCRICAO_ESPECIE_MEIA_NOTA", .source = u"DESCRICAO"}, {.name = u"CODIGO_ESPECIE_MEIA_NOTA", .source = u"CODIGO_ESPECIE"}};
// Third join to ESPECIE_TITULO, with the short suffix ANT. ANT marks this group in several names,
// such as EMPRESA_ICMS_ANT and NOME_CONTA_ICMS_ANT, yet the rest of each name varies and can't be
// derived.
constexpr LookupField kEspecieTituloIcmsstAntShown[] = {{.name = u"DESCRICAO_ESPECIE_ANT", .source = u"DESCRICAO"}, {.name = u"CODIGO_ESPECIE_ANT", .source = u"CODIGO_ESPECIE"}};
// Fourth join to ESPECIE_TITULO. It reads just the description and leaves out CODIGO_ESPECIE, so a
// screen that shows a code next to the title type has none to bind to for
// SEQUENCIAL_ESPECIE_TIT_FRETE.
constexpr LookupField kSequencialEspecieTitFreteShown[] = {{.name = u"DESC_ESPECIE_COB_TIT_FRETE", .source = u"DESCRICAO"}};
// ESPECIE_COBRANCA and ESPECIE_TITULO are different tables with different keys,
// ID_ESPECIE_COBRANCA and SEQUENCIAL_ESPECIE_TITULO. This entry uses the former, for
// ESPECIE_COBRANCA_MEIA_NOTA, while ESPECIE_TITULO_MEIA_NOTA uses the latter.
constexpr LookupField kEspecieCobrancaMeiaNotaShown[] = {{.name = u"DESCRICAO_ESPECIE_COBRANCA", .source = u"DESCRICAO"}};
// DE stands for "Dentro do Estado", as the caption of CFOP_FRETE_DE shows, and is not the
// preposition. The text comes from NOME of NATUREZA_OPERACAO, a table joined five times in
// kLookups.
constexpr LookupField kCfopFreteDeShown[] = {{.name = u"DESC_NATUREZA_DE", .source = u"NOME"}};
// FE is "Fora do Estado", the counterpart of the entry above. Both columns may hold the same
// operation code; the joins are independent and then give the same NOME twice.
constexpr LookupField kCfopFreteFeShown[] = {{.name = u"DESC_NATUREZA_FE", .source = u"NOME"}};
// Freight on sales as an incoming note category. The source table is CATEGORIA_NOTA_ENTRADA,
// because the column lies in the part of the Frete tab that deals with notes of entry, even though
// its name speaks of a sale.
constexpr LookupField kCategoriaFreteVendaShown[] = {{.name = u"DESC_CATEGORIA_FRETE_VENDA", .source = u"DESCRICAO"}};
// Freight on transfers, again from CATEGORIA_NOTA_ENTRADA. The general CATEGORIA_TRANSFERENCIA, in
// contrast, reads CATEGORIA_PEDIDO, so similar names here don't mean the same table.
constexpr LookupField kCategoriaFreteTransferenciaShown[] = {{.name = u"DESC_CATEGORIA_FRETE_TRANSF", .source = u"DESCRICAO"}};
// For the payable side of freight. The receivable side has two commitments, inside and outside the
// state, while this column has just one for both cases.
constexpr LookupField kEmpenhoFreteShown[] = {{.name = u"DESC_EMPENHO_FRETE", .source = u"DESCRICAO"}};
// EMPENHO and FORNECEDOR differ in what describes a record: here it is RAZAO_SOCIAL. This is the
// supplier of the freight itself, and FORNECEDOR_TITULO_FRETE is the one on the note and title.
constexpr LookupField kFornecedorFreteShown[] = {{.name = u"DESC_FORNECEDOR_FRETE", .source = u"RAZAO_SOCIAL"}};
// The final N marks the entry note, setting it apart from DESC_NATUREZA_DE, which belongs to
// CFOP_FRETE_DE. Dropping the N would make two joins deliver a field under the same name.
constexpr LookupField kCfopNotaFreteDeShown[] = {{.name = u"DESC_NATUREZA_DE_N", .source = u"NOME"}};
// Out of state variant for the entry note, with the same final N. Together with the two CTRC
// entries this makes four combinations of document and state, each with its own stored column and
// its own join.
constexpr LookupField kCfopNotaFreteFeShown[] = {{.name = u"DESC_NATUREZA_FE_N", .source = u"NOME"}};
// The supplier used for note and title, which may differ from FORNECEDOR_FRETE. Since both joins
// go to the same table by the same key, a different number in each column is what gives two
// different names.
constexpr LookupField kFornecedorTituloFreteShown[] = {{.name = u"DESC_FORNECEDOR_TITULO_FRETE", .source = u"RAZAO_SOCIAL"}};
// The code is taken from a column named plainly CODIGO, so the result name has to add what it is
// the code of. The parameter row stores ID_CATEGORIA_VIAGEM and not this code.
constexpr LookupField kIdCategoriaViagemShown[] = {{.name = u"CODIGO_CATEGORIA_VIAGEM", .source = u"CODIGO"}, {.name = u"DESC_CATEGORIA_VIAGEM", .source = u"DESCRICAO"}};
// TIPO_DESPESA is joined four times: general, unloading, toll and delivery fee. This first entry
// keeps the source name CODIGO_DESPESA; the other three add their purpose to it.
constexpr LookupField kSequencialTipoDespesaShown[] = {{.name = u"CODIGO_DESPESA", .source = u"CODIGO_DESPESA"}, {.name = u"DESCRICAO_DESPESA", .source = u"DESCRICAO"}};
// Unloading expense. The stored column name ends in DESCAR, cut short, while the result names
// spell out DESCARGA, so the two spellings have to be kept as they are when binding fields.
constexpr LookupField kSequencialTipoDespesaDescarShown[] = {{.name = u"CODIGO_DESPESA_DESCARGA", .source = u"CODIGO_DESPESA"}, {.name = u"DESCRICAO_DESPESA_DESCARGA", .source = u"DESCRICAO"}};
// Joins TIPO_BAIXA like the return entry, but for CODIGO_BAIXA_CANCELAMENTO_NOTA. Returns and
// cancellations can therefore settle a title with different types, and each shows its own
// description.
constexpr LookupField kCodigoBaixaCancelamentoNotaShown[] = {{.name = u"DESC_BAIXA_CANCELAMENTO_NOTA", .source = u"DESCRICAO"}};
// TABELA_PRECO_ESTOQUE stores SEQUENCIAL_TABELA_PRECO; NUMERO_TABELA is the number shown to the
// user and can't be written back in its place. The join for SEQUENCIAL_TABELA_PRECO_RE reads the
// same table and adds a suffix for that reason.
constexpr LookupField kTabelaPrecoEstoqueShown[] = {{.name = u"DESC_TABELA_PRECO", .source = u"DESCRICAO"}, {.name = u"NUMERO_TABELA", .source = u"NUMERO_TABELA"}};
// INSTRUCAO_COBRANCA is joined three times. This join serves the cancellation of a note; a further
// one serves the return of goods and reads one more field than just the description.
constexpr LookupField kCodigoInstrucaoCancelamentoShown[] = {{.name = u"DESC_INSTRUCAO_CANCELAMENTO", .source = u"DESCRICAO"}};
// The stored column is on the Frete tab under "CT-e" and isn't a general collection setting,
// although neither its name nor this result name says so. The tab and subTab in kColumns give that
// context.
constexpr LookupField kCodigoInstrucaoCobrancaShown[] = {{.name = u"DESC_INSTRUCAO_COBRANCA", .source = u"DESCRICAO"}};
// Third freight supplier, used for imports. It has its own join, so a row may leave it empty
// without affecting the names shown for the other two suppliers.
constexpr LookupField kFornecedorImportFreteShown[] = {{.name = u"DESC_FORNECEDOR_IMPORT_FRETE", .source = u"RAZAO_SOCIAL"}};
// Outgoing freight category. As an outgoing category it is read from CATEGORIA_PEDIDO by
// SEQUENCIAL_CATEGORIA_PEDIDO, unlike the freight categories for sale and transfer above, which
// come from the table for entry notes.
constexpr LookupField kCategoriaFreteSaidaShown[] = {{.name = u"DESC_CATEGORIA_FRETE_SAIDA", .source = u"DESCRICAO"}};
// Described by the caption "Moeda" on the Frete tab, while the table behind it is INDICE. A reader
// who looks for a currency table in kLookups won't find a separate one for this column.
constexpr LookupField kCodigoIndiceTituloFreteShown[] = {{.name = u"DESC_INDICE_TITULO_FRETE", .source = u"DESCRICAO"}};
// REC_DE means receivable inside the state here. The fixed parts of the name are short, so the
// state mark DE sits in the middle and not at the end as in DESC_NATUREZA_DE.
constexpr LookupField kEmpenhoReceberDeFreteShown[] = {{.name = u"DESC_EMPENHO_REC_DE_FRETE", .source = u"DESCRICAO"}};
// REC_FE is the case outside the state. Just one letter separates it from the name above, so a
// mix-up would still compile and show a plausible text from the same table.
constexpr LookupField kEmpenhoReceberFeFreteShown[] = {{.name = u"DESC_EMPENHO_REC_FE_FRETE", .source = u"DESCRICAO"}};
// Cost object for freight receivables. It shares OBJETO_CUSTO with the ICMS entries and is matched
// by CODIGO_OBJETO_CUSTO, so the stored number here is also the code.
constexpr LookupField kObjetoCustoReceberFreteShown[] = {{.name = u"DESC_OBJETO_CUSTO_REC_FRETE", .source = u"DESCRICAO"}};
// The prefix is NOME although the source is DESCRICAO. For stores it is the other way round in
// places, where DESCRICAO_ALMOXARIFADO reads NOME, so the source has to be taken from this entry
// and not inferred from the name.
constexpr LookupField kObjetoCustoIcmsstAntShown[] = {{.name = u"NOME_OBJETO_CST_ANT", .source = u"DESCRICAO"}};
// Collection type for freight receivables, from ESPECIE_COBRANCA. The title type of the same
// receivable comes from SEQUENCIAL_ESPECIE_TIT_FRETE, whose result name also contains COB; the
// table in kLookups tells them apart.
constexpr LookupField kEspecieCobrancaFreteShown[] = {{.name = u"DESC_ESPECIE_COBRANCA_FRETE", .source = u"DESCRICAO"}};
// Reads RAZAO_SOCIAL of REPRESENTANTE, whereas the join for CODIGO_REPRESENTANTE reads
// NOME_FANTASIA of the same table. One agent stored in both columns can thus appear under two
// different names.
constexpr LookupField kCodigoAgenteReceberFreteShown[] = {{.name = u"NOME_AGENTE_RECEBER_FRETE", .source = u"RAZAO_SOCIAL"}};
// LAYOUT_EXP is joined seven times: four layouts here in a row, then the client label, the lot
// label and the bone-in meat label. TST is the short form of the column's TESTEIRA.
constexpr LookupField kIdLayoutTesteiraRecepcaoShown[] = {{.name = u"DESCRICAO_LAYOUT_TST_RECEPCAO", .source = u"DESCRICAO"}};
// TND stands for the column's TENDAL. This layout and the one above are both offered on the
// RecepcaoProdutos tab, although the table they come from is shared with the dispatch labels.
constexpr LookupField kIdLayoutTendalRecepcaoShown[] = {{.name = u"DESCRICAO_LAYOUT_TND_RECEPCAO", .source = u"DESCRICAO"}};
// Truck label. The stored column ID_LAYOUT_ETQ_CAMINHAO has no subTab in kColumns and is listed
// right after UTILIZA_ETIQUETA_VEICULO, so its place in the order is what ties it to that flag.
constexpr LookupField kIdLayoutEtqCaminhaoShown[] = {{.name = u"DESCRICAO_LAYOUT_ETQ_CAMINHAO", .source = u"DESCRICAO"}};
// Cart label. The neighbouring column ID_LAYOUT_ETQ_CLIENTE also refers to LAYOUT_EXP, but it is
// of kind List and has no join, so FindLookup gives null for it and no description field exists.
constexpr LookupField kIdLayoutEtqCarrinhoShown[] = {{.name = u"DESCRICAO_LAYOUT_ETQ_CARRINHO", .source = u"DESCRICAO"}};
// The stored number is matched by CODIGO_CONTA_CONTABIL, and CONTA is read as an extra field to
// show. MULTICTE_CONTA_CONTABIL refers to the same table but by CONTA as key, so the two stored
// values can't be copied from one column to the other.
constexpr LookupField kContaContabilIcmsstAntShown[] = {{.name = u"NOME_CONTA_ICMS_ANT", .source = u"DESCRICAO"}, {.name = u"CONTA", .source = u"CONTA"}};
// Store for returned goods. The prefix NOME matches the source this time; compare
// DESCRICAO_ALMOXARIFADO, which reads the same source column for the default store.
constexpr LookupField kAlmoxarifadoDevolucaoShown[] = {{.name = u"NOME_ALMOXARIFADO_DEVOLUCAO", .source = u"NOME"}};
// TIPO_MOVIMENTACAO is joined four times. This first entry has the plain name
// DESCRICAO_TIPO_MOVIMENTO, so it doesn't show that it means just the entry into third-party
// storage of TIPO_MOV_ARMAZENAGEM.
constexpr LookupField kTipoMovArmazenagemShown[] = {{.name = u"DESCRICAO_TIPO_MOVIMENTO", .source = u"DESCRICAO"}};
// The return movement for the same storage, told apart by DEV at the end. Entry and return are
// separate stored columns because they book stock in opposite directions according to their
// captions.
constexpr LookupField kTipoMovDevArmazemShown[] = {{.name = u"DESCRICAO_TIPO_MOVIMENTO_DEV", .source = u"DESCRICAO"}};
// Store used when outgoing notes are imported. It belongs with GERA_ESTOQUE_IMPORTACAO_NOTA and
// TIPO_MOVIMENTACAO_IMPORTACAO, which stand around it in kColumns under the same subTab.
constexpr LookupField kAlmoxarifadoEstoqueNotaShown[] = {{.name = u"NOME_ALMOXARIFADO_ESTOQUE_NOTA", .source = u"NOME"}};
// Movement type for the same import. The catalogue describes it and the store independently; it
// doesn't state that they are needed when GERA_ESTOQUE_IMPORTACAO_NOTA is 1, so that rule isn't
// enforced here.
constexpr LookupField kTipoMovimentacaoImportacaoShown[] = {{.name = u"DESCRICAO_TIPO_MOV_IMPORTACAO", .source = u"DESCRICAO"}};
// Besides the description this reads GERA_ESTORNO_COMISSAO, a setting of the collection
// instruction itself. It comes along with the chosen instruction and isn't stored in the parameter
// row, so FindColumn(u"GERA_ESTORNO_COMISSAO") gives null.
constexpr LookupField kInstrucaoCobCancelamentoShown[] = {{.name = u"DESC_CANC_COBRANCA_TITULO", .source = u"DESCRICAO"}, {.name = u"GERA_ESTORNO_COMISSAO", .source = u"GERA_ESTORNO_COMISSAO"}};
// OCORRENCIA_PAGAR is joined just for this column. It covers the payable side of a return, while
// INSTRUCAO_COB_CANCELAMENTO above covers the collection side from another table.
constexpr LookupField kOcorrenciaPagarCancelamentoShown[] = {{.name = u"DESC_OCORRENCIA_CANCELAMENTO", .source = u"DESCRICAO"}};
// In ESPECIE_COMISSAO the text is in NOME and the code in CODIGO_ESPECIE. That last name also
// exists in ESPECIE_TITULO, so the result name uses CREDITO to keep the commission type apart from
// the title types.
constexpr LookupField kEspecieComissaoCancelamentoShown[] = {{.name = u"DESC_ESPECIE_CANCEL", .source = u"NOME"}, {.name = u"CODIGO_ESPECIE_CREDITO", .source = u"CODIGO_ESPECIE"}};
// Client label for dispatch, for a column that is on the Expedicao tab. When
// UTILIZA_LAYOUT_CARNE_OSSO_EXP is in use there is a second layout column,
// LAYOUT_CLIENTE_CARNE_OSSO, with its own join further down.
constexpr LookupField kLayoutEtqClienteExpedicaoShown[] = {{.name = u"DESCRICAO_LAYOUT_CLI_EXPEDICAO", .source = u"DESCRICAO"}};
// RE ends the names of this and the next entries, and REMESSA appears in full in
// ID_ESPECIE_COBRANCA_REMESSA. This one adds a third join to CATEGORIA_PEDIDO; the columns with
// the RE ending are NotOnTab.
constexpr LookupField kSequencialCategoriaPedidoReShown[] = {{.name = u"DESCRICAO_CATEGORIA_PEDIDO_RE", .source = u"DESCRICAO"}};
// Three fields from one join: a code, a number and the description, none of which is the stored
// SEQUENCIAL_TABELA_PRECO. The first result name repeats the word CODIGO; callers must use it
// exactly as written here.
constexpr LookupField kSequencialTabelaPrecoReShown[] = {{.name = u"CODIGO_CODIGO_TABELA_PRECO_RE", .source = u"CODIGO_TABELA_PRECO"}, {.name = u"NUMERO_TABELA_RE", .source = u"NUMERO_TABELA"}, {.name = u"DESCRICAO_TABELA_PRECO_RE", .source = u"DESCRICAO"}};
// CONDICAO_PAGAMENTO is joined once. PAGTO and PGTO are both used as short forms, one in the
// code's name and the other in the description's, so neither can be derived from the other.
constexpr LookupField kSequencialCondicaoPagtoReShown[] = {{.name = u"CODIGO_CONDICAO_PAGTO_RE", .source = u"CODIGO_CONDICAO_PAGAMENTO"}, {.name = u"DESCRICAO_CONDICAO_PGTO_RE", .source = u"DESCRICAO"}};
// Collection type for the same RE group. The stored column ends in REMESSA while the result name
// ends in RE, which is one more case where shown is the place to read the name from.
constexpr LookupField kIdEspecieCobrancaRemessaShown[] = {{.name = u"DESCRICAO_ESPECIE_COBRANCA_RE", .source = u"DESCRICAO"}};
// Source and result names differ in both fields: CODIGO_ENTIDADE becomes CODIGO_EMITENTE and NOME
// becomes RAZAO_EMITENTE. The stored EMITENTE_ID_ENTIDADE is matched by ID_ENTIDADE, so the code
// is for display and not for saving.
constexpr LookupField kEmitenteIdEntidadeShown[] = {{.name = u"CODIGO_EMITENTE", .source = u"CODIGO_ENTIDADE"}, {.name = u"RAZAO_EMITENTE", .source = u"NOME"}};
// Movement type that books stock back when a note is cancelled. It is the fourth join to
// TIPO_MOVIMENTACAO and the one that uses MOV and ESTORNO in the name instead of TIPO_MOV.
constexpr LookupField kTipoMovEstoqueCancelamentoShown[] = {{.name = u"DESC_MOV_CANCELAMENTO_ESTORNO", .source = u"DESCRICAO"}};
// First of ten numbered stores, each its own stored column with its own join to ALMOXARIFADO. The
// result names pad the number to two digits, 01, while the stored column is
// ALMOXARIFADO_PRODUTO_1, so a loop that builds both names needs two formats.
constexpr LookupField kAlmoxarifadoProduto1Shown[] = {{.name = u"CODIGO_ALMOX_PRODUTO_01", .source = u"CODIGO_ALMOXARIFADO"}, {.name = u"DESCRICAO_ALMOX_PRODUTO_01", .source = u"NOME"}};
// Each numbered store also has a free text in ALMOXARIFADO_LABEL_2 and its like. That label is
// stored in the parameter row; the description here comes from the store's own record, so the two
// may differ.
constexpr LookupField kAlmoxarifadoProduto2Shown[] = {{.name = u"CODIGO_ALMOX_PRODUTO_02", .source = u"CODIGO_ALMOXARIFADO"}, {.name = u"DESCRICAO_ALMOX_PRODUTO_02", .source = u"NOME"}};
// CODIGO_ALMOXARIFADO is both the key of the join and a shown field. With the outer form of the
// join, the shown code is empty when the store no longer exists, while the stored column still has
// its number.
constexpr LookupField kAlmoxarifadoProduto3Shown[] = {{.name = u"CODIGO_ALMOX_PRODUTO_03", .source = u"CODIGO_ALMOXARIFADO"}, {.name = u"DESCRICAO_ALMOX_PRODUTO_03", .source = u"NOME"}};
constexpr LookupField kAlmoxarifadoProduto4Shown[] = {{.name = u"CODIGO_ALMOX_PRODUTO_04", .source = u"CODIGO_ALMOXARIFADO"}, {.name = u"DESCRICAO_ALMOX_PRODUTO_04", .source = u"NOME"}};
// The ten slots are independent of each other. Nothing in the catalogue demands that they are
// filled from 1 upwards or hold different stores, so a reader of the row has to expect gaps and
// repeated values.
constexpr LookupField kAlmoxarifadoProduto5Shown[] = {{.name = u"CODIGO_ALMOX_PRODUTO_05", .source = u"CODIGO_ALMOXARIFADO"}, {.name = u"DESCRICAO_ALMOX_PRODUTO_05", .source = u"NOME"}};
constexpr LookupField kAlmoxarifadoProduto6Shown[] = {{.name = u"CODIGO_ALMOX_PRODUTO_06", .source = u"CODIGO_ALMOXARIFADO"}, {.name = u"DESCRICAO_ALMOX_PRODUTO_06", .source = u"NOME"}};
constexpr LookupField kAlmoxarifadoProduto7Shown[] = {{.name = u"CODIGO_ALMOX_PRODUTO_07", .source = u"CODIGO_ALMOXARIFADO"}, {.name = u"DESCRICAO_ALMOX_PRODUTO_07", .source = u"NOME"}};
constexpr LookupField kAlmoxarifadoProduto8Shown[] = {{.name = u"CODIGO_ALMOX_PRODUTO_08", .source = u"CODIGO_ALMOXARIFADO"}, {.name = u"DESCRICAO_ALMOX_PRODUTO_08", .source = u"NOME"}};
constexpr LookupField kAlmoxarifadoProduto9Shown[] = {{.name = u"CODIGO_ALMOX_PRODUTO_09", .source = u"CODIGO_ALMOXARIFADO"}, {.name = u"DESCRICAO_ALMOX_PRODUTO_09", .source = u"NOME"}};
// The last slot is 10 with both spellings, since two digits need no padding. In the sorted index
// its stored column comes between those of slots 1 and 2, because names are compared as text:
// position 495 follows 486 and precedes 487.
constexpr LookupField kAlmoxarifadoProduto10Shown[] = {{.name = u"CODIGO_ALMOX_PRODUTO_10", .source = u"CODIGO_ALMOXARIFADO"}, {.name = u"DESCRICAO_ALMOX_PRODUTO_10", .source = u"NOME"}};
// Default store at reception, a different column from ALMOXARIFADO_PADRAO, which is the default
// for sales. The word DEFAULT in this name keeps the two descriptions apart.
constexpr LookupField kAlmoxarifadoPadraoRecepcaoShown[] = {{.name = u"DESCRICAO_ALMOX_DEFAULT", .source = u"NOME"}};
// AUTO_TEXTO is joined nine times, and the text shown is its NOME. A stored number picks which
// template is used for a given message; this one is for the tare differences on the Expedicao tab.
constexpr LookupField kIdAutoTextoTaraLogisticaShown[] = {{.name = u"DESC_AUTO_TEXTO_TARA_LOG", .source = u"NOME"}};
// Template for exceeded capacity. The recipient is not part of the template record as read here:
// it is a stored text of its own, EMAIL_DEST_EXPED_LOGISTICA.
constexpr LookupField kIdAutoTextoExpedLogisticaShown[] = {{.name = u"DESC_AUTO_TEXTO_EXPED_LOG", .source = u"NOME"}};
// Belongs to the traceability integration on the Integracao tab. It is read like the other
// templates, so an empty template column affects just this description and not the integration
// settings beside it.
constexpr LookupField kIdAutoTextoSafeTraceShown[] = {{.name = u"DESC_AUTO_TEXTO_SAFE_TRACE", .source = u"NOME"}};
// Fifth join to NATUREZA_OPERACAO, for the freight ICMS retention. Here the result name is the
// stored column name with DESC put at the end, the opposite of the usual prefix.
constexpr LookupField kRetencaoIcmsFreteCfopShown[] = {{.name = u"RETENCAO_ICMS_FRETE_CFOP_DESC", .source = u"NOME"}};
// The stored column is plainly ID_AUTO_TEXTO and has the same name as the key of the table. TITULO
// in the result name shows its use: the reminder for titles falling due, on the CreditoCobranca
// tab.
constexpr LookupField kIdAutoTextoShown[] = {{.name = u"DESC_AUTO_TEXTO_TITULO", .source = u"NOME"}};
// The stored ID_DOCUMENTO_TERMO_COMPROMISSO is matched by ID_MODELO_DOCUMENTO in MODELO_DOCUMENTO.
// Both the table and the key use the word model, which the column name leaves out.
constexpr LookupField kIdDocumentoTermoCompromissoShown[] = {{.name = u"DESCRICAO_TERMO_COMPROMISSO", .source = u"DESCRICAO"}};
// Default collection type for orders. Fourth and last join to ESPECIE_COBRANCA; PADRAO separates
// it from the freight, half note and RE entries.
constexpr LookupField kIdEspecieCobrancaPadraoShown[] = {{.name = u"DESC_ESPECIE_COBRANCA_PADRAO", .source = u"DESCRICAO"}};
// The column starts with ID, yet it is matched by SEQUENCIAL_TIPO_DESPESA. Prefixes such as ID,
// CODIGO and SEQUENCIAL in a stored column don't tell which key of the table is meant.
constexpr LookupField kIdTipoDespesaPedagioShown[] = {{.name = u"CODIGO_DESPESA_PEDAGIO", .source = u"CODIGO_DESPESA"}, {.name = u"DESCRICAO_DESPESA_PEDAGIO", .source = u"DESCRICAO"}};
// Same table as the toll entry, with neither ID nor SEQUENCIAL in the stored name
// DESPESA_TAXA_ENTREGA. TAXA_ENTREGA_SETOR on the Frete tab is a flag about the fee and has no
// join.
constexpr LookupField kDespesaTaxaEntregaShown[] = {{.name = u"CODIGO_DESPESA_TAXA_ENTREGA", .source = u"CODIGO_DESPESA"}, {.name = u"DESCRICAO_DESPESA_TAXA_ENTREGA", .source = u"DESCRICAO"}};
// INTEGRACAO_API is joined five times, here for the service that sends SMS. The row stores just
// which interface record to use; address and access data are not among the fields read here.
constexpr LookupField kIdApiIntegracaoSmsShown[] = {{.name = u"NOME_API_INTEGRACAO_SMS", .source = u"NOME"}};
// Template for the SMS, from AUTO_TEXTO. Interface and template are chosen separately, so one can
// be set while the other is empty.
constexpr LookupField kIdAutoTextoSmsShown[] = {{.name = u"NOME_AUTO_TEXTO_SMS", .source = u"NOME"}};
// Interface for short links, listed in kColumns between the SMS settings and
// LINK_BASE_CAMPANHA_VENDA. It reads the same NOME as the SMS interface and so needs a result name
// of its own.
constexpr LookupField kIdApiIntegracaoLinkCurtoShown[] = {{.name = u"NOME_API_INTEGRACAO_LINK_CURTO", .source = u"NOME"}};
// Three identities of one account: the stored SEQUENCIAL_CONTA_CORRENTE, the account number from
// NUMERO_CONTA shown as CONTA_BANCARIA, and its NOME. DESCRICAO_CONTA must not be confused with
// CONTA, which belongs to the accounting account of CONTA_CONTABIL_ICMSST_ANT.
constexpr LookupField kContaCompensacaoDevShown[] = {{.name = u"CONTA_BANCARIA", .source = u"NUMERO_CONTA"}, {.name = u"DESCRICAO_CONTA", .source = u"NOME"}};
// The very general name DESCRICAO_RECEBER means just the settlement type for receivables in a
// compensated return. It reads TIPO_BAIXA, like the payable entry that follows.
constexpr LookupField kTipoBaixaCompenDevReceberShown[] = {{.name = u"DESCRICAO_RECEBER", .source = u"DESCRICAO"}};
// Payable counterpart. Both columns are on the DevolucaoNotaSaida tab and may hold the same type,
// in which case both joins return the same description.
constexpr LookupField kTipoBaixaCompenDevPagarShown[] = {{.name = u"DESCRICAO_PAGAR", .source = u"DESCRICAO"}};
// Template for the campaign e-mail, next to the SMS template of the same subTab. Its prefix is
// NOME where most template entries use DESC, although they read the same source.
constexpr LookupField kIdAutoTextoEmailCampanhaShown[] = {{.name = u"NOME_AUTO_TEXTO_EMAIL_CAMPANHA", .source = u"NOME"}};
// Template for the dispatch file sent at billing. TXT replaces TEXTO in this name, so a search for
// AUTO_TEXTO among the result names misses it.
constexpr LookupField kIdAutoTextoExpedFatEmailShown[] = {{.name = u"DESC_AUTO_TXT_EXPED_FAT_EMAIL", .source = u"NOME"}};
// Three fields, led by DETALHES, which becomes the singular DETALHE_TIPO_CLIENTE.
// CODIGO_TIPO_CLIENTE is shown under its own name, while the row stores SEQUENCIAL_TIPO_CLIENTE.
constexpr LookupField kSequencialTipoClienteShown[] = {{.name = u"DETALHE_TIPO_CLIENTE", .source = u"DETALHES"}, {.name = u"DESCRICAO_TIPO_CLIENTE", .source = u"DESCRICAO"}, {.name = u"CODIGO_TIPO_CLIENTE", .source = u"CODIGO_TIPO_CLIENTE"}};
// Start of the client classification used by the pre-registration import. TIPO_ATENDIMENTO is one
// small table among several; stored column and key have the same name here, which makes this group
// easier to follow than the older sequence keys.
constexpr LookupField kIdTipoAtendimentoShown[] = {{.name = u"DESCRICAO_TIPO_ATENDIMENTO", .source = u"DESCRICAO"}};
// Floor space class of a client. The stored number refers to a class in CLIENTE_METRAGEM and isn't
// an area, so it can't be compared or summed as a measure.
constexpr LookupField kIdClienteMetragemShown[] = {{.name = u"DESCRICAO_CLIENTE_METRAGEM", .source = u"DESCRICAO"}};
// Staff size class. Table and column use the plural FUNCIONARIOS, the result name the singular,
// and the number is again a class and not a head count.
constexpr LookupField kIdClienteFuncionariosShown[] = {{.name = u"DESCRICAO_CLIENTE_FUNCIONARIO", .source = u"DESCRICAO"}};
// Sales audience, from a table under the sales schema, while the client classes around it are
// under the finance schema. The schema is part of the table text in kLookups, so it can't be put
// in front of these names as a constant.
constexpr LookupField kIdPublicoVendasShown[] = {{.name = u"DESCRICAO_PUBLICO_VENDAS", .source = u"DESCRICAO"}};
// Sales channel. ID_CANAL_VENDAS is NotOnTab in kColumns, unlike ID_PUBLICO_VENDAS, which is on
// the Integracao tab, though the two look-ups have the same shape.
constexpr LookupField kIdCanalVendasShown[] = {{.name = u"DESCRICAO_CANAL_VENDAS", .source = u"DESCRICAO"}};
// The result name is just DESCRICAO_NIVEIS and leaves out CLIENTE, which the sister entries for
// size, space and staff keep.
constexpr LookupField kIdClienteNiveisShown[] = {{.name = u"DESCRICAO_NIVEIS", .source = u"DESCRICAO"}};
// Size class of the client, read from CLIENTE_TAMANHO. It is stored independently of the staff and
// floor space classes, and the catalogue doesn't derive one from the other.
constexpr LookupField kIdClienteTamanhoShown[] = {{.name = u"DESCRICAO_CLIENTE_TAMANHO", .source = u"DESCRICAO"}};
// The code comes from a plain CODIGO column, as with the travel category, and gets its full name
// here. ID_TIPO_CADASTRO is NotOnTab, so it reaches callers through AllColumns or FindColumn and
// not through a visible tab.
constexpr LookupField kIdTipoCadastroShown[] = {{.name = u"CODIGO_TIPO_CADASTRO", .source = u"CODIGO"}, {.name = u"DESCRICAO_TIPO_CADASTRO", .source = u"DESCRICAO"}};
// Uses the trade name NOME_FANTASIA, whereas the freight agent uses RAZAO_SOCIAL from the same
// table. A change meant for agents in general has to touch both entries.
constexpr LookupField kCodigoRepresentanteShown[] = {{.name = u"NOME_FANTASIA_AGENTE", .source = u"NOME_FANTASIA"}};
// Sales region, whose text is in NOME. The key SEQUENCIAL_REGIAO_VENDA is also the name of the
// stored column, so no separate code is shown for it.
constexpr LookupField kSequencialRegiaoVendaShown[] = {{.name = u"DESCRICAO_REGIAO_VENDA", .source = u"NOME"}};
// Template for the release of prices when an order is closed. The stored column spells out
// LIBERACAO_PRECO and the result name has LIB_PRECO.
constexpr LookupField kIdAutoTextoLiberacaoPrecoShown[] = {{.name = u"DESC_AUTO_TEXTO_LIB_PRECO", .source = u"NOME"}};
// The key ID_DESTINO_RECEPCAO_PRODUTO is longer than the stored ID_DESTINO_RECEPCAO.
// CODIGO_DESTINO keeps its source name, and the description shortens the column's RECEPCAO to
// RECEP.
constexpr LookupField kIdDestinoRecepcaoShown[] = {{.name = u"CODIGO_DESTINO", .source = u"CODIGO_DESTINO"}, {.name = u"DESC_DESTINO_RECEP", .source = u"DESCRICAO"}};
// Lot label at reception, the sixth use of LAYOUT_EXP in kLookups order. It is apart from the
// testeira and tendal layouts although all three are on the RecepcaoProdutos tab.
constexpr LookupField kIdLayoutEtiquetaLoteRecepShown[] = {{.name = u"DESC_LAYOUT_ETQ_LOTE_RECEP", .source = u"DESCRICAO"}};
// Cold room for order separation. ID_CAMARA_SEPARACAO has no subTab and follows
// UTILIZA_AREA_SEPARACAO in kColumns, so the flag before it gives the context.
constexpr LookupField kIdCamaraSeparacaoShown[] = {{.name = u"DESCRICAO_CAMARA", .source = u"DESCRICAO"}};
// Generic as it sounds, this is the template for closing the sales freight, from
// ID_AUTO_TEXTO_LOGISTICA. The tare and capacity templates also have LOGISTICA in their column
// names but deliver other fields.
constexpr LookupField kIdAutoTextoLogisticaShown[] = {{.name = u"DESC_AUTO_TEXTO_EMAIL", .source = u"NOME"}};
// Code and description under a table of the production schema. The stored ID_SETOR_INDUSTRIA isn't
// the CODIGO_SETOR shown to the user, so the code has to be translated back to the id before
// saving.
constexpr LookupField kIdSetorIndustriaShown[] = {{.name = u"CODIGO_SETOR", .source = u"CODIGO_SETOR"}, {.name = u"DESCRICAO_SETOR", .source = u"DESCRICAO"}};
// The motive for a block, also from the production schema. MOTIVO_AUTO_BLOQUEIO on the
// CreditoCobranca tab is something else: a free text stored in the row, with no join.
constexpr LookupField kIdMotivoBloqueioShown[] = {{.name = u"CODIGO_MOTIVO_BLOQUEIO", .source = u"CODIGO_MOTIVO_BLOQUEIO"}, {.name = u"DESCRICAO_MOTIVO", .source = u"DESCRICAO"}};
// Interface for the electronic freight documents. Like the other users of INTEGRACAO_API it shows
// just the NOME; the branch code and the categories for the same subTab are stored in their own
// columns.
constexpr LookupField kIdIntegracaoApiMultiCteShown[] = {{.name = u"DESC_INTEGRACAO_API_MULTI_CTE", .source = u"NOME"}};
// Label for bone-in meat, the last of the seven joins to LAYOUT_EXP. OSSO alone marks it in the
// result name, since CLIENTE appears in the normal client label too.
constexpr LookupField kLayoutClienteCarneOssoShown[] = {{.name = u"DESCRICAO_LAYOUT_CLIENTE_OSSO", .source = u"DESCRICAO"}};
// MC marks this entry and the account below. The fourth join to OBJETO_CUSTO, with the prefix
// DESCR, a third short form beside DESC and DESCRICAO for the same source column.
constexpr LookupField kMulticteObjetoCustoShown[] = {{.name = u"DESCR_OBJETO_CUSTO_MC", .source = u"DESCRICAO"}};
// Here the stored number is matched by CONTA itself and not by CODIGO_CONTA_CONTABIL as for
// CONTA_CONTABIL_ICMSST_ANT. That is why just the description is shown: the account is already
// what the row stores.
constexpr LookupField kMulticteContaContabilShown[] = {{.name = u"DESCR_CONTA_CONTABIL_MC", .source = u"DESCRICAO"}};
// Category for the normal document, from CATEGORIA_NOTA_ENTRADA. The result name drops the MC mark
// of the two entries above and uses CTE instead.
constexpr LookupField kMulticteCategoriaShown[] = {{.name = u"DESCR_CATEGORIA_CTE", .source = u"DESCRICAO"}};
// Category for the complementary document. COMPL in the result name answers to COMP in the stored
// column; both categories come from the same table and may be equal.
constexpr LookupField kMulticteCompCategoriaShown[] = {{.name = u"DESCR_CATEGORIA_CTE_COMPL", .source = u"DESCRICAO"}};
// The prefix DSC is used by this and the last entry of the block. Both read NOME of INTEGRACAO_API
// and are distinguished just by the system named at the end.
constexpr LookupField kIdApiCargaPathfindShown[] = {{.name = u"DSC_API_CARGA_PATHFIND", .source = u"NOME"}};
// Tax type for the Fundeinfra title. Of that group this is the one column with a reference: the
// account, supplier, local company and cost object beside it are plain Number columns and have no
// description to show.
constexpr LookupField kTipoImpostoFundeinfraShown[] = {{.name = u"DESCRICAO_IMPOSTO", .source = u"DESCRICAO"}};
// Last shown array, and the last join in kLookups refers to it. An array left without a join would
// compile, at most with a warning, and its fields would be missing from AllLookups, so an added
// look-up needs both parts.
constexpr LookupField kIdApiCargaTrafegusShown[] = {{.name = u"DSC_API_CARGA_TRAFEGUS", .source = u"NOME"}};

// Every stored column of the parameter row, grouped by editor tab in the editor's order.
constexpr ColumnInfo kColumns[] = {
    {.name = u"ALTERA_COMISSAO_ITEM_PEDIDO", .tab = ParamTab::Gerais, .caption = u"Alteração da comissão no item do Pedido", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kAlteraComissaoItemPedido},
    {.name = u"PERCENTUAL_LIMITE_TROCA", .tab = ParamTab::Gerais, .caption = u"Limite Troca", .kind = ColumnKind::Number, .valueType = ValueType::Number, .displayFormat = u"##0.00"},
    {.name = u"SEQUENCIAL_TRANSPORTADORA", .tab = ParamTab::Gerais, .caption = u"Transportadora", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.TRANSPORTADORA", .refKey = u"SEQUENCIAL_TRANSPORTADORA"},
    {.name = u"ALMOXARIFADO_PADRAO", .tab = ParamTab::Gerais, .caption = u"Almoxarifado Padrão Venda", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.ALMOXARIFADO", .refKey = u"CODIGO_ALMOXARIFADO"},
    {.name = u"PEDIDO_TROCA_ROMANEIO", .tab = ParamTab::Gerais, .caption = u"Disponibilizar Pedidos de Troca no Romaneio", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"UTILIZA_PESO_MINIMO", .tab = ParamTab::Gerais, .caption = u"Verifica Peso Mínimo na Expedição", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"UTILIZA_CUSTO_TABELA", .tab = ParamTab::Gerais, .caption = u"Utiliza Custo da Tabela de Preço", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"EXIBE_OBS_DO_CLIENTE_PEDIDO", .tab = ParamTab::Gerais, .caption = u"Exibir Observações do Cliente na Digitação do Pedido", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"DESCONTO_ABATIMENTO_BOLETO", .tab = ParamTab::Gerais, .caption = u"Imprime Desconto/Abatimento nos Boletos Bancários", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ATUALIZA_PRECO_MARGEM_COMISSAO", .tab = ParamTab::Gerais, .caption = u"Atualizar Preço da Tabela", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"BLOQUEIO_TABELA_PRECO", .tab = ParamTab::Gerais, .caption = u"Bloqueia Tabela de Preço na Alteração", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"CONDICAO_DESCONTO", .tab = ParamTab::Gerais, .caption = u"Condição Desconto", .kind = ColumnKind::Choice, .valueType = ValueType::Text, .values = kCondicaoDesconto},
    {.name = u"UTILIZA_CONTA_CORRENTE_ACORDO", .tab = ParamTab::Gerais, .caption = u"Utiliza Conta Corrente de Acordo Comercial", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"OBRIGA_INF_HORARIO_RECEBIMENTO", .tab = ParamTab::Gerais, .caption = u"Obrigatório informar Horário Recebimento nas Preferências do Cliente", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0", .readDefault = u"0"},
    {.name = u"LIMITA_DATA_ROMANEIO", .tab = ParamTab::Gerais, .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"DIAS_DATA_ROMANEIO", .tab = ParamTab::Gerais, .caption = u"Limitar Data do Romaneio até", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"ATIVA_CONTROLE_LOG_ETIQUETA", .tab = ParamTab::Gerais, .caption = u"Ativar Controle de Log de Leitura de Etiquetas", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"CATEGORIA_TRANSFERENCIA", .tab = ParamTab::Gerais, .subTab = u"Transferência", .caption = u"Categoria Saída", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.CATEGORIA_PEDIDO", .refKey = u"SEQUENCIAL_CATEGORIA_PEDIDO"},
    {.name = u"CATEGORIA_ENTRADA", .tab = ParamTab::Gerais, .subTab = u"Transferência", .caption = u"Categoria Entrada", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.CATEGORIA_NOTA_ENTRADA", .refKey = u"SEQUENCIAL_CATEGORIA_ENTRADA"},
    {.name = u"TRANSPORTADORA_TRANSFERENCIA", .tab = ParamTab::Gerais, .subTab = u"Transferência", .caption = u"Transportadora", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.TRANSPORTADORA", .refKey = u"SEQUENCIAL_TRANSPORTADORA"},
    {.name = u"OBRIG_INF_ADIC_PRE_CADASTRO", .tab = ParamTab::Gerais, .subTab = u"Pré-Cadastro de Cliente", .caption = u"Informações Comerciais Obrigatórias no Pré Cadastro de Cliente", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"OBRIGA_EMAIL_PRECADASTRO", .tab = ParamTab::Gerais, .subTab = u"Pré-Cadastro de Cliente", .caption = u"Cadastro do e-mail de Faturamento Obrigatório", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"COTA_ESTOQUE_SEGMENTAR", .tab = ParamTab::Estoque, .kind = ColumnKind::Choice, .valueType = ValueType::Text, .values = kCotaEstoqueSegmentar},
    {.name = u"TIPO_VALIDACAO_COTA", .tab = ParamTab::Estoque, .kind = ColumnKind::Choice, .valueType = ValueType::Text, .values = kTipoValidacaoCota},
    {.name = u"DEDUZIR_PED_CARTEIRA_COTA_DIA", .tab = ParamTab::Estoque, .caption = u"Deduzir Pedidos em Carteia da cota do Dia", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"QTDE_INICIAL_SOB_CONSULTA", .tab = ParamTab::Estoque, .caption = u"Quantidade Sob Consulta", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"QTDE_FINAL_SOB_CONSULTA", .tab = ParamTab::Estoque, .caption = u"a", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"FIFO_DESCONTAR_QTD_RESERVADA", .tab = ParamTab::Estoque, .caption = u"Descontar da Cota quantidades reservadas em Campanhas", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0", .readDefault = u"0"},
    {.name = u"UTILIZA_ESTOQUE_RESERVADO", .tab = ParamTab::Estoque, .caption = u"Utiliza Estoque Reservado", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"SALDO_ESTOQUE_PEDIDO", .tab = ParamTab::Estoque, .caption = u"Não permitir incluir itens de pedido com saldo de estoque negativo", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"PERCENTUAL_FRETE_PEDIDO", .tab = ParamTab::Pedido, .caption = u"Informar Percentual Frete no Pedido", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"HABILITA_CRITERIO_FATURAMENTO", .tab = ParamTab::Pedido, .caption = u"Habilitar Critérios de Faturamento na Digitação do Pedido", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"VALIDAR_GRUPO_ICMS_PEDIDO", .tab = ParamTab::Pedido, .caption = u"Validar Grupo de ICMS no pedido", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"FILTRO_DIGITACAO_PEDIDO", .tab = ParamTab::Pedido, .caption = u"Filtrar Digitação de Pedidos por", .kind = ColumnKind::Choice, .valueType = ValueType::Text, .values = kFiltroDigitacaoPedido},
    {.name = u"FILTRO_CATEGORIA_PEDIDO", .tab = ParamTab::Pedido, .caption = u"Filtrar Categoria de Venda por", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kFiltroCategoriaPedido},
    {.name = u"UTILIZA_LIMITE_CREDITO_RPL", .tab = ParamTab::Pedido, .caption = u"Utilizar Limite de Crédito do Cliente Centralizado na Matriz (Utiliza Replicação de Dados)", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"VALIDAR_TIPO_FRETE_ROMANEIO", .tab = ParamTab::Pedido, .caption = u"Validar Tipo Frete ao Gerar Romaneio", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"VALIDA_CLIENTE_DEV_ROMANEIO", .tab = ParamTab::Pedido, .caption = u"Validar Cliente Inadimplente na Montagem de Romaneio", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"CORTE_AUTOMATICO_PEDIDO", .tab = ParamTab::Pedido, .caption = u"Utiliza Corte Automático de Pedidos", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"MODO_ESTOQUE_COMERCIAL", .tab = ParamTab::Pedido, .caption = u"Validação Estoque Comercial", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kModoEstoqueComercial},
    {.name = u"EMITIR_ALERTA_PEDIDO_PENDENTE", .tab = ParamTab::Pedido, .caption = u"Emitir Alerta de Pedidos \"Pendentes\" digitados nos dias Anteriores", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"EMITIR_ALERT_PEDIDO_DT_FUTURA", .tab = ParamTab::Pedido, .caption = u"Emitir Alerta de Pedidos Digitados com Data de Entrega Futura", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"BUSCA_ESPECIE_COBRANCA_VENDA", .tab = ParamTab::Pedido, .caption = u"Buscar Espécie de Cobrança da Última Venda Faturada", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ID_ESPECIE_COBRANCA_PADRAO", .tab = ParamTab::Pedido, .caption = u"Espécie Cobrança Padrão", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.ESPECIE_COBRANCA", .refKey = u"ID_ESPECIE_COBRANCA"},
    {.name = u"TIPO_NOME_CLIENTE", .tab = ParamTab::Pedido, .caption = u"Nome do cliente por", .kind = ColumnKind::Choice, .valueType = ValueType::Text, .values = kTipoNomeCliente},
    {.name = u"PED_EXIBIR_OBS_CORPO", .tab = ParamTab::Pedido, .caption = u"Exibir o Campo \"Observação do Corpo da Nota\"", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0", .readDefault = u"0"},
    {.name = u"MODELO_IMPRESSAO_PEDIDO", .tab = ParamTab::Pedido, .caption = u"Modelo Impressão (Desktop)", .kind = ColumnKind::Choice, .valueType = ValueType::Text, .values = kModeloImpressaoPedido},
    {.name = u"PED_EXIBIR_OBS_FATURAMENTO", .tab = ParamTab::Pedido, .caption = u"Exibir o Campo \"Observação Faturamento\"", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0", .readDefault = u"0"},
    {.name = u"VALIDAR_DUPLICIDADE_PEDIDO", .tab = ParamTab::Pedido, .caption = u"Pedido Desktop - Alertar duplicidade de pedido por Cliente e Data de Entrega", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"CLIENTES_BLOQUEADOS_PEDIDOWEB", .tab = ParamTab::Pedido, .subTab = u"Pedido WEB", .caption = u"Exibir Clientes Bloqueados no Pedido Web", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"OCULTA_VALOR_FATURAMENTO_WEB", .tab = ParamTab::Pedido, .subTab = u"Pedido WEB", .caption = u"Ocultar Valor de Faturamento nos Relatórios", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"VISUALIZA_POPUP_ITENS", .tab = ParamTab::Pedido, .subTab = u"Pedido WEB", .caption = u"Visualizar tela popup na inclusão dos itens", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"BLOQ_ALTERACAO_UND_PEDIDOWEB", .tab = ParamTab::Pedido, .subTab = u"Pedido WEB", .caption = u"Bloquear Alteração do Tipo de Unidade", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"VALIDA_LINHA_PROD_PEDIDO_WEB", .tab = ParamTab::Pedido, .subTab = u"Pedido WEB", .caption = u"Validar Linha de Produto das preferências do Agente", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"TABELA_PRECO_DESCENTRALIZADA", .tab = ParamTab::Pedido, .subTab = u"Tabela de Preço / Geral", .caption = u"Filtrar Tabelas de Preço por Empresa", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"GRAVA_PRECO_LIBERADO_TABELA", .tab = ParamTab::Pedido, .subTab = u"Tabela de Preço / Geral", .caption = u"Considerar Preço Liberado como Valor de Tabela", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"RELACIONAR_ESTOQUE_TABELA", .tab = ParamTab::Pedido, .subTab = u"Tabela de Preço / Geral", .caption = u"Relacionar Coluna Estoque Comercial", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"LIBERAR_PRECO_ACORDO_QTDE_NEG", .tab = ParamTab::Pedido, .subTab = u"Tabela de Preço / Geral", .caption = u"Liberar Preço de Acordo com a Quantidade Negociada (Não se Aplica a Redes)", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"UTILIZA_WORKFLOW_TABELA_PRECO", .tab = ParamTab::Pedido, .subTab = u"Tabela de Preço / Geral", .caption = u"Utiliza Workflow para Aprovação de Tabela de Preços", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ITEM_PEDIDO_ABAIXO_TABELA", .tab = ParamTab::Pedido, .subTab = u"Tabela de Preço / Geral", .caption = u"Permite incluir Item de Pedido com Preço menor que o Valor Mínimo (Para posterior Aprovação)", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"PERMITE_DESCONTO", .tab = ParamTab::Pedido, .subTab = u"Tabela de Preço / Atualização Tabela Filha", .caption = u"Permite Desconto", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"VENDA_LIBERADA", .tab = ParamTab::Pedido, .subTab = u"Tabela de Preço / Atualização Tabela Filha", .caption = u"Venda Liberada", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"PERMITE_ALTERAR_PRECO_VENDA", .tab = ParamTab::Pedido, .subTab = u"Tabela de Preço / Atualização Tabela Filha", .caption = u"Permite Alterar Preço na Venda", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"SOBCONSULTA", .tab = ParamTab::Pedido, .subTab = u"Tabela de Preço / Atualização Tabela Filha", .caption = u"Sob Consulta", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"FORMA_APURACAO_VOLUME_VENDIDO", .tab = ParamTab::Pedido, .subTab = u"Tabela de Preço / Atualização Tabela Filha", .caption = u"Forma Apuração Volume Vendido", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"INSERE_PRODUTO_BASE", .tab = ParamTab::Pedido, .subTab = u"Tabela de Preço / Atualização Tabela Filha", .caption = u"Inserir produtos que existem na tabela Base e que não existem nas tabelas atualizadas", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"EXCLUI_PRODUTO_BASE", .tab = ParamTab::Pedido, .subTab = u"Tabela de Preço / Atualização Tabela Filha", .caption = u"Excluir produtos nas tabelas atualizadas que não existem na tabela Base", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"CODIGO_INDICE_TAXA_CUSTO", .tab = ParamTab::Pedido, .subTab = u"Custo Produto", .caption = u"Índice Taxa Financeira", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.INDICE", .refKey = u"CODIGO_INDICE"},
    {.name = u"CONSULTA_SINTEGRA", .tab = ParamTab::Pedido, .subTab = u"Sintegra", .caption = u"Realiza Consulta de Clientes Normais", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"CONSULTA_SINTEGRA_MARCHANT", .tab = ParamTab::Pedido, .subTab = u"Sintegra", .caption = u"Realiza Consulta de Clientes Marchant", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"CANCELAR_AUT_PEDIDOS", .tab = ParamTab::Pedido, .subTab = u"Cancelamento Pedido", .caption = u"Cancelar Automaticamente Pedidos não Adicionados em Romaneio", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"DIAS_CANCELAMENTO_PEDIDO", .tab = ParamTab::Pedido, .subTab = u"Cancelamento Pedido", .caption = u"Após", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"TIPO_VALIDACAO_DATA_ENTREGA", .tab = ParamTab::Pedido, .subTab = u"Data Entrega / Validar Data Entrega no Pedido", .caption = u"Forma de Exceção", .kind = ColumnKind::Choice, .valueType = ValueType::Text, .values = kTipoValidacaoDataEntrega, .readDefault = u"R"},
    {.name = u"VALIDAR_DATA_ENTREGA_PEDIDO", .tab = ParamTab::Pedido, .subTab = u"Data Entrega / Validar Data Entrega no Pedido", .caption = u"Ativar", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"DIAS_MAXIMO_ENTREGA", .tab = ParamTab::Pedido, .subTab = u"Data Entrega", .caption = u"Dias Máximo Entrega", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"TIPO_DIAS_MAXIMO_ENTREGA", .tab = ParamTab::Pedido, .subTab = u"Data Entrega", .caption = u"Dias Máximo Entrega", .kind = ColumnKind::Choice, .valueType = ValueType::Text, .values = kTipoDiasMaximoEntrega, .readDefault = u"C"},
    {.name = u"ID_API_INTEGRACAO_SMS", .tab = ParamTab::Pedido, .subTab = u"Campanha Venda", .caption = u"API SMS", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.INTEGRACAO_API", .refKey = u"ID_INTEGRACAO_API"},
    {.name = u"ID_AUTO_TEXTO_SMS", .tab = ParamTab::Pedido, .subTab = u"Campanha Venda", .caption = u"Auto Texto SMS", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA.AUTO_TEXTO", .refKey = u"ID_AUTO_TEXTO"},
    {.name = u"ID_API_INTEGRACAO_LINK_CURTO", .tab = ParamTab::Pedido, .subTab = u"Campanha Venda", .caption = u"API Encurtador de Link", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.INTEGRACAO_API", .refKey = u"ID_INTEGRACAO_API"},
    {.name = u"LINK_BASE_CAMPANHA_VENDA", .tab = ParamTab::Pedido, .subTab = u"Campanha Venda", .caption = u"Link Base Campanha Venda", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"ID_AUTO_TEXTO_EMAIL_CAMPANHA", .tab = ParamTab::Pedido, .subTab = u"Campanha Venda", .caption = u"Auto Texto E-mail", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA.AUTO_TEXTO", .refKey = u"ID_AUTO_TEXTO"},
    {.name = u"HORA_INICIAL", .tab = ParamTab::Pedido, .subTab = u"Horário Digitação", .caption = u"Hora Inicial", .kind = ColumnKind::Time, .valueType = ValueType::DateTime},
    {.name = u"HORA_FINAL", .tab = ParamTab::Pedido, .subTab = u"Horário Digitação", .caption = u"Hora Final", .kind = ColumnKind::Time, .valueType = ValueType::DateTime},
    {.name = u"ATIVA_HORARIO_PEDIDOS", .tab = ParamTab::Pedido, .subTab = u"Horário Digitação", .caption = u"Ativar regra de horário para Digitação de Pedidos", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ID_AUTO_TEXTO_LIBERACAO_PRECO", .tab = ParamTab::Pedido, .subTab = u"Fechamento Pedido", .caption = u"Auto Texto E-mail", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA.AUTO_TEXTO", .refKey = u"ID_AUTO_TEXTO"},
    {.name = u"CONTA_CORRENTE_FLEX_UTILIZA", .tab = ParamTab::Pedido, .subTab = u"Fechamento Pedido", .caption = u"Utiliza Conta Corrente Flex", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"CONTA_CORRENTE_FLEX_INICIO", .tab = ParamTab::Pedido, .subTab = u"Fechamento Pedido", .caption = u"Data Início", .kind = ColumnKind::Date, .valueType = ValueType::DateTime},
    {.name = u"BLOQUEIA_FORMA_EXPEDICAO", .tab = ParamTab::Pedido, .subTab = u"Forma Expedição", .caption = u"Bloqueia alteração da Forma Expedição", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"DISTRIBUICAO_MARCHANT", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Distribuição de Marchant", .kind = ColumnKind::Choice, .valueType = ValueType::Text, .values = kDistribuicaoMarchant},
    {.name = u"DEVOLUCAO_MERCADORIA", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Devolução Mercadoria", .kind = ColumnKind::Choice, .valueType = ValueType::Text, .values = kDevolucaoMercadoria},
    {.name = u"IMPRIME_TIPO_NOTA", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"ImprimeTipo Nota", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kImprimeTipoNota},
    {.name = u"VENCIMENTO_TITULO_DATA_ENTREGA", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Calcular Vencimento Titulo pela Data Entrega do Pedido Venda", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"IMPORTA_PESOS_PEDIDO", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Importa Pesos do Pedido no Fechamento de Romaneios sem Leitor", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"UTILIZA_PAUTA_TRANSFERENCIA", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Faturar Pedido de Categ.  dos Tipos Transf. e  Outras Operações pela Pauta Fiscal", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ATUALIZA_CUSTO_PEDIDO_FATURADO", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Atualizar Custo do Pedido à partir do Custo Médio", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ATUALIZA_TOTAIS_NOTA_FISCAL", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Atualiza os Totais na Nota Fiscal de Saída", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"TRAVAR_FAT_VALOR_DIVERGENTE", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Travar Faturamento com Valores Divergentes", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"IMP_RASTREAB_COMPROV_ENTREGA", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Imprimir Inf. Rastreabilidade no Comprovante de Entrega", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"IMPRIME_CANHOTO_PENDENTE_FAT", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Imprimir Relação de Canhotos Pendentes por Cliente", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"CANHOTO_PENDENTE_DIAS", .tab = ParamTab::Faturamento, .caption = u"Com quantos dias", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"ATIVAR_CONTROLE_DT_FATURAMENTO", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Ativar Controle Data Faturamento e validar Notas", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"DATA_INICIO_CONTROLE_FAT", .tab = ParamTab::Faturamento, .caption = u"A partir da data", .kind = ColumnKind::Date, .valueType = ValueType::DateTime},
    {.name = u"EXIBIR_PEDIDO_NOTA_AVULSA", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Informar Pedido na Nota Avulsa", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"IMPRIME_IPI_NOTA", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Imprime IPI Nota", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"UTILIZA_FATURAMENTO_COTA", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Utiliza Faturamento por Cota", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"NAO_UTILIZA_CONTA_ESPECPADRAO", .tab = ParamTab::Faturamento, .caption = u"NÃO utilizar cota para Espécie Cobrança preferencial do cliente", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"COTA_FATURAMENTO_ATE", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Limitar Cota de Faturamento até", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0", .readDefault = u"0"},
    {.name = u"COTA_QUANTIDADE_DIAS", .tab = ParamTab::Faturamento, .caption = u"A partir de quantos dias:", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"UTILIZA_PESO_BRUTO", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Imprime Peso Bruto", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"INF_NUMERO_LOTE_PRODUTO", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Informar Número do Lote de Produto", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"IMPRIME_RECIBO_PGTO_ENTREGA", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Imprime Recibo de Pgto no Comprovante de Entrega", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"UTILIZA_SELO_FISCAL", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Utiliza Selo Fiscal", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"PESQUISA_AUTOMATICA_ROMANEIO", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Pesquisa automática de Romaneio no Faturamento", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"VALOR_PAUTA_FIS", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Valor Pauta FIS", .kind = ColumnKind::Number, .valueType = ValueType::Number, .displayFormat = u",0.00"},
    {.name = u"DATA_EMISSAO_IMPOSTOS", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Data Emissão dos Títulos a Pagar de Impostos por data de", .kind = ColumnKind::Choice, .valueType = ValueType::Text, .values = kDataEmissaoImpostos},
    {.name = u"HORA_INICIO_FATURAMENTO", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Hora Início Faturamento", .kind = ColumnKind::Time, .valueType = ValueType::DateTime},
    {.name = u"CASA_DECIMAL_PESO_NFE", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Casas Decimais Peso na Nota", .kind = ColumnKind::List, .valueType = ValueType::Number, .values = kCasaDecimalPesoNfe},
    {.name = u"CASA_DECIMAL_QUANTIDADE_NFE", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Casas Decimais Quantidade da Nota", .kind = ColumnKind::List, .valueType = ValueType::Number, .values = kCasaDecimalQuantidadeNfe, .readDefault = u"0"},
    {.name = u"HORA_SAIDA_FATURAMENTO", .tab = ParamTab::Faturamento, .subTab = u"Parâmetros Faturamento", .caption = u"Hora de Saída Romaneio", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kHoraSaidaFaturamento, .readDefault = u"0"},
    {.name = u"TIPO_CARGA", .tab = ParamTab::Faturamento, .subTab = u"Produto Predominante", .caption = u"Tipo da Carga", .kind = ColumnKind::List, .valueType = ValueType::Text, .refTable = u"VORTA_FIS.V_TIPO_CARGA", .refKey = u"Código"},
    {.name = u"SEQ_PRODUTO_PREDOMINANTE", .tab = ParamTab::Faturamento, .subTab = u"Produto Predominante", .caption = u"Produto Predominante", .kind = ColumnKind::List, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.V_PRODUTO", .refKey = u"SEQUENCIAL_PRODUTO"},
    {.name = u"PREENCHER_CEP_AUTOMATICAMENTE", .tab = ParamTab::Faturamento, .subTab = u"Produto Predominante", .caption = u"Preencher CEP Inicial e Final automaticamente", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0", .readDefault = u"0"},
    {.name = u"CONSISTE_EXPED_PESO_LIQUIDO", .tab = ParamTab::Faturamento, .subTab = u"Fechamento Pedidos Expedição Manual", .caption = u"Ativar Consistência Peso Líquido x Quantidade e Peso Expedido", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ESPECIE", .tab = ParamTab::Faturamento, .subTab = u"Espécie / Série Notas Fiscais", .caption = u"Nota Saída", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"ESPECIE_MATERIA_PRIMA", .tab = ParamTab::Faturamento, .subTab = u"Espécie / Série Notas Fiscais", .caption = u"Nota Entrada / Matéria-Prima", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"ESPECIE_DEVOLUCAO_ENTRADA", .tab = ParamTab::Faturamento, .subTab = u"Espécie / Série Notas Fiscais", .caption = u"Devolução  Entrada Suprimentos", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"ESPECIE_DEVOLUCAO_SAIDA", .tab = ParamTab::Faturamento, .subTab = u"Espécie / Série Notas Fiscais", .caption = u"Devolução Saída", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"SERIE", .tab = ParamTab::Faturamento, .subTab = u"Espécie / Série Notas Fiscais", .caption = u"Nota Saída", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"CONTROLA_NUMERACAO_NOTA", .tab = ParamTab::Faturamento, .subTab = u"Espécie / Série Notas Fiscais", .caption = u"Ativa controle de numeração de notas por espécie e série", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"SERIE_MATERIA_PRIMA", .tab = ParamTab::Faturamento, .subTab = u"Espécie / Série Notas Fiscais", .caption = u"Nota Entrada / Matéria-Prima", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"SERIE_DEVOLUCAO_ENTRADA", .tab = ParamTab::Faturamento, .subTab = u"Espécie / Série Notas Fiscais", .caption = u"Devolução  Entrada Suprimentos", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"SERIE_DEVOLUCAO_SAIDA", .tab = ParamTab::Faturamento, .subTab = u"Espécie / Série Notas Fiscais", .caption = u"Devolução Saída", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"ESPECIE_DEV_MATERIA_PRIMA", .tab = ParamTab::Faturamento, .subTab = u"Espécie / Série Notas Fiscais", .caption = u"Devolução Entrada  Matéria-Prima", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"SERIE_DEV_MATERIA_PRIMA", .tab = ParamTab::Faturamento, .subTab = u"Espécie / Série Notas Fiscais", .caption = u"Devolução Entrada  Matéria-Prima", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"ESPECIE_NFSE", .tab = ParamTab::Faturamento, .subTab = u"Espécie / Série Notas Fiscais", .caption = u"Nota  Serviço", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"SERIE_NFSE", .tab = ParamTab::Faturamento, .subTab = u"Espécie / Série Notas Fiscais", .caption = u"Nota  Serviço", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"ESPECIE_NFE_ENT_PRODUTOR_RURAL", .tab = ParamTab::Faturamento, .subTab = u"Espécie / Série Notas Fiscais", .caption = u"NF-e Entrada Produtor Rural", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"SERIE_NFE_ENT_PRODUTOR_RURAL", .tab = ParamTab::Faturamento, .subTab = u"Espécie / Série Notas Fiscais", .caption = u"NF-e Entrada Produtor Rural", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"SERIE_NFE_SAI_PRODUTOR_RURAL", .tab = ParamTab::Faturamento, .subTab = u"Espécie / Série Notas Fiscais", .caption = u"NF-e Saída Produtor Rural", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"ESPECIE_NFE_SAI_PRODUTOR_RURAL", .tab = ParamTab::Faturamento, .subTab = u"Espécie / Série Notas Fiscais", .caption = u"NF-e Saída Produtor Rural", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"CODIGO_BAIXA_CANCELAMENTO_NOTA", .tab = ParamTab::Faturamento, .subTab = u"Cancelamento Nota", .caption = u"Tipo Baixa", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.TIPO_BAIXA", .refKey = u"CODIGO_TIPO_BAIXA"},
    {.name = u"CODIGO_INSTRUCAO_CANCELAMENTO", .tab = ParamTab::Faturamento, .subTab = u"Cancelamento Nota", .caption = u"Instrução", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.INSTRUCAO_COBRANCA", .refKey = u"CODIGO_INSTRUCAO_COBRANCA"},
    {.name = u"TIPO_MOV_ESTOQUE_CANCELAMENTO", .tab = ParamTab::Faturamento, .subTab = u"Cancelamento Nota", .caption = u"Tipo Mov. Estoque Estorno", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.TIPO_MOVIMENTACAO", .refKey = u"CODIGO_TIPO_MOVIMENTACAO"},
    {.name = u"EXIGE_RECEPCAO_CANCELAMENTO", .tab = ParamTab::Faturamento, .subTab = u"Cancelamento Nota", .caption = u"Exige Recepção Física de Retorno do Estoque no Cancelamento", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"REALIZA_RECEPCAO_AUTO", .tab = ParamTab::Faturamento, .subTab = u"Cancelamento Nota", .caption = u"Realiza retorno automático do Estoque", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ID_AUTO_TEXTO_EXPED_FAT_EMAIL", .tab = ParamTab::Faturamento, .subTab = u"Arquivo Expedição", .caption = u"Auto Texto", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA.AUTO_TEXTO", .refKey = u"ID_AUTO_TEXTO"},
    {.name = u"PASTA_DESTINO_NFE", .tab = ParamTab::Faturamento, .subTab = u"Nota Fiscal Eletrônica / Geral", .caption = u"Destino", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"VERSAO_XML_NFE", .tab = ParamTab::Faturamento, .subTab = u"Nota Fiscal Eletrônica / Geral", .caption = u"Versão XML", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"IDENTIFICACAO_AMBIENTE_NFE", .tab = ParamTab::Faturamento, .subTab = u"Nota Fiscal Eletrônica / Geral", .caption = u"Identificação Ambiente", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kIdentificacaoAmbienteNfe},
    {.name = u"FORMATO_IMPRESSAO_DANFE", .tab = ParamTab::Faturamento, .subTab = u"Nota Fiscal Eletrônica / Geral", .caption = u"Formato DANFE", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kFormatoImpressaoDanfe},
    {.name = u"VERSAO_PROCESSO_EMISSAO_NFE", .tab = ParamTab::Faturamento, .subTab = u"Nota Fiscal Eletrônica / Geral", .caption = u"Versão proc.", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"IP_NFE", .tab = ParamTab::Faturamento, .subTab = u"Nota Fiscal Eletrônica / Geral", .caption = u"IP", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"PORTA_NFE", .tab = ParamTab::Faturamento, .subTab = u"Nota Fiscal Eletrônica / Geral", .caption = u"Porta", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"TIPO_EMISSOR", .tab = ParamTab::Faturamento, .subTab = u"Nota Fiscal Eletrônica / Geral", .caption = u"Emissor", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kTipoEmissor},
    {.name = u"IMPRIME_DANFE_CONFERENCIA", .tab = ParamTab::Faturamento, .subTab = u"Nota Fiscal Eletrônica / Geral", .caption = u"Imprime DANFE Conferência", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"IMPRIME_NOTA_AVULSA_PAPEL", .tab = ParamTab::Faturamento, .subTab = u"Nota Fiscal Eletrônica / Geral", .caption = u"Imprimir Nota Saída Serviço em Formulário", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"NFE_TARJA_CANCELADA", .tab = ParamTab::Faturamento, .subTab = u"Nota Fiscal Eletrônica / Geral", .caption = u"Imprimir Tarja de NFe Cancelada", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"IMPRIME_DOCUMENTO_PDF", .tab = ParamTab::Faturamento, .subTab = u"Nota Fiscal Eletrônica / Geral", .caption = u"Imprimir NFe - Formato PDF", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"NAO_ENVIAR_TRANSP_OP_INTERMUN", .tab = ParamTab::Faturamento, .subTab = u"Nota Fiscal Eletrônica / Geral", .caption = u"Não enviar grupo Transporte nas operações Intermunicipais", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"PERMITE_CONTIGENCIA_FSDA", .tab = ParamTab::Faturamento, .subTab = u"Nota Fiscal Eletrônica / Geral", .caption = u"Permite utilizar contingência FSDA", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"UTILIZA_NFE", .tab = ParamTab::Faturamento, .subTab = u"Nota Fiscal Eletrônica / Geral", .caption = u"Nota Fiscal Eletrônica", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"GERAR_CONTRIBUICAO_FUNDEINFRA", .tab = ParamTab::Faturamento, .subTab = u"Fundeinfra", .caption = u"Gerar Título Pagar Recolhimento Fundeinfra", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"TIPO_IMPOSTO_FUNDEINFRA", .tab = ParamTab::Faturamento, .subTab = u"Fundeinfra", .caption = u"Tipo Imposto", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIS.TIPO_IMPOSTO", .refKey = u"CODIGO_TIPO_IMPOSTO"},
    {.name = u"CONTA_CONTABIL_FUNDEINFRA", .tab = ParamTab::Faturamento, .subTab = u"Fundeinfra", .caption = u"Conta Contábil", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"FORNECEDOR_FUNDEINFRA", .tab = ParamTab::Faturamento, .subTab = u"Fundeinfra", .caption = u"Fornecedor", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"ESPECIE_FUNDEINFRA", .tab = ParamTab::Faturamento, .subTab = u"Fundeinfra", .caption = u"Espécie", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"EMPRESA_LOCAL_FUNDEINFRA", .tab = ParamTab::Faturamento, .subTab = u"Fundeinfra", .caption = u"Empresa Local", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"OBJETO_CUSTO_FUNDEINFRA", .tab = ParamTab::Faturamento, .subTab = u"Fundeinfra", .caption = u"Objeto Custo", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"PREFIXO_DOCUMENTO_FUNDEINFRA", .tab = ParamTab::Faturamento, .subTab = u"Fundeinfra", .caption = u"Prefixo Documento", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"DIAS_VENCIMENTO_FUNDEINFRA", .tab = ParamTab::Faturamento, .subTab = u"Fundeinfra", .caption = u"Dia Vencimento", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"VENCIMENTO_PROX_MES_FUNDEINFRA", .tab = ParamTab::Faturamento, .subTab = u"Fundeinfra", .caption = u"Vencimento no Próximo Mês", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"RECOLHIMENTO_FUNDEINFRA", .tab = ParamTab::Faturamento, .subTab = u"Fundeinfra", .caption = u"Recolhimento", .kind = ColumnKind::Choice, .valueType = ValueType::Text, .values = kRecolhimentoFundeinfra},
    {.name = u"GERA_ESTOQUE_IMPORTACAO_NOTA", .tab = ParamTab::Faturamento, .subTab = u"Importação Nota Saída (Genérica)", .caption = u"Gerar Saída do Estoque", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ALMOXARIFADO_ESTOQUE_NOTA", .tab = ParamTab::Faturamento, .subTab = u"Importação Nota Saída (Genérica)", .caption = u"Almoxarifado", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.ALMOXARIFADO", .refKey = u"CODIGO_ALMOXARIFADO"},
    {.name = u"TIPO_MOVIMENTACAO_IMPORTACAO", .tab = ParamTab::Faturamento, .subTab = u"Importação Nota Saída (Genérica)", .caption = u"Tipo Movimentação", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.TIPO_MOVIMENTACAO", .refKey = u"CODIGO_TIPO_MOVIMENTACAO"},
    {.name = u"DADOS_ADICIONAIS_DANFE", .tab = ParamTab::Faturamento, .subTab = u"Dados Adicionais Danfe", .kind = ColumnKind::Memo, .valueType = ValueType::LargeText},
    {.name = u"INCLUIR_LINHA_DIGITAVEL_DANFE", .tab = ParamTab::Faturamento, .subTab = u"Dados Adicionais Danfe", .caption = u"Incluir Linha Digitável do Boleto (Disponível para Boletos Norvanta)", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"NAO_IMPRIMIR_INF_COMP_IMPOSTOS", .tab = ParamTab::Faturamento, .subTab = u"Dados Adicionais Danfe", .caption = u"Não incluir resumo de impostos nas informações complementares (ICMS,PIS/COFINS)", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"OBSERVACAO_NOTA_PAUTA", .tab = ParamTab::Faturamento, .subTab = u"Observações Nota", .caption = u"Observação para Notas na Pauta", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"OBSERVACAO_CORPO_NOTA", .tab = ParamTab::Faturamento, .subTab = u"Observações Nota", .kind = ColumnKind::Memo, .valueType = ValueType::LargeText},
    {.name = u"OBSERVACAO_LOCAL_ENTREGA", .tab = ParamTab::Faturamento, .subTab = u"Observações Nota", .caption = u"Observação Local de Entrega", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"ATRIBUIR_MOD_FRETE", .tab = ParamTab::Faturamento, .subTab = u"Frete / Geral", .caption = u"Atribuir Modalidade Frete", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kAtribuirModFrete},
    {.name = u"RETENCAO_ICMS_FRETE", .tab = ParamTab::Faturamento, .subTab = u"Frete / Geral", .caption = u"Gerar Retenção ICMS Frete sobre operações Interestaduais", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"RETENCAO_ICMS_FRETE_ALIQUOTA", .tab = ParamTab::Faturamento, .subTab = u"Frete / Geral", .caption = u"Aliquota", .kind = ColumnKind::Number, .valueType = ValueType::Number, .displayFormat = u"##0.00"},
    {.name = u"RETENCAO_ICMS_FRETE_CFOP", .tab = ParamTab::Faturamento, .subTab = u"Frete / Geral", .caption = u"CFOP", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.NATUREZA_OPERACAO", .refKey = u"CODIGO_NATUREZA_OPERACAO"},
    {.name = u"IMPRIME_ICMS_FRETE_NOTA", .tab = ParamTab::Faturamento, .subTab = u"Frete / Geral", .caption = u"Imprime ICMS Frete nas Observações da Nota", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"CALCULA_FRETE_AUTOMATICO", .tab = ParamTab::Faturamento, .subTab = u"Frete / Geral", .caption = u"Calcular valor Frete Automáticamente conforme Tabela de Preço Frete", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"FECHAMENTO_FRETE_FATURAMENTO", .tab = ParamTab::Faturamento, .subTab = u"Frete / Geral", .caption = u"Realizar Fechamento de Frete no Faturamento", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"FRETE_PADRAO", .tab = ParamTab::Faturamento, .subTab = u"Frete / Geral", .caption = u"Modalidade de Frete Padrão", .kind = ColumnKind::List, .valueType = ValueType::Text, .refTable = u"VORTA_FIS.MODALIDADE_FRETE_NFE", .refKey = u"CODIGO_MODALIDADE_FRETE"},
    {.name = u"UTILIZA_FRETE_PEDIDO", .tab = ParamTab::Faturamento, .subTab = u"Frete / Geral", .caption = u"Informar valor Frete no Pedido (Aplicável somente para Modalidade igual 0 e 3)", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"EXIBE_VALOR_FRETE_NFE", .tab = ParamTab::Faturamento, .subTab = u"Frete / Geral", .caption = u"Imprimir Valor Frete nas Observações Adicionais da NFe", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"DESCONSIDERA_FRETE_BASE_IPI", .tab = ParamTab::Faturamento, .subTab = u"Frete / Geral", .caption = u"Desconsiderar o Valor do Frete na Base de Cálculo do IPI", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0", .readDefault = u"0"},
    {.name = u"EMPENHO_FRETE", .tab = ParamTab::Frete, .subTab = u"Entradas - CTRC / Títulos a Pagar", .caption = u"Empenho/ Conta Contábil", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_GER.EMPENHO", .refKey = u"CODIGO_EMPENHO"},
    {.name = u"CODIGO_EMPRESA_LOCAL", .tab = ParamTab::Frete, .subTab = u"Entradas - CTRC / Títulos a Pagar", .caption = u"Código Empresa Local", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIS.EMPRESA", .refKey = u"CODIGO_EMPRESA"},
    {.name = u"ESPECIE_NOTA_FRETE", .tab = ParamTab::Frete, .subTab = u"Entradas - CTRC / Notas de Entrada", .caption = u"Espécie", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"SERIE_NOTA_FRETE", .tab = ParamTab::Frete, .subTab = u"Entradas - CTRC / Notas de Entrada", .caption = u"Série", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"CATEGORIA_FRETE_VENDA", .tab = ParamTab::Frete, .subTab = u"Entradas - CTRC / Notas de Entrada", .caption = u"Categoria Venda", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.CATEGORIA_NOTA_ENTRADA", .refKey = u"SEQUENCIAL_CATEGORIA_ENTRADA"},
    {.name = u"CATEGORIA_FRETE_TRANSFERENCIA", .tab = ParamTab::Frete, .subTab = u"Entradas - CTRC / Notas de Entrada", .caption = u"Categoria Transferência", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.CATEGORIA_NOTA_ENTRADA", .refKey = u"SEQUENCIAL_CATEGORIA_ENTRADA"},
    {.name = u"OBSERVACAO_NOTA_FRETE", .tab = ParamTab::Frete, .subTab = u"Entradas - CTRC / Notas de Entrada", .caption = u"Observação", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"FORNECEDOR_FRETE", .tab = ParamTab::Frete, .subTab = u"Entradas - CTRC / Notas de Entrada", .caption = u"Fornecedor do Frete", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.FORNECEDOR", .refKey = u"CODIGO_FORNECEDOR"},
    {.name = u"FORNECEDOR_TITULO_FRETE", .tab = ParamTab::Frete, .subTab = u"Entradas - CTRC / Notas de Entrada", .caption = u"Fornecedor Nota/Titulo", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.FORNECEDOR", .refKey = u"CODIGO_FORNECEDOR"},
    {.name = u"FORNECEDOR_IMPORT_FRETE", .tab = ParamTab::Frete, .subTab = u"Entradas - CTRC / Notas de Entrada", .caption = u"Fornecedor para Importação", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.FORNECEDOR", .refKey = u"CODIGO_FORNECEDOR"},
    {.name = u"GERAR_RECEBER_FRETE_TERCEIRO", .tab = ParamTab::Frete, .subTab = u"Saídas - CTRC / Título a Receber", .caption = u"Gerar Título Receber de Terceiros", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"CODIGO_EMPRESA_LOCAL_RECEBER", .tab = ParamTab::Frete, .subTab = u"Saídas - CTRC / Título a Receber", .caption = u"Código Empresa Local", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIS.EMPRESA", .refKey = u"CODIGO_EMPRESA"},
    {.name = u"CODIGO_INDICE_TITULO_FRETE", .tab = ParamTab::Frete, .subTab = u"Saídas - CTRC / Título a Receber", .caption = u"Moeda", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.INDICE", .refKey = u"CODIGO_INDICE"},
    {.name = u"EMPENHO_RECEBER_DE_FRETE", .tab = ParamTab::Frete, .subTab = u"Saídas - CTRC / Título a Receber", .caption = u"Empenho Dentro do Estado", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_GER.EMPENHO", .refKey = u"CODIGO_EMPENHO"},
    {.name = u"EMPENHO_RECEBER_FE_FRETE", .tab = ParamTab::Frete, .subTab = u"Saídas - CTRC / Título a Receber", .caption = u"Empenho Fora do Estado", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_GER.EMPENHO", .refKey = u"CODIGO_EMPENHO"},
    {.name = u"OBJETO_CUSTO_RECEBER_FRETE", .tab = ParamTab::Frete, .subTab = u"Saídas - CTRC / Título a Receber", .caption = u"Objeto de Custo", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_GER.OBJETO_CUSTO", .refKey = u"CODIGO_OBJETO_CUSTO"},
    {.name = u"ESPECIE_COBRANCA_FRETE", .tab = ParamTab::Frete, .subTab = u"Saídas - CTRC / Título a Receber", .caption = u"Espécie Cobrança", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.ESPECIE_COBRANCA", .refKey = u"ID_ESPECIE_COBRANCA"},
    {.name = u"CODIGO_AGENTE_RECEBER_FRETE", .tab = ParamTab::Frete, .subTab = u"Saídas - CTRC / Título a Receber", .caption = u"Agente", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.REPRESENTANTE", .refKey = u"CODIGO_REPRESENTANTE"},
    {.name = u"SEQUENCIAL_ESPECIE_TIT_FRETE", .tab = ParamTab::Frete, .subTab = u"Saídas - CTRC / Título a Receber", .caption = u"Espécie Título", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.ESPECIE_TITULO", .refKey = u"SEQUENCIAL_ESPECIE_TITULO"},
    {.name = u"ICMS_PAGO_TOMADOR", .tab = ParamTab::Frete, .subTab = u"Saídas - CTRC / Notas de Saída", .caption = u"ICMS pago pelo tomador do serviço", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"CREDITA_ICMS_FRETE", .tab = ParamTab::Frete, .subTab = u"Saídas - CTRC / Notas de Saída", .caption = u"Credita ICMS", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"CATEGORIA_FRETE_SAIDA", .tab = ParamTab::Frete, .subTab = u"Saídas - CTRC / Notas de Saída", .caption = u"Categoria Saída", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.CATEGORIA_PEDIDO", .refKey = u"SEQUENCIAL_CATEGORIA_PEDIDO"},
    {.name = u"OBSERVACAO_CTRC", .tab = ParamTab::Frete, .subTab = u"Observação", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"VERSAO_PROCESSO_CTE", .tab = ParamTab::Frete, .subTab = u"CT-e", .caption = u"Versão Processo", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"VERSAO_LAYOUT_CTE", .tab = ParamTab::Frete, .subTab = u"CT-e", .caption = u"Versão XML", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"IDENTIFICACAO_AMBIENTE_CTE", .tab = ParamTab::Frete, .subTab = u"CT-e", .caption = u"Identificação Ambiente", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kIdentificacaoAmbienteCte},
    {.name = u"IMPRIME_DACTE_CONFERENCIA", .tab = ParamTab::Frete, .subTab = u"CT-e", .caption = u"Imprime DACTE de Conferência", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"MODELO_CTE", .tab = ParamTab::Frete, .subTab = u"CT-e", .caption = u"Modelo", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"SERIE_CTE", .tab = ParamTab::Frete, .subTab = u"CT-e", .caption = u"Série", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"UTILIZA_CTE", .tab = ParamTab::Frete, .subTab = u"CT-e", .caption = u"Conhecimento de Transporte Eletrônico", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"OBRIGATORIO_MOTORISTA_CTE", .tab = ParamTab::Frete, .subTab = u"CT-e", .caption = u"Valida Campos Obrigatórios do Motorista", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"OBRIGATORIO_VEICULO_CTE", .tab = ParamTab::Frete, .subTab = u"CT-e", .caption = u"Valida Campos Obrigatórios do Veículo", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"CODIGO_INSTRUCAO_COBRANCA", .tab = ParamTab::Frete, .subTab = u"CT-e", .caption = u"Inst. de Cobrança", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.INSTRUCAO_COBRANCA", .refKey = u"CODIGO_INSTRUCAO_COBRANCA"},
    {.name = u"CONTROLA_CTRC_EMPRESA", .tab = ParamTab::Frete, .caption = u"Controle de CTRC por Empresa", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"CFOP_FRETE_DE", .tab = ParamTab::Frete, .subTab = u"Natureza Operação - CTRC", .caption = u"Dentro do Estado", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.NATUREZA_OPERACAO", .refKey = u"CODIGO_NATUREZA_OPERACAO"},
    {.name = u"CFOP_FRETE_FE", .tab = ParamTab::Frete, .subTab = u"Natureza Operação - CTRC", .caption = u"Fora do Estado", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.NATUREZA_OPERACAO", .refKey = u"CODIGO_NATUREZA_OPERACAO"},
    {.name = u"CFOP_NOTA_FRETE_DE", .tab = ParamTab::Frete, .subTab = u"Natureza Operação - Nota de Entrada", .caption = u"Dentro do Estado", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.NATUREZA_OPERACAO", .refKey = u"CODIGO_NATUREZA_OPERACAO"},
    {.name = u"CFOP_NOTA_FRETE_FE", .tab = ParamTab::Frete, .subTab = u"Natureza Operação - Nota de Entrada", .caption = u"Fora do Estado", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.NATUREZA_OPERACAO", .refKey = u"CODIGO_NATUREZA_OPERACAO"},
    {.name = u"FRETE_RPA", .tab = ParamTab::Frete, .subTab = u"Fechamento Frete de Venda", .caption = u"Fechamento com RPA", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"PESO_BRUTO_NOTA_FRETE", .tab = ParamTab::Frete, .subTab = u"Fechamento Frete de Venda", .caption = u"Utiliza peso bruto da nota no cálculo do frete", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"VALIDA_CANHOTO_FRETE", .tab = ParamTab::Frete, .subTab = u"Fechamento Frete de Venda", .caption = u"Validar Recebimento de Canhoto no Fechamento do Frete", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"TAXA_ENTREGA_SETOR", .tab = ParamTab::Frete, .subTab = u"Fechamento Frete de Venda", .caption = u"Calcular Taxa Entrega por Setor", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ID_AUTO_TEXTO_LOGISTICA", .tab = ParamTab::Frete, .subTab = u"Fechamento Frete de Venda", .caption = u"Auto Texto E-mail", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA.AUTO_TEXTO", .refKey = u"ID_AUTO_TEXTO"},
    {.name = u"TIPO_EXPEDICAO", .tab = ParamTab::Expedicao, .subTab = u"Tipo Expedição", .caption = u"Tipo Expedição", .kind = ColumnKind::Choice, .valueType = ValueType::Text, .values = kTipoExpedicao},
    {.name = u"UTILIZA_ETIQUETA_RAST", .tab = ParamTab::Expedicao, .subTab = u"Tipo Expedição", .caption = u"Utiliza Etiqueta Rastreabilidade", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"TIPO_BALANCA_EXPEDICAO", .tab = ParamTab::Expedicao, .subTab = u"Tipo Balança", .caption = u"Tipo Balança", .kind = ColumnKind::Choice, .valueType = ValueType::Text, .values = kTipoBalancaExpedicao},
    {.name = u"FECHAMENTO_EXPEDICAO", .tab = ParamTab::Expedicao, .subTab = u"Execução Fechamento", .caption = u"Execução Fechamento", .kind = ColumnKind::Choice, .valueType = ValueType::Text, .values = kFechamentoExpedicao},
    {.name = u"UTILIZA_CONTROLE_CSN", .tab = ParamTab::Expedicao, .subTab = u"Execução Fechamento", .caption = u"Utiliza Controle de Certificado", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0", .readDefault = u"0"},
    {.name = u"IMPRESSAO_ETIQUETA_AUTOMATICO", .tab = ParamTab::Expedicao, .subTab = u"Outros", .caption = u"Imprime Etiqueta Automático", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"EXIBE_OPCAO_NAO_ACEITA_ENCERRA", .tab = ParamTab::Expedicao, .subTab = u"Outros", .caption = u"Exibe Opção \"Não Aceita o Produto e Encerra\", nas Mensagens de Peso fora do limite", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"IMPRIME_PESO_BRUTO_ROMANEIO", .tab = ParamTab::Expedicao, .subTab = u"Outros", .caption = u"Imprime o Peso Bruto no Romaneio de Expedição", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"SOLICITA_PLACA_EXPEDICAO", .tab = ParamTab::Expedicao, .subTab = u"Outros", .caption = u"Solicita Placa do Caminhão na Expedição", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"TRAVA_DATA_VALIDADE_EXPEDICAO", .tab = ParamTab::Expedicao, .subTab = u"Outros", .caption = u"Bloqueia Expedição de Produtos com Data Validade inferior ao prazo de entrega", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"LIMITE_DIAS_ENTREGA", .tab = ParamTab::Expedicao, .caption = u"A partir de quantos dias:", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"EXPEDE_PRODUTO_TERCEIRO", .tab = ParamTab::Expedicao, .subTab = u"Outros", .caption = u"Expede Produto de Terceiro", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"UTILIZA_DATA_PRODUCAO_RECEPCAO", .tab = ParamTab::Expedicao, .subTab = u"Outros", .caption = u"Validar Data Produção", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"DESAB_ESTABILIZACAO_PESAGEM", .tab = ParamTab::Expedicao, .subTab = u"Outros", .caption = u"Desabilitar Estabilização Balança na Pesagem  Manual", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"IMPRIMIR_DATA_ABATE_ETIQUETA", .tab = ParamTab::Expedicao, .subTab = u"Outros", .caption = u"Imprimir Data de Abate na Expedição", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"VALIDAR_SEXO_PRODUTO_EXPEDICAO", .tab = ParamTab::Expedicao, .subTab = u"Outros", .caption = u"Validar Sexo do Produto com Etiqueta da Rastreabilidade", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"SOLICITA_DATA_ABATE", .tab = ParamTab::Expedicao, .subTab = u"Outros", .caption = u"Informar Data Abate na Expedição por Balança", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"MANTER_MARCADO_F4_EXPEDICAO", .tab = ParamTab::Expedicao, .subTab = u"Outros", .caption = u"Manter Marcado \"F4 - Leitura Etiqueta\" na Expedição após cada Pesagem", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"EXIBE_PROD_EXPEDICAO", .tab = ParamTab::Expedicao, .subTab = u"Outros", .caption = u"Imprimir os Itens da Composição no Relatório de Conferência Expedição", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"EXIBE_PROD_PAI_COMPOSICAO", .tab = ParamTab::Expedicao, .subTab = u"Outros", .caption = u"Imprimir itens \"Pai\" da composição no Mapa Entrega/Comprovante Entrega", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0", .readDefault = u"0"},
    {.name = u"REVALIDAR_VALOR_PEDIDO_MIN_EXP", .tab = ParamTab::Expedicao, .subTab = u"Outros", .caption = u"Revalidar Valor Pedido Mínimo no Encerramento da Expedição", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0", .readDefault = u"0"},
    {.name = u"EXPEDICAO_MANUAL_SIMPLIFICADA", .tab = ParamTab::Expedicao, .subTab = u"Outros", .caption = u"Ativar o processo simplificado de expedição manual no faturamento", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0", .readDefault = u"0"},
    {.name = u"PESO_MINIMO_EXPEDICAO", .tab = ParamTab::Expedicao, .subTab = u"Peso", .caption = u"Mínimo (%)", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"PESO_MAXIMO_EXPEDICAO", .tab = ParamTab::Expedicao, .subTab = u"Peso", .caption = u"Máximo (%)", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"PESO_LIMITE_EXPEDICAO", .tab = ParamTab::Expedicao, .subTab = u"Peso", .caption = u"Limite (%)", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"IMPRIME_ETQ_CLIENTE_EXPEDICAO", .tab = ParamTab::Expedicao, .subTab = u"Imprimir Etiqueta de Identificação do Cliente a cada caixa Expedida", .caption = u"Forma de Impressão", .kind = ColumnKind::Choice, .valueType = ValueType::Text, .values = kImprimeEtqClienteExpedicao},
    {.name = u"LAYOUT_ETQ_CLIENTE_EXPEDICAO", .tab = ParamTab::Expedicao, .subTab = u"Imprimir Etiqueta de Identificação do Cliente a cada caixa Expedida", .caption = u"Layout Etiqueta", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.LAYOUT_EXP", .refKey = u"ID_LAYOUT_EXP"},
    {.name = u"UTILIZA_LAYOUT_CARNE_OSSO_EXP", .tab = ParamTab::Expedicao, .subTab = u"Imprimir Etiqueta de Identificação do Cliente a cada caixa Expedida", .caption = u"Utiliza Layout Específico para Carne com Osso", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"LAYOUT_CLIENTE_CARNE_OSSO", .tab = ParamTab::Expedicao, .caption = u"Layout Etiqueta", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.LAYOUT_EXP", .refKey = u"ID_LAYOUT_EXP"},
    {.name = u"ID_AUTO_TEXTO_TARA_LOGISTICA", .tab = ParamTab::Expedicao, .subTab = u"Divergência de Tara", .caption = u"Auto Texto", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA.AUTO_TEXTO", .refKey = u"ID_AUTO_TEXTO"},
    {.name = u"EMAIL_DEST_TARA_LOGISTICA", .tab = ParamTab::Expedicao, .subTab = u"Divergência de Tara", .caption = u"Destinatário", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"ID_AUTO_TEXTO_EXPED_LOGISTICA", .tab = ParamTab::Expedicao, .subTab = u"Capacidade Excedida", .caption = u"Auto Texto", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA.AUTO_TEXTO", .refKey = u"ID_AUTO_TEXTO"},
    {.name = u"EMAIL_DEST_EXPED_LOGISTICA", .tab = ParamTab::Expedicao, .subTab = u"Capacidade Excedida", .caption = u"Destinatário", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"DIAS_ALERTA_PEPS", .tab = ParamTab::Expedicao, .subTab = u"Controle FIFO/ FEFO", .caption = u"Quantidade dias Alerta", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"DIAS_BLOQUEIO_PEPS", .tab = ParamTab::Expedicao, .subTab = u"Controle FIFO/ FEFO", .caption = u"Quantidade dias Bloqueio", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"INCLUIR_DEVOLUCAO_PEPS", .tab = ParamTab::Expedicao, .subTab = u"Controle FIFO/ FEFO", .caption = u"Considerar caixas de devoluções no controle", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"TIPO_MOV_ARMAZENAGEM", .tab = ParamTab::Expedicao, .subTab = u"Armazenagem Terceiros", .caption = u"Mov. Entrada Estoque Armazem", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.TIPO_MOVIMENTACAO", .refKey = u"CODIGO_TIPO_MOVIMENTACAO"},
    {.name = u"UTILIZA_REMESSA_ARMAZENAGEM", .tab = ParamTab::Expedicao, .subTab = u"Armazenagem Terceiros", .caption = u"Remessa Armazenagem Central Logística", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"DIRETORIO_ARQUIVO_ARMAZENAGEM", .tab = ParamTab::Expedicao, .caption = u"Diretório Padrão Troca Arquivos", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"TIPO_MOV_DEV_ARMAZEM", .tab = ParamTab::Expedicao, .caption = u"Mov. Devolução Estoque Armazenagem", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.TIPO_MOVIMENTACAO", .refKey = u"CODIGO_TIPO_MOVIMENTACAO"},
    {.name = u"PESO_MINIMO_BALANCAO", .tab = ParamTab::Expedicao, .subTab = u"Balanção X Carregamento", .caption = u"Limite Peso Menor (Kg)", .kind = ColumnKind::Number, .valueType = ValueType::Number, .displayFormat = u"###,###,##0"},
    {.name = u"PESO_MAXIMO_BALANCAO", .tab = ParamTab::Expedicao, .subTab = u"Balanção X Carregamento", .caption = u"Limite Peso Maior (Kg)", .kind = ColumnKind::Number, .valueType = ValueType::Number, .displayFormat = u"###,###,##0"},
    {.name = u"TARA_MAXIMA_BALANCAO", .tab = ParamTab::Expedicao, .subTab = u"Balanção X Carregamento", .caption = u"Limite Tara Maior (Kg)", .kind = ColumnKind::Number, .valueType = ValueType::Number, .displayFormat = u"###,###,##0"},
    {.name = u"TARA_MINIMA_BALANCAO", .tab = ParamTab::Expedicao, .subTab = u"Balanção X Carregamento", .caption = u"Limite Tara Menor (Kg)", .kind = ColumnKind::Number, .valueType = ValueType::Number, .displayFormat = u"###,###,##0"},
    {.name = u"PESO_MEDIO_PALLET", .tab = ParamTab::Expedicao, .subTab = u"Balanção X Carregamento", .caption = u"Peso Médio Pallet (Kg)", .kind = ColumnKind::Number, .valueType = ValueType::Number, .displayFormat = u"###,###,##0.000"},
    {.name = u"PESO_MEDIO_GANCHO", .tab = ParamTab::Expedicao, .subTab = u"Balanção X Carregamento", .caption = u"Peso Médio Gancho (Kg)", .kind = ColumnKind::Number, .valueType = ValueType::Number, .displayFormat = u"###,###,##0.000"},
    {.name = u"PERCENTUAL_TOLERANCIA_TARA", .tab = ParamTab::Expedicao, .subTab = u"Diversos", .caption = u"Tolerância Tara (%)", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"PERCENTUAL_TOLERANCIA_CARGA", .tab = ParamTab::Expedicao, .subTab = u"Diversos", .caption = u"Tolerância Carga sobre Capacidade (%)", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"PERMITE_PESAGEM_MULT_ROMANEIO", .tab = ParamTab::Expedicao, .subTab = u"Diversos", .caption = u"Permite Selecionar a Pesagem em mais de um Romaneio", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"CONFIRMA_PESO_EXPEDICAO_TENDAL", .tab = ParamTab::Expedicao, .subTab = u"Expedição Tendal", .caption = u"Utilizar Confirmação de Peso na Expedição de Tendal", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"UTILIZA_AREA_SEPARACAO", .tab = ParamTab::Expedicao, .subTab = u"Ordem Separação", .caption = u"Utiliza Área de Separação", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ID_CAMARA_SEPARACAO", .tab = ParamTab::Expedicao, .caption = u"Câmara", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.CAMARA", .refKey = u"ID_CAMARA"},
    {.name = u"DIVIDIR_PROCESSO_SEPARACAO", .tab = ParamTab::Expedicao, .subTab = u"Ordem Separação", .caption = u"Dividir Processo de Separação (Peso Fixo e Variável)", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"DIVIDIR_SEPARACAO_POR_GRUPO", .tab = ParamTab::Expedicao, .subTab = u"Ordem Separação", .caption = u"Dividir processo por Grupo de Separação", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ID_LAYOUT_ETQ_CARRINHO", .tab = ParamTab::Expedicao, .subTab = u"Ordem Separação", .caption = u"Layout Etiqueta Carrinho", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.LAYOUT_EXP", .refKey = u"ID_LAYOUT_EXP"},
    {.name = u"ID_LAYOUT_ETQ_CLIENTE", .tab = ParamTab::Expedicao, .subTab = u"Ordem Separação", .caption = u"Layout Etiqueta Cliente", .kind = ColumnKind::List, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.LAYOUT_EXP", .refKey = u"ID_LAYOUT_EXP"},
    {.name = u"TIPO_TAMANHO_ETIQUETA_LOTE", .tab = ParamTab::Expedicao, .subTab = u"Ordem Separação", .caption = u"Tamanho Carrinho (Peso Fixo)", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kTipoTamanhoEtiquetaLote},
    {.name = u"QUANTIDADE_ITENS_ETQ_LOTE", .tab = ParamTab::Expedicao, .caption = u"Quantidade (Ítens)", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"SEPARACAO_PRODUTOS_POR_LOTE", .tab = ParamTab::Expedicao, .subTab = u"Ordem Separação", .caption = u"Separação de Produtos por Lote", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kSeparacaoProdutosPorLote, .readDefault = u"0"},
    {.name = u"TIPO_TAMANHO_CARRINHO", .tab = ParamTab::Expedicao, .subTab = u"Ordem Separação", .caption = u"Tamanho Carrinho (Peso Variável)", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kTipoTamanhoCarrinho},
    {.name = u"QUANTIDADE_ITENS_CARRINHO", .tab = ParamTab::Expedicao, .caption = u"Quantidade (Ítens)", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"UTILIZA_ETIQUETA_VEICULO", .tab = ParamTab::Expedicao, .subTab = u"Embarque", .caption = u"Utiliza etiqueta de Identificação do Veículo", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ID_LAYOUT_ETQ_CAMINHAO", .tab = ParamTab::Expedicao, .caption = u"Layout Etiqueta", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.LAYOUT_EXP", .refKey = u"ID_LAYOUT_EXP"},
    {.name = u"FORMA_CONFERENCIA_EMBARQUE", .tab = ParamTab::Expedicao, .subTab = u"Embarque", .caption = u"Forma Conferência", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kFormaConferenciaEmbarque},
    {.name = u"PERMISSAO_ESTACAO_EXPEDICAO", .tab = ParamTab::Expedicao, .subTab = u"Permissão por Estação de Trabalho", .caption = u"Utiliza Permissão por Estação de Trabalho", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ID_PALLET_RECEPCAO_PRODUTO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Pallet", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"TARA_RECEPCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Utiliza Tara na Recepção", .kind = ColumnKind::FlagValues, .valueType = ValueType::Text, .checkedValue = u"P", .uncheckedValue = u"B"},
    {.name = u"OBRIGATORIO_ORDEM_COMPRA", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Obrigatório informar Ordem de Compra nas Entradas", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"OBRIGATORIO_DOCUMENTO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Obrigatório existir Documento Fiscal Cadastrado", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"SCANNER_RECEPCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Utiliza Scanner Serial", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"SOLICITA_PLACA_RECEPCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Solicita Placa do Caminhão", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ARREDONDA_PESO_GANCHEIRA", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Arredonda Peso das Gancheiras", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"PALLETIZA_AUTOMATICO_RECEPCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Palletizar automaticamente produtos de Linhas que obrigam Palletização", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ID_LAYOUT_TESTEIRA_RECEPCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Layout Testeira", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.LAYOUT_EXP", .refKey = u"ID_LAYOUT_EXP"},
    {.name = u"ID_LAYOUT_TENDAL_RECEPCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Layout Tendal", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.LAYOUT_EXP", .refKey = u"ID_LAYOUT_EXP"},
    {.name = u"UTILIZA_LEITURA_ETQ_FORNECEDOR", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Utiliza Leitura de Etiqueta de Fornecedor", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"CONFIRMAR_PESO_TRANSFERENCIA", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Utilizar Confirmação de Peso na Transferência de Produtos Tendal", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"SOLICITA_PECUARISTA_RECEPCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Solicita Pecuarista na Recepção de Compra de Produtos", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"OBRIG_INF_TRANSP_RECEPCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Obrigatório Informar Transportadora", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"VALIDA_DOC_REC_TRANSF_PRODUTO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Validar Documento de acordo com a Consistência Entrada Produto", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ALMOXARIFADO_PADRAO_RECEPCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Almoxarifado", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.ALMOXARIFADO", .refKey = u"CODIGO_ALMOXARIFADO"},
    {.name = u"UTILIZA_ALMOX_PADRAO_RECEPCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Utiliza Almoxarifado Padrão", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"UTILIZA_TRANSF_PROD_RASTREADO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Utiliza Transferência de Produtos Rastreados", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"OBRIGA_QTDE_PECAS_RECEPCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kObrigaQtdePecasRecepcao},
    {.name = u"UTILIZA_DATA_ABATE_RECEPCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Data Abate", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"UTILIZA_DATA_VALIDADE_RECEPCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Data Validade", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"UTILIZA_NUMERO_LOTE_RECEPCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Número Lote", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"SOLICITA_SIF_COMPRA_PRODUTOS", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"SIF", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"UTILIZA_QTDE_PECAS_RECEPCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Qtde Peças", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"OBRIGA_SIF_COMPRA_PRODUTOS", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kObrigaSifCompraProdutos},
    {.name = u"OBRIGA_NUMERO_LOTE_RECEPCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kObrigaNumeroLoteRecepcao},
    {.name = u"OBRIGA_DATA_VALIDADE_RECEPCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kObrigaDataValidadeRecepcao},
    {.name = u"OBRIGA_DATA_PRODUCAO_RECEPCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kObrigaDataProducaoRecepcao},
    {.name = u"OBRIGA_DATA_ABATE_RECEPCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Obrigatório", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kObrigaDataAbateRecepcao},
    {.name = u"ID_LAYOUT_ETIQUETA_LOTE_RECEP", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Layout Etiqueta Lote", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.LAYOUT_EXP", .refKey = u"ID_LAYOUT_EXP"},
    {.name = u"DATA_BOLETIM_OCORRENCIA_ATUAL", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Utlilizar Data Atual no Boletim Ocorrência e não Permiitr Alterar", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"PERMIT_LIBERAR_OR_SEM_CHAVE_NF", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Permitir criar e liberar Ordem de Recebimento sem chave de acesso informada", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"PERMITE_REC_PROD_PESO_PADRAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Geral", .caption = u"Permitir receber produto com \"Peso Padrão\" por peso livre", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ALMOXARIFADO_DEVOLUCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Devolução Entrada Física", .caption = u"Almoxarifado", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.ALMOXARIFADO", .refKey = u"CODIGO_ALMOXARIFADO"},
    {.name = u"MONTAR_PALLET_DEVOLUCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Devolução Entrada Física", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kMontarPalletDevolucao},
    {.name = u"FORMA_DEVOLUCAO_PALLET", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Devolução Entrada Física", .caption = u"Utiliza Forma Devolução Pallet", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ATIVA_BLOQUEIO_DEVOLUCAO", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Devolução Entrada Física", .caption = u"Ativa Bloqueio Automático de Etiquetas Recepcionadas por Devolução", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0", .readDefault = u"0"},
    {.name = u"UTILIZA_CONTROLE_VIDA_RECEP", .tab = ParamTab::RecepcaoProdutos, .subTab = u"Permissões", .caption = u"Utiliza Controle de Vida do Produto", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"FORNECEDOR_ICMS", .tab = ParamTab::Icms, .caption = u"Fornecedor", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.FORNECEDOR", .refKey = u"CODIGO_FORNECEDOR"},
    {.name = u"EMPENHO_ICMS", .tab = ParamTab::Icms, .caption = u"Empenho", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_GER.EMPENHO", .refKey = u"CODIGO_EMPENHO"},
    {.name = u"OBJETO_CUSTO_ICMS", .tab = ParamTab::Icms, .caption = u"Objeto de Custo", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_GER.OBJETO_CUSTO", .refKey = u"CODIGO_OBJETO_CUSTO"},
    {.name = u"OBJETO_CUSTO_ICMSST_ANT", .tab = ParamTab::Icms, .caption = u"Objeto de Custo", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_GER.OBJETO_CUSTO", .refKey = u"CODIGO_OBJETO_CUSTO"},
    {.name = u"EMPRESA_LOCAL_ICMSST_ANT", .tab = ParamTab::Icms, .caption = u"Empresa Local", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIS.EMPRESA", .refKey = u"CODIGO_EMPRESA"},
    {.name = u"EXIBIR_ICMS_ANTECIPADO_DANFE", .tab = ParamTab::Icms, .caption = u"Exibir Base Cálculo e Valor ICMS Antecipado nos Dados Adicionais do Danfe", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"DIA_VENCIMENTO_TITULO", .tab = ParamTab::Icms, .caption = u"Dias para o Vencimento", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"GERAR_TITULO_RECEBER_SEPARADO", .tab = ParamTab::Icms, .caption = u"Gerar TÍtulo Receber Separado (Não Vinculado à Primeira Parcela)", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"INCLUI_ICMS_ANTECIPADO_RECEBER", .tab = ParamTab::Icms, .caption = u"Incluir Valor ICMS Antecipado para Título a Receber", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ATIVA_POLITICA_PONTUALIDADE", .tab = ParamTab::CreditoCobranca, .subTab = u"Bloqueio / Desbloqueio Cliente", .caption = u"Ativar Controle de Política Pontualidade", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"NUMERO_JOB_PONTUALIDADE", .tab = ParamTab::CreditoCobranca, .subTab = u"Bloqueio / Desbloqueio Cliente", .caption = u"ID Job", .kind = ColumnKind::JobNumber, .valueType = ValueType::Number, .refTable = u"DBA_JOBS", .refKey = u"JOB"},
    {.name = u"NUMERO_JOB_INADIMPLENCIA", .tab = ParamTab::CreditoCobranca, .subTab = u"Bloqueio / Desbloqueio Cliente", .caption = u"ID Job", .kind = ColumnKind::JobNumber, .valueType = ValueType::Number, .refTable = u"DBA_JOBS", .refKey = u"JOB"},
    {.name = u"BLOQUEIO_REDE", .tab = ParamTab::CreditoCobranca, .subTab = u"Bloqueio / Desbloqueio Cliente", .caption = u"Bloqueio em Rede de Lojas", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"MOTIVO_AUTO_BLOQUEIO", .tab = ParamTab::CreditoCobranca, .subTab = u"Bloqueio / Desbloqueio Cliente", .caption = u"Motivo Bloqueio", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"LIMITE_ATRASO_BLOQUEIO", .tab = ParamTab::CreditoCobranca, .subTab = u"Bloqueio / Desbloqueio Cliente", .caption = u"Dias Atraso", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"PROCESSA_BLOQUEIO_AUTOMATICO", .tab = ParamTab::CreditoCobranca, .subTab = u"Bloqueio / Desbloqueio Cliente", .caption = u"Ativar Bloqueio por Inadimplência", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ALTERAR_SITUACAO_BLOQUEIO_AUT", .tab = ParamTab::CreditoCobranca, .subTab = u"Bloqueio / Desbloqueio Cliente", .caption = u"Alterar para", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"EXECUTA_BLOQUEIO_DIAS_UTEIS", .tab = ParamTab::CreditoCobranca, .subTab = u"Bloqueio / Desbloqueio Cliente", .caption = u"Executa Bloqueio Somente em Dias Úteis", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ROTINA_BLOQUEIO_INADIMPLENCIA", .tab = ParamTab::CreditoCobranca, .subTab = u"Bloqueio / Desbloqueio Cliente", .caption = u"Rotina", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"NUMERO_JOB_INATIVIDADE", .tab = ParamTab::CreditoCobranca, .subTab = u"Bloqueio / Desbloqueio Cliente", .caption = u"ID Job", .kind = ColumnKind::JobNumber, .valueType = ValueType::Number, .refTable = u"DBA_JOBS", .refKey = u"JOB"},
    {.name = u"ALTERAR_SITUACAO_BLOQUEIO_INA", .tab = ParamTab::CreditoCobranca, .subTab = u"Bloqueio / Desbloqueio Cliente", .caption = u"Alterar para", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"PROCESSA_BLOQUEIO_INATIVIDADE", .tab = ParamTab::CreditoCobranca, .subTab = u"Bloqueio / Desbloqueio Cliente", .caption = u"Ativar Bloqueio por Inatividade", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ULTIMA_COMPRA_REALIZADA", .tab = ParamTab::CreditoCobranca, .subTab = u"Bloqueio / Desbloqueio Cliente", .caption = u"Ultima Compra realizada a mais de", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"QUANTIDADE_DIAS_DESBLOQUEADO", .tab = ParamTab::CreditoCobranca, .subTab = u"Bloqueio / Desbloqueio Cliente", .caption = u"Desbloqueado a mais de", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"DESBLOQUEIO_REDE", .tab = ParamTab::CreditoCobranca, .subTab = u"Bloqueio / Desbloqueio Cliente", .caption = u"Desbloqueio em Rede de Lojas", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"MOTIVO_AUTO_DESBLOQUEIO", .tab = ParamTab::CreditoCobranca, .subTab = u"Bloqueio / Desbloqueio Cliente", .caption = u"Motivo Desbloqueio", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"PROCESSA_AUTO_DESBLOQUEIO", .tab = ParamTab::CreditoCobranca, .subTab = u"Bloqueio / Desbloqueio Cliente", .caption = u"Ativar Desbloqueio por Inadimplência", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"VALIDAR_EXISTENCIA_TITULOS_VEN", .tab = ParamTab::CreditoCobranca, .subTab = u"Bloqueio / Desbloqueio Cliente", .caption = u"Validar Existência Títulos Vencidos", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ALTERAR_SITUACAO_DESBLOQUEIO", .tab = ParamTab::CreditoCobranca, .subTab = u"Bloqueio / Desbloqueio Cliente", .caption = u"Alterar para", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"BLOQUEIO_CLIENTE_ALTERA", .tab = ParamTab::CreditoCobranca, .subTab = u"Bloqueio / Desbloqueio Cliente", .caption = u"Bloquear Cliente na Alteração", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"PROCESSA_MAIOR_ACUMULO", .tab = ParamTab::CreditoCobranca, .subTab = u"Maior Acúmulo (CISP) / Maior Exposição Cliente", .caption = u"Ativar Processamento do Maior Acúmulo (CISP)", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"NUMERO_JOB_MAIOR_ACUMULO", .tab = ParamTab::CreditoCobranca, .subTab = u"Maior Acúmulo (CISP) / Maior Exposição Cliente", .caption = u"ID Job", .kind = ColumnKind::JobNumber, .valueType = ValueType::Number, .refTable = u"DBA_JOBS", .refKey = u"JOB"},
    {.name = u"PROCESSA_MAIOR_EXPOSICAO", .tab = ParamTab::CreditoCobranca, .subTab = u"Maior Acúmulo (CISP) / Maior Exposição Cliente", .caption = u"Ativar Processamento do Maior Exposição Cliente", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"NUMERO_JOB_MAIOR_EXPOSICAO", .tab = ParamTab::CreditoCobranca, .subTab = u"Maior Acúmulo (CISP) / Maior Exposição Cliente", .caption = u"ID Job", .kind = ColumnKind::JobNumber, .valueType = ValueType::Number, .refTable = u"DBA_JOBS", .refKey = u"JOB"},
    {.name = u"ATIVAR_CONTROLE_ANALI_CREDITO", .tab = ParamTab::CreditoCobranca, .subTab = u"Análise Crédito", .caption = u"Ativar Controle de Análise de Crédito", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ALCADA_APROVAR_AVFINANCEIRA", .tab = ParamTab::CreditoCobranca, .subTab = u"Análise Crédito", .caption = u"Alçadas para Aprovação", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kAlcadaAprovarAvfinanceira, .readDefault = u"0"},
    {.name = u"APROVAR_DESBLOQUEIO_INATIVOS", .tab = ParamTab::CreditoCobranca, .subTab = u"Análise Crédito", .caption = u"Desbloqueio Manual Inativos", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kAprovarDesbloqueioInativos, .readDefault = u"0"},
    {.name = u"APROVAR_DESBLOQ_INADIMPLENTE", .tab = ParamTab::CreditoCobranca, .subTab = u"Análise Crédito", .caption = u"Desbloqueio Manual Inadimplentes", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kAprovarDesbloqInadimplente, .readDefault = u"0"},
    {.name = u"BO_PERMITE_USUARIO_EXCLUIR", .tab = ParamTab::CreditoCobranca, .subTab = u"Acompanhamento de Cobrança", .caption = u"Permitir exclusão pelo usuário que criou", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"BO_PERMITE_OUTROS_EXCLUIR", .tab = ParamTab::CreditoCobranca, .subTab = u"Acompanhamento de Cobrança", .caption = u"Permitir que outros usuários excluam comentários", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ID_AUTO_TEXTO", .tab = ParamTab::CreditoCobranca, .subTab = u"Lembrete Vencimento", .caption = u"Auto Texto", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA.AUTO_TEXTO", .refKey = u"ID_AUTO_TEXTO"},
    {.name = u"NOTIFICAR_TITULO_VENCENDO", .tab = ParamTab::CreditoCobranca, .subTab = u"Lembrete Vencimento", .caption = u"Notificar Automaticamente Clientes com Títulos Vencendo no Dia", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"SERIE_CERTIFICADO", .tab = ParamTab::CertificadoInspecao, .caption = u"Série Certificado", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"GRAUS_CERTIFICADO", .tab = ParamTab::CertificadoInspecao, .caption = u"Graus", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"VIAS_CERTIFICADO", .tab = ParamTab::CertificadoInspecao, .caption = u"Nº de Vias", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"INFORMAR_NUMERO_SIF", .tab = ParamTab::CertificadoInspecao, .caption = u"Informar número SIF", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"IMP_DT_PROD_VAL_TP_CONSERVACAO", .tab = ParamTab::CertificadoInspecao, .caption = u"Imprimir Data Produção / Validade Separada por Tipo de Conservação", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ABATIMENTO_TITULO_DEVOLUCAO", .tab = ParamTab::DevolucaoNotaSaida, .caption = u"Utiliza Abatimento de Título", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"CODIGO_BAIXA_DEVOLUCAO", .tab = ParamTab::DevolucaoNotaSaida, .caption = u"Tipo Baixa", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.TIPO_BAIXA", .refKey = u"CODIGO_TIPO_BAIXA"},
    {.name = u"INCLUIR_NOTA_DEV_REG_ENTRADA", .tab = ParamTab::DevolucaoNotaSaida, .caption = u"Incluir Número Nota Venda Na Observação do Registro de Entrada", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"INCLUIR_FRETES", .tab = ParamTab::DevolucaoNotaSaida, .caption = u"Incluir Fretes", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"INSTRUCAO_COB_CANCELAMENTO", .tab = ParamTab::DevolucaoNotaSaida, .caption = u"Instrução Cancelamento", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.INSTRUCAO_COBRANCA", .refKey = u"CODIGO_INSTRUCAO_COBRANCA"},
    {.name = u"OCORRENCIA_PAGAR_CANCELAMENTO", .tab = ParamTab::DevolucaoNotaSaida, .caption = u"Ocorrência Titulo Pagar", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.OCORRENCIA_PAGAR", .refKey = u"ID_OCORRENCIA_PAGAR"},
    {.name = u"RASTREABILIDADE_REFATURAMENTO", .tab = ParamTab::DevolucaoNotaSaida, .caption = u"Manter a Rastreabilidade das Caixas Expedidas ao Refaturar", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"PERMITE_NFE_NAO_AUTORIZADA_DEV", .tab = ParamTab::DevolucaoNotaSaida, .caption = u"Permitir NFe's não autorizadas", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"GERA_DESC_TIT_ACORDO_COMERCIAL", .tab = ParamTab::DevolucaoNotaSaida, .caption = u"Realizar Automaticamente a Devolução de Desconto do Acordo Comercial (Nota de Entrada)", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"EXPEDIR_COM_UMA_DEV_PENDENTE", .tab = ParamTab::DevolucaoNotaSaida, .caption = u"Permite Expedir Etiquetas com um processo de Dovolução em Aberto", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"TIPO_BAIXA_COMPEN_DEV_RECEBER", .tab = ParamTab::DevolucaoNotaSaida, .caption = u"Tipo Baixa Receber", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.TIPO_BAIXA", .refKey = u"CODIGO_TIPO_BAIXA"},
    {.name = u"TIPO_BAIXA_COMPEN_DEV_PAGAR", .tab = ParamTab::DevolucaoNotaSaida, .caption = u"Tipo Baixa Pagar", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.TIPO_BAIXA", .refKey = u"CODIGO_TIPO_BAIXA"},
    {.name = u"LIMITE_QUEBRA_PESO", .tab = ParamTab::DevolucaoNotaSaida, .caption = u"Peso limite para Ajuste Estoque Automático", .kind = ColumnKind::Number, .valueType = ValueType::Number, .displayFormat = u"###,###,##0.000"},
    {.name = u"ADD_BO_INFORM_ADICIONAIS_NFE", .tab = ParamTab::DevolucaoNotaSaida, .caption = u"Incluir Número do Boletim de Ocorrência nos Dados Adicionais do DANFE", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"USUARIO_WS_VISILOG", .tab = ParamTab::Integracao, .subTab = u"Sistema de Roteirização", .caption = u"Usuário WebService", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"SENHA_WS_VISILOG", .tab = ParamTab::Integracao, .subTab = u"Sistema de Roteirização", .caption = u"Senha WebService", .kind = ColumnKind::Password, .valueType = ValueType::Text},
    {.name = u"ID_API_RAVEX", .tab = ParamTab::Integracao, .subTab = u"Sistema de Roteirização", .caption = u"ID API", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"ID_EMPRESA_RAVEX", .tab = ParamTab::Integracao, .subTab = u"Sistema de Roteirização", .caption = u"ID Empresa Ravex", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"ID_EMBARCADOR_RAVEX", .tab = ParamTab::Integracao, .subTab = u"Sistema de Roteirização", .caption = u"ID Embarcador Ravex", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"ROTEIRIZAR_PEDIDOS", .tab = ParamTab::Integracao, .subTab = u"Sistema de Roteirização", .caption = u"Roteirizar Pedidos", .kind = ColumnKind::Choice, .valueType = ValueType::Text, .values = kRoteirizarPedidos},
    {.name = u"ROTEIRIZAR_PEDIDOS_FILTRO", .tab = ParamTab::Integracao, .subTab = u"Sistema de Roteirização", .caption = u"Filtro Pedido", .kind = ColumnKind::Choice, .valueType = ValueType::Text, .values = kRoteirizarPedidosFiltro},
    {.name = u"LAYOUT_EXPORTACAO_DADOS", .tab = ParamTab::Integracao, .subTab = u"Sistema de Roteirização", .caption = u"Layout Integração", .kind = ColumnKind::List, .valueType = ValueType::Number, .values = kLayoutExportacaoDados},
    {.name = u"CAMINHO_GRAVACAO_ARQUIVO_EXP", .tab = ParamTab::Integracao, .subTab = u"Sistema de Roteirização", .caption = u"Caminho Arquivo Exportação", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"CAMINHO_IMP_PED_ROTEIRIZADOR", .tab = ParamTab::Integracao, .subTab = u"Sistema de Roteirização", .caption = u"Caminho Arquivo Importação", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"ATUALIZAR_COORDENADAS_CLIENTE", .tab = ParamTab::Integracao, .subTab = u"Sistema de Roteirização", .caption = u"Atualizar Latitude e Longitude no cadastro de Clientes ao Importar Rotas", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ROTEIRIZACAO_CROSSDOCKING", .tab = ParamTab::Integracao, .subTab = u"Sistema de Roteirização", .caption = u"Utiliza Cross Docking", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0", .readDefault = u"0"},
    {.name = u"UTILIZA_MONITORAMENTO_VIAGEM", .tab = ParamTab::Integracao, .subTab = u"Sistema Monitoramento", .caption = u"Utiliza Sistema de Monitoramento de Viagens", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"LAYOUT_INTEGRACAO", .tab = ParamTab::Integracao, .subTab = u"Sistema Monitoramento", .caption = u"Layout Integração", .kind = ColumnKind::List, .valueType = ValueType::Text, .values = kLayoutIntegracao},
    {.name = u"WEB_SERVICE_USUARIO", .tab = ParamTab::Integracao, .subTab = u"Sistema Monitoramento / Ravex 1.0", .caption = u"Usuário", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"WEB_SERVICE_SENHA", .tab = ParamTab::Integracao, .subTab = u"Sistema Monitoramento / Ravex 1.0", .caption = u"Senha", .kind = ColumnKind::Password, .valueType = ValueType::Text},
    {.name = u"WEB_SERVICE_HOST", .tab = ParamTab::Integracao, .subTab = u"Sistema Monitoramento / Ravex 1.0", .caption = u"Host", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"WEB_SERVICE_URL", .tab = ParamTab::Integracao, .subTab = u"Sistema Monitoramento / Ravex 1.0", .caption = u"URL", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"CAMINHO_EXPORTACAO_XML", .tab = ParamTab::Integracao, .subTab = u"Sistema Monitoramento / Ravex 1.0", .caption = u"Caminho Arquivo Exportação", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"TEMPERATURA_MINIMA", .tab = ParamTab::Integracao, .subTab = u"Sistema Monitoramento / Ravex 1.0", .caption = u"Temperatura Mínima", .kind = ColumnKind::Number, .valueType = ValueType::Number, .displayFormat = u"##0.00"},
    {.name = u"TEMPERATURA_MAXIMA", .tab = ParamTab::Integracao, .subTab = u"Sistema Monitoramento / Ravex 1.0", .caption = u"Temperatura Máxima", .kind = ColumnKind::Number, .valueType = ValueType::Number, .displayFormat = u"##0.00"},
    {.name = u"CODIGO_CANCELAMENTO", .tab = ParamTab::Integracao, .subTab = u"Sistema Monitoramento / Ravex 1.0", .caption = u"Código Cancelamento", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"TIPO_MONITORAMENTO", .tab = ParamTab::Integracao, .subTab = u"Sistema Monitoramento / Ravex 1.0", .caption = u"Tipo Monitoramento", .kind = ColumnKind::List, .valueType = ValueType::Text, .values = kTipoMonitoramento},
    {.name = u"ID_API_CARGA_PATHFIND", .tab = ParamTab::Integracao, .subTab = u"Sistema Monitoramento / PathFind", .caption = u"API Integração", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.INTEGRACAO_API", .refKey = u"ID_INTEGRACAO_API"},
    {.name = u"ID_API_CARGA_TRAFEGUS", .tab = ParamTab::Integracao, .subTab = u"Sistema Monitoramento / Trafegus", .caption = u"API Integração", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.INTEGRACAO_API", .refKey = u"ID_INTEGRACAO_API"},
    {.name = u"CODIGO_PGR_PADRAO", .tab = ParamTab::Integracao, .subTab = u"Sistema Monitoramento / Trafegus", .caption = u"Código PGR Padrão", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"INTEGRA_SAFE_TRACE", .tab = ParamTab::Integracao, .subTab = u"Safe Trace - Garantia Procedência", .caption = u"Realiza Integração Safe Trace", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"USUARIO_SAFE_TRACE", .tab = ParamTab::Integracao, .subTab = u"Safe Trace - Garantia Procedência", .caption = u"Usuário", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"SENHA_SAFE_TRACE", .tab = ParamTab::Integracao, .subTab = u"Safe Trace - Garantia Procedência", .caption = u"Senha", .kind = ColumnKind::Password, .valueType = ValueType::Text},
    {.name = u"HOST_SAFE_TRACE", .tab = ParamTab::Integracao, .subTab = u"Safe Trace - Garantia Procedência", .caption = u"Host", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"URL_SAFE_TRACE", .tab = ParamTab::Integracao, .subTab = u"Safe Trace - Garantia Procedência", .caption = u"URL", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"DESTINATARIO_SAFE_TRACE", .tab = ParamTab::Integracao, .subTab = u"Safe Trace - Garantia Procedência", .caption = u"Destinatário", .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"ID_AUTO_TEXTO_SAFE_TRACE", .tab = ParamTab::Integracao, .subTab = u"Safe Trace - Garantia Procedência", .caption = u"Auto Texto", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA.AUTO_TEXTO", .refKey = u"ID_AUTO_TEXTO"},
    {.name = u"ATUALIZA_STATUS_PEDIDO_JCOM", .tab = ParamTab::Integracao, .subTab = u"JCOM", .caption = u"Atualiza Status no Faturamento, Cancelamento e Aprovação dos Pedidos", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"AGRUPA_PEDIDOS", .tab = ParamTab::Integracao, .subTab = u"JCOM", .caption = u"Agrupa Pedido de Mesmo Cliente e Data de Entrega", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"INTEGRACAO_CLIENTE_JCOM", .tab = ParamTab::Integracao, .subTab = u"JCOM", .caption = u"Integração Cliente", .kind = ColumnKind::Choice, .valueType = ValueType::Text, .values = kIntegracaoClienteJcom},
    {.name = u"CODIGO_REPRESENTANTE", .tab = ParamTab::Integracao, .subTab = u"Integração Pré Cadastro Cliente", .caption = u"Agente", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.REPRESENTANTE", .refKey = u"CODIGO_REPRESENTANTE"},
    {.name = u"SEQUENCIAL_REGIAO_VENDA", .tab = ParamTab::Integracao, .subTab = u"Integração Pré Cadastro Cliente", .caption = u"Região de Venda", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.REGIAO_VENDA", .refKey = u"SEQUENCIAL_REGIAO_VENDA"},
    {.name = u"ID_CLIENTE_TAMANHO", .tab = ParamTab::Integracao, .subTab = u"Integração Pré Cadastro Cliente", .caption = u"Tamanho", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.CLIENTE_TAMANHO", .refKey = u"ID_CLIENTE_TAMANHO"},
    {.name = u"ID_TIPO_ATENDIMENTO", .tab = ParamTab::Integracao, .subTab = u"Integração Pré Cadastro Cliente", .caption = u"Tipo Atendimento", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.TIPO_ATENDIMENTO", .refKey = u"ID_TIPO_ATENDIMENTO"},
    {.name = u"ID_CLIENTE_METRAGEM", .tab = ParamTab::Integracao, .subTab = u"Integração Pré Cadastro Cliente", .caption = u"Metragem", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.CLIENTE_METRAGEM", .refKey = u"ID_CLIENTE_METRAGEM"},
    {.name = u"ID_CLIENTE_FUNCIONARIOS", .tab = ParamTab::Integracao, .subTab = u"Integração Pré Cadastro Cliente", .caption = u"Funcionários", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.CLIENTE_FUNCIONARIOS", .refKey = u"ID_CLIENTE_FUNCIONARIOS"},
    {.name = u"ID_CLIENTE_NIVEIS", .tab = ParamTab::Integracao, .subTab = u"Integração Pré Cadastro Cliente", .caption = u"Nível", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.CLIENTE_NIVEIS", .refKey = u"ID_CLIENTE_NIVEIS"},
    {.name = u"BANDEJADO", .tab = ParamTab::Integracao, .subTab = u"Integração Pré Cadastro Cliente", .caption = u"Bandejado", .kind = ColumnKind::Choice, .valueType = ValueType::Number, .values = kBandejado},
    {.name = u"ID_PUBLICO_VENDAS", .tab = ParamTab::Integracao, .subTab = u"Integração Pré Cadastro Cliente", .caption = u"Publico Vendas", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.PUBLICO_VENDAS", .refKey = u"ID_PUBLICO_VENDAS"},
    {.name = u"ATIVAR_INTEGRACAO_MULTI_CTE", .tab = ParamTab::Integracao, .subTab = u"Multi CTe", .caption = u"Ativar Integração Multi CTe", .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ID_INTEGRACAO_API_MULTI_CTE", .tab = ParamTab::Integracao, .subTab = u"Multi CTe", .caption = u"API", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.INTEGRACAO_API", .refKey = u"ID_INTEGRACAO_API"},
    {.name = u"CODIGO_FILIAL_INTEG_MULTI_CTE", .tab = ParamTab::Integracao, .subTab = u"Multi CTe", .caption = u"Código Filial", .kind = ColumnKind::Number, .valueType = ValueType::Number},
    {.name = u"MULTICTE_CATEGORIA", .tab = ParamTab::Integracao, .subTab = u"Multi CTe", .caption = u"Categoria CTe", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.CATEGORIA_NOTA_ENTRADA", .refKey = u"SEQUENCIAL_CATEGORIA_ENTRADA"},
    {.name = u"MULTICTE_COMP_CATEGORIA", .tab = ParamTab::Integracao, .subTab = u"Multi CTe", .caption = u"Categoria CTe Complementar", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.CATEGORIA_NOTA_ENTRADA", .refKey = u"SEQUENCIAL_CATEGORIA_ENTRADA"},
    {.name = u"MULTICTE_CONTA_CONTABIL", .tab = ParamTab::Integracao, .subTab = u"Multi CTe", .caption = u"Conta Contábil", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIS.CONTA_CONTABIL", .refKey = u"CONTA"},
    {.name = u"MULTICTE_OBJETO_CUSTO", .tab = ParamTab::Integracao, .subTab = u"Multi CTe", .caption = u"Objeto Custo", .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_GER.OBJETO_CUSTO", .refKey = u"CODIGO_OBJETO_CUSTO"},
    {.name = u"CODIGO_EMPRESA", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIS.EMPRESA", .refKey = u"CODIGO_EMPRESA"},
    {.name = u"SITUACAO_CLIENTE_AUTO_BLOQUEIO", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.SITUACAO_CLIENTE", .refKey = u"SEQUENCIAL_SITUACAO_CLIENTE"},
    {.name = u"SITUACAO_CLIENTE_DESBLOQUEADO", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.SITUACAO_CLIENTE", .refKey = u"SEQUENCIAL_SITUACAO_CLIENTE"},
    {.name = u"SITUACAO_CLIENTE_INATIVO", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.SITUACAO_CLIENTE", .refKey = u"SEQUENCIAL_SITUACAO_CLIENTE"},
    {.name = u"SITUACAO_CLIENTE_PRECADASTRADO", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.SITUACAO_CLIENTE", .refKey = u"SEQUENCIAL_SITUACAO_CLIENTE"},
    {.name = u"VISUALIZAR_TIPO_AGENTE", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"ESPECIE_TITULO_ICMS", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.ESPECIE_TITULO", .refKey = u"SEQUENCIAL_ESPECIE_TITULO"},
    {.name = u"ESPECIE_TITULO_ICMSST_ANT", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.ESPECIE_TITULO", .refKey = u"SEQUENCIAL_ESPECIE_TITULO"},
    {.name = u"ESPECIE_TITULO_MEIA_NOTA", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.ESPECIE_TITULO", .refKey = u"SEQUENCIAL_ESPECIE_TITULO"},
    {.name = u"CONTA_CONTABIL_ICMSST_ANT", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIS.CONTA_CONTABIL", .refKey = u"CODIGO_CONTA_CONTABIL"},
    {.name = u"ID_CATEGORIA_VIAGEM", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FRO.CATEGORIA_VIAGEM", .refKey = u"ID_CATEGORIA_VIAGEM"},
    {.name = u"ESPECIE_COMISSAO_CANCELAMENTO", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.ESPECIE_COMISSAO", .refKey = u"SEQUENCIAL_ESPECIE_COMISSAO"},
    {.name = u"EMITENTE_ID_ENTIDADE", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.ENTIDADE", .refKey = u"ID_ENTIDADE"},
    {.name = u"SEQUENCIAL_TIPO_DESPESA_DESCAR", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FRO.TIPO_DESPESA", .refKey = u"SEQUENCIAL_TIPO_DESPESA"},
    {.name = u"DESPESA_TAXA_ENTREGA", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FRO.TIPO_DESPESA", .refKey = u"SEQUENCIAL_TIPO_DESPESA"},
    {.name = u"ID_TIPO_DESPESA_PEDAGIO", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FRO.TIPO_DESPESA", .refKey = u"SEQUENCIAL_TIPO_DESPESA"},
    {.name = u"ID_TIPO_CADASTRO", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.TIPO_CADASTRO", .refKey = u"ID_TIPO_CADASTRO"},
    {.name = u"HORA_NOTIFICACAO_LEMBRETE_TIT", .tab = ParamTab::NotOnTab, .kind = ColumnKind::DayFraction, .valueType = ValueType::Number},
    {.name = u"HR_EXECUCAO_JOB_CANCEL_PEDIDO", .tab = ParamTab::NotOnTab, .kind = ColumnKind::DayFraction, .valueType = ValueType::Number},
    {.name = u"HR_EXECUCAO_JOB_PONTUALIDADE", .tab = ParamTab::NotOnTab, .kind = ColumnKind::DayFraction, .valueType = ValueType::Number},
    {.name = u"HORA_BLOQUEIO_INATIVIDADE", .tab = ParamTab::NotOnTab, .kind = ColumnKind::DayFraction, .valueType = ValueType::Number},
    {.name = u"HORA_BLOQUEIO_INADIMPLENCIA", .tab = ParamTab::NotOnTab, .kind = ColumnKind::DayFraction, .valueType = ValueType::Number},
    {.name = u"HR_EXECUCAO_MAIOR_ACUMULO", .tab = ParamTab::NotOnTab, .kind = ColumnKind::DayFraction, .valueType = ValueType::Number},
    {.name = u"HR_EXECUCAO_MAIOR_EXPOSICAO", .tab = ParamTab::NotOnTab, .kind = ColumnKind::DayFraction, .valueType = ValueType::Number},
    {.name = u"NUMERO_JOB_CANCEL_PEDIDO", .tab = ParamTab::NotOnTab, .kind = ColumnKind::JobNumber, .valueType = ValueType::Number, .refTable = u"DBA_JOBS", .refKey = u"JOB"},
    {.name = u"SEQUENCIAL_TIPO_DESPESA", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FRO.TIPO_DESPESA", .refKey = u"SEQUENCIAL_TIPO_DESPESA"},
    {.name = u"ESPECIE_COBRANCA_MEIA_NOTA", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.ESPECIE_COBRANCA", .refKey = u"ID_ESPECIE_COBRANCA"},
    {.name = u"ID_DOCUMENTO_TERMO_COMPROMISSO", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA.MODELO_DOCUMENTO", .refKey = u"ID_MODELO_DOCUMENTO"},
    {.name = u"CONTA_COMPENSACAO_DEV", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.CONTA_CORRENTE", .refKey = u"SEQUENCIAL_CONTA_CORRENTE"},
    {.name = u"SEQUENCIAL_TIPO_CLIENTE", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.TIPO_CLIENTE", .refKey = u"SEQUENCIAL_TIPO_CLIENTE"},
    {.name = u"ID_CANAL_VENDAS", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.CANAL_VENDAS", .refKey = u"ID_CANAL_VENDAS"},
    {.name = u"ID_DESTINO_RECEPCAO", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.DESTINO_RECEPCAO_PRODUTO", .refKey = u"ID_DESTINO_RECEPCAO_PRODUTO"},
    {.name = u"TABELA_PRECO_ESTOQUE", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.TABELA_PRECO", .refKey = u"SEQUENCIAL_TABELA_PRECO"},
    {.name = u"ID_SETOR_INDUSTRIA", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_PCP.SETOR_INDUSTRIA", .refKey = u"ID_SETOR_INDUSTRIA"},
    {.name = u"ID_MOTIVO_BLOQUEIO", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_PCP.MOTIVO_BLOQUEIO", .refKey = u"ID_MOTIVO_BLOQUEIO"},
    {.name = u"ALMOXARIFADO_PRODUTO_1", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.ALMOXARIFADO", .refKey = u"CODIGO_ALMOXARIFADO"},
    {.name = u"ALMOXARIFADO_PRODUTO_2", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.ALMOXARIFADO", .refKey = u"CODIGO_ALMOXARIFADO"},
    {.name = u"ALMOXARIFADO_PRODUTO_3", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.ALMOXARIFADO", .refKey = u"CODIGO_ALMOXARIFADO"},
    {.name = u"ALMOXARIFADO_PRODUTO_4", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.ALMOXARIFADO", .refKey = u"CODIGO_ALMOXARIFADO"},
    {.name = u"ALMOXARIFADO_PRODUTO_5", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.ALMOXARIFADO", .refKey = u"CODIGO_ALMOXARIFADO"},
    {.name = u"ALMOXARIFADO_PRODUTO_6", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.ALMOXARIFADO", .refKey = u"CODIGO_ALMOXARIFADO"},
    {.name = u"ALMOXARIFADO_PRODUTO_7", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.ALMOXARIFADO", .refKey = u"CODIGO_ALMOXARIFADO"},
    {.name = u"ALMOXARIFADO_PRODUTO_8", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.ALMOXARIFADO", .refKey = u"CODIGO_ALMOXARIFADO"},
    {.name = u"ALMOXARIFADO_PRODUTO_9", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.ALMOXARIFADO", .refKey = u"CODIGO_ALMOXARIFADO"},
    {.name = u"ALMOXARIFADO_PRODUTO_10", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.ALMOXARIFADO", .refKey = u"CODIGO_ALMOXARIFADO"},
    {.name = u"ALMOXARIFADO_LABEL_1", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"ALMOXARIFADO_LABEL_2", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"ALMOXARIFADO_LABEL_3", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"ALMOXARIFADO_LABEL_4", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"ALMOXARIFADO_LABEL_5", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"ALMOXARIFADO_LABEL_6", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"ALMOXARIFADO_LABEL_7", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"ALMOXARIFADO_LABEL_8", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"ALMOXARIFADO_LABEL_9", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"ALMOXARIFADO_LABEL_10", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Text, .valueType = ValueType::Text},
    {.name = u"BLOQUEIO_CLIENTE_NOVO", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"VERIFICA_ESTOQUE", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"DESCONTO_FRETE_ITEM", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"VALIDAR_PRODUCAO_EXPEDICAO", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"UTILIZA_CALCULO_ICMS_FRETE", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"LIBERA_PRECO_ALTERACAO_PEDIDO", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Flag, .valueType = ValueType::Number, .checkedValue = u"1", .uncheckedValue = u"0"},
    {.name = u"VALOR_MINIMO_BOLETO", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Number, .valueType = ValueType::Number, .displayFormat = u"R$###,###,##0.00"},
    {.name = u"TAXA_ADICIONAL", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Number, .valueType = ValueType::Number, .displayFormat = u"R$###,###,##0.00"},
    {.name = u"CODIGO_FORNECEDOR_ICMSST_ANT", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_MAT.FORNECEDOR", .refKey = u"CODIGO_FORNECEDOR"},
    {.name = u"SEQUENCIAL_CATEGORIA_PEDIDO_RE", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.CATEGORIA_PEDIDO", .refKey = u"SEQUENCIAL_CATEGORIA_PEDIDO"},
    {.name = u"SEQUENCIAL_TABELA_PRECO_RE", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.TABELA_PRECO", .refKey = u"SEQUENCIAL_TABELA_PRECO"},
    {.name = u"SEQUENCIAL_CONDICAO_PAGTO_RE", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_VEN.CONDICAO_PAGAMENTO", .refKey = u"SEQUENCIAL_CONDICAO_PAGAMENTO"},
    {.name = u"ID_ESPECIE_COBRANCA_REMESSA", .tab = ParamTab::NotOnTab, .kind = ColumnKind::Reference, .valueType = ValueType::Number, .refTable = u"VORTA_FIN.ESPECIE_COBRANCA", .refKey = u"ID_ESPECIE_COBRANCA"},
};

// Positions in kColumns in ascending order of name, for the binary search of FindColumn.
constexpr std::uint16_t kByName[] = {
    385, 398, 433, 373, 333, 173, 496, 505, 497, 498, 499, 500, 501, 502, 503, 504,
    3, 315, 486, 495, 487, 488, 489, 490, 491, 492, 493, 494, 354, 358, 366, 0,
    374, 375, 306, 372, 100, 444, 336, 16, 83, 347, 181, 409, 94, 9, 432, 95,
    442, 87, 367, 506, 350, 10, 52, 377, 376, 42, 186, 417, 407, 408, 70, 99,
    116, 117, 18, 213, 197, 196, 17, 226, 227, 228, 229, 49, 209, 140, 386, 420,
    451, 193, 203, 446, 514, 67, 204, 141, 224, 424, 435, 11, 311, 284, 122, 68,
    69, 479, 163, 460, 86, 85, 225, 128, 38, 22, 106, 107, 212, 175, 330, 114,
    101, 24, 248, 362, 191, 8, 508, 465, 430, 89, 268, 269, 71, 15, 74, 169,
    344, 273, 88, 287, 288, 267, 265, 463, 40, 41, 192, 339, 205, 206, 166, 342,
    123, 208, 477, 462, 125, 126, 132, 165, 124, 136, 139, 134, 194, 457, 458, 459,
    66, 355, 7, 241, 253, 254, 190, 343, 102, 143, 246, 256, 394, 238, 187, 27,
    34, 33, 149, 64, 298, 335, 199, 164, 338, 201, 200, 188, 230, 161, 202, 345,
    393, 172, 381, 55, 31, 472, 471, 82, 81, 115, 468, 118, 428, 469, 470, 473,
    474, 211, 217, 148, 422, 423, 78, 76, 401, 378, 80, 145, 266, 84, 234, 431,
    77, 264, 286, 481, 461, 440, 439, 441, 437, 482, 478, 403, 402, 43, 518, 445,
    329, 297, 289, 290, 309, 308, 485, 300, 443, 484, 438, 467, 466, 92, 240, 98,
    218, 154, 157, 260, 185, 103, 155, 242, 110, 90, 249, 384, 97, 270, 388, 176,
    387, 346, 383, 109, 65, 389, 434, 425, 151, 59, 263, 261, 406, 412, 57, 511,
    14, 352, 245, 397, 79, 252, 219, 46, 39, 334, 351, 363, 447, 448, 449, 450,
    158, 177, 105, 156, 379, 475, 349, 357, 369, 371, 348, 167, 340, 341, 207, 303,
    222, 302, 223, 328, 327, 326, 21, 13, 325, 318, 324, 20, 313, 179, 214, 180,
    198, 178, 390, 50, 307, 146, 4, 45, 47, 30, 1, 282, 281, 299, 62, 159,
    60, 392, 283, 332, 331, 231, 259, 276, 258, 280, 279, 275, 257, 112, 152, 121,
    168, 364, 353, 359, 368, 370, 26, 25, 361, 295, 292, 391, 144, 171, 56, 182,
    183, 184, 255, 410, 404, 405, 356, 29, 304, 427, 400, 293, 515, 517, 210, 436,
    516, 480, 476, 464, 2, 120, 127, 380, 220, 130, 131, 133, 129, 137, 138, 135,
    195, 452, 453, 454, 455, 63, 251, 312, 243, 305, 322, 54, 483, 277, 278, 301,
    513, 233, 419, 418, 396, 395, 237, 119, 75, 153, 235, 162, 421, 174, 271, 274,
    142, 44, 294, 291, 23, 72, 19, 96, 244, 360, 429, 426, 399, 316, 285, 510,
    12, 239, 337, 221, 6, 319, 247, 320, 28, 236, 296, 104, 189, 262, 310, 35,
    411, 160, 321, 93, 108, 5, 323, 272, 111, 317, 58, 73, 48, 365, 32, 509,
    250, 36, 232, 37, 314, 53, 512, 113, 170, 91, 61, 507, 216, 215, 150, 147,
    382, 456, 51, 415, 414, 416, 413,
};

// First position in kColumns of each tab, in the order of ParamTab, and the end.
constexpr std::uint16_t kTabStart[] = {0, 22, 30, 88, 192, 235, 300, 338, 347, 380, 385, 399, 451, 519};

// Look-up joins of the browse query.
constexpr LookupJoin kLookups[] = {
    {.column = u"NUMERO_JOB_INADIMPLENCIA", .table = u"DBA_JOBS", .key = u"JOB", .shown = kNumeroJobInadimplenciaShown},
    {.column = u"NUMERO_JOB_INATIVIDADE", .table = u"DBA_JOBS", .key = u"JOB", .shown = kNumeroJobInatividadeShown},
    {.column = u"NUMERO_JOB_PONTUALIDADE", .table = u"DBA_JOBS", .key = u"JOB", .shown = kNumeroJobPontualidadeShown},
    {.column = u"NUMERO_JOB_MAIOR_ACUMULO", .table = u"DBA_JOBS", .key = u"JOB", .shown = kNumeroJobMaiorAcumuloShown},
    {.column = u"NUMERO_JOB_MAIOR_EXPOSICAO", .table = u"DBA_JOBS", .key = u"JOB", .shown = kNumeroJobMaiorExposicaoShown},
    {.column = u"CODIGO_BAIXA_DEVOLUCAO", .table = u"VORTA_FIN.TIPO_BAIXA", .key = u"CODIGO_TIPO_BAIXA", .shown = kCodigoBaixaDevolucaoShown},
    {.column = u"CODIGO_INDICE_TAXA_CUSTO", .table = u"VORTA_FIN.INDICE", .key = u"CODIGO_INDICE", .shown = kCodigoIndiceTaxaCustoShown},
    {.column = u"CODIGO_EMPRESA", .table = u"VORTA_FIS.EMPRESA", .key = u"CODIGO_EMPRESA", .innerJoin = true, .shown = kCodigoEmpresaShown},
    {.column = u"EMPRESA_LOCAL_ICMSST_ANT", .table = u"VORTA_FIS.EMPRESA", .key = u"CODIGO_EMPRESA", .shown = kEmpresaLocalIcmsstAntShown},
    {.column = u"CODIGO_EMPRESA_LOCAL", .table = u"VORTA_FIS.EMPRESA", .key = u"CODIGO_EMPRESA"},
    {.column = u"CODIGO_EMPRESA_LOCAL_RECEBER", .table = u"VORTA_FIS.EMPRESA", .key = u"CODIGO_EMPRESA"},
    {.column = u"SEQUENCIAL_TRANSPORTADORA", .table = u"VORTA_VEN.TRANSPORTADORA", .key = u"SEQUENCIAL_TRANSPORTADORA", .shown = kSequencialTransportadoraShown},
    {.column = u"TRANSPORTADORA_TRANSFERENCIA", .table = u"VORTA_VEN.TRANSPORTADORA", .key = u"SEQUENCIAL_TRANSPORTADORA", .shown = kTransportadoraTransferenciaShown},
    {.column = u"CATEGORIA_TRANSFERENCIA", .table = u"VORTA_VEN.CATEGORIA_PEDIDO", .key = u"SEQUENCIAL_CATEGORIA_PEDIDO", .shown = kCategoriaTransferenciaShown},
    {.column = u"CATEGORIA_ENTRADA", .table = u"VORTA_MAT.CATEGORIA_NOTA_ENTRADA", .key = u"SEQUENCIAL_CATEGORIA_ENTRADA", .shown = kCategoriaEntradaShown},
    {.column = u"SITUACAO_CLIENTE_AUTO_BLOQUEIO", .table = u"VORTA_FIN.SITUACAO_CLIENTE", .key = u"SEQUENCIAL_SITUACAO_CLIENTE", .shown = kSituacaoClienteAutoBloqueioShown},
    {.column = u"SITUACAO_CLIENTE_DESBLOQUEADO", .table = u"VORTA_FIN.SITUACAO_CLIENTE", .key = u"SEQUENCIAL_SITUACAO_CLIENTE", .shown = kSituacaoClienteDesbloqueadoShown},
    {.column = u"SITUACAO_CLIENTE_INATIVO", .table = u"VORTA_FIN.SITUACAO_CLIENTE", .key = u"SEQUENCIAL_SITUACAO_CLIENTE", .shown = kSituacaoClienteInativoShown},
    {.column = u"SITUACAO_CLIENTE_PRECADASTRADO", .table = u"VORTA_FIN.SITUACAO_CLIENTE", .key = u"SEQUENCIAL_SITUACAO_CLIENTE", .shown = kSituacaoClientePrecadastradoShown},
    {.column = u"ALMOXARIFADO_PADRAO", .table = u"VORTA_MAT.ALMOXARIFADO", .key = u"CODIGO_ALMOXARIFADO", .shown = kAlmoxarifadoPadraoShown},
    {.column = u"FORNECEDOR_ICMS", .table = u"VORTA_MAT.FORNECEDOR", .key = u"CODIGO_FORNECEDOR", .shown = kFornecedorIcmsShown},
    {.column = u"CODIGO_FORNECEDOR_ICMSST_ANT", .table = u"VORTA_MAT.FORNECEDOR", .key = u"CODIGO_FORNECEDOR", .shown = kCodigoFornecedorIcmsstAntShown},
    {.column = u"EMPENHO_ICMS", .table = u"VORTA_GER.EMPENHO", .key = u"CODIGO_EMPENHO", .shown = kEmpenhoIcmsShown},
    {.column = u"OBJETO_CUSTO_ICMS", .table = u"VORTA_GER.OBJETO_CUSTO", .key = u"CODIGO_OBJETO_CUSTO", .shown = kObjetoCustoIcmsShown},
    {.column = u"ESPECIE_TITULO_ICMS", .table = u"VORTA_FIN.ESPECIE_TITULO", .key = u"SEQUENCIAL_ESPECIE_TITULO", .shown = kEspecieTituloIcmsShown},
    {.column = u"ESPECIE_TITULO_MEIA_NOTA", .table = u"VORTA_FIN.ESPECIE_TITULO", .key = u"SEQUENCIAL_ESPECIE_TITULO", .shown = kEspecieTituloMeiaNotaShown},
    {.column = u"ESPECIE_TITULO_ICMSST_ANT", .table = u"VORTA_FIN.ESPECIE_TITULO", .key = u"SEQUENCIAL_ESPECIE_TITULO", .shown = kEspecieTituloIcmsstAntShown},
    {.column = u"SEQUENCIAL_ESPECIE_TIT_FRETE", .table = u"VORTA_FIN.ESPECIE_TITULO", .key = u"SEQUENCIAL_ESPECIE_TITULO", .shown = kSequencialEspecieTitFreteShown},
    {.column = u"ESPECIE_COBRANCA_MEIA_NOTA", .table = u"VORTA_FIN.ESPECIE_COBRANCA", .key = u"ID_ESPECIE_COBRANCA", .shown = kEspecieCobrancaMeiaNotaShown},
    {.column = u"CFOP_FRETE_DE", .table = u"VORTA_MAT.NATUREZA_OPERACAO", .key = u"CODIGO_NATUREZA_OPERACAO", .shown = kCfopFreteDeShown},
    {.column = u"CFOP_FRETE_FE", .table = u"VORTA_MAT.NATUREZA_OPERACAO", .key = u"CODIGO_NATUREZA_OPERACAO", .shown = kCfopFreteFeShown},
    {.column = u"CATEGORIA_FRETE_VENDA", .table = u"VORTA_MAT.CATEGORIA_NOTA_ENTRADA", .key = u"SEQUENCIAL_CATEGORIA_ENTRADA", .shown = kCategoriaFreteVendaShown},
    {.column = u"CATEGORIA_FRETE_TRANSFERENCIA", .table = u"VORTA_MAT.CATEGORIA_NOTA_ENTRADA", .key = u"SEQUENCIAL_CATEGORIA_ENTRADA", .shown = kCategoriaFreteTransferenciaShown},
    {.column = u"EMPENHO_FRETE", .table = u"VORTA_GER.EMPENHO", .key = u"CODIGO_EMPENHO", .shown = kEmpenhoFreteShown},
    {.column = u"FORNECEDOR_FRETE", .table = u"VORTA_MAT.FORNECEDOR", .key = u"CODIGO_FORNECEDOR", .shown = kFornecedorFreteShown},
    {.column = u"CFOP_NOTA_FRETE_DE", .table = u"VORTA_MAT.NATUREZA_OPERACAO", .key = u"CODIGO_NATUREZA_OPERACAO", .shown = kCfopNotaFreteDeShown},
    {.column = u"CFOP_NOTA_FRETE_FE", .table = u"VORTA_MAT.NATUREZA_OPERACAO", .key = u"CODIGO_NATUREZA_OPERACAO", .shown = kCfopNotaFreteFeShown},
    {.column = u"FORNECEDOR_TITULO_FRETE", .table = u"VORTA_MAT.FORNECEDOR", .key = u"CODIGO_FORNECEDOR", .shown = kFornecedorTituloFreteShown},
    {.column = u"ID_CATEGORIA_VIAGEM", .table = u"VORTA_FRO.CATEGORIA_VIAGEM", .key = u"ID_CATEGORIA_VIAGEM", .shown = kIdCategoriaViagemShown},
    {.column = u"SEQUENCIAL_TIPO_DESPESA", .table = u"VORTA_FRO.TIPO_DESPESA", .key = u"SEQUENCIAL_TIPO_DESPESA", .shown = kSequencialTipoDespesaShown},
    {.column = u"SEQUENCIAL_TIPO_DESPESA_DESCAR", .table = u"VORTA_FRO.TIPO_DESPESA", .key = u"SEQUENCIAL_TIPO_DESPESA", .shown = kSequencialTipoDespesaDescarShown},
    {.column = u"CODIGO_BAIXA_CANCELAMENTO_NOTA", .table = u"VORTA_FIN.TIPO_BAIXA", .key = u"CODIGO_TIPO_BAIXA", .shown = kCodigoBaixaCancelamentoNotaShown},
    {.column = u"TABELA_PRECO_ESTOQUE", .table = u"VORTA_VEN.TABELA_PRECO", .key = u"SEQUENCIAL_TABELA_PRECO", .shown = kTabelaPrecoEstoqueShown},
    {.column = u"CODIGO_INSTRUCAO_CANCELAMENTO", .table = u"VORTA_FIN.INSTRUCAO_COBRANCA", .key = u"CODIGO_INSTRUCAO_COBRANCA", .shown = kCodigoInstrucaoCancelamentoShown},
    {.column = u"CODIGO_INSTRUCAO_COBRANCA", .table = u"VORTA_FIN.INSTRUCAO_COBRANCA", .key = u"CODIGO_INSTRUCAO_COBRANCA", .shown = kCodigoInstrucaoCobrancaShown},
    {.column = u"FORNECEDOR_IMPORT_FRETE", .table = u"VORTA_MAT.FORNECEDOR", .key = u"CODIGO_FORNECEDOR", .shown = kFornecedorImportFreteShown},
    {.column = u"CATEGORIA_FRETE_SAIDA", .table = u"VORTA_VEN.CATEGORIA_PEDIDO", .key = u"SEQUENCIAL_CATEGORIA_PEDIDO", .shown = kCategoriaFreteSaidaShown},
    {.column = u"CODIGO_INDICE_TITULO_FRETE", .table = u"VORTA_FIN.INDICE", .key = u"CODIGO_INDICE", .shown = kCodigoIndiceTituloFreteShown},
    {.column = u"EMPENHO_RECEBER_DE_FRETE", .table = u"VORTA_GER.EMPENHO", .key = u"CODIGO_EMPENHO", .shown = kEmpenhoReceberDeFreteShown},
    {.column = u"EMPENHO_RECEBER_FE_FRETE", .table = u"VORTA_GER.EMPENHO", .key = u"CODIGO_EMPENHO", .shown = kEmpenhoReceberFeFreteShown},
    {.column = u"OBJETO_CUSTO_RECEBER_FRETE", .table = u"VORTA_GER.OBJETO_CUSTO", .key = u"CODIGO_OBJETO_CUSTO", .shown = kObjetoCustoReceberFreteShown},
    {.column = u"OBJETO_CUSTO_ICMSST_ANT", .table = u"VORTA_GER.OBJETO_CUSTO", .key = u"CODIGO_OBJETO_CUSTO", .shown = kObjetoCustoIcmsstAntShown},
    {.column = u"ESPECIE_COBRANCA_FRETE", .table = u"VORTA_FIN.ESPECIE_COBRANCA", .key = u"ID_ESPECIE_COBRANCA", .shown = kEspecieCobrancaFreteShown},
    {.column = u"CODIGO_AGENTE_RECEBER_FRETE", .table = u"VORTA_FIN.REPRESENTANTE", .key = u"CODIGO_REPRESENTANTE", .shown = kCodigoAgenteReceberFreteShown},
    {.column = u"ID_LAYOUT_TESTEIRA_RECEPCAO", .table = u"VORTA_VEN.LAYOUT_EXP", .key = u"ID_LAYOUT_EXP", .shown = kIdLayoutTesteiraRecepcaoShown},
    {.column = u"ID_LAYOUT_TENDAL_RECEPCAO", .table = u"VORTA_VEN.LAYOUT_EXP", .key = u"ID_LAYOUT_EXP", .shown = kIdLayoutTendalRecepcaoShown},
    {.column = u"ID_LAYOUT_ETQ_CAMINHAO", .table = u"VORTA_VEN.LAYOUT_EXP", .key = u"ID_LAYOUT_EXP", .shown = kIdLayoutEtqCaminhaoShown},
    {.column = u"ID_LAYOUT_ETQ_CARRINHO", .table = u"VORTA_VEN.LAYOUT_EXP", .key = u"ID_LAYOUT_EXP", .shown = kIdLayoutEtqCarrinhoShown},
    {.column = u"CONTA_CONTABIL_ICMSST_ANT", .table = u"VORTA_FIS.CONTA_CONTABIL", .key = u"CODIGO_CONTA_CONTABIL", .shown = kContaContabilIcmsstAntShown},
    {.column = u"ALMOXARIFADO_DEVOLUCAO", .table = u"VORTA_MAT.ALMOXARIFADO", .key = u"CODIGO_ALMOXARIFADO", .shown = kAlmoxarifadoDevolucaoShown},
    {.column = u"TIPO_MOV_ARMAZENAGEM", .table = u"VORTA_MAT.TIPO_MOVIMENTACAO", .key = u"CODIGO_TIPO_MOVIMENTACAO", .shown = kTipoMovArmazenagemShown},
    {.column = u"TIPO_MOV_DEV_ARMAZEM", .table = u"VORTA_MAT.TIPO_MOVIMENTACAO", .key = u"CODIGO_TIPO_MOVIMENTACAO", .shown = kTipoMovDevArmazemShown},
    {.column = u"ALMOXARIFADO_ESTOQUE_NOTA", .table = u"VORTA_MAT.ALMOXARIFADO", .key = u"CODIGO_ALMOXARIFADO", .shown = kAlmoxarifadoEstoqueNotaShown},
    {.column = u"TIPO_MOVIMENTACAO_IMPORTACAO", .table = u"VORTA_MAT.TIPO_MOVIMENTACAO", .key = u"CODIGO_TIPO_MOVIMENTACAO", .shown = kTipoMovimentacaoImportacaoShown},
    {.column = u"INSTRUCAO_COB_CANCELAMENTO", .table = u"VORTA_FIN.INSTRUCAO_COBRANCA", .key = u"CODIGO_INSTRUCAO_COBRANCA", .shown = kInstrucaoCobCancelamentoShown},
    {.column = u"OCORRENCIA_PAGAR_CANCELAMENTO", .table = u"VORTA_FIN.OCORRENCIA_PAGAR", .key = u"ID_OCORRENCIA_PAGAR", .shown = kOcorrenciaPagarCancelamentoShown},
    {.column = u"ESPECIE_COMISSAO_CANCELAMENTO", .table = u"VORTA_FIN.ESPECIE_COMISSAO", .key = u"SEQUENCIAL_ESPECIE_COMISSAO", .shown = kEspecieComissaoCancelamentoShown},
    {.column = u"LAYOUT_ETQ_CLIENTE_EXPEDICAO", .table = u"VORTA_VEN.LAYOUT_EXP", .key = u"ID_LAYOUT_EXP", .shown = kLayoutEtqClienteExpedicaoShown},
    {.column = u"SEQUENCIAL_CATEGORIA_PEDIDO_RE", .table = u"VORTA_VEN.CATEGORIA_PEDIDO", .key = u"SEQUENCIAL_CATEGORIA_PEDIDO", .shown = kSequencialCategoriaPedidoReShown},
    {.column = u"SEQUENCIAL_TABELA_PRECO_RE", .table = u"VORTA_VEN.TABELA_PRECO", .key = u"SEQUENCIAL_TABELA_PRECO", .shown = kSequencialTabelaPrecoReShown},
    {.column = u"SEQUENCIAL_CONDICAO_PAGTO_RE", .table = u"VORTA_VEN.CONDICAO_PAGAMENTO", .key = u"SEQUENCIAL_CONDICAO_PAGAMENTO", .shown = kSequencialCondicaoPagtoReShown},
    {.column = u"ID_ESPECIE_COBRANCA_REMESSA", .table = u"VORTA_FIN.ESPECIE_COBRANCA", .key = u"ID_ESPECIE_COBRANCA", .shown = kIdEspecieCobrancaRemessaShown},
    {.column = u"EMITENTE_ID_ENTIDADE", .table = u"VORTA_VEN.ENTIDADE", .key = u"ID_ENTIDADE", .shown = kEmitenteIdEntidadeShown},
    {.column = u"TIPO_MOV_ESTOQUE_CANCELAMENTO", .table = u"VORTA_MAT.TIPO_MOVIMENTACAO", .key = u"CODIGO_TIPO_MOVIMENTACAO", .shown = kTipoMovEstoqueCancelamentoShown},
    {.column = u"ALMOXARIFADO_PRODUTO_1", .table = u"VORTA_MAT.ALMOXARIFADO", .key = u"CODIGO_ALMOXARIFADO", .shown = kAlmoxarifadoProduto1Shown},
    {.column = u"ALMOXARIFADO_PRODUTO_2", .table = u"VORTA_MAT.ALMOXARIFADO", .key = u"CODIGO_ALMOXARIFADO", .shown = kAlmoxarifadoProduto2Shown},
    {.column = u"ALMOXARIFADO_PRODUTO_3", .table = u"VORTA_MAT.ALMOXARIFADO", .key = u"CODIGO_ALMOXARIFADO", .shown = kAlmoxarifadoProduto3Shown},
    {.column = u"ALMOXARIFADO_PRODUTO_4", .table = u"VORTA_MAT.ALMOXARIFADO", .key = u"CODIGO_ALMOXARIFADO", .shown = kAlmoxarifadoProduto4Shown},
    {.column = u"ALMOXARIFADO_PRODUTO_5", .table = u"VORTA_MAT.ALMOXARIFADO", .key = u"CODIGO_ALMOXARIFADO", .shown = kAlmoxarifadoProduto5Shown},
    {.column = u"ALMOXARIFADO_PRODUTO_6", .table = u"VORTA_MAT.ALMOXARIFADO", .key = u"CODIGO_ALMOXARIFADO", .shown = kAlmoxarifadoProduto6Shown},
    {.column = u"ALMOXARIFADO_PRODUTO_7", .table = u"VORTA_MAT.ALMOXARIFADO", .key = u"CODIGO_ALMOXARIFADO", .shown = kAlmoxarifadoProduto7Shown},
    {.column = u"ALMOXARIFADO_PRODUTO_8", .table = u"VORTA_MAT.ALMOXARIFADO", .key = u"CODIGO_ALMOXARIFADO", .shown = kAlmoxarifadoProduto8Shown},
    {.column = u"ALMOXARIFADO_PRODUTO_9", .table = u"VORTA_MAT.ALMOXARIFADO", .key = u"CODIGO_ALMOXARIFADO", .shown = kAlmoxarifadoProduto9Shown},
    {.column = u"ALMOXARIFADO_PRODUTO_10", .table = u"VORTA_MAT.ALMOXARIFADO", .key = u"CODIGO_ALMOXARIFADO", .shown = kAlmoxarifadoProduto10Shown},
    {.column = u"ALMOXARIFADO_PADRAO_RECEPCAO", .table = u"VORTA_MAT.ALMOXARIFADO", .key = u"CODIGO_ALMOXARIFADO", .shown = kAlmoxarifadoPadraoRecepcaoShown},
    {.column = u"ID_AUTO_TEXTO_TARA_LOGISTICA", .table = u"VORTA.AUTO_TEXTO", .key = u"ID_AUTO_TEXTO", .shown = kIdAutoTextoTaraLogisticaShown},
    {.column = u"ID_AUTO_TEXTO_EXPED_LOGISTICA", .table = u"VORTA.AUTO_TEXTO", .key = u"ID_AUTO_TEXTO", .shown = kIdAutoTextoExpedLogisticaShown},
    {.column = u"ID_AUTO_TEXTO_SAFE_TRACE", .table = u"VORTA.AUTO_TEXTO", .key = u"ID_AUTO_TEXTO", .shown = kIdAutoTextoSafeTraceShown},
    {.column = u"RETENCAO_ICMS_FRETE_CFOP", .table = u"VORTA_MAT.NATUREZA_OPERACAO", .key = u"CODIGO_NATUREZA_OPERACAO", .shown = kRetencaoIcmsFreteCfopShown},
    {.column = u"ID_AUTO_TEXTO", .table = u"VORTA.AUTO_TEXTO", .key = u"ID_AUTO_TEXTO", .shown = kIdAutoTextoShown},
    {.column = u"ID_DOCUMENTO_TERMO_COMPROMISSO", .table = u"VORTA.MODELO_DOCUMENTO", .key = u"ID_MODELO_DOCUMENTO", .shown = kIdDocumentoTermoCompromissoShown},
    {.column = u"ID_ESPECIE_COBRANCA_PADRAO", .table = u"VORTA_FIN.ESPECIE_COBRANCA", .key = u"ID_ESPECIE_COBRANCA", .shown = kIdEspecieCobrancaPadraoShown},
    {.column = u"ID_TIPO_DESPESA_PEDAGIO", .table = u"VORTA_FRO.TIPO_DESPESA", .key = u"SEQUENCIAL_TIPO_DESPESA", .shown = kIdTipoDespesaPedagioShown},
    {.column = u"DESPESA_TAXA_ENTREGA", .table = u"VORTA_FRO.TIPO_DESPESA", .key = u"SEQUENCIAL_TIPO_DESPESA", .shown = kDespesaTaxaEntregaShown},
    {.column = u"ID_API_INTEGRACAO_SMS", .table = u"VORTA_MAT.INTEGRACAO_API", .key = u"ID_INTEGRACAO_API", .shown = kIdApiIntegracaoSmsShown},
    {.column = u"ID_AUTO_TEXTO_SMS", .table = u"VORTA.AUTO_TEXTO", .key = u"ID_AUTO_TEXTO", .shown = kIdAutoTextoSmsShown},
    {.column = u"ID_API_INTEGRACAO_LINK_CURTO", .table = u"VORTA_MAT.INTEGRACAO_API", .key = u"ID_INTEGRACAO_API", .shown = kIdApiIntegracaoLinkCurtoShown},
    {.column = u"CONTA_COMPENSACAO_DEV", .table = u"VORTA_FIN.CONTA_CORRENTE", .key = u"SEQUENCIAL_CONTA_CORRENTE", .shown = kContaCompensacaoDevShown},
    {.column = u"TIPO_BAIXA_COMPEN_DEV_RECEBER", .table = u"VORTA_FIN.TIPO_BAIXA", .key = u"CODIGO_TIPO_BAIXA", .shown = kTipoBaixaCompenDevReceberShown},
    {.column = u"TIPO_BAIXA_COMPEN_DEV_PAGAR", .table = u"VORTA_FIN.TIPO_BAIXA", .key = u"CODIGO_TIPO_BAIXA", .shown = kTipoBaixaCompenDevPagarShown},
    {.column = u"ID_AUTO_TEXTO_EMAIL_CAMPANHA", .table = u"VORTA.AUTO_TEXTO", .key = u"ID_AUTO_TEXTO", .shown = kIdAutoTextoEmailCampanhaShown},
    {.column = u"ID_AUTO_TEXTO_EXPED_FAT_EMAIL", .table = u"VORTA.AUTO_TEXTO", .key = u"ID_AUTO_TEXTO", .shown = kIdAutoTextoExpedFatEmailShown},
    {.column = u"SEQUENCIAL_TIPO_CLIENTE", .table = u"VORTA_FIN.TIPO_CLIENTE", .key = u"SEQUENCIAL_TIPO_CLIENTE", .shown = kSequencialTipoClienteShown},
    {.column = u"ID_TIPO_ATENDIMENTO", .table = u"VORTA_VEN.TIPO_ATENDIMENTO", .key = u"ID_TIPO_ATENDIMENTO", .shown = kIdTipoAtendimentoShown},
    {.column = u"ID_CLIENTE_METRAGEM", .table = u"VORTA_FIN.CLIENTE_METRAGEM", .key = u"ID_CLIENTE_METRAGEM", .shown = kIdClienteMetragemShown},
    {.column = u"ID_CLIENTE_FUNCIONARIOS", .table = u"VORTA_FIN.CLIENTE_FUNCIONARIOS", .key = u"ID_CLIENTE_FUNCIONARIOS", .shown = kIdClienteFuncionariosShown},
    {.column = u"ID_PUBLICO_VENDAS", .table = u"VORTA_VEN.PUBLICO_VENDAS", .key = u"ID_PUBLICO_VENDAS", .shown = kIdPublicoVendasShown},
    {.column = u"ID_CANAL_VENDAS", .table = u"VORTA_VEN.CANAL_VENDAS", .key = u"ID_CANAL_VENDAS", .shown = kIdCanalVendasShown},
    {.column = u"ID_CLIENTE_NIVEIS", .table = u"VORTA_FIN.CLIENTE_NIVEIS", .key = u"ID_CLIENTE_NIVEIS", .shown = kIdClienteNiveisShown},
    {.column = u"ID_CLIENTE_TAMANHO", .table = u"VORTA_FIN.CLIENTE_TAMANHO", .key = u"ID_CLIENTE_TAMANHO", .shown = kIdClienteTamanhoShown},
    {.column = u"ID_TIPO_CADASTRO", .table = u"VORTA_FIN.TIPO_CADASTRO", .key = u"ID_TIPO_CADASTRO", .shown = kIdTipoCadastroShown},
    {.column = u"CODIGO_REPRESENTANTE", .table = u"VORTA_FIN.REPRESENTANTE", .key = u"CODIGO_REPRESENTANTE", .shown = kCodigoRepresentanteShown},
    {.column = u"SEQUENCIAL_REGIAO_VENDA", .table = u"VORTA_FIN.REGIAO_VENDA", .key = u"SEQUENCIAL_REGIAO_VENDA", .shown = kSequencialRegiaoVendaShown},
    {.column = u"ID_AUTO_TEXTO_LIBERACAO_PRECO", .table = u"VORTA.AUTO_TEXTO", .key = u"ID_AUTO_TEXTO", .shown = kIdAutoTextoLiberacaoPrecoShown},
    {.column = u"ID_DESTINO_RECEPCAO", .table = u"VORTA_VEN.DESTINO_RECEPCAO_PRODUTO", .key = u"ID_DESTINO_RECEPCAO_PRODUTO", .shown = kIdDestinoRecepcaoShown},
    {.column = u"ID_LAYOUT_ETIQUETA_LOTE_RECEP", .table = u"VORTA_VEN.LAYOUT_EXP", .key = u"ID_LAYOUT_EXP", .shown = kIdLayoutEtiquetaLoteRecepShown},
    {.column = u"ID_CAMARA_SEPARACAO", .table = u"VORTA_MAT.CAMARA", .key = u"ID_CAMARA", .shown = kIdCamaraSeparacaoShown},
    {.column = u"ID_AUTO_TEXTO_LOGISTICA", .table = u"VORTA.AUTO_TEXTO", .key = u"ID_AUTO_TEXTO", .shown = kIdAutoTextoLogisticaShown},
    {.column = u"ID_SETOR_INDUSTRIA", .table = u"VORTA_PCP.SETOR_INDUSTRIA", .key = u"ID_SETOR_INDUSTRIA", .shown = kIdSetorIndustriaShown},
    {.column = u"ID_MOTIVO_BLOQUEIO", .table = u"VORTA_PCP.MOTIVO_BLOQUEIO", .key = u"ID_MOTIVO_BLOQUEIO", .shown = kIdMotivoBloqueioShown},
    {.column = u"ID_INTEGRACAO_API_MULTI_CTE", .table = u"VORTA_MAT.INTEGRACAO_API", .key = u"ID_INTEGRACAO_API", .shown = kIdIntegracaoApiMultiCteShown},
    {.column = u"LAYOUT_CLIENTE_CARNE_OSSO", .table = u"VORTA_VEN.LAYOUT_EXP", .key = u"ID_LAYOUT_EXP", .shown = kLayoutClienteCarneOssoShown},
    {.column = u"MULTICTE_OBJETO_CUSTO", .table = u"VORTA_GER.OBJETO_CUSTO", .key = u"CODIGO_OBJETO_CUSTO", .shown = kMulticteObjetoCustoShown},
    {.column = u"MULTICTE_CONTA_CONTABIL", .table = u"VORTA_FIS.CONTA_CONTABIL", .key = u"CONTA", .shown = kMulticteContaContabilShown},
    {.column = u"MULTICTE_CATEGORIA", .table = u"VORTA_MAT.CATEGORIA_NOTA_ENTRADA", .key = u"SEQUENCIAL_CATEGORIA_ENTRADA", .shown = kMulticteCategoriaShown},
    {.column = u"MULTICTE_COMP_CATEGORIA", .table = u"VORTA_MAT.CATEGORIA_NOTA_ENTRADA", .key = u"SEQUENCIAL_CATEGORIA_ENTRADA", .shown = kMulticteCompCategoriaShown},
    {.column = u"ID_API_CARGA_PATHFIND", .table = u"VORTA_MAT.INTEGRACAO_API", .key = u"ID_INTEGRACAO_API", .shown = kIdApiCargaPathfindShown},
    {.column = u"TIPO_IMPOSTO_FUNDEINFRA", .table = u"VORTA_FIS.TIPO_IMPOSTO", .key = u"CODIGO_TIPO_IMPOSTO", .shown = kTipoImpostoFundeinfraShown},
    {.column = u"ID_API_CARGA_TRAFEGUS", .table = u"VORTA_MAT.INTEGRACAO_API", .key = u"ID_INTEGRACAO_API", .shown = kIdApiCargaTrafegusShown},
};
// END GENERATED COLUMN TABLE
// clang-format on

static_assert(std::size(kTabStart) == kParamTabCount + 1);
// FindColumn sees just the positions listed in kByName, so a column added to kColumns without an
// index entry would exist but never be found by name. Equal sizes, 519 each, catch that. The check
// says nothing about the order of the names or a position listed twice; those rest on the
// generator.
static_assert(std::size(kByName) == std::size(kColumns));

// Indexed directly by the number of a ParamTab, so the order has to match the enum and kTabStart.
// The last entry is empty because NotOnTab has no page to name. A missing caption would still
// compile, since the remaining elements of a std::array become empty views; a caption left out in
// the middle would shift the later ones to the wrong tab.
constexpr std::array<QStringView, kParamTabCount> kTabCaptions = {
    u"Parâmetros Gerais",
    u"Estoque",
    u"Pedido",
    u"Faturamento",
    u"Frete",
    u"Expedição",
    u"Recepção de Produtos",
    u"ICMS",
    u"Crédito e Cobrança",
    u"Certificado Inspeção Sanitária",
    u"Devolução Nota de Saída",
    u"Integração",
    {},
};

// Folds to upper case and not to lower because the index order depends on it. An underscore is
// 0x5F, above Z at 0x5A but below a at 0x61, so with lower case OBRIGA_DATA_ABATE_RECEPCAO would
// sort before OBRIGATORIO_DOCUMENTO, the reverse of kByName, and the binary search would miss
// names. Just a to z change; accented letters stay as they are. The cast is needed because the
// arithmetic runs in int.
constexpr char16_t FoldAscii(char16_t c) {
  return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

// Orders names as the generator sorted them (by UTF-16 code unit) with ASCII letters folded to
// upper case; the catalogue's names are upper-case ASCII, so folding leaves them unchanged.
constexpr int CompareFolded(QStringView a, QStringView b) {
  // The loop covers just the part both names have, so neither view is read past its end. If one of
  // them is empty, n is 0 and the length test at the end decides alone.
  const qsizetype n = std::min(a.size(), b.size());
  // The index is qsizetype like size(), which is signed, so the comparison with n mixes no signed
  // and unsigned types.
  for (qsizetype i = 0; i < n; ++i) {
    // Both sides are folded, although the catalogue's names don't need it, so the order stays
    // symmetric: swapping a and b just changes the sign of the result. That is needed for the
    // comparison to serve a search.
    const char16_t x = FoldAscii(a[i].unicode());
    const char16_t y = FoldAscii(b[i].unicode());
    // The first difference settles the order. For OBRIGATORIO_DOCUMENTO against
    // OBRIGA_DATA_ABATE_RECEPCAO the first six characters agree, then T is 0x54 and the underscore
    // 0x5F, so the result is -1. char16_t is unsigned, so a character above ASCII sorts after the
    // names' own letters and never as a negative number.
    if (x != y) return x < y ? -1 : 1;
  }
  // Reached when one name is the start of the other or both are equal; the shorter goes first.
  // ID_AUTO_TEXTO has 13 characters and ID_AUTO_TEXTO_SMS has 17: the first 13 agree, 13 is less
  // than 17 and the result is -1. Without this test the two would count as equal and a search for
  // one could return the other.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

// Turns a stored code into its item, and so into the label, for columns that have a list. The
// match is exact: case counts and nothing is trimmed, in contrast to the lookup of column names.
// For CONDICAO_DESCONTO, u"C" gives the item labelled "Por Cliente" and u"c" gives null. The
// argument must already be text, also for columns of ValueType::Number.
const StoredValue* ColumnInfo::FindValue(QStringView value) const {
  // A plain scan is enough, as the longest list in the catalogue has six items. For columns
  // without values, such as a Flag, a Number or a List that takes its items from refTable, the
  // span is empty and the loop body doesn't run.
  for (const StoredValue& item : values) {
    // The address is that of the array element and not of a copy, because item is a reference. For
    // catalogue columns it therefore stays valid after the call. If a list held the same code
    // twice, the first one would be returned.
    if (item.value == value) return &item;
  }
  // Covers three cases the caller can't tell apart here: the column has no list, the row holds no
  // value, or it holds a code outside the list, such as u"4" for CASA_DECIMAL_PESO_NFE.
  return nullptr;
}

// Finds a column by name without regard to ASCII case, with a binary search over kByName. The
// search moves through sorted positions and looks up each name in kColumns, so kColumns itself can
// stay in the editor's order. With 519 entries it takes about ten comparisons. For
// u"altera_comissao_item_pedido" it stops at kByName[31], which is 0, and returns the first
// column.
const ColumnInfo* FindColumn(QStringView name) {
  // Kept in a variable because it is needed twice: as the upper limit of the search and to
  // recognise afterwards that the search ran off the end.
  const auto* end = std::end(kByName);
  // Returns the first position whose name is not less than the one sought, which is the match if
  // there is one and otherwise the place where it would stand. The comparison takes a position on
  // the left and a name on the right, the order in which lower_bound passes them. It must use
  // CompareFolded, the same order in which kByName was sorted, or the search may go into the wrong
  // half.
  const auto* it = std::lower_bound(
      std::begin(kByName), end, name,
      [](std::uint16_t i, QStringView n) { return CompareFolded(kColumns[i].name, n) < 0; });
  // The end test has to come first, because a name after the last one, WEB_SERVICE_USUARIO, gives
  // end, which must not be dereferenced. The second test rejects a mere neighbour: u"ALTERA" lands
  // on ALTERAR_SITUACAO_BLOQUEIO_AUT, which is the next name but not the one asked for. An empty
  // name lands on the first entry and is rejected in the same way.
  if (it == end || CompareFolded(kColumns[*it].name, name) != 0) return nullptr;
  // The value found in the index is a position in kColumns, so it is dereferenced once for the
  // position and used to index the columns. The pointer refers to the static array and must not be
  // freed.
  return &kColumns[*it];
}

// Gives the whole row description in the order of the tabs, including the columns that are
// NotOnTab at the end. Code that has to treat every stored column, for instance to read or save a
// row, needs this and not a loop over the visible tabs.
std::span<const ColumnInfo> AllColumns() {
  // The array converts to a span with its length taken from the type, 519, so there is no separate
  // count to keep up to date. Nothing is copied.
  return kColumns;
}

// Returns the columns of one tab as a slice of kColumns, in the editor's order and without
// copying. This relies on the columns of a tab standing next to each other: one placed among those
// of another tab would be returned with that tab, whatever its own tab field says, since that
// field isn't examined here.
std::span<const ColumnInfo> ColumnsOfTab(ParamTab tab) {
  // Converted to an unsigned type so that one upper limit covers bad values on both sides: a
  // negative number cast into the enum becomes a very large index and fails the check that
  // follows.
  const auto t = static_cast<std::size_t>(tab);
  // Must come before the reads of kTabStart, because the slice needs entry t + 1 as well. With 13
  // tabs the highest valid t is 12, and t + 1 is 13, the last of the 14 entries. An unknown tab
  // gives an empty span, so a caller's loop simply does nothing.
  if (t >= static_cast<std::size_t>(kParamTabCount)) return {};
  // The length is the start of the next tab minus the start of this one, which is why kTabStart
  // has one entry more than there are tabs. For Estoque t is 1: it starts at 22, the next tab at
  // 30, so the slice has 8 columns, positions 22 to 29. NotOnTab starts at 451 and runs to the end
  // mark 519, which gives 68.
  return std::span<const ColumnInfo>(kColumns).subspan(kTabStart[t],
                                                       kTabStart[t + 1] - kTabStart[t]);
}

// Gives the heading of a tab as a view of a literal, so the text needs no owner and stays valid.
// It is meant for display; the captions are Portuguese and can't be used to find a tab again, as
// there is no reverse lookup here.
QStringView TabCaption(ParamTab tab) {
  // Same conversion as in ColumnsOfTab, for the same reason: a negative enum value turns into a
  // large index and is caught by the size check.
  const auto t = static_cast<std::size_t>(tab);
  // The array is indexed without a check of its own, so the test guards it. An unknown tab and
  // NotOnTab both give an empty view; a caller that has to tell them apart must compare the tab
  // value itself.
  return t < kTabCaptions.size() ? kTabCaptions[t] : QStringView();
}

// Finds the join that belongs to a stored column, from where the caller gets the table, the key
// and the fields to show. The argument is the name of the stored column, such as
// ID_MOTIVO_BLOQUEIO, and not a shown name such as DESCRICAO_MOTIVO; a shown name that is no
// joined column gives null.
const LookupJoin* FindLookup(QStringView column) {
  // kLookups is not sorted by name and has no index, so each call walks it from the start. A
  // caller that needs the joins of many columns does better to go through AllLookups once than to
  // call this for each of them.
  for (const LookupJoin& join : kLookups) {
    // Uses the same folding as FindColumn, so a name accepted there in lower case is also accepted
    // here. The whole name has to match: ID_AUTO_TEXTO finds its own join and not that of
    // ID_AUTO_TEXTO_SMS.
    if (CompareFolded(join.column, column) == 0) return &join;
  }
  // Null means that there is no join, not that the column is unknown or refers to nothing.
  // NUMERO_JOB_CANCEL_PEDIDO and TIPO_CARGA both have a refTable in kColumns but no entry in
  // kLookups. The reverse also occurs: CODIGO_EMPRESA_LOCAL has a join whose shown list is empty,
  // so a non-null result doesn't promise a description.
  return nullptr;
}

// Gives the joins in the order of the table, which differs from the order of the columns in
// AllColumns. The two spans can't be walked side by side; link them by the column name in each
// join.
std::span<const LookupJoin> AllLookups() {
  // As with the columns, the span refers to the static array and takes its length from the type,
  // so a join added to kLookups is included without a change here.
  return kLookups;
}

}  // namespace erp::parameters
