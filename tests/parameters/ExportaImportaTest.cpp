// Exporting a company's settings to a readable file and importing them into another row, on the
// real editor opened by the browse screen on the demo database: one setting a line (column,
// caption, value); the import shows what would change first and stores nothing until the save.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <cmath>
#include <iostream>

#include "parameters/dialogs/U_ParametrosVendaDetalheImportaParametros.h"
#include "parameters/editor/ArquivoParametros.h"
#include "parameters/editor/FerramentasParametros.h"
#include "parameters/editor/IndiceParametros.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/TelaParametros.h"

namespace {

using Editor = TF_ParametrosVendaDetalhe;
using Importa = TF_ParametrosVendaDetalheImportaParametros;
using erp::db::Value;
using erp::test::TelaParametros;

QString Le(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void Grava(const QString& path, const QString& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text.toUtf8());
}

void Exporta(Editor& e, const QString& path) {
  e.Ferramentas().EscolheArquivo = [path](bool salvar, const QString&) {
    EXPECT_TRUE(salvar);
    return path;
  };
  e.Ferramentas().B_Exporta->click();
}

// "Importar" of the file; `drive` sees the dialog (its differences as rows of caption, page,
// current and file values) and applies or cancels.
void ImportaArquivo(Editor& e, const QString& path, const std::function<void(Importa&)>& drive) {
  e.Ferramentas().EscolheArquivo = [path](bool salvar, const QString&) {
    EXPECT_FALSE(salvar);
    return path;
  };
  erp::ui::ModalHookScope hook([&](QDialog& d) { drive(static_cast<Importa&>(d)); });
  e.Ferramentas().B_Importa->click();
  EXPECT_EQ(hook.Count(), 1);
}

std::vector<QStringList> Mudancas(const Importa& d) {
  std::vector<QStringList> out;
  for (int t = 0; t < d.grdDiferencas->topLevelItemCount(); ++t) {
    const QTreeWidgetItem* aba = d.grdDiferencas->topLevelItem(t);
    for (int i = 0; i < aba->childCount(); ++i) {
      const QTreeWidgetItem* it = aba->child(i);
      out.push_back({aba->text(0), it->text(0), it->text(1), it->text(2), it->text(3)});
    }
  }
  return out;
}

// Values of company 1 that a file carries: as stored, and as the file writes them (the end of the
// setting's line: the caption's meanings, if any, a tab and the value).
struct Guardado {
  const char* coluna;
  Value valor;
  const char* escrito;
};
const std::vector<Guardado>& Guardados() {
  static const std::vector<Guardado> casos = {
      {"OBSERVACAO_CORPO_NOTA",
       Value(QStringLiteral("Linha 1\r\nAção é \\ não\tfim\r\n\r\núltima linha\n")),
       "\tLinha 1\\r\\nAção é \\\\ não\\tfim\\r\\n\\r\\núltima linha\\n"},
      {"DADOS_ADICIONAIS_DANFE", Value(QStringLiteral("  só CR\rno meio  ")),
       "\t  só CR\\rno meio  "},
      {"CAMINHO_IMP_PED_ROTEIRIZADOR", Value(QStringLiteral("C:\\Pedidos\\São João\\")),
       "\tC:\\\\Pedidos\\\\São João\\\\"},
      {"PERCENTUAL_LIMITE_TROCA", Value(7.5), "\t7,5"},
      {"PESO_MINIMO_EXPEDICAO", Value(0.125), "\t0,125"},
      {"HR_EXECUCAO_JOB_CANCEL_PEDIDO", Value(0.25), "\t06:00"},
      {"HORA_INICIO_FATURAMENTO", Value(QDateTime(QDate(1899, 12, 30), QTime(7, 45))), "\t07:45"},
      {"DATA_INICIO_CONTROLE_FAT", Value(QDate(2025, 3, 15).startOfDay()), "\t15/03/2025"},
      {"TIPO_VALIDACAO_COTA", Value(QStringLiteral("D")),
       " (U = Última Cota Informada; D = Cota do Dia)\tD"},
      {"UTILIZA_CUSTO_TABELA", Value(1), " (1 = Sim; 0 = Não)\t1"},
  };
  return casos;
}

void GuardaNaEmpresa1(TelaParametros& tela) {
  for (const Guardado& c : Guardados()) {
    erp::db::ParamList p;
    p.Set(QStringLiteral("V"), c.valor);
    tela.module.Exec(
        QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET %1 = :V WHERE CODIGO_EMPRESA = 1")
            .arg(QString::fromLatin1(c.coluna)),
        p);
  }
  tela.screen->btnLocalizaClick();
}

// The same value as stored: texts character for character, numbers and date-times as such.
bool MesmoGuardado(const Value& lido, const Value& esperado) {
  if (lido.IsNull() || esperado.IsNull()) return lido.IsNull() == esperado.IsNull();
  if (esperado.IsDateTime()) return lido.AsDateTime() == esperado.AsDateTime();
  if (esperado.IsNumber()) return lido.AsFloat() == esperado.AsFloat();
  return lido.AsString() == esperado.AsString();
}

// The export writes one line per setting a company may share: its column, where it is and what
// it is called (with what the stored values of a check box or a choice mean), and its value as
// the screen shows it: decimal comma, times of day "hh:mm", dates "dd/mm/yyyy", codes as stored,
// texts with their tabs, line breaks, carriage returns and backslashes escaped. Passwords, job
// numbers, the key and codes naming a company are not written.
TEST(ExportaParametros, OneSettingALineAsTheScreenShowsIt) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("empresa1.txt"));
  TelaParametros tela;
  GuardaNaEmpresa1(tela);
  tela.module.Exec(
      QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET SENHA_SAFE_TRACE = 'segredo', "
                     "CODIGO_EMPRESA_LOCAL = 1 WHERE CODIGO_EMPRESA = 1"));
  tela.screen->btnLocalizaClick();
  tela.Altera(1, [&](Editor& e) {
    tela.messages.Answers({erp::ui::Answer::Ok});
    Exporta(e, path);
  });
  EXPECT_EQ(tela.messages.Texts().back(),
            QStringLiteral("Parâmetros exportados para %1.").arg(path));
  const QString texto = Le(path);
  const QStringList lines = texto.split(u'\n');
  const auto linhaDe = [&](const QString& coluna) {
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [&](const QString& l) { return l.startsWith(coluna + u'\t'); });
    return it == lines.end() ? QString() : *it;
  };
  for (const Guardado& c : Guardados()) {
    SCOPED_TRACE(c.coluna);
    EXPECT_TRUE(linhaDe(QString::fromLatin1(c.coluna)).endsWith(QString::fromUtf8(c.escrito)))
        << linhaDe(QString::fromLatin1(c.coluna)).toStdString();
  }
  EXPECT_EQ(linhaDe(QStringLiteral("PERCENTUAL_LIMITE_TROCA")),
            QStringLiteral("PERCENTUAL_LIMITE_TROCA\tParâmetros Gerais / Limite Troca\t7,5"));
  EXPECT_EQ(linhaDe(QStringLiteral("HR_EXECUCAO_JOB_CANCEL_PEDIDO")),
            QStringLiteral("HR_EXECUCAO_JOB_CANCEL_PEDIDO\tPedido / Cancelamento Pedido / "
                           "Horário da Execução\t06:00"));
  for (const char* fora :
       {"SENHA_SAFE_TRACE", "CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "NUMERO_JOB_CANCEL_PEDIDO"}) {
    SCOPED_TRACE(fora);
    EXPECT_EQ(linhaDe(QString::fromLatin1(fora)), QString());
  }
  // Only the line breaks between settings are left in the text.
  EXPECT_EQ(texto.count(u'\r'), 0);
  EXPECT_TRUE(
      lines.first().startsWith(QStringLiteral("# Parâmetros Módulo de Vendas da empresa 1")));
  EXPECT_FALSE(texto.contains(QStringLiteral("segredo")));
}

