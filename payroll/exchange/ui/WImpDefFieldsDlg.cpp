/*
 * Edits which column, or which start and length, of a sample file feeds each field of a payroll
 * import definition. ExecuteFor copies the caller's definition, opens the dialog for its kind on
 * the copy and assigns the copy back on OK. LoadDef fills the fixed-field frames and hands the
 * mapping list the copy's own collection, so mappings change in the copy at once, while the frames
 * reach it only through ReadDef when OK is pressed. CheckInput then decides whether the dialog may
 * close. A drag from the file preview becomes a TDropSource, which fills a frame or a mapping.
 */
#include "payroll/exchange/ui/WImpDefFieldsDlg.h"

#include "client/ui/MessageDlg.h"
#include "fileio/ui/BaseImpDef.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WFieldMngr.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/runtime/ui/WImpDef.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

#include <QCursor>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

VIVUR_DEFINE_CLASS(TWImpFixFieldFrame, TFrame, nullptr, [](TClassBuilder<TWImpFixFieldFrame>&) {})
VIVUR_DEFINE_CLASS(TWImpTRDateFrame, TWImpFixFieldFrame, nullptr, [](TClassBuilder<TWImpTRDateFrame>&) {})
VIVUR_DEFINE_CLASS(TWImpDefFieldsFrame, TLocalCDSFrame, nullptr, [](TClassBuilder<TWImpDefFieldsFrame>&) {})
VIVUR_DEFINE_CLASS(TWImpDefFieldDlg, TForm, CreatableFactory<TWImpDefFieldDlg>(),
                   [](TClassBuilder<TWImpDefFieldDlg>&) {})
VIVUR_DEFINE_CLASS(TWImpDefFieldsDlg, TForm, CreatableFactory<TWImpDefFieldsDlg>(),
                   [](TClassBuilder<TWImpDefFieldsDlg>&) {})
VIVUR_DEFINE_CLASS(TWFixImpDefFieldsDlg, TWImpDefFieldsDlg, CreatableFactory<TWFixImpDefFieldsDlg>(),
                   [](TClassBuilder<TWFixImpDefFieldsDlg>&) {})
VIVUR_DEFINE_CLASS(TWTRImpDefFieldsDlg, TWImpDefFieldsDlg, CreatableFactory<TWTRImpDefFieldsDlg>(),
                   [](TClassBuilder<TWTRImpDefFieldsDlg>&) {})

