// Small requests that store texts for the client and tell the time: saved
// condition sets of the list screens (4 to 7), the system and the user's
// settings texts (22, 23) and the server's clock (38).
//
// Texts travel escaped: the client passes them through EscapeXMLText, the
// server reads them with GetXMLAttrStr and stores exactly the client's text,
// and a reply escapes it again, so "&", "<" and entity references come back
// as they went. Request 22 and 23 follow the same rule (the replies of 9, 11
// and 21 escape the stored texts). A text longer than its column is refused,
// never cut. Request 22 and 23 drop an SMTP password from the text
// (client/SmtpSecret.h). Request 22 stores only over the version of the
// system text that its caller read (XMLSysSettingsVerAttr) and answers the
// new version; a stale version is refused with SSysSettingsChanged.
#pragma once

#include <QString>

class TDOMDocument;
class TDOMNode;
class TOrvaVQSrvDM;

inline constexpr char SFilterDefNotFound[] = "مجموعه شرايط يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char STextTooLong[] = "متن \"%s\" بيش از %d نويسه است و ذخيره نشد.";
inline constexpr char SSysSettingsChanged[] =
    "تنظيمات سيستم پس از خواندن آن توسط كاربر ديگري تغيير كرده است و ذخيره نشد. پس از بازخواني كاربر و سيستم، تغييرات "
    "را دوباره اعمال كنيد.";

// Text lengths the server stores.
enum : int {
  FilterDescSize = 60,
  FilterDfmSize = 16000,
  SettingsTextSize = 16000,
};

// The decoded text of an attribute; raises STextTooLong beyond maxLength.
QString GetLimitedXMLAttrStr(const TDOMNode& element, const char* name, int maxLength);

// Registers requests 4 to 7, 22, 23 and 38 on the module.
void RegisterGeneralRequests(TOrvaVQSrvDM& dm);
