/*
 * Runs the code look-ups of a form from the table of LookupMember entries. Attach pairs each entry
 * with its widgets in a LookupField, and Configure hands that field callbacks for searching,
 * describing, checking and storing. The callbacks read and write the current row of the main
 * source, whose columns also fill the parameters of every statement. Recusa judges a value by the
 * same key look-up and row tests but answers with a text instead of changing the row. Attach has
 * to run before searches and exit checks, because those find their field in the map it fills. The
 * last accepted codes are shared by all engines.
 */
#include "parameters/editor/LookupEngine.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>

#include "framework/C_PesquisaGlobalXE.h"
#include "globals/Funcoes.h"
#include "globals/Global_Library.h"
#include "parameters/editor/EditorLayout.h"
#include "parameters/record/ParametrosCatalogo.h"
#include "platform/db/Errors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/FieldBinding.h"
#include "platform/ui/FocusNavigation.h"

namespace erp::parameters {
namespace {

using db::Value;

// The hooks the data names in its notes: routines of the editor that this engine cannot know.
constexpr NamedLookupHook kNamedHooks[] = {
    {u"DBEdit64", LookupHookPoint::ActivityGate, u"agent code 0 skips the entity activity test"},
    {u"edtTipoCliente", LookupHookPoint::AfterCheck,
     u"sales-channel rule (Q_BuscaCanalVendas) when ID_TIPO_ATENDIMENTO is not 0"},
    {u"edtTipoAtendimento", LookupHookPoint::AfterCheck,
     u"sales-channel rule (Q_BuscaCanalVendas) after the chained checks, not for an empty code"},
    {u"DBEdit14", LookupHookPoint::AfterCheck,
     u"unified chart of accounts: verifica_conta_contabil(EMPENHO_ICMS)"},
    {u"DBEdit15", LookupHookPoint::BeforeSearch,
     u"unified chart of accounts: verifica_conta_contabil(EMPENHO_ICMS)"},
    {u"DBEdit85", LookupHookPoint::BeforeCheck,
     u"unified chart of accounts: verifica_conta_contabil_st_antecipado(CONTA)"},
    {u"DBEdit86", LookupHookPoint::BeforeSearch,
     u"unified chart of accounts: verifica_conta_contabil_st_antecipado(CONTA)"},
    {u"DBEdit88", LookupHookPoint::StorePick, u"the picked company code is stored as text"},
};

// Companies whose accounts a row may use: its own and the head offices it is a branch of.
constexpr QStringView kAccountCompany =
    u"(CODIGO_EMPRESA = :CODIGO_EMPRESA OR CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM "
    u"VORTA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))";

// The "last accepted" code of each member that skips a repeated code, for the whole module.
std::map<QString, Value>& LastAccepted() {
  // Created on first use and kept until the program ends, so codes outlive the engine that
  // accepted them. The keys are lower-cased edit names; ResetLastAccepted, CheckRow and the
  // Accepted callback must agree on that form.
  static std::map<QString, Value> codes;
  return codes;
}

// The global library's connection wins whenever the library exists; the source's own dataset is
// only the fallback. The result is null when neither is there, and ReadRow then answers with an
// empty row.
db::Connection* ConnectionFor(db::DataSource* source) {
  if (Global_Library != nullptr) return &Global_Library->DBXConnection;
  db::Query* q = source ? source->DataSet() : nullptr;
  return q ? q->GetConnection() : nullptr;
}

// Blank-separated names.
QList<QStringView> Names(QStringView list) {
  // The views point into the characters of `list`, so that text must outlive the result. An empty
  // list gives no names, so callers can loop without testing first.
  return list.split(u' ', Qt::SkipEmptyParts);
}

// Every :NAME of a statement, outside quoted texts and identifiers.
QStringList ParameterNames(const QString& sql) {
  // Names keep the spelling and order of their first appearance, and a repeat in other letter case
  // is dropped: "A = :CODE OR B = :code" gives just CODE.
  QStringList names;
  const auto isStart = [](QChar c) { return c.isLetter() || c == u'_'; };
  const auto isPart = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; };
  for (qsizetype i = 0; i < sql.size(); ++i) {
    const QChar c = sql[i];
    if (c == u'\'' || c == u'"') {
      // Jumping to the closing quote keeps '10:MI' from yielding a parameter MI. A doubled quote
      // inside a text works too, as it closes one text and opens the next at once. An unclosed
      // quote ends the scan with the names found so far.
      const qsizetype end = sql.indexOf(c, i + 1);
      if (end < 0) break;
      i = end;
    } else if (c == u':' && i + 1 < sql.size() && isStart(sql[i + 1])) {
      qsizetype j = i + 1;
      while (j < sql.size() && isPart(sql[j])) ++j;
      const QString name = sql.mid(i + 1, j - i - 1);
      if (!names.contains(name, Qt::CaseInsensitive)) names << name;
      // The loop's own increment then lands on the first character after the name.
      i = j - 1;
    }
  }
  return names;
}

// A row test's value against what the check read: "0" also matches a null, an empty value only a
// null or empty text.
bool TestMatches(const Value& v, QStringView expected) {
  if (expected.isEmpty()) return v.IsNull() || v.AsString().isEmpty();
  // Apart from this case the comparison is by text and case-sensitive, not by number.
  if (expected == u"0" && v.IsNullOrZero()) return true;
  return v.AsString() == expected;
}

}  // namespace

