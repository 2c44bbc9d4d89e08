/*
 * Gives payroll reports their field sources, a page of conditions for a single report component,
 * and three definition dialogs that carry that page. One number steers it all: a transKindKey
 * above 0 means a report on events of that kind, anything else a personnel report. The page takes
 * its data type from the component's bound field, loads the stored XML attributes into its
 * controls, and on saving checks them before it writes a fresh root. The dialogs choose their
 * editor pages by component class and tell the conditions page when the field changes, and
 * RegisterWARDefKinds makes them reachable through the definition dispatcher.
 */
#include "payroll/definitions/ui/WARDefDlgs.h"

#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBoundBtns.h"
#include "platform/data/ConnectionBroker.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "payroll/definitions/ui/SelectWOrgUnitByTreeDlg.h"
#include "payroll/definitions/ui/WEnumSelDlg.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/programs/ui/WPrgInf.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Registry.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ParentMainForm.h"
#include "ui/main/DefKinds.h"

#include "core/XMLUtils.h"

namespace {

QString wa(const char* s) { return QString::fromUtf8(s); }
QString waL(const char* s) { return QString::fromLatin1(s); }

constexpr char kEmptyRoot[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML/>";
// Serves both as a DataType value and as a bit position in the field chooser's mask, where 1u << 6
// gives 64.
constexpr int kEnumDataType = 6;
constexpr int kCurrAmountType = 1, kQuantityType = 2, kVariableType = 4;

// The record kinds a determinant field may come from, with their captions.
struct TWARKind {
  // Saved as the WFC attribute and passed on as MstBaseGroup, so renumbering a kind would change
  // how stored conditions load.
  int kind;
  const char* caption;
};
constexpr TWARKind kARKinds[] = {{1, "مشخصات پايه پرسنلي"},
                                 {2, "اطلاعات متغير ماهانه"},
                                 {3, "اطلاعات اصلي حقوق"},
                                 {5, "اطلاعات اصلي حقوق - وضعيت پيش از معوقه"},
                                 {7, "رخداد"}};

// Kinds 3 and 5 share one manager, so a field number means the same field in both. Any other
// number, such as the 0 of an empty combo, gives null, which callers have to test.
TWCltFieldMngr* waMngrOfKind(int kind) {
  TWCltFieldMngrs& m = WCltFieldMngrs();
  switch (kind) {
    case 1: return &m.Fix;
    case 2: return &m.WR;
    case 3:
    case 5: return &m.Main;
    case 7: return &m.Trans;
    default: return nullptr;
  }
}

// Callers pass the same top for a label and the box beside it; the added 3 lowers the text to the
// box's middle, so a row at 116 puts its label at 119.
TLabel* waLabel(TWinControl* parent, TComponent* owner, const char* name, const char* caption, int left, int top,
                int width) {
  auto* l = MakeControl<TLabel>(owner, parent, waL(name));
  l->SetCaption(wa(caption));
  l->SetBounds(left, top + 3, width, 18);
  return l;
}

TCheckBox* waCheck(TWinControl* parent, TComponent* owner, const char* name, const char* caption, int left, int top,
                   int width) {
  auto* c = MakeControl<TCheckBox>(owner, parent, waL(name));
  c->SetCaption(wa(caption));
  c->SetBounds(left, top, width, 20);
  return c;
}

TComboBox* waCombo(TWinControl* parent, TComponent* owner, const char* name, int left, int top, int width) {
  auto* c = MakeControl<TComboBox>(owner, parent, waL(name));
  c->SetStyle(csDropDownList);
  c->SetBounds(left, top, width, 22);
  return c;
}

TZfdCodeEdit* waCode(TWinControl* parent, TComponent* owner, const char* name, int left, int top, bool pattern) {
  auto* e = MakeControl<TZfdCodeEdit>(owner, parent, waL(name));
  e->SetBounds(left, top, 110, 22);
  e->SetAllowPattern(pattern);
  return e;
}

// Gives 0 when nothing is selected, which the checks on saving treat as "not chosen".
int waKeyOf(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i >= 0 ? LookupKeyOf(combo->Items(), i) : 0;
}

// Falls back to the first row when the key is not in the list, and to no selection when the list
// is empty. With keys 4 and 9, asking for 7 selects 4.
void waSelectKey(TComboBox* combo, int key) {
  for (int i = 0; i < combo->Items()->Count(); ++i)
    if (LookupKeyOf(combo->Items(), i) == key) {
      combo->SetItemIndex(i);
      return;
    }
  combo->SetItemIndex(combo->Items()->Count() > 0 ? 0 : -1);
}

// Sets the whole subtree to one state and overwrites whatever the children had, so finer rules
// must be applied after it.
void waEnableTree(TControl* c, bool enabled) {
  c->SetEnabled(enabled);
  if (auto* w = dynamic_cast<TWinControl*>(c))
    for (int i = 0; i < w->ControlCount(); ++i)
      waEnableTree(w->Controls(i), enabled);
}

// Blank or non-numeric text gives 0, so " 12 " is 12 and "" is 0. Use waHasText where a blank must
// be told apart from a typed number.
int waCodeNumber(const TZfdCodeEdit* e) { return e->GetCode().trimmed().toInt(); }
bool waHasText(const TZfdCodeEdit* e) { return !e->GetCode().trimmed().isEmpty(); }

}  // namespace

// ---- the reports' definitions

std::unique_ptr<TWDDMngr> CreateWARDDMngr(int transKindKey) {
  TWDDParams p;
  if (transKindKey > 0) {
    p.MstDesc = wa(SWAREventsDataCaption);
    p.MstBaseGroup = 7;
    // One bit per group: bits 1 and 2 make 6 here, and bits 1, 2, 4, 5 and 6 make 118 for
    // personnel. The base group is named separately and is not in the mask.
    p.MstGroups = (1u << 1) | (1u << 2);
    p.TransKindKey = transKindKey;
  } else {
    p.MstDesc = wa(SWARPersonnelDataCaption);
    p.MstBaseGroup = 3;
    p.MstGroups = (1u << 1) | (1u << 2) | (1u << 4) | (1u << 5) | (1u << 6);
  }
  p.FieldsOnly = true;
  return TWDDMngr::New(p);
}

int WARDepSet(int transKindKey) { return transKindKey > 0 ? WAREventsDepSet : WARPersonnelDepSet; }

TWDefDlgArgs WARDefDlgArgs(int transKindKey) {
  TWDefDlgArgs a;
  // Brings negative keys to 0 first, so that the kind and the dependency set below are derived
  // from the same value.
  a.TransKindKey = transKindKey > 0 ? transKindKey : 0;
  a.Kind = a.TransKindKey > 0 ? WAREventsKind : WARPersonnelKind;
  a.DepSet = WARDepSet(a.TransKindKey);
  a.CreateWDDMngr = CreateWARDDMngr;
  return a;
}

TWDDField* WARFieldOf(TWDDMngr* mngr, const QString& fieldName) {
  if (!mngr || fieldName.isEmpty())
    return nullptr;
  // The master set is searched before the detail set, so a name found in both gives the master's
  // field. A match that is not a TWDDField is passed over and the search goes on.
  for (TWDataSetDef* def : {mngr->MstDSD(), mngr->EffDetDSD()})
    if (def)
      if (auto* f = dynamic_cast<TWDDField*>(def->FindField(fieldName)))
        return f;
  return nullptr;
}

// ---- the conditions page

VIVUR_DEFINE_CLASS(TceWARParamsFrame, TceFrame, nullptr, [](auto&) {})

TceWARParamsFrame::TceWARParamsFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 520, 600);
  waLabel(this, this, "lbl_AggOp", "عمليات تجمعي", 400, 8, 110);
  cb_AggOp = waCombo(this, this, "cb_AggOp", 230, 8, 160);
  // The order is stored data: the item index is saved as AggOp, 0 to 4, so new operations belong
  // at the end and the clamp on loading has to grow with them.
  for (const char* op : {"جمع", "تعداد", "ميانگين", "بيشترين", "كمترين"})
    cb_AggOp->Items()->Add(wa(op));
  cb_DontUseInRecSum = waCheck(this, this, "cb_DontUseInRecSum", "در جمع سطر تاثير داده نشود", 210, 36, 300);
  cb_Exclusive =
      waCheck(this, this, "cb_Exclusive", "فقط اگر در شرايط ستونهاي قبلي صدق نکند محاسبه شود", 110, 60, 400);

  rb_AllDepts = MakeControl<TRadioButton>(this, this, QStringLiteral("rb_AllDepts"));
  rb_AllDepts->SetCaption(wa("تمام بخشها"));
  rb_AllDepts->SetBounds(410, 88, 100, 20);
  rb_SingleDept = MakeControl<TRadioButton>(this, this, QStringLiteral("rb_SingleDept"));
  rb_SingleDept->SetCaption(wa("فقط بخش"));
  rb_SingleDept->SetBounds(310, 88, 90, 20);
  cb_Depts = waCombo(this, this, "cb_Depts", 100, 86, 200);

  waLabel(this, this, "lbl_OU", "محدوده کد واحد سازمانی - از", 330, 116, 180);
  edt_OUStCode = waCode(this, this, "edt_OUStCode", 215, 116, false);
  waLabel(this, this, "lbl_OUTo", "تا", 165, 116, 22);
  edt_OUEndCode = waCode(this, this, "edt_OUEndCode", 30, 116, false);
  waLabel(this, this, "lbl_OUPat", "با الگوی", 400, 144, 110);
  edt_OUCodePat = waCode(this, this, "edt_OUCodePat", 280, 144, true);

  pnl_Months = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Months"));
  pnl_Months->SetBounds(0, 172, 520, 76);
  pnl_Months->SetCaption(QString());
  cb_FromFirstMonth = waCheck(pnl_Months, this, "cb_FromFirstMonth", "از نخستين ماه", 400, 8, 110);
  fr_StMonth = Create<TWMonthFrame>(this);
  fr_StMonth->SetName(QStringLiteral("fr_StMonth"));
  fr_StMonth->SetParent(pnl_Months);
  fr_StMonth->SetBounds(90, 2, 300, 34);
  cb_ToLastMonth = waCheck(pnl_Months, this, "cb_ToLastMonth", "تا آخرين ماه", 400, 44, 110);
  fr_EndMonth = Create<TWMonthFrame>(this);
  fr_EndMonth->SetName(QStringLiteral("fr_EndMonth"));
  fr_EndMonth->SetParent(pnl_Months);
  fr_EndMonth->SetBounds(90, 38, 300, 34);

  // Takes exactly the same rectangle as pnl_Months; SetTransKind shows one of the two and hides
  // the other.
  pnl_Dates = MakeControl<TPanel>(this, this, QStringLiteral("pnl_Dates"));
  pnl_Dates->SetBounds(0, 172, 520, 76);
  pnl_Dates->SetCaption(QString());
  waLabel(pnl_Dates, this, "lbl_Dates", "محدوده تاریخ رخدادها - از", 340, 8, 170);
  edt_StDate = MakeControl<TZfdDateEdit>(this, pnl_Dates, QStringLiteral("edt_StDate"));
  edt_StDate->SetBounds(220, 8, 110, 22);
  waLabel(pnl_Dates, this, "lbl_DatesTo", "تا", 190, 8, 24);
  edt_EndDate = MakeControl<TZfdDateEdit>(this, pnl_Dates, QStringLiteral("edt_EndDate"));
  edt_EndDate->SetBounds(70, 8, 110, 22);

  for (int b = 0; b < 2; ++b) {
    TEnumBlock& e = Enums[size_t(b)];
    // The blocks start at 256 and 368. The last row of the second one ends at 368 + 80 + 22 = 470,
    // just above the currency row at 482, so a taller block means moving the rows below.
    const int top = 256 + b * 112;
    const QString n = QString::number(b + 1);
    e.cb_Has = MakeControl<TCheckBox>(this, this, QStringLiteral("cb_HasEnum") + n);
    e.cb_Has->SetCaption(wa("شرط برروی معینکننده ") + n);
    e.cb_Has->SetBounds(330, top, 180, 20);
    auto* kindLabel = MakeControl<TLabel>(this, this, QStringLiteral("lbl_Enum%1WFC").arg(n));
    kindLabel->SetCaption(wa("کلاس فيلد معينکننده ") + n);
    kindLabel->SetBounds(330, top + 27, 180, 18);
    e.cb_WFC = waCombo(this, this, "", 60, top + 24, 260);
    e.cb_WFC->SetName(QStringLiteral("cb_Enum%1WFC").arg(n));
    e.edt_Field = MakeControl<TEdit>(this, this, QStringLiteral("edt_Enum%1Field").arg(n));
    e.edt_Field->SetReadOnly(true);
    e.edt_Field->SetBounds(160, top + 52, 260, 22);
    e.btn_Field = MakeControl<TButton>(this, this, QStringLiteral("btn_Enum%1Field").arg(n));
    e.btn_Field->SetCaption(wa("انتخاب فيلد معين کننده"));
    e.btn_Field->SetBounds(10, top + 51, 140, 24);
    auto* codesLabel = MakeControl<TLabel>(this, this, QStringLiteral("lbl_Enum%1Codes").arg(n));
    codesLabel->SetCaption(wa("کد عضو - از"));
    codesLabel->SetBounds(400, top + 83, 110, 18);
    e.edt_StCode = waCode(this, this, "", 285, top + 80, false);
    e.edt_StCode->SetName(QStringLiteral("edt_Enum%1StCode").arg(n));
    auto* toLabel = MakeControl<TLabel>(this, this, QStringLiteral("lbl_Enum%1CodesTo").arg(n));
    toLabel->SetCaption(wa("تا"));
    toLabel->SetBounds(235, top + 83, 22, 18);
    e.edt_EndCode = waCode(this, this, "", 100, top + 80, false);
    e.edt_EndCode->SetName(QStringLiteral("edt_Enum%1EndCode").arg(n));
    e.cb_Has->OnClick = [this](TObject*) { UpdateStates(); };
    e.cb_WFC->OnChange = [this, b](TObject*) { cb_WFCChange(b); };
    e.btn_Field->OnClick = [this, b](TObject*) { RunShowingException([&] { btn_EnumFieldClick(b); }); };
    // The handlers run long after this loop has ended, so they hold the block number and the edit
    // pointer by value.
    for (TZfdCodeEdit* code : {e.edt_StCode, e.edt_EndCode}) {
      code->EllipsisBtn()->SetExists(true);
      code->EllipsisBtn()->OnClick = [this, b, code](TObject*) {
        RunShowingException([&] {
          // The field is looked up at the click, not when the page is built, so the member list
          // follows the kind and field chosen at that moment. Without a definition nothing opens.
          const TWFieldDef* def = waMngrOfKind(selectedKind(b)) ? waMngrOfKind(selectedKind(b))->FindByNum(
                                                                      Enums[size_t(b)].FieldNum)
                                                                : nullptr;
          if (!def)
            return;
          // The typed number goes in as the current member and the same variable brings the chosen
          // one back; the edit changes only when the user has chosen.
          int member = waCodeNumber(code), key = 0;
          if (TWEnumSelDlg::SelectEnum(def->EnumGroupKey, member, key))
            code->SetCode(QString::number(member));
        });
      };
    }
  }
  cb_SingleCurr = waCheck(this, this, "cb_SingleCurr", "فقط یک واحد پول (ارز) خاص", 300, 484, 210);
  cb_Currs = waCombo(this, this, "cb_Currs", 60, 482, 230);
  cb_SingleUnit = waCheck(this, this, "cb_SingleUnit", "فقط یک واحد مقدار خاص", 300, 512, 210);
  cb_Units = waCombo(this, this, "cb_Units", 60, 510, 230);

  for (TZfdCodeEdit* code : {edt_OUStCode, edt_OUEndCode}) {
    code->EllipsisBtn()->SetExists(true);
    // Any unit may bound the range, so the mode does not ask for a leaf. A typed "//" opens the
    // name chooser here too, and only the code is kept because the range is stored as codes.
    code->EllipsisBtn()->OnClick = [code](TObject*) {
      RunShowingException([&] {
        QString c = code->GetCode();
        int key = 0;
        if (TSelectWOrgUnitByTreeDlg::SelectOrgUnit(WOUModeAny, c, key))
          code->SetCode(c);
      });
    };
  }
  for (TCheckBox* c : {cb_FromFirstMonth, cb_ToLastMonth, cb_SingleCurr, cb_SingleUnit})
    c->OnClick = [this](TObject*) { UpdateStates(); };
  for (TRadioButton* r : {rb_AllDepts, rb_SingleDept})
    r->OnClick = [this](TObject*) { UpdateStates(); };

  // Without the application object the three lists stay empty; waKeyOf then gives 0, and saving
  // with one of these restrictions in force is refused.
  if (TAccCltApp* app = AccCltApp()) {
    app->FillDeptCombo(cb_Depts, 0);
    app->FillCurrUnitCombo(cb_Currs, 0);
    app->FillUnitCombo(cb_Units, 0);
  }
  // Held in a member so that the way of picking can be replaced; btn_EnumFieldClick also copes
  // with an empty one. This default opens the field chooser on a single record kind, limited to
  // determinant fields, and returns false without touching fieldNum when nothing usable was
  // picked.
  PickEnumField = [](int recordKind, int transKindKey, int& fieldNum) {
    if (!WFieldChooser())
      return false;
    TWDDParams p;
    p.MstBaseGroup = recordKind;
    p.FieldsOnly = true;
    // Only kind 7 depends on the kind of event; for the others the key is 0 even in an event
    // report.
    p.TransKindKey = recordKind == 7 ? transKindKey : 0;
    auto mngr = TWDDMngr::New(p);
    TWFSParams params;
    // A plain pointer: mngr keeps ownership until the function returns, so the number is copied
    // out of the chosen field before then.
    params.Mngr = mngr.get();
    params.CategoriesLocked = true;
    params.DataTypes = 1u << kEnumDataType;
    params.DataTypesLocked = true;
    QList<TDDField*> chosen;
    if (!WFieldChooser()(params, chosen) || chosen.isEmpty())
      return false;
    const auto* f = dynamic_cast<const TWDDField*>(chosen.first());
    if (!f || !f->FieldDef)
      return false;
    fieldNum = f->FieldDef->Num;
    return true;
  };
  // These calls come last because they reach nearly every control made above. The page starts as a
  // personnel page and stays disabled until FollowField meets a usable field.
  SetTransKind(0);
  SetPageEnabled(false);
}