// What company 1 holds reaches company 2 through its file as it was stored, byte for byte for
// texts (CR LF, a lone CR, accents, backslashes, blanks at the ends); "Compara" then finds the
// two companies alike in every one of them, and the same file imported again changes none.
TEST(ExportaImportaParametros, ValuesComeBackAsStored) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("empresa1.txt"));
  TelaParametros tela;
  GuardaNaEmpresa1(tela);
  tela.Altera(1, [&](Editor& e) {
    tela.messages.Answers({erp::ui::Answer::Ok});
    Exporta(e, path);
  });
  tela.Altera(2, [&](Editor& e) {
    ImportaArquivo(e, path, [&](Importa& d) { d.B_Aplica->click(); });
    e.B_Grava->click();
  });
  for (const Guardado& c : Guardados()) {
    SCOPED_TRACE(c.coluna);
    const Value gravado = tela.Coluna(2, QString::fromLatin1(c.coluna));
    EXPECT_TRUE(MesmoGuardado(gravado, c.valor)) << gravado.AsString().toStdString();
  }
  erp::db::Query a(&tela.Db());
  erp::db::Query b(&tela.Db());
  a.SetSQL(QStringLiteral("SELECT * FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"));
  b.SetSQL(QStringLiteral("SELECT * FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2"));
  a.Open();
  b.Open();
  for (const auto& d : erp::parameters::Diferencas(a, b)) {
    const bool guardado =
        std::any_of(Guardados().begin(), Guardados().end(),
                    [&](const Guardado& c) { return d.parametro->coluna == c.coluna; });
    EXPECT_FALSE(guardado) << d.parametro->coluna.toStdString();
  }
  // The save may complete other settings of company 2 (a default for one left empty); the values
  // that came through the file read as the same.
  tela.Altera(2, [&](Editor& e) {
    ImportaArquivo(e, path, [&](Importa& d) {
      for (const QStringList& mudanca : Mudancas(d)) {
        for (const Guardado& c : Guardados()) {
          const auto* p =
              erp::parameters::IndiceParametros::Editor().DaColuna(QString::fromLatin1(c.coluna));
          EXPECT_FALSE(mudanca[0] == p->abaLegenda && mudanca[1] == p->legenda &&
                       mudanca[2] == p->pagina)
              << c.coluna;
        }
      }
      d.B_Cancela->click();
    });
  });
}

