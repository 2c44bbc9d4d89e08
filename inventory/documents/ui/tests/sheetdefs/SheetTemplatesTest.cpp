// The sheet templates as the sheets' module leaves them at creation: each
// group in its placeholder's place, the free counterparty lines' amounts
// typed in, the read-only lines and the goods lines with the account and
// details fixed, the referred lines' kinds; and the sheet-kind pattern:
// the seven dataset definitions of a class, linked to their masters, with
// the centre as the class shows it.
#include "SheetDefModules.h"
#include "client/AccHU.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Literal.h"

#include <gtest/gtest.h>

namespace {

QStringList namesOf(const TDataSetDef* def) {
  QStringList out;
  for (int i = 0; i < def->Fields()->Count(); ++i)
    out << def->Fields()->GetItem(i)->FieldName;
  return out;
}

const TDDField* fieldOf(const TDataSetDef* def, const char* name) {
  const TDDField* f = def->FindField(QString::fromLatin1(name));
  EXPECT_NE(f, nullptr) << def->Name().toStdString() << "." << name;
  return f;
}

// No placeholder of a group is left unmerged, but those named.
void expectMerged(const TDataSetDef* def, const QStringList& kept = {}) {
  for (const QString& n : namesOf(def))
    if (n.startsWith(QLatin1String("dsd_"), Qt::CaseInsensitive))
      EXPECT_TRUE(kept.contains(n)) << def->Name().toStdString() << " keeps " << n.toStdString();
}

}  // namespace

TEST(SheetTemplates, EachGroupStandsInItsPlaceholdersPlace) {
  MakeSheetDefModules();
  TInvArtsDD_DM& m = RequireInvArtsDD();
  // The header: the voucher's fields first, where dsd_FinArtInf stood; the
  // centre's address group stays for the sheet-kind modules.
  const QStringList head = namesOf(m.dsd_InvArtsTmpl);
  ASSERT_GT(head.size(), 40);
  EXPECT_EQ(head.first(), QStringLiteral("art_Key"));
  EXPECT_EQ(head.indexOf(QStringLiteral("art_MstArtKey")) + 1, head.indexOf(QStringLiteral("iart_Key")));
  expectMerged(m.dsd_InvArtsTmpl, {QStringLiteral("dsd_DetToAddrTmpl_ICA")});
  EXPECT_EQ(fieldOf(m.dsd_InvArtsTmpl, "art_InserterName")->JoinTableName(), QStringLiteral("_Users ui"));
  EXPECT_EQ(fieldOf(m.dsd_InvArtsTmpl, "iart_StockCode")->SQLExpr, QStringLiteral("sta.st_Code"));
  // The delivery centre: its address fields, read through joins of their
  // own nested in the centre's.
  expectMerged(m.dsd_ICDelivTmpl);
  const QStringList deliv = namesOf(m.dsd_ICDelivTmpl);
  EXPECT_EQ(deliv.indexOf(QStringLiteral("iart_ICDelivOName")) + 1, deliv.indexOf(QStringLiteral("ab_DetKey_ICD")));
  EXPECT_EQ(fieldOf(m.dsd_ICDelivTmpl, "ab_DetCode_ICD")->Desc, u8("كد تفصيلي") + u8(SICDelivAddrCaption));
  const TDSDJoinTable* det = m.dsd_ICDelivTmpl->FindJoinTable(QStringLiteral("_Dets icddet"));
  ASSERT_NE(det, nullptr);
  EXPECT_EQ(det->JoinExp, QStringLiteral("icddet.det_Key = icd.ic_DetKey"));
  EXPECT_EQ(det->NestedJTName, QStringLiteral("_InvCenters icd"));

  // The voucher line group in the general counterparty, which the free
  // counterparty and the read-only lines take whole.
  for (const TDataSetDef* def :
       {m.dsd_GenOppTransTmpl, m.dsd_FreeOppTransesTmpl, m.dsd_ReadOnlyTransTmpl, m.dsd_InHandTransesTmpl}) {
    expectMerged(def);
    for (const char* name : {"tr_Key", "tr_AccCode", "tr_Det5Name", "tr_Deb", "tr_Desc", "tr_AuxArtKey"})
      EXPECT_NE(def->FindField(QString::fromLatin1(name)), nullptr) << def->Name().toStdString() << "." << name;
  }
  const QStringList free = namesOf(m.dsd_FreeOppTransesTmpl);
  EXPECT_EQ(free.first(), QStringLiteral("tr_DisplayOrder"));
  EXPECT_EQ(free.at(1), QStringLiteral("tr_Key"));
  EXPECT_LT(free.indexOf(QStringLiteral("tr_OppTransKey")), free.indexOf(QStringLiteral("tr_AccTransCtrl")));
  EXPECT_EQ(free.last(), QStringLiteral("tr_Det5IsBlocked"));
  EXPECT_EQ(m.dd_FreeOppTransesTmpl->_DataSetDef(), m.dsd_FreeOppTransesTmpl);
  EXPECT_EQ(m.dd_FreeOppTransesTmpl->DDId, 0);
  EXPECT_EQ(m.dd_FreeOppTransesTmpl->Desc(), u8("سطرهاي آزاد برگه"));
}