// Kinds 3 and 5 are offered for personnel reports only and kind 7 for events only, while 1 and 2
// serve both.
std::vector<int> TceWARParamsFrame::enumKinds() const {
  return transKindKey_ > 0 ? std::vector<int>{1, 2, 7} : std::vector<int>{1, 2, 3, 5};
}

// Rebuilds the list and keeps the given kind selected if it is still offered, else the first one.
// The count before a row is added is that row's index: in an event report kind 7 lands at 2, while
// kind 5 is not offered and leaves index 0.
void TceWARParamsFrame::fillKinds(int block, int kind) {
  TComboBox* c = Enums[size_t(block)].cb_WFC;
  c->Items()->Clear();
  int at = 0;
  for (const TWARKind& k : kARKinds) {
    const std::vector<int> offered = enumKinds();
    if (std::find(offered.begin(), offered.end(), k.kind) == offered.end())
      continue;
    if (k.kind == kind)
      at = c->Items()->Count();
    c->Items()->AddObject(wa(k.caption), LookupKeyObject(k.kind));
  }
  c->SetItemIndex(at);
}

int TceWARParamsFrame::selectedKind(int block) const { return waKeyOf(Enums[size_t(block)].cb_WFC); }

void TceWARParamsFrame::showFieldName(int block) {
  TEnumBlock& e = Enums[size_t(block)];
  // Stays empty when the kind or the number leads to no definition, so a previous field's caption
  // is cleared rather than left standing.
  QString text;
  if (TWCltFieldMngr* m = waMngrOfKind(selectedKind(block)))
    if (const TWFieldDef* def = m->FindByNum(e.FieldNum))
      m->GetCaptionByKey(def->Key, text);
  e.edt_Field->SetText(text);
}

