/*
 * Runs a modal look-up over any SELECT statement and hands back one field of the row the user
 * accepts. Open wraps the caller's statement in an outer query ending in two marker lines, opens
 * it and blocks in the modal loop. While the dialog is up, Localiza rewrites the lines at the
 * first marker and OrdenaPor those from the second, and both reopen cdsMain, whose SQL text is the
 * state they share. Open has to run before either of them, since it lays down the markers and
 * fills the column list that Localiza reads.
 */
#include "framework/C_PesquisaGlobalXE.h"

#include <QHeaderView>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/FormHelpers.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/Modal.h"

namespace {

// These lines are both SQL comments and edit points: the WHERE line goes between the two markers
// and the ORDER BY line after the second. That order must hold, as Localiza removes what lies
// between them and OrdenaPor what follows the second.
const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
const QString kOrderMarker = QStringLiteral("/* Clausula ORDER BY */");
// The typed value always travels as this parameter.
const QString kSearchParam = QStringLiteral("VALOR_PESQUISA");

// Searches backwards because the caller's statement comes before the dialog's own markers: if it
// contains the same text, the later line still wins. Returns -1 when no line has the marker.
int LastLineWith(const QStringList& lines, const QString& marker) {
  for (int i = static_cast<int>(lines.size()) - 1; i >= 0; --i) {
    if (lines[i].contains(marker)) return i;
  }
  return -1;
}

using erp::framework::BusyCursor;
using erp::framework::QuotedIdentifier;

}  // namespace

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(erp::db::Connection* connection, QWidget* parent)
    : TCF_Global_FormXE(parent), cdsMain(connection) {
  setObjectName(QStringLiteral("F_PesquisaGlobalXE"));
  setWindowTitle(QStringLiteral("Pesquisa "));
  cdsMain.SetName(QStringLiteral("cdsMain"));
  // Enter has meanings of its own here (locate in the search text, OK elsewhere).
  RemoveEnterKey();

  B_OK = AddToolButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("OK"));
  B_Cancela = AddToolButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"),
                            QStringLiteral("Cancela"));
  AddToolSeparator(QStringLiteral("ToolButton1"));
  B_Localiza = AddToolButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                             QStringLiteral("Localiza um registro"));
  B_Localiza->setEnabled(false);

  auto* layout = new QVBoxLayout(ClientArea());
  layout->setContentsMargins(4, 4, 4, 4);

  Panel1 = new QWidget(ClientArea());
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* bar = new QGridLayout(Panel1);
  bar->setContentsMargins(0, 0, 0, 0);
  ComboBox1 = new QComboBox(Panel1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(false);
  // As wide as its longest column name, whatever the list.
  ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  ComboBox2 = new QComboBox(Panel1);
  ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
  ComboBox2->setEditable(false);
  // The order is part of the contract with callers, since DefaultOperator counts these items from
  // 1 (1 is "Iniciado", 4 is "="). Localiza compares the first three by their text and pastes the
  // others into the SQL as they stand, so a renamed or added item has to be matched there.
  ComboBox2->addItems({QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                       QStringLiteral("Contendo"), QStringLiteral("="), QStringLiteral("<"),
                       QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="),
                       QStringLiteral("<>")});
  Word_Search = new QLineEdit(Panel1);
  Word_Search->setObjectName(QStringLiteral("Word_Search"));
  Word_Search->setProperty("erpKeepsEnter", true);
  RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel1);
  RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
  RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel1);
  RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
  RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), Panel1);
  RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
  // The three buttons share Panel1 as parent, which makes them exclusive, so Localiza can treat
  // "neither of the first two" as RadioIdentico.
  RadioMaiuscula->setChecked(true);
  bar->addWidget(ComboBox1, 0, 0);
  bar->addWidget(ComboBox2, 0, 1);
  bar->addWidget(Word_Search, 0, 2);
  auto* cases = new QHBoxLayout;
  cases->addWidget(RadioMaiuscula);
  cases->addWidget(RadioMinuscula);
  cases->addWidget(RadioIdentico);
  cases->addStretch(1);
  bar->addLayout(cases, 1, 0, 1, 3);
  bar->setColumnStretch(2, 1);
  layout->addWidget(Panel1);

  DBGrid1 = new erp::ui::DataGrid(QStringLiteral("DBGrid1"), ClientArea());
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetDataSet(&cdsMain);
  layout->addWidget(DBGrid1, 1);
  resize(640, 420);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Localizar1 = AddMenuItem(PopupMenu1, QStringLiteral("Localizar1"), QStringLiteral("&Localizar"),
                           QKeySequence(Qt::Key_F3));
  PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
  // Enter and Esc are handled by the dialog's keys (below): as shortcuts they would take Enter
  // from the search text.
  OK1 = AddMenuItem(PopupMenu1, QStringLiteral("OK1"), QStringLiteral("OK"), {}, B_OK);
  Cancela1 =
      AddMenuItem(PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("Cancela"), {}, B_Cancela);
  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  Localizar2 = new QAction(QStringLiteral("Localizar"), PopupMenu2);
  Localizar2->setObjectName(QStringLiteral("Localizar2"));
  PopupMenu2->addAction(Localizar2);

  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
  // A scroll area reports this position in viewport coordinates, so it is mapped through the
  // viewport; mapping through the grid itself would shift the menu by the header's size.
  DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(DBGrid1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(at)); });
  // Replaces the line edit's built-in editing menu with PopupMenu2.
  Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Word_Search, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu2->popup(Word_Search->mapToGlobal(at)); });

  const auto locateFromText = erp::ui::GuardedSlot([this] {
    if (Localiza() == LocateResult::NoRow) DBGrid1->setFocus(Qt::OtherFocusReason);
  });
  connect(Word_Search, &QLineEdit::returnPressed, this, locateFromText);
  connect(Localizar2, &QAction::triggered, this, locateFromText);
  connect(Word_Search, &QLineEdit::textChanged, this,
          [this](const QString& text) { B_Localiza->setEnabled(!text.isEmpty()); });
  connect(B_Localiza, &QToolButton::clicked, this, erp::ui::GuardedSlot([this] { Localiza(); }));
  connect(Localizar1, &QAction::triggered, this, erp::ui::GuardedSlot([this] { Localiza(); }));
  connect(B_OK, &QToolButton::clicked, this, erp::ui::GuardedSlot([this] { Aceita(); }));
  connect(B_Cancela, &QToolButton::clicked, this, erp::ui::GuardedSlot([this] { reject(); }));
  connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
          erp::ui::GuardedSlot([this] { Aceita(); }));
  connect(DBGrid1, &erp::ui::DataGrid::TitleClicked, this,
          erp::ui::GuardedSlot([this](const QString& field) { OrdenaPor(field); }));

  OnShow = [this] { PrepareShow(); };
}

