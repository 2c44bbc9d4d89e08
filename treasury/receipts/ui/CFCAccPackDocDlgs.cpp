/*
 * Builds the parameter dialogs of the entity analyses and carries values between the parameter
 * objects and the controls. A dialog's AfterConstruction has its base class lay out the pages
 * around an entity frame embedded here, and its load, check and save overrides then hand the
 * entity part to that frame. Both directions go through apdlgEntity, which finds the entity master
 * inside the report's parameters. For a single entity the order load, check, save matters: the
 * save writes the key and code that the check stored, not the text standing in the edit. The
 * prints use frames derived from the shared range frame instead.
 */
#include "treasury/receipts/ui/CFCAccPackDocDlgs.h"

#include "accounting/ledgers/ui/DocAnalysis.h"
#include "accounting/ledgers/ui/DocAnalysisParamFrames.h"
#include "accounting/ledgers/ui/POBArtParamsFrame.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdUtilCtrls.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/MstParams.h"

// The second argument repeats the direct C++ base of the class, so the two must change together if
// a class is given another base.
VIVUR_DEFINE_CLASS(TMstCFCAPFrame, TFrame, nullptr, [](TClassBuilder<TMstCFCAPFrame>&) {})
VIVUR_DEFINE_CLASS(TMstCFCAPPrnFrame, TCFCAPPrnRangeFrame, nullptr, [](TClassBuilder<TMstCFCAPPrnFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAccPackDocDlg, TDocDlg, nullptr, [](TClassBuilder<TCFCAccPackDocDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCAccPackDocPrnDlg, TDocPrnDlg, nullptr, [](TClassBuilder<TCFCAccPackDocPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCAccPackTransDocContentFrame, TTransDocContentFrame, nullptr,
                   [](TClassBuilder<TCFCAccPackTransDocContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAccPackTransDocDlg, TTransDocDlg, nullptr, [](TClassBuilder<TCFCAccPackTransDocDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCAccPackTransDocPrnContentFrame, TCFCAPPrnRangeFrame, nullptr,
                   [](TClassBuilder<TCFCAccPackTransDocPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAccPackTransDocPrnDlg, TTransDocPrnDlg, nullptr,
                   [](TClassBuilder<TCFCAccPackTransDocPrnDlg>&) {})

namespace {

// Returns a reference into the caller's parameters, so what a frame writes through it lands in the
// report's own master. Any other master type raises an error here, before a control or a parameter
// is touched.
TMstCFCAPParams& apdlgEntity(TBaseMstParams& m) {
  using namespace transmdreps;
  // The pointer form of the cast yields null on a mismatch, which lets the next lines raise a
  // readable message where a reference cast would throw std::bad_cast.
  auto* p = dynamic_cast<TMstCFCAPParams*>(&m);
  if (!p)
    throw Exception(QStringLiteral("Sys Error: the dialog's report has no entity master"));
  return *p;
}

// The voucher range page of every dialog here.
TBal4RangeFrame* apdlgRange(TComponent* owner, TTabSheet* ts) {
  using namespace transmdreps;
  return embed<TPOBArtParamsFrame>(owner, ts, "ArtRangeFrame");
}

// The master pages of the prints: the entities' conditions and order.
TDocPrnMasterPages apdlgEntityPages(bool totals) {
  using namespace transmdreps;
  // TCFCAccPackDocPrnDlg passes true for totals and TCFCAccPackTransDocPrnDlg passes false. Both
  // get the same caption and sheet names; the embedded frames and the place of the lines' filter
  // depend on the flag.
  TDocPrnMasterPages n;
  n.Caption = "نهادها";
  n.FilterSheet = "ts_AccPacksFilter";
  n.FilterFrame = totals ? "AccsFilterFrame" : "AccPacksFilterFrame";
  n.SortSheet = "ts_AccPacksSort";
  n.SortFrame = totals ? "AccPacksSortFrame" : "AccsSortFrame";
  n.LinesFilterFirst = !totals;
  return n;
}

}  // namespace

// ---- the entity of a screen dialog ----

void TMstCFCAPFrame::AfterConstruction() {
  using namespace transmdreps;
  TFrame::AfterConstruction();
  SetBounds(0, 0, kWidth, Height);
  lbl_AccPackCode = label(this, this, "lbl_AccPackCode", "عمليات نهاد - كد", 8);
  edt_AccPackCode = CFCAPCodeEdit(this, this, "edt_AccPackCode", 8);
  // The button can be absent, so the hint is set only when there is one.
  if (TZfdNoDataEllipsisBtn* b = edt_AccPackCode->EllipsisBtn())
    b->SetHint(u("انتخاب نهاد"));
}

void TMstCFCAPFrame::ParamsToControls(const TMstCFCAPParams& m) {
  using namespace transmdreps;
  key_ = m.MstKey;
  // A key of 0 or less means no entity is chosen, and the edit is then cleared even if FromCode
  // holds text. With MstKey 5 and FromCode 12 the edit shows 12; with MstKey 0 it is blank.
  code_ = m.MstKey > 0 ? m.FromCode : QString();
  edt_AccPackCode->SetCode(code_);
}

void TMstCFCAPFrame::CheckParams() {
  using namespace transmdreps;
  // If the resolving raises, key_ and code_ keep their earlier values. It may also open the
  // selection tree, so the code is read back from the edit only afterwards, to match the key
  // found.
  key_ = ResolveCFCAPCode(edt_AccPackCode);
  code_ = edt_AccPackCode->GetCode();
}

void TMstCFCAPFrame::ControlsToParams(TMstCFCAPParams& m) const {
  using namespace transmdreps;
  m.MstKey = key_;
  // One entity is stored as a range with equal ends: code 12 gives FromCode 12 and ToCode 12.
  m.FromCode = m.ToCode = code_;
}

void TMstCFCAPPrnFrame::AfterConstruction() {
  using namespace transmdreps;
  TCFCAPPrnRangeFrame::AfterConstruction();
  // The returned position is not needed, as nothing is placed below the range and the height is
  // fixed; the grouped print's frame does use it.
  buildRange(false);
  SetBounds(0, 0, kWidth, Height);
}

// ---- the totals ----

void TCFCAccPackDocDlg::AfterConstruction() {
  using namespace transmdreps;
  TDocDlg::AfterConstruction();
  // The first callback creates the entity frame, the number is the height it takes, and the second
  // callback fills the voucher range page. AccPackFrame is set inside the callback, so it can be
  // used only after this call.
  buildPages(
      [this](TTabSheet* ts) {
        AccPackFrame = MakeControl<TMstCFCAPFrame>(this, ts, QStringLiteral("AccPackFrame"));
        AccPackFrame->SetBounds(0, 0, kWidth, TMstCFCAPFrame::Height);
        return AccPackFrame;
      },
      TMstCFCAPFrame::Height, [this](TTabSheet* ts) { return apdlgRange(this, ts); });
  SetActiveControl(AccPackFrame->edt_AccPackCode);
}

void TCFCAccPackDocDlg::loadMaster(TDocAnalysisParams& p) {
  using namespace transmdreps;
  AccPackFrame->ParamsToControls(apdlgEntity(p.MasterParams()));
}

void TCFCAccPackDocDlg::checkMaster() { AccPackFrame->CheckParams(); }

void TCFCAccPackDocDlg::saveMaster(TDocAnalysisParams& p) {
  using namespace transmdreps;
  AccPackFrame->ControlsToParams(apdlgEntity(p.MasterParams()));
}

void TCFCAccPackDocPrnDlg::AfterConstruction() {
  using namespace transmdreps;
  TDocPrnDlg::AfterConstruction();
  // Must come before the active control is chosen below, because the callback is what sets
  // AccPackFrame.
  buildContent(
      [this](TTabSheet* ts) {
        AccPackFrame = MakeControl<TMstCFCAPPrnFrame>(this, ts, QStringLiteral("AccPackFrame"));
        AccPackFrame->SetBounds(0, 0, kWidth, TMstCFCAPPrnFrame::Height);
        return AccPackFrame;
      },
      TMstCFCAPPrnFrame::Height);
  buildPages(apdlgEntityPages(true), true, [this](TTabSheet* ts) { return apdlgRange(this, ts); });
  SetActiveControl(AccPackFrame->edt_StCode);
}

void TCFCAccPackDocPrnDlg::loadMaster(TDocAnalysisParams& p, bool fixPages) {
  using namespace transmdreps;
  // The range is loaded before the Excel mode is set, so that the mode is applied to controls
  // already filled.
  AccPackFrame->LoadRange(p, apdlgEntity(p.MasterParams()));
  if (fixPages)
    AccPackFrame->SetExcelMode();
}

void TCFCAccPackDocPrnDlg::checkMaster() { AccPackFrame->CheckRange(); }

void TCFCAccPackDocPrnDlg::saveMaster(TDocAnalysisParams& p) {
  using namespace transmdreps;
  AccPackFrame->SaveRange(p, apdlgEntity(p.MasterParams()));
}

// ---- the grouped report ----

void TCFCAccPackTransDocContentFrame::AfterConstruction() {
  using namespace transmdreps;
  TTransDocContentFrame::AfterConstruction();
  // The callback returns the height of the frame it made, 40, which must stay equal to the height
  // given in its bounds.
  buildBelow([this] {
    AccPackFrame = MakeControl<TMstCFCAPFrame>(this, this, QStringLiteral("AccPackFrame"));
    AccPackFrame->SetBounds(0, 0, kWidth, TMstCFCAPFrame::Height);
    if (TZfdNoDataEllipsisBtn* b = AccPackFrame->edt_AccPackCode->EllipsisBtn())
      b->SetHint(u("انتخاب تفصيلي"));
    return TMstCFCAPFrame::Height;
  });
}

void TCFCAccPackTransDocContentFrame::loadMaster(TTransDocAnalysisParams& p) {
  using namespace transmdreps;
  AccPackFrame->ParamsToControls(apdlgEntity(p.MstParams()));
}

void TCFCAccPackTransDocContentFrame::checkMaster() { AccPackFrame->CheckParams(); }

void TCFCAccPackTransDocContentFrame::saveMaster(TTransDocAnalysisParams& p) const {
  using namespace transmdreps;
  AccPackFrame->ControlsToParams(apdlgEntity(p.MstParams()));
}

void TCFCAccPackTransDocDlg::AfterConstruction() {
  using namespace transmdreps;
  TTransDocDlg::AfterConstruction();
  buildPages([this](TTabSheet* ts) { return embed<TCFCAccPackTransDocContentFrame>(this, ts, "ContentFrame"); },
             [this](TTabSheet* ts) { return apdlgRange(this, ts); });
  SetActiveControl(APContent()->AccPackFrame->edt_AccPackCode);
}

TCFCAccPackTransDocContentFrame* TCFCAccPackTransDocDlg::APContent() const {
  using namespace transmdreps;
  // The cast is unchecked and holds because AfterConstruction embeds this very class as the
  // content page. Embedding another class there would still compile but break this line.
  return static_cast<TCFCAccPackTransDocContentFrame*>(ContentFrame);
}

void TCFCAccPackTransDocPrnContentFrame::AfterConstruction() {
  using namespace transmdreps;
  TCFCAPPrnRangeFrame::AfterConstruction();
  // The rest is placed relative to the end of the range. If top is 100, the options start at 100,
  // the message label covers 280 to 300, and the frame is 310 high, leaving a margin of 10.
  const int top = buildRange(true);
  Options.Build(this, this, top);
  lbl_InternalMsg = PlaceControl<TLabel>(this, this, "lbl_InternalMsg", 10, top + 180, kWidth - 20, 20);
  SetBounds(0, 0, kWidth, top + 210);
}

void TCFCAccPackTransDocPrnContentFrame::ParamsToControls(TTransDocAnalysisParams& p) {
  using namespace transmdreps;
  LoadRange(p, apdlgEntity(p.MstParams()));
  Options.Load(p);
  // Any filter kind but dfkAll counts as a drill-down: its title is shown and the hide option is
  // locked. Both settings are written in either case, so loading ordinary parameters later unlocks
  // the option and clears the title.
  const bool drill = p.DocFilterKind != dfkAll;
  Options.cb_HideNoDocs->SetEnabled(!drill);
  lbl_InternalMsg->SetCaption(drill ? p.DocTitle : QString());
}

void TCFCAccPackTransDocPrnContentFrame::CheckParams() const {
  using namespace transmdreps;
  // The range is checked first, so if both parts are wrong its message is the one raised.
  CheckRange();
  Options.Check();
}

void TCFCAccPackTransDocPrnContentFrame::ControlsToParams(TTransDocAnalysisParams& p) const {
  using namespace transmdreps;
  SaveRange(p, apdlgEntity(p.MstParams()));
  Options.Save(p);
}

void TCFCAccPackTransDocPrnDlg::AfterConstruction() {
  using namespace transmdreps;
  TTransDocPrnDlg::AfterConstruction();
  // The content page is created before buildPages adds the filter, sort and voucher pages.
  ts_Content = sheet(this, PageCtrl, "ts_Content", "محتوي");
  APContent = embed<TCFCAccPackTransDocPrnContentFrame>(this, ts_Content, "ContentFrame");
  buildPages(apdlgEntityPages(false), false, [this](TTabSheet* ts) { return apdlgRange(this, ts); });
  SetActiveControl(APContent->edt_StCode);
}

void TCFCAccPackTransDocPrnDlg::loadContent(TTransDocAnalysisParams& p, bool fixPages) {
  using namespace transmdreps;
  APContent->ParamsToControls(p);
  if (fixPages)
    APContent->SetExcelMode();
}

void TCFCAccPackTransDocPrnDlg::checkContent() const { APContent->CheckParams(); }

void TCFCAccPackTransDocPrnDlg::saveContent(TTransDocAnalysisParams& p) const { APContent->ControlsToParams(p); }