namespace {

// Source literals here are UTF-8, so each one shown, or compared with an exception's text as in
// SetTarget, has to pass through this conversion.
QString wfd(const char* s) { return QString::fromUtf8(s); }

// Read from its first character: as the date order's number (0 to 5).
const char* const kWImpDateOrders[] = {"روز/ماه/سال", "ماه/روز/سال", "روز/سال/ماه",
                                       "سال/روز/ماه", "سال/ماه/روز", "ماه/سال/روز"};
// Upper limit of every spin made by wfdSpin, so it bounds starts and lengths as well as column
// numbers.
constexpr int kWImpMaxColumn = 9999;
// The field groups a kind's targets come from: personnel, monthly
// variables, main salary and events.
constexpr int kWImpTargetGroups[] = {1, 2, 3, 7};

// The minimum is 0 rather than 1 because 0 stands for "not set"; the checks on OK refuse it where
// a source is required.
TSpinEdit* wfdSpin(TComponent* owner, TWinControl* parent, const char* name, int left, int top) {
  auto* se = PlaceControl<TSpinEdit>(owner, parent, name, left, top, 70, 24);
  se->SetMinValue(0);
  se->SetMaxValue(kWImpMaxColumn);
  return se;
}

// Decides both whether a mapping shows a date description and whether the field dialog enables its
// date controls, so the two stay in step.
bool wfdIsDate(int dataType) { return dataType == 10 || dataType == 12; }

// The target's fault by the kind's rule; empty when it has none.
QString wfdTargetFault(TWBaseImpDef& def, int num) {
  // Zero and negative numbers mean no target was chosen and are answered here, before
  // ValidateField is asked.
  if (num <= 0)
    return wfd(SWImpDefNoDst);
  // A throwaway mapping carries the number through ValidateField. Column, start and length are all
  // 1, so an unset source is not what gets reported, whether the definition reads columns or fixed
  // positions.
  TWImpDefField probe(nullptr);
  probe.WFieldNum = num;
  probe.SrcIndex = probe.SrcStart = probe.SrcLen = 1;
  try {
    def.ValidateField(probe);
  } catch (const EAbort&) {
    // EAbort has to be caught ahead of Exception, or a silent abort would come back as fault text.
    throw;
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

// Null for a number of 0 or less; callers also treat null as a number the field manager does not
// know.
const TWFieldDef* wfdTarget(TWBaseImpDef& def, int num) { return num > 0 ? def.FieldMngr().FindByNum(num) : nullptr; }

// The result has no owner, so the caller must free it; ExecuteFor does so through the deleter of
// its unique_ptr. The class made here must match the kind, because the kinds' dialogs static_cast
// the definition to it.
TWBaseImpDef* wfdNewDef(int kind) {
  switch (kind) {
    case witFix: return Create<TWFixImpDef>(nullptr);
    case witWR: return Create<TWWRImpDef>(nullptr);
    case witBPWR: return Create<TWBPWRImpDef>(nullptr);
    default: return Create<TWTRImpDef>(nullptr);
  }
}

}  // namespace

// ---- the row texts ----

QString WImpFieldSourceText(const TWImpDefField& f, int sourceKind) {
  // Fixed text needs both numbers: start 5 with length 3 is shown as a position, while start 5
  // with length 0 reads as not set. Other source kinds look at the column number alone.
  if (sourceKind == iskFixedText)
    return f.SrcStart > 0 && f.SrcLen > 0 ? FormatV(wfd("شروع %d به طول %d"), f.SrcStart, f.SrcLen) : wfd(SWImpNotSet);
  return f.SrcIndex > 0 ? FormatV(wfd("شماره فيلد = %d"), f.SrcIndex) : wfd(SWImpNotSet);
}

// The fault itself becomes the cell's text, so a mapping whose target no longer passes stays
// visible in the list with its reason.
QString WImpFieldTargetText(TWBaseImpDef& def, const TWImpDefField& f) {
  const QString fault = wfdTargetFault(def, f.WFieldNum);
  if (!fault.isEmpty())
    return fault;
  // Reached only when ValidateField accepted the number; the dereference relies on that rule
  // refusing numbers the field manager cannot find.
  return FormatV(wfd("(%d) %s"), f.WFieldNum, wfdTarget(def, f.WFieldNum)->Name);
}

QString WImpFieldDescText(TWBaseImpDef& def, const TWImpDefField& f) {
  // Without a target there is no data type to choose a description by, so the cell stays empty.
  const TWFieldDef* t = wfdTarget(def, f.WFieldNum);
  if (!t)
    return QString();
  // The same bound as the DataType < 6 test in TWImpDefFieldDlg::UpdateEnabling; change both
  // together.
  if (t->DataType <= 5)
    return f.ParanthesisNeg ? wfd("اعداد منفي داخل پرانتز") : QString();
  if (!wfdIsDate(t->DataType))
    return QString();
  // DateOrder is the position in kWImpDateOrders, so reordering that array would change what
  // stored definitions mean. The clamp keeps a value outside 0 to 5 from reading past it: 9 is
  // shown as the last order.
  QString text = FormatV(wfd("فرمت تاريخ: %s"), wfd(kWImpDateOrders[std::clamp(f.DateOrder, 0, 5)]));
  if (f.FourDigitYear)
    text += QStringLiteral(" - ") + wfd("سال چهار رقمي");
  if (f.LatinDate)
    text += QStringLiteral(" ") + wfd("(ميلادي)");
  if (f.DateHasSep)
    text += QStringLiteral(" - ") + wfd("همراه علامت جداکننده");
  return text;
}

// ---- TWImpFixFieldFrame ----

void TWImpFixFieldFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  // The item's whole caption beside its tick, the column (or the start and
  // the length) to its left.
  SetBounds(0, 0, 580, 30);
  // The column controls and the start and length controls are laid over the same strip to the left
  // of the tick. Setup shows one set and hides the other, so the frame is not usable before Setup
  // has run.
  cb_Exists = PlaceCaptioned<TCheckBox>(this, this, "cb_Exists", "وجود دارد", 180, 4, 396);
  cb_Exists->OnClick = [this](TObject*) { UpdateEnabling(); };
  lbl_SrcIndex = PlaceCaptioned<TLabel>(this, this, "lbl_SrcIndex", "شماره ستون", 104, 6, 72);
  se_SrcIndex = wfdSpin(this, this, "se_SrcIndex", 30, 2);
  lbl_SrcStart = PlaceCaptioned<TLabel>(this, this, "lbl_SrcStart", "محل شروع", 122, 6, 54);
  se_SrcStart = wfdSpin(this, this, "se_SrcStart", 70, 2);
  se_SrcStart->SetWidth(50);
  lbl_SrcLen = PlaceCaptioned<TLabel>(this, this, "lbl_SrcLen", "عرض", 44, 6, 24);
  se_SrcLen = wfdSpin(this, this, "se_SrcLen", 0, 2);
  se_SrcLen->SetWidth(42);
}

// `shown` is the long text beside the tick, while `caption` is kept for the messages Check raises.
// `fixedColumns` picks the visible set of controls and also which values Check looks at.
void TWImpFixFieldFrame::Setup(const QString& shown, const QString& caption, bool fixedColumns, bool exists, int index,
                               int start, int len) {
  caption_ = caption;
  fixed_ = fixedColumns;
  cb_Exists->SetCaption(shown + QStringLiteral(": ") + wfd("وجود دارد"));
  cb_Exists->SetChecked(exists);
  se_SrcIndex->SetValue(index);
  se_SrcStart->SetValue(start);
  se_SrcLen->SetValue(len);
  for (TControl* c : std::initializer_list<TControl*>{lbl_SrcIndex, se_SrcIndex})
    c->SetVisible(!fixed_);
  for (TControl* c : std::initializer_list<TControl*>{lbl_SrcStart, se_SrcStart, lbl_SrcLen, se_SrcLen})
    c->SetVisible(fixed_);
  UpdateEnabling();
}

// Clearing the tick only disables the spins. Their values stay and are still read by the dialogs'
// ReadDef, so ticking again brings the earlier position back.
void TWImpFixFieldFrame::UpdateEnabling() {
  const bool on = cb_Exists->Checked();
  for (TControl* c :
       std::initializer_list<TControl*>{lbl_SrcIndex, se_SrcIndex, lbl_SrcStart, se_SrcStart, lbl_SrcLen, se_SrcLen})
    c->SetEnabled(on);
}

bool TWImpFixFieldFrame::Exists() const { return cb_Exists->Checked(); }

// An unticked frame passes whatever its spins hold. A ticked one needs a positive value in each
// visible spin: start 5 with length 0 is refused for fixed text, as is column 0 otherwise.
void TWImpFixFieldFrame::Check() const {
  if (!Exists())
    return;
  if (fixed_) {
    if (se_SrcStart->Value() <= 0 || se_SrcLen->Value() <= 0)
      throw Exception(FormatV(wfd(SWImpDefNoPos), caption_));
  } else if (se_SrcIndex->Value() <= 0) {
    throw Exception(FormatV(wfd(SWImpDefNoColumn), caption_));
  }
}

void TWImpTRDateFrame::AfterConstruction() {
  TWImpFixFieldFrame::AfterConstruction();
  // The extra height makes room for the date controls. addFixFrame reads the frame's height to
  // place the next one, so it must be final by the end of construction.
  SetBounds(0, 0, 580, 84);
  cb_DateOrder = PlaceControl<TComboBox>(this, this, "cb_DateOrder", 400, 32, 150, 24);
  cb_DateOrder->SetStyle(csDropDownList);
  // Items are added in array order because the item index is stored directly as DateOrder.
  for (const char* c : kWImpDateOrders)
    cb_DateOrder->Items()->Add(wfd(c));
  cb_DateOrder->SetItemIndex(0);
  cb_FourDigitYear = PlaceCaptioned<TCheckBox>(this, this, "cb_FourDigitYear", "سال چهار رقمی", 250, 34, 140);
  cb_DateHasSep = PlaceCaptioned<TCheckBox>(this, this, "cb_DateHasSep", "در بین اجزاء تاريخ علامت جداکننده وجود دارد",
                                            200, 60, 350);
  cb_LatinDate =
      PlaceCaptioned<TCheckBox>(this, this, "cb_LatinDate", "تاریخ به صورت ميلادي ذخيره شده است", 4, 34, 240);
}

// ---- TWImpDefFieldsFrame ----

void TWImpDefFieldsFrame::AfterConstruction() {
  TLocalCDSFrame::AfterConstruction();
  lbl_Local->SetCaption(wfd("فیلدهای قابل تعریف"));
  SetItemHints(wfd("فيلد"));
  // These names must match the ones ItemToRecord writes and the list columns below read.
  SetLocalFields({{QStringLiteral("fld_Order"), TFieldType::ftInteger, 0},
                  {QStringLiteral("fld_Source"), TFieldType::ftWideString, 60},
                  {QStringLiteral("fld_Target"), TFieldType::ftWideString, 120},
                  {QStringLiteral("fld_Desc"), TFieldType::ftWideString, 255}});
  AddListColumns({{"fld_Order", "رديف", 40},
                  {"fld_Source", "فيلد مبداء", 130},
                  {"fld_Target", "فيلد مقصد", 180},
                  {"fld_Desc", "توضيحات", 220}});
}

// Turns one mapping into a row of display texts. Def must be set before the collection is loaded,
// since the source, target and description texts all depend on it; LoadDef keeps that order.
void TWImpDefFieldsFrame::ItemToRecord(TCollectionItem* item) {
  const auto& f = *static_cast<TWImpDefField*>(item);
  // Index counts from 0 and the row number from 1, the same numbering CheckInput uses in its
  // messages.
  LocalCDS()->FieldByName(QStringLiteral("fld_Order"))->SetAsInteger(f.Index() + 1);
  LocalCDS()->FieldByName(QStringLiteral("fld_Source"))->SetAsString(WImpFieldSourceText(f, Def->SourceKind));
  LocalCDS()->FieldByName(QStringLiteral("fld_Target"))->SetAsString(WImpFieldTargetText(*Def, f));
  LocalCDS()->FieldByName(QStringLiteral("fld_Desc"))->SetAsString(WImpFieldDescText(*Def, f));
}

// The item is edited in place, so on OK the mapping in the dialog's working copy has already
// changed.
int TWImpDefFieldsFrame::EditItem(TCollectionItem* item, int, int) {
  return TWImpDefFieldDlg::Execute(*Def, *static_cast<TWImpDefField*>(item)) ? mrOk : mrCancel;
}

// ---- TWImpDefFieldDlg ----

void TWImpDefFieldDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 480, height = 330;
  SetDialogFrame(this, width, height);
  SetCaption(wfd("تعریف یکی از فیلدهای فراخوانی"));
  // The form has to see keys before the focused control does, otherwise Ctrl+Enter would not reach
  // OnKeyDown from inside an edit or a spin.
  SetKeyPreview(true);
  lbl_DstField = PlaceCaptioned<TLabel>(this, this, "lbl_DstField", "فيلد مقصد", 380, 14, 90);
  edt_DstField = PlaceControl<TEdit>(this, this, "edt_DstField", 80, 12, 290, 24);
  edt_DstField->SetReadOnly(true);
  btn_DstField = PlaceControl<TButton>(this, this, "btn_DstField", 10, 12, 64, 24);
  btn_DstField->SetCaption(QStringLiteral("..."));
  btn_DstField->SetHint(wfd("انتخاب فیلد مقصد"));
  btn_DstField->OnClick = [this](TObject*) { ChooseTarget(); };
  lbl_SrcIndex = PlaceCaptioned<TLabel>(this, this, "lbl_SrcIndex", "شماره ستون فیلد مبداء", 300, 50, 170);
  se_SrcIndex = wfdSpin(this, this, "se_SrcIndex", 220, 48);
  lbl_SrcStart = PlaceCaptioned<TLabel>(this, this, "lbl_SrcStart", "محل شروع فيلد مبداء", 300, 80, 170);
  se_SrcStart = wfdSpin(this, this, "se_SrcStart", 220, 78);
  lbl_SrcLen = PlaceCaptioned<TLabel>(this, this, "lbl_SrcLen", "عرض فيلد مبداء", 120, 80, 90);
  se_SrcLen = wfdSpin(this, this, "se_SrcLen", 40, 78);
  lbl_DateOrder = PlaceCaptioned<TLabel>(this, this, "lbl_DateOrder", "ترتیب اجزاء تاريخ", 300, 116, 170);
  cb_DateOrder = PlaceControl<TComboBox>(this, this, "cb_DateOrder", 140, 114, 150, 24);
  cb_DateOrder->SetStyle(csDropDownList);
  for (const char* c : kWImpDateOrders)
    cb_DateOrder->Items()->Add(wfd(c));
  cb_FourDigitYear = PlaceCaptioned<TCheckBox>(this, this, "cb_FourDigitYear", "سال چهار رقمی", 10, 146, 460);
  cb_DateHasSep = PlaceCaptioned<TCheckBox>(this, this, "cb_DateHasSep", "در بین اجزاء تاريخ علامت جداکننده وجود دارد",
                                            10, 172, 460);
  cb_LatinDate =
      PlaceCaptioned<TCheckBox>(this, this, "cb_LatinDate", "تاریخ به صورت ميلادي ذخيره شده است", 10, 198, 460);
  cb_ParanthesisNeg =
      PlaceCaptioned<TCheckBox>(this, this, "cb_ParanthesisNeg", "اعداد منفی داخل پرانتز قرار دارند", 10, 230, 460);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnKeyDown = [this](TObject*, quint16& key, TShiftState shift) {
    if (key == 13 && shift == (1u << ssCtrl)) {
      // Clearing the key marks it as handled, so the same Enter does nothing more once the chooser
      // closes.
      key = 0;
      ChooseTarget();
    }
  };
  OnCloseQuery = [this](TObject*, bool& can) {
    // Only OK is checked; cancelling closes at once, without the confirmation the outer dialog
    // asks for.
    if (ModalResult() == mrOk)
      can = RunDialogCheck([this] { CheckInput(); });
  };
}

