/*
 * Lists the logged versions of one text and hands the chosen one to the Retorna callback. Mostra
 * reopens the query for a company, fits the columns and stays in the modal loop until the dialog
 * closes. Retornar, reached from the relabelled save button or a double-click, passes the text on
 * and closes. AbreVersao shows the text in a popup, reached from the arrow that CelulaVersao
 * paints or from the keys caught in eventFilter. Both read the current record of Q_historico, so
 * grid and query have to stand on the same row.
 */
#include "parameters/dialogs/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/db/Field.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/Modal.h"

namespace {

// The log keys its rows by a text, so company 5 is looked up as 'CODIGO_EMPRESA: 5'. VERSAO
// carries the value whole and VALOR_ANTERIOR only its first 255 characters, so a version handed
// back has to come from VERSAO.
const char kHistoricoSql[] =
    " SELECT /*PRG 8882*/ \n"
    "               USUARIO, \n"
    "               DATA_ALTERACAO,\n"
    "               SUBSTR(VALOR_ATUAL,1,255) VALOR_ANTERIOR,\n"
    "               VALOR_ATUAL VERSAO\n"
    "   FROM VORTA.PARAMETRO_LOG\n"
    " WHERE NOME_TABELA  = 'VORTA_VEN.PARAMETROS'\n"
    "      AND NOME_CAMPO   = 'DADOS_ADICIONAIS_DANFE'\n"
    "      AND CHAVE_TABELA = 'CODIGO_EMPRESA: '||:EMPRESA\n"
    "  ORDER BY DATA_ALTERACAO DESC";

const QString kVersao = QStringLiteral("VERSAO");

// The version's cell: its text on one line and, at its right, the arrow that drops the whole text
// down.
class CelulaVersao : public QStyledItemDelegate {
 public:
  CelulaVersao(TF_ParametrosVendaDetalheHistoricoDadosAdicionais* dialogo, QObject* parent)
      : QStyledItemDelegate(parent), dialogo_(dialogo) {}

  // Painting and clicking share this rectangle, so the arrow reacts where it is drawn.
  // QRect::right() is the last pixel inside, hence the + 1: a cell at x 100, 200 wide and 24 high,
  // has right 299, side 18 and an arrow area from 282 to 299.
  static QRect Seta(const QRect& celula) {
    const int lado = std::min(celula.height(), 18);
    return QRect(celula.right() - lado + 1, celula.top(), lado, celula.height());
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem texto(option);
    initStyleOption(&texto, index);
    // Line breaks and runs of spaces become single spaces in the painted copy only; the stored
    // version keeps them.
    texto.text = texto.text.simplified();
    texto.rect.setRight(Seta(option.rect).left() - 1);
    const QWidget* w = option.widget;
    QStyle* estilo = w ? w->style() : QApplication::style();
    estilo->drawControl(QStyle::CE_ItemViewItem, &texto, painter, w);
    QStyleOption seta;
    seta.initFrom(w);
    seta.rect = Seta(option.rect).adjusted(3, 3, -3, -3);
    estilo->drawPrimitive(QStyle::PE_IndicatorArrowDown, &seta, painter, w);
  }

  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
    if (event->type() == QEvent::MouseButtonPress &&
        Seta(option.rect).contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
      // The clicked row has to become current first, because AbreVersao takes its text from the
      // query's current record.
      dialogo_->grdHistorico->setCurrentIndex(index);
      dialogo_->AbreVersao();
      return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
  }

 private:
  TF_ParametrosVendaDetalheHistoricoDadosAdicionais* dialogo_;
};

}  // namespace

TF_ParametrosVendaDetalheHistoricoDadosAdicionais::
    TF_ParametrosVendaDetalheHistoricoDadosAdicionais(QWidget* parent)
    : TCF_DetailGridXE(parent) {
  setObjectName(QStringLiteral("F_ParametrosVendaDetalheHistoricoDadosAdicionais"));
  setWindowTitle(QStringLiteral("Detalhe Vendas  Histórico Dados Adicionais"));
  Q_historico.SetName(QStringLiteral("Q_historico"));
  Q_historico.SetSQL(QString::fromLatin1(kHistoricoSql));
  // Fields are hidden first and then three are shown by name, so a column added to the query stays
  // hidden until it is listed here.
  Q_historico.AfterOpen = [](erp::db::Query& q) {
    for (const auto& f : q.Fields()) f->SetVisible(false);
    const std::pair<const char*, const char*> colunas[] = {{"USUARIO", "Usuário"},
                                                           {"DATA_ALTERACAO", "Data Alteração"},
                                                           {"VERSAO", "Versão Anterior"}};
    for (const auto& [campo, titulo] : colunas) {
      if (erp::db::Field* f = q.FindField(QString::fromLatin1(campo))) {
        f->SetVisible(true);
        f->SetDisplayLabel(QString::fromUtf8(titulo));
      }
    }
  };

  // Only going back to a version and leaving: no new row here.
  SetToolButtonVisible(B_Novo, false);
  if (Novo1) Novo1->setVisible(false);
  B_Grava->setText(QStringLiteral("&Retornar Observação para o Valor Selecionado"));
  B_Grava->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // The base form's click handler is removed so that the button no longer saves. This has to
  // precede the connect below, which has the same receiver and would be removed too.
  disconnect(B_Grava, SIGNAL(clicked(bool)), this, nullptr);
  connect(B_Grava, &QToolButton::clicked, this, erp::ui::GuardedSlot([this] { Retornar(); }));

  auto* layout = new QVBoxLayout(ClientArea());
  grdHistorico = new erp::ui::DataGrid(QStringLiteral("grdHistorico"), ClientArea());
  grdHistorico->SetDataSet(&Q_historico);
  grdHistorico->SetReadOnly(true);
  grdHistorico->setWordWrap(true);
  layout->addWidget(grdHistorico);
  connect(grdHistorico, &QAbstractItemView::doubleClicked, this,
          erp::ui::GuardedSlot([this] { Retornar(); }));
  grdHistorico->installEventFilter(this);

  pnlVersao = new QFrame(this, Qt::Popup);
  pnlVersao->setObjectName(QStringLiteral("pnlVersao"));
  pnlVersao->setFrameShape(QFrame::StyledPanel);
  auto* popup = new QVBoxLayout(pnlVersao);
  popup->setContentsMargins(1, 1, 1, 1);
  mmVersao = new QPlainTextEdit(pnlVersao);
  mmVersao->setObjectName(QStringLiteral("mmVersao"));
  mmVersao->setReadOnly(true);
  mmVersao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  popup->addWidget(mmVersao);

  SetActiveControl(grdHistorico);
  resize(820, 420);
}

