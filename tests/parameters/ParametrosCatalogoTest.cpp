// The column catalogue of the parameter row: complete, free of duplicates, and carrying the kinds
// and stored values that the editor and the save depend on.
#include <gtest/gtest.h>

#include <QSet>
#include <QString>

#include "parameters/record/ParametrosCatalogo.h"

namespace erp::parameters {
namespace {

// The tests read the column catalogue in memory, with no database or editor opened, and check it
// in two ways. Loops over AllColumns() and AllLookups() hold every entry to the rules of its kind,
// and hand-written samples pin exact captions, codes, defaults and order. FindColumn, FindLookup
// and FindValue must return the address of the catalogue's own entry, so the loops bind by
// reference; a copy would have another address. The tab list below feeds the partition test, which
// needs each tab listed exactly once, because a missing or repeated one upsets its total.
constexpr ParamTab kAllTabs[] = {
    ParamTab::Gerais,
    ParamTab::Estoque,
    ParamTab::Pedido,
    ParamTab::Faturamento,
    ParamTab::Frete,
    ParamTab::Expedicao,
    ParamTab::RecepcaoProdutos,
    ParamTab::Icms,
    ParamTab::CreditoCobranca,
    ParamTab::CertificadoInspecao,
    ParamTab::DevolucaoNotaSaida,
    ParamTab::Integracao,
    ParamTab::NotOnTab,
};

// A List counts only when it carries fixed items; one filled from a table, such as FRETE_PADRAO,
// does not. A Choice counts even with no items, so an empty one still reaches the checks meant for
// choices.
bool HasChoiceItems(const ColumnInfo& c) {
  return c.kind == ColumnKind::Choice || (c.kind == ColumnKind::List && !c.values.empty());
}

TEST(ParametrosCatalogo, HoldsEveryStoredColumnOnce) {
  // That these are the columns of the table, no more and no fewer, is CatalogueTableTest's.
  const auto all = AllColumns();
  // Without this, an empty catalogue would pass the loop below without checking anything.
  ASSERT_FALSE(all.empty());
  QSet<QString> seen;
  for (const ColumnInfo& c : all) {
    const QString name = c.name.toString();
    EXPECT_FALSE(seen.contains(name)) << "duplicate " << qPrintable(name);
    seen.insert(name);
    // The set above compares names by exact case, so two spellings differing only in case would
    // not show up as duplicates; requiring upper case closes that gap.
    EXPECT_EQ(name, name.toUpper());
    EXPECT_FALSE(name.contains(u' ')) << qPrintable(name);
  }
  // Numbered families are expanded in full.
  for (int i = 1; i <= 10; ++i) {
    // The stored names carry the number without padding, 1 to 10. The name ending in 11 is among
    // those the next test expects to be unknown.
    EXPECT_NE(FindColumn(QStringLiteral("ALMOXARIFADO_PRODUTO_%1").arg(i)), nullptr) << i;
    EXPECT_NE(FindColumn(QStringLiteral("ALMOXARIFADO_LABEL_%1").arg(i)), nullptr) << i;
  }
}

TEST(ParametrosCatalogo, FindColumnIgnoresCaseAndRejectsOtherNames) {
  for (const ColumnInfo& c : AllColumns()) {
    // Comparing addresses proves more than a match by name: if two entries shared a name, one
    // search could not return both, and one of them would fail here.
    EXPECT_EQ(FindColumn(c.name), &c) << qPrintable(c.name.toString());
    EXPECT_EQ(FindColumn(c.name.toString().toLower()), &c) << qPrintable(c.name.toString());
  }
  // Look-up and derived columns of the browse query, the observation column (kept by its own
  // data set) and near misses are not stored columns of the catalogue.
  for (const char16_t* name : {u"", u"RAZAO_SOCIAL", u"EMPRESA_LOCAL", u"DESC_HR_EXECUCAO_MAC",
                               u"UTILIZA_NOTIFICACAO_LIB_PRECO", u"OBSERVACAO", u"CODIGO_EMPRES",
                               u"CODIGO_EMPRESA_", u"ALMOXARIFADO_PRODUTO_11", u"código_empresa"}) {
    // Each near miss catches a different loose match: a cut-off name a prefix search, a trailing
    // underscore a search that ignores extra characters, number 11 an unchecked family number, and
    // the accented letter a comparison that drops accents. The empty name must not match either.
    EXPECT_EQ(FindColumn(QStringView(name)), nullptr) << QString::fromUtf16(name).toStdString();
  }
}

// One expected catalogue entry. The cases fill it by position, so reordering the members means
// reordering every row. An empty subTab, caption or detail is itself an expected value and is
// compared like the others, not skipped.
struct SpotCheck {
  const char16_t* name;
  ParamTab tab;
  const char16_t* subTab;
  const char16_t* caption;
  ColumnKind kind;
  ValueType valueType;
  // "value=label;value=label" for choices and lists, "checked/unchecked" for flags, the source
  // table for references.
  const char16_t* detail;
};

// Reduces the part of an entry that depends on its kind to one string, so that a single comparison
// covers it. Flags are tested first, then items, and the table name is what remains: TARA_RECEPCAO
// gives "P/B", BANDEJADO gives "0=Não;1=Sim;2=N/A", FRETE_PADRAO gives its table, and a plain
// number gives an empty string.
QString Describe(const ColumnInfo& c) {
  if (c.IsFlag()) return c.checkedValue.toString() + u'/' + c.uncheckedValue.toString();
  if (!c.values.empty()) {
    QStringList items;
    // Items are joined in catalogue order, so a spot check also fails when the same items are
    // listed in another order.
    for (const StoredValue& v : c.values) items << v.value.toString() + u'=' + v.label.toString();
    return items.join(u';');
  }
  return c.refTable.toString();
}

// Captions and labels are compared character for character, spacing included, so changing one of
// these texts in the catalogue needs the same change here.
TEST(ParametrosCatalogo, SpotChecksAgainstTheCatalogueText) {
  const SpotCheck cases[] = {
      {u"ALTERA_COMISSAO_ITEM_PEDIDO", ParamTab::Gerais, u"",
       u"Alteração da comissão no item do Pedido", ColumnKind::Choice, ValueType::Number,
       u"1=Sim;0=Não"},
      {u"LIMITA_DATA_ROMANEIO", ParamTab::Gerais, u"", u"", ColumnKind::Flag, ValueType::Number,
       u"1/0"},
      {u"DEDUZIR_PED_CARTEIRA_COTA_DIA", ParamTab::Estoque, u"",
       u"Deduzir Pedidos em Carteia da cota do Dia", ColumnKind::Flag, ValueType::Number, u"1/0"},
      {u"EMITIR_ALERTA_PEDIDO_PENDENTE", ParamTab::Pedido, u"",
       u"Emitir Alerta de Pedidos \"Pendentes\" digitados nos dias Anteriores", ColumnKind::Flag,
       ValueType::Number, u"1/0"},
      {u"MODELO_IMPRESSAO_PEDIDO", ParamTab::Pedido, u"", u"Modelo Impressão (Desktop)",
       ColumnKind::Choice, ValueType::Text, u"A=Modelo \"A\";B=Modelo \" B \""},
      {u"PERMITE_DESCONTO", ParamTab::Pedido, u"Tabela de Preço / Atualização Tabela Filha",
       u"Permite Desconto", ColumnKind::Flag, ValueType::Number, u"1/0"},
      {u"HORA_INICIAL", ParamTab::Pedido, u"Horário Digitação", u"Hora Inicial", ColumnKind::Time,
       ValueType::DateTime, u""},
      {u"CONTA_CORRENTE_FLEX_INICIO", ParamTab::Pedido, u"Fechamento Pedido", u"Data Início",
       ColumnKind::Date, ValueType::DateTime, u""},
      {u"UTILIZA_PAUTA_TRANSFERENCIA", ParamTab::Faturamento, u"Parâmetros Faturamento",
       u"Faturar Pedido de Categ.  dos Tipos Transf. e  Outras Operações pela Pauta Fiscal",
       ColumnKind::Flag, ValueType::Number, u"1/0"},
      {u"IMPRIME_TIPO_NOTA", ParamTab::Faturamento, u"Parâmetros Faturamento", u"ImprimeTipo Nota",
       ColumnKind::Choice, ValueType::Number, u"0=Branco;1=Saída;2=Entrada;3=Ambas"},
      {u"CASA_DECIMAL_QUANTIDADE_NFE", ParamTab::Faturamento, u"Parâmetros Faturamento",
       u"Casas Decimais Quantidade da Nota", ColumnKind::List, ValueType::Number,
       u"0=0;1=1;2=2;3=3;4=4;5=5"},
      {u"FRETE_PADRAO", ParamTab::Faturamento, u"Frete / Geral", u"Modalidade de Frete Padrão",
       ColumnKind::List, ValueType::Text, u"VORTA_FIS.MODALIDADE_FRETE_NFE"},
      {u"DADOS_ADICIONAIS_DANFE", ParamTab::Faturamento, u"Dados Adicionais Danfe", u"",
       ColumnKind::Memo, ValueType::LargeText, u""},
      {u"CATEGORIA_FRETE_VENDA", ParamTab::Frete, u"Entradas - CTRC / Notas de Entrada",
       u"Categoria Venda", ColumnKind::Reference, ValueType::Number,
       u"VORTA_MAT.CATEGORIA_NOTA_ENTRADA"},
      {u"IMPRIME_ETQ_CLIENTE_EXPEDICAO", ParamTab::Expedicao,
       u"Imprimir Etiqueta de Identificação do Cliente a cada caixa Expedida",
       u"Forma de Impressão", ColumnKind::Choice, ValueType::Text,
       u"N=Não Imprime;P=Conforme Cadastro do Produto;U=Conforme Opção do Usuário (Manual)"},
      {u"TARA_RECEPCAO", ParamTab::RecepcaoProdutos, u"Geral", u"Utiliza Tara na Recepção",
       ColumnKind::FlagValues, ValueType::Text, u"P/B"},
      {u"EMPRESA_LOCAL_ICMSST_ANT", ParamTab::Icms, u"", u"Empresa Local", ColumnKind::Reference,
       ValueType::Number, u"VORTA_FIS.EMPRESA"},
      {u"NUMERO_JOB_MAIOR_EXPOSICAO", ParamTab::CreditoCobranca,
       u"Maior Acúmulo (CISP) / Maior Exposição Cliente", u"ID Job", ColumnKind::JobNumber,
       ValueType::Number, u"DBA_JOBS"},
      {u"APROVAR_DESBLOQ_INADIMPLENTE", ParamTab::CreditoCobranca, u"Análise Crédito",
       u"Desbloqueio Manual Inadimplentes", ColumnKind::Choice, ValueType::Number,
       u"0=Não Aprovar;1=Somente Vistar;2=Necessita Aprovação"},
      {u"VIAS_CERTIFICADO", ParamTab::CertificadoInspecao, u"", u"Nº de Vias", ColumnKind::Number,
       ValueType::Number, u""},
      {u"TIPO_BAIXA_COMPEN_DEV_PAGAR", ParamTab::DevolucaoNotaSaida, u"", u"Tipo Baixa Pagar",
       ColumnKind::Reference, ValueType::Number, u"VORTA_FIN.TIPO_BAIXA"},
      {u"SENHA_SAFE_TRACE", ParamTab::Integracao, u"Safe Trace - Garantia Procedência", u"Senha",
       ColumnKind::Password, ValueType::Text, u""},
      {u"LAYOUT_INTEGRACAO", ParamTab::Integracao, u"Sistema Monitoramento", u"Layout Integração",
       ColumnKind::List, ValueType::Text, u"R=RAVEX 1.0;P=PATHFIND;T=TRAFEGUS;X=Ravex 2.0"},
      {u"LAYOUT_EXPORTACAO_DADOS", ParamTab::Integracao, u"Sistema de Roteirização",
       u"Layout Integração", ColumnKind::List, ValueType::Number,
       u"1=Roteirizador;2=Roteirizador Visilog;3=Pathfind;4=Ravex 2.0;5=Roadnet"},
      {u"BANDEJADO", ParamTab::Integracao, u"Integração Pré Cadastro Cliente", u"Bandejado",
       ColumnKind::Choice, ValueType::Number, u"0=Não;1=Sim;2=N/A"},
      {u"CODIGO_EMPRESA", ParamTab::NotOnTab, u"", u"", ColumnKind::Reference, ValueType::Number,
       u"VORTA_FIS.EMPRESA"},
      {u"HR_EXECUCAO_MAIOR_ACUMULO", ParamTab::NotOnTab, u"", u"", ColumnKind::DayFraction,
       ValueType::Number, u""},
      {u"NUMERO_JOB_CANCEL_PEDIDO", ParamTab::NotOnTab, u"", u"", ColumnKind::JobNumber,
       ValueType::Number, u"DBA_JOBS"},
      {u"ID_DOCUMENTO_TERMO_COMPROMISSO", ParamTab::NotOnTab, u"", u"", ColumnKind::Reference,
       ValueType::Number, u"VORTA.MODELO_DOCUMENTO"},
      {u"VALIDAR_PRODUCAO_EXPEDICAO", ParamTab::NotOnTab, u"", u"", ColumnKind::Flag,
       ValueType::Number, u"1/0"},
      {u"SEQUENCIAL_CONDICAO_PAGTO_RE", ParamTab::NotOnTab, u"", u"", ColumnKind::Reference,
       ValueType::Number, u"VORTA_VEN.CONDICAO_PAGAMENTO"},
  };
  for (const SpotCheck& t : cases) {
    const QString name = QString::fromUtf16(t.name);
    SCOPED_TRACE(name.toStdString());
    const ColumnInfo* c = FindColumn(name);
    // The pointer is dereferenced below, so a missing column ends the whole test and the later
    // cases are not run. The checks after it only record a failure, so one run reports every
    // difference in an entry.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->tab, t.tab);
    EXPECT_EQ(c->subTab.toString(), QString::fromUtf16(t.subTab));
    EXPECT_EQ(c->caption.toString(), QString::fromUtf16(t.caption));
    EXPECT_EQ(c->kind, t.kind);
    EXPECT_EQ(c->valueType, t.valueType);
    EXPECT_EQ(Describe(*c), QString::fromUtf16(t.detail));
  }
}

// Sorts the columns into three groups: flags have a pair of values and no items, choices and fixed
// lists have items and no pair, and everything else has neither.
TEST(ParametrosCatalogo, ChoicesAndFlagsStoreDistinctValues) {
  for (const ColumnInfo& c : AllColumns()) {
    SCOPED_TRACE(c.name.toString().toStdString());
    if (c.IsFlag()) {
      EXPECT_FALSE(c.checkedValue.isEmpty());
      EXPECT_FALSE(c.uncheckedValue.isEmpty());
      // With equal values, a stored value could not tell a ticked box from a cleared one.
      EXPECT_NE(c.checkedValue, c.uncheckedValue);
      EXPECT_TRUE(c.values.empty());
      continue;
    }
    EXPECT_TRUE(c.checkedValue.isEmpty() && c.uncheckedValue.isEmpty());
    if (c.kind == ColumnKind::Choice) {
      // The minimum of two applies to choices only; a list with a single fixed item would pass.
      EXPECT_GE(c.values.size(), 2u);
    }
    // A list drawn from a table also ends up here, with no items by definition. The check inside
    // therefore matters for the other kinds, such as a number or a date that was given items by
    // mistake.
    if (!HasChoiceItems(c)) {
      EXPECT_TRUE(c.values.empty());
      continue;
    }
    QSet<QString> stored;
    for (const StoredValue& v : c.values) {
      EXPECT_FALSE(v.value.isEmpty());
      EXPECT_FALSE(v.label.isEmpty());
      EXPECT_FALSE(stored.contains(v.value.toString()))
          << "repeated " << qPrintable(v.value.toString());
      stored.insert(v.value.toString());
      // The search must find this very item, which ties the stored value to its own label.
      EXPECT_EQ(c.FindValue(v.value), &v);
      // A numeric column can only hold numeric codes.
      if (c.valueType == ValueType::Number) {
        bool ok = false;
        (void)v.value.toDouble(&ok);
        EXPECT_TRUE(ok) << qPrintable(v.value.toString());
      }
    }
    // An unknown value must give null, not a fallback item such as the first one.
    EXPECT_EQ(c.FindValue(u"not a stored value"), nullptr);
  }
}

TEST(ParametrosCatalogo, ReferencesNameTheirTableAndKey) {
  for (const ColumnInfo& c : AllColumns()) {
    SCOPED_TRACE(c.name.toString().toStdString());
    // Job numbers count as references too: their source is DBA_JOBS, and they need a key like any
    // other.
    const bool needsSource = c.kind == ColumnKind::Reference || c.kind == ColumnKind::JobNumber;
    if (needsSource) {
      EXPECT_FALSE(c.refTable.isEmpty());
      EXPECT_FALSE(c.refKey.isEmpty());
    }
    // Comparing the two emptiness results for inequality works as an exclusive or.
    // CASA_DECIMAL_QUANTIDADE_NFE has items and no table, FRETE_PADRAO a table and no items;
    // having both or neither fails.
    if (c.kind == ColumnKind::List) {
      // A list has either fixed items or a table it draws them from.
      EXPECT_NE(c.values.empty(), c.refTable.isEmpty());
    }
    // Together with the checks above, this means a table name appears only on references, job
    // numbers and table-fed lists.
    if (!needsSource && c.kind != ColumnKind::List) {
      EXPECT_TRUE(c.refTable.isEmpty());
    }
  }
}

// Every column returned for a tab must belong to it, so the groups cannot overlap. If their sizes
// also add up to the whole catalogue, no column has been left out.
TEST(ParametrosCatalogo, TabsPartitionTheColumnsInTheEditorsOrder) {
  std::size_t total = 0;
  for (ParamTab tab : kAllTabs) {
    const auto columns = ColumnsOfTab(tab);
    EXPECT_FALSE(columns.empty());
    for (const ColumnInfo& c : columns) EXPECT_EQ(c.tab, tab) << qPrintable(c.name.toString());
    total += columns.size();
  }
  EXPECT_EQ(total, AllColumns().size());
  // The first and last columns of a tab as the editor's form lists them.
  EXPECT_EQ(ColumnsOfTab(ParamTab::Gerais).front().name, u"ALTERA_COMISSAO_ITEM_PEDIDO");
  // Adding a column after this one at the end of the tab means updating the expected name.
  EXPECT_EQ(ColumnsOfTab(ParamTab::Integracao).back().name, u"MULTICTE_OBJETO_CUSTO");
  // A tab value made from the count must yield an empty range, not a read outside the catalogue.
  EXPECT_TRUE(ColumnsOfTab(static_cast<ParamTab>(kParamTabCount)).empty());

  EXPECT_EQ(TabCaption(ParamTab::Gerais), u"Parâmetros Gerais");
  EXPECT_EQ(TabCaption(ParamTab::CertificadoInspecao), u"Certificado Inspeção Sanitária");
  // NotOnTab does hold columns, as the loop above requires, yet it has no caption to show.
  EXPECT_TRUE(TabCaption(ParamTab::NotOnTab).isEmpty());
}

// Checks samples first, then the rule that every default must meet. HORA_INICIAL is the sample
// with neither a default nor a format, which shows that empty is a valid answer for both.
TEST(ParametrosCatalogo, ReadDefaultsAndDisplayFormats) {
  struct Case {
    const char16_t* name;
    const char16_t* readDefault;
    const char16_t* displayFormat;
  };
  const Case cases[] = {
      {u"HORA_SAIDA_FATURAMENTO", u"0", u""},
      {u"TIPO_VALIDACAO_DATA_ENTREGA", u"R", u""},
      {u"TIPO_DIAS_MAXIMO_ENTREGA", u"C", u""},
      {u"CASA_DECIMAL_QUANTIDADE_NFE", u"0", u""},
      {u"PERCENTUAL_LIMITE_TROCA", u"", u"##0.00"},
      {u"VALOR_MINIMO_BOLETO", u"", u"R$###,###,##0.00"},
      {u"VALOR_PAUTA_FIS", u"", u",0.00"},
      {u"LIMITE_QUEBRA_PESO", u"", u"###,###,##0.000"},
      {u"TARA_MINIMA_BALANCAO", u"", u"###,###,##0"},
      {u"HORA_INICIAL", u"", u""},
  };
  for (const Case& t : cases) {
    const ColumnInfo* c = FindColumn(QStringView(t.name));
    ASSERT_NE(c, nullptr) << QString::fromUtf16(t.name).toStdString();
    EXPECT_EQ(c->readDefault.toString(), QString::fromUtf16(t.readDefault));
    EXPECT_EQ(c->displayFormat.toString(), QString::fromUtf16(t.displayFormat));
  }
  // A value shown for a null column must be one the editor can show: a flag's cleared state or
  // one of the items of a choice or list.
  for (const ColumnInfo& c : AllColumns()) {
    // An empty default means that the column has none, so there is nothing to match.
    if (c.readDefault.isEmpty()) continue;
    SCOPED_TRACE(c.name.toString().toStdString());
    if (c.IsFlag()) {
      // A null flag may only be read as cleared; a default equal to the checked value would show a
      // tick that nobody stored.
      EXPECT_EQ(c.readDefault, c.uncheckedValue);
    } else {
      // Any other kind with a default must have items to match it against. For
      // CASA_DECIMAL_QUANTIDADE_NFE the default "0" is found as the item "0=0".
      ASSERT_TRUE(HasChoiceItems(c));
      EXPECT_NE(c.FindValue(c.readDefault), nullptr);
    }
  }
}

TEST(ParametrosCatalogo, LookupsJoinStoredReferenceColumns) {
  // Declared outside the loop so that names are compared across all the joins, not just within
  // one.
  QSet<QString> resultNames;
  int innerJoins = 0;
  for (const LookupJoin& join : AllLookups()) {
    SCOPED_TRACE(join.column.toString().toStdString());
    EXPECT_EQ(FindLookup(join.column), &join);
    const ColumnInfo* c = FindColumn(join.column);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->kind == ColumnKind::Reference || c->kind == ColumnKind::JobNumber);
    // Table and key are held both in the column's entry and in its join, so a change to one must
    // be made in the other.
    EXPECT_EQ(c->refTable, join.table);
    EXPECT_EQ(c->refKey, join.key);
    // An inner join drops a row whose reference is null or has no match, so only the company
    // column may use one; elsewhere an unset reference would hide the parameter row.
    if (join.innerJoin) {
      ++innerJoins;
      EXPECT_EQ(join.column, u"CODIGO_EMPRESA");
    }
    for (const LookupField& f : join.shown) {
      // A shown column never shadows a stored column, and each name is read once.
      EXPECT_EQ(FindColumn(f.name), nullptr) << qPrintable(f.name.toString());
      EXPECT_FALSE(resultNames.contains(f.name.toString())) << qPrintable(f.name.toString());
      resultNames.insert(f.name.toString());
    }
  }
  // The check in the loop would also pass with no inner join at all; the count requires the
  // company's to be there.
  EXPECT_EQ(innerJoins, 1);
  EXPECT_EQ(FindLookup(u"PERCENTUAL_LIMITE_TROCA"), nullptr);
  // The lower-case name shows that this search ignores case as well. The shown column pads its
  // number, 03, while the stored column does not.
  const LookupJoin* almox = FindLookup(u"almoxarifado_produto_3");
  ASSERT_NE(almox, nullptr);
  // Stops the test before the two items are indexed if the join shows a different number of
  // columns.
  ASSERT_EQ(almox->shown.size(), 2u);
  EXPECT_EQ(almox->shown[0].name, u"CODIGO_ALMOX_PRODUTO_03");
  EXPECT_EQ(almox->shown[1].source, u"NOME");
}

}  // namespace
}  // namespace erp::parameters
