#include "parameters/editor/ArquivoParametros.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include "platform/db/Field.h"
#include "platform/db/PtBr.h"
#include "platform/db/Query.h"
#include "platform/ui/Formats.h"
#include "platform/ui/TabSeparated.h"

namespace erp::parameters {

using erp::db::Value;

namespace {

// A number as typed on the screen: decimal comma, no thousands separator, every digit that tells
// the stored number apart ("7,5", "0,125", "12").
QString NumeroNaTela(double d) {
  return erp::ptbr::LocaleWithoutGroups().toString(d, 'f', QLocale::FloatingPointShortest);
}

// A number of the file: with a comma it is written as on the screen ("7,5", "1.234,5"); without
// one, as stored and as earlier exports wrote it ("7.5", "0.125"), the point being the decimal
// point. Read as pt-BR, "0.125" would be a hundred and twenty-five.
bool LeNumero(const QString& texto, double* d) {
  return erp::ui::ReadNumberText(
      texto,
      texto.contains(u',') ? erp::ui::NumberNotation::PtBr : erp::ui::NumberNotation::DecimalPoint,
      d);
}

erp::db::FieldType TipoDoCampo(ValueType tipo) {
  switch (tipo) {
    case ValueType::Number:
      return erp::db::FieldType::Number;
    case ValueType::DateTime:
      return erp::db::FieldType::DateTime;
    case ValueType::LargeText:
      return erp::db::FieldType::Memo;
    case ValueType::Text:
      break;
  }
  return erp::db::FieldType::Text;
}

// A date as the date edits show it; a time of day that is not midnight follows it.
QString DataNaTela(const QDateTime& dt) {
  return erp::ptbr::DataOuDataHora(dt);
}

// The value as the screen shows it for typing: numbers with a decimal comma, times of day
// "hh:mm", dates "dd/mm/yyyy"; codes and texts as stored. A fraction of a day outside the day is
// written as the number it is, so that the file does not hide it.
QString ValorExportado(const Parametro& p, const Value& v) {
  if (v.IsNull()) return {};
  switch (p.catalogo->valueType) {
    case ValueType::Number: {
      double d = 0;
      try {
        d = v.AsFloat();
      } catch (const std::exception&) {
        break;
      }
      if (p.forma == FormaValor::FracaoDia && d >= 0 && d < 1) {
        return erp::ui::TimeText(erp::ui::TimeOfValue(Value(d)));
      }
      return NumeroNaTela(d);
    }
    case ValueType::DateTime: {
      QDateTime dt;
      try {
        dt = v.AsDateTime();
      } catch (const std::exception&) {
      }
      if (!dt.isValid()) break;
      return p.forma == FormaValor::Hora ? erp::ui::TimeText(dt.time()) : DataNaTela(dt);
    }
    case ValueType::Text:
    case ValueType::LargeText:
      break;
  }
  return v.AsString();
}

// What the stored values of a check box or a choice mean, for the person who edits the file:
// " (1 = Sim; 0 = Não)".
QString Significados(const Parametro& p) {
  QStringList itens;
  if (p.forma == FormaValor::Marca) {
    if (!p.marcado.isEmpty()) itens << p.marcado + QStringLiteral(" = Sim");
    if (!p.desmarcado.isEmpty()) itens << p.desmarcado + QStringLiteral(" = Não");
  } else if (p.forma == FormaValor::Opcoes) {
    for (const StoredValue& item : p.opcoes) {
      itens << item.value.toString() + QStringLiteral(" = ") + item.label.trimmed().toString();
    }
  }
  return itens.isEmpty() ? QString()
                         : QStringLiteral(" (") + itens.join(QStringLiteral("; ")) + u')';
}

// A value of the file read as the setting's column holds it; false, with the reason, when it
// cannot be.
bool LeValor(const Parametro& p, const QString& bruto, Value* valor, QString* motivo) {
  const QString t = bruto.trimmed();
  const ValueType tipo = p.catalogo->valueType;
  const bool hora = p.forma == FormaValor::Hora || p.forma == FormaValor::FracaoDia;
  if (hora && (tipo == ValueType::Number || tipo == ValueType::DateTime)) {
    bool ok = false;
    const QTime h = erp::ui::ParseTimeText(t, &ok);
    if (ok) {
      *valor = erp::ui::TimeValueOfType(TipoDoCampo(tipo), h);
      return true;
    }
  }
  switch (tipo) {
    case ValueType::Number: {
      double d = 0;
      if (LeNumero(t, &d)) {
        *valor = Value(d);
        return true;
      }
      *motivo = hora ? QStringLiteral("\"%1\" não é uma hora válida para %2.")
                     : QStringLiteral("\"%1\" não é um número válido para %2.");
      return false;
    }
    case ValueType::DateTime: {
      QDateTime dt = erp::db::FromIsoText(t);
      if (!dt.isValid()) {
        try {
          dt = erp::ui::ParseDateText(t).AsDateTime();
        } catch (const std::exception&) {
        }
      }
      if (dt.isValid()) {
        *valor = Value(dt);
        return true;
      }
      *motivo = hora ? QStringLiteral("\"%1\" não é uma hora válida para %2.")
                     : QStringLiteral("\"%1\" não é uma data válida para %2.");
      return false;
    }
    case ValueType::Text:
    case ValueType::LargeText:
      break;
  }
  *valor = Value(bruto);
  return true;
}

// The settings a file may carry, by their catalogue entry.
const QHash<const ColumnInfo*, const Parametro*>& Importaveis() {
  static const QHash<const ColumnInfo*, const Parametro*> porColuna = [] {
    QHash<const ColumnInfo*, const Parametro*> h;
    for (const Parametro* p : IndiceParametros::Editor().Copiaveis()) h.insert(p->catalogo, p);
    return h;
  }();
  return porColuna;
}

}  // namespace

QString ExportaParametros(erp::db::Query& linha, const QString& cabecalho) {
  QString out;
  for (const QString& l : cabecalho.split(u'\n')) out += QStringLiteral("# ") + l + u'\n';
  out += QStringLiteral(
      "# Valores como na tela: números com vírgula decimal (7,5), horas como 08:30, datas como "
      "15/03/2025;\n"
      "# marcas, opções e códigos como gravados, com o que significam ao lado do parâmetro.\n"
      "# Nos textos, \\t é uma tabulação, \\n uma quebra de linha, \\r um retorno de carro e \\\\ "
      "uma barra invertida.\n");
  out += QStringLiteral("# coluna\tparâmetro\tvalor\n");
  for (const Parametro* p : IndiceParametros::Editor().Copiaveis()) {
    erp::db::Field* f = linha.FindField(p->coluna);
    if (!f) continue;
    QStringList onde{p->abaLegenda};
    if (!p->pagina.isEmpty()) onde << p->pagina;
    onde << p->legenda;
    out += erp::ui::TabLine({p->coluna, onde.join(kSeparadorLugar) + Significados(*p),
                             ValorExportado(*p, f->AsValue())}) +
           u'\n';
  }
  return out;
}

Importacao ImportaParametros(const QString& texto) {
  Importacao r;
  const auto& importaveis = Importaveis();
  QSet<const Parametro*> vistas;
  bool nomeiaColuna = false;
  qsizetype alemDasListadas = 0;
  // Only the lines listed are put into words.
  const auto ignora = [&](int linha, auto&& motivo) {
    if (r.ignoradas.size() < kIgnoradasListadas) {
      r.ignoradas << QStringLiteral("Linha %1: ").arg(linha) + motivo();
    } else {
      ++alemDasListadas;
    }
  };
  QStringView resto(texto);
  if (resto.startsWith(QChar(0xFEFF))) resto = resto.mid(1);
  int n = 0;
  while (!resto.isEmpty()) {
    ++n;
    const qsizetype fim = resto.indexOf(u'\n');
    QStringView l = fim < 0 ? resto : resto.left(fim);
    resto = fim < 0 ? QStringView() : resto.mid(fim + 1);
    if (l.endsWith(u'\r')) l.chop(1);
    const QStringView inicio = l.trimmed();
    if (inicio.isEmpty() || inicio.startsWith(u'#')) continue;
    // The column is the line's first word; a line whose tabs became blanks still names it.
    qsizetype corte = 0;
    while (corte < inicio.size() && !inicio[corte].isSpace()) ++corte;
    const QStringView coluna = inicio.left(corte);
    const ColumnInfo* info = coluna.size() <= 64 ? FindColumn(coluna) : nullptr;
    if (info) nomeiaColuna = true;
    const QStringList partes = erp::ui::SplitTabLine(l);
    if (partes.size() != 3) {
      ignora(n, [] {
        return QStringLiteral("esperadas coluna, parâmetro e valor separados por tabulação.");
      });
      continue;
    }
    const QStringView nome = partes[0].trimmed();
    const Parametro* p = importaveis.value(FindColumn(nome), nullptr);
    if (!p) {
      ignora(n, [&] {
        return QStringLiteral("a coluna %1 não é um parâmetro que se importa.")
            .arg(nome.left(60).toString().toUpper());
      });
      continue;
    }
    if (vistas.contains(p)) {
      ignora(n, [&] { return QStringLiteral("a coluna %1 já foi informada.").arg(p->coluna); });
      continue;
    }
    const QString& bruto = partes[2];
    // A text keeps its blanks; any other value left blank clears the setting.
    const bool texto =
        p->catalogo->valueType == ValueType::Text || p->catalogo->valueType == ValueType::LargeText;
    Value valor;
    if (texto ? !bruto.isEmpty() : !bruto.trimmed().isEmpty()) {
      QString motivo;
      if (!LeValor(*p, bruto, &valor, &motivo)) {
        ignora(n, [&] { return motivo.arg(bruto.trimmed().left(40), p->coluna); });
        continue;
      }
    }
    vistas.insert(p);
    r.valores.push_back({p, valor, n});
  }
  if (alemDasListadas > 0) {
    r.ignoradas << (alemDasListadas == 1
                        ? QStringLiteral("… e mais 1 linha.")
                        : QStringLiteral("… e mais %1 linhas.").arg(alemDasListadas));
  }
  r.naoEParametros = !nomeiaColuna;
  return r;
}

}  // namespace erp::parameters
