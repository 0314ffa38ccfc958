#pragma once

// "Localizar Parâmetro": finds a setting of the editor by part of its caption or by its column
// while the user types, and lists each one found with its tab, its page or grid, its caption and
// its value as the screen shows it. Choosing one closes the dialog; the editor then brings the
// setting into view. The dialog knows nothing of the editor: it asks `Procura` for what matches.

#include <QDialog>
#include <functional>
#include <vector>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

struct ParametroAchado {
  QString alvo;  // the control or grid row the editor moves to
  QString aba;
  QString pagina;
  QString legenda;
  QString valor;
  bool oculto = false;  // hidden by the row's current settings: its page shows, the control not
};

// The search text of a setting ("Procurar:", part of a caption or a column's name), with its
// caption as buddy, added as a line of `layout`: the same field wherever settings are searched.
QLineEdit* CampoProcuraParametro(QWidget* parent, QBoxLayout* layout);

class TF_ParametrosVendaDetalheLocalizaParametro : public QDialog {
  Q_OBJECT

 public:
  explicit TF_ParametrosVendaDetalheLocalizaParametro(QWidget* parent = nullptr);

  // What matches a text (nothing for a blank one).
  std::function<std::vector<ParametroAchado>(const QString&)> Procura;

  // Lists what matches the text typed (run on every change of the text).
  void Atualiza();
  // The current row of the list (the first when none is current) is chosen and the dialog closes;
  // nothing happens while the list is empty.
  void Escolhe();
  // The setting chosen; empty when the dialog was closed without a choice.
  const QString& Escolhido() const { return escolhido_; }

  QLineEdit* edtProcura = nullptr;
  QTreeWidget* grdParametros = nullptr;
  QLabel* lblAchados = nullptr;
  QPushButton* B_Ir = nullptr;
  QPushButton* B_Fechar = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString escolhido_;
};
