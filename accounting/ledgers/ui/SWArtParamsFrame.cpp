/*
 * Builds five similar pages of voucher choices, one per module index, and carries them between the
 * controls and the per-module parts of a TArtParams. The controls hold the state: loading fills
 * them, the adjust, lock and restrict operations tick and grey them, and saving reads the ticks
 * back, greyed or not. The adjust menu gets its module items during loading. Module 0 differs from
 * the rest: it has a fourth state and another meaning for its option box.
 */
#include "accounting/ledgers/ui/SWArtParamsFrame.h"

#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/ArtPrnRangeFrame.h"
#include "accounting/vouchers/ui/ArtSelectDlg.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdCheckListBox.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TSWArtParamsFrame, TFrame, nullptr, [](TClassBuilder<TSWArtParamsFrame>& b) {
  b.Method("btn_SWClick", &TSWArtParamsFrame::btn_SWClick);
  b.Method("SWAdjustItemClick", &TSWArtParamsFrame::SWAdjustItemClick);
  b.Method("mi_OmitDraftsClick", &TSWArtParamsFrame::mi_OmitDraftsClick);
  b.Method("mi_OmitCloseArtsClick", &TSWArtParamsFrame::mi_OmitCloseArtsClick);
  b.Method("mi_OmitProfitLossClick", &TSWArtParamsFrame::mi_OmitProfitLossClick);
  b.Method("cb_NonNativeCFCClick", &TSWArtParamsFrame::cb_NonNativeCFCClick);
  b.Method("cb_NonNativeInvClick", &TSWArtParamsFrame::cb_NonNativeInvClick);
  b.Method("cb_NonNativeBizClick", &TSWArtParamsFrame::cb_NonNativeBizClick);
  b.Method("cb_NonNativeWageClick", &TSWArtParamsFrame::cb_NonNativeWageClick);
  b.Method("btn_AccArtNumClick", &TSWArtParamsFrame::btn_AccArtNumClick);
  b.Method("btn_CFCArtNumClick", &TSWArtParamsFrame::btn_CFCArtNumClick);
  b.Method("btn_InvArtNumClick", &TSWArtParamsFrame::btn_InvArtNumClick);
  b.Method("btn_BizArtNumClick", &TSWArtParamsFrame::btn_BizArtNumClick);
  b.Method("btn_WageArtNumClick", &TSWArtParamsFrame::btn_WageArtNumClick);
})

namespace {

// Breaking summary entries down into their detail entries in reports.
constexpr int FacBreakdown = 286;
// Accounting states taken when accounting counts: operational, verified, final.
constexpr int AccOnStates = 14;
constexpr int VerifiedOnly = 1 << TSWArtParamsFrame::StateVerified;

// The position in this array is the module index used for Pages, the captions, the click handlers
// and the fixed page numbers further down, so a change of order has to be made in all of them.
const char* const kSuffix[TSWArtParamsFrame::ModuleCount] = {"Acc", "CFC", "Inv", "Biz", "Wage"};
const char* const kPageCaption[TSWArtParamsFrame::ModuleCount] = {"حسابداري", "دريافت و پرداخت", "انبار", "فروش",
                                                                  "دستمزد"};
const char* const kSapfKinds[] = {"عادي", "افتتاحيه", "اختتاميه", "سود و زيان"};
const char* const kStates[] = {"پيش نويس", "عملياتي", "تاييد شده", "نهايي شده"};

QString named(const char* stem, int module) { return QString::fromLatin1(stem) + QLatin1String(kSuffix[module]); }

TAccCltApp& sapfApp() { return TVivURParams::App(); }

// Zero stands for an open bound, as in ValidateNumberRanges, and is shown as an empty field
// instead of a 0.
void setNum(TZfdNumEdit* edit, int v) {
  if (v)
    edit->SetAsInteger(v);
  else
    edit->SetText(QString());
}

// Items outside the mask keep their ticks, and mask bits beyond the end of the list are ignored.
// With bits 4 and mask 7, item 2 is ticked, items 0 and 1 are cleared and an item 3 would stay as
// it was.
void setBits(TZfdCheckListBox* list, int bits, int mask) {
  for (int i = 0; i < list->Items()->Count(); ++i)
    if (mask & (1 << i))
      list->SetChecked(i, (bits & (1 << i)) != 0);
}

}  // namespace

void TSWArtParamsFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 470, 230);
  pnl_SW = PlaceControl<TPanel>(this, this, QStringLiteral("pnl_SW"), 0, 0, 28, 230);
  pnl_SW->SetAlign(alLeft);
  pnl_SW->SetCaption(QString());
  btn_SW = PlaceControl<TSpeedButton>(this, pnl_SW, QStringLiteral("btn_SW"), 2, 4, 24, 24);
  btn_SW->SetCaption(QStringLiteral("..."));
  btn_SW->OnClick = [this](TObject* s) { btn_SWClick(s); };
  pc_SW = PlaceControl<TPageControl>(this, this, QStringLiteral("pc_SW"), 28, 0, 442, 230);
  pc_SW->SetAlign(alClient);
  for (int m = 0; m < ModuleCount; ++m)
    buildPage(m);
  pc_SW->SetActivePage(Pages[0].Sheet);

  menu_SWSettings = Create<TPopupMenu>(this);
  menu_SWSettings->SetName(QStringLiteral("menu_SWSettings"));
  auto item = [this](const char* name, const char* caption) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(u(caption));
    menu_SWSettings->Items()->Add(mi);
    return mi;
  };
  mi_SWAdjustments = item("mi_SWAdjustments", "تنظيم براي اخذ گزارش از");
  item("N1", "-");
  mi_OmitDrafts = item("mi_OmitDrafts", "حذف پيشنويس از نرمافزارها");
  mi_OmitCloseArts = item("mi_OmitCloseArts", "حذف اختتاميه از نرمافزارها");
  mi_OmitProfitLoss = item("mi_OmitProfitLoss", "حذف سود و زيان از نرمافزارها");
  mi_OmitDrafts->OnClick = [this](TObject* s) { mi_OmitDraftsClick(s); };
  mi_OmitCloseArts->OnClick = [this](TObject* s) { mi_OmitCloseArtsClick(s); };
  mi_OmitProfitLoss->OnClick = [this](TObject* s) { mi_OmitProfitLossClick(s); };
}

