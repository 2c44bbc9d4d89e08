// The accounting object's numbered requests: edit locks, tree moves and
// copies, voucher state changes, module documents and the imports of
// exchange-file elements. Most requests differ only in their number and the
// attributes they send, so one table names each request's attributes in
// order and one sender writes them: a false option and an empty optional
// text are left out, dates travel as floating day numbers, amounts as
// currency. Nothing is caught; the document goes with the scope.
#include "client/ui/AccCltApp.h"

#include "core/XMLUtils.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/xml/DOMDocument.h"

#include <algorithm>
#include <vector>

namespace {

// The kind decides both the conversion of the value and whether it is sent at all. writeAttr has
// one case per kind, so a new kind needs its case there.
enum TAttrKind : uint8_t {
  akInt,      // always, as an integer
  akOpt,      // a Boolean option: 1 when true, else left out
  akFlag,     // a Boolean always sent: 1 or 0
  akText,     // always, escaped
  akOptText,  // when not empty
  akDate,     // a floating day number
  akOptDate,  // when above 0
  akPosInt,   // when above 0
  akMoney,    // a currency value
};

struct TAttrSpec {
  const char* Name;
  TAttrKind Kind;
};

// The position of an attribute in Attrs is also the position of its value in the list given to
// sendShaped.
struct TRequestShape {
  int ReqNo;
  std::vector<TAttrSpec> Attrs;
};

// Every request whose attributes are a fixed list, in the order sent.
const std::vector<TRequestShape>& RequestShapes() {
  // Built on the first call and shared afterwards. The order of the requests does not matter, as
  // they are found by number. The order within one request does: swapping two attributes here
  // without swapping them in the calling method sends values under the wrong names, and the count
  // check does not notice it.
  static const std::vector<TRequestShape> shapes = {
      // accounts and detail accounts
      {101, {{"Acc", akInt}, {"Par", akInt}}},
      {133, {{"Acc", akInt}, {"Par", akInt}, {"Chl", akOpt}, {"Dpt", akOpt}, {"Std", akOpt}, {"Det", akOpt}}},
      {134, {{"Acc", akInt}}},
      {135, {{"Acc", akInt}, {"DptFree", akOpt}, {"Dpt", akInt}}},
      {136, {{"Acc", akInt}, {"Unit", akOpt}, {"Curr", akOpt}, {"Ctrl", akOpt}, {"Other", akOpt}, {"Det", akOpt}}},
      {137, {{"Det", akInt}, {"Par", akInt}}},
      {138, {{"Det", akInt}, {"Par", akInt}, {"Chl", akOpt}, {"Dpt", akOpt}, {"Std", akOpt}}},
      {139, {{"Det", akInt}}},
      {140, {{"Det", akInt}, {"DptFree", akOpt}, {"Dpt", akInt}}},
      {141, {{"Det", akInt}, {"Unit", akOpt}, {"Curr", akOpt}, {"Ctrl", akOpt}, {"Other", akOpt}}},
      {142, {{"Acc", akInt}}},
      {143, {{"Det", akInt}}},
      {151, {{"DKey", akInt}, {"AKey", akInt}}},
      {152, {{"AKey", akInt}, {"DKey", akInt}}},
      // inventory centres and goods
      {165, {{"IC", akInt}, {"Par", akInt}}},
      {166, {{"IC", akInt}, {"Par", akInt}, {"Chl", akOpt}, {"Det", akOpt}, {"Role", akOpt}, {"SCG", akOpt}, {"Cre", akOpt}}},
      {167, {{"IC", akInt}}},
      {168, {{"IC", akInt}, {"Det", akInt}}},
      {219, {{"IC", akInt}, {"SCG", akInt}}},
      {220, {{"IC", akInt}, {"Roles", akInt}}},
      {232, {{"DKey", akInt}, {"ICKey", akInt}}},
      {190, {{"InvCenterKey", akInt}}},
      {169, {{"Mat", akInt}, {"Par", akInt}}},
      {170,
       {{"Mat", akInt}, {"Par", akInt}, {"IsService", akOpt}, {"Chl", akOpt}, {"Det", akOpt}, {"Pat", akOpt}, {"SalesPat", akOpt}}},
      {171, {{"Mat", akInt}}},
      {172, {{"Mat", akInt}, {"Pat", akInt}}},
      {214, {{"Mat", akInt}, {"SalesPat", akInt}}},
      {215, {{"Mat", akInt}, {"SalesDet", akInt}}},
      {216, {{"Mat", akInt}, {"IsService", akInt}}},
      {217, {{"Mat", akInt}, {"IsSellable", akFlag}}},
      {211, {{"MatKey", akInt}, {"StKey", akInt}, {"Location", akText}}},
      {233, {{"DKey", akInt}, {"MatKey", akInt}}},
      // vouchers
      {103, {{"Key", akInt}, {"Order", akText}, {"OWS", akInt}}},
      {104, {{"Key", akInt}, {"Order", akText}, {"OWS", akInt}}},
      {105, {{"Key", akInt}, {"Order", akText}, {"OWS", akInt}}},
      {173, {{"Key", akInt}, {"Order", akText}, {"OWS", akInt}}},
      {106, {{"SKey", akInt}, {"DKey", akInt}, {"Rvs", akOpt}, {"CpyDsc", akOpt}, {"OWS", akInt}}},
      {108, {{"Key", akInt}, {"ArtDept", akInt}}},
      {109, {{"Key", akInt}, {"ArtDept", akInt}}},
      {110, {{"Key", akInt}, {"ArtDept", akInt}}},
      {111, {{"Key", akInt}, {"ArtDept", akInt}}},
      {112, {{"Key", akInt}, {"Up", akOpt}, {"Dept", akOpt}, {"OWS", akInt}, {"SrcDept", akInt}, {"DstDept", akInt}}},
      {113, {{"Date", akDate}}},
      {114, {{"Date", akDate}}},
      {115, {{"Acc", akInt}, {"D1", akPosInt}, {"D2", akPosInt}, {"D3", akPosInt}, {"D4", akPosInt}, {"D5", akPosInt}}},
      {116, {{"Key", akInt}}},
      {130, {{"AKey", akInt}, {"ACC", akInt}}},
      {131, {{"AKey", akInt}, {"ACC", akInt}}},
      {132, {{"AKey", akInt}, {"TKey", akInt}}},
      // module documents
      {223, {{"Key", akInt}, {"Up", akOpt}}},
      {224, {{"Key", akInt}}},
      {231, {{"Key", akInt}}},
      {144, {{"Key", akInt}, {"StDate", akOptDate}, {"EndDate", akOptDate}, {"ChkOnly", akOpt}, {"AmntCtrl", akPosInt}}},
      {149,
       {{"AccKey", akInt},
        {"DetKey", akPosInt},
        {"MainCurr", akOpt},
        {"CurrUnit", akInt},  // left out when MainCurr is sent
        {"BitNum", akInt},
        {"SQL", akText},
        {"XSQL", akText},
        {"FNI", akText},
        {"Date", akDate},
        {"XDate", akOptDate},
        {"Desc", akOptText},
        {"BalRem", akMoney},
        {"Rem", akMoney},
        {"XRem", akMoney},
        {"URem", akMoney},
        {"UXRem", akMoney},
        {"Note", akOptText}}},
  };
  return shapes;
}

const TRequestShape& shapeOf(int reqNo) {
  const auto& shapes = RequestShapes();
  // The first entry with the number is taken, so a second one for the same number would have no
  // effect.
  auto it = std::find_if(shapes.begin(), shapes.end(), [reqNo](const TRequestShape& s) { return s.ReqNo == reqNo; });
  // A number without an entry is a programming error. It is reported before a document is made or
  // anything is sent.
  if (it == shapes.end())
    throw Exception(QStringLiteral("Sys Error: no attribute list for request [%1] - TAccCltApp").arg(reqNo));
  return *it;
}

void writeAttr(const TDOMNode& root, const TAttrSpec& spec, const QVariant& v) {
  const QString name = l1(spec.Name);
  switch (spec.Kind) {
    // Zero is sent like other numbers, so the receiver can tell it from an attribute that is
    // absent. Where 0 means "not given", the table uses akPosInt instead.
    case akInt: root.setAttribute(name, v.toInt()); break;
    // False is expressed by absence. Where the receiver must be told of a false value, akFlag is
    // the kind to use.
    case akOpt:
      if (v.toBool())
        root.setAttribute(name, 1);
      break;
    case akFlag: root.setAttribute(name, v.toBool() ? 1 : 0); break;
    // An empty text is still sent, unlike with akOptText.
    case akText: root.setAttribute(name, EscapeXMLText(v.toString())); break;
    case akOptText:
      if (!v.toString().isEmpty())
        root.setAttribute(name, EscapeXMLText(v.toString()));
      break;
    case akDate: root.setAttribute(name, v.toDouble()); break;
    case akOptDate:
      if (v.toDouble() > 0)
        root.setAttribute(name, v.toDouble());
      break;
    // Zero and negative numbers are both left out.
    case akPosInt:
      if (v.toInt() > 0)
        root.setAttribute(name, v.toInt());
      break;
    // The variant must really hold a Currency, since value() gives a default one for a type it
    // cannot convert. Callers wrap their amounts with money() for that reason.
    case akMoney: root.setAttribute(name, v.value<Currency>()); break;
  }
}

// Sends the request with the values of its attribute list, in order; the
// document then holds the reply. `skip` names attributes left out this time.
std::unique_ptr<TDOMDocument> sendShaped(TAccCltApp& app, int reqNo, const QVariantList& values,
                                         const QStringList& skip = {}) {
  const TRequestShape& shape = shapeOf(reqNo);
  // Names and values are paired only by position, so a differing count means that the table and
  // the calling method have drifted apart. The request is then not sent.
  if (int(shape.Attrs.size()) != values.size())
    throw Exception(QStringLiteral("Sys Error: request [%1] takes %2 values - TAccCltApp").arg(reqNo).arg(shape.Attrs.size()));
  auto doc = app.CreateRequestDoc();
  const TDOMNode root = doc->documentElement();
  // The index runs over both lists together, so a skipped attribute still needs a value in its
  // place. Leaving it out of the values would fail the count check above.
  for (size_t i = 0; i < shape.Attrs.size(); ++i)
    if (!skip.contains(l1(shape.Attrs[i].Name)))
      writeAttr(root, shape.Attrs[i], values[int(i)]);
  app.SendRequest(reqNo, *doc);
  return doc;
}

// Keeps the amount's own type inside the variant, as the akMoney case of writeAttr reads it back
// as Currency.
QVariant money(Currency c) { return QVariant::fromValue(c); }

}  // namespace