void TWImpDefFieldDlg::LoadField(TWBaseImpDef& def, const TWImpDefField& f) {
  // def_ must be set first: SetTarget validates against it and UpdateEnabling reads its source
  // kind.
  def_ = &def;
  target_ = 0;
  // A stored target goes through the same rule as a newly chosen one, so opening a mapping may
  // first show a message and then start with no target.
  SetTarget(f.WFieldNum);
  se_SrcIndex->SetValue(f.SrcIndex);
  se_SrcStart->SetValue(f.SrcStart);
  se_SrcLen->SetValue(f.SrcLen);
  cb_DateOrder->SetItemIndex(std::clamp(f.DateOrder, 0, 5));
  cb_FourDigitYear->SetChecked(f.FourDigitYear);
  cb_DateHasSep->SetChecked(f.DateHasSep);
  cb_LatinDate->SetChecked(f.LatinDate);
  cb_ParanthesisNeg->SetChecked(f.ParanthesisNeg);
  UpdateEnabling();
}

// Three outcomes: a valid number is taken; one refused for not being a reference or for belonging
// to another kind shows a message and leaves no target; any other fault keeps the number so that
// the edit can report the field as not found. A refused choice also drops the target held before.
void TWImpDefFieldDlg::SetTarget(int num) {
  target_ = 0;
  if (num > 0) {
    const QString fault = wfdTargetFault(*def_, num);
    if (fault.isEmpty()) {
      target_ = num;
    } else if (fault == wfd(SWImpDefDstNotRef)) {
      ShowMessageDlg(wfd(SWImpTargetMustBeRef), mtError, MsgBtn(mbOK));
    } else if (fault == wfd(SWImpDefDstOtherKind)) {
      ShowMessageDlg(wfd(SWImpTargetOtherKind), mtError, MsgBtn(mbOK));
    } else {
      target_ = num;  // a missing field: shown as such, refused on OK
    }
  }
  // target_ may be 0 here or a number with no field behind it; both give null, and the text below
  // tells them apart by target_ > 0.
  const TWFieldDef* t = wfdTarget(*def_, target_);
  edt_DstField->SetText(t             ? FormatV(wfd("(%d) %s"), target_, t->Name)
                        : target_ > 0 ? wfd(SWImpDefDstNotFound)
                                      : wfd(SWImpNotSet));
  UpdateEnabling();
}