void TSWArtParamsFrame::buildPage(int m) {
  TModulePage& p = Pages[size_t(m)];
  p.Sheet = Create<TTabSheet>(this);
  p.Sheet->SetName(named("ts_SW", m));
  p.Sheet->SetPageControl(pc_SW);
  p.Sheet->SetCaption(u(kPageCaption[m]));
  p.Panel = PlaceControl<TPanel>(this, p.Sheet, named("pnl_", m) + QStringLiteral("Clt"), 0, 0, 434, 200);
  p.Panel->SetAlign(alClient);
  p.Panel->SetCaption(QString());
  p.lbl_ArtKind = PlaceControl<TLabel>(this, p.Panel, named("lbl_ArtKind", m), 300, 4, 120, 18);
  p.lbl_ArtKind->SetCaption(u("انواع سند"));
  p.cb_ArtKind = PlaceControl<TZfdCheckListBox>(this, p.Panel, named("cb_ArtKind", m), 300, 22, 126, 76);
  for (const char* k : kSapfKinds)
    p.cb_ArtKind->Items()->Add(u(k));
  p.lbl_ArtState = PlaceControl<TLabel>(this, p.Panel, named("lbl_ArtState", m), 160, 4, 120, 18);
  p.lbl_ArtState->SetCaption(u("وضعيت اسناد"));
  p.cb_ArtState = PlaceControl<TZfdCheckListBox>(this, p.Panel, named("cb_ArtState", m), 160, 22, 126, 76);
  // Only the accounting list has the final state; the others stop after verified. The masks 0xF
  // and 0x7 passed to setBits match these lengths.
  for (int s = 0; s < (m == 0 ? 4 : 3); ++s)
    p.cb_ArtState->Items()->Add(u(kStates[s]));
  // Only the accounting lists follow the voucher definition's pick lists.
  p.cb_ArtKind->SetFieldName(QStringLiteral("art_Kind"));
  if (m == 0)
    p.cb_ArtState->SetFieldName(QStringLiteral("art_State"));

  p.lbl_ArtRange = PlaceControl<TLabel>(this, p.Panel, named("lbl_ArtRange", m), 300, 106, 120, 18);
  p.lbl_ArtRange->SetCaption(u("محدوده اسناد"));
  p.lbl_StNum = PlaceControl<TLabel>(this, p.Panel, named("lbl_StNum", m), 296, 130, 24, 18);
  p.lbl_StNum->SetCaption(u("از"));
  p.edt_StNum = PlaceControl<TZfdNumEdit>(this, p.Panel, named("edt_StNum", m), 200, 126, 90, 24);
  p.lbl_EndNum = PlaceControl<TLabel>(this, p.Panel, named("lbl_EndNum", m), 150, 130, 24, 18);
  p.lbl_EndNum->SetCaption(u("تا"));
  p.edt_EndNum = PlaceControl<TZfdNumEdit>(this, p.Panel, named("edt_EndNum", m), 50, 126, 90, 24);
  // Indexed by module. Both ellipsis buttons of a page share one handler, and artNumClick tells
  // them apart by the sender.
  static void (TSWArtParamsFrame::*const numClick[ModuleCount])(TObject*) = {
      &TSWArtParamsFrame::btn_AccArtNumClick, &TSWArtParamsFrame::btn_CFCArtNumClick,
      &TSWArtParamsFrame::btn_InvArtNumClick, &TSWArtParamsFrame::btn_BizArtNumClick,
      &TSWArtParamsFrame::btn_WageArtNumClick};
  for (auto [edit, hint] : {std::pair{p.edt_StNum, "انتخاب سند شروع"}, std::pair{p.edt_EndNum, "انتخاب سند خاتمه"}}) {
    edit->EllipsisBtn()->SetExists(true);
    edit->EllipsisBtn()->SetHint(u(hint));
    edit->EllipsisBtn()->OnClick = [this, h = numClick[m]](TObject* s) { (this->*h)(s); };
  }

  p.cb_Option = PlaceControl<TCheckBox>(
      this, p.Panel, m == 0 ? QStringLiteral("cb_Untotalize") : named("cb_NonNative", m), 10, 160, 416, 22);
  if (m == 0) {
    p.cb_Option->SetCaption(u("رخدادهاي سرجمع به رخدادهاي جزئي تفكيك شوند"));
    cb_Untotalize = p.cb_Option;
  } else {
    p.cb_Option->SetCaption(u("اسناد تاييد شده به صورت اسناد حسابداري ديده شوند"));
    p.cb_Option->OnClick = [this, m](TObject*) { nonNativeClick(m); };
  }
}

// ---- loading and saving ----

