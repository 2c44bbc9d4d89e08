/*
 * Edits a column set as a grid, with the report's bands as rows and the print columns as columns,
 * over a private template whose bands follow the rows. The constructor reads direction and font
 * from the stored template; Prepare must then load the model before the grid is of use. Each
 * handler changes the model first, then refreshes the grid, reselects and enables the Save button,
 * which doubles as the modified flag. `filling_` silences the grid and the size boxes while code
 * fills them. Cells, rows, columns and the separator are edited through XML in EditComponent.
 */
#include "designer/print/ui/MDEditForm.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdUtilCtrls.h"
#include "designer/forms/ui/CompEdit.h"
#include "designer/print/ui/MDDefDlg.h"
#include "designer/print/ui/PcePages_p.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/ZpdTemplateReader.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/PrnTemplate.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>
#include <memory>
#include <set>

using pce::l1;
using pce::u8;

namespace {

// U+200F is the invisible right-to-left mark. It has a strong direction, so brackets placed beside
// it keep their right-to-left order even when the text between them is Latin.
constexpr QChar mefRlm(0x200F);
const QColor fixedColor(219, 216, 209), disabledColor(172, 184, 200), hatchColor(150, 150, 170), labelColor(64, 64, 80);

QString mefWrapped(const QString& w) { return mefRlm + QLatin1Char('<') + w + QLatin1Char('>') + mefRlm; }

// A fixed caption with its value: at the first "$", or after a blank.
QString combine(QString fixCap, const QString& value) {
  // With the caption "A$B" and the value X the result is "AXB"; with "Total" and X it is "Total
  // X". Only the first "$" is replaced, later ones stay in the text, and an empty caption gives
  // the bare value without a leading blank.
  if (fixCap.isEmpty())
    return value;
  fixCap.replace(QLatin1Char('%'), QStringLiteral("%%"));
  const int at = int(fixCap.indexOf(QLatin1Char('$')));
  if (at >= 0)
    return fixCap.left(at) + value + fixCap.mid(at + 1);
  if (!fixCap.endsWith(QLatin1Char(' ')))
    fixCap += QLatin1Char(' ');
  return fixCap + value;
}

// An operation outside the list gives an empty string, so a field without aggregation shows just
// its description. Most names end in a blank because the field description is appended directly.
QString aggregateName(TZpdMDAggOp op) {
  switch (op) {
    case paoSum: return u8("جمع ");
    case paoCount: return u8("تعداد");
    case paoAvg: return u8("ميانگين ");
    case paoMax: return u8("بيشترين ");
    case paoMin: return u8("كمترين ");
    case paoMovingSum: return u8("جمع منقول ");
    default: return QString();
  }
}

// The program-wide clipboard: a blank cell, a cell, a column and a row,
// kept in a model of their own that outlives every editor window.
struct TMDClipboard {
  // The model owns the column, the rows and the cells; the raw pointers below are shortcuts into
  // it and stay valid because nothing here removes those items.
  std::unique_ptr<TZpdMetaData> model;
  // `blank` is never written after construction: clearing a cell means assigning this one to it,
  // so a change to it would show in every cleared cell.
  TZpdCell *blank = nullptr, *cell = nullptr;
  TZpdCol* col = nullptr;
  TZpdRow* row = nullptr;
  // These flags, not the pointers, tell whether something was copied, since the target items exist
  // from the start.
  bool hasCell = false, hasCol = false, hasRow = false;
  // The blank cell and the copied cell sit in rows of their own, apart from `row`, so copying a
  // row's appearance does not touch either of them.
  TMDClipboard() : model(std::make_unique<TZpdMetaData>(nullptr, true)) {
    col = model->Cols()->Add();
    TZpdRow* blanks = model->Rows()->Add();
    blank = blanks->Cells()->Add();
    TZpdRow* cells = model->Rows()->Add();
    cell = cells->Cells()->Add();
    row = model->Rows()->Add();
  }
  bool any() const { return hasCell || hasCol || hasRow; }
};
TMDClipboard& clipboard() {
  // Built on first use and kept until the program ends, so a cell copied in one editor window can
  // be pasted in another one opened later.
  static TMDClipboard board;
  return board;
}

// Tries each part type in turn. Anything else, such as the vertical separator if it is none of
// these three, gives an empty string, and EditComponent then starts with an empty document.
QString xmlOf(TPersistent* part) {
  if (auto* c = dynamic_cast<TZpdCol*>(part))
    return c->XMLData();
  if (auto* r = dynamic_cast<TZpdRow*>(part))
    return r->XMLData();
  if (auto* c = dynamic_cast<TZpdCell*>(part))
    return c->XMLData();
  return QString();
}
// Counterpart of xmlOf: it must know the same types, or an edited part would be read but its
// changes dropped. A part of another type is left as it is.
void storeXml(TPersistent* part, const QString& xml) {
  if (auto* c = dynamic_cast<TZpdCol*>(part))
    c->SetXMLData(xml);
  else if (auto* r = dynamic_cast<TZpdRow*>(part))
    r->SetXMLData(xml);
  else if (auto* c = dynamic_cast<TZpdCell*>(part))
    c->SetXMLData(xml);
}

// A style without a case is drawn solid. Callers that must draw nothing for psClear test for it
// themselves before building the pen.
Qt::PenStyle qtPen(TPenStyle s) {
  switch (s) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

// A row whose band has not been built or bound has no description to show, so its band name stands
// in.
QString bandDesc(const TZpdRow* row) { return row->Band() ? row->Band()->Desc : row->BandName(); }

}  // namespace

// Builds the label a cell shows in the grid. Parts filled in at print time are put in angle
// brackets to set them apart from fixed text: a sum over the field Price with the caption Total
// reads "Total <sum Price>", with the operation's name in Persian.
QString MDCellText(const TZpdCell* x) {
  QString text;
  switch (x->CellContentKind()) {
    case ckFixStr:
    case ckExprMemo: text = x->FixCap(); break;
    case ckOrder: text = mefWrapped(u8("رديف")); break;
    case ckField: text = combine(x->FixCap(), mefWrapped(aggregateName(x->AggOp()) + x->FieldDesc())); break;
    case ckExpr: text = combine(x->FixCap(), mefWrapped(u8("فرمول"))); break;
    case ckRichTextField: text = combine(x->FixCap(), mefWrapped(x->FieldDesc())); break;
    case ckVField: text = combine(x->FixCap(), mefWrapped(x->ContentName())); break;
  }
  // The picture label appears only when the cell has no text of its own; a cell with both shows
  // its text.
  if (text.isEmpty() && x->BGImageKind() != biNone)
    text = mefWrapped(u8("تصوير"));
  // Added last, so the span prefix also appears in front of an otherwise empty cell. A cell that
  // covers only itself gets none.
  if (x->ColSpan() > 1)
    text = u8("[گ %1] ").arg(x->ColSpan()) + text;
  return text;
}

// Rounds to the nearest even millimetre, halves upward, and never below 2. For 4.9 the quotient is
// 2.95, cut to 2, giving 4; for 5.0 it is 3, giving 6; for 0.5 it is 0, which the lower bound
// raises to 2.
double MDSnapSize(double mm) {
  const double snapped = std::trunc((mm + 1.0) / 2.0) * 2.0;
  return std::max(2.0, snapped);
}

VIVUR_DEFINE_CLASS(TMDEditForm, TForm, nullptr, [](auto&) {})

TMDEditForm::TMDEditForm(TComponent* owner, int templateNum, const QString& name, TMDDefDlg* dialog)
    : TForm(owner), templateNum_(templateNum), name_(name) {
  // The reader keeps `dialog` and uses its template dataset again at every preview, so the dialog
  // must outlive this window.
  init(dialog, dialog->TemplateClass, [dialog, templateNum](TPrnTemplate* target) {
    return ReadTemplateText(target, dialog->Templates, templateNum);
  });
}

TMDEditForm::TMDEditForm(TComponent* owner, int templateNum, const QString& name, TBaseDefDlg* dialog,
                         TPrnTemplateFactory templateClass, TTemplateReader readTemplate)
    : TForm(owner), templateNum_(templateNum), name_(name) {
  init(dialog, std::move(templateClass), std::move(readTemplate));
}

TMDEditForm::~TMDEditForm() = default;

// Shared by both constructors. It needs the dialog, the template factory and the reader in place
// first, because the design template and the probe below are made from them.
void TMDEditForm::init(TBaseDefDlg* dialog, TPrnTemplateFactory templateClass, TTemplateReader readTemplate) {
  dialog_ = dialog;
  templateClass_ = std::move(templateClass);
  readTemplate_ = std::move(readTemplate);
  // This template stays for the life of the window and carries the bands that the rows are bound
  // to. It is not filled from the stored text; only direction and report font are taken over from
  // the probe.
  design_ = templateClass_(this, dialog_->DataDef);
  // The direction and report font come from the template as stored.
  TBiDiMode direction = ApplicationBiDiMode();
  {
    // The probe has no owner, so it has to be freed by hand on the normal path and in the handler
    // alike.
    TPrnTemplate* probe = templateClass_(nullptr, dialog_->DataDef);
    try {
      readTemplate_(probe);
      // When the stored template follows its parent, `direction` keeps the application's value;
      // otherwise the template's own direction goes to both the design template and the model.
      if (probe->ParentBiDiMode()) {
        design_->SetParentBiDiMode(true);
      } else {
        direction = probe->BiDiMode();
        design_->SetBiDiMode(direction);
      }
      if (probe->Report && design_->Report)
        design_->Report->Font()->Assign(probe->Report->Font());
    } catch (...) {
      probe->Free();
      throw;
    }
    probe->Free();
  }
  model_ = Create<TZpdMetaData>(this, true);
  model_->BiDiMode = direction;
  if (design_->Report)
    model_->SetFont(design_->Report->Font());
  // Falls back to 96 dots per inch when there is no screen. Every conversion between millimetres
  // and pixels uses this value, in both directions, so it must not change while the window is
  // open.
  ppi_ = QApplication::primaryScreen() ? int(std::lround(QApplication::primaryScreen()->logicalDotsPerInch())) : 96;
  SetCaption(dialog_->GetEditCaption(0));
  buildWindow();
}

void TMDEditForm::buildWindow() {
  // The window itself is right-to-left whatever the report is; the grid gets its own direction
  // from the model in FillGrid.
  SetBiDiMode(bdRightToLeft);
  SetPosition(poScreenCenter);
  setMinimumSize(500, 330);
  SetClientWidth(760);
  SetClientHeight(480);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };

  tb_MetaData = MakeControl<TToolBar>(this, this, QStringLiteral("tb_MetaData"));
  tb_MetaData->SetAlign(alTop);
  // The hint doubles as the caption. A null handler leaves the button without a click action.
  auto button = [this](const char* name, const char* hint, void (TMDEditForm::*handler)(TObject*)) {
    auto* b = MakeControl<TToolButton>(this, tb_MetaData, l1(name));
    b->SetHint(u8(hint));
    b->SetCaption(u8(hint));
    if (handler)
      b->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
    return b;
  };
  btn_Save = button("btn_Save", "ذخيرهسازي تعاريف انجام شده", &TMDEditForm::btn_SaveClick);
  btn_Preview = button("btn_Preview", "پيش نمايش", &TMDEditForm::btn_PreviewClick);
  btn_Exit = button("btn_Exit", "خروج", &TMDEditForm::btn_ExitClick);
  btn_Cut = button("btn_Cut", "حذف سلول و انتقال آن به clipboard", &TMDEditForm::btn_CutClick);
  btn_Copy = button("btn_Copy", "كپي تعريف كامل سلول در clipboard", &TMDEditForm::btn_CopyClick);
  btn_Paste = button("btn_Paste", "الصاق تعريف كامل سلول از clipboard", &TMDEditForm::btn_PasteClick);
  btn_Clear = button("btn_Clear", "حذف (پاك كردن) تعريف سلول", &TMDEditForm::btn_ClearClick);
  btn_ModifyCell = button("btn_ModifyCell", "تدوين مشخصات سلول تحت مكاننما", &TMDEditForm::btn_ModifyCellClick);
  btn_ModifyRow = button("btn_ModifyRow", "تدوين مشخصات يك سطر", &TMDEditForm::btn_ModifyRowClick);
  btn_AddChildRow = button("btn_AddChildRow", "افزودن سطر متصل (فرزند)", &TMDEditForm::btn_AddChildRowClick);
  btn_AddGroupRow = button("btn_AddGroupRow", "افزودن \"گروه\"", &TMDEditForm::btn_AddGroupRowClick);
  btn_DeleteRow = button("btn_DeleteRow", "حذف سطر تحت مكاننما", &TMDEditForm::btn_DeleteRowClick);
  btn_MoveUpRow = button("btn_MoveUpRow", "انتقال سطر تحت مكاننما به بالا", &TMDEditForm::btn_MoveUpRowClick);
  btn_ModifyCol = button("btn_ModifyCol", "تدوين مشخصات يك ستون", &TMDEditForm::btn_ModifyColClick);
  btn_AppendCol = button("btn_AppendCol", "افزودن ستون در انتها", &TMDEditForm::btn_AppendColClick);
  btn_InsertCol = button("btn_InsertCol", "افزودن ستون در محل مكاننما", &TMDEditForm::btn_InsertColClick);
  btn_DeleteCol = button("btn_DeleteCol", "حذف ستون", &TMDEditForm::btn_DeleteColClick);
  // Both move buttons share one handler, which tells them apart by comparing the sender with
  // btn_MoveColRight.
  btn_MoveColLeft = button("btn_MoveColLeft", "انتقال ستون به چپ", &TMDEditForm::btn_MoveColClick);
  btn_MoveColRight = button("btn_MoveColRight", "انتقال ستون به راست", &TMDEditForm::btn_MoveColClick);
  btn_CopyCol = button("btn_CopyCol", "تكرار (كپي) ستون", &TMDEditForm::btn_CopyColClick);
  btn_VLine = button("btn_VLine", "خطوط عمودي جدا كننده سلولها", &TMDEditForm::btn_VLineClick);

