/*
 * Puts the goods-list conditions and a filter on the two pages of a dialog, and turns the
 * resulting parameters into one select whose rows are ready to become set lines. The dialog is
 * filled by Load and read by Save around its modal run. BuildSelect needs no dialog, just the
 * parameters and the goods-list module.
 */
#include "inventory/base/ui/MatSetMultiAddDlg.h"

#include "core/DataSetDef.h"
#include "inventory/base/ui/MatListDD_DM.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

#include <memory>

VIVUR_DEFINE_CLASS(TMatSetMultiAddFrame, TMatListContentFrame, nullptr, [](TClassBuilder<TMatSetMultiAddFrame>&) {})
VIVUR_DEFINE_CLASS(TMatSetMultiAddDlg, TReportDlg, nullptr, [](TClassBuilder<TMatSetMultiAddDlg>&) {})

namespace {

constexpr int kMsaWidth = 580, kMsaHeight = 470;

}  // namespace

// ---- the parameters ----

void TMatSetMultiAddParams::Assign(const TMatSetMultiAddParams& other) {
  TMatListParams::Assign(other);
  OrderByName = other.OrderByName;
}

QString TMatSetMultiAddParams::BuildSelect() const {
  TDataSetDef* dsd = RequireMatListDD().dsd_MatList;
  std::unique_ptr<TDataSetDef> copy(dsd->NewDataSetDef(nullptr));
  // The joins are added to a private copy, because dsd_MatList is shared and would otherwise keep
  // the joins of this choice. The from clause is taken from the copy after joins and conditions
  // are built, so it holds what they added.
  copy->CopyFrom(dsd, false);
  BuildJoins(copy.get());
  const QString where = BuildWhere(copy.get());
  QString sql = QStringLiteral("select ");
  // A goods item reached through several of its groups' warehouses comes
  // once.
  if (SingleStock || SellableOnly)
    sql += QStringLiteral("distinct ");
  // The nine columns stand where CopyQueryRow looks for them. The typed null keeps the description
  // at position 8 although the goods supply none.
  sql += QStringLiteral(
             "mat_Key, mat_Code, mat_Name, mat_OName, mat_Level, mat_Unit, cast(1 as money), mat_IsService, "
             "cast(null as nvarchar(255)) ") +
         copy->GetFromClause();
  if (!where.isEmpty())
    sql += QStringLiteral(" where ") + where;
  // Both sort columns are in the select list, which SQL Server demands once distinct is used. The
  // code settles the order among equal names.
  sql +=
      QStringLiteral(" order by ") + (OrderByName ? QStringLiteral("mat_Name, mat_Code") : QStringLiteral("mat_Code"));
  return sql;
}

// ---- the frame ----

void TMatSetMultiAddFrame::AfterConstruction() {
  TMatListContentFrame::AfterConstruction();
  lbl_MatMode->SetCaption(u("فراخوانی یکباره"));
  auto* l = PlaceControl<TLabel>(this, this, "lbl_Order", 300, 326, 60, 20);
  l->SetCaption(u("ترتيب"));
  cb_Order = PlaceControl<TComboBox>(this, this, "cb_Order", 360, 324, 184, 24);
  cb_Order->SetStyle(csDropDownList);
  // The item positions carry meaning: 0 is by code, 1 by name, as ToParams and FromParams assume.
  cb_Order->Items()->Add(u("افزودن به ترتيب كد"));
  cb_Order->Items()->Add(u("افزودن به ترتيب نام"));
}

void TMatSetMultiAddFrame::ToParams(TMatListParams& p) {
  TMatListContentFrame::ToParams(p);
  // The base passes its own parameter type, so the order is stored just when the object really is
  // a multi-add one. No selection, index -1, counts as by code.
  if (auto* m = dynamic_cast<TMatSetMultiAddParams*>(&p))
    m->OrderByName = cb_Order->ItemIndex() == 1;
}

void TMatSetMultiAddFrame::FromParams(const TMatListParams& p) {
  TMatListContentFrame::FromParams(p);
  const auto* m = dynamic_cast<const TMatSetMultiAddParams*>(&p);
  cb_Order->SetItemIndex(m && m->OrderByName ? 1 : 0);
}

// ---- the dialog ----

void TMatSetMultiAddDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetCaption(u("افزودن یکباره تعدادی کالا"));
  // The numbers give a client area of 600 by 530; the pages, 588 by 470 from 6,6, leave 6 at the
  // right and 54 below.
  SetClientWidth(kMsaWidth + 20);
  SetClientHeight(kMsaHeight + 60);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kMsaWidth + 8, kMsaHeight);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوی");
  ContentFrame = FillPage<TMatSetMultiAddFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرایط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  PageCtrl->SetActivePage(ts_Content);
}

void TMatSetMultiAddDlg::CheckParams() { ContentFrame->Validate(); }

void TMatSetMultiAddDlg::Load(TMatSetMultiAddParams& p) {
  ContentFrame->FromParams(p);
  FilterFrame->LoadFilterDef(RequireMatListDD().dsd_MatList, p.FilterDef, false);
}

void TMatSetMultiAddDlg::Save(TMatSetMultiAddParams& p) { ContentFrame->ToParams(p); }

bool ExecMatSetMultiAdd(TMatSetMultiAddParams& params) {
  return RunDialog<TMatSetMultiAddDlg>([&](TMatSetMultiAddDlg* d) { d->Load(params); },
                                       [&](TMatSetMultiAddDlg* d) { d->Save(params); });
}
