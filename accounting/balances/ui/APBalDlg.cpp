/*
 * Builds the five tabbed pages that the balance report's dialog and its print dialog share, and
 * moves a TAPBalParams through them. Build creates the frames, Load fills them from the
 * parameters, Check lets a frame reject a bad entry, and Save writes the entries back. Build has
 * to come first, since the other three use the frame pointers it sets. The content page wraps the
 * code range frame and adds the choice of remainder control.
 */
#include "accounting/balances/ui/APBalDlg.h"

#include "accounting/balances/ui/APBalReport.h"
#include "accounting/balances/ui/MLBalContentFrame.h"
#include "accounting/balances/ui/MLBalDlg.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/TransList.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TAPBalContentFrame, TFrame, nullptr, [](TClassBuilder<TAPBalContentFrame>&) {})
VIVUR_DEFINE_CLASS(TAPBalDlg, TReportDlg, nullptr, [](TClassBuilder<TAPBalDlg>&) {})
VIVUR_DEFINE_CLASS(TAPBalPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TAPBalPrnDlg>&) {})

namespace {

constexpr int kWidth = 480, kHeight = 330;

// The lines' conditions need the voucher-line list's definition, which belongs to another data
// module; if that module is absent this raises instead of returning null.
TDataSetDef* transList() {
  if (!TransListBaseDD_DM)
    throw Exception(QString::fromLatin1(SMLBalNoTransList));
  return TransListBaseDD_DM->dsd_TransList;
}

}  // namespace

// ---- the content page ----

TAPBalContentFrame::TAPBalContentFrame(TComponent* owner) : TFrame(owner) {
  SetBounds(0, 0, 470, 290);
  lbl_AVKind = PlaceCaptioned<TLabel>(this, this, "lbl_AVKind", "کنترل مانده", 380, 8, 80);
  cb_AVKind = PlaceControl<TComboBox>(this, this, "cb_AVKind", 10, 6, 360, 24);
  cb_AVKind->SetStyle(csDropDownList);
  BaseLBalContentFrame = PlaceControl<TBaseLBalContentFrame>(this, this, "BaseLBalContentFrame", 0, 38, 460, 250);
}

void TAPBalContentFrame::LoadFromParams(const TAPBalParams& params) {
  cb_AVKind->Items()->Clear();
  // Items are added in the order of RemCtrlKind, 0 to 3, so the item index is the stored value
  // itself.
  for (int k = 0; k <= 3; ++k)
    cb_AVKind->Items()->Add(TAPBalParams::RemCtrlCaption(k));
  cb_AVKind->SetItemIndex(params.RemCtrlKind);
  BaseLBalContentFrame->LoadFromParams(params.Art);
}

void TAPBalContentFrame::Validate() const { BaseLBalContentFrame->Validate(); }

void TAPBalContentFrame::SaveToParams(TAPBalParams& params) const {
  // With nothing selected ItemIndex is -1, which is stored as 0, no control.
  params.RemCtrlKind = std::max(0, cb_AVKind->ItemIndex());
  BaseLBalContentFrame->SaveToParams(params.Art);
}

// ---- the pages ----

void TAPBalPages::Build(TComponent* owner, TPageControl* pc, int contentTop) {
  ts_Content = AddPage(owner, pc, "ts_Content", "محتوي");
  // The frame loses in height what it is moved down: with contentTop 40 it is 330 - 40 = 290 high.
  ContentFrame = PlaceControl<TAPBalContentFrame>(owner, ts_Content, "ContentFrame", 0, contentTop, kWidth,
                                                  kHeight - contentTop);
  ts_Range = AddPage(owner, pc, "ts_Range", "محدوده");
  RangeFrame = FillPage<TBal4RangeFrame>(owner, ts_Range, "RangeFrame");
  ts_RowFilter = AddPage(owner, pc, "ts_RowFilter", "شرایط حسابها");
  RowFilterFrame = FillPage<TFilterCDSFrame>(owner, ts_RowFilter, "RowFilterFrame");
  ts_TransFilter = AddPage(owner, pc, "ts_TransFilter", "شرايط رخدادها");
  TransFilterFrame = FillPage<TFilterCDSFrame>(owner, ts_TransFilter, "TransFilterFrame");
  ts_Order = AddPage(owner, pc, "ts_Order", "ترتیب");
  SortFrame = FillPage<TSortOrderFrame>(owner, ts_Order, "SortFrame");
}

void TAPBalPages::Load(TAPBalParams& p, bool print) {
  ContentFrame->LoadFromParams(p);
  RangeFrame->LoadRange(p.Art);
  RowFilterFrame->LoadFilterDef(MLBalDD().dsd_APBal, p.RowFilter(), print);
  TransFilterFrame->LoadFilterDef(transList(), p.TransFilter(), print);
  SortFrame->LoadFields(p.RowOrder(), MLBalDD().dsd_APBal, true, print);
}

void TAPBalPages::Check() {
  ContentFrame->Validate();
  RangeFrame->ValidateRange();
}

// Nothing is copied here for the two condition pages; their frames were given the parameters' own
// filter objects in Load.
void TAPBalPages::Save(TAPBalParams& p) {
  ContentFrame->SaveToParams(p);
  RangeFrame->SaveRange(p.Art);
  p.RowOrder()->SetSortList(SortFrame->GetSortList(), MLBalDD().dsd_APBal);
}

// ---- the dialogs ----

TAPBalDlg::TAPBalDlg(TComponent* owner) : TBalPagesDlg(owner, SAPBalTitle) {}

TAPBalPrnDlg::TAPBalPrnDlg(TComponent* owner) : TBalPagesPrnDlg(owner, SAPBalPrnTitle) {}
