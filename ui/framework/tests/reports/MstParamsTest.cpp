// Master items and set ledgers: the texts as written, the masters and detail
// rows they select, the steps to the adjacent item with their end messages.
#include "BooksFixture.h"
#include "ModalSteps.h"
#include "ui/framework/MstParams.h"

#include <functional>

namespace {

// `make` builds the parameters and `build` asks them for one kind of text, so the same table
// covers range, key and detail conditions of all master types.
struct MstCase {
  const char* name;
  std::function<std::unique_ptr<TBaseMstParams>()> make;
  std::function<void(TBaseMstParams&, QString&)> build;
  QString expected;
};

// Wraps a setup in a factory, so a row describes its object and the loop creates it. T has to be
// written out at the call, since it cannot be deduced from a lambda. The setup is captured by
// value because the factory outlives this call.
template <class T>
std::function<std::unique_ptr<TBaseMstParams>()> make(std::function<void(T&)> setup) {
  return [setup] {
    auto p = std::make_unique<T>();
    setup(*p);
    return p;
  };
}

// With true the master condition comes from the code range and level, with false from the key of
// one item. The sets answer their key in both cases.
void byRange(TBaseMstParams& p, QString& w) { p.AddMasterWhere(w, true); }
void byKey(TBaseMstParams& p, QString& w) { p.AddMasterWhere(w, false); }
void detail(TBaseMstParams& p, QString& w) { p.AddDetailWhere(w); }

}  // namespace

// Adds to the books a step helper that turns the end of the items into a text, and a lookup of the
// codes a condition selects from one table. Conditions are thus checked twice: as exact text, and
// by what they find on each backend.
class MstParamsTest : public BooksTest {
 protected:
  // Runs a step; at the end of the items it answers the message and gives
  // its text ("" when the step went through).
  QString step(TBaseMstParams& p, bool next, bool atEnd = false) {
    ModalSteps steps;
    // The answer is given before the step, because the message comes up inside StepMaster and has
    // to be closed there.
    if (atEnd)
      steps.Answer(mrOk);
    try {
      p.StepMaster(next);
    } catch (const EAbort&) {
      // An abort that showed no message gets a text of its own; otherwise it would look like a
      // step that went through.
      return steps.Messages.value(0, QStringLiteral("<aborted without a message>"));
    }
    return QString();
  }
  QStringList codes(const char* table, const char* column, const QString& where) {
    // The three texts are filled in by one `arg` call, which replaces in a single pass, so a
    // percent sign inside the condition is not taken for a placeholder.
    QStringList list;
    auto rows = conn->query(conn->dialect().translate(QStringLiteral("select %1 from %2 where %3 order by %1")
                                                          .arg(QLatin1String(column), QLatin1String(table), where)));
    while (rows->next())
      list << rows->value(0).toString();
    return list;
  }
};

