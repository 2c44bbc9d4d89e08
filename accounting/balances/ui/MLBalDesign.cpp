/*
 * Lets a designer restrict which voucher lines an amount column sums, and opens the three
 * definition dialogs of the grouped balance. The conditions page reads the _VQXML attributes into
 * its controls in LoadFromComponent and writes them back in SaveToComponent, which runs Validate
 * first and leaves out settings that restrict nothing. active_ records whether the bound field can
 * carry a condition at all, and detAnd_ holds the operator shown between the detail rows. The
 * dialogs share MLBalKind and dd_MLBal, so the definitions module must exist before one is made.
 */
#include "accounting/balances/ui/MLBalDesign.h"

#include "accounting/accounts/ui/SingleTagColCondFrame.h"
#include "accounting/balances/ui/MLBalDD_DM.h"
#include "accounting/balances/ui/MLBalReport.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBoundBtns.h"
#include "core/DataDef.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Registry.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/ZpdLabel.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TceMLBalParamsFrame, TceFrame, nullptr, [](TClassBuilder<TceMLBalParamsFrame>& b) {
  b.Method("rb_DeptsClick", &TceMLBalParamsFrame::rb_DeptsClick);
  b.Method("btn_DetOpClick", &TceMLBalParamsFrame::btn_DetOpClick);
})
VIVUR_DEFINE_CLASS(TMLBalZfdDlg, TZfdDefDlg, nullptr, [](TClassBuilder<TMLBalZfdDlg>&) {})
VIVUR_DEFINE_CLASS(TMLBalMDDlg, TMDDefDlg, nullptr, [](TClassBuilder<TMLBalMDDlg>&) {})
VIVUR_DEFINE_CLASS(TMLBalZpdDlg, TZpdDefDlg, nullptr, [](TClassBuilder<TMLBalZpdDlg>&) {})

namespace {

// The four check lists: attribute and items (item i is bit i).
struct TCheckSpec {
  const char* attr;
  const char* caption;
  std::vector<const char*> items;
};
// An item's place is the bit that gets stored, so reordering or inserting items would change what
// saved conditions mean. ChkStates gives 1 for not cleared and 2 for cleared, the values
// TMLBalCond::ChkStates expects.
const TCheckSpec kChecks[] = {
    {"ArtStates", "وضعيت اسناد", {"پيش نويس", "عملياتي", "تاييد شده", "نهايي شده"}},
    {"ArtKinds", "انواع اسناد", {"عادي", "افتتاحيه", "اختتاميه", "سود و زيان"}},
    {"ArtSWs", "نرمافزارها", {"حسابداري", "دريافت و پرداخت", "انبار", "فروش", "دستمزد"}},
    {"ChkStates", "وضعيت رخدادها", {"تصفیه نشده", "تصفیه شده"}},
};
// Same order as kChecks; Validate picks the message by the index of the list, and the local lists
// arrays below follow that order too.
const char* const kNoneTicked[] = {SMLBalNoStates, SMLBalNoKinds, SMLBalNoSWs, SMLBalNoChkStates};

// Items 0 and 2 ticked give 1 | 4 = 5; nothing ticked gives 0.
int checkedMask(const TCheckListBox* list) {
  int mask = 0;
  for (int i = 0; i < list->Items()->Count(); ++i)
    if (list->Checked(i))
      mask |= 1 << i;
  return mask;
}

// The mask with every item ticked: four items give 15, five give 31.
int allMask(const TCheckListBox* list) { return (1 << list->Items()->Count()) - 1; }

// A non-zero stored set ticks exactly its items, none ticks every item.
void tick(TCheckListBox* list, int mask) {
  for (int i = 0; i < list->Items()->Count(); ++i)
    list->SetChecked(i, mask == 0 || (mask & (1 << i)));
}

QString mbdRowName(int row) { return row == 0 ? QStringLiteral("Acc") : QStringLiteral("Det%1").arg(row); }

}  // namespace