std::span<const NamedLookupHook> NamedLookupHooks() {
  return kNamedHooks;
}

// The first column of that name wins, whatever the letter case. A name the row lacks gives the
// same null as a column that holds null, so callers cannot tell the two apart.
Value LookupEngine::Row::Get(QStringView name) const {
  for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
    if (QStringView(names[i]).compare(name, Qt::CaseInsensitive) == 0) return values[i];
  }
  return {};
}

LookupEngine::LookupEngine(QWidget* editorForm, db::DataSource* mainSource)
    : form_(editorForm), source_(mainSource) {}

LookupEngine::~LookupEngine() = default;

void LookupEngine::ResetLastAccepted() {
  LastAccepted().clear();
}

// Creates an empty set of hooks when the edit has none yet, so this is the way to register them.
// HooksOf only looks and leaves the map as it is.
LookupHooks& LookupEngine::Hooks(const QString& edit) {
  return hooks_[edit.toLower()];
}

LookupHooks* LookupEngine::HooksOf(const LookupMember& member) {
  auto it = hooks_.find(member.edit.toString().toLower());
  return it == hooks_.end() ? nullptr : &it->second;
}

void LookupEngine::Attach() {
  ui::WidgetIndex controls = ui::WidgetIndex::OfTree(form_);
  // The design leaves many description labels unnamed: the one bound to the description.
  const QList<QLabel*> labels = form_ ? form_->findChildren<QLabel*>() : QList<QLabel*>();
  // Only members that have a description column and no label under the expected name go through
  // the search for a bound label below.
  for (const LookupMember& m : LookupMembers()) {
    const ControlInfo* info = FindControl(m.edit);
    if (!info || m.field.descriptionColumn.isEmpty() ||
        controls.Contains(DescriptionLabelKey(*info))) {
      continue;
    }
    for (QLabel* label : labels) {
      const ui::FieldBinding* b = ui::FieldBinding::Of(label);
      if (b && b->Source() == source_ &&
          QStringView(b->FieldName()).compare(m.field.descriptionColumn, Qt::CaseInsensitive) ==
              0) {
        // Filed under the very key the other Attach looks up, so from there on the label is found
        // as if the design had named it. The first label bound to the column is taken.
        controls.Add(DescriptionLabelKey(*info), label);
        break;
      }
    }
  }
  Attach(controls);
}