// The source kind decides which position controls are open, and the target's data type decides the
// date and parentheses ones. With no target both of the latter groups are disabled, and def_ may
// still be null.
void TWImpDefFieldDlg::UpdateEnabling() {
  const bool fixed = def_ && def_->SourceKind == iskFixedText;
  for (TControl* c : std::initializer_list<TControl*>{lbl_SrcIndex, se_SrcIndex})
    c->SetEnabled(!fixed);
  for (TControl* c : std::initializer_list<TControl*>{lbl_SrcStart, se_SrcStart, lbl_SrcLen, se_SrcLen})
    c->SetEnabled(fixed);
  const TWFieldDef* t = def_ ? wfdTarget(*def_, target_) : nullptr;
  const bool date = t && wfdIsDate(t->DataType);
  for (TControl* c :
       std::initializer_list<TControl*>{lbl_DateOrder, cb_DateOrder, cb_FourDigitYear, cb_DateHasSep, cb_LatinDate})
    c->SetEnabled(date);
  cb_ParanthesisNeg->SetEnabled(t && t->DataType < 6);
}

void TWImpDefFieldDlg::ChooseTarget() {
  // The chooser is a hook that may not be installed; the button and Ctrl+Enter then do nothing.
  const TWFieldChooser& choose = WFieldChooser();
  if (!choose || !def_)
    return;
  const int kind = def_->GetTargetKind();
  const int group = kWImpTargetGroups[std::clamp(kind, 0, 3)];
  TWDDParams p;
  // Group 2 is reached through base group 1 with bit 2 set in MstGroups. Kind 1 gives group 2,
  // hence base 1 and mask 4; kind 3 gives group 7, hence base 7 and mask 0.
  p.MstBaseGroup = group == 2 ? 1 : group;
  p.MstGroups = group == 2 ? 1u << 2 : 0;
  p.TransKindKey = kind == witTrans ? def_->TransKindKey : 0;
  p.FieldsOnly = true;
  std::unique_ptr<TWDDMngr> mngr = TWDDMngr::New(p);
  TWFSParams fs;
  fs.Mngr = mngr.get();
  // Collects one bit per category that holds a field of the wanted group. With group 2 the manager
  // is built on base group 1, and fields of other groups must not add their categories.
  unsigned categories = 0;
  for (int i = 0; i < mngr->MstDSD()->Fields()->Count(); ++i)
    if (auto* f = dynamic_cast<TWDDField*>(mngr->MstDSD()->Fields()->Items(i)); f && f->Group == group)
      categories |= 1u << TWFSParams::FieldCategory(f);
  fs.Categories = categories;
  fs.CategoriesLocked = true;
  QList<TDDField*> chosen;
  if (!choose(fs, chosen) || chosen.isEmpty())
    return;
  // Only the first chosen field counts. The manager has to live until here, because the chooser
  // works on it through a raw pointer and returns pointers to fields.
  if (auto* f = dynamic_cast<TWDDField*>(chosen.first()); f && f->FieldDef)
    SetTarget(f->FieldDef->Num);
}

// Asks only for a target number and a filled source. The kind's own rules are applied later, when
// TWImpDefFieldsDlg::CheckInput validates every mapping.
void TWImpDefFieldDlg::CheckInput() const {
  if (target_ <= 0)
    throw Exception(wfd(SWImpDefNoDst));
  const bool fixed = def_->SourceKind == iskFixedText;
  if (fixed ? (se_SrcStart->Value() <= 0 || se_SrcLen->Value() <= 0) : se_SrcIndex->Value() <= 0)
    throw Exception(wfd(SWImpDefNoSrc));
}

// Only the position that belongs to the source kind is written, so the other one keeps its earlier
// value. The date and parentheses settings are stored even while their controls are disabled.
void TWImpDefFieldDlg::SaveField(TWImpDefField& f) const {
  f.WFieldNum = target_;
  if (def_->SourceKind == iskFixedText) {
    f.SrcStart = se_SrcStart->Value();
    f.SrcLen = se_SrcLen->Value();
  } else {
    f.SrcIndex = se_SrcIndex->Value();
  }
  // A list with nothing selected has index -1, which is stored as order 0.
  f.DateOrder = std::max(0, cb_DateOrder->ItemIndex());
  f.FourDigitYear = cb_FourDigitYear->Checked();
  f.DateHasSep = cb_DateHasSep->Checked();
  f.LatinDate = cb_LatinDate->Checked();
  f.ParanthesisNeg = cb_ParanthesisNeg->Checked();
}

// `f` is touched only by the second callback, so a cancelled dialog leaves the mapping as it was.
// AppendDropped relies on the false result to remove the mapping it had just added.
bool TWImpDefFieldDlg::Execute(TWBaseImpDef& def, TWImpDefField& f) {
  return RunDialog<TWImpDefFieldDlg>([&](TWImpDefFieldDlg* d) { d->LoadField(def, f); },
                                     [&](TWImpDefFieldDlg* d) { d->SaveField(f); });
}

// ---- TWImpDefFieldsDlg ----

