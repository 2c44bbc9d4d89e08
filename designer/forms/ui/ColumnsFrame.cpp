/*
 * Edits a grid's columns on a preview grid and copies them to the real grid on save. dbg_Preview
 * holds the working columns, while Cols is an in-memory table with one row per column that feeds
 * the list dbg_Cols. The Index field, the column's place plus one, ties a row to its column, so a
 * change of order or number has to be followed by new rows. FUpdating is raised while code changes
 * the columns, so that width events from the preview do not rewrite the rows meanwhile. Adding and
 * modifying go through EditColumn, which runs a nested editor on a single column.
 */
#include "designer/forms/ui/ColumnsFrame.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaImages.h"
#include "controls/OrvaFormatter.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "designer/forms/ui/ContentFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"

#include <QScopedValueRollback>

namespace {

const char* const SColDelQuestion =
    "براي اين جدول \"ستون\" تعريف شده است. تغيير محتواي جدول منجر به عدم تطابق محتويات ستون ها با وضعيت جديد "
    "خواهد شد. مايل به انجام كداميك از عمليات زير مي باشيد؟";

// Starting width of an added column, set before its editor opens.
constexpr int NewColumnWidth = 70;

}  // namespace

VIVUR_DEFINE_CLASS(TColDelConfirmForm, TDataSetChangeDlg, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TceColumnsFrame, TceFrame, nullptr, [](auto&) {})

TColDelConfirmForm::TColDelConfirmForm(TComponent* owner)
    : TDataSetChangeDlg(owner, u8(SColDelQuestion), u8("تمام ستونهاي تعريف شده حذف شوند"),
                        u8("فقط فيلدهاي محتواي ستونها حذف شوند")) {
  SetPosition(poMainFormCenter);
}

