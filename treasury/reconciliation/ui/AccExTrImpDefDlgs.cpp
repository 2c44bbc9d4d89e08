/*
 * Lets the user edit one import definition and try it on a sample file. The main dialog loads the
 * definition into its controls, shows its columns in a frame, and opens a second dialog for a
 * single column. Source positions can also be set by dragging from the preview onto the column
 * list: a grid column for DBF and delimited files, a text selection for fixed-width ones. Column
 * edits, drops and amount kind changes go into the definition at once, while the name and the
 * other options are written by TakeValues. The loading flag keeps the click handlers quiet while
 * LoadDef fills the controls.
 */
#include "treasury/reconciliation/ui/AccExTrImpDefDlgs.h"

#include "client/ui/MessageDlg.h"
#include "fileio/BaseDBFMngr.h"
#include "fileio/CodeConvertor.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "treasury/reconciliation/ui/AccExTrImpDef.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

#include <QFileInfo>
#include <QTextCursor>

VIVUR_DEFINE_CLASS(TAccExTrImpDefFieldDlg, TForm, CreatableFactory<TAccExTrImpDefFieldDlg>(),
                   [](TClassBuilder<TAccExTrImpDefFieldDlg>&) {})
VIVUR_DEFINE_CLASS(TAccExTrImpDefFieldsFrame, TLocalCDSFrame, nullptr, [](TClassBuilder<TAccExTrImpDefFieldsFrame>&) {})
VIVUR_DEFINE_CLASS(TAccExTrImpDefDlg, TForm, CreatableFactory<TAccExTrImpDefDlg>(),
                   [](TClassBuilder<TAccExTrImpDefDlg>& b) {
                     b.Method("rg_SourceKindClick", &TAccExTrImpDefDlg::rg_SourceKindClick);
                     b.Method("rg_TextSepKindClick", &TAccExTrImpDefDlg::rg_TextSepKindClick);
                     b.Method("rg_AmountKindClick", &TAccExTrImpDefDlg::rg_AmountKindClick);
                     b.Method("FormCloseQuery", &TAccExTrImpDefDlg::FormCloseQuery);
                     b.Method("btn_FilePreviewClick", &TAccExTrImpDefDlg::btn_FilePreviewClick);
                   })

namespace {

QString ud(const char* s) { return QString::fromUtf8(s); }

// Read from its first character: Y M D, Y D M, M Y D, M D Y, D M Y, D Y M.
const char* const kDateOrderCaptions[] = {"روز/ماه/سال", "ماه/روز/سال", "روز/سال/ماه",
                                          "سال/روز/ماه", "سال/ماه/روز", "ماه/سال/روز"};
// Shown enclosed: double quotes, single quotes, braces, parentheses,
// brackets, angle brackets.
const char* const kQuoteItems[] = {"\"...\"", "'...'", "{...}", "(...)", "[...]", "<...>"};
constexpr quint16 kVkEscape = 27, kVkF2 = 113;
constexpr int kSkipMax = 100;

bool isNumberType(TFieldType t) { return t == TFieldType::ftInteger || t == TFieldType::ftBCD; }
// DBF is the kind left out: skipped lines and quoting have no meaning for it.
bool isTextKind(int sourceKind) { return sourceKind == iskDelimitedText || sourceKind == iskFixedText; }

TSpinEdit* placeSpin(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int max) {
  auto* se = PlaceControl<TSpinEdit>(owner, parent, name, left, top, 70, 24);
  se->SetMinValue(0);
  se->SetMaxValue(max);
  return se;
}

}  // namespace

QString AccExTrPreviewLine(const QByteArray& line, int charCode) { return ImpDefPreviewLine(line, charCode); }

QStringList AccExTrSampleLines(const QStringList& lines, int topSkip, int rowSkip) {
  return ImpDefSampleLines(lines, topSkip, rowSkip);
}

QString AccExTrDateOrderCaption(int dateOrder) {
  // An unknown order gives an empty caption instead of an error, so the remark of such a column
  // can still be shown.
  if (dateOrder < 0 || dateOrder >= int(std::size(kDateOrderCaptions)))
    return QString();
  return ud(kDateOrderCaptions[dateOrder]);
}

QString AccExTrSourceCell(const TAccExTrImpDefField& field, int sourceKind) {
  // Zero marks a column as unmapped and leaves the cell empty. Fixed-width text is judged by the
  // length, the other kinds by the index, so a column with SrcIndex 3 and SrcLen 0 shows 3 for a
  // delimited file and nothing for a fixed one.
  if (sourceKind == iskFixedText)
    return field.SrcLen != 0 ? Format(ud(SAccExTrSrcStartLenCell), {field.SrcStart, field.SrcLen}) : QString();
  return field.SrcIndex != 0 ? Format(ud(SAccExTrSrcIndexCell), {field.SrcIndex}) : QString();
}