// ---- edit locks ----

bool TAccCltApp::IsActLocked(int kind, const QVariant& key, QString& userName, QString& computerName) {
  // Cleared first, so the names are empty when no lock is found and also when the request throws.
  userName.clear();
  computerName.clear();
  auto doc = CreateRequestDoc();
  doc->documentElement().setAttribute(l1("Num"), kind);
  doc->documentElement().setAttribute(l1("Data"), key);
  SendRequest(17, *doc);
  // The root is fetched after sending, because the document then holds the reply and no longer the
  // request.
  const TDOMNode r = doc->documentElement();
  if (GetXMLAttrInt(r, l1("Found")) != 1)
    return false;
  userName = GetXMLAttrStr(r, l1("UName"));
  computerName = GetXMLAttrStr(r, l1("MName"));
  return true;
}

void TAccCltApp::ReleaseActLock(int kind, const QVariant& key) {
  auto doc = CreateRequestDoc();
  // Kind and key go under the same attributes as in the query and acquire requests, so a lock is
  // released with the pair it was taken with. Nothing is read from the reply.
  doc->documentElement().setAttribute(l1("Num"), kind);
  doc->documentElement().setAttribute(l1("Data"), key);
  SendRequest(19, *doc);
}

bool TAccCltApp::AcquireActLock(int kind, const QVariant& key, QString& userName, QString& computerName) {
  userName.clear();
  computerName.clear();
  auto doc = CreateRequestDoc();
  doc->documentElement().setAttribute(l1("Num"), kind);
  doc->documentElement().setAttribute(l1("Data"), key);
  SendRequest(20, *doc);
  const TDOMNode r = doc->documentElement();
  // Found reports a lock that stands in the way, so 0 is the success here and the result is the
  // reverse of IsActLocked. On false the names tell who holds it.
  if (GetXMLAttrInt(r, l1("Found")) == 0)
    return true;
  userName = GetXMLAttrStr(r, l1("UName"));
  computerName = GetXMLAttrStr(r, l1("MName"));
  return false;
}