void TceWARParamsFrame::SetTransKind(int transKindKey) {
  transKindKey_ = transKindKey > 0 ? transKindKey : 0;
  pnl_Months->SetVisible(transKindKey_ == 0);
  pnl_Dates->SetVisible(transKindKey_ > 0);
  for (int b = 0; b < 2; ++b)
    fillKinds(b, selectedKind(b));
}

void TceWARParamsFrame::SetDataType(int dataType) {
  dataType_ = dataType;
  UpdateStates();
}

void TceWARParamsFrame::SetPageEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateStates();
}

// A field of group 10 counts as a variable and needs no definition; any other field must have one,
// whose DataType is taken. With neither, the type becomes -1 and the page is disabled, which also
// makes SaveToComponent drop the conditions.
void TceWARParamsFrame::FollowField(TDDField* field) {
  const auto* wf = dynamic_cast<const TWDDField*>(field);
  const bool variable = wf && wf->Group == 10;
  const bool defined = wf && wf->FieldDef;
  SetDataType(variable ? kVariableType : defined ? wf->FieldDef->DataType : -1);
  SetPageEnabled(variable || defined);
}

void TceWARParamsFrame::UpdateStates() {
  // Everything is switched on first and then narrowed below; the other way round, this call would
  // undo the finer states. A disabled page needs no narrowing, so it stops here.
  waEnableTree(this, enabled_);
  if (!enabled_)
    return;
  cb_Depts->SetEnabled(rb_SingleDept->Checked());
  waEnableTree(fr_StMonth, !cb_FromFirstMonth->Checked());
  waEnableTree(fr_EndMonth, !cb_ToLastMonth->Checked());
  for (TEnumBlock& e : Enums) {
    const bool on = e.cb_Has->Checked();
    for (TControl* c : std::initializer_list<TControl*>{e.cb_WFC, e.edt_Field, e.btn_Field, e.edt_StCode, e.edt_EndCode})
      waEnableTree(c, on);
  }
  // Type 1 opens the currency row and type 2 the unit row, never both, and each combo also needs
  // its box ticked. SaveToComponent repeats these tests, so a tick left in a disabled box is not
  // saved.
  cb_SingleCurr->SetEnabled(dataType_ == kCurrAmountType);
  cb_Currs->SetEnabled(dataType_ == kCurrAmountType && cb_SingleCurr->Checked());
  cb_SingleUnit->SetEnabled(dataType_ == kQuantityType);
  cb_Units->SetEnabled(dataType_ == kQuantityType && cb_SingleUnit->Checked());
}