TWImpDefFieldsDlg::TWImpDefFieldsDlg(TComponent* owner)
    : TForm(owner), previewCDS_(std::make_unique<TClientDataSet>()) {}

// previewCDS_ is a member and is destroyed before the base class frees the components the form
// owns. PreviewDSrc is one of those, so it must let go of the data set first. It is null if
// AfterConstruction never ran.
TWImpDefFieldsDlg::~TWImpDefFieldsDlg() {
  if (PreviewDSrc)
    PreviewDSrc->SetDataSet(nullptr);
}

void TWImpDefFieldsDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 620, height = 660;
  SetDialogFrame(this, width, height);
  SetCaption(wfd("تعريف فیلدهای يك شيوه فراخواني"));
  pc_Fields = PlaceControl<TPageControl>(this, this, "pc_Fields", 6, 6, width - 12, 330);
  ts_FixFields = AddPage(this, pc_Fields, "ts_FixFields", "فیلدهای ثابت");
  ts_DefFields = AddPage(this, pc_Fields, "ts_DefFields", "فیلدهای قابل تعریف");
  lbl_Msg = PlaceControl<TLabel>(this, ts_FixFields, "lbl_Msg", 6, 6, width - 40, 44);
  lbl_Msg->SetWordWrap(true);
  lbl_Msg->SetCaption(
      wfd("برای یافتن پرسنل متناظر با هر یک از رکوردهای فایل ورودی، لازم است تا شماره پرسنلی یا "
          "شماره کارت را تعریف نمایید:"));
  // Frames are stacked in the order of these calls. The kinds' dialogs add theirs after this
  // method returns, so the two numbers always come first.
  SNFrame = addFixFrame(QStringLiteral("SNFrame"), Create<TWImpFixFieldFrame>(this));
  CNFrame = addFixFrame(QStringLiteral("CNFrame"), Create<TWImpFixFieldFrame>(this));
  FieldsFrame = FillPage<TWImpDefFieldsFrame>(this, ts_DefFields, "FieldsFrame");
  // The dialog opens on the matching number's page.
  pc_Fields->SetActivePage(ts_FixFields);

  lbl_FilePath = PlaceCaptioned<TLabel>(this, this, "lbl_FilePath", "نام و مسير فايل نمونه", 470, 346, 140);
  edt_FilePath = PlaceControl<TEdit>(this, this, "edt_FilePath", 170, 344, 290, 24);
  btn_Browse = PlaceControl<TButton>(this, this, "btn_Browse", 136, 344, 28, 24);
  btn_Browse->SetCaption(QStringLiteral("..."));
  btn_Browse->OnClick = [this](TObject*) {
    auto* open = Create<TOpenDialog>(this);
    // Frees the file dialog on every way out, an exception from Execute included.
    struct Guard {
      TOpenDialog* d;
      ~Guard() { d->Free(); }
    } guard{open};
    const bool dbf = def_ && def_->SourceKind == iskDBF;
    open->SetFilter((dbf ? QStringLiteral("DBF Files (*.dbf)|*.dbf") : QStringLiteral("Text Files (*.txt)|*.txt")) +
                    QStringLiteral("|Any File|*.*"));
    open->SetFileName(edt_FilePath->GetText());
    if (open->Execute(this))
      edt_FilePath->SetText(open->FileName());
  };
  btn_FilePreview = PlaceControl<TButton>(this, this, "btn_FilePreview", 10, 344, 120, 24);
  btn_FilePreview->SetCaption(wfd("پيش نمايش فايل"));
  btn_FilePreview->OnClick = [this](TObject* s) { btn_FilePreviewClick(s); };
  dbg_Preview = PlaceControl<TDBGrid>(this, this, "dbg_Preview", 10, 376, width - 20, 230);
  dbg_Preview->SetReadOnly(true);
  dbg_Preview->SetBiDiMode(bdLeftToRight);
  // The grid and the memo share the same place and both start hidden; a preview shows the one that
  // suits the source kind.
  dbg_Preview->SetVisible(false);
  mem_Preview = PlaceControl<TMemo>(this, this, "mem_Preview", 10, 376, width - 20, 230);
  mem_Preview->SetReadOnly(true);
  mem_Preview->SetWordWrap(false);
  mem_Preview->SetScrollBars(ssBoth);
  mem_Preview->SetBiDiMode(bdLeftToRight);
  mem_Preview->Font()->SetName(QStringLiteral("Courier New"));
  mem_Preview->SetVisible(false);
  PreviewDSrc = Create<TDataSource>(this);
  PreviewDSrc->SetName(QStringLiteral("PreviewDSrc"));
  DropMenu = Create<TPopupMenu>(this);
  DropMenu->SetName(QStringLiteral("DropMenu"));
  // Each item runs its action when clicked, by which time the drop handler has returned; that is
  // why the actions read pendingDrop_ instead of a captured source.
  auto dropItem = [this](const char* name, const char* caption, std::function<void()> run) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(wfd(caption));
    mi->OnClick = [run = std::move(run)](TObject*) { run(); };
    DropMenu->Items()->Add(mi);
    return mi;
  };
  mi_DropAppend = dropItem("mi_DropAppend", "فیلد جدید تعریف شود", [this] { AppendDropped(pendingDrop_); });
  mi_DropAppend->SetDefault(true);
  mi_DropModify = dropItem("mi_DropModify", "فیلد تحت مکان نما اصلاح شود", [this] { ModifyDropped(pendingDrop_); });
  mi_CancelDrop = dropItem("mi_CancelDrop", "لغو", [] {});
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  // Must follow the creation of the list and both preview controls, whose handlers it sets.
  wireDragAndDrop();
  OnCloseQuery = [this](TObject*, bool& can) {
    // Anything but OK, the window's close button included, asks for confirmation, and No keeps the
    // dialog open.
    if (ModalResult() != mrOk) {
      can = ShowMessageDlg(wfd("تاييد انصراف از تعاريف انجام شده."), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) ==
            mrYes;
      return;
    }
    // ReadDef comes first because the checks also validate the definition itself. A refused OK
    // leaves the values read in def_, which is harmless to the caller since ExecuteFor passes a
    // copy.
    can = RunDialogCheck([this] {
      ReadDef(*def_);
      CheckInput(*def_);
    });
  };
}