// ---- accounts and detail accounts ----

void TAccCltApp::ChangeAccParent(int acc, int parent) { sendShaped(*this, 101, {acc, parent}); }
// The four options are matched to Chl, Dpt, Std and Det by position alone. Two of them exchanged
// would still compile and pass the count check.
void TAccCltApp::CopyAcc(int acc, int parent, bool children, bool dept, bool stdDescs, bool detRels) {
  sendShaped(*this, 133, {acc, parent, children, dept, stdDescs, detRels});
}
void TAccCltApp::DeleteAcc(int acc) { sendShaped(*this, 134, {acc}); }

// Exactly one of DptFree and Dpt goes.
void TAccCltApp::SetAccDeptInf(int acc, bool deptFree, int dept) {
  // With deptFree, DptFree goes as 1 and Dpt is skipped. Otherwise DptFree is false and so left
  // out, and Dpt is sent even when it is 0. The skipped value stays in the list to keep the count
  // at three.
  sendShaped(*this, 135, {acc, deptFree, dept}, deptFree ? QStringList{l1("Dpt")} : QStringList());
}

void TAccCltApp::CopyAccInfToChildren(int acc, bool unit, bool curr, bool ctrl, bool other, bool detRels) {
  sendShaped(*this, 136, {acc, unit, curr, ctrl, other, detRels});
}
void TAccCltApp::ChangeDetParent(int det, int parent) { sendShaped(*this, 137, {det, parent}); }
void TAccCltApp::CopyDet(int det, int parent, bool children, bool dept, bool stdDescs) {
  sendShaped(*this, 138, {det, parent, children, dept, stdDescs});
}
void TAccCltApp::DeleteDet(int det) { sendShaped(*this, 139, {det}); }