QString AccExTrFieldRemark(const TAccExTrImpDefField& field) {
  // The column type decides which options are worth a remark. A date gets its order and then one
  // addition for each option set; options of another type that happen to be set are not shown.
  if (field.DataType == TFieldType::ftDateTime) {
    QString r = Format(ud("فرمت تاريخ: %s"), {AccExTrDateOrderCaption(field.DateOrder)});
    if (field.FourDigitYear)
      r += QStringLiteral(" - ") + ud("سال چهار رقمي");
    if (field.DateHasSep)
      r += QStringLiteral(" - ") + ud("همراه علامت جداکننده");
    if (field.LatinDate)
      r += QStringLiteral(" ") + ud("(ميلادي)");
    return r;
  }
  // This column is a boolean, so it would miss the number test below; without a true value there
  // is nothing to say about it.
  if (field.AccFieldNum() == afnIsCre)
    return field.TrueValue.isEmpty() ? QString() : ud("عبارت معادل \"بستانکار\": ") + field.TrueValue;
  if (isNumberType(field.DataType) && field.ParanthesisNeg)
    return ud("اعداد منفي داخل پرانتز");
  return QString();
}

// ---- TAccExTrImpDefFieldDlg ----

void TAccExTrImpDefFieldDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 470, height = 370;
  SetDialogFrame(this, width, height);
  SetCaption(ud("تدوين يک فيلد"));
  lbl_DstField = PlaceCaptioned<TLabel>(this, this, "lbl_DstField", "نام فيلد مقصد:", 340, 14, 120);
  lbl_DstFieldName = PlaceControl<TLabel>(this, this, "lbl_DstFieldName", 120, 14, 210, 20);
  lbl_SrcIndex = PlaceCaptioned<TLabel>(this, this, "lbl_SrcIndex", "انديس فيلد:", 340, 46, 120);
  se_SrcIndex = placeSpin(this, this, "se_SrcIndex", 260, 44, 9999);
  lbl_SrcStart = PlaceCaptioned<TLabel>(this, this, "lbl_SrcStart", "محل شروع فيلد:", 340, 78, 120);
  se_SrcStart = placeSpin(this, this, "se_SrcStart", 260, 76, 9999);
  lbl_SrcLen = PlaceCaptioned<TLabel>(this, this, "lbl_SrcLen", "طول فيلد:", 170, 78, 80);
  se_SrcLen = placeSpin(this, this, "se_SrcLen", 90, 76, 9999);

  gb_Date = PlaceControl<TGroupBox>(this, this, "gb_Date", 10, 108, 450, 136);
  lbl_DateOrder = PlaceCaptioned<TLabel>(this, gb_Date, "lbl_DateOrder", "فرمت تاريخ:", 340, 22, 100);
  cmb_DateOrder = PlaceControl<TComboBox>(this, gb_Date, "cmb_DateOrder", 200, 20, 130, 24);
  cmb_DateOrder->SetStyle(csDropDownList);
  // The item position is the DateOrder value itself, as LoadField and SaveField pass it through
  // unchanged; reordering the captions would change the meaning of stored definitions.
  for (const char* c : kDateOrderCaptions)
    cmb_DateOrder->Items()->Add(ud(c));
  ck_FourDigitYear = PlaceCaptioned<TCheckBox>(this, gb_Date, "ck_FourDigitYear",
                                               "سال به صورت چهار رقمي در فايل ذخيره شده است.", 10, 52, 430);
  ck_DateHasSep = PlaceCaptioned<TCheckBox>(this, gb_Date, "ck_DateHasSep", "در عبارت تاريخ علامت جداکننده وجود دارد.",
                                            10, 78, 430);
  ck_LatinDate = PlaceCaptioned<TCheckBox>(this, gb_Date, "ck_LatinDate", "سال به صورت ميلادي در فايل ذخيره شده است.",
                                           10, 104, 430);

  lbl_TrueValue = PlaceCaptioned<TLabel>(this, this, "lbl_TrueValue", "عبارت معادل مقدار \"بستانکار\"", 260, 256, 200);
  edt_TrueValue = PlaceControl<TEdit>(this, this, "edt_TrueValue", 100, 254, 150, 24);
  ck_ParanthesisNeg = PlaceCaptioned<TCheckBox>(
      this, this, "ck_ParanthesisNeg", "مقدار عددي منفي فيلد با قرار دادن عدد در بين دو پرانتز نمايش داده شده اند.", 10,
      290, 450);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
}

