/*
 * Lets the user bind one form control, label, grid column or grid field to its data and display
 * format, and writes the choice back. LoadFromComponent works out a TContentKind from the
 * component's class, and that kind decides which panels show, which fields are offered and which
 * property names are used. Picking a field or content then passes its data type on, so that number
 * and date options are enabled to suit. SaveToComponent relies on the kind, component and panel
 * visibility left by the load, so a load must come first. FPrevCaption and the per-state date
 * choices carry memory between these steps.
 */
#include "designer/forms/ui/ContentFrame.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/OrvaFormatter.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdDBImage.h"
#include "controls/ZfdDBLists.h"
#include "controls/ZfdFieldGrid.h"
#include "controls/ZfdLabel.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/DataSetDef.h"
#include "designer/forms/ui/CePropAccess_p.h"
#include "designer/forms/ui/DateFormatTool.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/RichEditFrame.h"

#include <QGuiApplication>

namespace {

using ce::Get;
using ce::Has;
using ce::Set;
// Gives null both when the property holds no object and when the object is not a TDataSetDef, so
// callers need just one null test.
TDataSetDef* getDef(TPersistent* c, const QString& name) { return dynamic_cast<TDataSetDef*>(ce::Object(c, name)); }

// Durations and codes are left out on purpose of this set: AggregateRefusal and enableFormats name
// those types themselves where they are to be treated like numbers.
bool isNumeric(TDDFieldDataType t) {
  return t == dftInteger || t == dftCurrency || t == dftBCD || t == dftFloat || t == dftLargeInt;
}
// Memo types count as blobs here. Kinds that can show memo text, such as DBText or DBMemo,
// therefore spell out their own type test in AcceptFieldFor instead of calling this.
bool isBlobLike(TDDFieldDataType t) { return t == dftBlob || t == dftMemo || t == dftBinary || t == dftAnsiMemo; }

}  // namespace

VIVUR_DEFINE_CLASS(TceContentFrame, TceFrame, nullptr, [](auto&) {})

TContentKind ContentKindOf(const TPersistent* c) {
  // A null component is a normal input and ends up as None, which makes the load hide the panels
  // and the save do nothing.
  if (!c) return TContentKind::None;
  using K = TContentKind;
  // The order matters, because the first class that the component inherits from wins. A class
  // derived from another entry has to stand above that entry, or it would be reported as its base.
  // The table holds functions, so the class info is fetched when a lookup runs, not when the table
  // is built.
  static const std::pair<const TClassInfo& (*)(), K> chain[] = {
      {&TZfdLabel::StaticClassInfo, K::Label},
      {&TZfdDBText::StaticClassInfo, K::DBText},
      {&TZfdAuxContent::StaticClassInfo, K::AuxContent},
      {&TZfdDBEdit::StaticClassInfo, K::DBEdit},
      {&TZfdDBMemo::StaticClassInfo, K::DBMemo},
      {&TDBRichEditFrame::StaticClassInfo, K::RichEdit},
      {&TZfdDBImage::StaticClassInfo, K::DBImage},
      {&TZfdDBLookupListBox::StaticClassInfo, K::LookupListBox},
      {&TZfdDBLookupComboBox::StaticClassInfo, K::LookupComboBox},
      {&TZfdDBCheckBox::StaticClassInfo, K::DBCheckBox},
      {&TZfdDBRadioGroup::StaticClassInfo, K::DBRadioGroup},
      {&TZfdDBListBox::StaticClassInfo, K::DBListBox},
      {&TZfdCheckListBox::StaticClassInfo, K::CheckListBox},
      {&TZfdColumn::StaticClassInfo, K::Column},
      {&TZFGField::StaticClassInfo, K::ZFGField},
      {&TZfdDBComboBox::StaticClassInfo, K::DBComboBox},
  };
  for (const auto& [cls, kind] : chain)
    if (c->InheritsFrom(cls())) return kind;
  return K::None;
}

// Decides whether a field may be offered for a kind of control. The field must not be null.
// Visibility and usage are checked first for all kinds, then the switch looks at data type, edit
// style and field kind. For example, a visible memo field passes for DBText, which bars just
// dftBlob and dftBinary, but fails for AuxContent, which bars memos too.
bool AcceptFieldFor(TContentKind kind, const TDDField* f) {
  using K = TContentKind;
  // Labels take virtual content instead of fields, so no field suits them. Print-only and unused
  // fields are dropped here before any type rule is tried.
  if (kind == K::Label || !f->Visible || f->UsageCtrl == ducPrnOnly || f->UsageCtrl == ducNone) return false;
  const TDDFieldDataType t = f->DataType();
  const TDDFieldEditStyle style = f->GetEditStyle();
  switch (kind) {
    case K::DBText:
    case K::ZFGField:
    case K::Column:
      return t != dftBlob && t != dftBinary;
    case K::AuxContent:
      return !isBlobLike(t);
    case K::DBEdit:
      // An auto-increment value is not typed in by the user, and a pick-list-only field allows no
      // free text, so neither fits a plain edit box.
      return !isBlobLike(t) && style != desPickListOnly && f->AutoGenerateValue() != TAutoRefreshFlag::arAutoInc;
    case K::DBMemo:
      return (t == dftString || t == dftWideString || t == dftMemo || t == dftAnsiMemo) &&
             style != desPickListOnly && style != desEllipsisOnly;
    case K::RichEdit:
      // RichEdit and DBImage both need a dftBlob field, and BlobType tells them apart, so a blob
      // of any other subtype is offered to neither.
      return t == dftBlob && f->BlobType == dbtRichText;
    case K::DBImage:
      return t == dftBlob && f->BlobType == dbtImage;
    case K::LookupListBox:
    case K::LookupComboBox:
      return !isBlobLike(t) && f->Kind() == dfkLookUp;
    case K::DBCheckBox:
      return t == dftBoolean;
    case K::CheckListBox:
      return !isBlobLike(t) && style == desCheckList;
    case K::DBRadioGroup:
    case K::DBListBox:
    case K::DBComboBox:
      return !isBlobLike(t) && (style == desPickList || style == desPickListOnly);
    // Kinds without a case of their own, including None, accept whatever passed the common test at
    // the top.
    default:
      return true;
  }
}