TceColumnsFrame::TceColumnsFrame(TComponent* owner, TCompEditDlg* editor)
    : TceFrame(owner, editor), Cols(std::make_unique<TClientDataSet>()) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 440);
  pnl_Content = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Content"));
  pnl_Content->SetAlign(alTop);
  pnl_Content->SetHeight(34);
  pnl_Content->SetBevelOuter(bvNone);
  lbl_DataSetDef = MakeControl<TLabel>(this, pnl_Content, QStringLiteral("lbl_DataSetDef"));
  lbl_DataSetDef->SetCaption(u8("محتوي"));
  lbl_DataSetDef->SetBounds(360, 9, 110, 18);
  cb_DataSetDef = MakeControl<TComboBox>(this, pnl_Content, QStringLiteral("cb_DataSetDef"));
  cb_DataSetDef->SetStyle(csDropDownList);
  cb_DataSetDef->SetBounds(10, 6, 340, 22);

  pnl_Preview = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Preview"));
  pnl_Preview->SetAlign(alBottom);
  pnl_Preview->SetHeight(170);
  pnl_Preview->SetBevelOuter(bvNone);
  // Own font and colour, because LoadFromComponent gives the panel those of the edited grid's
  // parent; the preview then resembles the real form.
  pnl_Preview->SetParentFont(false);
  pnl_Preview->SetParentColor(false);
  lbl_Preview = MakeControl<TLabel>(this, pnl_Preview, QStringLiteral("lbl_Preview"));
  lbl_Preview->SetCaption(u8("پيش نمايش"));
  lbl_Preview->SetAlign(alTop);
  dbg_Preview = MakeControl<TZfdDBGrid>(this, pnl_Preview, QStringLiteral("dbg_Preview"));
  dbg_Preview->SetAlign(alClient);

  tb_Columns = MakeControl<TToolBar>(this, this, QStringLiteral("tb_Columns"));
  tb_Columns->SetAlign(alTop);
  tb_Columns->SetAutoSize(true);
  tb_Columns->SetFlat(true);
  tb_Columns->SetShowHint(true);
  tb_Columns->SetImages(OrvaImages()->imgl_InstancesToolBar);
  // A null handler makes a separator and returns before image, hint and click are set. Otherwise
  // the member pointer is captured by value, so the click can call it long after this constructor
  // has ended.
  auto button = [this](const char* name, int image, const char* hint, void (TceColumnsFrame::*handler)(TObject*)) {
    auto* b = MakeControl<TToolButton>(this, tb_Columns, l1(name));
    if (!handler) {
      b->SetStyle(tbsSeparator);
      return b;
    }
    b->SetImageIndex(image);
    b->SetHint(u8(hint));
    b->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
    return b;
  };
  btn_Add = button("btn_Add", tiAdd, "افزودن ستون جديد", &TceColumnsFrame::btn_AddClick);
  btn_Modify = button("btn_Modify", tiModify, "اصلاح ستون تحت مكان نما", &TceColumnsFrame::btn_ModifyClick);
  btn_Delete = button("btn_Delete", tiDelete, "حذف ستون", &TceColumnsFrame::btn_DeleteClick);
  btn_Copy = button("btn_Copy", tiCopy, "كپي ستون", &TceColumnsFrame::btn_CopyClick);
  button("btn_Sep", -1, "", nullptr);
  btn_MoveUp = button("btn_MoveUp", tiMoveUp, "انتقال ستون به بالا", &TceColumnsFrame::btn_UpClick);
  btn_MoveDown = button("btn_MoveDown", tiMoveDown, "انتقال ستون به پايين", &TceColumnsFrame::btn_DownClick);

  // The fields must be defined before CreateDataSet, which builds the table from them and opens it
  // empty. Their names are used again in writeRow and in the grid columns below.
  Cols->FieldDefs().Add(QStringLiteral("Index"), TFieldType::ftInteger);
  Cols->FieldDefs().Add(QStringLiteral("FieldDesc"), TFieldType::ftWideString, 200);
  Cols->FieldDefs().Add(QStringLiteral("Width"), TFieldType::ftInteger);
  Cols->FieldDefs().Add(QStringLiteral("TitleCaption"), TFieldType::ftWideString, 200);
  Cols->FieldDefs().Add(QStringLiteral("FooterCaption"), TFieldType::ftWideString, 200);
  Cols->CreateDataSet();
  ColsSrc = Create<TDataSource>(this);
  ColsSrc->SetName(QStringLiteral("ColsSrc"));
  ColsSrc->SetDataSet(Cols.get());
  dbg_Cols = MakeControl<TDBGrid>(this, this, QStringLiteral("dbg_Cols"));
  dbg_Cols->SetAlign(alClient);
  // The list is for viewing and selecting; rows are written only by this class, from the preview's
  // columns.
  dbg_Cols->SetReadOnly(true);
  dbg_Cols->SetOptions((1u << dgTitles) | (1u << dgIndicator) | (1u << dgColumnResize) | (1u << dgColLines) |
                       (1u << dgRowLines) | (1u << dgTabs) | (1u << dgRowSelect) | (1u << dgAlwaysShowSelection));
  const std::tuple<const char*, const char*, int> columns[] = {{"Index", "رديف", 40},
                                                               {"TitleCaption", "عنوان", 110},
                                                               {"FieldDesc", "محتوي", 130},
                                                               {"Width", "عرض", 50},
                                                               {"FooterCaption", "عمليات تجمعي", 90}};
  for (const auto& [field, title, width] : columns) {
    TColumn* c = dbg_Cols->Columns()->Add();
    c->SetFieldName(l1(field));
    c->Title()->SetCaption(u8(title));
    c->SetWidth(width);
  }
  dbg_Cols->SetDataSource(ColsSrc);
  // A double click does the same as the modify button, which on a grid without columns of its own
  // means adding one.
  dbg_Cols->OnDblClick = [this](TObject* s) { btn_ModifyClick(s); };

  cb_DataSetDef->OnChange = [this](TObject* s) { cb_DataSetDefChange(s); };
  // Changes made with the mouse in the preview come back to the list through these three events.
  dbg_Preview->OnColumnMoved = [this](TObject* s, int from, int to) { dbg_PreviewColumnMoved(s, from, to); };
  dbg_Preview->OnColWidthChanged = [this](TObject* s, int index) { dbg_PreviewColWidthChanged(s, index); };
  dbg_Preview->OnColWidthsChanged = [this](TObject* s) { dbg_PreviewColWidthsChanged(s); };
}

