#include "parameters/editor/tabs/Faturamento.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <iterator>

#include "framework/C_PesquisaGlobalXE.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"
#include "parameters/editor/ControlMakers.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "parameters/editor/lists/ListaFilha.h"
#include "parameters/editor/lists/ListasDoEditor.h"
#include "parameters/editor/tabs/FaturamentoComum.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/MemoBinding.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/PropertyGrid.h"
#include "platform/ui/RadioGroupBinding.h"

// The tab's construction and wiring, its inner pages, and the rules of species and series,
// cancellation, NF-e and freight. The property grid, the child lists, Fundeinfra and the
// invoice import with the DANFE text have files of their own (Faturamento*.cpp).

using erp::db::Query;
using erp::db::Value;
using erp::ui::Messages;

namespace erp::parameters::tabs {

namespace faturamento {

Value Pesquisa(erp::db::Connection* conexao, const QString& sql, int resultado, int coluna,
               int operador) {
  // The shared dialog is reused when it exists, and is given the caller's connection each time
  // because it may still hold another one. Otherwise a local dialog serves this one search and
  // ends with the function. Callers take a null result to mean that nothing was picked.
  if (F_PesquisaGlobalXE != nullptr) {
    F_PesquisaGlobalXE->SetConnection(conexao);
    return F_PesquisaGlobalXE->Open(sql, resultado, coluna, operador, pgWordSearch);
  }
  TF_PesquisaGlobalXE dialogo(conexao);
  return dialogo.Open(sql, resultado, coluna, operador, pgWordSearch);
}

}  // namespace faturamento

namespace {

using faturamento::kCodigosFundeinfra;

void LigaClique(QAbstractButton* botao, std::function<void()> acao) {
  if (!botao) return;
  // The button is also the connection's context object, so the connection ends when the button is
  // destroyed.
  QObject::connect(botao, &QAbstractButton::clicked, botao, erp::ui::GuardedSlot(std::move(acao)));
}

// F3 in the DANFE memo inserts a variable, as its button does; leaving the group list posts the
// mark being edited.
class Evento : public QObject {
 public:
  enum Tipo { TeclaF3, Saida };
  // Both uses pass the watched widget as parent, so Qt deletes the filter together with that
  // widget and no other pointer to it has to be kept.
  Evento(QObject* parent, Tipo tipo, std::function<void()> acao)
      : QObject(parent), tipo_(tipo), acao_(std::move(acao)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (tipo_ == TeclaF3 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
      erp::ui::RunGuarded(acao_);
      // Returning true consumes the key, so the memo does not handle F3 as well. The focus event
      // below is passed on instead, because the grid still has to react to losing the focus.
      return true;
    }
    if (tipo_ == Saida && event->type() == QEvent::FocusOut) erp::ui::RunGuarded(acao_);
    return QObject::eventFilter(watched, event);
  }

 private:
  Tipo tipo_;
  std::function<void()> acao_;
};

// The billing tab's ten sub-tabs share one strip: with a narrower margin each caption stays whole
// at the editor's default width instead of scrolling the first ones away.
class AbasCompactas : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int valor = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_TabBarTabHSpace ? std::min(valor, 8) : valor;
  }
};

}  // namespace

