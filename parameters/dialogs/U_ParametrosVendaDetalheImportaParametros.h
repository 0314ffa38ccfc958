#pragma once

// "Importar Parâmetros": what a file of settings would change in the row being edited, shown
// before anything changes: each setting whose value in the file differs from the row's, under its
// tab (each tab once, the settings of one page together), with both values as the screen shows
// them, and the lines of the file left out with their reason. "Aplicar" puts the file's values into
// the row (stored only when the user saves); "Cancelar" changes nothing.

#include <QDialog>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

struct ParametroImportado {
  QString aba;
  QString pagina;
  QString legenda;
  QString valorAtual;
  QString valorArquivo;
};

class TF_ParametrosVendaDetalheImportaParametros : public QDialog {
  Q_OBJECT

 public:
  explicit TF_ParametrosVendaDetalheImportaParametros(QWidget* parent = nullptr);

  void Mostra(const QString& arquivo, const std::vector<ParametroImportado>& diferencas,
              const QStringList& ignoradas);
  // True when the user chose "Aplicar".
  bool Aplicar() const { return aplicar_; }

  QLabel* lblArquivo = nullptr;
  QTreeWidget* grdDiferencas = nullptr;
  QPlainTextEdit* mmIgnoradas = nullptr;
  QPushButton* B_Aplica = nullptr;
  QPushButton* B_Cancela = nullptr;

 private:
  bool aplicar_ = false;
};
