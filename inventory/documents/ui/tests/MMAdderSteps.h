// What the tests of the many-goods command share across the editors that
// own one: the goods a code range keeps in a warehouse, read without the
// goods list, and the dialog filled as a user fills it.
#pragma once

#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "inventory/base/ui/MatListCDSFrame.h"
#include "inventory/documents/ui/AddMultiMatDlg.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Currency.h"
#include "platform/ui/StdCtrls.h"

#include <gtest/gtest.h>
#include <vector>

// The goods (not services, not groups) of the code range related to the
// warehouse by themselves or through a group (a related code is a prefix
// of theirs), in code order.
inline std::vector<int> MMRelatedGoods(DbConnection& conn, int stock, const char* from, const char* to) {
  auto cur = conn.query(
      QStringLiteral("select m.mat_Key from _Mats m where m.mat_CDC = 0 and m.mat_IsService = 1 and m.mat_Code >= ? "
                     "and m.mat_Code <= ? and exists (select 1 from _MatStock inner join _Mats g on mst_MatKey = "
                     "g.mat_Key where mst_StockKey = ? and substr(m.mat_Code, 1, length(g.mat_Code)) = g.mat_Code) "
                     "order by m.mat_Code"),
      {DbValue(QString::fromLatin1(from)), DbValue(QString::fromLatin1(to)), DbValue(stock)});
  std::vector<int> keys;
  while (cur->next())
    keys.push_back(cur->value(0).toInt());
  return keys;
}

// What the user sets in the dialog.
struct TMMChoice {
  const char* StCode;
  const char* EndCode;
  int Kind;
  QString Stock, Center;  // the codes typed, empty for none
  Currency Amount;
  QString Desc;
};

// The transaction kinds the dialog offers, as values.
inline std::vector<int> MMOfferedKinds(const TAddMultiMatInvDefFrame& d) {
  std::vector<int> kinds;
  for (int i = 0; i < d.cb_TransKind->Items()->Count(); ++i)
    kinds.push_back(LookupKeyOf(d.cb_TransKind->Items(), i));
  return kinds;
}

// The dialog filled with the choice, then OK.
inline void MMChoose(TCustomForm* form, const TMMChoice& c) {
  auto* dlg = dynamic_cast<TAddMultiMatDlg*>(form);
  ASSERT_NE(dlg, nullptr);
  TAddMultiMatInvDefFrame& d = *dlg->InvDefFrame;
  dlg->ContentFrame->edt_MatStCode->SetCode(QString::fromLatin1(c.StCode));
  dlg->ContentFrame->edt_MatEndCode->SetCode(QString::fromLatin1(c.EndCode));
  for (int i = 0; i < d.cb_TransKind->Items()->Count(); ++i)
    if (LookupKeyOf(d.cb_TransKind->Items(), i) == c.Kind)
      d.cb_TransKind->SetItemIndex(i);
  d.edt_StockCode->SetText(c.Stock);
  d.edt_InvCenterCode->SetText(c.Center);
  d.edt_Amount->SetAsCurrency(c.Amount);
  d.edt_Desc->SetText(c.Desc);
  form->SetModalResult(mrOk);
}
