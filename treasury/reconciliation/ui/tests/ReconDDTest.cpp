// The reconciliation's definition module as made at start-up: its eight
// definitions with their numbers, the shared groups expanded in place with
// the read-only and always-read flags, the clearing kinds' names, the
// currency name of a saved statement and the unit of its amounts.
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/Strings.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"

#include <gtest/gtest.h>

namespace {

// Checks the definition module straight after it is made, mostly by reading the properties of its
// definitions, datasets and fields. The fixture creates the modules first and then fetches the
// reconciliation's one, which the tests share through dm. Where behaviour matters more than
// set-up, a test calls the module's handlers directly, with a small in-memory dataset or a bare
// control in place of a real screen. The program object is made only in the test that needs it,
// after the modules, because its creation has to link the currency list into definitions that
// already exist.
QString fieldNames(const TDataSetDef* dsd, int from, int count) {
  QStringList out;
  // Stops at the end of the list, so a definition with too few fields gives a shorter text and a
  // failed comparison, not a read past the end.
  for (int i = from; i < from + count && i < dsd->Fields()->Count(); ++i)
    out << dsd->Fields()->GetItem(i)->FieldName;
  return out.join(QLatin1Char(' '));
}

class ReconDD : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateDDModules(nullptr);
    dm = &RequireReconDD();
  }
  TReconDD_DM* dm = nullptr;
};

TEST_F(ReconDD, TheEightDefinitionsCarryTheirNumbersAndDatasets) {
  const struct {
    TDataDef* dd;
    int id;
    TDataSetDef* root;
    const char* dsName;
    bool providerOptions;
  } cases[] = {
      {dm->dd_Transes, 147, dm->dsd_Transes, "TransesDS", true},
      {dm->dd_ExtBatches, 148, dm->dsd_ExtBatches, "ExtBatchesDS", true},
      {dm->dd_ExtTranses, 149, dm->dsd_ExtTranses, "ExtTranesDS", true},
      {dm->dd_ReconList, 152, dm->dsd_ReconList, "ReconListDS", false},
      {dm->dd_ReconBrf, 153, dm->dsd_ReconBrf, "ReconBrfDS", false},
      {dm->dd_ReconRep, 154, dm->dsd_ReconInf, "ReconDS", false},
      {dm->dd_CLRTranses, 449, dm->dsd_CLRTranses, "CLRTransesDS", false},
      {dm->dd_CLRFNums, 450, dm->dsd_CLRFNums, "CLRFNumsDS", false},
  };
  for (const auto& c : cases) {
    // Fatal, because the lines below go through this pointer.
    ASSERT_NE(c.dd, nullptr) << c.id;
    EXPECT_EQ(c.dd->DDId, c.id);
    EXPECT_EQ(c.dd->_DataSetDef(), c.root) << c.id;
    EXPECT_EQ(c.root->DSName, QLatin1String(c.dsName)) << c.id;
    EXPECT_EQ(c.dd->SendProviderOptions, c.providerOptions) << c.id;
  }
  // The reconciliation's lines are a detail dataset below dsd_ReconInf, so they have no definition
  // of their own in the table above.
  EXPECT_EQ(dm->dsd_ReconTransList->MasterDataSetDef(), dm->dsd_ReconInf);
  EXPECT_EQ(dm->dd_CLRFNums->Desc(), QString::fromUtf8("فهرست شمارههای موکد کاربرگ تسویه "));
}