// A file of company 1 imported into company 2 shows what would change, as the screen shows both
// values; Cancelar changes nothing; Aplicar changes the row but stores nothing until Grava.
TEST(ImportaParametros, ShowsTheChangesFirstAndStoresOnlyWithTheSave) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("empresa1.txt"));
  TelaParametros tela;
  tela.Altera(1, [&](Editor& e) {
    tela.messages.Answers({erp::ui::Answer::Ok});
    Exporta(e, path);
  });
  tela.Altera(2, [&](Editor& e) {
    ImportaArquivo(e, path, [&](Importa& d) {
      const auto rows = Mudancas(d);
      EXPECT_GT(rows.size(), 10u);
      EXPECT_NE(
          std::find(rows.begin(), rows.end(),
                    QStringList{QStringLiteral("Parâmetros Gerais"), QStringLiteral("Limite Troca"),
                                QString(), QStringLiteral("3"), QStringLiteral("5")}),
          rows.end());
      EXPECT_NE(std::find(rows.begin(), rows.end(),
                          QStringList{QStringLiteral("Estoque"), QStringLiteral("Validar Cota"),
                                      QStringLiteral("Cota de Estoque Comercial"),
                                      QStringLiteral("Cota do Dia"),
                                      QStringLiteral("Última Cota Informada")}),
                rows.end());
      EXPECT_EQ(d.mmIgnoradas->toPlainText(), QStringLiteral("Nenhuma."));
      EXPECT_EQ(erp::test::LayoutFaults(&d), QStringList());
      d.B_Cancela->click();
    });
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("PERCENTUAL_LIMITE_TROCA")).AsFloat(), 3);

    ImportaArquivo(e, path, [&](Importa& d) { d.B_Aplica->click(); });
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("PERCENTUAL_LIMITE_TROCA")).AsFloat(), 5);
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("TIPO_VALIDACAO_COTA")).AsString(),
              QStringLiteral("U"));
    EXPECT_EQ(tela.Gravado(2, QStringLiteral("PERCENTUAL_LIMITE_TROCA")), QStringLiteral("3"));
    // Importing the same file again changes nothing more.
    ImportaArquivo(e, path, [&](Importa& d) {
      EXPECT_TRUE(Mudancas(d).empty());
      EXPECT_FALSE(d.B_Aplica->isEnabled());
      d.B_Cancela->click();
    });
  });
  // Closed with No to the question: nothing was stored.
  EXPECT_EQ(tela.Gravado(2, QStringLiteral("PERCENTUAL_LIMITE_TROCA")), QStringLiteral("3"));
  tela.Altera(2, [&](Editor& e) {
    ImportaArquivo(e, path, [&](Importa& d) { d.B_Aplica->click(); });
    e.B_Grava->click();
  });
  EXPECT_EQ(tela.Gravado(2, QStringLiteral("PERCENTUAL_LIMITE_TROCA")), QStringLiteral("5"));
  EXPECT_EQ(tela.Gravado(2, QStringLiteral("TIPO_VALIDACAO_COTA")), QStringLiteral("U"));
}