void TAccCltApp::SetDetDeptInf(int det, bool deptFree, int dept) {
  // Follows the same rule as SetAccDeptInf: the department goes only when the detail account is
  // not free of departments.
  sendShaped(*this, 140, {det, deptFree, dept}, deptFree ? QStringList{l1("Dpt")} : QStringList());
}

void TAccCltApp::CopyDetInfToChildren(int det, bool unit, bool curr, bool ctrl, bool other) {
  sendShaped(*this, 141, {det, unit, curr, ctrl, other});
}
void TAccCltApp::RemoveAccFromSets(int acc) { sendShaped(*this, 142, {acc}); }
void TAccCltApp::RemoveDetFromSets(int det) { sendShaped(*this, 143, {det}); }
// This request and the next carry the same two attributes in opposite order, so the source key
// comes first in both.
void TAccCltApp::MakeAccsFromDets(int detKey, int accKey) { sendShaped(*this, 151, {detKey, accKey}); }
void TAccCltApp::MakeDetsFromAccs(int accKey, int detKey) { sendShaped(*this, 152, {accKey, detKey}); }

// ---- inventory centres and goods ----

void TAccCltApp::ChangeInvCenterParent(int ic, int parent) { sendShaped(*this, 165, {ic, parent}); }
// The options must stay in the order Chl, Det, Role, SCG, Cre of the table; those that are false
// are not sent.
void TAccCltApp::CopyInvCenter(int ic, int parent, bool children, bool det, bool roles, bool salesCalcGroup,
                               bool credit) {
  sendShaped(*this, 166, {ic, parent, children, det, roles, salesCalcGroup, credit});
}
void TAccCltApp::DeleteInvCenter(int ic) { sendShaped(*this, 167, {ic}); }
// The value is a plain integer attribute here and in the two setters below, so 0 is sent too and
// not dropped.
void TAccCltApp::SetInvCenterDet(int ic, int det) { sendShaped(*this, 168, {ic, det}); }
void TAccCltApp::SetInvCenterSCG(int ic, int salesCalcGroup) { sendShaped(*this, 219, {ic, salesCalcGroup}); }
void TAccCltApp::SetInvCenterRoles(int ic, int roles) { sendShaped(*this, 220, {ic, roles}); }
void TAccCltApp::MakeInvCentersFromDets(int detKey, int icKey) { sendShaped(*this, 232, {detKey, icKey}); }
void TAccCltApp::UnlinkInvCenterFromUsers(int ic) { sendShaped(*this, 190, {ic}); }
void TAccCltApp::ChangeMatParent(int mat, int parent) { sendShaped(*this, 169, {mat, parent}); }
// isService is an option here and is left out when false, while SetMatIsService sends its value in
// both cases.
void TAccCltApp::CopyMat(int mat, int parent, bool isService, bool children, bool det, bool finPat, bool salesFinPat) {
  sendShaped(*this, 170, {mat, parent, isService, children, det, finPat, salesFinPat});
}
void TAccCltApp::DeleteMat(int mat) { sendShaped(*this, 171, {mat}); }
void TAccCltApp::SetMatFinPat(int mat, int pat) { sendShaped(*this, 172, {mat, pat}); }
void TAccCltApp::SetMatSalesFinPat(int mat, int salesPat) { sendShaped(*this, 214, {mat, salesPat}); }
void TAccCltApp::SetMatSalesDet(int mat, int salesDet) { sendShaped(*this, 215, {mat, salesDet}); }
// The value goes as the integer it is, not reduced to 0 or 1.
void TAccCltApp::SetMatIsService(int mat, int isService) { sendShaped(*this, 216, {mat, isService}); }
// Sent as 1 or 0, because an option left out when false could not tell the receiver to switch the
// mark off.
void TAccCltApp::SetMatIsSellable(int mat, bool sellable) { sendShaped(*this, 217, {mat, sellable}); }
// An empty location is sent as well, so it reaches the receiver as a value and not as a missing
// attribute.
void TAccCltApp::SetMatStockLocation(int matKey, int stockKey, const QString& location) {
  sendShaped(*this, 211, {matKey, stockKey, location});
}
void TAccCltApp::MakeMatsFromDets(int detKey, int matKey) { sendShaped(*this, 233, {detKey, matKey}); }

