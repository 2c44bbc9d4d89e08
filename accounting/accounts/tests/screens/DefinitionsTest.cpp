// What reports and editors read through the chart's definitions and helpers,
// on both backends, in process and over vivur-server: the inner accounts
// and details in memory with their inherited relation codes, the allowed
// details of an account as the print fields read them, the address-book
// name of a detail, and the detail operations of the print module.
#include "AccountsFixture.h"

#include "accounting/accounts/AccTreeAccess.h"
#include "accounting/accounts/DetTreeAccess.h"
#include "accounting/accounts/ui/AccBaseDD_DM.h"
#include "accounting/accounts/ui/DetBaseDD_DM.h"
#include "accounting/accounts/ui/DetTreeDD_DM.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBCtrls.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

namespace {

using Definitions = AccountsTest;

// A dataset of a definition read through the application's broker with
// the named fields, as a print template reads it.
class Reading {
 public:
  Reading(TAccCltApp* app, TDataDef* dd, const QStringList& fields, const QString& where) {
    ds_ = std::make_unique<TDynamicCDS>();
    ds_->SetDataDef(dd);
    ds_->ProviderName = QString::fromLatin1(TheDSPName);
    ds_->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds_->Host = app;
    for (QString name : fields)
      ds_->GetDataSetDef(nullptr)->UseField(name, nullptr, QString());
    ds_->SetWhereStr(where);
    ds_->OpenOrCreate();
  }
  TDynamicCDS& operator*() { return *ds_; }
  TDynamicCDS* operator->() { return ds_.get(); }

 private:
  std::unique_ptr<TDynamicCDS> ds_;
};

}  // namespace