void TSWArtParamsFrame::LoadFromParams(const TArtParams& P) {
  TAccCltApp& a = sapfApp();
  SetAlign(alClient);
  for (int m = 0; m < ModuleCount; ++m) {
    TModulePage& p = Pages[size_t(m)];
    p.Sheet->SetCaption(a.GetSWName(m));
    const TSWArtParams& sw = P.SWParams(m);
    setNum(p.edt_StNum, sw.FromNum);
    setNum(p.edt_EndNum, sw.ToNum);
    // Without the shared definition module the items added in buildPage stay. The pick lists are
    // loaded before the bits are set, because the bits refer to items by position.
    if (ArtMD_DD_DM) {
      p.cb_ArtKind->SetDataSetDef(ArtMD_DD_DM->dsd_Art);
      p.cb_ArtKind->LoadPickList();
      if (m == 0) {
        p.cb_ArtState->SetDataSetDef(ArtMD_DD_DM->dsd_Art);
        p.cb_ArtState->LoadPickList();
      }
    }
    p.cb_ArtKind->SetCheckedBits(quint32(sw.KindSet));
    p.cb_ArtState->SetCheckedBits(quint32(sw.StateSet));
  }
  // Comes after the state lists are filled, since the accounting item's tick is taken from them,
  // and before the option boxes are handled, since it enables the box of an available page and
  // would undo the greying below.
  BuildAdjustMenu(P);
  const bool breakdown = a.HasRight(FacBreakdown);
  // A user without the right gets the box cleared as well as greyed, so a later save writes false
  // even if the parameters came in with true.
  cb_Untotalize->SetChecked(breakdown && P.Untotalize);
  if (!breakdown)
    cb_Untotalize->SetEnabled(false);
  for (int m = 1; m < ModuleCount; ++m) {
    // The box shows the opposite of the stored flag: VerifiedAsOwn true leaves it clear, and
    // nonNativeClick then keeps the verified item enabled.
    NonNativeBox(m)->SetChecked(!P.SWParams(m).VerifiedAsOwn);
    nonNativeClick(m);
  }
  if (!a.IsSWUsable(0))
    for (int m = 1; m < ModuleCount; ++m)
      NonNativeBox(m)->SetEnabled(false);
}

void TSWArtParamsFrame::BuildAdjustMenu(const TArtParams& P) {
  TAccCltApp& a = sapfApp();
  mi_SWAdjustments->Clear();
  for (int m = 0; m < ModuleCount; ++m) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetCaption(a.GetSWName(m));
    mi->Tag = m;
    mi->OnClick = [this](TObject* s) { SWAdjustItemClick(s); };
    // Accounting counts as on when its list has a ticked state; another module counts as on when
    // its verified vouchers are kept as its own, whatever states are ticked.
    const bool on = m == 0 ? Pages[0].cb_ArtState->GetCheckedCount() > 0 : P.SWParams(m).VerifiedAsOwn;
    mi->SetChecked(on);
    const bool available = P.LimitToUsableSW ? a.IsSWFullUse(m) : a.IsSWUsable(m);
    available_[size_t(m)] = available;
    mi->SetEnabled(available);
    mi_SWAdjustments->Add(mi);
    TModulePage& p = Pages[size_t(m)];
    for (TControl* c :
         std::initializer_list<TControl*>{p.lbl_ArtKind, p.cb_ArtKind, p.lbl_ArtState, p.cb_ArtState, p.lbl_ArtRange,
                                          p.lbl_StNum, p.lbl_EndNum, p.edt_StNum, p.edt_EndNum, p.cb_Option})
      c->SetEnabled(available);
  }
}

void TSWArtParamsFrame::SaveToParams(TArtParams& P) const {
  // The caller must have set SingleFY and PeriodKind in P before this call. The number fields are
  // stored only for this combination; otherwise FromNum and ToNum keep the values P came with.
  const bool numbers = P.SingleFY && P.PeriodKind == 1;
  for (int m = 0; m < ModuleCount; ++m) {
    const TModulePage& p = Pages[size_t(m)];
    TSWArtParams& sw = P.SWParams(m);
    if (numbers) {
      sw.FromNum = p.edt_StNum->GetAsInteger();
      sw.ToNum = p.edt_EndNum->GetAsInteger();
    }
    sw.KindSet = int(p.cb_ArtKind->GetCheckedBits());
    sw.StateSet = int(p.cb_ArtState->GetCheckedBits());
    // Module 0 is forced to true because its option box is the breakdown choice, saved separately
    // below.
    sw.VerifiedAsOwn = m == 0 || !p.cb_Option->Checked();
  }
  P.Untotalize = cb_Untotalize->Checked();
}