Faturamento::Faturamento(TF_ParametrosVendaDetalhe& e, DataRules& rules)
    : TabUnit(e, rules, "TabSheet5") {
  FIND_CONTROL(DBCheckBox47);
  FIND_CONTROL(DBCheckBox12);
  FIND_CONTROL(CB_Imprime_NSServicoFormulario);
  FIND_CONTROL(cxDBRadioGroup1);
  FIND_CONTROL(cxDBRadioGroup4);
  FIND_CONTROL(DBEdit69);
  FIND_CONTROL(SpeedButton35);
  FIND_CONTROL(chkExigeRecpFisRetEstCancelamento);
  FIND_CONTROL(cxRetornoAutomatico);
  FIND_CONTROL(cbkGerarFundeinfra);
  FIND_CONTROL(GroupBox17);
  FIND_CONTROL(PageControl4);
  FIND_CONTROL(PageControl5);
  FIND_CONTROL(PageControl9);
  FIND_CONTROL(DBEdit11);
  FIND_CONTROL(edtDestinoRecep);
  FIND_CONTROL(btnDestino);
  FIND_CONTROL(dbeContaContabil);
  FIND_CONTROL(dbeObjetoCusto);
  FIND_CONTROL(DBCheckBox63);
  FIND_CONTROL(DBEdit93);
  FIND_CONTROL(DBEdit94);
  FIND_CONTROL(SpeedButton42);
  FIND_CONTROL(SpeedButton43);
  FIND_CONTROL(pnlEtqOV);
  FIND_CONTROL(cxGrid1);
  FIND_CONTROL(b_SelecionarTodosEtqOV);
  FIND_CONTROL(b_DesmarcarTodosEtqOv);
  FIND_CONTROL(b_InverterSelecaoEtqOV);
  FIND_CONTROL(mmDados);
  FIND_CONTROL(bAdicionaVariavelDados);
  FIND_CONTROL(b_modificaDanfe);
  FIND_CONTROL(DBCheckBox37);
  FIND_CONTROL(DBCheckBox52);
  FIND_CONTROL(chkRetencaoICMSFrete);
  FIND_CONTROL(edtAliquotaICMSFrete);
  FIND_CONTROL(edtCFOPICMSFrete);
  FIND_CONTROL(DBVerticalGrid_Faturamento);

  // Rules that only enable, follow the row's data.
  Follow("DBCheckBox47Click", {"UTILIZA_NFE", "IDENTIFICACAO_AMBIENTE_NFE"},
         [this] { DBCheckBox47Click(); });
  Follow("HabilitaContaEspecieCota", {"UTILIZA_FATURAMENTO_COTA"},
         [this] { HabilitaContaEspecieCota(); });
  Follow("HabilitaDataInicioControleFaturamento", {"ATIVAR_CONTROLE_DT_FATURAMENTO"},
         [this] { HabilitaDataInicioControleFaturamento(); });
  // Registered under the click's name, yet it runs only the enabling half. The clearing stays in
  // cxRetornoAutomaticoClick, which LigaControles ties to the user's click, so merely displaying a
  // row does not wipe its stored destination.
  Follow("cxRetornoAutomaticoClick", {"EXIGE_RECEPCAO_CANCELAMENTO", "REALIZA_RECEPCAO_AUTO"},
         [this] { HabilitaRetornoEstoque(); });
  // Unlike the rules around it, this one can also change data: with the switch off and the row in
  // edit, HabilitaFundeinfra empties the six Fundeinfra codes.
  Follow("cbkGerarFundeinfraClick", {"GERAR_CONTRIBUICAO_FUNDEINFRA"},
         [this] { cbkGerarFundeinfraClick(); });
  Follow("HabilitaSaidaEstoqueImportacao", {"GERA_ESTOQUE_IMPORTACAO_NOTA"},
         [this] { HabilitaSaidaEstoqueImportacao(); });
  Follow("HabilitaFechamentoFrete", {"FECHAMENTO_FRETE_FATURAMENTO"},
         [this] { HabilitaFechamentoFrete(); });
  Follow("HabilitaRetencaoIcmsFrete", {"RETENCAO_ICMS_FRETE"},
         [this] { HabilitaRetencaoIcmsFrete(); });

  // These calls come after the controls have been looked up, because they connect through the
  // member pointers filled above.
  LigaGrade();
  LigaControles();
  LigaListas();
  historico_ = std::make_unique<TF_ParametrosVendaDetalheHistoricoDadosAdicionais>(&editor);
  // The history dialog hands a text back through this callback. It goes through the memo's binding
  // when there is one, SetText and then UpdateData, so that the bound column follows; the plain
  // setPlainText serves a memo without such a binding.
  historico_->Retorna = [this](const QString& texto) {
    if (!mmDados) return;
    if (auto* b = qobject_cast<erp::ui::MemoBinding*>(erp::ui::FieldBinding::Of(mmDados))) {
      b->SetText(texto);
      b->UpdateData();
    } else {
      mmDados->setPlainText(texto);
    }
  };
}