void TceWARParamsFrame::cb_WFCChange(int block) {
  // A field number only has meaning within its kind, so a new kind clears it. Saving with the
  // condition ticked is refused until a field is picked again.
  Enums[size_t(block)].FieldNum = 0;
  showFieldName(block);
}

void TceWARParamsFrame::btn_EnumFieldClick(int block) {
  int num = 0;
  // A cancelled choice leaves the block's former field in place.
  if (!PickEnumField || !PickEnumField(selectedKind(block), transKindKey_, num))
    return;
  Enums[size_t(block)].FieldNum = num;
  showFieldName(block);
}

void TceWARParamsFrame::LoadFromComponent(TDOMDocument* document, TPersistent* component) {
  if (component) {
    // The three dialog families each carry their own W member, so they are tried one after the
    // other and the address of the matching one is taken. If none fits, the page keeps its present
    // kind and data type.
    auto* dlg = Editor ? dynamic_cast<TWZfdDefDlg*>(Editor->DefDlg) : nullptr;
    TWDefDlgState* w = dlg ? &dlg->W : nullptr;
    if (!w)
      if (auto* z = Editor ? dynamic_cast<TWZpdDefDlg*>(Editor->DefDlg) : nullptr)
        w = &z->W;
    if (!w)
      if (auto* m = Editor ? dynamic_cast<TWMDDefDlg*>(Editor->DefDlg) : nullptr)
        w = &m->W;
    if (w) {
      // Must come before the attributes are read, since fillKinds below offers only the kinds that
      // belong to transKindKey_.
      SetTransKind(w->TransKindKey);
      FollowField(WARFieldOf(w->Mngr.get(), BoundFieldName(component)));
    }
  }
  const int latest = WLastPostedMonth();
  const TDOMNode root = document ? document->documentElement() : TDOMNode();
  // No root means no stored conditions: both month bounds are open, with the latest posted month
  // preset in the frames, and kind 0 matches no entry, so each block falls back to its first kind.
  if (root.isNull()) {
    fr_StMonth->Setup(wmrAny, latest, latest);
    fr_EndMonth->Setup(wmrAny, latest, latest);
    cb_FromFirstMonth->SetChecked(true);
    cb_ToLastMonth->SetChecked(true);
    for (int b = 0; b < 2; ++b) {
      fillKinds(b, 0);
      Enums[size_t(b)].FieldNum = 0;
      showFieldName(b);
    }
    UpdateStates();
    return;
  }
  // Saving leaves out zero, false and empty values, so these readers are relied on to give the
  // same for an absent attribute.
  auto num = [&](const char* a) { return GetXMLAttrInt(root, waL(a)); };
  auto flag = [&](const char* a) { return GetXMLAttrBool(root, waL(a)); };
  auto text = [&](const char* a) { return GetXMLAttrStr(root, waL(a)); };
  // Keeps the index inside the five entries: a stored 7 selects 4, and -1 selects 0.
  cb_AggOp->SetItemIndex(std::clamp(num("AggOp"), 0, 4));
  cb_DontUseInRecSum->SetChecked(flag("DontUseInRecSum"));
  cb_Exclusive->SetChecked(flag("Exclusive"));
  rb_SingleDept->SetChecked(flag("SingleDept"));
  rb_AllDepts->SetChecked(!flag("SingleDept"));
  waSelectKey(cb_Depts, num("DeptNum"));
  edt_OUStCode->SetCode(text("OUStCode"));
  edt_OUEndCode->SetCode(text("OUEndCode"));
  edt_OUCodePat->SetCode(text("OUCodePat"));
  // The boxes say the opposite of the attributes: "from the first month" is ticked exactly when no
  // starting month is stored.
  cb_FromFirstMonth->SetChecked(!flag("HasStMonth"));
  cb_ToLastMonth->SetChecked(!flag("HasEndMonth"));
  fr_StMonth->Setup(wmrAny, flag("HasStMonth") ? num("StMonth") : latest, latest);
  fr_EndMonth->Setup(wmrAny, flag("HasEndMonth") ? num("EndMonth") : latest, latest);
  for (int b = 0; b < 2; ++b) {
    TEnumBlock& e = Enums[size_t(b)];
    // Builds the names that saving writes, such as HasEnum1, Enum1WFC and Enum2StCode; both sides
    // have to change together.
    const QString p = QStringLiteral("Enum%1").arg(b + 1);
    e.cb_Has->SetChecked(GetXMLAttrBool(root, QStringLiteral("Has") + p));
    // The kind has to be selected and the number set before showFieldName, which looks the number
    // up in that kind's manager.
    fillKinds(b, GetXMLAttrInt(root, p + QStringLiteral("WFC")));
    e.FieldNum = GetXMLAttrInt(root, p + QStringLiteral("Num"));
    const int st = GetXMLAttrInt(root, p + QStringLiteral("StCode")),
              end = GetXMLAttrInt(root, p + QStringLiteral("EndCode"));
    // A 0 stands for no bound and is shown as a blank edit.
    e.edt_StCode->SetCode(st ? QString::number(st) : QString());
    e.edt_EndCode->SetCode(end ? QString::number(end) : QString());
    showFieldName(b);
  }
  cb_SingleCurr->SetChecked(flag("SingleCurr"));
  waSelectKey(cb_Currs, num("CurrNum"));
  cb_SingleUnit->SetChecked(flag("SingleUnit"));
  waSelectKey(cb_Units, num("UnitNum"));
  const double st = GetXMLAttrFloat(root, QStringLiteral("StDate")), end = GetXMLAttrFloat(root, QStringLiteral("EndDate"));
  edt_StDate->SetDate(st > 0 ? st : 0);
  edt_EndDate->SetDate(end > 0 ? end : 0);
  // The data type and the ticks now have their loaded values, so the enabled states are worked out
  // once more.
  UpdateStates();
}