TceColumnsFrame::~TceColumnsFrame() = default;

// The list has rows only while this holds, and the commands that need an existing column check it
// first.
bool TceColumnsFrame::customized() const { return dbg_Preview->ColumnsCustomized(); }

// Null when nothing is selected or the item carries no definition, so callers must allow for it.
TDataSetDef* TceColumnsFrame::SelectedDataSetDef() const {
  const int i = cb_DataSetDef->ItemIndex();
  return i >= 0 ? dynamic_cast<TDataSetDef*>(cb_DataSetDef->Items()->Objects(i)) : nullptr;
}

// Maps the list's current row to its column: Index 3 gives ZfdColumns(2). The range check returns
// null for a row whose column no longer exists.
TZfdColumn* TceColumnsFrame::currentColumn() const {
  if (Cols->IsEmpty())
    return nullptr;
  const int i = Cols->FieldByName(QStringLiteral("Index"))->AsInteger() - 1;
  return i >= 0 && i < dbg_Preview->Columns()->Count() ? dbg_Preview->ZfdColumns(i) : nullptr;
}

void TceColumnsFrame::LoadFromComponent(TDOMDocument*, TPersistent* component) {
  auto* grid = dynamic_cast<TZfdDBGrid*>(component);
  if (!grid)
    return;
  // The choices come from the surrounding data definition, so without one, or without its data
  // set, the page cannot be filled and loading fails with an exception.
  TDataDef* dataDef = GetDataDef();
  if (!dataDef || !dataDef->_DataSetDef())
    throw Exception(l1(SContentNoDataSetDef));
  cb_DataSetDef->Items()->BeginUpdate();
  ListDataSetDefs(dataDef, cb_DataSetDef->Items(), 1u << ducScrOnly, GetDefKind());
  cb_DataSetDef->Items()->EndUpdate();
  // Starts from the first item, or -1 for an empty list. If the grid has no definition, or one
  // that is not listed, that start value stays.
  int index = cb_DataSetDef->Items()->Count() > 0 ? 0 : -1;
  for (int i = 0; i < cb_DataSetDef->Items()->Count(); ++i)
    if (grid->DataSetDef() && cb_DataSetDef->Items()->Objects(i) == grid->DataSetDef())
      index = i;
  cb_DataSetDef->SetItemIndex(index);
  // With one item or none there is nothing to choose, so the combo and its label are disabled.
  const bool choice = cb_DataSetDef->Items()->Count() > 1;
  cb_DataSetDef->SetEnabled(choice);
  lbl_DataSetDef->SetEnabled(choice);
  if (TWinControl* parent = grid->Parent()) {
    pnl_Preview->Font()->Assign(parent->Font());
    pnl_Preview->SetBiDiMode(parent->BiDiMode());
    pnl_Preview->SetColor(parent->Color());
  }
  {
    // The rollback restores the flag at the end of the block, also when Assign throws.
    QScopedValueRollback<bool> updating(FUpdating, true);
    dbg_Preview->Assign(grid);
    // Zero means no limit. The height limits copied from the real grid must not apply here, where
    // the panel sets the preview's size.
    dbg_Preview->Constraints()->SetMinHeight(0);
    dbg_Preview->Constraints()->SetMaxHeight(0);
  }
  RefreshColumnList();
  dbg_Preview->SetDataSetDef(SelectedDataSetDef());
}