void TAccExTrImpDefFieldDlg::LoadField(const TAccExTrImpDefField& field, int sourceKind) {
  // Kept for SaveField, which has to know which of the two mappings was open for editing.
  sourceKind_ = sourceKind;
  lbl_DstFieldName->SetCaption(field.Caption());
  se_SrcIndex->SetValue(field.SrcIndex);
  se_SrcStart->SetValue(field.SrcStart);
  se_SrcLen->SetValue(field.SrcLen);
  cmb_DateOrder->SetItemIndex(field.DateOrder);
  ck_FourDigitYear->SetChecked(field.FourDigitYear);
  ck_DateHasSep->SetChecked(field.DateHasSep);
  ck_LatinDate->SetChecked(field.LatinDate);
  edt_TrueValue->SetText(field.TrueValue);
  ck_ParanthesisNeg->SetChecked(field.ParanthesisNeg);

  // Every control is filled above, even those disabled from here on. SaveField reads the date,
  // true value and parenthesis controls whatever the column type, so an unfilled one would
  // overwrite the stored option.
  const bool fixed = sourceKind == iskFixedText;
  for (TControl* c : std::initializer_list<TControl*>{lbl_SrcIndex, se_SrcIndex})
    c->SetEnabled(!fixed);
  for (TControl* c : std::initializer_list<TControl*>{lbl_SrcStart, se_SrcStart, lbl_SrcLen, se_SrcLen})
    c->SetEnabled(fixed);
  const bool date = field.DataType == TFieldType::ftDateTime;
  for (TControl* c : std::initializer_list<TControl*>{gb_Date, lbl_DateOrder, cmb_DateOrder, ck_FourDigitYear,
                                                      ck_DateHasSep, ck_LatinDate})
    c->SetEnabled(date);
  // Only the debit or credit indicator needs a text that stands for credit; the plain amount
  // columns do not.
  const bool kind = field.AccFieldNum() == afnIsCre;
  lbl_TrueValue->SetEnabled(kind);
  edt_TrueValue->SetEnabled(kind);
  ck_ParanthesisNeg->SetEnabled(isNumberType(field.DataType));
}

void TAccExTrImpDefFieldDlg::SaveField(TAccExTrImpDefField& field) const {
  // Only the mapping of the current file kind is written. The other one stays in the column, so a
  // user who switches from fixed to delimited text and back finds the old start and length again.
  if (sourceKind_ == iskFixedText) {
    field.SrcStart = se_SrcStart->Value();
    field.SrcLen = se_SrcLen->Value();
  } else {
    field.SrcIndex = se_SrcIndex->Value();
  }
  // A list with nothing selected gives -1, which is stored as 0, the first order.
  field.DateOrder = std::max(0, cmb_DateOrder->ItemIndex());
  field.FourDigitYear = ck_FourDigitYear->Checked();
  field.DateHasSep = ck_DateHasSep->Checked();
  field.LatinDate = ck_LatinDate->Checked();
  field.TrueValue = edt_TrueValue->GetText();
  field.ParanthesisNeg = ck_ParanthesisNeg->Checked();
}

bool TAccExTrImpDefFieldDlg::Execute(TAccExTrImpDefField& field, int sourceKind) {
  return RunDialog<TAccExTrImpDefFieldDlg>([&](TAccExTrImpDefFieldDlg* d) { d->LoadField(field, sourceKind); },
                                           [&](TAccExTrImpDefFieldDlg* d) { d->SaveField(field); });
}

// ---- TAccExTrImpDefFieldsFrame ----

void TAccExTrImpDefFieldsFrame::AfterConstruction() {
  TLocalCDSFrame::AfterConstruction();
  lbl_Local->SetCaption(ud("فيلدها"));
  // The columns follow the amount kind: none is added, copied, moved or
  // deleted by hand.
  for (TToolButton* b : {btn_Add, btn_Insert, btn_Delete, btn_Copy, btn_Sep1, btn_MoveUp, btn_MoveDown})
    if (b)
      b->SetVisible(false);
  btn_Edit->SetHint(ud("اصلاح فيلد تحت مکاننما"));
  // ItemToRecord fills these fields by name and the grid columns below refer to them by name, so a
  // rename has to be made in all three places.
  SetLocalFields({{QStringLiteral("fld_DstField"), TFieldType::ftWideString, 60},
                  {QStringLiteral("fld_Source"), TFieldType::ftWideString, 60},
                  {QStringLiteral("fld_Remarks"), TFieldType::ftWideString, 255}});
  // The position of the source column matters: LoadFields changes the heading of column 1, and the
  // dialog's fieldAtSourceCell accepts drops on column 1 alone.
  AddListColumns({{"fld_DstField", "فيلد مقصد", 150},
                  {"fld_Source", SAccExTrSrcIndexTitle, 140},
                  {"fld_Remarks", "ملاحظات", 300}});
}

void TAccExTrImpDefFieldsFrame::LoadFields(TCollection* fields, int sourceKind) {
  // Set before the rows are loaded, because ItemToRecord uses it to choose between an index and a
  // start with length.
  SourceKind = sourceKind;
  if (dbg_ExprVars->Columns()->Count() > 1)
    dbg_ExprVars->Columns()->Items(1)->Title()->SetCaption(
        ud(sourceKind == iskFixedText ? SAccExTrSrcStartLenTitle : SAccExTrSrcIndexTitle));
  LoadCollection(fields);
}

void TAccExTrImpDefFieldsFrame::ItemToRecord(TCollectionItem* item) {
  const auto& field = *static_cast<TAccExTrImpDefField*>(item);
  LocalCDS()->FieldByName(QStringLiteral("fld_DstField"))->SetAsString(field.Caption());
  LocalCDS()->FieldByName(QStringLiteral("fld_Source"))->SetAsString(AccExTrSourceCell(field, SourceKind));
  LocalCDS()->FieldByName(QStringLiteral("fld_Remarks"))->SetAsString(AccExTrFieldRemark(field));
}

