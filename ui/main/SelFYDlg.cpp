/*
 * Lets the user pick a fiscal year from a modal grid filled with the server's reply.
 * ShowSelectFiscalYear drives it: creation builds the controls and the in-memory dataset,
 * FillYears loads the rows, LocateYear places the cursor and CurrentStart reads the choice back.
 * The dataset's cursor is the shared state: the row it stands on when the dialog closes with OK is
 * the answer. App has to be set before FillYears, which uses it at once.
 */
#include "ui/main/SelFYDlg.h"

#include "client/AccHU.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/main/MainForm.h"

VIVUR_DEFINE_CLASS(TSelFYDlg, TForm, nullptr, [](TClassBuilder<TSelFYDlg>&) {})

TSelFYDlg::TSelFYDlg(TComponent* owner) : TForm(owner), fycds_(std::make_unique<TClientDataSet>()) {}

// Defined here, where TClientDataSet is a complete type; the header only forward-declares it, and
// the unique_ptr could not delete it there.
TSelFYDlg::~TSelFYDlg() = default;

void TSelFYDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetName(QStringLiteral("SelFYDlg"));
  SetCaption(QString::fromUtf8(SSelFYCaption));
  SetBiDiMode(bdRightToLeft);
  SetPosition(poMainFormCenter);
  SetClientWidth(620);
  SetClientHeight(330);

  pnl_Top = new TPanel(this);
  pnl_Top->SetName(QStringLiteral("pnl_Top"));
  pnl_Top->SetParent(this);
  pnl_Top->SetAlign(alTop);
  pnl_Top->SetHeight(52);
  auto label = [&](const char* name, int top) {
    auto* l = new TLabel(this);
    l->SetName(QString::fromLatin1(name));
    l->SetParent(pnl_Top);
    l->SetBounds(10, top, 600, 20);
    return l;
  };
  lbl_CopmanyName = label("lbl_CopmanyName", 6);
  lbl_PostedDate = label("lbl_PostedDate", 28);

  auto* bottom = new TPanel(this);
  bottom->SetParent(this);
  bottom->SetAlign(alBottom);
  bottom->SetHeight(40);
  // The modal result decides whether a click closes the dialog: mrOk and mrCancel end ShowModal,
  // while mrNone leaves it open so that the button's OnClick can change the list.
  auto button = [&](const char* name, const char* caption, int left, TModalResult result) {
    auto* b = new TButton(this);
    b->SetName(QString::fromLatin1(name));
    b->SetParent(bottom);
    b->SetCaption(QString::fromUtf8(caption));
    b->SetBounds(left, 8, 140, 26);
    b->SetModalResult(result);
    return b;
  };
  bnt_OK = button("bnt_OK", "انتخاب سال مالي", 470, mrOk);
  btn_NewFY = button("btn_NewFY", "سال مالي جديد", 320, mrNone);
  btn_Refresh = button("btn_Refresh", "بازخواني اطلاعاتي", 170, mrNone);
  btn_Cancel = button("btn_Cancel", "لغو", 10, mrCancel);
  bnt_OK->SetDefault(true);
  btn_Cancel->SetCancel(true);
  btn_NewFY->OnClick = [this](TObject* s) { RunShowingException([&] { btn_NewFYClick(s); }); };
  btn_Refresh->OnClick = [this](TObject* s) { RunShowingException([&] { btn_RefreshClick(s); }); };

  CreateFYDataSet();
  source_ = Create<TDataSource>(this);
  source_->SetDataSet(fycds_.get());
  dbg_FYList = Create<TDBGrid>(this);
  dbg_FYList->SetName(QStringLiteral("dbg_FYList"));
  dbg_FYList->SetParent(this);
  dbg_FYList->SetAlign(alClient);
  // The columns come before the data: a grid bound to an open dataset
  // with no columns of its own lays out the dataset's defaults instead.
  for (const auto& [field, width] : {std::pair{"fy_YStr", 70}, std::pair{"fy_SDate", 100}, std::pair{"fy_EDate", 100},
                                     std::pair{"fy_SArt", 150}, std::pair{"fy_EArt", 150}}) {
    TColumn* column = dbg_FYList->Columns()->Add();
    column->SetFieldName(QString::fromLatin1(field));
    column->SetWidth(width);
  }
  dbg_FYList->SetDataSource(source_);
  dbg_FYList->SetReadOnly(true);
  dbg_FYList->SetOptions(dbg_FYList->Options() | (1u << dgRowSelect));
  dbg_FYList->OnDblClick = [this](TObject*) { SetModalResult(mrOk); };
}

// The fields are created in the order in which AppendRecord is given its values: five texts, then
// the start date. A new field must take the same position in AddYearRow and btn_NewFYClick.
void TSelFYDlg::CreateFYDataSet() {
  struct Col {
    const char* name;
    const char* label;
  };
  static const Col cols[] = {{"fy_YStr", "سال مالي"},
                             {"fy_SDate", "تاريخ شروع"},
                             {"fy_EDate", "تاريخ خاتمه"},
                             {"fy_SArt", "از سند"},
                             {"fy_EArt", "تا سند"}};
  for (const Col& c : cols) {
    auto* f = fycds_->AddField<TStringField>(QString::fromLatin1(c.name));
    f->Size = 50;
    f->SetDisplayLabel(QString::fromUtf8(c.label));
  }
  // The visible dates are formatted texts, so the real start date is kept here, hidden, for
  // LocateYear's comparison and CurrentStart's result.
  auto* start = fycds_->AddField<TDateTimeField>(QStringLiteral("fy_OrgSDate"));
  start->Visible = false;
  fycds_->CreateDataSet();
}