// A component that is not a grid is ignored, as in loading. The grid gets its definition first,
// then columns of its own, which finally take over the preview's.
void TceColumnsFrame::SaveToComponent(TDOMDocument*, TPersistent* component) {
  auto* grid = dynamic_cast<TZfdDBGrid*>(component);
  if (!grid)
    return;
  grid->SetDataSetDef(SelectedDataSetDef());
  grid->CustomizeColumns();
  grid->Columns()->Assign(dbg_Preview->Columns());
}

// Fills the current row, so the caller must have put Cols into insert or edit state and must post
// afterwards. A column without a footer panel gets an empty footer text.
void TceColumnsFrame::writeRow(TZfdColumn* column) {
  QString footer;
  if (TZfdFooterPanel* panel = column->Panel())
    AggOpCaption(panel->DBText()->AggOp(), footer);
  Cols->FieldByName(QStringLiteral("Index"))->SetAsInteger(column->Index() + 1);
  Cols->FieldByName(QStringLiteral("FieldDesc"))->SetAsString(column->FieldDesc());
  Cols->FieldByName(QStringLiteral("Width"))->SetAsInteger(column->Width());
  Cols->FieldByName(QStringLiteral("TitleCaption"))->SetAsString(column->Title()->Caption());
  Cols->FieldByName(QStringLiteral("FooterCaption"))->SetAsString(footer);
}

// The new row goes to the end and becomes the current one. It therefore fits only a column that is
// itself last, or a rebuild that runs through the columns in order.
void TceColumnsFrame::appendRow(TZfdColumn* column) {
  Cols->Append();
  writeRow(column);
  Cols->Post();
}

// Rebuilds all rows from the preview, which also renumbers Index. The list stays empty while the
// preview has no columns of its own.
void TceColumnsFrame::RefreshColumnList() {
  const int recNo = Cols->IsEmpty() ? 0 : Cols->RecNo();
  // Keeps the list from redrawing for every row. Each call must be matched by EnableControls,
  // hence the second one in the catch block before the exception goes on.
  Cols->DisableControls();
  try {
    Cols->EmptyDataSet();
    if (customized())
      for (int i = 0; i < dbg_Preview->Columns()->Count(); ++i)
        appendRow(dbg_Preview->ZfdColumns(i));
    // Record numbers start at 1, and 0 stands for a list that was empty. With 3 rows now, an old
    // position 2 is kept, while 4 falls back to the first row.
    if (recNo >= 1 && recNo <= Cols->RecordCount())
      Cols->SetRecNo(recNo);
    else
      Cols->First();
  } catch (...) {
    Cols->EnableControls();
    throw;
  }
  Cols->EnableControls();
}

// Runs the nested editor on the column's XML and returns its modal result, by which callers decide
// whether to keep, redraw or move on. The callers pass 0 for a new column, and 1 or 2 for an
// existing one without or with a neighbour on that side.
int TceColumnsFrame::EditColumn(TZfdColumn* column, int prevState, int nextState) {
  TDOMDocument document;
  document.loadXML(column->XMLData());
  // Mind the order: the next state comes before the previous one here, the reverse of this
  // method's own parameters.
  TNestedCompEdit editor(Editor, nextState, prevState);
  editor->Setup(false, Editor ? Editor->PartKind : 0, &document, column);
  return editor->Execute(
      &document, column,
      [&] {
        // May change the column itself, so it runs before the document is stored in it.
        CheckFooterAggregate(column);
        column->SetXMLData(DocumentRootXML(document));
      },
      [this] { FUpdating = true; }, [this] { FUpdating = false; });
}

// Resets an aggregate that does not suit the column's field, after telling the user why. It does
// not stop the save: the column is kept, only with aoNone. Without a selected definition or a
// matching field there is nothing to check against.
void TceColumnsFrame::CheckFooterAggregate(TZfdColumn* column) {
  TZfdFooterDBText* cell = column->Panel() ? column->Panel()->DBText() : nullptr;
  // A content of the cell's own was checked on its own content page.
  if (!cell || cell->HasFreeContent() || cell->AggOp() == aoNone)
    return;
  TDataSetDef* def = SelectedDataSetDef();
  TDDField* field = def ? def->FindField(column->DesignFieldName_()) : nullptr;
  if (!field)
    return;
  if (const char* refusal = AggregateRefusal(field, cell->AggOp())) {
    ShowMessageDlg(u8(refusal), mtError, MsgBtn(mbOK));
    cell->SetAggOp(aoNone);
  }
}