// Lines that are not settings to import are left out with their reason; the others apply.
TEST(ImportaParametros, LeavesOutWhatItCannotImportAndSaysWhy) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("editado.txt"));
  Grava(path, QStringLiteral("# comentário\n"
                             "\n"
                             "PERCENTUAL_LIMITE_TROCA\tLimite Troca\t8\n"
                             "tipo_validacao_cota\tValidar Cota\tD\r\n"
                             "COLUNA_QUE_NAO_EXISTE\tX\t1\n"
                             "SENHA_SAFE_TRACE\tSenha\toutra\n"
                             "NUMERO_JOB_CANCEL_PEDIDO\tJob\t99\n"
                             "PESO_MINIMO_EXPEDICAO\tMínimo\tsessenta\n"
                             "PERCENTUAL_LIMITE_TROCA\tLimite Troca\t9\n"
                             "sem tabulação\n"
                             "HR_EXECUCAO_JOB_CANCEL_PEDIDO\tHorário\t25:00\n"
                             "HORA_INICIO_FATURAMENTO\tHora\t7h30\n"
                             "DATA_INICIO_CONTROLE_FAT\tA partir da data\t31/02/2025\n"
                             "QTDE_FINAL_SOB_CONSULTA\tFinal\t1.234.567\n"));
  TelaParametros tela;
  tela.Altera(1, [&](Editor& e) {
    ImportaArquivo(e, path, [&](Importa& d) {
      EXPECT_EQ(Mudancas(d).size(), 2u);
      EXPECT_EQ(d.mmIgnoradas->toPlainText().split(u'\n'),
                (QStringList{
                    QStringLiteral("Linha 5: a coluna COLUNA_QUE_NAO_EXISTE não é um parâmetro "
                                   "que se importa."),
                    QStringLiteral("Linha 6: a coluna SENHA_SAFE_TRACE não é um parâmetro que se "
                                   "importa."),
                    QStringLiteral("Linha 7: a coluna NUMERO_JOB_CANCEL_PEDIDO não é um "
                                   "parâmetro que se importa."),
                    QStringLiteral("Linha 8: \"sessenta\" não é um número válido para "
                                   "PESO_MINIMO_EXPEDICAO."),
                    QStringLiteral("Linha 9: a coluna PERCENTUAL_LIMITE_TROCA já foi informada."),
                    QStringLiteral("Linha 10: esperadas coluna, parâmetro e valor separados por "
                                   "tabulação."),
                    QStringLiteral("Linha 11: \"25:00\" não é uma hora válida para "
                                   "HR_EXECUCAO_JOB_CANCEL_PEDIDO."),
                    QStringLiteral("Linha 12: \"7h30\" não é uma hora válida para "
                                   "HORA_INICIO_FATURAMENTO."),
                    QStringLiteral("Linha 13: \"31/02/2025\" não é uma data válida para "
                                   "DATA_INICIO_CONTROLE_FAT."),
                    // Without a comma the point is the decimal point of the stored form.
                    QStringLiteral("Linha 14: \"1.234.567\" não é um número válido para "
                                   "QTDE_FINAL_SOB_CONSULTA."),
                }));
      d.B_Aplica->click();
    });
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("PERCENTUAL_LIMITE_TROCA")).AsFloat(), 8);
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("TIPO_VALIDACAO_COTA")).AsString(),
              QStringLiteral("D"));
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("PESO_MINIMO_EXPEDICAO")).AsFloat(), 60);
    EXPECT_TRUE(e.MainTable->FieldByName(QStringLiteral("SENHA_SAFE_TRACE")).IsNull());
  });
}

// A file edited by hand is read in the forms the screen shows ("7,5", "08:30", "15/03/2025") and
// in the stored forms that earlier exports wrote ("7.5", "0.75", "1899-12-30 07:45:00",
// "2025-03-15"); codes stay as stored. The preview shows each value as the screen does.
TEST(ImportaParametros, ReadsTheScreensFormsAndTheStoredOnes) {
  struct Case {
    const char* coluna;
    const char* naTela;
    const char* gravado;
    Value esperado;
    const char* mostrado;
  };
  const Case cases[] = {
      {"PERCENTUAL_LIMITE_TROCA", "7,5", "7.5", Value(7.5), "7,5"},
      // Read as pt-BR, "0.125" would be 125.
      {"PESO_MINIMO_EXPEDICAO", "0,125", "0.125", Value(0.125), "0,125"},
      {"QTDE_FINAL_SOB_CONSULTA", "1.234,5", "1234.5", Value(1234.5), "1.234,5"},
      {"HR_EXECUCAO_JOB_CANCEL_PEDIDO", "18:00", "0.75", Value(0.75), "18:00"},
      {"HORA_INICIO_FATURAMENTO", "07:45", "1899-12-30 07:45:00",
       Value(QDateTime(QDate(1899, 12, 30), QTime(7, 45))), "07:45"},
      {"DATA_INICIO_CONTROLE_FAT", "15/03/2025", "2025-03-15 00:00:00",
       Value(QDate(2025, 3, 15).startOfDay()), "15/03/2025"},
      {"CONTA_CORRENTE_FLEX_INICIO", "01/02/2024", "2024-02-01",
       Value(QDate(2024, 2, 1).startOfDay()), "01/02/2024"},
      {"UTILIZA_CUSTO_TABELA", "1", "1", Value(1), "Sim"},
      {"CONDICAO_DESCONTO", "C", "C", Value(QStringLiteral("C")), "Por Cliente"},
  };
  QTemporaryDir dir;
  TelaParametros tela;
  for (const bool naTela : {true, false}) {
    SCOPED_TRACE(naTela ? "na tela" : "como gravado");
    const QString path =
        dir.filePath(naTela ? QStringLiteral("tela.txt") : QStringLiteral("gravado.txt"));
    QString texto;
    for (const Case& c : cases) {
      texto += QString::fromLatin1(c.coluna) + QStringLiteral("\tparâmetro\t") +
               QString::fromUtf8(naTela ? c.naTela : c.gravado) + u'\n';
    }
    Grava(path, texto);
    tela.Altera(1, [&](Editor& e) {
      ImportaArquivo(e, path, [&](Importa& d) {
        EXPECT_EQ(d.mmIgnoradas->toPlainText(), QStringLiteral("Nenhuma."));
        const auto rows = Mudancas(d);
        for (const Case& c : cases) {
          SCOPED_TRACE(c.coluna);
          const auto* p =
              erp::parameters::IndiceParametros::Editor().DaColuna(QString::fromLatin1(c.coluna));
          const auto row = std::find_if(rows.begin(), rows.end(), [&](const QStringList& r) {
            return r[0] == p->abaLegenda && r[1] == p->legenda && r[2] == p->pagina;
          });
          ASSERT_NE(row, rows.end());
          EXPECT_EQ((*row)[4], QString::fromUtf8(c.mostrado));
        }
        d.B_Aplica->click();
      });
      for (const Case& c : cases) {
        SCOPED_TRACE(c.coluna);
        const Value lido = e.MainTable->FieldByName(QString::fromLatin1(c.coluna)).AsValue();
        EXPECT_TRUE(MesmoGuardado(lido, c.esperado)) << lido.AsString().toStdString();
      }
    });
  }
}

