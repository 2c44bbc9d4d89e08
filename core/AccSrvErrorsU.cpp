/*
 * Turns a database error text into a Persian message for the user by searching it for known
 * constraint and error names. The sources are tried in a fixed order: the list below, then
 * TranslateOrvaSrvError, then the check, foreign-key and named rows from the included tables. The
 * first match rewrites s in place and ends the search, so an entry in an early table hides a later
 * one that would match the same text. Details that the message quotes are cut from between
 * brackets in the raw error, which is why they are read before s is overwritten.
 */
#include "core/AccSrvErrorsU.h"

#include "core/OrvaSrvErrorsU.h"
#include "core/SrvErrorTables.h"

#include <QStringList>

namespace {
#include "core/AccSrvErrorsTables.inc"

// The text between the first open bracket and the next close bracket (to the
// end when none follows); empty without an open bracket.
QString bracketed(const QString& s, QChar open, QChar close) {
  // For "x {ab} y" and braces, a is 2 and b is 5, so mid(3, 2) gives "ab".
  qsizetype a = s.indexOf(open);
  if (a < 0)
    return QString();
  // The search starts behind the open bracket, so a stray close bracket earlier in the error text
  // is not taken for the end.
  qsizetype b = s.indexOf(close, a + 1);
  return b < 0 ? s.mid(a + 1) : s.mid(a + 1, b - a - 1);
}

// The text with its %s placeholders filled in turn by the parts given.
QString eachInTurn(QString text, const QStringList& parts) {
  // The position moves past each inserted part, so a "%s" inside a name from the database is not
  // filled by the next part. Surplus parts are ignored; when parts run out, the remaining "%s"
  // stay in the text.
  qsizetype at = 0;
  for (const QString& part : parts) {
    at = text.indexOf(QLatin1String("%s"), at);
    if (at < 0)
      break;
    text.replace(at, 2, part);
    at += part.size();
  }
  return text;
}

// The refusals of the server's re-check of a voucher apply (the remainder
// control, the mandatory details and tags of an operational voucher, the
// states, version, lock, balance, lines and dates of the writer's rules)
// and the unique voucher numbers; what the refusal names between braces
// follows on the next lines.
struct TArtCheckError {
  // Looked for as a case-sensitive substring of the whole error, so it must be spelled exactly as
  // the database reports it.
  const char* Name;
  const char16_t* Text;
};
// Scanned from the top with the first hit winning, so a name that contains another entry's name
// has to stand above it. The number of "%s" in a text is a contract with the database about what
// it puts between the braces: none, one value, or several values separated by carriage returns.
// Changing the count on one side alone breaks the message.
const TArtCheckError kArtCheckErrors[] = {
    // Before the names it contains.
    {"_InvQrtArtEditLockedByOther", u"کاربر ديگري در حال اصلاح اين برگه رسيد موقت است.\rنام کاربر: %s\rنام رايانه: %s"},
    {"_InvCntArtEditLockedByOther", u"کاربر ديگري در حال اصلاح اين برگه شمارش است.\rنام کاربر: %s\rنام رايانه: %s"},
    {"_InvCntArtEditNotLocked", u"برگه شمارش پيش از اصلاح بايد براي اصلاح باز شود."},
    {"_InvArtEditLockedByOther",
     u"کاربر ديگري در حال اصلاح اين برگه انبار يا سند مربوط به آن ميباشد.\rنام کاربر: %s\rنام رايانه: %s"},
    {"_InvArtLaterCostedLine",
     u"بهاي رخداد عملياتي کالاي \"%s\" در برگه انبار با شماره/سري %s (سند شماره %s) که بعد از اين برگه قرار دارد، "
     u"بر اساس رخدادهاي قبلي کالا تعيين شده است. ابتدا آن برگه را به پيشنويس تبديل كنيد."},
    {"_InvArtUsedByLater",
     u"رخدادهاي عملياتي برگه انبار با شماره/سري %s (سند شماره %s) به رخدادهاي اين برگه ارجاع دارند. ابتدا آن برگه را "
     u"به پيشنويس تبديل كنيد."},
    {"_InvArtOpStockShort", u"موجودي عملياتي کالاي \"%s\" براي تعيين بهاي رخداد خروج کافي نيست."},
    {"_InvArtRefPriceUnknown", u"بهاي رخداد مرجع کالاي \"%s\" هنوز تعيين نشده است (برگه آن پيشنويس است)."},
    {"_InvArtNoPriceRef", u"رخداد خروج کالاي \"%s\" با روش تعيين بهاي شناسايي ويژه فاقد رخداد مرجع بها است."},
    {"_InvArtNoGenOpp", u"برگه انبار فاقد سطر طرف حساب عمومي است."},
    {"_InvArtNoDedOpp", u"رخداد کالاي \"%s\" فاقد سطر طرف حساب اختصاصي است."},
    {"_InvArtNoStdPrice", u"بهاي استاندارد کالاي \"%s\" در تاريخ برگه تعيين نشده است."},
    {"_InvArtNotDraft", u"فقط برگههاي انبار در وضعيت \"پيشنويس\" قابل تبديل به عملياتي ميباشند."},
    {"_InvArtNotOperational", u"فقط برگههاي انبار در وضعيت \"عملياتي\" قابل تبديل به پيشنويس ميباشند."},
    {"_InvArtClosingState", u"وضعيت برگههاي موجودي انتهاي دوره قابل تغيير نيست."},
    {"_InvPreArtEditLockedByOther", u"کاربر ديگري در حال اصلاح اين برگه درخواست است.\rنام کاربر: %s\rنام رايانه: %s"},
    {"_ArtRemCtrlMismatch",
     u"ذخيره سند منجر به بروز مغايرت در مانده حساب (يا ترکيب حساب، تفصيليها و برچسبها) خواهد شد."},
    {"_ArtDelRemCtrlMismatch",
     u"حذف سند منجر به بروز مغايرت در مانده حساب (يا ترکيب حساب، تفصيليها و برچسبها) خواهد شد."},
    {"_ArtMissedDetTag", u"تفصيليها و برچسبهاي زير در سطر سند درج نشدهاند"},
    {"_ArtModifyInState", u"اين سند در وضعيت \"%s\" قرار دارد و قابل اصلاح نيست."},
    {"_ArtDeleteInState", u"اين سند در وضعيت \"%s\" قرار دارد و قابل حدف نيست."},
    {"_ArtStateChangeDenied", u"اجازه تغيير وضعيت سند (عملياتي به پيش نويس يا بالعكس) به وضعيت زير را نداريد."},
    {"_ArtVersionMismatch", u"سند پس از خوانده شدن توسط كاربر ديگري اصلاح شده است. لطفا سند را دوباره بخوانيد."},
    {"_ArtEditLockedByOther", u"کاربر ديگري در حال اصلاح اين سند است."},
    {"_ArtDebCreNotEqual", u"جمع مبالغ بدهكار و بستانكار با هم مساوي نيست"},
    {"_ArtEmptyNotAllowed", u"ذخيره سند خالي ميسر نيست."},
    {"_ArtTransZeroAmount", u"مبلغ بدهكار يا بستانكار سطر سند عملياتي بايد تعيين شود."},
    {"_ArtTransDebOnly", u"فقط گردش بدهکار قابل قبول است"},
    {"_ArtTransCreOnly", u"فقط گردش بستانکار قابل قبول است"},
    {"_ArtTransMoved", u"سطر سند به سند ديگري منتقل نمي شود."},
    {"_ArtTransOtherArt", u"سطر سند ديگري همراه اين سند ذخيره نمي شود."},
    {"_ArtDateNotToday", u"محدوديت اختيارات کاربر باعث شده که ذخيره سند به تاريخي به جز تاريخ روز ميسر نباشد."},
    {"_ArtDateOtherFY", u"محدوديت اختيارات کاربر باعث شده که ذخيره سند در سال مالي ديگري ميسر نباشد."},
    {"_ArtVersionMissing", u"نسخه سند همراه اصلاحات آن ارسال نشده است. لطفا سند را دوباره بخوانيد."},
    {"_ArtNotInCurrentFY",
     u"فقط اسنادي قابل اصلاح يا حذف ميباشند که تاريخ آنها در محدوده سال مالي جاري (%s تا %s) باشد."},
    {"_ArtDateNotInCurrentFY", u"تاريخ سند بايد در محدوده سال مالي جاري (%s تا %s) باشد."},
    {"_ArtDateHoliday", u"تاريخ \"%s\" مربوط به يك روز تعطيل است و قابل قبول نيست."},
    {"_ArtDateBeforeLast", u"تنظيم سند به تاريخ قبل از تاريخ آخرين سند تنظيم شده در اختيارات شما تعريف نشده است."},
    {"_SWArtOwnerMismatch", u"سند علامتگذاري شده مربوط به نرم افزار ديگري است."},
    {"_SWArtsDeptMismatch", u"تمام اسناد علامتگذاري شده بايد به يك بخش (شعبه) باشند."},
    {"_SWArtsTargetDept", u"بخش (شعبه) سند حسابداري بايد با بخش يا شعبه اسناد علامتگذاري شده يكسان باشد."},
    {"_SWArtNotInCurrentFY", u"سند(هاي) علامتگذاري شده بايد مربوط به سال مالي جاري باشند."},
    {"_SWArtDateAfterTarget", u"تاريخ سند حسابداري نبايد از تاريخ اسناد علامتگذاري شده كوچكتر باشد."},
    {"_SWArtsNone", u"هيچ سندي براي تاييد علامتگذاري نشده است."},
    {"_InvTransOrderRepeated", u"ترتيب سطر برگه انبار تكراري است."},
    {"IX__Arts_FYNum", u"شماره سند تكراري است."},
    {"IX__Arts_FYDeptNum", u"شماره سند در بخش (شعبه) تكراري است."},
};

}  // namespace

