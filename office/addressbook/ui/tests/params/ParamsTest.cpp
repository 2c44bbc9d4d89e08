// What the list's parameters select: each typed text a bound value whose
// wildcards match only themselves, the firm kinds as a bit set, the
// relation period and last call as bound dates, the entries related to
// listed ones, and the captions of the print variables.
#include "../ABFixture.h"

#include "core/DataSetDef.h"
#include "ui/framework/SortDef.h"

namespace {

class Params : public ABTest {};

}  // namespace

TEST_P(Params, WhereTextsHoldNoTypedText) {
  // Each case sets one criterion and gives the condition without its outer parentheses, with the
  // values bound to its question marks. The typed O'B%_ becomes %O'B\%\_%: the wildcards are
  // escaped, while the quote stays as it is because a bound value needs no quoting.
  const struct {
    const char* name;
    std::function<void(TAddrBookParams&)> set;
    const char* text;
    QVariantList values;
  } cases[] = {
      {"natural", [](TAddrBookParams& p) { p.IsFirm = 1; }, "ab_IsFirm = 0", {}},
      {"legal", [](TAddrBookParams& p) { p.IsFirm = 2; }, "ab_IsFirm = 1", {}},
      {"anywhere",
       [](TAddrBookParams& p) { p.SurnameFirmSrchStr = QStringLiteral("O'B%_"); },
       "ab_SurnameFirm like ? escape '\\'",
       {QStringLiteral("%O'B\\%\\_%")}},
      {"start only",
       [](TAddrBookParams& p) {
         // With the start-only flag the value loses its leading percent sign and keeps the
         // trailing one, so the text must stand at the beginning of the name.
         p.SurnameFirmSrchStr = t("علي");
         p.SurnameFirmSrchStartOnly = true;
       },
       "ab_SurnameFirm like ? escape '\\'",
       {t("علي%")}},
      {"location",
       [](TAddrBookParams& p) { p.GeoLoc = QStringLiteral("05/"); },
       "gl_Code like ? escape '\\'",
       {QStringLiteral("05/%")}},
      {"business",
       [](TAddrBookParams& p) { p.BusinessFieldSrchStr = QStringLiteral("a\\b"); },
       "ab_BusinessField like ? escape '\\'",
       {QStringLiteral("%a\\\\b%")}},
      {"governmental only", [](TAddrBookParams& p) { p.FirmKinds = 2; }, "Power(2, ab_FirmKind) & 2 <> 0", {}},
      {"all five kinds", [](TAddrBookParams& p) { p.FirmKinds = 31; }, "", {}},
      {"related",
       [](TAddrBookParams& p) {
         // The keys are integers and are written into the text, so no values are expected. The
         // union looks at the relation table from both sides, and the last part keeps entries 3
         // and 7 themselves in the list.
         p.RelKeyList = {3, 7};
         p.UseRelList = true;
       },
       "(ab_Key in (select abr_ABKey2 from _AddressBookRels where abr_ABKey1 in (3,7) union select abr_ABKey1 from "
       "_AddressBookRels where abr_ABKey2 in (3,7))) or (ab_Key in (3,7))",
       {}},
      {"related unticked", [](TAddrBookParams& p) { p.RelKeyList = {3}; }, "", {}},
      {"marked",
       [](TAddrBookParams& p) {
         // Marked keys need no flag beside them, unlike the related keys, which select nothing
         // until UseRelList is set.
         p.KeyList = {4, 9};
       },
       "ab_Key in (4,9)",
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new parameter object for each case keeps one criterion from leaking into the next
    // condition.
    TAddrBookParams p(false);
    c.set(p);
    const TAddrBookWhere w = p.Where(RequireAddrBookDD().dsd_AddrBook);
    // Each part stands in parentheses.
    const QString text = QString::fromUtf8(c.text);
    // A case without a condition must give an empty text, not an empty pair of parentheses, which
    // would be invalid SQL.
    EXPECT_EQ(w.Text, text.isEmpty() ? text : QLatin1Char('(') + text + QLatin1Char(')'));
    // The packed values are unwrapped to plain variants, so this comparison covers content and
    // order but not the field type.
    QVariantList values;
    for (const TPackedValue& v : w.Values)
      values << v.Value;
    EXPECT_EQ(values, c.values);
  }
}

TEST_P(Params, DatesAreBoundValues) {
  const TDateTime d = solar(1402, 7, 1);
  // The two relation dates select by overlap: the start of the period is compared with the entry's
  // end date, and the end of the period with the entry's start date. A missing date on the entry
  // counts as open and passes.
  TAddrBookParams p(false);
  p.RelStDate = d;
  p.RelEndDate = d + 10;
  p.LastCallStDate = d + 1;
  p.LastCallEndDate = d + 2;
  const TAddrBookWhere w = p.Where(RequireAddrBookDD().dsd_AddrBook);
  EXPECT_EQ(w.Text, QStringLiteral("((ab_RelEndDate is null) or (ab_RelEndDate >= ?)) AND ((ab_RelStDate is null) or "
                                   "(ab_RelStDate <= ?)) AND (ab_LastCallDate >= ?) AND (ab_LastCallDate <= ?)"));
  // The count is asserted, not just expected, because the first value is indexed below.
  ASSERT_EQ(w.Values.size(), 4u);
  for (const TPackedValue& v : w.Values)
    EXPECT_EQ(v.DataType, TFieldType::ftDateTime);
  // Values follow the order of the question marks, so the first one is the period's start, bound
  // to the test of ab_RelEndDate.
  EXPECT_EQ(w.Values[0].Value.toDouble(), d);
}

// A period from a solar date keeps the entries whose relation never ended
// or ended on or after it, and drops one that ended before it.
TEST_P(Params, TheRelationPeriodReadsTheDatesAsDates) {
  const TDateTime from = solar(1402, 7, 1);
  // The four entries cover the edges: ended the day before, started and still open, ended on the
  // very day with no start, and starting 30 days later.
  entry(t("بازنشسته"), QVariant(), {{"ab_RelStDate", from - 400}, {"ab_RelEndDate", from - 1}});
  entry(t("جاري"), QVariant(), {{"ab_RelStDate", from - 400}});
  entry(t("همان روز"), QVariant(), {{"ab_RelEndDate", from}});
  entry(t("آينده"), QVariant(), {{"ab_RelStDate", from + 30}});
  // With only a start given, the entry that ended at from - 1 drops out. The one ending on that
  // day stays because the comparison includes equality, and the future one stays because it has no
  // end.
  EXPECT_EQ(surnames(list([&](TAddrBookParams& p) { p.RelStDate = from; })),
            (QStringList{t("آينده"), t("جاري"), t("همان روز")}));
  // With only an end given, the entry starting at from + 30 drops out. The others began earlier or
  // have no start date, so even the one that ended the day before is listed.
  EXPECT_EQ(surnames(list([&](TAddrBookParams& p) { p.RelEndDate = from; })),
            (QStringList{t("بازنشسته"), t("جاري"), t("همان روز")}));
}

TEST_P(Params, TheLastCallRangeIsInclusive) {
  const TDateTime d = solar(1402, 1, 15);
  entry(QStringLiteral("a"), QVariant(), {{"ab_LastCallDate", d - 1}});
  entry(QStringLiteral("b"), QVariant(), {{"ab_LastCallDate", d}});
  entry(QStringLiteral("c"), QVariant(), {{"ab_LastCallDate", d + 1}});
  // This entry has no last call. A null date fails both comparisons, so it is left out, whereas
  // the relation period lets missing dates through.
  entry(QStringLiteral("d"));
  EXPECT_EQ(surnames(list([&](TAddrBookParams& p) {
              p.LastCallStDate = d;
              p.LastCallEndDate = d + 1;
            })),
            (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
}

// The names are chosen so that an unescaped wildcard would find too much: "0%" must match "100%
// Co" but not "1000 Co", and "_" must match "a_b" but not "axb". The quote in "'B" must not end
// the SQL text.
TEST_P(Params, TypedTextsMatchOnlyThemselves) {
  entry(QStringLiteral("O'Brien"));
  entry(QStringLiteral("100% Co"), QVariant(), {{"ab_BusinessField", QStringLiteral("a_b")}});
  entry(QStringLiteral("1000 Co"), QVariant(), {{"ab_BusinessField", QStringLiteral("axb")}});
  EXPECT_EQ(surnames(list([](TAddrBookParams& p) { p.SurnameFirmSrchStr = QStringLiteral("'B"); })),
            QStringList{QStringLiteral("O'Brien")});
  EXPECT_EQ(surnames(list([](TAddrBookParams& p) { p.SurnameFirmSrchStr = QStringLiteral("0%"); })),
            QStringList{QStringLiteral("100% Co")});
  EXPECT_EQ(surnames(list([](TAddrBookParams& p) { p.BusinessFieldSrchStr = QStringLiteral("_"); })),
            QStringList{QStringLiteral("100% Co")});
  // Starting with "100" is true of both firms, so this shows that the start-only search still
  // works as a prefix search with the escape in place.
  EXPECT_EQ(surnames(list([](TAddrBookParams& p) {
              p.SurnameFirmSrchStr = QStringLiteral("100");
              p.SurnameFirmSrchStartOnly = true;
            })),
            (QStringList{QStringLiteral("100% Co"), QStringLiteral("1000 Co")}));
}

TEST_P(Params, FirmKindsLocationAndPersonKind) {
  // The city's code continues the province's, "05/007" after "05", and the location filter is a
  // prefix match on the code. Filtering by "05" therefore finds entries placed in the city.
  const int prov = row(QVariant(), 5, "05", 1, 3, true, "استان");
  const int city = row(prov, 7, "05/007", 2, 0, false, "شهر");
  const int other = row(QVariant(), 6, "06", 1, 0, false, "ديگر");
  entry(QStringLiteral("gov"), QVariant(), {{"ab_IsFirm", 1}, {"ab_FirmKind", 1}, {"ab_GeoLocKey", city}});
  entry(QStringLiteral("private"), QVariant(), {{"ab_IsFirm", 1}, {"ab_FirmKind", 2}, {"ab_GeoLocKey", other}});
  entry(QStringLiteral("person"), QVariant(), {{"ab_GeoLocKey", city}});
  // The firm kind is a bit position. Kind 1 gives 2^1 = 2, and 2 & 2 is not zero, so "gov" is
  // kept; kind 2 gives 4, and 4 & 2 is zero, so "private" is dropped.
  EXPECT_EQ(surnames(list([](TAddrBookParams& p) { p.FirmKinds = 2; })), QStringList{QStringLiteral("gov")});
  // The parameter is one above the stored column: 2 selects rows with ab_IsFirm = 1, and 1 selects
  // those with 0.
  EXPECT_EQ(surnames(list([](TAddrBookParams& p) { p.IsFirm = 2; })),
            (QStringList{QStringLiteral("gov"), QStringLiteral("private")}));
  EXPECT_EQ(surnames(list([](TAddrBookParams& p) { p.IsFirm = 1; })), QStringList{QStringLiteral("person")});
  EXPECT_EQ(surnames(list([](TAddrBookParams& p) { p.GeoLoc = QStringLiteral("05"); })),
            (QStringList{QStringLiteral("gov"), QStringLiteral("person")}));
}

TEST_P(Params, RelatedOnlyListsTheEntryAndItsRelationsBothWays) {
  const int a = entry(QStringLiteral("a")), b = entry(QStringLiteral("b")), c = entry(QStringLiteral("c"));
  entry(QStringLiteral("d"));
  // One relation is stored with a on the first side and the other with a on the second. So b is
  // found through one half of the union and c through the other, a by its own key, and d not at
  // all.
  conn->execute(QStringLiteral("insert into _AddressBookRels (abr_ABKey1, abr_ABKey2, abr_RelKind) values (?, ?, 1)"),
                {DbValue(a), DbValue(b)});
  conn->execute(QStringLiteral("insert into _AddressBookRels (abr_ABKey1, abr_ABKey2, abr_RelKind) values (?, ?, 2)"),
                {DbValue(c), DbValue(a)});
  TAddrBookCDSFrame* f = list([&](TAddrBookParams& p) {
    p.RelKeyList = {a};
    p.RelSubjectName = QStringLiteral("a");
    p.UseRelList = true;
  });
  EXPECT_EQ(surnames(f), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
  QVariant caption;
  // When the list is limited to related rows, the caption adds the subject's name in parentheses,
  // taken from RelSubjectName.
  f->GetReportVariable(300, caption);
  EXPECT_EQ(caption.toString(), t("اشخاص حقيقي و حقوقي (سطرهاي مرتبط با \"a\")"));
}

TEST_P(Params, CaptionsAndOrder) {
  entry(QStringLiteral("b"), QStringLiteral("2"));
  entry(QStringLiteral("a"), QStringLiteral("9"));
  entry(QStringLiteral("b"), QStringLiteral("1"));
  TAddrBookCDSFrame* f = list([](TAddrBookParams& p) {
    p.IsFirm = 0;
    // The bits 1, 2 and 4 stand for kinds 0, 1 and 2, and variable 301 names them in that order,
    // joined by plus signs.
    p.FirmKinds = 1 | 2 | 4;
    p.RelKeyList = {1, 2};
    // The related keys are given but switched off, so they must neither limit the rows nor add the
    // related-to part to the caption.
    p.UseRelList = false;
  });
  EXPECT_EQ(surnames(f), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b")}));
  // Two rows share the surname "b", and the one named "2" was inserted first. Finding it last
  // shows that the name breaks the tie, not the order of insertion.
  f->DynCDS->Last();
  EXPECT_EQ(f->DynCDS->GetFieldStr(QStringLiteral("ab_Name")), QStringLiteral("2")) << "then by name";
  QVariant v;
  f->GetReportVariable(300, v);
  EXPECT_EQ(v.toString(), t("اشخاص حقيقي و حقوقي"));
  f->GetReportVariable(301, v);
  EXPECT_EQ(v.toString(), t("تعيين نشده + دولتي + خصوصي"));
}

VIVUR_CLTAPP_ROADS(Params);