void TceWARParamsFrame::SaveToComponent(TDOMDocument* document, TPersistent*) {
  if (!document)
    return;
  // A disabled page removes the root altogether, which is the very state that loading reads as "no
  // conditions".
  if (!enabled_) {
    const TDOMNode root = document->documentElement();
    if (!root.isNull())
      document->node().removeChild(root);
    return;
  }
  // The checks, in order; a refusal leaves the component's data as it was.
  const bool singleDept = rb_SingleDept->Checked();
  if (singleDept && waKeyOf(cb_Depts) <= 0)
    throw Exception(wa(SWARDeptNotSet));
  const QString ouSt = edt_OUStCode->GetCode(), ouEnd = edt_OUEndCode->GetCode(), ouPat = edt_OUCodePat->GetCode();
  // Unit codes compare as text: "12" to "123" passes because a prefix sorts first, while "13" to
  // "123" is refused. A blank on either side leaves the range open and skips the check.
  if (!ouSt.isEmpty() && !ouEnd.isEmpty() && ouSt > ouEnd)
    throw Exception(wa(SWAROUCodeRange));
  // In an event report the month panel is hidden, so its boxes are ignored and no month is checked
  // or saved.
  const bool months = transKindKey_ == 0;
  const bool hasSt = months && !cb_FromFirstMonth->Checked(), hasEnd = months && !cb_ToLastMonth->Checked();
  if (hasSt)
    fr_StMonth->Validate();
  if (hasEnd)
    fr_EndMonth->Validate();
  // The tick alone is not enough, as it may date from a field of another type.
  const bool singleCurr = dataType_ == kCurrAmountType && cb_SingleCurr->Checked();
  if (singleCurr && waKeyOf(cb_Currs) <= 0)
    throw Exception(wa(SWARCurrNotSet));
  const bool singleUnit = dataType_ == kQuantityType && cb_SingleUnit->Checked();
  if (singleUnit && waKeyOf(cb_Units) <= 0)
    throw Exception(wa(SWARUnitNotSet));
  for (int b = 0; b < 2; ++b) {
    const TEnumBlock& e = Enums[size_t(b)];
    if (!e.cb_Has->Checked())
      continue;
    if (e.FieldNum <= 0)
      throw Exception(wa(SWAREnumFieldNotSet));
    TWCltFieldMngr* m = waMngrOfKind(selectedKind(b));
    // The number is resolved again on saving, because one loaded from storage may no longer lead
    // to a field, or to one of the determinant type.
    const TWFieldDef* def = m ? m->FindByNum(e.FieldNum) : nullptr;
    if (!def)
      throw Exception(wa(SWAREnumFieldNotFound));
    if (def->DataType != kEnumDataType)
      throw Exception(wa(SWAREnumFieldNotEnum).arg(def->Name));
    // Member codes compare as numbers, unlike the unit codes above: 9 to 10 passes, 10 to 9 is
    // refused. With only one bound typed there is nothing to compare.
    if (waHasText(e.edt_StCode) && waHasText(e.edt_EndCode) && waCodeNumber(e.edt_EndCode) < waCodeNumber(e.edt_StCode))
      throw Exception(wa(SWAREnumCodeRange));
  }
  // A personnel report takes 0 for both dates whatever the hidden edits hold, so neither is
  // checked or written.
  const double stDate = transKindKey_ > 0 ? edt_StDate->GetDate() : 0,
               endDate = transKindKey_ > 0 ? edt_EndDate->GetDate() : 0;
  if (stDate > 0 && endDate > 0 && stDate > endDate)
    throw Exception(wa(SWARDateRange));

  // Loading the empty root throws the old attributes away, so it has to stay below the last check.
  // Starting afresh also means that a condition switched off leaves no trace.
  document->loadXML(waL(kEmptyRoot));
  TDOMNode root = document->documentElement();
  // Values equal to the default are skipped in these three helpers, which keeps an unused
  // condition out of the stored text.
  auto num = [&](const char* a, int v) {
    if (v != 0)
      root.setAttribute(waL(a), v);
  };
  auto str = [&](const char* a, const QString& v) {
    if (!v.isEmpty())
      root.setAttribute(waL(a), v);
  };
  auto flag = [&](const char* a, bool v) {
    if (v)
      root.setAttribute(waL(a), 1);
  };
  // No selection (-1) and the first operation (0) both end up as no attribute and load as the
  // first entry.
  num("AggOp", cb_AggOp->ItemIndex() > 0 ? cb_AggOp->ItemIndex() : 0);
  flag("DontUseInRecSum", cb_DontUseInRecSum->Checked());
  flag("Exclusive", cb_Exclusive->Checked());
  flag("SingleDept", singleDept);
  if (singleDept)
    num("DeptNum", waKeyOf(cb_Depts));
  str("OUStCode", ouSt);
  str("OUEndCode", ouEnd);
  str("OUCodePat", ouPat);
  flag("HasStMonth", hasSt);
  if (hasSt)
    num("StMonth", fr_StMonth->GetMonth());
  flag("HasEndMonth", hasEnd);
  if (hasEnd)
    num("EndMonth", fr_EndMonth->GetMonth());
  for (int b = 0; b < 2; ++b) {
    const TEnumBlock& e = Enums[size_t(b)];
    if (!e.cb_Has->Checked())
      continue;
    // The helpers take a char pointer, so the names are built as byte arrays; each temporary lives
    // until its call has finished. Block 0 writes Enum1 and block 1 writes Enum2.
    const QByteArray p = QByteArray("Enum") + QByteArray::number(b + 1);
    flag(QByteArray("Has" + p).constData(), true);
    // A blank start with an end of 20 writes only the EndCode attribute, which loads back as an
    // open start.
    num(QByteArray(p + "StCode").constData(), waCodeNumber(e.edt_StCode));
    num(QByteArray(p + "EndCode").constData(), waCodeNumber(e.edt_EndCode));
    num(QByteArray(p + "WFC").constData(), selectedKind(b));
    num(QByteArray(p + "Num").constData(), e.FieldNum);
  }
  flag("SingleCurr", singleCurr);
  if (singleCurr)
    num("CurrNum", waKeyOf(cb_Currs));
  flag("SingleUnit", singleUnit);
  if (singleUnit)
    num("UnitNum", waKeyOf(cb_Units));
  // Seventeen significant digits are enough for a double to read back as exactly the same value.
  if (stDate > 0)
    root.setAttribute(QStringLiteral("StDate"), QString::number(stDate, 'g', 17));
  if (endDate > 0)
    root.setAttribute(QStringLiteral("EndDate"), QString::number(endDate, 'g', 17));
}