// ---- vouchers ----

void TAccCltApp::SendReorderRequest(int reqNo, int key, int ownerSW, const QString& order) {
  // These four numbers share the attributes Key, Order and OWS. Another number could have a list
  // of three as well, pass the count check and send the values under other names.
  if (reqNo != 103 && reqNo != 104 && reqNo != 105 && reqNo != 173)
    throw Exception(QStringLiteral("Sys Error: no reorder request [%1] - TAccCltApp.SendReorderRequest").arg(reqNo));
  // The values follow the table, with the order text before the owner, unlike the parameters of
  // this method.
  sendShaped(*this, reqNo, {key, order, ownerSW});
}
void TAccCltApp::ReorderArt(int key, const QString& order, int ownerSW) { SendReorderRequest(103, key, ownerSW, order); }
// Sets have no owner parameter, so a fixed one is sent: 0 for account and detail sets, 2 for goods
// sets.
void TAccCltApp::ReorderAccSet(int key, const QString& order) { SendReorderRequest(104, key, 0, order); }
void TAccCltApp::ReorderDetSet(int key, const QString& order) { SendReorderRequest(105, key, 0, order); }
void TAccCltApp::ReorderMatSet(int key, const QString& order) { SendReorderRequest(173, key, 2, order); }

void TAccCltApp::CopyArtLines(int source, int target, bool reverse, bool copyDescs, int ownerSW, int& addedCount) {
  auto doc = sendShaped(*this, 106, {source, target, reverse, copyDescs, ownerSW});
  // Read from the reply, so the caller's count stays as it was when the request throws.
  addedCount = GetXMLAttrInt(doc->documentElement(), l1("AddCnt"));
}

void TAccCltApp::AddAccLinesToArt(int key, int kind, const QString& text1, const QString& text2, int setKey,
                                  const QString& desc, const QString& otherDesc, bool byName, int dept, int ownerSW) {
  // Built by hand and not from the table, because the attributes sent depend on kind.
  auto doc = CreateRequestDoc();
  const TDOMNode r = doc->documentElement();
  auto optText = [&](const char* name, const QString& v) {
    if (!v.isEmpty())
      r.setAttribute(l1(name), EscapeXMLText(v));
  };
  r.setAttribute(l1("Key"), key);
  r.setAttribute(l1("Kind"), kind);
  // The meaning of text1 and text2 depends on the kind. Kind 0 sends them as SCode and ECode, and
  // an empty one is left out; kinds 1 and 2 use text1 alone, and kind 3 uses only setKey. Another
  // kind sends just the common attributes.
  switch (kind) {
    case 0:
      optText("SCode", text1);
      optText("ECode", text2);
      break;
    case 1: optText("NameSrch", text1); break;
    case 2: optText("CodeSrch", text1); break;
    case 3: r.setAttribute(l1("SetKey"), setKey); break;
    default: break;
  }
  optText("Desc", desc);
  optText("ODesc", otherDesc);
  if (byName)
    r.setAttribute(l1("OrdName"), 1);
  r.setAttribute(l1("Dept"), dept);
  r.setAttribute(l1("OWS"), ownerSW);
  SendRequest(107, *doc);
}