// Relation codes are inherited from the nearest ancestor at or above the
// level asked for that has one.
TEST_P(Definitions, TreeAccessGivesInheritedRelationCodes) {
  const int top = account({{"acc_num", 1}, {"acc_name", "top"}, {"acc_childrendigitcount", 2}, {"acc_rc1", 7}, {"acc_rc2", 3},
                           {"acc_ocode", "9"}, {"acc_shaba", "IR01"}});
  const int mid = account({{"acc_parentkey", top}, {"acc_num", 1}, {"acc_name", "mid"}, {"acc_childrendigitcount", 2},
                           {"acc_rc1", 5}});
  const int low = account({{"acc_parentkey", mid}, {"acc_num", 1}, {"acc_name", "low"}, {"acc_childrendigitcount", 2}});
  account({{"acc_parentkey", low}, {"acc_num", 1}, {"acc_name", "leaf"}, {"acc_rc1", 9}});
  TAccTreeAccess accs(app->ReqCDS());
  accs.ReadInf();
  EXPECT_EQ(accs.Count(), 3) << "inner accounts only";
  const struct {
    int key, level, code, expected;
  } cases[] = {
      {low, 3, 1, 5},  // from its group
      {low, 1, 1, 7},  // at or above level 1: the top's
      {low, 2, 1, 5},  {mid, 2, 1, 5}, {low, 3, 2, 3}, {low, 3, 4, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(accs.GetRCode(c.key, c.level, c.code), c.expected) << c.key << " " << c.level << " " << c.code;
  try {
    accs.GetRCode(999999, 3, 1);
    ADD_FAILURE() << "an unknown key was answered";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QStringLiteral("Sys Error: ASrchKey not found in TBaseAccDetTreeAccess.GetRCode!"));
  }
  auto* topInf = static_cast<TAccTreeAccessInf*>(accs.GetData(low, 1));
  ASSERT_NE(topInf, nullptr);
  EXPECT_EQ(topInf->Name, QStringLiteral("top"));
  EXPECT_EQ(topInf->OCode, QStringLiteral("9"));
  EXPECT_EQ(topInf->Shaba, QStringLiteral("IR01"));

  const int group = detail({{"det_num", 1}, {"det_name", "g"}, {"det_childrendigitcount", 2}, {"det_rc4", 6}});
  const int sub = detail({{"det_parentkey", group}, {"det_num", 1}, {"det_name", "s"}, {"det_childrendigitcount", 2}});
  TDetTreeAccess dets(app->ReqCDS());
  dets.ReadInf();
  EXPECT_EQ(dets.Count(), 2);
  EXPECT_EQ(dets.GetRCode(sub, 2, 4), 6);
  EXPECT_EQ(dets.GetRCode(sub, 2, 1), 0);
}

// The print fields of the allowed details read the database's function;
// the address-book name comes joined, composed through the dialect.
TEST_P(Definitions, PrintFieldsAndJoinedNames) {
  const int acc = account({{"acc_num", 1}, {"acc_name", "cash"}});
  const int b = detail({{"det_num", 12}, {"det_name", "دوم"}});
  const int a = detail({{"det_num", 11}, {"det_name", "اول"}});
  conn->execute(QStringLiteral("insert into _AccDetRel (adr_AccKey, adr_DetKey, adr_Level) values (?, ?, 1), (?, ?, 1)"),
                {DbValue(acc), DbValue(b), DbValue(acc), DbValue(a)});
  Reading accs(app, AccBaseDD_DM->dd_AccBase,
               {QStringLiteral("acc_Code"), QStringLiteral("acc_DetRel1"), QStringLiteral("acc_DetRel1Line"),
                QStringLiteral("acc_DetRel2")},
               QString());
  ASSERT_EQ(accs->RecordCount(), 1);
  EXPECT_EQ(accs->GetFieldStr(QStringLiteral("acc_DetRel1")), QStringLiteral("11  اول -- 12  دوم"));
  EXPECT_EQ(accs->GetFieldStr(QStringLiteral("acc_DetRel1Line")), QStringLiteral("11  اول\r12  دوم"));
  EXPECT_EQ(accs->GetFieldStr(QStringLiteral("acc_DetRel2")), QString());

  conn->execute(QStringLiteral("insert into _AddressBook (ab_SurnameFirm, ab_Name, ab_Address, ab_DocAddress) values "
                               "('احمدي', 'علي', 'تهران', null), ('شركت نمونه', null, 'قم', 'قم، صندوق 5')"));
  const int ali = number(QStringLiteral("select ab_Key from _AddressBook where ab_Name is not null"));
  const int firm = number(QStringLiteral("select ab_Key from _AddressBook where ab_Name is null"));
  conn->execute(QStringLiteral("update _Dets set det_AddressBookKey = ? where det_Key = ?"), {DbValue(ali), DbValue(a)});
  conn->execute(QStringLiteral("update _Dets set det_AddressBookKey = ? where det_Key = ?"), {DbValue(firm), DbValue(b)});
  Reading dets(app, DetTreeDD_DM->dd_DetTree, {QStringLiteral("det_Code"), QStringLiteral("det_AddressBookName")}, QString());
  dets->SetOrderByStr(QStringLiteral("det_Code"));
  dets->Close();
  dets->Open();
  QStringList names;
  for (dets->First(); !dets->Eof(); dets->Next())
    names << dets->GetFieldStr(QStringLiteral("det_AddressBookName"));
  EXPECT_EQ(names, (QStringList{QStringLiteral("احمدي - علي"), QStringLiteral("شركت نمونه")}));

  // The print module's detail operations.
  TDetBaseDD_DM& print = *DetBaseDD_DM;
  EXPECT_EQ(print.GetDetDocAddress(a), QStringLiteral("تهران")) << "no document address: the address";
  EXPECT_EQ(print.GetDetDocAddress(b), QStringLiteral("قم، صندوق 5"));
  EXPECT_EQ(print.GetDetDocAddress(0), QString());
  EXPECT_EQ(print.GetDetDocAddress(999999), QString());
  EXPECT_EQ(print.GetDetCodeName(a), QStringLiteral("(11) اول"));
  EXPECT_EQ(print.GetDetCodeName(999999), QString());
}

// The address-book picker opens at the detail's own row (in mode 1 when it
// has none) and its choice goes into the field of the control.
TEST_P(Definitions, AnAddressIsPickedFromTheDetailsAddressBookRow) {
  conn->execute(QStringLiteral("insert into _AddressBook (ab_SurnameFirm) values ('احمدي')"));
  const int ab = number(QStringLiteral("select ab_Key from _AddressBook"));
  const int linked = detail({{"det_num", 11}, {"det_name", "linked"}, {"det_addressbookkey", ab}});
  const int alone = detail({{"det_num", 12}, {"det_name", "alone"}});
  std::vector<std::pair<int, int>> asked;  // start row, mode
  SetAddrBookPicker([&](int start, TObject*, int mode, TAddrBookChoice& choice) {
    asked.emplace_back(start, mode);
    choice = {ab, QStringLiteral("احمدي"), QStringLiteral("تهران، خيابان 1")};
    return true;
  });
  struct Unset {
    ~Unset() { SetAddrBookPicker(nullptr); }
  } unset;
  TAddrBookChoice choice;
  EXPECT_TRUE(DetBaseDD_DM->SelectDetAddressBookEntry(linked, nullptr, 0, choice));
  EXPECT_TRUE(DetBaseDD_DM->SelectDetAddressBookEntry(alone, nullptr, 0, choice));
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{ab, 0}, {0, 1}}));
  EXPECT_EQ(choice.SurnameFirm, QStringLiteral("احمدي"));

  // A document line with a detail and an address: the edit's field takes
  // the chosen address.
  TClientDataSet line;
  line.AddField<TIntegerField>("l_DetKey");
  line.AddField<TWideStringField>("l_Address")->Size = 255;
  line.CreateDataSet();
  line.AppendRecord({linked});
  line.MergeChangeLog();
  line.First();
  auto* source = Create<TDataSource>(nullptr);
  source->SetDataSet(&line);
  auto* edit = Create<TDBEdit>(nullptr);
  edit->SetDataSource(source);
  edit->SetDataField(QStringLiteral("l_Address"));
  DetBaseDD_DM->PickDetAddress(edit, QStringLiteral("l_DetKey"));
  EXPECT_EQ(line.FieldByName(QStringLiteral("l_Address"))->AsString(), QStringLiteral("تهران، خيابان 1"));
  EXPECT_EQ(asked.back(), std::make_pair(ab, 0));
  edit->Free();
  source->Free();
}

VIVUR_ACC_ROADS(Definitions);
