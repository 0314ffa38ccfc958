/*
 * Turns the declarations into live objects, one ListaFilha per list and one Query per auxiliary
 * query, and passes the editor's show, save and close steps on to them in declaration order. The
 * constructor creates them and links detail lists to their masters by name. Liga then attaches the
 * controls, the freight dialog and the scroll handlers, and AbreDaEmpresa gives everything the
 * row's connection and opens what depends on its company. During a save the editor's calls only
 * fan out here; the state of each save is kept by the lists.
 */
#include "parameters/editor/lists/ListasDoEditor.h"

#include "framework/C_DetailGridXE.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheModalidadeFrete.h"

using erp::db::Query;
using erp::db::Value;

namespace erp::parameters {

namespace {

// The freight-modality dialog over the modality list: a new modality, or the removal of the
// current one with the dialog's question. The list is read again afterwards, also after an error,
// so that it shows the table as it is (in code order).
void DialogoModalidadeFrete(TCF_DetailGridXE* form, ListaFilha& lista, bool novo) {
  // The reread sits in a destructor so that it runs on a normal return and on an exception alike.
  // It swallows its own errors because an exception leaving a destructor would end the program.
  // Declared before dialogo, it is destroyed after it, so the dialog is gone when the list
  // reopens.
  struct Releitura {
    ListaFilha& lista;
    ~Releitura() {
      try {
        lista.Reabre();
      } catch (...) {
      }
    }
  } releitura{lista};
  TF_ParametrosVendaDetalheModalidadeFrete dialogo(&lista.Fonte(), form);
  if (novo) {
    dialogo.NovoRegistro(lista.Consulta());
  } else {
    dialogo.ExcluiRegistro(lista.Consulta());
  }
}

}  // namespace

ListasDoEditor::ListasDoEditor(TCF_DetailGridXE* form) : form_(form) {
  for (const ListaFilhaDecl& d : ListasFilhas()) {
    listas_.push_back(std::make_unique<ListaFilha>(d, form));
  }
  // A second pass, because Lista finds only lists already created and a detail may be declared
  // before its master.
  for (const std::unique_ptr<ListaFilha>& l : listas_) {
    if (!l->Decl().mestre.isEmpty()) l->SetMestre(Lista(l->Decl().mestre));
  }
  for (const ConsultaDecl& c : ConsultasAuxiliares()) {
    auto q = std::make_unique<Query>();
    q->SetName(c.nome.toString());
    q->SetSQL(c.sql.toString());
    // The declaration is kept by address, which stays valid because the table is static.
    consultas_.emplace_back(&c, std::move(q));
  }
}

ListasDoEditor::~ListasDoEditor() = default;

void ListasDoEditor::Liga(const erp::ui::WidgetIndex& controles) {
  for (const std::unique_ptr<ListaFilha>& l : listas_) l->Liga(controles);
  if (ListaFilha* modalidades = Lista(u"Q_ModalidadeFrete")) {
    modalidades->AbreDialogo = [form = form_](ListaFilha& lista, bool novo) {
      DialogoModalidadeFrete(form, lista, novo);
    };
  }
  // A detail list follows its master's current row (a band's users follow the band).
  for (const std::unique_ptr<ListaFilha>& l : listas_) {
    ListaFilha* mestre = l->Decl().mestre.isEmpty() ? nullptr : Lista(l->Decl().mestre);
    if (!mestre) continue;
    Query& q = mestre->Consulta();
    // The previous handler is captured and run first, so several details can follow one master.
    // Call Liga once, since another call would wrap the handler again and reopen the detail twice
    // per scroll.
    q.AfterScroll = [detalhe = l.get(), anterior = q.AfterScroll](Query& m) {
      if (anterior) anterior(m);
      // A closed detail stays closed: moving through the master must not open it before its tab
      // does.
      if (detalhe->Consulta().Active()) detalhe->Reabre();
    };
  }
}

ListaFilha* ListasDoEditor::Lista(QStringView nome) const {
  for (const std::unique_ptr<ListaFilha>& l : listas_) {
    if (l->Decl().consulta.compare(nome, Qt::CaseInsensitive) == 0 ||
        l->Decl().grade.compare(nome, Qt::CaseInsensitive) == 0) {
      return l.get();
    }
  }
  return nullptr;
}

Query* ListasDoEditor::Consulta(const QString& nome) const {
  for (const std::unique_ptr<ListaFilha>& l : listas_) {
    if (l->Decl().consulta.compare(nome, Qt::CaseInsensitive) == 0) return &l->Consulta();
  }
  // The lists were searched first, so a list's data set wins over an auxiliary query of the same
  // name.
  for (const auto& [decl, q] : consultas_) {
    if (decl->nome.compare(nome, Qt::CaseInsensitive) == 0) return q.get();
  }
  return nullptr;
}

void ListasDoEditor::AbreDaEmpresa(Query& linha, bool somenteLeitura) {
  erp::db::Connection* conexao = linha.GetConnection();
  const Value empresa = linha.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsValue();
  for (const auto& [decl, q] : consultas_) {
    q->SetConnection(conexao);
    q->Close();
    // Without a company parameter the query is only connected and left closed; Q_ContaContabil,
    // for example, still needs its commitment code.
    if (decl->parametroEmpresa.isEmpty()) continue;
    q->ParamByName(decl->parametroEmpresa.toString()) = empresa;
    q->Open();
  }
  for (const std::unique_ptr<ListaFilha>& l : listas_) {
    l->Consulta().SetConnection(conexao);
    l->SomenteLeitura(somenteLeitura);
    // Lists opened by their tab are skipped only after receiving the connection and the read-only
    // state, so both are in place when the tab opens them.
    if (l->Decl().abertura == Abertura::PelaAba) continue;
    l->Abre(conexao, empresa);
  }
}

void ListasDoEditor::SomenteLeitura(bool on) {
  for (const std::unique_ptr<ListaFilha>& l : listas_) l->SomenteLeitura(on);
}

void ListasDoEditor::PostaPendentes() {
  for (const std::unique_ptr<ListaFilha>& l : listas_) l->PostaPendente();
}

// Declaration order matters here: the authority bands are written before the users that refer to
// them.
void ListasDoEditor::AplicaNaTransacao() {
  for (const std::unique_ptr<ListaFilha>& l : listas_) l->AplicaNaTransacao();
}

void ListasDoEditor::GravacaoDesfeita() {
  for (const std::unique_ptr<ListaFilha>& l : listas_) l->GravacaoDesfeita();
}

void ListasDoEditor::GravacaoConcluida() {
  for (const std::unique_ptr<ListaFilha>& l : listas_) l->GravacaoConcluida();
}

void ListasDoEditor::Descarta() {
  for (const std::unique_ptr<ListaFilha>& l : listas_) l->Descarta();
}

}  // namespace erp::parameters