void RegisterWARCeFrames() { RegisterCeFrame<TceWARParamsFrame>(); }

// ---- the dialogs

std::vector<int> WARFrameIds(const TClassInfo* dialogBase, const TPersistent* component) {
  struct TIds {
    const TClassInfo* dlg;
    const char* cls;
    std::vector<int> ids;
  };
  // The key is the dialog base together with the exact component class name: TZpdExprVar and
  // TZpdMemoVar stand under two dialogs, and a class derived from a listed one does not match. The
  // table is built once, on the first call.
  static const std::vector<TIds> table = {
      {&TWMstZfdDefDlg::StaticClassInfo(), "TZfdColumn", {1, 204, 3, 7, 8}},
      {&TWMstZfdDefDlg::StaticClassInfo(), "TZfdDBText", {1, 204, 2, 3, 4}},
      {&TWMstZfdDefDlg::StaticClassInfo(), "TZfdDBEdit", {1, 204, 2, 3, 4, 11}},
      {&TWMstZfdDefDlg::StaticClassInfo(), "TZFGField", {1, 204, 3, 19}},
      {&TWZpdDefDlg::StaticClassInfo(), "TZpdDBText", {21, 204, 22, 23, 30}},
      {&TWZpdDefDlg::StaticClassInfo(), "TZpdExpr", {28, 204, 21, 22, 23, 30}},
      {&TWZpdDefDlg::StaticClassInfo(), "TZpdExprVar", {29, 204}},
      {&TWZpdDefDlg::StaticClassInfo(), "TZpdMemoVar", {21, 204}},
      {&TWZpdDefDlg::StaticClassInfo(), "TZPFGField", {21, 204, 23, 19}},
      {&TWMDDefDlg::StaticClassInfo(), "TZpdCell", {44, 204, 45, 46, 47, 48}},
      {&TWMDDefDlg::StaticClassInfo(), "TZpdExprVar", {29, 204}},
      {&TWMDDefDlg::StaticClassInfo(), "TZpdMemoVar", {21, 204}},
  };
  if (component)
    for (const TIds& t : table)
      if (t.dlg == dialogBase && component->ClassName() == QLatin1String(t.cls))
        return t.ids;
  // Also the answer for a null component; GetFrameIds reads an empty list as "not ours" and asks
  // the base dialog.
  return {};
}

