/*
 * Shows a list of parameter differences as a two-level tree and records whether the user accepted
 * them. The constructor builds the widgets once; Mostra refills them on each call, so one dialog
 * object can serve several imports. Mostra first resets the answer, then groups the differences,
 * fills the tree and the texts, and shows the dialog modally. The caller reads Aplicar() after
 * Mostra returns. Nothing here changes a parameter: applying the values is left to the caller.
 */
#include "parameters/dialogs/U_ParametrosVendaDetalheImportaParametros.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/Modal.h"

TF_ParametrosVendaDetalheImportaParametros::TF_ParametrosVendaDetalheImportaParametros(
    QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("F_ParametrosVendaDetalheImportaParametros"));
  setWindowTitle(QStringLiteral("Importar Parâmetros"));
  auto* layout = new QVBoxLayout(this);
  lblArquivo = new QLabel(this);
  lblArquivo->setObjectName(QStringLiteral("lblArquivo"));
  lblArquivo->setWordWrap(true);
  layout->addWidget(lblArquivo);
  grdDiferencas = new QTreeWidget(this);
  grdDiferencas->setObjectName(QStringLiteral("grdDiferencas"));
  grdDiferencas->setAlternatingRowColors(true);
  grdDiferencas->setUniformRowHeights(true);
  grdDiferencas->setHeaderLabels({QStringLiteral("Parâmetro"), QStringLiteral("Página / Grade"),
                                  QStringLiteral("Valor Atual"),
                                  QStringLiteral("Valor do Arquivo")});
  grdDiferencas->setColumnWidth(0, 360);
  grdDiferencas->setColumnWidth(1, 250);
  grdDiferencas->setColumnWidth(2, 230);
  grdDiferencas->header()->setStretchLastSection(true);
  layout->addWidget(grdDiferencas, 1);
  auto* legenda = new QLabel(QStringLiteral("Linhas não importadas:"), this);
  layout->addWidget(legenda);
  mmIgnoradas = new QPlainTextEdit(this);
  mmIgnoradas->setObjectName(QStringLiteral("mmIgnoradas"));
  mmIgnoradas->setReadOnly(true);
  mmIgnoradas->setMaximumHeight(90);
  layout->addWidget(mmIgnoradas);
  auto* botoes = new QHBoxLayout;
  B_Aplica = new QPushButton(QStringLiteral("&Aplicar"), this);
  B_Aplica->setObjectName(QStringLiteral("B_Aplica"));
  B_Aplica->setToolTip(
      QStringLiteral("Levar os valores do arquivo para o registro (gravados com o registro)"));
  B_Cancela = new QPushButton(QStringLiteral("&Cancelar"), this);
  B_Cancela->setObjectName(QStringLiteral("B_Cancela"));
  // Push buttons in a QDialog are auto-default unless told otherwise, so Enter could press
  // "Aplicar" while the user is only reading the list. With this off, a button has to be chosen
  // deliberately.
  for (QPushButton* b : {B_Aplica, B_Cancela}) b->setAutoDefault(false);
  botoes->addStretch(1);
  botoes->addWidget(B_Aplica);
  botoes->addWidget(B_Cancela);
  layout->addLayout(botoes);
  // The answer is stored before accept() closes the dialog, so it is already set when the caller
  // gets control back. Closing by reject leaves it false.
  connect(B_Aplica, &QPushButton::clicked, this, [this] {
    aplicar_ = true;
    accept();
  });
  connect(B_Cancela, &QPushButton::clicked, this, &QDialog::reject);
  resize(1160, 560);
}

void TF_ParametrosVendaDetalheImportaParametros::Mostra(
    const QString& arquivo, const std::vector<ParametroImportado>& diferencas,
    const QStringList& ignoradas) {
  // Clears the answer of an earlier showing; otherwise cancelling now would still report the
  // previous "Aplicar".
  aplicar_ = false;
  grdDiferencas->clear();
  // Each tab once, in the order it first comes, and the settings of a page together under it.
  struct Grupo {
    QString aba;
    // Borrowed pointers into `diferencas`: they are valid only while the caller's vector stays
    // unchanged, so the groups must not outlive this call.
    std::vector<const ParametroImportado*> itens;
  };
  std::vector<Grupo> grupos;
  for (const ParametroImportado& d : diferencas) {
    auto g =
        std::find_if(grupos.begin(), grupos.end(), [&](const Grupo& x) { return x.aba == d.aba; });
    // Inserting may reallocate `grupos` and invalidate its iterators, so `g` takes the one that
    // insert returns.
    if (g == grupos.end()) g = grupos.insert(grupos.end(), Grupo{d.aba, {}});
    // Searches backwards for the last item of the same page. The base() of a reverse iterator is
    // the position just after its element, so the new item goes right behind its page. For pages
    // A, B, A the third item is inserted at index 1, giving A, A, B; a page not seen yet goes to
    // the end.
    const auto ultimo = std::find_if(g->itens.rbegin(), g->itens.rend(),
                                     [&](const auto* x) { return x->pagina == d.pagina; });
    g->itens.insert(ultimo == g->itens.rend() ? g->itens.end() : ultimo.base(), &d);
  }
  for (const Grupo& g : grupos) {
    // Passing the parent to the constructor inserts the item and gives the tree ownership; the
    // next clear() deletes it with its children.
    auto* aba = new QTreeWidgetItem(grdDiferencas, {g.aba});
    aba->setFirstColumnSpanned(true);
    QFont negrito = aba->font(0);
    negrito.setBold(true);
    aba->setFont(0, negrito);
    aba->setExpanded(true);
    for (const ParametroImportado* d : g.itens) {
      auto* item =
          new QTreeWidgetItem(aba, {d->legenda, d->pagina, d->valorAtual, d->valorArquivo});
      // The tooltip repeats the cell's text, so a value cut off by the column width can still be
      // read in full.
      for (int c = 0; c < 4; ++c) item->setToolTip(c, item->text(c));
    }
  }
  const QString quantos = diferencas.empty() ? QStringLiteral("nenhum parâmetro muda")
                          : diferencas.size() == 1
                              ? QStringLiteral("1 parâmetro muda")
                              : QStringLiteral("%1 parâmetros mudam").arg(diferencas.size());
  lblArquivo->setText(QStringLiteral("Arquivo %1: %2. Nada é gravado até a gravação do registro.")
                          .arg(arquivo, quantos));
  mmIgnoradas->setPlainText(ignoradas.isEmpty() ? QStringLiteral("Nenhuma.")
                                                : ignoradas.join(u'\n'));
  // With no differences there is nothing to apply, so only closing remains; the dialog is still
  // shown for the ignored lines.
  B_Aplica->setEnabled(!diferencas.empty());
  erp::ui::ShowModal(*this);
}
