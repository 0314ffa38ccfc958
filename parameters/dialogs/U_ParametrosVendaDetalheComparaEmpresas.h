#pragma once

// "Comparar Parâmetros entre Empresas": two companies chosen from those the user may see, and
// every setting whose value differs between their rows, grouped by the editor's tabs, with its
// caption, its page or grid and both values as the screen shows them. A setting can be opened in
// the editor of either company, at that setting. The dialog knows nothing of rows or editors: it
// asks `Compara` for the differences and hands `AbreEditor` the company and the setting.

#include <QDialog>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

struct EmpresaComparavel {
  int codigo = 0;
  QString nome;
};

struct DiferencaMostrada {
  QString alvo;  // the control or grid row the editor moves to
  QString aba;
  QString pagina;
  QString legenda;
  QString valorA;
  QString valorB;
};

class TF_ParametrosVendaDetalheComparaEmpresas : public QDialog {
  Q_OBJECT

 public:
  explicit TF_ParametrosVendaDetalheComparaEmpresas(QWidget* parent = nullptr);

  // The companies to choose from and the two chosen at first.
  void DefineEmpresas(const std::vector<EmpresaComparavel>& empresas, int a, int b);

  std::function<std::vector<DiferencaMostrada>(int a, int b)> Compara;
  std::function<void(int empresa, const QString& alvo)> AbreEditor;

  // Compares the two companies chosen (run when either changes).
  void Atualiza();
  // Opens the editor of the first or second company at the current setting, then compares again
  // (the user may have changed it).
  void AbreA();
  void AbreB();

  int EmpresaA() const;
  int EmpresaB() const;
  // The setting of the current row of the list; empty on a tab's row.
  QString AlvoAtual() const;

  QComboBox* cbxEmpresaA = nullptr;
  QComboBox* cbxEmpresaB = nullptr;
  QTreeWidget* grdDiferencas = nullptr;
  QLabel* lblDiferencas = nullptr;
  QPushButton* B_AbreA = nullptr;
  QPushButton* B_AbreB = nullptr;
  QPushButton* B_Fechar = nullptr;

 private:
  void Abre(int empresa);
  void HabilitaBotoes();
};