void LookupEngine::Attach(const ui::WidgetIndex& controls) {
  // Destroys the fields of an earlier Attach, so pointers obtained from FieldOf before this call
  // must not be used after it.
  fields_.clear();
  attachedCount_ = 0;
  controls_ = controls;
  for (const LookupMember& m : LookupMembers()) {
    auto* edit = controls_.Find<QLineEdit>(m.edit);
    QToolButton* button = nullptr;
    QLabel* label = nullptr;
    if (edit) {
      // Counts the members whose edit exists in the form, not the fields made: a field is also
      // made for a member without an edit.
      ++attachedCount_;
      button = controls_.Find<QToolButton>(m.button);
      if (const ControlInfo* info = FindControl(m.edit)) {
        label = controls_.Find<QLabel>(DescriptionLabelKey(*info));
      }
    }
    auto field = std::make_unique<ui::LookupField>(edit, button, label, source_, m.field);
    if (edit) {
      for (QStringView other : Names(m.otherLabels)) field->AddLabel(controls_.Find<QLabel>(other));
      if (!m.sharedBy.isEmpty()) field->ShareWith(controls_.Find<QLineEdit>(m.sharedBy));
    }
    Configure(*field, m);
    // The key is the address of the member in the table. A copy of a LookupMember would find no
    // field, so pass on the table's own entries.
    fields_[&m] = std::move(field);
  }
}

// The callbacks keep `this` and a reference to the member. The engine owns the fields, and the
// member must be the table's entry, not a temporary.
void LookupEngine::Configure(ui::LookupField& field, const LookupMember& m) {
  field.SetSearch([this](const ui::SearchRequest& request) { return OpenSearch(request); });
  field.SearchSql = [this, &m] {
    // Decided at each search rather than once here, because the variant can depend on the row
    // shown at that moment.
    const bool variant = IsVariant(m) && !m.searchSqlAlt.isEmpty();
    return (variant ? m.searchSqlAlt : m.field.searchSql).toString();
  };
  // There is no code yet when a search opens, so a :CODE in the search statement is bound as null;
  // the other parameters come from the row.
  field.SearchParams = [this](const QString& sql) { return Bind(sql, {}); };
  field.BeforeSearch = [this, &m] { return SearchMayOpen(m); };
  field.StorePick = [this, &m](const Value& picked) { StorePick(m, picked); };
  field.KeyLookup = [this, &m](const Value& code) { return KeyLookupValue(m.field.key, code); };
  // A second column follows the code. When the second look-up finds nothing it returns null, which
  // empties that column instead of leaving the text of an earlier code.
  if (!m.secondTarget.isEmpty()) {
    field.Described = [this, &m](const Value& code) {
      SetColumn(m.secondTarget, KeyLookupValue(m.secondLookup, code));
    };
  }
  if (m.activity != ActivityTest::None) {
    field.IsActive = [this, &m](const Value& code) { return ActivityPasses(m, code); };
  }
  // Every kind of check: a code is judged only once the value it depends on is there.
  field.BeforeCheck = [this, &m] {
    // The needed value is read from the row, not from the text of its edit, so it counts only once
    // it has been stored there.
    if (FaltaOQueAChecagemPrecisa(m)) {
      if (ui::LookupField* f = FieldOf(m)) {
        f->ShowMessage(MessageRole::CheckPrecondition, f->CodeText(), {});
      }
      FocusEdit(m.checkNeeds.focusEdit);
      db::Abort();
    }
    if (LookupHooks* hooks = HooksOf(m); hooks && hooks->beforeCheck) hooks->beforeCheck();
  };
  field.CheckRow = [this, &m](const Value& code, bool afterOwnPick) {
    return CheckRow(m, code, afterOwnPick);
  };
  field.Accepted = [this, &m](bool codeWasEmpty) {
    // Emptying the code forgets the accepted one; otherwise typing the same code again would count
    // as a repeat and skip the check and its fills.
    if (codeWasEmpty && m.skipsRepeat) LastAccepted().erase(m.edit.toString().toLower());
    // Dependent members are checked before the afterCheck hook, so the hook sees the row as those
    // checks left it.
    RunChained(m);
    if (LookupHooks* hooks = HooksOf(m); hooks && hooks->afterCheck)
      hooks->afterCheck(codeWasEmpty);
  };
}