// Returns the message text that explains why the operation cannot be used on the field, or null
// when it can. The field may be null.
const char* AggregateRefusal(const TDDField* field, TZfdAggOp op) {
  if (op == aoNone)
    return nullptr;
  // Calculated and order fields are refused for any operation, even those that need no number, so
  // these tests come before the numeric one.
  if (field && field->Kind() == dfkCltCalc)
    return SContentAggOnCalc;
  if (field && field->Kind() == dfkOrder)
    return SContentAggOnOrder;
  // Just these three operations need a number or a duration. A null field fails here as well,
  // since its type is unknown. So aoSum on a string field is refused, while an operation outside
  // the three passes on the same field.
  if ((op == aoSum || op == aoAvg || op == aoMSSum) &&
      !(field && (isNumeric(field->DataType()) || field->DataType() == dftDuration)))
    return SContentAggNotNumeric;
  return nullptr;
}

// ---- the form

TceContentFrame::TceContentFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 440);
  // Panels are stacked by top alignment in the order they are created, so this order is also the
  // order on screen, and those that arrange hides leave no gap.
  auto panel = [this](const char* name, int height) {
    auto* p = MakeControl<TPanel>(this, this, QString::fromLatin1(name));
    p->SetAlign(alTop);
    p->SetHeight(height);
    p->SetBevelOuter(bvNone);
    return p;
  };
  // Captions sit on the right because the frame reads right to left: inputs run from 10 to 324 and
  // labels start at 330. The extra 3 pixels line the caption up with the text in the 22-pixel
  // input beside it.
  auto label = [this](TWinControl* parent, const char* name, const char* caption, int top) {
    auto* l = MakeControl<TLabel>(this, parent, QString::fromLatin1(name));
    l->SetCaption(u8(caption));
    l->SetBounds(330, top + 3, 140, 18);
    return l;
  };
  // For the lists given here, the item index is stored as the property value or cast to the
  // matching enum. Adding or moving an item therefore changes the meaning of saved forms. An empty
  // list means the items are filled in at load time.
  auto combo = [this](TWinControl* parent, const char* name, int top, std::initializer_list<const char*> items) {
    auto* c = MakeControl<TComboBox>(this, parent, QString::fromLatin1(name));
    c->SetStyle(csDropDownList);
    c->SetBounds(10, top, 314, 22);
    for (const char* i : items) c->Items()->Add(u8(i));
    return c;
  };
  auto srchCombo = [this](TWinControl* parent, const char* name, int top) {
    auto* c = MakeControl<TComboBox_Srch>(this, parent, QString::fromLatin1(name));
    c->SetStyle(csDropDownList);
    c->SetBounds(10, top, 314, 22);
    return c;
  };
  auto check = [this](TWinControl* parent, const char* name, const char* caption, int top) {
    auto* c = MakeControl<TCheckBox>(this, parent, QString::fromLatin1(name));
    c->SetCaption(u8(caption));
    c->SetBounds(10, top, 460, 20);
    return c;
  };
  auto edit = [this](TWinControl* parent, const char* name, int top) {
    auto* e = MakeControl<TEdit>(this, parent, QString::fromLatin1(name));
    e->SetBounds(10, top, 314, 22);
    return e;
  };

  pnl_DataSet = panel("pnl_DataSet", 84);
  lbl_DataSetDef = label(pnl_DataSet, "lbl_DataSetDef", "نوع محتوي", 4);
  cb_DataSetDef = combo(pnl_DataSet, "cb_DataSetDef", 4, {});
  lbl_FieldName = label(pnl_DataSet, "lbl_FieldName", "فيلد محتوي", 30);
  cb_FieldName = srchCombo(pnl_DataSet, "cb_FieldName", 30);
  cb_ReadOnly = check(pnl_DataSet, "cb_ReadOnly", "غيرقابل تغيير (فقط براي نمايش)", 58);

  pnl_ConentId = panel("pnl_ConentId", 58);
  lbl_ContentId = label(pnl_ConentId, "lbl_ContentId", "نوع محتوي", 4);
  cb_ContentId = srchCombo(pnl_ConentId, "cb_ContentId", 4);
  lbl_VDataSetDef = label(pnl_ConentId, "lbl_VDataSetDef", "تعداد سطرهاي", 30);
  cb_VDataSetDef = combo(pnl_ConentId, "cb_VDataSetDef", 30, {});

  pnl_FixCap = panel("pnl_FixCap", 58);
  lbl_FixCap = label(pnl_FixCap, "lbl_FixCap", "عبارت ثابت", 4);
  edt_FixCap = edit(pnl_FixCap, "edt_FixCap", 4);
  lbl_OrvAppCtrl = label(pnl_FixCap, "lbl_OrvAppCtrl", "کنترل ظهور", 30);
  cb_OrvAppCtrl = combo(pnl_FixCap, "cb_OrvAppCtrl", 30,
                        {"همواره نمایش داده شود",
                         "اگر محتوی صفر یا \"خالی\" باشد، محتوی و عبارت ثابت نمایش داده نشوند",
                         "اگر محتوی صفر یا \"خالی\" باشد، فقط عبارت ثابت نمایش داده شود",
                         "اگر محتوی وجود داشته باشد، فقط عبارت ثابت نمایش داده شود"});

  pnl_Caption = panel("pnl_Caption", 30);
  lbl_Caption = label(pnl_Caption, "lbl_Caption", "عنوان", 4);
  edt_Caption = edit(pnl_Caption, "edt_Caption", 4);

  pnl_AppOp = panel("pnl_AppOp", 30);
  lbl_AggOp = label(pnl_AppOp, "lbl_AggOp", "عمليات تجمعي", 4);
  cb_AggOp = combo(pnl_AppOp, "cb_AggOp", 4,
                   {"ندارد (خود فيلد نمايش داده شود)", "جمع", "تعداد", "ميانگين", "بيشترين", "كمترين",
                    "جمع در بلوك سطرهاي انتخاب شده", "تعداد در بلوك سطرهاي انتخاب شده"});

  pnl_EnterHandling = panel("pnl_EnterHandling", 30);
  lbl_EnterHandling = label(pnl_EnterHandling, "lbl_EnterHandling", "كليد Enter", 4);
  cb_EnterHandling = combo(pnl_EnterHandling, "cb_EnterHandling", 4,
                           {"رفتار عادي داشته باشد", "مانند كليد Tab عمل كند",
                            "منجر به ثبت ركورد و آغاز ركورد جديد شود"});

  pnl_Format = panel("pnl_Format", 290);
  gb_DateFormat = MakeControl<TGroupBox>(this, pnl_Format, QStringLiteral("gb_DateFormat"));
  gb_DateFormat->SetCaption(u8("نمايش تاريخ"));
  gb_DateFormat->SetBounds(4, 0, 472, 108);
  lbl_DateFormat = label(gb_DateFormat, "lbl_DateFormat", "فرمت نمايش", 18);
  cb_DateFormat = combo(gb_DateFormat, "cb_DateFormat", 18, {});
  lbl_CustomFormat = label(gb_DateFormat, "lbl_CustomFormat", "فرمت دلخواه", 44);
  // The edit is narrowed to make room for the builder button: the button covers 10 to 118 and the
  // edit 124 to 324.
  edt_CustomFormat = edit(gb_DateFormat, "edt_CustomFormat", 44);
  edt_CustomFormat->SetBiDiMode(bdLeftToRight);
  edt_CustomFormat->SetWidth(200);
  edt_CustomFormat->SetLeft(124);
  btn_FormatBuilder = MakeControl<TButton>(this, gb_DateFormat, QStringLiteral("btn_FormatBuilder"));
  btn_FormatBuilder->SetCaption(u8("ابزار ساخت فرمت"));
  btn_FormatBuilder->SetBounds(10, 43, 108, 24);
  cb_LatinDate = check(gb_DateFormat, "cb_LatinDate", "نمايش تاريخ به صورت ميلادي و لاتين", 76);
  cb_LatinDate->SetWidth(440);
  int top = 114;
  lbl_DigitShape = label(pnl_Format, "lbl_DigitShape", "شكل ارقام", top);
  cb_DigitShape = combo(pnl_Format, "cb_DigitShape", top, {"خنثي (مطابق جهت محتوي)", "فارسي", "لاتين"});
  // The step is taken inside the label call and the input on the next line reuses the new value,
  // so both share a row: 114 for the digit shape, then 139, 164 and so on. Keep each label call
  // before its input.
  lbl_NumToText = label(pnl_Format, "lbl_NumToText", "تبديل به متن", top += 25);
  cb_NumToText = combo(pnl_Format, "cb_NumToText", top,
                       {"انجام نشود", "فارسي يا لاتين (مطابق جهت محتوي)", "فارسي", "لاتين", "ابجد", "رومي",
                        "عبارات صفر | مثبت | منفي"});
  lbl_CurrFormat = label(pnl_Format, "lbl_CurrFormat", "نمايش واحد", top += 25);
  cb_CurrFormat = combo(pnl_Format, "cb_CurrFormat", top,
                        {"انجام نشود", "بعد از  مبلغ (مثل 250ريال)", "قبل از مبلغ (مثل ريال250)",
                         "بعد از مبلغ با فاصله (مثل 250   ريال)", "قبل از مبلغ با فاصله (مثل ريال   250)"});
  lbl_ZeroValue = label(pnl_Format, "lbl_ZeroValue", "عبارت متناظر با صفر", top += 25);
  edt_ZeroValue = edit(pnl_Format, "edt_ZeroValue", top);
  lbl_NegativeNum = label(pnl_Format, "lbl_NegativeNum", "اعداد منفي", top += 25);
  cb_NegativeNum = combo(pnl_Format, "cb_NegativeNum", top,
                         {"با پرانتز", "با علامت منها", "نمايش داده نشوند", "بصورت قدرمطلق"});
  lbl_DigitCount = label(pnl_Format, "lbl_DigitCount", "تعداد ارقام اعشار", top += 25);
  edt_DigitCount = MakeControl<TZfdNumEdit>(this, pnl_Format, QStringLiteral("edt_DigitCount"));
  edt_DigitCount->SetBounds(244, top, 80, 22);
  edt_DigitCount->SetText(QStringLiteral("0"));
  cb_OmitDecZeros = check(pnl_Format, "cb_OmitDecZeros", "حذف صفرهاي اعشار", top += 25);
  cb_CommaSep = check(pnl_Format, "cb_CommaSep", "درج كاما در بين ارقام", top += 22);

  // Handlers are attached after the controls exist and have their first values, so building the
  // frame cannot run them against half-made controls.
  cb_FieldName->OnChange = [this](TObject* s) { cb_FieldNameChange(s); };
  cb_DataSetDef->OnChange = [this](TObject* s) { cb_DataSetDefChange(s); };
  cb_ContentId->OnChange = [this](TObject* s) { cb_ContentIdChange(s); };
  cb_DateFormat->OnChange = [this](TObject* s) { cb_DateFormatChange(s); };
  cb_LatinDate->OnClick = [this](TObject* s) { cb_LatinDateClick(s); };
  edt_CustomFormat->OnChange = [this](TObject* s) { edt_CustomFormatChange(s); };
  btn_FormatBuilder->OnClick = [this](TObject* s) { btn_FormatBuilderClick(s); };
  // Kept as a replaceable callable. It asks for the modifier keys held at this moment instead of
  // those of the last event, and turns them into a shift-state bit set.
  KeysHeld = [] {
    const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    TShiftState s = 0;
    if (m & Qt::ControlModifier) s |= 1u << ssCtrl;
    if (m & Qt::AltModifier) s |= 1u << ssAlt;
    if (m & Qt::ShiftModifier) s |= 1u << ssShift;
    return s;
  };
  // The format goes in as the starting text and comes back through the same reference: the first
  // callback fills the dialog, the second copies the edited text out. The result says whether to
  // use it.
  RunFormatTool = [](bool latin, TZfdDateTimeState state, QString& format) {
    return RunDialog<TDateFormatToolDlg>([&](TDateFormatToolDlg* d) { d->Setup(latin, state, format); },
                                         [&](TDateFormatToolDlg* d) { format = d->edt_Format->GetText(); });
  };
}