int TAccExTrImpDefFieldsFrame::EditItem(TCollectionItem* item, int, int) {
  // The dialog works on the collection item itself, so after OK the definition already holds the
  // new values; the result only tells the list which way the edit ended.
  return TAccExTrImpDefFieldDlg::Execute(*static_cast<TAccExTrImpDefField*>(item), SourceKind) ? mrOk : mrCancel;
}

// ---- TAccExTrImpDefDlg ----

TAccExTrImpDefDlg::TAccExTrImpDefDlg(TComponent* owner)
    : TForm(owner), previewCDS_(std::make_unique<TClientDataSet>()) {}

TAccExTrImpDefDlg::~TAccExTrImpDefDlg() {
  // The dataset is a member and is destroyed before the base class destructor runs. Detaching it
  // here keeps the data source from pointing at a dead dataset. The check covers a dialog
  // destroyed before AfterConstruction had created the data source.
  if (PreviewDSrc)
    PreviewDSrc->SetDataSet(nullptr);
}

void TAccExTrImpDefDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 640, height = 760;
  SetDialogFrame(this, width, height);
  SetCaption(ud(SAccExTrImpDefDlgCaption));
  // The form gets the keys before the focused control does, which is what lets FormKeyDown handle
  // F2 and Escape from any field.
  SetKeyPreview(true);
  lbl_DefName = PlaceCaptioned<TLabel>(this, this, "lbl_DefName", "نام شيوه فراخواني: ", 500, 14, 130);
  edt_DefName = PlaceControl<TEdit>(this, this, "edt_DefName", 200, 12, 290, 24);

  rg_SourceKind = PlaceControl<TRadioGroup>(this, this, "rg_SourceKind", 430, 44, 200, 96);
  rg_SourceKind->SetCaption(ud(" فرمت فايل "));
  // In this group and the two that follow, the item index is stored as the definition's value, so
  // the order of the captions must match the numbers: the fourth amount caption is kind 3, credit
  // positive.
  for (const char* c : {"DBF", "متن با جداكننده", "متن با ستونهاي ثابت"})
    rg_SourceKind->Items()->Add(ud(c));
  rg_CharCode = PlaceControl<TRadioGroup>(this, this, "rg_CharCode", 220, 44, 200, 96);
  rg_CharCode->SetCaption(ud(" متن فارسي "));
  rg_CharCode->SetColumns(2);
  for (const char* c : {"ويندوز", "ايران سيستم", "پانيذ", "سايه"})
    rg_CharCode->Items()->Add(ud(c));
  rg_AmountKind = PlaceControl<TRadioGroup>(this, this, "rg_AmountKind", 10, 44, 200, 116);
  rg_AmountKind->SetCaption(ud(" مبالغ در فايل "));
  for (const char* c : {"بدهكار و بستانكار", "مبلغ و نوع مبلغ", "مبلغ بدهكار مثبت", "مبلغ بستانكار مثبت"})
    rg_AmountKind->Items()->Add(ud(c));

  rg_TextSepKind = PlaceControl<TRadioGroup>(this, this, "rg_TextSepKind", 430, 146, 200, 70);
  rg_TextSepKind->SetCaption(ud(" جداكننده ستونها "));
  for (const char* c : {"TAB", "علامت دلخواه"})
    rg_TextSepKind->Items()->Add(ud(c));
  lbl_TextSep = PlaceCaptioned<TLabel>(this, this, "lbl_TextSep", "علامت جداكننده: ", 320, 150, 100);
  cmb_TextSep = PlaceControl<TComboBox>(this, this, "cmb_TextSep", 250, 148, 60, 24);
  // An editable list: the items are suggestions, and another separator can be typed.
  cmb_TextSep->SetStyle(csDropDown);
  for (const char* c : {",", " ", "-", "_"})
    cmb_TextSep->Items()->Add(ud(c));
  cmb_TextSep->SetText(QStringLiteral(","));

  lbl_TopSkip = PlaceCaptioned<TLabel>(this, this, "lbl_TopSkip", "تعداد سطر اضافي در ابتداي فايل: ", 400, 226, 230);
  se_TopSkip = placeSpin(this, this, "se_TopSkip", 320, 224, kSkipMax);
  lbl_BottomSkip =
      PlaceCaptioned<TLabel>(this, this, "lbl_BottomSkip", "تعداد سطر اضافي در انتهاي فايل: ", 400, 256, 230);
  se_BottomSkip = placeSpin(this, this, "se_BottomSkip", 320, 254, kSkipMax);
  lbl_RowSkip = PlaceCaptioned<TLabel>(this, this, "lbl_RowSkip", "تعداد سطر اضافي در بين دادهها: ", 400, 286, 230);
  se_RowSkip = placeSpin(this, this, "se_RowSkip", 320, 284, kSkipMax);

  ck_RTLText = PlaceCaptioned<TCheckBox>(this, this, "ck_RTLText", "عبارتهاي فارسي به صورت راست به چپ نوشته شدهاند", 10,
                                         196, 300);
  ck_QuotedText =
      PlaceCaptioned<TCheckBox>(this, this, "ck_QuotedText", "متنها در علائم مقابل قرار داده شدهاند", 80, 226, 230);
  cmb_QuotedText = PlaceControl<TComboBox>(this, this, "cmb_QuotedText", 10, 224, 64, 24);
  cmb_QuotedText->SetStyle(csDropDownList);
  for (const char* c : kQuoteItems)
    cmb_QuotedText->Items()->Add(ud(c));
  cmb_QuotedText->SetItemIndex(0);

  lbl_FilePath = PlaceCaptioned<TLabel>(this, this, "lbl_FilePath", "نام و مسير فايل نمونه: ", 500, 320, 130);
  ed_FilePath = PlaceControl<TEdit>(this, this, "ed_FilePath", 170, 318, 320, 24);
  sbtn_OpenFile = PlaceControl<TButton>(this, this, "sbtn_OpenFile", 136, 318, 28, 24);
  sbtn_OpenFile->SetCaption(QStringLiteral("..."));
  // The filter follows the file kind selected at the moment of the click. The guard frees the file
  // dialog on cancel and on an exception too, rather than leaving it to the form.
  sbtn_OpenFile->OnClick = [this](TObject*) {
    auto* open = Create<TOpenDialog>(this);
    struct Guard {
      TOpenDialog* d;
      ~Guard() { d->Free(); }
    } guard{open};
    open->SetFilter(rg_SourceKind->ItemIndex() == iskDBF ? QStringLiteral("DBF|*.dbf|*.*|*.*")
                                                         : QStringLiteral("TXT|*.txt|*.*|*.*"));
    open->SetFileName(ed_FilePath->GetText());
    if (open->Execute(this))
      ed_FilePath->SetText(open->FileName());
  };
  btn_FilePreview = PlaceControl<TButton>(this, this, "btn_FilePreview", 10, 318, 120, 24);
  btn_FilePreview->SetCaption(ud("پيش نمايش فايل"));

  FieldsFrame = MakeControl<TAccExTrImpDefFieldsFrame>(this, this, QStringLiteral("FieldsFrame"));
  FieldsFrame->SetBounds(10, 350, width - 20, 210);
  btn_FilePreview->OnClick = [this](TObject* s) { btn_FilePreviewClick(s); };

  PreviewDSrc = Create<TDataSource>(this);
  PreviewDSrc->SetName(QStringLiteral("PreviewDSrc"));
  dbg_Preview = PlaceControl<TDBGrid>(this, this, "dbg_Preview", 10, 568, width - 20, 140);
  dbg_Preview->SetReadOnly(true);
  dbg_Preview->SetBiDiMode(bdLeftToRight);
  // Takes the same rectangle as the grid above. ClearPreview hides both and a preview then shows
  // one of them.
  mem_Preview = PlaceControl<TMemo>(this, this, "mem_Preview", 10, 568, width - 20, 140);
  mem_Preview->SetReadOnly(true);
  mem_Preview->SetWordWrap(false);
  mem_Preview->SetScrollBars(ssBoth);
  mem_Preview->SetBiDiMode(bdLeftToRight);
  // A monospaced font makes the columns of a fixed-width file line up, so a selection can be
  // judged by eye.
  mem_Preview->Font()->SetName(QStringLiteral("Courier New"));
  // Needs the data source, the grid and the memo, so it cannot move above their creation; the
  // wiring after it also needs the grid of FieldsFrame.
  ClearPreview();
  wireDragAndDrop();

  AddOkCancel(this, width, height, btn_Save, btn_Cancel);
  btn_Save->SetName(QStringLiteral("btn_Save"));
  btn_Save->SetBounds(width - 210, height - 38, 200, 28);
  btn_Save->SetCaption(ud("ذخيره شيوه فراخواني(F2)"));
  btn_Cancel->SetBounds(width - 314, height - 38, 96, 28);

  rg_SourceKind->OnClick = [this](TObject* s) { rg_SourceKindClick(s); };
  rg_TextSepKind->OnClick = [this](TObject* s) { rg_TextSepKindClick(s); };
  rg_AmountKind->OnClick = [this](TObject* s) { rg_AmountKindClick(s); };
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
  OnKeyDown = [this](TObject* s, quint16& key, TShiftState shift) { FormKeyDown(s, key, shift); };
  SetActiveControl(edt_DefName);
}