// ---- checks ----

bool TSWArtParamsFrame::HasAnyKind() const {
  for (const TModulePage& p : Pages)
    if (p.cb_ArtKind->GetCheckedCount() > 0)
      return true;
  return false;
}

// A verified tick of another module counts only while its option box is clear. With the box ticked
// those vouchers are seen as accounting vouchers, and past the first test no accounting state is
// ticked. So verified alone on the sales page, with its box ticked, gives false.
bool TSWArtParamsFrame::HasAnyState() const {
  if (Pages[0].cb_ArtState->GetCheckedCount() > 0)
    return true;
  for (int m = 1; m < ModuleCount; ++m) {
    const TModulePage& p = Pages[size_t(m)];
    if (p.cb_ArtState->Checked(StateDraft) || p.cb_ArtState->Checked(StateOperational) ||
        (p.cb_ArtState->Checked(StateVerified) && !p.cb_Option->Checked()))
      return true;
  }
  return false;
}

void TSWArtParamsFrame::ValidateNumberRanges() {
  for (int m = 0; m < ModuleCount; ++m) {
    TModulePage& p = Pages[size_t(m)];
    const int from = p.edt_StNum->GetAsInteger(), to = p.edt_EndNum->GetAsInteger();
    // A zero on either side leaves that end open: 5 to 0 passes, 5 to 5 passes, 5 to 3 is refused.
    if (from != 0 && to != 0 && to < from) {
      // The page comes to the front before the focus moves to its field. The field may be greyed
      // or hidden by the range methods below, hence the test.
      pc_SW->SetActivePage(p.Sheet);
      if (p.edt_StNum->CanFocus())
        p.edt_StNum->SetFocus();
      throw Exception(u(SRangeNumOrder));
    }
  }
}

void TSWArtParamsFrame::EnableNumberRanges(bool enabled) {
  TAccCltApp& a = sapfApp();
  for (int m = 0; m < ModuleCount; ++m) {
    TModulePage& p = Pages[size_t(m)];
    const bool on = enabled && a.IsSWUsable(m);
    for (TControl* c :
         std::initializer_list<TControl*>{p.lbl_ArtRange, p.lbl_StNum, p.lbl_EndNum, p.edt_StNum, p.edt_EndNum})
      c->SetEnabled(on);
  }
}

void TSWArtParamsFrame::ShowNumberRanges(bool visible) {
  for (TModulePage& p : Pages)
    for (TControl* c :
         std::initializer_list<TControl*>{p.lbl_ArtRange, p.lbl_StNum, p.lbl_EndNum, p.edt_StNum, p.edt_EndNum})
      c->SetVisible(visible);
}

void TSWArtParamsFrame::SetPickerScope(bool allDepts, int dept) {
  pickerAllDepts_ = allDepts;
  pickerDept_ = dept;
}

// ---- locks and restrictions ----

void TSWArtParamsFrame::LockOpeningKind(bool on) {
  // Locking forces the tick on every page; unlocking only frees the item and leaves it ticked,
  // since the earlier choice is not remembered.
  for (TModulePage& p : Pages) {
    if (on)
      p.cb_ArtKind->SetChecked(KindOpening, true);
    p.cb_ArtKind->SetItemEnabled(KindOpening, !on);
  }
}

void TSWArtParamsFrame::EnableClosingKinds(bool enabled) {
  for (TModulePage& p : Pages)
    for (int kind : {KindClosing, KindProfitLoss}) {
      // Ticks are cleared as well as greyed because saving reads greyed items too. Enabling again
      // does not bring them back.
      if (!enabled)
        p.cb_ArtKind->SetChecked(kind, false);
      p.cb_ArtKind->SetItemEnabled(kind, enabled);
    }
}

