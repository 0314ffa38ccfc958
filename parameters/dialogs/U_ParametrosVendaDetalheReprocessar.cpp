/*
 * Collects a customer code and runs a database block whose text, dates and date checks come from a
 * derived class. The derived class builds its date edits with NovaData and converts them with
 * DataDe and MostraData. B_OKClick drives the run: it refreshes the customer name, calls
 * ValidaDatas, shows the busy panel, lets DefineDatas add the dates to the parameters and executes
 * Bloco() with a commit appended. An exception at any of these steps ends the run before the
 * success message.
 */
#include "parameters/dialogs/U_ParametrosVendaDetalheReprocessar.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "framework/C_PesquisaGlobalXE.h"
#include "globals/Funcoes.h"
#include "platform/db/Errors.h"
#include "platform/db/PtBr.h"
#include "platform/ui/Containers.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/MessageService.h"

using erp::db::Value;

namespace {

const char kClientesSql[] =
    "SELECT CODIGO_CLIENTE \"Código\", RAZAO_SOCIAL \"Razão Social\", NOME_FANTAZIA \"Fantasia\"\n"
    "  FROM VORTA_FIN.CLIENTE\n"
    " ORDER BY CODIGO_CLIENTE";

const QString& kFormatoData = erp::ptbr::kData;

// F3 in the customer edit clicks the search button.
class TeclaF3 : public QObject {
 public:
  // The edit becomes the parent and deletes this filter with itself, so the creator need not keep
  // the pointer.
  TeclaF3(QLineEdit* edit, QToolButton* button) : QObject(edit), button_(button) {
    edit->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
      // click() takes the same route as the mouse. F3 is consumed even while the button is
      // disabled, so the edit never receives it.
      if (button_->isEnabled()) button_->click();
      return true;
    }
    return false;
  }

 private:
  QToolButton* button_;
};

}  // namespace

TF_ParametrosVendaDetalheReprocessar::TF_ParametrosVendaDetalheReprocessar(
    erp::db::Connection* connection, QWidget* parent)
    : TCF_Single_FormXE(parent), connection_(connection) {
  B_OK = AddToolButton(QStringLiteral("B_OK"), QStringLiteral("&Reprocessar"),
                       QStringLiteral("Reprocessar"));
  connect(B_OK, &QToolButton::clicked, this, erp::ui::GuardedSlot([this] { B_OKClick(); }));

  form_ = new QFormLayout(ClientArea());
  form_->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  form_->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

  auto* cliente = new QWidget(ClientArea());
  auto* linha = new QHBoxLayout(cliente);
  linha->setContentsMargins(0, 0, 0, 0);
  edtClienteMac = new QLineEdit(QStringLiteral("0"), cliente);
  edtClienteMac->setObjectName(QStringLiteral("edtClienteMac"));
  // The upper limit is the largest 32-bit signed integer; it has ten digits, which is why the edit
  // is ten digits wide.
  edtClienteMac->setValidator(new QIntValidator(0, 2147483647, edtClienteMac));
  edtClienteMac->setAlignment(Qt::AlignRight);
  edtClienteMac->setFixedWidth(
      edtClienteMac->fontMetrics().horizontalAdvance(QLatin1Char('9')) * 10 + 16);
  btn_ClienteMac = new QToolButton(cliente);
  btn_ClienteMac->setObjectName(QStringLiteral("btn_ClienteMac"));
  btn_ClienteMac->setText(QStringLiteral("..."));
  btn_ClienteMac->setToolTip(QStringLiteral("Pesquisar cliente (F3)"));
  erp::ui::MakeSpeedButton(btn_ClienteMac);
  lblClienteMac = new QLabel(QStringLiteral("<Todos>"), cliente);
  lblClienteMac->setObjectName(QStringLiteral("lblClienteMac"));
  lblClienteMac->setTextFormat(Qt::PlainText);
  lblClienteMac->setMinimumWidth(260);
  linha->addWidget(edtClienteMac);
  linha->addWidget(btn_ClienteMac);
  linha->addWidget(lblClienteMac, 1);
  form_->addRow(QStringLiteral("Cliente"), cliente);
  new TeclaF3(edtClienteMac, btn_ClienteMac);
  connect(btn_ClienteMac, &QToolButton::clicked, this,
          erp::ui::GuardedSlot([this] { btn_ClienteMacClick(); }));
  // Qt emits editingFinished on Enter or loss of focus only if the validator accepts the text. An
  // emptied edit does not qualify, so the name label may lag until B_OKClick calls the same method
  // directly.
  connect(edtClienteMac, &QLineEdit::editingFinished, this,
          erp::ui::GuardedSlot([this] { edtClienteMacExit(); }));

  // A child of the dialog outside every layout, so that it can float over the form; MostraPainel
  // has to position it.
  pnlReprocesso = new QLabel(QStringLiteral("Reprocessando, aguarde..."), this);
  pnlReprocesso->setObjectName(QStringLiteral("pnlReprocesso"));
  pnlReprocesso->setAlignment(Qt::AlignCenter);
  pnlReprocesso->setAutoFillBackground(true);
  pnlReprocesso->setFrameShape(QFrame::Box);
  QPalette p = pnlReprocesso->palette();
  p.setColor(QPalette::Window, Qt::white);
  pnlReprocesso->setPalette(p);
  pnlReprocesso->resize(240, 48);
  pnlReprocesso->hide();
  resize(520, 170);
}

