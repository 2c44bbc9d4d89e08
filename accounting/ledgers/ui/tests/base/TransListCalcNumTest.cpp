// art_CalcNum of the voucher summaries' lines: the number across
// departments or within the department, whichever dataset is calculated
// and wherever it keeps its fields now.
#include "accounting/ledgers/ui/TransList.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace {

// Lines with the data fields named, in that order, and art_CalcNum
// calculated by the one calculator every dataset of the test shares.
struct TLines {
  TClientDataSet ds;
  TLines(std::initializer_list<const char*> dataFields, bool withCalc, TTransListCalcNum& calc, const bool& allDepts) {
    for (const char* n : dataFields)
      ds.AddField<TIntegerField>(QString::fromLatin1(n));
    if (withCalc)
      ds.AddField<TIntegerField>(QStringLiteral("art_CalcNum"), TFieldKind::fkCalculated);
    ds.OnCalcFields = [&calc, &allDepts](TDataSet* d) { calc(d, allDepts); };
    ds.CreateDataSet();
  }
  // art_CalcNum of every line; "-" for null.
  QStringList calcNums() {
    QStringList out;
    for (int i = 1; i <= ds.RecordCount(); ++i) {
      TDataSet::TRecordScope s(&ds, i);
      const TField* f = ds.FieldByName(QStringLiteral("art_CalcNum"));
      out << (f->IsNull() ? QStringLiteral("-") : f->AsString());
    }
    return out;
  }
};

}  // namespace

TEST(TransListCalcNum, ReadsTheChosenNumberWhereverItsFieldsAre) {
  TTransListCalcNum calc;
  bool allDepts = true;
  TLines a({"art_Num", "art_NumInDept"}, true, calc, allDepts);
  a.ds.AppendRecord({10, 3});
  a.ds.AppendRecord({QVariant(), 4});
  a.ds.AppendRecord({11, QVariant()});
  // The same columns in other places.
  TLines b({"art_NumInDept", "tr_Order", "art_Num"}, true, calc, allDepts);
  b.ds.AppendRecord({7, 1, 20});
  b.ds.AppendRecord({8, 2, 21});
  TLines noDept({"art_Num"}, true, calc, allDepts);
  noDept.ds.AppendRecord({30});
  noDept.ds.AppendRecord({31});
  TLines noCalc({"art_Num", "art_NumInDept"}, false, calc, allDepts);
  noCalc.ds.AppendRecord({40, 5});
  a.ds.MergeChangeLog();
  // a again, closed and opened with art_Num moved behind art_CalcNum.
  auto reopenMoved = [&] {
    const QByteArray packet = a.ds.Data();
    a.ds.Close();
    TField* num = a.ds.FieldByName(QStringLiteral("art_Num"));
    num->SetDataSet(nullptr);
    num->SetDataSet(&a.ds);
    a.ds.SetData(packet);
    ASSERT_EQ(a.ds.Fields()[2], num);
  };

  struct Step {
    const char* what;
    TLines* lines;
    bool allDepts;
    QStringList want;
  };
  const Step steps[] = {
      {"a, across departments", &a, true, {"10", "-", "11"}},
      {"a, within the department", &a, false, {"3", "4", "-"}},
      {"b, within the department", &b, false, {"7", "8"}},
      {"b, across departments", &b, true, {"20", "21"}},
      {"a again, across departments", &a, true, {"10", "-", "11"}},
      {"no art_NumInDept, within the department", &noDept, false, {"-", "-"}},
      {"no art_NumInDept, across departments", &noDept, true, {"30", "31"}},
      {"a again, within the department", &a, false, {"3", "4", "-"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    allDepts = s.allDepts;
    EXPECT_EQ(s.lines->calcNums(), s.want);
  }
  // A dataset without art_CalcNum has nothing to calculate.
  EXPECT_NO_THROW(calc(&noCalc.ds, true));
  EXPECT_EQ(noCalc.ds.FieldByName(QStringLiteral("art_Num"))->AsInteger(), 40);
  reopenMoved();
  allDepts = true;
  EXPECT_EQ(a.calcNums(), (QStringList{"10", "-", "11"}));
  allDepts = false;
  EXPECT_EQ(a.calcNums(), (QStringList{"3", "4", "-"}));
}