// Decides which fields may carry a condition; the whole name has to match, in either case of
// letters.
bool IsMLBalPivotField(const QString& name) {
  for (const char* f : {"mlb_Deb_", "mlb_Cre_", "mlb_RemDebPos_", "mlb_RemCrePos_"})
    if (name.compare(QLatin1String(f), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// ---- the conditions page ----

TceMLBalParamsFrame::TceMLBalParamsFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBounds(0, 0, 520, 400);
  pc_Conds = PlaceControl<TPageControl>(this, this, "pc_Conds", 0, 0, 520, 400);
  pc_Conds->SetAlign(alClient);
  ts_Arts = AddPage(this, pc_Conds, "ts_Arts", "اسناد");
  ts_Codes = AddPage(this, pc_Conds, "ts_Codes", "حساب و تفصیلیها");
  ts_Tags = AddPage(this, pc_Conds, "ts_Tags", "برچسبها");

  // Vouchers: the date range, the department and the four check lists.
  PlaceCaptioned<TLabel>(this, ts_Arts, "lbl_StDate", "محدوده تاريخ سند از", 380, 12, 130);
  edt_StDate = PlaceControl<TZfdDateEdit>(this, ts_Arts, "edt_StDate", 260, 10, 110, 24);
  PlaceCaptioned<TLabel>(this, ts_Arts, "lbl_EndDate", "تا", 230, 12, 24);
  edt_EndDate = PlaceControl<TZfdDateEdit>(this, ts_Arts, "edt_EndDate", 110, 10, 110, 24);
  for (TZfdDateEdit* e : {edt_StDate, edt_EndDate})
    e->SetAllowDate(true);
  PlaceCaptioned<TLabel>(this, ts_Arts, "lbl_Depts", " شامل اسناد ", 380, 48, 130);
  rb_AllDepts = PlaceCaptioned<TRadioButton>(this, ts_Arts, "rb_AllDepts", "تمام بخشها", 260, 46, 110);
  rb_SingleDept = PlaceCaptioned<TRadioButton>(this, ts_Arts, "rb_SingleDept", "فقط بخش", 150, 46, 100);
  rb_AllDepts->SetChecked(true);
  // Attached after the first tick, since rb_DeptsClick uses cb_Depts, which is placed only below.
  for (TRadioButton* rb : {rb_AllDepts, rb_SingleDept})
    rb->OnClick = [this](TObject* s) { rb_DeptsClick(s); };
  cb_Depts = PlaceControl<TComboBox>(this, ts_Arts, "cb_Depts", 10, 44, 130, 24);
  cb_Depts->SetStyle(csDropDownList);
  TCheckListBox** lists[] = {&cb_ArtStates, &cb_ArtKinds, &cb_ArtSWs, &cb_ChkStates};
  for (int i = 0; i < 4; ++i) {
    const TCheckSpec& spec = kChecks[i];
    const int left = i % 2 ? 10 : 260, top = i < 2 ? 84 : 230;
    PlaceCaptioned<TLabel>(this, ts_Arts, (QStringLiteral("lbl_") + QLatin1String(spec.attr)).toLatin1().constData(),
                           spec.caption, left, top, 240);
    auto* list = PlaceControl<TCheckListBox>(this, ts_Arts, QStringLiteral("cb_%1").arg(QLatin1String(spec.attr)), left,
                                             top + 22, 240, 110);
    for (const char* item : spec.items)
      list->Items()->Add(u(item));
    tick(list, 0);
    *lists[i] = list;
  }

  // Codes: a row per tree, the detail operator between the detail rows.
  const struct {
    const char* name;
    const char* caption;
    int left;
  } heads[] = {{"lbl_Range", "محدوده كد", 420}, {"lbl_From", "از", 300}, {"lbl_To", "تا", 180}, {"lbl_Pat", "با الگوي", 60}};
  for (const auto& h : heads)
    PlaceCaptioned<TLabel>(this, ts_Codes, h.name, h.caption, h.left, 6, 80);
  for (int row = 0; row < 6; ++row) {
    const int top = 30 + row * 44;
    auto* label =
        PlaceControl<TLabel>(this, ts_Codes, QStringLiteral("lbl_%1").arg(mbdRowName(row)), 420, top + 3, 80, 20);
    label->SetCaption(row == 0 ? u("حساب") : u("تفصيلي %1").arg(row));
    std::array<TZfdCodeEdit*, 6>* edits[] = {&StCodes, &EndCodes, &CodePats};
    const char* parts[] = {"StCode", "EndCode", "CodePat"};
    for (int c = 0; c < 3; ++c) {
      auto* e = PlaceControl<TZfdCodeEdit>(this, ts_Codes,
                                           QStringLiteral("edt_%1%2").arg(mbdRowName(row), QLatin1String(parts[c])),
                                           290 - c * 120, top, 110, 24);
      e->SetAllowPattern(c == 2);
      (*edits[c])[size_t(row)] = e;
    }
    // Five detail rows have four gaps, so rows 1 to 4 get a label under them, stored at row - 1;
    // the account row and the last detail have none.
    if (row >= 1 && row <= 4)
      lbl_DetOp[size_t(row - 1)] =
          PlaceControl<TLabel>(this, ts_Codes, QStringLiteral("lbl_Det%1Op").arg(row), 250, top + 26, 60, 18);
  }
  btn_DetOp = PlaceCaptioned<TButton>(this, ts_Codes, "btn_DetOp", "تغيير عملگر بين تفصيليها", 10, 300, 200);
  btn_DetOp->OnClick = [this](TObject* s) { btn_DetOpClick(s); };
  setDetOp(false);

  TagsColCondFrame = FillPage<TTagsColCondFrame>(this, ts_Tags, "TagsColCondFrame");
  if (TAccCltApp* a = AccCltApp())
    a->FillDeptCombo(cb_Depts, 0);
  rb_DeptsClick(nullptr);
}

void TceMLBalParamsFrame::setDetOp(bool andOp) {
  detAnd_ = andOp;
  for (TLabel* l : lbl_DetOp)
    l->SetCaption(andOp ? u("<و>") : u("<يا>"));
}

void TceMLBalParamsFrame::btn_DetOpClick(TObject*) { setDetOp(!detAnd_); }

void TceMLBalParamsFrame::rb_DeptsClick(TObject*) { cb_Depts->SetEnabled(active_ && rb_SingleDept->Checked()); }

// EnableControlTree switches the whole page, the department combo included, so on enabling,
// rb_DeptsClick must run afterwards to disable the combo again when all departments are chosen. On
// disabling there is nothing to correct.
void TceMLBalParamsFrame::SetCondsActive(bool active) {
  active_ = active;
  EnableControlTree(this, active);
  if (active)
    rb_DeptsClick(nullptr);
}

void TceMLBalParamsFrame::LoadFromComponent(TDOMDocument* document, TPersistent* component) {
  // A null component leaves the active state as it was; otherwise the bound field name decides it,
  // even when there is no stored condition to read.
  if (component)
    SetCondsActive(IsMLBalPivotField(BoundFieldName(component)));
  const TDOMNode root = document ? document->documentElement() : TDOMNode();
  if (root.isNull())
    return;
  auto attr = [&root](const QString& name) { return root.getAttribute(name); };
  const double st = attr(QStringLiteral("StDate")).toDouble(), end = attr(QStringLiteral("EndDate")).toDouble();
  if (st > 0)
    edt_StDate->SetDate(TDateTime(st));
  if (end > 0)
    edt_EndDate->SetDate(TDateTime(end));
  const bool single = attr(QStringLiteral("SingleDept")).toInt() != 0;
  rb_SingleDept->SetChecked(single);
  rb_AllDepts->SetChecked(!single);
  if (single) {
    const int dept = attr(QStringLiteral("DeptNum")).toInt();
    // Objects holds the department number itself cast to a pointer, not an address; it is cast
    // back and not dereferenced.
    for (int i = 0; i < cb_Depts->Items()->Count(); ++i)
      if (int(reinterpret_cast<intptr_t>(cb_Depts->Items()->Objects(i))) == dept)
        cb_Depts->SetItemIndex(i);
  }
  TCheckListBox* lists[] = {cb_ArtStates, cb_ArtKinds, cb_ArtSWs, cb_ChkStates};
  // An attribute left out reads as 0, which ticks the whole list, the counterpart of
  // SaveToComponent omitting a full mask.
  for (int i = 0; i < 4; ++i)
    tick(lists[i], attr(QString::fromLatin1(kChecks[i].attr)).toInt());
  setDetOp(attr(QStringLiteral("DetCondAnd")).toInt() != 0);
  // The names are built as in SaveToComponent, for example AccStCode or Det3EndCode; changing one
  // side alone would lose stored codes.
  for (int row = 0; row < 6; ++row) {
    StCodes[size_t(row)]->SetCode(attr(QStringLiteral("%1StCode").arg(mbdRowName(row))));
    EndCodes[size_t(row)]->SetCode(attr(QStringLiteral("%1EndCode").arg(mbdRowName(row))));
    CodePats[size_t(row)]->SetCode(attr(QStringLiteral("%1CodePat").arg(mbdRowName(row))));
  }
  TagsColCondFrame->LoadFromXML(root);
  rb_DeptsClick(nullptr);
}

void TceMLBalParamsFrame::Validate() const {
  const TDateTime st = edt_StDate->GetDate(), end = edt_EndDate->GetDate();
  // Compared only when both ends are set; the same day at both ends is accepted.
  if (st > 0 && end > 0 && st > end)
    throw Exception(u(SMLBalBadDates));
  const TCheckListBox* lists[] = {cb_ArtStates, cb_ArtKinds, cb_ArtSWs, cb_ChkStates};
  // An empty list has mask 0, which reads back as no restriction, so saving it would turn nothing
  // into everything; it is refused instead.
  for (int i = 0; i < 4; ++i)
    if (checkedMask(lists[i]) == 0)
      throw Exception(u(kNoneTicked[i]));
  // SaveToComponent takes Objects at ItemIndex, so a missing selection has to be stopped here.
  if (rb_SingleDept->Checked() && cb_Depts->ItemIndex() < 0)
    throw Exception(u(SMLBalNoDept));
}

void TceMLBalParamsFrame::SaveToComponent(TDOMDocument* document, TPersistent*) {
  if (!document)
    return;
  if (!active_) {
    // A control that cannot carry a condition carries none.
    const TDOMNode root = document->documentElement();
    // Removing the root leaves a document from which TMLBalCond::LoadFromXML reads no condition.
    if (!root.isNull())
      document->node().removeChild(root);
    return;
  }
  // Checked before the document is touched, so a refusal leaves the stored condition as it was.
  Validate();
  // A fresh root drops the old attributes, so restrictions the user has lifted do not survive;
  // root is fetched after this because loading replaces the element.
  document->loadXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML/>"));
  TDOMNode root = document->documentElement();
  const TDateTime st = edt_StDate->GetDate(), end = edt_EndDate->GetDate();
  // The date is written as a plain number; QString::number keeps six significant digits by
  // default, so a whole-day value such as 45292 comes out exact.
  if (st > 0)
    root.setAttribute(QStringLiteral("StDate"), QString::number(double(st)));
  if (end > 0)
    root.setAttribute(QStringLiteral("EndDate"), QString::number(double(end)));
  if (rb_SingleDept->Checked()) {
    root.setAttribute(QStringLiteral("SingleDept"), 1);
    root.setAttribute(QStringLiteral("DeptNum"),
                      int(reinterpret_cast<intptr_t>(cb_Depts->Items()->Objects(cb_Depts->ItemIndex()))));
  }
  const TCheckListBox* lists[] = {cb_ArtStates, cb_ArtKinds, cb_ArtSWs, cb_ChkStates};
  // A full list restricts nothing and is left out. With the five items of ArtSWs, all ticked is 31
  // and writes no attribute, while unticking the last writes 15.
  for (int i = 0; i < 4; ++i)
    if (checkedMask(lists[i]) != allMask(lists[i]))
      root.setAttribute(QString::fromLatin1(kChecks[i].attr), checkedMask(lists[i]));
  // No attribute stands for the "or" operator, which is how LoadFromComponent reads its absence.
  if (detAnd_)
    root.setAttribute(QStringLiteral("DetCondAnd"), 1);
  for (int row = 0; row < 6; ++row) {
    const std::pair<const char*, TZfdCodeEdit*> codes[] = {
        {"StCode", StCodes[size_t(row)]}, {"EndCode", EndCodes[size_t(row)]}, {"CodePat", CodePats[size_t(row)]}};
    for (const auto& [part, edit] : codes)
      if (!edit->GetCode().isEmpty())
        root.setAttribute(mbdRowName(row) + QLatin1String(part), edit->GetCode());
  }
  TagsColCondFrame->SaveToXML(root);
}

TceMLBalParamsFrame* FindMLBalParamsPage(TObject* editor) { return FindCondPage<TceMLBalParamsFrame>(editor); }

// ---- the definition dialogs ----

namespace {

// Shared by TMLBalMDDlg and TMLBalZpdDlg, so both build TMLBalPrnTmpl instances from the
// definition handed to the factory.
TPrnTemplateFactory mlbalTemplate() {
  return [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* { return Create<TMLBalPrnTmpl>(owner, dataDef); };
}

}  // namespace

// MLBalDD() raises while the definitions module is not made, which stops the dialog before its
// base is constructed.
TMLBalZfdDlg::TMLBalZfdDlg(TComponent* owner, IAppServer* broker)
    : TCondPageDefDlg(owner, broker, MLBalDD().dd_MLBal, MLBalKind, true,
                      TFormDefFrameClass{&TMLBalCDSFrame::StaticClassInfo(),
                                         []() -> TBaseCDSFrame* { return Create<TMLBalCDSFrame>(); },
                                         {}}) {}

TMLBalMDDlg::TMLBalMDDlg(TComponent* owner, TOrvaCDS* templates, IAppServer* broker)
    : TCondPageDefDlg(owner, mlbalTemplate(), templates, MLBalKind, MLBalDD().dd_MLBal, broker) {}

TMLBalZpdDlg::TMLBalZpdDlg(TComponent* owner, IAppServer* broker)
    : TCondPageDefDlg(owner, mlbalTemplate(), MLBalKind, MLBalDD().dd_MLBal, broker) {}

void RegisterMLBalCeFrames() { RegisterCeFrame<TceMLBalParamsFrame>(); }

// ---- openers ----

TZfdDefDlg* ShowMLBalFormDefs(TParentMainForm* mainWindow) {
  return ShowKindDefDlg<TMLBalZfdDlg>(mainWindow, MLBalKind);
}

TMDDefDlg* ShowMLBalMDDefs(TParentMainForm* mainWindow) { return ShowKindDefDlg<TMLBalMDDlg>(mainWindow, MLBalKind); }

TZpdDefDlg* ShowMLBalPrnDefs(TParentMainForm* mainWindow) {
  return ShowKindDefDlg<TMLBalZpdDlg>(mainWindow, MLBalKind);
}

// Ties the three dialogs to MLBalKind for this window; the template arguments go form, print, then
// TMLBalMDDlg, unlike the order of the openers above.
void RegisterMLBalDefKinds(TParentMainForm* mainWindow) {
  RegisterKindDefDlgs<TMLBalZfdDlg, TMLBalZpdDlg, TMLBalMDDlg>(mainWindow, MLBalKind);
}