void TAccCltApp::SendArtStateRequest(int reqNo, int key, int dept) {
  // The four state requests take the same two attributes, so the number alone selects the change.
  if (reqNo < 108 || reqNo > 111)
    throw Exception(QStringLiteral("Sys Error: no state request [%1] - TAccCltApp.SendArtStateRequest").arg(reqNo));
  sendShaped(*this, reqNo, {key, dept});
}

void TAccCltApp::MoveArt(int key, bool up, bool inDept, int ownerSW, int sourceDept, int targetDept) {
  // Moving down is sent as the absence of Up, and a false inDept as the absence of Dept. Both
  // departments go in either case, even when 0.
  sendShaped(*this, 112, {key, up, inDept, ownerSW, sourceDept, targetDept});
}

void TAccCltApp::SendArtsDateRequest(int reqNo, TDateTime date) {
  if (reqNo != 113 && reqNo != 114)
    throw Exception(QStringLiteral("Sys Error: no date request [%1] - TAccCltApp.SendArtsDateRequest").arg(reqNo));
  // The date is turned into a plain day number, the form in which writeAttr reads dates from the
  // variant.
  sendShaped(*this, reqNo, {double(date)});
}

void TAccCltApp::CheckTransDets(int acc, const std::array<int, 5>& dets, std::array<int, 5>& results) {
  // Zeroed before sending, so the results are defined even if the request throws.
  results.fill(0);
  // A detail that is 0 is left out, but the others keep their numbered names: 7, 0, 9, 0, 0 goes
  // as D1=7 and D3=9. The answers come back as E1 to E5 for the same positions.
  auto doc = sendShaped(*this, 115, {acc, dets[0], dets[1], dets[2], dets[3], dets[4]});
  for (int i = 0; i < 5; ++i)
    results[size_t(i)] = GetXMLAttrInt(doc->documentElement(), QStringLiteral("E%1").arg(i + 1));
}

TDateTime TAccCltApp::GetArtDate(int key) {
  auto doc = sendShaped(*this, 116, {key});
  // The reply carries the date as a floating day number, which is what TDateTime holds.
  return GetXMLAttrFloat(doc->documentElement(), l1("Date"));
}

void TAccCltApp::TotalizeArt(int key, int creditCtrl) { sendShaped(*this, 130, {key, creditCtrl}); }
void TAccCltApp::UntotalizeArt(int key, int creditCtrl) { sendShaped(*this, 131, {key, creditCtrl}); }
void TAccCltApp::UntotalizeTrans(int artKey, int transKey) { sendShaped(*this, 132, {artKey, transKey}); }

// ---- documents of the modules ----

void TAccCltApp::SendKeyRequest(int reqNo, int key) {
  // For requests whose only attribute is the key. The number is not looked up in the table, so a
  // wrong one is not caught here, and the reply is dropped.
  auto doc = CreateRequestDoc();
  doc->documentElement().setAttribute(l1("Key"), key);
  SendRequest(reqNo, *doc);
}

void TAccCltApp::SendKeyRequestNote(int reqNo, int key, QString& note) {
  // Cleared before sending, so that no earlier note survives a request that throws.
  note.clear();
  auto doc = CreateRequestDoc();
  doc->documentElement().setAttribute(l1("Key"), key);
  SendRequest(reqNo, *doc);
  note = GetXMLAttrStr(doc->documentElement(), l1("ResNote"));
}

void TAccCltApp::MoveSalesADR(int key, bool up) { sendShaped(*this, 223, {key, up}); }

void TAccCltApp::CopySalesADR(int key, int& newCode) {
  auto doc = sendShaped(*this, 224, {key});
  // Assigned after the reply arrived; if the request throws, newCode keeps the caller's value.
  newCode = GetXMLAttrInt(doc->documentElement(), l1("NewSADRCode"));
}

