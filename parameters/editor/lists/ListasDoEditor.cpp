/*
 * Builds the editor's child lists and its auxiliary queries from their declarations and runs them
 * as one set around the parameter row. AbreDaEmpresa attaches that row, reads its company and
 * opens what the declarations allow; from then on a link on the row reports company changes to
 * EmpresaMudou, which either reopens the lists or puts the old company back. Liga must come before
 * the opening for its handlers to see it. A save goes through PostaPendentes, AplicaNaTransacao
 * and then GravacaoConcluida or GravacaoDesfeita, each passed on to the lists in declaration
 * order. AnunciaExibicao describes the reads of an opening without running them.
 */
#include "parameters/editor/lists/ListasDoEditor.h"

#include <algorithm>

#include "framework/C_DetailGridXE.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/sql/Tokenizer.h"
#include "platform/sql/Translator.h"
#include "platform/ui/MessageService.h"

using erp::db::Query;
using erp::db::Value;

namespace erp::parameters {

namespace {

const QString kCodigoEmpresa = QStringLiteral("CODIGO_EMPRESA");

constexpr char16_t kCodigoModalidade[] = u"CODIGO_MODALIDADE_FRETE";

// A freight modality's code is a whole number from 0 to 99, written with digits only (two at most,
// the column's width): the invoices and the billing tab's default modality read it as a number.
bool CodigoModalidadeValido(const QString& codigo) {
  // "7" and "07" both pass; "100" stops here on its length, and "-1" passes this line but fails
  // the digit test below.
  if (codigo.isEmpty() || codigo.size() > 2) return false;
  // Compares with the plain characters 0 to 9 because QChar::isDigit would also accept digits of
  // other scripts.
  return std::all_of(codigo.begin(), codigo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Before every post of a modality, whichever path wrote it (the dialog, the grid).
void ChecaCodigoModalidade(Query& q) {
  const erp::db::Field* f = q.FindField(QString::fromUtf16(kCodigoModalidade));
  // A data set without the column passes unchecked; an empty code is refused like any other
  // invalid one.
  if (!f || CodigoModalidadeValido(f->AsString())) return;
  erp::ui::Messages().Error(
      QStringLiteral("Atenção! O Código da Modalidade do Frete deve ser um número inteiro de 0 a "
                     "99 (informado: \"%1\").")
          .arg(f->AsString()));
  erp::db::Abort();
}

// The table is shared by every company and other programs write it too: a row whose code is no
// number is listed (last) and named, so that it can be removed, instead of breaking the list.
void AvisaModalidadesInvalidas(Query& q) {
  const erp::db::Field* f = q.FindField(QString::fromUtf16(kCodigoModalidade));
  if (!f) return;
  QStringList invalidos;
  const int linhas = q.RecordCount();
  // Rows are read by number, so the check does not move the list's current row.
  for (int i = 0; i < linhas; ++i) {
    const QString codigo = q.RowValue(i, f->Index()).AsString();
    if (!CodigoModalidadeValido(codigo)) invalidos << QStringLiteral("\"%1\"").arg(codigo);
  }
  // One message names all the bad codes together, instead of one message per row.
  if (invalidos.isEmpty()) return;
  erp::ui::Messages().Warning(
      QStringLiteral("Atenção! Modalidade do Frete com código que não é um número inteiro de 0 a "
                     "99: %1. Ela é mostrada no fim da lista: exclua-a e cadastre-a novamente com "
                     "um código válido.")
          .arg(invalidos.join(QStringLiteral(", "))));
}

// Whether the statement binds any value (a text that cannot be read binds none it could tell).
bool NomeiaParametros(QStringView sql) {
  // A text the tokenizer rejects counts as having no parameters, so AnunciaExibicao announces it
  // just as it is written.
  try {
    for (const erp::sql::Token& t : erp::sql::Tokenize(sql)) {
      if (t.kind == erp::sql::TokenKind::Parameter) return true;
    }
  } catch (const erp::sql::TranslationError&) {
  }
  return false;
}

// The text wins when it is not empty; otherwise the other value is used, so a declaration that
// fills both yields the text.
Value ValorDe(const ValorFixo& v) {
  if (!v.texto.isEmpty()) return Value(v.texto.toString());
  return Value(v.valor);
}

}  // namespace

// Watches the parameter row's company.
class ListasDoEditor::Seguidor : public erp::db::DataLink {
 public:
  explicit Seguidor(ListasDoEditor& listas) : listas_(listas) {}
  void RecordChanged(erp::db::Field* campo) override {
    // A notice without a field is ignored; only a change of the company column itself counts.
    if (campo && campo->FieldName().compare(kCodigoEmpresa, Qt::CaseInsensitive) == 0) {
      listas_.EmpresaMudou(*campo);
    }
  }

 private:
  ListasDoEditor& listas_;
};

ListasDoEditor::ListasDoEditor(TCF_DetailGridXE* form) : form_(form) {
  seguidor_ = std::make_unique<Seguidor>(*this);
  fonteLinha_.AddLink(seguidor_.get());
  for (const ListaFilhaDecl& d : ListasFilhas()) {
    auto lista = std::make_unique<ListaFilha>(d, form);
    lista->SegueEmpresa([this] { return EmpresaDaLinha(); });
    // The owner's hook is looked up at each call, so it may be set or replaced after the lists are
    // built.
    lista->AoMudar = [this] {
      if (AoMudar) AoMudar();
    };
    listas_.push_back(std::move(lista));
  }
  // A second pass, because a detail may be declared before its master and Lista only finds lists
  // that already exist.
  for (const std::unique_ptr<ListaFilha>& l : listas_) {
    if (!l->Decl().mestre.isEmpty()) l->SetMestre(Lista(l->Decl().mestre));
  }
  for (const ConsultaDecl& c : ConsultasAuxiliares()) {
    auto q = std::make_unique<Query>();
    q->SetName(c.nome.toString());
    q->SetSQL(c.sql.toString());
    // The declaration's address is kept, not a copy, so the declarations must outlive this object.
    consultas_.emplace_back(&c, std::move(q));
  }
}

// The hooks go first, so that nothing the data sets report while being torn down reaches an owner
// that may be half destroyed. The link is removed while both it and its source still exist.
ListasDoEditor::~ListasDoEditor() {
  AoMudar = nullptr;
  AposTrocarEmpresa = nullptr;
  fonteLinha_.RemoveLink(seguidor_.get());
  fonteLinha_.SetDataSet(nullptr);
  for (const std::unique_ptr<ListaFilha>& l : listas_) l->AoMudar = nullptr;
}

// Until AbreDaEmpresa names a row, the form's main table stands in for it; the result is null when
// there is no form either.
Query* ListasDoEditor::Linha() const {
  if (linha_) return linha_;
  return form_ ? form_->MainTable : nullptr;
}

// Gives a null value when there is no row, the row is closed or it lacks the column. Each list
// asks through this at the moment it needs the company.
Value ListasDoEditor::EmpresaDaLinha() const {
  Query* linha = Linha();
  if (!linha || !linha->Active()) return {};
  const erp::db::Field* f = linha->FindField(kCodigoEmpresa);
  return f ? f->AsValue() : Value();
}

QString ListasDoEditor::EmpresaPresaText() {
  return QStringLiteral(
      "A empresa não pode mais ser trocada neste registro: as listas já têm registros incluídos "
      "ou alterados para a empresa escolhida.");
}

bool ListasDoEditor::PrendemEmpresa() const {
  for (const std::unique_ptr<ListaFilha>& l : listas_) {
    if (l->PrendeEmpresa()) return true;
  }
  return false;
}

void ListasDoEditor::Liga(const erp::ui::WidgetIndex& controles) {
  for (const std::unique_ptr<ListaFilha>& l : listas_) l->Liga(controles);
  if (ListaFilha* modalidades = Lista(u"Q_ModalidadeFrete")) {
    modalidades->AntesDePostar = [](Query& q) { ChecaCodigoModalidade(q); };
    Query& q = modalidades->Consulta();
    // The capture takes the earlier handler before the assignment replaces it, so both run, the
    // earlier one first. Each call of Liga wraps the handlers again, so it is meant to run once.
    q.AfterOpen = [anterior = q.AfterOpen](Query& consulta) {
      if (anterior) anterior(consulta);
      AvisaModalidadesInvalidas(consulta);
    };
  }
  // A detail list follows its master's current row (a band's users follow the band).
  for (const std::unique_ptr<ListaFilha>& l : listas_) {
    ListaFilha* mestre = l->Decl().mestre.isEmpty() ? nullptr : Lista(l->Decl().mestre);
    if (!mestre) continue;
    Query& q = mestre->Consulta();
    // A closed detail stays closed when its master moves. Several details of one master chain
    // here, each calling the handler set before it.
    q.AfterScroll = [detalhe = l.get(), anterior = q.AfterScroll](Query& m) {
      if (anterior) anterior(m);
      if (detalhe->Consulta().Active()) detalhe->Reabre();
    };
  }
}

// Accepts either the query's or the grid's name, in any letter case; the first declared match wins
// and an unknown name gives null.
ListaFilha* ListasDoEditor::Lista(QStringView nome) const {
  for (const std::unique_ptr<ListaFilha>& l : listas_) {
    if (l->Decl().consulta.compare(nome, Qt::CaseInsensitive) == 0 ||
        l->Decl().grade.compare(nome, Qt::CaseInsensitive) == 0) {
      return l.get();
    }
  }
  return nullptr;
}

// Lists are searched before the auxiliary queries, so a list wins a shared name. The query still
// belongs to this object.
Query* ListasDoEditor::Consulta(const QString& nome) const {
  for (const std::unique_ptr<ListaFilha>& l : listas_) {
    if (l->Decl().consulta.compare(nome, Qt::CaseInsensitive) == 0) return &l->Consulta();
  }
  for (const auto& [decl, q] : consultas_) {
    if (decl->nome.compare(nome, Qt::CaseInsensitive) == 0) return q.get();
  }
  return nullptr;
}

// A query without a company parameter is closed and not opened again here.
void ListasDoEditor::AbreConsultas(const Value& empresa) {
  for (const auto& [decl, q] : consultas_) {
    q->Close();
    if (decl->parametroEmpresa.isEmpty()) continue;
    q->ParamByName(decl->parametroEmpresa.toString()) = empresa;
    q->Open();
  }
}

// The order matters: the row is set before its company is read, and each query has its connection,
// each list its read-only state, before it opens. Following starts last, so a company notice
// during a first opening is not taken for a user's change.
void ListasDoEditor::AbreDaEmpresa(Query& linha, bool somenteLeitura) {
  linha_ = &linha;
  fonteLinha_.SetDataSet(&linha);
  erp::db::Connection* conexao = linha.GetConnection();
  empresa_ = EmpresaDaLinha();
  for (const auto& [decl, q] : consultas_) q->SetConnection(conexao);
  AbreConsultas(empresa_);
  for (const std::unique_ptr<ListaFilha>& l : listas_) {
    l->Consulta().SetConnection(conexao);
    l->SomenteLeitura(somenteLeitura);
    // The list already has its connection and read-only state, so its tab only has to open it.
    if (l->Decl().abertura == Abertura::PelaAba) continue;
    l->Abre(conexao);
  }
  seguindo_ = true;
}

void ListasDoEditor::AnunciaExibicao(Query& linha, const Value& empresa,
                                     std::vector<erp::db::AnnouncedRead>& leituras) const {
  for (const auto& [decl, q] : consultas_) {
    if (!decl->parametroEmpresa.isEmpty()) {
      AnunciaConsulta(decl->nome.toString(), empresa, leituras);
    } else if (!NomeiaParametros(decl->sql)) {
      // With no company to bind, a query that still names parameters is left out, as their values
      // are not known here.
      leituras.push_back({q->SQLText(), q->Params()});
    }
  }
  // The values each list binds when it opens (ListaFilha::Abre): its company, its fixed values.
  for (const std::unique_ptr<ListaFilha>& l : listas_) {
    const ListaFilhaDecl& d = l->Decl();
    // A detail's parameter comes from its master's current row, which is unknown before the master
    // is read.
    if (d.abertura == Abertura::PelaAba || !d.chaveMestre.isEmpty()) continue;
    if (d.abertura == Abertura::SeMarcada) {
      const erp::db::Field* caixa =
          d.colunaAbertura.isEmpty() ? nullptr : linha.FindField(d.colunaAbertura.toString());
      // The list is announced only when its column holds 1; a missing column or a 0 leaves it out.
      if (!caixa || caixa->AsValue().AsInteger() != 1) continue;
    }
    erp::db::AnnouncedRead leitura{l->Consulta().SQLText(), l->Consulta().Params()};
    if (!d.parametroEmpresa.isEmpty()) leitura.params.Set(d.parametroEmpresa.toString(), empresa);
    for (const ValorFixo& p : d.parametros) {
      if (!p.nome.isEmpty()) leitura.params.Set(p.nome.toString(), ValorDe(p));
    }
    leituras.push_back(std::move(leitura));
  }
}

// Adds nothing when no auxiliary query has that name.
void ListasDoEditor::AnunciaConsulta(const QString& nome, const Value& empresa,
                                     std::vector<erp::db::AnnouncedRead>& leituras) const {
  for (const auto& [decl, q] : consultas_) {
    if (decl->nome.compare(nome, Qt::CaseInsensitive) != 0) continue;
    erp::db::AnnouncedRead leitura{q->SQLText(), q->Params()};
    if (!decl->parametroEmpresa.isEmpty()) {
      leitura.params.Set(decl->parametroEmpresa.toString(), empresa);
    }
    leituras.push_back(std::move(leitura));
  }
}

void ListasDoEditor::EmpresaMudou(erp::db::Field& campo) {
  if (!seguindo_) return;
  const Value nova = campo.AsValue();
  // Also ends the repeated notice that putting the old company back can cause. With company 1 held
  // and 2 chosen, the field is set to 1 again, which equals empresa_ and returns here.
  if (nova == empresa_) return;
  if (PrendemEmpresa()) {
    // Put back at once: the lists, their rows and the row keep the company they had.
    campo.SetValue(empresa_);
    erp::ui::Messages().Warning(EmpresaPresaText());
    // The lines below count on this not returning; otherwise the refused company would be taken
    // over.
    erp::db::Abort();
  }
  // Stored before the lists reopen, since the loop compares each list's company with it.
  empresa_ = nova;
  AbreConsultas(empresa_);
  for (const std::unique_ptr<ListaFilha>& l : listas_) {
    // A list its tab opens (a page, a band, the delivery-date strip) is opened by the tab again.
    if (!l->PorEmpresa() || l->Decl().abertura == Abertura::PelaAba) continue;
    // A closed list stays closed, and one already reopened for the new company, for instance by
    // its master's scroll, is not read twice.
    if (!l->Consulta().Active() || l->EmpresaAberta() == empresa_) continue;
    l->Abre(nullptr);
  }
  // Runs last, so the owner finds the queries and the followed lists already on the new company.
  if (AposTrocarEmpresa) AposTrocarEmpresa();
}

void ListasDoEditor::SomenteLeitura(bool on) {
  for (const std::unique_ptr<ListaFilha>& l : listas_) l->SomenteLeitura(on);
}

// Runs before the transaction starts: a list whose check refuses its row ends the loop, and
// nothing has been written by AplicaNaTransacao yet.
void ListasDoEditor::PostaPendentes() {
  for (const std::unique_ptr<ListaFilha>& l : listas_) l->PostaPendente();
}

// Lists are written in declaration order, which therefore decides whether a master's rows go in
// before its detail's.
void ListasDoEditor::AplicaNaTransacao() {
  for (const std::unique_ptr<ListaFilha>& l : listas_) l->AplicaNaTransacao();
}

void ListasDoEditor::GravacaoDesfeita() {
  for (const std::unique_ptr<ListaFilha>& l : listas_) l->GravacaoDesfeita();
}

void ListasDoEditor::GravacaoConcluida() {
  // The row is stored: its company is its key from now on (a new row shown next is followed
  // again from its show).
  seguindo_ = false;
  for (const std::unique_ptr<ListaFilha>& l : listas_) l->GravacaoConcluida();
}

void ListasDoEditor::Descarta() {
  for (const std::unique_ptr<ListaFilha>& l : listas_) l->Descarta();
}

}  // namespace erp::parameters