// ---- panels

void TceContentFrame::arrange() {
  using K = TContentKind;
  const K k = Kind;
  // Columns and grid fields take their data set from the grid that owns them, so the data set
  // choice is hidden for them while the field choice stays.
  const bool label = k == K::Label, rowLike = k == K::Column || k == K::ZFGField;
  pnl_DataSet->SetVisible(!label && k != K::None);
  lbl_DataSetDef->SetVisible(!rowLike);
  cb_DataSetDef->SetVisible(!rowLike);
  cb_ReadOnly->SetVisible(k != K::DBText && k != K::AuxContent && k != K::ZFGField);
  pnl_ConentId->SetVisible(label);
  pnl_FixCap->SetVisible(label || k == K::DBText || k == K::ZFGField);
  pnl_Caption->SetVisible(k == K::DBCheckBox || k == K::DBRadioGroup);
  pnl_AppOp->SetVisible(k == K::DBText || k == K::AuxContent);
  pnl_EnterHandling->SetVisible(k == K::DBEdit || k == K::Column);
  pnl_Format->SetVisible(label || k == K::DBText || k == K::AuxContent || k == K::DBEdit || rowLike);
}

// ---- lists

void TceContentFrame::fillDataSetCombo(TComboBox* combo, unsigned usages) {
  combo->Items()->BeginUpdate();
  ListDataSetDefs(GetDataDef(), combo->Items(), usages, GetDefKind());
  combo->Items()->EndUpdate();
}

