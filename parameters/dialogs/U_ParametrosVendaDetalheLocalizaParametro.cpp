/*
 * Runs a search on each change of the typed text and lists the results, keeping the target of each
 * one hidden in its row. The caller supplies the search through Procura, which may still be unset
 * while the constructor runs. Text changes lead to Atualiza, which rebuilds the list; activating a
 * row, the button or Enter in the edit leads to Escolhe, which stores the row's target and accepts
 * the dialog. An event filter on the edit lets the keyboard drive the list without moving the
 * focus. The caller reads Escolhido() after the dialog closes.
 */
#include "parameters/dialogs/U_ParametrosVendaDetalheLocalizaParametro.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/ui/EventLoopGuard.h"

QLineEdit* CampoProcuraParametro(QWidget* parent, QBoxLayout* layout) {
  auto* linha = new QHBoxLayout;
  auto* legenda = new QLabel(QStringLiteral("&Procurar:"), parent);
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QStringLiteral("edtProcura"));
  edit->setPlaceholderText(QStringLiteral("Parte da legenda ou o nome da coluna"));
  edit->setClearButtonEnabled(true);
  // The buddy makes the caption's mnemonic, Alt+P, move the focus to the edit.
  legenda->setBuddy(edit);
  linha->addWidget(legenda);
  linha->addWidget(edit, 1);
  layout->addLayout(linha);
  return edit;
}

TF_ParametrosVendaDetalheLocalizaParametro::TF_ParametrosVendaDetalheLocalizaParametro(
    QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("F_ParametrosVendaDetalheLocalizaParametro"));
  setWindowTitle(QStringLiteral("Localizar Parâmetro"));

  auto* layout = new QVBoxLayout(this);
  edtProcura = CampoProcuraParametro(this, layout);

  grdParametros = new QTreeWidget(this);
  grdParametros->setObjectName(QStringLiteral("grdParametros"));
  grdParametros->setRootIsDecorated(false);
  grdParametros->setUniformRowHeights(true);
  grdParametros->setAlternatingRowColors(true);
  grdParametros->setHeaderLabels({QStringLiteral("Aba"), QStringLiteral("Página / Grade"),
                                  QStringLiteral("Parâmetro"), QStringLiteral("Valor")});
  grdParametros->header()->setStretchLastSection(true);
  grdParametros->setColumnWidth(0, 170);
  grdParametros->setColumnWidth(1, 290);
  grdParametros->setColumnWidth(2, 410);
  layout->addWidget(grdParametros, 1);

  auto* rodape = new QHBoxLayout;
  lblAchados = new QLabel(this);
  lblAchados->setObjectName(QStringLiteral("lblAchados"));
  B_Ir = new QPushButton(QStringLiteral("&Ir para o Parâmetro"), this);
  B_Ir->setObjectName(QStringLiteral("B_Ir"));
  // Neither button takes Enter by default; Enter in the search edit is handled by eventFilter
  // instead.
  B_Ir->setAutoDefault(false);
  B_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
  B_Fechar->setObjectName(QStringLiteral("B_Fechar"));
  B_Fechar->setAutoDefault(false);
  rodape->addWidget(lblAchados, 1);
  rodape->addWidget(B_Ir);
  rodape->addWidget(B_Fechar);
  layout->addLayout(rodape);

  connect(edtProcura, &QLineEdit::textChanged, this, erp::ui::GuardedSlot([this] { Atualiza(); }));
  connect(grdParametros, &QTreeWidget::itemActivated, this,
          erp::ui::GuardedSlot([this] { Escolhe(); }));
  connect(B_Ir, &QPushButton::clicked, this, erp::ui::GuardedSlot([this] { Escolhe(); }));
  connect(B_Fechar, &QPushButton::clicked, this, &QDialog::reject);
  edtProcura->installEventFilter(this);
  resize(1160, 480);
  // Sets the initial state through the same path as later searches: the text is empty, so the list
  // is empty, B_Ir is disabled and the label asks for input.
  Atualiza();
}

