/*
 * Fills a grid of the server's users from XML answers through an in-memory data set, and ends a
 * chosen user's session. Execute has to run first: it stores the request callback, creates the
 * fields, opens the data set and makes the first load. Reload then sends the list request, passes
 * the USR elements to AddUser one row at a time and has finishReload number them. Deleting sends
 * its own request and goes through Reload again. CreateFields and AddUser are virtual and belong
 * together: the derived form extends both, so that the columns it adds also get values.
 */
#include "admin/ui/ServerUserListForm.h"

#include "admin/ui/AdminForms.h"
#include "client/ui/MessageDlg.h"
#include "core/OrvaHU.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"

VIVUR_DEFINE_CLASS(TServerUserListCDSForm, TForm, CreatableFactory<TServerUserListCDSForm>(),
                   [](TClassBuilder<TServerUserListCDSForm>& b) {
                     using F = TServerUserListCDSForm;
                     b.MemberField("dbg_UserList", &F::dbg_UserList);
                     b.MemberField("UserListDSrc", &F::UserListDSrc);
                     b.MemberField("pnl_Footer", &F::pnl_Footer);
                     b.MemberField("lbl_Count", &F::lbl_Count);
                     b.MemberField("btn_Delete", &F::btn_Delete);
                     b.MemberField("btn_Refresh", &F::btn_Refresh);
                     b.MemberField("btn_Close", &F::btn_Close);
                     b.Method("btn_DeleteClick", &F::btn_DeleteClick);
                     b.Method("btn_RefreshClick", &F::btn_RefreshClick);
                   })
VIVUR_DEFINE_CLASS(TAccServerUserListCDSForm, TServerUserListCDSForm, CreatableFactory<TAccServerUserListCDSForm>(),
                   [](TClassBuilder<TAccServerUserListCDSForm>&) {})

namespace {

const QChar SulfLRM(0x200E);

// The mark on both sides keeps backslashes, dots or digits at the ends of a name from moving to
// the other side in right-to-left text.
QString leftToRight(const QString& s) { return SulfLRM + s + SulfLRM; }

template <typename F>
F* addText(TOrvaCDS& ds, const char* name, int size, const char* title) {
  auto* f = ds.AddField<F>(QString::fromLatin1(name));
  f->Size = size;
  f->SetDisplayLabel(u(title));
  return f;
}

}  // namespace

QString LoginKindText(int level) {
  return u(level == 2 ? SLoginKindReports : level == 3 ? SLoginKindEntry : SLoginKindNone);
}

TServerUserListCDSForm::TServerUserListCDSForm(TComponent* owner)
    : TForm(owner), cds_(std::make_unique<TOrvaCDS>()) {}

TServerUserListCDSForm::~TServerUserListCDSForm() {
  // cds_ is destroyed after this body but before the TForm base, so the data source is detached
  // first and does not keep a pointer to a dead data set. The pointer is null if the form's
  // components were not bound.
  if (UserListDSrc)
    UserListDSrc->SetDataSet(nullptr);
}

QStringList TServerUserListCDSForm::DfmResources() const { return {AdminFormText("TServerUserListCDSForm")}; }

void TServerUserListCDSForm::CreateFields() {
  TOrvaCDS& ds = *cds_;
  auto* order = ds.AddField<TIntegerField>(QStringLiteral("ul_Order"));
  order->SetDisplayLabel(u("رديف"));
  order->Alignment = TAlignment::taLeftJustify;
  addText<TWideStringField>(ds, "ul_Name", 250, "نام كاربر");
  auto* nt = addText<TWideStringField>(ds, "ul_NTName", 250, "نام در Windows");
  auto* machine = addText<TWideStringField>(ds, "ul_MachineName", 250, "نام رايانه كاربر");
  addText<TWideStringField>(ds, "ul_CompanyName", 250, "نام سيستم اطلاعاتي");
  auto* db = addText<TWideStringField>(ds, "ul_DBName", 128, "نام پايگاه اطلاعاتي");
  addText<TWideStringField>(ds, "ul_LoginKind", 30, "وضعيت");
  addText<TWideStringField>(ds, "ul_LastAccessTime", 50, "زمان آخرين استفاده از سرور");
  // Hidden from the grid, but needed in the row: btn_DeleteClick takes from it the session to end.
  ds.AddField<TIntegerField>(QStringLiteral("ul_Sid"))->Visible = false;
  // Names, computers and databases read left to right in the right-to-left grid.
  for (TField* f : {static_cast<TField*>(nt), static_cast<TField*>(machine), static_cast<TField*>(db)})
    f->OnGetText = [](TField* field, QString& t, bool display) {
      // The marks go into the displayed text alone; the text for editing stays as stored, so they
      // cannot get into the data.
      t = field->IsNull() ? QString() : (display ? leftToRight(field->AsString()) : field->AsString());
    };
}

void TServerUserListCDSForm::Execute(const TOrvaDBList* dbList, TServerRequestCallback request) {
  // Checked before anything is stored or created, because Reload calls the callback without
  // testing it.
  if (!request)
    throw Exception(QString::fromLatin1(SUserListNeedsRequest));
  dbList_ = dbList;
  request_ = std::move(request);
  // The fields must exist before CreateDataSet builds the set from them. The call stands here and
  // not in the constructor, where the derived form's override would not be reached.
  CreateFields();
  cds_->CreateDataSet();
  cds_->SetIndexFieldNames(QStringLiteral("ul_NTName"));
  UserListDSrc->SetDataSet(cds_.get());
  Reload();
}

