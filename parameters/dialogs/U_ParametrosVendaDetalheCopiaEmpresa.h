#pragma once

// "Copiar Parâmetros de Outra Empresa": on a new row, the company whose settings the new one
// starts from instead of the defaults. The dialog only lets the user choose; the editor copies.

#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

struct EmpresaDeOrigem {
  int codigo = 0;
  QString nome;
};

class TF_ParametrosVendaDetalheCopiaEmpresa : public QDialog {
  Q_OBJECT

 public:
  explicit TF_ParametrosVendaDetalheCopiaEmpresa(QWidget* parent = nullptr);

  void DefineEmpresas(const std::vector<EmpresaDeOrigem>& empresas);
  // The company chosen with "Copiar"; -1 when the dialog was left without copying.
  int Escolhida() const { return escolhida_; }
  // "Copiar": the company chosen, and the dialog closes.
  void Copia();

  QComboBox* cbxEmpresa = nullptr;
  QLabel* lblAviso = nullptr;
  QPushButton* B_Copia = nullptr;
  QPushButton* B_Cancela = nullptr;

 private:
  int escolhida_ = -1;
};