template <class Base>
void TWARDefDlg<Base>::GetFrameIds(bool isNew, int partKind, TPersistent* component, std::vector<int>& ids) {
  // Looks up by Base and not by the report dialog's own class, because the table lists the base
  // dialogs.
  ids = WARFrameIds(&Base::StaticClassInfo(), component);
  if (ids.empty())
    Base::GetFrameIds(isNew, partKind, component, ids);
}

template <class Base>
void TWARDefDlg<Base>::follow(TObject* editor, TDDField* field) {
  // An editor of another class has no such pages and is left alone. The loop visits each page,
  // passing over those that are not the conditions page.
  auto* e = dynamic_cast<TCompEditDlg*>(editor);
  if (!e)
    return;
  for (int i = 0; i < e->GetPageCount(); ++i)
    if (auto* page = dynamic_cast<TceWARParamsFrame*>(e->GetPage(i))) {
      // The kind is set before the field, so the page already shows the right panel and kinds when
      // its states are worked out. W comes from a template base, hence the explicit this.
      page->SetTransKind(this->W.TransKindKey);
      page->FollowField(field);
    }
}

// The member bodies are defined only in this .cpp, so each base in use has to be instantiated
// here. A new base also needs its own rows in the table above, or it gets just the base's pages.
template class TWARDefDlg<TWMstZfdDefDlg>;
template class TWARDefDlg<TWZpdDefDlg>;
template class TWARDefDlg<TWMDDefDlg>;