  auto item = [this](TPopupMenu* menu, const char* name, const char* caption, void (TMDEditForm::*handler)(TObject*)) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(l1(name));
    mi->SetCaption(u8(caption));
    mi->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
    menu->Items()->Add(mi);
    return mi;
  };
  menu_Copy = Create<TPopupMenu>(this);
  menu_Copy->SetName(QStringLiteral("menu_Copy"));
  mi_CopyCell = item(menu_Copy, "mi_CopyCell", "كپي تعريف كامل سلول در clipboard", &TMDEditForm::btn_CopyClick);
  mi_CopyRow = item(menu_Copy, "mi_CopyRow", "كپي مشخصههاي سطر در clipboard", &TMDEditForm::mi_CopyRowClick);
  mi_CopyCol = item(menu_Copy, "mi_CopyCol", "كپي مشخصههاي ستون در clipboard", &TMDEditForm::mi_CopyColClick);
  mi_ClearClipboard =
      item(menu_Copy, "mi_ClearClipboard", "حذف محتويات قبلي clipboard", &TMDEditForm::mi_ClearClipboardClick);
  menu_Paste = Create<TPopupMenu>(this);
  menu_Paste->SetName(QStringLiteral("menu_Paste"));
  mi_PasteCell = item(menu_Paste, "mi_PasteCell", "الصاق تعريف كامل سلول از clipboard", &TMDEditForm::btn_PasteClick);
  mi_PasteCellSpec =
      item(menu_Paste, "mi_PasteCellSpec", "الصاق مشخصههاي سلول از clipboard", &TMDEditForm::mi_PasteCellSpecClick);
  mi_PasteRow = item(menu_Paste, "mi_PasteRow", "الصاق مشخصههاي سطر از clipboard", &TMDEditForm::mi_PasteRowClick);
  mi_PasteCol = item(menu_Paste, "mi_PasteCol", "الصاق مشخصههاي ستون از clipboard", &TMDEditForm::mi_PasteColClick);
  btn_Copy->SetStyle(tbsDropDown);
  btn_Copy->SetDropdownMenu(menu_Copy);
  btn_Paste->SetStyle(tbsDropDown);
  btn_Paste->SetDropdownMenu(menu_Paste);

  gb_Sizes = MakeControl<TGroupBox>(this, this, QStringLiteral("gb_Sizes"));
  gb_Sizes->SetCaption(u8("ابعاد (برحسب ميلي متر)"));
  gb_Sizes->SetAlign(alTop);
  gb_Sizes->SetHeight(48);
  // The label's name comes from the box's name by dropping its first four characters:
  // "edt_ColWidth" gives "lbl_ColWidth". A box name therefore has to keep a prefix of that length.
  auto edit = [this](const char* name, const char* caption, int left) {
    auto* label = PlaceControl<TLabel>(this, gb_Sizes, QStringLiteral("lbl_") + l1(name).mid(4), left + 50, 20, 70, 18);
    label->SetCaption(u8(caption));
    auto* e = PlaceControl<TZfdNumEdit>(this, gb_Sizes, l1(name), left, 18, 48, 22);
    pce::MakeMMEdit(e);
    // Tag 1 marks a value the user has typed. Without the `filling_` test, showing another cell's
    // sizes would look like typing and be written back on exit.
    e->OnChange = [this, e](TObject*) {
      if (!filling_)
        e->Tag = 1;
    };
    e->OnExit = [this, e](TObject*) { SizeEditExit(e); };
    return e;
  };
  edt_ColWidth = edit("edt_ColWidth", "عرض ستون", 630);
  edt_RightMargin = edit("edt_RightMargin", "حاشيه راست", 505);
  edt_LeftMargin = edit("edt_LeftMargin", "حاشيه چپ", 380);
  edt_RowHeight = edit("edt_RowHeight", "ارتفاع سطر", 255);
  edt_TopMargin = edit("edt_TopMargin", "حاشيه بالا", 130);
  edt_BottomMargin = edit("edt_BottomMargin", "حاشيه پائين", 5);

  sg_MetaData = MakeControl<TZfdStringGrid>(this, this, QStringLiteral("sg_MetaData"));
  sg_MetaData->SetAlign(alClient);
  // The grid's own painting is off because DrawCell paints whole cells, frames and separators
  // included; the draw handler clears `def` for the same reason.
  sg_MetaData->SetDefaultDrawing(false);
  sg_MetaData->SetDefaultColWidth(200);
  sg_MetaData->SetDefaultRowHeight(12);
  sg_MetaData->SetOptions((1u << goFixedVertLine) | (1u << goFixedHorzLine) | (1u << goVertLine) | (1u << goHorzLine) |
                          (1u << goRowSizing) | (1u << goColSizing) | (1u << goColMoving));
  sg_MetaData->OnZfdDrawCell = [this](TObject*, int c, int r, const QRect& rect, TGridDrawState state, bool& def) {
    if (QPainter* p = sg_MetaData->Canvas()) {
      DrawCell(p, c, r, rect, state & ((1u << gdSelected) | (1u << gdFocused)));
      def = false;
    }
  };
  sg_MetaData->OnSelectCell = [this](TObject*, int, int, bool&) {};
  // The grid's first column holds the rows' names: model column = grid column - 1.
  sg_MetaData->OnColumnMoved = [this](TObject*, int from, int to) { MoveColumn(from - 1, to - 1); };
  sg_MetaData->OnColWidthChanged = [this](TObject*, int c) { ColumnDragged(c, sg_MetaData->ColWidths(c)); };
  sg_MetaData->OnRowHeightChanged = [this](TObject*, int r) { RowDragged(r, sg_MetaData->RowHeights(r)); };
  sg_MetaData->OnDblClick = [this](TObject* s) { btn_ModifyCellClick(s); };
  sg_MetaData->OnKeyDown = [this](TObject* s, quint16& key, TShiftState) {
    if (key == 13) {
      // The key is cleared so that Enter is used up by opening the cell editor and not handled
      // again by the grid.
      key = 0;
      btn_ModifyCellClick(s);
    }
  };
  // Keeps the size boxes and buttons in step with the cursor. While FillGrid resizes the grid the
  // current cell can change several times over a half-filled grid, so those changes are ignored.
  QObject::connect(static_cast<QTableWidget*>(sg_MetaData), &QTableWidget::currentCellChanged,
                   [this](int, int, int, int) {
                     if (!filling_)
                       UpdateSelection();
                   });
  btn_Save->SetEnabled(false);
}

// ---- reading, binding, writing

void TMDEditForm::Prepare(const QString& dfm) {
  // Empty text means a new column set, and the model then gets its rows from the template alone.
  // Reading has to come before the synchronisation, which works on the rows that were read.
  if (!dfm.isEmpty())
    ReadColumnSetText(dfm, model_);
  model_->SyncWithTemplate(design_->Report);
  // At least one column must exist: without one no cell can be current, and UpdateSelection and
  // the cell commands would do nothing. btn_DeleteColClick keeps the same rule.
  if (model_->Cols()->Count() == 0)
    model_->AppendColumn();
  FillGrid(true);
  UpdateClipboardButtons();
  // Set last, so that the synchronisation and an added first column do not count as changes by the
  // user.
  btn_Save->SetEnabled(false);
}

TModalResult TMDEditForm::Execute(const QString& dfm) {
  Prepare(dfm);
  return ShowModal();
}

// Gives the model as it stands, including changes that are not saved yet.
QString TMDEditForm::GetDfmText() const { return ComponentToDfmText(model_, nullptr); }

// There is no separate flag: whoever enables or disables btn_Save also decides whether closing the
// window asks about unsaved changes.
bool TMDEditForm::Modified() const { return btn_Save->Enabled(); }
void TMDEditForm::setModified() { btn_Save->SetEnabled(true); }

// Edits a copy of the part in XML form and writes it back through the callback given to the
// editor. It returns 1 for OK, 2 for cancel or any other close, 6 for a step to the previous part
// and 7 for the next one. Callers pass state 2 where a neighbour exists, 1 at the end of the line,
// and 0 for a part edited alone.
int TMDEditForm::EditComponent(int pageHint, TPersistent* part, int nextState, int prevState) {
  TDOMDocument document;
  if (const QString xml = xmlOf(part); !xml.isEmpty())
    document.loadXML(xml);
  TCompEditDlg* editor = Create<TCompEditDlg>(nullptr, dialog_, nextState, prevState);
  int result = mrCancel;
  try {
    editor->Setup(false, pageHint, &document, part);
    // `document` and `part` are captured by reference, which holds because the editor is run and
    // freed before this method returns.
    result = editor->Execute(&document, part, [&] { storeXml(part, DocumentRootXML(document)); });
  } catch (...) {
    editor->Free();
    throw;
  }
  editor->Free();
  switch (result) {
    case mrOk: return 1;
    case mrYes: return 6;
    case mrNo: return 7;
    default: return 2;
  }
}

// ---- the grid

int TMDEditForm::MMToPixels(double mm) const { return int(std::lround(mm * ppi_ / 25.4)); }
// Line widths come in tenths of a millimetre. A width above zero never vanishes: at 96 dots per
// inch 1 tenth is 0.38 pixel and would round to 0, but becomes 1. Zero and negative widths give 0,
// meaning no line.
int TMDEditForm::TenthsToPixels(int tenths) const {
  if (tenths <= 0)
    return 0;
  return std::max(1, int(std::lround(tenths / 10.0 * ppi_ / 25.4)));
}