// The placeholders give way to the groups' fields at their own place.
TEST_F(ReconDD, StartUpExpandsTheGroupsInPlaceAndSetsTheFlags) {
  // This count also serves as an index. The brief list begins with the shared group, which fills
  // positions 0 to listCount - 1, so its own first field, rc_TransDeb, must stand at listCount.
  // With a group of 20 fields that would be position 20.
  const int listCount = dm->dsd_ReconList->Fields()->Count();
  EXPECT_EQ(fieldNames(dm->dsd_ReconBrf, 0, 2), QStringLiteral("rc_DisplayOrder rc_Key"));
  EXPECT_EQ(dm->dsd_ReconBrf->Fields()->GetItem(listCount)->FieldName, QStringLiteral("rc_TransDeb"));
  EXPECT_EQ(dm->dsd_ReconInf->Fields()->Count(), listCount);
  // A placeholder is a field named after the group it stands for; one left behind would still be
  // found under that name.
  for (TDataSetDef* d : {dm->dsd_ReconBrf, dm->dsd_ReconInf, dm->dsd_Transes, dm->dsd_CLRTranses})
    EXPECT_EQ(d->FindField(QStringLiteral("dsd_ReconList")), nullptr);
  for (TDataSetDef* d : {dm->dsd_Transes, dm->dsd_CLRTranses}) {
    EXPECT_EQ(d->FindField(QStringLiteral("dsd_TransComplete")), nullptr);
    ASSERT_NE(d->FindField(QStringLiteral("tr_CheckMarks")), nullptr);
    EXPECT_TRUE(d->FindField(QStringLiteral("tr_CheckMarks"))->AlwaysUsed);
  }
  // The flags belong to each definition and not to the shared group: tr_CheckRef may be edited
  // among the lines under reconciliation but is read-only in the clearing worksheet.
  const struct {
    TDataSetDef* dsd;
    const char* field;
    bool readOnly;
  } flags[] = {
      {dm->dsd_Transes, "tr_CheckRef", false},      {dm->dsd_Transes, "tr_FocusedNum", false},
      {dm->dsd_Transes, "tr_OrgOrder", false},      {dm->dsd_Transes, "tr_DueNum", true},
      {dm->dsd_Transes, "tr_EffDeb", true},         {dm->dsd_CLRTranses, "tr_CLRNum", false},
      {dm->dsd_CLRTranses, "tr_CLRChecked", false}, {dm->dsd_CLRTranses, "tr_CheckRef", true},
  };
  for (const auto& f : flags) {
    TDDField* d = f.dsd->FindField(QString::fromLatin1(f.field));
    ASSERT_NE(d, nullptr) << f.field;
    EXPECT_EQ(d->ReadOnly, f.readOnly) << f.field;
  }
  TDDField* n1 = dm->dsd_Transes->FindField(QStringLiteral("art_CalcNum"));
  TDDField* n2 = dm->dsd_CLRTranses->FindField(QStringLiteral("art_CalcNum"));
  ASSERT_TRUE(n1 && n2);
  // The same field name has two sources: the client calculates it for dsd_Transes, while for
  // dsd_CLRTranses it is read as data.
  EXPECT_EQ(n1->Kind(), dfkCltIntCalc);
  EXPECT_EQ(n2->Kind(), dfkData);
  EXPECT_TRUE(n1->AlwaysUsed && n2->AlwaysUsed);
  // Only the clearing worksheet takes the group's joins.
  EXPECT_GT(dm->dsd_CLRTranses->JoinTables()->Count(), 0);
}

TEST_F(ReconDD, ClearingKindsCurrencyNamesAndUnits) {
  TAccCltApp* app = Create<TAccCltApp>(nullptr);
  for (int i = 0; i < 8; ++i)
    app->CheckMarkNames.Add(QStringLiteral("kind %1").arg(i));
  // The program's currency list serves the saved statements' names; a
  // module freed before the program's object is made is not called.
  for (TDataSetDef* d : {dm->dsd_ReconList, dm->dsd_ReconBrf, dm->dsd_ReconInf})
    EXPECT_EQ(d->FindField(QStringLiteral("rc_CurrName"))->LookupDataSet, app->CurrUnitsDS());
  // This module is gone before the next program object is made. Had it stayed registered, creating
  // that object would call into freed memory.
  Create<TReconDD_DM>(nullptr)->Free();
  Create<TAccCltApp>(nullptr)->Free();
  // The pick list is indexed by the clearing kind's number, so the first, the last and one middle
  // entry are compared with the names of the same numbers.
  TReconDD_DM::FillClearingKindNames(dm->dsd_ReconList, *app);
  TDDField* bitName = dm->dsd_ReconList->FindField(QStringLiteral("rc_BitName"));
  EXPECT_EQ(bitName->PickList()->Strings(0), app->GetClearingKindName(0));
  EXPECT_EQ(bitName->PickList()->Strings(7), app->GetClearingKindName(7));
  EXPECT_EQ(bitName->PickList()->Strings(3), QStringLiteral("kind 3"));
  app->Free();

  // Holds just the two fields the handlers look at; CreateDataSet opens it in memory.
  TClientDataSet ds;
  ds.FieldDefs().Add(QStringLiteral("rc_CurrUnit"), TFieldType::ftInteger);
  ds.FieldDefs().Add(QStringLiteral("rc_CurrName"), TFieldType::ftWideString, 60);
  ds.CreateDataSet();
  TField* name = ds.FieldByName(QStringLiteral("rc_CurrName"));
  const struct {
    int unit;
    const char* name;
    const char* shown;
    // Unit 0 stands for the main currency: it has no name of its own, so a fixed text is shown.
    // Unit 3 shows its stored name and counts as another currency.
    TUnitRelation relation;
  } cases[] = {{0, "", "واحد پول اصلي", urMainCurrBased}, {3, "دلار", "دلار", urOtherCurrBased}};
  for (const auto& c : cases) {
    ds.Append();
    ds.FieldByName(QStringLiteral("rc_CurrUnit"))->SetAsInteger(c.unit);
    name->SetAsString(QString::fromUtf8(c.name));
    ds.Post();
    QString text;
    dm->rc_CurrNameGetText(name, text, true);
    EXPECT_EQ(text, QString::fromUtf8(c.shown));
    // The outputs start from values that neither case expects, so a handler that leaves the
    // relation or the unit unset fails the checks.
    TUnitRelation rel = urNone;
    int unit = -1, digits = 0;
    QString unitStr;
    bool handled = false;
    dm->dsd_ReconListGetUnitInf(dm->dsd_ReconList, &ds, name, rel, unit, QString(), digits, unitStr, handled);
    EXPECT_EQ(rel, c.relation) << c.unit;
    EXPECT_EQ(unit, c.unit);
  }
  // With no row there is no unit to judge by, and the handler must leave the caller's text alone
  // instead of showing the main currency's.
  ds.EmptyDataSet();
  QString text = QStringLiteral("as it was");
  dm->rc_CurrNameGetText(name, text, true);
  EXPECT_EQ(text, QStringLiteral("as it was"));
}

}  // namespace