void TAccExTrImpDefDlg::LoadDef(TAccExTrImpDef* def) {
  Def = def;
  // Setting a radio group may run its click handler. Without the flag, the handler of the source
  // kind would call KeepFieldsInShape, which copies the amount group's index into the definition
  // before that group has been loaded, and so loses the stored kind.
  loading_ = true;
  rg_SourceKind->SetItemIndex(def->SourceKind);
  if (def->SourceKind == iskDelimitedText) {
    // A tab has its own radio item; any other separator goes into the edit list under the second
    // item.
    const bool tab = def->TextSep == QStringLiteral("\t");
    rg_TextSepKind->SetItemIndex(tab ? 0 : 1);
    if (!tab)
      cmb_TextSep->SetText(def->TextSep);
  } else {
    rg_TextSepKind->SetItemIndex(1);
  }
  rg_CharCode->SetItemIndex(def->CharCode);
  rg_AmountKind->SetItemIndex(def->AmountKind);
  edt_DefName->SetText(def->InstanceName);
  // For DBF the skip and quoting controls keep their initial values, and TakeValues does not write
  // them back.
  if (isTextKind(def->SourceKind)) {
    se_TopSkip->SetValue(def->TopSkip);
    se_BottomSkip->SetValue(def->BottomSkip);
    se_RowSkip->SetValue(def->RowSkip);
    ck_QuotedText->SetChecked(def->QuotedText != 0);
    if (def->QuotedText != 0)
      cmb_QuotedText->SetItemIndex(def->QuotedText - 1);
  }
  ck_RTLText->SetChecked(def->RTLText);
  loading_ = false;
  // The handlers were held off during loading, so their work is done once here, with all groups
  // set.
  UpdateEnabling();
  KeepFieldsInShape();
}