void TceContentFrame::fillContentCombo() {
  TStrings* items = cb_ContentId->Items();
  items->BeginUpdate();
  items->Clear();
  // Item 0 stands for no content and carries a null object. GetSelectedContent and the search at
  // load depend on real entries starting at index 1.
  items->AddObject(u8(SCompEditNotAssigned), nullptr);
  if (TDataDef* dd = GetDataDef())
    for (int i = 0; i < dd->VirtualFields()->Count(); ++i) {
      TVirtualField* v = dd->VirtualFields()->GetItem(i);
      // The document's own virtual fields are filtered by visibility and screen usage, whereas the
      // application's form fields below are added without a filter.
      if (v->Visible && (v->UsageCtrl == ducFree || v->UsageCtrl == ducScrOnly)) items->AddObject(v->Desc, v);
    }
  if (TOrvaCltApp* app = OrvaCltApp(); app && app->FormVirtualFields())
    for (int i = 0; i < app->FormVirtualFields()->Count(); ++i) {
      TVirtualField* v = app->FormVirtualFields()->GetItem(i);
      items->AddObject(v->Desc, v);
    }
  items->EndUpdate();
}

bool TceContentFrame::AcceptField(TDDField* field) const { return AcceptFieldFor(Kind, field); }

// A field counts as selected only while a data set is selected too, so text left in the field list
// without a data set gives null.
TDDField* TceContentFrame::GetSelectedField() const {
  if (cb_DataSetDef->ItemIndex() < 0) return nullptr;
  return FieldOfCombo(cb_FieldName);
}

TVirtualField* TceContentFrame::GetSelectedContent() const {
  const int i = cb_ContentId->ItemIndex();
  auto* v = i > 0 ? dynamic_cast<TVirtualField*>(cb_ContentId->Items()->Objects(i)) : nullptr;
  if (!v) return nullptr;
  // The list entry is used for its id, and the field is looked up again by that id: first in the
  // data definition, then among the application's fields. The document's field thus wins when both
  // hold the same id, and the list entry itself is the last resort.
  if (TDataDef* dd = GetDataDef())
    if (TVirtualField* own = dd->FindVirtualField(v->ContentId)) return own;
  if (TOrvaCltApp* app = OrvaCltApp(); app && app->FormVirtualFields())
    if (TVirtualField* sys = app->FormVirtualFields()->FindByContentId(v->ContentId)) return sys;
  return v;
}

// ---- the field and the formats

void TceContentFrame::loadBinding(TDataSetDef* dataSetDef, const QString& fieldName, const QString& fieldDesc) {
  fillDataSetCombo(cb_DataSetDef, 1u << ducScrOnly);
  // A data set that is not in the list falls back to the first entry, and an empty list gives -1.
  // The combo is disabled unless there are at least two data sets to choose from.
  int at = 0;
  for (int i = 0; i < cb_DataSetDef->Items()->Count(); ++i)
    if (cb_DataSetDef->Items()->Objects(i) == dataSetDef) at = i;
  cb_DataSetDef->SetItemIndex(cb_DataSetDef->Items()->Count() > 0 ? at : -1);
  const bool choice = cb_DataSetDef->Items()->Count() > 1;
  cb_DataSetDef->SetEnabled(choice);
  lbl_DataSetDef->SetEnabled(choice);
  auto* def = cb_DataSetDef->ItemIndex() >= 0
                  ? dynamic_cast<TDataSetDef*>(cb_DataSetDef->Items()->Objects(cb_DataSetDef->ItemIndex()))
                  : nullptr;
  FillFieldCombo(def, cb_FieldName, [this](TDDField* f) { return AcceptField(f); }, true, fieldName);
  // The stored description must become the previous caption before the handler runs, so that a
  // caption still equal to it is seen as a default and follows the field's current description.
  FPrevCaption = fieldDesc;
  cb_FieldNameChange(nullptr);
}

// Reacts to a new field by moving default captions along and resetting the format options. A null
// sender marks a call from code, which must not alter user settings such as the comma box.
void TceContentFrame::cb_FieldNameChange(TObject* sender) {
  TDDField* field = GetSelectedField();
  const QString name = field ? field->Desc : u8(SCompEditNotAssigned);
  // Replaces the caption only if it is empty or still the previous default. With previous "A" and
  // new "B", a caption "A" becomes "B", but a hand-written "X" stays.
  if (edt_Caption->GetText().isEmpty() || edt_Caption->GetText() == FPrevCaption) edt_Caption->SetText(name);
  if (Editor) {
    Editor->SetBoundLabelDefault(FPrevCaption, name);
    Editor->SetColTitleDefault(FPrevCaption, name);
    Editor->SetFieldCaptionDefault(FPrevCaption, name);
    Editor->FormFieldChanged(field);
  }
  // Updated last, because the editor calls above need the old and the new caption together to make
  // the same comparison.
  FPrevCaption = name;
  // With no field the type is taken as string, which switches off both the number and the date
  // options.
  const TDDFieldDataType type = field ? field->DataType() : dftString;
  const TUnitRelation r = field ? field->UnitRelation() : urNone;
  enableFormats(type, r == urMainCurrBased || r == urOtherCurrBased || r == urUnitBased, sender != nullptr);
  SetDateTimeState(type);
}