void TSWArtParamsFrame::RestrictToEditableStates() {
  for (int m = 0; m < ModuleCount; ++m) {
    TZfdCheckListBox* states = Pages[size_t(m)].cb_ArtState;
    // Starts at the verified state and runs to the end of the list. With the lists as buildPage
    // fills them, that is items 2 and 3 for accounting and item 2 alone for the others.
    for (int s = StateVerified; s < states->Items()->Count(); ++s) {
      states->SetChecked(s, false);
      states->SetItemEnabled(s, false);
    }
  }
}

void TSWArtParamsFrame::DisableBreakdownOption() { cb_Untotalize->SetEnabled(false); }

void TSWArtParamsFrame::ClearNonNativeOptions() {
  for (int m = 1; m < ModuleCount; ++m) {
    NonNativeBox(m)->SetChecked(false);
    nonNativeClick(m);
    NonNativeBox(m)->SetEnabled(false);
  }
}

namespace {

void disableStates(TZfdCheckListBox* states) {
  for (int s = 0; s < states->Items()->Count(); ++s) {
    states->SetChecked(s, false);
    states->SetItemEnabled(s, false);
  }
}

}  // namespace

void TSWArtParamsFrame::DisableInvArtStates() { disableStates(Pages[2].cb_ArtState); }
void TSWArtParamsFrame::DisableSalesArtStates() { disableStates(Pages[3].cb_ArtState); }
void TSWArtParamsFrame::DisableWageArtStates() { disableStates(Pages[4].cb_ArtState); }

// ---- defaults and adjustments ----

void TSWArtParamsFrame::fireChange() {
  if (OnChange)
    OnChange(this);
}

// Does not fire OnChange; the callers do that once at the end, as AdjustForSingleSW may run this
// six times.
void TSWArtParamsFrame::setModule(int m, bool on, bool nonNative) {
  TModulePage& p = Pages[size_t(m)];
  if (m == 0) {
    // Accounting is switched between states 1 to 3 and none; drafts are cleared either way, and
    // nonNative plays no part.
    setBits(p.cb_ArtState, on ? AccOnStates : 0, 0xF);
    return;
  }
  // Turning on adds the operational state and keeps the other ticks. Turning off does not empty
  // the module: its verified vouchers remain, to be seen as accounting vouchers.
  if (on) {
    p.cb_Option->SetChecked(nonNative);
    p.cb_ArtState->SetChecked(StateOperational, true);
  } else {
    p.cb_Option->SetChecked(true);
    setBits(p.cb_ArtState, VerifiedOnly, 0x7);
  }
  nonNativeClick(m);
}

void TSWArtParamsFrame::SetDefaultStates() {
  TAccCltApp& a = sapfApp();
  setBits(Pages[0].cb_ArtState, AccOnStates, 0xF);
  for (int m = 1; m < ModuleCount; ++m) {
    TModulePage& p = Pages[size_t(m)];
    // A usable module ends with operational and verified ticked, 2 + 4 = 6, and its box clear. An
    // unusable one ends with verified alone, 4, and its box ticked.
    setBits(p.cb_ArtState, VerifiedOnly, 0x7);
    const bool usable = a.IsSWUsable(m);
    p.cb_Option->SetChecked(!usable);
    if (usable)
      p.cb_ArtState->SetChecked(StateOperational, true);
    nonNativeClick(m);
  }
  fireChange();
}

void TSWArtParamsFrame::AdjustForSW(int module, bool on) {
  if (module < 0 || module >= ModuleCount)
    return;
  setModule(module, on, sapfApp().GetSettings()->ArtParamsNonNative);
  fireChange();
}

void TSWArtParamsFrame::AdjustForSingleSW(int module) {
  // Everything goes off first, so a chosen module other than accounting starts from verified alone
  // and gains the operational state. An index out of range, such as -1, leaves all modules off and
  // still fires OnChange.
  for (int m = 0; m < ModuleCount; ++m)
    setModule(m, false, true);
  if (module >= 0 && module < ModuleCount)
    setModule(module, true, false);
  fireChange();
}

// ---- handlers ----

