/*
 * Manages the stored import definitions of one target kind: a modal list that either maintains
 * them or lets the caller pick one, and the dialog that edits a single definition. Show and Select
 * check the user's right, then run the list through showDefsAt; the list's overrides create a
 * definition of the matching class and pass it to TWImpDefDlg::Execute. That dialog works on a
 * copy: LoadDef fills the controls, ReadDef moves them back, and the copy reaches the caller's
 * object only after its checks have passed on OK. Event definitions also carry an event kind,
 * which can filter the list and is then locked in the dialog.
 */
#include "payroll/exchange/ui/WImpDefCDSFrame.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/exchange/ui/WImpDefFieldsDlg.h"
#include "payroll/runtime/ui/WImpDef.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

// No factory is given here: the constructor needs a kind, an event kind and a mode, so showDefsAt
// builds the frame with new.
VIVUR_DEFINE_CLASS(TWImpDefCDSFrame, TInstancesCDSFrame, nullptr, [](TClassBuilder<TWImpDefCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TWImpDefDlg, TForm, CreatableFactory<TWImpDefDlg>(), [](TClassBuilder<TWImpDefDlg>&) {})

namespace {

QString wdf(const char* s) { return QString::fromUtf8(s); }

// Turns a missing application object into an exception, so callers can use the reference without a
// null test.
TOrvaCltApp& wdfApp() {
  TOrvaCltApp* app = OrvaCltApp();
  if (!app)
    throw Exception(QStringLiteral("No application object"));
  return *app;
}

// Indexed directly by the kind number, so the order must follow the wit constants from witFix to
// witTrans.
const char* const kWImpKindCaptions[] = {"مشخصات پايه پرسنلي", "اطلاعات متغير ماهانه", "کاربرگ معوقه", "رخدادها"};
// Shown enclosed: double quotes, single quotes, braces, parentheses,
// brackets, angle brackets (QuotedText 1 to 6).
const char* const kWImpQuoteItems[] = {"\"...\"", "'...'", "{...}", "(...)", "[...]", "<...>"};
constexpr int kWImpSkipMax = 100;

TSpinEdit* wdfSpin(TComponent* owner, TWinControl* parent, const char* name, int left, int top) {
  auto* se = PlaceControl<TSpinEdit>(owner, parent, name, left, top, 70, 24);
  se->SetMinValue(0);
  se->SetMaxValue(kWImpSkipMax);
  return se;
}

// The object has no owner, so whoever receives it must Free it. Any kind other than the first
// three gives an event definition.
TWBaseImpDef* newDefOfKind(int kind) {
  switch (kind) {
    case witFix: return Create<TWFixImpDef>(nullptr);
    case witWR: return Create<TWWRImpDef>(nullptr);
    case witBPWR: return Create<TWBPWRImpDef>(nullptr);
    default: return Create<TWTRImpDef>(nullptr);
  }
}

// key is passed by reference: it goes in as the starting definition, and Select reads its choice
// from the same variable after mrOk.
TModalResult showDefsAt(int kind, int transKind, bool selectMode, int& key) {
  auto* f = new TWImpDefCDSFrame(kind, transKind, selectMode);
  f->AfterConstruction();
  // Frees the frame on every way out, also when ShowModalAt raises; the modal result has been
  // computed by then.
  struct Guard {
    TWImpDefCDSFrame* f;
    ~Guard() { f->Free(); }
  } guard{f};
  return f->ShowModalAt(key);
}

}  // namespace

// Validates the mappings in order and stops at the first bad one, wrapping its message with a
// number counted from 1: a fault at index 0 is reported as field 1. A definition without fields
// passes.
void WImpCheckMappings(TWBaseImpDef& def) {
  for (int i = 0; i < def.Fields()->Count(); ++i) {
    try {
      def.ValidateField(*def.Field(i));
    } catch (const EAbort&) {
      // EAbort is a silent stop, so it must pass unchanged. This handler has to stand before the
      // one for Exception, its base class, which would turn it into a visible error.
      throw;
    } catch (const Exception& e) {
      throw Exception(FormatV(wdf(SWImpDefFieldFault), i + 1, e.Message));
    }
  }
}

// Gives an empty text for a kind outside the table, so the lookup never leaves the array.
QString WImpKindCaption(int kind) {
  return kind >= witFix && kind <= witTrans ? wdf(kWImpKindCaptions[kind]) : QString();
}

// The event kind counts for witTrans alone. With transKind 7 an event list gets the extra
// condition ins_UserData = 7, while any other kind resets TransKind to 0 and keeps the base's
// clause.
TWImpDefCDSFrame::TWImpDefCDSFrame(int kind, int transKind, bool selectMode)
    : TInstancesCDSFrame(nullptr, selectMode, wdf(SWImpDefTypeName) + QLatin1Char(' ') + WImpKindCaption(kind),
                         TWBaseImpDef::ClassNameOfKind(kind), DDIdWImpDefs),
      Kind(kind),
      TransKind(kind == witTrans ? transKind : 0) {
  // The base's clause of the class (one of the program's own names), and
  // the event kind as a number.
  if (TransKind > 0)
    DynCDS->SetWhereStr(FormatV(QString::fromLatin1(SInstanceClassWhere), InstanceClassName) +
                        QStringLiteral(" and (ins_UserData = %1)").arg(TransKind));
}

void TWImpDefCDSFrame::AfterConstruction() {
  TInstancesCDSFrame::AfterConstruction();
  SetCaption(wdf("تعريف شيوههاي فراخواني") + QLatin1Char(' ') + WImpKindCaption(Kind));
  // The titles are set by position, so they are applied only when the grid has exactly the two
  // expected columns.
  if (dbg_Instances && dbg_Instances->Columns()->Count() == 2) {
    dbg_Instances->Columns()->Items(0)->Title()->SetCaption(wdf("رديف"));
    dbg_Instances->Columns()->Items(1)->Title()->SetCaption(wdf("نام شيوه فراخواني"));
  }
}

TComponent* TWImpDefCDSFrame::CreateInstanceObject() { return newDefOfKind(Kind); }

bool TWImpDefCDSFrame::EditInstanceObject(TComponent* instance, QString& name, int& userData) {
  // The unchecked cast relies on the instance being a TWBaseImpDef, as each object from
  // CreateInstanceObject is.
  auto* def = static_cast<TWBaseImpDef*>(instance);
  def->InstanceName = name;
  // A stored event kind wins; otherwise the list's filter presets it. With userData 0 in a list
  // filtered on 7, the dialog opens with 7.
  def->TransKindKey = userData > 0 ? userData : TransKind;
  // In a filtered list the event kind is locked, so an edit cannot move the definition out of the
  // list. On Cancel, name and userData stay as they were.
  if (!TWImpDefDlg::Execute(*def, TransKind > 0))
    return false;
  name = def->InstanceName;
  userData = Kind == witTrans ? def->TransKindKey : 0;
  return true;
}

void TWImpDefCDSFrame::CheckEditRight() { wdfApp().RequireRight(FacWImpDefsDefine); }

// key is a copy here, so a change made to it while the list is open does not reach the caller.
void TWImpDefCDSFrame::Show(int kind, int key) {
  wdfApp().RequireRight(FacWImpDefsDefine);
  showDefsAt(kind, 0, false, key);
}

bool TWImpDefCDSFrame::Select(int kind, int transKind, int& key) {
  wdfApp().RequireRight(FacWImpDefsView);
  // Works on a local copy, so the caller's key changes only when the list ends with mrOk and a
  // positive key.
  int chosen = key;
  if (showDefsAt(kind, transKind, true, chosen) != mrOk || chosen <= 0)
    return false;
  key = chosen;
  return true;
}

// ---- TWImpDefDlg ----

void TWImpDefDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 560, height = 460;
  SetDialogFrame(this, width, height);
  SetCaption(wdf("تعريف يك شيوه فراخواني"));
  lbl_DefName = PlaceCaptioned<TLabel>(this, this, "lbl_DefName", "نام شيوه فراخواني", 430, 14, 120);
  edt_DefName = PlaceControl<TEdit>(this, this, "edt_DefName", 130, 12, 290, 24);
  lbl_TransKind = PlaceCaptioned<TLabel>(this, this, "lbl_TransKind", "نوع رخداد", 430, 46, 120);
  cb_TransKind = PlaceControl<TComboBox>(this, this, "cb_TransKind", 130, 44, 290, 24);
  cb_TransKind->SetStyle(csDropDownList);

  rg_SourceKind = PlaceControl<TRadioGroup>(this, this, "rg_SourceKind", 350, 78, 200, 96);
  rg_SourceKind->SetCaption(wdf(" فرمت فايل "));
  // The item positions are stored as SourceKind and compared with the isk constants, so reordering
  // them would change the meaning of existing definitions. The CharCode items below are stored by
  // position in the same way.
  for (const char* c : {"DBF", "متن با جداكننده", "متن با ستونهاي ثابت"})
    rg_SourceKind->Items()->Add(wdf(c));
  rg_SourceKind->OnClick = [this](TObject*) { UpdateEnabling(); };
  rg_CharCode = PlaceControl<TRadioGroup>(this, this, "rg_CharCode", 140, 78, 200, 96);
  rg_CharCode->SetCaption(wdf(" متن فارسي "));
  rg_CharCode->SetColumns(2);
  for (const char* c : {"ويندوز", "ايران سيستم", "پانيذ", "سايه"})
    rg_CharCode->Items()->Add(wdf(c));

  rg_TextSepKind = PlaceControl<TRadioGroup>(this, this, "rg_TextSepKind", 350, 180, 200, 70);
  rg_TextSepKind->SetCaption(wdf(" جداكننده ستونها "));
  for (const char* c : {"TAB", "علامت دلخواه"})
    rg_TextSepKind->Items()->Add(wdf(c));
  rg_TextSepKind->OnClick = [this](TObject*) { UpdateEnabling(); };
  lbl_TextSep = PlaceCaptioned<TLabel>(this, this, "lbl_TextSep", "علامت جداكننده: ", 240, 184, 100);
  cmb_TextSep = PlaceControl<TComboBox>(this, this, "cmb_TextSep", 170, 182, 60, 24);
  // Unlike the other combo boxes this one is editable, so a separator outside the suggested list
  // can be typed.
  cmb_TextSep->SetStyle(csDropDown);
  for (const char* c : {",", ";", " ", "-", "_"})
    cmb_TextSep->Items()->Add(wdf(c));
  cmb_TextSep->SetText(QStringLiteral(","));

  lbl_TopSkip = PlaceCaptioned<TLabel>(this, this, "lbl_TopSkip", "تعداد سطر اضافي در ابتداي فايل: ", 320, 260, 230);
  se_TopSkip = wdfSpin(this, this, "se_TopSkip", 240, 258);
  lbl_BottomSkip =
      PlaceCaptioned<TLabel>(this, this, "lbl_BottomSkip", "تعداد سطر اضافي در انتهاي فايل: ", 320, 290, 230);
  se_BottomSkip = wdfSpin(this, this, "se_BottomSkip", 240, 288);
  lbl_RowSkip = PlaceCaptioned<TLabel>(this, this, "lbl_RowSkip", "تعداد سطر اضافي در بين دادهها: ", 320, 320, 230);
  se_RowSkip = wdfSpin(this, this, "se_RowSkip", 240, 318);

  cb_QuotedText =
      PlaceCaptioned<TCheckBox>(this, this, "cb_QuotedText", "متنها در علائم مقابل قرار داده شدهاند", 80, 226, 250);
  cb_QuotedText->OnClick = [this](TObject*) { UpdateEnabling(); };
  cmb_QuotedText = PlaceControl<TComboBox>(this, this, "cmb_QuotedText", 10, 224, 64, 24);
  cmb_QuotedText->SetStyle(csDropDownList);
  // The position plus 1 is the stored QuotedText, since 0 is kept for text that is not enclosed.
  for (const char* c : kWImpQuoteItems)
    cmb_QuotedText->Items()->Add(wdf(c));
  cmb_QuotedText->SetItemIndex(0);
  cb_RTLText = PlaceCaptioned<TCheckBox>(this, this, "cb_RTLText", "عبارتهاي فارسي به صورت راست به چپ نوشته شدهاند", 10,
                                         350, 400);
  btn_Fields = PlaceControl<TButton>(this, this, "btn_Fields", 10, 380, 200, 28);
  btn_Fields->SetCaption(wdf("تعریف فیلدهای فراخوانی"));
  btn_Fields->OnClick = [this](TObject* s) { btn_FieldsClick(s); };
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  // Asks for confirmation on any close other than OK. Execute later wraps this handler and still
  // calls it for those closes.
  OnCloseQuery = [this](TObject*, bool& can) {
    if (ModalResult() == mrOk)
      return;
    can = ShowMessageDlg(wdf(SWImpDefConfirmCancel), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
  };
}

void TWImpDefDlg::LoadDef(const TWBaseImpDef& def, bool fixedTransKind) {
  // The class of the definition, not a passed kind, decides whether the event kind is shown,
  // required and read back.
  events_ = dynamic_cast<const TWTRImpDef*>(&def) != nullptr;
  edt_DefName->SetText(def.InstanceName);
  // Stored numbers outside the list are pulled to the nearest item: a SourceKind of 5 selects item
  // 2, and OK would then store 2.
  rg_SourceKind->SetItemIndex(std::clamp(def.SourceKind, 0, 2));
  rg_CharCode->SetItemIndex(std::clamp(def.CharCode, 0, 3));
  // An empty separator counts as TAB. A definition with ";" selects the second choice and puts the
  // sign into the box.
  const bool tab = def.TextSep.isEmpty() || def.TextSep == QStringLiteral("\t");
  rg_TextSepKind->SetItemIndex(tab ? 0 : 1);
  if (!tab)
    cmb_TextSep->SetText(def.TextSep);
  se_TopSkip->SetValue(def.TopSkip);
  se_BottomSkip->SetValue(def.BottomSkip);
  se_RowSkip->SetValue(def.RowSkip);
  cb_QuotedText->SetChecked(def.QuotedText > 0);
  // Stored 3 selects index 2, the braces; a value above 6 falls back to 6, the angle brackets. For
  // 0 the first item is preselected while the check box stays clear.
  cmb_QuotedText->SetItemIndex(def.QuotedText > 0 ? std::min(def.QuotedText, 6) - 1 : 0);
  cb_RTLText->SetChecked(def.RTLText);
  // transKinds_ runs parallel to the combo box items, so both are cleared and filled together;
  // TransKindKey depends on equal positions.
  transKinds_.clear();
  cb_TransKind->Items()->Clear();
  if (events_) {
    TOrvaCltApp& app = wdfApp();
    app.OpenReqSQL(QStringLiteral("trk_Key, trk_Name from _WTransKinds order by trk_Code"));
    TOrvaCDS* ds = app.ReqCDS();
    for (ds->First(); !ds->Eof(); ds->Next()) {
      transKinds_.push_back(ds->FieldByName(QStringLiteral("trk_Key"))->AsInteger());
      cb_TransKind->Items()->Add(ds->FieldByName(QStringLiteral("trk_Name"))->AsString());
    }
    // Stays -1 when the definition's event kind is not in the list. Nothing is then selected,
    // TransKindKey gives 0 and CheckInput refuses the definition.
    int at = -1;
    for (size_t i = 0; i < transKinds_.size(); ++i)
      if (transKinds_[i] == def.TransKindKey)
        at = int(i);
    cb_TransKind->SetItemIndex(at);
  }
  lbl_TransKind->SetVisible(events_);
  cb_TransKind->SetVisible(events_);
  cb_TransKind->SetEnabled(events_ && !fixedTransKind);
  UpdateEnabling();
}

// Changes only what can be edited and leaves the values alone, so switching the format back and
// forth loses no input. What is actually stored is decided in ReadDef.
void TWImpDefDlg::UpdateEnabling() {
  const int kind = rg_SourceKind->ItemIndex();
  const bool separated = kind == iskDelimitedText, text = kind == iskDelimitedText || kind == iskFixedText;
  rg_TextSepKind->SetEnabled(separated);
  lbl_TextSep->SetEnabled(separated);
  // The sign can be edited only for delimited text with the second separator choice; with TAB the
  // box is ignored by ReadDef.
  cmb_TextSep->SetEnabled(separated && rg_TextSepKind->ItemIndex() == 1);
  for (TControl* c : std::initializer_list<TControl*>{lbl_TopSkip, se_TopSkip, lbl_BottomSkip, se_BottomSkip,
                                                      lbl_RowSkip, se_RowSkip, cb_QuotedText})
    c->SetEnabled(text);
  cmb_QuotedText->SetEnabled(text && cb_QuotedText->Checked());
}

// Gives 0 when nothing is selected, which the callers treat as a missing event kind.
int TWImpDefDlg::TransKindKey() const {
  const int i = cb_TransKind->ItemIndex();
  return i >= 0 && i < int(transKinds_.size()) ? transKinds_[size_t(i)] : 0;
}

void TWImpDefDlg::ReadDef(TWBaseImpDef& def) const {
  def.SourceKind = std::max(0, rg_SourceKind->ItemIndex());
  // For the other formats the separator is not touched, so the definition keeps the one it had.
  if (def.SourceKind == iskDelimitedText)
    def.TextSep = rg_TextSepKind->ItemIndex() == 0 ? QStringLiteral("\t") : cmb_TextSep->GetText();
  def.CharCode = std::max(0, rg_CharCode->ItemIndex());
  def.InstanceName = edt_DefName->GetText().trimmed();
  // A DBF source stores 0 for the skip counts and the quoting, even if the disabled controls still
  // show values. With text and the third quote item, index 2 is stored as 3.
  const bool text = def.SourceKind != iskDBF;
  def.TopSkip = text ? se_TopSkip->Value() : 0;
  def.BottomSkip = text ? se_BottomSkip->Value() : 0;
  def.RowSkip = text ? se_RowSkip->Value() : 0;
  def.QuotedText = text && cb_QuotedText->Checked() ? cmb_QuotedText->ItemIndex() + 1 : 0;
  def.RTLText = cb_RTLText->Checked();
  if (events_)
    def.TransKindKey = TransKindKey();
}

void TWImpDefDlg::btn_FieldsClick(TObject*) {
  if (!Def)
    return;
  // The controls are read first so that the field dialog works with the format and event kind now
  // on screen. The name is not required at this point; CheckInput asks for it on OK.
  ReadDef(*Def);
  if (events_ && Def->TransKindKey <= 0)
    throw Exception(wdf(SWImpDefNoTransKind));
  TWImpDefFieldsDlg::ExecuteFor(*Def);
}

void TWImpDefDlg::CheckInput(const TWBaseImpDef& def) const {
  if (def.InstanceName.isEmpty())
    throw Exception(wdf(SWImpDefNoName));
  if (events_ && def.TransKindKey <= 0)
    throw Exception(wdf(SWImpDefNoTransKind));
}

bool TWImpDefDlg::Execute(TWBaseImpDef& def, bool fixedTransKind) {
  auto* dlg = Create<TWImpDefDlg>(nullptr);
  struct Guard {
    TWImpDefDlg* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  // The dialog edits a copy: Cancel leaves the definition as it was.
  std::unique_ptr<TWBaseImpDef, void (*)(TWBaseImpDef*)> copy(newDefOfKind(def.GetTargetKind()),
                                                              [](TWBaseImpDef* d) { d->Free(); });
  // The name and event kind are copied explicitly beside Assign, here and again on the way back
  // after OK; the two places must stay in step.
  copy->Assign(&def);
  copy->InstanceName = def.InstanceName;
  copy->TransKindKey = def.TransKindKey;
  dlg->Def = copy.get();
  dlg->LoadDef(*copy, fixedTransKind);
  // Replaces the dialog's own close handler but keeps it for closes other than OK. On OK the
  // controls are read into the copy and the outcome of the checks decides whether the dialog may
  // close, so the user can correct the input without losing it.
  dlg->OnCloseQuery = [dlg, c = copy.get(), old = dlg->OnCloseQuery](TObject* s, bool& can) {
    if (dlg->ModalResult() != mrOk) {
      if (old)
        old(s, can);
      return;
    }
    dlg->ReadDef(*c);
    can = RunDialogCheck([&] {
      // The name and event kind are checked before the mappings, so a missing basic entry is
      // reported first.
      dlg->CheckInput(*c);
      WImpCheckMappings(*c);
    });
  };
  if (dlg->ShowModal() != mrOk)
    return false;
  // Reached only after OK with all checks passed; until here the caller's definition has not been
  // changed.
  def.Assign(copy.get());
  def.InstanceName = copy->InstanceName;
  def.TransKindKey = copy->TransKindKey;
  return true;
}