void TAccExTrImpDefDlg::TakeValues() {
  Def->SourceKind = std::max(0, rg_SourceKind->ItemIndex());
  // For the other file kinds the definition keeps the separator it had.
  if (Def->SourceKind == iskDelimitedText)
    Def->TextSep = rg_TextSepKind->ItemIndex() == 0 ? QStringLiteral("\t") : cmb_TextSep->GetText();
  Def->CharCode = std::max(0, rg_CharCode->ItemIndex());
  Def->AmountKind = std::max(0, rg_AmountKind->ItemIndex());
  Def->InstanceName = edt_DefName->GetText();
  if (isTextKind(Def->SourceKind)) {
    Def->TopSkip = se_TopSkip->Value();
    Def->BottomSkip = se_BottomSkip->Value();
    Def->RowSkip = se_RowSkip->Value();
    // Zero means no quoting, so the list position is stored one higher: single quotes are item 1
    // and are stored as 2, and LoadDef takes the one off again.
    Def->QuotedText = ck_QuotedText->Checked() ? cmb_QuotedText->ItemIndex() + 1 : 0;
  }
  Def->RTLText = ck_RTLText->Checked();
}

void TAccExTrImpDefDlg::CheckInput() const {
  // A name of blanks counts as missing. The trimming serves this test only; TakeValues stores the
  // text as typed.
  if (edt_DefName->GetText().trimmed().isEmpty())
    throw Exception(ud(SAccExTrImpDefNoName));
}

void TAccExTrImpDefDlg::UpdateEnabling() {
  const int kind = rg_SourceKind->ItemIndex();
  const bool delimited = kind == iskDelimitedText;
  rg_TextSepKind->SetEnabled(delimited);
  // The separator text needs both conditions: with TAB selected, or with a file that is not
  // delimited, it is disabled.
  const bool custom = delimited && rg_TextSepKind->ItemIndex() == 1;
  lbl_TextSep->SetEnabled(custom);
  cmb_TextSep->SetEnabled(custom);
  const bool text = isTextKind(kind);
  for (TControl* c : std::initializer_list<TControl*>{ck_QuotedText, cmb_QuotedText, lbl_TopSkip, se_TopSkip,
                                                      lbl_BottomSkip, se_BottomSkip, lbl_RowSkip, se_RowSkip})
    c->SetEnabled(text);
  ck_RTLText->SetEnabled(true);
}

void TAccExTrImpDefDlg::KeepFieldsInShape() {
  // There is no definition until LoadDef has run.
  if (!Def)
    return;
  // The definition shapes its columns by its own AmountKind, so the selected kind is written
  // first. Going from kind 0 to kind 2 replaces the debit and credit columns by a single one, and
  // the list goes from eight rows to seven.
  Def->AmountKind = std::max(0, rg_AmountKind->ItemIndex());
  Def->KeepFieldsInShape();
  FieldsFrame->LoadFields(Def->Fields(), std::max(0, rg_SourceKind->ItemIndex()));
}

void TAccExTrImpDefDlg::rg_SourceKindClick(TObject*) {
  if (loading_)
    return;
  // The file kind decides which options apply and also how the source column is headed and filled,
  // so the rows are reloaded too.
  UpdateEnabling();
  KeepFieldsInShape();
}

void TAccExTrImpDefDlg::rg_TextSepKindClick(TObject*) {
  if (!loading_)
    UpdateEnabling();
}

void TAccExTrImpDefDlg::rg_AmountKindClick(TObject*) {
  // Only the columns depend on the amount kind; no control is enabled or disabled by it.
  if (!loading_)
    KeepFieldsInShape();
}

void TAccExTrImpDefDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // A close without OK asks whether to save. No closes without checking the input and leaves the
  // modal result as it is; Yes falls through to the same check that the save button gets.
  if (ModalResult() != mrOk) {
    const int answer =
        ShowMessageDlg(ud(SAccExTrImpDefConfirmSave), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel));
    if (answer == mrNo) {
      CanClose = true;
      return;
    }
    // Everything except Yes and No, such as Cancel, keeps the dialog open.
    if (answer != mrYes) {
      CanClose = false;
      return;
    }
  }
  CanClose = RunDialogCheck([this] { CheckInput(); });
  // Turns a close answered with Yes into an OK, so that the caller treats it as a save.
  if (CanClose)
    SetModalResult(mrOk);
}

