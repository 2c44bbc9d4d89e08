#include "inventory/documents/ui/InvRetRefPicker.h"

#include "client/ui/AccCltAppQuery_p.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvTransListCDSFrame.h"
#include "inventory/documents/ui/InvTransListParams.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

void FillRetRefInvTransParams(TInvTransListParams& params, const TRetRefFilter& r) {
  TInvTransParams& f = *params.Filter;
  f.TransKinds = f.AllowedTransKinds = uint64_t(1) << r.ReturnedKind;
  f.MatStCode = f.MatEndCode = r.MatCode;
  f.HideNoRemains = true;
  f.AllStocks = r.StockKey < 1;
  f.Stock = r.StockKey;
  if (r.BatchCode > 0)
    f.BatchStCode = f.BatchEndCode = r.BatchCode;
  if (!r.CenterCode.isEmpty())
    f.ICStCode = f.ICEndCode = r.CenterCode;
  f.EndDate = r.EndDate;
  f.AllDepts = false;
  f.Dept = r.Dept;
}

TRetRefLine ReadRetRefInvTrans(int key, int excludedLine) {
  auto q = SheetRequestQuery(QStringLiteral("itr_StockKey, itr_MatKey, itr_InvCenterKey, itr_InvBatchKey, "
                                            "itr_MinorUnit, itr_MatSpec, itr_MinorAmount from _InvTranses where "
                                            "itr_Key = ?"),
                             {qpInt(key)}, {QStringLiteral("itr_MinorAmount")});
  if (q->IsEmpty())
    throw Exception(QString::fromUtf8(SRetRefGone));
  TRetRefLine l;
  TDataSet* r = q.get();
  l.StockKey = SheetFieldInt(r, "itr_StockKey");
  l.MatKey = SheetFieldInt(r, "itr_MatKey");
  l.CenterKey = SheetFieldInt(r, "itr_InvCenterKey");
  l.BatchKey = SheetFieldInt(r, "itr_InvBatchKey");
  l.MinorUnit = SheetFieldInt(r, "itr_MinorUnit");
  l.MatSpec = r->FieldByName(QStringLiteral("itr_MatSpec"))->AsString();
  if (l.MinorUnit > 0) {
    auto used = SheetRequestQuery(
        QStringLiteral("sum(coalesce(itr_MinorAmount, 0)) as Used from _InvTranses where ((itr_PriceRefKey = ?) or "
                       "(itr_DiffRefKey = ?)) and (itr_Key <> ?) and ((itr_TransKind < 40) or (itr_TransKind > 43))"),
        {qpInt(key), qpInt(key), qpInt(excludedLine)}, {QStringLiteral("Used")});
    TField* u = used->FieldByName(QStringLiteral("Used"));
    l.OpenMinorAmount =
        r->FieldByName(QStringLiteral("itr_MinorAmount"))->AsCurrency() - (u->IsNull() ? Currency() : u->AsCurrency());
  }
  return l;
}

void PickRetRefInvTrans(TField* seriesNum) {
  auto* ds = seriesNum ? dynamic_cast<TClientDataSet*>(seriesNum->DataSet()) : nullptr;
  auto* root = ds ? dynamic_cast<TDynamicCDS*>(TOrvaCDS::GetRootDataSet(ds)) : nullptr;
  if (!root || seriesNum->ReadOnly)
    return;
  IInvRetRefEditor* editor = nullptr;
  for (TComponent* c : root->RegisteredFrames())
    if ((editor = dynamic_cast<IInvRetRefEditor*>(c)))
      break;
  if (!editor)
    return;
  TInvTransListParams params;
  editor->PrepareRetRefInvTransParams(params);
  params.LocateSeriesNum = seriesNum->AsString().trimmed();
  int key = 0;
  Currency remain;
  if (SelectInvTrans(key, remain, &params, false) && key > 0)
    editor->SetRetRefInvKey(key, remain);
}