void TSelFYDlg::AddYearRow(const TDOMNode& fy) {
  const TSysInf& sys = App->SysInf();
  const TDateTime start = GetXMLAttrFloat(fy, QStringLiteral("SDate"));
  fycds_->AppendRecord({GetXMLAttrStr(fy, QStringLiteral("YStr")), sys.DateToText(start),
                        sys.DateToText(GetXMLAttrFloat(fy, QStringLiteral("EDate"))),
                        GetXMLAttrStr(fy, QStringLiteral("SArt")), GetXMLAttrStr(fy, QStringLiteral("EArt")),
                        QVariant(double(start))});
}

void TSelFYDlg::FillYears() {
  // Emptied first, so that filling again does not double the years; a request that throws further
  // down leaves the list empty.
  fycds_->EmptyDataSet();
  const TSysInf& sys = App->SysInf();
  lbl_CopmanyName->SetCaption(QString::fromUtf8("سيستم اطلاعاتي: ") + App->CName());
  // A posted date of zero or less means that none is known, and the label says so instead of
  // showing a date.
  lbl_PostedDate->SetCaption(sys.PostedDate > 0
                                 ? Format(QString::fromUtf8(SPostedUpTo), {SolarDateToStr(DateTimeToSolar(sys.PostedDate))})
                                 : QString::fromUtf8(SPostedUnknown));
  // One document serves both ways: it goes out as the request, and the FY elements are then read
  // from it.
  auto doc = App->CreateRequestDoc();
  App->SendRequest(ReqFiscalYears, *doc);
  for (const TDOMNode& fy : doc->documentElement().selectNodes(QStringLiteral("FY")))
    AddYearRow(fy);
  fycds_->First();
}

// Stops at the first year that starts on or after `start`, which relies on the rows being in
// ascending order. With starts 100, 465 and 830, 465 finds the second row, 500 the third, and 900
// runs off the end and falls back to the last.
void TSelFYDlg::LocateYear(TDateTime start) {
  fycds_->First();
  while (!fycds_->Eof() && fycds_->FieldByName(QStringLiteral("fy_OrgSDate"))->AsDateTime() < start)
    fycds_->Next();
  if (fycds_->Eof())
    fycds_->Last();
}

TDateTime TSelFYDlg::CurrentStart() const { return fycds_->FieldByName(QStringLiteral("fy_OrgSDate"))->AsDateTime(); }

void TSelFYDlg::btn_NewFYClick(TObject*) {
  const QString question = QString::fromUtf8(SNewFYQuestion);
  const bool yes = Confirm ? Confirm(question)
                           : ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
  if (!yes || fycds_->RecordCount() == 0)
    return;
  // The new year follows the last one in the list, wherever the user's cursor was; CurrentStart
  // reads the current row, so the move has to come first. A second click therefore adds the year
  // after that.
  fycds_->Last();
  const TSysInf& sys = App->SysInf();
  const TDateTime start = sys.NextFiscalYearStart(CurrentStart());
  // The start of the year after gives the end date: if the new year starts on day 1000 and the
  // next on day 1365, it ends on day 1364. The voucher columns stay empty.
  const TDateTime next = sys.NextFiscalYearStart(start);
  fycds_->AppendRecord({FiscalYearTitle(sys.IsSolar, start), sys.DateToText(start), sys.DateToText(next - 1),
                        QString(), QString(), QVariant(double(start))});
}

void TSelFYDlg::btn_RefreshClick(TObject*) {
  // The system information is read again before the menus and the rows, because FillYears takes
  // the posted date from it. A year added by btn_NewFYClick disappears here unless the server now
  // lists it.
  App->RefreshSysInf();
  if (MainForm)
    MainForm->RebuildMenus();
  fycds_->EmptyDataSet();
  FillYears();
  if (dbg_FYList->isVisible())
    dbg_FYList->SetFocus();
}

bool ShowSelectFiscalYear(TAccCltApp* app, TMainForm* mainForm, TDateTime& start) {
  app->RequireRight(FacChangeFiscalYear);
  TSelFYDlg* dlg = Create<TSelFYDlg>(nullptr);
  // Frees the dialog on each way out, including an exception from FillYears.
  struct Free {
    TSelFYDlg* d;
    ~Free() { d->Free(); }
  } freeDlg{dlg};
  dlg->App = app;
  dlg->MainForm = mainForm;
  dlg->FillYears();
  dlg->LocateYear(start);
  // OK on an empty list counts as no choice, and `start` keeps its old value.
  if (dlg->ShowModal() != mrOk || dlg->FYCDS()->RecordCount() == 0)
    return false;
  start = dlg->CurrentStart();
  return true;
}