void TceContentFrame::cb_ContentIdChange(TObject* sender) {
  TVirtualField* content = GetSelectedContent();
  // A data set has a meaning for a label just when its content is the row count, so the data set
  // choice is enabled for that one content id.
  const bool rows = content && content->ContentId == RowCountContentId;
  cb_VDataSetDef->SetEnabled(rows);
  lbl_VDataSetDef->SetEnabled(rows);
  const int i = cb_ContentId->ItemIndex();
  const QString name = i >= 0 ? cb_ContentId->Items()->Strings(i) : u8(SCompEditNotAssigned);
  if (edt_Caption->GetText().isEmpty() || edt_Caption->GetText() == FPrevCaption) edt_Caption->SetText(name);
  if (Editor) Editor->SetBoundLabelDefault(FPrevCaption, name);
  FPrevCaption = name;
  const TDDFieldDataType type = content ? content->DataType() : dftString;
  enableFormats(type, content && content->MainCurrBased, sender != nullptr);
  SetDateTimeState(type);
}

// Enables number options by data type and leaves their values alone, apart from the comma box.
// Disabled controls keep their values, and the save routines still write them.
void TceContentFrame::enableFormats(TDDFieldDataType t, bool unitBased, bool byUser) {
  const bool numeric = isNumeric(t);
  const bool decimal = t == dftCurrency || t == dftBCD || t == dftFloat;
  cb_CommaSep->SetEnabled(numeric);
  // Money-like types get thousands separators as a starting value when the user picks the field.
  // During a load this is skipped, or it would override the stored setting.
  if (byUser && (t == dftCurrency || t == dftBCD)) cb_CommaSep->SetChecked(true);
  cb_OmitDecZeros->SetEnabled(decimal);
  lbl_DigitShape->SetEnabled(numeric || t == dftCode);
  cb_DigitShape->SetEnabled(numeric || t == dftCode);
  for (TControl* c : std::initializer_list<TControl*>{lbl_ZeroValue, edt_ZeroValue, lbl_NegativeNum, cb_NegativeNum,
                                                      lbl_NumToText, cb_NumToText})
    c->SetEnabled(numeric);
  // For decimal types, exactly one of digit count and unit display is available. A dftCurrency
  // field tied to a unit enables the unit list and disables the digit count; without a unit it is
  // the other way round. Integers get neither.
  lbl_DigitCount->SetEnabled(decimal && !unitBased);
  edt_DigitCount->SetEnabled(decimal && !unitBased);
  lbl_CurrFormat->SetEnabled(decimal && unitBased);
  cb_CurrFormat->SetEnabled(decimal && unitBased);
}

void TceContentFrame::SetDateTimeState(TDDFieldDataType dataType) {
  TZfdDateTimeState state = dtsNone;
  const char *group = nullptr, *latin = nullptr;
  switch (dataType) {
    case dftDate:
      state = dtsDate, group = "نمايش تاريخ", latin = "نمايش تاريخ به صورت ميلادي و لاتين";
      break;
    case dftTime:
      state = dtsTime, group = "نمايش زمان", latin = "نمايش زمان به صورت لاتين";
      break;
    case dftDateTime:
      state = dtsDateTime, group = "نمايش تاريخ و زمان", latin = "نمايش تاريخ و زمان به صورت ميلادي و لاتين";
      break;
    case dftDuration:
      // A duration shares the time formats but has its own captions. That is why captions are set
      // outside the state test below: going from time to duration changes the text without
      // changing the state.
      state = dtsTime, group = "نمايش مدت", latin = "نمايش مدت به صورت لاتين";
      break;
    default:
      break;
  }
  if (group) {
    gb_DateFormat->SetCaption(u8(group));
    cb_LatinDate->SetCaption(u8(latin));
  }
  // Each state remembers its own list index and custom text. The old values must be stored before
  // FDateTimeState changes, since it is the array index. For example, with item 3 chosen for a
  // date, moving to a time field and back brings item 3 up again.
  if (state != FDateTimeState) {
    FDateFormatIndex[FDateTimeState] = cb_DateFormat->ItemIndex();
    FCustomFormat[FDateTimeState] = edt_CustomFormat->GetText();
    FDateTimeState = state;
    RebuildDateFormats();
  }
  const bool on = state != dtsNone;
  for (TControl* c : std::initializer_list<TControl*>{lbl_DateFormat, gb_DateFormat, cb_DateFormat,
                                                      btn_FormatBuilder, lbl_CustomFormat, edt_CustomFormat,
                                                      cb_LatinDate})
    c->SetEnabled(on);
  // The loop above enables the custom format controls along with the rest. This call then narrows
  // them to the case where the custom item is chosen, and it must come after the combo's own
  // enabling because it tests that.
  cb_DateFormatChange(nullptr);
}

// Rebuilds the list as samples of the current moment, one for each standard format, plus one last
// item for the custom format. With 5 standard formats, items 0 to 4 match FStdFormats by index and
// item 5 is the custom one.
void TceContentFrame::RebuildDateFormats() {
  if (FDateTimeState != dtsNone) FStdFormats = StdFormatsOfState(FDateTimeState);
  const bool latin = cb_LatinDate->Checked();
  cb_DateFormat->SetBiDiMode(latin ? bdLeftToRight : bdRightToLeft);
  edt_CustomFormat->SetBiDiMode(latin ? bdLeftToRight : bdRightToLeft);
  // While this is set, the change handlers store nothing. Without it, the index and text passing
  // through during the refill would overwrite the remembered choice that is restored below.
  loadingFormats_ = true;
  TStrings* items = cb_DateFormat->Items();
  items->BeginUpdate();
  items->Clear();
  for (int i = 0; i < FStdFormats.size(); ++i) {
    QString sample;
    FormatNowSample(FStdFormats[i], latin, sample);
    items->Add((i == 0 ? u8("پيش فرض - كوتاه: ") : i == 1 ? u8("پيش فرض - بلند: ") : QString()) + sample);
  }
  // Reserves the place of the custom item, which updateCustomFormatItem fills in. It has to be the
  // last one, as other methods find it by Count() - 1.
  items->Add(QString());
  items->EndUpdate();
  updateCustomFormatItem();
  cb_DateFormat->SetItemIndex(FDateFormatIndex[FDateTimeState]);
  edt_CustomFormat->SetText(FCustomFormat[FDateTimeState]);
  loadingFormats_ = false;
}