void TF_ParametrosVendaDetalheLocalizaParametro::Atualiza() {
  const QString texto = edtProcura->text();
  std::vector<ParametroAchado> achados;
  // Calling an empty std::function throws, so an unset Procura counts as no results. Trimming
  // serves only the test for blank text: Procura receives the text as typed, with its outer
  // spaces.
  if (Procura && !texto.trimmed().isEmpty()) achados = Procura(texto);
  // Painting is suspended while the list is emptied and refilled, so that typing does not make it
  // flicker; it must be switched on again below.
  grdParametros->setUpdatesEnabled(false);
  grdParametros->clear();
  QList<QTreeWidgetItem*> itens;
  itens.reserve(static_cast<qsizetype>(achados.size()));
  for (const ParametroAchado& a : achados) {
    auto* item = new QTreeWidgetItem({a.aba, a.pagina, a.legenda, a.valor});
    // The target travels in the user data of column 0, where Escolhe reads it back. Both must use
    // the same column and role.
    item->setData(0, Qt::UserRole, a.alvo);
    item->setToolTip(2, a.legenda);
    item->setToolTip(3, a.valor);
    // A hidden parameter is only greyed and can still be chosen. Its hint replaces the tooltips
    // set above for caption and value, so this block must come after them.
    if (a.oculto) {
      const QString dica = QStringLiteral("Oculto pela configuração atual do registro");
      for (int c = 0; c < 4; ++c) {
        item->setForeground(c, palette().brush(QPalette::Disabled, QPalette::Text));
        item->setToolTip(c, dica);
      }
    }
    itens.append(item);
  }
  grdParametros->addTopLevelItems(itens);
  // Making the first result current lets Enter choose it at once and gives the arrow keys a
  // starting point.
  if (!itens.isEmpty()) grdParametros->setCurrentItem(itens.front());
  grdParametros->setUpdatesEnabled(true);
  B_Ir->setEnabled(!itens.isEmpty());
  if (texto.trimmed().isEmpty()) {
    lblAchados->setText(QStringLiteral("Digite parte da legenda ou o nome da coluna."));
  } else if (itens.isEmpty()) {
    lblAchados->setText(QStringLiteral("Nenhum parâmetro encontrado."));
  } else if (itens.size() == 1) {
    lblAchados->setText(QStringLiteral("1 parâmetro encontrado."));
  } else {
    lblAchados->setText(QStringLiteral("%1 parâmetros encontrados.").arg(itens.size()));
  }
}

void TF_ParametrosVendaDetalheLocalizaParametro::Escolhe() {
  QTreeWidgetItem* item = grdParametros->currentItem();
  if (!item && grdParametros->topLevelItemCount() > 0) item = grdParametros->topLevelItem(0);
  if (!item) return;
  // Stored before accept(), so the target is available as soon as the dialog reports its result.
  escolhido_ = item->data(0, Qt::UserRole).toString();
  accept();
}

// Sees the keys of the search edit before the edit does. Returning true consumes a key; the others
// go on to the base class and then to normal editing.
bool TF_ParametrosVendaDetalheLocalizaParametro::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edtProcura && event->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(event)->key();
    // Consumed here even when the list is empty, so Enter never travels on to the dialog's own key
    // handling.
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      Escolhe();
      return true;
    }
    // The arrows walk the list while the text keeps the focus.
    if (tecla == Qt::Key_Down || tecla == Qt::Key_Up || tecla == Qt::Key_PageDown ||
        tecla == Qt::Key_PageUp) {
      // The copy carries no modifiers, so Shift+Down moves through the list like a plain Down.
      // sendEvent delivers it before returning, which is why a local event object is enough.
      QKeyEvent copia(QEvent::KeyPress, tecla, Qt::NoModifier);
      QCoreApplication::sendEvent(grdParametros, &copia);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