// Places a frame below the previous one and makes it a drop target. A plain frame of height 30
// moves the next top by 36, the date frame of height 84 by 90. The frame comes back as the base
// type, so a caller needing the derived type casts it.
TWImpFixFieldFrame* TWImpDefFieldsDlg::addFixFrame(const QString& name, TWImpFixFieldFrame* frame) {
  frame->SetName(name);
  frame->SetParent(ts_FixFields);
  frame->SetBounds(10, nextTop_, frame->Width(), frame->Height());
  nextTop_ += frame->Height() + 6;
  frame->OnDragOver = [this](TObject*, TObject* source, int, int, TDragState, bool& ok) {
    TDropSource src;
    // The drag-over answer and the drop use the same test, so a drop is accepted exactly where the
    // pointer showed it would be.
    ok = droppedSource(source, src);
  };
  frame->OnDragDrop = [this, frame](TObject*, TObject* source, int, int) {
    TDropSource src;
    if (droppedSource(source, src))
      DropOnFixFrame(frame, src);
  };
  return frame;
}

void TWImpDefFieldsDlg::LoadDef(TWBaseImpDef& def) {
  def_ = &def;
  // Set before any Setup call; the kinds' LoadDef overrides read it too, so they call this method
  // first.
  fixed_ = def.SourceKind == iskFixedText;
  // Both numbers share the SNSrc fields, and UseCardNum tells whose they are. With UseCardNum
  // false and SNSrcIndex 3, the personnel frame is ticked with 3 and the card frame is unticked
  // with 0. A definition with no position set and no card number ticks neither.
  SNFrame->Setup(wfd("شماره پرسنلی (برای انطباق با دادههای موجود)"), wfd(SWImpDefPersonNum), fixed_,
                 !def.UseCardNum && (def.SNSrcIndex > 0 || def.SNSrcLen > 0), def.UseCardNum ? 0 : def.SNSrcIndex,
                 def.UseCardNum ? 0 : def.SNSrcStart, def.UseCardNum ? 0 : def.SNSrcLen);
  CNFrame->Setup(wfd("شماره کارت حضور و غیاب (برای انطباق با دادههای موجود)"), wfd(SWImpDefCardNum), fixed_,
                 def.UseCardNum, def.UseCardNum ? def.SNSrcIndex : 0, def.UseCardNum ? def.SNSrcStart : 0,
                 def.UseCardNum ? def.SNSrcLen : 0);
  edt_FilePath->SetText(def.LastFileName);
  // ItemToRecord dereferences Def while the collection loads, so the order of these two lines
  // matters.
  FieldsFrame->Def = &def;
  FieldsFrame->LoadCollection(def.Fields());
}

void TWImpDefFieldsDlg::ReadDef(TWBaseImpDef& def) const {
  // The definition has room for one number only, and the card number wins when both are ticked.
  // CheckInput looks at the frames rather than the definition, so that case is still refused.
  def.UseCardNum = CNFrame->Exists();
  const TWImpFixFieldFrame* from = def.UseCardNum ? CNFrame : SNFrame;
  def.SNSrcIndex = from->se_SrcIndex->Value();
  def.SNSrcStart = from->se_SrcStart->Value();
  def.SNSrcLen = from->se_SrcLen->Value();
  def.LastFileName = edt_FilePath->GetText().trimmed();
}

// Exactly one of the two numbers must be ticked. Then the position of the ticked one is checked,
// and last the mappings in list order, stopping at the first fault.
void TWImpDefFieldsDlg::CheckInput(TWBaseImpDef& def) const {
  if (SNFrame->Exists() && CNFrame->Exists())
    throw Exception(wfd(SWImpBothNumbers));
  if (!SNFrame->Exists() && !CNFrame->Exists())
    throw Exception(wfd(SWImpNoNumber));
  SNFrame->Check();
  CNFrame->Check();
  for (int i = 0; i < def.Fields()->Count(); ++i) {
    try {
      def.ValidateField(*def.Field(i));
    } catch (const EAbort&) {
      throw;
    } catch (const Exception& e) {
      // Raises the fault again with its row number: a fault in Field(2) is reported for row 3, as
      // the list shows it.
      throw Exception(FormatV(wfd("خطا در فيلد قابل تعريف (رديف %d)\r\rپيغام: %s"), i + 1, e.Message));
    }
  }
}

// Start is an offset from 0 while SrcStart counts from 1: four characters into the line with
// length 3 is stored as 5 and 3. Column needs no shift, as the mouse handler already counted it
// from 1.
void TWImpDefFieldsDlg::setSource(TWImpDefField& f, const TDropSource& src) const {
  if (def_->SourceKind == iskFixedText) {
    f.SrcStart = src.Start + 1;
    f.SrcLen = src.Len;
  } else {
    f.SrcIndex = src.Column;
  }
}

// A drop also ticks the frame. It does not untick the other number's frame, so dropping on both
// leaves both ticked and OK refuses that.
void TWImpDefFieldsDlg::DropOnFixFrame(TWImpFixFieldFrame* frame, const TDropSource& src) {
  frame->cb_Exists->SetChecked(true);
  if (def_->SourceKind == iskFixedText) {
    frame->se_SrcStart->SetValue(src.Start + 1);
    frame->se_SrcLen->SetValue(src.Len);
  } else {
    frame->se_SrcIndex->SetValue(src.Column);
  }
  frame->UpdateEnabling();
}

void TWImpDefFieldsDlg::DropOnMappings(const TDropSource& src) {
  // Kept for the menu's actions, which run after `src` may be gone.
  pendingDrop_ = src;
  // With no mapping in the list there is nothing to modify, so the menu is skipped.
  if (def_->Fields()->Count() == 0) {
    AppendDropped(src);
    return;
  }
  const QPoint at = QCursor::pos();
  DropMenu->Popup(at.x(), at.y());
}

// The mapping is added before its dialog opens, since the dialog edits an existing item, and is
// deleted again on cancel. The list is reloaded either way.
void TWImpDefFieldsDlg::AppendDropped(const TDropSource& src) {
  auto* f = static_cast<TWImpDefField*>(def_->Fields()->Add());
  setSource(*f, src);
  if (!TWImpDefFieldDlg::Execute(*def_, *f))
    def_->Fields()->Delete(f->Index());
  FieldsFrame->LoadCollection(def_->Fields());
}

// Changes only the source of the list's current row; its target and other settings stay. RecNo
// counts from 1, so record 3 is Field(2), and a row outside the collection is ignored.
void TWImpDefFieldsDlg::ModifyDropped(const TDropSource& src) {
  const int row = FieldsFrame->LocalCDS()->RecNo() - 1;
  if (row < 0 || row >= def_->Fields()->Count())
    return;
  setSource(*def_->Field(row), src);
  FieldsFrame->LoadCollection(def_->Fields());
  // Reloading the list loses the current record, so the modified row is selected again.
  FieldsFrame->LocalCDS()->SetRecNo(row + 1);
}