TEST_P(MstParamsTest, WhereTextsAsWritten) {
  // Differs from the fixture's level 1 and from the Level 3 set in the rows below, so the expected
  // text shows which of them was used.
  app->SysInf().AccMainLevel = 2;
  const std::vector<MstCase> cases = {
      {"operational accounts in a range", make<TMstAccParams>([](TMstAccParams& p) {
         p.FromCode = "1";
         p.ToCode = "2";
       }),
       byRange, "(acc_Code >= '1') AND (acc_Code <= '2') AND (acc_ChildrenDigitCount = 0)"},
      {"general accounts take the system's level", make<TMstAccParams>([](TMstAccParams& p) {
         p.LevelMode = 1;
         // Mode 1 on accounts takes the system's level and keeps the upper leaves, so neither this
         // level nor the switch below may show in the text. Mode 2 in the next row obeys both.
         p.Level = 3;
         p.IncludeUpperLeaves = false;
       }),
       byRange, "((acc_Level = 2) or ((acc_Level < 2) and (acc_ChildrenDigitCount = 0)))"},
      {"a level without upper leaves, a quoted code", make<TMstAccParams>([](TMstAccParams& p) {
         p.LevelMode = 2;
         p.Level = 3;
         p.IncludeUpperLeaves = false;
         // The quote is doubled inside the SQL literal: the code 1' is written as '1'''.
         p.FromCode = "1'";
       }),
       byRange, "(acc_Code >= '1''') AND (acc_Level = 3)"},
      {"one account", make<TMstAccParams>([](TMstAccParams& p) { p.MstKey = 5; }), byKey, "(acc_Key = 5)"},
      {"lines of an operational account", make<TMstAccParams>([](TMstAccParams&) {}), detail, "(tr_AccKey = :acc_Key)"},
      {"lines under a group account", make<TMstAccParams>([](TMstAccParams& p) { p.LevelMode = 2; }), detail,
       "(acc_Code like replace(replace(replace(:acc_Code, '\\', '\\\\'), '%', '\\%'), '_', '\\_') + '%' escape "
       "'\\')"},
      {"detail accounts of a level", make<TMstDetParams>([](TMstDetParams& p) {
         // On detail accounts mode 1 uses their own Level, unlike mode 1 on accounts, and it
         // brings in leaves of the levels above.
         p.LevelMode = 1;
         p.Level = 2;
         p.ToCode = "20";
       }),
       byRange, "(det_Code <= '20') AND ((det_Level = 2) or ((det_Level < 2) and (det_ChildrenDigitCount = 0)))"},
      {"operational detail accounts", make<TMstDetParams>([](TMstDetParams&) {}), byRange,
       "(det_ChildrenDigitCount = 0)"},
      {"one detail account", make<TMstDetParams>([](TMstDetParams& p) { p.MstKey = 9; }), byKey, "(det_Key = 9)"},
      {"lines of a detail account on levels 1 and 3", make<TMstDetParams>([](TMstDetParams& p) { p.LevelMask = 5; }),
       detail, "((tr_Det1Key = :det_Key) OR (tr_Det3Key = :det_Key))"},
      {"lines under a detail group on level 2", make<TMstDetParams>([](TMstDetParams& p) {
         p.LevelMode = 1;
         // Bit n of the mask is detail level n + 1: 2 gives level 2 and with it the alias d2,
         // while the 5 of the row before gives levels 1 and 3. A group compares code prefixes, as
         // its lines hang on accounts below it.
         p.LevelMask = 2;
       }),
       detail,
       "((d2.det_Code like replace(replace(replace(:det_Code, '\\', '\\\\'), '%', '\\%'), '_', '\\_') + '%' "
       "escape '\\'))"},
      {"packs in a range", make<TMstCFCAPParams>([](TMstCFCAPParams& p) { p.FromCode = "A"; }), byRange,
       "(cfcap_Code >= 'A')"},
      {"one pack", make<TMstCFCAPParams>([](TMstCFCAPParams& p) { p.MstKey = 2; }), byKey, "(cfcap_Key = 2)"},
  // Ranges over the codes, below each prefix followed by the last character.
#define TOP "\U0010FFFF"
      {"lines of a pack", make<TMstCFCAPParams>([](TMstCFCAPParams&) {}), detail,
       QString::fromUtf8(
           "((tr_AccKey in (select acc_Key from _Accs where (acc_Code >= :acc_Code and acc_Code < cast(:acc_Code as "
           "varchar(255)) + '" TOP
           "'))) and ((cast(:cfcap_Det1Code as varchar(255)) is null) or (tr_Det1Key in (select det_Key from _Dets "
           "where (det_Code >= :cfcap_Det1Code and det_Code < cast(:cfcap_Det1Code as varchar(255)) + '" TOP
           "')))) and ((cast(:cfcap_Det2Code as varchar(255)) is null) or (tr_Det2Key in (select det_Key from _Dets "
           "where (det_Code >= :cfcap_Det2Code and det_Code < cast(:cfcap_Det2Code as varchar(255)) + '" TOP
           "')))) and ((cast(:cfcap_Det3Code as varchar(255)) is null) or (tr_Det3Key in (select det_Key from _Dets "
           "where (det_Code >= :cfcap_Det3Code and det_Code < cast(:cfcap_Det3Code as varchar(255)) + '" TOP
           "')))) and ((cast(:cfcap_Det4Code as varchar(255)) is null) or (tr_Det4Key in (select det_Key from _Dets "
           "where (det_Code >= :cfcap_Det4Code and det_Code < cast(:cfcap_Det4Code as varchar(255)) + '" TOP
           "')))) and ((cast(:cfcap_Det5Code as varchar(255)) is null) or (tr_Det5Key in (select det_Key from _Dets "
           "where (det_Code >= :cfcap_Det5Code and det_Code < cast(:cfcap_Det5Code as varchar(255)) + '" TOP "')))))")},
#undef TOP
      {"an account set ignores the range", make<TMstAccSetParams>([](TMstAccSetParams& p) { p.MstKey = 4; }), byRange,
       "(as_Key = 4)"},
      {"an account set by key", make<TMstAccSetParams>([](TMstAccSetParams& p) { p.MstKey = 4; }), byKey,
       "(as_Key = 4)"},
      {"lines of an account set", make<TMstAccSetParams>([](TMstAccSetParams&) {}), detail, "(asl_SetKey = :as_Key)"},
      {"a detail set", make<TMstDetSetParams>([](TMstDetSetParams& p) { p.MstKey = 3; }), byRange, "(ds_Key = 3)"},
      {"lines of a detail set", make<TMstDetSetParams>([](TMstDetSetParams&) {}), detail, "(dsl_SetKey = :ds_Key)"},
  };
  for (const MstCase& c : cases) {
    auto p = c.make();
    // A fresh text for each row, because the builders are named for adding to what is there.
    QString where;
    c.build(*p, where);
    EXPECT_EQ(where, c.expected) << c.name;
  }
  struct OrderCase {
    std::unique_ptr<TBaseMstParams> params;
    QString expected;
  };
  // A plain array, since the rows own a unique_ptr and cannot be copied, as filling a vector from
  // a list would require.
  OrderCase orders[] = {{std::make_unique<TMstAccParams>(), "a,acc_Code"},
                        {std::make_unique<TMstDetParams>(), "a,det_Code"},
                        {std::make_unique<TMstCFCAPParams>(), "a,cfcap_Code"},
                        {std::make_unique<TMstAccSetParams>(), "a"},
                        {std::make_unique<TMstDetSetParams>(), "a"}};
  for (OrderCase& o : orders) {
    QString list = "a";
    o.params->AddMasterOrder(list);
    // The second call must change nothing: a code column already in the list is not added again.
    // Sets have no order column and leave the list alone.
    o.params->AddMasterOrder(list);
    EXPECT_EQ(list, o.expected);
  }
}