TEST(SheetTemplates, EachTemplateKeepsWhatItsLinesMayChange) {
  MakeSheetDefModules();
  TInvArtsDD_DM& m = RequireInvArtsDD();
  // A free counterparty's amounts are typed in, through the vouchers'
  // amount text; elsewhere the posting writes them.
  for (const char* side : {"tr_Deb", "tr_Cre"}) {
    const TDDField* f = fieldOf(m.dsd_FreeOppTransesTmpl, side);
    EXPECT_FALSE(f->ReadOnly) << side;
    EXPECT_EQ(f->ProviderFlags, DefaultProviderFlags) << side;
    EXPECT_TRUE(bool(f->OnSetText)) << side;
    for (const TDataSetDef* def : {m.dsd_GenOppTransTmpl, m.dsd_InHandTransesTmpl})
      EXPECT_TRUE(fieldOf(def, side)->ReadOnly) << def->Name().toStdString() << "." << side;
  }
  // The codes and names of the account and details: fixed on the goods
  // and read-only lines, chosen on the counterparties.
  for (const char* name : {"tr_AccCode", "tr_AccName", "tr_Det1Code", "tr_Det3Name", "tr_Det5Code", "tr_Det5Name"}) {
    EXPECT_TRUE(fieldOf(m.dsd_ReadOnlyTransTmpl, name)->ReadOnly) << name;
    EXPECT_TRUE(fieldOf(m.dsd_InHandTransesTmpl, name)->ReadOnly) << name;
    EXPECT_FALSE(fieldOf(m.dsd_FreeOppTransesTmpl, name)->ReadOnly) << name;
    EXPECT_FALSE(fieldOf(m.dsd_TransInf, name)->ReadOnly) << name;
  }
  // The kinds of the referred lines: the 52 kinds, the returns with their
  // period.
  for (const char* name : {"itr_PriceRefTransKind", "itr_DiffRefTransKind"}) {
    const TDDField* f = fieldOf(m.dsd_InHandTransesTmpl, name);
    ASSERT_EQ(f->PickList()->Count(), 52) << name;
    ASSERT_EQ(f->ValueList()->Count(), 52) << name;
    for (int kind : {0, 12, 24, 51}) {
      QString text;
      EXPECT_TRUE(f->GetPickText(kind, text)) << name << " " << kind;
      EXPECT_EQ(text, InvArtKindName(kind, true)) << name << " " << kind;
    }
    EXPECT_NE(InvArtKindName(12, true), InvArtKindName(12, false));
  }
  // The descriptions' kinds, and the unit price the server computes.
  EXPECT_EQ(m.DescKindOf(fieldOf(m.dsd_FreeOppTransesTmpl, "tr_Desc")), 1);
  EXPECT_EQ(m.DescKindOf(fieldOf(m.dsd_InHandTransesTmpl, "tr_Desc")), 2);
  EXPECT_EQ(m.DescKindOf(fieldOf(m.dsd_TransInf, "tr_Desc")), -1);
  const TDDField* fee = fieldOf(m.dsd_InHandTransesTmpl, "itr_Fee");
  EXPECT_EQ(fee->DataType(), dftCurrency);
  EXPECT_EQ(fee->ProviderFlags, TProviderFlags());
  EXPECT_EQ(fee->Tag, 65536);
}

