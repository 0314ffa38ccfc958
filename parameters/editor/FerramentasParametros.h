#pragma once

// What the editor offers beyond its tabs to find its way among some five hundred settings:
// "Localizar parâmetro" (Ctrl+F) lists the settings whose caption or column holds what the user
// types and brings the chosen one into view; "Histórico do parâmetro" (Ctrl+H, and the context menu
// of every setting's control and of the property-grid rows) lists the changes of the focused
// setting for the row's company. Both read the settings' index (IndiceParametros.h) and move to a
// setting the way the save's refusals do (MostraControle). On a new row, "Copiar de..." starts it
// from another company's settings instead of the defaults.

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QPoint;
class QToolButton;
class QWidget;
class TF_ParametrosVendaDetalhe;

namespace erp::db {
class Value;
}

namespace erp::parameters {

struct Parametro;

// The largest file "Importar" reads: some five hundred settings fit in well under a tenth of it.
inline constexpr qint64 kTamanhoMaximoParametros = 1024 * 1024;

class FerramentasParametros : public QObject {
 public:
  explicit FerramentasParametros(TF_ParametrosVendaDetalhe& editor);

  // "Localizar parâmetro": the dialog; the setting chosen is shown and focused.
  void LocalizaParametro();
  // "Histórico do parâmetro" of the focused setting (a message when the focus is on none).
  void HistoricoDoFocado();
  // The history of one setting (control or grid row name).
  void Historico(const QString& alvo);
  // The setting the focus is on: the control's or the focused grid row's name; empty for none.
  QString ParametroFocado() const;
  // The context menu of the setting under `pos` of `w` (a control's own entries first, when it
  // has them); null when there is no setting there. The caller owns it.
  QMenu* MenuDoParametro(QWidget* w, const QPoint& pos);
  // True when the row's settings hide the setting (a panel or page of another choice): finding it
  // shows its page, not the control.
  bool OcultoPorRegra(const QString& alvo) const;

  // "Copiar de...": the dialog that chooses the company, then the copy (new rows only).
  void CopiaDeEmpresa();
  // Copies into the new row the settings of `origem` that a company may share (IndiceParametros::
  // Copiaveis), with the descriptions the editor shows beside codes; the key, job numbers,
  // passwords, codes naming a company and the child lists stay as they are.
  void CopiaParametros(int origem);
  // The button shows while the row is a new one.
  void AtualizaCopia();

  // "Exportar": the row's settings into a text file the user names (one setting a line).
  void Exporta();
  // "Importar": a file of settings read, what it would change shown first; "Aplicar" puts its
  // values into the row, which the user then saves (or not).
  void Importa();
  // The file to write (`salvar`) or to read; empty when the user gives none. A file dialog unless
  // a test sets it.
  std::function<QString(bool salvar, const QString& sugerido)> EscolheArquivo;

  QAction* LocalizaParametro1 = nullptr;
  QAction* HistoricoParametro1 = nullptr;
  QToolButton* B_CopiaEmpresa = nullptr;
  QToolButton* B_Exporta = nullptr;
  QToolButton* B_Importa = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString AlvoEm(QWidget* w, const QPoint& pos) const;
  // Sets the setting's column (and the description or typed text beside it) in the row.
  void PoeNaLinha(const Parametro& p, const erp::db::Value& valor,
                  const std::function<QString(const Parametro&, const erp::db::Value&)>& descricao);
  // "Restaurar Valor": the logged value, held to the setting's rule and its tab's locks, put into
  // the row being edited as typing would; false, after saying why, when it is not.
  bool Restaura(const Parametro& p, const erp::db::Value& bruto);
  TF_ParametrosVendaDetalhe& editor_;
  QString ultimaProcura_;
};

}  // namespace erp::parameters