// Defined here because destroying the unique_ptr in historico_ needs the complete dialog class,
// which this source file includes.
Faturamento::~Faturamento() = default;

// ---------------------------------------------------------------------------------------------
// Wiring

void Faturamento::LigaControles() {
  if (QTabBar* abas = PageControl4 ? PageControl4->findChild<QTabBar*>() : nullptr) {
    auto* estilo = new AbasCompactas;
    estilo->setParent(abas);
    abas->setStyle(estilo);
  }
  if (PageControl4) {
    QObject::connect(PageControl4, &QTabWidget::currentChanged, PageControl4,
                     erp::ui::GuardedSlot([this] { PageControl4Change(); }));
  }
  // Leaving any of these series edits defaults the outbound series.
  for (const char* nome : {"DBEdit11", "DBEdit42", "DBEdit43", "DBEdit44", "DBEnfSE"}) {
    if (auto* b = erp::ui::FieldBinding::Of(editor.Controle(QString::fromLatin1(nome)))) {
      b->OnExit = [this] { DBEdit11Exit(); };
    }
  }
  // The user's clicks (the binding has written the column when these run).
  LigaClique(chkExigeRecpFisRetEstCancelamento,
             [this] { chkExigeRecpFisRetEstCancelamentoClick(); });
  LigaClique(cxRetornoAutomatico, [this] { cxRetornoAutomaticoClick(); });
  LigaClique(DBCheckBox47, [this] { VerificaTipoNF(); });
  LigaClique(DBCheckBox12, [this] { VerificaTipoNF(); });
  if (auto* b =
          qobject_cast<erp::ui::RadioGroupBinding*>(erp::ui::FieldBinding::Of(cxDBRadioGroup4))) {
    // After the group's own handler has written the choice.
    if (QButtonGroup* grupo = b->Button(0) ? b->Button(0)->group() : nullptr) {
      QObject::connect(grupo, &QButtonGroup::idClicked, grupo, erp::ui::GuardedSlot([this, b](int) {
                         if (b->ItemIndex() == 0) cxDBRadioGroup4Click();
                       }));
    }
  }
  LigaClique(SpeedButton35, [this] { SpeedButton35Click(); });
  LigaClique(b_SelecionarTodosEtqOV, [this] { MarcaGrupos(Marcacao::Todas); });
  LigaClique(b_DesmarcarTodosEtqOv, [this] { MarcaGrupos(Marcacao::Nenhuma); });
  LigaClique(b_InverterSelecaoEtqOV, [this] { MarcaGrupos(Marcacao::Inverte); });
  LigaClique(bAdicionaVariavelDados, [this] { bAdicionaVariavelDadosClick(); });
  if (mmDados) {
    mmDados->installEventFilter(
        new Evento(mmDados, Evento::TeclaF3, [this] { bAdicionaVariavelDadosClick(); }));
  }
  if (cxGrid1) {
    cxGrid1->installEventFilter(new Evento(cxGrid1, Evento::Saida, [this] {
      // A cell editor of the list itself is not leaving it.
      QWidget* foco = QApplication::focusWidget();
      if (foco && cxGrid1->isAncestorOf(foco)) return;
      if (ListaFilha* grupos = Lista("Q_GeraSaidaEstoque")) {
        if (grupos->Consulta().IsEditing()) grupos->Consulta().Post();
      }
    }));
  }
  LigaClique(b_modificaDanfe, [this] { b_modificaDanfeClick(); });
  if (QWidget* imposto = editor.Controle(QStringLiteral("dbeTipoImpostoFundeinfra"))) {
    imposto->installEventFilter(
        new Evento(imposto, Evento::Saida, [this] { MostraDescricaoImposto(); }));
  }
  for (int i = 0; i < static_cast<int>(std::size(kCodigosFundeinfra)); ++i) {
    if (auto* e = editor.ControleAs<QLineEdit>(QString::fromLatin1(kCodigosFundeinfra[i]))) {
      QObject::connect(e, &QLineEdit::textChanged, e,
                       erp::ui::GuardedSlot([this, i] { CodigoFundeinfraAlterado(i); }));
    }
  }
  LigaClique(DBCheckBox37, [this] { DBCheckBox37Click(); });
  LigaClique(chkRetencaoICMSFrete, [this] { chkRetencaoICMSFreteClick(); });
}