void TWImpDefFieldsDlg::wireDragAndDrop() {
  dbg_Preview->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState, int x, int y) {
    if (button != mbLeft)
      return;
    const QModelIndex idx = dbg_Preview->indexAt(QPoint(x, y));
    if (!idx.isValid())
      return;
    // Remembered at the press because the drop handlers receive only the source control, not the
    // cell the drag began in. Counted from 1, so 0 means no column.
    dragColumn_ = idx.column() + 1;
    dbg_Preview->BeginDrag(false);
  };
  // A drag from the memo carries its selection; without one the mouse selects.
  mem_Preview->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState, int, int) {
    if (button == mbLeft && mem_Preview->textCursor().hasSelection())
      mem_Preview->BeginDrag(false);
  };
  FieldsFrame->dbg_ExprVars->OnDragOver = [this](TObject*, TObject* source, int, int, TDragState, bool& ok) {
    TDropSource src;
    ok = droppedSource(source, src);
  };
  FieldsFrame->dbg_ExprVars->OnDragDrop = [this](TObject*, TObject* source, int, int) {
    TDropSource src;
    if (droppedSource(source, src))
      DropOnMappings(src);
  };
}

// Turns the dragged control into a source and returns false when it does not suit the source kind:
// grid columns serve the column-based kinds, a memo selection serves fixed text.
bool TWImpDefFieldsDlg::droppedSource(TObject* source, TDropSource& src) const {
  if (!def_)
    return false;
  if (source == dbg_Preview && def_->SourceKind != iskFixedText) {
    src.Column = dragColumn_;
    return dragColumn_ > 0;
  }
  if (source == mem_Preview && def_->SourceKind == iskFixedText && mem_Preview->textCursor().hasSelection()) {
    const QTextCursor c = mem_Preview->textCursor();
    // The start within its line, as the fixed columns count.
    const int lineStart = c.document()->findBlock(c.selectionStart()).position();
    src.Start = c.selectionStart() - lineStart;
    src.Len = c.selectionEnd() - c.selectionStart();
    return true;
  }
  return false;
}

void TWImpDefFieldsDlg::ClearPreview() {
  // The data source is detached before the data set closes, so the grid is not left showing a set
  // that is being emptied.
  PreviewDSrc->SetDataSet(nullptr);
  previewCDS_->Close();
  dbg_Preview->SetVisible(false);
  mem_Preview->Lines()->Clear();
  mem_Preview->SetVisible(false);
}

void TWImpDefFieldsDlg::btn_FilePreviewClick(TObject*) {
  const QString path = edt_FilePath->GetText().trimmed();
  // The old preview goes first, so a failure below never leaves another file's rows on screen.
  ClearPreview();
  try {
    if (path.isEmpty())
      throw Exception(wfd(SWImpNoSampleFile));
    if (!QFileInfo(path).isFile())
      throw Exception(FormatV(wfd(SWImpSampleMissing), path));
    if (def_->SourceKind == iskDBF)
      previewDBF(path);
    else
      previewText(path);
  } catch (const EAbort&) {
    // Clears whatever was filled before the failure; an abort then goes on silently, while other
    // exceptions end in a message here.
    ClearPreview();
    throw;
  } catch (const Exception& e) {
    ClearPreview();
    ShowMessageDlg(e.message(), mtError, MsgBtn(mbOK));
  }
}

void TWImpDefFieldsDlg::previewDBF(const QString& path) {
  // The set is filled before it is attached, so the grid sees only the finished rows. CharCode is
  // held within 0 to 3.
  FillImpDefDBFPreview(*previewCDS_, path, std::clamp(def_->CharCode, 0, 3));
  PreviewDSrc->SetDataSet(previewCDS_.get());
  dbg_Preview->SetDataSource(PreviewDSrc);
  dbg_Preview->SetVisible(true);
}

void TWImpDefFieldsDlg::previewText(const QString& path) {
  bool isUnicode = false;
  QStringList wide;
  QByteArrayList bytes;
  // Unicode text arrives as ready lines in `wide`; otherwise the raw lines in `bytes` still have
  // to be converted by the definition's CharCode.
  def_->ReadSampleText(path, ImpDefPreviewBytes, isUnicode, wide, bytes);
  if (!isUnicode)
    for (const QByteArray& line : bytes)
      wide << ImpDefPreviewLine(line, std::clamp(def_->CharCode, 0, 3));
  // Applies the definition's top and row skips, so the preview leaves out lines according to those
  // settings.
  const QStringList lines = ImpDefSampleLines(wide, def_->TopSkip, def_->RowSkip);
  if (def_->SourceKind == iskFixedText) {
    for (const QString& line : lines)
      mem_Preview->Lines()->Add(line);
    mem_Preview->SetVisible(true);
    return;
  }
  // An empty separator setting is taken as a tab.
  FillImpDefSeparatedPreview(*previewCDS_, lines, def_->TextSep.isEmpty() ? QStringLiteral("\t") : def_->TextSep);
  PreviewDSrc->SetDataSet(previewCDS_.get());
  dbg_Preview->SetDataSource(PreviewDSrc);
  dbg_Preview->SetVisible(true);
}