void TAccExTrImpDefDlg::FormKeyDown(TObject*, quint16& Key, TShiftState Shift) {
  // Combinations with Shift, Ctrl or Alt are left to the focused control.
  if (Shift != TShiftState())
    return;
  if (Key == kVkF2) {
    // Zero marks the key as used, so the focused control does not act on it as well.
    Key = 0;
    btn_Save->Click();
  } else if (Key == kVkEscape) {
    Key = 0;
    // Any result but mrOk makes FormCloseQuery ask its question, so Escape does not silently drop
    // the changes.
    SetModalResult(mrCancel);
  }
}

QString TAccExTrImpDefDlg::ShownTextSep() const {
  // Reads the controls, as the definition's TextSep is not updated before TakeValues and the
  // preview must follow what is on screen.
  return rg_TextSepKind->ItemIndex() == 0 ? QStringLiteral("\t") : cmb_TextSep->GetText();
}

void TAccExTrImpDefDlg::ClearPreview() {
  // The data source lets go of the dataset before it is closed, so the grid does not follow the
  // closing.
  PreviewDSrc->SetDataSet(nullptr);
  previewCDS_->Close();
  dbg_Preview->SetVisible(false);
  mem_Preview->Lines()->Clear();
  mem_Preview->SetVisible(false);
}

void TAccExTrImpDefDlg::btn_FilePreviewClick(TObject*) {
  // previewText takes the skip counts from the definition, so the values on screen are copied
  // there before the file is read.
  Def->TopSkip = se_TopSkip->Value();
  Def->BottomSkip = se_BottomSkip->Value();
  Def->RowSkip = se_RowSkip->Value();
  const QString path = ed_FilePath->GetText().trimmed();
  try {
    // The old preview goes first, inside the try, so a missing path does not leave the previous
    // file's data on display.
    ClearPreview();
    if (path.isEmpty())
      throw Exception(ud(SAccExTrNoSampleFile));
    if (!QFileInfo(path).isFile())
      throw Exception(ud(SAccExTrSampleFileMissing));
    if (rg_SourceKind->ItemIndex() == iskDBF)
      previewDBF(path);
    else
      previewText(path);
  } catch (const EAbort&) {
    // An abort is passed on without a message; the errors caught below are shown to the user and
    // end here. Both paths clear whatever the failed preview had already set up.
    ClearPreview();
    throw;
  } catch (const Exception& e) {
    ClearPreview();
    ShowMessageDlg(e.message(), mtError, MsgBtn(mbOK));
  }
}

void TAccExTrImpDefDlg::previewDBF(const QString& path) {
  FillImpDefDBFPreview(*previewCDS_, path, std::max(0, rg_CharCode->ItemIndex()));
  // Attached only after the fill has succeeded, since a failed fill throws before the grid is
  // shown.
  PreviewDSrc->SetDataSet(previewCDS_.get());
  dbg_Preview->SetDataSource(PreviewDSrc);
  dbg_Preview->SetVisible(true);
}

void TAccExTrImpDefDlg::previewText(const QString& path) {
  bool isUnicode = false;
  QStringList wide;
  QByteArrayList bytes;
  Def->ReadSampleText(path, AccExTrPreviewBytes, isUnicode, wide, bytes);
  // A Unicode file arrives as finished lines in wide, and the selected character code plays no
  // part. Otherwise the lines are raw bytes and are converted one by one with that code.
  if (!isUnicode) {
    const int charCode = std::max(0, rg_CharCode->ItemIndex());
    for (const QByteArray& line : bytes)
      wide << AccExTrPreviewLine(line, charCode);
  }
  const QStringList lines = AccExTrSampleLines(wide, Def->TopSkip, Def->RowSkip);
  // Fixed-width text goes to the memo, where a stretch of a line can be selected and dragged;
  // delimited text goes on to be split into grid columns.
  if (rg_SourceKind->ItemIndex() == iskFixedText) {
    for (const QString& line : lines)
      mem_Preview->Lines()->Add(line);
    mem_Preview->SetVisible(true);
    return;
  }
  const QString sep = ShownTextSep();
  // An empty separator cannot split a line. The exception is caught in btn_FilePreviewClick, which
  // shows it as a message.
  if (sep.isEmpty())
    throw Exception(ud("علامت جداكننده تعيين نشده است."));
  FillImpDefSeparatedPreview(*previewCDS_, lines, sep);
  PreviewDSrc->SetDataSet(previewCDS_.get());
  dbg_Preview->SetDataSource(PreviewDSrc);
  dbg_Preview->SetVisible(true);
}

void TAccExTrImpDefDlg::showFieldsAt(int fieldIndex) {
  // Reloading refreshes the source cell and remark after a change made outside the list's own
  // editing, and the cursor is then put back on the column. Records count from 1, so field index 6
  // is record 7.
  FieldsFrame->LoadFields(Def->Fields(), std::max(0, rg_SourceKind->ItemIndex()));
  FieldsFrame->LocalCDS()->SetRecNo(fieldIndex + 1);
}