// cdsMain is a member and is destroyed before the base class deletes the child widgets, so the
// grid has to let go of it here or it would outlive its data set.
TF_PesquisaGlobalXE::~TF_PesquisaGlobalXE() {
  DBGrid1->SetDataSet(nullptr);
}

QString TF_PesquisaGlobalXE::AsciiUpper(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    // Moves the letter by its offset in the alphabet: 'c' is 99 - 97 + 65 = 67, 'C'. "ação"
    // becomes "AçãO".
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
  }
  return out;
}

QString TF_PesquisaGlobalXE::AsciiLower(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() - 'A' + 'a');
  }
  return out;
}

// Rebuilds the SQL from nothing, so no WHERE or ORDER BY of an earlier look-up survives. Params
// must not use the name VALOR_PESQUISA, because Localiza assigns its own value to it.
erp::db::Value TF_PesquisaGlobalXE::Open(const QString& SQL, int ResultField, int DefaultField,
                                         int DefaultOperator, TPGStyle Style,
                                         const QString& OrderField,
                                         const erp::db::ParamList& Params) {
  cdsMain.Close();
  QStringList& sql = cdsMain.SQL();
  sql.clear();
  // As a subquery, the statement can have its own WHERE or GROUP BY and still take another
  // condition outside. Search and ordering therefore see the column names it returns, not those of
  // its tables.
  sql << QStringLiteral("SELECT * FROM (");
  sql << SQL.split(QLatin1Char('\n'));
  sql << QStringLiteral(")") << kWhereMarker << kOrderMarker;
  if (!OrderField.trimmed().isEmpty()) {
    sql << QStringLiteral("ORDER BY ") + QuotedIdentifier(OrderField.trimmed());
  }
  cdsMain.Params() = Params;
  cdsMain.SetFetchOnDemand(true);
  cdsMain.Open();
  // Columns as wide as the rows read so far; the last one takes the rest of the width.
  DBGrid1->resizeColumnsToContents();
  DBGrid1->horizontalHeader()->setStretchLastSection(true);

  // ROWID is hidden in the grid but stays in the data set, so the positions counted by ResultField
  // do not move.
  for (const auto& f : cdsMain.Fields()) {
    if (f->FieldName().compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0) {
      DBGrid1->HideColumn(f->FieldName());
    }
  }

  style_ = Style;
  const bool words = Style == pgWordSearch;
  Panel1->setVisible(words);
  SetToolButtonVisible(B_Localiza, words);
  Localizar1->setEnabled(words);
  Localizar2->setEnabled(words);
  if (words) {
    ComboBox1->clear();
    for (const auto& f : cdsMain.Fields()) ComboBox1->addItem(f->FieldName());
    // Must come before ROWID is removed, because DefaultField counts it. With ROWID, CODIGO, NOME
    // and DefaultField 3, index 2 selects NOME, which stays selected when ROWID goes; set
    // afterwards, index 2 would be past the end.
    ComboBox1->setCurrentIndex(DefaultField - 1);
    for (int i = ComboBox1->count() - 1; i >= 0; --i) {
      if (ComboBox1->itemText(i).compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0) {
        ComboBox1->removeItem(i);
      }
    }
    ComboBox2->setCurrentIndex(DefaultOperator - 1);
  }
  // Every look-up starts its own search: only the case option outlives the previous one.
  Word_Search->clear();

  const int shown = erp::ui::ShowModal(*this);
  erp::db::Value result;
  // Accepting does not guarantee a row: the list may be empty, or closed if a reopen failed. In
  // those cases, and for a ResultField out of range, the result stays null. The value has to be
  // read before Close below.
  if (shown == QDialog::Accepted && cdsMain.Active() && !cdsMain.IsEmpty() && ResultField >= 1 &&
      ResultField <= cdsMain.FieldCount()) {
    result = cdsMain.FieldAt(ResultField - 1).AsValue();
  }
  cdsMain.Close();
  return result;
}