void TSWArtParamsFrame::btn_SWClick(TObject*) {
  const QPoint at = btn_SW->mapToGlobal(QPoint(0, 0));
  menu_SWSettings->Popup(at.x(), at.y());
}

void TSWArtParamsFrame::SWAdjustItemClick(TObject* Sender) {
  auto* item = dynamic_cast<TMenuItem*>(Sender);
  if (!item)
    return;
  // The direction comes from the item's own tick, and Tag holds the module. The tick changes only
  // after the page does, so an OnChange handler still sees the old one.
  const bool on = !item->Checked();
  AdjustForSW(item->Tag, on);
  item->SetChecked(on);
}

void TSWArtParamsFrame::mi_OmitDraftsClick(TObject*) {
  // The three omit commands only untick: the items stay as enabled as they were, so the user can
  // tick them again, and OnChange is not fired.
  for (TModulePage& p : Pages)
    p.cb_ArtState->SetChecked(StateDraft, false);
}

void TSWArtParamsFrame::mi_OmitCloseArtsClick(TObject*) {
  for (TModulePage& p : Pages)
    p.cb_ArtKind->SetChecked(KindClosing, false);
}

void TSWArtParamsFrame::mi_OmitProfitLossClick(TObject*) {
  for (TModulePage& p : Pages)
    p.cb_ArtKind->SetChecked(KindProfitLoss, false);
}

void TSWArtParamsFrame::nonNativeClick(int m) {
  TModulePage& p = Pages[size_t(m)];
  // The verified item is greyed but keeps its tick, so it is still saved in StateSet and applies
  // again as it was once the box is cleared.
  p.cb_ArtState->SetItemEnabled(StateVerified, !p.cb_Option->Checked());
}

void TSWArtParamsFrame::cb_NonNativeCFCClick(TObject*) { nonNativeClick(1); }
void TSWArtParamsFrame::cb_NonNativeInvClick(TObject*) { nonNativeClick(2); }
void TSWArtParamsFrame::cb_NonNativeBizClick(TObject*) { nonNativeClick(3); }
void TSWArtParamsFrame::cb_NonNativeWageClick(TObject*) { nonNativeClick(4); }

void TSWArtParamsFrame::artNumClick(int m, TObject* sender) {
  const TModulePage& p = Pages[size_t(m)];
  // The field itself or its button may be the sender; anything not belonging to the end field is
  // taken as the start field.
  const bool end = sender == p.edt_EndNum || sender == p.edt_EndNum->EllipsisBtn();
  PickArtNumber(m, end);
}

void TSWArtParamsFrame::btn_AccArtNumClick(TObject* Sender) { artNumClick(0, Sender); }
void TSWArtParamsFrame::btn_CFCArtNumClick(TObject* Sender) { artNumClick(1, Sender); }
void TSWArtParamsFrame::btn_InvArtNumClick(TObject* Sender) { artNumClick(2, Sender); }
void TSWArtParamsFrame::btn_BizArtNumClick(TObject* Sender) { artNumClick(3, Sender); }
void TSWArtParamsFrame::btn_WageArtNumClick(TObject* Sender) { artNumClick(4, Sender); }

void TSWArtParamsFrame::PickArtNumber(int m, bool endField) {
  TZfdNumEdit* edit = endField ? Pages[size_t(m)].edt_EndNum : Pages[size_t(m)].edt_StNum;
  TArtSelectArgs args;
  args.Date = sapfApp().SysInf().CurFYStart;
  args.Num = edit->GetAsInteger();
  args.Module = m;
  args.Overall = pickerAllDepts_;
  args.Dept = pickerDept_;
  args.LastOfDate = endField;
  args.LockFY = true;
  args.LockModule = true;
  args.LockDept = true;
  // The result comes back in args; when the dialog reports no choice, the field keeps its number.
  if (TArtSelectDlg::ExecArtSelectDlg(args))
    edit->SetAsInteger(args.Num);
}