// The text read gives each value with the line it came from; a text that names no column of the
// row is told apart from a file of settings with faults.
TEST(ImportaParametros, EachValueKeepsItsLine) {
  using erp::parameters::ImportaParametros;
  const auto importacao = ImportaParametros(
      QStringLiteral("\uFEFF# cabeçalho\r\n\r\nPERCENTUAL_LIMITE_TROCA\tx\t8\r\nXYZ\ta\tb\r\n"
                     "CONDICAO_DESCONTO\tx\tC"));
  ASSERT_EQ(importacao.valores.size(), 2u);
  EXPECT_EQ(importacao.valores[0].parametro->coluna, QStringLiteral("PERCENTUAL_LIMITE_TROCA"));
  EXPECT_EQ(importacao.valores[0].linha, 3);
  EXPECT_EQ(importacao.valores[1].linha, 5);
  EXPECT_EQ(importacao.valores[1].valor, Value(QStringLiteral("C")));
  EXPECT_EQ(
      importacao.ignoradas,
      QStringList{QStringLiteral("Linha 4: a coluna XYZ não é um parâmetro que se importa.")});
  EXPECT_FALSE(importacao.naoEParametros);
  struct Case {
    const char* texto;
    bool naoEParametros;
  };
  const Case cases[] = {
      {"Prezado cliente,\nsegue a tabela.\n", true},
      {"a\tb\tc\n", true},
      {"", true},
      {"# só comentários\n", true},
      // Tabs turned into blanks by an editor: still a file of settings, each line refused.
      {"PERCENTUAL_LIMITE_TROCA    Limite Troca    8\n", false},
      // A column that is not imported still names the row's settings.
      {"SENHA_SAFE_TRACE\tSenha\tx\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texto);
    const auto r = ImportaParametros(QString::fromUtf8(c.texto));
    EXPECT_EQ(r.naoEParametros, c.naoEParametros);
    EXPECT_TRUE(r.valores.empty());
  }
}

// A file that is not one of settings is said in one sentence, not line by line; one that is not
// in UTF-8 is refused in words instead of bringing replacement characters into the row.
TEST(ImportaParametros, AFileThatIsNotOfSettingsIsSaidInOneSentence) {
  struct Case {
    const char* nome;
    QByteArray conteudo;
    const char* mensagem;  // %1 is the file
  };
  const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0\t\t\n\xff\xfe", 26);
  const Case cases[] = {
      {"carta.txt", "Prezado cliente,\nsegue a tabela\tde\tpreços.\n",
       "O arquivo %1 não é um arquivo de parâmetros."},
      {"figura.png", png, "O arquivo %1 não é um arquivo de parâmetros."},
      {"vazio.txt", "", "O arquivo %1 não é um arquivo de parâmetros."},
      {"latin1.txt", "OBSERVACAO_CORPO_NOTA\tObserva\xe7\xe3o\tA\xe7\xe3o\n",
       "O arquivo %1 não está gravado em UTF-8: grave-o nessa codificação e importe-o de novo."},
  };
  QTemporaryDir dir;
  TelaParametros tela;
  tela.Altera(1, [&](Editor& e) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.nome);
      const QString path = dir.filePath(QString::fromLatin1(c.nome));
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.conteudo);
      f.close();
      tela.messages.Clear();
      tela.messages.Answers({erp::ui::Answer::Ok});
      e.Ferramentas().EscolheArquivo = [path](bool, const QString&) { return path; };
      erp::ui::ModalHookScope none([](QDialog&) { ADD_FAILURE() << "no preview"; });
      e.Ferramentas().B_Importa->click();
      EXPECT_EQ(tela.messages.Texts(),
                std::vector<QString>{QString::fromUtf8(c.mensagem).arg(path)});
    }
    EXPECT_TRUE(e.MainTable->FieldByName(QStringLiteral("OBSERVACAO_CORPO_NOTA")).IsNull());
  });
}

