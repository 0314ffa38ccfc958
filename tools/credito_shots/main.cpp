// Saves pictures of the "Crédito e Cobrança" tab of the parameter editor, opened by the browse
// screen on company 1 of a temporary demo database whose row has some of the tab's switches on and
// others off (so that the pictures show the rules at work), and of the dialogs its buttons open:
// credito-NN-<page>.png and credito-dialogo-<name>.png (offscreen; nothing is saved).
// Usage: credito_shots [OUTPUT_DIR]

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QToolButton>
#include <cstdio>

#include "parameters/browse/U_ParametrosVenda.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"
#include "platform/ui/QtTranslation.h"
#include "tools/support/ShotsDatabase.h"

namespace {

// The accented text is held as bytes and decoded with fromUtf8 when run. The WHERE clause names
// the same company that the browse screen locates below.
const char kLinha[] =
    "UPDATE VORTA_VEN.PARAMETROS SET ATIVA_POLITICA_PONTUALIDADE = 1,"
    " PROCESSA_BLOQUEIO_AUTOMATICO = 1, ALTERAR_SITUACAO_BLOQUEIO_AUT = 1,"
    " LIMITE_ATRASO_BLOQUEIO = 15, MOTIVO_AUTO_BLOQUEIO = 'Títulos vencidos há mais de 15 dias',"
    " PROCESSA_BLOQUEIO_INATIVIDADE = 0, PROCESSA_AUTO_DESBLOQUEIO = 1, DESBLOQUEIO_REDE = 1,"
    " ALTERAR_SITUACAO_DESBLOQUEIO = 0, PROCESSA_MAIOR_ACUMULO = 1, PROCESSA_MAIOR_EXPOSICAO = 1,"
    " ATIVAR_CONTROLE_ANALI_CREDITO = 1, ALCADA_APROVAR_AVFINANCEIRA = 1,"
    " NOTIFICAR_TITULO_VENCENDO = 1, BO_PERMITE_OUTROS_EXCLUIR = 1, BO_PERMITE_USUARIO_EXCLUIR = 1"
    " WHERE CODIGO_EMPRESA = 1";

}  // namespace

int main(int argc, char** argv) {
  // Has to come before QApplication is constructed, because Qt picks its platform plugin there. A
  // value already in the environment wins.
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  erp::ui::InstallQtTranslation();
  const QString out =
      argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ERP_SCREENSHOT_DIR);
  QDir().mkpath(out);

  erp::tools::ShotsDatabase shots;
  // Written before the browse screen loads its list, so that the editor opens on these values.
  shots.Db().Execute(QString::fromUtf8(kLinha));

  int saved = 0;
  {
    erp::ui::ScriptedMessages messages;
    TF_ParametrosVenda screen;
    screen.btnLocalizaClick();
    screen.MainTable.Locate(QStringLiteral("CODIGO_EMPRESA"), {erp::db::Value(1)});
    // The hook only registers the callback; it runs when btnAlteraClick below shows the editor.
    // The cast is unchecked, so the editor must be the only dialog that reaches this hook.
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      auto& editor = static_cast<TF_ParametrosVendaDetalhe&>(dialog);
      editor.PageControl1->setCurrentWidget(editor.Controle(QStringLiteral("TabSheet9")));
      auto* pages = editor.ControleAs<QTabWidget>(QStringLiteral("pgCreditoCobranca"));
      // If the tab widget is not found, the loop ends at once and only the dialogs are pictured.
      for (int i = 0; pages && i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        // Lets the pending layout and paint events of the new page run before it is grabbed.
        QApplication::processEvents();
        // The number is the page index plus one, padded to two digits: index 0 gives 01 and index
        // 9 gives 10, so the files sort in tab order.
        const QString file = QStringLiteral("%1/credito-%2-%3.png")
                                 .arg(out)
                                 .arg(i + 1, 2, 10, QLatin1Char('0'))
                                 .arg(pages->widget(i)->objectName());
        if (editor.grab().save(file)) ++saved;
      }
      const std::pair<const char*, const char*> dialogs[] = {
          {"btn_Empresas", "empresas"},
          {"btn_Reprocessar", "reprocessar-maior-acumulo"},
          {"btn_ReprocessarMEC", "reprocessar-maior-exposicao"},
      };
      for (const auto& [button, name] : dialogs) {
        // A nested hook for each button takes the dialog that its click opens, keeping it away
        // from the outer hook's cast to the editor.
        erp::ui::ModalHookScope inner([&](QDialog& d) {
          QApplication::processEvents();
          if (d.grab().save(QStringLiteral("%1/credito-dialogo-%2.png").arg(out, name))) ++saved;
        });
        if (auto* b = editor.ControleAs<QToolButton>(QString::fromLatin1(button))) b->click();
      }
      // Queued after the button dialogs, while the editor is still up, so that a question asked on
      // its closing finds the answer No.
      messages.Answers({erp::ui::Answer::No});
    });
    screen.btnAlteraClick();
  }
  std::printf("%d screenshots saved in %s\n", saved, qPrintable(out));
  // One saved picture is enough for exit status 0; the printed count shows how many succeeded.
  return saved > 0 ? 0 : 1;
}
