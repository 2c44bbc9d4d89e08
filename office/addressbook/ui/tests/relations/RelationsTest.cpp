// The relations of one entry, written from either side and read back from
// both, their kind captions, and the window of the relation names.
#include "../ABFixture.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"

namespace {

class Relations : public ABTest {
 protected:
  // Opens the relations as seen from one subject. The check is an EXPECT because a fatal assertion
  // cannot be used in a function that returns a value.
  TAddrBookRelsCDSFrame* rels(int subject) {
    auto* f = Create<TAddrBookRelsCDSFrame>(subject);
    frames.push_back(f);
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // Reads the table directly as "key1 key2 kind" with a bar between rows, past any mirroring the
  // frame does. An empty table gives an empty string.
  QString stored() {
    QStringList out;
    auto cur = conn->query(QStringLiteral("select abr_ABKey1, abr_ABKey2, abr_RelKind from _AddressBookRels"));
    while (cur->next())
      out << QStringLiteral("%1 %2 %3")
                 .arg(cur->value(0).toInt())
                 .arg(cur->value(1).toInt())
                 .arg(cur->value(2).toInt());
    return out.join(QLatin1Char('|'));
  }
};

}  // namespace

TEST_P(Relations, AReverseKindIsStoredFromTheOtherSide) {
  const int a = entry(QStringLiteral("A")), b = entry(QStringLiteral("B"));
  TAddrBookRelsCDSFrame* fb = rels(b);
  TDynamicCDS& ds = *fb->DynCDS;
  ds.Append();
  // A new row already carries the subject as its first key; setting the other key then fills in
  // that entry's name.
  EXPECT_EQ(ds.FieldByName(QStringLiteral("nabr_ABKey1"))->AsInteger(), b);
  ds.FieldByName(QStringLiteral("nabr_ABKey2"))->SetAsInteger(a);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("ab_SurnameFirm"))->AsString(), QStringLiteral("A"));
  // Kinds 0 to 14 are the direct ones and 15 to 29 their reverses. Kind 17 is therefore the
  // reverse of 17 - 15 = 2, and the row is stored with its keys swapped, as A to B with kind 2.
  ds.FieldByName(QStringLiteral("nabr_RelKind"))->SetAsInteger(17);
  ds.Post();
  EXPECT_EQ(stored(), QStringLiteral("%1 %2 2").arg(a).arg(b));
  // A negative key tells a mirrored row from one stored in the subject's own direction.
  EXPECT_LT(ds.FieldByName(QStringLiteral("nabr_Key"))->AsInteger(), 0) << "B sees the mirrored row";

  TAddrBookRelsCDSFrame* fa = rels(a);
  ASSERT_EQ(fa->DynCDS->RecordCount(), 1);
  EXPECT_EQ(fa->DynCDS->GetFieldInt(QStringLiteral("nabr_RelKind")), 2);
  EXPECT_EQ(fa->DynCDS->GetFieldStr(QStringLiteral("ab_SurnameFirm")), QStringLiteral("B"));
  QVariant subject;
  fa->GetReportVariable(100, subject);
  EXPECT_EQ(subject.toString(), QStringLiteral("A"));
}

TEST_P(Relations, DeletingTheMirroredRowDeletesTheRelation) {
  const int a = entry(QStringLiteral("A")), b = entry(QStringLiteral("B"));
  // The row is stored from A's side with kind 4, so B must see it as 4 + 15 = 19.
  conn->execute(QStringLiteral("insert into _AddressBookRels (abr_ABKey1, abr_ABKey2, abr_RelKind) values (?, ?, 4)"),
                {DbValue(a), DbValue(b)});
  TAddrBookRelsCDSFrame* fb = rels(b);
  ASSERT_EQ(fb->DynCDS->RecordCount(), 1);
  EXPECT_EQ(fb->DynCDS->GetFieldInt(QStringLiteral("nabr_RelKind")), 19);
  {
    // The answer is queued before Delete, which asks for confirmation while it runs. Deleting the
    // mirrored row must remove the single stored row behind it.
    ModalSteps steps;
    steps.Answer(mrYes);
    fb->DynCDS->Delete();
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], t(SAddrBookDeleteConfirm));
  }
  EXPECT_EQ(stored(), QString());
}

TEST_P(Relations, KindCaptionsCarryTheNamesAndTheShownNumber) {
  app->LoadCheckMarkNames();
  app->SetAddrBookRelName(2, t("همكار"), t("همكار معكوس"));
  TDataSetDef* dsd = RequireAddrBookDD().dsd_AddrBookRels;
  RequireAddrBookDD().FillRelKindCaptions(dsd);
  TDDField* f = dsd->FindField(QStringLiteral("nabr_RelKind"));
  // The list holds 15 names followed by their 15 reverses. The number in parentheses is one above
  // the index, so index 2 shows 3 and its reverse at 17 shows 18.
  ASSERT_EQ(f->PickList()->Count(), 30);
  EXPECT_EQ(f->PickList()->Strings(2), t("همكار (3)"));
  EXPECT_EQ(f->PickList()->Strings(17), t("همكار معكوس (18)"));
}

TEST_P(Relations, RenamingARelationUpdatesBothCachedNames) {
  app->LoadCheckMarkNames();
  auto* f = Create<TAddrBookRelNamesCDSFrame>(nullptr);
  frames.push_back(f);
  f->OpenData();
  TDynamicCDS& ds = *f->DynCDS;
  EXPECT_EQ(ds.RecordCount(), 15);
  ASSERT_TRUE(ds.Locate(QStringLiteral("cm_Num"), 3));
  ds.Edit();
  ds.FieldByName(QStringLiteral("cm_Name"))->SetAsString(t("مدير"));
  ds.FieldByName(QStringLiteral("cm_RevName"))->SetAsString(t("كارمند"));
  ds.Post();
  // Posting the one row must refresh two cached names: number 3 itself and its reverse at 3 + 15 =
  // 18.
  EXPECT_EQ(app->GetCheckMarkName(1, 3), t("مدير"));
  EXPECT_EQ(app->GetCheckMarkName(1, 18), t("كارمند"));
  EXPECT_THROW(ds.Append(), EAbort) << "the fifteen rows are fixed";
}

VIVUR_CLTAPP_ROADS(Relations);