namespace {

// Each definition's virtual fields are asked of the frame or template that
// shows it: the control's owner of the registered class answers; asked by
// another, the value stays unassigned.
TEST_F(ReconDD, VirtualFieldsAreAskedOfTheShowingScreensParameters) {
  const struct {
    TDataDef* dd;
    const char* frame;
    const char* tmpl;  // none: no print template
  } owners[] = {
      {dm->dd_Transes, "TReconTransesCDSFrame", "TReconTransesPrnTmpl"},
      {dm->dd_ExtTranses, "TExtTransesCDSFrame", "TExtTransesPrnTmpl"},
      {dm->dd_CLRTranses, "TCLRTransesCDSFrame", "TCLRTransesPrnTmpl"},
      {dm->dd_CLRFNums, "TCLRFocusedNumsCDSFrame", "TCLRFocusedNumsPrnTmpl"},
      {dm->dd_ReconList, "TReconListCDSFrame", "TReconListPrnTmpl"},
      {dm->dd_ReconBrf, "TReconBrfCDSFrame", "TReconBrfPrnTmpl"},
      {dm->dd_ReconRep, "TReconTransListCDSFrame", "TReconTransListPrnTmpl"},
  };
  for (const auto& o : owners) {
    // The handler's name is the definition's component name plus a suffix for frame or template,
    // and the owner's class is looked up by it. Renaming a definition therefore breaks the lookup.
    const QString name = o.dd->Name();
    EXPECT_EQ(ReconVDataOwnerClass(name + QStringLiteral("GetVDataInFrame")), QLatin1String(o.frame)) << o.dd->DDId;
    EXPECT_EQ(ReconVDataOwnerClass(name + QStringLiteral("GetVDataInTmpl")), QString::fromLatin1(o.tmpl ? o.tmpl : ""))
        << o.dd->DDId;
    EXPECT_TRUE(bool(o.dd->OnGetVDataInFrame)) << o.dd->DDId;
    EXPECT_EQ(bool(o.dd->OnGetVDataInTmpl), o.tmpl != nullptr) << o.dd->DDId;
  }
  EXPECT_FALSE(dm->dd_ExtBatches->OnGetVDataInFrame);

  // No screen of the class yet: unassigned.
  TVirtualField* vf = dm->dd_ExtTranses->VirtualFields()->Items(0);
  // The control's owner is a plain TFrame, not the TExtTransesCDSFrame this definition looks for,
  // so the handler finds nobody to ask.
  auto* frame = Create<TFrame>(nullptr);
  auto* control = Create<TComponent>(frame);
  QVariant value;
  dm->dd_ExtTranses->OnGetVDataInFrame(nullptr, control, vf, value);
  EXPECT_FALSE(value.isValid());
  // A class that registers answers for the controls it owns.
  int asked = -1;
  // Registration goes by class name. The answering function receives the owner it found, the
  // virtual field's ContentId and the value to fill in.
  RegisterReconVDataOwner(QStringLiteral("TFrame"), [&](TComponent* owner, int contentId, QVariant& v) {
    EXPECT_EQ(owner, frame);
    asked = contentId;
    v = QStringLiteral("1-100");
  });
  ForwardReconVData(QStringLiteral("TFrame"), control, vf, value);
  EXPECT_EQ(asked, vf->ContentId);
  EXPECT_EQ(value.toString(), QStringLiteral("1-100"));
  QVariant other;
  // A control without an owner leads to no registered class, so the function above is not called
  // and the value stays invalid.
  auto* alone = Create<TComponent>(nullptr);
  ForwardReconVData(QStringLiteral("TFrame"), alone, vf, other);
  EXPECT_FALSE(other.isValid());
  // Nothing owns this one, so it is freed by hand; the other control goes with the frame that owns
  // it.
  alone->Free();
  frame->Free();
}

}  // namespace
