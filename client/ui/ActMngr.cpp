// The record edit locks and the exclusive payroll definitions.
#include "client/ui/ActMngr.h"

#include "client/ui/AccCltApp.h"
#include "core/XMLUtils.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"

// Optional: the checks below test it for null and, without it, treat no definition window as open.
IFieldDefWindows* TActMngr::FieldDefWindows = nullptr;
std::function<void()> TActMngr::LoadEnumGroups;
// A mask of the fdk bits whose definitions are being edited here. beginFieldDef sets a bit and
// endFieldDef clears it.
int TActMngr::fieldDefsInEdit_ = 0;
TAccCltApp* TActMngr::app_ = nullptr;

namespace {

// The largest number of users the payroll message names.
constexpr int MaxPayrollUserLines = 10;

}  // namespace

// Puts another application object in place for the lifetime of a scope. The old pointer is saved
// before it is replaced, so scopes nest if they end in reverse order. The object passed in must
// outlive the scope.
TActMngr::TUseApp::TUseApp(TAccCltApp& app) : saved_(app_) { app_ = &app; }
TActMngr::TUseApp::~TUseApp() { app_ = saved_; }

// Prefers the object set by TUseApp, then the global one, and throws when there is neither, so
// callers can use the reference untested.
TAccCltApp& TActMngr::app() {
  TAccCltApp* a = app_ ? app_ : AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: no accounting application object - TActMngr"));
  return *a;
}

void TActMngr::RaiseIfLocked(const QString& msg, int kind, bool take, int key) {
  QString user, computer;
  // The two calls answer in opposite senses: acquiring returns true on success, the query returns
  // true when locked. Both fill in the holder for the message. Without take nothing is reserved,
  // so a passed check does not hold the record.
  const bool conflict = take ? !app().AcquireActLock(kind, key, user, computer)
                             : app().IsActLocked(kind, key, user, computer);
  // 0x200F is the invisible Unicode right-to-left mark; it influences how a name in Latin letters
  // is placed beside right-to-left text.
  if (conflict)
    throw Exception(Format(u(SLockedBy), {msg, QChar(0x200F) + user, QChar(0x200F) + computer}));
}

// Asks the same question as CheckArtEditLock but returns the answer instead of throwing, and drops
// the holder's name.
bool TActMngr::IsArtLocked(int key) {
  QString user, computer;
  return app().IsActLocked(akArt, key, user, computer);
}

// The routines of one record kind.
#define VIVUR_ACT_ROUTINES(Check, Start, End, Kind, Msg)                        \
  void TActMngr::Check(int key) { RaiseIfLocked(u(Msg), Kind, false, key); }    \
  void TActMngr::Start(int key) { RaiseIfLocked(u(Msg), Kind, true, key); }     \
  void TActMngr::End(int key) { app().ReleaseActLock(Kind, key); }

// Each line defines a Check that throws on a lock, a Start that takes the lock or throws, and an
// End that releases it. A Start that threw did not get the lock, so End belongs only after one
// that returned.
VIVUR_ACT_ROUTINES(CheckArtEditLock, StartArtEdit, EndArtEdit, akArt, SArtLocked)
VIVUR_ACT_ROUTINES(CheckInvPreArtEditLock, StartInvPreArtEdit, EndInvPreArtEdit, akInvPreArt, SInvPreArtLocked)
VIVUR_ACT_ROUTINES(CheckInvArtEditLock, StartInvArtEdit, EndInvArtEdit, akInvArt, SInvArtLocked)
VIVUR_ACT_ROUTINES(CheckInvCntArtEditLock, StartInvCntArtEdit, EndInvCntArtEdit, akInvCntArt, SInvCntArtLocked)
VIVUR_ACT_ROUTINES(CheckProformaEditLock, StartProformaEdit, EndProformaEdit, akProforma, SProformaLocked)
VIVUR_ACT_ROUTINES(CheckSrvPreArtEditLock, StartSrvPreArtEdit, EndSrvPreArtEdit, akSrvPreArt, SSrvPreArtLocked)
VIVUR_ACT_ROUTINES(CheckSrvArtEditLock, StartSrvArtEdit, EndSrvArtEdit, akSrvArt, SSrvArtLocked)
VIVUR_ACT_ROUTINES(CheckSalesArtEditLock, StartSalesArtEdit, EndSalesArtEdit, akSalesArt, SSalesArtLocked)
VIVUR_ACT_ROUTINES(CheckMeanDateDocEditLock, StartMeanDateDocEdit, EndMeanDateDocEdit, akMeanDateDoc, SMeanDateDocLocked)
VIVUR_ACT_ROUTINES(CheckInvQrtArtEditLock, StartInvQrtArtEdit, EndInvQrtArtEdit, akInvQrtArt, SInvQrtArtLocked)