bool TranslateAccSrvError(QString& s) {
  using namespace SrvErrors;
  for (const TArtCheckError& e : kArtCheckErrors)
    if (s.contains(QLatin1String(e.Name))) {
      // Read while s is still the raw error; the assignments below replace it.
      const QString named = bracketed(s, QLatin1Char('{'), QLatin1Char('}'));
      const QString text = text16(e.Text);
      // With several placeholders the braces hold one value per line: {A\rB} fills the first "%s"
      // with A and the second with B. With a single placeholder the whole content goes in, line
      // breaks included. With none, the content follows the message after an empty line, or the
      // message stands alone when nothing was named.
      if (text.count(QLatin1String("%s")) > 1)
        s = eachInTurn(text, named.split(QLatin1Char('\r')));
      else if (text.contains(QLatin1String("%s")))
        s = QString(text).replace(QLatin1String("%s"), named);
      else
        s = named.isEmpty() ? text : text + QStringLiteral("\r\r") + named;
      return true;
    }
  // Asked after the list above and before the accounting tables, so a name known to the general
  // tables is answered there.
  if (TranslateOrvaSrvError(s))
    return true;

  // Zero from lookup means that no row matched, so row numbers have to start above zero. A row
  // whose number has no text still yields a message carrying that number, which shows which table
  // entry to complete.
  if (int num = lookup(s, AccCheckRows, std::size(AccCheckRows))) {
    const TSrvErrorText* t = byNumber(AccCheckTexts, num);
    s = t ? text16(t->Text) : defaultText("Unknown Acc CK Error - ", num);
    return true;
  }

  // Both fragments are required because the first alone is shared by other checks of the same
  // table; the second picks out this one.
  if (s.contains(QLatin1String("CK__WTransInf")) && s.contains(QLatin1String("_NotNullArtKey"))) {
    s = text16(kWTransNotNullArt);
    return true;
  }

  // fkMessage also receives s, so the error must still be in its raw form at this point.
  if (int num = lookup(s, AccFKRows, std::size(AccFKRows))) {
    s = fkMessage(s, byNumber(AccFKTexts, num), num, "Unknown Acc FK in Error - ", "Unknown Acc FK-Del in Error - ",
                  "Unknown Acc PK-Del in Error - ");
    return true;
  }

  // These foreign keys share one stem, and the part found in the name tells which kind of record
  // is meant. The first part in table order that occurs wins. When none occurs, s is unchanged and
  // the search goes on below.
  if (s.contains(QLatin1String("FK__WTransInf"))) {
    for (const TSrvFKPart& p : WTransInfParts) {
      if (!s.contains(QLatin1String(p.Part)))
        continue;
      const QString kind = text16(p.Kind);
      // The same constraint fails in two ways: deleting a record that is still referred to, which
      // names the record and what refers to it, or saving a reference to a record that does not
      // exist, which names the record alone.
      s = isDeleteConflict(s) ? fill(conflictFormat(), {kind, text16(kWTransReferring)})
                              : fill(notFoundFormat(), {kind});
      return true;
    }
  }

  // These errors carry two values, the first in square brackets and the second in braces. Either
  // one is empty when its brackets are missing.
  if (int num = lookup(s, AccNamedRows, std::size(AccNamedRows))) {
    const QString p1 = bracketed(s, QLatin1Char('['), QLatin1Char(']'));
    const QString p2 = bracketed(s, QLatin1Char('{'), QLatin1Char('}'));
    const TSrvNamedText* t = byNumber(AccNamedTexts, num);
    // The known message is three lines joined by carriage returns, the middle one common to all
    // these errors. The conditional covers the whole sum, so a number without a text gives just
    // the fallback line.
    const QString fmt = t ? text16(t->FirstLine) + QLatin1Char('\r') + text16(kNamedSecondLine) +
                                QLatin1Char('\r') + text16(t->ThirdLine)
                          : defaultText("Unknown Acc Paramed Error - ", num);
    s = fill(fmt, {p1, p2});
    return true;
  }
  return false;
}
