#include "parameters/browse/ParametrosConsulta.h"

#include <QSet>
#include <stdexcept>

#include "parameters/record/ParametrosCatalogo.h"

namespace erp::parameters {
namespace {

// The text shown for a company reference that is empty: the title's own company is used.
constexpr char16_t kEmpresaDoTitulo[] = u"A Empresa Local será a mesma do título";
constexpr char16_t kDblinkNaoCadastrado[] = u"DBLink não cadastrado!";

// Job times shown as "HH:MM" text beside the stored fraction of a day.
struct HoraDerivada {
  const char16_t* shown;
  const char16_t* stored;
};
constexpr HoraDerivada kHorasDerivadas[] = {
    {u"DESC_HORA_NOTIF_LEMBRETE_TIT", u"HORA_NOTIFICACAO_LEMBRETE_TIT"},
    {u"DESC_HR_EXECUCAO_CANCEL_PED", u"HR_EXECUCAO_JOB_CANCEL_PEDIDO"},
    {u"DESC_HR_EXECUCAO_INADIMPLE", u"HORA_BLOQUEIO_INADIMPLENCIA"},
    {u"DESC_HR_EXECUCAO_INATIVIDADE", u"HORA_BLOQUEIO_INATIVIDADE"},
    {u"DESC_HR_EXECUCAO_PONTUALIDADE", u"HR_EXECUCAO_JOB_PONTUALIDADE"},
    {u"DESC_HR_EXECUCAO_MAC", u"HR_EXECUCAO_MAIOR_ACUMULO"},
    {u"DESC_HR_EXECUCAO_MEC", u"HR_EXECUCAO_MAIOR_EXPOSICAO"},
};

constexpr int kAlmoxarifadosProduto = 10;

// SQLite joins at most 64 tables in one SELECT; the parameter row and the company take two.
constexpr int kMaxOuterJoins = 60;

QString Str(const char16_t* text) {
  return QString::fromUtf16(text);
}
QString Str(QStringView text) {
  return text.toString();
}

QString SqlText(const QString& text) {
  return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
         QLatin1Char('\'');
}

struct Built {
  QString sql;
  QString rowSql;
  QString listSql;
  QStringList columns;
  QStringList neverWritten;
  std::vector<ReadDefault> readDefaults;
};

class Builder {
 public:
  Built Build() {
    Item(QStringLiteral("P.CODIGO_EMPRESA"), QStringLiteral("CODIGO_EMPRESA"));
    for (const ColumnInfo& c : AllColumns()) {
      const QString name = Str(c.name);
      if (Has(name)) continue;  // the key is already first
      if (c.readDefault.isEmpty()) {
        Item(QStringLiteral("P.") + name, name);
        continue;
      }
      const bool text = c.valueType == ValueType::Text;
      const QString value = Str(c.readDefault);
      if (!text) {
        bool ok = false;
        value.toDouble(&ok);
        if (!ok) throw std::logic_error("catalogue: non-numeric read default");
      }
      Item(QStringLiteral("NVL(P.%1, %2)").arg(name, text ? SqlText(value) : value), name);
      out_.readDefaults.push_back({name, value, text});
    }
    Lookups();
    Derived();
    const QString from = QStringLiteral(
        "\n  FROM VORTA_VEN.PARAMETROS P"
        "\n INNER JOIN VORTA_FIS.EMPRESA E ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA");
    const QString permitted = QStringLiteral(
        "\n WHERE P.CODIGO_EMPRESA IN (SELECT X.CODIGO_EMPRESA FROM VORTA.EMPRESAS_PERMITIDAS X)");
    const QString order = QStringLiteral("\n ORDER BY P.CODIGO_EMPRESA");
    const QString whole =
        QStringLiteral("SELECT ") + select_.join(QStringLiteral(",\n       ")) + from +
        (joins_.isEmpty() ? QString()
                          : QStringLiteral("\n ") + joins_.join(QStringLiteral("\n "))) +
        permitted;
    out_.sql = whole + order;
    out_.rowSql = whole + QStringLiteral("\n   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    out_.listSql =
        QStringLiteral("SELECT P.CODIGO_EMPRESA, E.RAZAO_SOCIAL") + from + permitted + order;
    return std::move(out_);
  }

 private:
  bool Has(const QString& name) const { return names_.contains(name); }

  void Item(const QString& expression, const QString& name, bool written = true) {
    if (Has(name)) throw std::logic_error("browse query: a result column is named twice");
    names_.insert(name);
    out_.columns << name;
    select_ << (expression == QStringLiteral("P.") + name ||
                        expression == QStringLiteral("E.") + name
                    ? expression
                    : expression + QLatin1Char(' ') + name);
    if (!written) out_.neverWritten << name;
  }

  void Lookups() {
    int joined = 0;
    for (const LookupJoin& join : AllLookups()) {
      const QString column = Str(join.column);
      const QString table = Str(join.table);
      const QString key = Str(join.key);
      const bool job = table == QLatin1String("DBA_JOBS");
      // The Multi CT-e account is looked up by its number, which only the company (or its head
      // office) makes unique. The company condition belongs to the look-up alone, so a row whose
      // account belongs elsewhere is still listed, with no description.
      const bool contaMultiCte = column == QLatin1String("MULTICTE_CONTA_CONTABIL");
      // A look-up on a unique key joins while the statement stays within the join limit: a join
      // is read once per row, while every scalar subquery opens its own cursors again.
      const bool asJoin =
          !join.innerJoin && !contaMultiCte && !join.shown.empty() && joined < kMaxOuterJoins;
      QString alias = QStringLiteral("L");
      QString condition;
      if (asJoin) {
        alias = QStringLiteral("L%1").arg(++joined);
        joins_ << QStringLiteral("LEFT JOIN %1 %2 ON %2.%3 = P.%4").arg(table, alias, key, column);
      } else {
        condition = QStringLiteral("L.%1 = P.%2").arg(key, column);
      }
      for (const LookupField& shown : join.shown) {
        const QString name = Str(shown.name);
        const QString source = Str(shown.source);
        // No description is written back, DESCRICAO_LAYOUT_CLIENTE_OSSO included: nothing
        // changes it, and the table has no such column, so a write could only fail.
        const bool written = false;
        if (join.innerJoin) {
          Item(QStringLiteral("E.") + source, name, written);
          continue;
        }
        QString value = alias + QLatin1Char('.') + source;
        if (job) value = QStringLiteral("TO_CHAR(%1, 'DD/MM/YYYY HH24:MI:SS')").arg(value);
        if (asJoin) {
          Item(value, name, written);
          continue;
        }
        if (contaMultiCte) {
          Item(ContaDaEmpresa(table, source), name, written);
          continue;
        }
        Item(QStringLiteral("(SELECT %1 FROM %2 L WHERE %3)").arg(value, table, condition), name,
             written);
      }
    }
  }

  // The account of that number of the row's company, else of its head office (several accounts
  // of one company may share a number: one of them). With no account number (0) the number alone
  // decides. Each branch is an equality on company and number, so an index on both serves it.
  static QString ContaDaEmpresa(const QString& table, const QString& source) {
    return QStringLiteral(
               "CASE WHEN NVL(P.MULTICTE_CONTA_CONTABIL,0) = 0 THEN (SELECT MAX(L.%2) FROM %1 L "
               "WHERE L.CONTA = P.MULTICTE_CONTA_CONTABIL) ELSE NVL((SELECT MAX(L.%2) FROM %1 L "
               "WHERE L.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND L.CONTA = "
               "P.MULTICTE_CONTA_CONTABIL), (SELECT MAX(L.%2) FROM VORTA_FIS.FILIAL F, %1 L WHERE "
               "F.CODIGO_EMPRESA_FILIAL = P.CODIGO_EMPRESA AND L.CODIGO_EMPRESA = F.CODIGO_EMPRESA "
               "AND L.CONTA = P.MULTICTE_CONTA_CONTABIL)) END")
        .arg(table, source);
  }

  void Derived() {
    for (const char* local : {"CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_LOCAL_RECEBER"}) {
      const QString column = QString::fromLatin1(local);
      const QString name = column == QLatin1String("CODIGO_EMPRESA_LOCAL")
                               ? QStringLiteral("EMPRESA_LOCAL")
                               : QStringLiteral("EMPRESA_LOCAL_RECEBER");
      Item(QStringLiteral("NVL((SELECT L.RAZAO_SOCIAL FROM VORTA_FIS.EMPRESA L WHERE "
                          "L.CODIGO_EMPRESA = P.%1), %2)")
               .arg(column, SqlText(Str(kEmpresaDoTitulo))),
           name, false);
    }
    for (int i = 1; i <= kAlmoxarifadosProduto; ++i) {
      const QString warehouse = QStringLiteral("P.ALMOXARIFADO_PRODUTO_%1").arg(i);
      Item(QStringLiteral("CASE WHEN %1 IS NULL THEN NULL ELSE NVL((SELECT MAX(U.DBLINK) FROM "
                          "VORTA_MAT.ALMOXARIFADO A, VORTA.UNIDADE U WHERE "
                          "A.CODIGO_ALMOXARIFADO = %1 AND U.CODIGO_EMPRESA = A.CODIGO_EMPRESA), "
                          "%2) END")
               .arg(warehouse, SqlText(Str(kDblinkNaoCadastrado))),
           QStringLiteral("DESCRICAO_DBLINK%1").arg(i, 2, 10, QLatin1Char('0')), false);
    }
    for (const HoraDerivada& h : kHorasDerivadas) {
      Item(QStringLiteral("SUBSTR(VORTA.CONVERTE_NUMERO_EM_HORAS(P.%1), 1, 10)").arg(Str(h.stored)),
           Str(h.shown), false);
    }
    Item(QStringLiteral("CASE WHEN P.ID_AUTO_TEXTO_LIBERACAO_PRECO IS NULL THEN 0 ELSE 1 END"),
         QStringLiteral("UTILIZA_NOTIFICACAO_LIB_PRECO"), false);
    QStringList nulls;
    for (const ReadDefault& d : out_.readDefaults) {
      nulls << QStringLiteral("CASE WHEN P.%1 IS NULL THEN '%1;' END").arg(d.column);
    }
    Item(nulls.join(QStringLiteral(" || ")), QString::fromLatin1(kColunasLidasNulas), false);
  }

  Built out_;
  QStringList select_;
  QStringList joins_;
  QSet<QString> names_;
};

const Built& TheQuery() {
  static const Built built = Builder().Build();
  return built;
}

}  // namespace

const QString& ParametrosVendaSql() {
  return TheQuery().sql;
}

const QString& ParametrosVendaListaSql() {
  return TheQuery().listSql;
}

const QString& ParametrosVendaLinhaSql() {
  return TheQuery().rowSql;
}

const QStringList& ParametrosVendaColumns() {
  return TheQuery().columns;
}

const QStringList& ParametrosVendaNeverWritten() {
  return TheQuery().neverWritten;
}

const std::vector<ReadDefault>& ParametrosVendaReadDefaults() {
  return TheQuery().readDefaults;
}

const QString& ObservacaoBloqueioDevolucaoSql() {
  static const QString sql = QStringLiteral(
      "SELECT P.CODIGO_EMPRESA, P.ID_SETOR_INDUSTRIA, P.ID_MOTIVO_BLOQUEIO, P.OBSERVACAO\n"
      "  FROM VORTA_VEN.PARAMETROS P\n"
      " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  return sql;
}

}  // namespace erp::parameters