TEST_P(MstParamsTest, LevelTexts) {
  TMstAccParams a;
  QString text;
  const std::vector<std::tuple<int, bool, QString>> accCases = {
      {0, true, "عملياتي (سطح آخر)"},
      {1, true, "كل"},
      {2, true, "سطح 3 (يا عملياتي سطوح قبل)"},
      {2, false, "سطح 3 "},
  };
  for (const auto& [mode, leaves, expected] : accCases) {
    a.LevelMode = mode;
    a.Level = 3;
    a.IncludeUpperLeaves = leaves;
    a.GetMstLevelText(text);
    EXPECT_EQ(text, expected);
  }
  TMstDetParams d;
  d.GetMstLevelText(text);
  EXPECT_EQ(text, "عملياتي (سطح آخر)");
  d.LevelMode = 1;
  d.Level = 2;
  d.GetMstLevelText(text);
  EXPECT_EQ(text, "سطح 2 (يا عملياتي سطوح قبل)");
  TMstAccSetParams s;
  // The leftover text shows that a set clears it instead of leaving it as it was.
  text = "x";
  s.GetMstLevelText(text);
  EXPECT_EQ(text, "");
}

TEST_P(MstParamsTest, MastersAndDetailRowsSelected) {
  TMstAccParams a;
  a.FromCode = "1";
  a.ToCode = "2";
  QString where;
  a.AddMasterWhere(where, true);
  // Leaves between the two codes: the groups 1 and 1_ drop out, and 2 is in because the upper
  // bound counts.
  EXPECT_EQ(codes("_Accs", "acc_Code", where), QStringList({"101", "102", "1_1", "2"}));
  a.LevelMode = 2;
  a.Level = 1;
  where.clear();
  a.AddMasterWhere(where, true);
  // The code range still holds from above. No level lies above 1, so the upper leaves add nothing
  // and the three accounts of level 1 remain.
  EXPECT_EQ(codes("_Accs", "acc_Code", where), QStringList({"1", "1_", "2"}));
  // The detail rows of the current master, its key in the query parameter.
  a.LevelMode = 0;
  where.clear();
  a.AddDetailWhere(where);
  EXPECT_EQ(select(where.replace(":acc_Key", QString::number(Accs["101"]))),
            QStringList({"L1", "L3", "L6", "L7", "L9", "L10"}));
  a.LevelMode = 2;
  where.clear();
  a.AddDetailWhere(where);
  // No account has the code 10, but as a prefix it covers 101 and 102. L2 alone is missing,
  // because its account is 1_1.
  EXPECT_EQ(select(where.replace(":acc_Code", "'10'")), QStringList({"L1", "L3", "L4T", "L4a", "L4b", "L5", "L6", "L7",
                                                                     "L8", "L9", "L10"}));
  TMstDetParams d;
  where.clear();
  d.AddMasterWhere(where, true);
  EXPECT_EQ(codes("_Dets", "det_Code", where), QStringList({"1001", "1002", "20"}));
  d.LevelMask = 2;
  where.clear();
  d.AddDetailWhere(where);
  // L3 carries 1002 on the second level. `replace` changes `where` itself, so the text now holds
  // the key and no longer the parameter.
  EXPECT_EQ(select(where.replace(":det_Key", QString::number(Dets["1002"]))), QStringList({"L3"}));
  // The new mask does not touch the text already built, so the next check still looks at level 2,
  // now for 1001, and finds nothing. Once the text is built again on level 1, the same key finds
  // L1.
  d.LevelMask = 1;
  EXPECT_EQ(select(where.replace(QString::number(Dets["1002"]), QString::number(Dets["1001"]))), QStringList());
  where.clear();
  d.AddDetailWhere(where);
  EXPECT_EQ(select(where.replace(":det_Key", QString::number(Dets["1001"]))), QStringList({"L1"}));
  TMstAccSetParams s;
  where.clear();
  s.AddDetailWhere(where);
  EXPECT_EQ(codes("_AccSetLines", "asl_AccKey", where.replace(":as_Key", QString::number(AccSets[1]))),
            QStringList({QString::number(Accs["101"])}));
}

