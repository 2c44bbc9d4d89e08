/*
 * Builds the range dialogs of the balance windows and carries the range between them and the
 * caller. AfterConstruction calls the virtual buildPages, where each class picks its range frame
 * and caption, and the build template lays out the rest alike. The load, save and validate methods
 * use the frames unchecked, so they may run only after that.
 */
#include "accounting/balances/ui/Bal4Dlg.h"

#include "accounting/ledgers/ui/Bal8RangeFrame.h"
#include "accounting/ledgers/ui/TransList.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/ReportDlg.h"

VIVUR_DEFINE_CLASS(TBal4Dlg, TForm, nullptr,
                   [](TClassBuilder<TBal4Dlg>& b) { b.Method("FormCloseQuery", &TBal4Dlg::FormCloseQuery); })
VIVUR_DEFINE_CLASS(TBal8Dlg, TBal4Dlg, nullptr, [](TClassBuilder<TBal8Dlg>&) {})
VIVUR_DEFINE_CLASS(TDBal4Dlg, TBal4Dlg, nullptr, [](TClassBuilder<TDBal4Dlg>&) {})
VIVUR_DEFINE_CLASS(TDBal8Dlg, TBal4Dlg, nullptr, [](TClassBuilder<TDBal8Dlg>&) {})

namespace {
constexpr int kB4dWidth = 560, kB4dHeight = 600;
}

void TBal4Dlg::AfterConstruction() {
  TForm::AfterConstruction();
  OnCloseQuery = [this](TObject* o, bool& can) { FormCloseQuery(o, can); };
  // The virtual call has to wait until the object is complete. From the TBal4Dlg constructor it
  // would run the TBal4Dlg version, and the derived dialogs would get the wrong range frame.
  buildPages();
}

void TBal4Dlg::buildPages() { build<TBal4RangeFrame>("تراز و گزارشهاي 4 ستوني حسابها"); }

void TBal8Dlg::buildPages() { build<TBal8RangeFrame>("تراز و گزارشهاي 8 ستوني حسابها"); }

void TDBal4Dlg::buildPages() { build<TDBal4RangeFrame>("تراز و گزارشهاي 4 ستوني تفصيليها"); }

void TDBal8Dlg::buildPages() { build<TDBal8RangeFrame>("تراز و گزارشهاي 8 ستوني تفصيليها"); }

// Range must be TBal4RangeFrame or derive from it, because loading, saving and validating go
// through the RangeFrame pointer.
template <class Range>
void TBal4Dlg::build(const char* caption) {
  SetDialogFrame(this, kB4dWidth, kB4dHeight);
  SetCaption(QString::fromUtf8(caption));
  // The page control ends at 6 + 544 = 550 of the 600 height, which leaves 50 for the buttons.
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kB4dWidth - 12, kB4dHeight - 56);
  ts_Bounds = AddPage(this, PageCtrl, "ts_Bounds", "محدوده");
  RangeFrame = FillPage<Range>(this, ts_Bounds, "RangeFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  auto* title = MakeControl<TPanel>(this, ts_Filter, QStringLiteral("pnl_FilterTitle"));
  title->SetBounds(0, 0, kB4dWidth - 20, 24);
  title->SetAlign(alTop);
  title->SetCaption(QString::fromUtf8("شرايط اسناد و رخدادهاي مالي"));
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  AddOkCancel(this, kB4dWidth, kB4dHeight, btn_OK, btn_Cancel);
  PageCtrl->SetActivePage(ts_Bounds);
}

void TBal4Dlg::LoadRange(const TArtParams& params, TFilterDef* filter) {
  // Tested before either page is loaded, so a raise leaves both as they were.
  if (!TransListBaseDD_DM)
    throw Exception(QStringLiteral("Sys Error: TTransListBaseDD_DM is not made"));
  FilterFrame->LoadFilterDef(TransListBaseDD_DM->dsd_TransList, filter, false);
  RangeFrame->LoadRange(params);
}

// Just the range is copied back; the filter needs no saving because LoadRange hands over the
// caller's own object.
void TBal4Dlg::SaveRange(TArtParams& params) { RangeFrame->SaveRange(params); }

void TBal4Dlg::ValidateRange() { RangeFrame->ValidateRange(); }

void TBal4Dlg::FormCloseQuery(TObject*, bool& CanClose) {
  // On Cancel CanClose keeps the value it came with, so a faulty range does not hold back a user
  // who gives up.
  if (ModalResult() != mrCancel)
    CanClose = RunDialogCheck([this] { ValidateRange(); });
}