void TceContentFrame::updateCustomFormatItem() {
  TStrings* items = cb_DateFormat->Items();
  // Before the first rebuild the list is empty and there is no last item to rewrite.
  if (items->Count() == 0) return;
  QString text = u8("استفاده از فرمت دلخواه");
  if (!FCustomFormat[FDateTimeState].isEmpty()) {
    QString sample;
    FormatNowSample(FCustomFormat[FDateTimeState], cb_LatinDate->Checked(), sample);
    text += QStringLiteral(": ") + sample;
  }
  // The selection is saved and set again because replacing an item's text can drop it.
  const int at = cb_DateFormat->ItemIndex();
  items->SetString(items->Count() - 1, text);
  cb_DateFormat->SetItemIndex(at);
}

// Chooses the list entry for a stored format string: a standard format by its position, any other
// non-empty text as the custom format, and empty text as item 0. It has no effect until a date or
// time field has set the state, so callers select the field first.
void TceContentFrame::SelectDateFormat(const QString& format) {
  if (FDateTimeState == dtsNone) return;
  const int std = FStdFormats.indexOf(format);
  if (std >= 0) {
    cb_DateFormat->SetItemIndex(std);
  } else if (!format.isEmpty()) {
    cb_DateFormat->SetItemIndex(cb_DateFormat->Items()->Count() - 1);
    edt_CustomFormat->SetText(format);
  } else {
    cb_DateFormat->SetItemIndex(0);
  }
  // Called directly so that the custom controls and the remembered index match the new selection.
  cb_DateFormatChange(nullptr);
}

void TceContentFrame::cb_DateFormatChange(TObject*) {
  // The Enabled test also covers an empty list, where the index -1 would equal 0 - 1 and pass for
  // the custom item.
  const bool custom =
      cb_DateFormat->Enabled() && cb_DateFormat->ItemIndex() == cb_DateFormat->Items()->Count() - 1;
  edt_CustomFormat->SetEnabled(custom);
  lbl_CustomFormat->SetEnabled(custom);
  btn_FormatBuilder->SetEnabled(custom);
  if (!loadingFormats_) FDateFormatIndex[FDateTimeState] = cb_DateFormat->ItemIndex();
}

void TceContentFrame::edt_CustomFormatChange(TObject*) {
  if (loadingFormats_) return;
  const QString text = edt_CustomFormat->GetText();
  // Unchanged text needs no new sample, so the list item is left alone.
  if (text == FCustomFormat[FDateTimeState]) return;
  FCustomFormat[FDateTimeState] = text;
  updateCustomFormatItem();
}

// The samples depend on the calendar and language chosen here, so the list is built anew. The
// selection survives because the two change handlers have already stored it for the current state.
void TceContentFrame::cb_LatinDateClick(TObject*) { RebuildDateFormats(); }

void TceContentFrame::btn_FormatBuilderClick(TObject*) {
  // The tool works on a copy, so the edit keeps its text when the tool returns false or no tool is
  // set.
  QString format = edt_CustomFormat->GetText();
  if (RunFormatTool && RunFormatTool(cb_LatinDate->Checked(), FDateTimeState, format))
    edt_CustomFormat->SetText(format);
}

void TceContentFrame::cb_DataSetDefChange(TObject*) {
  const TShiftState keys = KeysHeld ? KeysHeld() : 0;
  // Holding Ctrl and Alt while changing the data set keeps the present field list and selection
  // instead of refilling them from the new data set.
  if ((keys & (1u << ssCtrl)) && (keys & (1u << ssAlt))) return;
  const int i = cb_DataSetDef->ItemIndex();
  auto* def = i >= 0 ? dynamic_cast<TDataSetDef*>(cb_DataSetDef->Items()->Objects(i)) : nullptr;
  FillFieldCombo(def, cb_FieldName, [this](TDDField* f) { return AcceptField(f); }, false, QString());
  // The refill may have changed or cleared the selected field, so captions and formats are brought
  // up to date. Passing null keeps the comma box as it was.
  cb_FieldNameChange(nullptr);
}

// ---- load and save

namespace {

// Property names under which a component publishes its binding. They differ by kind: RichEdit uses
// the _R_ prefix for all four, and Column has _FieldName in place of FieldName. Load and save both
// go through namesOf so that they agree.
struct Names {
  QString dataSetDef, fieldName, fieldDesc, readOnly;
};
Names namesOf(TContentKind k) {
  if (k == TContentKind::RichEdit)
    return {QStringLiteral("_R_DataSetDef"), QStringLiteral("_R_FieldName"), QStringLiteral("_R_FieldDesc"),
            QStringLiteral("_R_ReadOnly")};
  return {QStringLiteral("DataSetDef"),
          k == TContentKind::Column ? QStringLiteral("_FieldName") : QStringLiteral("FieldName"),
          QStringLiteral("FieldDesc"), QStringLiteral("ReadOnly")};
}

}  // namespace

void TceContentFrame::loadNumberFormat() {
  TPersistent* c = FComponent;
  const int digits = Get(c, QStringLiteral("DigitCount")).toInt();
  // Zero digits appear as an empty box, and saving turns an empty box back into 0. So 0 becomes ""
  // and then 0 again, while 3 stays "3".
  edt_DigitCount->SetText(digits == 0 ? QString() : QString::number(digits));
  cb_CommaSep->SetChecked(Get(c, QStringLiteral("CommaSep")).toBool());
  cb_OmitDecZeros->SetChecked(Get(c, QStringLiteral("OmitDecZeros")).toBool());
  cb_NumToText->SetItemIndex(Get(c, QStringLiteral("NumToText")).toInt());
  cb_DigitShape->SetItemIndex(Get(c, QStringLiteral("DigitShape")).toInt());
  edt_ZeroValue->SetText(Get(c, QStringLiteral("ZeroValue")).toString());
  cb_NegativeNum->SetItemIndex(Get(c, QStringLiteral("NegativeNum")).toInt());
  cb_CurrFormat->SetItemIndex(Get(c, QStringLiteral("CurrFormat")).toInt());
}

