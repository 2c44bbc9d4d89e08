#include "accounting/vouchers/ui/OtherSWArtVerifier.h"

#include "client/ui/OrvaCltApp.h"
#include "core/XMLUtils.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"

namespace {

constexpr int kVerifySWArtsReq = 159;

QString u(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TSWArtsVerified SendVerifySWArts(TOrvaCltApp& app, int ownerSW, const TSWArtsTarget& t, const std::vector<int>& keys) {
  auto doc = app.CreateRequestDoc();
  const TDOMNode r = doc->documentElement();
  r.setAttribute(QStringLiteral("Date"), double(TDateTime(int(t.Date))));
  if (!t.Desc.isEmpty())
    r.setAttribute(QStringLiteral("Desc"), EscapeXMLText(t.Desc));
  if (!t.OtherDesc.isEmpty())
    r.setAttribute(QStringLiteral("ODesc"), EscapeXMLText(t.OtherDesc));
  r.setAttribute(QStringLiteral("Kind"), t.Kind);
  r.setAttribute(QStringLiteral("State"), t.State);
  r.setAttribute(QStringLiteral("Dept"), t.Dept);
  r.setAttribute(QStringLiteral("RefNum"), t.RefNum);
  r.setAttribute(QStringLiteral("OWS"), ownerSW);
  for (int key : keys)
    r.appendChild(doc->createElement(QStringLiteral("_SWArt"))).setAttribute(QStringLiteral("Key"), key);
  app.SendRequest(kVerifySWArtsReq, *doc);
  const TDOMNode reply = doc->documentElement();
  return {GetXMLAttrInt(reply, QStringLiteral("Key")), GetXMLAttrInt(reply, QStringLiteral("Num")),
          GetXMLAttrInt(reply, QStringLiteral("NumInDept"))};
}

QString SWArtVerifyErrorText(const QString& reason, int numInDept, int num, const QString& solarDate) {
  return u("تبديل سند(هاي) علامتگذاري شده به وضعيت \"تاييد شده\" (انعكاس آنها در يك سند حسابداري) ميسر نيست.") +
         QLatin1Char('\r') + reason + QStringLiteral("\r\r") +
         u("شماره سند: %1 (دركل: %2)\rتاريخ سند: %3").arg(numInDept).arg(num).arg(solarDate);
}

void RaiseVerifyError(const QString& reason, int numInDept, int num, const QString& solarDate) {
  throw Exception(SWArtVerifyErrorText(reason, numInDept, num, solarDate));
}

QString VerifiedSWArtsText(const TSWArtsVerified& v, int baseNum) {
  return u("يك سند حسابداري جديد، منعكس كننده اسناد علامتگذاري شده تشكيل و در سيستم ذخيره شد.\r\r"
           "شماره سند جديد در تمام بخشها: %1\rشماره سند در بخش مربوط: %2\rشماره توالي: %3\rشماره مبنا: %4")
      .arg(v.Num)
      .arg(v.NumInDept)
      .arg(v.Key)
      .arg(baseNum);
}