TF_ParametrosVendaDetalheReprocessar::~TF_ParametrosVendaDetalheReprocessar() = default;

QLineEdit* TF_ParametrosVendaDetalheReprocessar::NovaData(const QString& name) {
  auto* edit = new QLineEdit(ClientArea());
  edit->setObjectName(name);
  // The mask admits only digits and shows "_" for those missing. It does not check that they form
  // a real date; DataDe does.
  edit->setInputMask(QStringLiteral("99/99/9999;_"));
  // The sample has one digit more than a date, which leaves some spare room in the edit.
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
  return edit;
}

// Converts strictly: 31/02/2024 fits the mask but is no calendar date, so it throws. The message
// uses displayText(), which keeps the mask's "_" blanks and so shows the user exactly what is on
// screen.
QDate TF_ParametrosVendaDetalheReprocessar::DataDe(const QLineEdit* edit) {
  const QDate d = QDate::fromString(edit->text(), kFormatoData);
  if (!d.isValid()) {
    throw erp::db::ConversionError(
        QStringLiteral("'%1' não é uma data válida.").arg(edit->displayText()));
  }
  return d;
}

void TF_ParametrosVendaDetalheReprocessar::MostraData(QLineEdit* edit, const QDate& date) {
  edit->setText(date.toString(kFormatoData));
}

void TF_ParametrosVendaDetalheReprocessar::btn_ClienteMacClick() {
  edtClienteMac->setFocus(Qt::OtherFocusReason);
  Value escolha;
  // Uses the shared search window when there is one; otherwise a temporary one on this dialog's
  // connection, destroyed at the end of the block.
  if (F_PesquisaGlobalXE != nullptr) {
    escolha = F_PesquisaGlobalXE->Open(QString::fromUtf8(kClientesSql), 1, 2, 3, pgWordSearch);
  } else {
    TF_PesquisaGlobalXE pesquisa(connection_);
    escolha = pesquisa.Open(QString::fromUtf8(kClientesSql), 1, 2, 3, pgWordSearch);
  }
  // A null result means no customer was chosen: the code and name already in place stay.
  if (escolha.IsNull()) return;
  // The cast to an integer avoids the number format of doubles: 1234567 would otherwise become
  // "1.23457e+06".
  edtClienteMac->setText(QString::number(static_cast<qint64>(escolha.AsFloat())));
  // setText() does not emit editingFinished, so the name has to be refreshed explicitly.
  edtClienteMacExit();
}

void TF_ParametrosVendaDetalheReprocessar::edtClienteMacExit() {
  // Empty text converts to 0 and is therefore treated as all customers, with no database lookup.
  const qint64 codigo = edtClienteMac->text().trimmed().toLongLong();
  if (codigo == 0) {
    lblClienteMac->setText(QStringLiteral("<Todos>"));
    return;
  }
  const Value nome =
      RetornaCampo(QStringLiteral("VORTA_FIN.CLIENTE"), QStringLiteral("NOME_FANTAZIA"),
                   QStringLiteral("CODIGO_CLIENTE"), {}, Value(codigo));
  lblClienteMac->setText(nome.IsNull() ? QString() : nome.AsString());
}

void TF_ParametrosVendaDetalheReprocessar::MostraPainel(bool on) {
  if (on) {
    // Centred on each showing, because the user may have resized the dialog since the last one. In
    // a dialog 520 wide, the 240-wide panel starts at 260 - 120 = 140.
    pnlReprocesso->move(width() / 2 - pnlReprocesso->width() / 2,
                        height() / 2 - pnlReprocesso->height() / 2);
    pnlReprocesso->raise();
    pnlReprocesso->show();
    // show() alone would wait for the event loop, which does not run before the database call;
    // repaint() draws the panel at once.
    pnlReprocesso->repaint();
  } else {
    pnlReprocesso->hide();
  }
}

void TF_ParametrosVendaDetalheReprocessar::B_OKClick() {
  // What is being typed counts: the customer's exit rule runs first.
  edtClienteMacExit();
  const QDate hoje = QDate::currentDate();
  // Runs before the panel appears and before any parameter is set, so refused dates leave nothing
  // to undo.
  ValidaDatas(hoje);

  MostraPainel(true);
  // Hides the panel when the function is left by an exception, so a database error does not leave
  // it covering the dialog.
  struct Painel {
    TF_ParametrosVendaDetalheReprocessar* dialogo;
    ~Painel() { dialogo->MostraPainel(false); }
  } painel{this};
  erp::db::ParamList params;
  params.Set(QStringLiteral("CLIENTE"),
             Value(static_cast<double>(edtClienteMac->text().trimmed().toLongLong())));
  DefineDatas(params);
  // Bloco() must open the PL/SQL block and end its statement with a semicolon, since only the
  // commit and the closing "end;" are added. An exception that leaves the routine skips the
  // COMMIT.
  connection_->Execute(Bloco() + QStringLiteral("\n  COMMIT; end;"), params);
  // The guard above would act only after the message, so the panel is hidden first; hiding it
  // twice does no harm.
  MostraPainel(false);
  erp::ui::Messages().Information(QStringLiteral("Reprocessamento concluído com sucesso!"));
}
