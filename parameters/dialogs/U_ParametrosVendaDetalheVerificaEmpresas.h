#pragma once

// "Verificar Empresas": every company the user may see is checked as its stored row would be
// saved, one after another under a progress bar, and each one the save would refuse is listed
// with the refusal's message, the tab and the setting it points at. A double click (or "Abrir")
// opens that company's editor at that setting; the company is checked again once the editor
// closes. The dialog knows nothing of rows or editors: it hands `Verifica` a company and
// `AbreEditor` a company and the control to show.

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

struct EmpresaAVerificar {
  int codigo = 0;
  QString nome;
};

// Why the save would refuse a company's stored row.
struct RecusaDaEmpresa {
  QString mensagem;
  QString aba;        // the tab (and nested pages) the refusal is about; empty when unknown
  QString parametro;  // the caption of the setting; empty when the refusal names none
  QString alvo;       // what the editor shows: the control, grid row or page
};

class TF_ParametrosVendaDetalheVerificaEmpresas : public QDialog {
  Q_OBJECT

 public:
  explicit TF_ParametrosVendaDetalheVerificaEmpresas(QWidget* parent = nullptr);

  // The companies to check, in the order they are listed.
  void DefineEmpresas(std::vector<EmpresaAVerificar> empresas);

  // Checks one company's stored row; nothing when the save would take it.
  std::function<std::optional<RecusaDaEmpresa>(int empresa)> Verifica;
  std::function<void(int empresa, const QString& alvo)> AbreEditor;

  // Checks every company (started once the dialog is on screen; runs once per showing).
  void Executa();
  // Opens the editor on the current line's company, then checks that company again.
  void Abre();

  int Verificadas() const { return verificadas_; }

  QLabel* lblResumo = nullptr;
  QProgressBar* pbProgresso = nullptr;
  QTreeWidget* grdRecusas = nullptr;
  QPushButton* B_Abrir = nullptr;
  QPushButton* B_Fechar = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Mostra(QTreeWidgetItem* item, const EmpresaAVerificar& empresa,
              const RecusaDaEmpresa& recusa);
  void AtualizaResumo();
  std::vector<EmpresaAVerificar> empresas_;
  int verificadas_ = 0;
  bool executando_ = false;
  bool executado_ = false;
};