erp::parameters::ListaFilha* Faturamento::Lista(const char* nome) const {
  return editor.Listas().Lista(QString::fromLatin1(nome));
}

// ---------------------------------------------------------------------------------------------
// Inner pages

void Faturamento::MostraPaginasIniciais() {
  FrontPage(editor.Controle(QStringLiteral("TabSheet18")));
  FrontPage(editor.Controle(QStringLiteral("TabSheet21")));
}

void Faturamento::PageControl4Change() {
  if (!PageControl4 || !editor.MainTable || !editor.MainTable->Active()) return;
  const QString pagina =
      PageControl4->currentWidget() ? PageControl4->currentWidget()->objectName() : QString();
  if (pagina == QLatin1String("TabSheet23")) {
    if (ListaFilha* grupos = Lista("Q_GeraSaidaEstoque")) {
      grupos->Fecha();
      grupos->Abre(editor.MainTable->GetConnection());
    }
  } else if (pagina == QLatin1String("tsVolumeProduto")) {
    if (ListaFilha* volumes = Lista("Q_VolumeProduto")) {
      volumes->Fecha();
      volumes->Abre(editor.MainTable->GetConnection());
    }
  } else if (pagina == QLatin1String("tbsFundeinfra")) {
    if (Inserting()) RecolhimentoFundeinfraPadrao();
    tbsFundeinfraShow();
  } else if (pagina == QLatin1String("tbFrete")) {
    FrontPage(editor.Controle(QStringLiteral("tbFreteGeral")));
  }
}

// ---------------------------------------------------------------------------------------------
// Species and series, cancellation

void Faturamento::DBEdit11Exit() {
  // The text is trimmed, so an edit holding only spaces counts as empty and SERIE becomes "-".
  if (!DBEdit11 || !Editing() || !DBEdit11->text().trimmed().isEmpty()) return;
  Define("SERIE", Value(QStringLiteral("-")));
}

void Faturamento::HabilitaRetornoEstoque() {
  const bool exige = Number("EXIGE_RECEPCAO_CANCELAMENTO") == 1;
  const bool automatico = Number("REALIZA_RECEPCAO_AUTO") == 1;
  // Each box is closed while the other is ticked; a ticked box stays open, so a row stored with
  // both ticked can still be put right.
  if (cxRetornoAutomatico) cxRetornoAutomatico->setEnabled(!exige || automatico);
  if (chkExigeRecpFisRetEstCancelamento) {
    chkExigeRecpFisRetEstCancelamento->setEnabled(!automatico || exige);
  }
  if (edtDestinoRecep) erp::ui::SetEnabledWithColour(edtDestinoRecep, automatico);
  if (btnDestino) btnDestino->setEnabled(automatico);
}

void Faturamento::chkExigeRecpFisRetEstCancelamentoClick() {
  // Unticking the box leaves nothing to exclude, so only ticking it goes on to the clearing.
  if (Number("EXIGE_RECEPCAO_CANCELAMENTO") != 1) return;
  // Physical reception excludes the automatic return and its destination.
  if (Number("REALIZA_RECEPCAO_AUTO") == 1 && Editing()) {
    Define("REALIZA_RECEPCAO_AUTO", Value(QStringLiteral("0")));
    // Writing the column does not count as a click, so the handler is called by hand. It has to
    // follow the Define, since it returns at once while the column still reads 1.
    cxRetornoAutomaticoClick();
  }
  if (edtDestinoRecep) edtDestinoRecep->clear();
  ClearWhileEditing("CODIGO_DESTINO");
}

