#pragma once

// "Alterar Várias": one or more settings given one value each, stored in many companies at once.
// The user finds each setting by part of its caption or by its column, enters its value in the
// control the editor uses for it, ticks the companies (or "Todas"), looks at the value before and
// after in each company, and applies. Each company is stored on its own, all or nothing, and the
// result lists it as stored or refused, with the refusal's message and tab. A long run shows its
// progress and can be cancelled between two companies; those already stored stay stored.
//
// The dialog knows neither the editor nor the row: it is handed functions that search, make the
// value's control, read a company's value and store one company.

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "parameters/dialogs/U_ParametrosVendaDetalheLocalizaParametro.h"

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTreeWidget;

struct EmpresaAlteravel {
  int codigo = 0;
  QString nome;
};

// What happened to one company.
struct ResultadoEmpresa {
  bool gravada = false;
  QString mensagem;  // the refusal's text (empty when stored)
  QString aba;       // the tab the refusal points at
};

class TF_ParametrosVendaDetalheAlteraVarias : public QDialog {
  Q_OBJECT

 public:
  explicit TF_ParametrosVendaDetalheAlteraVarias(QWidget* parent = nullptr);
  ~TF_ParametrosVendaDetalheAlteraVarias() override;

  // The settings that match a text and may be changed here (nothing for a blank text).
  std::function<std::vector<ParametroAchado>(const QString&)> Procura;
  // The control that enters the setting's value, made inside `parent`, showing the value of the
  // current company; null when the setting cannot be entered here.
  std::function<QWidget*(const QString& alvo, QWidget* parent)> CriaControle;
  // The setting is no longer chosen: its control is released.
  std::function<void(const QString& alvo)> LiberaControle;
  // The value entered, as the screen shows it. Runs the control's exit check: a value it refuses
  // throws after its message.
  std::function<QString(const QString& alvo)> ValorEscolhido;
  // The company's stored value of the setting, as the screen shows it.
  std::function<QString(int empresa, const QString& alvo)> ValorNaEmpresa;
  // Stores the chosen values in one company (all or nothing).
  std::function<ResultadoEmpresa(int empresa, const std::vector<QString>& alvos)> Aplica;
  // Around a run of Aplica (the editor kept for the whole run is made and released).
  std::function<void()> InicioDaAplicacao;
  std::function<void()> FimDaAplicacao;

  // The companies offered (those the user may change).
  void DefineEmpresas(const std::vector<EmpresaAlteravel>& empresas);

  // Lists the settings that match the text typed.
  void Atualiza();
  // Adds the current setting of the list found to those chosen (once).
  void Adiciona();
  // Drops the chosen setting.
  void Remove(const QString& alvo);
  // Ticks or clears every company.
  void MarcaTodas(bool marcadas);
  // Fills the preview: per ticked company and chosen setting, the value before and after. False
  // (after a message) when something is missing or a value is refused.
  bool Visualiza();
  // Stores every ticked company, one after the other, listing each one's result.
  void Aplicar();
  // Asks the run to stop after the company being stored.
  void Cancela();

  std::vector<int> EmpresasMarcadas() const;
  const std::vector<QString>& Escolhidos() const { return escolhidos_; }
  bool Aplicando() const { return aplicando_; }

  QLineEdit* edtProcura = nullptr;
  QTreeWidget* grdParametros = nullptr;
  QPushButton* B_Adicionar = nullptr;
  QWidget* pnlValores = nullptr;
  QListWidget* lstEmpresas = nullptr;
  QCheckBox* chkTodas = nullptr;
  QTreeWidget* grdPrevia = nullptr;
  QTreeWidget* grdResultado = nullptr;
  QProgressBar* pbProgresso = nullptr;
  QLabel* lblSituacao = nullptr;
  QPushButton* B_Visualizar = nullptr;
  QPushButton* B_Aplicar = nullptr;
  QPushButton* B_Cancelar = nullptr;
  QPushButton* B_Fechar = nullptr;

 protected:
  void reject() override;

 private:
  void HabilitaBotoes();
  QString NomeDaEmpresa(int codigo) const;
  QString LegendaDe(const QString& alvo) const;

  QFormLayout* valores_ = nullptr;
  std::vector<QString> escolhidos_;
  std::vector<ParametroAchado> achadosEscolhidos_;
  std::vector<EmpresaAlteravel> empresas_;
  bool aplicando_ = false;
  bool cancelado_ = false;
};
