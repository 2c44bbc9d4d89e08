#include "inventory/documents/ui/InvMMAdder.h"

#include "client/AmountArith.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/MatListDD_DM.h"
#include "inventory/base/ui/MatListParams.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/AddMultiMatDlg.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/BaseInvArtParams.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace {
QString mmaText(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TInvMMAdder::TInvMMAdder(TBaseInvArtCDSFrame* editor)
    : TInvArtBaseCopier(editor), Amount(1), MatListParams(std::make_unique<TMatListParams>()) {
  MatListParams->LevelMode = 1;
  TBaseInvArtParams& p = Editor->InvArtParams();
  TransKind = p.DefaultTransKind;
  OppKind = p.DefaultOppKind();
}

TInvMMAdder::~TInvMMAdder() = default;

QString TInvMMAdder::BuildSQL(bool count) const {
  TDataSetDef* dsd = RequireMatListDD().dsd_MatList;
  std::unique_ptr<TDataSetDef> copy(dsd->NewDataSetDef(nullptr));
  copy->CopyFrom(dsd, false);
  MatListParams->BuildJoins(copy.get());
  QString where = MatListParams->BuildWhere(copy.get());
  if (!where.isEmpty())
    where = QStringLiteral(" where ") + where;
  QString select;
  if (count)
    select = QStringLiteral("Count(distinct mat_Key)");
  else if (MatListParams->SingleStock || MatListParams->SellableOnly)
    // The warehouse relations of a goods item's groups repeat its row.
    select = QStringLiteral("distinct mat_Key, mat_NormalUnitPrice, mat_FinPatKey , mat_Code ");
  else
    select = QStringLiteral("mat_Key, mat_NormalUnitPrice, mat_FinPatKey ");
  QString sql = QStringLiteral("select ") + select + QLatin1Char(' ') + copy->GetFromClause() + where;
  if (!count)
    sql += QStringLiteral(" order by mat_Code");
  return sql;
}

QString TInvMMAdder::ConfirmText(int count) const {
  QStringList parts;
  parts << FormatV(mmaText(SMMAddCount), count);
  if (Amount > Currency())
    parts << FormatV(QStringLiteral("مقدار: %s"), CopyAmountText(Amount));
  if (CenterKey > 0) {
    QString code, name;
    AccCltApp()->GetInvCenterCode(CenterKey, code);
    AccCltApp()->GetInvCenterName(CenterKey, name);
    parts << FormatV(QStringLiteral("مركز: %s"), QStringLiteral("(%1) %2").arg(code, name));
  }
  if (StockKey > 0)
    parts << FormatV(QStringLiteral("انبار: %s"), RequireStocksDD().GetStockCaption(StockKey));
  if (!TransKindCaption.isEmpty())
    parts << FormatV(QStringLiteral("نوع رخداد: %s"), TransKindCaption);
  if (!Desc.isEmpty())
    parts << FormatV(QStringLiteral("شرح: %s"), Desc);
  parts << OptionTexts();
  return parts.join(QStringLiteral("\r\r"));
}

bool TInvMMAdder::Confirm() {
  TClientDataSet rows;
  RequireMatListDD().ReadStatement(BuildSQL(true), &rows);
  const int count = rows.IsEmpty() || rows.Fields()[0]->IsNull() ? 0 : rows.Fields()[0]->AsInteger();
  if (count <= 0)
    throw Exception(mmaText(SMMAddNoGoods));
  return ShowMessageDlg(FormatV(mmaText(SMMAddConfirm), ConfirmText(count)), mtConfirmation,
                        MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

void TInvMMAdder::AddLines() {
  UnrelatedCount = NotSellableCount = NoFinPatCount = 0;
  BindLineFields();
  SourceDS->AmountColumns = {QStringLiteral("mat_NormalUnitPrice")};
  RunSheetCopy(
      Editor->InHandTransesCDS(), itr_Order, SourceDS.get(), WaitForm, NextOrder, GetCaption(),
      [this] { RequireMatListDD().ReadStatement(BuildSQL(false), SourceDS.get()); }, [this] { return AcceptRow(); },
      [this] { CopyLine(); });
  AfterCopy();
}

bool TInvMMAdder::AcceptRow() {
  const int stock = GetStockKey();
  const int mat = SourceInt("mat_Key");
  bool ok = true;
  if (stock > 0 && !RequireMatsDD().MatAllowedInStock(stock, mat)) {
    ++UnrelatedCount;
    ok = false;
  }
  if ((TransKind == 6 || TransKind == 18 || TransKind == 30) && !RequireMatsDD().IsMatSellable(stock, mat)) {
    ++NotSellableCount;
    ok = false;
  }
  if (SourceNull("mat_FinPatKey")) {
    ++NoFinPatCount;
    ok = false;
  }
  return ok;
}

void TInvMMAdder::CopyLine() {
  itr_Order->SetAsInteger(NextOrder);
  itr_MatKey->SetAsInteger(SourceInt("mat_Key"));
  if (StockKey > 0)
    itr_StockKey->SetAsInteger(StockKey);
  itr_TransKind->SetAsInteger(TransKind);
  const int unitFrac = itr_MatUnit->IsNull() ? 4 : OrvaCltApp()->GetUnitFracCount(itr_MatUnit->AsInteger());
  const Currency amount = VQMulDiv(unitFrac, Amount, Currency(1), Currency(1));
  itr_Amount->SetAsCurrency(amount);
  if (CenterKey > 0)
    itr_InvCenterKey->SetAsInteger(CenterKey);
  if (!Desc.isEmpty() && tr_Desc)
    tr_Desc->SetAsString(Desc);
  if (WithNormalPrice)
    itr_Price->SetAsCurrency(NormalPrice(amount, SourceAmount("mat_NormalUnitPrice")));
  if (TransKind != 44)
    itr_OppKind->SetAsInteger(OppKind);
  itr_EstimatedPrice->SetAsInteger(WithEstimatedPrice ? -1 : 0);
}

void TInvMMAdder::AfterCopy() {
  const char* const texts[] = {SMMAddNoFinPat, SMMAddUnrelated, SMMAddNotSellable};
  const QStringList parts = CopyCounterTexts(texts, {NoFinPatCount, UnrelatedCount, NotSellableCount});
  if (!parts.isEmpty())
    ShowMessageDlg(parts.join(QStringLiteral("\r\r")), mtWarning, MsgBtn(mbOK));
}

QString TInvMMAdder::GetCaption() { return mmaText(SMMAddCaption); }

void TInvMMAdder::Execute() {
  CenterKey = SheetFieldInt(Editor->DynCDS.get(), "iart_InvCenterKey");
  StockKey = SheetFieldInt(Editor->DynCDS.get(), "iart_StockKey");
  if (ExecAddMultiMatDlg(*this) && Confirm())
    AddLines();
}