void Faturamento::cxRetornoAutomaticoClick() {
  if (Number("REALIZA_RECEPCAO_AUTO") == 1) return;
  // The edit and the label are emptied directly as well as the columns, so no old destination
  // stays on screen if the row is not in edit.
  if (edtDestinoRecep) edtDestinoRecep->clear();
  if (auto* rotulo = editor.ControleAs<QLabel>(QStringLiteral("txtDestino"))) rotulo->clear();
  ClearWhileEditing("CODIGO_DESTINO");
  ClearWhileEditing("DESC_DESTINO_RECEP");
  ClearWhileEditing("ID_DESTINO_RECEPCAO");
}

void Faturamento::NormalizaRetornoAutomatico() {
  StoreNullAsUnchecked(cxRetornoAutomatico);
}

// ---------------------------------------------------------------------------------------------
// NF-e

bool Faturamento::Fixo(QWidget* grupo) const {
  // The flags are kept apart from the widgets because DBCheckBox47Click enables and disables the
  // whole group and must still know afterwards which radio groups are locked.
  return (grupo == cxDBRadioGroup1 && ambienteFixo_) || (grupo == cxDBRadioGroup4 && emissorFixo_);
}

void Faturamento::DBCheckBox47Click() {
  const bool nfe = Number("UTILIZA_NFE") == 1;
  // This treats the group's children alike, so the exceptions have to come after it; otherwise
  // ticking the box would open a locked radio group again.
  if (GroupBox17) erp::ui::SetChildrenEnabled(GroupBox17, nfe);
  // Inside the group, the service-invoice box and the fixed radio groups keep their own state.
  if (CB_Imprime_NSServicoFormulario) {
    CB_Imprime_NSServicoFormulario->setEnabled(nfe && Number("IDENTIFICACAO_AMBIENTE_NFE") == 1);
  }
  for (QGroupBox* g : {cxDBRadioGroup1, cxDBRadioGroup4}) {
    // Only the locked groups are corrected here, since the others already have the right state
    // from the call above.
    if (g && Fixo(g)) g->setEnabled(false);
  }
}

void Faturamento::VerificaTipoNF() {
  const bool permite = Number("UTILIZA_NFE") == 1 && Number("IDENTIFICACAO_AMBIENTE_NFE") == 1;
  if (CB_Imprime_NSServicoFormulario) CB_Imprime_NSServicoFormulario->setEnabled(permite);
  // The stored choice is dropped as well as disabled when its conditions no longer hold. A column
  // already at 0 is not written again, so the row is not changed without need.
  if (!permite && Editing() && Number("IMPRIME_NOTA_AVULSA_PAPEL") != 0) {
    Define("IMPRIME_NOTA_AVULSA_PAPEL", Value(QStringLiteral("0")));
  }
}

void Faturamento::FixaAmbienteEmissor() {
  // The locks come from the values the row holds when this is called. Choosing 1 for the
  // environment afterwards does not close its group until the next call, while
  // cxDBRadioGroup4Click closes the emitter group at once.
  ambienteFixo_ = Number("IDENTIFICACAO_AMBIENTE_NFE") == 1;
  emissorFixo_ = Number("TIPO_EMISSOR") == 1;
  if (cxDBRadioGroup1) cxDBRadioGroup1->setEnabled(!ambienteFixo_);
  if (cxDBRadioGroup4) cxDBRadioGroup4->setEnabled(!emissorFixo_);
}

void Faturamento::cxDBRadioGroup4Click() {
  auto* b = qobject_cast<erp::ui::RadioGroupBinding*>(erp::ui::FieldBinding::Of(cxDBRadioGroup4));
  if (!b || b->ItemIndex() != 0) return;
  if (Messages().YesNo(QStringLiteral("Uma vez escolhido Emissor Vorta, não será possível voltar "
                                      "para Emissor Sefaz.\rDeseja Continuar?"))) {
    // Item 0 of the group stands for the column value '1', so position and value must not be mixed
    // up. After a yes, flag and widget are both locked, and the flag keeps DBCheckBox47Click from
    // opening the group again.
    Define("TIPO_EMISSOR", Value(QStringLiteral("1")));
    emissorFixo_ = true;
    if (cxDBRadioGroup4) cxDBRadioGroup4->setEnabled(false);
  } else {
    // A refused confirmation moves the choice to item 1, so the group does not go on showing an
    // emitter the user declined.
    b->SetItemIndex(1);
  }
}