VIVUR_DEFINE_CLASS(TWARZfdDefDlg, TWMstZfdDefDlg, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TWARZpdDefDlg, TWZpdDefDlg, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TWARMDDefDlg, TWMDDefDlg, nullptr, [](auto&) {})

namespace {

template <class Dlg>
Dlg* waShow(TParentMainForm* mainWindow, int transKindKey, const std::function<Dlg*(IAppServer*)>& make) {
  // Negative keys become 0, so that they open the same personnel definitions as 0 and the kind
  // passed on agrees with the key.
  const int key = transKindKey > 0 ? transKindKey : 0;
  return OpenWDefDlg<Dlg>(mainWindow, &Dlg::StaticClassInfo(), key > 0 ? WAREventsKind : WARPersonnelKind, key, make,
                          [](Dlg* dlg) {
                            // The two dialog families name their caption differently. The branch
                            // is chosen at compile time, so the members of the other family need
                            // not exist in Dlg.
                            if constexpr (std::is_base_of_v<TWZfdDefDlg, Dlg>)
                              dlg->SetKindCaption(dlg->KindCaption() + dlg->W.KindSuffix());
                            else
                              dlg->SetGroupName(dlg->GroupName() + dlg->W.KindSuffix());
                          });
}

}  // namespace

TWARZfdDefDlg* ShowWARZfdDefDlg(TParentMainForm* mainWindow, int transKindKey) {
  return waShow<TWARZfdDefDlg>(mainWindow, transKindKey, [&](IAppServer* broker) {
    return Create<TWARZfdDefDlg>(static_cast<TComponent*>(mainWindow), transKindKey, broker);
  });
}

TWARZpdDefDlg* ShowWARZpdDefDlg(TParentMainForm* mainWindow, int transKindKey) {
  return waShow<TWARZpdDefDlg>(mainWindow, transKindKey, [&](IAppServer* broker) {
    return Create<TWARZpdDefDlg>(static_cast<TComponent*>(mainWindow), transKindKey, broker);
  });
}

TWARMDDefDlg* ShowWARMDDefDlg(TParentMainForm* mainWindow, int transKindKey) {
  return waShow<TWARMDDefDlg>(mainWindow, transKindKey, [&](IAppServer* broker) {
    // Column sets need one more argument than the other two dialogs, a dataset held by the
    // application; without an application object null is passed.
    TAccCltApp* app = AccCltApp();
    return Create<TWARMDDefDlg>(static_cast<TComponent*>(mainWindow), transKindKey,
                                app ? app->SingleZpdCDS() : nullptr, broker);
  });
}

void RegisterWARDefKinds() {
  // The main window is looked up each time a definition is opened, not at registration, so
  // registering does not need one to exist yet.
  auto main = [] { return dynamic_cast<TParentMainForm*>(FindMainParentForm()); };
  for (int kind : {WARPersonnelKind, WAREventsKind}) {
    // Both kinds get the same three handlers, six registrations in all. Which report opens depends
    // on the key given at the call: waShow takes k above 0 as events and the rest as personnel.
    TDefKindRow forms, templates, columnSets;
    forms.Open = [main](int, int k) { ShowWARZfdDefDlg(main(), k); };
    templates.Open = [main](int, int k) { ShowWARZpdDefDlg(main(), k); };
    columnSets.Open = [main](int, int k) { ShowWARMDDefDlg(main(), k); };
    TDefKindHandlers::Register(TDefDispatcher::FormDefs, kind, forms);
    TDefKindHandlers::Register(TDefDispatcher::PrnTemplates, kind, templates);
    TDefKindHandlers::Register(TDefDispatcher::MDDefs, kind, columnSets);
  }
}
