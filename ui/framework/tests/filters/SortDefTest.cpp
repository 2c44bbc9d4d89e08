// Sort definitions and the ORDER BY list helpers.
#include "core/DataSetDef.h"
#include "platform/ui/DfmStream.h"
#include "ui/framework/SortDef.h"

#include <gtest/gtest.h>

namespace {

class SortDefTest : public ::testing::Test {
 protected:
  void SetUp() override {
    def = Create<TDataSetDef>(nullptr);
    // The order matters: sort lists refer to fields by position, here 0 for art_Date, 1 for
    // art_Desc and 2 for art_Num.
    for (auto [name, desc] : {std::pair{"art_Date", "تاريخ"}, {"art_Desc", "شرح"}, {"art_Num", "شماره"}})
      addField(name, desc);
    sort = Create<TSortDef>(nullptr);
  }
  void TearDown() override {
    sort->Free();
    def->Free();
  }
  // A negative at appends; otherwise the field goes in at that position and later ones move up by
  // one, which shifts what sort lists refer to.
  TDDField* addField(const char* name, const char* desc, int at = -1) {
    TDDField* f = at < 0 ? def->Fields()->Add() : def->Fields()->Insert(at);
    f->FieldName = QString::fromLatin1(name);
    f->Desc = QString::fromUtf8(desc);
    return f;
  }
  TDataSetDef* def = nullptr;
  TSortDef* sort = nullptr;
};

TEST_F(SortDefTest, OrderCaptionAndIndexTexts) {
  // A descending field is written as 10000 plus its position: 10002 is art_Num downwards. Numbers
  // without a field are passed over, so 7,10001,10009 leaves just art_Desc; spaces and a trailing
  // comma do no harm. AsIndexFieldNames returns the fields joined by semicolons, and the
  // descending ones once more on their own.
  struct Case {
    const char* IndexList;
    const char* Order;
    const char* Caption;
    const char* Fields;
    const char* Desc;
  } cases[] = {
      {"", "", "", "", ""},
      {"0,10002", "art_Date,art_Num DESC", "تاريخ + شماره (نزولي)", "art_Date;art_Num", "art_Num"},
      {" 2 , 0,", "art_Num,art_Date", "شماره + تاريخ", "art_Num;art_Date", ""},
      {"7,10001,10009", "art_Desc DESC", "شرح (نزولي)", "art_Desc", "art_Desc"},
  };
  for (const Case& c : cases) {
    sort->SetIndexList(QString::fromLatin1(c.IndexList));
    EXPECT_EQ(sort->AsOrderStr(def, true, false).toStdString(), c.Order);
    EXPECT_EQ(sort->AsCaptionStr(def).toStdString(), c.Caption);
    QString fields, desc;
    sort->AsIndexFieldNames(def, fields, desc);
    EXPECT_EQ(fields.toStdString(), c.Fields);
    EXPECT_EQ(desc.toStdString(), c.Desc);
  }
  // A field with an expression is sorted by it, in brackets, so that DESC applies to the whole.
  def->Fields()->GetItem(1)->SQLExpr = QStringLiteral("substr(art_Desc, 1, 5)");
  sort->SetIndexList(QStringLiteral("10001"));
  EXPECT_EQ(sort->AsOrderStr(def, true, false), QStringLiteral("(substr(art_Desc, 1, 5)) DESC"));
}

TEST_F(SortDefTest, ANumberThatIsNotAnIntegerRaises) {
  // The list is taken as text; the error comes when it is parsed.
  sort->SetIndexList(QStringLiteral("1,x"));
  EXPECT_THROW(sort->GetFieldList(), EConvertError);
  sort->SetIndexList(QStringLiteral("1,2,"));
  EXPECT_EQ(sort->GetFieldList(), (TSortFieldList{1, 2}));
}

// Positions stored with their names survive fields added before them or
// taken away; a plain list of positions is read as it stands.
TEST_F(SortDefTest, PositionsAreCheckedAgainstTheStoredNames) {
  sort->SetSortList(QStringLiteral("10002,0"), def);
  EXPECT_EQ(sort->FieldNames(), QStringLiteral("art_Num,art_Date"));
  // art_Date moves to 1 and art_Num to 3. The stored names find them again, so 10002,0 is read as
  // 10003,1 with the direction kept.
  addField("art_Kind", "نوع", 0);
  EXPECT_EQ(sort->AsOrderStr(def, true, false), QStringLiteral("art_Num DESC,art_Date"));
  EXPECT_EQ(sort->GetFieldList(def), (TSortFieldList{10003, 1}));
  // Takes away art_Num, whose entry then drops out of the order.
  def->Fields()->Delete(3);
  EXPECT_EQ(sort->AsOrderStr(def, true, false), QStringLiteral("art_Date"));

  // Written and read back, names and all; a list set alone has no names.
  sort->SetSortList(QStringLiteral("2,10001"), def);
  const QString text = TDfmWriter().WriteRoot(sort, nullptr);
  TSortDef* back = Create<TSortDef>(nullptr);
  TDfmReader().ReadRoot(text, back);
  EXPECT_EQ(back->IndexList(), QStringLiteral("2,10001"));
  EXPECT_EQ(back->FieldNames(), sort->FieldNames());
  // Must clear the names, or 0 would be checked against a field of the earlier list.
  back->SetIndexList(QStringLiteral("0"));
  EXPECT_TRUE(back->FieldNames().isEmpty());
  TSortDef* copy = Create<TSortDef>(nullptr);
  copy->Assign(sort);
  EXPECT_EQ(copy->FieldNames(), sort->FieldNames());
  copy->Free();
  back->Free();
}

TEST_F(SortDefTest, RunTimeCopiesMarkSortedFieldsUsedAndJoinTheirTables) {
  TDSDJoinTable* jt = def->JoinTables()->Add();
  jt->TableName = QStringLiteral("_Arts");
  def->Fields()->GetItem(2)->SetJoinTableName(QStringLiteral("_Arts"));
  sort->SetIndexList(QStringLiteral("2"));
  sort->AsOrderStr(def, true, true);
  EXPECT_FALSE(def->Fields()->GetItem(2)->AlwaysUsed);
  def->IsRuntimeCopy = true;
  // This call and the next differ in the last argument, which decides whether the field is marked
  // as used; the join table is marked even without it. Before IsRuntimeCopy was set, the field
  // stayed unmarked although that argument was true.
  sort->AsOrderStr(def, false, false);
  EXPECT_FALSE(def->Fields()->GetItem(2)->AlwaysUsed);
  EXPECT_TRUE(jt->AlwaysJoint);
  sort->AsOrderStr(def, false, true);
  EXPECT_TRUE(def->Fields()->GetItem(2)->AlwaysUsed);
}

TEST(OrderByLists, AddComparesWholeItems) {
  // Letter case and direction don't count in the comparison, so x DESC already covers x and the
  // list stays as it was. Num isn't taken for part of art_Num.
  struct Case {
    const char* List;
    const char* Field;
    bool Desc;
    const char* After;
  } cases[] = {
      {"", "a", false, "a"},
      {"", "a", true, "a DESC"},
      {"a,b DESC", "c", false, "a,b DESC,c"},
      {"x DESC", "x", false, "x DESC"},
      {"art_Num", "Num", true, "art_Num,Num DESC"},
      {"a, B desc", "b", false, "a, B desc"},
      {"A", "a", true, "A"},
  };
  for (const Case& c : cases) {
    QString list = QString::fromLatin1(c.List);
    AddOrderByField(list, QString::fromLatin1(c.Field), c.Desc);
    EXPECT_EQ(list.toStdString(), c.After) << c.List << " + " << c.Field;
  }
}

TEST(OrderByLists, MergeKeepsTheFirstListsDirection) {
  // B DESC is dropped because b is already there, ascending. Added items are tidied: c desc with
  // its spaces becomes c DESC.
  struct Case {
    const char *First, *Second, *Merged;
  } cases[] = {
      {"a,b", "B DESC,c", "a,b,c"},
      {"", "x DESC", "x DESC"},
      {"x", "", "x"},
      {"a", " c desc , d", "a,c DESC,d"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MergeOrderByLists(QString::fromLatin1(c.First), QString::fromLatin1(c.Second)).toStdString(), c.Merged);
}

}  // namespace
