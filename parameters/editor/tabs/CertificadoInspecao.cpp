/*
 * Ties the certificate-notes grid of one editor tab to its child list. The constructor finds the
 * controls, hooks the list's dialog and connects the modify button, the double-click, the column
 * titles and the context menu. The click handlers look the list up again by its data set name at
 * each use and do nothing when there is none. PageShown sizes two columns from the grid's current
 * width.
 */
#include "parameters/editor/tabs/CertificadoInspecao.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QToolButton>

#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "parameters/editor/lists/ListasDoEditor.h"
#include "platform/db/Field.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EventLoopGuard.h"

using erp::db::Query;

namespace erp::parameters::tabs {

CertificadoInspecao::CertificadoInspecao(TF_ParametrosVendaDetalhe& e, DataRules& rules)
    : TabUnit(e, rules, "TabSheet10") {
  FIND_CONTROL(DBGrid3);
  FIND_CONTROL(b_AdicionaObs);
  FIND_CONTROL(b_ModificaObs);
  FIND_CONTROL(b_ExcluiObs);

  if (ListaFilha* lista = Lista()) {
    // "Adiciona" and "Exclui" are the list's own buttons, which open its dialog; a new company's
    // parameters are stored before a note is added.
    lista->AntesDoDialogo = [this](ListaFilha&, ListaFilha::OperacaoDialogo operacao) {
      // Only a new note needs the company's row in the database first. Changing a note leaves a
      // parameter row that is being edited as it is.
      if (operacao == ListaFilha::OperacaoDialogo::Novo) GravaNovaLinhaAntes();
    };
  }
  if (b_ModificaObs) {
    QObject::connect(b_ModificaObs, &QToolButton::clicked, b_ModificaObs,
                     erp::ui::GuardedSlot([this] { b_ModificaObsClick(); }));
  }
  if (DBGrid3) {
    QObject::connect(DBGrid3, &QAbstractItemView::doubleClicked, DBGrid3,
                     erp::ui::GuardedSlot([this] { b_ModificaObsClick(); }));
    QObject::connect(DBGrid3, &erp::ui::DataGrid::TitleClicked, DBGrid3,
                     erp::ui::GuardedSlot([this](const QString& f) { DBGrid3TitleClick(f); }));
    // The grid's menu acts only while its button is enabled.
    PopupMenuCertificado = new QMenu(DBGrid3);
    PopupMenuCertificado->setObjectName(QStringLiteral("PopupMenuCertificado"));
    DBGrid3->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(DBGrid3, &QWidget::customContextMenuRequested, PopupMenuCertificado,
                     [this](const QPoint& at) {
                       // For a scroll area such as this grid the requested position is in viewport
                       // coordinates. Mapping it through the grid itself would shift the menu by
                       // the height of the title row.
                       PopupMenuCertificado->popup(DBGrid3->viewport()->mapToGlobal(at));
                     });
    const auto item = [this](const char* nome, const QString& texto, const QKeySequence& tecla,
                             QToolButton* botao) {
      QAction* a = PopupMenuCertificado->addAction(texto);
      a->setObjectName(QString::fromLatin1(nome));
      a->setShortcut(tecla);
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      // The action is added to the grid as well as to the menu, because a shortcut limited to a
      // widget and its children works only for a widget that holds the action. The keys then act
      // with the menu closed.
      DBGrid3->addAction(a);
      QObject::connect(a, &QAction::triggered, PopupMenuCertificado, erp::ui::GuardedSlot([botao] {
                         if (botao && botao->isEnabled()) botao->click();
                       }));
      QObject::connect(PopupMenuCertificado, &QMenu::aboutToShow, a,
                       [a, botao] { a->setEnabled(botao && botao->isEnabled()); });
    };
    item("Adiciona1", QStringLiteral("Ad&iciona"), QKeySequence(Qt::Key_Insert), b_AdicionaObs);
    item("Modifica1", QStringLiteral("Modi&fica"), QKeySequence(Qt::Key_Return), b_ModificaObs);
    item("Exclui1", QStringLiteral("Excl&ui"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
         b_ExcluiObs);
  }
}

CertificadoInspecao::~CertificadoInspecao() = default;

ListaFilha* CertificadoInspecao::Lista() const {
  return editor.Listas().Lista(u"Q_Certificado_Inspecao");
}

// The notes refer to the company: a new company's parameters are saved first (their checks run; a
// refusal keeps the row unsaved and the dialog closed), then edited on. The list is already the
// company's (the lists follow the row's company).
void CertificadoInspecao::GravaNovaLinhaAntes() {
  // An existing row is left alone, since the notes can already refer to its company.
  if (!Inserting() || !editor.MainTable) return;
  editor.ExecutaOnExit();
  editor.Grava();
  editor.MainTable->Edit();
}

void CertificadoInspecao::b_AdicionaObsClick() {
  if (ListaFilha* lista = Lista()) lista->Adiciona();
}

void CertificadoInspecao::b_ModificaObsClick() {
  // A double-click gets here without passing through the button, so the disabled state has to be
  // tested here too.
  if (b_ModificaObs && !b_ModificaObs->isEnabled()) return;
  if (ListaFilha* lista = Lista()) lista->AbreDialogo(ListaFilha::OperacaoDialogo::Altera);
}

void CertificadoInspecao::b_ExcluiObsClick() {
  if (ListaFilha* lista = Lista()) lista->Exclui();
}

void CertificadoInspecao::DBGrid3TitleClick(const QString& campo) {
  ListaFilha* lista = Lista();
  if (!lista || !lista->Consulta().Active()) return;
  TCF_DetailGridXE::CliqueTitulo(lista->Consulta(), campo);
}

void CertificadoInspecao::PageShown() {
  if (!DBGrid3) return;
  QHeaderView* titulos = DBGrid3->horizontalHeader();
  const int codigo = DBGrid3->Model()->ColumnOf(QStringLiteral("ID_PARAMETROS_OBS_CERTIFICADO"));
  const int geral = DBGrid3->Model()->ColumnOf(QStringLiteral("OBSERVACAO_GERAL"));
  const QFontMetrics medida(titulos->font());
  // The width comes from the title font, measured on a sample text, plus 24 pixels of room. A
  // larger font therefore widens the column.
  if (codigo >= 0)
    titulos->resizeSection(codigo, medida.horizontalAdvance(QStringLiteral("Código 0000")) + 24);
  // Multiplied before dividing, because 2 / 5 alone is 0 in integers: a viewport of 1000 pixels
  // gives 400.
  if (geral >= 0) titulos->resizeSection(geral, DBGrid3->viewport()->width() * 2 / 5);
}

}  // namespace erp::parameters::tabs