void TAccExTrImpDefDlg::DropSourceIndex(int fieldIndex, int column) {
  // Also turns away the -1 that fieldAtSourceCell gives for a miss. Columns count from 1, because
  // a SrcIndex of 0 means unmapped.
  if (fieldIndex < 0 || fieldIndex >= Def->Fields()->Count() || column < 1)
    return;
  Def->Field(fieldIndex)->SrcIndex = column;
  showFieldsAt(fieldIndex);
}

void TAccExTrImpDefDlg::DropSelection(int fieldIndex, int start, int length) {
  if (fieldIndex < 0 || fieldIndex >= Def->Fields()->Count() || length <= 0)
    return;
  TAccExTrImpDefField* f = Def->Field(fieldIndex);
  // The selection counts from 0 and SrcStart from 1: eight characters selected from offset 10 are
  // stored as start 11, length 8.
  f->SrcStart = start + 1;
  f->SrcLen = length;
  // Ten characters fit a four-digit year, two-digit month and day and two separators: 4+1+2+1+2.
  // Eight would be ambiguous, either 2+1+2+1+2 or 4+2+2, so for other lengths the options stay as
  // the user set them.
  if ((f->AccFieldNum() == afnDate || f->AccFieldNum() == afnRefDate) && length == 10) {
    f->FourDigitYear = true;
    f->DateHasSep = true;
  }
  showFieldsAt(fieldIndex);
}

int TAccExTrImpDefDlg::fieldAtSourceCell(int x, int y) const {
  TDBGrid* grid = FieldsFrame->dbg_ExprVars;
  // The point is given relative to the whole grid, while indexAt expects the cell area, which
  // starts below the headings.
  const QModelIndex idx = grid->indexAt(grid->viewport()->mapFrom(grid, QPoint(x, y)));
  if (!idx.isValid() || idx.column() != 1)
    return -1;
  // Finds the record by asking the grid for the row of each one, then turns the record number,
  // which counts from 1, into a field index. The result is -1 when no record matches the row.
  for (int recNo = 1; recNo <= FieldsFrame->LocalCDS()->RecordCount(); ++recNo)
    if (grid->RowOfRecNo(recNo) == idx.row())
      return recNo - 1;
  return -1;
}

void TAccExTrImpDefDlg::wireDragAndDrop() {
  dbg_Preview->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState, int x, int y) {
    if (button != mbLeft)
      return;
    // The grid's mouse comes in its cell area's coordinates.
    const QModelIndex idx = dbg_Preview->indexAt(QPoint(x, y));
    if (!idx.isValid())
      return;
    // Remembered here because the drop handler is told only the source control and the target
    // point. Stored from 1 as SrcIndex counts: the third grid column, index 2, becomes 3.
    dragColumn_ = idx.column() + 1;
    dbg_Preview->BeginDrag(false);
  };
  // A drag from the memo carries its selection; without one the mouse selects.
  mem_Preview->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState, int, int) {
    if (button == mbLeft && mem_Preview->textCursor().hasSelection())
      mem_Preview->BeginDrag(false);
  };
  TDBGrid* target = FieldsFrame->dbg_ExprVars;
  target->OnDragOver = [this](TObject*, TObject* source, int x, int y, TDragState, bool& accept) {
    // Changing the file kind does not clear the preview, so an old grid or memo may still be on
    // screen; each source is therefore accepted only while the selected kind matches it.
    const bool fromGrid = source == dbg_Preview && rg_SourceKind->ItemIndex() != iskFixedText;
    const bool fromMemo =
        source == mem_Preview && mem_Preview->textCursor().hasSelection() && rg_SourceKind->ItemIndex() == iskFixedText;
    accept = (fromGrid || fromMemo) && fieldAtSourceCell(x, y) >= 0;
  };
  target->OnDragDrop = [this](TObject*, TObject* source, int x, int y) {
    // This may be -1 when the drop misses a source cell; both drop methods ignore it.
    const int field = fieldAtSourceCell(x, y);
    if (source == dbg_Preview) {
      DropSourceIndex(field, dragColumn_);
    } else if (source == mem_Preview) {
      const QTextCursor c = mem_Preview->textCursor();
      // The start within its line, as the fixed-width columns count.
      const int lineStart = c.document()->findBlock(c.selectionStart()).position();
      // Document positions run through the whole text. With a line starting at 200 and a selection
      // from 210 to 218, the start passed on is 10 and the length 8.
      DropSelection(field, c.selectionStart() - lineStart, c.selectionEnd() - c.selectionStart());
    }
  };
}

bool TAccExTrImpDefDlg::Execute(TAccExTrImpDef* def) {
  // The first callback fills the dialog from the definition, the second writes the remaining
  // options back to it. The definition is edited in place and stays the caller's.
  return RunDialog<TAccExTrImpDefDlg>([&](TAccExTrImpDefDlg* d) { d->LoadDef(def); },
                                      [](TAccExTrImpDefDlg* d) { d->TakeValues(); });
}