void TceColumnsFrame::btn_AddClick(TObject*) {
  // Gives the preview columns of its own before one is added; from then on customized() governs
  // the list.
  dbg_Preview->CustomizeColumns();
  TZfdColumn* column;
  {
    QScopedValueRollback<bool> updating(FUpdating, true);
    column = static_cast<TZfdColumn*>(dbg_Preview->Columns()->Add());
    column->SetWidth(NewColumnWidth);
  }
  // The column is already in the preview while being edited, so Cancel has to take it out again.
  // Deleting a collection item also removes it from its collection. No row needs removing, as one
  // is appended only after this point.
  if (EditColumn(column, 0, 0) == mrCancel) {
    QScopedValueRollback<bool> updating(FUpdating, true);
    delete column;
    return;
  }
  appendRow(column);
}

void TceColumnsFrame::btn_ModifyClick(TObject* sender) {
  if (!customized()) {
    btn_AddClick(sender);
    return;
  }
  // Lets the user walk through the columns without closing the task: Ok ends, Yes goes to the
  // previous column and No to the next. Any other result ends the loop without touching the row.
  while (TZfdColumn* column = currentColumn()) {
    const int last = dbg_Preview->Columns()->Count() - 1;
    // With three columns, the first gets 1 and 2, the middle one 2 and 2, the last one 2 and 1. A
    // lone column gets 1 on both sides.
    const int result = EditColumn(column, column->Index() > 0 ? 2 : 1, column->Index() < last ? 2 : 1);
    if (result != mrOk && result != mrYes && result != mrNo)
      break;
    // The row is refreshed before the cursor moves, while it still belongs to the edited column.
    Cols->Edit();
    writeRow(column);
    Cols->Post();
    if (result == mrOk)
      break;
    if (result == mrYes)
      Cols->Prior();
    else
      Cols->Next();
  }
  // Redraws the preview once, after the whole walk.
  dbg_Preview->Invalidate();
}