// Grid row 0 is the header, so it maps to -1, as does a row beyond the model. CurCol does the same
// for the name column.
int TMDEditForm::CurRow() const {
  const int r = sg_MetaData->Row() - 1;
  return r >= 0 && r < model_->Rows()->Count() ? r : -1;
}
int TMDEditForm::CurCol() const {
  const int c = sg_MetaData->Col() - 1;
  return c >= 0 && c < model_->Cols()->Count() ? c : -1;
}
TZpdRow* TMDEditForm::curRowItem() const { return CurRow() >= 0 ? model_->Rows()->Items(CurRow()) : nullptr; }
TZpdCol* TMDEditForm::curColItem() const { return CurCol() >= 0 ? model_->Cols()->Items(CurCol()) : nullptr; }
TZpdCell* TMDEditForm::curCellItem() const {
  TZpdRow* r = curRowItem();
  // The cell count is checked as well as the column index, so a row with fewer cells than there
  // are columns gives null and not a bad access.
  return r && CurCol() >= 0 && CurCol() < r->Cells()->Count() ? r->Cell(CurCol()) : nullptr;
}

// Takes model indexes and clamps them, so callers may pass at - 1 from the first row or an index
// that a deletion has just made too large.
void TMDEditForm::Select(int row, int col) {
  row = std::clamp(row, 0, std::max(0, model_->Rows()->Count() - 1));
  col = std::clamp(col, 0, std::max(0, model_->Cols()->Count() - 1));
  if (row + 1 < sg_MetaData->RowCount())
    sg_MetaData->SetRow(row + 1);
  if (col + 1 < sg_MetaData->ColCount())
    sg_MetaData->SetCol(col + 1);
  // Called outright because the grid reports a change of cell only when the position differs;
  // after a deletion the same position can hold another row or column.
  UpdateSelection();
}

// Rebuilds the grid's size, names, heights and widths from the model. With `full` it also sets the
// direction and refreshes the boxes and buttons; without it, callers that changed the structure
// call Select afterwards.
void TMDEditForm::FillGrid(bool full) {
  filling_ = true;
  // Read before the counts change, since shrinking the grid can move the cursor.
  const int row = sg_MetaData->Row(), col = sg_MetaData->Col();
  sg_MetaData->SetColCount(model_->Cols()->Count() + 1);
  sg_MetaData->SetRowCount(model_->Rows()->Count() + 1);
  sg_MetaData->SetFixedCols(1);
  sg_MetaData->SetFixedRows(1);
  sg_MetaData->SetColWidths(0, 200);
  sg_MetaData->SetRowHeights(0, 12);
  for (int r = 0; r < model_->Rows()->Count(); ++r) {
    sg_MetaData->SetCells(0, r + 1, bandDesc(model_->Rows()->Items(r)));
    applyRowHeight(r);
  }
  for (int c = 0; c < model_->Cols()->Count(); ++c)
    applyColWidth(c);
  if (full)
    sg_MetaData->SetBiDiMode(model_->IsRightToLeft() ? bdRightToLeft : bdLeftToRight);
  // Position 1 is the lowest allowed, which keeps the cursor off the header row and the name
  // column.
  sg_MetaData->SetRow(std::clamp(row, 1, std::max(1, sg_MetaData->RowCount() - 1)));
  sg_MetaData->SetCol(std::clamp(col, 1, std::max(1, sg_MetaData->ColCount() - 1)));
  filling_ = false;
  sg_MetaData->viewport()->update();
  if (full)
    UpdateSelection();
}

void TMDEditForm::applyColWidth(int col) {
  sg_MetaData->SetColWidths(col + 1, MMToPixels(model_->Cols()->Items(col)->Width()));
}
void TMDEditForm::applyRowHeight(int row) {
  sg_MetaData->SetRowHeights(row + 1, MMToPixels(model_->Rows()->Items(row)->Height()));
}
void TMDEditForm::repaintCell(int row, int col) { sg_MetaData->InvalidateCell(col + 1, row + 1); }
void TMDEditForm::repaintRow(int row) { sg_MetaData->InvalidateRow(row + 1); }
void TMDEditForm::repaintCol(int col) { sg_MetaData->InvalidateCol(col + 1); }

void TMDEditForm::UpdateSelection() {
  TZpdRow* row = curRowItem();
  TZpdCol* col = curColItem();
  if (!row || !col)
    return;
  // Loading the boxes must not mark them as typed. The Tags are reset as well, which drops a typed
  // value that SizeEditExit has not yet taken over.
  filling_ = true;
  pce::SetMM(edt_RowHeight, row->Height());
  pce::SetMM(edt_TopMargin, row->TopMargin());
  pce::SetMM(edt_BottomMargin, row->BottomMargin());
  pce::SetMM(edt_ColWidth, col->Width());
  pce::SetMM(edt_LeftMargin, col->LeftMargin());
  pce::SetMM(edt_RightMargin, col->RightMargin());
  for (TZfdNumEdit* e : {edt_RowHeight, edt_TopMargin, edt_BottomMargin, edt_ColWidth, edt_LeftMargin, edt_RightMargin})
    e->Tag = 0;
  filling_ = false;
  TBRCustomBand* band = row->Band();
  const bool hasChild = band && band->HasChild();
  const TZpdMetaDataBandType t = row->BandType();
  // Groups hang on a sub-detail row. Only group and child rows can be deleted, and not while a
  // child hangs on them, because the child's band would lose its parent.
  btn_AddGroupRow->SetEnabled(t == btSubDet);
  btn_DeleteRow->SetEnabled((t == btGrp || t == btChild) && !hasChild);
  // A child can move up only past another child. One that sits directly under a header or detail
  // band has nothing to change places with.
  bool upChild = false;
  if (t == btChild)
    if (auto* child = dynamic_cast<TBRChildBand*>(band))
      upChild = dynamic_cast<TBRChildBand*>(child->ParentBand()) != nullptr;
  btn_MoveUpRow->SetEnabled(t == btGrp || upChild);
  btn_AddChildRow->SetEnabled(band && !hasChild);
  const int c = CurCol(), last = model_->Cols()->Count() - 1;
  const bool rtl = model_->IsRightToLeft();
  // The buttons mean screen sides, not indexes. In a right-to-left set column 0 stands at the
  // right edge, so moving right lowers the index and is possible only when it is above 0.
  btn_MoveColRight->SetEnabled(rtl ? c > 0 : c < last);
  btn_MoveColLeft->SetEnabled(rtl ? c < last : c > 0);
}

void TMDEditForm::SizeEditExit(TZfdNumEdit* e) {
  // Tag 0 means the user merely passed through the box, so nothing is written and the set does not
  // become modified.
  if (e->Tag == 0)
    return;
  TZpdRow* row = curRowItem();
  TZpdCol* col = curColItem();
  if (!row || !col)
    return;
  const double v = pce::MMOf(e);
  // The value goes to the row or column current at the moment of leaving. A change of width or
  // height resizes the grid line, while a margin only moves what is painted inside it.
  if (e == edt_ColWidth) {
    col->SetWidth(v);
    applyColWidth(CurCol());
  } else if (e == edt_LeftMargin || e == edt_RightMargin) {
    (e == edt_LeftMargin) ? col->SetLeftMargin(v) : col->SetRightMargin(v);
    repaintCol(CurCol());
  } else if (e == edt_RowHeight) {
    row->SetHeight(v);
    applyRowHeight(CurRow());
  } else {
    (e == edt_TopMargin) ? row->SetTopMargin(v) : row->SetBottomMargin(v);
    repaintRow(CurRow());
  }
  e->Tag = 0;
  setModified();
}

void TMDEditForm::ColumnDragged(int gridCol, int pixels) {
  if (filling_ || gridCol < 1 || gridCol > model_->Cols()->Count())
    return;
  TZpdCol* col = model_->Cols()->Items(gridCol - 1);
  // The new pixel size is turned into millimetres and snapped. At 96 dots per inch 100 pixels are
  // 26.5 mm, and the column becomes 26 mm wide.
  col->SetWidth(MDSnapSize(pixels * 25.4 / ppi_));
  // The snapped width goes back to the grid, so the line shows what is stored. The flag stops that
  // setting from being taken for another drag.
  filling_ = true;
  applyColWidth(gridCol - 1);
  filling_ = false;
  UpdateSelection();
  setModified();
}

void TMDEditForm::RowDragged(int gridRow, int pixels) {
  if (filling_ || gridRow < 1 || gridRow > model_->Rows()->Count())
    return;
  TZpdRow* row = model_->Rows()->Items(gridRow - 1);
  row->SetHeight(MDSnapSize(pixels * 25.4 / ppi_));
  filling_ = true;
  applyRowHeight(gridRow - 1);
  filling_ = false;
  UpdateSelection();
  setModified();
}

