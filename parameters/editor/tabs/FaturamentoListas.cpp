#include <QDate>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "parameters/editor/lists/ListaFilha.h"
#include "parameters/editor/lists/ListasDoEditor.h"
#include "parameters/editor/tabs/Faturamento.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/MessageService.h"

// The "Faturamento" tab's child lists: how they size their columns, the NF-e contingency ranges
// (their checks, their removal, their start date typed through a mask) and the entities allowed
// to download the XML.

using erp::db::Query;
using erp::db::Value;
using erp::ui::Messages;

namespace erp::parameters::tabs {

namespace {

const char kExcluiContingenciaSql[] =
    "Delete from vorta_ven.parametros_nfe_contingencia p where p.id_param_nfe_contingencia = "
    ":id_param_nfe_contingencia";

const char kEntidadeSql[] =
    "SELECT E.CODIGO_ENTIDADE, E.NOME, E.TIPO_ENTIDADE,\n"
    "       SUBSTR(CASE E.TIPO_ENTIDADE WHEN 'F' THEN VORTA.FORMATA_CPF(E.CPF_CNPJ)\n"
    "                                   WHEN 'J' THEN VORTA.FORMATA_CNPJ(E.CPF_CNPJ)\n"
    "              END, 1, 19) CPF_CNPJ\n"
    "  FROM VORTA_VEN.ENTIDADE E\n"
    " WHERE E.ID_ENTIDADE = :ID_ENTIDADE";

// The start date of a contingency range is typed through the mask "99/99/9999"; an empty mask
// clears the date, a date that does not exist is refused and nothing is written.
class MascaraData : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex&) const override {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("edtDataInicioContingencia"));
    edit->setInputMask(QStringLiteral("99/99/9999;_"));
    return edit;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    const QString texto = static_cast<QLineEdit*>(editor)->text();
    QString digitos = texto;
    digitos.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
    if (digitos.trimmed().isEmpty()) {
      model->setData(index, QString(), Qt::EditRole);
      return;
    }
    const QDate data = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid()) {
      erp::ui::RunGuarded(
          [&] { Messages().Warning(QStringLiteral("\"%1\" não é uma data válida.").arg(texto)); });
      return;
    }
    model->setData(index, data.toString(Qt::ISODate), Qt::EditRole);
  }
};

}  // namespace

void Faturamento::LigaListas() {
  // The billing lists show their codes and names whole; the last column takes what is left.
  for (const char* nome : {"Q_NFE_Contingencia", "Q_Autorizacao_Download_XML", "Q_GeraSaidaEstoque",
                           "Q_VolumeProduto", "Q_ModalidadeFrete"}) {
    ListaFilha* lista = Lista(nome);
    if (!lista) continue;
    Query& q = lista->Consulta();
    q.AfterOpen = [anterior = q.AfterOpen, lista](Query& consulta) {
      if (anterior) anterior(consulta);
      erp::ui::DataGrid* grade = lista->Grade();
      if (!grade) return;
      grade->resizeColumnsToContents();
      // Sized while shown, the last column takes the rest of the line again.
      grade->horizontalHeader()->setStretchLastSection(false);
      grade->horizontalHeader()->setStretchLastSection(true);
    };
  }
  if (ListaFilha* contingencia = Lista("Q_NFE_Contingencia")) LigaContingencia(*contingencia);
  if (ListaFilha* xml = Lista("Q_Autorizacao_Download_XML")) {
    // The new row shows its entity's code, name and document at once.
    xml->AntesDePostar = [](Query& q) {
      Query entidade(q.GetConnection());
      entidade.SetSQL(QString::fromLatin1(kEntidadeSql));
      entidade.ParamByName(QStringLiteral("ID_ENTIDADE")) =
          q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsValue();
      entidade.Open();
      if (entidade.IsEmpty()) return;
      for (const char* c : {"CODIGO_ENTIDADE", "NOME", "CPF_CNPJ", "TIPO_ENTIDADE"}) {
        const QString nome = QString::fromLatin1(c);
        if (erp::db::Field* f = q.FindField(nome))
          f->SetValue(entidade.FieldByName(nome).AsValue());
      }
    };
  }
}

void Faturamento::LigaContingencia(ListaFilha& contingencia) {
  // A range runs upwards; its quantity counts both ends.
  contingencia.AntesDePostar = [](Query& q) {
    const double inicial = q.FieldByName(QStringLiteral("NUMERO_INICIAL")).AsFloat();
    const double final_ = q.FieldByName(QStringLiteral("NUMERO_FINAL")).AsFloat();
    if (final_ <= inicial) {
      Messages().Warning(QStringLiteral("O Número Inicial deve ser menor que o Número Final"));
      erp::db::Abort();
    }
    q.FieldByName(QStringLiteral("QUANTIDADE")).SetValue(Value(final_ - inicial + 1));
  };
  // The range is removed by its identifier at once (an empty list removes nothing).
  contingencia.AoExcluir = [this](ListaFilha& lista) {
    Query& q = lista.Consulta();
    if (!q.Active()) return;
    if (q.State() == erp::db::DataSetState::Insert) {
      q.Cancel();
      return;
    }
    lista.ExigeEscrita(ListaFilha::Escrita::Exclui);
    if (!Messages().YesNo(QStringLiteral("Deseja excluir o registro?"))) return;
    const Value id = q.IsEmpty()
                         ? Value(0)
                         : q.FieldByName(QStringLiteral("ID_PARAM_NFE_CONTINGENCIA")).AsValue();
    Query exclui(q.GetConnection());
    exclui.SetSQL(QString::fromLatin1(kExcluiContingenciaSql));
    exclui.ParamByName(QStringLiteral("id_param_nfe_contingencia")) = id;
    exclui.ExecSQL();
    lista.Reabre();
  };

  // Stored ranges are only read: the list takes typing while a new range is being entered, and
  // its start date through the date mask.
  ListaFilha* lista = &contingencia;
  Query& q = contingencia.Consulta();
  const auto somenteLeitura = [lista](bool on) {
    if (erp::ui::DataGrid* grade = lista->Grade())
      grade->SetReadOnly(on || lista->EhSomenteLeitura());
  };
  q.AfterOpen = [anterior = q.AfterOpen, somenteLeitura, lista](Query& consulta) {
    if (anterior) anterior(consulta);
    somenteLeitura(true);
    if (erp::ui::DataGrid* grade = lista->Grade()) {
      const int coluna = grade->Model()->ColumnOf(QStringLiteral("DATA_INICIO"));
      if (coluna >= 0 && !dynamic_cast<MascaraData*>(grade->itemDelegateForColumn(coluna))) {
        grade->setItemDelegateForColumn(coluna, new MascaraData(grade));
      }
    }
  };
  q.AfterInsert = [anterior = q.AfterInsert, somenteLeitura](Query& consulta) {
    if (anterior) anterior(consulta);
    somenteLeitura(false);
  };
  q.AfterCancel = [anterior = q.AfterCancel, somenteLeitura](Query& consulta) {
    if (anterior) anterior(consulta);
    somenteLeitura(true);
  };
  // A range posted (and written) is read back from the table; during the editor's save the row
  // waits for the row's transaction and the editor closes afterwards.
  q.AfterPost = [anterior = q.AfterPost, somenteLeitura, lista](Query& consulta) {
    if (anterior) anterior(consulta);
    somenteLeitura(true);
    if (!lista->Gravando()) lista->Reabre();
  };
}

}  // namespace erp::parameters::tabs