void Faturamento::SpeedButton35Click() {
  if (!Editing() || !DBEdit69) return;
  const QString pasta = EscolhePasta(&editor, QStringLiteral("Destino"), DBEdit69->text());
  if (!pasta.isEmpty()) Define("PASTA_DESTINO_NFE", Value(pasta));
}

// ---------------------------------------------------------------------------------------------
// Freight

void Faturamento::ReabreModalidades() {
  // Closing first makes the query read its rows again; an open one would keep those it already
  // has.
  editor.Q_ModalidadePadrao.Close();
  editor.Q_ModalidadePadrao.Open();
  // Q_ModalidadeFrete opens with the company's child lists.
}

void Faturamento::HabilitaFechamentoFrete() {
  const bool fecha = Number("FECHAMENTO_FRETE_FATURAMENTO") == 1;
  // Both options depend on freight closing. This rule only opens or closes the boxes, and
  // DBCheckBox37Click resets their values when the user switches closing off.
  if (DBCheckBox52) DBCheckBox52->setEnabled(fecha);
  if (chkRetencaoICMSFrete) chkRetencaoICMSFrete->setEnabled(fecha);
}

void Faturamento::DBCheckBox37Click() {
  if (Number("FECHAMENTO_FRETE_FATURAMENTO") == 1 || !Editing()) return;
  // Without freight closing there is no automatic calculation and no retention.
  for (const char* coluna : {"CALCULA_FRETE_AUTOMATICO", "RETENCAO_ICMS_FRETE"}) {
    erp::db::Field* f = Column(coluna);
    if (f && (f->IsNull() || f->AsFloat() != 0)) Define(coluna, Value(QStringLiteral("0")));
  }
  ClearWhileEditing("RETENCAO_ICMS_FRETE_ALIQUOTA");
  ClearWhileEditing("RETENCAO_ICMS_FRETE_CFOP");
  chkRetencaoICMSFreteClick();
}

void Faturamento::HabilitaRetencaoIcmsFrete() {
  const bool retem = Number("RETENCAO_ICMS_FRETE") == 1;
  for (QLineEdit* e : {edtAliquotaICMSFrete, edtCFOPICMSFrete}) {
    // The edits become read-only instead of disabled while there is no retention, so their content
    // can still be selected and copied.
    if (e) erp::ui::SetReadOnlyWithColour(e, !retem);
  }
}

void Faturamento::MostraRetencaoIcmsFrete() {
  if (Number("RETENCAO_ICMS_FRETE") == 1) return;
  ClearWhileEditing("RETENCAO_ICMS_FRETE_ALIQUOTA");
  ClearWhileEditing("RETENCAO_ICMS_FRETE_CFOP");
  ClearWhileEditing("RETENCAO_ICMS_FRETE_CFOP_DESC");
}

void Faturamento::chkRetencaoICMSFreteClick() {
  if (!Editing()) return;
  if (Number("RETENCAO_ICMS_FRETE") == 1) {
    // Ticking retention starts the rate at 0 and leaves the CFOP for the user to enter; unticking
    // empties the rate, the CFOP and its description.
    Define("RETENCAO_ICMS_FRETE_ALIQUOTA", Value(0));
  } else {
    ClearWhileEditing("RETENCAO_ICMS_FRETE_ALIQUOTA");
    ClearWhileEditing("RETENCAO_ICMS_FRETE_CFOP");
    ClearWhileEditing("RETENCAO_ICMS_FRETE_CFOP_DESC");
  }
}

void Faturamento::Define(const char* coluna, const Value& valor) const {
  erp::db::Field* f = Column(coluna);
  // An unknown column is ignored without a message, so a misspelt name shows up only as a value
  // that never changes.
  if (!f || !editor.MainTable) return;
  // Opens the row for editing when it is not yet in edit. Handlers that may also run on a
  // displayed row therefore test Editing or Inserting before they call this.
  if (!editor.MainTable->IsEditing()) editor.MainTable->Edit();
  f->SetValue(valor);
}

}  // namespace erp::parameters::tabs