// Counterpart of loadNumberFormat: it writes the same eight properties by name to FComponent,
// whether or not their controls are enabled for the current type.
void TceContentFrame::saveNumberFormat() {
  TPersistent* c = FComponent;
  Set(c, QStringLiteral("DigitCount"), edt_DigitCount->GetText().trimmed().isEmpty() ? 0 : edt_DigitCount->GetAsInteger());
  Set(c, QStringLiteral("CommaSep"), cb_CommaSep->Checked());
  Set(c, QStringLiteral("OmitDecZeros"), cb_OmitDecZeros->Checked());
  Set(c, QStringLiteral("NumToText"), qint64(cb_NumToText->ItemIndex()));
  Set(c, QStringLiteral("DigitShape"), qint64(cb_DigitShape->ItemIndex()));
  Set(c, QStringLiteral("ZeroValue"), edt_ZeroValue->GetText());
  Set(c, QStringLiteral("NegativeNum"), qint64(cb_NegativeNum->ItemIndex()));
  Set(c, QStringLiteral("CurrFormat"), qint64(cb_CurrFormat->ItemIndex()));
}

// Fills the controls from a format record instead of component properties. The date part takes
// effect just when a date or time state is already set, because SelectDateFormat ignores the call
// otherwise.
void TceContentFrame::LoadTextFormat(const TZfdTextFormat& f) {
  edt_DigitCount->SetText(f.DigitCount == 0 ? QString() : QString::number(f.DigitCount));
  cb_CommaSep->SetChecked(f.CommaSep);
  cb_OmitDecZeros->SetChecked(f.OmitDecZeros);
  cb_NumToText->SetItemIndex(int(f.NumToText));
  cb_DigitShape->SetItemIndex(int(f.DigitShape));
  edt_ZeroValue->SetText(f.ZeroValue);
  cb_NegativeNum->SetItemIndex(int(f.NegativeNum));
  cb_CurrFormat->SetItemIndex(int(f.CurrFormat));
  SelectDateFormat(f.DateFormat);
}

void TceContentFrame::SaveTextFormat(TZfdTextFormat& f) const {
  f.DigitCount = edt_DigitCount->GetText().trimmed().isEmpty() ? 0 : edt_DigitCount->GetAsInteger();
  f.CommaSep = cb_CommaSep->Checked();
  f.OmitDecZeros = cb_OmitDecZeros->Checked();
  // A combo with nothing selected reports -1, which is no valid enum value, so it is raised to 0,
  // the first choice.
  f.NumToText = TZfdNumToText(std::max(0, cb_NumToText->ItemIndex()));
  f.DigitShape = TZfdDigitShape(std::max(0, cb_DigitShape->ItemIndex()));
  f.ZeroValue = edt_ZeroValue->GetText();
  f.NegativeNum = TZfdNegativeNum(std::max(0, cb_NegativeNum->ItemIndex()));
  f.CurrFormat = TZfdCurrFormat(std::max(0, cb_CurrFormat->ItemIndex()));
  // The date parts are cleared first, so a format record reused for a number or text field does
  // not keep an old date format.
  f.DateFormat.clear();
  f.LatinDate = false;
  if (FDateTimeState != dtsNone) {
    const int i = cb_DateFormat->ItemIndex();
    // Indexes inside FStdFormats give the standard format, and anything else, the custom item or
    // -1, gives the edit's text. With 5 standard formats, index 2 yields FStdFormats[2] and index
    // 5 the custom text.
    f.DateFormat = i >= 0 && i < FStdFormats.size() ? FStdFormats[i] : edt_CustomFormat->GetText();
    f.LatinDate = cb_LatinDate->Checked();
  }
}

void TceContentFrame::LoadFromComponent(TDOMDocument*, TPersistent* component) {
  TDataDef* dd = GetDataDef();
  // Checked before any member changes, so a failed load leaves the frame's earlier state as it
  // was.
  if (!dd || !dd->_DataSetDef()) throw Exception(QString::fromLatin1(SContentNoDataSetDef));
  // Resetting the state makes the next date or time type count as a change, which rebuilds the
  // list for this component instead of keeping the one from the last.
  FDateTimeState = dtsNone;
  FComponent = component;
  Kind = ContentKindOf(component);
  arrange();
  using K = TContentKind;
  if (Kind == K::None) return;
  TPersistent* c = component;
  if (Kind == K::Label) {
    // The cast needs no check, since Kind is Label only when the component inherits from
    // TZfdLabel.
    auto* label = static_cast<TZfdLabel*>(component);
    edt_FixCap->SetText(label->FixCap());
    cb_OrvAppCtrl->SetItemIndex(int(label->OrvAppCtrl()));
    fillContentCombo();
    fillDataSetCombo(cb_VDataSetDef, (1u << ducScrOnly) | (1u << ducNone));
    int at = 0;
    for (int i = 0; i < cb_VDataSetDef->Items()->Count(); ++i)
      if (cb_VDataSetDef->Items()->Objects(i) == label->DataSetDef()) at = i;
    cb_VDataSetDef->SetItemIndex(cb_VDataSetDef->Items()->Count() > 0 ? at : -1);
    at = 0;
    // The search begins after the "not assigned" item and stops at the first matching id. A label
    // whose content no longer exists thus ends up on item 0.
    for (int i = 1; i < cb_ContentId->Items()->Count(); ++i)
      if (auto* v = dynamic_cast<TVirtualField*>(cb_ContentId->Items()->Objects(i));
          v && v->ContentId == label->ContentId()) {
        at = i;
        break;
      }
    cb_ContentId->SetItemIndex(at);
    FPrevCaption = label->ContentName();
    // These steps depend on each other: the Latin box decides how samples are written, the content
    // handler sets the date state and builds the list, and only then can the stored format be
    // selected in it.
    cb_LatinDate->SetChecked(label->Format().LatinDate);
    cb_ContentIdChange(nullptr);
    SelectDateFormat(label->Format().DateFormat);
    loadNumberFormat();
    return;
  }
  const Names n = namesOf(Kind);
  // Some kinds do not have this property, so it is tested first. It is read before the binding
  // because the samples built there use the box.
  if (Has(c, QStringLiteral("LatinDate"))) cb_LatinDate->SetChecked(Get(c, QStringLiteral("LatinDate")).toBool());
  TDataSetDef* def = nullptr;
  // Columns and grid fields have no data set of their own and borrow the grid's. One without a
  // grid passes null, and loadBinding then falls back to the first data set in the list.
  if (auto* column = dynamic_cast<TZfdColumn*>(component))
    def = column->ZfdGrid() ? column->ZfdGrid()->DataSetDef() : nullptr;
  else if (auto* row = dynamic_cast<TZFGField*>(component))
    def = row->Grid() ? row->Grid()->DataSetDef() : nullptr;
  else
    def = getDef(c, n.dataSetDef);
  loadBinding(def, Get(c, n.fieldName).toString(), Get(c, n.fieldDesc).toString());
  SelectDateFormat(Get(c, QStringLiteral("DateFormat")).toString());
  if (pnl_FixCap->Visible()) {
    edt_FixCap->SetText(Get(c, QStringLiteral("FixCap")).toString());
    cb_OrvAppCtrl->SetItemIndex(Get(c, QStringLiteral("OrvAppCtrl")).toInt());
  }
  if (pnl_AppOp->Visible()) cb_AggOp->SetItemIndex(Get(c, QStringLiteral("AggOp")).toInt());
  if (cb_ReadOnly->Visible()) cb_ReadOnly->SetChecked(Get(c, n.readOnly).toBool());
  if (pnl_EnterHandling->Visible()) cb_EnterHandling->SetItemIndex(Get(c, QStringLiteral("EnterHandling")).toInt());
  // Read after loadBinding, which may have put the field's description into this box; the stored
  // caption has to win.
  if (pnl_Caption->Visible()) edt_Caption->SetText(Get(c, QStringLiteral("Caption")).toString());
  if (pnl_Format->Visible()) loadNumberFormat();
}

