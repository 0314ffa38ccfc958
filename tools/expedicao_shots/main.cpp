// Saves pictures of the "Frete" and "Expedição" tabs of the parameter editor, opened by the browse
// screen on company 1 of a temporary demo database whose row has some of the tabs' switches on and
// others off (so that the pictures show the rules at work), and of the two dialogs the expedition
// grid's rows open: frete-<page>.png, expedicao-<part>.png and expedicao-dialogo-<name>.png
// (offscreen, on a throw-away database).
// Usage: expedicao_shots [OUTPUT_DIR]

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <cstdio>

#include "parameters/browse/U_ParametrosVenda.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PropertyGrid.h"
#include "platform/ui/QtTranslation.h"
#include "tools/support/ShotsDatabase.h"

namespace {

const char* const kPreparo[] = {
    // The unified chart of accounts: the commitment captions name accounts.
    "UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = 1",
    // CT-e issued; the delivery fee not calculated by sector (its expense closed); a scale
    // expedition with traceability, a validity lock with its days, a separation area with its
    // cold room, a fixed-weight trolley of one size (its quantity closed), the weight confirmation
    // with an exception and the workstation permissions on.
    "UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_CTE = 1, VERSAO_LAYOUT_CTE = '4.00',"
    " VERSAO_PROCESSO_CTE = '1.0', MODELO_CTE = '57', SERIE_CTE = '1',"
    " IDENTIFICACAO_AMBIENTE_CTE = 2, TAXA_ENTREGA_SETOR = 0, TIPO_EXPEDICAO = 'B',"
    " UTILIZA_ETIQUETA_RAST = 1, TRAVA_DATA_VALIDADE_EXPEDICAO = 1, LIMITE_DIAS_ENTREGA = 5,"
    " UTILIZA_AREA_SEPARACAO = 1, ID_CAMARA_SEPARACAO = 1, TIPO_TAMANHO_ETIQUETA_LOTE = 0,"
    " TIPO_TAMANHO_CARRINHO = 1, QUANTIDADE_ITENS_CARRINHO = 20,"
    " CONFIRMA_PESO_EXPEDICAO_TENDAL = 1, PERMISSAO_ESTACAO_EXPEDICAO = 1"
    " WHERE CODIGO_EMPRESA = 1",
    "INSERT INTO VORTA_VEN.PARAMETRO_EXPEDICAO_TENDAL (ID_PARAMETRO_EXPEDICAO_TENDAL,"
    " CODIGO_EMPRESA, SEQUENCIAL_PRODUTO) VALUES (90, 1, 4)",
    "INSERT INTO VORTA_VEN.PARAMETROS_ESTACAO_EXPEDICAO (ID_PARAMETRO_ESTACAO_EXPEDICAO,"
    " ID_PARAMETRO_BALANCA, CODIGO_EMPRESA, PERMITE_CARNE_COM_OSSO, PERMITE_CAIXARIA)"
    " VALUES (90, 1, 1, 0, 1)",
};

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  erp::ui::InstallQtTranslation();
  const QString out =
      argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ERP_SCREENSHOT_DIR);
  QDir().mkpath(out);

  erp::tools::ShotsDatabase shots;
  for (const char* sql : kPreparo) shots.Db().Execute(QString::fromUtf8(sql));

  int saved = 0;
  {
    erp::ui::ScriptedMessages messages;
    TF_ParametrosVenda screen;
    screen.btnLocalizaClick();
    screen.MainTable.Locate(QStringLiteral("CODIGO_EMPRESA"), {erp::db::Value(1)});
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      auto& editor = static_cast<TF_ParametrosVendaDetalhe&>(dialog);
      const auto grava = [&](const QString& name) {
        QApplication::processEvents();
        if (editor.grab().save(QStringLiteral("%1/%2.png").arg(out, name))) ++saved;
      };
      // Freight pages, each with its rule at work.
      const std::pair<const char*, const char*> paginas[] = {
          {"tabTituloReceber", "frete-titulo-receber"},
          {"tabCte", "frete-cte"},
          {"tabFechamentoFreteVenda", "frete-fechamento"},
      };
      for (const auto& [pagina, nome] : paginas) {
        QWidget* page = editor.Controle(QString::fromLatin1(pagina));
        erp::ui::ShowPage(page);
        QApplication::processEvents();
        // The tab scrolls as a whole: the page in the picture is the one that shows the rule.
        for (QWidget* w = page ? page->parentWidget() : nullptr; w; w = w->parentWidget()) {
          if (auto* area = qobject_cast<QScrollArea*>(w)) {
            area->ensureWidgetVisible(page, 0, 0);
            break;
          }
        }
        grava(QString::fromLatin1(nome));
      }
      // The expedition grid from the top, and from the hanging-rail rows down.
      editor.PageControl1->setCurrentWidget(editor.Controle(QStringLiteral("TabSheetExp")));
      auto* grade = editor.ControleAs<erp::ui::PropertyGrid>(QStringLiteral("cxDBVerticalGrid1"));
      grava(QStringLiteral("expedicao-grade"));
      if (grade) {
        grade->scrollTo(grade->Model().IndexOf(QStringLiteral("VG_ExpedicaoTendal"), 0),
                        QAbstractItemView::PositionAtTop);
      }
      grava(QStringLiteral("expedicao-tendal-separacao"));
      // A list row's drop-down: description and code.
      if (grade) {
        const QString camara = QStringLiteral("VG_ID_CAMARA_SEPARACAO");
        grade->FocusRow(camara);
        if (auto* combo =
                qobject_cast<QComboBox*>(grade->indexWidget(grade->Model().IndexOf(camara)))) {
          combo->showPopup();
          QApplication::processEvents();
          if (combo->view()->window()->grab().save(
                  QStringLiteral("%1/expedicao-lista-camaras.png").arg(out))) {
            ++saved;
          }
          combo->hidePopup();
        }
      }
      const std::pair<const char*, const char*> dialogos[] = {
          {"VG_EXCECOES", "excecoes"},
          {"VG_ESTACOES_TRABALHO_CAIXARIA", "estacoes-caixaria"},
      };
      for (const auto& [linha, nome] : dialogos) {
        erp::ui::ModalHookScope inner([&](QDialog& d) {
          QApplication::processEvents();
          if (d.grab().save(QStringLiteral("%1/expedicao-dialogo-%2.png").arg(out, nome))) ++saved;
        });
        if (QToolButton* b = grade ? grade->ButtonOf(QString::fromLatin1(linha)) : nullptr) {
          b->click();
        }
      }
      messages.Answers({erp::ui::Answer::No});
    });
    screen.btnAlteraClick();
  }
  std::printf("%d screenshots saved in %s\n", saved, qPrintable(out));
  return saved > 0 ? 0 : 1;
}