// Reading is bounded: a file larger than any file of settings is refused unread; within the
// limit, comments cost nothing and the lines left out are listed up to a number, the rest counted
// in one line, while a setting after them still comes in.
TEST(ImportaParametros, ReadingIsBounded) {
  using erp::parameters::kIgnoradasListadas;
  using erp::parameters::kTamanhoMaximoParametros;
  QTemporaryDir dir;
  const QString grande = dir.filePath(QStringLiteral("grande.txt"));
  const QString cheio = dir.filePath(QStringLiteral("cheio.txt"));
  const QByteArray comentario("# uma linha de comentário que não diz nada\n");
  {
    QFile f(grande);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(kTamanhoMaximoParametros - 1, '\n'));
    f.write("PERCENTUAL_LIMITE_TROCA\tLimite Troca\t8\n");
  }
  constexpr int kAlem = 30;
  {
    QFile f(cheio);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 0; i < kIgnoradasListadas + kAlem; ++i) f.write("NAO_E_COLUNA\tX\t1\n");
    const QByteArray fim("PERCENTUAL_LIMITE_TROCA\tLimite Troca\t8\n");
    while (f.size() + comentario.size() + fim.size() + 1 <= kTamanhoMaximoParametros) {
      f.write(comentario);
    }
    f.write("\n");
    f.write(fim);
    ASSERT_LE(f.size(), kTamanhoMaximoParametros);
  }
  TelaParametros tela;
  tela.Altera(1, [&](Editor& e) {
    tela.messages.Answers({erp::ui::Answer::Ok});
    e.Ferramentas().EscolheArquivo = [grande](bool, const QString&) { return grande; };
    {
      erp::ui::ModalHookScope none([](QDialog&) { ADD_FAILURE() << "no preview"; });
      e.Ferramentas().B_Importa->click();
    }
    EXPECT_EQ(tela.messages.Texts(),
              std::vector<QString>{
                  QStringLiteral("O arquivo %1 é grande demais para um arquivo de parâmetros.")
                      .arg(grande)});
    ImportaArquivo(e, cheio, [&](Importa& d) {
      const QStringList ignoradas = d.mmIgnoradas->toPlainText().split(u'\n');
      ASSERT_EQ(ignoradas.size(), kIgnoradasListadas + 1);
      EXPECT_EQ(
          ignoradas.first(),
          QStringLiteral("Linha 1: a coluna NAO_E_COLUNA não é um parâmetro que se importa."));
      EXPECT_EQ(ignoradas.last(), QStringLiteral("… e mais %1 linhas.").arg(kAlem));
      EXPECT_EQ(Mudancas(d).size(), 1u);
      d.B_Aplica->click();
    });
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("PERCENTUAL_LIMITE_TROCA")).AsFloat(), 8);
  });
}