void TAccCltApp::CopyTariff(int key, int& newCode) {
  auto doc = sendShaped(*this, 231, {key});
  newCode = GetXMLAttrInt(doc->documentElement(), l1("NewTariffCode"));
}

void TAccCltApp::DeleteExtBatchLines(int key, TDateTime startDate, TDateTime endDate, bool checkOnly, int amountCtrl) {
  // A date of 0 means no limit on that side and is not sent, and so is an amountCtrl of 0. ChkOnly
  // goes only when true.
  sendShaped(*this, 144, {key, double(startDate), double(endDate), checkOnly, amountCtrl});
}

void TAccCltApp::SaveReconciliation(const TReconciliation& r) {
  // CurrUnit is skipped by name when the main currency is used. Its value still stands in the list
  // below, which must keep 17 entries to match the table.
  QStringList skip;
  if (r.MainCurr)
    skip << l1("CurrUnit");
  sendShaped(*this, 149,
             {r.AccKey, r.DetKey, r.MainCurr, r.CurrUnit, r.BitNum, r.SQL, r.XSQL, r.FNI, double(r.Date), double(r.XDate),
              r.Desc, money(r.BalRem), money(r.Rem), money(r.XRem), money(r.URem), money(r.UXRem), r.Note},
             skip);
}

// ---- exchange files ----

void TAccCltApp::CompleteExpXML(TDOMDocument& doc) {
  auto req = CreateRequestDoc();
  req->documentElement().appendChild(doc.documentElement());
  SendRequest(117, *req);
  // Searched from the reply's root, since the request's content has been replaced by then.
  const TDOMNode node = req->documentElement().selectSingleNode(QStringLiteral("_VQXML"));
  // Checked before the adoption, so the caller's document is not replaced when the reply lacks the
  // element.
  if (node.isNull())
    throw Exception(QStringLiteral("No _VQXML node in CompleteExpXML request..."));
  // The reply's element becomes the document, moved rather than copied.
  doc.adoptElement(*req, node, true);
}

void TAccCltApp::CompleteEARXML(TDOMDocument& doc) {
  // Taken before the move below, after which the caller's document no longer has this root. The
  // name is needed twice: in the request and to find the reply's element.
  const QString rootName = doc.documentElement().nodeName();
  auto req = CreateRequestDoc();
  req->documentElement().setAttribute(l1("RootName"), EscapeXMLText(rootName));
  // The file's tree moves into the request rather than being copied. When
  // the request fails the caller's document is left empty, or holds the
  // tree again if the request never took it (no reply replaced it).
  const TDOMNode sent = req->moveUnderRoot(doc, doc.documentElement());
  // Caught only to give the tree back; the exception itself is passed on unchanged.
  try {
    SendRequest(234, *req);
  } catch (...) {
    // A null node means that the tree is no longer in the request, so there is nothing to hand
    // back.
    if (!sent.isNull())
      doc.adoptElement(*req, sent, true);
    throw;
  }
  TDOMNode node;
  // Converted once before the loop, as isElement compares with a byte string.
  const QByteArray replyName = rootName.toUtf8();
  // Only direct children of the reply's root are examined, and the first with the file's root name
  // is taken.
  for (TDOMNode c = req->documentElement().firstChild(); !c.isNull(); c = c.nextSibling())
    if (c.isElement(replyName)) {
      node = c;
      break;
    }
  // The file's tree was moved out earlier, so the caller's document does not hold it when this is
  // thrown.
  if (node.isNull())
    throw Exception(QStringLiteral("No reply node in CompleteEARXML request..."));
  // The reply's element becomes the document, moved rather than copied.
  doc.adoptElement(*req, node, true);
}

int TAccCltApp::SendXMLNodeRequest(const TDOMNode& element, int reqNo, const QString& replyAttr) {
  auto doc = CreateRequestDoc();
  doc->documentElement().appendChild(element);
  SendRequest(reqNo, *doc);
  // Without a reply attribute there is nothing to read and the result is 0; the imports that
  // return nothing call it this way.
  return replyAttr.isEmpty() ? 0 : GetXMLAttrInt(doc->documentElement(), replyAttr);
}