void TServerUserListCDSForm::Reload() {
  TOrvaCDS& ds = *cds_;
  ds.EmptyDataSet();
  try {
    TDOMDocument doc;
    doc.loadXML(QStringLiteral("<_RQST/>"));
    // doc goes out as the request and comes back as the answer, so the USR elements are read from
    // the same object.
    request_(16, doc);
    for (const TDOMNode& usr : doc.documentElement().selectNodes(QStringLiteral("USRS/USR"))) {
      ds.Append();
      AddUser(usr);
      ds.Post();
    }
  } catch (...) {
    // Drops the row that AddUser left half filled. Rows posted before the failure stay, are
    // numbered and counted, and the error goes on to the caller.
    ds.Cancel();
    finishReload();  // the count also after a failure
    throw;
  }
  finishReload();
}

void TServerUserListCDSForm::finishReload() {
  // Numbered in the list's order.
  TOrvaCDS& ds = *cds_;
  int n = 0;
  // The index is on ul_NTName and the loop writes ul_Order alone, so posting does not move the row
  // under the cursor. Three users get 1, 2 and 3, and the caption then shows 3.
  for (ds.First(); !ds.Eof(); ds.Next()) {
    ds.Edit();
    ds.FieldByName(QStringLiteral("ul_Order"))->SetAsInteger(++n);
    ds.Post();
  }
  ds.First();
  lbl_Count->SetCaption(FormatV(u(SUserCountFmt), n));
  if (dbg_UserList->CanFocus())
    dbg_UserList->SetFocus();
}

void TServerUserListCDSForm::AddUser(const TDOMNode& usr) {
  TOrvaCDS& ds = *cds_;
  auto set = [&](const char* field, const QString& value) { ds.FieldByName(QString::fromLatin1(field))->SetAsString(value); };
  const QString dbName = GetXMLAttrStr(usr, QStringLiteral("DBN"));
  set("ul_Name", GetXMLAttrStr(usr, QStringLiteral("name")));
  set("ul_NTName", GetXMLAttrStr(usr, QStringLiteral("ntname")));
  set("ul_MachineName", GetXMLAttrStr(usr, QStringLiteral("CMN")));
  set("ul_DBName", dbName);
  // Without a database list, or with a name it does not hold, the index is -1 and the company name
  // stays empty.
  const int index = dbList_ ? dbList_->IndexOfName(dbName) : -1;
  set("ul_CompanyName", index >= 0 ? dbList_->Items(index)->CompanyName : QString());
  set("ul_LoginKind", LoginKindText(GetXMLAttrInt(usr, QStringLiteral("SWCtrl0"))));
  // A time of 0 or less gives an empty cell instead of a date near the start of the calendar.
  const double when = GetXMLAttrFloat(usr, QStringLiteral("RqstTime"));
  set("ul_LastAccessTime", when > 0 ? FormatSolarDateTime(QStringLiteral("yyyy/mm/dd - (hh:mm)"), DateTimeToSolar(when))
                                    : QString());
  ds.FieldByName(QStringLiteral("ul_Sid"))->SetAsInteger(GetXMLAttrInt(usr, QStringLiteral("sid")));
}

void TServerUserListCDSForm::btn_DeleteClick(TObject*) {
  // The destructor returns the focus to the grid on each way out: the empty list, a refused
  // question, an exception or a finished reload.
  struct Refocus {
    TDBGrid* grid;
    ~Refocus() {
      if (grid->CanFocus())
        grid->SetFocus();
    }
  } refocus{dbg_UserList};
  if (cds_->IsEmpty())
    return;
  if (ShowMessageDlg(u(SDeleteUserQuestion), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  TDOMDocument doc;
  doc.loadXML(QStringLiteral("<_RQST/>"));
  doc.documentElement().setAttribute(QStringLiteral("Sid"), cds_->FieldByName(QStringLiteral("ul_Sid"))->AsInteger());
  // If this throws, Reload is skipped and the list stays as it was; otherwise the list is asked
  // for again instead of just dropping the row.
  request_(10, doc);
  Reload();
}

void TServerUserListCDSForm::btn_RefreshClick(TObject*) { Reload(); }

// ---- the accounting window's form ----

void TAccServerUserListCDSForm::CreateFields() {
  TServerUserListCDSForm::CreateFields();
  TOrvaCDS& ds = *UserListCDS();
  addText<TWideStringField>(ds, "ul_CFCLoginKind", 30, "دريافت و پرداخت");
  addText<TWideStringField>(ds, "ul_InvLoginKind", 30, "انبار");
  addText<TWideStringField>(ds, "ul_SalesLoginKind", 30, "فروش");
  addText<TWideStringField>(ds, "ul_WageLoginKind", 30, "حقوق و دستمزد");
}

void TAccServerUserListCDSForm::AddUser(const TDOMNode& usr) {
  TServerUserListCDSForm::AddUser(usr);
  TOrvaCDS& ds = *UserListCDS();
  // The order matters: entry k takes attribute SWCtrl(k+1), so k = 2 puts SWCtrl3 into
  // ul_SalesLoginKind. SWCtrl0 is already used by the base form for ul_LoginKind.
  const char* fields[] = {"ul_CFCLoginKind", "ul_InvLoginKind", "ul_SalesLoginKind", "ul_WageLoginKind"};
  for (int k = 0; k < 4; ++k)
    ds.FieldByName(QString::fromLatin1(fields[k]))
        ->SetAsString(LoginKindText(GetXMLAttrInt(usr, QStringLiteral("SWCtrl%1").arg(k + 1))));
}