TEST_P(MstParamsTest, StepsToTheAdjacentItem) {
  TMstAccParams a;
  // A leaf sets mode 0 and narrows the range to its own code. Steps then go from leaf to leaf in
  // code order and pass over groups.
  a.SetAccKey(Accs["101"]);
  EXPECT_EQ(a.LevelMode, 0);
  EXPECT_EQ(a.FromCode, "101");
  const std::vector<std::pair<bool, QString>> leafSteps = {
      {true, "102"}, {true, "1_1"}, {true, "2"}, {false, "1_1"}};
  for (const auto& [next, code] : leafSteps) {
    EXPECT_EQ(step(a, next), "");
    EXPECT_EQ(a.FromCode, code);
    // Both ends move with the key, so the range keeps meaning this one item.
    EXPECT_EQ(a.ToCode, code);
    EXPECT_EQ(a.MstKey, Accs[code]);
  }
  a.SetAccKey(Accs["2"]);
  EXPECT_EQ(step(a, true, true), SNoNextAcc);
  // A step that finds no neighbour aborts and leaves the current item in place.
  EXPECT_EQ(a.MstKey, Accs["2"]);
  // A general account steps among the general accounts only.
  a.SetAccKey(Accs["1"]);
  // Account 1 is a group on the system's main level, which gives mode 1 and makes the steps stay
  // on that level: 1, then 1_, then back.
  EXPECT_EQ(a.LevelMode, 1);
  EXPECT_EQ(step(a, true), "");
  EXPECT_EQ(a.FromCode, "1_");
  EXPECT_EQ(step(a, false), "");
  EXPECT_EQ(step(a, false, true), SNoPriorAcc);
  EXPECT_EQ(a.FromCode, "1");
  // A key that is gone leaves no master.
  a.SetAccKey(987654);
  EXPECT_EQ(a.MstKey, 0);

  TMstDetParams d;
  d.SetDetKey(Dets["1002"]);
  EXPECT_EQ(d.LevelMode, 0);
  EXPECT_EQ(step(d, true), "");
  EXPECT_EQ(d.FromCode, "20");
  EXPECT_EQ(step(d, true, true), SNoNextDet);
  d.SetDetKey(Dets["1001"]);
  EXPECT_EQ(step(d, false, true), SNoPriorDet);
  d.SetDetKey(Dets["10"]);
  EXPECT_EQ(d.LevelMode, 1);

  TMstAccSetParams as;
  as.SetSetKey(AccSets[1]);
  // Sets step by this order, not by code, so it has to move along with the key, as the 20 after
  // the step shows.
  EXPECT_EQ(as.SetOrder, 10);
  EXPECT_EQ(step(as, false, true), SNoPriorSet);
  EXPECT_EQ(step(as, true), "");
  EXPECT_EQ(as.MstKey, AccSets[2]);
  EXPECT_EQ(as.SetOrder, 20);
  EXPECT_EQ(step(as, true, true), SNoNextSet);
  TMstDetSetParams ds;
  ds.SetSetKey(DetSets[2]);
  EXPECT_EQ(step(ds, false), "");
  EXPECT_EQ(ds.MstKey, DetSets[1]);

  TMstAccParams copy;
  // Chosen again because the unknown key before left no master to copy.
  a.SetAccKey(Accs["1"]);
  copy.Assign(a);
  EXPECT_EQ(copy.LevelMode, 1);
  EXPECT_EQ(copy.FromCode, "1");
}