TF_ParametrosVendaDetalheHistoricoDadosAdicionais::
    ~TF_ParametrosVendaDetalheHistoricoDadosAdicionais() {
  // The grid outlives the member query during destruction, so it is detached from it here.
  grdHistorico->SetDataSet(nullptr);
}

void TF_ParametrosVendaDetalheHistoricoDadosAdicionais::Mostra(erp::db::Connection* conexao,
                                                               const QString& empresa) {
  Q_historico.Close();
  Q_historico.SetConnection(conexao);
  Q_historico.ParamByName(QStringLiteral("EMPRESA")) = erp::db::Value(empresa);
  Q_historico.Open();
  Q_historico.First();
  // Who and when are read whole; the version takes the rest of the line.
  for (const char* campo : {"USUARIO", "DATA_ALTERACAO"}) {
    const int c = grdHistorico->Model()->ColumnOf(QString::fromLatin1(campo));
    if (c >= 0) grdHistorico->resizeColumnToContents(c);
  }
  const int coluna = grdHistorico->Model()->ColumnOf(kVersao);
  // The columns are known only after Open, so the delegate is set here and not in the constructor.
  // The test keeps later showings from creating another one.
  if (coluna >= 0 && !grdHistorico->itemDelegateForColumn(coluna)) {
    grdHistorico->setItemDelegateForColumn(coluna, new CelulaVersao(this, grdHistorico));
  }
  erp::ui::ShowModal(*this);
  pnlVersao->hide();
}

void TF_ParametrosVendaDetalheHistoricoDadosAdicionais::AbreVersao() {
  if (!Q_historico.Active() || Q_historico.IsEmpty()) return;
  mmVersao->setPlainText(Q_historico.FieldByName(kVersao).AsString());
  const int coluna = grdHistorico->Model()->ColumnOf(kVersao);
  // RecNo counts from 1 and model rows from 0: record 3 is row 2. The lower bound keeps a RecNo of
  // 0 from becoming row -1.
  const int linha = std::max(0, Q_historico.RecNo() - 1);
  const QRect celula = grdHistorico->visualRect(grdHistorico->Model()->index(linha, coluna));
  const QPoint canto = grdHistorico->viewport()->mapToGlobal(celula.bottomLeft());
  pnlVersao->resize(std::max(celula.width(), 360), 220);
  pnlVersao->move(canto);
  pnlVersao->show();
  mmVersao->setFocus(Qt::PopupFocusReason);
}

bool TF_ParametrosVendaDetalheHistoricoDadosAdicionais::eventFilter(QObject* watched,
                                                                    QEvent* event) {
  if (watched == grdHistorico && event->type() == QEvent::KeyPress) {
    const auto* tecla = static_cast<QKeyEvent*>(event);
    const bool abre = tecla->key() == Qt::Key_F4 ||
                      (tecla->key() == Qt::Key_Down && (tecla->modifiers() & Qt::AltModifier));
    const QModelIndex atual = grdHistorico->currentIndex();
    // The keys count only in the version's column; elsewhere they go on to the base filter.
    // Returning true keeps the grid from also acting on the key.
    if (abre && atual.isValid() && atual.column() == grdHistorico->Model()->ColumnOf(kVersao)) {
      AbreVersao();
      return true;
    }
  }
  return TCF_DetailGridXE::eventFilter(watched, event);
}

void TF_ParametrosVendaDetalheHistoricoDadosAdicionais::Retornar() {
  QString versao;
  if (Q_historico.Active() && !Q_historico.IsEmpty()) {
    versao = Q_historico.FieldByName(QStringLiteral("VERSAO")).AsString();
  }
  // The receiver runs before the dialog closes. An empty text is passed on like any other, so it
  // cannot tell an empty list from an empty version.
  if (Retorna) Retorna(versao);
  pnlVersao->hide();
  close();
}