void TceContentFrame::SaveToComponent(TDOMDocument*, TPersistent* component) {
  using K = TContentKind;
  // Nothing is written to a component other than the one last loaded, because the controls
  // describe that one.
  if (Kind == K::None || component != FComponent) return;
  TPersistent* c = component;
  auto ask = [](const QString& caption) {
    // Only Yes lets the save go on. No and Cancel both count as a refusal, and the callers then
    // Abort.
    return ShowMessageDlg(u8(SContentNotSet).arg(caption) + QLatin1Char(' ') + u8(SContentConfirm), mtConfirmation,
                          MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel)) == mrYes;
  };
  if (Kind == K::Label) {
    auto* label = static_cast<TZfdLabel*>(component);
    TVirtualField* content = GetSelectedContent();
    // The question comes before the first write, so a refused save leaves the label untouched.
    // After a Yes, id 0 and the "not assigned" name mark a label without content.
    if (!content) {
      if (!ask(lbl_ContentId->Caption())) Abort();
      label->SetContentId(0);
      label->SetContentName(u8(SCompEditNotAssigned));
    } else {
      label->SetContentId(content->ContentId);
      label->SetContentName(content->Desc);
    }
    const int v = cb_VDataSetDef->ItemIndex();
    label->SetDataSetDef(v >= 0 ? dynamic_cast<TDataSetDef*>(cb_VDataSetDef->Items()->Objects(v)) : nullptr);
    label->SetFixCap(edt_FixCap->GetText());
    label->SetOrvAppCtrl(TOrvAppCtrl(std::max(0, cb_OrvAppCtrl->ItemIndex())));
  } else {
    const Names n = namesOf(Kind);
    const bool rowLike = Kind == K::Column || Kind == K::ZFGField;
    TDDField* field = GetSelectedField();
    if (!field) {
      // A data control without a field cannot be saved, but a column or grid field may stay
      // unbound if the user agrees. Either way this is settled before any property is written.
      if (!rowLike) throw Exception(u8(SContentNotSet).arg(lbl_FieldName->Caption()));
      if (!ask(lbl_FieldName->Caption())) Abort();
      Set(c, n.fieldName, QString());
      Set(c, n.fieldDesc, QString());
    }
    // For columns and grid fields the data set belongs to the grid, so it is not written to the
    // component.
    if (!rowLike) {
      const int i = cb_DataSetDef->ItemIndex();
      ce::SetComponent(c, n.dataSetDef, i >= 0 ? dynamic_cast<TDataSetDef*>(cb_DataSetDef->Items()->Objects(i)) : nullptr);
    }
    if (field) {
      Set(c, n.fieldName, field->FieldName);
      Set(c, n.fieldDesc, field->Desc);
    }
    if (pnl_AppOp->Visible()) {
      Set(c, QStringLiteral("AggOp"), qint64(std::max(0, cb_AggOp->ItemIndex())));
      // The check uses the value read back from the component. If it is refused, both the
      // component and the combo go back to aoNone, and the rest of the save carries on after the
      // message.
      const auto op = TZfdAggOp(Get(c, QStringLiteral("AggOp")).toInt());
      if (const char* refusal = AggregateRefusal(field, op)) {
        ShowMessageDlg(u8(refusal), mtError, MsgBtn(mbOK));
        Set(c, QStringLiteral("AggOp"), qint64(aoNone));
        cb_AggOp->SetItemIndex(aoNone);
      }
    }
    if (cb_ReadOnly->Visible()) Set(c, n.readOnly, cb_ReadOnly->Checked());
    if (pnl_FixCap->Visible()) {
      Set(c, QStringLiteral("FixCap"), edt_FixCap->GetText());
      Set(c, QStringLiteral("OrvAppCtrl"), qint64(std::max(0, cb_OrvAppCtrl->ItemIndex())));
    }
    if (pnl_Caption->Visible()) Set(c, QStringLiteral("Caption"), edt_Caption->GetText());
    if (pnl_EnterHandling->Visible())
      Set(c, QStringLiteral("EnterHandling"), qint64(std::max(0, cb_EnterHandling->ItemIndex())));
  }
  if (!pnl_Format->Visible()) return;
  saveNumberFormat();
  QString format;
  bool latin = false;
  // For types that are neither date nor time, an empty format and false are written, which removes
  // settings left from an earlier field.
  if (FDateTimeState != dtsNone) {
    const int i = cb_DateFormat->ItemIndex();
    format = i >= 0 && i < FStdFormats.size() ? FStdFormats[i] : edt_CustomFormat->GetText();
    latin = cb_LatinDate->Checked();
  }
  if (Kind == K::Label) {
    auto* label = static_cast<TZfdLabel*>(component);
    // The label's format record is changed in place, so UpdateText is called once both values are
    // set to make the shown text follow. The other kinds take the same two values as named
    // properties.
    label->Format().DateFormat = format;
    label->Format().LatinDate = latin;
    label->UpdateText();
  } else {
    Set(c, QStringLiteral("DateFormat"), format);
    Set(c, QStringLiteral("LatinDate"), latin);
  }
}