ui::LookupField* LookupEngine::FieldOf(const LookupMember& member) const {
  auto it = fields_.find(&member);
  return it == fields_.end() ? nullptr : it->second.get();
}

QLineEdit* LookupEngine::EditOf(const LookupMember& member) const {
  const ui::LookupField* f = FieldOf(member);
  return f ? f->CodeEdit() : nullptr;
}

QToolButton* LookupEngine::ButtonOf(const LookupMember& member) const {
  const ui::LookupField* f = FieldOf(member);
  return f ? f->Button() : nullptr;
}

QLabel* LookupEngine::LabelOf(const LookupMember& member) const {
  const ui::LookupField* f = FieldOf(member);
  return f ? f->Label() : nullptr;
}

// When set, the VariantActive callback answers for every kind of variant. Without it only
// RowWithoutCompany can be judged here, by a null CODIGO_EMPRESA; other kinds count as not active.
bool LookupEngine::IsVariant(const LookupMember& member) const {
  if (member.variant == SearchVariant::None) return false;
  if (VariantActive) return VariantActive(member.variant);
  if (member.variant == SearchVariant::RowWithoutCompany) {
    return RowValue(u"CODIGO_EMPRESA").IsNull();
  }
  return false;
}

void LookupEngine::Search(const LookupMember& member) {
  if (ui::LookupField* f = FieldOf(member)) f->Search();
}

void LookupEngine::CheckExit(const LookupMember& member, bool afterOwnPick) {
  if (ui::LookupField* f = FieldOf(member)) f->CheckExit(afterOwnPick);
}

// ---------------------------------------------------------------------------------------------
// The row

db::Field* LookupEngine::RowField(QStringView name) const {
  // The "*" is what a fill uses to mean the description alone, so it must never be looked up as a
  // column.
  db::Query* q = source_ ? source_->DataSet() : nullptr;
  if (!q || !q->Active() || name.isEmpty() || name == u"*") return nullptr;
  return q->FindField(name.toString());
}

Value LookupEngine::RowValue(QStringView name) const {
  // Values given to Recusa come before the row's own, even when they are null. The key is
  // upper-cased for the search, so the map must hold upper-case column names. Writing through
  // SetColumn ignores these values.
  if (sobrepostos_) {
    if (auto it = sobrepostos_->find(name.toString().toUpper()); it != sobrepostos_->end()) {
      return it->second;
    }
  }
  const db::Field* f = RowField(name);
  return f ? f->AsValue() : Value();
}

void LookupEngine::SetColumn(QStringView name, const Value& value) {
  db::Field* f = RowField(name);
  // An equal value returns before BeginEditing, so a check that changes nothing does not put the
  // row into editing.
  if (!f || f->AsValue() == value) return;
  if (!source_->BeginEditing()) return;
  f->SetValue(value);
}

// ---------------------------------------------------------------------------------------------
// Database reads

db::ParamList LookupEngine::Bind(const QString& sql, const Value& code) const {
  // CODE takes the value given, EMPRESA_CONEXAO the result of RetornaEmpresa(), and any other name
  // the row column of the same name. A new parameter in a statement thus needs no code here if it
  // is named after a column.
  db::ParamList params;
  for (const QString& name : ParameterNames(sql)) {
    if (name.compare(u"CODE", Qt::CaseInsensitive) == 0) {
      params.Set(name, code);
    } else if (name.compare(u"EMPRESA_CONEXAO", Qt::CaseInsensitive) == 0) {
      params.Set(name, Value(RetornaEmpresa()));
    } else {
      const Value v = RowValue(name);
      // A null or unknown column is bound as 0, since an SQL comparison with null is never true.
      // CODE is exempt and stays null when no code is given.
      params.Set(name, v.IsNull() ? Value(0) : v);
    }
  }
  return params;
}