void TceColumnsFrame::btn_DeleteClick(TObject*) {
  TZfdColumn* column = customized() ? currentColumn() : nullptr;
  if (!column)
    return;
  if (ShowMessageDlg(u8(SColumnsDeleteAsk), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  {
    QScopedValueRollback<bool> updating(FUpdating, true);
    // Deleting the item takes it out of the preview's columns, so the pointer must not be used
    // after this.
    delete column;
  }
  // A full rebuild, because every column after the deleted one has moved up and needs a new Index.
  RefreshColumnList();
  if (!Cols->IsEmpty() && Cols->Eof())
    Cols->Last();
}

// The copy is added after the last column, not beside its source, so appending one row keeps list
// and preview in step. No editor opens for it.
void TceColumnsFrame::btn_CopyClick(TObject*) {
  TZfdColumn* source = customized() ? currentColumn() : nullptr;
  if (!source)
    return;
  TZfdColumn* column;
  {
    QScopedValueRollback<bool> updating(FUpdating, true);
    column = static_cast<TZfdColumn*>(dbg_Preview->Columns()->Add());
    column->Assign(source);
  }
  appendRow(column);
}

void TceColumnsFrame::btn_UpClick(TObject*) {
  TZfdColumn* column = customized() ? currentColumn() : nullptr;
  // The list cursor steps along only if the grid reports that the column moved, so the selection
  // stays with the column. The first column has nowhere to go and the cursor stays.
  if (column && dbg_Preview->MoveColumnUp(column->Index()))
    Cols->Prior();
}

void TceColumnsFrame::btn_DownClick(TObject*) {
  TZfdColumn* column = customized() ? currentColumn() : nullptr;
  if (column && dbg_Preview->MoveColumnDown(column->Index()))
    Cols->Next();
}

// Dragging changes the place of several columns at once, so all rows are rebuilt rather than two
// swapped.
void TceColumnsFrame::dbg_PreviewColumnMoved(TObject*, int, int) { RefreshColumnList(); }

void TceColumnsFrame::dbg_PreviewColWidthChanged(TObject* sender, int index) {
  // The grid names the column by its place in the columns.
  if (index < 0 || index >= dbg_Preview->Columns()->Count())
    return;
  TZfdColumn* column = dbg_Preview->ZfdColumns(index);
  // Rounds to the nearest multiple of 5 by integer division: 72 gives 74 / 5 = 14 and so 70, while
  // 73 gives 75 / 5 = 15 and so 75.
  column->SetWidth((column->Width() + 2) / 5 * 5);
  dbg_PreviewColWidthsChanged(sender);
}

// Copies only the widths into the existing rows; texts and order are left alone. It does nothing
// while FUpdating is set, since columns and rows may not match then.
void TceColumnsFrame::dbg_PreviewColWidthsChanged(TObject*) {
  if (FUpdating || !customized() || Cols->IsEmpty())
    return;
  const int recNo = Cols->RecNo();
  Cols->DisableControls();
  for (Cols->First(); !Cols->Eof(); Cols->Next()) {
    // The column is found through Index rather than by counting rows. A row without a matching
    // column is skipped, and the loop still advances.
    const int i = Cols->FieldByName(QStringLiteral("Index"))->AsInteger() - 1;
    if (i < 0 || i >= dbg_Preview->Columns()->Count())
      continue;
    Cols->Edit();
    Cols->FieldByName(QStringLiteral("Width"))->SetAsInteger(dbg_Preview->ZfdColumns(i)->Width());
    Cols->Post();
  }
  // The loop moved the cursor, so the user's row is selected again before the list redraws.
  Cols->SetRecNo(recNo);
  Cols->EnableControls();
}

// Asks what to do with existing columns before the preview takes the new definition. With no rows
// there is nothing to lose, so the dialog is skipped and op stays -1.
void TceColumnsFrame::cb_DataSetDefChange(TObject*) {
  const bool hasRows = !Cols->IsEmpty();
  int op = -1;
  if (hasRows) {
    auto* dlg = Create<TColDelConfirmForm>(nullptr);
    const bool ok = dlg->ShowModal() == mrOk;
    // Read before Free, since the radio group goes with the dialog. The dialog has no owner, so it
    // must be freed here on both the accepted and the cancelled path.
    op = dlg->rg_Op->ItemIndex();
    dlg->Free();
    if (!ok) {
      // The combo already shows the new choice at this point. The preview still has the old
      // definition, so its item is looked up and selected again.
      for (int i = 0; i < cb_DataSetDef->Items()->Count(); ++i)
        if (cb_DataSetDef->Items()->Objects(i) == dbg_Preview->DataSetDef())
          cb_DataSetDef->SetItemIndex(i);
      return;
    }
  }
  dbg_Preview->SetDataSetDef(SelectedDataSetDef());
  if (hasRows && customized()) {
    QScopedValueRollback<bool> updating(FUpdating, true);
    // Follows the order of the dialog's choices: 0 removes all columns, 1 keeps them but clears
    // the field each one shows.
    if (op == 0) {
      dbg_Preview->Columns()->Clear();
    } else if (op == 1) {
      for (int i = 0; i < dbg_Preview->Columns()->Count(); ++i) {
        dbg_Preview->ZfdColumns(i)->SetFieldDesc(QString());
        dbg_Preview->ZfdColumns(i)->SetDesignFieldName_(QString());
      }
    }
  }
  // Runs after the flag is restored and rebuilds the rows whichever way was taken, so cleared
  // columns or fields vanish from the list too.
  RefreshColumnList();
}
