/*
 * Checks the constraint-name tables and the two translators that turn a database message into a
 * sentence for the user, with no database involved. The two .inc files are included in separate
 * namespaces, so the table tests can compare row counts, number sets and row order directly. The
 * translator tests pass whole messages through expectCases, which calls one translator and
 * compares the text it leaves behind. Expected sentences are mostly spelled out here, but come
 * from the tables through accText and accFK where the question is which row was chosen. A table
 * row added, dropped or renumbered therefore needs the counts and sets here changed with it.
 */
#include "core/AccSrvErrorsU.h"
#include "core/OrvaSrvErrorsU.h"
#include "core/SrvErrorTables.h"
#include "platform/db/DbError.h"

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

namespace gen_orva {
#include "core/OrvaSrvErrorsTables.inc"
}
namespace gen_acc {
#include "core/AccSrvErrorsTables.inc"
}

namespace {

QString Q(const char16_t* s) { return QString::fromUtf16(s); }

// The two shared sentence patterns of the foreign keys: a row that refers to something missing,
// and a delete stopped by rows that still refer to it.
const QString kNotFound = Q(u"\"%1\" يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.");
const QString kConflict = Q(u"\"%1\" در \"%2\" درج شده و قابل حذف نيست.");

QString notFound(const QString& kind) { return kNotFound.arg(kind); }
// Fills %1 first and %2 second over the whole string, so an a that itself held "%2" would be
// filled too. With a "X" and b "Y" the result names "X" in the first quotes and "Y" in the second.
QString conflict(const QString& a, const QString& b) {
  QString s = kConflict;
  return s.replace(QLatin1String("%1"), a).replace(QLatin1String("%2"), b);
}

// Takes the array by reference so that N is deduced, which means a plain pointer will not do. The
// set swallows duplicates: only together with a check of the row count does it prove that each
// number occurs once.
template <typename T, size_t N>
QSet<int> numbers(const T (&rows)[N]) {
  QSet<int> out;
  for (const T& r : rows)
    out.insert(r.ErrorNum);
  return out;
}

// Both ends are included, so range(1, 3) is {1, 2, 3}; a from above to gives an empty set.
QSet<int> range(int from, int to) {
  QSet<int> out;
  for (int i = from; i <= to; ++i)
    out.insert(i);
  return out;
}

TEST(SrvErrorTables, GeneralTablesHaveTheirRowsAndNumbers) {
  using namespace gen_orva;
  // 66 rows whose numbers form the set 1 to 66 leave no room for a duplicate or a gap.
  EXPECT_EQ(std::size(OrvaCheckRows), 66u);
  EXPECT_EQ(numbers(OrvaCheckRows), range(1, 66));
  EXPECT_EQ(numbers(OrvaCheckTexts), range(1, 66));  // every general number has its sentence
  EXPECT_EQ(std::size(OrvaFKRows), 10u);
  EXPECT_EQ(numbers(OrvaFKRows), range(1, 10));
  // Spot checks at fixed positions pin the row order, which matters because lookup settles a tie
  // in favour of the earlier row.
  EXPECT_STREQ(OrvaCheckRows[0].ConstraintName, "CheckBaseDay__CalenLunar");
  EXPECT_STREQ(OrvaCheckRows[64].ConstraintName, "_DBConstRecordChanged");
  EXPECT_STREQ(OrvaCheckRows[65].ConstraintName, "PK__CalenLunar");
  EXPECT_STREQ(OrvaFKRows[8].ConstraintName, "FK__AddressBookRels__AB1");
  // Rows 1 and 5 have no delete message of their own.
  for (const TSrvFKText& t : OrvaFKTexts) {
    bool hasDelete = t.DelSentence || t.DelKind;
    // The two numbers without a delete text are the ones that come out as "Unknown Orva FK-Del
    // Error - #1" and "#5" in the GeneralTables test below.
    EXPECT_EQ(hasDelete, t.ErrorNum != 1 && t.ErrorNum != 5) << t.ErrorNum;
    // The kind is needed for every key, since the not-found sentence is built around it.
    EXPECT_TRUE(t.RefKind) << t.ErrorNum;
  }
}

TEST(SrvErrorTables, AccountingCheckTableOrderAndKinds) {
  using namespace gen_acc;
  // Stops the test on a wrong size, because the fixed indexes below reach 1754 and are only within
  // the array when it has all 1755 rows.
  ASSERT_EQ(std::size(AccCheckRows), 1755u);
  EXPECT_EQ(numbers(AccCheckRows), range(1, 1755));
  for (int i = 0; i < 86; ++i)
    EXPECT_EQ(AccCheckRows[i].ErrorNum, i + 1);
  // After the first 86 rows the numbers follow the list, which is nearly but
  // not wholly ascending (140 comes before 133).
  EXPECT_EQ(AccCheckRows[86].ErrorNum, 88);
  // One step behind the row position again: index 86 holds 88, and the row before the last holds
  // 1755.
  EXPECT_EQ(AccCheckRows[1753].ErrorNum, 1755);
  // The last row carries 87, the number skipped between index 85 and index 86. Its key is a phrase
  // out of the server's deadlock message, not the name of a constraint.
  EXPECT_STREQ(AccCheckRows[1754].ConstraintName, "deadlock victim");
  EXPECT_EQ(AccCheckRows[1754].ErrorNum, 87);

  // Counts the rows by how their names begin; the three beginnings exclude one another, so no row
  // is counted twice. 978 + 74 + 702 makes 1754, and the one row left over is "deadlock victim".
  int ck = 0, ix = 0, marker = 0;
  for (const TSrvErrorRec& r : AccCheckRows) {
    QLatin1String n(r.ConstraintName);
    ck += n.startsWith(QLatin1String("CK__"));
    ix += n.startsWith(QLatin1String("IX__"));
    marker += n.startsWith(QLatin1Char('_'));
  }
  EXPECT_EQ(ck, 978);
  EXPECT_EQ(ix, 74);
  EXPECT_EQ(marker, 702);

  // These 17 numbers have a row in the name table but no sentence. Their messages read like
  // "Unknown Acc CK Error - #338", as the CheckTable test shows for 338 and 398. A number that
  // gains a sentence must leave this set.
  const QSet<int> keepDefault{338, 356, 398, 507, 525, 526, 527, 563, 673,
                              674, 675, 676, 677, 678, 679, 680, 842};
  EXPECT_EQ(numbers(AccCheckTexts), range(1, 1755) - keepDefault);

  // Searches from number back to name, since position and number part ways after the first 86
  // rows. An unknown number gives a null string, which matches none of the names expected below.
  auto nameOf = [](int num) {
    for (const TSrvErrorRec& r : AccCheckRows)
      if (r.ErrorNum == num)
        return QString::fromLatin1(r.ConstraintName);
    return QString();
  };
  EXPECT_EQ(nameOf(1), "CK__AccDetRel_LevelRange");
  EXPECT_EQ(nameOf(25), "IX__Projects_DetKey");
  EXPECT_EQ(nameOf(338), "CK__Tariffs_LinkTransDateDiffOp");
  EXPECT_EQ(nameOf(1033), "CK__WFixDef_NullMinDate");
  EXPECT_EQ(nameOf(1037), "CK__WFixDef_NullMinDateTime");
  EXPECT_EQ(nameOf(1513), "IX__SalesExpDefs_Code");
  EXPECT_EQ(nameOf(1755), "_WMainFieldHasData_EnumGroupReadOnly");
}

TEST(SrvErrorTables, AccountingForeignKeyTable) {
  using namespace gen_acc;
  // The same pairing of row count and number set as for the check table: each of the 633 numbers
  // has exactly one row.
  ASSERT_EQ(std::size(AccFKRows), 633u);
  EXPECT_EQ(numbers(AccFKRows), range(1, 633));
  EXPECT_EQ(numbers(AccFKTexts), range(1, 633));
  // The list is not in number order.
  auto rowOf = [](const char* name) {
    // Returns the position in the list, not the error number. The checks below use the result
    // directly as an index, so the names passed in must be present in the table.
    for (size_t i = 0; i < std::size(AccFKRows); ++i)
      if (qstrcmp(AccFKRows[i].ConstraintName, name) == 0)
        return int(i);
    return -1;
  };
  // Pins two neighbouring rows, so a table re-sorted by number or by name would show up here.
  EXPECT_EQ(rowOf("FK__AccCodeSetLines__AccCodeSets"), rowOf("FK__ExtTranses__ExtBatches") + 1);
  EXPECT_EQ(AccFKRows[rowOf("FK__AccCodeSetLines__AccCodeSets")].ErrorNum, 33);
  EXPECT_EQ(AccFKRows[rowOf("FK__ProformaTranses__TariffChangeRules10")].ErrorNum, 294);
  EXPECT_EQ(AccFKRows[rowOf("FK__Accs__AccGovPats")].ErrorNum, 633);

  // Keys that bring a complete delete sentence of their own, used in place of the pattern with two
  // kinds.
  const QSet<int> own{5, 19, 74, 116, 118, 269, 524};
  // Keys with no pair of kinds for the delete pattern. Number 1, FK__AccDetRel__Accs, is one of
  // them, and its delete message carries the "Unknown Acc ... in Error - #1" texts in both places
  // of the pattern.
  const QSet<int> noPair{1,   2,   4,   16,  21,  23,  32,  33,  34,  50,  57,  61,  69,
                         82,  84,  93,  101, 108, 113, 114, 115, 122, 123, 124, 125, 127,
                         128, 130, 146, 162, 199, 247, 267, 281, 303, 306, 317, 326, 337,
                         341, 358, 377, 378, 380, 381, 415, 447, 476, 493, 494, 497, 499,
                         501, 504, 511, 540, 544, 557, 558, 559, 560, 585, 593, 629, 630};
  // A number typed twice in the list above would vanish in the set; the size check catches that.
  ASSERT_EQ(noPair.size(), 65);
  int pairs = 0;
  for (const TSrvFKText& t : AccFKTexts) {
    // An empty kind would leave empty quotes in the not-found sentence, so the pointer and the
    // first character are both checked.
    ASSERT_TRUE(t.RefKind && *t.RefKind) << t.ErrorNum;
    EXPECT_EQ(bool(t.DelSentence), own.contains(t.ErrorNum)) << t.ErrorNum;
    // The conflict sentence needs both kinds, so a key has the two of them or neither.
    EXPECT_EQ(bool(t.DelKind), bool(t.DelReferring)) << t.ErrorNum;
    if (t.DelKind) {
      ++pairs;
      EXPECT_FALSE(noPair.contains(t.ErrorNum)) << t.ErrorNum;
      // The referring kind stands after the "in" of the conflict pattern and has to read as "one
      // or more ...", trailing space included.
      EXPECT_TRUE(Q(t.DelReferring).startsWith(Q(u"يك يا چند "))) << t.ErrorNum;
    }
  }
  // 633 keys less the 65 without a pair and the 7 with their own sentence leave 561.
  EXPECT_EQ(pairs, 561);
  EXPECT_EQ(std::size(AccNamedRows), 11u);
  EXPECT_EQ(numbers(AccNamedRows), range(1, 11));
}

// Looks for sentences damaged on their way into the table: cut short, holding an unfilled
// placeholder or spelled with a different character.
TEST(SrvErrorTables, EverySentenceIsWhole) {
  for (const TSrvErrorText& t : gen_acc::AccCheckTexts) {
    const QString s = Q(t.Text);
    EXPECT_GE(s.size(), 10) << t.ErrorNum;
    // The sentences are kept without the zero-width non-joiner U+200C. Expected texts in these
    // tests must leave it out as well, since they are compared character by character.
    EXPECT_FALSE(s.contains(QChar(0x200C))) << t.ErrorNum;
    EXPECT_FALSE(s.contains(QLatin1String("%s"))) << t.ErrorNum;
    // A sentence that ends in a quoted word may close with the quote mark in place of the full
    // stop.
    EXPECT_TRUE(s.endsWith(QLatin1Char('.')) || s.endsWith(QLatin1Char('"'))) << t.ErrorNum << " " << s.toStdString();
  }
}

using Cases = std::vector<std::pair<QString, QString>>;

// Each case: the text in and the message out; a null message means the text
// is not recognised and stays as it was.
void expectCases(bool (*translate)(QString&), const Cases& cases) {
  // The translator rewrites its argument, so each case works on a copy and the input stays at hand
  // for the failure message and for the check that an unrecognised text was left alone.
  for (const auto& [in, out] : cases) {
    QString s = in;
    bool ok = translate(s);
    // Tests for null, not for empty: QString() in a case means "not recognised", while "" would
    // demand a recognised text with an empty message.
    if (out.isNull()) {
      EXPECT_FALSE(ok) << in.toStdString();
      EXPECT_EQ(s, in);
    } else {
      EXPECT_TRUE(ok) << in.toStdString();
      EXPECT_EQ(s, out) << in.toStdString();
    }
  }
}

// A number without a sentence gives a null string. expectCases would take that as "must not be
// recognised", so a case whose sentence has gone missing fails as soon as the translator accepts
// the text.
QString accText(int num) {
  const TSrvErrorText* t = SrvErrors::byNumber(gen_acc::AccCheckTexts, num);
  return t ? Q(t->Text) : QString();
}

// Dereferences the result at once, so num must be in the table; AccountingForeignKeyTable pins the
// numbers as 1 to 633.
const TSrvFKText& accFK(int num) { return *SrvErrors::byNumber(gen_acc::AccFKTexts, num); }

// Whole messages around a constraint name. For a foreign key the beginning decides the answer: the
// delete form asks for the delete sentence, the insert form for the not-found sentence.
const QString kFKDelete = QStringLiteral("The DELETE statement conflicted with the REFERENCE constraint \"%1\".");
const QString kFKInsert = QStringLiteral("The INSERT statement conflicted with the FOREIGN KEY constraint \"%1\".");
const QString kCheck = QStringLiteral("The INSERT statement conflicted with the CHECK constraint \"%1\".");

// The name is found anywhere in the message, whatever quotes or words surround it. The delete test
// is narrower: "DELETE", "The DELETE" and "the delete" at the very start count, while a leading
// space, "Error: " or "THEDELETE" turns the same key into a not-found message. Letter case is thus
// ignored for the verb but not for the name, as the lower-case index name near the end shows.
TEST(TranslateOrvaSrvError, GeneralTables) {
  const QString deptDelete = Q(u"يك يا چند كاربر مربوط به اين بخش (شعبه) ميباشند. بخش (شعبه) قابل حذف نيست.");
  const QString deptMissing = notFound(Q(u"بخش (شعبه)"));
  expectCases(TranslateOrvaSrvError, {
      {kCheck.arg("CheckBaseDay__CalenLunar"), Q(u"\"روز قمري متناظر با انتهاي سال قبل\" بايد بين 1 و 30 باشد.")},
      {QStringLiteral("_UsersSid"), Q(u"اين كاربر قبلا به سيستم معرفي شده است.")},
      {QStringLiteral("CHK_DuplicateDenyItem"), Q(u"ممانعت ويژه، تكراري است.")},
      {QStringLiteral("Cannot insert duplicate key row in object \"_Depts\" with unique index \"IX__Depts_Code\"."),
       Q(u"كد بخش (شعبه) تكراري است.")},
      {QStringLiteral("x _InsParentCircular y"), Q(u"رابطه Instance با پدر خود منجر به \"حلقه\" نامحدود شده است.")},
      {QStringLiteral("_DBConstRecordChanged"), Q(u"ركورد موردنظر يافت نشد يا توسط كاربر ديگري اصلاح شده است.")},
      {QStringLiteral("Violation of PRIMARY KEY constraint \"PK__CalenLunar\"."),
       Q(u"سال قمري تکراري است. اطلاعات آن قبلا به سيستم اعلام شده است. لطفا فيلد سال را اصلاح کنيد. در صورت "
         u"انصراف از ورود اطلاعات، رکورد جاري را حذف کنيد. با تکمههاي فلش چپ و راست يا کليدهاي Ctrl و فلش بالا و "
         u"پايين ميتوانيد سال مورد نظر را احضار کنيد. ")},
      // foreign keys: not found, own delete sentence, conflict pair, default delete
      {kFKInsert.arg("FK__Users__Depts"), deptMissing},
      {kFKDelete.arg("FK__Users__Depts"), deptDelete},
      {QStringLiteral("DELETE statement conflicted with COLUMN REFERENCE constraint 'FK__Users__Depts'."), deptDelete},
      {QStringLiteral("the delete statement FK__Users__Depts"), deptDelete},
      // the delete test looks at the beginning only
      {QStringLiteral(" The DELETE statement FK__Users__Depts"), deptMissing},
      {QStringLiteral("Error: DELETE statement FK__Users__Depts"), deptMissing},
      {QStringLiteral("THEDELETE FK__Users__Depts"), deptMissing},
      {kFKDelete.arg("FK__PrnMetaData__PrnTemplate"),
       conflict(Q(u"فرم گزارش چاپي"), Q(u"يك يا چند مجموعه ستون گزارش چاپي"))},
      {kFKDelete.arg("FK__GeoLocs__GeoLocs"), Q(u"محل جغرافيايي داراي زيرگروه است و قابل حذف نيست.")},
      {kFKInsert.arg("FK__AddressBookRels__AB2"), notFound(Q(u"سطر دفتر تلفن و نشاني (مرتبط)"))},
      {kFKDelete.arg("FK__CalenNotes__Users"), QStringLiteral("Unknown Orva FK-Del Error - #1")},
      {kFKDelete.arg("FK__UsersDenyList__Users"), QStringLiteral("Unknown Orva FK-Del Error - #5")},
      {kFKInsert.arg("FK__UsersDenyList__Users"), notFound(Q(u"كاربر"))},
      // the check table is tried before the foreign-key table
      {QStringLiteral("FK__Users__Depts IX__Depts_Code"), Q(u"كد بخش (شعبه) تكراري است.")},
      // names are case-sensitive; accounting names and a deadlock are not general
      {QStringLiteral("ix__depts_code"), QString()},
      {kCheck.arg("CK__Accs_BalKind"), QString()},
      {QStringLiteral("Transaction ... chosen as the deadlock victim. Rerun the transaction."), QString()},
      {QString(), QString()},
  });
}

// The database layer's own texts for a lock waited out and a connection that
// failed read as what they are, through both translators; a deadlock stays
// the accounting translator's.
TEST(TranslateOrvaSrvError, LockTimeOutAndConnectionFailures) {
  const QString lock =
      Q(u"اطلاعات موردنظر در اختيار عمليات كاربر ديگري است و مهلت انتظار براي آن به پايان رسيد. لطفا دوباره سعي نماييد.");
  const QString lost = Q(u"ارتباط سرور برنامه با پايگاه اطلاعاتي قطع شد. لطفا دوباره سعي نماييد.");
  const QString notOpened = Q(u"ارتباط سرور برنامه با پايگاه اطلاعاتي برقرار نشد. لطفا دوباره سعي نماييد.");
  // One list for both translators, because these texts must read the same whichever of them the
  // caller uses.
  const Cases cases = {
      {DbErrorText::lockTimeout(), lock},
      {DbErrorText::connectionLost(), lost},
      {QStringLiteral("Cannot open database \"_VivUR_X\": connection refused"), notOpened},
      {QString::fromUtf8(SDbUnreachable), notOpened},  // as the database layer says it now
      // only at the start: a name inside another text is not the layer's
      {QStringLiteral("Sys Error: Cannot open database"), QString()},
  };
  expectCases(TranslateOrvaSrvError, cases);
  expectCases(TranslateAccSrvError, cases);
  QString deadlock = DbErrorText::deadlock();
  // The order of the two calls matters: the accounting translator rewrites the string, so the
  // general one has to see it, and turn it down, first.
  EXPECT_FALSE(TranslateOrvaSrvError(deadlock));
  EXPECT_TRUE(TranslateAccSrvError(deadlock));
  // A deadlock and a lock waited out are different events for the user and must not share a
  // sentence.
  EXPECT_NE(deadlock, lock);
}

// Covers markers followed by parameters as well as plain constraint names. Digits and keys after a
// marker are dropped from the message, while text in braces is carried into it, line breaks
// included: "_ArtDeleteInState {X}" puts X between the quotes of the sentence.
TEST(TranslateAccSrvError, CheckTable) {
  expectCases(
      TranslateAccSrvError,
      {
          {QStringLiteral("_ArtRemCtrlMismatch 1|45292|4-0"),
           Q(u"ذخيره سند منجر به بروز مغايرت در مانده حساب (يا ترکيب حساب، تفصيليها و برچسبها) خواهد شد.")},
          {QStringLiteral("_ArtDelRemCtrlMismatch 1|45292|4-0"),
           Q(u"حذف سند منجر به بروز مغايرت در مانده حساب (يا ترکيب حساب، تفصيليها و برچسبها) خواهد شد.")},
          {QStringLiteral("_ArtMissedDetTag tr_Key 7 {") + Q(u"تفصيلي 1\rبرچسب شماره 3") + QStringLiteral("}"),
           Q(u"تفصيليها و برچسبهاي زير در سطر سند درج نشدهاند\r\rتفصيلي 1\rبرچسب شماره 3")},
          // the state's name goes into the text
          {QStringLiteral("_ArtDeleteInState {") + Q(u"تاييد شده") + QStringLiteral("}"),
           Q(u"اين سند در وضعيت \"تاييد شده\" قرار دارد و قابل حدف نيست.")},
          {QStringLiteral("_ArtDebCreNotEqual art_Key 4"), Q(u"جمع مبالغ بدهكار و بستانكار با هم مساوي نيست")},
          {QStringLiteral("_ArtEditLockedByOther {") + Q(u"علي\rPC") + QStringLiteral("}"),
           Q(u"کاربر ديگري در حال اصلاح اين سند است.\r\rعلي\rPC")},
          {QStringLiteral("duplicate key value violates unique constraint \"IX__Arts_FYDeptNum\""),
           Q(u"شماره سند در بخش (شعبه) تكراري است.")},
          {kCheck.arg("CK__AccDetRel_LevelRange"), Q(u"شماره سطح تفصيلي بايد بين 1 و 5 باشد.")},
          {kCheck.arg("CK__Accs_BalKind"), Q(u"نوع حساب از نظر ترازنامه يا سود و زيان نادرست است.")},
          {QStringLiteral("unique index \"IX__Projects_DetKey\""),
           Q(u"براي اين تفصيلي قبلا اطلاعات تكميلي پروژه تعريف شده است.")},
          {QStringLiteral("_Accs_ParentKey_Num_Idx"), Q(u"شماره حساب در بين حسابهاي همگروه تكراري است.")},
          {QStringLiteral("_CantCopyArtToSelf"), Q(u"امكان فراخواني سند در خودش وجود ندارد.")},
          {QStringLiteral("_WMainFieldHasData_DataTypeReadOnly"),
           Q(u"تغيير نوع داده براي فيلدهاي اصلي حقوق فقط در صورتي ميسر است که فيلد مزبور در اطلاعات اصلي حقوق تمام "
             u"پرسنل در تمام ماهها فاقد محتوي (خالي) باشد.")},
          {QStringLiteral("Transaction (Process ID 52) was deadlocked ... chosen as the deadlock victim. Rerun."),
           Q(u"تداخل عمليات همزمان كاربران برروي دادههاي مشترك منجر به قطع عمليات شما گرديد. لطفا دوباره سعي نماييد.")},
          // numbers that keep the default text
          {kCheck.arg("CK__Tariffs_LinkTransDateDiffOp"), QStringLiteral("Unknown Acc CK Error - #338")},
          {kCheck.arg("CK__TariffChangeRules_LinkTransDateDiffOp"), QStringLiteral("Unknown Acc CK Error - #398")},
          // longest candidate wins, whichever comes first in the text or the table
          {kCheck.arg("CK__WFixDef_NullMinDateTime"), accText(1037)},
          {kCheck.arg("CK__WFixDef_NullMinDate"), accText(1033)},
          {kCheck.arg("CK__ProformaTranses_NotNullCurrPrice"), accText(651)},
          {kCheck.arg("CK__ProformaTranses_NotNullCurr"), accText(650)},
          // the general tables come first
          {QStringLiteral("_DBConstRecordChanged"), Q(u"ركورد موردنظر يافت نشد يا توسط كاربر ديگري اصلاح شده است.")},
          {QStringLiteral("CK__accs_balkind"), QString()},
          {QStringLiteral("nothing we know"), QString()},
      });
  // The longest-name cases above prove something only if the sentences differ.
  // "CK__WFixDef_NullMinDate" is also found inside "CK__WFixDef_NullMinDateTime", so with equal
  // texts a translator that picked 1033 for the longer name would still pass.
  EXPECT_NE(accText(1037), accText(1033));
  EXPECT_NE(accText(651), accText(650));
}

// Runs the same key through the insert and the delete form where both matter, and covers the three
// sources of a delete message: the pair of kinds, a sentence of its own, and the default texts.
TEST(TranslateAccSrvError, ForeignKeys) {
  // The name ending in 1 is the beginning of the one ending in 10, so both rows match a message
  // about the latter, and the longer name, number 294, must win.
  const TSrvFKText& tariff10 = accFK(294);
  const TSrvFKText& tariff1 = accFK(285);
  expectCases(TranslateAccSrvError, {
      {kFKDelete.arg("FK__AccSetLines__Accs"), conflict(Q(u"حساب"), Q(u"يك يا چند مجموعه حساب"))},
      {kFKInsert.arg("FK__AccSetLines__Accs"), notFound(Q(u"حساب"))},
      {kFKDelete.arg("FK__AccDetRel__Accs"),
       conflict(QStringLiteral("Unknown Acc FK-Del in Error - #1"), QStringLiteral("Unknown Acc PK-Del in Error - #1"))},
      {kFKInsert.arg("FK__AccDetRel__Accs"), notFound(Q(u"حساب"))},
      {kFKInsert.arg("FK__AccSetLines__AccSets"), notFound(Q(u"مجموعه حساب"))},
      {kFKInsert.arg("FK__Accs__Accs"), notFound(Q(u"حساب سرگروه"))},
      {kFKDelete.arg("FK__Accs__Accs"), Q(u"حساب داراي زيرگروه است و قابل حذف نيست.")},
      {kFKDelete.arg("FK__Accs__CurrUnits"), conflict(Q(u"واحد پول (ارز)"), Q(u"يك يا چند حساب"))},
      {kFKDelete.arg("FK__Accs__Depts"), conflict(Q(u"بخش (شعبه)"), Q(u"يك يا چند حساب"))},
      {kFKDelete.arg("FK__Accs__Units"), conflict(Q(u"واحد مقدار يا تعداد"), Q(u"يك يا چند حساب"))},
      {kFKDelete.arg("FK__MatStock__Stocks"),
       Q(u"يك يا چند كالا به اين انبار ارتباط داده شدهاند. حذف انبار ميسر نيست.")},
      {kFKDelete.arg("FK__Proformas__ContractDets"),
       Q(u"تفصيلي در يك يا چند قرارداد (به عنوان تفصيلي قرارداد) درج شده و قابل حذف نيست.")},
      {kFKDelete.arg("FK__WOrgUnits__WOrgUnits"), Q(u"واحد سازماني داراي زيرگروه است و قابل حذف نيست.")},
      {kFKInsert.arg("FK__ProformaTranses__TariffChangeRules10"), notFound(Q(tariff10.RefKind))},
      {kFKInsert.arg("FK__ProformaTranses__TariffChangeRules1"), notFound(Q(tariff1.RefKind))},
      {kFKDelete.arg("FK__ProformaTranses__TariffChangeRules10"),
       conflict(Q(tariff10.DelKind), Q(tariff10.DelReferring))},
      // a general key inside an accounting translation stays general
      {kFKInsert.arg("FK__Users__Depts"), notFound(Q(u"بخش (شعبه)"))},
  });
  // Without this difference the not-found cases could not tell the two rows apart.
  EXPECT_NE(Q(tariff10.RefKind), Q(tariff1.RefKind));
}

// The check name is recognised by two pieces found separately: "_NotNullArtKey" and
// "CK__WTransInf" are accepted in reverse order and with text between them. For the foreign keys
// the part after the second double underscore chooses the kind, and one that is not known here,
// such as "__Depts", leaves the message untranslated.
TEST(TranslateAccSrvError, PayrollEventCases) {
  // Spelled with the kaf U+06A9, unlike the U+0643 in the table phrases checked above. The
  // comparison is by code point, so the two spellings must not be unified here alone.
  const QString users = Q(u"يک يا چند رخداد دستمزد");
  expectCases(TranslateAccSrvError, {
      {kCheck.arg("CK__WTransInf_NotNullArtKey"), Q(u"رخداد تاييد نشده نميتواند در سند دستمزد منعکس شود.")},
      {QStringLiteral("_NotNullArtKey ... CK__WTransInf"), Q(u"رخداد تاييد نشده نميتواند در سند دستمزد منعکس شود.")},
      {kCheck.arg("CK__WTransInf_Other"), QString()},
      {kFKInsert.arg("FK__WTransInf__WFixInf"), notFound(Q(u"رکورد مشخصات پايه پرسنلي"))},
      {kFKDelete.arg("FK__WTransInf__Inserter"), conflict(Q(u"كاربر (به عنوان تنظيم كننده)"), users)},
      {kFKInsert.arg("FK__WTransInf__Confirmer"), notFound(Q(u"كاربر (به عنوان تاييد كننده)"))},
      {kFKDelete.arg("FK__WTransInf__Arts"), conflict(Q(u"سند دستمزد"), users)},
      {kFKInsert.arg("FK__WTransInf__Enums"), notFound(Q(u"عضو معينکننده"))},
      // "__CurrUnits" is tried before "__Units", which it contains
      {kFKInsert.arg("FK__WTransInf__CurrUnits"), notFound(Q(u"واحد پول (ارز)"))},
      {kFKInsert.arg("FK__WTransInf__Units"), notFound(Q(u"واحد مقدار يا تعداد"))},
      {kFKInsert.arg("FK__WTransInf__Depts"), QString()},
  });
}

// The bracket value always fills the second line and the brace value the third, whichever comes
// first in the message: "{1101}[12]" and "[12] {1101}" both give 12 and then 1101. A missing value
// leaves its place empty but keeps the line.
TEST(TranslateAccSrvError, NamedErrors) {
  // The fragments end in a space because the value follows directly; with no value the space stays
  // in the message.
  const QString second = Q(u"بروز اشكال در زيرگروه شماره ");
  const QString levels = Q(u"تعداد سطوح درخت حسابها به حداكثر رسيده است.");
  const QString parent = Q(u"كد حساب سرگروه: ");
  const QChar cr = QLatin1Char('\r');
  expectCases(TranslateAccSrvError, {
      {QStringLiteral("_TooManyAccLevels [12] {1101}"), levels + cr + second + "12" + cr + parent + "1101"},
      {QStringLiteral("_TooManyAccLevels{1101}[12]"), levels + cr + second + "12" + cr + parent + "1101"},
      {QStringLiteral("_TooManyAccLevels"), levels + cr + second + cr + parent},
      // an open bracket without its close runs to the end of the text
      {QStringLiteral("_TooManyAccLevels {77 [5"), levels + cr + second + "5" + cr + parent + "77 [5"},
      // parameters are put in as they are, "%s" in them included
      {QStringLiteral("_TooManyDetLevels [%s] {x}"),
       Q(u"تعداد سطوح درخت تفصيليها به حداكثر رسيده است.") + cr + second + "%s" + cr + Q(u"كد تفصيلي سرگروه: ") +
           "x"},
      {QStringLiteral("_KindMismatchWithParant [3] {01}"),
       Q(u"\"كلاس\" تفصيلي با سرگروه مطابقت ندارد.") + cr + second + "3" + cr + Q(u"كد تفصيلي سرگروه: ") + "01"},
  });
  // Names of the named table that the check tables also know are theirs.
  QString s = QStringLiteral("_TooManyGeoLocLevels [1] {2}");
  EXPECT_TRUE(TranslateAccSrvError(s));
  // The named sentences join their lines with a carriage return, so its absence shows that the
  // answer came from a check table.
  EXPECT_FALSE(s.contains(QLatin1Char('\r')));
}

TEST(SrvErrors, FillAndLookupRules) {
  // Three places and two values: the first value is itself "%s" and is not filled again, the
  // second goes to the next place of the pattern, and the third place, having no value, becomes
  // empty.
  EXPECT_EQ(SrvErrors::fill(QStringLiteral("a %s b %s c %s"), {QStringLiteral("%s"), QStringLiteral("2")}),
            QStringLiteral("a %s b 2 c "));
  // The row order is part of the test: "AB" stands before "CD" and "ABC" before "XYZ", so that
  // ties have a known winner.
  const TSrvErrorRec rows[] = {{"AB", 1}, {"CD", 2}, {"ABC", 3}, {"XYZ", 4}};
  // Both "AB" and "ABC" occur in the text; the longer name wins although its row comes later.
  EXPECT_EQ(SrvErrors::lookup(QStringLiteral("..ABC.."), rows, 4), 3);
  EXPECT_EQ(SrvErrors::lookup(QStringLiteral("CD AB"), rows, 4), 1);  // equal length: the earlier row
  // Two names of three letters: the row of "ABC" comes first in the table, so it wins although
  // "XYZ" comes first in the text.
  EXPECT_EQ(SrvErrors::lookup(QStringLiteral("XYZ ABC"), rows, 4), 3);
  // Zero stands for "not found", which is why error numbers have to start at 1.
  EXPECT_EQ(SrvErrors::lookup(QStringLiteral("abc"), rows, 4), 0);
}

}  // namespace