TEST(SheetKindPattern, AClassHasItsSevenDefinitionsLinkedToTheirMasters) {
  const TSheetKinds& k = SheetKinds();
  const TInvArtKindDD_DM& m = *k.Issue;
  EXPECT_EQ(m.dd_InvArts->DDId, 207);
  EXPECT_EQ(m.dd_InvArts->Desc(), u8("برگه حواله"));
  EXPECT_EQ(m.dd_InvArts->_DataSetDef(), m.dsd_InvArts);
  struct Case {
    const TDataSetDef* def;
    const char* dsName;
    const char* table;
    const char* where;
    const TDataSetDef* master;
    int tag;
    const char* caption;
    int descKind;
  } cases[] = {
      {m.dsd_InvArts, "InvArtDS", "nv_InvArts", "", nullptr, 0, "اطلاعات عمومي برگه انبار", -1},
      {m.dsd_GenOppTrans, "GenOppTransDS", "_Transes", "(tr_InvKind = 0) and (tr_OrgArtKey = :art_Key)", m.dsd_InvArts,
       65536, "طرف حساب عمومي برگه", 0},
      {m.dsd_FreeOppTranses, "FreeOppTransesDS", "_Transes", "(tr_InvKind is null) and (tr_OrgArtKey = :art_Key)",
       m.dsd_InvArts, 65536, "سطرهاي آزاد برگه", 1},
      {m.dsd_InHandTranses, "InHandTransesDS", "nv_InvTranses", "(itr_ArtKey = :art_Key)", m.dsd_InvArts, 0,
       "سطرهاي برگه", 2},
      {m.dsd_DedOppTrans, "DedOppTransDS", "_Transes", "(tr_OppTransKey = :tr_Key) and (tr_InvKind = 2)",
       m.dsd_InHandTranses, 65536, "طرف حساب اختصاصي", 3},
      {m.dsd_InDevTrans, "InDevTransDS", "_Transes", "(tr_OppTransKey = :tr_Key) and (tr_InvKind = 3)",
       m.dsd_InHandTranses, 65536, "انحراف خريد", 4},
      {m.dsd_OutDevTrans, "OutDevTransDS", "_Transes", "(tr_OppTransKey = :tr_Key) and (tr_InvKind = 4)",
       m.dsd_InHandTranses, 65536, "انحراف نرخ مصرف", 5},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.def, nullptr) << c.dsName;
    SCOPED_TRACE(c.dsName);
    EXPECT_EQ(c.def->DSName, QString::fromLatin1(c.dsName));
    EXPECT_EQ(c.def->TableName, QString::fromLatin1(c.table));
    EXPECT_EQ(c.def->WhereClause, QString::fromLatin1(c.where));
    EXPECT_EQ(c.def->MasterDataSetDef(), c.master);
    EXPECT_EQ(c.def->Tag, c.tag);
    EXPECT_TRUE(c.def->SuppressAutoMD);
    EXPECT_EQ(c.def->Desc, u8(c.caption));
    expectMerged(c.def);
    if (c.descKind >= 0)
      EXPECT_EQ(RequireInvArtsDD().DescKindOf(fieldOf(c.def, "tr_Desc")), c.descKind);
  }
  // The links to the masters: the sheet's voucher, the goods line's
  // voucher line.
  for (const TDataSetDef* def : {m.dsd_GenOppTrans, m.dsd_FreeOppTranses, m.dsd_InHandTranses})
    EXPECT_EQ(fieldOf(def, "tr_ArtKey")->MasterFieldName, QStringLiteral("art_Key")) << def->Name().toStdString();
  for (const TDataSetDef* def : {m.dsd_DedOppTrans, m.dsd_InDevTrans, m.dsd_OutDevTrans}) {
    EXPECT_EQ(fieldOf(def, "tr_OppTransKey")->MasterFieldName, QStringLiteral("tr_Key")) << def->Name().toStdString();
    EXPECT_EQ(fieldOf(def, "tr_ArtKey")->MasterFieldName, QStringLiteral("tr_ArtKey")) << def->Name().toStdString();
  }
  // The deviation lines are read-only where the dedicated counterparty
  // is chosen; a class without a deviation has no definition of it.
  EXPECT_TRUE(fieldOf(m.dsd_InDevTrans, "tr_AccCode")->ReadOnly);
  EXPECT_FALSE(fieldOf(m.dsd_DedOppTrans, "tr_AccCode")->ReadOnly);
  EXPECT_EQ(k.CentreOnly->dsd_InDevTrans, nullptr);
  EXPECT_EQ(k.CentreOnly->dsd_OutDevTrans, nullptr);
  EXPECT_EQ(k.NoCentre->dsd_InDevTrans, nullptr);
  EXPECT_NE(k.NoCentre->dsd_OutDevTrans, nullptr);
}

TEST(SheetKindPattern, TheHeaderShowsTheCentreAsTheClassDoes) {
  const TSheetKinds& k = SheetKinds();
  struct Case {
    const TInvArtKindDD_DM* module;
    bool centre, address, delivery;
  } cases[] = {
      {k.Issue, true, true, true},
      {k.CentreOnly, true, true, false},
      {k.NoCentre, false, false, false},
  };
  for (const Case& c : cases) {
    const TDataSetDef* head = c.module->dsd_InvArts;
    SCOPED_TRACE(c.module->dd_InvArts->Desc().toStdString());
    expectMerged(head);
    EXPECT_EQ(fieldOf(head, "iart_InvCenterCode")->Visible, c.centre);
    EXPECT_EQ(head->FindField(QStringLiteral("ab_DetCode_ICA")) != nullptr, c.address);
    EXPECT_EQ(head->FindJoinTable(QStringLiteral("_Dets icadet")) != nullptr, c.address);
    EXPECT_EQ(head->FindField(QStringLiteral("iart_ICDelivCode")) != nullptr, c.delivery);
    EXPECT_EQ(head->FindField(QStringLiteral("ab_DetCode_ICD")) != nullptr, c.delivery);
    EXPECT_EQ(head->FindJoinTable(QStringLiteral("_InvCenters icd")) != nullptr, c.delivery);
    // The template's joins in place of the definition's own.
    for (const char* join : {"_Depts", "_Users um", "_Stocks sta", "_InvArtKinds", "_AddressBook abst"})
      EXPECT_NE(head->FindJoinTable(QString::fromLatin1(join)), nullptr) << join;
    if (c.address)
      EXPECT_EQ(fieldOf(head, "ab_DetCode_ICA")->Desc, u8("كد تفصيلي") + u8(SICAAddrCaption));
  }
}