LookupEngine::Row LookupEngine::ReadRow(const QString& sql, const Value& code) const {
  Row row;
  db::Connection* connection = ConnectionFor(source_);
  if (!connection) return row;
  auto cursor = connection->OpenCursor(sql, Bind(sql, code));
  for (const db::ColumnDesc& c : cursor->Columns()) row.names.push_back(c.name);
  row.found = cursor->Next(row.values);
  // Keeps one null per column, so the first value can be read and Get works by name even when no
  // row was found; `found` tells the difference.
  if (!row.found) row.values.assign(row.names.size(), Value());
  return row;
}

Value LookupEngine::KeyLookupValue(const KeyLookup& key, const Value& code) const {
  // Null stands for three cases alike: no table declared, no matching row, or a matching row whose
  // column is null. Any other result comes back as text, whatever the type of the column.
  if (key.table.isEmpty()) return {};
  const Value bound = key.codeAsText ? Value(code.AsString()) : code;
  auto read = [&](QStringView extra) {
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :CODE")
                      .arg(key.column.toString(), key.table.toString(), key.key.toString());
    // The parentheses keep an OR inside the extra condition from escaping the test on the key.
    if (!extra.isEmpty()) sql += QStringLiteral(" AND (%1)").arg(extra.toString());
    const Row row = ReadRow(sql, bound);
    if (!row.found || row.values.empty() || row.values.front().IsNull()) return Value();
    return Value(row.values.front().AsString());
  };
  // An account number may exist in several companies: the row's company (or its head office)
  // comes first, as in the account lists; another company's account only when none matches.
  const bool account =
      key.table.trimmed().startsWith(u"VORTA_FIS.CONTA_CONTABIL", Qt::CaseInsensitive) &&
      !key.table.contains(u"OBJETO", Qt::CaseInsensitive) &&
      !key.extra.contains(u"CODIGO_EMPRESA", Qt::CaseInsensitive) &&
      !key.extra.contains(u"EMPRESA_CONEXAO", Qt::CaseInsensitive);
  // For a row of company 5 that FILIAL lists as a branch of company 1, the first read accepts
  // accounts of 5 and 1 only. With a null company the parameter would be bound as 0, so the
  // narrowed read is left out.
  if (account && !RowValue(u"CODIGO_EMPRESA").IsNull()) {
    QString extra = kAccountCompany.toString();
    if (!key.extra.isEmpty()) extra = QStringLiteral("(%1) AND %2").arg(key.extra, extra);
    const Value own = read(extra);
    if (!own.IsNull()) return own;
  }
  return read(key.extra);
}

