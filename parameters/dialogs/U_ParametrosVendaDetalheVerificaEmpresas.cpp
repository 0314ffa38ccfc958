/*
 * Checks a list of companies one by one through the `Verifica` callback and keeps a row for each
 * refusal, from which `AbreEditor` can be called. DefineEmpresas stores the list and re-arms the
 * run, and the show event then queues Executa, which fills the rows through Mostra. Abre goes back
 * to a single row: it opens the editor, checks that company again and rewrites or removes the row.
 * `executando_` keeps the editor closed while the run is going, and `executado_` limits the work
 * to one run per list. The callbacks and the list have to be set before the dialog is shown.
 */
#include "parameters/dialogs/U_ParametrosVendaDetalheVerificaEmpresas.h"

#include <algorithm>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/ui/EventLoopGuard.h"

namespace {

// The order matches the header labels given in the constructor, and the loop that fits column
// widths relies on kMensagem being last.
enum Coluna { kEmpresa, kRazaoSocial, kAba, kParametro, kMensagem };
// Both roles are kept on the kEmpresa cell, so that Abre gets the code and the target as data and
// not from the displayed text.
constexpr int kCodigoRole = Qt::UserRole;
constexpr int kAlvoRole = Qt::UserRole + 1;

}  // namespace

TF_ParametrosVendaDetalheVerificaEmpresas::TF_ParametrosVendaDetalheVerificaEmpresas(
    QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("F_ParametrosVendaDetalheVerificaEmpresas"));
  setWindowTitle(QStringLiteral("Verificar Empresas"));
  auto* layout = new QVBoxLayout(this);
  lblResumo = new QLabel(this);
  lblResumo->setObjectName(QStringLiteral("lblResumo"));
  lblResumo->setWordWrap(true);
  layout->addWidget(lblResumo);
  pbProgresso = new QProgressBar(this);
  pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
  pbProgresso->setAccessibleName(QStringLiteral("Empresas verificadas"));
  pbProgresso->setFormat(QStringLiteral("%v de %m"));
  layout->addWidget(pbProgresso);
  grdRecusas = new QTreeWidget(this);
  grdRecusas->setObjectName(QStringLiteral("grdRecusas"));
  grdRecusas->setAccessibleName(QStringLiteral("Empresas recusadas"));
  grdRecusas->setRootIsDecorated(false);
  grdRecusas->setAlternatingRowColors(true);
  grdRecusas->setHeaderLabels({QStringLiteral("Empresa"), QStringLiteral("Razão Social"),
                               QStringLiteral("Aba"), QStringLiteral("Parâmetro"),
                               QStringLiteral("Mensagem")});
  grdRecusas->header()->setStretchLastSection(true);
  layout->addWidget(grdRecusas, 1);
  auto* rodape = new QHBoxLayout;
  B_Abrir = new QPushButton(QStringLiteral("&Abrir"), this);
  B_Abrir->setObjectName(QStringLiteral("B_Abrir"));
  B_Abrir->setToolTip(QStringLiteral("Abrir os parâmetros da empresa no parâmetro recusado"));
  B_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
  B_Fechar->setObjectName(QStringLiteral("B_Fechar"));
  rodape->addStretch(1);
  rodape->addWidget(B_Abrir);
  rodape->addWidget(B_Fechar);
  layout->addLayout(rodape);
  // No row is current yet; the handler of currentItemChanged and the end of a run turn the button
  // on.
  B_Abrir->setEnabled(false);
  connect(B_Fechar, &QPushButton::clicked, this, &QDialog::accept);
  connect(B_Abrir, &QPushButton::clicked, this, erp::ui::GuardedSlot([this] { Abre(); }));
  connect(grdRecusas, &QTreeWidget::itemDoubleClicked, this,
          erp::ui::GuardedSlot([this] { Abre(); }));
  // Rows may become current while the run is still going, hence the test of `executando_`; the end
  // of Executa sets the button once more.
  connect(grdRecusas, &QTreeWidget::currentItemChanged, this,
          [this] { B_Abrir->setEnabled(!executando_ && grdRecusas->currentItem() != nullptr); });
  resize(900, 420);
}

// Clearing `executado_` is what lets Executa work again: a dialog shown a second time without a
// new list keeps its earlier result.
void TF_ParametrosVendaDetalheVerificaEmpresas::DefineEmpresas(
    std::vector<EmpresaAVerificar> empresas) {
  empresas_ = std::move(empresas);
  grdRecusas->clear();
  verificadas_ = 0;
  executado_ = false;
  pbProgresso->setRange(0, static_cast<int>(empresas_.size()));
  pbProgresso->setValue(0);
  lblResumo->setText(QStringLiteral("%1 empresas a verificar.").arg(empresas_.size()));
}

// A show event can come more than once for the same list, so each one queues a run and Executa
// decides whether there is anything to do.
void TF_ParametrosVendaDetalheVerificaEmpresas::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The dialog is painted first; the work starts once the event loop takes over.
  QTimer::singleShot(0, this, erp::ui::GuardedSlot([this] { Executa(); }));
}