TEST_P(MstParamsTest, SetLedgers) {
  TAccSetBrfLedgerParams p;
  p.SetKey = AccSets[1];
  p.SetOrder = 10;
  {
    ModalSteps steps;
    // No answer was given yet, so this step is expected to go through without a message; the one
    // after it runs into the end and needs the answer.
    p.StepSet(true);
    EXPECT_EQ(p.SetKey, AccSets[2]);
    EXPECT_EQ(p.SetName, "مجموعه حساب 2");
    EXPECT_EQ(p.SetOrder, 20);
    steps.Answer(mrOk);
    EXPECT_THROW(p.StepSet(true), EAbort);
    EXPECT_EQ(steps.Messages, QStringList({SNoNextSet}));
    EXPECT_EQ(p.SetKey, AccSets[2]);
  }
  // Passes quietly while the set exists. After the delete the same key makes it show its message
  // and abort.
  p.CheckSet();
  conn->execute("delete from _AccSets where as_Key = ?", {AccSets[2]});
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(p.CheckSet(), EAbort);
    EXPECT_EQ(steps.Messages, QStringList({SAccSetDeleted}));
  }
  TDetSetBrfLedgerParams d;
  d.SetKey = 987654;
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(d.CheckSet(), EAbort);
    EXPECT_EQ(steps.Messages, QStringList({SDetSetDeleted}));
  }
  TDetSetBrfLedgerParams copy;
  p.GroupKind = 8;
  p.DayCount = 10;
  p.RowsMode = 2;
  // Assign works across the two ledger types: an account set's parameters go into those of a
  // detail set, key and grouping included.
  copy.Assign(p);
  EXPECT_EQ(copy.RowsMode, 2);
  EXPECT_EQ(copy.SetKey, p.SetKey);
  // Group kind 8 is the one that uses DayCount, here ranges of 10 days.
  EXPECT_EQ(copy.GetGroupingText(), "سرحمع برحسب محدودههاي 10 روزه");
  const std::vector<std::pair<int, QString>> groupings = {
      {0, "سرجمع برحسب ماههاي سال شمسي"},
      {0x80 | 2, "سرجمع برحسب فصلهاي سال شمسي"},
      {5, "سرجمع برحسب \"هفته - شنبه تا جمعه\""},
      {7, "سرجمع برحسب سالهاي مالي"},
  };
  for (const auto& [kind, caption] : groupings) {
    // The cast narrows the int of the table to the 8-bit field; the largest value here, 0x80 | 2
    // or 130, still fits.
    copy.GroupKind = uint8_t(kind);
    EXPECT_EQ(copy.GetGroupingText(), caption);
  }
}

VIVUR_BOOKS_BACKENDS(MstParamsTest);