// Whatever the order of a file's lines, the preview shows each tab once, in the editor's order,
// and the settings of one page together.
TEST(ImportaParametros, ThePreviewShowsEachGroupOnce) {
  using erp::parameters::FormaValor;
  using erp::parameters::IndiceParametros;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("misturado.txt"));
  TelaParametros tela;
  tela.Altera(1, [&](Editor& e) {
    // Every check box turned over, the lines dealt out across the tabs.
    std::vector<QString> linhas;
    QStringList abas;
    for (const auto* p : IndiceParametros::Editor().Copiaveis()) {
      if (p->forma != FormaValor::Marca || p->marcado.isEmpty() || p->desmarcado.isEmpty()) {
        continue;
      }
      const bool marcado = erp::parameters::MesmoValor(
          e.MainTable->FieldByName(p->coluna).AsValue(), Value(p->marcado));
      linhas.push_back(p->coluna + QStringLiteral("\tx\t") +
                       (marcado ? p->desmarcado : p->marcado));
      if (!abas.contains(p->abaLegenda)) abas << p->abaLegenda;
    }
    ASSERT_GT(abas.size(), 5);
    QString texto;
    for (std::size_t resto = 0; resto < 7; ++resto) {
      for (std::size_t i = resto; i < linhas.size(); i += 7) texto += linhas[i] + u'\n';
    }
    Grava(path, texto);
    ImportaArquivo(e, path, [&](Importa& d) {
      const auto rows = Mudancas(d);
      EXPECT_EQ(rows.size(), linhas.size());
      QStringList mostradas;
      for (int t = 0; t < d.grdDiferencas->topLevelItemCount(); ++t) {
        mostradas << d.grdDiferencas->topLevelItem(t)->text(0);
      }
      EXPECT_EQ(mostradas, abas);
      QStringList grupos;
      for (const QStringList& r : rows) {
        const QString grupo = r[0] + QStringLiteral(" | ") + r[2];
        if (!grupos.isEmpty() && grupos.last() == grupo) continue;
        EXPECT_FALSE(grupos.contains(grupo)) << grupo.toStdString();
        grupos << grupo;
      }
      d.B_Cancela->click();
    });
  });
  // The dialog itself keeps a page's settings together under its tab, in the order they come.
  const std::vector<ParametroImportado> dados = {
      {QStringLiteral("Frete"), QStringLiteral("CT-e"), QStringLiteral("a"), {}, {}},
      {QStringLiteral("Pedido"), QString(), QStringLiteral("b"), {}, {}},
      {QStringLiteral("Frete"), QStringLiteral("Geral"), QStringLiteral("c"), {}, {}},
      {QStringLiteral("Frete"), QStringLiteral("CT-e"), QStringLiteral("d"), {}, {}},
      {QStringLiteral("Pedido"), QString(), QStringLiteral("e"), {}, {}},
  };
  Importa d;
  erp::ui::ModalHookScope hook([](QDialog&) {});
  d.Mostra(QStringLiteral("x.txt"), dados, {});
  std::vector<QStringList> esperado = {
      {QStringLiteral("Frete"), QStringLiteral("a"), QStringLiteral("CT-e"), {}, {}},
      {QStringLiteral("Frete"), QStringLiteral("d"), QStringLiteral("CT-e"), {}, {}},
      {QStringLiteral("Frete"), QStringLiteral("c"), QStringLiteral("Geral"), {}, {}},
      {QStringLiteral("Pedido"), QStringLiteral("b"), QString(), {}, {}},
      {QStringLiteral("Pedido"), QStringLiteral("e"), QString(), {}, {}},
  };
  EXPECT_EQ(Mudancas(d), esperado);
}

// A file that cannot be written or read is said in words, and nothing changes.
TEST(ImportaParametros, AFileThatCannotBeUsedIsSaid) {
  TelaParametros tela;
  tela.Altera(1, [&](Editor& e) {
    tela.messages.Answers({erp::ui::Answer::Ok, erp::ui::Answer::Ok});
    Exporta(e, QStringLiteral("/pasta-que-nao-existe/x.txt"));
    e.Ferramentas().EscolheArquivo = [](bool, const QString&) {
      return QStringLiteral("/pasta-que-nao-existe/y.txt");
    };
    erp::ui::ModalHookScope none([](QDialog&) { ADD_FAILURE() << "no dialog for a missing file"; });
    e.Ferramentas().B_Importa->click();
  });
  ASSERT_EQ(tela.messages.Texts().size(), 2u);
  EXPECT_TRUE(tela.messages.Texts()[0].startsWith(
      QStringLiteral("Não foi possível gravar o arquivo /pasta-que-nao-existe/x.txt")));
  EXPECT_TRUE(tela.messages.Texts()[1].startsWith(
      QStringLiteral("Não foi possível ler o arquivo /pasta-que-nao-existe/y.txt")));
}

}  // namespace

namespace {

// A user who may not change the row exports it and finds its settings, but is offered no import.
TEST(ImportaParametros, AUserWhoMayNotChangeTheRowImportsNothing) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("empresa1.txt"));
  TelaParametros tela;
  erp::db::ParamList p;
  p.Set(QStringLiteral("USUARIO"), tela.database.User());
  tela.Db().Execute(
      QStringLiteral("UPDATE ERPDB_USUARIO SET NO_UPDATE = 1 WHERE USUARIO = :USUARIO"), p);
  tela.Altera(1, [&](Editor& e) {
    ASSERT_TRUE(e.NO_Update);
    EXPECT_FALSE(e.ToolButtonVisible(e.Ferramentas().B_Importa));
    EXPECT_TRUE(e.ToolButtonVisible(e.Ferramentas().B_Exporta));
    tela.messages.Answers({erp::ui::Answer::Ok});
    Exporta(e, path);
    // Even a click that gets past the hidden button changes nothing.
    e.Ferramentas().EscolheArquivo = [path](bool, const QString&) { return path; };
    erp::ui::ModalHookScope none([](QDialog&) { ADD_FAILURE() << "no import for this user"; });
    e.Ferramentas().Importa();
  });
  EXPECT_TRUE(Le(path).contains(QStringLiteral("PERCENTUAL_LIMITE_TROCA\t")));
}

}  // namespace