#undef VIVUR_ACT_ROUTINES

bool TActMngr::costKind(int sheetClass, int& kind, const char*& msg) {
  // For a class other than 0 and 1, kind and msg stay unset, so callers must test the result
  // before using them.
  switch (sheetClass) {
    case 0: kind = akCostArt; msg = SCostArtLocked; return true;
    case 1: kind = akCostRetArt; msg = SCostRetArtLocked; return true;
    default: return false;
  }
}

void TActMngr::CheckCostArtEditLock(int sheetClass, int key) {
  int kind;
  const char* msg;
  if (costKind(sheetClass, kind, msg))
    RaiseIfLocked(u(msg), kind, false, key);
}

// Returns normally without taking a lock when the sheet class has no lock kind; EndCostArtEdit
// skips the same classes, so the pair stays balanced.
void TActMngr::StartCostArtEdit(int sheetClass, int key) {
  int kind;
  const char* msg;
  if (costKind(sheetClass, kind, msg))
    RaiseIfLocked(u(msg), kind, true, key);
}

void TActMngr::EndCostArtEdit(int sheetClass, int key) {
  int kind;
  const char* msg;
  if (costKind(sheetClass, kind, msg))
    app().ReleaseActLock(kind, key);
}

// ---- payroll ----

void TActMngr::CheckPayrollUsers(const QString& opName, int kind) {
  // Asks the server for exclusive use on behalf of kind and throws with the list of users in the
  // way. The Start routines make no separate acquire call; this request is their one server step
  // before the matching release.
  TAccCltApp& a = app();
  auto doc = a.CreateRequestDoc();
  doc->documentElement().setAttribute(QStringLiteral("Act"), kind);
  a.SendRequest(PayrollExclusiveReqNo, *doc);
  // The document sent also carries the reply, so the root is read after the request.
  const TDOMNode root = doc->documentElement();
  if (!GetXMLAttrBool(root, QStringLiteral("Failed")))
    return;
  const TDOMNodeList users = root.selectNodes(QStringLiteral("_WLI"));
  QString msg = Format(u(SPayrollBusy), {opName}) + QStringLiteral("\r\r") +
                Format(u(SPayrollUserCount), {int(users.size())}) + QLatin1Char('\r');
  // The count line above gives the full number while the names stop at the limit: with 14 users it
  // says 14 and names 10.
  for (int i = 0; i < int(users.size()) && i < MaxPayrollUserLines; ++i)
    msg += QLatin1Char('\r') + Format(u(SPayrollUserLine), {GetXMLAttrStr(users[i], QStringLiteral("UN")),
                                                             GetXMLAttrStr(users[i], QStringLiteral("MN"))});
  throw Exception(msg);
}

void TActMngr::CheckWFieldDefUsage(int mask) {
  if (FieldDefWindows && FieldDefWindows->ShowFieldDefUser(mask))
    throw Exception(u(SFieldDefWindowOpen));
}

// Stricter than CheckWFieldDefUsage: any kind being edited, or any window using a definition, is
// enough to throw.
void TActMngr::CheckNoFieldDefsInUse() {
  if (fieldDefsInEdit_ != 0 || (FieldDefWindows && FieldDefWindows->IsFieldDefUsed()))
    throw Exception(u(SFieldDefsInUse));
}

