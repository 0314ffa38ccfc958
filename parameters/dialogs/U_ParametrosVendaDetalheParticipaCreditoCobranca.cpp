#include "parameters/dialogs/U_ParametrosVendaDetalheParticipaCreditoCobranca.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EventLoopGuard.h"

using erp::db::Value;

namespace {

// Head companies only: a company that is some company's branch is left out.
const char kEmpresaFilialSql[] =
    "SELECT E.CODIGO_EMPRESA \"Codigo\", E.RAZAO_SOCIAL \"Razão_Social\",\n"
    "       E.NOME_FANTASIA \"Nome Fantasia\", E.CGC \"CGC\", E.PARTICIPA_CREDITO_COBRANCA\n"
    "  FROM VORTA_FIS.EMPRESA E\n"
    " WHERE NOT EXISTS (SELECT 1 FROM VORTA_FIS.FILIAL F\n"
    "                    WHERE F.CODIGO_EMPRESA_FILIAL = E.CODIGO_EMPRESA)\n"
    " ORDER BY E.CODIGO_EMPRESA";

const char kMarcaSql[] =
    "UPDATE VORTA_FIS.EMPRESA \n"
    " SET PARTICIPA_CREDITO_COBRANCA = :PARTICIPA_CREDITO_COBRANCA\n"
    " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

const QString kIncluir = QStringLiteral("PARTICIPA_CREDITO_COBRANCA");

}  // namespace

TF_ParametrosVendaDetalheParticipaCreditoCobranca::
    TF_ParametrosVendaDetalheParticipaCreditoCobranca(erp::db::Connection* connection,
                                                      bool somenteLeitura, QWidget* parent)
    : TCF_Single_FormXE(parent), somenteLeitura_(somenteLeitura) {
  setObjectName(QStringLiteral("F_ParametrosVendaDetalheParticipaCreditoCobranca"));
  setWindowTitle(QStringLiteral("Participa Crédito e Cobrança"));

  Q_EmpresaFilial.SetName(QStringLiteral("Q_EmpresaFilial"));
  Q_EmpresaFilial.SetConnection(connection);
  Q_EmpresaFilial.SetSQL(QString::fromUtf8(kEmpresaFilialSql));
  // Its cache is never applied: the mark is written by its own statement.
  Q_EmpresaFilial.SetCachedUpdates(true);
  Q_EmpresaFilial.AfterOpen = [this](erp::db::Query&) { Configura(); };

  auto* layout = new QVBoxLayout(ClientArea());
  layout->setContentsMargins(4, 4, 4, 4);
  gridEmpresaFilial = new erp::ui::DataGrid(QStringLiteral("gridEmpresaFilial"), ClientArea());
  gridEmpresaFilial->SetDataSet(&Q_EmpresaFilial);
  gridEmpresaFilial->setAlternatingRowColors(true);
  gridEmpresaFilial->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  layout->addWidget(gridEmpresaFilial);
  connect(gridEmpresaFilial->Model(), &erp::ui::QueryModel::CellEdited, this,
          erp::ui::GuardedSlot([this](int, const QString& campo) {
            if (campo.compare(kIncluir, Qt::CaseInsensitive) == 0) {
              columnIncluirPropertiesEditValueChanged();
            }
          }));

  OnShow = [this] { FormShow(); };
  resize(720, 360);
}

TF_ParametrosVendaDetalheParticipaCreditoCobranca::
    ~TF_ParametrosVendaDetalheParticipaCreditoCobranca() {
  gridEmpresaFilial->SetDataSet(nullptr);
}

void TF_ParametrosVendaDetalheParticipaCreditoCobranca::AbreEmpresas() {
  Q_EmpresaFilial.Close();
  Q_EmpresaFilial.Open();
}

void TF_ParametrosVendaDetalheParticipaCreditoCobranca::FormShow() {
  // The grid's standard look: white rows alternating with light grey ones.
  QPalette p = gridEmpresaFilial->palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::AlternateBase, QColor(0xF0, 0xF0, 0xF0));
  gridEmpresaFilial->setPalette(p);
}

// "Filial", the company name (titled by its field name), "CGC" and "Incluir"; only "Incluir"
// can be changed, and only by a user who may change data.
void TF_ParametrosVendaDetalheParticipaCreditoCobranca::Configura() {
  for (const auto& f : Q_EmpresaFilial.Fields()) {
    const QString nome = f->FieldName();
    f->SetFlags(0);  // nothing of the list is written back
    if (nome == QLatin1String("Nome Fantasia")) f->SetVisible(false);
    if (nome == QLatin1String("Codigo")) {
      f->SetDisplayLabel(QStringLiteral("Filial"));
      f->SetDisplayFormat(QStringLiteral("0"));
    }
    if (nome.compare(kIncluir, Qt::CaseInsensitive) == 0) {
      f->SetDisplayLabel(QStringLiteral("Incluir"));
    }
    gridEmpresaFilial->Model()->SetColumnReadOnly(nome,
                                                  nome.compare(kIncluir, Qt::CaseInsensitive) != 0);
  }
  gridEmpresaFilial->Model()->SetCheckBoxColumn(kIncluir, Value(1), Value(0));
  gridEmpresaFilial->SetReadOnly(somenteLeitura_);
}

// The grid has put the new state into the row: it is written to the company at once, in a
// statement of its own, with the company code and the mark bound. A refusal of the database
// puts the row back as it was and is shown.
void TF_ParametrosVendaDetalheParticipaCreditoCobranca::columnIncluirPropertiesEditValueChanged() {
  erp::db::Query& q = Q_EmpresaFilial;
  if (!q.Active() || q.IsEmpty()) return;
  if (somenteLeitura_) {
    if (q.IsEditing()) q.Cancel();
    erp::db::Abort();
  }
  const double marca = q.FieldByName(kIncluir).AsFloat() == 1 ? 1 : 0;
  erp::db::ParamList params;
  params.Set(QStringLiteral("PARTICIPA_CREDITO_COBRANCA"), Value(marca));
  params.Set(QStringLiteral("CODIGO_EMPRESA"),
             Value(q.FieldByName(QStringLiteral("Codigo")).AsFloat()));
  try {
    q.GetConnection()->Execute(QString::fromUtf8(kMarcaSql), params);
  } catch (...) {
    if (q.IsEditing()) q.Cancel();
    throw;
  }
  if (q.IsEditing()) q.Post();
  q.CommitUpdates();
}