// ---- columns

void TMDEditForm::btn_AppendColClick(TObject*) {
  model_->AppendColumn();
  FillGrid();
  setModified();
  Select(CurRow(), model_->Cols()->Count() - 1);
}

void TMDEditForm::btn_InsertColClick(TObject*) {
  // With no current column the new one goes in front of the first.
  const int c = std::max(0, CurCol());
  model_->InsertColumn(c);
  FillGrid();
  setModified();
  Select(CurRow(), c);
}

void TMDEditForm::btn_CopyColClick(TObject*) {
  const int c = CurCol();
  if (c < 0)
    return;
  model_->CopyColumn(c);
  FillGrid();
  setModified();
  Select(CurRow(), c + 1);
}

void TMDEditForm::btn_DeleteColClick(TObject*) {
  const int c = CurCol();
  if (c < 0)
    return;
  if (model_->Cols()->Count() <= 1) {
    ShowMessageDlg(u8(SMDLastColumn), mtError, MsgBtn(mbOK));
    return;
  }
  if (ShowMessageDlg(u8(SMDConfirmDeleteCol), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  model_->DeleteColumn(c);
  FillGrid();
  setModified();
  // After deleting the last of three columns c is 2 and two columns remain, so the selection falls
  // back to 1.
  Select(CurRow(), std::min(c, model_->Cols()->Count() - 1));
}

void TMDEditForm::btn_MoveColClick(TObject* sender) {
  const int c = CurCol();
  if (c < 0)
    return;
  const bool right = sender == btn_MoveColRight;
  // In a right-to-left set the right button lowers the index and the left one raises it;
  // left-to-right it is the other way round. Comparing the two flags covers all four cases.
  const int to = (right == model_->IsRightToLeft()) ? c - 1 : c + 1;
  if (to < 0 || to >= model_->Cols()->Count())
    return;
  MoveColumnTo(to);
}

void TMDEditForm::MoveColumnTo(int to) { MoveColumn(CurCol(), to); }

// Serves both the buttons and a column dragged in the grid. The grid is refilled from the model,
// so the model's order decides what is shown.
void TMDEditForm::MoveColumn(int from, int to) {
  const int count = model_->Cols()->Count();
  if (from < 0 || to < 0 || from >= count || to >= count || to == from)
    return;
  model_->MoveColumn(from, to);
  FillGrid();
  Select(CurRow(), to);
  setModified();
}

void TMDEditForm::btn_ModifyColClick(TObject*) {
  int c = CurCol();
  // Each turn edits one column; Previous and Next save it and go on to the neighbour without
  // closing the sequence. Cancel ends the loop but keeps the columns already confirmed.
  while (c >= 0) {
    const int last = model_->Cols()->Count() - 1;
    const int result = EditComponent(0, model_->Cols()->Items(c), c < last ? 2 : 1, c > 0 ? 2 : 1);
    if (result == 2)
      return;
    applyColWidth(c);
    repaintCol(c);
    setModified();
    Select(CurRow(), c);
    if (result == 6 && c > 0)
      --c;
    else if (result == 7 && c < last)
      ++c;
    else
      return;
    Select(CurRow(), c);
  }
}

void TMDEditForm::btn_VLineClick(TObject*) {
  if (EditComponent(0, model_->VLine(), 0, 0) == 2)
    return;
  FillGrid();
  setModified();
}

// ---- rows

void TMDEditForm::reorderRows() {
  // The report works out its band order first, and the rows are then sorted to match. Any change
  // to the band structure needs both steps, in this order, before the grid is filled.
  design_->Report->BuildBandOrder();
  model_->OrderRowsByBands(design_->Report);
}

// Tries base1, base2 and so on. Both the template's components and the rows are searched, since a
// row can already have a name while its band is not built yet, as in btn_AddGroupRowClick.
QString TMDEditForm::newBandName(const char* base) const {
  for (int n = 1;; ++n) {
    const QString name = l1(base) + QString::number(n);
    if (!design_->FindComponent(name) && model_->Rows()->IndexOfBandName(name) < 0)
      return name;
  }
}

void TMDEditForm::btn_AddChildRowClick(TObject*) {
  TZpdRow* parent = curRowItem();
  // A band carries at most one child; a further line has to be added to that child, which forms a
  // chain.
  if (!parent || !parent->Band() || parent->Band()->HasChild())
    return;
  const int at = CurRow();
  TZpdRow* row = model_->Rows()->Add();
  // Every row needs one cell for each column, because cells are found by column index.
  for (int i = 0; i < model_->Cols()->Count(); ++i)
    row->Cells()->Add();
  row->SetBandType(btChild);
  row->SetHeight(6);
  row->SetTopMargin(1);
  // Names and links are set before AddChildBand, which makes the band in the report from this row.
  // The row itself was added at the end and reaches its place only through reorderRows.
  row->SetRelatedBandName(parent->BandName());
  row->SetBandName(newBandName("MDChild"));
  model_->AddChildBand(row, design_->Report);
  reorderRows();
  FillGrid();
  Select(at + 1, CurCol());
  setModified();
}

void TMDEditForm::btn_AddGroupRowClick(TObject*) {
  TZpdRow* detail = curRowItem();
  if (!detail || detail->BandType() != btSubDet)
    return;
  const int col = CurCol();
  // The row joins the model before it is edited, but no band is built yet, so cancelling only has
  // to delete the row. The same goes for an exception from the editor.
  TZpdRow* group = model_->Rows()->Add();
  for (int i = 0; i < model_->Cols()->Count(); ++i)
    group->Cells()->Add();
  group->SetBandType(btGrp);
  group->SetHeight(6);
  group->SetTopMargin(1);
  group->SetRelatedBandName(detail->BandName());
  group->SetBandName(newBandName("MDGrp"));
  group->SetGrpFieldDesc(u8(SCompEditNotAssigned));
  int result = 2;
  try {
    result = EditComponent(1, group, 0, 0);
  } catch (...) {
    delete group;
    throw;
  }
  if (result == 2) {
    delete group;
    return;
  }
  model_->AddGroupBand(group, design_->Report);
  // A group always comes with its footer. The footer is linked by the group's band name, so the
  // group's band is built first.
  TZpdRow* footer = model_->Rows()->Add();
  for (int i = 0; i < model_->Cols()->Count(); ++i)
    footer->Cells()->Add();
  footer->SetBandType(btGrpFtr);
  footer->SetHeight(6);
  footer->SetTopMargin(1);
  footer->SetRelatedBandName(group->BandName());
  footer->SetBandName(newBandName("MDGrpFtr"));
  model_->AddGroupFooterBand(footer, design_->Report);
  reorderRows();
  FillGrid();
  // The sorting has moved the new row, so its position is asked for again and not taken from
  // before.
  Select(group->Index(), col);
  setModified();
}

void TMDEditForm::btn_DeleteRowClick(TObject*) {
  TZpdRow* row = curRowItem();
  if (!row || (row->BandType() != btGrp && row->BandType() != btChild) || !row->Band() || row->Band()->HasChild())
    return;
  if (ShowMessageDlg(u8(SMDConfirmDeleteRow), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel)) != mrYes)
    return;
  const int at = CurRow(), col = CurCol();
  if (row->BandType() == btChild) {
    TBRCustomBand* band = row->Band();
    // A child that has a parent is taken off through that parent, so that the parent no longer
    // counts as having one; otherwise the band is freed here. The model row is a separate object
    // and is deleted afterwards.
    if (auto* child = dynamic_cast<TBRChildBand*>(band); child && child->ParentBand())
      child->ParentBand()->SetHasChild(false);
    else
      band->Free();
    delete row;
    FillGrid();
    Select(at - 1, col);
    setModified();
    return;
  }
  auto* group = dynamic_cast<TBRGroup*>(row->Band());
  TBRCustomBand* footer = group ? group->FooterBand() : nullptr;
  // The footer goes with its group, and a child below the footer would be left without a parent,
  // so the whole deletion is refused before anything is changed.
  if (footer && footer->HasChild()) {
    ShowMessageDlg(u8(SMDGroupFooterHasChild), mtError, MsgBtn(mbOK));
    return;
  }
  if (footer) {
    // The row is looked up while the footer band still exists, as its name is the key. The group
    // then lets go of the footer before it is freed.
    const int f = model_->Rows()->IndexOfBandName(footer->Name());
    group->SetFooterBand(nullptr);
    footer->Free();
    if (f >= 0)
      model_->Rows()->Delete(f);
  }
  if (group)
    group->Free();
  delete row;
  FillGrid();
  Select(at, col);
  setModified();
}

void TMDEditForm::btn_MoveUpRowClick(TObject*) {
  TZpdRow* row = curRowItem();
  if (!row)
    return;
  const int at = CurRow(), col = CurCol();
  TBandReport* report = design_->Report;
  if (row->BandType() == btChild) {
    auto* c = dynamic_cast<TBRChildBand*>(row->Band());
    auto* p = c ? dynamic_cast<TBRChildBand*>(c->ParentBand()) : nullptr;
    if (!p)
      return;
    // The three bands are read before any link changes, because the calls below rewrite the very
    // links they come from.
    TBRCustomBand* g = p->ParentBand();
    TBRCustomBand* next = c->GetChildBand();
    // G -> P -> C -> N becomes G -> C -> P -> N.
    c->SetParentBand(g);
    p->SetParentBand(c);
    if (next)
      static_cast<TBRChildBand*>(next)->SetParentBand(p);
    TZpdRow* rowP = model_->FindRow(p->Name());
    row->SetRelatedBandName(g->Name());
    // The moved child now describes itself by G. P's text is built from the new text of C, so this
    // line has to run before P's.
    c->Desc = u8("فرزند - ") + g->Desc;
    if (rowP) {
      rowP->SetRelatedBandName(c->Name());
      p->Desc = u8("فرزند - ") + c->Desc;
    }
    if (next)
      if (TZpdRow* rowN = model_->FindRow(next->Name()))
        rowN->SetRelatedBandName(p->Name());
    reorderRows();
    FillGrid();
    Select(at - 1, col);
    setModified();
    return;
  }
  auto* group = dynamic_cast<TBRGroup*>(row->Band());
  if (row->BandType() != btGrp || !group)
    return;
  // Collects the groups of the same detail in the report's band order. If this group is already
  // the first, there is nothing to do.
  std::vector<TBRGroup*> groups;
  for (TBRCustomBand* b : report->BandList())
    if (auto* g = dynamic_cast<TBRGroup*>(b); g && g->Master() == group->Master())
      groups.push_back(g);
  if (groups.empty() || groups.front() == group)
    return;
  // The chosen group goes in front and the others keep their order: with A, B, C, moving C gives
  // C, A, B.
  std::vector<TBRGroup*> order{group};
  for (TBRGroup* g : groups)
    if (g != group)
      order.push_back(g);
  // Each group out of the template and back in the new order: the
  // report nests a master's groups in the order of their owner's list.
  for (TBRGroup* g : order) {
    // Master and owner are read before the group leaves the report, and the master is set again
    // once it is back, so the group stays tied to its detail.
    TComponent* master = g->Master();
    TComponent* owner = g->Owner();
    g->SetParent(nullptr);
    if (owner) {
      owner->RemoveComponent(g);
      owner->InsertComponent(g);
    }
    g->SetParent(report);
    g->SetMaster(master);
  }
  reorderRows();
  FillGrid();
  Select(row->Index(), col);
  setModified();
}

void TMDEditForm::btn_ModifyRowClick(TObject*) {
  int r = CurRow();
  const int col = CurCol();
  while (r >= 0) {
    TZpdRow* row = model_->Rows()->Items(r);
    const int last = model_->Rows()->Count() - 1;
    const int result = EditComponent(0, row, r < last ? 2 : 1, r > 0 ? 2 : 1);
    if (result == 2)
      return;
    // A group's indent shifts the cells of the rows between it and its footer, so the whole grid
    // is refilled. For other rows the height and a repaint of that row are enough.
    if (row->BandType() == btGrp) {
      FillGrid();
    } else {
      applyRowHeight(r);
      repaintRow(r);
    }
    Select(r, col);
    setModified();
    if (result == 6 && r > 0)
      --r;
    else if (result == 7 && r < last)
      ++r;
    else
      return;
    Select(r, col);
  }
}

// ---- cells

bool TMDEditForm::refuseCovered(const TZpdCell* cell) {
  if (!cell || !cell->CoveringCell())
    return false;
  ShowMessageDlg(u8(SMDCoveredCell), mtError, MsgBtn(mbOK));
  return true;
}

// Only a cell without a data set gets one: that of the sub-detail band its row belongs to. A row
// without such a detail leaves the cell unchanged.
void TMDEditForm::giveDefaultDataSet(TZpdCell* cell) {
  if (cell->DataSetDef())
    return;
  TZpdRow* detail = cell->Row() ? cell->Row()->DetailRow() : nullptr;
  auto* band = detail ? dynamic_cast<TBRSubDetail*>(detail->Band()) : nullptr;
  if (band)
    cell->SetDataSetDef(band->DefDataSetDef());
}

// Keeps the column title in step with the field. If the title was "Price" like the old field,
// choosing Amount makes it "Amount"; an empty title is filled too, while a title such as "Unit
// price" stays because the user wrote it.
void TMDEditForm::applyCaptionRule(TZpdCell* cell, const QString& oldDesc) {
  if (cell->CellContentKind() != ckField && cell->CellContentKind() != ckRichTextField)
    return;
  TZpdRow* detail = cell->Row() ? cell->Row()->DetailRow() : nullptr;
  TZpdRow* header = detail ? detail->HeaderRow() : nullptr;
  if (!header || header == cell->Row())
    return;
  // With a header of several lines the title belongs in the lowest one, the one next to the data.
  if (TZpdRow* last = header->LastChildRow())
    header = last;
  if (cell->Index() >= header->Cells()->Count())
    return;
  TZpdCell* title = header->Cell(cell->Index());
  if (title->CellContentKind() == ckFixStr && (title->FixCap().isEmpty() || title->FixCap() == oldDesc)) {
    title->SetFixCap(cell->FieldDesc());
    repaintCell(header->Index(), title->Index());
  }
}

void TMDEditForm::btn_ModifyCellClick(TObject*) {
  int c = CurCol();
  TZpdRow* row = curRowItem();
  while (row && c >= 0) {
    TZpdCell* cell = row->Cell(c);
    if (refuseCovered(cell))
      return;
    giveDefaultDataSet(cell);
    // Description and span are read before the editor runs, because the cell is overwritten by it
    // and both old values are needed afterwards.
    const QString oldDesc = cell->FieldDesc();
    const int oldSpan = cell->ColSpan();
    const int last = model_->Cols()->Count() - 1;
    const int result = EditComponent(0, cell, c < last ? 2 : 1, c > 0 ? 2 : 1);
    if (result == 2)
      return;
    // A span above 1 before or after the edit changes how the neighbours look, since they become
    // covered or free again, so the whole row is painted. Going from 1 to 3 is one such case.
    if (cell->ColSpan() == oldSpan && oldSpan < 2)
      repaintCell(row->Index(), c);
    else
      repaintRow(row->Index());
    applyCaptionRule(cell, oldDesc);
    setModified();
    if (result == 6 && c > 0)
      --c;
    else if (result == 7 && c < last)
      ++c;
    else
      return;
    // Stepping may land on a covered cell; the next turn then shows the message and ends the
    // sequence.
    Select(row->Index(), c);
  }
}

void TMDEditForm::btn_ClearClick(TObject*) {
  TZpdCell* cell = curCellItem();
  if (!cell || refuseCovered(cell))
    return;
  // Read before the assignment, which replaces the span too. Clearing a wide cell uncovers its
  // neighbours, so the row is repainted.
  const int oldSpan = cell->ColSpan();
  cell->Assign(clipboard().blank);
  oldSpan > 1 ? repaintRow(CurRow()) : repaintCell(CurRow(), CurCol());
  setModified();
}

void TMDEditForm::btn_CopyClick(TObject*) {
  TZpdCell* cell = curCellItem();
  if (!cell)
    return;
  // Copying changes nothing in the set, so it does not mark it as modified, and a covered cell may
  // be copied as well.
  clipboard().cell->Assign(cell);
  clipboard().hasCell = true;
  UpdateClipboardButtons();
}

void TMDEditForm::btn_CutClick(TObject* sender) {
  TZpdCell* cell = curCellItem();
  // Checked before the copy, so that a refused cut leaves the clipboard as it was.
  if (!cell || refuseCovered(cell))
    return;
  btn_CopyClick(sender);
  btn_ClearClick(sender);
}

void TMDEditForm::btn_PasteClick(TObject* sender) {
  // The button is also enabled when only a row or a column was copied. A click on it then opens
  // the menu with the fitting commands; a call from the menu item simply ends.
  if (!clipboard().hasCell) {
    if (sender == btn_Paste && menu_Paste)
      menu_Paste->Popup(0, 0);
    return;
  }
  pasteCell(true);
}

void TMDEditForm::mi_PasteCellSpecClick(TObject*) {
  if (clipboard().hasCell)
    pasteCell(false);
}

// `whole` takes over the complete cell, otherwise just its appearance. The old and the new span
// both count for the repaint, as either can cover neighbours.
void TMDEditForm::pasteCell(bool whole) {
  TZpdCell* cell = curCellItem();
  if (!cell || refuseCovered(cell))
    return;
  const int oldSpan = cell->ColSpan();
  if (whole)
    cell->Assign(clipboard().cell);
  else
    cell->AssignAppearance(clipboard().cell);
  oldSpan > 1 || cell->ColSpan() > 1 ? repaintRow(CurRow()) : repaintCell(CurRow(), CurCol());
  setModified();
}

void TMDEditForm::mi_CopyRowClick(TObject*) {
  if (TZpdRow* row = curRowItem()) {
    // Rows are copied and pasted through AssignAppearance, while columns use Assign.
    clipboard().row->AssignAppearance(row);
    clipboard().hasRow = true;
    UpdateClipboardButtons();
  }
}

void TMDEditForm::mi_PasteRowClick(TObject*) {
  TZpdRow* row = curRowItem();
  if (!clipboard().hasRow || !row)
    return;
  row->AssignAppearance(clipboard().row);
  applyRowHeight(CurRow());
  repaintRow(CurRow());
  // The pasted height and margins have to reach the size boxes, which still show the old values.
  UpdateSelection();
  setModified();
}

void TMDEditForm::mi_CopyColClick(TObject*) {
  if (TZpdCol* col = curColItem()) {
    clipboard().col->Assign(col);
    clipboard().hasCol = true;
    UpdateClipboardButtons();
  }
}

void TMDEditForm::mi_PasteColClick(TObject*) {
  TZpdCol* col = curColItem();
  if (!clipboard().hasCol || !col)
    return;
  col->Assign(clipboard().col);
  applyColWidth(CurCol());
  repaintCol(CurCol());
  UpdateSelection();
  setModified();
}

void TMDEditForm::mi_ClearClipboardClick(TObject*) {
  // Only the flags are cleared; the copied items keep their content until the next copy overwrites
  // them.
  clipboard().hasCell = clipboard().hasCol = clipboard().hasRow = false;
  UpdateClipboardButtons();
}

// Refreshes this window's buttons alone. Prepare calls it too, so a new window starts with what an
// earlier one has copied.
void TMDEditForm::UpdateClipboardButtons() {
  const TMDClipboard& b = clipboard();
  btn_Paste->SetEnabled(b.any());
  mi_PasteCell->SetEnabled(b.hasCell);
  mi_PasteCellSpec->SetEnabled(b.hasCell);
  mi_PasteRow->SetEnabled(b.hasRow);
  mi_PasteCol->SetEnabled(b.hasCol);
  mi_ClearClipboard->SetEnabled(b.any());
}

// ---- save, preview, close

void TMDEditForm::btn_SaveClick(TObject*) {
  // The text goes to the dialog's current row. Should that call throw, the next line is not
  // reached and the set still counts as modified.
  if (auto* md = dynamic_cast<TMDDefDlg*>(dialog_))
    md->SaveContent(GetDfmText());
  btn_Save->SetEnabled(false);
}

void TMDEditForm::btn_PreviewClick(TObject*) {
  auto* copy = Create<TZpdMetaData>(nullptr, true);
  // BuildBands uses up the model it is called on, so the preview works on a copy. As the copy
  // comes from the model in memory, changes not yet saved are shown.
  copy->Assign(model_);
  copy->BiDiMode = model_->BiDiMode;
  // A second template is filled from the stored text for the preview, so the bands of `design_`
  // stay bound to the rows being edited.
  TPrnTemplate* tmpl = templateClass_(this, dialog_->DataDef);
  try {
    const QString desc = readTemplate_(tmpl);
    if (tmpl->Report) {
      tmpl->Report->DesignPreview = true;
      tmpl->Report->SetTemplateDesc(desc);
      tmpl->Report->ReportTitle = name_;
      tmpl->Report->SetColumnSetDesc(name_);
      copy->BuildBands(tmpl->Report);
      // Clearing the pointer hands over ownership; without it the copy would be freed a second
      // time below or in the handler.
      copy = nullptr;  // the build frees it
      if (ShowPreview)
        ShowPreview(tmpl);
      else
        tmpl->Report->Preview();
    }
  } catch (...) {
    if (copy)
      copy->Free();
    tmpl->Free();
    throw;
  }
  if (copy)
    copy->Free();
  tmpl->Free();
}

void TMDEditForm::btn_ExitClick(TObject*) { SetModalResult(mrCancel); }

void TMDEditForm::FormCloseQuery(TObject*, bool& canClose) {
  // Closing with OK, or without changes, asks nothing. Otherwise Yes saves and closes, No closes
  // and drops the changes, and any other answer keeps the window open.
  if (ModalResult() == mrOk || !Modified())
    return;
  switch (ShowMessageDlg(u8(SMDExitUnsaved), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel))) {
    case mrYes: btn_SaveClick(nullptr); break;
    case mrNo: break;
    default: canClose = false; break;
  }
}

