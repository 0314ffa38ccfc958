/*
 * Builds the toolbar of a list screen and keeps its record commands in step with the main query.
 * MainTable feeds dsMainTable, whose link, TableWatch, hears of row and state changes and calls
 * HabilitaBotoes. The constructor calls the same rule once for the initial, closed table.
 */
#include "framework/C_EntryGridXE.h"

#include <QToolButton>

#include "platform/ui/EventLoopGuard.h"

// Opening, posting and deleting all end with the data set telling its controls that the row
// changed; the rule is cheap and depends only on whether there are rows, so it runs then.
class TCF_EntryGridXE::TableWatch : public erp::db::DataLink {
 public:
  explicit TableWatch(TCF_EntryGridXE& form) : form_(form) {}
  void RecordChanged(erp::db::Field* field) override {
    // A null field means the row as a whole changed; a change to a single field cannot alter
    // whether there are rows, so it is ignored.
    if (!field) form_.HabilitaBotoes();
  }
  void StateChanged() override {
    // Entering edit or insert state is skipped; the rule runs once the table has left it.
    if (!form_.MainTable.IsEditing()) form_.HabilitaBotoes();
  }

 private:
  TCF_EntryGridXE& form_;
};

TCF_EntryGridXE::TCF_EntryGridXE(erp::db::Connection* connection, QWidget* parent)
    : TCF_Global_FormXE(parent), MainTable(connection) {
  MainTable.SetName(QStringLiteral("MainTable"));
  dsMainTable.SetName(QStringLiteral("dsMainTable"));

  btnNovo = AddToolButton(QStringLiteral("btnNovo"), QStringLiteral("&Novo"),
                          QStringLiteral("Cria um novo registro"));
  btnAltera = AddToolButton(QStringLiteral("btnAltera"), QStringLiteral("&Altera"),
                            QStringLiteral("Altera o registro corrente"));
  btnExclui = AddToolButton(QStringLiteral("btnExclui"), QStringLiteral("&Exclui"),
                            QStringLiteral("Exclui o registro corrente"));
  AddToolSeparator(QStringLiteral("ToolButton1"));
  btnLocaliza = AddToolButton(QStringLiteral("btnLocaliza"), QStringLiteral("&Localiza"),
                              QStringLiteral("Localiza um registro"));
  btnPesquisa = AddToolButton(QStringLiteral("btnPesquisa"), QStringLiteral("&Pesquisa"),
                              QStringLiteral("Localiza um registro"));
  btnFiltro = AddToolButton(QStringLiteral("btnFiltro"), QStringLiteral("&Filtro"),
                            QStringLiteral("Filtra os dados"));
  btnImprime = AddToolButton(QStringLiteral("btnImprime"), QStringLiteral("&Imprime"),
                             QStringLiteral("Imprime relatório de conferência"));
  AddToolSeparator(QStringLiteral("ToolButton2"));
  btnSair = AddToolButton(QStringLiteral("btnSair"), QStringLiteral("&Sair"),
                          QStringLiteral("Fechar a janela"));
  SetToolButtonVisible(btnPesquisa, false);
  connect(btnSair, &QToolButton::clicked, this, erp::ui::GuardedSlot([this] { close(); }));

  watch_ = std::make_unique<TableWatch>(*this);
  dsMainTable.AddLink(watch_.get());
  dsMainTable.SetDataSet(&MainTable);
  HabilitaBotoes();
}

// Members are destroyed in reverse order of declaration, so watch_ goes before dsMainTable.
// Unhooking it here keeps the data source from holding a link to a destroyed object.
TCF_EntryGridXE::~TCF_EntryGridXE() {
  dsMainTable.RemoveLink(watch_.get());
  dsMainTable.SetDataSet(nullptr);
}

void TCF_EntryGridXE::HabilitaBotoes() {
  if (ToolButtonVisible(btnNovo)) btnNovo->setEnabled(true);
  // The test of Active comes first, so a closed table counts as having no rows and IsEmpty is not
  // asked.
  const bool hasRows = MainTable.Active() && !MainTable.IsEmpty();
  for (QToolButton* b : {btnAltera, btnExclui, btnImprime}) {
    if (ToolButtonVisible(b)) b->setEnabled(hasRows);
  }
}