void TF_ParametrosVendaDetalheVerificaEmpresas::Executa() {
  // `executando_` stops a second queued call that processEvents may deliver in the middle of the
  // loop. Without `Verifica` nothing is marked as done, so a later call can still run.
  if (executando_ || executado_ || !Verifica) return;
  executando_ = true;
  executado_ = true;
  B_Abrir->setEnabled(false);
  grdRecusas->clear();
  verificadas_ = 0;
  // The destructor does the closing work on every way out, including an exception thrown by
  // `Verifica`, so the dialog is never left marked as running.
  struct Fim {
    TF_ParametrosVendaDetalheVerificaEmpresas& d;
    ~Fim() {
      d.executando_ = false;
      d.B_Abrir->setEnabled(d.grdRecusas->currentItem() != nullptr);
      d.AtualizaResumo();
    }
  } fim{*this};
  for (const EmpresaAVerificar& empresa : empresas_) {
    lblResumo->setText(
        QStringLiteral("Verificando a empresa %1 - %2...").arg(empresa.codigo).arg(empresa.nome));
    // The bar and the label are painted between companies; what the user clicks waits.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (std::optional<RecusaDaEmpresa> recusa = Verifica(empresa.codigo)) {
      Mostra(new QTreeWidgetItem(grdRecusas), empresa, *recusa);
    }
    // Counted after the check returns: if the third of 5 companies throws, the count stays at 2
    // and the summary reports 2 of 5 as an interrupted run.
    pbProgresso->setValue(++verificadas_);
  }
  // The message column is left out because, as the last section, it stretches over the remaining
  // width.
  for (int c = kEmpresa; c < kMensagem; ++c) grdRecusas->resizeColumnToContents(c);
  if (grdRecusas->topLevelItemCount() > 0) {
    grdRecusas->setCurrentItem(grdRecusas->topLevelItem(0));
  }
}

// Serves new rows and rows checked again, so it writes every cell and both data roles; nothing of
// an earlier refusal stays behind.
void TF_ParametrosVendaDetalheVerificaEmpresas::Mostra(QTreeWidgetItem* item,
                                                       const EmpresaAVerificar& empresa,
                                                       const RecusaDaEmpresa& recusa) {
  item->setText(kEmpresa, QString::number(empresa.codigo));
  item->setText(kRazaoSocial, empresa.nome);
  item->setText(kAba, recusa.aba);
  item->setText(kParametro, recusa.parametro);
  // A message of several lines is read on one; its whole text is the tooltip.
  QString linha = recusa.mensagem;
  // The three styles of line break become blanks and simplified() merges the runs, so "a\r\n\r\nb"
  // is shown as "a b".
  linha.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\r'), u' ');
  linha.replace(QLatin1Char('\n'), u' ');
  item->setText(kMensagem, linha.simplified());
  item->setToolTip(kMensagem, recusa.mensagem);
  item->setData(kEmpresa, kCodigoRole, empresa.codigo);
  item->setData(kEmpresa, kAlvoRole, recusa.alvo);
}

// The refusals are counted from the rows, so the text follows what Abre removes: with 10 checked
// and 2 refused, putting one right leaves 10 and 1. `verificadas_` does not change there, so an
// interrupted run keeps its interrupted text.
void TF_ParametrosVendaDetalheVerificaEmpresas::AtualizaResumo() {
  const int recusadas = grdRecusas->topLevelItemCount();
  if (verificadas_ < static_cast<int>(empresas_.size())) {
    lblResumo->setText(QStringLiteral("Verificação interrompida: %1 de %2 empresas verificadas.")
                           .arg(verificadas_)
                           .arg(empresas_.size()));
  } else if (recusadas == 0) {
    lblResumo->setText(
        QStringLiteral("%1 empresas verificadas: a gravação aceitaria os parâmetros de todas.")
            .arg(verificadas_));
  } else {
    lblResumo->setText(
        QStringLiteral("%1 empresas verificadas: a gravação recusaria os parâmetros de %2.")
            .arg(verificadas_)
            .arg(recusadas));
  }
}

// `AbreEditor` has to return only after the editor has closed, or the new check would read the row
// before the user's changes. The same item is used afterwards, so the list must not be refilled
// meanwhile.
void TF_ParametrosVendaDetalheVerificaEmpresas::Abre() {
  QTreeWidgetItem* item = grdRecusas->currentItem();
  if (!item || executando_ || !AbreEditor) return;
  const int codigo = item->data(kEmpresa, kCodigoRole).toInt();
  AbreEditor(codigo, item->data(kEmpresa, kAlvoRole).toString());
  // The user may have put the row right: the company is checked again.
  if (!Verifica) return;
  auto empresa = std::find_if(empresas_.begin(), empresas_.end(),
                              [codigo](const EmpresaAVerificar& e) { return e.codigo == codigo; });
  if (empresa == empresas_.end()) return;
  if (std::optional<RecusaDaEmpresa> recusa = Verifica(codigo)) {
    Mostra(item, *empresa, *recusa);
  } else {
    // Deleting the item also takes it out of the tree, which lowers the count AtualizaResumo reads
    // next.
    delete item;
  }
  AtualizaResumo();
}