// ---- drawing

double TMDEditForm::groupIndent(int row) const {
  std::vector<double> open;
  for (int i = 0; i < row && i < model_->Rows()->Count(); ++i) {
    const TZpdRow* r = model_->Rows()->Items(i);
    if (r->BandType() == btGrp)
      open.push_back(r->GrpIndentVal());
    else if (r->BandType() == btGrpFtr && !open.empty())
      open.pop_back();
  }
  double sum = 0;
  for (double v : open)
    sum += v;
  return sum;
}

void TMDEditForm::DrawCell(QPainter* p, int gridCol, int gridRow, const QRect& rect, bool selected) {
  // Every early return below has to restore the painter, as the grid goes on using it for the next
  // cell.
  p->save();
  const QColor highlight = QApplication::palette().highlight().color();
  if (gridRow == 0) {
    p->fillRect(rect, fixedColor);
    p->restore();
    return;
  }
  const int r = gridRow - 1;
  if (r >= model_->Rows()->Count()) {
    p->restore();
    return;
  }
  TZpdRow* row = model_->Rows()->Items(r);
  const bool rtl = sg_MetaData->BiDiMode() != bdLeftToRight;
  if (gridCol == 0) {
    p->fillRect(rect, selected ? highlight : fixedColor);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(7);
    p->setFont(f);
    p->setPen(labelColor);
    const QRect inner = rect.adjusted(3, MMToPixels(row->TopMargin()), -3, -MMToPixels(row->BottomMargin()));
    p->drawText(inner, Qt::TextWordWrap | (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, bandDesc(row));
    p->restore();
    return;
  }
  const int c = gridCol - 1;
  if (c >= model_->Cols()->Count() || c >= row->Cells()->Count()) {
    p->restore();
    return;
  }
  TZpdCol* col = model_->Cols()->Items(c);
  TZpdCell* cell = row->Cell(c);
  TZpdCell* covering = cell->CoveringCell();
  // 1, 2: row and cell colours.
  QColor rowBack = row->Enabled() ? ColorToQColor(row->Color()) : disabledColor;
  if (selected)
    rowBack = highlight;
  QColor cellBack = !cell->Enabled() ? disabledColor : cell->Transparent() ? rowBack : ColorToQColor(cell->Color());
  if (selected)
    cellBack = highlight;
  QRect box = rect;
  // 3: the row's frame; left and right edges on the outer columns only.
  const TZpdRowFrame* frame = row->Frame();
  const int fw = frame->Width() > 0 ? TenthsToPixels(frame->Width()) : 0;
  const int lastCol = model_->Cols()->Count() - 1;
  // The frame is drawn once around the whole row. In a right-to-left grid the last column stands
  // at the left edge, so it carries the left line and column 0 the right one.
  const bool visualLeft = rtl ? c == lastCol : c == 0, visualRight = rtl ? c == 0 : c == lastCol;
  auto edge = [&](TZpdFrameEdge e) { return fw > 0 && (frame->Edges() & (1u << e)); };
  QPen framePen(ColorToQColor(frame->Color()), fw, qtPen(frame->Style()));
  framePen.setCapStyle(Qt::FlatCap);
  if (edge(feTop)) {
    p->fillRect(QRect(box.left(), box.top(), box.width(), fw), ColorToQColor(frame->Color()));
    box.setTop(box.top() + fw);
  }
  if (edge(feBottom)) {
    // QRect counts its bottom pixel as inside. With rows 0 to 19 and a width of 2 the strip starts
    // at 18, and the box then ends at 17, so later painting does not cover the frame.
    p->fillRect(QRect(box.left(), box.bottom() - fw + 1, box.width(), fw), ColorToQColor(frame->Color()));
    box.setBottom(box.bottom() - fw);
  }
  if (edge(feLeft) && visualLeft) {
    p->fillRect(QRect(box.left(), box.top(), fw, box.height()), ColorToQColor(frame->Color()));
    box.setLeft(box.left() + fw);
  }
  if (edge(feRight) && visualRight) {
    p->fillRect(QRect(box.right() - fw + 1, box.top(), fw, box.height()), ColorToQColor(frame->Color()));
    box.setRight(box.right() - fw);
  }
  // 6: the inner area.
  QRect inner = box.adjusted(0, MMToPixels(row->TopMargin()), 0, -MMToPixels(row->BottomMargin()));
  inner.setLeft(inner.left() + MMToPixels(col->LeftMargin()));
  inner.setRight(inner.right() - MMToPixels(col->RightMargin()));
  if (col->GroupIndent()) {
    const int indent = MMToPixels(groupIndent(r));
    rtl ? inner.setRight(inner.right() - indent) : inner.setLeft(inner.left() + indent);
  }
  const TZpdCellLine *top = cell->TopLine(), *bottom = cell->BottomLine();
  const int topW = top->Exists() ? TenthsToPixels(top->Width()) : 0;
  const int bottomW = bottom->Exists() ? TenthsToPixels(bottom->Width()) : 0;
  // Room for the lines is taken from the inner area before the background is painted; the lines
  // are later drawn into these strips. A covered cell shows no lines and keeps its area whole.
  if (!covering)
    inner.adjust(0, topW, 0, -bottomW);
  // 7: the background.
  if (covering) {
    // A covered cell takes the colour it is shown in, or the row's when the covering cell is
    // transparent, and the hatching marks it as not editable.
    QColor under = selected ? highlight : ColorToQColor(cell->ShownColor());
    if (!selected && covering->Transparent())
      under = rowBack;
    p->fillRect(box, under);
    p->fillRect(box, QBrush(selected ? Qt::white : hatchColor, Qt::DiagCrossPattern));
  } else if (cell->ExpandCellMargins()) {
    p->fillRect(box, cellBack);
  } else {
    p->fillRect(box, rowBack);
    p->fillRect(inner, cellBack);
  }
  // 4: the vertical separator on the side of the previous column.
  if (c > 0 && !covering) {
    const TZpdMDVLine* vline = model_->VLine();
    // A cell can force the separator; with the default state the set's common separator decides.
    // Width, colour and style come from the common one in both cases.
    const bool draw = cell->VLineState() == cvDraw || (cell->VLineState() == cvDefault && vline->Exists());
    const int w = TenthsToPixels(vline->Width());
    if (draw && w > 0 && vline->Style() != psClear) {
      QPen pen(ColorToQColor(vline->Color()), w, qtPen(vline->Style()));
      pen.setCapStyle(Qt::FlatCap);
      p->setPen(pen);
      // The previous column lies to the right in a right-to-left grid. Half the width moves the
      // pen's centre inwards, so a thick line stays inside the cell.
      const int x = rtl ? box.right() - w / 2 : box.left() + w / 2;
      p->drawLine(x, box.top(), x, box.bottom());
    }
  }
  // 5: a line break after the column.
  if (col->LineBreak()) {
    const int x = rtl ? box.left() : box.right() - 1;
    p->fillRect(QRect(x, box.top(), 2, box.height()), Qt::red);
  }
  if (!covering) {
    // 8: the top and bottom lines, then the text.
    auto line = [&](const TZpdCellLine* l, int w, bool atTop) {
      if (!l->Exists() || w <= 0 || l->Style() == psClear)
        return;
      const QRect across = cell->ExpandCellMargins() ? box : inner;
      // With expanded margins the line runs along the box's edge. Otherwise it lies just outside
      // `inner`, in the strip set aside above: after a top line of 2 pixels it starts at
      // inner.top() - 2.
      const int y = cell->ExpandCellMargins() ? (atTop ? box.top() : box.bottom() - w + 1)
                                              : (atTop ? inner.top() - w : inner.bottom() + 1);
      QPen pen(ColorToQColor(l->Color()), w, qtPen(l->Style()));
      pen.setCapStyle(Qt::FlatCap);
      p->setPen(pen);
      p->drawLine(across.left(), y + w / 2, across.right(), y + w / 2);
    };
    line(top, topW, true);
    line(bottom, bottomW, false);
    const QRect textBox = inner.adjusted(MMToPixels(cell->CellLeftMargin()), MMToPixels(cell->CellTopMargin()),
                                         -MMToPixels(cell->CellRightMargin()), -MMToPixels(cell->CellBottomMargin()));
    // 9: the font.
    const TFont* font = !cell->ParentFont() ? cell->Font() : !row->ParentFont() ? row->Font() : model_->ModelFont();
    p->setFont(font->ToQFont());
    p->setPen(selected ? QApplication::palette().highlightedText().color() : ColorToQColor(font->Color()));
    // 10: direction, alignment, wrapping, ellipsis.
    const bool textRtl = cell->ParentBiDiMode() ? model_->IsRightToLeft() : cell->BiDiMode() != bdLeftToRight;
    Qt::Alignment align = Qt::AlignVCenter;
    switch (cell->Alignment()) {
      case taCenter: align |= Qt::AlignHCenter; break;
      case taRightJustify: align |= textRtl ? Qt::AlignLeft : Qt::AlignRight; break;
      default: align |= textRtl ? Qt::AlignRight : Qt::AlignLeft; break;
    }
    // Memo text wraps whatever the cell's setting says.
    const bool wrap = cell->WordWrap() || cell->CellContentKind() == ckExprMemo;
    const QString text = MDCellText(cell);
    p->setLayoutDirection(textRtl ? Qt::RightToLeft : Qt::LeftToRight);
    if (wrap) {
      p->drawText(textBox, int(align) | Qt::TextWordWrap, text);
    } else {
      // Margins can be wider than the cell and make the text box's width negative, so the width is
      // kept at 0 or more.
      const QString shown = p->fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, textBox.width()));
      p->drawText(textBox, int(align) | Qt::TextSingleLine, shown);
    }
  }
  p->restore();
}
