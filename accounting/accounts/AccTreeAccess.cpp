/*
 * Supplies the query, the node type and four extra columns from which the base class fills its
 * tree of accounts that have children.
 */
#include "accounting/accounts/AccTreeAccess.h"

#include "platform/data/ClientDataSet.h"

TDataSet* TAccTreeAccess::GetDataSet() { return ds_; }

void TAccTreeAccess::PrepareQuery() {
  ds_->Close();
  ds_->CommandText = QStringLiteral(
      "acc_Key, acc_Code, acc_Name, acc_OtherName, acc_Level, acc_RC1, acc_RC2, acc_RC3, acc_RC4, acc_GovCode, "
      "acc_OCode, acc_GovDesc, acc_Shaba, acc_GovAccCode from _Accs where acc_ChildrenDigitCount > 0 order by acc_Code");
  ds_->Params().Clear();
}

TTreeAccessInf* TAccTreeAccess::CreateInf() { return new TAccTreeAccessInf; }

void TAccTreeAccess::ReadFields(TTreeAccessInf* inf, TDataSet* dataSet) {
  TBaseAccDetTreeAccess::ReadFields(inf, dataSet);
  auto* acc = static_cast<TAccTreeAccessInf*>(inf);
  // Fields are read by position: 10 to 13 are the last four columns selected in PrepareQuery, so a
  // column added or moved there shifts these indexes.
  const TFields& f = dataSet->Fields();
  acc->OCode = f[10]->AsString();
  acc->GovDesc = f[11]->AsString();
  acc->Shaba = f[12]->AsString();
  acc->GovAccCode = f[13]->AsString();
}