// Replaces the previous condition rather than adding to it, so each search runs over the caller's
// whole list. The ordering lines are kept.
TF_PesquisaGlobalXE::LocateResult TF_PesquisaGlobalXE::Localiza() {
  BusyCursor busy;
  QStringList& sql = cdsMain.SQL();
  int w = LastLineWith(sql, kWhereMarker);
  const int o = LastLineWith(sql, kOrderMarker);
  if (w < 0) {
    // A list without its markers gets them back before the ordering (or at the end).
    w = o >= 0 ? o : static_cast<int>(sql.size());
  } else if (o > w) {
    sql.remove(w, o - w);
  } else {
    sql.removeAt(w);
  }

  const QString column = QuotedIdentifier(ComboBox1->currentText());
  QString expression;
  QString value;
  // Column and typed text get the same case treatment so that they can match. "silva" on NOME with
  // RadioMaiuscula and "Iniciado" gives WHERE Upper("NOME") LIKE :VALOR_PESQUISA, bound to
  // "SILVA%".
  if (RadioMaiuscula->isChecked()) {
    expression = QStringLiteral("Upper(%1)").arg(column);
    value = AsciiUpper(Word_Search->text());
  } else if (RadioMinuscula->isChecked()) {
    expression = QStringLiteral("Lower(%1)").arg(column);
    value = AsciiLower(Word_Search->text());
  } else {
    expression = column;
    value = Word_Search->text();
  }
  value = value.trimmed();

  const QString op = ComboBox2->currentText();
  QString comparison = QStringLiteral("LIKE :") + kSearchParam;
  QString bound = value;
  if (op == QLatin1String("Contendo")) {
    bound = QLatin1Char('%') + value + QLatin1Char('%');
  } else if (op == QLatin1String("Iniciado")) {
    bound = value + QLatin1Char('%');
  } else if (op == QLatin1String("Finalizado")) {
    bound = QLatin1Char('%') + value;
  } else {
    // The operator becomes SQL text, which works because ComboBox2 is not editable and holds just
    // the fixed items. The value is bound without wildcards.
    comparison = op + QStringLiteral(" :") + kSearchParam;
  }
  sql.insert(w, kWhereMarker);
  sql.insert(w + 1, QStringLiteral("WHERE ") + expression + QLatin1Char(' ') + comparison);
  cdsMain.ParamByName(kSearchParam) = erp::db::Value(bound);
  cdsMain.Close();
  cdsMain.Open();

  if (cdsMain.IsEmpty()) return LocateResult::NoRow;
  // Rows are fetched on demand, so a count of 1 may mean just that no more were read yet;
  // CanFetchMore settles it. A sole match closes the dialog as if the user had chosen it.
  if (cdsMain.FetchedCount() == 1 && !cdsMain.CanFetchMore()) {
    accept();
    return LocateResult::Accepted;
  }
  cdsMain.First();
  return LocateResult::SeveralRows;
}

// Cuts everything from the ordering marker to the end, then writes the marker and a single new
// ORDER BY. The WHERE lines above it stay, so a narrowed list remains narrowed. Without a marker
// the lines are simply appended.
void TF_PesquisaGlobalXE::OrdenaPor(const QString& fieldName) {
  BusyCursor busy;
  QStringList& sql = cdsMain.SQL();
  const int o = LastLineWith(sql, kOrderMarker);
  if (o >= 0) sql.erase(sql.begin() + o, sql.end());
  sql << kOrderMarker << QStringLiteral("ORDER BY ") + QuotedIdentifier(fieldName);
  cdsMain.Close();
  cdsMain.Open();
}

// Does not check for a current row; Open does that, and returns null when the list is empty.
void TF_PesquisaGlobalXE::Aceita() {
  accept();
}

// In pgSingle mode Panel1 is hidden along with the search text, so the grid takes the focus.
void TF_PesquisaGlobalXE::PrepareShow() {
  if (WordSearchMode()) {
    Word_Search->setFocus(Qt::OtherFocusReason);
    Word_Search->selectAll();
  } else {
    DBGrid1->setFocus(Qt::OtherFocusReason);
  }
}

void TF_PesquisaGlobalXE::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // The numeric keypad's Enter carries KeypadModifier, so that bit is masked out. Enter with
  // Shift, Ctrl or Alt goes on to the base class.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    // The search text handles its own Enter (locate).
    if (focusWidget() != Word_Search) erp::ui::Guarded([this] { Aceita(); });
    return;
  }
  TCF_Global_FormXE::keyPressEvent(event);
}

TF_PesquisaGlobalXE* F_PesquisaGlobalXE = nullptr;