bool LookupEngine::ActivityPasses(const LookupMember& member, const Value& code) {
  // A gate that returns false means the test does not apply, so the code passes; it does not mean
  // the code is inactive.
  if (LookupHooks* hooks = HooksOf(member);
      hooks && hooks->activityGate && !hooks->activityGate(code)) {
    return true;
  }
  switch (member.activity) {
    case ActivityTest::EntityActive: {
      const Row row = ReadRow(member.activitySql.toString(), code);
      const Value id = row.values.empty() ? Value() : row.values.front();
      return EntidadeAtiva(id.AsFloat()) != 0;
    }
    case ActivityTest::LayoutActive:
      return LayoutExportacaoAtivo(code.AsFloat()) != 0;
    case ActivityTest::RowExists:
      return ReadRow(member.checkSql.toString(), code).found;
    // Row tests are not judged here but in JulgaLinha, so both kinds simply pass.
    case ActivityTest::None:
    case ActivityTest::RowTests:
      break;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// The search

Value LookupEngine::OpenSearch(const ui::SearchRequest& r) const {
  // The shared search form is used when it exists; otherwise a dialog is made for this one call on
  // the engine's own connection.
  if (F_PesquisaGlobalXE != nullptr) {
    return F_PesquisaGlobalXE->Open(r.sql, r.resultColumn, r.defaultColumn, r.searchOperator,
                                    pgWordSearch, {}, r.params);
  }
  TF_PesquisaGlobalXE dialog(ConnectionFor(source_));
  return dialog.Open(r.sql, r.resultColumn, r.defaultColumn, r.searchOperator, pgWordSearch, {},
                     r.params);
}

bool LookupEngine::SearchMayOpen(const LookupMember& member) {
  if (!member.searchNeeds.column.isEmpty() && RowValue(member.searchNeeds.column).IsNullOrZero()) {
    if (ui::LookupField* f = FieldOf(member)) {
      f->ShowMessage(MessageRole::Precondition, f->CodeText(), {});
    }
    FocusEdit(member.searchNeeds.focusEdit);
    return false;
  }
  // Runs only once the needed column is filled, so the hook can count on the search not being held
  // back by that test.
  if (LookupHooks* hooks = HooksOf(member); hooks && hooks->beforeSearch) hooks->beforeSearch();
  return true;
}

void LookupEngine::StorePick(const LookupMember& member, Value picked) {
  // The hook comes first, so what it returns is what gets stored and, for a member with a pick
  // column, what is looked up.
  if (LookupHooks* hooks = HooksOf(member); hooks && hooks->storePick) {
    picked = hooks->storePick(picked);
  }
  if (!member.pickColumn.isEmpty()) {
    // The list returns another key: keep it and store the code it stands for.
    SetColumn(member.pickColumn, picked);
    const Value code = KeyLookupValue(member.pickLookup, picked);
    if (!code.IsNull() && !code.AsString().isEmpty()) SetColumn(member.field.codeColumn, code);
  } else {
    // SetColumn skips equal values, so without this call picking the code already stored would not
    // start editing.
    if (source_) source_->BeginEditing();
    SetColumn(member.field.codeColumn, picked);
  }
}

void LookupEngine::FocusEdit(QStringView editName) const {
  QWidget* w = controls_.Find(editName);
  if (w && ui::CanFocus(w)) w->setFocus(Qt::OtherFocusReason);
}

bool LookupEngine::FaltaOQueAChecagemPrecisa(const LookupMember& member) const {
  return !member.checkNeeds.column.isEmpty() && RowValue(member.checkNeeds.column).IsNullOrZero();
}

// Each dependent member goes through its own exit check, whose Accepted callback runs that
// member's chain in turn. Take care that the lists in the table do not form a ring.
void LookupEngine::RunChained(const LookupMember& member) {
  for (QStringView edit : Names(member.chained)) {
    if (const LookupMember* next = FindLookupMember(edit)) CheckExit(*next);
  }
}

// ---------------------------------------------------------------------------------------------
// The check without effects

QString LookupEngine::Recusa(const LookupMember& m, const Value& code,
                             const std::map<QString, Value>* valores) {
  using K = ui::LookupExitKind;
  // An empty result means the code is acceptable, any other text is the reason for refusing it. Of
  // the hooks only activityGate can be called on this path.
  if (code.IsNull() || m.field.exitKind == K::None) return {};
  // From here RowValue, and through it Bind and IsVariant, sees the caller's values. Restaura sets
  // the pointer back to null on every way out, so the map need only live as long as this call.
  sobrepostos_ = valores;
  struct Restaura {
    const std::map<QString, Value>*& p;
    ~Restaura() { p = nullptr; }
  } restaura{sobrepostos_};

  const QString typed = code.AsString();
  // What the field counts as no code is no code here either; where typing a missing code is not
  // refused (the description merely stays empty), 0 is the ERP's "none".
  const bool refusesMissing = m.field.exitKind == K::RejectMissing ||
                              m.field.exitKind == K::RejectMissingOrInactive ||
                              m.field.exitKind == K::RowCheck;
  // With a kind that does not refuse missing codes, 0 is accepted here. With RejectMissing and an
  // emptyWhen other than CodeNullOrZero, 0 goes on and is looked up like any code.
  if (typed.trimmed().isEmpty() ||
      ((m.field.emptyWhen == ui::LookupEmptyWhen::CodeNullOrZero || !refusesMissing) &&
       code.IsNullOrZero())) {
    return {};
  }
  // A message of the member's, the code as %1 and the description as %2, as the field shows it.
  const auto palavras = [&](QString t, const QString& description) {
    return t.replace(QStringLiteral("%1"), typed)
        .replace(QStringLiteral("%2"), description)
        .trimmed();
  };
  const auto texto = [&](MessageRole role, const QString& description, const QString& fallback) {
    const LookupMessage* msg = MessageOf(m, role);
    return msg ? palavras(msg->text.toString(), description) : fallback;
  };
  const QString naoCadastrado = CodigoNaoCadastrado(code);

  // Tested before any statement runs, because Bind would turn the missing value into 0 and the
  // code would be judged against the wrong rows.
  if (FaltaOQueAChecagemPrecisa(m)) {
    return texto(MessageRole::CheckPrecondition, {},
                 QStringLiteral("Informe antes o valor de que este depende."));
  }
  Value description;
  if (!m.field.key.table.isEmpty()) description = KeyLookupValue(m.field.key, code);

  if (m.field.exitKind == K::RowCheck) {
    if (m.describeGates && description.IsNull()) {
      return texto(MessageRole::NotFound, {}, naoCadastrado);
    }
    const LinhaJulgada j = JulgaLinha(m, code, description, false);
    // A missing row is refused even when the member declares no message for it, with the general
    // text in its place. CheckRow refuses it only when there is such a message.
    if (j.lida && !j.row.found) return texto(MessageRole::NotFound, j.shown, naoCadastrado);
    return j.falha ? palavras(j.falha->message.toString(), j.shown) : QString();
  }
  // Without a key look-up of its own the member's code is looked for as its column declares.
  const bool found = m.field.key.table.isEmpty() ? ExisteNaTabela(m.field.codeColumn, code)
                                                 : !description.IsNull();
  if (!found) return texto(MessageRole::NotFound, {}, naoCadastrado);
  // Reached only by codes that exist, so an unknown code is reported as not registered rather than
  // inactive. RejectMissing asks for existence alone.
  if (m.field.exitKind != K::RejectMissing && m.activity != ActivityTest::None &&
      !ActivityPasses(m, code)) {
    return texto(MessageRole::Inactive, description.AsString(),
                 QStringLiteral("Código %1 inativo no sistema.").arg(typed));
  }
  return {};
}

// ---------------------------------------------------------------------------------------------
// The staged row check

bool LookupEngine::ExisteNaTabela(QStringView coluna, const Value& code) const {
  const ColumnInfo* info = FindColumn(coluna);
  // A column for which the catalogue declares no table and key has nothing to be checked against,
  // so any code passes.
  if (!info || info->refTable.isEmpty() || info->refKey.isEmpty()) return true;
  // The key is the program's own name; a view's "Código" needs its quotes.
  static const QRegularExpression simples(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
  const QString chave = info->refKey.toString();
  const QString nome = simples.match(chave).hasMatch() ? chave : u'"' + chave + u'"';
  return ReadRow(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :CODE")
                     .arg(info->refTable.toString(), nome),
                 code)
      .found;
}

QString LookupEngine::CodigoNaoCadastrado(const Value& code) {
  return QStringLiteral("Código %1 não cadastrado.").arg(code.AsString());
}

// Reads and judges without writing to the row or showing anything, which lets CheckRow and Recusa
// share one verdict. `falha` points into the member's own tests and stays null when all pass.
LookupEngine::LinhaJulgada LookupEngine::JulgaLinha(const LookupMember& member, const Value& code,
                                                    const Value& description,
                                                    bool afterOwnPick) const {
  LinhaJulgada j;
  // After a pick from the member's own list the standard statement is used, even while the variant
  // is active.
  const bool variant = IsVariant(member) && !member.checkSqlAlt.isEmpty() && !afterOwnPick;
  const QString sql = (variant ? member.checkSqlAlt : member.checkSql).toString();
  j.lida = !sql.isEmpty();
  if (j.lida) j.row = ReadRow(sql, code);
  j.shown = description.AsString();
  for (const LookupFill& fill : member.fills) {
    if (fill.target == member.field.descriptionColumn || fill.target == u"*") {
      // A fill aimed at the description replaces the text found by key, so messages quote the
      // description from the row just read; the last such fill counts.
      j.shown = j.row.Get(fill.source).AsString();
    }
  }
  // Without a row read the tests run over a row of nulls.
  for (const RowTest& test : member.tests) {
    // A test with value "0" and failWhenEqual set fails on a null column, since null matches "0".
    // A test with value "S" and failWhenEqual unset fails on "N": no match equals false.
    if (TestMatches(j.row.Get(test.source), test.value) == test.failWhenEqual) {
      j.falha = &test;
      // The first failing test decides the message, so the order of the tests in the table
      // matters.
      break;
    }
  }
  return j;
}

// The field is used without a null test, so the member must be attached. A false result covers
// both a refusal and a code that needs no further work, such as a repeat.
bool LookupEngine::CheckRow(const LookupMember& member, const Value& code, bool afterOwnPick) {
  ui::LookupField& field = *FieldOf(member);
  const QString key = member.edit.toString().toLower();
  const QString typed = field.CodeText();
  // The columns are cleared before Abort, so that a cancelled exit does not leave values of an
  // earlier code behind. Only a missing row clears the code too; after a failed test it stays to
  // be corrected.
  auto refuseAndClear = [&](bool clearCode) {
    field.ClearColumns(member.field.failClears);
    if (clearCode && member.field.clearsCode) SetColumn(member.field.codeColumn, {});
    if (member.field.cancels) db::Abort();
    return false;
  };

  // The value the check needs first was asked for before (BeforeCheck), as for every kind.
  // The code accepted last time needs nothing more.
  if (member.skipsRepeat) {
    auto it = LastAccepted().find(key);
    if (it != LastAccepted().end() && it->second.AsString() == code.AsString()) return false;
  }
  // The description by key.
  Value description;
  if (!member.field.key.table.isEmpty()) {
    description = KeyLookupValue(member.field.key, code);
    if (description.IsNull() && member.describeGates) return false;
    field.SetDescription(description);
  }
  // The row of the code and its tests.
  const LinhaJulgada j = JulgaLinha(member, code, description, afterOwnPick);
  const LookupMessage* notFound = MessageOf(member, MessageRole::NotFound);
  // A member without a NotFound message goes on with a row of nulls, which the tests below then
  // judge.
  if (j.lida && !j.row.found && notFound) {
    field.Show(*notFound, typed, j.shown);
    return refuseAndClear(true);
  }
  if (j.falha) {
    // The test brings only its text; the kind is borrowed from the member's NotFound message, or
    // is a warning when it has none.
    const LookupMessage message{.role = MessageRole::Test,
                                .kind = notFound ? notFound->kind : MessageKind::Warning,
                                .text = j.falha->message};
    field.Show(message, typed, j.shown);
    return refuseAndClear(false);
  }
  // Further columns; the checks that depend on this one follow once it is accepted.
  for (const LookupFill& fill : member.fills) {
    if (fill.target == u"*") {
      field.SetDescription(j.row.Get(fill.source));
    } else {
      SetColumn(fill.target, j.row.Get(fill.source));
    }
  }
  // Remembered only after all tests and fills, so a refused code is checked again the next time.
  if (member.skipsRepeat) LastAccepted()[key] = code;
  return true;
}

}  // namespace erp::parameters