// Returns true only on OK; on cancel `def` is untouched, because all the editing was done on the
// copy.
bool TWImpDefFieldsDlg::ExecuteFor(TWBaseImpDef& def) {
  TWImpDefFieldsDlg* dlg = nullptr;
  // The dialog class must fit the definition wfdNewDef makes for the same kind, as the kinds'
  // dialogs cast to it without a check.
  switch (def.GetTargetKind()) {
    case witFix: dlg = Create<TWFixImpDefFieldsDlg>(nullptr); break;
    case witTrans: dlg = Create<TWTRImpDefFieldsDlg>(nullptr); break;
    default: dlg = Create<TWImpDefFieldsDlg>(nullptr); break;
  }
  struct Guard {
    TWImpDefFieldsDlg* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  std::unique_ptr<TWBaseImpDef, void (*)(TWBaseImpDef*)> copy(wfdNewDef(def.GetTargetKind()),
                                                              [](TWBaseImpDef* d) { d->Free(); });
  copy->Assign(&def);
  // Set separately from Assign, as ChooseTarget needs the event kind to offer the right fields.
  // The dialog never changes it, so nothing is copied back for it.
  copy->TransKindKey = def.TransKindKey;
  dlg->LoadDef(*copy);
  if (dlg->ShowModal() != mrOk)
    return false;
  def.Assign(copy.get());
  return true;
}

// ---- the kinds' dialogs ----

void TWFixImpDefFieldsDlg::AfterConstruction() {
  TWImpDefFieldsDlg::AfterConstruction();
  NameFrame = addFixFrame(QStringLiteral("NameFrame"), Create<TWImpFixFieldFrame>(this));
  SurnameFrame = addFixFrame(QStringLiteral("SurnameFrame"), Create<TWImpFixFieldFrame>(this));
}

// The base call sets fixed_, which both Setup calls below use.
void TWFixImpDefFieldsDlg::LoadDef(TWBaseImpDef& def) {
  TWImpDefFieldsDlg::LoadDef(def);
  auto& d = static_cast<TWFixImpDef&>(def);
  NameFrame->Setup(wfd("نام پرسنل"), wfd(SWImpDefName), fixed_, d.HasName, d.NameSrcIndex, d.NameSrcStart,
                   d.NameSrcLen);
  SurnameFrame->Setup(wfd("نام خانوادگی پرسنل"), wfd(SWImpDefSurname), fixed_, d.HasSurname, d.SurnameSrcIndex,
                      d.SurnameSrcStart, d.SurnameSrcLen);
}

// Positions are stored even when a frame is unticked; HasName and HasSurname say whether they
// count.
void TWFixImpDefFieldsDlg::ReadDef(TWBaseImpDef& def) const {
  TWImpDefFieldsDlg::ReadDef(def);
  auto& d = static_cast<TWFixImpDef&>(def);
  d.HasName = NameFrame->Exists();
  d.NameSrcIndex = NameFrame->se_SrcIndex->Value();
  d.NameSrcStart = NameFrame->se_SrcStart->Value();
  d.NameSrcLen = NameFrame->se_SrcLen->Value();
  d.HasSurname = SurnameFrame->Exists();
  d.SurnameSrcIndex = SurnameFrame->se_SrcIndex->Value();
  d.SurnameSrcStart = SurnameFrame->se_SrcStart->Value();
  d.SurnameSrcLen = SurnameFrame->se_SrcLen->Value();
}

// The kind's own frames are checked before the base rules, so a missing name column is reported
// ahead of a missing personnel number.
void TWFixImpDefFieldsDlg::CheckInput(TWBaseImpDef& def) const {
  NameFrame->Check();
  SurnameFrame->Check();
  TWImpDefFieldsDlg::CheckInput(def);
}

void TWTRImpDefFieldsDlg::AfterConstruction() {
  TWImpDefFieldsDlg::AfterConstruction();
  // addFixFrame returns the very frame passed in, so casting back to the date frame is valid.
  TRDateFrame =
      static_cast<TWImpTRDateFrame*>(addFixFrame(QStringLiteral("TRDateFrame"), Create<TWImpTRDateFrame>(this)));
  TRSeriesFrame = addFixFrame(QStringLiteral("TRSeriesFrame"), Create<TWImpFixFieldFrame>(this));
  TRNumFrame = addFixFrame(QStringLiteral("TRNumFrame"), Create<TWImpFixFieldFrame>(this));
}

void TWTRImpDefFieldsDlg::LoadDef(TWBaseImpDef& def) {
  TWImpDefFieldsDlg::LoadDef(def);
  auto& d = static_cast<TWTRImpDef&>(def);
  TRDateFrame->Setup(wfd("تاریخ رخداد"), wfd(SWImpDefDate), fixed_, d.HasDate, d.DateSrcIndex, d.DateSrcStart,
                     d.DateSrcLen);
  // Setup knows only the tick and the position, so the date settings are loaded separately. The
  // clamp keeps the list on one of its six orders.
  TRDateFrame->cb_DateOrder->SetItemIndex(std::clamp(d.DateOrder, 0, 5));
  TRDateFrame->cb_FourDigitYear->SetChecked(d.FourDigitYear);
  TRDateFrame->cb_DateHasSep->SetChecked(d.DateHasSep);
  TRDateFrame->cb_LatinDate->SetChecked(d.LatinDate);
  TRSeriesFrame->Setup(wfd("سری رخداد"), wfd(SWImpDefSeries), fixed_, d.HasSeries, d.SeriesSrcIndex, d.SeriesSrcStart,
                       d.SeriesSrcLen);
  TRNumFrame->Setup(wfd("شماره رخداد"), wfd(SWImpDefNum), fixed_, d.HasNum, d.NumSrcIndex, d.NumSrcStart, d.NumSrcLen);
}

void TWTRImpDefFieldsDlg::ReadDef(TWBaseImpDef& def) const {
  TWImpDefFieldsDlg::ReadDef(def);
  auto& d = static_cast<TWTRImpDef&>(def);
  d.HasDate = TRDateFrame->Exists();
  d.DateSrcIndex = TRDateFrame->se_SrcIndex->Value();
  d.DateSrcStart = TRDateFrame->se_SrcStart->Value();
  d.DateSrcLen = TRDateFrame->se_SrcLen->Value();
  // As in SaveField, no selection is stored as order 0 rather than -1.
  d.DateOrder = std::max(0, TRDateFrame->cb_DateOrder->ItemIndex());
  d.FourDigitYear = TRDateFrame->cb_FourDigitYear->Checked();
  d.DateHasSep = TRDateFrame->cb_DateHasSep->Checked();
  d.LatinDate = TRDateFrame->cb_LatinDate->Checked();
  d.HasSeries = TRSeriesFrame->Exists();
  d.SeriesSrcIndex = TRSeriesFrame->se_SrcIndex->Value();
  d.SeriesSrcStart = TRSeriesFrame->se_SrcStart->Value();
  d.SeriesSrcLen = TRSeriesFrame->se_SrcLen->Value();
  d.HasNum = TRNumFrame->Exists();
  d.NumSrcIndex = TRNumFrame->se_SrcIndex->Value();
  d.NumSrcStart = TRNumFrame->se_SrcStart->Value();
  d.NumSrcLen = TRNumFrame->se_SrcLen->Value();
}

// Date, series and number are optional: an unticked one passes, and only ticked ones need a
// position. The shared rules for the matching number and the mappings follow.
void TWTRImpDefFieldsDlg::CheckInput(TWBaseImpDef& def) const {
  TRDateFrame->Check();
  TRSeriesFrame->Check();
  TRNumFrame->Check();
  TWImpDefFieldsDlg::CheckInput(def);
}