int TActMngr::WidenActivityMask(int mask) {
  // An event activity ends up with three bits: fdkEvent, fdkEventUse and fdkEnumGroups.
  if (mask & fdkEvent)
    mask |= fdkEventUse;
  // Every field kind depends on the determinant groups.
  if (mask & (fdkPers | fdkMonth | fdkSalary | fdkEvent))
    mask |= fdkEnumGroups;
  return mask;
}

void TActMngr::CheckPayrollActivity(int mask) {
  // The widening makes indirect conflicts count: while fdkEnumGroups is being edited, an activity
  // on fdkSalary alone is refused too.
  if (WidenActivityMask(mask) & fieldDefsInEdit_)
    throw Exception(u(SFieldDefsInEdit));
}

// bit marks what is being edited, mask says which open windows stand in the way. The window check
// comes first, so its exception leaves no bit behind. If the server refuses, the bit is cleared
// and the same exception goes on to the caller; on success it stays set until endFieldDef.
void TActMngr::beginFieldDef(const char* opName, int kind, int bit, int mask) {
  CheckWFieldDefUsage(mask);
  SetFieldDefsInEdit(bit);
  try {
    CheckPayrollUsers(u(opName), kind);
  } catch (...) {
    ClearFieldDefsInEdit(bit);
    throw;
  }
}

// The bit goes also when the release fails: the definition window is closing
// either way, and the server frees the session's locks with the session.
void TActMngr::endFieldDef(int kind, int bit) {
  // The destructor clears the bit on every way out, so the object must exist before app() or the
  // release can throw.
  struct Clear {
    int bit;
    ~Clear() { ClearFieldDefsInEdit(bit); }
  } clear{bit};
  app().ReleaseActLock(kind, 0);
}

void TActMngr::StartPersFieldsDef() { beginFieldDef(SPersFieldsDefOp, akPersFieldsDef, fdkPers, fdkPers); }
void TActMngr::EndPersFieldsDef() { endFieldDef(akPersFieldsDef, fdkPers); }
void TActMngr::StartMonthFieldsDef() { beginFieldDef(SMonthFieldsDefOp, akMonthFieldsDef, fdkMonth, fdkMonth); }
void TActMngr::EndMonthFieldsDef() { endFieldDef(akMonthFieldsDef, fdkMonth); }
void TActMngr::StartSalaryFieldsDef() { beginFieldDef(SSalaryFieldsDefOp, akSalaryFieldsDef, fdkSalary, fdkSalary); }
void TActMngr::EndSalaryFieldsDef() { endFieldDef(akSalaryFieldsDef, fdkSalary); }
void TActMngr::StartEventFieldsDef() { beginFieldDef(SEventFieldsDefOp, akEventFieldsDef, fdkEvent, fdkEvent); }
void TActMngr::EndEventFieldsDef() { endFieldDef(akEventFieldsDef, fdkEvent); }

// The determinant groups serve every field kind.
void TActMngr::StartEnumGroupsDef() {
  // Here bit and mask differ: one kind is marked as edited, but windows of the four dependent
  // kinds are checked.
  beginFieldDef(SEnumGroupsDefOp, akEnumGroupsDef, fdkEnumGroups, fdkPers | fdkMonth | fdkSalary | fdkEvent);
}

void TActMngr::EndEnumGroupsDef() {
  endFieldDef(akEnumGroupsDef, fdkEnumGroups);
  // Runs after the release, and not at all if the release throws. The callback is optional.
  if (LoadEnumGroups)
    LoadEnumGroups();
}

// An import touches no single kind, so it requires that none is in use and sets no edit bit; its
// End therefore has just the server lock to release.
void TActMngr::StartFieldDefsImport() {
  CheckNoFieldDefsInUse();
  CheckPayrollUsers(u(SFieldDefsImportOp), akFieldDefsImport);
}

void TActMngr::EndFieldDefsImport() { app().ReleaseActLock(akFieldDefsImport, 0); }