int TAccCltApp::SendTreeNodeImport(int reqNo, int parentKey, const TDOMNode& element) {
  auto doc = CreateRequestDoc();
  // A parent of 0 or below is not sent, so the receiver sees a node without a parent key.
  if (parentKey > 0)
    doc->documentElement().setAttribute(l1("PKey"), parentKey);
  doc->documentElement().appendChild(element);
  SendRequest(reqNo, *doc);
  // The key is read from the reply under DBKey. A caller importing a tree can pass it as parentKey
  // for the children, which means sending parents before their children.
  return GetXMLAttrInt(doc->documentElement(), l1("DBKey"));
}

// The first three imports read their result from DBNum, while the other imports with a result read
// DBKey.
int TAccCltApp::ImportCurrUnit(const TDOMNode& e) { return SendXMLNodeRequest(e, 119, l1("DBNum")); }
int TAccCltApp::ImportDept(const TDOMNode& e) { return SendXMLNodeRequest(e, 120, l1("DBNum")); }
int TAccCltApp::ImportUnit(const TDOMNode& e) { return SendXMLNodeRequest(e, 121, l1("DBNum")); }

// Close to SendTreeNodeImport, but kept apart because it also sends ImpDetRel, as 1 or 0 in both
// cases.
int TAccCltApp::ImportAccNode(bool group, int parentKey, const TDOMNode& element, bool withDetRels) {
  auto doc = CreateRequestDoc();
  const TDOMNode r = doc->documentElement();
  if (parentKey > 0)
    r.setAttribute(l1("PKey"), parentKey);
  r.setAttribute(l1("ImpDetRel"), withDetRels ? 1 : 0);
  r.appendChild(element);
  // Groups and single nodes differ only in the request number. The other tree imports follow the
  // same pattern, with the group's number one above the node's.
  SendRequest(group ? 123 : 122, *doc);
  return GetXMLAttrInt(doc->documentElement(), l1("DBKey"));
}

int TAccCltApp::ImportDetNode(bool group, int parentKey, const TDOMNode& e) {
  return SendTreeNodeImport(group ? 125 : 124, parentKey, e);
}
// No reply attribute is passed, so the result is of no use and is dropped.
void TAccCltApp::ImportAccSet(const TDOMNode& e) { SendXMLNodeRequest(e, 127); }
void TAccCltApp::ImportDetSet(const TDOMNode& e) { SendXMLNodeRequest(e, 128); }
int TAccCltApp::ImportOpCenter(const TDOMNode& e) { return SendXMLNodeRequest(e, 160, l1("DBKey")); }
int TAccCltApp::ImportRctCat(const TDOMNode& e) { return SendXMLNodeRequest(e, 161, l1("DBKey")); }
int TAccCltApp::ImportChequeBook(const TDOMNode& e) { return SendXMLNodeRequest(e, 162, l1("DBKey")); }
int TAccCltApp::ImportCFCDoc(const TDOMNode& e) { return SendXMLNodeRequest(e, 163, l1("DBKey")); }
void TAccCltApp::ImportCFCAccPack(const TDOMNode& e) { SendXMLNodeRequest(e, 164); }
int TAccCltApp::ImportMatFinPat(const TDOMNode& e) { return SendXMLNodeRequest(e, 194, l1("DBKey")); }
int TAccCltApp::ImportMatNode(bool group, int parentKey, const TDOMNode& e) {
  return SendTreeNodeImport(group ? 196 : 195, parentKey, e);
}
int TAccCltApp::ImportInvCenterNode(bool group, int parentKey, const TDOMNode& e) {
  return SendTreeNodeImport(group ? 198 : 197, parentKey, e);
}
void TAccCltApp::ImportMatSet(const TDOMNode& e) { SendXMLNodeRequest(e, 203); }
int TAccCltApp::ImportGeoLocNode(bool group, int parentKey, const TDOMNode& e) {
  return SendTreeNodeImport(group ? 240 : 239, parentKey, e);
}
int TAccCltApp::ImportABRec(const TDOMNode& e) { return SendXMLNodeRequest(e, 241, l1("DBKey")); }
void TAccCltApp::ImportABRel(const TDOMNode& e) { SendXMLNodeRequest(e, 242); }
int TAccCltApp::ImportWOUNode(bool group, int parentKey, const TDOMNode& e) {
  return SendTreeNodeImport(group ? 284 : 283, parentKey, e);
}
