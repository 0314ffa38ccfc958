// Saves a picture of every tab of the parameter editor, opened by the browse screen on company 1
// of a temporary demo database, as editor-NN-<tab>.png (offscreen; nothing is saved to the
// database). With --all, every page of every page control instead, as page-<page>.png, to look
// at each page. --sql STATEMENT (repeatable) runs a statement on the demo database first (to show
// rules at work); --click BUTTON (repeatable) then clicks that button of the editor and saves the
// dialog it opens as dialog-<dialog>.png. --find TEXT saves "Localizar parâmetro" with TEXT
// typed; --history CONTROL the history of that control's setting; --compare A,B the browse
// screen's comparison of companies A and B (no editor is opened then); --new opens the editor on
// a new row instead of company 1; --import FILE is the file "Importar" reads (with
// --click B_Importa); --size WxH gives the editor that size first (its minimum where smaller), to
// see it as a smaller screen shows it ("--size 1260x700" for a 1280x800 screen).
// Usage: editor_shots [--all] [--sql STATEMENT]... [--click BUTTON]... [--find TEXT]
//                     [--history CONTROL]... [--compare A,B] [--new] [--import FILE]
//                     [--size WxH] [OUTPUT_DIR]

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <cstdio>

#include "parameters/browse/U_ParametrosVenda.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheComparaEmpresas.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheLocalizaParametro.h"
#include "parameters/editor/FerramentasParametros.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"
#include "platform/ui/QtTranslation.h"
#include "tools/support/ShotsDatabase.h"

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  erp::ui::InstallQtTranslation();
  QStringList args = QCoreApplication::arguments().mid(1);
  const bool all = args.removeAll(QStringLiteral("--all")) > 0;
  const bool novo = args.removeAll(QStringLiteral("--new")) > 0;
  QStringList statements;
  QStringList clicks;
  QStringList finds;
  QStringList histories;
  QStringList compares;
  QStringList imports;
  QStringList sizes;
  for (int i = 0; i + 1 < args.size();) {
    QStringList* list = args[i] == QLatin1String("--sql")       ? &statements
                        : args[i] == QLatin1String("--click")   ? &clicks
                        : args[i] == QLatin1String("--find")    ? &finds
                        : args[i] == QLatin1String("--history") ? &histories
                        : args[i] == QLatin1String("--compare") ? &compares
                        : args[i] == QLatin1String("--import")  ? &imports
                        : args[i] == QLatin1String("--size")    ? &sizes
                                                                : nullptr;
    if (list) {
      *list << args[i + 1];
      args.remove(i, 2);
    } else {
      ++i;
    }
  }
  const QString out = !args.isEmpty() ? args.first() : QStringLiteral(ERP_SCREENSHOT_DIR);
  QDir().mkpath(out);

  erp::tools::ShotsDatabase shots;
  for (const QString& sql : statements) shots.Db().Execute(sql);

  int saved = 0;
  {
    erp::ui::ScriptedMessages messages;  // nothing is changed, so nothing is asked
    TF_ParametrosVenda screen;
    screen.btnLocalizaClick();
    screen.MainTable.Locate(QStringLiteral("CODIGO_EMPRESA"), {erp::db::Value(1)});
    const auto saveDialog = [&](QDialog& shown) {
      QApplication::processEvents();
      const QString file = QStringLiteral("%1/dialog-%2.png").arg(out, shown.objectName());
      if (shown.grab().save(file)) ++saved;
    };
    if (!compares.isEmpty()) {
      erp::ui::ModalHookScope hook([&](QDialog& dialog) {
        auto* compare = qobject_cast<TF_ParametrosVendaDetalheComparaEmpresas*>(&dialog);
        if (!compare) return;
        const QStringList pair = compares.first().split(u',');
        compare->cbxEmpresaA->setCurrentIndex(
            compare->cbxEmpresaA->findData(pair.value(0).toInt()));
        compare->cbxEmpresaB->setCurrentIndex(
            compare->cbxEmpresaB->findData(pair.value(1).toInt()));
        saveDialog(dialog);
      });
      screen.btnCompara->click();
      std::printf("%d screenshots saved in %s\n", saved, qPrintable(out));
      return saved > 0 ? 0 : 1;
    }
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      auto& editor = static_cast<TF_ParametrosVendaDetalhe&>(dialog);
      if (!sizes.isEmpty()) {
        const QStringList wh = sizes.last().split(u'x');
        editor.resize(
            QSize(wh.value(0).toInt(), wh.value(1).toInt()).expandedTo(editor.minimumSizeHint()));
        QApplication::processEvents();
      }
      if (!imports.isEmpty()) {
        editor.Ferramentas().EscolheArquivo = [&](bool, const QString&) { return imports.first(); };
      }
      for (const QString& text : finds) {
        erp::ui::ModalHookScope inner([&](QDialog& shown) {
          auto& find = static_cast<TF_ParametrosVendaDetalheLocalizaParametro&>(shown);
          find.edtProcura->setText(text);
          saveDialog(shown);
        });
        editor.Ferramentas().LocalizaParametro1->trigger();
      }
      for (const QString& name : histories) {
        erp::ui::ModalHookScope inner(saveDialog);
        editor.Ferramentas().Historico(name);
      }
      QTabWidget* tabs = editor.PageControl1;
      for (const QString& name : clicks) {
        auto* button = qobject_cast<QAbstractButton*>(editor.Controle(name));
        if (!button) continue;
        if (QWidget* page = erp::ui::PageOf(button)) erp::ui::ShowPage(page);
        erp::ui::ModalHookScope inner([&](QDialog& shown) {
          QApplication::processEvents();
          const QString file = QStringLiteral("%1/dialog-%2.png").arg(out, shown.objectName());
          if (shown.grab().save(file)) ++saved;
        });
        button->click();
      }
      if (all) {
        for (QTabWidget* control : editor.findChildren<QTabWidget*>()) {
          for (int i = 0; i < control->count(); ++i) {
            QWidget* page = control->widget(i);
            erp::ui::ShowPage(page);
            QApplication::processEvents();
            const QString file = QStringLiteral("%1/page-%2.png").arg(out, page->objectName());
            if (editor.grab().save(file)) ++saved;
          }
        }
        return;
      }
      for (int i = 0; tabs && i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        const QString file = QStringLiteral("%1/editor-%2-%3.png")
                                 .arg(out)
                                 .arg(i + 1, 2, 10, QLatin1Char('0'))
                                 .arg(tabs->widget(i)->objectName());
        if (editor.grab().save(file)) ++saved;
      }
    });
    if (novo) {
      screen.btnNovoClick();
    } else {
      screen.btnAlteraClick();
    }
  }
  std::printf("%d screenshots saved in %s\n", saved, qPrintable(out));
  return saved > 0 ? 0 : 1;
}