namespace {

// Values of a column's kind that its rule refuses, as a file would carry them, from the column's
// declaration: a flag 7, a choice outside its items, a code that names no row, numbers beyond
// their digits, decimals and limits, a time of day past the day, a text wider than its column or
// holding a NUL.
std::vector<QString> RecusadosNoArquivo(const erp::parameters::ColumnInfo& c) {
  using erp::parameters::ColumnKind;
  using erp::parameters::ValueType;
  std::vector<QString> v;
  const auto numero = [](double d) { return QString::number(d, 'f', 0); };
  if (c.valueType == ValueType::Text || c.valueType == ValueType::LargeText) {
    v.push_back(QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"));
    if (c.width) v.push_back(QString(c.width + 1, QChar(u'x')));
  }
  switch (c.kind) {
    case ColumnKind::Flag:
    case ColumnKind::FlagValues:
      v.push_back(QStringLiteral("7"));
      break;
    case ColumnKind::Choice:
    case ColumnKind::List:
      if (!c.values.empty()) {
        v.push_back(c.valueType == ValueType::Number ? QStringLiteral("987") : QStringLiteral("Z"));
      } else {
        v.push_back(QStringLiteral("987654"));
      }
      break;
    case ColumnKind::DayFraction:
      v.push_back(QStringLiteral("5.75"));
      v.push_back(QStringLiteral("-0.5"));
      break;
    case ColumnKind::Reference:
      if (c.valueType == ValueType::Number) v.push_back(QStringLiteral("987654"));
      [[fallthrough]];
    case ColumnKind::Number:
      if (c.valueType != ValueType::Number) break;
      v.push_back(QStringLiteral("123456789012345678"));
      if (c.decimals == 0) v.push_back(QStringLiteral("1,5"));
      if (std::isfinite(c.least)) v.push_back(numero(c.least - 1));
      if (std::isfinite(c.greatest)) v.push_back(numero(c.greatest + 1));
      if (c.digits) v.push_back(numero(std::pow(10.0, c.digits)));
      break;
    default:
      break;
  }
  return v;
}

}  // namespace

// One bad value per line, of every importable column, each in a file of its own imported into
// company 2: each is refused with its line, setting and reason, and none reaches the row.
TEST(ImportaParametros, EveryColumnRefusesWhatItsControlWould) {
  TelaParametros tela(2);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("um-valor.txt"));
  int casos = 0;
  int aceitos = 0;
  tela.Altera(2, [&](Editor& e) {
    for (const erp::parameters::Parametro* p :
         erp::parameters::IndiceParametros::Editor().Copiaveis()) {
      for (const QString& ruim : RecusadosNoArquivo(*p->catalogo)) {
        SCOPED_TRACE(p->coluna.toStdString() + " = " + ruim.left(20).toStdString());
        ++casos;
        Grava(path, p->coluna + QStringLiteral("\tX\t") + ruim + u'\n');
        ImportaArquivo(e, path, [&](Importa& d) {
          if (!Mudancas(d).empty()) {
            ++aceitos;
            ADD_FAILURE() << "accepted";
          }
          EXPECT_TRUE(d.mmIgnoradas->toPlainText().startsWith(QStringLiteral("Linha 1: ")))
              << d.mmIgnoradas->toPlainText().toStdString();
          d.B_Cancela->click();
        });
      }
    }
  });
  std::cout << "bad values accepted by the import: " << aceitos << " of " << casos << '\n';
  EXPECT_GT(casos, 700);
}

// What the control would take is taken: the rule of a setting refuses a value and its line only.
TEST(ImportaParametros, ARefusedLineSaysItsSettingAndTheOthersApply) {
  TelaParametros tela(2);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("dois.txt"));
  Grava(path, QStringLiteral("# parâmetros\nPERCENTUAL_LIMITE_TROCA\tLimite Troca\t-50\n"
                             "ALMOXARIFADO_PADRAO\tAlmoxarifado\t987654\n"
                             "CONDICAO_DESCONTO\tCondição Desconto\tD\n"));
  tela.Altera(2, [&](Editor& e) {
    ImportaArquivo(e, path, [&](Importa& d) {
      EXPECT_EQ(
          d.mmIgnoradas->toPlainText().split(u'\n'),
          QStringList({QStringLiteral("Linha 2: Limite Troca: O valor deve estar entre 0 e "
                                      "100."),
                       QStringLiteral("Linha 3: Almoxarifado Padrão Venda: Atenção! "
                                      "Almoxarifado não cadastrado ou inativo no sistema!")}));
      ASSERT_EQ(Mudancas(d).size(), 1u);
      d.B_Aplica->click();
    });
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("CONDICAO_DESCONTO")).AsString(), u"D");
    e.B_Grava->click();
    EXPECT_FALSE(e.isVisible());
  });
  EXPECT_EQ(tela.Gravado(2, QStringLiteral("CONDICAO_DESCONTO")), QStringLiteral("D"));
}
