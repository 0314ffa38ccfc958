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

#include "parameters/dialogs/U_ParametrosVendaDetalheImportaParametros.h"
#include "parameters/editor/FerramentasParametros.h"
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

// The export writes one line per setting a company may share: its column, where it is and what
// it is called, and its value as stored (line breaks and tabs of a text escaped); passwords, job
// numbers, the key and codes naming a company are not written.
TEST(ExportaParametros, OneSettingALineWithoutWhatIsTheCompanysOwn) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("empresa1.txt"));
  TelaParametros tela;
  erp::db::ParamList p;
  p.Set(QStringLiteral("T"), Value(QStringLiteral("linha 1\nlinha 2\tcom\\barra")));
  tela.module.Exec(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO_CORPO_NOTA = :T, "
                                  "SENHA_SAFE_TRACE = 'segredo', CODIGO_EMPRESA_LOCAL = 1, "
                                  "HR_EXECUCAO_JOB_CANCEL_PEDIDO = 0.25 WHERE CODIGO_EMPRESA = 1"),
                   p);
  tela.screen->btnLocalizaClick();
  tela.Altera(1, [&](Editor& e) {
    tela.messages.Answers({erp::ui::Answer::Ok});
    Exporta(e, path);
  });
  EXPECT_EQ(tela.messages.Texts().back(),
            QStringLiteral("Parâmetros exportados para %1.").arg(path));
  const QStringList lines = Le(path).split(u'\n');
  struct Case {
    const char* line;
    bool present;
  };
  const Case cases[] = {
      {"PERCENTUAL_LIMITE_TROCA\tParâmetros Gerais / Limite Troca\t5", true},
      {"TIPO_VALIDACAO_COTA\tEstoque / Cota de Estoque Comercial / Validar Cota\tU", true},
      {"HR_EXECUCAO_JOB_CANCEL_PEDIDO\tPedido / Cancelamento Pedido / Horário da Execução\t0.25",
       true},
      {"OBSERVACAO_CORPO_NOTA\tFaturamento / Observações Nota / Observação Corpo Nota\t"
       "linha 1\\nlinha 2\\tcom\\\\barra",
       true},
      {"SENHA_SAFE_TRACE", false},
      {"CODIGO_EMPRESA\t", false},
      {"CODIGO_EMPRESA_LOCAL\t", false},
      {"NUMERO_JOB_CANCEL_PEDIDO\t", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const QString line = QString::fromUtf8(c.line);
    const bool found = c.present ? lines.contains(line)
                                 : std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
                                     return l.startsWith(line);
                                   });
    EXPECT_EQ(found, c.present);
  }
  EXPECT_TRUE(
      lines.first().startsWith(QStringLiteral("# Parâmetros Módulo de Vendas da empresa 1")));
  EXPECT_FALSE(Le(path).contains(QStringLiteral("segredo")));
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
                             "sem tabulação\n"));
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
