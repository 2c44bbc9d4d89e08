/*
 * Supplies the query and the node type for the tree of details that have children; with no columns
 * beyond the base's ten, it needs no ReadFields of its own.
 */
#include "accounting/accounts/DetTreeAccess.h"

#include "platform/data/ClientDataSet.h"

TDataSet* TDetTreeAccess::GetDataSet() { return ds_; }

void TDetTreeAccess::PrepareQuery() {
  ds_->Close();
  ds_->CommandText = QStringLiteral(
      "det_Key, det_Code, det_Name, det_OtherName, det_Level, det_RC1, det_RC2, det_RC3, det_RC4, det_GovCode "
      "from _Dets where det_ChildrenDigitCount > 0 order by det_Code");
  ds_->Params().Clear();
}

TTreeAccessInf* TDetTreeAccess::CreateInf() { return new TDetTreeAccessInf; }
